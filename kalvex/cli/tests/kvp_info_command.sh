#!/bin/sh
# Runs kvp-info on the golden project (exit 0 and its facts) and on a copy with one changed byte
# (exit 1 and the checksum message):   kvp_info_command.sh TOOL GOLDEN WORK_FOLDER
set -u
tool=$1 golden=$2 work=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$tool" "$golden") || fail "kvp-info failed on the golden file"
for expected in "title=Bench supply – 12 V" "window_state=maximised" "pages=3" \
    "page.0.kind=Inductor" "page.1.kind=Active Low Pass Filters" "page.2.title=Notes" \
    "page.0.created=2023-03-15 12:00:00" "page.0.open=1" "page.1.left=-20"; do
  printf '%s\n' "$out" | grep -qxF "$expected" || fail "output lacks '$expected'"
done

mkdir -p "$work"
cp "$golden" "$work/damaged.kvp"
# Byte 300 lies in the reserved header area, covered by the checksum like every other byte.
printf '\377' | dd of="$work/damaged.kvp" bs=1 seek=300 conv=notrunc 2>/dev/null
err=$("$tool" "$work/damaged.kvp" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "status $status on a damaged file"
[ "$err" = "File $work/damaged.kvp checksum error : file corrupt or not a project file" ] ||
  fail "message '$err'"

"$tool" >/dev/null 2>&1
[ $? -eq 2 ] || fail "no usage status without a file name"
echo "kvp-info: all checks passed"
