#!/usr/bin/env bash
# A person starts a long split, sees the progress window, presses Cancel:
# nothing is kept, and one notice says so.
source "$(dirname "$0")/lib.sh"
start_program

# 1.5 GiB of zeros in pieces of 1 MiB, each flushed: several seconds of work.
truncate -s 1536M "$WORK/big.iso"

# shellcheck disable=SC2086
replace_text $NAME_BOX "$WORK/big.iso"
replace_text $SIZE_BOX "1048576"
click_frame_control $SPLIT

PROGRESS='^Progress$'
id=$(wait_window "$PROGRESS")
sleep 0.5
import -window "$id" "$WORK/progress.png"
convert "$WORK/progress.png" -resize 400% "$WORK/progress-big.png"
text=$(tesseract "$WORK/progress-big.png" - 2>/dev/null | tr -s ' \n' ' ')
echo "progress says: $text"
grep -q "Splitting big.iso" <<<"$text" || fail "progress text: $text"
grep -q "of 1536" <<<"$text" || fail "disk count: $text"
[ -n "${E2E_SHOTS:-}" ] && cp "$WORK/progress.png" "$E2E_SHOTS/split-progress.png"

# Cancel sits at the window's bottom right: 3480, 1110, 1215 x 375 twips.
eval "$(xdotool getwindowgeometry --shell "$id")"
xdotool mousemove "$((X + (3480 + 1215 / 2) / 15))" "$((Y + (1110 + 375 / 2) / 15))" click 1

text=$(read_box "$APP_TITLE")
echo "cancel says: $text"
grep -q "split was cancelled" <<<"$text" || fail "cancel notice: $text"
close_box "$APP_TITLE"
window_gone "$PROGRESS"

[ ! -e "$WORK/big Splitted Files" ] || fail "left: $(ls "$WORK/big Splitted Files" | head)"
[ "$(stat -c %s "$WORK/big.iso")" = 1610612736 ] || fail "source changed"
rm -f "$WORK/big.iso"
echo "1 passed, 0 failed"
