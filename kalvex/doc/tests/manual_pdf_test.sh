#!/bin/sh
# The manual as a reader finds it:   manual_pdf_test.sh KALVMAN.PDF manual.md
# - pdfinfo: a PDF with its title and more than a few pages;
# - every chapter of the source is listed in the contents with a page number, and that page of
#   the PDF starts the chapter;
# - the footers carry the page numbers.
set -eu
pdf=$1
source=$2
work=${TMPDIR:-/tmp}/kalvex_manual_test.$$
trap 'rm -f "$work".*' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

info=$(pdfinfo "$pdf") || fail "pdfinfo cannot read $pdf"
pages=$(printf '%s\n' "$info" | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 15 ] || fail "only ${pages:-0} pages"
printf '%s\n' "$info" | grep -q '^Title: *Kalvex User Manual$' || fail "no title in $pdf"

# The text once as laid out (for the contents) and once plain (for the pages, split at the
# form feed that ends every page).
pdftotext -layout "$pdf" - | tr -d '\f' > "$work.layout"
pdftotext "$pdf" "$work.text"
page_text() { awk -v n="$1" 'BEGIN { RS = "\f" } NR == n { print }' "$work.text"; }

grep -q 'Contents' "$work.layout" || fail "no contents"
grep '^# ' "$source" | sed 's/^# //' > "$work.chapters"
chapter=0
while IFS= read -r title; do
  chapter=$((chapter + 1))
  # The contents line: "N  Title .... page" (the chapter pages have no number after the title).
  line=$(grep -E "^ *$chapter +$title +[0-9]+ *\$" "$work.layout" | head -n 1) || true
  [ -n "$line" ] || fail "chapter $chapter \"$title\" is not in the contents"
  page=$(printf '%s\n' "$line" | awk '{ print $NF }')
  [ "$page" -le "$pages" ] || fail "\"$title\" on page $page of $pages"
  text=$(page_text "$page")
  printf '%s\n' "$text" | head -n 3 | grep -q "^$chapter  *$title" ||
    fail "page $page does not start chapter $chapter \"$title\""
  printf '%s\n' "$text" | grep -q "Page $page of $pages" ||
    fail "page $page has no page number in its footer"
done < "$work.chapters"
[ "$chapter" -ge 10 ] || fail "only $chapter chapters in $source"
echo "ok: $pages pages, $chapter chapters"
