#!/usr/bin/env bash
# Builds the Debian package: build/kanjilesson_<version>_<arch>.deb.
# Install it with:  sudo apt install ./build/kanjilesson_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target kanjilesson kanjicheck -j "$(nproc)"
(cd build && cpack -G DEB)
ls -l build/kanjilesson_*.deb
