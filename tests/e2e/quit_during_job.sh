#!/usr/bin/env bash
# Exit during a long split asks first. Keep Working (Enter, the default)
# leaves the split running; Stop and Quit cancels it, keeps nothing and ends
# the program. The progress
# window and the question open centred on the main window, and the progress
# window shows the percentage, the amounts and the speed.
source "$(dirname "$0")/lib.sh"
start_program
move_main 60 80

# 1.5 GiB of zeros in pieces of 1 MiB, each flushed: several seconds of work.
truncate -s 1536M "$WORK/big.iso"
# shellcheck disable=SC2086
replace_text $NAME_BOX "$WORK/big.iso"
replace_text $SIZE_BOX "1048576"
click_frame_control $SPLIT

progress=$(wait_window '^Progress$')
expect_centred_on_main "$progress" "the progress window"
expect_no_maximize "$progress" "the progress window"
text=$(read_progress quit-progress)
echo "progress says: $text"
grep -q "Splitting big.iso" <<<"$text" || fail "progress text: $text"
grep -q "of 1536" <<<"$text" || fail "disk count: $text"
grep -Eq "[0-9]+%" <<<"$text" || fail "no percentage: $text"
grep -Eiq "of 1[.,]5 GiB" <<<"$text" || fail "no amount of the whole: $text"
grep -Eiq "B/s" <<<"$text" || fail "no speed: $text"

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
[ -d "$WORK/big Splitted Files" ] || fail "the split stopped"
echo "Keep Working: the split goes on"

# Stop and Quit (Alt+S): the notice, then the program ends with nothing kept.
click_frame_control $EXIT
question=$(wait_window "$APP_TITLE")
focus_window "$question" key alt+s
text=$(read_box "$APP_TITLE")
echo "notice says: $text"
grep -q "split was cancelled" <<<"$text" || fail "cancel notice: $text"
close_box "$APP_TITLE"
[ ! -e "$WORK/big Splitted Files" ] || fail "left: $(ls "$WORK/big Splitted Files" | head)"
rm -f "$WORK/big.iso"
echo "Stop and Quit: cancelled, nothing kept"
expect_program_ends
