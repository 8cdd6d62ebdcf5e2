#!/usr/bin/env bash
# A screen reader's view of the options, through a real accessibility bus:
# the Options button pressed through its action unfolds a frame whose every
# control has a name, and the Check button pressed the same way checks the
# set named in the name box.
set -euo pipefail
if [ -z "${VELTO_A11Y_SESSION:-}" ]; then
  exec env VELTO_A11Y_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/a11y_lib.sh"
start_accessible_program

"${ATSPI[@]}" wait "$APP_NAME" "$MAIN_PATH/Show options"
"${ATSPI[@]}" press "$APP_NAME" "$MAIN_PATH/Show options"
"${ATSPI[@]}" wait "$APP_NAME" "Velto Splitter r1.0/Options/Recovery disks"
"${ATSPI[@]}" tree "$APP_NAME" >"$WORK/options.tree"
B='push button'
expect_line "$WORK/options.tree" "^    $B \| Hide options \| focusable,enabled,sensitive,showing \| Press"
expect_line "$WORK/options.tree" "^  (filler|panel) \| Options \|"
expect_line "$WORK/options.tree" "^    spin button \| Recovery disks \| focusable,.*value=0/0\.\.255"
expect_line "$WORK/options.tree" "^    text \| Pieces go to \| focusable,"
expect_line "$WORK/options.tree" "^    $B \| Choose folder for the pieces \| focusable,"
expect_line "$WORK/options.tree" "^    combo box \| Sizes that fit \| focusable,"
expect_line "$WORK/options.tree" "^    spin button \| Equal parts \| focusable,.*value=2/1\.\.32766"
expect_line "$WORK/options.tree" "^    $B \| Set size for equal parts \| focusable,"
expect_line "$WORK/options.tree" "^    $B \| Check the pieces \| focusable,"

# The check of a set, pressed as a screen reader presses.
head -c 30000 /dev/urandom >"$WORK/a.bin"
(cd "$WORK" && env -u DISPLAY -u QT_QPA_PLATFORM "$APP" split a.bin --size 10000 >/dev/null 2>&1) || fail "split"
replace_text $NAME_BOX "$WORK/a Splitted Files"
"${ATSPI[@]}" press "$APP_NAME" "Velto Splitter r1.0/Options/Check the pieces"
text=$(read_box "$APP_TITLE")
echo "check says: $text"
grep -q "All 3 disks are OK" <<<"$text" || fail "check message: $text"
close_box "$APP_TITLE"

echo "1 passed, 0 failed"
