#!/usr/bin/env bash
# Builds the Qt that the Windows build needs from Debian's own source
# package: qtbase 6.4.2 (Core, Gui, Widgets, PrintSupport, Test, Concurrent;
# the windows, offscreen and minimal platform plugins; the Windows style),
# shared DLLs for x86_64-w64-mingw32, compiled by Debian's MinGW-w64 (GCC,
# posix threads) with Debian's native Qt as the host tools (moc, rcc, uic).
# About 25 minutes on 2 cores. tools/windows.sh runs it when no Qt for
# Windows is at hand.
#
#   bash tools/windows-qt.sh [folder]                  build and install (default: the cache's qt-mingw-6.4.2)
#   bash tools/windows-qt.sh --configure-only [folder] stop after configuring
#
# Left out: ICU (code page 932 comes from Windows itself), sql, network,
# dbus, xml, OpenGL, Vulkan, zstd, jpeg; zlib, pcre2, harfbuzz, freetype,
# libpng, double-conversion and md4c are Qt's bundled copies. Debian's
# tarball has no Wintab headers (src/3rdparty/wintab): the windows platform
# plugin is built without the legacy Wintab tablet path
# (tools/windows/qt-no-wintab.patch), and pens reach the program through
# WM_POINTER, Qt 6's default. The folder also gets the MinGW runtime DLLs,
# Qt's Japanese translation (qt6-translations-l10n; .qm files do not depend
# on the platform) and the toolchain file.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/windows-common.sh
configure_only=false
if [ "${1:-}" = "--configure-only" ]; then configure_only=true; shift; fi
prefix=${1:-$windows_cache/qt-mingw-$qt_version}
repo=$PWD
bash tools/packages.sh "${windows_packages[@]}" qt6-base-dev-tools qt6-translations-l10n ninja-build perl
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# 1. Source packages: the machine may list only binary ones. A deb-src twin
# of each Debian source list makes the same archive's sources reachable.
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
  echo "Adding deb-src entries for Debian's archive"
  ours=/etc/apt/sources.list.d/kanjilesson-deb-src.sources
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] && [ "$list" != "$ours" ] && grep -qE '^Types:(.* )?deb( |$)' "$list" &&
      grep -q 'debian' "$list" || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$list"
    echo
  done | $sudo tee "$ours" >/dev/null
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list |
      $sudo tee /etc/apt/sources.list.d/kanjilesson-deb-src.list >/dev/null
  fi
  $sudo apt-get update -qq
fi

# 2. The source, with Debian's patches applied (apt-get source unpacks it).
work=$windows_cache/qt-src
mkdir -p "$work"
source_dir=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -1)
if [ -z "$source_dir" ]; then
  (cd "$work" && apt-get source -qq qt6-base)
  source_dir=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -1)
  [ -n "$source_dir" ] || { echo "apt-get source qt6-base did not give Qt $qt_version" >&2; exit 1; }
fi
if [ ! -f "$source_dir/.kanjilesson-patched" ]; then
  patch -d "$source_dir" -p1 --forward <"$repo/tools/windows/qt-no-wintab.patch"
  touch "$source_dir/.kanjilesson-patched"
fi

# 3. Configure.
build=$work/build
features=(
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_textmarkdownreader=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_icu=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_pkg_config=OFF -DFEATURE_concurrent=ON -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
  # The DirectWrite font engine (which the Windows print engine needs) is
  # built only with Direct2D; Direct2D 1.1 is not in MinGW's headers.
  -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
)
cmake -S "$source_dir" -B "$build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/windows/mingw-w64-x86_64.cmake" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
      -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
      "${features[@]}"
$configure_only && { echo "Configured in $build"; exit 0; }

# 4. Build and install, then what the programs need beside Qt's DLLs.
cmake --build "$build" -j "$(nproc)"
rm -rf "$prefix"
cmake --install "$build"
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
for dll in "$gcc_dir/libstdc++-6.dll" "$gcc_dir/libgcc_s_seh-1.dll" \
           /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll; do
  cp "$dll" "$prefix/bin/"
done
find "$prefix" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_ja.qm "$prefix/translations/"
cp "$repo/cmake/windows/mingw-w64-x86_64.cmake" "$prefix/"
touch "$prefix/.complete"
echo "Qt for Windows installed in $prefix"
