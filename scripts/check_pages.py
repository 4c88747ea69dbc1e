"""The page check's reading of the printed documents: scripts/check-pages.sh prints each document
with LibreOffice Writer and AbiWord into a folder of its own, and this program checks what each
reader's PDF holds against the document (what it checks stands at the head of check-pages.sh).

Usage: python3 check_pages.py FOLDER DOCUMENT PAGES LABELS_PER_PAGE ROWS [DOCUMENT ...]
FOLDER holds LibreOffice's PDF of document i (counted from 0) as libreoffice/i.pdf and AbiWord's
as documents/i.pdf; each document comes with its three numbers, LABELS_PER_PAGE and ROWS empty
where they are not asked for. The exit status is the worst of the documents'.
"""
import collections
import html
import os
import re
import struct
import subprocess
import sys
import unicodedata
import zlib

# The dictionary that tells where a Thai (Lao, Myanmar, Khmer) word ends, as the reader's and the
# sheet's line breaking both find it: ICU's. Without it a break between two such letters cannot be
# told from one between two words, and the check says so where it meets one.
try:
    import icu
except ImportError:
    icu = None

TOLERANCE = 0.5 / 25.4 * 72  # 0.5 mm in points
# Poppler gives a word a box from 0.95 of its font size above the baseline to 0.35 below it (the
# fonts LibreOffice writes name no ascent of their own), so the box tells the size and baseline.
BOX_ABOVE, BOX_BELOW = 0.95, 0.35
# A line starts this close above a row's top and still belongs to it, not to the row above: the
# PDF's coordinates are rounded to a tenth of a point. A line the reader cuts at a cell's bottom
# prints only where more than this shows of it, as on the screen.
ROW_SLACK = 0.5
# The widest blank of the reader's fonts for complex text (DejaVu Sans, its bold the widest), in
# ems.
BLANK_EM = 0.35
# The reports of the documents follow one another: each line in its place.
sys.stdout.reconfigure(line_buffering=True)
sys.stderr.reconfigure(line_buffering=True)
failures = 0


def fail(message):
    global failures
    failures += 1
    print("FAIL: " + message, file=sys.stderr)


def poppler(*command):
    """A poppler tool's output, or None where it cannot read the file."""
    done = subprocess.run(command, capture_output=True, encoding="utf-8", errors="replace")
    return done.stdout if done.returncode == 0 else None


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
# The fonts' line boxes, found once for all the documents.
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


def default_box():
    """The line box of the font the desktop gives for a name it does not have: where the reader's
    font for CJK or complex scripts is not installed, it lays those words out by this font's line
    and draws them in a fallback font."""
    return box_of("sans-serif")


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


def empty_line(state, font_names):
    """How high an empty paragraph is, in points: a line of its font at its size."""
    pattern = font_names.get(state["f"], "") + (":bold" if state["b"] else "") + (":italic" if state["i"] else "")
    above, below = box_of(pattern)
    return (above + below) * state["fs"] / 2


def right_to_left(word):
    return any(unicodedata.bidirectional(c) in ("R", "AL") for c in word)


def plain(word):
    """A word as both sides compare it: without the marks set on its letters (Thai vowels above
    and below, tone marks and thanthakhat, Hebrew and Arabic points), which the PDF gives apart
    from a letter they stack on, as words of their own beside it or on a baseline of their own."""
    bare = "".join(c for c in unicodedata.normalize("NFKD", word) if unicodedata.category(c) not in ("Mn", "Me"))
    return unicodedata.normalize("NFKC", bare)


def in_order(word, among_right_to_left):
    """Whether the PDF gives a word's characters in their order. It gives right-to-left words in
    visual order (Arabic in its presentation forms), and where a cell holds such words, the
    numbers and signs among them too: a sign after a number stands on its other side, a word of
    its own ("120," as "," and "120")."""
    if right_to_left(word):
        return False
    return not among_right_to_left or any(unicodedata.bidirectional(c) == "L" for c in word)


def key(word, among_right_to_left):
    """A word, or the PDF's pieces of it joined, as they compare: plain, and as the set of its
    characters where the PDF may give them in another order."""
    word = plain(word)
    return word if in_order(word, among_right_to_left) else "".join(sorted(word))


def breaks_anywhere(c):
    """Whether a line may break before or after the CJK character without a blank or a hyphen."""
    o = ord(c)
    return 0x1100 <= o <= 0x11FF or 0x2E80 <= o <= 0xA4CF or 0xAC00 <= o <= 0xD7AF or 0xF900 <= o <= 0xFAFF \
        or 0xFE30 <= o <= 0xFE4F or 0xFF00 <= o <= 0xFFEF or 0x20000 <= o <= 0x3FFFF


def without_blanks(c):
    """Whether the character is of a script that writes no blanks between its words (Thai, Lao,
    Myanmar, Khmer): the reader breaks a line between two of its letters where a dictionary ends
    a word there."""
    o = ord(c)
    return 0x0E00 <= o <= 0x0EFF or 0x1000 <= o <= 0x109F or 0x1780 <= o <= 0x17FF


# ICU's line breaking as the sheet asks for it: the rules of the US locale, whose dictionary finds
# the words of every script without blanks.
line_breaker = icu.BreakIterator.createLineInstance(icu.Locale.getUS()) if icu else None


def line_breaks(word):
    """Where a line may break in a word, as places in its plain form (the marks on its letters
    left out)."""
    line_breaker.setText(word)
    # ICU counts in UTF-16 units.
    units = [0]
    for c in word:
        units.append(units[-1] + (2 if ord(c) > 0xFFFF else 1))
    places = {units.index(at) for at in line_breaker if at in units}
    return {len(plain(word[:at])) for at in places}


def unprinted(expected, shown):
    """The places among the expected words of those that the printed ones (each plain, with the
    number of its line) do not give; the words the reader broke inside a word; the places of the
    words whose start printed and whose end the cell's bottom cut off; and the words broken
    between two letters of a script without blanks where the check cannot tell whether a word
    ends there. Each printed word gives one expected word, so a word that the cell holds twice
    needs two. A word may print in pieces: where the reader broke it across lines (after a
    hyphen, between CJK characters or between Thai words; or between two letters, when the word
    is wider than its cell), or where the PDF parts a word (CJK from the digits beside it, a
    number from the sign after it among right-to-left words, a Thai word at a mark it leaves
    out)."""
    among_right_to_left = any(right_to_left(word) for word in expected)
    remaining = list(shown)
    last_line = max((line for _, line in shown), default=None)
    lost, broken, partial, untold = [], [], [], []
    for place, word in enumerate(expected):
        want = key(word, among_right_to_left)
        ordered = in_order(plain(word), among_right_to_left)
        keys = [key(text, among_right_to_left) for text, _ in remaining]
        if want in keys:
            del remaining[keys.index(want)]
            continue
        found = False
        for start in range(len(remaining)):
            if ordered and not want.startswith(remaining[start][0]):
                continue
            joined = ""
            for end in range(start, len(remaining)):
                joined += remaining[end][0]
                whole = key(joined, among_right_to_left) == want
                # The last pieces printed, on the cell's last line, begin the word: the cell's
                # bottom cut off the rest, which the next line would have started with.
                cut = (not whole and ordered and end == len(remaining) - 1 and remaining[end][1] == last_line
                       and want.startswith(joined))
                if whole or cut:
                    pieces = remaining[start:end + 1] + ([(want[len(joined):], None)] if cut else [])
                    breaks = None
                    at = 0
                    for before, after in zip(pieces, pieces[1:]):
                        at += len(before[0])
                        if after[1] == before[1] or before[0].endswith("-") \
                                or breaks_anywhere(before[0][-1]) or breaks_anywhere(after[0][0]):
                            continue
                        if without_blanks(before[0][-1]) or without_blanks(after[0][0]):
                            if line_breaker is None:
                                untold.append(word)
                                break
                            breaks = line_breaks(word) if breaks is None else breaks
                            if at in breaks:
                                continue
                        broken.append(word)
                        break
                    if not whole:
                        partial.append(place)
                    del remaining[start:end + 1]
                    found = True
                    break
                if len(joined) >= len(want):
                    break
            if found:
                break
        if not found:
            lost.append(place)
    return lost, broken, partial, untold


def by_page(listing, pattern):
    """Each match of the pattern in one of poppler's listings, with the number of its page."""
    page = 0
    for line in listing.splitlines():
        if "<page " in line:
            page += 1
        found = re.search(pattern, line)
        if found:
            yield page, found


# The operators of a PDF page's content that matter to what it draws where: text, the current
# transformation and the clip, saved and restored.
CONTENT = re.compile(rb"""
    (?P<space>\s+|%[^\r\n]*)
  | (?P<string>\()
  | (?P<hex><[0-9A-Fa-f\s]*>)
  | (?P<number>[+-]?(?:\d+\.?\d*|\.\d+))
  | (?P<other><<|>>|\[|\]|/[^\s/\[\]()<>{}%]*)
  | (?P<operator>[A-Za-z'"*]+|[{}])
""", re.X)


def skip_string(data, at):
    """Where a literal string that opens at the position ends: its brackets nest, and a backslash
    escapes the character after it."""
    depth = 0
    while at < len(data):
        c = data[at]
        if c == 0x5C:
            at += 2
            continue
        if c == 0x28:
            depth += 1
        elif c == 0x29:
            depth -= 1
            if depth == 0:
                return at + 1
        at += 1
    return at


def times(m, n):
    """The matrix m followed by n, each as PDF gives one (a b c d e f)."""
    return (m[0] * n[0] + m[1] * n[2], m[0] * n[1] + m[1] * n[3],
            m[2] * n[0] + m[3] * n[2], m[2] * n[1] + m[3] * n[3],
            m[4] * n[0] + m[5] * n[2] + n[4], m[4] * n[1] + m[5] * n[3] + n[5])


def apply(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]


IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def shown_texts(content):
    """Where each piece of text that a page's content shows starts (its origin, in the page's
    own coordinates), with the rectangle the clip then leaves (left, bottom, right, top), or None
    where nothing narrower than the page clips it. LibreOffice clips each line it cuts at a cell's
    bottom to the part of the line that shows."""
    pieces = []
    operands = []
    ctm, clip, saved = IDENTITY, None, []
    path, clipping = [], False
    tm = lm = IDENTITY
    leading = 0.0
    at = 0
    while at < len(content):
        token = CONTENT.match(content, at)
        if token is None:
            at += 1
            continue
        kind = token.lastgroup
        at = token.end()
        if kind == "space":
            continue
        if kind == "string":
            at = skip_string(content, token.start())
            operands.append(None)
            continue
        if kind == "number":
            operands.append(float(token.group()))
            continue
        if kind != "operator":
            operands.append(None)
            continue
        op = token.group()
        values = [o for o in operands if isinstance(o, float)]
        operands = []
        if op == b"q":
            saved.append((ctm, clip))
        elif op == b"Q" and saved:
            ctm, clip = saved.pop()
        elif op == b"cm" and len(values) == 6:
            ctm = times(tuple(values), ctm)
        elif op == b"re" and len(values) == 4:
            x, y, w, h = values
            path += [apply(ctm, x, y), apply(ctm, x + w, y), apply(ctm, x, y + h), apply(ctm, x + w, y + h)]
        elif op in (b"m", b"l", b"c", b"v", b"y"):
            path += [apply(ctm, values[i], values[i + 1]) for i in range(0, len(values) - 1, 2)]
        elif op in (b"W", b"W*"):
            clipping = True
        elif op in (b"n", b"f", b"F", b"f*", b"S", b"s", b"B", b"B*", b"b", b"b*"):
            if clipping and path:
                xs, ys = [p[0] for p in path], [p[1] for p in path]
                box = (min(xs), min(ys), max(xs), max(ys))
                clip = box if clip is None else (max(clip[0], box[0]), max(clip[1], box[1]),
                                                 min(clip[2], box[2]), min(clip[3], box[3]))
            path, clipping = [], False
        elif op == b"BT":
            tm = lm = IDENTITY
        elif op == b"TL" and values:
            leading = values[0]
        elif op in (b"Td", b"TD") and len(values) == 2:
            if op == b"TD":
                leading = -values[1]
            tm = lm = times((1.0, 0.0, 0.0, 1.0, values[0], values[1]), lm)
        elif op == b"Tm" and len(values) == 6:
            tm = lm = tuple(values)
        elif op in (b"T*", b"'", b'"'):
            tm = lm = times((1.0, 0.0, 0.0, 1.0, 0.0, -leading), lm)
        elif op == b"ID":
            # An inline image's data runs up to its end mark.
            found = re.compile(rb"\sEI(?=\s|$)").search(content, at)
            at = found.end() if found else len(content)
        if op in (b"Tj", b"TJ", b"'", b'"'):
            pieces.append((apply(times(tm, ctm), 0, 0), clip))
    return pieces


class UnreadablePdf(Exception):
    pass


def pdf_pages(path):
    """Each page of a PDF as its media box and the pieces of text its content shows (as
    shown_texts gives them), read from the file's cross-reference table."""
    data = open(path, "rb").read()
    found = re.search(rb"startxref\s+(\d+)\s+%%EOF\s*$", data)
    if not found or not data.startswith(b"xref", int(found.group(1))):
        raise UnreadablePdf("no cross-reference table")
    table_at = int(found.group(1))
    offsets = {}
    section = re.compile(rb"(\d+) (\d+)\s*\n")
    at = data.index(b"\n", table_at) + 1
    while True:
        head = section.match(data, at)
        if not head:
            break
        first, count = int(head.group(1)), int(head.group(2))
        at = head.end()
        for i in range(count):
            entry = data[at:at + 20]
            if entry[17:18] == b"n":
                offsets[first + i] = int(entry[:10])
            at += 20
    trailer = data[at:data.index(b"startxref", at)]

    def body(number):
        """An object's dictionary and its stream's decoded bytes (None for no stream)."""
        start = offsets[number]
        head = re.compile(rb"\d+ \d+ obj\s*").match(data, start)
        at = head.end()
        end = data.index(b"endobj", at)
        stream = re.compile(rb"stream\r?\n").search(data, at, end)
        if stream is None:
            return data[at:end], None
        dictionary = data[at:stream.start()]
        length = re.search(rb"/Length\s+(\d+)(\s+\d+\s+R)?", dictionary)
        size = int(length.group(1))
        if length.group(2):
            size = int(body(size)[0].strip())
        raw = data[stream.end():stream.end() + size]
        if b"/Filter" in dictionary:
            if not re.search(rb"/Filter\s*\[?\s*/FlateDecode\s*\]?", dictionary):
                raise UnreadablePdf("a stream of another filter than FlateDecode")
            raw = zlib.decompress(raw)
        return dictionary, raw

    def reference(dictionary, name):
        found = re.search(rb"/" + name + rb"\s*(\d+) \d+ R", dictionary)
        return int(found.group(1)) if found else None

    def media_box(dictionary):
        found = re.search(rb"/MediaBox\s*\[\s*([-\d.\s]+)\]", dictionary)
        return tuple(float(v) for v in found.group(1).split()) if found else None

    pages = []

    def walk(number, inherited):
        dictionary, _ = body(number)
        box = media_box(dictionary) or inherited
        kids = re.search(rb"/Kids\s*\[([^\]]*)\]", dictionary)
        if kids:
            for kid in re.findall(rb"(\d+) \d+ R", kids.group(1)):
                walk(int(kid), box)
            return
        contents = re.search(rb"/Contents\s*(\[[^\]]*\]|\d+ \d+ R)", dictionary)
        content = b""
        if contents:
            for part in re.findall(rb"(\d+) \d+ R", contents.group(1)):
                content += (body(int(part))[1] or b"") + b"\n"
        pages.append((box, shown_texts(content)))

    root = reference(trailer, b"Root")
    if root is None:
        raise UnreadablePdf("no catalogue")
    walk(reference(body(root)[0], b"Pages"), None)
    return pages


def drawn(path):
    """A PDF's pages as the pieces of text drawn on each, in poppler's coordinates (from the top
    left corner): where each starts, with the part of the page its clip leaves (left, top, right,
    bottom), or None."""
    pages = {}
    for number, (box, pieces) in enumerate(pdf_pages(path), 1):
        left, top = box[0], box[3]
        pages[number] = [((x - left, top - y), None if clip is None else
                          (clip[0] - left, top - clip[3], clip[2] - left, top - clip[1]))
                         for (x, y), clip in pieces]
    return pages


def prints(word, pieces):
    """Whether a word of the PDF shows on paper: the piece of text it is part of has no clip, or
    one that leaves more than ROW_SLACK of its line, across the word. Its piece is the last one
    that starts before it on its baseline; a line that the reader cut at a cell's bottom may lie
    a fraction of a point from one of the cell below, so the nearest baseline goes first."""
    candidates = [(round(abs(y - word["base"]) * 10), -x, clip) for (x, y), clip in pieces
                  if abs(y - word["base"]) < 1 and x <= word["x0"] + 1]
    if not candidates:
        return True
    clip = min(candidates, key=lambda c: c[:2])[2]
    if clip is None:
        return True
    top = word["base"] - max(word["above"])
    bottom = word["base"] + max(word["below"])
    return min(clip[3], bottom) - max(clip[1], top) > ROW_SLACK and min(clip[2], word["x1"]) > max(clip[0], word["x0"])


def broke_right_to_left(parts, first_line):
    """Whether the first printed line of a cell's text ends, in the order of its text, in a
    right-to-left word that the reader broke the line after: the last word of the first paragraph
    with words that the line holds is right-to-left, and words of that paragraph follow it."""
    words = next((p for p, _ in parts if p), [])
    printed = collections.Counter(key(w["text"], True) for w in first_line)
    held = [i for i, word in enumerate(words) if printed[key(word, True)] > 0]
    return bool(held) and held[-1] < len(words) - 1 and right_to_left(words[held[-1]])


def size_and_base(text, x0, y0, y1, pieces):
    """A word's font size and baseline, from its box and the pieces of text drawn on its page.
    The box tells both, except where the word holds a mark that the reader draws from an origin
    of its own above or below its letter's baseline (Arabic and Hebrew points): the box then
    reaches around the mark as well. Such a word's letters stand on the baseline of the last
    piece that starts at its left edge or before it within its box (a mark follows its letter),
    and its size is the smaller of the two that its box's top and bottom give from there."""
    size = (y1 - y0) / (BOX_ABOVE + BOX_BELOW)
    base = y0 + BOX_ABOVE * size
    if not any(unicodedata.category(c) == "Mn" for c in text):
        return size, base
    starts = [(x, y) for (x, y), _ in pieces if x <= x0 + 0.05 and y0 < y < y1]
    if not starts:
        return size, base
    base = max(starts)[1]
    return min((base - y0) / BOX_ABOVE, (y1 - base) / BOX_BELOW), base


def font_of(runs, page, x0, y0, x1, y1):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    best = None
    for run in runs.get(page, []):
        if run[0] - 1 <= cx <= run[2] + 1 and run[1] - 1 <= cy <= run[3] + 1:
            distance = abs((run[1] + run[3]) / 2 - cy)
            if best is None or distance < best[0]:
                best = (distance, run[4])
    return best[1] if best else ""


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


# AbiWord gives every row the height of its text, so its words are found by their page alone: the
# page holds every character of its cells' words. Only Latin letters, digits and signs are compared:
# AbiWord draws a letter that a bold or italic font lacks as a box of its code, where no fallback
# font of that style has it (Arabic, CJK).
def characters(texts):
    return collections.Counter(c for t in texts for c in unicodedata.normalize("NFKC", t)
                               if not c.isspace() and ord(c) < 0x250)


def page_count(boxes):
    """The pages of a reader's PDF, by poppler's listing of its words' boxes."""
    return len(re.findall(r"<page ", boxes))


def numbers(reader, text, page, per_page):
    """Checks the numbers page k of a reader's PDF shows against those it must show."""
    shown = " ".join(sorted((line for line in text.split("\n") if re.fullmatch(r"[0-9]+", line)), key=int))
    wanted = " ".join(str(n) for n in range((page - 1) * per_page + 1, page * per_page + 1))
    if shown != wanted:
        # As seq and sort list them, each number followed by a blank.
        print("FAIL: %s: page %d shows the numbers: %s" % (reader, page, shown + " " if shown else ""), file=sys.stderr)
        print("      expected:                    %s" % (wanted + " " if wanted else ""), file=sys.stderr)
        return 1
    return 0


def cells(rtf, font_names, words, rows_per_page):
    """Checks every cell's text in LibreOffice, and the rows of each page; the words of each page's
    cells, for AbiWord."""
    width, height = number("pgwsxn", rtf) / 20, number("pghsxn", rtf) / 20
    if "\\lndscpsxn" in rtf and width < height:
        width, height = height, width
    top, bottom = number("margtsxn", rtf) / 20, number("margbsxn", rtf) / 20
    left = number("marglsxn", rtf) / 20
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
            shown = [(plain(w["text"]), n) for n, line in enumerate(lines) for w in sorted(line, key=lambda w: w["x0"])]
            lost, broken, partial, untold = unprinted(expected_words, shown)
            for word in untold:
                fail("%s: cannot tell whether the reader broke %r between two words or inside one: %s lacks ICU "
                     "(bash scripts/setup.sh --tests installs python3-icu)" % (where, word, sys.executable))
            if not lines or 0 in lost:
                fail("%s: its first word %r is not in its cell (%.1f, %.1f)-(%.1f, %.1f) pt" %
                     (where, expected_words[0], x_left, y_top, x_right, y_bottom))
                continue
            first_line = lines[0]
            line_left, line_right = min(w["x0"] for w in first_line), max(w["x1"] for w in first_line)
            text_left, text_right = x_left + pad_left, x_right - pad_right
            # A row of right-to-left words that the reader broke at a blank has that blank on its
            # left, where the paragraph runs left to right: its first word stands a blank further in.
            blank = BLANK_EM * max(w["size"] for w in first_line) if broke_right_to_left(parts, first_line) else 0
            if align == "\\ql":
                placed, wanted, side = line_left, text_left, "starts"
                if wanted < placed <= wanted + blank + TOLERANCE:
                    wanted = placed
            elif align == "\\qr":
                placed, wanted, side = line_right, text_right, "ends"
            else:
                placed, wanted, side = (line_left + line_right) / 2, (text_left + text_right) / 2, "has its middle"
            if abs(placed - wanted) > TOLERANCE:
                fail("%s: %r %s at x %.1f pt, its cell's text at %.1f pt" % (where, first_line[0]["text"], side, placed, wanted))
            # The block: from the first line's top, space before it included, to the last line's
            # bottom and the space after it; empty paragraphs before the first words and after the
            # last are lines of their fonts, with their spaces.
            leading = trailing = 0.0
            for p, state in parts:
                if p:
                    break
                leading += before + empty_line(state, font_names) + after
            for p, state in reversed(parts):
                if p:
                    break
                trailing += before + empty_line(state, font_names) + after
            block_top = tuple(t - before - leading for t in line_top(first_line))
            block_bottom = tuple(b + after + trailing for b in line_bottom(lines[-1]))
            room_top, room_bottom = y_top + pad_top, y_bottom - pad_bottom
            # Text whose last word did not print whole was cut at the cell's bottom: it is taller than
            # its cell, however little of it printed.
            taller = len(expected_words) - 1 in lost + partial \
                or min(block_bottom) - max(block_top) > room_bottom - room_top + TOLERANCE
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
            if crossing or broken or lost or partial:
                cut += 1
                print("CUT: %s: %s%s%s%s" % (where, ("crosses the bottom: " + " ".join(crossing)) if crossing else "",
                                              ("; broken inside a word: " + " ".join(broken)) if broken else "",
                                              ("; printed in part: " + " ".join(expected_words[i] for i in partial)) if partial else "",
                                              ("; not printed: " + " ".join(expected_words[i] for i in lost)) if lost else ""))
        y += row_height

    if rows_per_page:
        last_page = max(label_rows) if label_rows else 0
        for p in sorted(label_rows):
            held = label_rows[p]
            if held > rows_per_page or (held < rows_per_page and p != last_page):
                fail("page %d holds %d rows, the design %d" % (p, held, rows_per_page))
    return checked, cut, page_words


def check(document, pdf, abiword_pdf, expected, per_page, rows_per_page):
    """Checks one document; its exit status."""
    global failures
    if not os.path.isfile(pdf):
        print("FAIL: LibreOffice could not convert %s, or not within its bounds of processor time and wall clock" % document, file=sys.stderr)
        return 1
    # Each reader's words with their boxes, page by page, each page with its size in points.
    boxes = poppler("pdftotext", "-bbox", pdf, "-") or ""
    abiword_boxes = poppler("pdftotext", "-bbox", abiword_pdf, "-") if os.path.isfile(abiword_pdf) else None
    if abiword_boxes is None:
        print("FAIL: AbiWord could not convert %s, or not within its bounds of processor time and wall clock" % document, file=sys.stderr)
        return 1
    pages, abiword_pages = page_count(boxes), page_count(abiword_boxes)
    status = 0
    listing = (poppler("pdftotext", "-layout", pdf, "-") or "").split("\f")
    text = (poppler("pdftotext", pdf, "-") or "").split("\f") if per_page else []
    for page in range(1, pages + 1):
        print("--- page %d" % page)
        for line in listing[page - 1].split("\n") if page <= len(listing) else []:
            if line.strip():
                print(line)
        if per_page:
            status |= numbers("LibreOffice", text[page - 1] if page <= len(text) else "", page, per_page)
    if per_page:
        abiword_text = (poppler("pdftotext", abiword_pdf, "-") or "").split("\f")
        for page in range(1, abiword_pages + 1):
            status |= numbers("AbiWord", abiword_text[page - 1] if page <= len(abiword_text) else "", page, per_page)

    failures = 0
    rtf = open(document, encoding="latin-1", newline="").read().replace("\r\n", "").replace("\n", "")
    font_names = {int(i): re.sub(r"\\[^a-z]|\\[a-z]+-?\d* ?", "", name).strip()
                  for i, name in re.findall(r"\{\\f(\d+)((?:\\[^;]|[^\\;])*);\}", rtf.split("{\\colortbl")[0])}
    # The page as the document asks for it, in points; a turned page has its long side across.
    width, height = number("pgwsxn", rtf) / 20, number("pghsxn", rtf) / 20
    if "\\lndscpsxn" in rtf and width < height:
        width, height = height, width
    for reader, listing in (("LibreOffice", boxes), ("AbiWord", abiword_boxes)):
        for page, (w, h) in enumerate(re.findall(r'<page width="([\d.]+)" height="([\d.]+)">', listing), 1):
            if abs(float(w) - width) > 1 or abs(float(h) - height) > 1:
                fail("%s: page %d is %.1f x %.1f pt, the document asks for %.1f x %.1f pt" % (reader, page, float(w), float(h), width, height))

    # The fonts of the PDF's runs of text, to tell each word's font.
    xml = poppler("pdftohtml", "-xml", "-i", "-q", "-zoom", "1", "-fontfullname", "-stdout", pdf) or ""
    fonts = dict(re.findall(r'<fontspec id="(\d+)" size="[^"]*" family="([^"]*)"', xml))
    runs = {}
    for page_no, found in by_page(xml, r'<text top="(-?\d+)" left="(-?\d+)" width="(\d+)" height="(\d+)" font="(\d+)"'):
        t, l, w, h = (float(found.group(i)) for i in range(1, 5))
        runs.setdefault(page_no, []).append((l, t, l + w, t + h, fonts.get(found.group(5), "")))
    try:
        pieces = drawn(pdf)
    except (UnreadablePdf, OSError, KeyError, ValueError, IndexError, zlib.error) as error:
        fail("cannot tell what LibreOffice's PDF draws: %s" % error)
        pieces = {}
    # Each printed word: its left and right edges, baseline, the reaches of its line above and
    # below the baseline (lowest, highest: a word of another script may be laid out by either of
    # two fonts), and its text. Words the reader clipped away are left out, and so are the marks
    # that the PDF gives as words of their own: they stand on a letter of a word.
    words = {}
    for page_no, found in by_page(boxes, r'xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">(.*)</word>'):
        x0, y0, x1, y1 = (float(found.group(i)) for i in range(1, 5))
        text = html.unescape(found.group(5))
        if not plain(text):
            continue
        size, base = size_and_base(text, x0, y0, y1, pieces.get(page_no, []))
        family = font_of(runs, page_no, x0, y0, x1, y1)
        own = pdf_font_box(family) if family else UNKNOWN
        candidates = [own, default_box()] if other_script(text) else [own]
        above = [c[0] * size for c in candidates]
        below = [c[1] * size for c in candidates]
        word = {"x0": x0, "x1": x1, "base": base, "above": (min(above), max(above)),
                "below": (min(below), max(below)), "text": text, "size": size}
        if prints(word, pieces.get(page_no, [])):
            words.setdefault(page_no, []).append(word)

    checked, cut, page_words = cells(rtf, font_names, words, rows_per_page)
    abiword_words = {}
    for page_no, found in by_page(abiword_boxes, r'<word [^>]*>(.*)</word>'):
        abiword_words.setdefault(page_no, []).append(html.unescape(found.group(1)))
    for p in sorted(set(page_words) | set(abiword_words)):
        lacking = characters(page_words.get(p, [])) - characters(abiword_words.get(p, []))
        if lacking:
            fail("AbiWord: page %d lacks %r of its cells' words" % (p, "".join(sorted(lacking.elements()))))
    print("Checked %d cells: %s; %d with lines cut off" % (checked, "in place" if failures == 0 else "%d faults" % failures, cut))
    if failures:
        status = 1

    if pages != expected or abiword_pages != expected:
        print("FAIL: %d pages in LibreOffice and %d in AbiWord, expected %d" % (pages, abiword_pages, expected), file=sys.stderr)
        return 1
    if status:
        return status
    print("OK: %d pages in LibreOffice and AbiWord" % pages)
    return 0


work = sys.argv[1]
arguments = sys.argv[2:]
count = len(arguments) // 4
worst = 0
for i in range(count):
    document, expected, per_page, rows = arguments[4 * i:4 * i + 4]
    if count > 1:
        print("### document %d of %d: %s" % (i + 1, count, document))
    status = check(document, "%s/libreoffice/%d.pdf" % (work, i), "%s/documents/%d.pdf" % (work, i),
                   int(expected), int(per_page) if per_page else 0, int(rows) if rows else None)
    if count > 1:
        print("### document %d of %d: exit %d" % (i + 1, count, status))
    worst = max(worst, status)
sys.exit(worst)
