#!/usr/bin/env bash
# A person joins pieces that have their checksum list: the progress window
# counts the disks ("Disk 12 of 6144"); Cancel leaves the target as it was.
source "$(dirname "$0")/lib.sh"
start_program

# 6 GiB of zeros in pieces of 1 MiB, split from the command line: the join
# of 1.5 GiB ended at times before the progress was read by OCR and Cancel
# clicked.
truncate -s 6G "$WORK/big.iso"
(cd "$WORK" && env -u DISPLAY "$APP" split big.iso --size 1M) 2>/dev/null || fail "the split failed"
rm -f "$WORK/big.iso"
PLACEHOLDER="$WORK/big Splitted Files/big.iso"
[ -f "$PLACEHOLDER.sha256" ] || fail "no checksum list"

# shellcheck disable=SC2086
replace_text $NAME_BOX "$PLACEHOLDER"
click_frame_control $JOIN

text=$(read_progress join-progress)
echo "progress says: $text"
# OCR reads "big.iso" as "big. iso" at times.
grep -Eq "Joining big\. ?iso" <<<"$text" || fail "progress text: $text"
grep -q "of 6144" <<<"$text" || fail "disk count: $text"

click_progress_cancel

text=$(read_box "$APP_TITLE")
echo "cancel says: $text"
grep -q "join was cancelled" <<<"$text" || fail "cancel notice: $text"
close_box "$APP_TITLE"
window_gone '^Progress$'

[ "$(stat -c %s "$PLACEHOLDER")" = 0 ] || fail "the target changed"
! ls "$WORK/big Splitted Files" | grep -q joining || fail "a work file was left"
rm -rf "$WORK/big Splitted Files"
echo "1 passed, 0 failed"
