#!/usr/bin/env bash
# The portable zip holds what a teacher unzips and runs: both programs, Qt's
# and MinGW's DLLs, the plugins, qt.conf, Qt's Japanese translation, the
# shipped traces, data with the sample and an empty 結果 folder, all in one
# top folder, with the names stored as UTF-8.
#   bash tools/windows/check-zip.sh BUILD_DIR VERSION
set -euo pipefail
zip_file=$1/kanjilesson-$2-windows-x64.zip
top=kanjilesson-$2-windows-x64
export LC_ALL=C.UTF-8
listing=$(unzip -Z1 "$zip_file")
missing=0
for entry in kanjilesson.exe kanjicheck.exe qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
             libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
             plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll \
             translations/qtbase_ja.qm traces/ traces/KDic.txt traces/小学校漢字.csv traces/休.txt \
             data/ 結果/; do
  grep -qxF "$top/$entry" <<<"$listing" || { echo "missing from the zip: $entry"; missing=1; }
done
[ "$(grep -c "^$top/traces/.*\.txt$" <<<"$listing")" -ge 1027 ] || { echo "traces incomplete"; missing=1; }
[ "$(grep -c "^$top/data/.\+\.txt$" <<<"$listing")" -ge 1 ] || { echo "no sample registration"; missing=1; }
[ "$(grep -c "^$top/結果/." <<<"$listing")" -eq 0 ] || { echo "結果 is not empty"; missing=1; }
[ "$(grep -vc "^$top/" <<<"$listing")" -eq 0 ] || { echo "files outside $top/"; missing=1; }
# Every name with kanji carries the UTF-8 flag (general purpose bit 11),
# so Windows' own unzip shows it right.
python3 - "$zip_file" <<'PY' || { echo "names with kanji not marked as UTF-8"; missing=1; }
import sys, zipfile
entries = zipfile.ZipFile(sys.argv[1]).infolist()
sys.exit(any(not e.filename.isascii() and not e.flag_bits & 0x800 for e in entries))
PY
[ $missing -eq 0 ] && echo "the zip holds the portable program ($(wc -l <<<"$listing") entries)"
exit $missing
