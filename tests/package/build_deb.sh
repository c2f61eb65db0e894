#!/usr/bin/env bash
# Makes the Debian package from the tests' build and unpacks it into a
# temporary root, as dpkg would lay it out: OUT/kanjilesson_*.deb, OUT/root/.
set -euo pipefail
build=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
debs=("$out"/kanjilesson_*.deb)
[ -f "${debs[0]}" ] || { echo "no package made"; cat "$out/cpack.log"; exit 1; }
dpkg-deb -x "${debs[0]}" "$out/root"
echo "made and unpacked ${debs[0]##*/}"
