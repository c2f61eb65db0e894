#!/usr/bin/env bash
# Counts the fsync and fdatasync calls of a 30-set lesson: the real program
# (build/kanjilesson), offscreen in a throw-away portable home, driven by a
# script through its dialog seam (app/ScriptedRun.h): the sample
# registration loaded, a reading set of its six kanji answered, the set
# kept 30 times (each further はじめ！ at the end of a set asks again),
# one 結果の記録, and the window closed. Needs strace (apt-get install strace).
#
#   bash tools/fsync_count.sh
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
command -v strace >/dev/null || { echo "strace is not installed (apt-get install strace)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/data" "$work/home/結果" "$work/home/traces"
cp build/kanjilesson "$work/home/"
cp traces/小学校漢字.csv traces/KDic.txt "$work/home/traces/"
cp data/*.txt "$work/home/data/"
sample=$(ls "$work/home/data"/*.txt | head -1)
{
  echo "file $sample"
  printf '%s\n' "click 漢字設定" "click 登録情報の読込" "type 反復回数 1" "click 漢字⇒⇒読み"
  for _ in 1 2 3 4 5 6; do printf '%s\n' "click はじめ！" "click 正答"; done
  for _ in $(seq 30); do printf '%s\n' "click はじめ！" "answer はい"; done
  printf '%s\n' "click 結果の記録" "close"
} >"$work/script.txt"
QT_QPA_PLATFORM=offscreen KANJILESSON_SCRIPT="$work/script.txt" KANJILESSON_SCRIPT_LOG="$work/log.txt" \
  strace -f -e trace=fsync,fdatasync -c -o "$work/strace.txt" "$work/home/kanjilesson" 2>/dev/null
echo "kept sets: $(grep -c '結果を記録しますか' "$work/log.txt"), results files: $(ls "$work/home/結果" | wc -l)"
cat "$work/strace.txt"
