#!/usr/bin/env bash
# Times variants of the prototype split loop (split_proto, see SplitProto.cpp)
# against the floors in paired rounds: the same bytes written once and
# flushed (dd bs=4M conv=fsync), and the loop that writes the pieces and
# flushes each on a second thread without hashing. Each variant is one
# argument: the options split_proto takes, e.g. "copy=cfr hash=map".
#
#   bench/split_join/proto.sh BUILD_DIR WORK_DIR PIECE_SIZE VARIANT...
#
# SIZE_MIB (default 1024) sets the source's size, REPEATS (default 5) the
# rounds. Prints per variant the median wall time, CPU time and peak memory,
# and the median over rounds of variant / dd within a round.
set -euo pipefail

build_dir=${1:?usage: proto.sh BUILD_DIR WORK_DIR PIECE_SIZE VARIANT...}
work_parent=$(realpath "${2:?}")
piece=${3:?}
shift 3
proto=$(realpath "$build_dir")/bench/split_join/split_proto
[ -x "$proto" ] || { echo "no $proto: build the split_proto target first" >&2; exit 2; }
[ "$(stat -f -c %T "$work_parent")" != tmpfs ] || { echo "$work_parent is tmpfs" >&2; exit 2; }
repeats=${REPEATS:-5}
size_mib=${SIZE_MIB:-1024}

work=$(mktemp -d "$work_parent/split-proto.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
head -c $((size_mib * 1024 * 1024)) /dev/urandom > big.img
sync

variants=("floor:dd" "copy=rw hash=none flush=each threads=1" "$@")
declare -A wall cpu rss
run() {  # variant
  local v=$1
  rm -rf out joined.dd
  mkdir out
  sync
  if [ "$v" = floor:dd ]; then
    /usr/bin/time -f '%e %U %S %M' -o time.out dd if=big.img of=joined.dd bs=4M conv=fsync status=none
  else
    # shellcheck disable=SC2086  # the variant is a list of options
    /usr/bin/time -f '%e %U %S %M' -o time.out "$proto" split "$work/big.img" "$piece" out $v
  fi
  read -r w u s m < time.out
  echo "  $w s  $v" >&2
  wall[$v]+="$w "
  cpu[$v]+="$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }') "
  rss[$v]+="$m "
}
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "source $size_mib MiB, piece size $piece, $repeats paired rounds; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
n=${#variants[@]}
for ((r = 0; r < repeats; r++)); do
  for ((i = 0; i < n; i++)); do run "${variants[(r + i) % n]}"; done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
for v in "${variants[@]}"; do
  ratio=$(paste <(tr ' ' '\n' <<< "${wall[$v]}" | grep .) <(tr ' ' '\n' <<< "${wall[floor:dd]}" | grep .) |
          awk '{ printf "%.3f\n", $1 / $2 }' | median)
  printf '%-58s wall %5.2f s  cpu %5.2f s  peak %6d KiB  /dd %s\n' "$v" "$(median <<< "${wall[$v]}")" \
    "$(median <<< "${cpu[$v]}")" "$(median <<< "${rss[$v]}")" "$ratio"
done
rm -rf out joined.dd
