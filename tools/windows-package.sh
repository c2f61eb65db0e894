#!/usr/bin/env bash
# Lays out the Windows programs of a cross-build and packs them (run by
# tools/windows.sh after the build):
#   <build>/kanjilesson-<version>-windows-x64.zip  the portable program
#   <build>/kanjilesson-<version>-x64.msi          the installer (wixl)
#
#   bash tools/windows-package.sh BUILD_DIR QT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
qt=$(realpath "$2")
repo=$PWD
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage=$build/stage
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

# The portable form: the programs with traces, data (the sample) and an
# empty 結果 beside them, as the build's dist/ folder on Linux.
portable=kanjilesson-$version-windows-x64
mkdir -p "$stage/$portable"
cp -r "$programs"/. "$stage/$portable/"
cp -r "$repo/traces" "$stage/$portable/traces"
mkdir -p "$stage/$portable/data" "$stage/$portable/結果"
cp "$repo"/data/*.txt "$stage/$portable/data/"
zip_file=$build/$portable.zip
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

# The installer: bin\ and share\kanjilesson\ under Program Files\kanjilesson.
installed=$stage/installed
mkdir -p "$installed/bin" "$installed/share/kanjilesson/data"
cp -r "$programs"/. "$installed/bin/"
cp -r "$repo/traces" "$installed/share/kanjilesson/traces"
cp "$repo"/data/*.txt "$installed/share/kanjilesson/data/"
heat() {  # heat FOLDER DIRECTORY_ID GROUP VARIABLE
  (cd "$installed" && find "$1" -type f | sort |
     wixl-heat --prefix "$1/" --directory-ref "$2" --component-group "$3" --var "var.$4" --win64)
}
heat bin BINDIR ProgramFiles BinSource >"$stage/bin.wxs"
heat share/kanjilesson DATADIR SharedData DataSource >"$stage/share.wxs"
msi_file=$build/kanjilesson-$version-x64.msi
rm -f "$msi_file"
# wixl writes the strings in the ANSI code page it takes from
# WINDOWS_LANGUAGE; the database is then marked as code page 932, so that
# the Japanese names read the same on any Windows.
export WINDOWS_LANGUAGE=ja
# wixl takes sources relative to the folder it runs in.
cp "$repo/packaging/windows/kanjilesson.wxs" "$repo/packaging/windows/kanjilesson.ico" "$stage/"
(cd "$stage" &&
   wixl -a x64 -D Win64=yes -D Version="$version" -D Icon=kanjilesson.ico \
        -D BinSource=installed/bin -D DataSource=installed/share/kanjilesson -o "$msi_file" \
        kanjilesson.wxs bin.wxs share.wxs)
printf '\r\n\r\n932\t_ForceCodepage\r\n' >"$stage/_ForceCodepage.idt"
msibuild "$msi_file" -i "$stage/_ForceCodepage.idt"
echo "made $msi_file"
