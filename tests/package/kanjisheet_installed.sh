#!/usr/bin/env bash
# The unpacked package's kanjisheet, with its manual page beside it: the
# shipped sample registration, with the package's own traces, gives an A4
# PDF of practice sheets; a missing registration file gives exit status 2
# and no PDF.
set -uo pipefail
root=$1
source "$(dirname "$0")/installed_command.sh"
installed_command kanjisheet
sample=$(ls "$root"/usr/share/kanjilesson/data/*.txt 2>/dev/null | head -1)
[ -f "$sample" ] || fail "no sample registration in the package"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The installed command finds the package's traces beside its own folder.
env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$out" "$program" "$sample" "$out/sheets.pdf" --quiz 2>"$out/err" ||
  fail "kanjisheet failed: $(cat "$out/err")"
info=$(pdfinfo "$out/sheets.pdf") || fail "not a PDF"
grep -q "Pages: *5" <<<"$info" || fail "expected 5 pages: $info"
grep -q "(A4)" <<<"$info" || fail "not A4: $info"
pdftotext -enc UTF-8 "$out/sheets.pdf" - | grep -q "やすむ" || fail "the reading of 休 is not in the PDF"
env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$out" "$program" "$root/no-such-file.txt" "$out/none.pdf" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a missing registration file did not give exit status 2"
[ ! -e "$out/none.pdf" ] || fail "a PDF was left behind"
echo "kanjisheet installed and makes $(grep Pages <<<"$info" | tr -s ' ')"
