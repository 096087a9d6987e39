#!/usr/bin/env bash
# The Windows package's program under Wine on the test X server, used with the
# keyboard only. Wine has no bridge to the desktop's accessibility bus, so the
# program is followed through the X windows that Wine makes for it: which are
# mapped, their titles, and which has the focus. Every wait is for such a
# condition, with a time limit.
#
#   wine_ohjelma.sh PACKAGE alku          start in an empty folder, end by the menu
#   wine_ohjelma.sh PACKAGE tv_tulos      a TV result recorded and written byte for byte
#   wine_ohjelma.sh PACKAGE kaksi_kopiota two copies in one folder end one after the other
#   wine_ohjelma.sh PACKAGE istunto       the session's end writes a recorded result
#   wine_ohjelma.sh PACKAGE suojattu      a folder that takes no writes, as one under
#                                         C:\Program Files is for a pupil: the message
#   wine_ohjelma.sh PACKAGE palvelin      two copies started from a school's file server,
#                                         each through a network drive of its own (an SMB
#                                         client of a Samba server), end one after the other
#   wine_ohjelma.sh PACKAGE ruudunlukija_viestit  the start's boxes read whole
#   wine_ohjelma.sh PACKAGE ruudunlukija_tv  a TV series as UI Automation carries it
#   wine_ohjelma.sh PACKAGE ruudunlukija_im  an IM series with the clock, likewise
#   wine_ohjelma.sh PACKAGE ruudunlukija_harjoitukset  the drill and the basic
#                                         exercises, likewise
#
# The screen reader's runs put the stand-in UI Automation core
# NOPSA_UIA_SIJAINEN in the prefix's system folder and ask the windows for
# their trees with the client NOPSA_UIA_KYSYJA (UiaSijainen.cpp, UiaKysyja.cpp).
#
# PACKAGE is the unpacked package's folder; it is copied into a folder of the
# run's own, as a teacher would unpack it. The display is read from
# NOPSA_NAYTTO_TIEDOSTO, the Wine prefix is WINEPREFIX (made on that display).
# With NOPSA_SAILYTA set, that folder is kept, the stand-in's log uia.log in it.
set -euo pipefail

paketti=$(realpath "$1")
kulku=$2
raja=${NOPSA_ODOTUS:-30}  # seconds for one condition; Wine starts slowly
wine=${NOPSA_WINE64:-/usr/lib/wine/wine64}
DISPLAY=$(cat "$NOPSA_NAYTTO_TIEDOSTO")
# UTF-8 for Wine's file names (as the tests' emulator has it) and for the
# name typed.
export DISPLAY WINEDEBUG=-all LC_ALL=C.UTF-8
# A Qt platform of Linux's would reach Qt for Windows under its Wine name.
unset WINEQT_QPA_PLATFORM

for tyokalu in xdotool xwininfo "$wine"; do
  command -v "$tyokalu" >/dev/null || { echo "missing: $tyokalu" >&2; exit 1; }
done

kansio=$(mktemp -d)
cp -r "$paketti/." "$kansio/"
pidit=()
# A Finnish keyboard, as at school: Wine reads the layout of the X keyboard to
# turn keys into letters, and "Ä" and "Ö" have keys of their own there. A
# client stays connected for the run, so that the server does not reset the
# keyboard when the last of the others leaves.
xprop -spy -root >/dev/null 2>&1 &
pidit+=($!)
setxkbmap fi
tuki=$(cd "$(dirname "$0")/../support" && pwd)
asemat=()
lopuksi() {
  local pid asema
  for pid in "${pidit[@]}"; do kill "$pid" 2>/dev/null || true; done
  for asema in "${asemat[@]}"; do rm -f "$WINEPREFIX/dosdevices/$asema"; done
  if [ -d "$kansio/samba" ]; then bash "$tuki/samba.sh" stop "$kansio/samba"; fi
  [ "$(id -u)" -ne 0 ] || chattr -R -i "$kansio" 2>/dev/null || true
  chmod -R u+w "$kansio" 2>/dev/null || true
  if [ -n "${NOPSA_SAILYTA:-}" ]; then echo "kept: $kansio" >&2; else rm -rf "$kansio"; fi
}
trap lopuksi EXIT

virhe() {
  echo "FAIL: $*" >&2
  echo "windows on screen: $(nakyvat | tr '\n' ' ')" >&2
  if [ -s "${uia_loki:-}" ]; then
    echo "--- UI Automation, as the stand-in saw it:" >&2
    cat "$uia_loki" >&2
  fi
  # A picture of the screen beside the other tests' pictures, when asked for.
  if [ -n "${NOPSA_VIRHEKUVA:-}" ]; then
    mkdir -p "$NOPSA_VIRHEKUVA"
    xwd -root -silent >"$NOPSA_VIRHEKUVA/wine-$kulku.xwd" 2>/dev/null &&
      echo "the screen: $NOPSA_VIRHEKUVA/wine-$kulku.xwd" >&2
  fi
  exit 1
}

odota() {  # odota KUVAUS EHTO [ARG...]: waits until EHTO holds
  local kuvaus=$1
  shift
  local loppu=$((SECONDS + raja))
  until "$@" >/dev/null; do
    [ "$SECONDS" -lt "$loppu" ] || virhe "waited in vain: $kuvaus"
    sleep 0.05
  done
}

# The program's windows that are mapped now, with their titles.
nakyvat() {
  local w
  for w in $(xdotool search --onlyvisible --class nopsa.exe 2>/dev/null); do
    local nimi
    nimi=$(xdotool getwindowname "$w" 2>/dev/null) || continue
    [ -n "$nimi" ] && [ "$nimi" != "Default IME" ] && echo "$w $nimi"
  done
}
nakyvissa() { nakyvat | grep -q "^$1 "; }
fokus() { xdotool getwindowfocus 2>/dev/null || true; }

# A window titled $1 that was not mapped before: prints its id.
uusi_ikkuna() {
  local ennen=$2 w nimi
  while read -r w nimi; do
    [ "$nimi" = "$1" ] && ! grep -qx "$w" <<<"$ennen" && { echo "$w"; return 0; }
  done < <(nakyvat)
  return 1
}
# A new window titled $1 (not among the ids $2) has stayed for a moment; its
# id is left in $uusi. Wine may map a window and put another one, of a new id,
# in its place a moment later: the first is not waited on.
uusi_pysyi() {
  local eka
  eka=$(uusi_ikkuna "$1" "$2") && sleep 0.2 && uusi=$(uusi_ikkuna "$1" "$2") && [ "$uusi" = "$eka" ]
}
# Waits for a new window titled $1 (not among the ids $2); its id is left in
# $uusi.
odota_uusi() {
  odota "a new window \"$1\"" uusi_pysyi "$1" "$2"
  pida_fokus "$uusi"
}
onko_fokus() { [ "$(fokus)" = "$1" ]; }

# Gives the X focus to the program's window $1. Without a window manager
# nobody else does: X hands it back to the root when the window that had it
# goes away. X gives a key to the process that owns the focused window, and
# Wine sends it on to the window that Windows has active in that process.
pida_fokus() {
  onko_fokus "$1" && return 0
  xdotool windowfocus "$1" 2>/dev/null || true
  odota "the X focus in window $1" onko_fokus "$1"
}
poissa() { ! nakyvissa "$1"; }
tilanne() { nakyvat | cut -d' ' -f1; }

# Presses keys in the focused window, then waits for the window titled $1
# that they bring up; its id is left in $uusi.
paina() {
  local otsikko=$1 ennen
  shift
  ennen=$(tilanne)
  xdotool key --clearmodifiers "$@"
  odota_uusi "$otsikko" "$ennen"
}

kaynnista() {  # kaynnista [FOLDER [PROGRAM]]: the program, by default the run's own copy
  local ennen
  ennen=$(tilanne)
  (cd "${1:-$kansio}" && exec "$wine" "${2:-nopsa.exe}" >/dev/null 2>&1) &
  nopsa_pid=$!
  pidit+=("$nopsa_pid")
  odota_uusi "Nöpsä 1.7" "$ennen"
}

odota_loppu() {  # odota_loppu PID [STATUS...]: the program ended, with one of STATUS (0 if none)
  local pid=$1 loppu=$((SECONDS + raja)) tila=0
  shift
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$loppu" ] || virhe "the program did not end"
    sleep 0.05
  done
  wait "$pid" || tila=$?
  [[ " ${*:-0} " == *" $tila "* ]] || virhe "the program ended with status $tila"
}

oletuslista() {  # the default best list (or its first $1 entries), as the program writes it
  local i
  # A count rather than a head of the list: a pipe that head closes early
  # would end this script (pipefail).
  for ((i = 0; i < ${1:-100}; i++)); do printf -- '- - - - - - - - - - - - - - - - - - - -\r\n0\r\n'; done
}
# Entries of 1 point, names given in UTF-8, above the default ones: the bytes
# that the Linux build writes for them, in Windows-1252.
lista_nimin() {
  local nimi
  for nimi in "$@"; do
    LC_ALL=C printf '(+) %-25s\r\n1\r\n' "$(printf %s "$nimi" | iconv -f UTF-8 -t CP1252)"
  done
  oletuslista $((100 - $#))
}
alku() { head -n 6 "$kansio/$1" | iconv -f CP1252 -t UTF-8 | tr '\r\n' '|~'; }
sama() { cmp -s "$kansio/$1" <("${@:2}") || virhe "$1 is not as expected: $(alku "$1")"; }

# Closes the active window $1 with Alt+F4, as a Windows user does; the
# program's window $2 takes the keys after it.
sulje() {
  xdotool key --clearmodifiers alt+F4
  odota "window $1 to close" poissa "$1"
  pida_fokus "$2"
}

# From the main window: a TV series of one right answer (the first question
# is 0 + 0) and a wrong one, the name query answered with $1; then the rank
# message, the question window and the operation window are closed, which
# leaves the main window $2 active.
tv_tulos() {
  local laji kysymys
  paina "Nöpsä 1.7" alt+t
  laji=$uusi
  paina "Nöpsä 1.7" alt+j
  kysymys=$uusi
  xdotool key --clearmodifiers ctrl+a 0 Return
  paina "Nöpsä 1.7" ctrl+a 9 9 9 Return  # the name query
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 30 "$1"
  paina "Nöpsä 1.7" Return  # the rank message
  xdotool key --clearmodifiers Return
  odota "the rank message to close" poissa "$uusi"
  pida_fokus "$kysymys"
  sulje "$kysymys" "$laji"
  sulje "$laji" "$2"
}

# Start with both lists in place: the About window, then the main window,
# whose id is left in $uusi.
paaikkunaan() {  # paaikkunaan [FOLDER [PROGRAM]]
  local tietoja
  kaynnista "$@"
  tietoja=$uusi
  paina "Nöpsä 1.7" alt+o
  odota "the About window to close" poissa "$tietoja"
}

# The expected texts of the table that the Linux checks share, for $1.
taulukosta() { sed -n "s/^$1\t//p" "$(dirname "$0")/ruudunlukijalle.txt"; }

# The stand-in UI Automation core in the prefix's system folder, taken before
# Wine's own; what Qt raises goes to $uia_loki.
uia_sijainen() {
  cp "$NOPSA_UIA_SIJAINEN" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
  uia_loki=$kansio/uia.log
  : >"$uia_loki"
  export WINEDLLOVERRIDES=uiautomationcore=n NOPSA_UIA_LOKI="Z:${uia_loki//\//\\}"
}
# A screen reader's first question to each window: Qt's bridge raises nothing
# before it. The stand-in writes each window's tree.
kysy_puut() { "$wine" "$NOPSA_UIA_KYSYJA" >/dev/null 2>&1 || virhe "no window answered the client"; }
ilmoitukset() { sed -n 's/^notification\t[^\t]*\t[^\t]*\t\([^\t]*\)\t.*/\1/p' "$uia_loki"; }
ilmoituksia() { [ "$(ilmoitukset | wc -l)" -ge "$1" ]; }

# The notifications, in order, against the table's patterns for $1: as many,
# each in its place.
ilmoitukset_kuin() {
  local odotetut=() saadut=() i
  mapfile -t odotetut < <(taulukosta "$1")
  mapfile -t saadut < <(ilmoitukset)
  [ "${#saadut[@]}" -eq "${#odotetut[@]}" ] ||
    virhe "${#saadut[@]} notifications for ${#odotetut[@]}: $(ilmoitukset | tr '\n' '|')"
  for i in "${!odotetut[@]}"; do
    grep -qxP -- "${odotetut[$i]}" <<<"${saadut[$i]}" ||
      virhe "notification $((i + 1)) is \"${saadut[$i]}\", not /${odotetut[$i]}/"
  done
}

# The trees of the windows $@ as the stand-in wrote them, against the table.
puut_kuin() {
  local ikkuna
  for ikkuna in "$@"; do
    bash "$(dirname "$0")/puun_nimet.sh" "$uia_loki" "$ikkuna" || virhe "the tree of $ikkuna"
  done
}

# Every walk of a tree came to its end. Windows, and Wine with it, swallows a
# fault in a window's message handler, where the stand-in walks: a fault in
# reading a value would cut the walk short, before its "end".
puut_loppuun() {
  local kesken
  kesken=$(awk -F'\t' '$1 == "tree" { if (auki) print edellinen; auki = 1; edellinen = $2 }
                       $1 == "end" { auki = 0 }
                       END { if (auki) print edellinen }' "$uia_loki")
  [ -z "$kesken" ] || virhe "a walk of a tree cut short: $kesken"
  echo "$(grep -c '^tree' "$uia_loki") trees walked to their end: $(grep -c '^element' "$uia_loki")" \
    "objects read whole, $(grep -c $'^element\t.*\tvalue=' "$uia_loki") of them with a value"
}

# A TV series by keyboard, as the Linux check plays it: the first answer right,
# then 999 left for the clock to check. The name is refused; the question
# window and the operation window are closed.
tv_sarja_kellolle() {
  local ennen
  paina "Nöpsä 1.7" alt+t
  laji=$uusi
  paina "Nöpsä 1.7" alt+j
  kysymys=$uusi
  kysy_puut
  xdotool key --clearmodifiers ctrl+a 0 Return
  odota "the next question and the mark" ilmoituksia 1
  ennen=$(tilanne)
  xdotool key --clearmodifiers ctrl+a 9 9 9
  odota_uusi "Nöpsä 1.7" "$ennen"  # the name query, after the clock's check
  kysy_puut
  xdotool key --clearmodifiers Escape
  odota "the name query to close" poissa "$uusi"
  pida_fokus "$kysymys"
  sulje "$kysymys" "$laji"
  sulje "$laji" "$paa"
}

# An IM series of five tasks (the fewest) with the clock at 5 seconds: the
# first answer wrong, the second left for the clock, and a key pressed just
# after its check, meant for the question it took away; the rest left for the
# clock too, which ends the series with no points, so that no name is asked.
im_sarja_kellolle() {
  paina "Nöpsä 1.7" alt+i
  asetukset=$uusi
  kysy_puut
  # The clock's box is seven steps back from the chosen operation, its
  # seconds one step on.
  xdotool key --clearmodifiers shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
    shift+Tab space Tab ctrl+a 5
  paina "Nöpsä 1.7" alt+j
  xdotool key --clearmodifiers ctrl+a 5
  paina "Nöpsä 1.7" alt+j
  kysymys=$uusi
  xdotool key --clearmodifiers ctrl+a 9 9 9 Return
  odota "the next question and the mark" ilmoituksia 1
  odota "the clock's check" ilmoituksia 2
  xdotool key --clearmodifiers 1 Return
  odota "the question told again" ilmoituksia 3
  odota "the clock's third check" ilmoituksia 4
  odota "the clock's fourth check" ilmoituksia 5
  odota "the clock's check at the end" ilmoituksia 6
  sulje "$kysymys" "$asetukset"
  sulje "$asetukset" "$paa"
}

# The drill and the basic exercises, two wrong answers in each.
harjoitukset_vaarin() {
  paina "Nöpsä 1.7" alt+k
  kysy_puut
  # Jatka hides the drill's settings as the question window opens.
  paina "Nöpsä 1.7" alt+j
  kysymys=$uusi
  xdotool key --clearmodifiers ctrl+a 9 9 9 Return
  odota "the drill's next task" ilmoituksia 1
  xdotool key --clearmodifiers ctrl+a 9 9 9 Return
  odota "the drill's third task" ilmoituksia 2
  sulje "$kysymys" "$paa"
  paina "Nöpsä 1.7" alt+a
  kysymys=$uusi
  kysy_puut
  # The window opens on Sulje; Alt+V goes to the answer box. 0 is never right.
  xdotool key --clearmodifiers alt+v ctrl+a 0 alt+o
  odota "the basic exercises' next task" ilmoituksia 3
  xdotool key --clearmodifiers alt+o
  odota "the basic exercises' third task" ilmoituksia 4
  sulje "$kysymys" "$paa"
}

# A screen reader's run: the stand-in in place, both lists there, and from the
# main window ($paa) the play $1, which closes the windows it opens; then its
# notifications against the table's $2, the trees of the windows $3… against
# the table's, and the end by the menu, which tells nothing more.
ruudunlukijan_sarja() {
  local pelaa=$1 taulu=$2
  shift 2
  oletuslista >"$kansio/LaskuA.dat"
  oletuslista >"$kansio/LaskuB.dat"
  uia_sijainen
  paaikkunaan
  paa=$uusi
  kysy_puut
  "$pelaa"
  ilmoitukset_kuin "$taulu"
  puut_kuin "$@"
  xdotool key --clearmodifiers alt+v s
  odota_loppu "$nopsa_pid"
  ilmoitukset_kuin "$taulu"
  puut_loppuun
  echo "UI Automation, as the stand-in saw it:"
  cat "$uia_loki"
}

case "$kulku" in
  alku)
    # No lists: a message for each, then the About window, then the main window.
    kaynnista
    eka=$uusi
    paina "Nöpsä 1.7" Return
    poissa "$eka" || virhe "the first message stayed"
    paina "Nöpsä 1.7" Return
    tietoja=$uusi
    # Each list was rebuilt and written after its message.
    sama LaskuA.dat oletuslista
    sama LaskuB.dat oletuslista
    paina "Nöpsä 1.7" alt+o
    poissa "$tietoja" || virhe "the About window stayed"
    xdotool key --clearmodifiers alt+v s
    odota_loppu "$nopsa_pid"
    sama LaskuA.dat oletuslista
    sama LaskuB.dat oletuslista
    echo "started in an empty folder, made both lists, ended by the menu"
    ;;
  tv_tulos)
    oletuslista >"$kansio/LaskuA.dat"
    oletuslista >"$kansio/LaskuB.dat"
    paaikkunaan
    tv_tulos "Testi Äö" "$uusi"
    xdotool key --clearmodifiers alt+v s
    odota_loppu "$nopsa_pid"
    sama LaskuB.dat lista_nimin "Testi Äö"
    sama LaskuA.dat oletuslista
    echo "the TV result was written as the Linux build writes it"
    ;;
  kaksi_kopiota)
    oletuslista >"$kansio/LaskuA.dat"
    oletuslista >"$kansio/LaskuB.dat"
    paaikkunaan
    ensimmainen_ikkuna=$uusi
    ensimmainen=$nopsa_pid
    tv_tulos Eka "$uusi"
    paaikkunaan
    toinen=$nopsa_pid
    tv_tulos Toka "$uusi"
    # The second copy ends first; Windows then makes the window below it, the
    # first copy's main window, the active one.
    xdotool key --clearmodifiers alt+v s
    odota_loppu "$toinen"
    sama LaskuB.dat lista_nimin Toka
    pida_fokus "$ensimmainen_ikkuna"
    xdotool key --clearmodifiers alt+v s
    odota_loppu "$ensimmainen"
    # Equal scores: the entry already in the file stays above.
    sama LaskuB.dat lista_nimin Toka Eka
    sama LaskuA.dat oletuslista
    echo "both copies' results kept"
    ;;
  istunto)
    oletuslista >"$kansio/LaskuA.dat"
    oletuslista >"$kansio/LaskuB.dat"
    paaikkunaan
    tv_tulos Aino "$uusi"
    # The end of the session as Windows sends it: every program is asked
    # whether it may end, then told that it ends.
    "$wine" wineboot --end-session >/dev/null 2>&1
    # Windows ends a program as soon as it has answered that the session ends
    # (Wine 8 with SIGKILL; under Wine 10 it ends with status 0), so the lists
    # must be written by then.
    odota_loppu "$nopsa_pid" 137 0
    sama LaskuB.dat lista_nimin Aino
    echo "the end of the session wrote the result"
    ;;
  suojattu)
    oletuslista >"$kansio/LaskuA.dat"
    oletuslista >"$kansio/LaskuB.dat"
    # Neither the folder nor its lists take writes. Root writes past any
    # permission, so for root they are made immutable; a file system without
    # that attribute skips the run (77).
    if [ "$(id -u)" -eq 0 ]; then
      command -v chattr >/dev/null || virhe "missing: chattr (e2fsprogs)"
      chattr +i "$kansio/LaskuA.dat" "$kansio/LaskuB.dat" "$kansio" 2>/dev/null || {
        echo "SKIP: this file system has no immutable files"
        exit 77
      }
    else
      chmod a-w "$kansio/LaskuA.dat" "$kansio/LaskuB.dat" "$kansio"
    fi
    paaikkunaan
    tv_tulos Aino "$uusi"
    ennen=$(tilanne)
    xdotool key --clearmodifiers alt+v s
    # The design's message that the list could not be saved, then the end.
    odota_uusi "Nöpsä 1.7" "$ennen"
    xdotool key --clearmodifiers Return
    odota_loppu "$nopsa_pid"
    sama LaskuB.dat oletuslista
    echo "a folder that takes no writes: the message, the end, the list as it was"
    ;;
  palvelin)
    # The package unpacked onto the share through one client; each copy then
    # starts from a network drive of its own, S: and T:, as two pupils'
    # machines reach the school's file server.
    mkdir "$kansio/yhteinen"
    bash "$tuki/samba.sh" start "$kansio/samba" "$kansio/yhteinen"
    jaot=()
    for i in 0 1; do
      tila=0
      jako=$(bash "$tuki/samba.sh" mount "$kansio/samba" "$kansio/m$i") || tila=$?
      [ "$tila" -ne 77 ] || exit 77
      [ "$tila" -eq 0 ] || virhe "the share could not be mounted"
      jaot+=("$jako")
    done
    cp -r "$paketti/." "${jaot[0]}/"
    oletuslista >"${jaot[0]}/LaskuA.dat"
    oletuslista >"${jaot[0]}/LaskuB.dat"
    for i in 0 1; do
      asema=$([ "$i" -eq 0 ] && echo s: || echo t:)
      ln -sfn "${jaot[$i]}" "$WINEPREFIX/dosdevices/$asema"
      asemat+=("$asema")
    done
    paaikkunaan "${jaot[0]}" 'S:\nopsa.exe'
    ensimmainen_ikkuna=$uusi
    ensimmainen=$nopsa_pid
    tv_tulos Eka "$uusi"
    paaikkunaan "${jaot[1]}" 'T:\nopsa.exe'
    toinen=$nopsa_pid
    tv_tulos Toka "$uusi"
    xdotool key --clearmodifiers alt+v s
    odota_loppu "$toinen"
    pida_fokus "$ensimmainen_ikkuna"
    xdotool key --clearmodifiers alt+v s
    odota_loppu "$ensimmainen"
    sama yhteinen/LaskuB.dat lista_nimin Toka Eka
    sama yhteinen/LaskuA.dat oletuslista
    muut=$(ls -A "$kansio/yhteinen" | grep -v -x -F -f <(ls -A "$paketti") -e LaskuA.dat -e LaskuB.dat || true)
    [ -z "$muut" ] || virhe "left in the share: $muut"
    echo "both copies' results kept on the file server"
    ;;
  ruudunlukija_viestit)
    # No lists: a message for each, then the About window. A screen reader
    # reads every field's value as it meets a window: the stand-in reads the
    # value of every object of every window on screen at each box.
    uia_sijainen
    kaynnista
    kysy_puut
    puut_kuin viesti  # the last tree of that name so far
    paina "Nöpsä 1.7" Return
    kysy_puut
    paina "Nöpsä 1.7" Return
    kysy_puut
    puut_kuin tietoja
    paina "Nöpsä 1.7" alt+o
    kysy_puut
    xdotool key --clearmodifiers alt+v s
    odota_loppu "$nopsa_pid"
    puut_loppuun
    ;;
  ruudunlukija_tv) ruudunlukijan_sarja tv_sarja_kellolle tv paa laji kysymys ;;
  ruudunlukija_im) ruudunlukijan_sarja im_sarja_kellolle im asetukset ;;
  ruudunlukija_harjoitukset) ruudunlukijan_sarja harjoitukset_vaarin harjoitukset kerto alkeet ;;
  *)
    echo "unknown run: $kulku" >&2
    exit 2
    ;;
esac
