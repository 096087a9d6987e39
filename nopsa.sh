#!/usr/bin/env bash
# Sets up, builds, starts or tests Nöpsä on Debian 12.
#   ./nopsa.sh run    install what is missing, build, start the program
#   ./nopsa.sh test   install what is missing, build, run every test (also under ASan+UBSan),
#                     and the engine tests built for Windows and run under Wine
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config qt6-base-dev qt6-translations-l10n libgtest-dev
          libbenchmark-dev locales fonts-dejavu-core xvfb xauth xdotool x11-utils x11-apps
          g++-mingw-w64-x86-64-posix wine64)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {  # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build build
    exec build/src/app/nopsa
    ;;
  test)
    install_missing
    build build
    (cd build && ctest --output-on-failure --timeout 300 -j"$(nproc)")
    build build-asan -DNOPSA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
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
