#!/usr/bin/env bash
# The program's own executable under a real X server (Xvfb), used with the
# keyboard only, as a user without a mouse would: access keys, Tab, arrows,
# Enter. Windows are told apart by their X11 role (each window's name); the
# message boxes and the name query have none.
#
#   koko_ohjelma.sh NOPSA kilpasarjat   start with no lists, a TV and an IM series
#   koko_ohjelma.sh NOPSA toiminnot     each of the four activities, one task each
#   koko_ohjelma.sh NOPSA ruudunlukija  a TV series as a screen reader is offered it
#
# There is no window manager: Qt gives the focus to the window it activates
# itself, and going back to the main window is done with xdotool windowfocus,
# standing in for the window manager's Alt+Tab. Every wait is for a condition,
# with a time limit.
set -euo pipefail

ohjelma=$(realpath "$1")
kulku=$2
raja=${NOPSA_ODOTUS:-20}  # seconds for one condition

# The screen reader's run brings a session bus of its own, on which the
# accessibility bus starts when it is asked for: no desktop is needed around
# it, and nothing of it outlives the run.
if [ "$kulku" = ruudunlukija ] && [ -z "${NOPSA_OMA_VAYLA:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "missing: dbus-run-session" >&2; exit 1; }
  NOPSA_OMA_VAYLA=1 exec timeout -k 5 160 dbus-run-session -- bash "$0" "$@"
fi

for tyokalu in Xvfb xdotool xprop xwininfo xwd; do
  command -v "$tyokalu" >/dev/null || { echo "missing: $tyokalu" >&2; exit 1; }
done

kansio=$(mktemp -d)
xvfb_pid=""
nopsa_pid=""
kuuntelija_pid=""
lopeta() {
  if [ -n "$kuuntelija_pid" ]; then kill "$kuuntelija_pid" 2>/dev/null || true; fi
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

# Starts the program with both lists at their defaults, so no message comes,
# and closes the About window.
kaynnista_oletuslistoin() {
  oletuslista >"$kansio/LaskuA.dat"
  oletuslista >"$kansio/LaskuB.dat"
  kaynnista
  odota_fokus AboutBox
  nappaa alt+o
  odota_fokus MainForm
}

toiminnot() {
  kaynnista_oletuslistoin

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

  paaikkunaan
  nappaa alt+s
  odota_loppu
  # No series ended, so neither list changed.
  sama_kuin_oletus LaskuA.dat || virhe "LaskuA.dat changed"
  sama_kuin_oletus LaskuB.dat || virhe "LaskuB.dat changed"
  echo "all four activities answered"
}

# What a screen reader is offered, as the accessibility bus carries it: the
# focused control and the notifications, written one event a line by the
# listener beside this script (event, role, name, description and the roles
# above the object, tab-separated).
ruudunlukija() {
  local kuultu="$kansio/kuultu.txt" python=/usr/bin/python3
  "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    virhe "missing: python3-gi with gir1.2-atspi-2.0"
  # The desktop's switch that tells programs a screen reader is in use; it
  # starts the accessibility bus.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null || virhe "no accessibility bus"
  "$python" "$(dirname "$0")/kuuntelija.py" "$kuultu" 150 &
  kuuntelija_pid=$!
  odota "the listener to start" grep -qsx READY "$kuultu"
  kuulee() { grep -qP -- "$1" "$kuultu"; }

  kaynnista_oletuslistoin
  nappaa alt+t
  odota_fokus LaskuLajiForm
  nappaa alt+j
  odota_fokus KysymysForm
  # The window opens on the answer box, which carries the first question. A
  # frame between it and the window would be taken for a window of its own.
  odota "the answer box with the first question" kuulee \
    '^object:state-changed:focused\ttext\tVastaus:\t1\. Paljonko on 0 \+ 0 \?\tapplication/filler/panel$'
  nappaa ctrl+a 0 Return
  odota "the mark and the next question" kuulee \
    '^object:state-changed:showing\tnotification\tOikein\. Pisteet yhteensä: 1\. 2\. Paljonko on \d+ \+ \d+ \?\t'
  # No key now: after ten seconds the clock checks the answer 999 by itself.
  nappaa ctrl+a 9 9 9
  odota "the clock's check" kuulee \
    '^object:state-changed:showing\tnotification\tVäärin\. Oikea vastaus: \d+\. Pisteet yhteensä: 1\. Vastasit jo kaikkiin kysymyksiin\.\t'
  # The point reaches the list; the name is refused.
  odota_laatikko >/dev/null
  nappaa Escape
  if [ "$(grep -c $'\tnotification\t' "$kuultu")" -ne 2 ]; then
    virhe "more than one message an answer: $(grep $'\tnotification\t' "$kuultu")"
  fi

  paaikkunaan
  nappaa alt+s
  odota_loppu
  echo "heard: $(grep $'\tnotification\t' "$kuultu" | cut -f3 | tr '\n' '|')"
}

case "$kulku" in
  kilpasarjat | toiminnot | ruudunlukija) "$kulku" ;;
  *) virhe "unknown run: $kulku" ;;
esac
