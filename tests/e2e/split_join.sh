#!/usr/bin/env bash
# A person splits a file, then joins it back from its placeholder.
source "$(dirname "$0")/lib.sh"
start_program

head -c 250000 /dev/urandom >"$WORK/photo.jpg"

# shellcheck disable=SC2086
replace_text $NAME_BOX "$WORK/photo.jpg"
replace_text $SIZE_BOX "100000"
[ "$(read_text $SIZE_BOX)" = "100000" ] || fail "size box did not take 100000"
click_frame_control $SPLIT
text=$(read_box "$APP_TITLE")
echo "split says: $text"
grep -q "successfully splitted" <<<"$text" || fail "split message: $text"
close_box "$APP_TITLE"

pieces="$WORK/photo Splitted Files/photo.jpg"
[ -f "$pieces" ] && [ ! -s "$pieces" ] || fail "no empty placeholder"
cat "$pieces Disk 1" "$pieces Disk 2" "$pieces Disk 3" | cmp - "$WORK/photo.jpg" || fail "pieces differ"
[ "$(stat -c %s "$pieces Disk 3")" = 50000 ] || fail "last piece size"
[ ! -e "$pieces Disk 4" ] || fail "extra piece"

replace_text $NAME_BOX "$pieces"
click_frame_control $JOIN
text=$(read_box "$APP_TITLE")
echo "join says: $text"
grep -q "successfully joined" <<<"$text" || fail "join message: $text"
close_box "$APP_TITLE"
cmp "$pieces" "$WORK/photo.jpg" || fail "joined file differs"
[ -f "$pieces Disk 1" ] || fail "pieces removed"

# A name that does not exist gets the split's failure warning.
replace_text $NAME_BOX "$WORK/missing.bin"
click_frame_control $SPLIT
text=$(read_box "$APP_TITLE")
echo "missing says: $text"
grep -q "Split Files Failed" <<<"$text" || fail "failure warning: $text"
grep -q "missing.bin: No such file or directory" <<<"$text" || fail "no reason under the warning: $text"
[ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/failure-box.png"
close_box "$APP_TITLE"

# Copied pieces without their placeholder: the join is pointed at a piece.
rm "$pieces"
replace_text $NAME_BOX "$pieces Disk 2"
click_frame_control $JOIN
text=$(read_box "$APP_TITLE")
echo "join of a piece says: $text"
grep -q "successfully joined" <<<"$text" || fail "join of a piece: $text"
close_box "$APP_TITLE"
cmp "$pieces" "$WORK/photo.jpg" || fail "the join of a piece differs"

# A lost disk of a set with recovery data: the window's join rebuilds it and
# says so after its success box.
(cd "$WORK" && env -u DISPLAY -u QT_QPA_PLATFORM "$APP" split photo.jpg --size 100000 --recovery 1 >/dev/null 2>&1) ||
  fail "split with recovery data"
rm "$pieces Disk 2"
: >"$pieces"
replace_text $NAME_BOX "$pieces"
click_frame_control $JOIN
text=$(read_box "$APP_TITLE")
grep -q "successfully joined" <<<"$text" || fail "join with a lost disk: $text"
# The next box has the same title: the first is dismissed, not waited away.
next_box "$APP_TITLE"
text=$(read_box "$APP_TITLE")
echo "then: $text"
grep -q "Disk 2 of 3 was missing and has been rebuilt" <<<"$text" || fail "no rebuilt-disk box: $text"
[ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/rebuilt-box.png"
close_box "$APP_TITLE"
cmp "$pieces" "$WORK/photo.jpg" || fail "the rebuilding join differs"
[ ! -e "$pieces Disk 2" ] || fail "the join wrote a piece"

echo "1 passed, 0 failed"
