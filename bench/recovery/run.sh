#!/usr/bin/env bash
# Recovery volumes on this machine: the GF(2^16) kernels' throughput, MD5
# through OpenSSL and through the MD5 lanes (a stream per lane), then a
# 1 GiB file in 737 pieces of 1457644 bytes, with N = 1 and N = 4 volumes
# built by us and by the stock `par2 create` over the same pieces (same slice
# size, one slice per volume), side by side, with each one's peak memory.
# Builds nothing: give it a build folder in which recovery_bench has been
# built. The pieces (1 GiB) go to a temporary folder, removed at the end.
#
#   bench/recovery/run.sh BUILD_DIR
set -euo pipefail

build_dir=${1:?usage: run.sh BUILD_DIR}
driver=$(realpath "$build_dir")/bench/recovery/recovery_bench
[ -x "$driver" ] || { echo "no $driver: build the recovery_bench target first" >&2; exit 2; }
command -v par2 >/dev/null || { echo "par2 is not installed" >&2; exit 2; }

"$driver" gf 256

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
piece=1457644
head -c $((1024 * 1024 * 1024)) /dev/urandom >"$work/big.bin"
mkdir "$work/pieces"
(cd "$work/pieces" && split -b "$piece" -d -a 3 ../big.bin part)
rm "$work/big.bin"
count=0
for f in "$work"/pieces/part*; do
  count=$((count + 1))
  mv "$f" "$work/pieces/big.bin Disk $count"
done
echo "$count pieces of $piece bytes (the last shorter)"
names=()
for i in $(seq 1 "$count"); do names+=("big.bin Disk $i"); done
cat "$work"/pieces/* >/dev/null  # the same warm cache for both

timed() {  # prints "SECONDS PEAK_KIB" of the command
  /usr/bin/time -o "$work/time" -f '%e %M' "$@" >/dev/null 2>&1
  cat "$work/time"
}
for n in 1 4; do
  rm -f "$work"/pieces/*.par2
  read -r ours ours_kib < <(timed "$driver" write "$work/pieces" big.bin "$count" "$n")
  rm -f "$work"/pieces/*.par2
  read -r theirs theirs_kib < <(cd "$work/pieces" && timed par2 create -q -q -s"$(( (piece + 3) / 4 * 4 ))" \
    -c"$n" -n"$n" -u big.bin.par2 "${names[@]}")
  ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.3f", a / b }')
  if [ "$n" = 4 ]; then
    mv "$work/pieces/big.bin Disk 300" "$work/lost"
    read -r rebuild rebuild_kib < <(timed "$driver" rebuild "$work/pieces" big.bin)
    mv "$work/lost" "$work/pieces/big.bin Disk 300"
  fi
  rm -f "$work"/pieces/*.par2
  echo "N=$n: ours ${ours} s (${ours_kib} KiB peak), par2 create ${theirs} s (${theirs_kib} KiB peak): ratio $ratio (target <= 0.5)"
done
echo "rebuilding one lost piece from the N=4 set: ${rebuild} s (${rebuild_kib} KiB peak)"
