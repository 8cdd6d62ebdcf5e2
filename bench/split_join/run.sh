#!/usr/bin/env bash
# Times the engine's split and join of a 1 GiB file against a plain reference
# loop (same reads, writes and per-piece fsync, strictly in turn, no hashing)
# and against coreutils, and measures their peak memory. The engine runs as
# the window runs it: on a worker, with its progress read 20 times a second.
# Its split writes the checksum list and its join checks every piece against
# it; a join without the list ("plain") is timed too. Each round runs every
# contestant once; the verdict is the median over rounds of engine /
# reference within a round (targets: at most 1.0 with the list, 0.85 for the
# plain join). Builds nothing: give it a build folder in which the
# split_join_bench target has been built.
#
#   bench/split_join/run.sh BUILD_DIR [WORK_DIR]
#
# WORK_DIR (default: BUILD_DIR) must be on a real disk, not tmpfs; about
# 3 GiB are used there and removed at the end.
set -euo pipefail

build_dir=${1:?usage: run.sh BUILD_DIR [WORK_DIR]}
driver=$(realpath "$build_dir")/bench/split_join/split_join_bench
[ -x "$driver" ] || { echo "no $driver: build the split_join_bench target first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package 'time')" >&2; exit 2; }
work_parent=$(realpath "${2:-$build_dir}")
if [ "$(stat -f -c %T "$work_parent")" = tmpfs ]; then
  echo "$work_parent is tmpfs: give a WORK_DIR on a disk" >&2
  exit 2
fi

work=$(mktemp -d "$work_parent/split-join-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

size=$((1024 * 1024 * 1024))
piece=1457644
repeats=${REPEATS:-7}
head -c "$size" /dev/urandom > big.img
sync

pieces=$(( (size + piece - 1) / piece ))
engine_dir="big Splitted Files"
engine_placeholder="$engine_dir/big.img"
engine_list="$engine_placeholder.sha256"

# Runs a command under /usr/bin/time; prints "seconds cpu_seconds peak_kib".
measure() {
  /usr/bin/time -f '%e %U %S %M' -o time.out "$@" > /dev/null 2> run.err || { cat run.err >&2; return 1; }
  awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' time.out
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A seconds cpu
record() {  # name command...
  local name=$1 result wall used
  shift
  result=$(measure "$@")
  read -r wall used _ <<< "$result"
  seconds[$name]+="$wall "
  cpu[$name]+="$used "
}

split_engine() { rm -rf "$engine_dir"; sync; record split_engine "$driver" split "$work/big.img" "$piece"; }
split_reference() { rm -rf ref; mkdir ref; sync; record split_reference "$driver" refsplit big.img "$piece" "ref/big.img Disk "; }
split_coreutils() { rm -rf cu; mkdir cu; sync; record split_coreutils split -b "$piece" -a 4 -d big.img cu/part; }

# The joins read the engine's pieces and write a fresh target each time.
join_engine() { : > "$engine_placeholder"; sync; record join_engine "$driver" join "$work/$engine_placeholder"; }
join_plain() {
  mv "$engine_list" list.aside
  : > "$engine_placeholder"
  sync
  record join_plain "$driver" join "$work/$engine_placeholder"
  mv list.aside "$engine_list"
}
join_reference() { rm -f joined.ref; sync; record join_reference "$driver" refjoin joined.ref "$engine_placeholder Disk "; }
join_coreutils() {
  rm -f joined.cat
  sync
  local files=()
  for ((k = 1; k <= pieces; k++)); do files+=("$engine_placeholder Disk $k"); done
  local wall used
  read -r wall used _ <<< "$(measure sh -c 'cat "$@" > joined.cat' sh "${files[@]}")"
  seconds[join_coreutils]+="$wall "
  cpu[join_coreutils]+="$used "
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
echo "1 GiB source, piece size $piece ($pieces pieces), $repeats paired rounds"
# The order turns each round, so that a neighbour's leftover writeback or the
# machine's other load does not always fall on the same contestant.
rounds() {  # functions
  local order=("$@") r i
  for ((r = 0; r < repeats; r++)); do
    for ((i = 0; i < $#; i++)); do "${order[(r + i) % $#]}"; done
  done
}
rounds split_reference split_engine split_coreutils
[ -f "$engine_list" ] || { echo "the engine's split wrote no checksum list" >&2; exit 1; }
rounds join_reference join_engine join_plain join_coreutils
cmp big.img "$engine_placeholder" || { echo "the engine's join differs from the source" >&2; exit 1; }
(cd "$engine_dir" && sha256sum --quiet -c big.img.sha256) || { echo "sha256sum -c disagrees with the list" >&2; exit 1; }
rm -rf ref cu joined.ref joined.cat

status=0
# Paired: round r of the engine against round r of the reference, so that
# the machine's other load, which comes and goes, weighs on both alike.
report() {  # operation engine_name target
  local op=$1 engine=$2 target=$3 name list ratio verdict=ok line=""
  for name in "$engine" reference coreutils; do
    list=$(tr ' ' '\n' <<< "${seconds[${op}_${name}]}" | grep .)
    line+=$(printf '  %s median %5.2f s (best %5.2f, cpu %4.2f)' "$name" "$(median <<< "$list")" \
      "$(sort -n <<< "$list" | head -1)" "$(tr ' ' '\n' <<< "${cpu[${op}_${name}]}" | grep . | median)")
  done
  ratio=$(paste <(tr ' ' '\n' <<< "${seconds[${op}_${engine}]}" | grep .) \
                <(tr ' ' '\n' <<< "${seconds[${op}_reference]}" | grep .) |
          awk '$2 > 0 { printf "%.3f\n", $1 / $2 }' | median)
  awk -v x="$ratio" -v t="$target" 'BEGIN { exit !(x <= t) }' || { verdict="OVER $target"; status=1; }
  printf '%-5s%s\n      median of paired %s/reference %s (%s)\n' "$op" "$line" "$engine" "$ratio" "$verdict"
}
echo "load average before: $load_before"
report split engine 1.0
report join engine 1.0
report join plain 0.85

echo "load average after: $(cut -d" " -f1-3 /proc/loadavg)"
echo "peak resident memory (target < 64 MiB)"
rss() {  # label command...
  local label=$1 result kib verdict=ok
  shift
  result=$(measure "$@")
  kib=${result##* }
  [ "$kib" -lt $((64 * 1024)) ] || { verdict=OVER; status=1; }
  printf '%-34s %6d KiB (%s)\n' "$label" "$kib" "$verdict"
}
for p in "$piece" "$size"; do
  rm -rf "$engine_dir"
  rss "split, piece size $p" "$driver" split "$work/big.img" "$p"
  : > "$engine_placeholder"
  rss "join, piece size $p" "$driver" join "$work/$engine_placeholder"
done
exit $status
