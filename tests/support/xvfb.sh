#!/usr/bin/env bash
# An X server (Xvfb) of one test run, in a folder of its own:
#
#   xvfb.sh start DIR   makes DIR (mode 700, the user's alone), starts Xvfb there
#                       and returns once the server answers; DIR/naytto then holds
#                       its display (":17"), DIR/xauth its cookie (XAUTHORITY).
#   xvfb.sh stop DIR    stops that server, waits until it has ended and removes DIR.
#
# The server picks its own display number (-displayfd) and listens only on the
# abstract socket of that number: it makes no lock file and no socket file in
# the shared temporary folder, so one user's run never stands in another's way,
# and a number taken by any server that shares the network, even one outside
# this machine's files, is seen and passed by (its abstract socket is taken).
# Clients need the cookie: no other user of the machine gets in.
set -euo pipefail

kaytto() {
  echo "usage: xvfb.sh start|stop DIR" >&2
  exit 2
}
[ $# -eq 2 ] || kaytto
kansio=$2

aloita() {
  local tyokalu
  for tyokalu in Xvfb xauth mcookie xdpyinfo; do
    command -v "$tyokalu" >/dev/null || { echo "missing: $tyokalu" >&2; exit 1; }
  done
  # A server left by a run that was killed is stopped first.
  [ ! -e "$kansio/pid" ] || lopeta
  mkdir -p -m 700 "$kansio"
  chmod 700 "$kansio"  # also when it was there
  rm -f "$kansio/naytto" "$kansio/xauth" "$kansio/loki"
  # The server reads its cookies at start, whatever display they are written
  # for; the client's entry for the display it takes is added below.
  local evaste
  evaste=$(mcookie)
  : >"$kansio/xauth"
  xauth -q -f "$kansio/xauth" add :0 MIT-MAGIC-COOKIE-1 "$evaste"
  Xvfb -displayfd 3 -auth "$kansio/xauth" -nolisten tcp -nolisten unix \
    -screen 0 1024x768x24 >"$kansio/loki" 2>&1 3>"$kansio/naytto.tmp" &
  local pid=$!
  echo "$pid" >"$kansio/pid"
  # The number is written once the server takes connections.
  while [ ! -s "$kansio/naytto.tmp" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "Xvfb did not start:" >&2
      cat "$kansio/loki" >&2
      exit 1
    fi
    sleep 0.02
  done
  local numero
  numero=$(tr -dc 0-9 <"$kansio/naytto.tmp")
  xauth -q -f "$kansio/xauth" remove :0
  xauth -q -f "$kansio/xauth" add ":$numero" MIT-MAGIC-COOKIE-1 "$evaste"
  XAUTHORITY="$kansio/xauth" xdpyinfo -display ":$numero" >/dev/null || {
    echo "Xvfb on :$numero does not answer" >&2
    exit 1
  }
  rm -f "$kansio/naytto.tmp"
  echo ":$numero" >"$kansio/naytto"
}

# The process runs: it exists and has not ended (a server whose starter has
# gone is reaped by whoever adopted it, which may take its time).
kaynnissa() {
  local tila
  tila=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$tila" ] && [ "$tila" != Z ] && [ "$tila" != X ]
}

lopeta() {
  if [ -s "$kansio/pid" ]; then
    local pid
    pid=$(cat "$kansio/pid")
    # Only the server this folder started: its command line names the folder.
    if tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF -- "-auth $kansio/xauth"; then
      kill "$pid" 2>/dev/null || true
      while kaynnissa "$pid"; do sleep 0.02; done
    fi
  fi
  rm -rf "$kansio"
}

case "$1" in
  start) aloita ;;
  stop) lopeta ;;
  *) kaytto ;;
esac
