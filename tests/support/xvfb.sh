#!/usr/bin/env bash
# The test run's X server.
#   xvfb.sh start DIR   starts Xvfb on a display number that it picks itself,
#                       writes that display (":N") into DIR/naytto, returns once
#                       the server answers
#   xvfb.sh stop DIR    stops that server and waits for it to end
# DIR is the user's own (mode 700), so no other user's run can meet its files.
set -euo pipefail
komento=$1
kansio=$2

case "$komento" in
  start)
    mkdir -p "$kansio"
    chmod 700 "$kansio"
    rm -f "$kansio/naytto" "$kansio/pid"
    # -displayfd: the server takes a free display itself and tells which.
    exec 8>"$kansio/naytto.tmp"
    Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp >"$kansio/xvfb.log" 2>&1 &
    echo $! >"$kansio/pid"
    exec 8>&-
    for ((i = 0; i < 300; i++)); do
      if [ -s "$kansio/naytto.tmp" ]; then
        echo ":$(tr -d '\n' <"$kansio/naytto.tmp")" >"$kansio/naytto"
        rm -f "$kansio/naytto.tmp"
        DISPLAY=$(cat "$kansio/naytto") xdpyinfo >/dev/null 2>&1 && exit 0
      fi
      kill -0 "$(cat "$kansio/pid")" 2>/dev/null || break
      sleep 0.05
    done
    echo "Xvfb did not start:" >&2
    cat "$kansio/xvfb.log" >&2
    exit 1
    ;;
  stop)
    [ -f "$kansio/pid" ] || exit 0
    pid=$(cat "$kansio/pid")
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    rm -f "$kansio/pid" "$kansio/naytto"
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
