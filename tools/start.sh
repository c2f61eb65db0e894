#!/usr/bin/env bash
# Builds the program and starts it from its home folder, dist/, where the
# shipped traces lie beside the executable with the data and 結果 folders.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target kanjilesson -j "$(nproc)"
exec ./dist/kanjilesson
