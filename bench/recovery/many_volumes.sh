#!/usr/bin/env bash
# Many recovery volumes through the real program: a plain split against
# split --recovery N (default 74, 10% of 737 pieces) on a file of SIZE_MIB
# (default 1024) in pieces of PIECE bytes (default 1457644), in paired
# rounds whose order turns from round to round. With BASELINE set to another
# build's program, its split --recovery N runs in the same rounds and its
# volumes must be byte for byte those of this build.
#
#   bench/recovery/many_volumes.sh BUILD_DIR [WORK_DIR]
#
# REPEATS (default 5) rounds; VELTO_GF16_KERNEL is passed on to the program.
set -euo pipefail
trap 'echo "many_volumes.sh: failed at line $LINENO: $BASH_COMMAND" >&2' ERR

build_dir=${1:?usage: many_volumes.sh BUILD_DIR [WORK_DIR]}
program=$(realpath "$build_dir")/app/velto-splitter
[ -x "$program" ] || { echo "no $program: build the velto-splitter target first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package 'time')" >&2; exit 2; }
baseline=${BASELINE:-}
[ -z "$baseline" ] || [ -x "$baseline" ] || { echo "BASELINE $baseline is not a program" >&2; exit 2; }
work_parent=$(realpath "${2:-$build_dir}")
size=$(( ${SIZE_MIB:-1024} * 1024 * 1024 ))
piece=${PIECE:-1457644}
count=${RECOVERY:-74}
repeats=${REPEATS:-5}

work=$(mktemp -d "$work_parent/many-volumes.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
head -c "$size" /dev/urandom > big.img
sync
folder="big Splitted Files"
export QT_QPA_PLATFORM=offscreen

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
declare -A wall cpu
run() {  # name program recovery-count
  local name=$1 w u s
  rm -rf "$folder"; sync
  /usr/bin/time -f '%e %U %S' -o "$work/time.out" "$2" split big.img --size "$piece" --recovery "$3" \
    > /dev/null 2> "$work/run.err" || { cat "$work/run.err" >&2; return 1; }
  read -r w u s < "$work/time.out"
  echo "  $name $w s" >&2
  wall[$name]+="$w "
  cpu[$name]+="$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }') "
}
keep() { rm -rf kept; mkdir kept; cp "$folder"/*.par2 kept/; }
same() { for f in kept/*.par2; do cmp -s "$f" "$folder/${f#kept/}" || { echo "$f differs" >&2; exit 1; }; done; }

plain() { run plain "$program" 0; }
with() { run with "$program" "$count"; keep; }
baseline() { run baseline "$baseline" "$count"; [ ! -d kept ] || same; }
order=(plain with)
[ -z "$baseline" ] || order+=(baseline)
echo "$((size >> 20)) MiB in $(( (size + piece - 1) / piece )) pieces, --recovery $count, $repeats rounds; load $(cut -d' ' -f1-3 /proc/loadavg)"
for ((r = 0; r < repeats; r++)); do
  for ((i = 0; i < ${#order[@]}; i++)); do "${order[(r + i) % ${#order[@]}]}"; done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
paired() {
  paste <(tr ' ' '\n' <<< "${wall[$1]}" | grep .) <(tr ' ' '\n' <<< "${wall[$2]}" | grep .) |
    awk '$2 > 0 { printf "%.3f\n", $1 / $2 }' | median
}
for name in "${order[@]}"; do
  printf '  %-9s wall %6.2f s (%s)  cpu %6.2f s\n' "$name" "$(median <<< "${wall[$name]}")" "${wall[$name]% }" \
    "$(median <<< "${cpu[$name]}")"
done
echo "  with / plain: $(paired with plain)"
[ -z "$baseline" ] || echo "  baseline / plain: $(paired baseline plain)"
