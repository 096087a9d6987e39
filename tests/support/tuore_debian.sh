#!/usr/bin/env bash
# The README's commands in a fresh minimal Debian, as a new user meets them:
#
#   tuore_debian.sh 12|13     (as root; ./nopsa.sh fresh 12|13 calls it)
#
# The base system (debootstrap's minimal variant with git, from the archive that
# apt here is configured with) is made once and kept in the cache; every run
# starts from an untouched copy of it (an overlay whose upper layer is thrown
# away at the next run) with a clean clone of this repository's current commit.
# In it, one line per step with its time:
#   1. `./nopsa.sh run` without a screen, as a user whom sudo lets in and as
#      root: it installs the program's packages only (through sudo, for the
#      first) and gives the xvfb-run line; then a plain
#      `cmake -S . -B … && cmake --build …` builds the program without the tests;
#   2. `xvfb-run ./nopsa.sh run` as root, until the main window is up;
#   3. the same as a normal user, in a clone of their own;
#   4. `./nopsa.sh test` as root.
# The logs stay in the cache folder, named on each line.
set -euo pipefail
# The whole script is one block, read before it runs: a run takes many minutes,
# and bash reads a script as it goes, so a change to this file meanwhile would
# otherwise reach the run half-way.
{
cd "$(dirname "$0")/../.."

case "${1:-}" in
  12) koodinimi=bookworm ;;
  13) koodinimi=trixie ;;
  *) echo "usage: $0 12|13" >&2; exit 2 ;;
esac
julkaisu=$1
[ "$(id -u)" -eq 0 ] || { echo "A fresh system is made and entered as root only." >&2; exit 1; }
for tyokalu in debootstrap xdotool git; do
  command -v "$tyokalu" >/dev/null || { echo "missing: $tyokalu" >&2; exit 1; }
done
versio=$(git rev-parse HEAD)
git diff --quiet HEAD || echo "note: uncommitted changes are not in the clone of $versio" >&2

valimuisti=${XDG_CACHE_HOME:-$HOME/.cache}/nopsa/fresh
pohja=$valimuisti/debian-$julkaisu
ajo=$valimuisti/ajo-$julkaisu
juuri=$ajo/juuri
mkdir -p "$valimuisti"

pieleen=0
rivi() {  # rivi STEP RESULT SINCE: one line of the run; a failed step fails the run
  case "$2" in FAILED*) pieleen=$((pieleen + 1)) ;; esac
  printf 'fresh %s: %-34s %s (%d s)\n' "$julkaisu" "$1" "$2" $((SECONDS - $3))
}

# The Debian archive apt uses here; deb.debian.org where none is named.
peili() {
  { sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | tr ' ' '\n'
    sed -n -E 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+).*/\2/p' \
      /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null
  } | grep -E '/debian/?$' | head -n 1 | grep . || echo http://deb.debian.org/debian
}

alku=$SECONDS
if [ -d "$pohja" ]; then
  rivi "base system" "cached: $pohja" "$alku"
else
  loki=$valimuisti/debootstrap-$julkaisu.log
  rm -rf "$pohja.osittain"
  debootstrap --variant=minbase --include=git,ca-certificates "$koodinimi" "$pohja.osittain" \
    "$(peili)" >"$loki" 2>&1 || { rivi "base system" "FAILED: see $loki" "$alku"; exit 1; }
  mv "$pohja.osittain" "$pohja"
  rivi "base system" "made: $pohja" "$alku"
fi

# Everything mounted for the run, and every process left in it, goes when the
# run ends, however it ends.
siivoa() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$juuri" ] && kill -9 "${p#/proc/}" 2>/dev/null
  done
  sleep 1
  if mountpoint -q "$juuri"; then
    umount -R "$juuri" 2>/dev/null || umount -R -l "$juuri"
  fi
}
trap siivoa EXIT
siivoa
rm -rf "$ajo"
mkdir -p "$ajo/yla" "$ajo/tyo" "$juuri"
mount -t overlay overlay -o "lowerdir=$pohja,upperdir=$ajo/yla,workdir=$ajo/tyo" "$juuri"
mount -t proc proc "$juuri/proc"
mount -t sysfs sysfs "$juuri/sys"
# The host's devices (/dev/fuse among them, for bindfs), in a mount that passes
# nothing back: the run's own /dev/shm and pseudo-terminals stay the run's.
mount --bind /dev "$juuri/dev"
mount --make-private "$juuri/dev"
mount -t tmpfs -o mode=1777 tmpfs "$juuri/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$juuri/dev/pts"
cp /etc/resolv.conf "$juuri/etc/resolv.conf"

git clone -q . "$juuri/root/nopsa"
git -C "$juuri/root/nopsa" checkout -q --detach "$versio"
# A normal user, and a teacher whom sudo lets in (without a password, as no
# one is there to type it), each with a clone of their own.
chroot "$juuri" useradd -m -s /bin/bash oppilas
chroot "$juuri" useradd -m -s /bin/bash -G sudo opettaja
alku=$SECONDS
loki=$valimuisti/$julkaisu-0-sudo.log
{ chroot "$juuri" apt-get update &&
  chroot "$juuri" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends sudo
} >"$loki" 2>&1 || { rivi "sudo for the teacher" "FAILED ($loki)" "$alku"; exit 1; }
echo 'opettaja ALL=(ALL) NOPASSWD: ALL' >"$juuri/etc/sudoers.d/opettaja"
chmod 440 "$juuri/etc/sudoers.d/opettaja"
for kayttaja in oppilas opettaja; do
  git clone -q . "$juuri/home/$kayttaja/nopsa"
  git -C "$juuri/home/$kayttaja/nopsa" checkout -q --detach "$versio"
  chroot "$juuri" chown -R "$kayttaja:$kayttaja" "/home/$kayttaja/nopsa"
done

sisalla() {  # sisalla USER COMMAND: runs COMMAND in the user's clone, with a login's environment
  local kayttaja=$1 koti=/root
  shift
  [ "$kayttaja" = root ] || koti=/home/$kayttaja
  chroot --userspec="$kayttaja:$kayttaja" "$juuri" env -i HOME="$koti" USER="$kayttaja" \
    LOGNAME="$kayttaja" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM=dumb bash -c "cd ~/nopsa && $*"
}
paketit() { chroot "$juuri" dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | grep -c '^ii'; }

# 1. No screen: the program's packages come, and the command that uses a
# virtual one; first for the teacher, through sudo, then for root, who finds
# them there.
ilman_nayttoa() {  # ilman_nayttoa USER STEP
  local alku=$SECONDS loki=$valimuisti/$julkaisu-1-run-$1.log ennen
  ennen=$(paketit)
  if sisalla "$1" ./nopsa.sh run >"$loki" 2>&1; then
    rivi "$2" "FAILED: it should stop and tell xvfb-run ($loki)" "$alku"
  elif ! grep -q 'xvfb-run .*nopsa.sh run' "$loki"; then
    rivi "$2" "FAILED: no xvfb-run line ($loki)" "$alku"
  elif chroot "$juuri" dpkg-query -W -f='${db:Status-Abbrev}\n' libgtest-dev 2>/dev/null | grep -q ii; then
    rivi "$2" "FAILED: it installed the tests' packages ($loki)" "$alku"
  else
    rivi "$2" "ok, $(($(paketit) - ennen)) packages with their dependencies" "$alku"
  fi
}
ilman_nayttoa opettaja "run, no screen, sudo user"
ilman_nayttoa root "run, no screen, root"

# 1b. With the program's packages only, a plain CMake build makes the program
# and says in one line that the tests are left out.
alku=$SECONDS
loki=$valimuisti/$julkaisu-1b-cmake.log
if ! sisalla root 'cmake -S . -B /tmp/tavallinen && cmake --build /tmp/tavallinen' >"$loki" 2>&1; then
  rivi "plain cmake, program's packages" "FAILED ($loki)" "$alku"
elif ! [ -x "$juuri/tmp/tavallinen/src/app/nopsa" ]; then
  rivi "plain cmake, program's packages" "FAILED: no program ($loki)" "$alku"
elif ! sanottu=$(grep -m 1 -o 'Tests left out.*' "$loki"); then
  rivi "plain cmake, program's packages" "FAILED: no line on the tests ($loki)" "$alku"
else
  rivi "plain cmake, program's packages" "ok: $sanottu" "$alku"
fi

# A display number that no server on this machine has taken: the run's server
# shares the host's abstract sockets, where this side's xdotool finds it.
naytto() {
  local n=50
  while grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix || [ -e "/tmp/.X$n-lock" ] ||
        [ -e "$juuri/tmp/.X$n-lock" ]; do
    n=$((n + 1))
  done
  echo "$n"
}

# 2. and 3. Under xvfb-run until the main window is up, then ended.
ikkuna_esiin() {  # ikkuna_esiin USER STEP LOG
  local kayttaja=$1 vaihe=$2 loki=$3 alku=$SECONDS n koti=root ajaja tulos=""
  [ "$kayttaja" = root ] || koti=home/$kayttaja
  n=$(naytto)
  # A process group of its own, ended with the program and its X server.
  set -m
  sisalla "$kayttaja" xvfb-run -n "$n" -f "/$koti/.xvfb-auth" ./nopsa.sh run >"$loki" 2>&1 &
  ajaja=$!
  set +m
  while [ -z "$tulos" ]; do
    if DISPLAY=:$n XAUTHORITY=$juuri/$koti/.xvfb-auth \
         xdotool search --onlyvisible --name '^Nöpsä 1.7$' >/dev/null 2>&1; then
      tulos="ok, the main window is up"
    elif ! kill -0 "$ajaja" 2>/dev/null; then
      tulos="FAILED: it ended without a window ($loki)"
    elif [ $((SECONDS - alku)) -gt 1800 ]; then
      tulos="FAILED: no window in 30 minutes ($loki)"
    else
      sleep 2
    fi
  done
  kill -- -"$ajaja" 2>/dev/null || true
  wait "$ajaja" 2>/dev/null || true
  rivi "$vaihe" "$tulos" "$alku"
}
ikkuna_esiin root "xvfb-run run, root" "$valimuisti/$julkaisu-2-xvfb-run.log"
ikkuna_esiin oppilas "xvfb-run run, normal user" "$valimuisti/$julkaisu-3-user.log"

# 4. The test command, as root, at a low priority beside the machine's other work.
alku=$SECONDS
loki=$valimuisti/$julkaisu-4-test.log
if sisalla root nice -n 10 ./nopsa.sh test >"$loki" 2>&1; then
  rivi "test, root" "ok: $(tail -n 1 "$loki")" "$alku"
else
  rivi "test, root" "FAILED: $(tail -n 1 "$loki") ($loki)" "$alku"
fi
[ "$pieleen" -eq 0 ]
exit
}
