#!/usr/bin/env bash
# Prints a document to PDF with LibreOffice Writer (the desktop's RTF reader on Debian) and with
# AbiWord (another reader of Linux desktops), and checks what the program's table documents promise
# on paper:
#  - the number of pages, and the page size and orientation the document asks for, in both readers;
#  - in LibreOffice, every cell's text where the document places it (within 0.5 mm): the cells are
#    laid out from the document's own margins, row heights and cell edges, a row that does not fit
#    above the bottom margin, or one after a page break, starting the next page. Text is found by its
#    alignment: a left-aligned first line by its left edge (a row of right-to-left words that the
#    reader broke at a blank may start up to that blank further in: the reader sets it on the
#    row's left), a centred one by its middle, a right-aligned one by its right edge; a top-aligned text by its first line's top, a middle one by
#    its block's middle, a bottom one by its block's bottom (text taller than its cell starts at the
#    top, as the reader puts it). Words belong to the row their line starts in, and lines are
#    measured as the reader makes them: from each word's baseline, by the line box of its own font (a
#    word of a script the document's font lacks, CJK, Hebrew, Arabic, by its fallback font's or the
#    default font's), empty paragraphs counted as lines of their font;
#  - in LibreOffice, lines cut off at a cell's bottom (a line crossing the bottom edge, or words of
#    the cell that do not print at all) and words the reader broke between two letters are
#    reported; they fail nothing, as text taller than its label is cut on the page as it is on the
#    screen. Only what the reader draws counts: it keeps the lines it cuts at a cell's bottom in the
#    PDF, clipped to what shows of them, so a word whose line shows less than half a point of
#    itself there does not print, and a word prints in the cell its drawn part lies in, never in
#    the one below. A word the reader breaks where a line may break (after a hyphen, between CJK
#    characters or Thai words) prints whole. A cell's words are compared with their repeats, each printed word
#    standing for one of them, and without the marks set on their letters (Thai vowels and tone
#    marks, Hebrew and Arabic points), which the PDF gives apart from the letters they stack on;
#    words of right-to-left scripts, and numbers and signs among them, by their characters, as the
#    PDF gives them in visual order;
#  - in AbiWord, which sizes every table row to its text whatever height the document gives it,
#    every character of the cells' texts on the page their rows are on (Latin letters, digits and
#    signs: AbiWord draws the letters its fonts lack as boxes).
# Each page's text in LibreOffice is listed.
#
# Usage: bash scripts/check-pages.sh DOCUMENT.rtf PAGES [LABELS_PER_PAGE] [--rows ROWS] [-- DOCUMENT.rtf PAGES ...]
# With LABELS_PER_PAGE, the document is a test page of numbered labels or cards: page k must show
# exactly the numbers (k-1)*LABELS_PER_PAGE+1 upwards, as many as the sheet holds, in both readers.
# With ROWS, each page must hold that many rows of labels or cards (the last page no more), as the
# design has.
# Several documents, each with its own arguments and parted by "--", are printed in one run of
# each reader, which starts far slower than it prints a page; each one's report then stands
# between "### document N of M: DOCUMENT" and "### document N of M: exit STATUS", and the check
# fails when one of them does.
set -euo pipefail
usage() {
  sed -n '/^# Usage:/,/^set /p' "$0" | sed '$d; s/^# //'
  exit 2
}
# Each document's arguments: its path, its pages, the labels and the rows a page holds.
arguments=()
positional=()
rows=
documents=0
take() {
  if [ ${#positional[@]} -eq 0 ] && [ -z "$rows" ]; then
    return # nothing between two "--", or after the last one
  fi
  if [ ${#positional[@]} -lt 2 ]; then
    usage
  fi
  for count in "${positional[1]}" "${positional[2]:-0}" "${rows:-0}"; do
    if [[ ! $count =~ ^[0-9]+$ ]]; then
      usage
    fi
  done
  arguments+=("${positional[0]}" "${positional[1]}" "${positional[2]:-}" "$rows")
  documents=$((documents + 1))
  positional=()
  rows=
}
while [ $# -gt 0 ]; do
  case $1 in
    --rows)
      if [ $# -lt 2 ]; then
        usage
      fi
      rows=$2
      shift 2
      ;;
    --) take; shift ;;
    *) positional+=("$1"); shift ;;
  esac
done
take
if [ "$documents" -eq 0 ]; then
  usage
fi
# An AbiWord installed is used as it is; else the one the test command unpacks for the tests.
command -v abiword >/dev/null || PATH="$(cd -- "$(dirname -- "$0")/.." && pwd)/.cache/abiword/usr/bin:$PATH"
for tool in soffice abiword pdftotext pdftohtml fc-match python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: bash scripts/setup.sh --tests installs it (LibreOffice Writer, poppler-utils, fontconfig, python3)," \
         "or unpacks it into .cache/abiword (AbiWord)" >&2
    exit 2
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each document under its number, so that two of one name from different folders stay apart.
# AbiWord writes each PDF beside its document.
mkdir "$work/documents" "$work/libreoffice"
copies=()
for ((i = 0; i < documents; i++)); do
  if cp -- "${arguments[i * 4]}" "$work/documents/$i.rtf" 2>/dev/null; then
    copies+=("$i.rtf")
  fi
done
# Each run of a reader is bounded by the processor time it takes, far above what printing takes (a
# few seconds to start, a tenth of one for a document), so that a reader caught in a document it
# cannot lay out ends, while a machine busy with other work makes the check slower, not failed.
# Documents that a run stopped at its bound left unprinted are then printed one by one.
bound() {
  ulimit -t $((300 + 10 * $1))
}
# AbiWord with settings of its own, beside LibreOffice.
abiword_run() {
  (cd "$work/documents" && bound $# && XDG_CONFIG_HOME="$work/abiword-config" abiword --to=pdf "$@" >/dev/null 2>&1) || true
}
# LibreOffice with a profile of its own, so that a LibreOffice the user has open is neither used nor
# disturbed. It takes and gives back large blocks of memory many times over while it starts, each
# mapped afresh by the C library: kept instead, its start costs a quarter of the work.
libreoffice_run() {
  (cd "$work/documents" && bound $# && GLIBC_TUNABLES=glibc.malloc.mmap_threshold=1073741824:glibc.malloc.trim_threshold=1073741824 \
    soffice "-env:UserInstallation=file://$work/profile" --headless --convert-to pdf --outdir "$work/libreoffice" "$@" >/dev/null 2>&1) || true
}
if [ ${#copies[@]} -gt 0 ]; then
  abiword_run "${copies[@]}" &
  abiword=$!
  libreoffice_run "${copies[@]}"
  for copy in "${copies[@]}"; do
    if [ ! -f "$work/libreoffice/${copy%.rtf}.pdf" ]; then
      libreoffice_run "$copy"
    fi
  done
  wait "$abiword"
  for copy in "${copies[@]}"; do
    if [ ! -f "$work/documents/${copy%.rtf}.pdf" ]; then
      abiword_run "$copy"
    fi
  done
fi

# The PDFs are read by a program of their own beside this script.
PYTHONIOENCODING=utf-8 python3 "$(dirname -- "$0")/check_pages.py" "$work" "${arguments[@]}"
