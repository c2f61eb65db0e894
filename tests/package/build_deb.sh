#!/usr/bin/env bash
# Makes the Debian package the way the README says (bash tools/package.sh),
# in a fresh copy of the source tree with no build of its own, and unpacks
# it into a root as dpkg would lay it out: OUT/kanjilesson_*.deb, OUT/root/.
# The copy holds the files git tracks or would track (ignored files, such as
# build folders and dist/, stay behind); a tree without git is copied
# without its build folders and dist/.
#   bash tests/package/build_deb.sh SOURCE_DIR OUT
set -euo pipefail
source_dir=$(cd "$1" && pwd) out=$2
rm -rf "$out"
mkdir -p "$out/tree"
tree=$(cd "$out/tree" && pwd)
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      [ -e "$source_dir/$file" ] && printf '%s\0' "$file"  # a tracked file deleted in the tree stays out
    done |
    tar -C "$source_dir" --null --files-from=- -cf - | tar -C "$tree" -xf -
else
  tar -C "$source_dir" --exclude='./build*' --exclude=./dist -cf - . | tar -C "$tree" -xf -
fi
[ ! -e "$tree/build" ] || { echo "the copy of the tree already holds a build folder"; exit 1; }

if ! (cd "$tree" && bash tools/package.sh) >"$out/package.log" 2>&1; then
  cat "$out/package.log"
  exit 1
fi
debs=("$tree"/build/kanjilesson_*.deb)
[ -f "${debs[0]}" ] || { echo "no package made"; cat "$out/package.log"; exit 1; }
[ ${#debs[@]} -eq 1 ] || { echo "more than one package made: ${debs[*]##*/}"; exit 1; }
cp "${debs[0]}" "$out/"
dpkg-deb -x "${debs[0]}" "$out/root"
echo "made with tools/package.sh in a fresh copy of the tree and unpacked ${debs[0]##*/}"
