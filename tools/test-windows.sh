#!/usr/bin/env bash
# Cross-builds everything for 64-bit Windows (build-windows/) and runs every
# test under wine with CTest, ending on CTest's summary. Besides the test
# programs (each also run once more under a Japanese Windows locale), CTest
# makes the zip and the MSI and tries them: the program from the zip on a
# virtual screen, driven through its buttons, must write the same
# registration and results file as the Linux build (build/kanjilesson,
# built here first); the MSI is installed into a fresh wine prefix, started
# from its Start-menu shortcut and removed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/windows-common.sh
prepare_windows_build

# The Linux program the Windows one is compared with.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target kanjilesson

# Wine runs a program under a Japanese Windows locale when the host locale
# is Japanese; a private copy of glibc's ja_JP.UTF-8 does that without
# touching the system's locales.
locales=$PWD/build-windows/locale
if [ ! -f "$locales/ja_JP.UTF-8/LC_CTYPE" ]; then
  mkdir -p "$locales"
  localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" || [ -f "$locales/ja_JP.UTF-8/LC_CTYPE" ]
fi
# The Japanese runs have a wine prefix of their own: wine keeps the user's
# locale in the prefix.
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
for prefix in wine wine-ja; do
  [ -f "build-windows/$prefix/system.reg" ] ||
    LOCPATH=$locales WINEPREFIX=$PWD/build-windows/$prefix \
      LC_ALL=$([ $prefix = wine ] && echo C.UTF-8 || echo ja_JP.UTF-8) wineboot --init >/dev/null 2>&1
done
configure_windows_build \
  -DKANJI_WINDOWS_JAPANESE_LOCALE="LC_ALL=ja_JP.UTF-8;LANG=ja_JP.UTF-8;LOCPATH=$locales;WINEPREFIX=$PWD/build-windows/wine-ja" \
  -DKANJI_LINUX_PROGRAM="$PWD/build/kanjilesson"
cmake --build build-windows -j "$(nproc)"

# One wine server for the whole run: each test program then starts in a
# fraction of a second instead of seconds.
top=$PWD
# Wine's own background programs (services.exe, ...) start with the first
# program of a prefix and keep its standard output open: started here, they
# hold /dev/null, not the pipe CTest reads a test program's output from.
for prefix in wine wine-ja; do
  WINEPREFIX=$top/build-windows/$prefix wineserver -p
  WINEPREFIX=$top/build-windows/$prefix LOCPATH=$locales wine cmd /c exit >/dev/null 2>&1 </dev/null
done
trap 'for p in wine wine-ja; do WINEPREFIX=$top/build-windows/$p wineserver -k 2>/dev/null || true; done' EXIT
export WINEPREFIX=$top/build-windows/wine
cd build-windows
ctest --output-on-failure -j "$(nproc)" --timeout 900
