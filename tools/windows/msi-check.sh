#!/usr/bin/env bash
# The MSI on a fresh PC (a new wine prefix): installed silently with
# msiexec, per machine, into Program Files; its Start-menu shortcut
# 漢字の読み書き starts the program, whose first start makes
# Documents\漢字の読み書き with data (the sample registration) and 結果;
# the licence texts are installed as the zip has them. The same version
# built again (a new product code) replaces the install, leaving one entry
# in Apps, and an older version is refused; an uninstall removes the program
# and the shortcut and leaves the teacher's files.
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
zip_file=$build/kanjilesson-$2-windows-x64.zip
# The installed products named 漢字の読み書き, one line each: product code
# and version, from the entries Apps (Add or remove programs) lists.
products() {
  local exported=$work/uninstall.reg
  rm -f "$exported"
  wine reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
    "$(winepath -w "$exported")" /y >/dev/null 2>&1
  python3 - "$exported" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-16").read()
for key, body in re.findall(r"^\[[^\]]*\\Uninstall\\([^\]]+)\]\r?\n(.*?)(?=^\[|\Z)", text, re.M | re.S):
    values = dict(re.findall(r'^"([^"]+)"="([^"]*)"', body, re.M))
    if values.get("DisplayName") == "漢字の読み書き":
        print(key, values.get("DisplayVersion"))
PY
}
product_code() { msiinfo export "$1" Property 2>/dev/null | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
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
# The licence texts, the same bytes as the zip's.
same_licences() {
  local names
  names=$(unzip -Z1 "$zip_file" | sed -n "s|^kanjilesson-$2-windows-x64/licenses/\(.\+\)$|\1|p")
  [ -n "$names" ] || return 1
  for name in $names; do
    unzip -p "$zip_file" "kanjilesson-$2-windows-x64/licenses/$name" | cmp -s - "$program/licenses/$name" ||
      { echo "  licenses\\$name differs from the zip's"; return 1; }
  done
  [ "$(ls "$program/licenses" | wc -l)" -eq "$(wc -w <<<"$names")" ]
}
check "licenses\\ holds the zip's licence texts" same_licences "$@"
check "one 漢字の読み書き in Apps" test "$(products | wc -l)" -eq 1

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

echo "== the same version built again, installed over it"
echo "the teacher's" >"$teacher/結果/kept.txt"
again=$work/again/kanjilesson-$2-x64.msi
mkdir -p "$work/again"
bash "$(dirname "$0")/make-msi.sh" "$build/stage" "$2" "$again"
check "the rebuilt MSI is a new product of the same version" \
  test "$(product_code "$again")" != "$(product_code "$msi")"
wine msiexec /i "$(winepath -w "$again")" /qn
wineserver -w
echo "Apps lists:"
products | sed 's/^/  /'
check "one 漢字の読み書き in Apps, the rebuilt one" \
  test "$(products)" = "$(product_code "$again") $2"
check "the program is still in Program Files" test -f "$program/bin/kanjilesson.exe" -a -f "$program/bin/Qt6Core.dll"
check "the shortcut is still there" test -f "$menu/漢字の読み書き.lnk"
check "the teacher's files stay" test -f "$teacher/data/$sample" -a -f "$teacher/結果/kept.txt"

echo "== an older version refused"
older=$work/older/kanjilesson-0.1.0-x64.msi
mkdir -p "$work/older"
bash "$(dirname "$0")/make-msi.sh" "$build/stage" 0.1.0 "$older"
refused=true
wine msiexec /i "$(winepath -w "$older")" /qn && refused=false
wineserver -w
check "msiexec refuses the older version" $refused
check "Apps still lists the rebuilt one alone" test "$(products)" = "$(product_code "$again") $2"

echo "== msiexec /x (uninstall)"
wine msiexec /x "$(winepath -w "$again")" /qn
wineserver -w
check "the program is gone" test ! -e "$program/bin/kanjilesson.exe"
check "the shortcut is gone" test ! -e "$menu/漢字の読み書き.lnk"
check "the teacher's files stay" test -f "$teacher/data/$sample" -a -f "$teacher/結果/kept.txt"
check "Apps lists no 漢字の読み書き" test -z "$(products)"
exit $failed
