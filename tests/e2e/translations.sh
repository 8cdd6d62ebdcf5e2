#!/usr/bin/env bash
# The program speaks the user's language: under de_DE.UTF-8 the main
# window's buttons, a refusal's box, the system's reason for a missing file
# and the About box's credits are German, read by OCR as a person reads
# them; under C they stay exactly English.
source "$(dirname "$0")/lib.sh"

# read_window ID NAME: the window's text by OCR; a copy to $E2E_SHOTS/NAME.png.
read_window() {
  import -window "$1" "$WORK/window.png"
  [ -n "${E2E_SHOTS:-}" ] && cp "$WORK/window.png" "$E2E_SHOTS/$2.png"
  convert "$WORK/window.png" -resize 400% "$WORK/window-big.png"
  tesseract "$WORK/window-big.png" - 2>/dev/null | tr -s ' \n' ' '
}

for language in C de_DE.UTF-8; do
  # lib.sh starts the program with LC_ALL set to this.
  export APP_LOCALE=$language LANGUAGE=
  start_program
  main=$(read_window "$MAIN" "main-$language")
  echo "$language main window: $main"
  # With the name box empty, Split is refused.
  # shellcheck disable=SC2086
  click_frame_control $SPLIT
  box=$(read_box "$APP_TITLE")
  [ -n "${E2E_SHOTS:-}" ] && cp "$WORK/box.png" "$E2E_SHOTS/refusal-$language.png"
  echo "$language box: $box"
  close_box "$APP_TITLE"
  # A file that is not there: the C library's reason, in the same language.
  replace_text $NAME_BOX "$WORK/missing.bin"
  # shellcheck disable=SC2086
  click_frame_control $SPLIT
  reason=$(read_box "$APP_TITLE")
  echo "$language reason: $reason"
  close_box "$APP_TITLE"
  # shellcheck disable=SC2086
  click_frame_control $ABOUT
  about_title='^About$'
  [ "$language" = C ] || about_title='^Info$'
  about=$(read_box "$about_title")
  echo "$language about: $about"
  close_box "$about_title"
  case $language in
    C)
      for word in Split Join About Exit "File Name" "Split Size"; do
        grep -q "$word" <<<"$main" || fail "no '$word' in the English window: $main"
      done
      grep -q "Split Files Failed or" <<<"$box" && grep -q "did not choose a file" <<<"$box" || fail "English box: $box"
      grep -q "No such file or directory" <<<"$reason" || fail "English reason: $reason"
      for words in "beta release" "All rights reserved" "Calculator module" "please mail to"; do
        grep -q "$words" <<<"$about" || fail "no '$words' in the English About box: $about"
      done
      ;;
    *)
      # (OCR reads the V of "Verbinden" as a Y at times.)
      for word in Aufteilen erbinden Info Beenden Datei; do
        grep -q "$word" <<<"$main" || fail "no '$word' in the German window: $main"
      done
      grep -q "Split" <<<"$main" && fail "English left in the German window: $main"
      grep -qi "Aufteilen ist fehlgeschlagen" <<<"$box" && grep -q "keine Datei" <<<"$box" || fail "German box: $box"
      grep -q "Verzeichnis nicht gefunden" <<<"$reason" || fail "German reason: $reason"
      for words in "Alle Rechte" "Programmierung" "Fehlerberichte"; do
        grep -q "$words" <<<"$about" || fail "no '$words' in the German About box: $about"
      done
      grep -q "please mail to" <<<"$about" && fail "English left in the German About box: $about"
      ;;
  esac
  stop_x
done
echo "1 passed, 0 failed"
