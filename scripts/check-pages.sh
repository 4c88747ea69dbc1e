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
#    top, as the reader puts it, however few of its lines print). Words belong to the row their
#    line starts in, and lines are measured as the reader makes them: from each word's baseline, by
#    the line box of its own font (a word of a script the document's font lacks, CJK, Hebrew,
#    Arabic, by its fallback font's or the default font's), empty paragraphs counted as lines of
#    their font;
#  - in LibreOffice, lines cut off at a cell's bottom (a line crossing the bottom edge, words of
#    the cell that do not print at all, a word whose start prints and whose end does not) and words
#    the reader broke between two letters are reported; they fail nothing, as text taller than its
#    label is cut on the page as it is on the screen. Only what the reader draws counts: it keeps
#    the lines it cuts at a cell's bottom in the PDF, clipped to what shows of them, so a word whose
#    line shows less than half a point of itself there does not print, and a word prints in the
#    cell its drawn part lies in, never in the one below. A word the reader breaks where a line may
#    break (after a hyphen, between CJK characters, between Thai words as ICU's dictionary finds
#    them, as the sheet does: where python3 lacks ICU, a Thai word broken between two letters
#    fails, as the check cannot tell which) prints whole. A cell's words are compared with their repeats, each printed word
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
# The programs it runs, as the tests' list names them: one installed is used as it is; else the one
# the test command unpacks for the tests (AbiWord).
. "$(dirname -- "$0")/../tests/programs.sh"
while read -r tool _; do
  if ! found=$(program_path "$tool"); then
    program_missing "$tool" >&2
    exit 2
  fi
  type -P -- "$tool" >/dev/null || PATH="$(dirname -- "$found"):$PATH"
done < <(programs_run_by check-pages)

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
# A reader that waits without working (LibreOffice on a profile lock, or on a dialog no one sees)
# takes no processor time: the wall clock ends it, with what it started, at a bound three times the
# other, which a reader that works reaches only on a machine far too busy to print. What it waits
# for is not in its documents, so it is not run again. CHECK_PAGES_WALL_SECONDS sets that bound
# (in seconds) in place of the default.
wall_seconds=${CHECK_PAGES_WALL_SECONDS:-}
if [[ ! $wall_seconds =~ ^([1-9][0-9]*)?$ ]]; then
  echo "CHECK_PAGES_WALL_SECONDS must be a whole number of seconds above 0, not '$wall_seconds'" >&2
  exit 2
fi
# bound READER DOCUMENTS COMMAND...: runs a reader's command on so many documents within both
# bounds, says which bound ended it and after how long, and fails when the wall clock did. A reader
# that does not end on TERM is killed ten seconds later: its shell, whose output is let go, would
# otherwise print a line of its own for it into the report.
bound() {
  local reader=$1 cpu=$((300 + 10 * $2))
  local wall=${wall_seconds:-$((3 * cpu))} started=${EPOCHREALTIME/[.,]/} status=0 took
  shift 2
  (ulimit -t "$cpu" && timeout -k 10 "$wall" "$@" >/dev/null 2>&1; exit) 2>/dev/null || status=$?
  took=$(((${EPOCHREALTIME/[.,]/} - started) / 1000000))
  if [ "$status" -eq 124 ] || { [ "$status" -eq 137 ] && [ "$took" -ge "$wall" ]; }; then
    echo "$reader was ended after $took s of the wall clock (its bound is $wall s) without ending itself: it waits without working (on a lock, or a dialog no one sees); it is not run again" >&2
    return 1
  fi
  if [ "$status" -eq $((128 + 24)) ] || [ "$status" -eq 137 ]; then
    echo "$reader was ended by the system after $took s, at its bound of $cpu s of processor time or for want of memory" >&2
  fi
}
# LibreOffice started where the locale names no character set of Unicode (POSIX, as where no locale
# is set, on a fresh machine or through sudo) cannot take a profile whose path holds letters beyond
# ASCII, and waits for good: the readers run in C.UTF-8 there.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  export LC_ALL=C.UTF-8
fi
# AbiWord with settings of its own, beside LibreOffice.
abiword_run() {
  (cd "$work/documents" && XDG_CONFIG_HOME="$work/abiword-config" bound AbiWord $# abiword --to=pdf "$@")
}
# A folder's path as a file URL: every byte but the letters, digits and / . _ ~ - written as %XX, so
# that a space, a % or a $ in the path (which LibreOffice would expand as a variable) reach it as
# they are.
file_url() {
  local LC_ALL=C path=$1 url=file:// i byte
  for ((i = 0; i < ${#path}; i++)); do
    byte=${path:i:1}
    case "$byte" in
    [A-Za-z0-9/._~-]) url+=$byte ;;
    *) printf -v byte %%%02X "'$byte"; url+=$byte ;;
    esac
  done
  printf %s "$url"
}
# LibreOffice with a profile of its own, so that a LibreOffice the user has open is neither used nor
# disturbed. It takes and gives back large blocks of memory many times over while it starts, each
# mapped afresh by the C library: kept instead, its start costs a quarter of the work.
libreoffice_run() {
  (cd "$work/documents" && GLIBC_TUNABLES=glibc.malloc.mmap_threshold=1073741824:glibc.malloc.trim_threshold=1073741824 \
    bound LibreOffice $# soffice "-env:UserInstallation=$(file_url "$work/profile")" --headless --convert-to pdf --outdir "$work/libreoffice" "$@")
}
if [ ${#copies[@]} -gt 0 ]; then
  abiword_run "${copies[@]}" &
  abiword=$!
  if libreoffice_run "${copies[@]}"; then
    for copy in "${copies[@]}"; do
      if [ ! -f "$work/libreoffice/${copy%.rtf}.pdf" ] && ! libreoffice_run "$copy"; then
        break
      fi
    done
  fi
  if wait "$abiword"; then
    for copy in "${copies[@]}"; do
      if [ ! -f "$work/documents/${copy%.rtf}.pdf" ] && ! abiword_run "$copy"; then
        break
      fi
    done
  fi
fi

# The PDFs are read by a program of their own beside this script, which finds Thai words by ICU's
# dictionary: Debian's python3-icu serves the system's python3, which a python3 of one's own first
# on PATH (pyenv, a virtual environment) may hide.
python=python3
if ! python3 -c 'import icu' 2>/dev/null && /usr/bin/python3 -c 'import icu' 2>/dev/null; then
  python=/usr/bin/python3
fi
PYTHONIOENCODING=utf-8 "$python" "$(dirname -- "$0")/check_pages.py" "$work" "${arguments[@]}"
