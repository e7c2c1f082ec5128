#!/bin/sh
# The manual as a reader finds it:   manual_pdf_test.sh KALVMAN.PDF manual.md
# - pdfinfo: a PDF with its title and more than a few pages;
# - every chapter of the source is listed in the contents with a page number, and that page of
#   the PDF starts the chapter;
# - the footers carry the page numbers.
set -eu
pdf=$1
source=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

info=$(pdfinfo "$pdf") || fail "pdfinfo cannot read $pdf"
pages=$(printf '%s\n' "$info" | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 15 ] || fail "only ${pages:-0} pages"
printf '%s\n' "$info" | grep -q '^Title: *Kalvex User Manual$' || fail "no title in $pdf"

contents=$(pdftotext -layout -f 1 -l 3 "$pdf" - | tr -d '\f')
printf '%s\n' "$contents" | grep -q 'Contents' || fail "no contents"
chapter=0
grep '^# ' "$source" | sed 's/^# //' > "${TMPDIR:-/tmp}/kalvex_manual_chapters.$$"
while IFS= read -r title; do
  chapter=$((chapter + 1))
  # The contents line: "N  Title .... page".
  line=$(printf '%s\n' "$contents" | grep -E "^ *$chapter +$title +[0-9]+ *\$" | head -n 1) ||
    true
  [ -n "$line" ] || fail "chapter $chapter \"$title\" is not in the contents"
  page=$(printf '%s\n' "$line" | awk '{ print $NF }')
  [ "$page" -le "$pages" ] || fail "\"$title\" on page $page of $pages"
  pdftotext -f "$page" -l "$page" "$pdf" - | tr -d '\f' | head -n 3 | grep -q "^$chapter  *$title" ||
    fail "page $page does not start chapter $chapter \"$title\""
  pdftotext -f "$page" -l "$page" "$pdf" - | grep -q "Page $page of $pages" ||
    fail "page $page has no page number in its footer"
done < "${TMPDIR:-/tmp}/kalvex_manual_chapters.$$"
rm -f "${TMPDIR:-/tmp}/kalvex_manual_chapters.$$"
[ "$chapter" -ge 10 ] || fail "only $chapter chapters in $source"
echo "ok: $pages pages, $chapter chapters"
