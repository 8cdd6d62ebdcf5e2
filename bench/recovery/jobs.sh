#!/usr/bin/env bash
# Recovery data as the user meets it, through the real program, side by side
# in the same rounds on a file of SIZE_MIB (default 1024) in pieces of PIECE
# bytes (default 1457644: 737 pieces):
#   - split without recovery data, with --recovery 1 and with --recovery 4;
#   - the stock `par2 create` making the same volumes over the same pieces
#     (one slice per piece, as large as a piece);
#   - a checked join, and a join that rebuilds one lost disk (--recovery 1).
# Each round runs every contestant once, in an order that turns from round
# to round; a ratio is the median over rounds of the ratio within a round, so
# the machine's other load weighs on both alike. Targets (the verdict):
# split -r 1 / split <= 1.2; split -r 4 / split <= 2; split -r N / par2 create
# <= 0.5; rebuilding join / checked join <= 1.5; peak memory with N = 4 below
# 128 MiB.
#
#   bench/recovery/jobs.sh BUILD_DIR [WORK_DIR]
#
# WORK_DIR (default: BUILD_DIR) must be on a real disk; about 3 GiB are used
# there and removed at the end. REPEATS (default 3) rounds.
set -euo pipefail
trap 'echo "jobs.sh: failed at line $LINENO: $BASH_COMMAND" >&2' ERR

build_dir=${1:?usage: jobs.sh BUILD_DIR [WORK_DIR]}
program=$(realpath "$build_dir")/app/velto-splitter
[ -x "$program" ] || { echo "no $program: build the velto-splitter target first" >&2; exit 2; }
command -v par2 >/dev/null || { echo "par2 is not installed" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package 'time')" >&2; exit 2; }
work_parent=$(realpath "${2:-$build_dir}")

size=$(( ${SIZE_MIB:-1024} * 1024 * 1024 ))
piece=${PIECE:-1457644}
repeats=${REPEATS:-3}
slice=$(( (piece + 3) / 4 * 4 ))

work=$(mktemp -d "$work_parent/recovery-jobs.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
head -c "$size" /dev/urandom > big.img
sync
folder="big Splitted Files"
placeholder="$folder/big.img"
export QT_QPA_PLATFORM=offscreen  # never a window: the program runs its command line

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
largest() { tr ' ' '\n' | grep . | sort -n | tail -1; }

declare -A wall cpu peak
record() {  # name command...
  local name=$1 w u s m
  shift
  /usr/bin/time -f '%e %U %S %M' -o "$work/time.out" "$@" > /dev/null 2> "$work/run.err" ||
    { cat "$work/run.err" >&2; return 1; }
  read -r w u s m < "$work/time.out"
  echo "  $name $w s" >&2
  wall[$name]+="$w "
  cpu[$name]+="$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }') "
  peak[$name]+="$m "
}

split_with() {  # name recovery-count
  rm -rf "$folder"; sync
  record "$1" "$program" split big.img --size "$piece" --recovery "$2"
}
split_r0() { split_with split_r0 0; }
split_r1() { split_with split_r1 1; }
split_r4() { split_with split_r4 4; }
# par2 create over the pieces of a split without recovery data.
par2_with() {  # name count
  rm -rf "$folder"; "$program" split big.img --size "$piece" > /dev/null 2>&1; sync
  local names=()
  for ((k = 1; k <= pieces; k++)); do names+=("big.img Disk $k"); done
  pushd "$folder" > /dev/null
  record "$1" par2 create -q -q -s"$slice" -c"$2" -n"$2" -u big.img.par2 "${names[@]}"
  popd > /dev/null
}
# Joins of a set with one recovery volume; the second loses a middle disk first.
join_set() { rm -rf "$folder"; "$program" split big.img --size "$piece" --recovery 1 > /dev/null 2>&1; }
join_checked() { join_set; sync; record join_checked "$program" join "$placeholder"; }
join_rebuild() {
  join_set; rm "$placeholder Disk $(( (pieces + 1) / 2 ))"; sync
  record join_rebuild "$program" join "$placeholder"
  cmp -s big.img "$placeholder" || { echo "the rebuilding join differs from the source" >&2; exit 1; }
}

pieces=$(( (size + piece - 1) / piece ))
order=(split_r0 split_r1 split_r4 par2_r1 par2_r4 join_checked join_rebuild)
par2_r1() { par2_with par2_r1 1; }
par2_r4() { par2_with par2_r4 4; }
echo "source of $((size / 1024 / 1024)) MiB in $pieces pieces of $piece bytes, $repeats rounds; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((r = 0; r < repeats; r++)); do
  for ((i = 0; i < ${#order[@]}; i++)); do
    "${order[(r + i) % ${#order[@]}]}"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

paired() {
  paste <(tr ' ' '\n' <<< "${wall[$1]}" | grep .) <(tr ' ' '\n' <<< "${wall[$2]}" | grep .) |
    awk '$2 > 0 { printf "%.3f\n", $1 / $2 }' | median
}
for name in "${order[@]}"; do
  printf '  %-14s wall %6.2f s  cpu %6.2f s  peak %7d KiB\n' "$name" "$(median <<< "${wall[$name]}")" \
    "$(median <<< "${cpu[$name]}")" "$(largest <<< "${peak[$name]}")"
done
status=0
judge() {  # label ratio target
  if awk -v x="$2" -v t="$3" 'BEGIN { exit !(x <= t) }'; then
    echo "  VERDICT $1 $2: ok <= $3"
  else
    echo "  VERDICT $1 $2: OVER $3"
    status=1
  fi
}
judge "split -r 1 / split" "$(paired split_r1 split_r0)" 1.2
judge "split -r 4 / split" "$(paired split_r4 split_r0)" 2
judge "split -r 1 / par2 create -c1" "$(paired split_r1 par2_r1)" 0.5
judge "split -r 4 / par2 create -c4" "$(paired split_r4 par2_r4)" 0.5
judge "rebuilding join / checked join" "$(paired join_rebuild join_checked)" 1.5
kib=$(largest <<< "${peak[split_r4]}")
if [ "$kib" -lt $((128 * 1024)) ]; then echo "  VERDICT split -r 4 peak $kib KiB: ok < 128 MiB"
else echo "  VERDICT split -r 4 peak $kib KiB: OVER 128 MiB"; status=1; fi
exit $status
