#!/bin/sh
# Runs kalvex-calc as a user would: options, stored pages, exit statuses, JSON and output files.
#   kalvex_calc_command.sh TOOL PROJECT_DATA_FOLDER WORK_FOLDER
set -u
tool=$1 data=$2 work=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { printf '%s\n' "$1" | grep -qxF "$2" || fail "output lacks '$2' in: $1"; }

rm -rf "$work" && mkdir -p "$work"

# The documented coil on the analyse tab.
out=$("$tool" inductor --tab analyse --form-diam 1 --wire 24 --length 1 --turns 35 --q-freq 10) ||
  fail "analyse exit $?"
has "$out" "analyse.inductance=21.69 uH"
has "$out" "analyse.resonance=33.5 MHz"

# A field that holds no number: status 1, the message and the field in the output.
out=$("$tool" inductor --inductance 5x5)
[ $? -eq 1 ] || fail "bad number exit"
has "$out" "design.message=number needed !"

# Wrong command lines: status 2 and a reason on standard error.
err=$("$tool" inductor --turns 3 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "usage exit"
printf '%s\n' "$err" | grep -q "is not a field of the design tab" || fail "usage message: $err"
"$tool" >/dev/null 2>&1; [ $? -eq 2 ] || fail "no arguments"
"$tool" --help | grep -q "kalvex-calc inductor" || fail "--help lacks the inductor"
"$tool" --help | grep -q "kalvex-calc lowpass" || fail "--help lacks the low-pass filter"

# Stored pages: the golden project's inductor page, then a page of a kind not computed yet.
out=$("$tool" --page "$data/three_pages.kvp" 0) || fail "page 0 exit $?"
has "$out" "kind=Inductor"
has "$out" "title=Tank coil"
has "$out" "tab=analyse"
has "$out" "design.status=blank"
has "$out" "analyse.inductance=21.69 uH"
# The low-pass page: Chebyshev 0.5 dB, order 4 at 1 kHz, two stored stage groups.
out=$("$tool" --page "$data/three_pages.kvp" 1) || fail "low-pass page exit $?"
has "$out" "kind=Active Low Pass Filters"
has "$out" "pole2.type=Pole Pair"
has "$out" "stage2.topology=rlc"
has "$out" "stage2.rlc_c1=47.00 nF"
# The response of the same page as CSV: a header and 601 points.
lines=$("$tool" --page "$data/three_pages.kvp" 1 --series | wc -l)
[ "$lines" -eq 602 ] || fail "series lines $lines"
"$tool" lowpass --series --output "$work/response.csv" || fail "series output exit $?"
head -1 "$work/response.csv" | grep -qxF "frequency_hz,magnitude_db,phase_deg" || fail "csv header"
# A filter that cannot be computed draws nothing: no CSV, the reason on standard error.
out=$("$tool" lowpass --freq 0 --series 2>"$work/lowpass_err.txt")
[ $? -eq 1 ] || fail "stopped low-pass series exit"
[ -z "$out" ] || fail "a stopped filter printed CSV: $out"
grep -qxF "filter.message=Corner Freq <= 0 !" "$work/lowpass_err.txt" || fail "low-pass message"
err=$("$tool" --page "$data/three_pages.kvp" 2 2>&1)
[ $? -eq 3 ] || fail "text page exit"
printf '%s\n' "$err" | grep -q "Editor page, which kalvex-calc does not compute" || fail "page message: $err"
err=$("$tool" --page "$data/three_pages.kvp" 7 2>&1)
[ $? -eq 3 ] || fail "missing page exit"
err=$("$tool" --page "$data/reference.kvp" 1 2>&1)
[ $? -eq 3 ] || fail "never written page exit"
printf '%s\n' "$err" | grep -q "holds no stored inputs" || fail "empty page message: $err"
err=$("$tool" --page "$work/none.kvp" 0 2>&1)
[ $? -eq 3 ] || fail "missing file exit"

# The reference project's attenuator page: 20 dB in 50 ohm, K = 0.1, Tee Rt = 50 x 0.9 / 1.1.
out=$("$tool" --page "$data/reference.kvp" 2) || fail "attenuator page exit $?"
has "$out" "kind=Attenuator"
has "$out" "attenuator.k=0.10000"
printf '%s\n' "$out" | grep -q "^attenuator.tee.rt=40.909 " || fail "tee: $out"

# The other worksheets of this kind of command: bias and matching networks from options.
out=$("$tool" bias --circuit vbb --vbb 0.5) || fail "bias exit $?"
has "$out" "bias.vc=Cutoff !"
out=$("$tool" match --q 2) || fail "match exit $?"
has "$out" "match.pi.message=Need Q > 3.00"
"$tool" --help | grep -q "kalvex-calc gate-osc" || fail "--help lacks the gate oscillator"

# JSON and output files: "-" is standard output; a file behind a link stays a link.
out=$("$tool" inductor --tab analyse --json --output -)
printf '%s\n' "$out" | grep -qF '"inductance": "21.69 uH"' || fail "json: $out"
echo old > "$work/real.txt"
ln -s real.txt "$work/link.txt"
"$tool" inductor --tab analyse --output "$work/link.txt" || fail "output exit $?"
[ -L "$work/link.txt" ] || fail "the link was replaced"
grep -qxF "analyse.inductance=21.69 uH" "$work/real.txt" || fail "the link's file lacks the result"
err=$("$tool" inductor --output "$work/no/such/folder/out.txt" 2>&1)
[ $? -eq 3 ] || fail "unwritable output exit"
printf '%s\n' "$err" | grep -qF "$work/no/such/folder/out.txt" || fail "message lacks the file: $err"
# The rectifier: its figures, its waveforms as CSV, and --series where it cannot serve.
out=$("$tool" rectifier --circuit doubler) || fail "rectifier exit $?"
has "$out" "results.circuit=Fullwave Doubler"
"$tool" --help | grep -q "kalvex-calc rectifier" || fail "--help lacks the rectifier"
"$tool" rectifier --series --output "$work/waves.csv" || fail "series exit $?"
[ "$(head -n 1 "$work/waves.csv")" = "time_ms,current_a,output_v" ] || fail "csv header"
rows=$(($(wc -l < "$work/waves.csv") - 1))
[ $((rows % 200)) -eq 0 ] && [ "$rows" -ge 200 ] && [ "$rows" -le 3400 ] ||
  fail "csv rows $rows: 200 per cycle, at most 17 cycles"
out=$("$tool" rectifier --frequency 0 --series 2>"$work/err.txt")
[ $? -eq 1 ] || fail "stopped series exit"
[ -z "$out" ] || fail "a stopped calculation printed CSV: $out"
grep -qxF "results.message=Supply frequency must be above 0 !" "$work/err.txt" ||
  fail "stopped series message: $(cat "$work/err.txt")"
"$tool" inductor --series >/dev/null 2>&1; [ $? -eq 2 ] || fail "inductor --series exit"
"$tool" rectifier --series --json >/dev/null 2>&1; [ $? -eq 2 ] || fail "--series --json exit"
# The known-and-calculated worksheets, the combinations and the curve fit.
out=$("$tool" lcr --frequency 1M --c 100p) || fail "lcr exit $?"
has "$out" "lcr.rule=26"
has "$out" "lcr.l=253.3029591 u"
out=$("$tool" resistor-combinations --target 4500) || fail "combinations exit $?"
has "$out" "combinations.parallel_error=Error : 0.12%"
for name in lcr series-parallel path-loss noise-power resistor-combinations curve-fit; do
  "$tool" --help | grep -q "kalvex-calc $name\$" || fail "--help lacks $name"
done
printf '0,1\r\n1,3\r\n\r\n2,5\r\n' | "$tool" curve-fit --order 1 --points-file - --series \
  --output "$work/fit.csv" || fail "curve-fit series exit $?"
[ "$(head -n 1 "$work/fit.csv")" = "series,x,y" ] || fail "curve-fit csv header"
[ "$(grep -c '^curve,' "$work/fit.csv")" -eq 201 ] || fail "curve-fit curve points"
grep -qxF "curve,2,5" "$work/fit.csv" || fail "curve-fit curve end"
"$tool" curve-fit --points-file "$work/no-such-points.txt" >/dev/null 2>&1
[ $? -eq 3 ] || fail "unreadable point file exit"
echo "kalvex-calc: all checks passed"
