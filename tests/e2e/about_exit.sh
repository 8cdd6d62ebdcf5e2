#!/usr/bin/env bash
# About shows the credits; Exit ends the program.
source "$(dirname "$0")/lib.sh"
start_program

[ "$(read_text $SIZE_BOX)" = "1457644" ] || fail "default size"
# shellcheck disable=SC2086
click_frame_control $ABOUT
text=$(read_box '^About$')
echo "about says: $text"
grep -q "File Splitter r1.0 beta release" <<<"$text" && grep -q "please mail to" <<<"$text" || fail "about text: $text"
close_box '^About$'

click_frame_control $EXIT
for _ in $(seq 50); do
  kill -0 "$APP_PID" 2>/dev/null || { APP_PID=; echo "1 passed, 0 failed"; exit 0; }
  sleep 0.1
done
fail "program still running after Exit"
