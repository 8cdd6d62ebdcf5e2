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
source "$(dirname "$0")/a11y_lib.sh"
start_accessible_program

# listen_during SECONDS LOG EVENT... -- COMMAND...: what the program says on
# the bus while COMMAND runs.
listen_during() {
  local seconds=$1 log=$2
  shift 2
  local events=()
  while [ "$1" != "--" ]; do events+=("$1"); shift; done
  shift
  "${ATSPI[@]}" listen "$APP_NAME" "$seconds" "${events[@]}" >"$log" &
  local listener=$!
  for _ in $(seq 50); do grep -q listening "$log" && break; sleep 0.1; done
  "$@"
  wait "$listener" || true
  cat "$log"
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

# Every text query of both boxes at every offset and boundary is answered at
# once (a hang fails through the time limit), and each answer is a piece of
# the box's text; the line is the whole value from every offset.
replace_text $NAME_BOX "/tmp/my file. Two.bin"
for box in "File Name" "Split Size"; do
  timeout 120 "${ATSPI[@]}" texts "$APP_NAME" "$MAIN_PATH/$box" || fail "text queries of $box (status $?)"
done
kill -0 "$APP_PID" || fail "the program died under the text queries"

# Tab from the size box into the name box: the screen reader hears the box
# that took the focus by its name, and can read its whole value.
click_frame_control $SIZE_BOX
sleep 0.3
listen_during 4 "$WORK/focus.log" object:state-changed:focused -- focus_window "$MAIN" key Tab
expect_line "$WORK/focus.log" "^object:state-changed:focused \| File Name \| /tmp/my file\. Two\.bin$"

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
# The focus sits on the strip named after the readout, so each new result is
# heard as the focused object's new name.
expect_line "$WORK/calculator.tree" "^ +[a-z ]+ \| 1457644 \| focusable,focused,[a-z,]* \|.* \| Result\$"
# Each key's result is heard: the focused strip's name changes with it.
press_keys() {
  for key in "$@"; do
    "${ATSPI[@]}" press "$APP_NAME" "Calculator/$key"
    sleep 0.3
  done
}
listen_during 5 "$WORK/names.log" object:property-change:accessible-name -- press_keys Four Two
expect_line "$WORK/names.log" "^object:property-change:accessible-name \| 4\. \| "
expect_line "$WORK/names.log" "^object:property-change:accessible-name \| 42\. \| "
press_keys Clear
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
