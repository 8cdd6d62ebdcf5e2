#!/usr/bin/env bash
# Times the engine's split (with its checksum list), checked join and verify
# of a 1 GiB file (SIZE_MIB) against their floors, measured in the same rounds:
#   - dd: the same bytes written once and flushed (dd bs=4M conv=fsync), the
#     floor of both the split and the join;
#   - loop: the same pieces written and each flushed on a second thread, no
#     hashing (split_join_bench floorsplit);
#   - sha256sum -c on the same list (pieces and the rebuilt whole), the
#     yardstick of verify.
# The engine runs as the window runs it: on a worker, with its progress read
# 20 times a second. Each round runs every contestant once, in an order that
# turns from round to round; a ratio is the median over rounds of engine /
# floor within a round, so that the machine's other load, which comes and
# goes, weighs on both alike. Targets (the verdict): split / dd <= 1.15 and
# split / loop <= 1.3 at 1457644-byte pieces, <= 1.15 at 64 KiB; join / dd
# <= 1.05; verify / sha256sum -c <= 0.6; split / dd <= 1.05 at the most
# pieces a split may make (ceil(1 GiB / 32766)); peak memory < 64 MiB
# everywhere. One more piece size shows the cost of the bytes alone: 1 GiB
# (one piece), with no target.
# Builds nothing: give it a build folder in which the split_join_bench target
# has been built.
#
#   bench/split_join/run.sh BUILD_DIR [WORK_DIR]
#
# WORK_DIR (default: BUILD_DIR) must be on a real disk, not tmpfs; about
# 3 GiB are used there and removed at the end. REPEATS (default 5) rounds at
# the two target sizes, SCALE_REPEATS (default 3) at the other two; QUICK=1
# runs one round of the target sizes only. SIZES="a b ..." replaces the list
# of piece sizes. The machine's 1-minute load is recorded with every run and
# printed with each row; QUIET_LOAD=1.0 (say) waits, before each piece size,
# for the load to fall below that, up to 10 minutes in all.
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

size=$(( ${SIZE_MIB:-1024} * 1024 * 1024 ))  # SIZE_MIB: a smaller source for a trial run
most_pieces=32766
target_sizes="1457644 65536"
scale_sizes="$size $(( (size + most_pieces - 1) / most_pieces ))"
repeats=${REPEATS:-5}
scale_repeats=${SCALE_REPEATS:-3}
if [ "${QUICK:-0}" = 1 ]; then
  repeats=1
  scale_sizes=""
fi
sizes=${SIZES:-$target_sizes $scale_sizes}

work=$(mktemp -d "$work_parent/split-join-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
head -c "$size" /dev/urandom > big.img
sync

engine_dir="big Splitted Files"
engine_placeholder="$engine_dir/big.img"
engine_list="$engine_placeholder.sha256"

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
largest() { tr ' ' '\n' | grep . | sort -n | tail -1; }

# Runs a command under /usr/bin/time and files its wall and CPU seconds and
# peak resident KiB under `name`.
declare -A wall cpu peak load
record() {  # name command...
  local name=$1 w u s m l
  shift
  l=$(cut -d' ' -f1 /proc/loadavg)
  /usr/bin/time -f '%e %U %S %M' -o time.out "$@" > /dev/null 2> run.err || { cat run.err >&2; return 1; }
  read -r w u s m < time.out
  echo "  $name $w s (load $l)" >&2  # progress: a round can take minutes on a busy disk
  load[$name]+="$l "
  wall[$name]+="$w "
  cpu[$name]+="$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }') "
  peak[$name]+="$m "
}

# The split's contestants; each starts from a flushed, empty disk state.
split_dd() { rm -f written.dd; sync; record split_dd dd if=big.img of=written.dd bs=4M conv=fsync status=none; rm -f written.dd; }
split_loop() { rm -rf loop; mkdir loop; sync; record split_loop "$driver" floorsplit big.img "$piece" "loop/big.img Disk "; rm -rf loop; }
split_engine() { rm -rf "$engine_dir"; sync; record split_engine "$driver" split "$work/big.img" "$piece"; }
# The join's and verify's: they read the engine's pieces.
join_dd() { rm -f written.dd; sync; record join_dd dd if=big.img of=written.dd bs=4M conv=fsync status=none; rm -f written.dd; }
join_engine() { : > "$engine_placeholder"; sync; record join_engine "$driver" join "$work/$engine_placeholder"; }
verify_engine() { sync; record verify_engine "$driver" verify "$work/$engine_placeholder"; }
verify_sha256sum() { sync; record verify_sha256sum sh -c 'cd check && exec sha256sum --quiet -c big.img.sha256'; }

rounds() {  # count functions...
  local count=$1 r i
  shift
  local order=("$@")
  for ((r = 0; r < count; r++)); do
    for ((i = 0; i < ${#order[@]}; i++)); do "${order[(r + i) % ${#order[@]}]}"; done
  done
}

# "median of engine / floor within a round" for two names.
paired() {
  paste <(tr ' ' '\n' <<< "${wall[$1]}" | grep .) <(tr ' ' '\n' <<< "${wall[$2]}" | grep .) |
    awk '$2 > 0 { printf "%.3f\n", $1 / $2 }' | median
}

status=0
judge() {  # label ratio target
  if awk -v x="$2" -v t="$3" 'BEGIN { exit !(x <= t) }'; then
    echo "  VERDICT $1 $2: ok <= $3"
  else
    echo "  VERDICT $1 $2: OVER $3"
    status=1
  fi
}
row() {  # label name
  printf '  %-18s wall %6.2f s (best %6.2f)  cpu %6.2f s/GiB  peak %7d KiB  load %s..%s\n' "$1" \
    "$(median <<< "${wall[$2]}")" "$(tr ' ' '\n' <<< "${wall[$2]}" | grep . | sort -n | head -1)" \
    "$(median <<< "${cpu[$2]}" | awk -v gib="$(awk -v b="$size" 'BEGIN { print b / 1073741824 }')" '{ printf "%.2f", $1 / gib }')" \
    "$(largest <<< "${peak[$2]}")" "$(tr ' ' '\n' <<< "${load[$2]}" | grep . | sort -n | head -1)" \
    "$(largest <<< "${load[$2]}")"
}

# Waits for the 1-minute load to fall below QUIET_LOAD, up to 10 minutes
# over the whole run.
quiet_budget=600
wait_quiet() {
  [ -n "${QUIET_LOAD:-}" ] || return 0
  while ((quiet_budget > 0)); do
    awk -v l="$(cut -d' ' -f1 /proc/loadavg)" -v q="$QUIET_LOAD" 'BEGIN { exit !(l < q) }' && return 0
    sleep 10
    quiet_budget=$((quiet_budget - 10))
  done
  echo "  the load stayed at or above $QUIET_LOAD: $(cut -d' ' -f1-3 /proc/loadavg)"
}

echo "source of $((size / 1024 / 1024)) MiB; piece sizes: $sizes"
for piece in $sizes; do
  wall=() cpu=() peak=() load=()
  wait_quiet
  count=$repeats
  [[ " $target_sizes " == *" $piece "* ]] || count=$scale_repeats
  pieces=$(( (size + piece - 1) / piece ))
  echo
  echo "piece size $piece ($pieces pieces), $count paired rounds; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
  rounds "$count" split_dd split_loop split_engine
  [ -f "$engine_list" ] || { echo "the engine's split wrote no checksum list" >&2; exit 1; }
  # sha256sum -c checks the pieces and the whole: a folder of links to the
  # same pieces beside a link to the source.
  rm -rf check
  cp -al "$engine_dir" check
  ln -f big.img check/big.img
  rounds "$count" join_dd join_engine verify_engine verify_sha256sum
  cmp big.img "$engine_placeholder" || { echo "the engine's join differs from the source" >&2; exit 1; }
  rm -rf check
  echo "  load after: $(cut -d' ' -f1-3 /proc/loadavg)"
  row "floor dd" split_dd
  row "floor loop" split_loop
  row "split" split_engine
  row "join" join_engine
  row "verify" verify_engine
  row "sha256sum -c" verify_sha256sum
  split_ratio=$(paired split_engine split_dd)
  join_ratio=$(paired join_engine join_dd)
  verify_ratio=$(paired verify_engine verify_sha256sum)
  printf '  split / dd %s, split / loop %s, join / dd %s, verify / sha256sum -c %s\n' \
    "$split_ratio" "$(paired split_engine split_loop)" "$join_ratio" "$verify_ratio"
  # Memory holds at every size; the times are judged at the target sizes.
  for name in split_engine join_engine verify_engine; do
    kib=$(largest <<< "${peak[$name]}")
    if [ "$kib" -ge $((64 * 1024)) ]; then
      echo "  VERDICT ${name%_engine} peak $kib KiB: OVER 64 MiB"
      status=1
    fi
  done
  if [[ " $target_sizes " == *" $piece "* ]]; then
    judge "split / dd" "$split_ratio" 1.15
    # The loop does nothing but the writes: what the split adds is its CPU.
    judge "split / loop" "$(paired split_engine split_loop)" "$([ "$piece" = 65536 ] && echo 1.15 || echo 1.3)"
    judge "join / dd" "$join_ratio" 1.05
    judge "verify / sha256sum -c" "$verify_ratio" 0.6
  elif [ "$pieces" -ge "$most_pieces" ]; then
    judge "split / dd at the most pieces" "$split_ratio" 1.05
  fi
done
exit $status
