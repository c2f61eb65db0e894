#!/usr/bin/env bash
# Lays out the Windows programs of a cross-build and packs them (run by
# tools/windows.sh after the build):
#   <build>/kanjilesson-<version>-windows-x64.zip  the portable program
#   <build>/kanjilesson-<version>-x64.msi          the installer (wixl)
# Both hold licenses/ with the licence texts of everything they ship; the
# zip has a read-me in Japanese as well.
#
#   bash tools/windows-package.sh BUILD_DIR QT_DIR [OUT_DIR]
# OUT_DIR (BUILD_DIR when not given) gets the zip, the MSI and the layout
# they are made from (stage/). With KANJI_SIGNED_PROGRAMS naming a folder,
# its files (kanjilesson.exe, kanjicheck.exe, ... as signed by a school, see
# docs/windows.md) take the place of the same files of the layout, as they
# are: any change after signing would break the signature.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
qt=$(realpath "$2")
out=$(realpath -m "${3:-$1}")
repo=$PWD
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage=$out/stage
rm -rf "$stage"
mkdir -p "$stage"
# Names with kanji (結果, the traces) must pass through zip and wixl intact.
export LC_ALL=C.UTF-8

# The programs with every DLL they load from Qt's folder (Qt's own and the
# MinGW runtime), found by following the import tables, and the plugins Qt
# loads at run time: the windows platform, the Windows style, icon and GIF
# images.
programs=$stage/programs
mkdir -p "$programs"
cp "$build/kanjilesson.exe" "$build/tools/kanjicheck/kanjicheck.exe" "$programs/"
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll imageformats/qgif.dll)
for plugin in "${plugins[@]}"; do
  mkdir -p "$programs/plugins/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin" "$programs/plugins/$plugin"
done
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
pending=("$programs"/*.exe "${plugins[@]/#/$programs/plugins/}")
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $(imports "$file"); do
    if [ -f "$qt/bin/$dll" ] && [ ! -f "$programs/$dll" ]; then
      cp "$qt/bin/$dll" "$programs/"
      pending+=("$programs/$dll")
    fi
  done
done
x86_64-w64-mingw32-strip --strip-unneeded "$programs"/*.exe
cp "$repo/packaging/windows/qt.conf" "$programs/"
mkdir -p "$programs/translations"
cp "$qt/translations/qtbase_ja.qm" "$programs/translations/"
# Files a school signed replace the built ones, unchanged.
if [ -n "${KANJI_SIGNED_PROGRAMS:-}" ]; then
  signed=$(realpath "$KANJI_SIGNED_PROGRAMS")
  [ -f "$signed/kanjilesson.exe" ] || { echo "no kanjilesson.exe in $signed" >&2; exit 1; }
  while IFS= read -r -d '' file; do
    [ -f "$programs/$file" ] || { echo "$file is not one of the files shipped" >&2; exit 1; }
    cp "$signed/$file" "$programs/$file"
    echo "signed: $file"
  done < <(cd "$signed" && find . -type f -printf '%P\0')
fi

# Texts for Windows' Notepad: CR LF line ends; with "bom", UTF-8 marked by
# a byte-order mark, so that any Notepad reads the Japanese right.
windows_text() {  # windows_text SOURCE TARGET [bom]
  python3 - "$@" <<'PY'
import sys
source, target = sys.argv[1:3]
text = open(source, encoding="utf-8").read().lstrip("\ufeff").replace("\r\n", "\n")
with open(target, "w", encoding="utf-8-sig" if sys.argv[3:] == ["bom"] else "utf-8", newline="\r\n") as f:
    f.write(text)
PY
}

# licenses/: the licence text of everything shipped (licenses/README.txt
# says which file covers which). The GPL and LGPL are Debian's copies
# (base-files), the texts Qt and GCC ship too.
licenses=$stage/licenses
mkdir -p "$licenses"
for text in "$repo"/packaging/windows/licenses/*.txt; do
  windows_text "$text" "$licenses/$(basename "$text")"
done
windows_text "$repo/LICENSE" "$licenses/kanjilesson-MIT.txt"
windows_text "$repo/traces/DATA-LICENSE.txt" "$licenses/data-KanjiVG-KANJIDIC2.txt"
windows_text "$repo/packaging/licenses/CC-BY-SA-3.0.txt" "$licenses/CC-BY-SA-3.0.txt"
windows_text "$repo/packaging/licenses/CC-BY-SA-4.0.txt" "$licenses/CC-BY-SA-4.0.txt"
windows_text /usr/share/common-licenses/GPL-3 "$licenses/GPL-3.0.txt"
windows_text /usr/share/common-licenses/LGPL-3 "$licenses/Qt-LGPL-3.0.txt"

# The portable form: the programs with traces, data (the sample) and an
# empty 結果 beside them, as the build's dist/ folder on Linux, with the
# licences and a read-me in Japanese.
portable=kanjilesson-$version-windows-x64
mkdir -p "$stage/$portable"
cp -r "$programs"/. "$stage/$portable/"
cp -r "$licenses" "$stage/$portable/licenses"
readme=はじめにお読みください.txt
sed "s/@PROJECT_VERSION@/$version/g" "$repo/packaging/windows/$readme" >"$stage/$readme"
windows_text "$stage/$readme" "$stage/$portable/$readme" bom
cp -r "$repo/traces" "$stage/$portable/traces"
mkdir -p "$stage/$portable/data" "$stage/$portable/結果"
cp "$repo"/data/*.txt "$stage/$portable/data/"
zip_file=$out/$portable.zip
rm -f "$zip_file"
# Names stored as UTF-8 and marked so (general purpose bit 11), which
# Windows' own unzip reads; folders as entries of their own, so that the
# empty 結果 is there.
python3 - "$stage" "$portable" "$zip_file" <<'PY'
import os, sys, zipfile
stage, top, out = sys.argv[1:4]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for folder, dirs, files in os.walk(os.path.join(stage, top)):
        dirs.sort()
        z.write(folder, os.path.relpath(folder, stage) + "/")
        for name in sorted(files):
            path = os.path.join(folder, name)
            z.write(path, os.path.relpath(path, stage))
PY
echo "made $zip_file"

# The installer: bin\, share\kanjilesson\ and licenses\ under Program
# Files\kanjilesson, built by tools/windows/make-msi.sh.
installed=$stage/installed
mkdir -p "$installed/bin" "$installed/share/kanjilesson/data"
cp -r "$programs"/. "$installed/bin/"
cp -r "$repo/traces" "$installed/share/kanjilesson/traces"
cp "$repo"/data/*.txt "$installed/share/kanjilesson/data/"
cp -r "$licenses" "$installed/licenses"
msi_file=$out/kanjilesson-$version-x64.msi
bash "$repo/tools/windows/make-msi.sh" "$stage" "$version" "$msi_file"
echo "made $msi_file"
