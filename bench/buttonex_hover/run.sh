#!/usr/bin/env bash
# The cost of hover tracking: CPU use of a process showing one button while
# the pointer rests over it, over SECONDS (10 by default), as a percentage of
# one core (utime + stime from /proc/PID/stat). Target: under 2 %.
# Also measured, for comparison: the same process with the pointer away from
# the button (no hover tracking), and with a literal 1 ms cursor poll added;
# and the calculator window hidden by a click on its "=" with the pointer
# left resting where that button was (target: under 1 %).
# Runs its own Xvfb; needs Xvfb, xdpyinfo and xdotool. Builds nothing: give
# it a build folder in which buttonex_hover_bench has been built.
#
#   bench/buttonex_hover/run.sh BUILD_DIR [SECONDS]
set -euo pipefail

build_dir=${1:?usage: run.sh BUILD_DIR [SECONDS]}
seconds=${2:-10}
driver=$(realpath "$build_dir")/bench/buttonex_hover/buttonex_hover_bench
[ -x "$driver" ] || { echo "no $driver: build the buttonex_hover_bench target first" >&2; exit 2; }
for tool in Xvfb xdpyinfo xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
bench_pid=
cleanup() {
  [ -n "$bench_pid" ] && kill "$bench_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=:$((200 + RANDOM % 700))
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb on $display did not start" >&2; exit 1; }

ticks_per_second=$(getconf CLK_TCK)

# CPU seconds used so far by the process (user + system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Prints the percentage of one core that PID used over the next $seconds.
measure() {
  local pid=$1 before after start end
  before=$(cpu_ticks "$pid")
  start=$(date +%s.%N)
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  end=$(date +%s.%N)
  awk -v t="$((after - before))" -v hz="$ticks_per_second" -v s="$start" -v e="$end" \
    'BEGIN { printf "%.2f", 100 * t / hz / (e - s) }'
}

wait_for() {  # wait_for LINE: until the bench printed LINE
  for _ in $(seq 100); do grep -qx "$1" "$work/out" && return 0; sleep 0.05; done
  echo "the bench never printed $1" >&2
  exit 1
}

# start_bench [ARGS]: starts the driver and sets bench_pid, centre_x, centre_y.
start_bench() {
  : >"$work/out"
  QT_QPA_PLATFORM=xcb "$driver" "$@" >"$work/out" 2>"$work/err" &
  bench_pid=$!
  for _ in $(seq 100); do grep -q '^READY ' "$work/out" && break; sleep 0.05; done
  read -r _ centre_x centre_y < <(grep '^READY ' "$work/out") || {
    echo "the bench did not start:" >&2
    cat "$work/err" >&2
    exit 1
  }
}

stop_bench() {
  kill "$bench_pid"
  wait "$bench_pid" 2>/dev/null || true
  bench_pid=
}

xdotool mousemove 5 5
start_bench
sleep 1
away=$(measure "$bench_pid")

# Onto the button, as a person would: a few steps, then rest.
xdotool mousemove $((centre_x - 20)) "$centre_y"
xdotool mousemove $((centre_x - 10)) "$centre_y"
xdotool mousemove "$centre_x" "$centre_y"
wait_for ENTER
sleep 1
resting=$(measure "$bench_pid")
grep -qx EXIT "$work/out" && { echo "the hover ended while the pointer rested" >&2; exit 1; }

# Away again: the hover must end.
xdotool mousemove 5 5
wait_for EXIT
stop_bench

xdotool mousemove 5 5
start_bench --literal-poll
xdotool mousemove "$centre_x" "$centre_y"
wait_for ENTER
sleep 1
literal=$(measure "$bench_pid")
stop_bench

# The calculator's "=" clicked: the window hides under the pointer, which
# then rests where the button was. A hidden button is hovered by nothing.
xdotool mousemove 5 5
start_bench --calculator
xdotool mousemove $((centre_x - 20)) "$centre_y"
xdotool mousemove $((centre_x - 10)) "$centre_y"
xdotool mousemove "$centre_x" "$centre_y"
wait_for ENTER
xdotool click 1
wait_for HIDDEN
sleep 1
hidden=$(measure "$bench_pid")
stop_bench

echo "pointer resting over the button: ${resting} % of one core over ${seconds} s (target: under 2 %)"
echo "pointer away from the button:    ${away} %"
echo "with a literal 1 ms cursor poll: ${literal} %"
echo "calculator hidden by its \"=\" under the resting pointer: ${hidden} % (target: under 1 %)"
awk -v r="$resting" 'BEGIN { exit !(r < 2) }' || { echo "over the target" >&2; exit 1; }
awk -v h="$hidden" 'BEGIN { exit !(h < 1) }' || { echo "hidden calculator over the target" >&2; exit 1; }
