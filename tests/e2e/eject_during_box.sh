#!/usr/bin/env bash
# A person splits a file on a USB stick and joins it back there, and takes
# the stick out while each job's box still waits for OK: nothing of the job
# is open by then, so the stick unmounts (no "target is busy"). The stick is
# a bind mount of a folder, mounted again after each unmount to go on.
# Root only.
source "$(dirname "$0")/lib.sh"
if [ "$(id -u)" != 0 ]; then echo "SKIP: mounting needs root"; echo "0 passed, 0 failed"; exit 0; fi

STICK="$WORK/stick"
mkdir -p "$STICK" "$WORK/files"
mount --bind "$WORK/files" "$STICK" || fail "no bind mount"
unmount_stick() { mountpoint -q "$STICK" && umount -l "$STICK" 2>/dev/null || true; }
trap 'unmount_stick; cleanup' EXIT

# eject_under_box WHAT: with the job's box up, the stick unmounts at once;
# it goes back in before the box is closed.
eject_under_box() {
  local text
  text=$(read_box "$APP_TITLE")
  echo "$1 says: $text"
  umount "$STICK" 2>"$WORK/umount.log" || fail "the stick is busy under the $1 box: $(cat "$WORK/umount.log")"
  mount --bind "$WORK/files" "$STICK" || fail "the stick did not go back in"
  close_box "$APP_TITLE"
}

head -c 250000 /dev/urandom >"$STICK/photo.jpg"
cp "$STICK/photo.jpg" "$WORK/photo.jpg"
start_program

# shellcheck disable=SC2086
replace_text $NAME_BOX "$STICK/photo.jpg"
replace_text $SIZE_BOX "100000"
click_frame_control $SPLIT
eject_under_box split
pieces="$STICK/photo Splitted Files/photo.jpg"
cat "$pieces Disk 1" "$pieces Disk 2" "$pieces Disk 3" | cmp - "$WORK/photo.jpg" || fail "pieces differ"

replace_text $NAME_BOX "$pieces"
click_frame_control $JOIN
eject_under_box join
cmp "$pieces" "$WORK/photo.jpg" || fail "joined file differs"
echo "1 passed, 0 failed"
