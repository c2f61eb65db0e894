#!/usr/bin/env bash
# The program from the portable zip under wine on a virtual screen, driven
# through its buttons as a teacher drives it (xdotool, the same steps as on
# Linux): the window opens; a registration of 休 for さくら is made with
# 直接入力, 設定⇒, 読み, 確定, 児名 and 一括記録; it is read back with
# 登録情報の読込 through the open-file dialog; a lesson of 漢字⇒⇒読み is
# scored and kept and 結果の記録 writes its results file. With the Linux
# build of the program given, the same steps run on it too, and the
# registration and the results file of both must be the same bytes.
#   bash tools/windows/lesson-check.sh BUILD_DIR VERSION [LINUX_PROGRAM]
set -euo pipefail
build=$(realpath "$1")
version=$2
linux_program=${3:-}
repo=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${KANJI_LESSON_CHECK_INSIDE_X:-}" ]; then
  export KANJI_LESSON_CHECK_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" "$@"
fi
work=$(mktemp -d)
pid=
shots=$build/lesson-check
mkdir -p "$shots"
trap 'stop_program; wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
# Wine maps kanji in file names only under a UTF-8 locale.
export LC_ALL=C.UTF-8
export WINEARCH=win64 WINEPREFIX=$build/wine-gui WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1
  # Wine's dialog font is a name Qt cannot resolve; a Japanese face instead.
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Shell Dlg' /d 'Noto Sans CJK JP' /f >/dev/null 2>&1
  wineserver -w
fi

source "$repo/tools/xwindows.sh"
wait_window() {
  wait_for_window "$1" 120 && return 0
  import -window root "$shots/$label-no-window.png"
  return 1
}
stop_program() {
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}
# Presses at a design position of the window (its client area fills the
# screen from 0, 0 on both systems: no window manager).
press() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-$pause}"; }
# Text goes in through the clipboard and Ctrl+V: wine takes no kanji from
# xdotool's typing.
type_text() {
  printf %s "$1" | xclip -selection clipboard
  sleep 0.3
  xdotool key ctrl+v
  sleep "$pause"
}
key() { xdotool key "$1"; sleep "$pause"; }
snap() { import -window root "$shots/$label-$1.png"; }

# Starts the program ($start_command, in its home folder) and waits for
# its window.
start_program() {
  (cd "$home" && exec "${start_command[@]}") >>"$shots/$label.log" 2>&1 &
  pid=$!
  wait_window "Form1"
  sleep 3
}

# One teacher's session on a home folder: a registration made and saved;
# the program closed and started again; the registration read back and a
# lesson given with it.
session() {
  start_program
  snap 1-opened
  press 150 40                   # 漢字設定
  press 739 46                   # 直接入力
  type_text "休"
  press 722 79                   # 設定⇒
  press 786 78                   # 休 in 確定漢字 (its segments from the dictionary)
  press 1033 26                  # 読み
  type_text "やすむ"
  press 723 106                  # 確定
  press 595 131                  # 児名
  type_text "さくら"
  press 723 134 2                # 一括記録
  snap 2-registered
  registration=$(cd "$home/data" && ls | grep -v "^$(basename "$sample")\$" | head -1)
  [ -n "$registration" ] || { echo "$label: 一括記録 wrote no registration" >&2; return 1; }
  stop_program

  start_program
  press 150 40                   # 漢字設定
  press 417 132 3                # 登録情報の読込: the open-file dialog, in data
  type_text "$registration"
  key Return
  sleep 2
  snap 3-read-back
  press 150 40                   # 漢字設定 off
  press 66 245                   # 漢字⇒⇒読み
  local scores=(35 95)           # 正答, then WA
  local rows=(532 532)
  for i in 0 1; do
    press 64 83 2                # はじめ！: the next question
    press "${scores[$i]}" "${rows[$i]}"
  done
  press 64 83 2                  # はじめ！ after the last question: keep the set?
  snap 4-keep-set
  key Return                     # はい
  press 180 496 2                # 結果の記録
  snap 5-recorded
  key Return                     # 結果を記録しました
  stop_program
}

sample=$(ls "$repo"/data/*.txt | head -1)
failed=0
results() { ls "$1/結果" | grep '\.txt$' || true; }

# --- Windows: the program from the zip, as unzipped on a school PC.
label=windows
pause=1
rm -f "$shots"/*
unzip -q "$build/kanjilesson-$version-windows-x64.zip" -d "$work/windows"
windows_home=$work/windows/kanjilesson-$version-windows-x64
home=$windows_home
start_command=(wine kanjilesson.exe)
session || failed=1
wineserver -k 2>/dev/null || true
windows_registration=$registration
windows_results=$(results "$windows_home")
echo "windows: registration data/$windows_registration, results 結果/$windows_results"
[ -n "$windows_results" ] || { echo "FAILED: no results file from the Windows program"; failed=1; }

# --- Linux: the same steps on the Linux build, in a portable home.
if [ -n "$linux_program" ]; then
  label=linux
  pause=0.5
  linux_home=$work/linux
  mkdir -p "$linux_home/data" "$linux_home/結果"
  cp "$linux_program" "$linux_home/kanjilesson"
  ln -s "$repo/traces" "$linux_home/traces"
  cp "$sample" "$linux_home/data/"
  home=$linux_home
  start_command=(env HOME="$work" QT_QPA_PLATFORM=xcb ./kanjilesson)
  session || failed=1
  linux_results=$(results "$linux_home")
  echo "linux: registration data/$registration, results 結果/$linux_results"
  compare() {  # compare WHAT WINDOWS_FILE LINUX_FILE
    if [ -f "$2" ] && [ -f "$3" ] && cmp "$2" "$3"; then
      echo "ok: the $1 is the same bytes on Windows and Linux ($(wc -c <"$2") bytes)"
    else
      echo "FAILED: the $1 differs between Windows and Linux"
      failed=1
    fi
  }
  compare registration "$windows_home/data/$windows_registration" "$linux_home/data/$registration"
  compare "results file" "$windows_home/結果/$windows_results" "$linux_home/結果/$linux_results"
else
  echo "no Linux program given: the results file is not compared"
fi
if [ -n "$windows_results" ]; then
  echo "--- the Windows program's results file (CP932):"
  iconv -f CP932 -t UTF-8 "$windows_home/結果/$windows_results" | tr -d '\r'
fi
exit $failed
