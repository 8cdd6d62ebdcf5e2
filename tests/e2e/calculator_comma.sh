#!/usr/bin/env bash
# Under a German desktop (a comma for Qt and the C library alike) the
# calculator and the size box compute with the comma.
source "$(dirname "$0")/lib.sh"
[ -s "${LOCPATH:?LOCPATH must name the folder of the test locales}/de_DE.UTF-8/LC_NUMERIC" ] ||
  fail "no de_DE.UTF-8 locale under $LOCPATH"
export APP_LOCALE=de_DE.UTF-8
start_program

# calculate KEYS EXPECTED: types KEYS into the calculator, then Enter; the
# size box must then hold EXPECTED. The "." key types the user's separator.
calculate() {
  # shellcheck disable=SC2086
  click_frame_control $CALC
  calculator_window >/dev/null || fail "calculator did not show for $1"
  xdotool type --delay 40 -- "$1"
  xdotool key Return
  sleep 0.3
  local got
  got=$(read_text $SIZE_BOX)
  [ "$got" = "$2" ] || fail "size box after $1 and Enter: '$got', expected '$2'"
}

calculate "2.5*4" "10"
calculate "1/0.5" "2"
calculate "1234567890123456" "1,23456789012346E+15"

# A pasted "12,9" reads with its comma and loses the fraction. (Typed, the
# comma would vanish at once, as "12," reads as 12.)
printf %s "12,9" | xclip -selection clipboard >/dev/null 2>&1
# shellcheck disable=SC2086
click_frame_control $SIZE_BOX
xdotool key ctrl+a ctrl+v
sleep 0.2
[ "$(read_text $SIZE_BOX)" = "12" ] || fail "size box after 12,9: $(read_text $SIZE_BOX)"
echo "1 passed, 0 failed"
