#!/usr/bin/env bash
# A school's file server in a folder of one test: a Samba server sharing one
# folder to guests, and pupil machines that reach it as SMB clients, each
# through a mount of its own (smbnetfs: FUSE over libsmbclient), so that each
# is its own SMB connection, as each pupil's machine is.
#
#   samba.sh start DIR SHARED  makes DIR and starts smbd there, sharing the
#                              folder SHARED as "jako" on 127.0.0.1 only, on a
#                              free port; returns once the share answers
#   samba.sh mount DIR POINT   mounts the server at POINT (a new folder) as a
#                              client of its own, and prints the share's path
#                              in that mount; exit 77 where FUSE cannot mount
#   samba.sh stop DIR          unmounts every mount of DIR, stops the server,
#                              waits until it has ended and removes DIR
#
# The server runs in the foreground of a process of its own, with every folder
# of its own under DIR; it is stopped by its process number, and it ends its
# children with it. Guests get in without a password, as the share of a
# classroom's program usually lets them, and the server works in the shared
# folder as the user who started it, so that the folder may lie in one that
# only that user may enter (a test's temporary folder).
set -euo pipefail

kaytto() {
  echo "usage: samba.sh start DIR SHARED | mount DIR POINT | stop DIR" >&2
  exit 2
}
[ $# -ge 2 ] || kaytto
kansio=$2

# A TCP port of 127.0.0.1 that nothing listens on now.
vapaa_portti() {
  /usr/bin/python3 -c 'import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])'
}

aloita() {
  local jaettu tyokalu
  jaettu=$(realpath "$1")
  for tyokalu in smbd smbclient; do
    command -v "$tyokalu" >/dev/null || [ -x "/usr/sbin/$tyokalu" ] ||
      { echo "missing: $tyokalu" >&2; exit 1; }
  done
  [ ! -e "$kansio/palvelin" ] || lopeta
  mkdir -p "$kansio"
  kansio=$(realpath "$kansio")
  local osa
  for osa in pid lock state cache private ncalrpc binddns loki; do mkdir -p "$kansio/$osa"; done
  local portti
  portti=$(vapaa_portti)
  cat >"$kansio/smb.conf" <<EOF
[global]
server role = standalone server
interfaces = 127.0.0.1/8
bind interfaces only = yes
smb ports = $portti
disable netbios = yes
pid directory = $kansio/pid
lock directory = $kansio/lock
state directory = $kansio/state
cache directory = $kansio/cache
private dir = $kansio/private
ncalrpc dir = $kansio/ncalrpc
binddns dir = $kansio/binddns
log file = $kansio/loki/%m.log
map to guest = Bad User
guest account = nobody
load printers = no
printing = bsd
printcap name = /dev/null
disable spoolss = yes

[jako]
path = $jaettu
guest ok = yes
guest only = yes
read only = no
force user = $(id -un)
EOF
  PATH=$PATH:/usr/sbin smbd -F -s "$kansio/smb.conf" --debug-stdout \
    >"$kansio/smbd.log" 2>&1 </dev/null &
  local pid=$!
  echo "$pid" >"$kansio/palvelin"
  echo "$portti" >"$kansio/portti"
  local loppu=$((SECONDS + 20))
  until smbclient -N -p "$portti" //127.0.0.1/jako -c ls >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null || [ $SECONDS -ge $loppu ]; then
      echo "smbd did not start:" >&2
      tail -n 20 "$kansio/smbd.log" >&2
      lopeta
      exit 1
    fi
    sleep 0.1
  done
}

liita() {
  local paikka=$1
  command -v smbnetfs >/dev/null || { echo "missing: smbnetfs" >&2; exit 1; }
  [ -s "$kansio/portti" ] || { echo "no server in $kansio" >&2; exit 1; }
  local portti numero koti
  portti=$(cat "$kansio/portti")
  numero=$(find "$kansio" -maxdepth 1 -name 'asiakas*' | wc -l)
  koti=$kansio/asiakas$numero
  mkdir -p "$koti/.smb" "$paikka"
  # The client's own state: another client's cache or connection is not shared.
  cat >"$koti/.smb/smb.conf" <<EOF
[global]
client min protocol = SMB2_02
lock directory = $koti/lock
state directory = $koti/state
cache directory = $koti/cache
private dir = $koti/private
EOF
  cat >"$koti/.smb/smbnetfs.conf" <<EOF
smb_query_browsers "false"
use_libsecret "false"
auth "guest" ""
EOF
  chmod 600 "$koti/.smb/smbnetfs.conf"
  if ! HOME=$koti smbnetfs "$paikka" >"$koti/smbnetfs.log" 2>&1; then
    echo "SKIP: smbnetfs cannot mount here (FUSE): $(tail -n 1 "$koti/smbnetfs.log")" >&2
    exit 77
  fi
  paikka=$(realpath "$paikka")
  echo "$paikka" >>"$kansio/liitokset"
  # libsmbclient takes the server's port from the path, not from its settings.
  local jako="$paikka/127.0.0.1:$portti/jako"
  local loppu=$((SECONDS + 20))
  until [ -d "$jako" ]; do
    [ $SECONDS -lt $loppu ] || { echo "the share did not appear in $paikka" >&2; exit 1; }
    sleep 0.1
  done
  echo "$jako"
}

# The process runs: it exists and has not ended.
kaynnissa() {
  local tila
  tila=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$tila" ] && [ "$tila" != Z ] && [ "$tila" != X ]
}

lopeta() {
  [ -d "$kansio" ] || return 0
  local paikka
  if [ -f "$kansio/liitokset" ]; then
    while read -r paikka; do
      fusermount -u "$paikka" 2>/dev/null || umount "$paikka" 2>/dev/null || umount -l "$paikka" || true
    done <"$kansio/liitokset"
  fi
  if [ -s "$kansio/palvelin" ]; then
    local pid
    pid=$(cat "$kansio/palvelin")
    # Only the server this folder started: its command line names the folder.
    if tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF -- "$kansio/smb.conf"; then
      kill "$pid" 2>/dev/null || true
      local loppu=$((SECONDS + 10))
      while kaynnissa "$pid" && [ $SECONDS -lt $loppu ]; do sleep 0.05; done
      kill -9 -- -"$pid" 2>/dev/null || true
    fi
  fi
  rm -rf "$kansio"
}

case "$1" in
  start) [ $# -eq 3 ] || kaytto; aloita "$3" ;;
  mount) [ $# -eq 3 ] || kaytto; liita "$3" ;;
  stop) lopeta ;;
  *) kaytto ;;
esac
