#!/usr/bin/env bash
# The portable zip holds what a teacher unzips and runs: both programs, Qt's
# and MinGW's DLLs, the plugins, qt.conf, Qt's Japanese translation, the
# shipped traces, data with the sample and an empty 結果 folder, the licence
# texts of all of it in licenses/ and a read-me in Japanese, all in one top
# folder, with the names stored as UTF-8.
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
             data/ 結果/ はじめにお読みください.txt licenses/ licenses/README.txt; do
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
# The licence texts: each one there and the text it should be, and every
# program, DLL, plugin and translation shipped named in licenses/README.txt,
# which says which licence covers it.
python3 - "$zip_file" "$top" <<'PY' || missing=1
import sys, zipfile
zip_file, top = sys.argv[1:3]
z = zipfile.ZipFile(zip_file)
texts = {
    "README.txt": ["Qt-LGPL-3.0.txt", "GCC-runtime-library-exception-3.1.txt", "winpthreads.txt"],
    "kanjilesson-MIT.txt": ["MIT License", "The 漢字の読み書き developers", "Permission is hereby granted"],
    "data-KanjiVG-KANJIDIC2.txt": ["KanjiVG", "KANJIDIC2", "Attribution-ShareAlike"],
    "CC-BY-SA-3.0.txt": ["Attribution-ShareAlike 3.0 Unported"],
    "CC-BY-SA-4.0.txt": ["Attribution-ShareAlike 4.0 International"],
    "Qt-LGPL-3.0.txt": ["GNU LESSER GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007"],
    "GPL-3.0.txt": ["GNU GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007", "END OF TERMS AND CONDITIONS"],
    "Qt-third-party.txt": ["HarfBuzz", "FreeType", "PCRE2", "zlib", "LibPNG", "Unicode"],
    "Qt-translations.txt": ["qtbase_ja.qm", "The Qt Company GPL Exception 1.0"],
    "GCC-runtime-library-exception-3.1.txt": ["libstdc++-6.dll", "GCC RUNTIME LIBRARY EXCEPTION",
                                              "No Weakening of GCC Copyleft"],
    "winpthreads.txt": ["libwinpthread-1.dll", "mingw-w64 project", "Lockless Inc."],
}
failed = False
names = z.namelist()
extra = sorted(n for n in names if n.startswith(f"{top}/licenses/") and n.endswith(".txt")
               and n.split("/")[-1] not in texts)
if extra:
    print("licence texts the check does not know:", extra)
    failed = True
for name, phrases in texts.items():
    entry = f"{top}/licenses/{name}"
    if entry not in names:
        print(f"missing from the zip: licenses/{name}")
        failed = True
        continue
    raw = z.read(entry)
    text = raw.decode("utf-8")
    lost = [p for p in phrases if p not in " ".join(text.split())]
    if lost:
        print(f"licenses/{name} lacks {lost}")
        failed = True
    if b"\n" in raw.replace(b"\r\n", b""):
        print(f"licenses/{name} has lines not ended by CR LF")
        failed = True
index = " ".join(z.read(f"{top}/licenses/README.txt").decode("utf-8").replace("\\", "/").split())
shipped = [n[len(top) + 1:] for n in names if n.endswith((".exe", ".dll", ".qm"))]
unnamed = [n for n in shipped if n not in index]
if unnamed:
    print("shipped but not named in licenses/README.txt:", unnamed)
    failed = True
# The read-me: UTF-8 marked by a byte-order mark, CR LF, naming the
# program and the teacher's folders.
readme = z.read(f"{top}/はじめにお読みください.txt")
if not readme.startswith(b"\xef\xbb\xbf"):
    print("the read-me is not marked as UTF-8")
    failed = True
words = readme.decode("utf-8-sig")
if "\n" in words.replace("\r\n", "") or "@" in words:
    print("the read-me has lines not ended by CR LF or an unfilled placeholder")
    failed = True
for word in ["kanjilesson.exe", "data", "結果", "ドキュメント", "licenses", top]:
    if word not in words:
        print(f"the read-me does not name {word}")
        failed = True
sys.exit(failed)
PY
[ $missing -eq 0 ] && echo "the zip holds the portable program ($(wc -l <<<"$listing") entries)"
exit $missing
