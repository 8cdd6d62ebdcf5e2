#!/usr/bin/env bash
# "..." picks a file through the open dialog; Cancel leaves the box alone.
source "$(dirname "$0")/lib.sh"
start_program

mkdir -p "$WORK/docs"
echo "minutes" >"$WORK/docs/meeting notes.txt"
DIALOG='^Open File For Splitting And Joinning$'

# shellcheck disable=SC2086
replace_text $NAME_BOX "untouched"
click_frame_control $BROWSE
id=$(wait_window "$DIALOG")
sleep 0.5
focus_window "$id"
xdotool type --delay 15 -- "$WORK/docs/meeting notes.txt"
xdotool key Return
window_gone "$DIALOG"
got=$(read_text $NAME_BOX)
[ "$got" = "$WORK/docs/meeting notes.txt" ] || fail "name box holds '$got'"

click_frame_control $BROWSE
id=$(wait_window "$DIALOG")
sleep 0.5
focus_window "$id" key Escape
window_gone "$DIALOG"
got=$(read_text $NAME_BOX)
[ "$got" = "$WORK/docs/meeting notes.txt" ] || fail "cancel changed the box to '$got'"

echo "1 passed, 0 failed"
