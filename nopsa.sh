#!/usr/bin/env bash
# Sets up, builds, starts or tests Nöpsä on Debian 12.
#   ./nopsa.sh run    install what is missing, build the program, start it
#   ./nopsa.sh test   install what is missing, build, run every test (also the engine alone,
#                     under ASan+UBSan, and the engine built for Windows under Wine)
# Missing packages are installed as root, or through sudo for a user who may use it.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config qt6-base-dev qt6-translations-l10n libgtest-dev
          libbenchmark-dev locales fonts-dejavu-core xvfb xauth xdotool x11-utils x11-apps
          clang-format qt6-base-private-dev dbus-daemon at-spi2-core python3-gi
          gir1.2-atspi-2.0 g++-mingw-w64-x86-64-posix wine64)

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

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  case "$(installer)" in
    root) ;;
    sudo) sudo="sudo" ;;
    none)
      cat >&2 <<EOF
These Debian packages are missing:
  ${missing[*]}
Installing them needs root. As root (or with "su -c '...'" and the root password):
  apt-get update && apt-get install -y ${missing[*]}
then run "$0 ${1:-}" again.
EOF
      exit 1
      ;;
  esac
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {  # configure DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
}

build() {  # build DIR [cmake options...]: every target
  configure "$@"
  cmake --build "$1" -j"$(nproc)"
}

# The program needs a screen: a desktop session's, or a virtual one.
check_display() {
  [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ] && return
  cat >&2 <<EOF
No display: Nöpsä is a desktop program. Start it from a terminal of a desktop
session, or on a virtual screen with: xvfb-run $0 run
EOF
  exit 1
}

case "${1:-}" in
  run)
    check_display
    install_missing run
    configure build
    cmake --build build --target nopsa -j"$(nproc)"
    exec build/src/app/nopsa
    ;;
  test)
    install_missing test
    build build
    (cd build && ctest --output-on-failure --timeout 300 -j"$(nproc)")
    # The engine alone, without Qt: every rule builds and passes without it.
    build build-engine -DNOPSA_WINDOWS=OFF
    (cd build-engine && ctest --output-on-failure --timeout 300 -j"$(nproc)")
    build build-asan -DNOPSA_SANITIZE=ON -DNOPSA_WERROR=ON -DCMAKE_BUILD_TYPE=Debug
    (cd build-asan && ctest --output-on-failure --timeout 300 -j"$(nproc)")
    # The engine for Windows, run under Wine in a prefix of the build's own;
    # its wineserver is stopped however the tests end.
    trap 'WINEPREFIX="$PWD/build-windows/wineprefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
          WINEPREFIX="$PWD/build-windows/wineprefix" /usr/lib/wine/wineserver -w 2>/dev/null || true' EXIT
    build build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake -DNOPSA_WINDOWS=OFF
    (cd build-windows && ctest --output-on-failure --timeout 300 -j"$(nproc)")
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
