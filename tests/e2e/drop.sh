#!/usr/bin/env bash
# Files dragged onto the main window from another program, as from a file
# manager: one local file names it (bytes kept), anything else is refused
# with the no-drop answer, and so is a calculator key, whose stored
# settings take no drops.
source "$(dirname "$0")/lib.sh"
DRAG_SOURCE=$(realpath "${2:?usage: drop.sh velto-splitter drag-source}")
start_program

# drag LIST X Y: drags LIST from the drag source (at the screen's top left)
# to X, Y and drops it there; prints what the source heard.
drag() {
  local pid i
  "$DRAG_SOURCE" "$1" >"$WORK/drag.log" 2>&1 &
  pid=$!
  wait_window '^Drag Source$' >/dev/null
  sleep 0.3
  xdotool mousemove 60 40 mousedown 1
  # Away from the press point first, so the toolkit sees a drag start.
  for i in 1 2 3 4 5; do
    xdotool mousemove $((60 + i * 10)) $((40 + i * 10))
    sleep 0.05
  done
  xdotool mousemove $(((60 + $2) / 2)) $(((40 + $3) / 2))
  sleep 0.2
  xdotool mousemove "$2" "$3"
  sleep 0.4
  xdotool mousemove $(($2 + 2)) "$3"
  sleep 0.4
  xdotool mouseup 1
  for i in $(seq 50); do
    grep -q '^dropped' "$WORK/drag.log" && break
    sleep 0.1
  done
  end_process "$pid"
  cat "$WORK/drag.log"
}

# at_control LEFT TOP WIDTH HEIGHT: the screen point at a control's centre.
at_control() {
  echo "$((MAIN_X + (120 + $1 + $3 / 2) / 15)) $((MAIN_Y + (113 + $2 + $4 / 2) / 15))"
}

expect_dropped() {  # LOG ACTION
  grep -q "^dropped $2\$" <<<"$1" || fail "expected the drop to end in $2, the source heard: $1"
}

# One local file on the name box: its path, and the copy answer.
echo "report" >"$WORK/report one.doc"
# shellcheck disable=SC2046
log=$(drag "file://$WORK/report%20one.doc" $(at_control $NAME_BOX))
echo "$log"
expect_dropped "$log" copy
grep -q "^over copy" <<<"$log" || fail "no copy cursor over the name box: $log"
# shellcheck disable=SC2086
[ "$(read_text $NAME_BOX)" = "$WORK/report one.doc" ] || fail "name box: $(read_text $NAME_BOX)"

# A location on another machine, and two files: refused, the box unchanged.
for list in "sftp://server/home/ann/big.iso" "file:///tmp/a
file:///tmp/b"; do
  for target in "$NAME_BOX" "$SPLIT" "120 270 750 195"; do
    # shellcheck disable=SC2046,SC2086
    log=$(drag "$list" $(at_control $target))
    echo "$log"
    expect_dropped "$log" ignore
    grep -q "^over copy" <<<"$log" && fail "a copy cursor for $list over $target"
  done
done
# shellcheck disable=SC2086
[ "$(read_text $NAME_BOX)" = "$WORK/report one.doc" ] || fail "name box changed: $(read_text $NAME_BOX)"

# A calculator key takes no drops: the no-drop answer, nothing named.
click_frame_control $CALC
calc=$(calculator_window) || fail "the calculator did not open"
eval "$(xdotool getwindowgeometry --shell "$calc")"
# Seven: 60, 405, 360 x 375 twips inside the one-pixel border.
log=$(drag "file://$WORK/other.doc" $((X + 1 + (60 + 180) / 15)) $((Y + 1 + (405 + 187) / 15)))
echo "$log"
expect_dropped "$log" ignore
grep -q "^over copy" <<<"$log" && fail "a copy cursor over a calculator key"
xdotool key Escape
sleep 0.3

# A name that is not UTF-8, dropped on Split, splits at its exact bytes.
name=$'\xac\xff'
head -c 2500 /dev/urandom >"$WORK/$name.bin"
# shellcheck disable=SC2046
log=$(drag "file://$WORK/%AC%FF.bin" $(at_control $SPLIT))
echo "$log"
expect_dropped "$log" copy
replace_text $SIZE_BOX "1000"
click_frame_control $SPLIT
text=$(read_box "$APP_TITLE")
grep -q "successfully splitted" <<<"$text" || fail "split box: $text"
close_box "$APP_TITLE"
folder="$WORK/$name Splitted Files"
[ -e "$folder/$name.bin Disk 3" ] || fail "no pieces at the exact bytes: $(ls "$WORK")"
cmp <(cat "$folder/$name.bin Disk 1" "$folder/$name.bin Disk 2" "$folder/$name.bin Disk 3") "$WORK/$name.bin" ||
  fail "pieces differ"
echo "1 passed, 0 failed"
