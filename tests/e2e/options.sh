#!/usr/bin/env bash
# The options below the main frame, by keyboard and mouse: unfolded with
# Alt+O, presets and equal parts into the size box, a split with a recovery
# disk into another folder whose folder the success box opens through the
# desktop's handler, the join pointed at the original file, a check that
# offers the repair of a lost disk, and a source on a read-only disk.
source "$(dirname "$0")/lib.sh"

# The desktop's handler for folders is a recorder of the test's own.
mkdir -p "$WORK/xdg/data/applications" "$WORK/xdg/config" "$WORK/in" "$WORK/out"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$WORK" >"$WORK/recorder.sh"
chmod +x "$WORK/recorder.sh"
printf '[Desktop Entry]\nType=Application\nName=Recorder\nExec=%s %%u\nMimeType=inode/directory;\n' \
  "$WORK/recorder.sh" >"$WORK/xdg/data/applications/velto-recorder.desktop"
printf '[Default Applications]\ninode/directory=velto-recorder.desktop\n' >"$WORK/xdg/config/mimeapps.list"
export XDG_DATA_HOME="$WORK/xdg/data" XDG_CONFIG_HOME="$WORK/xdg/config"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION

RO_MOUNT=
trap '[ -n "$RO_MOUNT" ] && umount "$RO_MOUNT" 2>/dev/null; cleanup' EXIT

start_program
head -c 300000 /dev/urandom >"$WORK/in/big300.bin"

# click_option LEFT TOP WIDTH HEIGHT: a control of the options' frame, which
# sits at 120, 1800 twips in the window.
click_option() {
  xdotool mousemove "$((MAIN_X + (120 + $1 + $3 / 2) / 15))" "$((MAIN_Y + (1800 + $2 + $4 / 2) / 15))" click 1
  sleep 0.2
}
FOLDER="1560 600 3375 285"
PARTS="1560 1320 855 285"
SET_SIZE="2520 1320 1215 285"
CHECK="4080 1320 1215 285"

# Folded, the window is as it was; Alt+O unfolds it and puts the keys on
# the first option.
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
[ "$HEIGHT" = 120 ] || fail "folded height $HEIGHT"
focus_window "$MAIN" key alt+o
sleep 0.4
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
[ "$HEIGHT" = 242 ] || fail "unfolded height $HEIGHT"
[ -n "${E2E_SHOTS:-}" ] && import -window "$MAIN" "$E2E_SHOTS/options.png"

# Recovery disks, then past the folder and its browse button to the sizes.
xdotool key ctrl+a type --delay 15 -- "1"
xdotool key Tab Tab Tab
for _ in 1 2 3 4 5 6; do xdotool key Down; done
sleep 0.2
[ "$(read_text $SIZE_BOX)" = 4294967295 ] || fail "the FAT32 preset wrote $(read_text $SIZE_BOX)"

# Three equal parts of the named file.
replace_text $NAME_BOX "$WORK/in/big300.bin"
click_option $PARTS
xdotool key ctrl+a type --delay 15 -- "3"
click_option $SET_SIZE
[ "$(read_text $SIZE_BOX)" = 100000 ] || fail "three parts gave $(read_text $SIZE_BOX)"

click_frame_control $SPLIT
text=$(read_box "$APP_TITLE")
echo "split says: $text"
grep -q "successfully splitted" <<<"$text" || fail "split message: $text"
grep -q "Open Folder" <<<"$text" || fail "no Open Folder on the success box: $text"
focus_window "$(wait_window "$APP_TITLE")" key alt+o
window_gone "$APP_TITLE"
pieces="$WORK/in/big300 Splitted Files/big300.bin"
for _ in $(seq 50); do [ -s "$WORK/opened" ] && break; sleep 0.1; done
[ "$(cat "$WORK/opened" 2>/dev/null)" = "$WORK/in/big300 Splitted Files" ] ||
  fail "the desktop was asked to open: $(cat "$WORK/opened" 2>/dev/null)"
[ -f "$pieces.par2" ] || fail "no recovery data"

# Join with the name box still on the original: the box names the placeholder.
click_frame_control $JOIN
text=$(read_box "$APP_TITLE")
echo "join of the original says: $text"
grep -q "choose big300 Splitted Files/big300" <<<"$text" || fail "no hint: $text"
close_box "$APP_TITLE"

# A lost disk: the check names it and offers the repair, which writes it again.
rm "$pieces Disk 2"
replace_text $NAME_BOX "$pieces"
click_option $CHECK
text=$(read_box "$APP_TITLE")
echo "check says: $text"
grep -q "1 of 3 disks is not OK" <<<"$text" || fail "check message: $text"
grep -q "Repair" <<<"$text" || fail "no Repair offered: $text"
focus_window "$(wait_window "$APP_TITLE")" key alt+r
for _ in $(seq 100); do [ -f "$pieces Disk 2" ] && break; sleep 0.1; done
text=$(read_box "$APP_TITLE")
echo "repair says: $text"
close_box "$APP_TITLE"
head -c 200000 "$WORK/in/big300.bin" | tail -c 100000 | cmp - "$pieces Disk 2" || fail "repaired disk differs"

# A lost disk rebuilt by the window's join from the recovery data.
rm "$pieces Disk 3"
click_frame_control $JOIN
text=$(read_box "$APP_TITLE")
grep -q "successfully joined" <<<"$text" || fail "join with a lost disk: $text"
# The rebuilt disk's box follows under the same title.
next_box "$APP_TITLE"
close_box "$APP_TITLE"
cmp "$pieces" "$WORK/in/big300.bin" || fail "the rebuilding join differs"

# Another folder for the pieces: the set goes there, nothing beside the source.
click_option $FOLDER
xdotool key ctrl+a type --delay 15 -- "$WORK/out"
click_frame_control $SPLIT
text=$(read_box "$APP_TITLE")
grep -q "successfully splitted" <<<"$text" || fail "split into another folder: $text"
close_box "$APP_TITLE"
cmp "$WORK/out/big300 Splitted Files/big300.bin Disk 3" <(tail -c 100000 "$WORK/in/big300.bin") ||
  fail "pieces in the other folder"
[ "$(ls "$WORK/in")" = "$(printf 'big300 Splitted Files\nbig300.bin')" ] || fail "new files beside the source"

# A source on a read-only disk, with the pieces meant to go beside it.
mkdir -p "$WORK/ro" "$WORK/cd"
cp "$WORK/in/big300.bin" "$WORK/cd/"
if mount --bind "$WORK/cd" "$WORK/ro" 2>/dev/null && RO_MOUNT="$WORK/ro" &&
  mount -o remount,ro,bind "$WORK/ro" 2>/dev/null; then
  click_option $FOLDER
  xdotool key ctrl+a BackSpace
  replace_text $NAME_BOX "$WORK/ro/big300.bin"
  click_frame_control $SPLIT
  text=$(read_box "$APP_TITLE")
  echo "read-only split says: $text"
  grep -q "Read-only file system" <<<"$text" || fail "read-only reason: $text"
  grep -q "Choose another folder" <<<"$text" || fail "no way out: $text"
  close_box "$APP_TITLE"
else
  echo "no read-only bind mount here (needs root): that part is skipped"
fi

echo "1 passed, 0 failed"
