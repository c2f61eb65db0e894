#!/usr/bin/env bash
# Builds the Debian package: build/kanjilesson_<version>_<arch>.deb.
# Install it with:  sudo apt install ./build/kanjilesson_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Every program the package installs (cmake/package.cmake lists them).
cmake --build build --target packaged_programs -j "$(nproc)"
(cd build && cpack -G DEB)
ls -l build/kanjilesson_*.deb
