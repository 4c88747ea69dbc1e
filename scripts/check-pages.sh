#!/usr/bin/env bash
# Prints a document to PDF with LibreOffice Writer (the desktop's RTF reader on Debian) and checks
# what the program's table documents promise on paper:
#  - the number of pages, and the page size and orientation the document asks for;
#  - every cell's text where the document places it (within 0.5 mm): the cells are laid out from
#    the document's own margins, row heights and cell edges, a row that does not fit above the
#    bottom margin starting the next page. Text is found by its alignment: a left-aligned first
#    line by its left edge, a centred one by its middle, a right-aligned one by its right edge;
#    a top-aligned text by its first line's top, a middle one by its block's middle, a bottom one
#    by its block's bottom (text taller than its cell starts at the top, as the reader puts it);
#  - lines cut off at a cell's bottom (a line crossing the bottom edge, or words of the cell that
#    do not print at all) are reported; they fail nothing, as text taller than its label is cut
#    on the page as it is on the screen. Words of right-to-left scripts are compared as a set, as
#    the PDF gives them in visual order.
# Each page's text is listed.
#
# Usage: bash scripts/check-pages.sh DOCUMENT.rtf PAGES [LABELS_PER_PAGE] [--rows ROWS]
# With LABELS_PER_PAGE, the document is a test page of numbered labels or cards: page k must show
# exactly the numbers (k-1)*LABELS_PER_PAGE+1 upwards, as many as the sheet holds. With ROWS, each
# page must hold that many rows of labels or cards (the last page no more), as the design has.
set -euo pipefail
positional=()
rows=
while [ $# -gt 0 ]; do
  case $1 in
    --rows) rows=${2:-}; shift 2 || true ;;
    *) positional+=("$1"); shift ;;
  esac
done
if [ ${#positional[@]} -lt 2 ]; then
  sed -n '17,20p' "$0" | sed 's/^# //'
  exit 2
fi
document=${positional[0]}
expected=${positional[1]}
perPage=${positional[2]:-}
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
if ! PYTHONIOENCODING=utf-8 python3 - "$document" "$work/sizes.txt" "$work/words.html" "$rows" <<'PYTHON'; then
import html
import re
import sys
import unicodedata

TOLERANCE = 0.5 / 25.4 * 72  # 0.5 mm in points
# A word's box in the PDF reaches this far above and below its line: the line LibreOffice gives a
# paragraph is about 0.885 of the box's height (1.15 of the font size against the box's 1.3), from
# the box's top.
LINE_OF_BOX = 1.15 / 1.3
rtf = open(sys.argv[1], encoding="latin-1", newline="").read().replace("\r\n", "").replace("\n", "")
rows_per_page = int(sys.argv[4]) if len(sys.argv) > 4 and sys.argv[4] else None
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
    # A character beyond the 16-bit range is written as the two halves of a surrogate pair.
    text = text.encode("utf-16-le", "surrogatepass").decode("utf-16-le", "replace")
    text = text.replace("\\\\", "\x00").replace("\\{", "{").replace("\\}", "}").replace("\\~", " ")
    text = re.sub(r"\\par\b ?", "\n", text)
    text = re.sub(r"\\[a-z]+-?\d* ?", "", text)
    return text.replace("\x00", "\\")


def right_to_left(word):
    return any(unicodedata.bidirectional(c) in ("R", "AL") for c in word)


def key(word):
    """A word as it can be compared with the PDF's: right-to-left words come in visual order
    (and Arabic in its presentation forms), so they compare as the set of their letters."""
    word = unicodedata.normalize("NFKC", word)
    return "".join(sorted(word)) if right_to_left(word) else word


def line_bottom(word):
    return word[1] + (word[3] - word[1]) * LINE_OF_BOX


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
label_rows = {}
# A row after a paragraph that breaks the page before itself starts a new page.
for r, (before_row, row) in enumerate(re.findall(r"(.*?)\\trowd(.*?)\\row", rtf)):
    head = row[: row.index("\\pard")]
    row_height = abs(number("trrh", head)) / 20
    if (y + row_height > height - bottom + 0.05 or "\\pagebb" in before_row) and y > top + 0.05:
        page, y = page + 1, top
    definitions = re.findall(r"(.*?)\\cellx(-?\d+)", head)
    texts = re.findall(r"\\intbl(\\q[lcr])\\sb(\d+)\\sa(\d+) (.*?)\\cell\\pard", row)
    # A row of labels or cards has their fonts in its cells, even blank ones; a gap row is empty.
    if any(text for _, _, _, text in texts):
        label_rows[page] = label_rows.get(page, 0) + 1
    cell_left = left
    for c, ((definition, edge), (align, before, after, text)) in enumerate(zip(definitions, texts)):
        cell_right = left + int(edge) / 20
        x_left, x_right, y_top, y_bottom = cell_left, cell_right, y, y + row_height
        cell_left = cell_right
        expected_words = plain(text).split()
        if not expected_words:
            continue
        # \clpadl holds the top inset and \clpadt the left one, as Word reads them.
        pad_top, pad_left = number("clpadl", definition) / 20, number("clpadt", definition) / 20
        pad_bottom, pad_right = number("clpadb", definition) / 20, number("clpadr", definition) / 20
        before, after = int(before) / 20, int(after) / 20
        inside = [w for w in words.get(page, []) if x_left - TOLERANCE <= (w[0] + w[2]) / 2 < x_right + TOLERANCE
                  and y_top - TOLERANCE <= w[1] < y_bottom]
        where = "page %d, row %d, cell %d" % (page, r + 1, c + 1)
        checked += 1
        shown = [key(w[4]) for w in inside]
        if key(expected_words[0]) not in shown:
            fail("%s: its first word %r is not in its cell (%.1f, %.1f)-(%.1f, %.1f) pt" %
                 (where, expected_words[0], x_left, y_top, x_right, y_bottom))
            continue
        # The first line: the words beside the topmost one.
        first_top = min(w[1] for w in inside)
        first_line = [w for w in inside if abs(w[1] - first_top) < 1]
        line_left, line_right = min(w[0] for w in first_line), max(w[2] for w in first_line)
        text_left, text_right = x_left + pad_left, x_right - pad_right
        if align == "\\ql":
            placed, wanted, side = line_left, text_left, "starts"
        elif align == "\\qr":
            placed, wanted, side = line_right, text_right, "ends"
        else:
            placed, wanted, side = (line_left + line_right) / 2, (text_left + text_right) / 2, "has its middle"
        if abs(placed - wanted) > TOLERANCE:
            fail("%s: %r %s at x %.1f pt, its cell's text at %.1f pt" % (where, first_line[0][4], side, placed, wanted))
        # The block: from the first line's top, space before it included, to the last line's bottom
        # and the space after it.
        block_top = first_top - before
        block_bottom = max(line_bottom(w) for w in inside) + after
        room_top, room_bottom = y_top + pad_top, y_bottom - pad_bottom
        taller = block_bottom - block_top > room_bottom - room_top + TOLERANCE
        if "\\clvertalt" in definition or taller:
            placed, wanted, side = block_top, room_top, "starts"
        elif "\\clvertalb" in definition:
            placed, wanted, side = block_bottom, room_bottom, "ends"
        else:
            placed, wanted, side = (block_top + block_bottom) / 2, (room_top + room_bottom) / 2, "has its middle"
        if abs(placed - wanted) > TOLERANCE:
            fail("%s: the text %s at y %.1f pt, its cell's text at %.1f pt" % (where, side, placed, wanted))
        crossing = [w[4] for w in inside if line_bottom(w) > y_bottom + TOLERANCE]
        lost = [key(w) for w in expected_words]
        for w in shown:
            if w in lost:
                lost.remove(w)
        if crossing or lost:
            cut += 1
            print("CUT: %s: %s%s" % (where, ("crosses the bottom: " + " ".join(crossing)) if crossing else "",
                                      ("; not printed: " + " ".join(lost)) if lost else ""))
    y += row_height

if rows_per_page:
    last_page = max(label_rows) if label_rows else 0
    for p in sorted(label_rows):
        held = label_rows[p]
        if held > rows_per_page or (held < rows_per_page and p != last_page):
            fail("page %d holds %d rows, the design %d" % (p, held, rows_per_page))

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
