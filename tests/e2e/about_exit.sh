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
expect_program_ends
