#!/usr/bin/env bash
# The program's own executable under a real X server (Xvfb), used with the
# keyboard only, as a user without a mouse would: access keys, Tab, arrows,
# Enter. Windows are told apart by their X11 role (each window's name); the
# message boxes and the name query have none.
#
#   koko_ohjelma.sh NOPSA kilpasarjat   start with no lists, a TV and an IM series
#   koko_ohjelma.sh NOPSA toiminnot     each of the four activities, one task each
#   koko_ohjelma.sh NOPSA tavat         Enter and Space on the focused button, and
#                                       typing over the value a field shows
#
# There is no window manager: Qt gives the focus to the window it activates
# itself, and going back to the main window is done with xdotool windowfocus,
# standing in for the window manager's Alt+Tab. Every wait is for a condition,
# with a time limit.
set -euo pipefail

ohjelma=$(realpath "$1")
kulku=$2
raja=${NOPSA_ODOTUS:-20}  # seconds for one condition

for tyokalu in Xvfb xdotool xprop xwininfo xwd; do
  command -v "$tyokalu" >/dev/null || { echo "missing: $tyokalu" >&2; exit 1; }
done

kansio=$(mktemp -d)
xvfb_pid=""
nopsa_pid=""
lopeta() {
  if [ -n "$nopsa_pid" ]; then kill "$nopsa_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "${NOPSA_SAILYTA:-}" ]; then echo "kept: $kansio" >&2; else rm -rf "$kansio"; fi
}
trap lopeta EXIT

# On a failure the screen is kept as an xwd picture, if a folder is given.
virhe() {
  echo "FAIL: $*" >&2
  if [ -n "${NOPSA_VIRHEKUVA:-}" ] && [ -n "${DISPLAY:-}" ]; then
    mkdir -p "$NOPSA_VIRHEKUVA"
    xwd -root -silent >"$NOPSA_VIRHEKUVA/$kulku.xwd" 2>/dev/null || true
  fi
  exit 1
}

# --- the X server -----------------------------------------------------------
# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$kansio/naytto" >"$kansio/xvfb.log" 2>&1 &
xvfb_pid=$!
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

# --- looking at windows -----------------------------------------------------
rooli() {  # the role of window $1, empty for none
  xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p'
}
fokus() {  # the window that has the keyboard focus
  xdotool getwindowfocus 2>/dev/null || true
}
nakyvat() {  # roles of the mapped windows, one a line ("-" for a window without one)
  local w r
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    r=$(rooli "$w")
    echo "${r:--}"
  done
}
on_nakyvissa() { nakyvat | grep -qx "$1"; }
ikkuna() {  # the id of the mapped window with role $1
  local w
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$(rooli "$w")" = "$1" ] && { echo "$w"; return; }
  done
}

# Waits until the command succeeds; fails the test with the given text.
odota() {  # odota "what" command...
  local mita=$1
  shift
  local loppu=$((SECONDS + raja))
  until "$@"; do
    [ $SECONDS -lt $loppu ] || virhe "waited in vain: $mita (visible: $(nakyvat | tr '\n' ' '))"
    sleep 0.05
  done
}

fokus_on() {  # the focused window has role $1
  local w
  w=$(fokus)
  [ -n "$w" ] && [ "$w" != 0 ] && [ "$(rooli "$w")" = "$1" ]
}
# A box of the program (a message or the name query): focused, no role, and
# not the box seen before (passed as $1).
laatikko_fokuksessa() {
  local w
  w=$(fokus)
  [ -n "$w" ] && [ "$w" != "${1:-}" ] && [ "$w" != 0 ] && [ -z "$(rooli "$w")" ] &&
    xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable'
}
odota_laatikko() {  # waits for a new box and prints its id
  odota "a message box" laatikko_fokuksessa "${1:-}"
  fokus
}

odota_fokus() { odota "focus in $1" fokus_on "$1"; }

nappaa() { xdotool key --clearmodifiers "$@"; }

# Goes back to the main window, as the window manager's Alt+Tab would.
paaikkunaan() {
  xdotool windowfocus --sync "$(ikkuna MainForm)"
  odota_fokus MainForm
}

kuva() { xwd -silent -id "$1" | md5sum; }
muuttuu() { [ "$(kuva "$1")" != "$2" ]; }
# Presses the keys in window $1 and waits until its picture changes.
vastaa() {
  local w=$1
  shift
  local ennen
  ennen=$(kuva "$w")
  nappaa "$@"
  odota "window $(rooli "$w") to show the answer" muuttuu "$w" "$ennen"
}

naytto_valmis() { [ -s "$kansio/naytto" ] && [ "$(tail -c 1 "$kansio/naytto" | od -An -c | tr -d ' ')" = '\n' ]; }
odota "Xvfb to start" naytto_valmis
DISPLAY=":$(cat "$kansio/naytto")"
export DISPLAY

# --- the program ------------------------------------------------------------
cp "$ohjelma" "$kansio/nopsa"
kaynnista() {
  (cd "$kansio" && exec ./nopsa >"$kansio/nopsa.log" 2>&1) &
  nopsa_pid=$!
}
odota_loppu() {
  local loppu=$((SECONDS + raja))
  while kill -0 "$nopsa_pid" 2>/dev/null; do
    [ $SECONDS -lt $loppu ] || virhe "the program did not end when its main window was closed"
    sleep 0.05
  done
  wait "$nopsa_pid" || virhe "the program ended with status $?"
  nopsa_pid=""
}

oletuslista() {  # the default best list, as the program writes it
  local i
  for ((i = 0; i < 100; i++)); do printf -- '- - - - - - - - - - - - - - - - - - - -\r\n0\r\n'; done
}

sama_kuin_oletus() { cmp -s "$kansio/$1" <(oletuslista); }

tunniste() { stat -c '%s %Y %y' "$1" && md5sum <"$1"; }

# Closes the program from its main window; both lists must be as they were
# written before the start.
lopeta_listat_ennallaan() {
  paaikkunaan
  nappaa alt+s
  odota_loppu
  sama_kuin_oletus LaskuA.dat || virhe "LaskuA.dat changed"
  sama_kuin_oletus LaskuB.dat || virhe "LaskuB.dat changed"
}

kilpasarjat() {
  kaynnista
  # No lists: one message for each, before anything else is shown.
  local eka
  eka=$(odota_laatikko)
  if on_nakyvissa MainForm || on_nakyvissa AboutBox; then virhe "a window came before the list messages"; fi
  nappaa Return
  odota_laatikko "$eka" >/dev/null
  nappaa Return

  # The About window, then the main window once it is closed. By the time the
  # About window is up, each list was rebuilt and written after its message.
  odota_fokus AboutBox
  sama_kuin_oletus LaskuA.dat || virhe "LaskuA.dat is not the default list"
  sama_kuin_oletus LaskuB.dat || virhe "LaskuB.dat is not the default list"
  local tv_alussa
  tv_alussa=$(tunniste "$kansio/LaskuB.dat")
  if on_nakyvissa MainForm; then virhe "the main window came before the About window was closed"; fi
  nappaa alt+o
  odota_fokus MainForm
  if on_nakyvissa AboutBox; then virhe "the About window stayed"; fi

  # TV series, addition: the first question is 0 + 0; the wrong answer 1 ends
  # the series at once with 0 points, which reach no list.
  nappaa alt+t
  odota_fokus LaskuLajiForm
  nappaa alt+j
  odota_fokus KysymysForm
  nappaa ctrl+a 1 Return

  # IM series, subtraction of three one-digit numbers: the answer 0 is right
  # for a quarter of the questions, so 100 tasks answered 0 all but surely
  # score above the default list's zeros. (A TV name query would have blocked
  # the main window here.)
  paaikkunaan
  nappaa alt+i
  odota_fokus LaskuForm
  # The window opens with the focus on the chosen operation; one item down.
  # (Should that window's focus order change, the entry below reads "(+) "
  # or the like, and the test says so.)
  nappaa Down
  nappaa alt+j
  odota_fokus LukuForm
  nappaa ctrl+a 1 0 0 alt+j
  odota_fokus KysymysForm
  nappaa ctrl+a 0
  local i
  for ((i = 0; i < 10; i++)); do
    xdotool key --delay 15 Return Return Return Return Return Return Return Return Return Return
  done
  local kysely
  kysely=$(odota_laatikko)
  xdotool type --delay 20 "Testaaja"
  nappaa Return
  # The rank message.
  odota_laatikko "$kysely" >/dev/null
  nappaa Return

  paaikkunaan
  nappaa alt+s
  odota_loppu

  # LaskuA.dat: the new entry at rank 1 above 99 default entries, CR LF ends.
  local pisteet
  pisteet=$(sed -n '2s/\r$//p' "$kansio/LaskuA.dat")
  if ! [[ "$pisteet" =~ ^[1-9][0-9]*$ ]] || [ "$pisteet" -gt 103 ]; then virhe "odd IM score: '$pisteet'"; fi
  cmp -s "$kansio/LaskuA.dat" <(printf '(-) Testaaja                 \r\n%s\r\n' "$pisteet"
                                oletuslista | head -n 198) ||
    virhe "LaskuA.dat does not hold the new entry above the default entries"
  if [ "$(tunniste "$kansio/LaskuB.dat")" != "$tv_alussa" ]; then virhe "LaskuB.dat was rewritten"; fi
  echo "IM score $pisteet at rank 1; LaskuB.dat untouched"
}

toiminnot() {
  oletuslista >"$kansio/LaskuA.dat"
  oletuslista >"$kansio/LaskuB.dat"
  kaynnista
  odota_fokus AboutBox
  nappaa alt+o
  odota_fokus MainForm

  # Basic exercises: the focus starts on "Sulje"; three Tabs reach the answer.
  nappaa alt+a
  odota_fokus AlkeetForm
  nappaa Tab Tab Tab ctrl+a 5
  vastaa "$(ikkuna AlkeetForm)" alt+o

  # Multiplication drill with the first settings: table 1, factors up to 1.
  paaikkunaan
  nappaa alt+k
  odota_fokus KertoTauluForm
  nappaa alt+j
  odota_fokus KysymysForm
  nappaa ctrl+a 1
  vastaa "$(ikkuna KysymysForm)" Return

  # TV series: 0 + 0.
  paaikkunaan
  nappaa alt+t
  odota_fokus LaskuLajiForm
  nappaa alt+j
  odota_fokus KysymysForm
  nappaa ctrl+a 0
  vastaa "$(ikkuna KysymysForm)" Return

  # IM series of the first 10 tasks.
  paaikkunaan
  nappaa alt+i
  odota_fokus LaskuForm
  nappaa alt+j
  odota_fokus LukuForm
  nappaa alt+j
  odota_fokus KysymysForm
  vastaa "$(ikkuna KysymysForm)" Return

  # No series ended, so neither list changed.
  lopeta_listat_ennallaan
  echo "all four activities answered"
}

# Waits until the picture of window $1 stays the same for a moment: the keys
# sent before are handled.
ei_muutu() {
  local ennen
  ennen=$(kuva "$1")
  sleep 0.3
  [ "$(kuva "$1")" = "$ennen" ]
}

tavat() {
  oletuslista >"$kansio/LaskuA.dat"
  oletuslista >"$kansio/LaskuB.dat"
  kaynnista
  # Enter on the About window's OK, then on the main window's third button.
  odota_fokus AboutBox
  nappaa Return
  odota_fokus MainForm
  nappaa Tab Tab Return
  odota_fokus LaskuLajiForm
  # Space on "Jatka", two buttons back from the operation chosen first.
  nappaa shift+Tab shift+Tab space
  odota_fokus KysymysForm

  # The first TV question is 0 + 0 and the box shows 0: "-5" typed over it is
  # the answer -5, given by Enter on "OK". It is wrong, so the series has
  # ended with 0 points, and Enter in the box starts it again. Had the box read
  # "0-5", that is 0, the answer would have been right and the second answer,
  # 9999, would have ended the series with a point and a name query.
  local kysymys
  kysymys=$(ikkuna KysymysForm)
  nappaa minus 5 Tab Tab
  vastaa "$kysymys" Return
  nappaa shift+Tab shift+Tab 9 9 9 9 Return
  odota "the question window to settle" ei_muutu "$kysymys"
  if laatikko_fokuksessa; then virhe "the answer -5 to 0 + 0 was taken as right"; fi

  # IM series: Space on the main window's button. In the task count dialog 7
  # is typed, with the caret after it; the user goes to the settings window
  # and back (Alt+Tab), so the focus comes back to the count, and the count
  # typed then replaces the 7. Enter on "Jatka" starts the series. The answer
  # -1 to every sum of digits is wrong, so after exactly 20 answers the series
  # has ended without a result, and "&Uudelleen" (Alt+U) starts it again; had
  # the count read "720", that is 100, Alt+U would do nothing.
  paaikkunaan
  nappaa Tab space
  odota_fokus LaskuForm
  nappaa alt+j
  odota_fokus LukuForm
  nappaa 7
  xdotool windowfocus --sync "$(ikkuna LaskuForm)"
  odota_fokus LaskuForm
  xdotool windowfocus --sync "$(ikkuna LukuForm)"
  odota_fokus LukuForm
  nappaa 2 0 Tab Return
  odota_fokus KysymysForm
  nappaa minus 1
  xdotool key --delay 15 Return Return Return Return Return Return Return Return Return Return
  xdotool key --delay 15 Return Return Return Return Return Return Return Return Return Return
  # Off the box, whose blinking caret would change the picture by itself.
  nappaa Tab Tab
  odota "the question window to settle" ei_muutu "$kysymys"
  vastaa "$kysymys" alt+u

  lopeta_listat_ennallaan
  echo "buttons pressed by Enter and Space; typed values replaced the shown ones"
}

case "$kulku" in
  kilpasarjat | toiminnot | tavat) "$kulku" ;;
  *) virhe "unknown run: $kulku" ;;
esac
