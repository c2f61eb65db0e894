#!/usr/bin/env bash
# Cross-builds the program for 64-bit Windows with MinGW-w64 and makes, in
# build-windows/:
#   kanjilesson-<version>-windows-x64.zip  the portable program: unzip and run
#   kanjilesson-<version>-x64.msi          the installer (per machine, Program Files)
# Uses the Qt for Windows at hand (see tools/windows-common.sh); tests are
# run by tools/test-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/windows-common.sh
prepare_windows_build
configure_windows_build
cmake --build build-windows -j "$(nproc)" --target kanjilesson kanjicheck
bash tools/windows-package.sh build-windows "$windows_qt"
