#!/usr/bin/env bash
# A screen reader's view of the program, read through a real accessibility
# bus: both windows' trees (roles, names, states, actions), the progress
# window's during a long split, and a split started with Split's Press action.
set -euo pipefail
# A session bus of its own, so the accessibility bus and the program meet
# on it and nothing of the machine's is touched.
if [ -z "${VELTO_A11Y_SESSION:-}" ]; then
  exec env VELTO_A11Y_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
ATSPI=(/usr/bin/python3 "$(dirname "$0")/atspi.py")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/bus.log" 2>&1 &
LAUNCHER_PID=$!
trap 'cleanup; end_process "$LAUNCHER_PID"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
APP_NAME=velto-splitter
MAIN_PATH="Velto Splitter r1.0/Split Module"

# expect_line FILE PATTERN: one line of the tree matches (grep -E).
expect_line() {
  grep -qE -- "$2" "$1" || { cat "$1" >&2; fail "no line like: $2"; }
}

"${ATSPI[@]}" wait "$APP_NAME" "$MAIN_PATH/Split"
"${ATSPI[@]}" tree "$APP_NAME" >"$WORK/main.tree"
cat "$WORK/main.tree"
B='push button'
expect_line "$WORK/main.tree" "^frame \| Velto Splitter r1\.0 \|"
expect_line "$WORK/main.tree" "^    $B \| \.\.\. \| focusable,enabled,sensitive,showing \| Press(,[^|]*)? \| Browse For File To Locate\$"
expect_line "$WORK/main.tree" "^    $B \| Calculator \| focusable,enabled,sensitive,showing \| Press(,[^|]*)? \| Let You To Use A Built-In Calcuator, For User Easy Interface\$"
for caption in Split Join About Exit; do
  expect_line "$WORK/main.tree" "^    $B \| $caption \| focusable,enabled,sensitive,showing \| Press(,[^|]*)? \| "
done
expect_line "$WORK/main.tree" "^    text \| File Name \| focusable,enabled,sensitive,editable,showing \|.*Filename For Splitting And Joining text=''"
expect_line "$WORK/main.tree" "^    text \| Split Size \| focusable,focused,enabled,sensitive,editable,showing \|.*text='1457644'"
# No button is left a nameless filler.
if grep -E '^ *filler \| *(\||Split Module)' "$WORK/main.tree" | grep -v '^  filler \| Split Module'; then
  fail "unnamed fillers left"
fi

# The calculator: opened with its button, its keys named, its readout read.
click_frame_control $CALC
calculator_window >/dev/null || fail "the calculator did not open"
"${ATSPI[@]}" wait "$APP_NAME" "Calculator"
"${ATSPI[@]}" tree "$APP_NAME" >"$WORK/calculator.tree"
sed -n '/^frame | Calculator |/,/^frame/p' "$WORK/calculator.tree" | head -n 25
for key in Zero One Two Three Four Five Six Seven Eight Nine Plus Minus Times "Divided by" Equals \
  "Decimal point" Clear Backspace; do
  expect_line "$WORK/calculator.tree" "^ +$B \| $key \| enabled,sensitive,showing \| Press"
done
# The readout, seeded from the size box, is read as its value.
expect_line "$WORK/calculator.tree" "^ +label \| 1457644 \| .* \| Readout\$"
# Seven, Plus, Two, Equals through the Press action: the size box gets 9.
for key in Seven Plus Two Equals; do
  "${ATSPI[@]}" press "$APP_NAME" "Calculator/$key"
  sleep 0.3
done
size=""
for _ in $(seq 50); do
  "${ATSPI[@]}" tree "$APP_NAME" >"$WORK/after.tree"
  grep -qE "^    text \| Split Size \|.*text='9'" "$WORK/after.tree" && { size=9; break; }
  sleep 0.1
done
[ "$size" = 9 ] || { cat "$WORK/after.tree" >&2; fail "the calculator's Press actions did not give 9"; }

# A split started by Split's Press action: the progress window's tree while
# it runs, then the success box and the pieces.
truncate -s 1536M "$WORK/big.iso"
replace_text $NAME_BOX "$WORK/big.iso"
replace_text $SIZE_BOX "1048576"
"${ATSPI[@]}" press "$APP_NAME" "$MAIN_PATH/Split"
"${ATSPI[@]}" wait "$APP_NAME" "Progress"
"${ATSPI[@]}" tree "$APP_NAME" >"$WORK/progress.tree"
sed -n '/^[a-z ]* | Progress |/,/^frame/p' "$WORK/progress.tree"
expect_line "$WORK/progress.tree" "^ +progress bar \| Progress \| .* value=[0-9.e+]+/0\.\.1000"
expect_line "$WORK/progress.tree" "^ +$B \| Cancel \| focusable,[a-z,]*enabled,sensitive,showing \| Press"
# Split and Join are unavailable while the job runs.
expect_line "$WORK/progress.tree" "^    $B \| Split \| focusable,showing \|"
text=$(read_box "$APP_TITLE")
echo "split says: $text"
grep -q "successfully splitted" <<<"$text" || fail "split box: $text"
close_box "$APP_TITLE"
[ "$(ls "$WORK/big Splitted Files" | grep -c ' Disk ')" = 1536 ] || fail "pieces: $(ls "$WORK/big Splitted Files" | wc -l)"
rm -rf "$WORK/big.iso" "$WORK/big Splitted Files"
echo "1 passed, 0 failed"
