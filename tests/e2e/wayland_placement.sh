#!/usr/bin/env bash
# Under a Wayland compositor a program cannot place its windows: the
# compositor centres a box on the window it belongs to when the box is that
# window's transient child, and offers no maximize for a window whose
# smallest and largest sizes are one. Runs the placement tests on Qt's real
# Wayland platform under a headless weston and reads what went to the
# compositor.
# usage: wayland_placement.sh platform_dialogs_tests app_tests
set -euo pipefail
DIALOG_TESTS=$(realpath "$1")
APP_TESTS=$(realpath "$2")
WORK=$(mktemp -d)
WESTON_PID=

cleanup() {
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
SOCKET="velto-wl-$$"
weston --backend=headless-backend.so --socket="$SOCKET" --idle-time=0 >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break
  kill -0 "$WESTON_PID" 2>/dev/null || { cat "$WORK/weston.log" >&2; fail "weston did not start"; }
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$SOCKET" ] || fail "weston's socket never showed"

# run NAME BINARY FILTER: one test binary on Wayland, its protocol traffic
# kept in $WORK/NAME.wire.
run() {
  env -u DISPLAY WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$2" --gtest_filter="$3" 2>"$WORK/$1.wire" >"$WORK/$1.out" || {
    cat "$WORK/$1.out"
    grep -v '^\[' "$WORK/$1.wire" >&2 || true
    fail "$1 failed on Wayland"
  }
  grep -q "PASSED" "$WORK/$1.out" || fail "$1 ran no test"
  grep -q 'wl_registry.*xdg_wm_base' "$WORK/$1.wire" || fail "$1 did not talk to the compositor"
}

# transient_children NAME: how many toplevels were made the child of another.
transient_children() {
  grep -cE -- '-> xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@[0-9]+\)' "$WORK/$1.wire" || true
}

# fixed_sizes NAME: the last minimum and maximum size each toplevel asked
# for, "min max" per line.
fixed_sizes() {
  awk '
    match($0, /-> xdg_toplevel@[0-9]+\.set_(min|max)_size\([0-9]+, [0-9]+\)/) {
      call = substr($0, RSTART, RLENGTH)
      split(call, parts, /[@.(]/)
      id = parts[2]
      size = call; sub(/.*\(/, "", size); sub(/\)/, "", size)
      if (call ~ /min_size/) min[id] = size; else max[id] = size
    }
    END { for (id in min) print id ": " min[id] " / " max[id] }' "$WORK/$1.wire"
}

run boxes "$DIALOG_TESTS" 'MsgBoxPlacement.BoxOpensCentredOnTheOwnerAsItsTransientChild'
[ "$(transient_children boxes)" -ge 1 ] || fail "the box was not made the owner's transient child"
echo "a message box is the owner's transient child"

run jobs "$APP_TESTS" 'frmMainJobs.LongSplitKeepsTheWindowAliveBehindAProgressWindow:Answers/QuitDuringJob.AsksFirst/ExitThenStopQuits'
# The progress window and the quit question.
[ "$(transient_children jobs)" -ge 2 ] || fail "progress window and question: $(transient_children jobs) transient children"
sizes=$(fixed_sizes jobs)
echo "sizes asked for: $sizes"
grep -q . <<<"$sizes" || fail "no window asked for a size"
awk -F': | / ' '$2 != $3 { bad = 1 } END { exit bad }' <<<"$sizes" || fail "a window can change size: $sizes"
echo "the progress window and the quit question are the main window's transient children; every window is of one size"
echo "1 passed, 0 failed"
