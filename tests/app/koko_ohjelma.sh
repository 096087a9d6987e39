#!/usr/bin/env bash
# The program's own executable under a real X server, used with the keyboard
# only, as a user without a mouse would: access keys, Tab, Enter. Only what
# needs a real process of its own is checked here; the series, the activities
# and the keyboard habits are checked in the window tests, in one process.
#
#   koko_ohjelma.sh NOPSA lopetus KOHTA a stop signal while KOHTA is on screen:
#       alkuviesti, tietoja, nimikysely, sijaviesti, asetusviesti, tehtavamaara,
#       virhelaatikko, ikkunat
#   koko_ohjelma.sh NOPSA naytto_katoaa the X server goes away after a result
#   koko_ohjelma.sh NOPSA kaksi_kopiota two copies from one folder, both record
#   koko_ohjelma.sh NOPSA asennettu BUILD  installed from BUILD, started as its
#                                       launcher starts it, and closed
#   koko_ohjelma.sh NOPSA ruudunlukija  a TV series as a screen reader is offered it
#   koko_ohjelma.sh NOPSA ruudunlukija_im  an IM series with the clock, likewise
#   koko_ohjelma.sh NOPSA ruudunlukija_harjoitukset  the drill and the basic
#                                       exercises, likewise
#   koko_ohjelma.sh NOPSA pitka_lista   a TV list followed by 40 000 more entries
#   koko_ohjelma.sh NOPSA liitokset [samba]  six copies, each from a mount of its own of
#                                       one folder that does not pass locks on, end at
#                                       once; with samba each mount is an SMB client of
#                                       a Samba server on 127.0.0.1
#   koko_ohjelma.sh NOPSA palvelin      one copy started from a school's file server (a
#                                       Samba share through an SMB client) records a
#                                       result and ends by its menu
#   koko_ohjelma.sh NOPSA oma_sarja     the TV window's Jatka after the IM window opened
#   koko_ohjelma.sh NOPSA pitka_rivi    a TV list with a name line of 5 000 bytes
#   koko_ohjelma.sh NOPSA orca [LOG]    every activity heard through Orca; what was
#                                       spoken, with its times, is written to LOG
#                                       (a few minutes: run by hand, not by ctest;
#                                       its steps are bench/orca_ajo.sh)
#
# The display is the test run's server, named in the file $NOPSA_NAYTTO_TIEDOSTO
# (see tests/support/XPalvelin.cmake); naytto_katoaa starts one of its own,
# since it stops it, and so does orca when no file is named, as when it is run
# by hand.
#
# Every check runs with a session bus of its own, on which the accessibility
# bus starts, and a listener (kuuntelija.py beside this script) writes what the
# program tells there: the control that got the focus, a notification, a
# field's text. Each step waits for the program's own word that it is ready (its
# focus in the window that takes the next keys) or that it has reacted, with a
# time limit; nothing is judged from the picture or from a pause. There is no
# window manager: Qt gives the focus to the window it activates itself, and
# going back to the main window is done with xdotool windowfocus, standing in
# for the window manager's Alt+Tab.
set -euo pipefail

ohjelma=$(realpath "$1")
kulku=$2
kohta=${3:-}
raja=${NOPSA_ODOTUS:-30}  # seconds for one condition
tuki=$(cd "$(dirname "$0")/../support" && pwd)

# The bus and the services it starts do not see the display: the accessibility
# bus would otherwise mark the shared display's root window as its own. They
# get a runtime folder of the check's own, where the accessibility bus puts its
# socket; without one it takes a fixed place in the home folder, shared by
# every check of the user.
if [ -z "${NOPSA_OMA_VAYLA:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "missing: dbus-run-session" >&2; exit 1; }
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  NOPSA_OMA_VAYLA=1 GSETTINGS_BACKEND=memory exec env -u DISPLAY \
    timeout -k 5 "$([ "$kulku" = orca ] && echo 360 || echo 170)" dbus-run-session -- bash "$0" "$@"
fi

for tyokalu in xdotool xprop xwininfo; do
  command -v "$tyokalu" >/dev/null || { echo "missing: $tyokalu" >&2; exit 1; }
done
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "missing: python3-gi with gir1.2-atspi-2.0" >&2; exit 1; }

kansio=$(mktemp -d)
oma_xvfb=""
nopsa_pid=""
kuuntelija_pid=""
liitokset=()
orca_pid=""
lopeta() {
  if [ -n "$nopsa_pid" ]; then kill "$nopsa_pid" 2>/dev/null || true; fi
  local liitos
  for liitos in "${liitokset[@]}"; do fusermount -u "$liitos" 2>/dev/null || umount "$liitos" || true; done
  if [ -d "$kansio/samba" ]; then bash "$tuki/samba.sh" stop "$kansio/samba"; fi
  if [ -n "$kuuntelija_pid" ]; then kill "$kuuntelija_pid" 2>/dev/null || true; fi
  if [ -n "$orca_pid" ]; then kill "$orca_pid" 2>/dev/null || true; fi
  if [ -n "$oma_xvfb" ]; then bash "$tuki/xvfb.sh" stop "$oma_xvfb"; fi
  if [ -n "${NOPSA_SAILYTA:-}" ]; then echo "kept: $kansio" >&2; else rm -rf "$kansio"; fi
  rm -rf "$XDG_RUNTIME_DIR"
}
trap lopeta EXIT

virhe() {
  echo "FAIL: $*" >&2
  if [ -n "$nopsa_pid" ] && ! kill -0 "$nopsa_pid" 2>/dev/null; then echo "(the program has ended)" >&2; fi
  if [ -s "$kansio/nopsa.log" ]; then
    echo "--- the program said:" >&2
    tail -n 20 "$kansio/nopsa.log" >&2
  fi
  # The copies that the run started besides, each with a log of its own, and
  # how each stands (one that waits on a file server shows the state D).
  local loki kopio
  for loki in "$kansio"/nopsa[0-9].log; do
    [ -e "$loki" ] || continue
    kopio=${loki##*/nopsa}
    echo "--- the copy ${kopio%.log} said:" >&2
    tail -n 20 "$loki" >&2
  done
  if [ -e "$kansio/nopsa0.log" ]; then
    echo "--- the copies running:" >&2
    ps -o pid=,stat=,etime=,wchan:20=,args= -C nopsa >&2 || echo "(none)" >&2
  fi
  if [ -s "$kansio/kuultu.txt" ]; then
    echo "--- the program told last:" >&2
    tail -n 12 "$kansio/kuultu.txt" | cut -c1-200 >&2
  fi
  exit 1
}

# --- the display --------------------------------------------------------------
if [ "$kulku" = naytto_katoaa ] || { [ "$kulku" = orca ] && [ -z "${NOPSA_NAYTTO_TIEDOSTO:-}" ]; }; then
  oma_xvfb="$kansio/xvfb"
  bash "$tuki/xvfb.sh" start "$oma_xvfb"
  NOPSA_NAYTTO_TIEDOSTO="$oma_xvfb/naytto"
  XAUTHORITY="$oma_xvfb/xauth"
fi
[ -s "${NOPSA_NAYTTO_TIEDOSTO:-}" ] || virhe "no display: NOPSA_NAYTTO_TIEDOSTO names no file"
DISPLAY=$(cat "$NOPSA_NAYTTO_TIEDOSTO")
export DISPLAY XAUTHORITY
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

# --- what the program tells ---------------------------------------------------
# The desktop's switch that tells programs a screen reader is in use; it starts
# the accessibility bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
  >/dev/null || virhe "no accessibility bus"
kuultu="$kansio/kuultu.txt"
# The Orca run takes longer, and its lines carry the time they were seen.
kuuntelijalle=(160)
if [ "$kulku" = orca ]; then kuuntelijalle=(350 ajat); fi
"$python" "$(dirname "$0")/kuuntelija.py" "$kuultu" "${kuuntelijalle[@]}" &
kuuntelija_pid=$!
loppu=$((SECONDS + raja))
until grep -qsx READY "$kuultu"; do
  kill -0 "$kuuntelija_pid" 2>/dev/null && [ $SECONDS -lt $loppu ] || virhe "the listener did not start"
  sleep 0.05
done

# The windows as the listener names them: by their kind (a frame, or a dialog
# for the About window and the task count) and push buttons.
declare -A ikkunan_nimi=(
  [MainForm]="frame:Alkeisharjoitukset,Kertotauluharjoitukset,Tasaisesti vaikeutuvat,Itse määriteltävät,Sulje"
  [AboutBox]="dialog:OK"
  [LaskuLajiForm]="frame:Parhaat,Jatka,Sulje"
  [LaskuForm]="frame:Näytä,Parhaat,Jatka,Sulje"
  [LukuForm]="dialog:Jatka,Peruuta"
  [KysymysForm]="frame:Ylös,Alas,OK,Seuraava,Sulje"
  [KertoTauluForm]="frame:Taulu,Jatka,Sulje"
  [AlkeetForm]="frame:OK, Seuraava,Sulje"
  [TuloksetForm]="frame:Sulje"
)

# The listener's lines up to $luettu are passed: each wait looks only at the
# lines after them, and passes the line it waited for, which it keeps in
# $tapahtuma without the time that leads the Orca run's lines.
luettu=1
tapahtuma=""
odota_rivi() {  # odota_rivi "what" perl-regex [SECONDS: then fail with 1, not stop the run]
  local loppu=$((SECONDS + ${3:-$raja})) osuma
  while :; do
    osuma=$(tail -n +$((luettu + 1)) "$kuultu" | sed -E 's/^[0-9]+\.[0-9]+\t//' | grep -n -m1 -P -- "$2" || true)
    if [ -n "$osuma" ]; then
      luettu=$((luettu + ${osuma%%:*}))
      tapahtuma=${osuma#*:}
      return
    fi
    if [ $SECONDS -ge $loppu ]; then
      [ -z "${3:-}" ] || return 1
      virhe "waited in vain: $1"
    fi
    sleep 0.05
  done
}
kentta() { cut -f"$1" <<<"$tapahtuma"; }  # a field of the line waited for
ere() { sed 's/[][\\.^$*+?(){}|/]/\\&/g' <<<"$1"; }  # a text as a regex

# The focus in the window $1 (of the process $2, when given).
odota_fokus() {
  odota_rivi "focus in $1" "^fokus\t$(ere "${ikkunan_nimi[$1]}")\t.*\t${2:-\d+}\t\d+$"
}
# A box of the program (a message, an alert, or the name query, a dialog with
# OK and another button) with the focus, other than the box $1; its number is
# kept in $laatikko.
odota_laatikko() {
  odota_rivi "a message box" "^fokus\t(alert:[^\t]*|dialog:OK,[^\t]+)\t.*\t\d+\t(?!${1:-x}$)\d+$"
  laatikko=$(kentta 8)
}
# The box $1 closed.
odota_suljettu() { odota_rivi "the box to close" "^piilossa\t[^\t]*\t\d+\t$1$"; }
# A field of the window with the focus shows the text $1.
odota_teksti() { odota_rivi "the text $1" "^teksti\t[^\t]*\t[^\t]*\t[^\t]*\t$(ere "$1")\t"; }
# The notification that tells the reaction to an answer, with the text $2 in it.
odota_ilmoitus() { odota_rivi "$1" "^ilmoitus\t[^\t]*\tnotification\t[^\t]*$2"; }

nappaa() { xdotool key --clearmodifiers "$@"; }
kirjoita() { xdotool type --delay 20 "$1"; }

# The X window with role $1 (of the process $2, when given).
rooli() { xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p'; }
ikkuna() {
  local w
  for w in $(xdotool search --onlyvisible ${2:+--pid "$2"} --name . 2>/dev/null); do
    [ "$(rooli "$w")" = "$1" ] && { echo "$w"; return; }
  done
}
# Goes back to the window $1 (of the process $2), as Alt+Tab would.
ikkunaan() {
  local w
  w=$(ikkuna "$1" "${2:-}")
  [ -n "$w" ] || virhe "no window $1"
  # The one retry of these checks, standing in for a window manager: after a
  # box over the question window closes, Qt gives the X focus back to that
  # window at a moment that it tells nobody, and a focus given to the main
  # window before then is taken back; so it is given again until the main
  # window tells that it has it. Before each retry the focus leaves the
  # program for longer than Qt waits for a focus to come back, so that the
  # main window is activated anew even where it kept the X focus.
  local loppu=$((SECONDS + raja))
  until xdotool windowfocus --sync "$w" &&
    odota_rivi "focus in $1" "^fokus\t$(ere "${ikkunan_nimi[$1]}")\t.*\t${2:-\d+}\t\d+$" 2; do
    [ $SECONDS -lt $loppu ] ||
      virhe "waited in vain: focus in $1 (the X focus is on $(xdotool getwindowfocus 2>/dev/null || echo "no window"), the window is $w)"
    xdotool windowfocus --sync "$juuri"
    sleep 0.6
  done
}
paaikkunaan() { ikkunaan MainForm "${1:-}"; }
juuri=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')

# --- the program ----------------------------------------------------------------
cp "$ohjelma" "$kansio/nopsa"
# Starts the program (which keeps its lists in $kansio) in the background.
kaynnista() {
  (cd "$kansio" && exec ./nopsa >>"$kansio/nopsa.log" 2>&1) &
  nopsa_pid=$!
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

oletuslista() {  # the default best list (or its first $1 entries), as the program writes it
  local i
  # A count rather than a head of the list: a pipe that head closes early
  # would end this script (pipefail).
  for ((i = 0; i < ${1:-100}; i++)); do printf -- '- - - - - - - - - - - - - - - - - - - -\r\n0\r\n'; done
}
sama_kuin_oletus() { cmp -s "$kansio/$1" <(oletuslista); }
# The first entries of a list file, for a failure's message.
alku() { head -n 6 "$kansio/$1" | tr '\r\n' '|~'; }
# A list of the default entries with one "(+) " entry of 1 point at the top.
tv_lista_nimella() {
  printf '(+) %-25s\r\n1\r\n' "$1"
  oletuslista 99
}

# Starts the program, whose lists bring no message, and closes the About window.
kaynnista_paaikkunaan() {
  kaynnista
  odota_fokus AboutBox "$nopsa_pid"
  nappaa alt+o
  odota_fokus MainForm "$nopsa_pid"
}
# The same with both lists at their defaults.
kaynnista_oletuslistoin() {
  oletuslista >"$kansio/LaskuA.dat"
  oletuslista >"$kansio/LaskuB.dat"
  kaynnista_paaikkunaan
}

# A TV series from the main window: the first question of a fresh run is
# 0 + 0; "0" then "999" (more than two small numbers make) ends it with 1
# point, which reaches the default list: the name query comes up. The second
# answer is given by the keys $@ (Enter unless given).
tv_tulokseen() {
  nappaa alt+t
  odota_fokus LaskuLajiForm
  jatka_tv_tulokseen "$@"
}
# The same from the TV window's Jatka on.
jatka_tv_tulokseen() {
  nappaa alt+j
  odota_fokus KysymysForm
  nappaa ctrl+a 0 Return
  odota_ilmoitus "the right answer's message" 'Oikein\. '
  nappaa ctrl+a 9 9 9 "${@:-Return}"
  odota_laatikko
}

# Records a TV result of 1 point under the name $1: the name query answered;
# the rank message stays up, its number in $laatikko.
tv_tulos_nimella() {
  tv_tulokseen
  nimella "$1"
}
# The name query that is up answered with $1; the rank message stays up.
nimella() {
  local kysely=$laatikko
  kirjoita "$1"
  odota_teksti "$1"
  nappaa Return
  odota_laatikko "$kysely"
}
# The same, and the rank message answered.
tv_tulos_kirjattu() {
  tv_tulos_nimella "$1"
  sija_kuitattu
}
# The rank message that is up answered.
sija_kuitattu() {
  nappaa Return
  odota_suljettu "$laatikko"
}

lopetus() {
  case "$kohta" in
    alkuviesti)
      kaynnista
      odota_laatikko
      pysayta SIGTERM
      # The first list was rebuilt after its box closed, the second without one.
      sama_kuin_oletus LaskuA.dat || virhe "LaskuA.dat is not the default list"
      sama_kuin_oletus LaskuB.dat || virhe "LaskuB.dat is not the default list"
      grep -q "LaskuB.dat on hävinnyt" "$kansio/nopsa.log" ||
        virhe "the second start-up message was not told on standard error"
      echo "stopped during the first start-up message"
      return
      ;;
    tietoja)
      oletuslista >"$kansio/LaskuA.dat"
      oletuslista >"$kansio/LaskuB.dat"
      kaynnista
      odota_fokus AboutBox
      pysayta SIGINT
      sama_kuin_oletus LaskuB.dat || virhe "LaskuB.dat changed"
      echo "stopped while $kohta was on screen"
      return
      ;;
    virhelaatikko)
      # A score that is no number at rank 1: the answer check that meets it
      # ends in the application's error box.
      oletuslista >"$kansio/LaskuA.dat"
      { printf 'Rikki\r\nabc\r\n'; oletuslista 99; } >"$kansio/LaskuB.dat"
      kaynnista_paaikkunaan
      # Run by the OK button beside the answer box.
      tv_tulokseen Tab Tab space
      pysayta SIGTERM
      echo "stopped while $kohta was on screen"
      return
      ;;
  esac
  kaynnista_oletuslistoin
  case "$kohta" in
    nimikysely)
      tv_tulokseen
      kirjoita Aino
      odota_teksti Aino
      pysayta SIGHUP
      # The query was up: it counts as refused, and the list stays as it was.
      sama_kuin_oletus LaskuB.dat || virhe "LaskuB.dat changed"
      ;;
    sijaviesti)
      tv_tulos_nimella Aino
      pysayta SIGTERM
      cmp -s "$kansio/LaskuB.dat" <(tv_lista_nimella Aino) || virhe "LaskuB.dat lacks the result: $(alku LaskuB.dat)"
      ;;
    asetusviesti)
      nappaa alt+i
      odota_fokus LaskuForm
      # From the operation group to the second and third digit fields: one
      # operand left, which the settings check corrects with its message.
      nappaa Tab Tab Tab ctrl+a 0 Tab ctrl+a 0 alt+n
      odota_laatikko
      pysayta SIGTERM
      ;;
    tehtavamaara)
      nappaa alt+i
      odota_fokus LaskuForm
      nappaa alt+j
      odota_fokus LukuForm
      pysayta SIGTERM
      ;;
    ikkunat)
      # A result recorded, and the main, settings and question windows open.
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
  bash "$tuki/xvfb.sh" stop "$oma_xvfb"
  oma_xvfb=""
  # Qt ends the program with its own status when the display goes.
  odota_loppu any
  cmp -s "$kansio/LaskuB.dat" <(tv_lista_nimella Aino) || virhe "LaskuB.dat lacks the result: $(alku LaskuB.dat)"
  echo "display gone: the recorded result was written"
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
  odota_fokus AboutBox "$toinen"
  nappaa alt+o
  odota_fokus MainForm "$toinen"
  tv_tulos_kirjattu Toka

  paaikkunaan "$ensimmainen"
  nappaa alt+s
  odota_prosessin_loppu "$ensimmainen"
  cmp -s "$kansio/LaskuB.dat" <(tv_lista_nimella Eka) || virhe "the first copy did not write its result: $(alku LaskuB.dat)"
  paaikkunaan "$toinen"
  nappaa alt+s
  odota_loppu
  # Equal scores: the entry already in the file stays above.
  cmp -s "$kansio/LaskuB.dat" <(printf '(+) %-25s\r\n1\r\n(+) %-25s\r\n1\r\n' Eka Toka
                                oletuslista 98) ||
    virhe "LaskuB.dat does not hold both copies' results: $(alku LaskuB.dat)"
  sama_kuin_oletus LaskuA.dat || virhe "LaskuA.dat changed"
  echo "both copies' results kept"
}

# Installed as a user installs it, and started as its launcher starts it: it
# finds no lists beside itself, makes them, and ends from its main window.
asennettu() {
  local kohde="$kansio/asennus" kaynnistin komento
  cmake --install "$kohta" --prefix "$kohde" >/dev/null || virhe "cmake --install failed"
  kaynnistin="$kohde/share/applications/nopsa.desktop"
  komento=$(sed -n 's/^Exec=//p' "$kaynnistin")
  [ "$komento" = "\"$kohde/bin/nopsa\"" ] || virhe "the launcher starts $komento"
  (cd / && exec "$kohde/bin/nopsa" >>"$kansio/nopsa.log" 2>&1) &
  nopsa_pid=$!
  local eka
  odota_laatikko
  eka=$laatikko
  nappaa Return
  odota_laatikko "$eka"
  nappaa Return
  odota_fokus AboutBox
  nappaa alt+o
  odota_fokus MainForm
  nappaa alt+s
  odota_loppu
  local lista
  for lista in LaskuA.dat LaskuB.dat; do
    cmp -s "$kohde/bin/$lista" <(oletuslista) || virhe "$lista was not made beside the installed program"
  done
  echo "the installed program made its lists in $kohde/bin and ended"
}

# The expected texts of the table that the Windows checks share, for $1.
taulukosta() { sed -n "s/^$1\t//p" "$(dirname "$0")/ruudunlukijalle.txt"; }
# The trees of the program's windows on screen now, as the bus has them, are
# added to $kansio/puut.txt; puut_kuin checks the windows $@ there against the
# table, as the Windows checks check the stand-in's.
kirjaa_puut() { "$python" "$(dirname "$0")/puu.py" "$nopsa_pid" >>"$kansio/puut.txt"; }
puut_kuin() {
  local ikkuna
  for ikkuna in "$@"; do
    bash "$(dirname "$0")/puun_nimet.sh" "$kansio/puut.txt" "$ikkuna" || virhe "the tree of $ikkuna"
  done
}

# What a screen reader is offered, as the accessibility bus carries it: the
# focused control and the notifications.
ruudunlukija() {
  local tv=()
  mapfile -t tv < <(taulukosta tv)
  kaynnista_oletuslistoin
  kirjaa_puut
  nappaa alt+t
  odota_fokus LaskuLajiForm
  nappaa alt+j
  # The window, named by its first question, opens on the answer box. A frame
  # between the box and the window would be taken for a window of its own.
  odota_rivi "the answer box" \
    '^fokus\t[^\t]*\ttext\tVastaus\tEnter tarkistaa\tapplication/frame/panel\t'
  kirjaa_puut
  puut_kuin paa laji kysymys
  # What the pupil types is the box's text, not its name.
  nappaa ctrl+a 0
  odota_teksti 0
  nappaa Return
  odota_ilmoitus "the next question and the mark" "${tv[0]}\t"
  # No key now: after ten seconds the clock checks the answer 999 by itself.
  nappaa ctrl+a 9 9 9
  odota_ilmoitus "the clock's check" "${tv[1]}\t"
  # The point reaches the list; the name is refused.
  odota_laatikko
  nappaa Escape
  odota_suljettu "$laatikko"
  if [ "$(grep -c $'^ilmoitus\t' "$kuultu")" -ne "${#tv[@]}" ]; then
    virhe "more than one message an answer: $(grep $'^ilmoitus\t' "$kuultu")"
  fi

  paaikkunaan
  nappaa alt+s
  odota_loppu
  echo "heard: $(grep $'^ilmoitus\t' "$kuultu" | cut -f4 | tr '\n' '|')"
}

# Back in the main window, the end by the menu; the notifications were $1, the
# table's, each waited for in turn: no more.
loppuun_kuultuna() {
  paaikkunaan
  nappaa alt+s
  odota_loppu
  local kuullut
  kuullut=$(grep $'^ilmoitus\t' "$kuultu" | cut -f4 | tr '\n' '|')
  [ "$(grep -c $'^ilmoitus\t' "$kuultu")" -eq "$1" ] || virhe "not the table's notifications: $kuullut"
  echo "heard: $kuullut"
}

# The IM series of the Windows check (wine_ohjelma.sh) as the bus carries it:
# five tasks with the clock at 5 seconds, the first answer wrong, the rest
# left for the clock, and a key pressed just after the clock's first check.
# The notifications are those of the shared table, in order, each once.
ruudunlukija_im() {
  local im=() i
  mapfile -t im < <(taulukosta im)
  kaynnista_oletuslistoin
  nappaa alt+i
  odota_fokus LaskuForm
  kirjaa_puut
  puut_kuin asetukset
  # The clock's box is seven steps back from the chosen operation, its
  # seconds one step on.
  nappaa shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space Tab ctrl+a 5
  odota_teksti 5
  nappaa alt+j
  odota_fokus LukuForm
  nappaa ctrl+a 5
  odota_teksti 5
  nappaa alt+j
  odota_fokus KysymysForm
  nappaa ctrl+a 9 9 9 Return
  odota_ilmoitus "the next question and the mark" "${im[0]}\t"
  odota_ilmoitus "the clock's check" "${im[1]}\t"
  nappaa 1 Return
  for ((i = 2; i < ${#im[@]}; i++)); do
    odota_ilmoitus "notification $((i + 1)) of the table" "${im[$i]}\t"
  done
  loppuun_kuultuna "${#im[@]}"
}

# The drill and the basic exercises of the Windows check, two wrong answers in
# each: the notifications of the shared table, in order, each once.
ruudunlukija_harjoitukset() {
  local odotetut=() i
  mapfile -t odotetut < <(taulukosta harjoitukset)
  kaynnista_oletuslistoin
  nappaa alt+k
  odota_fokus KertoTauluForm
  kirjaa_puut
  puut_kuin kerto
  nappaa alt+j
  odota_fokus KysymysForm
  for i in 0 1; do
    nappaa ctrl+a 9 9 9 Return
    odota_ilmoitus "the drill's next task" "${odotetut[$i]}\t"
  done
  paaikkunaan
  nappaa alt+a
  odota_fokus AlkeetForm
  kirjaa_puut
  puut_kuin alkeet
  # The window opens on Sulje; Alt+V goes to the answer box. 0 is never right.
  nappaa alt+v ctrl+a 0
  for i in 2 3; do
    nappaa alt+o
    odota_ilmoitus "the basic exercises' next task" "${odotetut[$i]}\t"
  done
  loppuun_kuultuna "${#odotetut[@]}"
}

# A TV list of 100 entries (Iso 90, Pieni 80, then the default ones) followed
# by 40 000 more, 1.4 MB: the program starts without a message, a result goes
# below the two, and the end writes the list's 200 lines with it.
pitka_lista() {
  oletuslista >"$kansio/LaskuA.dat"
  {
    printf '(+) %-25s\r\n90\r\n(+) %-25s\r\n80\r\n' Iso Pieni
    oletuslista 98
    local i
    for ((i = 0; i < 40000; i += 100)); do
      printf '(+) Ylimaarainen %-12s\r\n70\r\n' $(seq "$i" $((i + 99)))
    done
  } >"$kansio/LaskuB.dat"
  echo "LaskuB.dat: $(stat -c %s "$kansio/LaskuB.dat") bytes"
  local alku=$EPOCHREALTIME
  kaynnista
  # The About window is the first thing shown: there was no list message.
  odota_fokus AboutBox
  awk -v alku="$alku" -v loppu="$EPOCHREALTIME" 'BEGIN { printf "first window %.2f s after the start\n", loppu - alku }'
  nappaa alt+o
  odota_fokus MainForm
  tv_tulos_kirjattu Aino
  paaikkunaan
  nappaa alt+s
  odota_loppu
  cmp -s "$kansio/LaskuB.dat" <(printf '(+) %-25s\r\n90\r\n(+) %-25s\r\n80\r\n(+) %-25s\r\n1\r\n' Iso Pieni Aino
                                oletuslista 97) ||
    virhe "LaskuB.dat lost its entries: $(alku LaskuB.dat)"
  sama_kuin_oletus LaskuA.dat || virhe "LaskuA.dat changed"
  echo "the list's entries kept, the result at rank 3, $(stat -c %s "$kansio/LaskuB.dat") bytes written"
}

# A school's file server: a Samba server on 127.0.0.1 sharing the folder
# $kansio/yhteinen, with the program and its two default lists copied into the
# share as a teacher copies them, through an SMB client. Each call of
# smb_liitos mounts the share as a client of its own at $kansio/m$1 and leaves
# the share's path there in $jako.
smb_palvelin() {
  mkdir "$kansio/yhteinen"
  bash "$tuki/samba.sh" start "$kansio/samba" "$kansio/yhteinen"
}
smb_liitos() {
  local tila=0
  jako=$(bash "$tuki/samba.sh" mount "$kansio/samba" "$kansio/m$1") || tila=$?
  [ "$tila" -ne 77 ] || exit 77
  [ "$tila" -eq 0 ] || virhe "the share could not be mounted"
}

# The folder's entries other than the program and its lists: a lock, a
# temporary file or an old list's copy left behind.
jaanteet() { ls -A "$1" | grep -v -x -e nopsa -e LaskuA.dat -e LaskuB.dat || true; }

# One copy started from the share: a TV result, then the end by the menu. A
# file server refuses to replace a list that a handle holds open; the result
# must reach the list all the same, without a message.
palvelin() {
  smb_palvelin
  smb_liitos 0
  cp "$kansio/nopsa" "$jako/nopsa"
  oletuslista >"$jako/LaskuA.dat"
  oletuslista >"$jako/LaskuB.dat"
  (cd "$jako" && exec ./nopsa >>"$kansio/nopsa.log" 2>&1) &
  nopsa_pid=$!
  odota_fokus AboutBox "$nopsa_pid"
  nappaa alt+o
  odota_fokus MainForm "$nopsa_pid"
  tv_tulos_kirjattu Aino
  paaikkunaan
  nappaa alt+v s
  odota_loppu
  cmp -s "$jako/LaskuB.dat" <(tv_lista_nimella Aino) ||
    virhe "LaskuB.dat lacks the result: $(head -n 6 "$jako/LaskuB.dat" | tr '\r\n' '|~')"
  cmp -s "$jako/LaskuA.dat" <(oletuslista) || virhe "LaskuA.dat changed"
  ! grep -q "tallentaminen ei onnistunut" "$kansio/nopsa.log" || virhe "a save failed: $(cat "$kansio/nopsa.log")"
  local muut
  muut=$(jaanteet "$kansio/yhteinen")
  [ -z "$muut" ] || virhe "left in the share: $muut"
  echo "the result was kept on the file server"
}

# Six copies of the program in one folder, each started from a mount of its
# own that does not pass locks on: bindfs without lock forwarding (as sshfs,
# SMB with nobrl or NFS without its lock service), or with samba an SMB client
# of its own of a Samba server, as six pupils' machines reach the school's
# file server. Each records a TV result, then all six are stopped at once.
# Every result must be in the list.
liitokset() {
  local yhteinen=$kansio/yhteinen i
  local polut=()
  if [ "$kohta" = samba ]; then
    smb_palvelin
    for i in 0 1 2 3 4 5; do
      smb_liitos "$i"
      polut+=("$jako")
    done
  else
    mkdir "$yhteinen"
    for i in 0 1 2 3 4 5; do
      mkdir "$kansio/m$i"
      if ! bindfs --no-allow-other "$yhteinen" "$kansio/m$i" 2>/dev/null; then
        echo "SKIP: bindfs cannot mount here"
        exit 77
      fi
      liitokset+=("$kansio/m$i")
      polut+=("$kansio/m$i")
    done
  fi
  # Through a mount, as a teacher copies them onto the share.
  cp "$kansio/nopsa" "${polut[0]}/nopsa"
  oletuslista >"${polut[0]}/LaskuA.dat"
  oletuslista >"${polut[0]}/LaskuB.dat"
  local kopiot=()
  for i in 0 1 2 3 4 5; do
    (cd "${polut[$i]}" && exec ./nopsa >"$kansio/nopsa$i.log" 2>&1) &
    kopiot+=($!)
    odota_fokus AboutBox "${kopiot[$i]}"
    nappaa alt+o
    odota_fokus MainForm "${kopiot[$i]}"
    tv_tulos_kirjattu "Kopio $i"
  done
  kill -s TERM "${kopiot[@]}"
  for i in 0 1 2 3 4 5; do odota_prosessin_loppu "${kopiot[$i]}"; done
  local kirjatut
  kirjatut=$(head -n 12 "$yhteinen/LaskuB.dat" | grep -c '^(+) Kopio [0-5] ' || true)
  [ "$kirjatut" -eq 6 ] || virhe "$kirjatut of 6 results kept: $(head -n 12 "$yhteinen/LaskuB.dat" | tr '\r\n' '|~')"
  cmp -s "$yhteinen/LaskuB.dat" <(head -n 12 "$yhteinen/LaskuB.dat"; oletuslista 94) ||
    virhe "LaskuB.dat is not the six results over the default list"
  cmp -s "$yhteinen/LaskuA.dat" <(oletuslista) || virhe "LaskuA.dat changed"
  ! grep -q "tallentaminen ei onnistunut" "$kansio"/nopsa?.log || virhe "a save failed: $(cat "$kansio"/nopsa?.log)"
  local muut
  muut=$(jaanteet "$yhteinen")
  [ -z "$muut" ] || virhe "left in the folder: $muut"
  echo "all 6 results kept: $(head -n 12 "$yhteinen/LaskuB.dat" | grep '^(+)' | cut -c5-12 | tr '\n' ',')"
}

# The TV window opened, then the IM window by the main window's command, then
# the TV window's Jatka: a TV series all the same. It goes on after a right
# answer with the TV point, ends at the wrong one with 1 point, and the result
# is on the TV list.
oma_sarja() {
  kaynnista_oletuslistoin
  nappaa alt+t
  odota_fokus LaskuLajiForm
  paaikkunaan
  nappaa alt+i
  odota_fokus LaskuForm
  ikkunaan LaskuLajiForm
  jatka_tv_tulokseen
  # The right answer told with the TV series' point: an IM series would count
  # the task's points, and one of no tasks would start again.
  grep -qP '^ilmoitus\t[^\t]*\tnotification\t\d+ plus \d+\? Oikein\. Pisteet 1\.' "$kuultu" ||
    virhe "the first answer was not told with the TV point"
  nimella Tiina
  sija_kuitattu
  paaikkunaan
  nappaa alt+s
  odota_loppu
  cmp -s "$kansio/LaskuB.dat" <(tv_lista_nimella Tiina) || virhe "LaskuB.dat lacks the result: $(alku LaskuB.dat)"
  sama_kuin_oletus LaskuA.dat || virhe "LaskuA.dat changed"
  echo "the TV window's Jatka started a TV series, its result on the TV list"
}

# A TV list whose entry 40 has a name line of 5 000 bytes, with entries after
# it: (+) Myohempi with 7 points at 60, then the default ones. The best results
# window shown and closed changes nothing, and the file is not written. A
# result of 1 point then goes to rank 61, below every entry of the file, and
# the end writes the 200 lines with the long line cut to 4 096 bytes.
pitka_rivi() {
  local i pitka
  pitka="(+) $(printf '%05000d' 0 | tr 0 P)"
  pitka=${pitka:0:5000}
  tv_lista_pitkin_rivein() {  # the list, its long line as long as $1 bytes
    for ((i = 1; i <= 39; i++)); do printf '(+) Alku %-20s\r\n10\r\n' "$i"; done
    printf '%s\r\n9\r\n' "${pitka:0:$1}"
    for ((i = 41; i <= 59; i++)); do printf '(+) Keski %-19s\r\n8\r\n' "$i"; done
    printf '(+) Myohempi\r\n7\r\n'
    oletuslista "${2:-40}"
  }
  oletuslista >"$kansio/LaskuA.dat"
  tv_lista_pitkin_rivein 5000 >"$kansio/LaskuB.dat"
  cp "$kansio/LaskuB.dat" "$kansio/alussa.dat"
  kaynnista_paaikkunaan
  nappaa alt+t
  odota_fokus LaskuLajiForm
  nappaa alt+p
  odota_fokus TuloksetForm
  nappaa alt+s
  paaikkunaan
  nappaa alt+s
  odota_loppu
  cmp -s "$kansio/LaskuB.dat" "$kansio/alussa.dat" || virhe "LaskuB.dat was written: $(wc -l <"$kansio/LaskuB.dat") lines"

  kaynnista_paaikkunaan
  tv_tulos_kirjattu Aino
  paaikkunaan
  nappaa alt+s
  odota_loppu
  cmp -s "$kansio/LaskuB.dat" <(tv_lista_pitkin_rivein 4096 0
                                printf '(+) %-25s\r\n1\r\n' Aino
                                oletuslista 39) ||
    virhe "LaskuB.dat lost entries: $(wc -l <"$kansio/LaskuB.dat") lines, $(grep -c Myohempi "$kansio/LaskuB.dat") Myohempi"
  echo "every entry kept, the result at rank 61, the long line cut to 4096 bytes"
}

# --- Orca ---------------------------------------------------------------------
# The Orca run is a benchmark, not a check: its steps are in bench/orca_ajo.sh,
# beside the delay report that reads its log, on this script's set-up.

case "$kulku" in
  lopetus | naytto_katoaa | kaksi_kopiota | asennettu | ruudunlukija | ruudunlukija_im | \
    ruudunlukija_harjoitukset | pitka_lista | liitokset | palvelin | oma_sarja | pitka_rivi)
    "$kulku"
    ;;
  orca)
    source "$(dirname "$0")/../../bench/orca_ajo.sh"
    orca
    ;;
  *) virhe "unknown run: $kulku" ;;
esac
