#!/usr/bin/env bash
# A re-split from the window on a disk too small for the new set beside the
# earlier one (a real tmpfs; root only): the window asks first; Enter keeps
# the earlier set and writes nothing, "Delete and Split" makes the new set.
source "$(dirname "$0")/lib.sh"
if [ "$(id -u)" != 0 ]; then echo "SKIP: mounting a tmpfs needs root"; echo "0 passed, 0 failed"; exit 0; fi

DISK="$WORK/disk"
mkdir -p "$DISK"
mount -t tmpfs -o size=10m tmpfs "$DISK" || fail "no tmpfs"
unmount_disk() { umount -l "$DISK" 2>/dev/null || true; }
trap 'unmount_disk; cleanup' EXIT

head -c 4194304 /dev/zero | tr '\0' 'a' >"$DISK/movie.mkv"
(cd "$DISK" && env -u DISPLAY -u QT_QPA_PLATFORM "$APP" split movie.mkv --size 1M 2>/dev/null) || fail "no earlier set"
head -c 4194304 /dev/zero | tr '\0' 'b' >"$DISK/movie.mkv"
pieces="$DISK/movie Splitted Files/movie.mkv"
before=$(sha256sum "$pieces"* | sha256sum)

start_program "$DISK/movie.mkv"
# shellcheck disable=SC2086
replace_text $SIZE_BOX "1048576"
click_frame_control $SPLIT
text=$(read_box "$APP_TITLE")
echo "question: $text"
[ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/earlier-set-question.png"
grep -qi "not enough room" <<<"$text" || fail "no room question: $text"
grep -qi "Delete the earlier pieces first" <<<"$text" || fail "no offer to delete: $text"
close_box "$APP_TITLE"
sleep 0.5
[ "$(sha256sum "$pieces"* | sha256sum)" = "$before" ] || fail "Enter changed the earlier set"
xdotool search --onlyvisible --name "$APP_TITLE" >/dev/null 2>&1 && fail "a box followed the answer"

click_frame_control $SPLIT
id=$(wait_window "$APP_TITLE")
focus_window "$id" key alt+d
# The question goes, the job runs, and its own box follows under the same title.
sleep 2
text=$(read_box "$APP_TITLE")
echo "then: $text"
grep -q "successfully splitted" <<<"$text" || fail "split message: $text"
close_box "$APP_TITLE"
[ "$(head -c 1 "$pieces Disk 1")" = b ] || fail "the new set is not there"
echo "1 passed, 0 failed"
