# Shared by the screen-reader scripts, sourced after lib.sh inside the
# session bus of their own: the accessibility bus, the program on it, and
# the names it is reached by.
ATSPI=(/usr/bin/python3 "$(dirname "$0")/atspi.py")
APP_NAME=velto-splitter
MAIN_PATH="Velto Splitter r1.0/Split Module"

# start_accessible_program [ARGS...]: the bus, then the program on it.
start_accessible_program() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/bus.log" 2>&1 &
  LAUNCHER_PID=$!
  trap 'cleanup; end_process "$LAUNCHER_PID"' EXIT
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  start_program "$@"
}

# expect_line FILE PATTERN: one line of the tree matches (grep -E).
expect_line() {
  grep -qE -- "$2" "$1" || { cat "$1" >&2; fail "no line like: $2"; }
}
