#!/usr/bin/env bash
# Message boxes open centred on the main window wherever it is, and no
# fixed-size window offers to maximize.
source "$(dirname "$0")/lib.sh"
start_program
expect_no_maximize "$MAIN" "the main window"
move_main 700 500

# shellcheck disable=SC2086
click_frame_control $ABOUT
box=$(wait_window '^About$')
expect_centred_on_main "$box" "the About box"
expect_no_maximize "$box" "the About box"
close_box '^About$'

# A box from the size box's check.
replace_text $SIZE_BOX "x"
box=$(wait_window "$APP_TITLE")
expect_centred_on_main "$box" "the size box's message"
close_box "$APP_TITLE"
replace_text $SIZE_BOX "1000"

# A job's box, shown once the job is over.
replace_text $NAME_BOX "$WORK/missing.bin"
click_frame_control $SPLIT
box=$(wait_window "$APP_TITLE")
expect_centred_on_main "$box" "the split's failure warning"
close_box "$APP_TITLE"
echo "1 passed, 0 failed"
