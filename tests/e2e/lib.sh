# Shared steps for driving the real program under Xvfb with xdotool.
# Source it, then call start_program; everything is torn down on exit.
set -euo pipefail

APP=$(realpath "${1:?usage: script.sh path/to/velto-splitter}")
WORK=$(mktemp -d)
XVFB_PID=
APP_PID=

# end_process PID: asks it to end, then insists; returns once it is gone.
end_process() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# focus_window ID [xdotool commands...]: gives ID the keyboard focus and runs
# the commands there. Bounded: a focus that never arrives fails the script
# instead of hanging it.
focus_window() {
  local id=$1
  shift
  timeout 10 xdotool windowfocus --sync "$id" || fail "window $id never took the focus"
  [ $# -eq 0 ] || xdotool "$@"
}

# The X server is waited for, not only signalled: a server still shutting
# down holds its display's sockets, and the next script's server, given the
# same display number, would then refuse its first clients.
cleanup() {
  end_process "$APP_PID"
  end_process "$XVFB_PID"
  [ -s "$WORK/app.log" ] && grep -v XDG_RUNTIME "$WORK/app.log" >&2 || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$WORK/failure.png" 2>/dev/null &&
    cp "$WORK/failure.png" "${E2E_SHOTS:-/tmp}/e2e-failure-$(basename "$0" .sh).png" 2>/dev/null || true
  exit 1
}

start_x() {
  exec 5>"$WORK/display"
  Xvfb -displayfd 5 -screen 0 1280x900x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
  done
  exec 5>&-
  export DISPLAY=":$(head -n1 "$WORK/display")"
  for _ in $(seq 100); do
    kill -0 "$XVFB_PID" 2>/dev/null || return 1
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

stop_x() {
  end_process "$APP_PID"
  end_process "$XVFB_PID"
  APP_PID=
  XVFB_PID=
  : >"$WORK/display"
}

# start_program [ARGUMENT...]: starts an X server and the program (with the
# arguments, as a desktop would pass them), and waits for its main window. A server that goes away under the program (it happens on a busy
# machine) gets a fresh start, twice at most.
start_program() {
  for attempt in 1 2 3; do
    if start_x; then
      # APP_LOCALE (and LOCPATH, passed on) start it under other number settings.
      (cd "$WORK" && exec env -u QT_QPA_PLATFORM LC_ALL="${APP_LOCALE:-C.UTF-8}" "$APP" "$@") >"$WORK/app.log" 2>&1 &
      APP_PID=$!
      for _ in $(seq 100); do
        MAIN=$(xdotool search --onlyvisible --name '^Velto Splitter r1\.0$' 2>/dev/null | head -n1 || true)
        [ -n "$MAIN" ] && break
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.1
      done
      if [ -n "$MAIN" ]; then
        focus_window "$MAIN"
        eval "$(xdotool getwindowgeometry --shell "$MAIN")"
        MAIN_X=$X
        MAIN_Y=$Y
        return 0
      fi
    fi
    echo "attempt $attempt: the program did not come up" >&2
    cat "$WORK/xvfb.log" "$WORK/app.log" >&2 2>/dev/null || true
    stop_x
  done
  fail "the program's main window never showed"
}

# wait_window REGEX: the id of the first visible window whose title matches.
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named $1"
}

# window_gone REGEX: waits until no visible window matches.
window_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window $1 still showing"
}

# click_twips LEFT TOP WIDTH HEIGHT: clicks the centre of a control inside
# Frame1 (120, 113 twips in the window's client area).
click_frame_control() {
  local x=$(((120 + $1 + $3 / 2) / 15)) y=$(((113 + $2 + $4 / 2) / 15))
  xdotool mousemove "$((MAIN_X + x))" "$((MAIN_Y + y))" click 1
  sleep 0.2
}

# replace_text LEFT TOP WIDTH HEIGHT TEXT: replaces a text box's text.
replace_text() {
  click_frame_control "$1" "$2" "$3" "$4"
  xdotool key ctrl+a
  xdotool type --delay 15 -- "$5"
  sleep 0.2
}

# read_text LEFT TOP WIDTH HEIGHT: a text box's text through the clipboard.
# The clipboard is primed with a marker first and polled until the program
# has taken it over: on a busy machine the copy can take longer than a fixed
# pause. An empty box copies nothing, so the marker stays and reads as "".
read_text() {
  local marker="velto-e2e-no-copy-$$" got i
  # xclip stays behind to own the selection: its output goes nowhere, or a
  # caller's $(read_text ...) would wait for it until another program takes
  # the clipboard (seen after a drag). The reads are bounded as well.
  printf %s "$marker" | timeout 5 xclip -selection clipboard >/dev/null 2>&1
  click_frame_control "$1" "$2" "$3" "$4"
  xdotool key ctrl+a ctrl+c
  for i in $(seq 30); do
    sleep 0.1
    got=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$got" != "$marker" ] && { printf %s "$got"; return; }
  done
}

# read_box REGEX: the text of a message box, as a person reads it.
read_box() {
  local id
  id=$(wait_window "$1")
  sleep 0.3
  import -window "$id" "$WORK/box.png"
  convert "$WORK/box.png" -resize 400% "$WORK/big.png"
  tesseract "$WORK/big.png" - 2>/dev/null | tr -s ' \n' ' '
}

# close_box REGEX: closes a message box with Return.
close_box() {
  local id
  id=$(wait_window "$1")
  focus_window "$id" key Return
  window_gone "$1"
}

# expect_program_ends: passes once the program has ended by itself.
expect_program_ends() {
  for _ in $(seq 50); do
    kill -0 "$APP_PID" 2>/dev/null || { APP_PID=; echo "1 passed, 0 failed"; exit 0; }
    sleep 0.1
  done
  fail "program still running after Exit"
}

# The main window's controls, in twips within Frame1.
NAME_BOX="960 240 3975 285"
SIZE_BOX="960 600 1215 285"
BROWSE="4920 240 375 285"
CALC="2160 600 375 285"
SPLIT="120 1080 1215 375"
JOIN="1440 1080 1215 375"
ABOUT="2760 1080 1215 375"
EXIT="4080 1080 1215 375"
APP_TITLE='^Velto File Splitter r1\.0$'

# read_progress NAME: waits for the progress window and prints what it says,
# as a person reads it. A copy of the picture goes to $E2E_SHOTS/NAME.png
# when that is set.
read_progress() {
  local id
  id=$(wait_window '^Progress$')
  sleep 0.5
  import -window "$id" "$WORK/progress.png"
  convert "$WORK/progress.png" -resize 400% "$WORK/progress-big.png"
  [ -n "${E2E_SHOTS:-}" ] && cp "$WORK/progress.png" "$E2E_SHOTS/$1.png"
  tesseract "$WORK/progress-big.png" - 2>/dev/null | tr -s ' \n' ' '
}

# click_progress_cancel: Cancel sits at the progress window's bottom right:
# 3480, 1380, 1215 x 375 twips.
click_progress_cancel() {
  eval "$(xdotool getwindowgeometry --shell "$(wait_window '^Progress$')")"
  xdotool mousemove "$((X + (3480 + 1215 / 2) / 15))" "$((Y + (1380 + 375 / 2) / 15))" click 1
}

# move_main X Y: moves the main window away from the screen's centre, so
# that a window centred on the screen is not taken for one centred on it.
move_main() {
  xdotool windowmove --sync "$MAIN" "$1" "$2"
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$MAIN")"
  MAIN_X=$X
  MAIN_Y=$Y
  MAIN_W=$WIDTH
  MAIN_H=$HEIGHT
}

# expect_centred_on_main ID WHAT: the window's centre is the main window's,
# give or take the rounding of odd sizes. Qt centres a dialog's frame on its
# parent's, and with no window manager to tell it the frame's size it allows
# for a border of 10 and a title bar of 40 pixels that never come: the
# dialog then sits that much up and to the left. Under a window manager the
# frames are real and the allowance is exact.
expect_centred_on_main() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local dx=$(((X + WIDTH / 2) - (MAIN_X + MAIN_W / 2))) dy=$(((Y + HEIGHT / 2) - (MAIN_Y + MAIN_H / 2)))
  local fx=$((dx + 10)) fy=$((dy + 40))
  { [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]; } || { [ "${fx#-}" -le 2 ] && [ "${fy#-}" -le 2 ]; } ||
    fail "$2 at $X,$Y (${WIDTH}x$HEIGHT) is not centred on the main window at $MAIN_X,$MAIN_Y (${MAIN_W}x$MAIN_H)"
}

# calculator_window: the calculator's window, if it shows. It has no
# caption: it is the program's other visible window, 109 x 161 pixels inside
# a one-pixel border.
calculator_window() {
  for _ in $(seq 20); do
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
      [ "$id" = "$MAIN" ] && continue
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [ "$WIDTH" = 111 ] && [ "$HEIGHT" = 163 ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# expect_no_maximize ID WHAT: a window of fixed size offers a window manager
# nothing to maximize: its smallest and largest sizes are one, and its Motif
# hints (which window managers read for the title bar's buttons) leave out
# the maximize button and function.
expect_no_maximize() {
  local normal motif
  normal=$(xprop -id "$1" WM_NORMAL_HINTS)
  local smallest largest
  smallest=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$normal")
  largest=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$normal")
  [ -n "$smallest" ] && [ "$smallest" = "$largest" ] || fail "$2 can change size: $normal"
  motif=$(xprop -id "$1" _MOTIF_WM_HINTS)
  if grep -q '= ' <<<"$motif"; then
    local flags functions decorations
    IFS=', ' read -r flags functions decorations _ <<<"${motif#*= }"
    # Bit 0 of each set means "all but those named".
    if (((flags & 1) && ((functions & 1) ? !(functions & 0x10) : (functions & 0x10)))); then
      fail "$2 offers the maximize function: $motif"
    fi
    if (((flags & 2) && ((decorations & 1) ? !(decorations & 0x40) : (decorations & 0x40)))); then
      fail "$2 shows a maximize button: $motif"
    fi
  fi
}

# next_box TITLE: answers the box up now with Return and waits for the next
# one under the same title (a box that follows another is not waited away).
next_box() {
  local first next=""
  first=$(wait_window "$1")
  focus_window "$first" key Return
  for _ in $(seq 50); do
    next=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$first" | head -n1 || true)
    [ -n "$next" ] && break
    sleep 0.1
  done
  [ -n "$next" ] || fail "no box after the first under $1"
}
