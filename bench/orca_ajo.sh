# Every activity heard through Orca, as a blind pupil plays them: the steps of
# the Orca run, which tests/app/koko_ohjelma.sh sources for
#   bash tests/app/koko_ohjelma.sh NOPSA orca [LOG]
# on its own set-up (the session bus, the listener, the program and its keys).
# bench/orca_viive.py reads the log it writes. A few minutes long, and it wants
# a quiet machine: a benchmark, never a test.
#
# Orca 43 in Finnish at its default rate, with speech-dispatcher, whose generic
# module gives each message to orca_puhuja.sh: espeak-ng renders it and it
# lasts as long as its sound would, so a message cut by the next one is cut
# where a voice would be. The listener writes, with times, what the program
# showed the screen reader; the log $puhe what was spoken.
orcan_ymparisto() {
  export HOME="$kansio/koti" XDG_CONFIG_HOME="$kansio/koti/.config"
  export XDG_DATA_HOME="$kansio/koti/.local/share"
  # The speech's sound files too stay in the run's folder, also those of a
  # message whose player speech-dispatcher kills.
  export TMPDIR="$kansio/tmp"
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$TMPDIR"
  # A Finnish locale of the run's own, so that Orca speaks Finnish.
  mkdir -p "$kansio/kieli"
  localedef -i fi_FI -f UTF-8 "$kansio/kieli/fi_FI.UTF-8" 2>/dev/null ||
    [ -d "$kansio/kieli/fi_FI.UTF-8" ] || virhe "no Finnish locale (package locales)"
  export LOCPATH="$kansio/kieli" LANG=fi_FI.UTF-8 LANGUAGE="fi"
  local puhuja
  puhuja=$(realpath "$(dirname "${BASH_SOURCE[0]}")/orca_puhuja.sh")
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

# Waits until Orca has spoken, since the run's last mark, a message that
# matches the regex $2.
odota_puhe() {
  local loppu=$((SECONDS + raja)) alku
  alku=$(awk '/^teko\t/ { n = NR } END { print n + 1 }' "$puhe")
  until [ "$(tail -n +"$alku" "$puhe" | grep -cP -- "$2")" -gt 0 ]; do
    [ $SECONDS -lt $loppu ] || virhe "waited in vain: $1"
    sleep 0.05
  done
}
# Waits until what is spoken stops for a moment, as a pupil waits for the
# question's end.
kuuntele() {
  local rivit=-1 loppu=$((SECONDS + raja))
  while [ "$rivit" != "$(wc -l <"$puhe")" ] || [ "$(tail -n 1 "$puhe" | cut -f1)" = alku ]; do
    [ $SECONDS -lt $loppu ] || virhe "Orca did not fall silent"
    rivit=$(wc -l <"$puhe")
    sleep 0.7
  done
}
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
merkitse() { printf 'teko\t%s\t%s\n' "$(date +%s.%N)" "$1" >>"$puhe"; }
# The pupil hears the question out and types its right answer, with a short
# pause before the key that checks it (NOPSA_ORCA_TAUKO seconds, 0.3 by
# default). The question is the one spoken since the step that brought it: a
# moment of silence alone may be Orca still busy with the keys before.
kirjoita_vastaus() {
  odota_puhe "Orca to speak the question" '^alku\t.*\?'
  kuuntele
  xdotool type --delay 60 "$(oikea_vastaus)"
  sleep "${NOPSA_ORCA_TAUKO:-0.3}"
  merkitse "vastaus"
}
# The listener's lines so far are passed: a notification told twice, as a key
# refused after the clock's check tells it again, is not taken for the next.
ohita_kuullut() { luettu=$(wc -l <"$kuultu"); }
# A question of a series answered right, and the mark told.
vastaa_oikein() {
  kirjoita_vastaus
  ohita_kuullut
  nappaa Return
  odota_ilmoitus "the right answer's mark" 'Oikein\.'
}

# Back in the main window, as Alt+Tab would. The wait is for what the pupil
# hears first: the window's name.
orca_paaikkunaan() {
  merkitse "paaikkuna"
  xdotool windowfocus --sync "$(ikkuna MainForm)"
  odota_puhe "Orca to read the main window" '^alku\t.*Nöpsä 1 piste 7 kehys'
}

# From a set-up window, once what it says is heard, into the question window.
kysymysikkunaan() {
  kuuntele
  merkitse "kysymysikkuna"
  nappaa alt+j
  odota_fokus KysymysForm
}

# Waits until the clock has checked a task by itself: right, too, when the
# answer left in the box happens to fit.
kellon_tarkistus() {
  merkitse "kello"
  ohita_kuullut
  odota_ilmoitus "the clock's check" ''
}

# A competition series' end whose points reach the list: the name is refused.
nimi_kieltaen() {
  odota_laatikko
  kuuntele
  nappaa Escape
  odota_suljettu "$laatikko"
  orca_paaikkunaan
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
  odota_teksti 15
  nappaa alt+j
  odota_fokus LukuForm
  nappaa ctrl+a 5
  odota_teksti 5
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
  orca_paaikkunaan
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
  kirjoita_vastaus
  ohita_kuullut
  nappaa alt+o
  odota_ilmoitus "the right answer's mark" 'Edellinen oli oikein'
  kuuntele
  orca_paaikkunaan
}

orca() {
  puhe=$(realpath -m "${kohta:-$kansio/puhe.txt}")
  : >"$puhe"
  local tyokalu
  for tyokalu in orca speech-dispatcher espeak-ng bc localedef; do
    command -v "$tyokalu" >/dev/null || virhe "missing: $tyokalu"
  done
  orcan_ymparisto
  /usr/bin/orca --replace ${NOPSA_ORCA_DEBUG:+--debug-file="$NOPSA_ORCA_DEBUG"} >"$kansio/orca.log" 2>&1 &
  orca_pid=$!
  # Orca greets once it has started; the program starts when it is silent.
  odota_puhe "Orca to speak" '^alku'
  kuuntele

  kaynnista_oletuslistoin
  # Orca reads the main window.
  odota_puhe "Orca to read the main window" '^alku\t.*Nöpsä 1 piste 7'
  local osa
  for osa in ${NOPSA_ORCA_OSAT:-TV IM kertotaulu alkeet}; do "orca_$osa"; done
  nappaa alt+s
  odota_loppu
  kill "$orca_pid" 2>/dev/null || true
  orca_pid=""
  # What the program told, with its times, after what was spoken.
  grep -P '^\d+\.\d+\t' "$kuultu" >>"$puhe" || true
  cat "$puhe"
}
