#!/usr/bin/env bash
# Builds Qt for Windows with MinGW-w64 from Debian's own qt6-base source, the
# same version as the Linux build's Qt, and keeps it in the user's cache:
#   windows/qt.sh        prints the Qt folder (PREFIX), building it first if needed
# The cache is keyed by the source version, the options below, the toolchain file
# and the compiler; a folder without its finishing mark, or of another key, is
# built anew. Nothing is fetched but the source package, from the archive that
# apt is configured with; the user's apt configuration is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

versio=$(dpkg-query -W -f='${Version}' qt6-base-dev)
lahde=qt6-base_${versio#*:}
monikaari=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -dumpmachine)
# Cuts that a version cannot take. Qt 6.8's Windows 11 style, in the one style
# plugin with the Windows Vista style that the program has on Windows 10, draws
# with the graphics effects, which come with the graphics view: from 6.8 on the
# graphics view stays.
grafiikkanakyma=()
if dpkg --compare-versions "${versio#*:}" lt 6.8~; then
  grafiikkanakyma=(-DFEATURE_graphicsview=OFF)
fi
asetukset=(
  # Optimised for size: it builds in less time than Qt's usual -O3, and the
  # program does no heavy drawing.
  -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  # Debian's own moc, uic and rcc serve as the host tools.
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$monikaari/cmake
  -DQt6HostInfo_DIR=/usr/lib/$monikaari/cmake/Qt6HostInfo
  # Debian's repacked source has no tablet header of the third party.
  -DFEATURE_tabletevent=OFF
  # 6.4's Windows platform plugin needs OpenGL, and its DirectWrite font
  # database needs Direct2D; Direct2D 1.1 only builds a second platform plugin
  # (qdirect2d, a twentieth of the build) that the program does not use.
  -DFEATURE_opengl=ON -DFEATURE_opengl_desktop=ON -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  # The program shows PNG pictures only, which Qt reads without a plugin.
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  # Nor does it use these widgets, dialogs and text formats: a tenth of the build.
  "${grafiikkanakyma[@]}" -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_datetimeedit=OFF -DFEATURE_dockwidget=OFF -DFEATURE_textbrowser=OFF
  -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF -DFEATURE_wizard=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_fontdialog=OFF -DFEATURE_filedialog=OFF -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  # Nor OpenType shaping (HarfBuzz, a ninth of the build): the program's texts and
  # the names on its lists are Windows-1252 letters, which need no shaping, and
  # its windows look the same without it. Text is then not kerned, as in
  # Windows' own classic controls.
  -DFEATURE_harfbuzz=OFF
  # Every library Qt needs is its own bundled copy: nothing from elsewhere.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_png=OFF
)
kaantaja=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
avain=$(printf '%s\n' "$lahde" "$kaantaja" "${asetukset[@]}" | cat - cmake/MinGW-w64.cmake |
        sha256sum | cut -c1-16)
valimuisti=${XDG_CACHE_HOME:-$HOME/.cache}/nopsa
kohde=$valimuisti/qt-windows-${versio#*:}-$avain
mkdir -p "$valimuisti"

# One build at a time for this user; another run waits for it and then reuses it.
exec 9>"$valimuisti/.lukko"
flock 9

valmis() {
  [ "$(cat "$kohde/valmis" 2>/dev/null)" = "$avain" ] &&
    [ -f "$kohde/qt/bin/Qt6Widgets.dll" ] && [ -f "$kohde/qt/plugins/platforms/qwindows.dll" ] &&
    [ -f "$kohde/qt/lib/cmake/Qt6/qt.toolchain.cmake" ]
}
if valmis; then
  echo "$kohde/qt"
  exit 0
fi

rm -rf "$kohde"
mkdir -p "$kohde/apt/lists/partial" "$kohde/apt/osat" "$kohde/lahde"
loki=$kohde/rakennus.log
echo "Building Qt $versio for Windows into $kohde (log: $loki)" >&2

# A private apt list of the source entries of the archives apt already uses.
sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list \
  /etc/apt/sources.list.d/*.list 2>/dev/null >"$kohde/apt/sources.list" || true
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed -E 's/^Types:.*\bdeb\b.*/Types: deb-src/' "$f" >"$kohde/apt/osat/$(basename "$f")"
done
apt=(-o Dir::Etc::SourceList="$kohde/apt/sources.list" -o Dir::Etc::SourceParts="$kohde/apt/osat"
     -o Dir::State::Lists="$kohde/apt/lists" -o Dir::Cache="$kohde/apt/cache"
     -o APT::Sandbox::User="$(id -un)")
echo "  fetching the source of qt6-base $versio" >&2
(cd "$kohde/lahde" && apt-get "${apt[@]}" update && \
   apt-get "${apt[@]}" source --download-only "qt6-base=$versio") >>"$loki" 2>&1 ||
  { echo "Fetching the source failed; see $loki" >&2; exit 1; }
dpkg-source -x "$kohde/lahde/${lahde}.dsc" "$kohde/lahde/qtbase" >>"$loki" 2>&1

echo "  configuring and building (about 40 CPU minutes: 20 or more on 2 cores)" >&2
cp cmake/MinGW-w64.cmake "$kohde/MinGW-w64.cmake"
{
  cmake -S "$kohde/lahde/qtbase" -B "$kohde/rakennus" "${asetukset[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$kohde/MinGW-w64.cmake" -DCMAKE_INSTALL_PREFIX="$kohde/qt" &&
  cmake --build "$kohde/rakennus" -j"$(nproc)" &&
  cmake --install "$kohde/rakennus"
} >>"$loki" 2>&1 || { echo "Building Qt for Windows failed; see $loki" >&2; exit 1; }
rm -rf "$kohde/rakennus" "$kohde/lahde" "$kohde/apt"
echo "$avain" >"$kohde/valmis"
valmis
echo "$kohde/qt"
