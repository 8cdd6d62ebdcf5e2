#!/usr/bin/env bash
# A person works with the keyboard alone. After each job the focus is back on
# the button that started it, so the next Enter runs the job again; it never
# lands on Exit. While a job runs, its progress window has the keys, and Esc
# there cancels.
source "$(dirname "$0")/lib.sh"
start_program

head -c 30000 /dev/urandom >"$WORK/notes.txt"
PLACEHOLDER="$WORK/notes Splitted Files/notes.txt"

# press KEYS...: keys to whichever window has the focus, as a person types.
press() {
  xdotool key --delay 80 "$@"
  sleep 0.3
}

# a_box_says TEXT: the job's box shows and says TEXT; Esc closes it.
a_box_says() {
  local text
  text=$(read_box "$APP_TITLE")
  grep -q "$1" <<<"$text" || fail "box says: $text (wanted $1)"
  press Escape
  window_gone "$APP_TITLE"
}

still_running() {
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended: $1"
}

# The size box has the focus; Tab to the name box, type, then the calculator
# button and Split.
press Tab
xdotool type --delay 15 -- "$WORK/notes.txt"
press shift+Tab ctrl+a
xdotool type --delay 15 -- "10000"
press Tab Tab Tab
press space
a_box_says "successfully splitted"
press Return
a_box_says "successfully splitted"
still_running "after two splits"
echo "split, Esc, Enter: a second split"

# Back to the name box (Split, calculator button, name box), then Join.
press shift+Tab shift+Tab ctrl+a
xdotool type --delay 15 -- "$PLACEHOLDER"
press Tab Tab Tab
press space
a_box_says "successfully joined"
press Return
a_box_says "successfully joined"
still_running "after two joins"
cmp "$PLACEHOLDER" "$WORK/notes.txt" || fail "joined file differs"
echo "join, Esc, Enter: a second join"

# A long split: 1.5 GiB of zeros in pieces of 1 MiB. Esc in the progress
# window cancels it; after the notice, Enter starts it again.
truncate -s 1536M "$WORK/big.iso"
press shift+Tab shift+Tab shift+Tab ctrl+a
xdotool type --delay 15 -- "$WORK/big.iso"
press shift+Tab ctrl+a
xdotool type --delay 15 -- "1048576"
press Tab Tab Tab
press space
for round in 1 2; do
  wait_window '^Progress$' >/dev/null
  sleep 0.5
  press Escape
  a_box_says "split was cancelled"
  window_gone '^Progress$'
  [ ! -e "$WORK/big Splitted Files" ] || fail "a cancelled split left pieces"
  [ ! -e "$WORK/.big Splitted Files.staged" ] || fail "a cancelled split left its hidden folder"
  still_running "after cancelled split $round"
  [ "$round" = 2 ] || press Return
done
echo "long split, Esc in the progress window, Enter: a second long split"
rm -f "$WORK/big.iso"
echo "1 passed, 0 failed"
