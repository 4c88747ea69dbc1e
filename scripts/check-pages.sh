#!/usr/bin/env bash
# Prints a document to PDF with LibreOffice Writer (the desktop's RTF reader on Debian) and with
# AbiWord (another reader of Linux desktops), and checks what the program's table documents promise
# on paper:
#  - the number of pages, and the page size and orientation the document asks for, in both readers;
#  - in LibreOffice, every cell's text where the document places it (within 0.5 mm): the cells are
#    laid out from the document's own margins, row heights and cell edges, a row that does not fit
#    above the bottom margin, or one after a page break, starting the next page. Text is found by its
#    alignment: a left-aligned first line by its left edge, a centred one by its middle, a
#    right-aligned one by its right edge; a top-aligned text by its first line's top, a middle one by
#    its block's middle, a bottom one by its block's bottom (text taller than its cell starts at the
#    top, as the reader puts it). Words belong to the row their line starts in, and lines are
#    measured as the reader makes them: from each word's baseline, by the line box of its own font (a
#    word of a script the document's font lacks, CJK, Hebrew, Arabic, by its fallback font's or the
#    default font's), empty paragraphs counted as lines of their font;
#  - in LibreOffice, lines cut off at a cell's bottom (a line crossing the bottom edge, or words of
#    the cell that do not print at all) and words the reader broke between two letters are
#    reported; they fail nothing, as text taller than its label is cut on the page as it is on the
#    screen. A word the reader breaks where a line may break (after a hyphen, between CJK
#    characters) prints whole. Words of right-to-left scripts are compared as a set, as the PDF
#    gives them in visual order;
#  - in AbiWord, which sizes every table row to its text whatever height the document gives it,
#    every character of the cells' texts on the page their rows are on (Latin letters, digits and
#    signs: AbiWord draws the letters its fonts lack as boxes).
# Each page's text in LibreOffice is listed.
#
# Usage: bash scripts/check-pages.sh DOCUMENT.rtf PAGES [LABELS_PER_PAGE] [--rows ROWS]
# With LABELS_PER_PAGE, the document is a test page of numbered labels or cards: page k must show
# exactly the numbers (k-1)*LABELS_PER_PAGE+1 upwards, as many as the sheet holds, in both readers.
# With ROWS, each page must hold that many rows of labels or cards (the last page no more), as the
# design has.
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
  sed -n '/^# Usage:/,/^set /p' "$0" | sed '$d; s/^# //'
  exit 2
fi
document=${positional[0]}
expected=${positional[1]}
perPage=${positional[2]:-}
for tool in soffice abiword pdfinfo pdftotext pdftohtml fc-match python3 timeout; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: bash scripts/setup.sh --tests installs it (LibreOffice Writer, AbiWord, poppler-utils, fontconfig, python3)" >&2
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
# AbiWord with settings of its own; a document it cannot lay out may keep it busy for good.
abiword_pdf="$work/abiword.pdf"
XDG_CONFIG_HOME="$work/abiword-config" timeout 300 abiword --to=pdf "--to-name=$abiword_pdf" "$document" >/dev/null 2>&1 || true
if [ ! -f "$abiword_pdf" ]; then
  echo "FAIL: AbiWord could not convert $document" >&2
  exit 1
fi
abiword_pages=$(pdfinfo "$abiword_pdf" | awk '/^Pages:/ {print $2}')

status=0
# The numbers page k shows in a reader's PDF, against those it must show.
numbers() {
  local reader=$1 file=$2 page=$3 shown wanted
  shown=$(pdftotext -f "$page" -l "$page" "$file" - | grep -E '^[0-9]+$' | sort -n | tr '\n' ' ' || true)
  wanted=$(seq $(((page - 1) * perPage + 1)) $((page * perPage)) | tr '\n' ' ')
  if [ "$shown" != "$wanted" ]; then
    echo "FAIL: $reader: page $page shows the numbers: $shown" >&2
    echo "      expected:                    $wanted" >&2
    status=1
  fi
}
for ((page = 1; page <= pages; page++)); do
  echo "--- page $page"
  pdftotext -layout -f "$page" -l "$page" "$pdf" - | sed '/^[[:space:]]*$/d'
  if [ -n "$perPage" ]; then
    numbers LibreOffice "$pdf" "$page"
  fi
done
if [ -n "$perPage" ]; then
  for ((page = 1; page <= abiword_pages; page++)); do
    numbers AbiWord "$abiword_pdf" "$page"
  done
fi

pdfinfo -f 1 -l "$pages" "$pdf" >"$work/sizes.txt"
pdftotext -bbox "$pdf" "$work/words.html"
pdftohtml -xml -i -q -zoom 1 -fontfullname "$pdf" "$work/runs" >/dev/null
pdfinfo -f 1 -l "$abiword_pages" "$abiword_pdf" >"$work/abiword-sizes.txt"
pdftotext -bbox "$abiword_pdf" "$work/abiword-words.html"
if ! PYTHONIOENCODING=utf-8 python3 - "$document" "$work/sizes.txt" "$work/words.html" "$work/runs.xml" "$rows" \
    "$work/abiword-sizes.txt" "$work/abiword-words.html" <<'PYTHON'; then
import collections
import html
import re
import struct
import subprocess
import sys
import unicodedata

TOLERANCE = 0.5 / 25.4 * 72  # 0.5 mm in points
# Poppler gives a word a box from 0.95 of its font size above the baseline to 0.35 below it (the
# fonts LibreOffice writes name no ascent of their own), so the box tells the size and baseline.
BOX_ABOVE, BOX_BELOW = 0.95, 0.35
# A line starts this close above a row's top and still belongs to it, not to the row above: the
# PDF's coordinates are rounded to a tenth of a point.
ROW_SLACK = 0.5
rtf = open(sys.argv[1], encoding="latin-1", newline="").read().replace("\r\n", "").replace("\n", "")
rows_per_page = int(sys.argv[5]) if len(sys.argv) > 5 and sys.argv[5] else None
failures = 0


def fail(message):
    global failures
    failures += 1
    print("FAIL: " + message, file=sys.stderr)


def number(word, text, default=0):
    found = re.search("\\\\" + word + r"(-?\d+)", text)
    return int(found.group(1)) if found else default


def font_file(pattern):
    try:
        found = subprocess.run(["fc-match", "-f", "%{file}\n%{index}\n%{postscriptname}", pattern],
                               capture_output=True, text=True, check=True).stdout.split("\n")
        return found[0], int(found[1] or 0), found[2]
    except (OSError, subprocess.CalledProcessError, ValueError, IndexError):
        return None, 0, None


def line_box(path, index):
    """A font's line as the reader makes it, per point of size: how far it reaches above the
    baseline (the ascent and the line gap, which the reader puts on top) and below it. Taken from
    the font's own tables the way LibreOffice reads them: the hhea metrics, the OS/2 typographic
    ones where the font asks for them, the Windows ones where hhea has none."""
    data = open(path, "rb").read()
    start = struct.unpack(">I", data[12 + 4 * index:16 + 4 * index])[0] if data[:4] == b"ttcf" else 0
    count = struct.unpack(">H", data[start + 4:start + 6])[0]
    tables = {}
    for i in range(count):
        tag, _, offset, _ = struct.unpack(">4sIII", data[start + 12 + 16 * i:start + 28 + 16 * i])
        tables[tag] = offset
    units = struct.unpack(">H", data[tables[b"head"] + 18:tables[b"head"] + 20])[0]
    ascent, descent, gap = struct.unpack(">hhh", data[tables[b"hhea"] + 4:tables[b"hhea"] + 10])
    descent = -descent
    if b"OS/2" in tables:
        o = tables[b"OS/2"]
        selection = struct.unpack(">H", data[o + 62:o + 64])[0]
        typo_ascent, typo_descent, typo_gap, win_ascent, win_descent = struct.unpack(">hhhHH", data[o + 68:o + 78])
        if ascent == 0 and descent == 0:
            ascent, descent, gap = win_ascent, win_descent, 0
        if selection & 0x80 and typo_ascent >= 0 and typo_descent <= 0:
            ascent, descent, gap = typo_ascent, -typo_descent, typo_gap
    return (ascent + gap) / units, descent / units


# What a font whose tables cannot be read is taken for: a line from its box's top, 1.15 of its
# size high.
UNKNOWN = (BOX_ABOVE, 1.15 - BOX_ABOVE)
boxes = {}


def box_of(pattern, postscript=None):
    if pattern not in boxes:
        path, index, name = font_file(pattern)
        boxes[pattern] = UNKNOWN
        if path and (postscript is None or name == postscript):
            try:
                boxes[pattern] = line_box(path, index)
            except (OSError, KeyError, struct.error):
                pass
    return boxes[pattern]


def pdf_font_box(family):
    """The line box of a font the PDF names (a subset's name, "BAAAAA+LiberationSans-Bold")."""
    name = family.split("+", 1)[-1]
    return box_of(":postscriptname=" + name, name)


# The font the desktop gives for a name it does not have: where the reader's font for CJK or
# complex scripts is not installed, it lays those words out by this font's line and draws them
# in a fallback font.
DEFAULT_BOX = None


def default_box():
    global DEFAULT_BOX
    if DEFAULT_BOX is None:
        DEFAULT_BOX = box_of("sans-serif")
    return DEFAULT_BOX


def other_script(word):
    """Whether the reader sets the word in its font for Asian or complex scripts (CJK, Hebrew,
    Arabic, Indic, Thai ...) rather than in the document's font."""
    for c in word:
        o = ord(c)
        if (0x0590 <= o <= 0x08FF or 0x0900 <= o <= 0x0FFF or 0x1000 <= o <= 0x109F or 0x1100 <= o <= 0x11FF
                or 0x1780 <= o <= 0x17FF or 0x2E80 <= o <= 0xA4CF or 0xAC00 <= o <= 0xD7AF
                or 0xF900 <= o <= 0xFAFF or 0xFB1D <= o <= 0xFDFF or 0xFE30 <= o <= 0xFE4F
                or 0xFE70 <= o <= 0xFFEF or 0x20000 <= o <= 0x3FFFF):
            return True
    return False


def paragraphs(text):
    """A cell's RTF text as its paragraphs: each one's words and the font, size and styles its
    end has (an empty paragraph is a line of that font)."""
    state = {"f": 0, "fs": 24, "b": False, "i": False}
    result = []
    words = []
    for token in re.finditer(r"\\u(-?\d+)\??|\\([a-z]+)(-?\d*) ?|\\([\\{}~])|([^\\]+)", text):
        unit, word, value, symbol, plain_text = token.groups()
        if unit is not None:
            words.append(chr(int(unit) % 65536))
        elif word is not None:
            if word == "par":
                result.append(("".join(words), dict(state)))
                words = []
            elif word in ("f", "fs"):
                state[word] = int(value or 0)
            elif word in ("b", "i"):
                state[word] = value != "0"
        elif symbol is not None:
            words.append(" " if symbol == "~" else symbol)
        else:
            words.append(plain_text)
    result.append(("".join(words), dict(state)))
    # A character beyond the 16-bit range is written as the two halves of a surrogate pair.
    return [(t.encode("utf-16-le", "surrogatepass").decode("utf-16-le", "replace").split(), s) for t, s in result]


font_names = {int(i): re.sub(r"\\[^a-z]|\\[a-z]+-?\d* ?", "", name).strip()
              for i, name in re.findall(r"\{\\f(\d+)((?:\\[^;]|[^\\;])*);\}", rtf.split("{\\colortbl")[0])}


def empty_line(state):
    """How high an empty paragraph is, in points: a line of its font at its size."""
    pattern = font_names.get(state["f"], "") + (":bold" if state["b"] else "") + (":italic" if state["i"] else "")
    above, below = box_of(pattern)
    return (above + below) * state["fs"] / 2


def right_to_left(word):
    return any(unicodedata.bidirectional(c) in ("R", "AL") for c in word)


def key(word):
    """A word as it can be compared with the PDF's: right-to-left words come in visual order
    (and Arabic in its presentation forms), so they compare as the set of their letters."""
    word = unicodedata.normalize("NFKC", word)
    return "".join(sorted(word)) if right_to_left(word) else word


def asian(c):
    o = ord(c)
    return 0x1100 <= o <= 0x11FF or 0x2E80 <= o <= 0xA4CF or 0xAC00 <= o <= 0xD7AF or 0xF900 <= o <= 0xFAFF \
        or 0xFE30 <= o <= 0xFE4F or 0xFF00 <= o <= 0xFFEF or 0x20000 <= o <= 0x3FFFF


def unprinted(expected, shown):
    """The expected words that the printed ones (each with the number of its line) do not give,
    and those the reader broke inside a word. A word may print in pieces: where the reader broke
    it across lines (after a hyphen, between CJK characters; or between two letters, when the word
    is wider than its cell), or where the PDF parts a word (CJK from the digits beside it)."""
    remaining = list(shown)
    lost, broken = [], []
    for word in expected:
        want = key(word)
        texts = [text for text, _ in remaining]
        if want in texts:
            del remaining[texts.index(want)]
            continue
        found = False
        for start in range(len(remaining)):
            if not want.startswith(texts[start]) and not right_to_left(word):
                continue
            joined = ""
            for end in range(start, len(remaining)):
                joined += texts[end]
                if key(joined) == want or joined == want:
                    pieces = remaining[start:end + 1]
                    if any(after[1] != before[1] and not before[0].endswith("-")
                           and not asian(before[0][-1]) and not asian(after[0][0])
                           for before, after in zip(pieces, pieces[1:])):
                        broken.append(word)
                    del remaining[start:end + 1]
                    found = True
                    break
                if len(joined) >= len(want):
                    break
            if found:
                break
        if not found:
            lost.append(word)
    return lost, broken


# The page as the document asks for it, in points; a turned page has its long side across.
width, height = number("pgwsxn", rtf) / 20, number("pghsxn", rtf) / 20
if "\\lndscpsxn" in rtf and width < height:
    width, height = height, width
top, bottom = number("margtsxn", rtf) / 20, number("margbsxn", rtf) / 20
left = number("marglsxn", rtf) / 20

for reader, listing in (("LibreOffice", sys.argv[2]), ("AbiWord", sys.argv[6])):
    sizes = re.findall(r"Page +(\d+) size: +([\d.]+) x ([\d.]+)", open(listing).read())
    for page, w, h in sizes:
        if abs(float(w) - width) > 1 or abs(float(h) - height) > 1:
            fail("%s: page %s is %s x %s pt, the document asks for %.1f x %.1f pt" % (reader, page, w, h, width, height))

def by_page(path, pattern):
    """Each match of the pattern in one of poppler's listings, with the number of its page."""
    page = 0
    for line in open(path, encoding="utf-8"):
        if "<page " in line:
            page += 1
        found = re.search(pattern, line)
        if found:
            yield page, found


# The fonts of the PDF's runs of text, to tell each word's font.
fonts = dict(re.findall(r'<fontspec id="(\d+)" size="[^"]*" family="([^"]*)"', open(sys.argv[4], encoding="utf-8").read()))
runs = {}
for page_no, found in by_page(sys.argv[4], r'<text top="(-?\d+)" left="(-?\d+)" width="(\d+)" height="(\d+)" font="(\d+)"'):
    t, l, w, h = (float(found.group(i)) for i in range(1, 5))
    runs.setdefault(page_no, []).append((l, t, l + w, t + h, found.group(5)))


def font_of(page, x0, y0, x1, y1):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    best = None
    for run in runs.get(page, []):
        if run[0] - 1 <= cx <= run[2] + 1 and run[1] - 1 <= cy <= run[3] + 1:
            distance = abs((run[1] + run[3]) / 2 - cy)
            if best is None or distance < best[0]:
                best = (distance, fonts.get(run[4], ""))
    return best[1] if best else ""


# Each printed word: its left and right edges, baseline, the reaches of its line above and below
# the baseline (lowest, highest: a word of another script may be laid out by either of two
# fonts), and its text.
words = {}
for page_no, found in by_page(sys.argv[3], r'xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">(.*)</word>'):
    x0, y0, x1, y1 = (float(found.group(i)) for i in range(1, 5))
    text = html.unescape(found.group(5))
    size = (y1 - y0) / (BOX_ABOVE + BOX_BELOW)
    base = y0 + BOX_ABOVE * size
    family = font_of(page_no, x0, y0, x1, y1)
    own = pdf_font_box(family) if family else UNKNOWN
    candidates = [own, default_box()] if other_script(text) else [own]
    above = [c[0] * size for c in candidates]
    below = [c[1] * size for c in candidates]
    words.setdefault(page_no, []).append({"x0": x0, "x1": x1, "base": base, "above": (min(above), max(above)),
                                          "below": (min(below), max(below)), "text": text})


def lines_of(inside):
    """The words grouped into the reader's lines by their baseline, from the top."""
    lines = []
    for w in sorted(inside, key=lambda w: w["base"]):
        if lines and abs(w["base"] - lines[-1][0]["base"]) < 1:
            lines[-1].append(w)
        else:
            lines.append([w])
    return lines


def line_top(line):
    """The top of a line: as low and as high as its words' fonts may put it."""
    base = line[0]["base"]
    return base - max(w["above"][0] for w in line), base - max(w["above"][1] for w in line)


def line_bottom(line):
    base = line[0]["base"]
    return base + max(w["below"][0] for w in line), base + max(w["below"][1] for w in line)


def miss(span, wanted):
    """How far a span of places lies from the wanted place; 0 when it holds it."""
    low, high = min(span), max(span)
    return low - wanted if wanted < low else wanted - high if wanted > high else 0


# Lay the rows out as the document defines them.
page, y = 1, top
checked = cut = 0
label_rows = {}
# The words of each page's cells.
page_words = {}
# A row after a paragraph that breaks the page starts a new page.
for r, (before_row, row) in enumerate(re.findall(r"(.*?)\\trowd(.*?)\\row", rtf)):
    head = row[: row.index("\\pard")]
    row_height = abs(number("trrh", head)) / 20
    if (y + row_height > height - bottom + 0.05 or re.search(r"\\page(?![a-z])", before_row)) and y > top + 0.05:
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
        parts = paragraphs(text)
        expected_words = [w for p, _ in parts for w in p]
        page_words.setdefault(page, []).extend(expected_words)
        if not expected_words:
            continue
        # \clpadl holds the top inset and \clpadt the left one, as Word reads them.
        pad_top, pad_left = number("clpadl", definition) / 20, number("clpadt", definition) / 20
        pad_bottom, pad_right = number("clpadb", definition) / 20, number("clpadr", definition) / 20
        before, after = int(before) / 20, int(after) / 20
        # A word is the cell's when its line starts in the cell's row.
        inside = [w for w in words.get(page, []) if x_left - TOLERANCE <= (w["x0"] + w["x1"]) / 2 < x_right + TOLERANCE
                  and y_top - ROW_SLACK <= w["base"] - w["above"][0] < y_bottom - ROW_SLACK]
        where = "page %d, row %d, cell %d" % (page, r + 1, c + 1)
        checked += 1
        lines = lines_of(inside)
        shown = [(key(w["text"]), n) for n, line in enumerate(lines) for w in sorted(line, key=lambda w: w["x0"])]
        lost, broken = unprinted(expected_words, shown)
        first_word = next(w for p, _ in parts for w in p)
        if not lines or first_word in lost:
            fail("%s: its first word %r is not in its cell (%.1f, %.1f)-(%.1f, %.1f) pt" %
                 (where, first_word, x_left, y_top, x_right, y_bottom))
            continue
        first_line = lines[0]
        line_left, line_right = min(w["x0"] for w in first_line), max(w["x1"] for w in first_line)
        text_left, text_right = x_left + pad_left, x_right - pad_right
        if align == "\\ql":
            placed, wanted, side = line_left, text_left, "starts"
        elif align == "\\qr":
            placed, wanted, side = line_right, text_right, "ends"
        else:
            placed, wanted, side = (line_left + line_right) / 2, (text_left + text_right) / 2, "has its middle"
        if abs(placed - wanted) > TOLERANCE:
            fail("%s: %r %s at x %.1f pt, its cell's text at %.1f pt" % (where, first_line[0]["text"], side, placed, wanted))
        # The block: from the first line's top, space before it included, to the last line's bottom
        # and the space after it; empty paragraphs before the first words and after the last are
        # lines of their fonts, with their spaces.
        leading = trailing = 0.0
        for p, state in parts:
            if p:
                break
            leading += before + empty_line(state) + after
        for p, state in reversed(parts):
            if p:
                break
            trailing += before + empty_line(state) + after
        block_top = tuple(t - before - leading for t in line_top(first_line))
        block_bottom = tuple(b + after + trailing for b in line_bottom(lines[-1]))
        room_top, room_bottom = y_top + pad_top, y_bottom - pad_bottom
        taller = min(block_bottom) - max(block_top) > room_bottom - room_top + TOLERANCE
        if "\\clvertalt" in definition or taller:
            span, wanted, side = block_top, room_top, "starts"
        elif "\\clvertalb" in definition:
            span, wanted, side = block_bottom, room_bottom, "ends"
        else:
            span = ((block_top[1] + block_bottom[0]) / 2, (block_top[0] + block_bottom[1]) / 2)
            wanted, side = (room_top + room_bottom) / 2, "has its middle"
        if miss(span, wanted) > TOLERANCE:
            fail("%s: the text %s at y %.1f pt, its cell's text at %.1f pt" % (where, side, (span[0] + span[1]) / 2, wanted))
        crossing = [w["text"] for line in lines if min(line_bottom(line)) > y_bottom + TOLERANCE for w in line]
        if crossing or broken or lost:
            cut += 1
            print("CUT: %s: %s%s%s" % (where, ("crosses the bottom: " + " ".join(crossing)) if crossing else "",
                                        ("; broken inside a word: " + " ".join(broken)) if broken else "",
                                        ("; not printed: " + " ".join(lost)) if lost else ""))
    y += row_height

# AbiWord gives every row the height of its text, so its words are found by their page alone: the
# page holds every character of its cells' words. Only Latin letters, digits and signs are compared:
# AbiWord draws a letter that a bold or italic font lacks as a box of its code, where no fallback
# font of that style has it (Arabic, CJK).
def characters(texts):
    return collections.Counter(c for t in texts for c in unicodedata.normalize("NFKC", t)
                               if not c.isspace() and ord(c) < 0x250)


abiword_words = {}
for page_no, found in by_page(sys.argv[7], r'<word [^>]*>(.*)</word>'):
    abiword_words.setdefault(page_no, []).append(html.unescape(found.group(1)))
for p in sorted(set(page_words) | set(abiword_words)):
    lacking = characters(page_words.get(p, [])) - characters(abiword_words.get(p, []))
    if lacking:
        fail("AbiWord: page %d lacks %r of its cells' words" % (p, "".join(sorted(lacking.elements()))))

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

if [ "$pages" != "$expected" ] || [ "$abiword_pages" != "$expected" ]; then
  echo "FAIL: $pages pages in LibreOffice and $abiword_pages in AbiWord, expected $expected" >&2
  exit 1
fi
if [ "$status" != 0 ]; then
  exit "$status"
fi
echo "OK: $pages pages in LibreOffice and AbiWord"
