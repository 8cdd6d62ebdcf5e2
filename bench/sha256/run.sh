#!/usr/bin/env bash
# What the checksum list costs: SHA-256 throughput in memory, then a split
# and a join of a file through a plain loop (read, write, flush each piece in
# turn) against the same loop with the checksum hooks, median of paired runs,
# and their peak memory. Builds nothing: give it a build folder in which
# sha256_bench has been built.
#
#   bench/sha256/run.sh BUILD_DIR [WORK_DIR]
#
# SIZE_MIB (default 1024), PIECE (default 1457644) and REPEATS (default 5)
# may be set. WORK_DIR (default: BUILD_DIR) must be on a disk, not tmpfs.
set -euo pipefail

build_dir=${1:?usage: run.sh BUILD_DIR [WORK_DIR]}
driver=$(realpath "$build_dir")/bench/sha256/sha256_bench
[ -x "$driver" ] || { echo "no $driver: build the sha256_bench target first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package 'time')" >&2; exit 2; }
work_parent=$(realpath "${2:-$build_dir}")
if [ "$(stat -f -c %T "$work_parent")" = tmpfs ]; then
  echo "$work_parent is tmpfs: give a WORK_DIR on a disk" >&2
  exit 2
fi

grep -qw sha_ni /proc/cpuinfo && echo "processor has SHA instructions" || echo "processor lacks SHA instructions"
"$driver" hash 1024 5

work=$(mktemp -d "$work_parent/sha256-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
size_mib=${SIZE_MIB:-1024}
piece=${PIECE:-1457644}
repeats=${REPEATS:-5}
head -c "$((size_mib * 1024 * 1024))" /dev/urandom > big.img
mkdir plain hashed
sync

# Prints "seconds peak_kib" of one run.
measure() {
  /usr/bin/time -f '%e %M' -o time.out "$@" > /dev/null || { echo "failed: $*" >&2; exit 1; }
  cat time.out
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A seconds peak
run() {  # name command...
  local name=$1 wall kib
  shift
  read -r wall kib <<< "$(measure "$@")"
  seconds[$name]+="$wall "
  [ "${peak[$name]:-0}" -ge "$kib" ] || peak[$name]=$kib
}

echo "$size_mib MiB source, piece size $piece, $repeats paired runs (order turns each round)"
for ((r = 0; r < repeats; r++)); do
  for kind in $( ((r % 2)) && echo "hashed plain" || echo "plain hashed"); do
    rm -f "$kind"/*; sync
    run "split_$kind" "$driver" split big.img "$piece" "$kind/big.img" "$kind"
  done
done
for ((r = 0; r < repeats; r++)); do
  for kind in $( ((r % 2)) && echo "hashed plain" || echo "plain hashed"); do
    rm -f joined.img; sync
    run "join_$kind" "$driver" join "hashed/big.img" joined.img "$kind"
  done
done
cmp big.img joined.img || { echo "the join differs from the source" >&2; exit 1; }
for ((r = 0; r < repeats; r++)); do
  sync
  run verify "$driver" verify "hashed/big.img"
done

for op in split join; do
  p=$(tr ' ' '\n' <<< "${seconds[${op}_plain]}" | grep . | median)
  h=$(tr ' ' '\n' <<< "${seconds[${op}_hashed]}" | grep . | median)
  printf '%-5s plain %6.2f s  hashed %6.2f s  hashed/plain %s  peak %d KiB hashed, %d KiB plain\n' "$op" "$p" "$h" \
    "$(awk -v h="$h" -v p="$p" 'BEGIN { printf "%.2f", (p > 0 ? h / p : 0) }')" "${peak[${op}_hashed]}" "${peak[${op}_plain]}"
done
printf 'verify %6.2f s (median)  peak %d KiB\n' "$(tr ' ' '\n' <<< "${seconds[verify]}" | grep . | median)" "${peak[verify]}"
