#!/usr/bin/env bash
# Runs the desktop tests on a session bus of their own, with a recording
# stand-in for the desktop; then the test that finds no session bus at all.
# usage: desktop_session.sh path/to/desktop_tests
set -euo pipefail
TESTS=$(realpath "$1")
RECORDER=$(realpath "$(dirname "$0")/../support/desktop_recorder.py")
if [ -z "${VELTO_DESKTOP_SESSION:-}" ]; then
  env VELTO_DESKTOP_SESSION=1 dbus-run-session -- bash "$0" "$@"
  # No bus: nothing may be tried, and nothing may fail.
  exec env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u WAYLAND_DISPLAY DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent \
    "$TESTS" --gtest_filter='*WithoutASessionBus*'
fi
LOG=$(mktemp)
trap 'kill "$RECORDER_PID" 2>/dev/null || true; rm -f "$LOG"' EXIT
/usr/bin/python3 "$RECORDER" "$LOG" &
RECORDER_PID=$!
for _ in $(seq 100); do
  grep -q '"ready"' "$LOG" && break
  kill -0 "$RECORDER_PID" || { echo "the recorder did not start" >&2; exit 1; }
  sleep 0.1
done
grep -q '"ready"' "$LOG" || { echo "the recorder never owned its names" >&2; exit 1; }
VELTO_DESKTOP_LOG="$LOG" DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent "$TESTS" --gtest_filter='-*WithoutASessionBus*'
