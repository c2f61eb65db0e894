#!/usr/bin/env bash
# The MSI on a fresh PC (a new wine prefix): installed silently with
# msiexec, per machine, into Program Files; its Start-menu shortcut
# 漢字の読み書き starts the program, whose first start makes
# Documents\漢字の読み書き with data (the sample registration) and 結果; an
# uninstall removes the program and the shortcut and leaves the teacher's
# files.
#   bash tools/windows/msi-check.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
msi=$build/kanjilesson-$2-x64.msi
if [ -z "${KANJI_MSI_CHECK_INSIDE_X:-}" ]; then
  export KANJI_MSI_CHECK_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" "$@"
fi
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEARCH=win64 WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8 HOME=$work/home
mkdir -p "$HOME"
wineboot --init >/dev/null 2>&1
failed=0
check() {  # check DESCRIPTION TEST...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}

echo "== msiexec /i $(basename "$msi") /qn"
wine msiexec /i "$(winepath -w "$msi")" /qn
wineserver -w
drive=$WINEPREFIX/drive_c
program="$drive/Program Files/kanjilesson"
# Windows puts a per-machine shortcut in the Start menu of all users;
# wine 8 puts it in the installing user's.
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
user_menu=$(find "$drive/users" -path "*/Start Menu/Programs" -type d | head -1)
if [ ! -f "$menu/漢字の読み書き.lnk" ] && [ -f "$user_menu/漢字の読み書き.lnk" ]; then
  echo "(the shortcut is in the user's Start menu, as wine places per-machine shortcuts)"
  menu=$user_menu
fi
sample=$(basename "$(ls "$(dirname "$0")"/../../data/*.txt | head -1)")
check "the program is in Program Files" test -f "$program/bin/kanjilesson.exe"
check "Qt and its Windows platform plugin beside it" \
  test -f "$program/bin/Qt6Widgets.dll" -a -f "$program/bin/plugins/platforms/qwindows.dll"
check "the kanji data in share\\kanjilesson" test -f "$program/share/kanjilesson/traces/KDic.txt"
check "the sample registration in share\\kanjilesson\\data" test -f "$program/share/kanjilesson/data/$sample"
check "the Start-menu shortcut 漢字の読み書き" test -f "$menu/漢字の読み書き.lnk"

echo "== the shortcut started"
documents=$(winepath -u "$(wine cmd /c echo %USERPROFILE% | tr -d '\r')")/Documents
teacher="$documents/漢字の読み書き"
# The shortcut as Explorer opens it; the program stays open, so the check
# waits for its window and its first start's folders, then ends it.
wine start /unix "$menu/漢字の読み書き.lnk"
opened=false
for _ in $(seq 240); do
  if xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1 && [ -d "$teacher/結果" ]; then
    opened=true
    break
  fi
  sleep 0.5
done
check "the shortcut opens the program's window" $opened
sleep 2
import -window root "$build/msi-started.png" 2>/dev/null || true
wineserver -k
teacher="$documents/漢字の読み書き"
check "Documents\\漢字の読み書き\\data with the sample" test -f "$teacher/data/$sample"
check "Documents\\漢字の読み書き\\結果" test -d "$teacher/結果"
check "the sample is the shipped one" cmp -s "$teacher/data/$sample" "$program/share/kanjilesson/data/$sample"
check "no data or 結果 beside the program" test ! -e "$program/bin/data" -a ! -e "$program/bin/結果"
echo "Documents folder: $documents"
find "$teacher" | sed "s|^$documents/||"

echo "== msiexec /x (uninstall)"
echo "the teacher's" >"$teacher/結果/kept.txt"
wine msiexec /x "$(winepath -w "$msi")" /qn
wineserver -w
check "the program is gone" test ! -e "$program/bin/kanjilesson.exe"
check "the shortcut is gone" test ! -e "$menu/漢字の読み書き.lnk"
check "the teacher's files stay" test -f "$teacher/data/$sample" -a -f "$teacher/結果/kept.txt"
exit $failed
