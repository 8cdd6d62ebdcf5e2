#!/usr/bin/env bash
# "Open With" starts the program with one file: the window opens with it in
# the name box, and Split cuts that very file, whatever bytes its name holds.
source "$(dirname "$0")/lib.sh"

mkdir -p "$WORK/holiday photos"
file="$WORK/holiday photos/beach day.jpg"
head -c 2500 /dev/urandom >"$file"
start_program "$file"
got=$(read_text $NAME_BOX)
[ "$got" = "$file" ] || fail "name box holds '$got'"
[ "$(read_text $SIZE_BOX)" = "1457644" ] || fail "size box changed"
stop_x

# 0xAC 0xFF is no UTF-8: the box shows marks, but the split gets the bytes.
odd="$WORK/$(printf '\254\377').bin"
head -c 2500 /dev/urandom >"$odd"
start_program "$odd"
# shellcheck disable=SC2086
replace_text $SIZE_BOX "1000"
click_frame_control $SPLIT
text=$(read_box "$APP_TITLE")
echo "split says: $text"
grep -q "successfully splitted" <<<"$text" || fail "split message: $text"
close_box "$APP_TITLE"
pieces="$WORK/$(printf '\254\377') Splitted Files/$(printf '\254\377').bin"
cat "$pieces Disk 1" "$pieces Disk 2" "$pieces Disk 3" | cmp - "$odd" || fail "pieces differ"

echo "1 passed, 0 failed"
