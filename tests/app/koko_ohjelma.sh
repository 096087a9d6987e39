#!/usr/bin/env bash
# The program's own executable under a real X server (Xvfb), used with the
# keyboard only, as a user without a mouse would: access keys, Tab, arrows,
# Enter. Windows are told apart by their X11 role (each window's name); the
# message boxes and the name query have none.
#
#   koko_ohjelma.sh NOPSA kilpasarjat   start with no lists, a TV and an IM series
#   koko_ohjelma.sh NOPSA toiminnot     each of the four activities, one task each
#   koko_ohjelma.sh NOPSA lopetus KOHTA a stop signal while KOHTA is on screen:
#       alkuviesti, tietoja, nimikysely, sijaviesti, asetusviesti, tehtavamaara,
#       virhelaatikko, ikkunat
#   koko_ohjelma.sh NOPSA naytto_katoaa the X server goes away after a result
#   koko_ohjelma.sh NOPSA kaksi_kopiota two copies from one folder, both record
#   koko_ohjelma.sh NOPSA sarja_pysyy   the other windows used while a series runs
#   koko_ohjelma.sh NOPSA tavat         Enter and Space on the focused button, and
#                                       typing over the value a field shows
#   koko_ohjelma.sh NOPSA ruudunlukija  a TV series as a screen reader is offered it
#   koko_ohjelma.sh NOPSA orca [LOG]    every activity heard through Orca; what was
#                                        spoken, with its times, is written to LOG
#
# There is no window manager: Qt gives the focus to the window it activates
# itself, and going back to the main window is done with xdotool windowfocus,
# standing in for the window manager's Alt+Tab. Every wait is for a condition,
# with a time limit.
set -euo pipefail

ohjelma=$(realpath "$1")
kulku=$2
kohta=${3:-}
raja=${NOPSA_ODOTUS:-20}  # seconds for one condition

# The screen reader's run brings a session bus of its own, on which the
# accessibility bus starts when it is asked for: no desktop is needed around
# it, and nothing of it outlives the run.
if { [ "$kulku" = ruudunlukija ] || [ "$kulku" = orca ]; } && [ -z "${NOPSA_OMA_VAYLA:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "missing: dbus-run-session" >&2; exit 1; }
  NOPSA_OMA_VAYLA=1 exec timeout -k 5 "$([ "$kulku" = orca ] && echo 300 || echo 160)" \
    dbus-run-session -- bash "$0" "$@"
fi

for tyokalu in Xvfb xdotool xprop xwininfo xwd; do
  command -v "$tyokalu" >/dev/null || { echo "missing: $tyokalu" >&2; exit 1; }
done

kansio=$(mktemp -d)
xvfb_pid=""
nopsa_pid=""
kuuntelija_pid=""
orca_pid=""
xvfb_lukko="${TMPDIR:-/tmp}/nopsa-xvfb.lock"
# Stops the X server and waits until it is gone. A server still shutting down
# can remove the display's socket that a new one has just made, so servers
# start and stop one at a time.
pysayta_xvfb() {
  [ -n "$xvfb_pid" ] || return 0
  (
    flock 9
    kill "$xvfb_pid" 2>/dev/null || true
    while kill -0 "$xvfb_pid" 2>/dev/null; do sleep 0.02; done
  ) 9>"$xvfb_lukko"
  xvfb_pid=""
}
lopeta() {
  exec 9>&-  # the start's hold on the lock, if the run ends before it let go
  if [ -n "$kuuntelija_pid" ]; then kill "$kuuntelija_pid" 2>/dev/null || true; fi
  if [ -n "$orca_pid" ]; then kill "$orca_pid" 2>/dev/null || true; fi
  if [ -n "$nopsa_pid" ]; then kill "$nopsa_pid" 2>/dev/null || true; fi
  pysayta_xvfb
  if [ -n "${NOPSA_SAILYTA:-}" ]; then echo "kept: $kansio" >&2; else rm -rf "$kansio"; fi
}
trap lopeta EXIT

# On a failure the screen is kept as an xwd picture, if a folder is given.
virhe() {
  echo "FAIL: $*" >&2
  if [ -s "$kansio/nopsa.log" ]; then
    echo "--- the program said:" >&2
    tail -n 20 "$kansio/nopsa.log" >&2
  fi
  if [ -s "$kansio/xvfb.log" ]; then
    echo "--- the X server said:" >&2
    tail -n 20 "$kansio/xvfb.log" >&2
  fi
  if [ -n "${NOPSA_VIRHEKUVA:-}" ] && [ -n "${DISPLAY:-}" ]; then
    mkdir -p "$NOPSA_VIRHEKUVA"
    xwd -root -silent >"$NOPSA_VIRHEKUVA/$kulku.xwd" 2>/dev/null || true
  fi
  exit 1
}

# --- the X server -----------------------------------------------------------
# Each run takes a display number of its own, the first that no server holds.
# Xvfb is not left to find one itself (-displayfd): looking, it removes the
# socket of every display in use that it passes, and a server running beside
# it then takes no more connections. The tests running side by side choose
# theirs one at a time, under a lock that is let go once the display answers.
aloita_xvfb() {
  exec 9>"$xvfb_lukko"
  flock 9
  local numero=10
  while [ -e "/tmp/.X$numero-lock" ] || [ -e "/tmp/.X11-unix/X$numero" ]; do
    numero=$((numero + 1))
  done
  echo "$numero" >"$kansio/naytto"
  # -noreset: an X server resets when its last client goes, and a program that
  # connects in that moment is turned away; the checks' own tools come and go.
  Xvfb ":$numero" -screen 0 1024x768x24 -nolisten tcp -noreset 9>&- >"$kansio/xvfb.log" 2>&1 &
  xvfb_pid=$!
}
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

naytto_vastaa() { xwininfo -root -display ":$(cat "$kansio/naytto")" >/dev/null 2>&1; }
# A server that cannot start (its number taken meanwhile by a run outside the
# lock) is given up for the next number.
for yritys in 1 2 3; do
  aloita_xvfb
  loppu=$((SECONDS + raja))
  while ! naytto_vastaa && kill -0 "$xvfb_pid" 2>/dev/null && [ $SECONDS -lt $loppu ]; do
    sleep 0.05
  done
  exec 9>&-
  naytto_vastaa && break
  [ "$yritys" -lt 3 ] || virhe "no display answers"
  pysayta_xvfb
done
DISPLAY=":$(cat "$kansio/naytto")"
export DISPLAY

# --- the program ------------------------------------------------------------
cp "$ohjelma" "$kansio/nopsa"
# The program has a window of its own on the display, or has ended.
kaynnistynyt() {
  ! kill -0 "$nopsa_pid" 2>/dev/null || [ -n "$(xdotool search --pid "$nopsa_pid" 2>/dev/null)" ]
}
# Starts the program and waits until it is on the display. Now and then, on a
# loaded machine, a display that has just answered turns a new program away
# ("could not connect to display"); the program is then started once more.
kaynnista() {
  local yritys
  for yritys in 1 2; do
    (cd "$kansio" && exec ./nopsa >"$kansio/nopsa.log" 2>&1) &
    nopsa_pid=$!
    odota "the program to reach the display" kaynnistynyt
    if kill -0 "$nopsa_pid" 2>/dev/null || ! grep -qs "could not connect to display" "$kansio/nopsa.log"; then
      return
    fi
    wait "$nopsa_pid" || true
    echo "the display turned the program away; starting it again" >&2
  done
}
# Waits until the program $1 has ended, with status 0 unless $2 is "any".
odota_prosessin_loppu() {
  local loppu=$((SECONDS + raja))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -lt $loppu ] || virhe "the program $1 did not end"
    sleep 0.05
  done
  local tila=0
  wait "$1" || tila=$?
  [ "$tila" -eq 0 ] || [ "${2:-}" = any ] || virhe "the program $1 ended with status $tila"
}
odota_loppu() {
  odota_prosessin_loppu "$nopsa_pid" "${1:-}"
  nopsa_pid=""
}

# Sends the stop signal $1 and checks that the program ends within a second,
# as closing its main window ends it.
pysayta() {
  local alku=$EPOCHREALTIME
  kill -s "$1" "$nopsa_pid"
  local i
  for ((i = 0; i < 100; i++)); do
    kill -0 "$nopsa_pid" 2>/dev/null || break
    sleep 0.01
  done
  kill -0 "$nopsa_pid" 2>/dev/null && virhe "the program still ran a second after $1"
  wait "$nopsa_pid" || virhe "the program ended with status $? after $1"
  nopsa_pid=""
  awk -v alku="$alku" -v loppu="$EPOCHREALTIME" -v s="$1" \
    'BEGIN { printf "ended %.2f s after %s\n", loppu - alku, s }'
}

suljettu() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Records a TV result of 1 point under the name $1: the name query answered,
# then the rank message, which stays up; prints the rank message's id.
tv_tulos_nimella() {
  tv_tulokseen
  local kysely
  kysely=$(odota_laatikko)
  xdotool type --delay 20 "$1"
  nappaa Return
  odota_laatikko "$kysely"
}

# The same, and the rank message answered.
tv_tulos_kirjattu() {
  local viesti
  viesti=$(tv_tulos_nimella "$1")
  nappaa Return
  odota "the rank message to close" suljettu "$viesti"
}

oletuslista() {  # the default best list, as the program writes it
  local i
  for ((i = 0; i < 100; i++)); do printf -- '- - - - - - - - - - - - - - - - - - - -\r\n0\r\n'; done
}

sama_kuin_oletus() { cmp -s "$kansio/$1" <(oletuslista); }

# The first entries of a list file, for a failure's message.
alku() { head -n 6 "$kansio/$1" | tr '\r\n' '|~'; }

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

  # No series ended, so neither list changed.
  lopeta_listat_ennallaan
  echo "all four activities answered"
}

# The first TV question of a fresh run is 0 + 0; "0" then "999" (more than two
# small numbers make) ends the series with 1 point, which reaches the default
# list: the name query comes up.
tv_tulokseen() {
  nappaa alt+t
  odota_fokus LaskuLajiForm
  nappaa alt+j
  odota_fokus KysymysForm
  nappaa ctrl+a 0 Return
  nappaa ctrl+a 9 9 9 Return
}

# A list of the default entries with one "(+) " entry of 1 point at the top.
tv_lista_nimella() {
  printf '(+) %-25s\r\n1\r\n' "$1"
  oletuslista | head -n 198
}

lopetus() {
  local signaali=SIGTERM
  case "$kohta" in
    alkuviesti)
      kaynnista
      odota_laatikko >/dev/null
      pysayta SIGTERM
      # The first list was rebuilt after its box closed, the second without one.
      sama_kuin_oletus LaskuA.dat || virhe "LaskuA.dat is not the default list"
      sama_kuin_oletus LaskuB.dat || virhe "LaskuB.dat is not the default list"
      grep -q "LaskuB.dat on hävinnyt" "$kansio/nopsa.log" ||
        virhe "the second start-up message was not told on standard error"
      echo "stopped during the first start-up message"
      return
      ;;
  esac
  oletuslista >"$kansio/LaskuA.dat"
  oletuslista >"$kansio/LaskuB.dat"
  kaynnista
  odota_fokus AboutBox
  case "$kohta" in
    tietoja)
      pysayta SIGINT
      sama_kuin_oletus LaskuB.dat || virhe "LaskuB.dat changed"
      ;;
    nimikysely)
      nappaa alt+o
      odota_fokus MainForm
      tv_tulokseen
      odota_laatikko >/dev/null
      xdotool type --delay 20 "Aino"
      pysayta SIGHUP
      # The query was up: it counts as refused, and the list stays as it was.
      sama_kuin_oletus LaskuB.dat || virhe "LaskuB.dat changed"
      ;;
    sijaviesti)
      nappaa alt+o
      odota_fokus MainForm
      tv_tulos_nimella Aino >/dev/null
      pysayta SIGTERM
      cmp -s "$kansio/LaskuB.dat" <(tv_lista_nimella Aino) || virhe "LaskuB.dat lacks the result: $(alku LaskuB.dat)"
      ;;
    asetusviesti)
      nappaa alt+o
      odota_fokus MainForm
      nappaa alt+i
      odota_fokus LaskuForm
      # From the operation group to the second and third digit fields: one
      # operand left, which the settings check corrects with its message.
      nappaa Tab Tab Tab ctrl+a 0 Tab ctrl+a 0 alt+n
      odota_laatikko >/dev/null
      pysayta SIGTERM
      ;;
    tehtavamaara)
      nappaa alt+o
      odota_fokus MainForm
      nappaa alt+i
      odota_fokus LaskuForm
      nappaa alt+j
      odota_fokus LukuForm
      pysayta SIGTERM
      ;;
    virhelaatikko)
      # A score that is no number at rank 1: the answer check that meets it,
      # run by the OK button beside the answer box, ends in the application's
      # error box.
      { printf 'Rikki\r\nabc\r\n'; oletuslista | tail -n 198; } >"$kansio/LaskuB.dat"
      nappaa alt+o
      odota_fokus MainForm
      nappaa alt+t
      odota_fokus LaskuLajiForm
      nappaa alt+j
      odota_fokus KysymysForm
      nappaa ctrl+a 0 Return
      nappaa ctrl+a 9 9 9 Tab Tab space
      odota_laatikko >/dev/null
      pysayta SIGTERM
      ;;
    ikkunat)
      # A result recorded, and the main, settings and question windows open.
      nappaa alt+o
      odota_fokus MainForm
      tv_tulos_kirjattu Aino
      paaikkunaan
      nappaa alt+i
      odota_fokus LaskuForm
      pysayta SIGTERM
      cmp -s "$kansio/LaskuB.dat" <(tv_lista_nimella Aino) || virhe "LaskuB.dat lacks the result: $(alku LaskuB.dat)"
      ;;
    *) virhe "unknown box: $kohta" ;;
  esac
  echo "stopped while $kohta was on screen"
}

# A logout that closes the display: no box can be shown any more, and the
# result recorded before is written all the same.
naytto_katoaa() {
  # Nothing is taken down when Qt ends the program at a lost display.
  export ASAN_OPTIONS=detect_leaks=0
  kaynnista_oletuslistoin
  tv_tulos_kirjattu Aino
  pysayta_xvfb
  # Qt ends the program with its own status when the display goes.
  odota_loppu any
  cmp -s "$kansio/LaskuB.dat" <(tv_lista_nimella Aino) || virhe "LaskuB.dat lacks the result: $(alku LaskuB.dat)"
  echo "display gone: the recorded result was written"
}

# The window with role $2 of the process $1.
ikkuna_prosessin() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" --name . 2>/dev/null); do
    [ "$(rooli "$w")" = "$2" ] && { echo "$w"; return; }
  done
}
on_prosessin_ikkuna() { [ -n "$(ikkuna_prosessin "$1" "$2")" ]; }
fokus_ikkunassa() { [ "$(fokus)" = "$1" ]; }
paaikkunaan_prosessin() {
  local w
  w=$(ikkuna_prosessin "$1" MainForm)
  [ -n "$w" ] || virhe "no main window of process $1"
  xdotool windowfocus --sync "$w"
  odota "focus in the main window of $1" fokus_ikkunassa "$w"
}

# Two copies started from one folder: each records a TV result while the
# other runs, and the one that ends last keeps the other's result.
kaksi_kopiota() {
  local ensimmainen toinen
  kaynnista_oletuslistoin
  ensimmainen=$nopsa_pid
  tv_tulos_kirjattu Eka

  kaynnista
  toinen=$nopsa_pid
  odota "the second copy's About window" on_prosessin_ikkuna "$toinen" AboutBox
  odota_fokus AboutBox
  nappaa alt+o
  odota_fokus MainForm
  tv_tulos_kirjattu Toka

  paaikkunaan_prosessin "$ensimmainen"
  nappaa alt+s
  odota_prosessin_loppu "$ensimmainen"
  cmp -s "$kansio/LaskuB.dat" <(tv_lista_nimella Eka) || virhe "the first copy did not write its result: $(alku LaskuB.dat)"
  paaikkunaan_prosessin "$toinen"
  nappaa alt+s
  odota_prosessin_loppu "$toinen"
  nopsa_pid=""
  # Equal scores: the entry already in the file stays above.
  cmp -s "$kansio/LaskuB.dat" <(printf '(+) %-25s\r\n1\r\n(+) %-25s\r\n1\r\n' Eka Toka
                                oletuslista | head -n 196) ||
    virhe "LaskuB.dat does not hold both copies' results: $(alku LaskuB.dat)"
  sama_kuin_oletus LaskuA.dat || virhe "LaskuA.dat changed"
  echo "both copies' results kept"
}

# A TV series, 0 + 0 on screen, while the IM command and its sample rewrite
# the series kind, the clock and the operands: the series goes on as the TV
# series it was, and its result goes to the TV list.
sarja_pysyy() {
  kaynnista_oletuslistoin
  nappaa alt+t
  odota_fokus LaskuLajiForm
  nappaa alt+j
  odota_fokus KysymysForm
  paaikkunaan
  nappaa alt+i
  odota_fokus LaskuForm
  nappaa alt+n
  xdotool windowfocus --sync "$(ikkuna KysymysForm)"
  odota_fokus KysymysForm
  # The answer box still has the focus the series gave it.
  nappaa ctrl+a 0 Return ctrl+a 9 9 9 Return
  local kysely viesti
  kysely=$(odota_laatikko)
  xdotool type --delay 20 "Sarja"
  nappaa Return
  viesti=$(odota_laatikko "$kysely")
  nappaa Return
  odota "the rank message to close" suljettu "$viesti"
  paaikkunaan
  nappaa alt+s
  odota_loppu
  cmp -s "$kansio/LaskuB.dat" <(tv_lista_nimella Sarja) || virhe "the TV list lacks the result"
  sama_kuin_oletus LaskuA.dat || virhe "LaskuA.dat changed"
  echo "the TV series kept its kind and list"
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
  # The window, named by its first question, opens on the answer box. A frame
  # between the box and the window would be taken for a window of its own.
  odota "the answer box" kuulee \
    '^object:state-changed:focused\ttext\tVastaus\tEnter tarkistaa\tapplication/frame/panel$'
  nappaa ctrl+a 0 Return
  odota "the mark and the next question" kuulee \
    '^object:state-changed:showing\tnotification\t\d+ plus \d+\? Oikein\. Pisteet 1\.\t'
  # No key now: after ten seconds the clock checks the answer 999 by itself.
  nappaa ctrl+a 9 9 9
  odota "the clock's check" kuulee \
    '^object:state-changed:showing\tnotification\tVäärin, oikea vastaus \d+\. Vastasit jo kaikkiin kysymyksiin\. Pisteet 1\. Enter aloittaa sarjan uudelleen\.\t'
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

# --- Orca --------------------------------------------------------------------
# Orca 43 in Finnish at its default rate, with speech-dispatcher, whose generic
# module gives each message to orca_puhuja.sh: espeak-ng renders it and it
# lasts as long as its sound would, so a message cut by the next one is cut
# where a voice would be. The listener writes, with times, what the program
# showed the screen reader; the puhe log what was spoken.
orcan_ymparisto() {
  export HOME="$kansio/koti" XDG_CONFIG_HOME="$kansio/koti/.config"
  export XDG_DATA_HOME="$kansio/koti/.local/share" XDG_RUNTIME_DIR="$kansio/ajo"
  # The speech's sound files too stay in the run's folder, also those of a
  # message whose player speech-dispatcher kills.
  export TMPDIR="$kansio/tmp"
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # A Finnish locale of the run's own, so that Orca speaks Finnish.
  mkdir -p "$kansio/kieli"
  localedef -i fi_FI -f UTF-8 "$kansio/kieli/fi_FI.UTF-8" 2>/dev/null ||
    [ -d "$kansio/kieli/fi_FI.UTF-8" ] || virhe "no Finnish locale (package locales)"
  export LOCPATH="$kansio/kieli" LANG=fi_FI.UTF-8 LANGUAGE=fi
  local puhuja
  puhuja=$(realpath "$(dirname "$0")/orca_puhuja.sh")
  # speech-dispatcher's own settings with the one module; rate 0 (Orca's
  # default) is espeak-ng's normal rate of its module, 170 words a minute.
  sed -e '/^ *Include/d' /etc/speech-dispatcher/speechd.conf >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  cat >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "puhuja" "sd_generic" "puhuja.conf"
DefaultModule puhuja
DefaultLanguage "fi"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/puhuja.conf" <<CONF
GenericExecuteSynth "printf %s \'\$DATA\' | $puhuja $puhe \$RATE"
GenericLanguage "fi" "fi" "utf-8"
AddVoice "fi" "MALE1" "fi"
DefaultVoice "fi"
GenericRateAdd 170
GenericRateMultiply 100
GenericRateForceInteger 1
CONF
}

puhuttu() { grep -qP -- "$1" "$puhe"; }
# The last question spoken, as bc reckons it: "3 plus 4?" -> "3 + 4".
viimeinen_kysymys() {
  grep -oP '^alku\t[^\t]*\t[^\t]*\t\K.*\?' "$puhe" | tail -n 1 | grep -oP '[-0-9,][-0-9, a-z]*(?=\?)' |
    sed -e 's/miinus /-/g; s/ plus / + /g; s/ kertaa / * /g; s/ jaettuna / \/ /g; s/,/./g'
}
oikea_vastaus() {
  local lauseke
  lauseke=$(viimeinen_kysymys)
  echo "scale=1; $lauseke" | bc | sed -e 's/\.0$//; s/\./,/'
}
# Waits until what is spoken stops for a moment, as a pupil waits for the
# question's end, then answers it right.
kuuntele() {
  local rivit=-1
  while [ "$rivit" != "$(wc -l <"$puhe")" ] || [ "$(tail -n 1 "$puhe" | cut -f1)" = alku ]; do
    rivit=$(wc -l <"$puhe")
    sleep 0.7
  done
}
# The pupil answers with a short pause before Enter (NOPSA_ORCA_TAUKO seconds,
# 0.3 by default), and the run waits until the check has been told.
vastaa_oikein() {
  kuuntele
  xdotool type --delay 60 "$(oikea_vastaus)"
  sleep "${NOPSA_ORCA_TAUKO:-0.3}"
  local ennen
  ennen=$(ilmoituksia)
  merkitse "vastaus"
  nappaa Return
  odota_ilmoitusta "$ennen"
}
ilmoituksia() { grep -c $'\tnotification\t' "$kuultu" || true; }
enemman_ilmoituksia() { [ "$(ilmoituksia)" -gt "$1" ]; }
# Waits until the program has told more than $1 notifications.
odota_ilmoitusta() {
  local raja=30
  odota "a notification" enemman_ilmoituksia "$1"
}
merkitse() { printf 'teko\t%s\t%s\n' "$(date +%s.%N)" "$1" >>"$puhe"; }

# From a set-up window, once what it says is heard, into the question window.
kysymysikkunaan() {
  kuuntele
  merkitse "kysymysikkuna"
  nappaa alt+j
  odota_fokus KysymysForm
}

# Waits until the clock has checked a task by itself.
kellon_tarkistus() {
  merkitse "kello"
  odota_ilmoitusta "$(ilmoituksia)"
}

# A competition series' end whose points reach the list: the name is refused.
nimi_kieltaen() {
  local kysely
  kysely=$(odota_laatikko)
  kuuntele
  nappaa Escape
  paaikkunaan
}

# The TV series: three right answers, then the clock's check.
orca_TV() {
  merkitse "TV"
  nappaa alt+t
  odota_fokus LaskuLajiForm
  kysymysikkunaan
  local i
  for i in 1 2 3; do vastaa_oikein; done
  kellon_tarkistus
  nimi_kieltaen
}

# The IM series of 5 tasks, with the clock at 15 seconds: the clock's box is
# seven steps back from the chosen operation, the seconds one step on. After
# three right answers the clock checks the fourth task by itself, and a key
# pressed just then, meant for the question it took away, answers nothing.
orca_IM() {
  merkitse "IM"
  nappaa alt+i
  odota_fokus LaskuForm
  nappaa shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space Tab ctrl+a 1 5
  nappaa alt+j
  odota_fokus LukuForm
  nappaa ctrl+a 5
  kysymysikkunaan
  local i
  for i in 1 2 3; do vastaa_oikein; done
  kellon_tarkistus
  merkitse "Enter kellon jälkeen"
  nappaa 1 Return
  vastaa_oikein
  nimi_kieltaen
}

orca_kertotaulu() {
  merkitse "kertotaulu"
  nappaa alt+k
  odota_fokus KertoTauluForm
  kysymysikkunaan
  local i
  for i in 1 2; do vastaa_oikein; done
  kuuntele
  paaikkunaan
}

# The basic exercises open on "Sulje"; two Tabs reach the operation, whose
# change by an arrow tells the new task, and one more the answer box, where
# Enter does nothing and Alt+O checks.
orca_alkeet() {
  merkitse "alkeet"
  nappaa alt+a
  odota_fokus AlkeetForm
  kuuntele
  merkitse "laskulaji"
  nappaa Tab Tab Down
  kuuntele
  nappaa Tab
  kuuntele
  xdotool type --delay 60 "$(oikea_vastaus)"
  sleep "${NOPSA_ORCA_TAUKO:-0.3}"
  merkitse "vastaus"
  nappaa alt+o
  kuuntele
  paaikkunaan
}

orca() {
  kuultu="$kansio/kuultu.txt"
  puhe="${kohta:-$kansio/puhe.txt}"
  : >"$puhe"
  for tyokalu in orca speech-dispatcher espeak-ng bc; do
    command -v "$tyokalu" >/dev/null || virhe "missing: $tyokalu"
  done
  orcan_ymparisto
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null || virhe "no accessibility bus"
  /usr/bin/python3 "$(dirname "$0")/kuuntelija.py" "$kuultu" 290 ajat &
  kuuntelija_pid=$!
  odota "the listener to start" grep -qsx READY "$kuultu"
  /usr/bin/orca --replace ${NOPSA_ORCA_DEBUG:+--debug-file="$NOPSA_ORCA_DEBUG"} >"$kansio/orca.log" 2>&1 &
  orca_pid=$!
  odota "Orca to speak" puhuttu '^alku'
  sleep 2

  kaynnista_oletuslistoin
  # Orca, once it has started, reads the main window.
  odota "Orca to read the main window" puhuttu '^alku\t.*Nöpsä 1 piste 7'
  local osa
  for osa in ${NOPSA_ORCA_OSAT:-TV IM kertotaulu alkeet}; do "orca_$osa"; done
  nappaa alt+s
  odota_loppu
  kill "$orca_pid" 2>/dev/null || true
  grep -P '^(object|\d)' "$kuultu" | grep -P '\t(notification|text|spin button|push button)\t' >>"$puhe" || true
  cat "$puhe"
}

case "$kulku" in
  kilpasarjat | toiminnot | tavat | ruudunlukija | orca | lopetus | naytto_katoaa | kaksi_kopiota | sarja_pysyy) "$kulku" ;;
  *) virhe "unknown run: $kulku" ;;
esac
