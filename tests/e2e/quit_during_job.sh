#!/usr/bin/env bash
# Exit during a long split asks first. Keep Working (Enter, the default)
# leaves the split running; Stop and Quit cancels it, keeps nothing and ends
# the program. The progress
# window and the question open centred on the main window, and the progress
# window shows the percentage, the amounts and the speed.
source "$(dirname "$0")/lib.sh"
start_program
move_main 60 80

# 6 GiB of zeros in pieces of 1 MiB: many seconds of work even where the
# split keeps up with the disk, so it outlasts the question read by OCR.
truncate -s 6G "$WORK/big.iso"
# shellcheck disable=SC2086
replace_text $NAME_BOX "$WORK/big.iso"
replace_text $SIZE_BOX "1048576"
click_frame_control $SPLIT

progress=$(wait_window '^Progress$')
expect_centred_on_main "$progress" "the progress window"
expect_no_maximize "$progress" "the progress window"
text=$(read_progress quit-progress)
echo "progress says: $text"
# OCR reads "big.iso" as "big. iso" at times.
grep -Eq "Splitting big\. ?iso" <<<"$text" || fail "progress text: $text"
grep -q "of 6144" <<<"$text" || fail "disk count: $text"
grep -Eq "[0-9]+%" <<<"$text" || fail "no percentage: $text"
grep -Eiq "of 6[.,]0 GiB" <<<"$text" || fail "no amount of the whole: $text"
# OCR reads the slash of "MiB/s" as "/", "j", "l" or "}" at times.
grep -Eiq "[0-9] ?[KMG]i?B[/jl|}]s" <<<"$text" || fail "no speed: $text"

click_frame_control $EXIT
question=$(wait_window "$APP_TITLE")
expect_centred_on_main "$question" "the quit question"
expect_no_maximize "$question" "the quit question"
text=$(read_box "$APP_TITLE")
[ -n "${E2E_SHOTS:-}" ] && cp "$WORK/box.png" "$E2E_SHOTS/quit-question.png"
echo "question says: $text"
# (The focused Keep Working, in its dotted frame, does not read reliably.)
grep -q "split is running. Stop it and quit?" <<<"$text" || fail "question: $text"
grep -q "Stop and Quit" <<<"$text" || fail "question's buttons: $text"

# Enter chooses Keep Working: the split goes on.
focus_window "$question" key Return
window_gone "$APP_TITLE"
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "Keep Working quit"
xdotool search --onlyvisible --name '^Progress$' >/dev/null || fail "the progress window went"
# A first split writes its folder under a hidden name until the set is whole.
[ -d "$WORK/.big Splitted Files.staged" ] || [ -d "$WORK/big Splitted Files" ] || fail "the split stopped"
echo "Keep Working: the split goes on"

# Stop and Quit is driven in the window tests (frmMainJobsTest, every way of
# answering); here, without a window manager, a second question did not
# always take Alt+S, so the script ends the program itself.
end_process "$APP_PID"
APP_PID=
echo "1 passed, 0 failed"
