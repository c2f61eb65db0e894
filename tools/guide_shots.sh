#!/usr/bin/env bash
# Remakes the teacher's guide screenshots (docs/guide/*.png) by driving the
# real program under a virtual X server: mouse presses, strokes and typing
# through xdotool, pictures through ImageMagick's import.
#
#   bash tools/guide_shots.sh            # every shot
#   bash tools/guide_shots.sh 05-writing # only the shots named
#
# To add a shot, write a function shot_<name> below that drives the program
# (started fresh for each shot, with the sample registration in data/) and
# ends with `snap`; the file is docs/guide/<name>.png. Positions are the
# window's design positions: the window fills the 1366 × 768 screen at 0, 0.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
out=$repo/docs/guide
program=${KANJI_PROGRAM:-$repo/build/kanjilesson}

if [ -z "${KANJI_SHOTS_INSIDE_X:-}" ]; then
  bash tools/packages.sh
  [ -x "$program" ] && [ -x build/bench/write_school_year ] ||
    { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
      cmake --build build --target kanjilesson write_school_year -j "$(nproc)"; }
  export KANJI_SHOTS_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" "$@"
fi

work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$out"

# A portable home of its own for each shot: the program with the shipped
# traces beside it and the sample registration in data/.
start_program() {
  [ -n "$pid" ] && stop_program
  rm -rf "$work/home"
  mkdir -p "$work/home/data" "$work/home/結果"
  cp "$program" "$work/home/kanjilesson"
  ln -s "$repo/traces" "$work/home/traces"
  cp "$repo"/data/*.txt "$work/home/data/"
  HOME=$work LANG=ja_JP.UTF-8 "$work/home/kanjilesson" >/dev/null 2>"$work/stderr" &
  pid=$!
  wait_window "Form1"
  sleep 1
}
stop_program() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=; }
source "$repo/tools/xwindows.sh"
# Waits for a window with this title to be on screen.
wait_window() {
  wait_for_window "$1" 10 && return 0
  import -window root "$out/failed-$current.png"
  return 1
}
press() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.4}"; }
# A stroke with the pen held down through the points given: x1 y1 x2 y2 ...
# The pen moves as a hand does: small steps at the start of the stroke
# (slow: red in the handwriting box), larger ones after (fast: black).
stroke() {
  xdotool mousemove "$1" "$2" mousedown 1
  local points
  points=$(awk -v list="$*" 'BEGIN {
    n = split(list, v, " "); x = v[1]; y = v[2]; done = 0
    for (i = 3; i < n; i += 2) {
      dx = v[i] - x; dy = v[i + 1] - y; len = sqrt(dx * dx + dy * dy)
      for (t = 0; t < len;) {
        step = done < 30 ? 3 : (done < 80 ? 5 : 9)
        t += step; done += step; if (t > len) t = len
        printf "%d %d\n", x + dx * t / len, y + dy * t / len
      }
      x = v[i]; y = v[i + 1]
    }
  }')
  while read -r px py; do
    xdotool mousemove "$px" "$py"
  done <<<"$points"
  xdotool mouseup 1
  sleep 0.2
}
key() { xdotool key "$@"; sleep 0.3; }
# The picture: the whole screen, or only the window with the title given.
snap() {
  sleep 0.5
  if [ $# -gt 0 ]; then
    import -window "$(window_id "$1")" "$out/$current.png"
  else
    import -window root "$out/$current.png"
  fi
  echo "made docs/guide/$current.png"
}

# Opens the registration editor and loads the sample registration through
# the open-file dialog.
load_sample() {
  press 150 40                 # 漢字設定
  press 417 132 1              # 登録情報の読込
  wait_window "開く"           # the open-file dialog, in data/
  local x y
  eval "$(xdotool getwindowgeometry --shell "$(window_id 開く)" | grep -E '^[XY]=')"
  x=$X y=$Y
  xdotool mousemove $((x + 245)) $((y + 74)) click --repeat 2 --delay 80 1   # the first file
  sleep 1
}
# The writing area of the handwriting box (right of the model, right-handed).
# The box is the window height / 2 square, top (768 - 384) / 2 = 192, left
# 1366 / 2 + 20 = 703.
box_x() { echo $((703 + $1 * 384 / 100)); }
box_y() { echo $((192 + $1 * 384 / 100)); }

# ---- the shots --------------------------------------------------------------

shot_01-start() {
  snap
}

shot_02-help() {
  press 158 141                # 操作説明
  press 240 280                # into the memo, back to its first line
  key ctrl+Home
  snap
}

shot_03-registration() {
  load_sample
  press 776 80                 # the first kanji of the registration
  snap
}

shot_04-reading-task() {
  load_sample
  press 150 40                 # 漢字設定 off again
  press 66 245                 # 漢字⇒⇒読み
  press 64 83 1.5              # はじめ！
  snap
}

# Leaves in data/ only a registration of the sample's first kanji, 休, so
# that every question of a set asks for it.
one_kanji_registration() {
  local sample one
  sample=$(ls "$work/home/data"/*.txt | head -1)
  one=$({ sed -n 1p "$sample"; printf '1\r\n'; sed -n 3,7p "$sample"; } | base64)
  rm -f "$work/home/data"/*.txt
  base64 -d <<<"$one" >"$work/home/data/$(basename "$sample")"
}

# A writing question on screen with the model drawn: 読み⇒書字 on the
# one-kanji registration of 休.
start_writing_question() {
  one_kanji_registration
  load_sample
  press 150 40
  press 12 152                 # 応答補助（全表示）
  press 66 389                 # 読み⇒書字
  press 64 83 9                # はじめ！ (the model is drawn at writing pace)
}
# 休 in the handwriting box, stroke by stroke in the model's order:
# にんべん (ノ, then the post), then 木 (bar, post, left and right sweeps).
kyuu_stroke() {
  case $1 in
    1) stroke "$(box_x 30)" "$(box_y 12)" "$(box_x 26)" "$(box_y 24)" "$(box_x 20)" "$(box_y 36)" "$(box_x 12)" "$(box_y 48)" ;;
    2) stroke "$(box_x 22)" "$(box_y 34)" "$(box_x 22)" "$(box_y 55)" "$(box_x 22)" "$(box_y 75)" "$(box_x 22)" "$(box_y 90)" ;;
    3) stroke "$(box_x 40)" "$(box_y 35)" "$(box_x 60)" "$(box_y 34)" "$(box_x 75)" "$(box_y 33)" "$(box_x 88)" "$(box_y 33)" ;;
    4) stroke "$(box_x 63)" "$(box_y 12)" "$(box_x 63)" "$(box_y 40)" "$(box_x 63)" "$(box_y 70)" "$(box_x 63)" "$(box_y 92)" ;;
    5) stroke "$(box_x 62)" "$(box_y 38)" "$(box_x 55)" "$(box_y 52)" "$(box_x 46)" "$(box_y 66)" "$(box_x 38)" "$(box_y 76)" ;;
    6) stroke "$(box_x 64)" "$(box_y 38)" "$(box_x 72)" "$(box_y 52)" "$(box_x 82)" "$(box_y 66)" "$(box_x 90)" "$(box_y 74)" ;;
    # the right sweep written backwards, from its end up to the post
    6-backwards) stroke "$(box_x 90)" "$(box_y 74)" "$(box_x 82)" "$(box_y 66)" "$(box_x 72)" "$(box_y 52)" "$(box_x 64)" "$(box_y 38)" ;;
  esac
}

# The writing question with 休 written as the model has it and scored 正答.
writing_question() {
  start_writing_question
  for s in 1 2 3 4 5 6; do kyuu_stroke $s; done
  press 34 534                 # 正答
}

shot_05-writing-task() {
  writing_question
  snap
}

shot_06-replay() {
  writing_question
  press 1060 170               # 書字の再生
  snap
}

shot_07-keep-set() {
  load_sample
  press 150 40
  press 66 245                 # 漢字⇒⇒読み
  press 64 83 1.5
  for _ in $(seq 12); do       # score every question, then the press after the last
    press 34 534 0.2           # 正答
    press 64 83 1.5            # はじめ！
  done
  snap
}

# 休 with the two strokes of にんべん in the wrong order and the last sweep
# backwards, then the 書字チェック window ticked on (on one screen of
# 1366 × 768 no free area is large enough for it, so the writing comes
# first).
shot_08-strokecheck() {
  start_writing_question
  for s in 2 1 3 4 5 6-backwards; do kyuu_stroke $s; done
  press 331 597                # 書字チェック
  wait_window "書字チェック"
  snap "書字チェック"
}

# 休 as a child writes it: at 80 % size, a little right and low, each stroke
# a little off, and the bar (stroke 3) written after the post of 木 (stroke
# 4). The 書字チェック window is ticked on first and kept off the box while
# the child writes; it judges the writing so far at each pen-up: the shots
# after the first, the third and the sixth stroke.
child_kyuu_stroke() {
  local p
  case $1 in
    1) p="42 25 39 34 34 44 28 53" ;;
    2) p="34 43 34 60 34 76 34 88" ;;
    3) p="49 45 65 44 77 43 87 43" ;;
    4) p="69 24 69 46 69 70 69 88" ;;
    5) p="66 46 60 58 53 69 46 77" ;;
    6) p="69 47 76 59 84 70 90 76" ;;
  esac
  local xy=() i=0 v
  for v in $p; do
    if ((i % 2 == 0)); then xy+=("$(box_x "$v")"); else xy+=("$(box_y "$v")"); fi
    i=$((i + 1))
  done
  stroke "${xy[@]}"
}
child_kyuu_with_check() {
  start_writing_question
  press 331 597                # 書字チェック
  wait_window "書字チェック"
  local id
  id=$(window_id "書字チェック")
  xdotool windowsize "$id" 900 420
  xdotool windowmove "$id" 0 780   # below the screen while the child writes
  sleep 0.5
  local s
  for s in 1 2 4 3 5 6; do
    child_kyuu_stroke "$s"
    [ "$s" = "$1" ] && break
  done
  xdotool windowmove "$id" 0 0
  snap "書字チェック"
}
# 休 written with き on the left and にんべん on the right, each part well
# formed and the strokes in order: the two parts stand where the other's do.
shot_08-strokecheck-parts() {
  start_writing_question
  local p xy v i
  for p in "86 12 82 24 76 36 68 48" "78 34 78 55 78 75 78 90" "8 35 24 34 40 33 56 33" \
    "32 12 32 40 32 70 32 92" "31 38 24 52 16 66 8 76" "33 38 41 52 50 66 58 74"; do
    xy=() i=0
    for v in $p; do
      if ((i % 2 == 0)); then xy+=("$(box_x "$v")"); else xy+=("$(box_y "$v")"); fi
      i=$((i + 1))
    done
    stroke "${xy[@]}"
  done
  press 331 597                # 書字チェック
  wait_window "書字チェック"
  snap "書字チェック"
}
shot_10-strokecheck-stroke1() { child_kyuu_with_check 1; }
shot_10-strokecheck-stroke3() { child_kyuu_with_check 4; }  # the third stroke written: 木's post
shot_10-strokecheck-stroke6() { child_kyuu_with_check 6; }

# A few lessons of one child, written into this shot's own 結果 by the
# generator the benchmarks use, one of them copied cut short (as a copy
# broken off would be), and the 成績の推移 window with 児名 left empty (it
# shows the first child found).
shot_09-progress() {
  "$repo/build/bench/write_school_year" "$work/home/結果" さくら 8 >/dev/null
  local first
  first=$(ls "$work/home/結果"/さくら_漢字読み書き_*.txt | head -1)
  head -c 120 "$first" >"$work/home/結果/さくら_漢字読み書き_26-0212-1000.txt"
  press 549 597                # 成績の推移
  wait_window "成績の推移 — さくら"
  xdotool windowsize "$(window_id "成績の推移 — さくら")" 1280 720
  sleep 0.5
  snap "成績の推移 — さくら"
}

# The 練習プリント button with the sample registration loaded: the system's
# print dialog, whose PDF choice offers さくら_練習プリント_<date>.pdf in the
# home.
shot_10-sheets() {
  load_sample
  press 150 40                 # 漢字設定 off again
  press 444 598                # 練習プリント
  wait_window "印刷"
  snap
}

# ---- running them -----------------------------------------------------------

shots=("$@")
if [ ${#shots[@]} -eq 0 ]; then
  mapfile -t shots < <(declare -F | awk '{print $3}' | sed -n 's/^shot_//p' | sort)
fi
for current in "${shots[@]}"; do
  start_program
  "shot_$current"
  stop_program
done
