#!/bin/bash
# The speech of the screen reader's run, as speech-dispatcher's generic module
# runs it for each message: the text comes on standard input, is rendered by
# espeak-ng in Finnish at the rate given, and takes as long as it would take
# to play, so that the screen reader's next message waits or cuts it as it
# would a real voice. Writes to the log, tab-separated:
#   alku TIME TEXT     the message begins (TIME in seconds since the epoch)
#   loppu TIME         its last word has been heard
# A message that is cut has no "loppu" line.
#   orca_puhuja.sh LOG RATE
set -u
export LC_ALL=C
loki=$1
nopeus=$2
teksti=$(cat)
alku=$(date +%s.%N)
wav=$(mktemp --suffix=.wav)
trap 'rm -f "$wav"' EXIT
espeak-ng -v fi -s "$nopeus" -w "$wav" -- "$teksti" 2>/dev/null
# espeak-ng writes 16-bit mono at 22 050 Hz after a 44-byte header.
kesto=$(awk -v koko="$(stat -c %s "$wav")" 'BEGIN { printf "%.3f", (koko - 44) / 44100 }')
printf 'alku\t%s\t%s\t%s\n' "$alku" "$kesto" "${teksti//$'\n'/ }" >>"$loki"
# The time spent rendering counts as speech already heard.
jaljella=$(awk -v a="$alku" -v k="$kesto" -v n="$(date +%s.%N)" 'BEGIN { j = a + k - n; if (j < 0) j = 0; printf "%.3f", j }')
sleep "$jaljella"
printf 'loppu\t%s\n' "$(date +%s.%N)" >>"$loki"
