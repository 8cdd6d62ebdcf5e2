#!/usr/bin/env bash
# Recovery data as the user meets it, through the real program, side by side
# in the same rounds on a file of SIZE_MIB (default 1024) in pieces of PIECE
# bytes (default 1457644: 737 pieces):
#   - split without recovery data, with --recovery 1, 74 (10%, what PAR2
#     users usually ask for) and 255 (the most);
#   - the stock `par2 create -c74` making the same volumes over the same
#     pieces (one slice per piece, as large as a piece);
#   - on a set split with --recovery 74: a checked join, a join that rebuilds
#     one lost disk and one that rebuilds 74.
# Each round runs every contestant once, in an order that turns from round
# to round; a ratio is the median over rounds of the ratio within a round, so
# the machine's other load weighs on both alike. CPU is user + system, and
# is printed per GiB of the source. Targets (the verdict): split -r 1 /
# split <= 1.05; split -r 74 / split <= 1.5; split -r 74 / par2 create -c74
# <= 0.12; rebuilding 1 disk / checked join <= 1.5; rebuilding 74 / checked
# join <= 3; peak memory below 256 MiB at every count.
#
#   bench/recovery/jobs.sh BUILD_DIR [WORK_DIR]
#
# WORK_DIR (default: BUILD_DIR) must be on a real disk; about 4 GiB are used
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
split_r74() { split_with split_r74 74; }
split_r255() { split_with split_r255 255; }
# par2 create over the pieces of a split without recovery data.
par2_r74() {
  rm -rf "$folder"; "$program" split big.img --size "$piece" > /dev/null 2>&1; sync
  local names=()
  for ((k = 1; k <= pieces; k++)); do names+=("big.img Disk $k"); done
  pushd "$folder" > /dev/null
  record par2_r74 par2 create -q -q -s"$slice" -c74 -n74 -u big.img.par2 "${names[@]}"
  popd > /dev/null
}
# The joins read a copy (hard links) of one set split with --recovery 74 in
# each round; a join replaces the placeholder, never a piece.
joined_set="set74"
make_joined_set() {
  rm -rf "$joined_set" "$folder"
  "$program" split big.img --size "$piece" --recovery 74 > /dev/null 2>&1
  mv "$folder" "$joined_set"
}
join_from_set() {  # name lost-disks...
  local name=$1 disk
  shift
  rm -rf "$folder"; cp -al "$joined_set" "$folder"
  for disk in "$@"; do rm "$placeholder Disk $disk"; done
  sync
  record "$name" "$program" join "$placeholder"
  cmp -s big.img "$placeholder" || { echo "$name: the join differs from the source" >&2; exit 1; }
}
join_checked() { join_from_set join_checked; }
join_rebuild1() { join_from_set join_rebuild1 $(( (pieces + 1) / 2 )); }
join_rebuild74() { join_from_set join_rebuild74 $(seq 1 $(( pieces / 74 )) "$pieces" | head -74); }

pieces=$(( (size + piece - 1) / piece ))
order=(split_r0 split_r1 split_r74 split_r255 par2_r74 join_checked join_rebuild1 join_rebuild74)
echo "source of $((size / 1024 / 1024)) MiB in $pieces pieces of $piece bytes, $repeats rounds; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((r = 0; r < repeats; r++)); do
  make_joined_set
  for ((i = 0; i < ${#order[@]}; i++)); do
    "${order[(r + i) % ${#order[@]}]}"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

paired() {
  paste <(tr ' ' '\n' <<< "${wall[$1]}" | grep .) <(tr ' ' '\n' <<< "${wall[$2]}" | grep .) |
    awk '$2 > 0 { printf "%.3f\n", $1 / $2 }' | median
}
gib=$(awk -v b="$size" 'BEGIN { print b / 1073741824 }')
for name in "${order[@]}"; do
  printf '  %-14s wall %6.2f s  cpu %6.2f s (%5.2f s/GiB)  peak %7d KiB\n' "$name" "$(median <<< "${wall[$name]}")" \
    "$(median <<< "${cpu[$name]}")" "$(median <<< "${cpu[$name]}" | awk -v g="$gib" '{ print $1 / g }')" \
    "$(largest <<< "${peak[$name]}")"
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
judge "split -r 1 / split" "$(paired split_r1 split_r0)" 1.05
judge "split -r 74 / split" "$(paired split_r74 split_r0)" 1.5
echo "  split -r 255 / split $(paired split_r255 split_r0) (no target)"
judge "split -r 74 / par2 create -c74" "$(paired split_r74 par2_r74)" 0.12
judge "rebuilding 1 / checked join" "$(paired join_rebuild1 join_checked)" 1.5
judge "rebuilding 74 / checked join" "$(paired join_rebuild74 join_checked)" 3
for name in "${order[@]}"; do
  [ "$name" = par2_r74 ] && continue
  kib=$(largest <<< "${peak[$name]}")
  if [ "$kib" -ge $((256 * 1024)) ]; then echo "  VERDICT $name peak $kib KiB: OVER 256 MiB"; status=1; fi
done
echo "  peak memory of our jobs: $(for n in "${order[@]}"; do [ "$n" = par2_r74 ] || largest <<< "${peak[$n]}"; done | largest) KiB"
exit $status
