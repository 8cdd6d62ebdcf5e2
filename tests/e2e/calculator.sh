#!/usr/bin/env bash
# The calculator hands its result to the size box; Esc hides it untouched.
source "$(dirname "$0")/lib.sh"
start_program

# shellcheck disable=SC2086
click_frame_control $CALC
calc=$(calculator_window) || fail "calculator did not show"
eval "$(xdotool getwindowgeometry --shell "$calc")"
# Just under the calculator button: 2325 and 1328 twips from the main window.
[ "$X" = $((MAIN_X + 155)) ] && [ "$Y" = $((MAIN_Y + 89)) ] || fail "calculator at $X,$Y"
# Its names on X11 are as empty as its caption, so no task list shows one.
for name in _NET_WM_NAME WM_NAME; do
  value=$(xprop -id "$calc" "$name")
  case "$value" in
    *'= ' | *'= ""') ;;
    *) fail "calculator's $name: $value" ;;
  esac
done
xdotool type --delay 40 -- "12*3"
xdotool key Return
sleep 0.3
calculator_window >/dev/null && fail "calculator still showing after ="
[ "$(read_text $SIZE_BOX)" = "36" ] || fail "size box after 12*3=: $(read_text $SIZE_BOX)"

click_frame_control $CALC
calculator_window >/dev/null || fail "calculator did not show again"
xdotool type --delay 40 -- "99"
xdotool key Escape
sleep 0.3
calculator_window >/dev/null && fail "calculator still showing after Esc"
[ "$(read_text $SIZE_BOX)" = "36" ] || fail "Esc changed the size box"

# Exit ends the program with the calculator showing.
click_frame_control $CALC
calculator_window >/dev/null || fail "calculator did not show a third time"
click_frame_control $EXIT
expect_program_ends
