#!/usr/bin/env bash
# Prints a document to PDF with LibreOffice Writer (the desktop's RTF reader on Debian) and checks
# that it has the expected number of pages, so that a sheet of labels is seen to hold its rows and
# columns with nothing pushed onto an extra page. Each page's text is listed.
#
# Usage: bash scripts/check-pages.sh DOCUMENT.rtf PAGES [LABELS_PER_PAGE]
# With LABELS_PER_PAGE, the document is a test page of numbered labels or cards: page k must show
# exactly the numbers (k-1)*LABELS_PER_PAGE+1 upwards, as many as the sheet holds.
set -euo pipefail
if [ $# -lt 2 ]; then
  sed -n '6,8p' "$0" | sed 's/^# //'
  exit 2
fi
document=$1
expected=$2
perPage=${3:-}
for tool in soffice pdfinfo pdftotext; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: apt-get install -y libreoffice-writer-nogui poppler-utils" >&2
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
if [ "$pages" != "$expected" ]; then
  echo "FAIL: $pages pages, expected $expected" >&2
  exit 1
fi
if [ "$status" != 0 ]; then
  exit "$status"
fi
echo "OK: $pages pages"
