#!/usr/bin/env bash
# Times the engine's split of two builds against each other: A (before a
# change) and B (after), in alternating order within each round, from the
# same 1 GiB source (SIZE_MIB) onto the same disk. A ratio is the median over
# rounds of B / A within a round, wall and CPU (user + system) apart; CPU
# shows a few per cent where wall time swings with the disk and the machine.
# Builds nothing: both folders must hold a built split_join_bench target.
#
#   bench/split_join/ab.sh BUILD_A BUILD_B [WORK_DIR]
#
# WORK_DIR (default: BUILD_B) must be on a real disk; about 2 GiB are used
# there and removed at the end. REPEATS (default 7) rounds per piece size;
# SIZES (default "1457644 65536 32771", the last the most pieces 1 GiB may
# be cut into) the piece sizes.
set -euo pipefail

driver_a=$(realpath "${1:?usage: ab.sh BUILD_A BUILD_B [WORK_DIR]}")/bench/split_join/split_join_bench
driver_b=$(realpath "${2:?usage: ab.sh BUILD_A BUILD_B [WORK_DIR]}")/bench/split_join/split_join_bench
for driver in "$driver_a" "$driver_b"; do
  [ -x "$driver" ] || { echo "no $driver: build the split_join_bench target first" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package 'time')" >&2; exit 2; }
work_parent=$(realpath "${3:-$2}")
[ "$(stat -f -c %T "$work_parent")" != tmpfs ] || { echo "$work_parent is tmpfs: give a WORK_DIR on a disk" >&2; exit 2; }

size=$(( ${SIZE_MIB:-1024} * 1024 * 1024 ))
repeats=${REPEATS:-7}
sizes=${SIZES:-1457644 65536 32771}
work=$(mktemp -d "$work_parent/split-ab.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
head -c "$size" /dev/urandom > big.img
sync

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Splits once with `driver` and prints "wall cpu".
split_once() {  # driver piece
  rm -rf "big Splitted Files"
  sync
  /usr/bin/time -f '%e %U %S' -o time.out "$1" split "$work/big.img" "$2" > /dev/null 2> run.err ||
    { cat run.err >&2; exit 1; }
  awk '{ printf "%s %.2f\n", $1, $2 + $3 }' time.out
}

echo "source of $((size / 1024 / 1024)) MiB, $repeats rounds; A = $driver_a; B = $driver_b"
for piece in $sizes; do
  : > rounds.txt
  for ((r = 0; r < repeats; r++)); do
    if ((r % 2 == 0)); then a=$(split_once "$driver_a" "$piece"); b=$(split_once "$driver_b" "$piece")
    else b=$(split_once "$driver_b" "$piece"); a=$(split_once "$driver_a" "$piece"); fi
    echo "$a $b $(cut -d' ' -f1 /proc/loadavg)" >> rounds.txt
  done
  printf 'piece size %s: A wall %s s cpu %s s; B wall %s s cpu %s s; B/A wall %s cpu %s (load %s..%s)\n' "$piece" \
    "$(cut -d' ' -f1 rounds.txt | median)" "$(cut -d' ' -f2 rounds.txt | median)" \
    "$(cut -d' ' -f3 rounds.txt | median)" "$(cut -d' ' -f4 rounds.txt | median)" \
    "$(awk '$1 > 0 { printf "%.3f\n", $3 / $1 }' rounds.txt | median)" \
    "$(awk '$2 > 0 { printf "%.3f\n", $4 / $2 }' rounds.txt | median)" \
    "$(cut -d' ' -f5 rounds.txt | sort -n | head -1)" "$(cut -d' ' -f5 rounds.txt | sort -n | tail -1)"
done
