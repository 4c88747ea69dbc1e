#!/usr/bin/env bash
# Prints a document to PDF with LibreOffice Writer (the desktop's RTF reader on Debian) and checks
# what the program's table documents promise on paper:
#  - the number of pages, and the page size and orientation the document asks for;
#  - every cell's first word where the document places its cell (within 0.5 mm): the cells are
#    laid out from the document's own margins, row heights and cell edges, a row that does not
#    fit above the bottom margin starting the next page, so a row pushed onto the next page or a
#    cell printed off its place is caught;
#  - lines cut off at a cell's bottom (a line crossing the bottom edge, or words of the cell that
#    do not print at all) are reported; they fail nothing, as text taller than its label is cut
#    on the page as it is on the screen.
# Each page's text is listed.
#
# Usage: bash scripts/check-pages.sh DOCUMENT.rtf PAGES [LABELS_PER_PAGE]
# With LABELS_PER_PAGE, the document is a test page of numbered labels or cards: page k must show
# exactly the numbers (k-1)*LABELS_PER_PAGE+1 upwards, as many as the sheet holds.
set -euo pipefail
if [ $# -lt 2 ]; then
  sed -n '15,17p' "$0" | sed 's/^# //'
  exit 2
fi
document=$1
expected=$2
perPage=${3:-}
for tool in soffice pdfinfo pdftotext python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: apt-get install -y libreoffice-writer-nogui poppler-utils python3" >&2
    exit 2
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A profile of its own, so that a LibreOffice the user has open is neither used nor disturbed.
soffice "-env:UserInstallation=file://$work/profile" --headless --convert-to pdf --outdir "$work" "$document" >/dev/null 2>&1
pdf="$work/$(basename "${document%.*}").pdf"
if [ ! -f "$pdf" ]; then
  echo "FAIL: LibreOffice could not convert $document" >&2
  exit 1
fi
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')

status=0
for ((page = 1; page <= pages; page++)); do
  echo "--- page $page"
  pdftotext -layout -f "$page" -l "$page" "$pdf" - | sed '/^[[:space:]]*$/d'
  if [ -n "$perPage" ]; then
    shown=$(pdftotext -f "$page" -l "$page" "$pdf" - | grep -E '^[0-9]+$' | sort -n | tr '\n' ' ' || true)
    wanted=$(seq $(((page - 1) * perPage + 1)) $((page * perPage)) | tr '\n' ' ')
    if [ "$shown" != "$wanted" ]; then
      echo "FAIL: page $page shows the numbers: $shown" >&2
      echo "      expected:                    $wanted" >&2
      status=1
    fi
  fi
done

pdfinfo -f 1 -l "$pages" "$pdf" >"$work/sizes.txt"
pdftotext -bbox "$pdf" "$work/words.html"
if ! python3 - "$document" "$work/sizes.txt" "$work/words.html" <<'PYTHON'; then
import html
import re
import sys

TOLERANCE = 0.5 / 25.4 * 72  # 0.5 mm in points
rtf = open(sys.argv[1], encoding="latin-1", newline="").read().replace("\r\n", "").replace("\n", "")
failures = 0


def fail(message):
    global failures
    failures += 1
    print("FAIL: " + message, file=sys.stderr)


def number(word, text, default=0):
    found = re.search("\\\\" + word + r"(-?\d+)", text)
    return int(found.group(1)) if found else default


def plain(text):
    """The words a cell's RTF text prints, paragraph by paragraph."""
    text = re.sub(r"\\u(-?\d+)\??", lambda m: chr(int(m.group(1)) % 65536), text)
    text = text.replace("\\\\", "\x00").replace("\\{", "{").replace("\\}", "}").replace("\\~", " ")
    text = re.sub(r"\\par\b ?", "\n", text)
    text = re.sub(r"\\[a-z]+-?\d* ?", "", text)
    return text.replace("\x00", "\\")


# The page as the document asks for it, in points; a turned page has its long side across.
width, height = number("pgwsxn", rtf) / 20, number("pghsxn", rtf) / 20
if "\\lndscpsxn" in rtf and width < height:
    width, height = height, width
top, bottom = number("margtsxn", rtf) / 20, number("margbsxn", rtf) / 20
left = number("marglsxn", rtf) / 20

sizes = re.findall(r"Page +(\d+) size: +([\d.]+) x ([\d.]+)", open(sys.argv[2]).read())
for page, w, h in sizes:
    if abs(float(w) - width) > 1 or abs(float(h) - height) > 1:
        fail("page %s is %s x %s pt, the document asks for %.1f x %.1f pt" % (page, w, h, width, height))

words = {}
page_no = 0
for line in open(sys.argv[3], encoding="utf-8"):
    if "<page " in line:
        page_no += 1
        words[page_no] = []
    found = re.search(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>', line)
    if found:
        x0, y0, x1, y1 = (float(found.group(i)) for i in range(1, 5))
        words[page_no].append((x0, y0, x1, y1, html.unescape(found.group(5))))

# Lay the rows out as the document defines them.
page, y = 1, top
checked = cut = 0
for r, row in enumerate(re.findall(r"\\trowd(.*?)\\row", rtf)):
    head = row[: row.index("\\pard")]
    row_height = abs(number("trrh", head)) / 20
    if y + row_height > height - bottom + 0.05 and y > top + 0.05:
        page, y = page + 1, top
    definitions = re.findall(r"(.*?)\\cellx(-?\d+)", head)
    texts = re.findall(r"\\intbl(\\q[lcr])\\sb(\d+)\\sa\d+ (.*?)\\cell\\pard", row)
    cell_left = left
    for c, ((definition, edge), (align, before, text)) in enumerate(zip(definitions, texts)):
        cell_right = left + int(edge) / 20
        x_left, x_right, y_top, y_bottom = cell_left, cell_right, y, y + row_height
        cell_left = cell_right
        expected_words = plain(text).split()
        if not expected_words:
            continue
        # \clpadl holds the top inset and \clpadt the left one, as Word reads them.
        pad_top, pad_left = number("clpadl", definition) / 20, number("clpadt", definition) / 20
        inside = [w for w in words.get(page, []) if x_left - TOLERANCE <= w[0] < x_right and y_top - TOLERANCE <= w[1] < y_bottom]
        where = "page %d, row %d, cell %d" % (page, r + 1, c + 1)
        first = [w for w in inside if w[4] == expected_words[0]]
        checked += 1
        if not first:
            fail("%s: its first word %r is not in its cell (%.1f, %.1f)-(%.1f, %.1f) pt" %
                 (where, expected_words[0], x_left, y_top, x_right, y_bottom))
            continue
        word = min(first, key=lambda w: (w[1], w[0]))
        if align == "\\ql" and abs(word[0] - (x_left + pad_left)) > TOLERANCE:
            fail("%s: %r starts at x %.1f pt, its cell's text at %.1f pt" % (where, word[4], word[0], x_left + pad_left))
        if "\\clvertalt" in definition and abs(word[1] - (y_top + pad_top + int(before) / 20)) > TOLERANCE:
            fail("%s: %r starts at y %.1f pt, its cell's text at %.1f pt" %
                 (where, word[4], word[1], y_top + pad_top + int(before) / 20))
        crossing = [w[4] for w in inside if w[3] > y_bottom + TOLERANCE]
        shown = [w[4] for w in inside]
        lost = list(expected_words)
        for w in shown:
            if w in lost:
                lost.remove(w)
        if crossing or lost:
            cut += 1
            print("CUT: %s: %s%s" % (where, ("crosses the bottom: " + " ".join(crossing)) if crossing else "",
                                      ("; not printed: " + " ".join(lost)) if lost else ""))
    y += row_height

print("Checked %d cells: %s; %d with lines cut off" % (checked, "in place" if failures == 0 else "%d faults" % failures, cut))
sys.exit(1 if failures else 0)
PYTHON
  status=1
fi

if [ "$pages" != "$expected" ]; then
  echo "FAIL: $pages pages, expected $expected" >&2
  exit 1
fi
if [ "$status" != 0 ]; then
  exit "$status"
fi
echo "OK: $pages pages"
