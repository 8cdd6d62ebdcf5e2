#!/usr/bin/env bash
# The largest set the program makes: a file of 32766 bytes in one-byte
# pieces with --recovery 255 (every volume repeats all 32766 descriptions
# and checksums). Measures verify, join and repair with Disk 3 lost against
# the same job on the same set without recovery data (all disks there), and
# each job's peak memory. Targets: peak below 256 MiB; a job with a disk
# lost within 3x the time of its match without recovery data (repair is
# matched with verify, which reads as much).
#
#   bench/recovery/large_set.sh BUILD_DIR [WORK_DIR]
set -euo pipefail
build_dir=${1:?usage: large_set.sh BUILD_DIR [WORK_DIR]}
program=$(realpath "$build_dir")/app/velto-splitter
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package 'time')" >&2; exit 2; }
work=$(mktemp -d "$(realpath "${2:-$build_dir}")/large-set.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

head -c 32766 /dev/urandom > data.bin
/usr/bin/time -o split.txt -f "%e s, %M KiB" "$program" split data.bin --size 1 --recovery 255 >/dev/null 2>&1
echo "split --size 1 --recovery 255: $(cat split.txt)"
set="data Splitted Files"
cp -a "$set" plain
rm -f plain/*.par2

# Runs a job under a 1 GiB address-space limit; prints "SECONDS KIB STATUS".
measure() {
  local status=0
  /usr/bin/time -o time.txt -f '%e %M' bash -c 'ulimit -v 1048576; exec "$@"' _ "$program" "$@" \
    >/dev/null 2>err.txt || status=$?
  echo "$(cat time.txt | tail -1) $status"
}

report() {  # NAME WITH_RECOVERY_LINE PLAIN_LINE
  read -r t m s <<<"$2"; read -r pt pm ps <<<"$3"
  local ratio; ratio=$(awk -v a="$t" -v b="$pt" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
  local verdict=ok
  awk -v m="$m" 'BEGIN { exit !(m >= 262144) }' && verdict="OVER 256 MiB"
  awk -v r="$ratio" 'BEGIN { exit !(r > 3) }' && verdict="$verdict, OVER 3x"
  printf '%-7s lost disk: %6.2f s %7d KiB (exit %s) | plain: %6.2f s %7d KiB | ratio %s  %s\n' \
    "$1" "$t" "$m" "$s" "$pt" "$pm" "$ratio" "$verdict"
}

verify_plain=$(measure verify "plain/data.bin")
rm "$set/data.bin Disk 3"
report verify "$(measure verify "$set/data.bin")" "$verify_plain"
join_plain=$(measure join "plain/data.bin")
cmp -s plain/data.bin data.bin || echo "plain join: wrong file" >&2
report join "$(measure join "$set/data.bin")" "$join_plain"
cmp -s "$set/data.bin" data.bin || echo "rebuilding join: wrong file" >&2
: > "$set/data.bin"
report repair "$(measure repair "$set/data.bin")" "$verify_plain"
[ -f "$set/data.bin Disk 3" ] || echo "repair: Disk 3 not rebuilt" >&2
