#!/usr/bin/env bash
# Builds everything and runs every test headless; ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
cd build
ctest --output-on-failure -j "$(nproc)"
