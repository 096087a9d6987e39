#!/usr/bin/env bash
# xvfb.sh beside a display taken by a server that leaves no trace in this
# machine's files, as one outside a container that shares its network: only
# the abstract socket of the number is taken. The server started after it
# takes another number and answers; the taken one is left as it was. The
# server makes no file in the shared temporary folder.
#
#   xvfb_varattu.sh DIR
set -euo pipefail
tuki=$(cd "$(dirname "$0")" && pwd)
kansio=$1
python=/usr/bin/python3
rm -rf "$kansio"
mkdir -p -m 700 "$kansio"
varaaja=""
lopeta() {
  if [ -n "$varaaja" ]; then kill "$varaaja" 2>/dev/null || true; fi
  bash "$tuki/xvfb.sh" stop "$kansio/x"
  rm -rf "$kansio"
}
trap lopeta EXIT

# The lowest free number, the one a starting server takes (it looks from 0
# up), taken by a listener on its abstract socket alone.
"$python" -c '
import os, socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
for numero in range(1000):
    try:
        s.bind("\0/tmp/.X11-unix/X%d" % numero)
        break
    except OSError:
        pass
s.listen(1)
with open(sys.argv[1] + ".tmp", "w") as f:
    f.write(":%d\n" % numero)
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
time.sleep(120)
' "$kansio/varattu" &
varaaja=$!
until [ -s "$kansio/varattu" ]; do
  kill -0 "$varaaja" 2>/dev/null || { echo "FAIL: no number could be taken" >&2; exit 1; }
  sleep 0.02
done
varattu=$(cat "$kansio/varattu")

bash "$tuki/xvfb.sh" start "$kansio/x"
naytto=$(cat "$kansio/x/naytto")
[ "$naytto" != "$varattu" ] || { echo "FAIL: the server took the display $varattu in use" >&2; exit 1; }
XAUTHORITY="$kansio/x/xauth" xdpyinfo -display "$naytto" >/dev/null ||
  { echo "FAIL: $naytto does not answer" >&2; exit 1; }
kill -0 "$varaaja" || { echo "FAIL: the listener on $varattu is gone" >&2; exit 1; }
# Nothing of it in the shared temporary folder, where another user's files
# could stand in its way, or it in theirs.
for jalki in "/tmp/.X${naytto#:}-lock" "/tmp/.X11-unix/X${naytto#:}"; do
  [ ! -e "$jalki" ] || { echo "FAIL: the server made $jalki" >&2; exit 1; }
done
echo "$varattu in use outside: the server took $naytto, and left no file in /tmp"
