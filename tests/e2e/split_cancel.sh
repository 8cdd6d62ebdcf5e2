#!/usr/bin/env bash
# A person starts a long split, sees the progress window, presses Cancel:
# nothing is kept, and one notice says so.
source "$(dirname "$0")/lib.sh"
start_program

# 6 GiB of zeros in pieces of 1 MiB: many seconds of work even where the
# split keeps up with the disk, so it outlasts the progress read by OCR.
truncate -s 6G "$WORK/big.iso"

# shellcheck disable=SC2086
replace_text $NAME_BOX "$WORK/big.iso"
replace_text $SIZE_BOX "1048576"
click_frame_control $SPLIT

text=$(read_progress split-progress)
echo "progress says: $text"
# OCR reads "big.iso" as "big. iso" at times.
grep -Eq "Splitting big\. ?iso" <<<"$text" || fail "progress text: $text"
grep -q "of 6144" <<<"$text" || fail "disk count: $text"

click_progress_cancel

text=$(read_box "$APP_TITLE")
echo "cancel says: $text"
grep -q "split was cancelled" <<<"$text" || fail "cancel notice: $text"
close_box "$APP_TITLE"
window_gone '^Progress$'

[ ! -e "$WORK/big Splitted Files" ] || fail "left: $(ls "$WORK/big Splitted Files" | head)"
[ ! -e "$WORK/.big Splitted Files.staged" ] || fail "left its hidden folder: $(ls "$WORK/.big Splitted Files.staged" | head)"
[ "$(stat -c %s "$WORK/big.iso")" = 6442450944 ] || fail "source changed"
rm -f "$WORK/big.iso"
echo "1 passed, 0 failed"
