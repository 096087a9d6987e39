#!/usr/bin/env bash
# Sets up, builds, starts, tests or packs Nöpsä on Debian 12 or 13.
#   ./nopsa.sh run      install what the program needs, build it, start it
#   ./nopsa.sh test     install what the tests need, build every tree, run every test
#   ./nopsa.sh quick    the quick loop while changing the program: the normal tree
#                       alone, built and tested (its packages are test's)
#   ./nopsa.sh windows  build Qt for Windows (once; it is cached) and the program with
#                       it, and pack nopsa-1.7-windows.zip here
#   ./nopsa.sh fresh 12|13  as root: run and test in a clean clone inside a fresh
#                       minimal Debian 12 or 13 (tests/support/tuore_debian.sh)
# Missing packages are installed as root, or through sudo for a user who may use
# it; their output goes to a log, one line per step here.
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the program needs; make for a plain CMake build,
# whose generator is Make.
ohjelman_paketit=(cmake g++ make ninja-build pkg-config qt6-base-dev qt6-translations-l10n
                  fonts-dejavu-core)
# What building Qt for Windows and the program with it needs on top of that.
windowsin_paketit=(g++-mingw-w64-x86-64-posix dpkg-dev xz-utils)
# What the tests need on top of both: chattr (e2fsprogs, which Debian 13's
# minimal system lacks) for a folder that not even root may write, GoogleTest,
# the X server and the keyboard and window tools of the whole-program checks, the
# accessibility bus, the look-alike fonts of the look checks, Wine, the format
# and metadata checks, bindfs for a shared folder whose locks do not reach the
# other copies, and a Samba server with its SMB clients for a school's file
# server.
testien_paketit=(libgtest-dev libbenchmark-dev locales e2fsprogs qt6-base-private-dev xvfb xauth
                 xdotool x11-utils x11-apps x11-xkb-utils dbus-daemon at-spi2-core
                 python3-gi gir1.2-atspi-2.0 fonts-urw-base35 fonts-liberation2 fontconfig wine64
                 clang-format appstream bindfs samba smbclient smbnetfs)

lokikansio=${XDG_CACHE_HOME:-$HOME/.cache}/nopsa
mkdir -p "$lokikansio"

# How this user can install packages: "" as root, "sudo" for a user sudo lets
# in, nothing at all otherwise.
installer() {
  if [ "$(id -u)" -eq 0 ]; then
    echo root
  elif command -v sudo >/dev/null &&
       { sudo -n true 2>/dev/null || id -nG | tr ' ' '\n' | grep -qx -e sudo -e admin; }; then
    echo sudo
  else
    echo none
  fi
}

asenna() {  # asenna PACKAGE...: installs those that are missing
  local puuttuvat=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || puuttuvat+=("$p")
  done
  [ ${#puuttuvat[@]} -eq 0 ] && return
  local komento="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${puuttuvat[*]}"
  local sudo=""
  case "$(installer)" in
    root) ;;
    sudo) sudo="sudo" ;;
    none)
      cat >&2 <<EOF
These Debian packages are missing:
  ${puuttuvat[*]}
Installing them needs root. As root (or with "su -c '...'" and the root password):
  $komento
then run "$0 $komento_nyt" again.
EOF
      exit 1
      ;;
  esac
  local loki=$lokikansio/apt.log
  echo "Installing ${#puuttuvat[@]} packages: ${puuttuvat[*]} (log: $loki)"
  { $sudo apt-get update &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
      "${puuttuvat[@]}"; } >>"$loki" 2>&1 ||
    { echo "Installing failed; see $loki" >&2; exit 1; }
}

rakenna() {  # rakenna PRESET [BUILD OPTION...]: configures and builds one tree
  local esiasetus=$1
  shift
  # A tree that an earlier version of this script configured with Make, or
  # against another build of Qt for Windows, is configured anew; its files, the
  # best lists of `run` and the Wine prefixes among them, stay.
  local kansio=build${esiasetus#normal}
  [ "$kansio" = build ] || kansio=build-$esiasetus
  if grep -qs '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$' "$kansio/CMakeCache.txt" ||
     { [ "$esiasetus" = windows ] && [ -f "$kansio/CMakeCache.txt" ] &&
       ! grep -qsxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$NOPSA_QT_WINDOWS/lib/cmake/Qt6/qt.toolchain.cmake" \
         "$kansio/CMakeCache.txt"; }; then
    rm -rf "$kansio/CMakeCache.txt" "$kansio/CMakeFiles"
  fi
  cmake --preset "$esiasetus" ${nopsa_testit:+"-DNOPSA_TESTS=$nopsa_testit"} >/dev/null
  cmake --build --preset "$esiasetus" "$@"
}

qt_windowsille() {  # the Qt for Windows folder, built once and then taken from the cache
  NOPSA_QT_WINDOWS=$(windows/qt.sh)
  export NOPSA_QT_WINDOWS
}

# One tree of the test command: built and tested, with one line of its result
# in $yhteenveto; a tree that cannot be built is reported so, and the rest go on.
yhteenveto=()
kaikki_lapi=0
kaikki_pieleen=0
tarkista_puu() {  # tarkista_puu PRESET FOLDER
  local esiasetus=$1 kansio=$2 alku=$SECONDS loki
  loki=$lokikansio/ctest-$esiasetus.log
  echo "== $kansio: building"
  if ! rakenna "$esiasetus"; then
    yhteenveto+=("$(printf '%-14s not built: the build failed (above)' "$kansio")")
    kaikki_pieleen=$((kaikki_pieleen + 1))
    return
  fi
  echo "== $kansio: testing"
  (cd "$kansio" && ctest --output-on-failure --timeout 300 -j"$(nproc)") 2>&1 | tee "$loki" || true
  local rivi lapi pieleen kaikki
  rivi=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$loki" | tail -n 1)
  if [ -z "$rivi" ]; then
    yhteenveto+=("$(printf '%-14s not tested: ctest gave no result (%s)' "$kansio" "$loki")")
    kaikki_pieleen=$((kaikki_pieleen + 1))
    return
  fi
  pieleen=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$rivi")
  kaikki=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$rivi")
  lapi=$((kaikki - pieleen))
  kaikki_lapi=$((kaikki_lapi + lapi))
  kaikki_pieleen=$((kaikki_pieleen + pieleen))
  yhteenveto+=("$(printf '%-14s %4d passed, %d failed (%d s)' "$kansio" "$lapi" "$pieleen" \
                  $((SECONDS - alku)))")
}

# The trees' lines and the closing count over all of them; fails when any
# tree failed.
yhteenvetoon() {
  echo
  printf '%s\n' "${yhteenveto[@]}"
  echo "$kaikki_lapi passed, $kaikki_pieleen failed"
  [ "$kaikki_pieleen" -eq 0 ]
}

komento_nyt=${1:-}
case "$komento_nyt" in
  run)
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
      # No screen: what a virtual one needs comes too, and the command that uses it.
      asenna "${ohjelman_paketit[@]}" xvfb xauth
      cat >&2 <<EOF
No display: Nöpsä is a desktop program. Start it from a terminal of a desktop
session, or on a virtual screen with: xvfb-run $0 run
EOF
      exit 1
    fi
    asenna "${ohjelman_paketit[@]}"
    rakenna normal --target nopsa
    exec build/src/app/nopsa
    ;;
  windows)
    asenna "${ohjelman_paketit[@]}" "${windowsin_paketit[@]}"
    qt_windowsille
    rakenna windows --target paketti
    cp build-windows/nopsa-1.7-windows.zip .
    echo "Made $PWD/nopsa-1.7-windows.zip"
    ;;
  test)
    # The trees are configured to fail where a test's package is missing, rather
    # than to leave the tests out.
    nopsa_testit=ON
    asenna "${ohjelman_paketit[@]}" "${windowsin_paketit[@]}" "${testien_paketit[@]}"
    # Qt for Windows, when the cache does not have it yet, builds meanwhile at the
    # lowest priority: on few cores it fills the time that the Linux trees leave
    # free (configuring, linking, waiting tests), and they run as fast as alone.
    # It is a process group of its own, so that it can be ended with its
    # compilers; it stays in this session, where its priority holds.
    set -m
    nice -n 19 windows/qt.sh >"$lokikansio/qt-windows" &
    qt_rakennus=$!
    set +m
    # That build and the Wine servers of the Windows tree's prefixes end with the
    # run, however it ends.
    trap 'kill -- -"$qt_rakennus" 2>/dev/null || true
          for e in wineprefix wineprefix-x; do
            WINEPREFIX="$PWD/build-windows/$e" /usr/lib/wine/wineserver -k 2>/dev/null || true
          done' EXIT
    tarkista_puu normal build
    # The engine alone, without Qt: every rule builds and passes without it.
    tarkista_puu engine build-engine
    tarkista_puu asan build-asan
    # The whole program built for Windows with MinGW-w64, tested under Wine.
    if wait "$qt_rakennus"; then
      NOPSA_QT_WINDOWS=$(<"$lokikansio/qt-windows")
      export NOPSA_QT_WINDOWS
      tarkista_puu windows build-windows
    else
      yhteenveto+=("$(printf '%-14s not built: Qt for Windows could not be built (above)' \
                      build-windows)")
      kaikki_pieleen=$((kaikki_pieleen + 1))
    fi
    yhteenvetoon
    ;;
  quick)
    nopsa_testit=ON
    asenna "${ohjelman_paketit[@]}" "${testien_paketit[@]}"
    tarkista_puu normal build
    yhteenvetoon
    ;;
  fresh)
    asenna debootstrap xdotool
    exec tests/support/tuore_debian.sh "${2:-}"
    ;;
  *)
    echo "usage: $0 run|test|quick|windows|fresh 12|13" >&2
    exit 2
    ;;
esac
