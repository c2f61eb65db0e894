#!/usr/bin/env bash
# The unpacked package's program, started offscreen the way its desktop entry
# starts it, with HOME in a fresh temporary folder:
# 1. it finds the traces in the share folder, makes data/ (with the sample
#    registration) and 結果/ under Documents/漢字の読み書き, and reports no
#    error on start-up;
# 2. a second start overwrites nothing;
# 3. with no traces anywhere it names the places it looked and makes nothing.
set -uo pipefail
root=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; [ -f "$work/stderr" ] && { echo "--- program's standard error:"; cat "$work/stderr"; }; exit 1; }

desktop=("$root"/usr/share/applications/*.desktop)
exec_line=$(sed -n 's/^Exec=//p' "${desktop[0]}")
[ -n "$exec_line" ] || fail "no Exec line in ${desktop[0]}"

# Starts the Exec line with the package's bin first on PATH; leaves it running.
start() {
  local home=$1 bin=$2
  : >"$work/stderr"
  env -i PATH="$bin:/usr/bin:/bin" HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    $exec_line 2>"$work/stderr" >/dev/null &
  pid=$!
}
# Waits up to 60 s for a file to appear (or for the program to end).
wait_for() {
  for _ in $(seq 600); do
    [ -e "$1" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=; }

home="$work/home"
mkdir -p "$home"
teacher="$home/Documents/漢字の読み書き"
sample_name=$(cd "$root/usr/share/kanjilesson/data" && ls *.txt | head -1)
[ -n "$sample_name" ] || fail "no sample registration in the package"

start "$home" "$root/usr/bin"
wait_for "$teacher/data/$sample_name" || fail "the sample registration did not appear in $teacher/data"
wait_for "$teacher/結果" || fail "no 結果 folder in $teacher"
sleep 3  # start-up loads the catalogue and dictionary after making the folders
kill -0 "$pid" 2>/dev/null || fail "the program ended on its own"
stop
[ ! -s "$work/stderr" ] || ! grep -q 'ファイル\|見つから\|できません' "$work/stderr" || fail "start-up reported an error"
cmp -s "$teacher/data/$sample_name" "$root/usr/share/kanjilesson/data/$sample_name" || fail "the sample differs from the shipped one"
[ ! -e "$teacher/traces" ] || fail "traces were copied into the documents folder"
echo "first start: $(cd "$teacher" && find . | sort | tr '\n' ' ')"

printf 'teacher\r\n' >"$teacher/data/$sample_name"
printf 'kept\r\n' >"$teacher/結果/r.txt"
start "$home" "$root/usr/bin"
sleep 3
kill -0 "$pid" 2>/dev/null || fail "the second start ended on its own"
stop
[ "$(cat "$teacher/data/$sample_name")" = $'teacher\r' ] || fail "the teacher's registration was overwritten"
[ "$(cat "$teacher/結果/r.txt")" = $'kept\r' ] || fail "a results file was touched"
echo "second start: nothing overwritten"

# Only the program, no share folder: the start-up message names both places.
bare="$work/bare/usr/bin"
mkdir -p "$bare" "$work/home2"
cp "$root/usr/bin/kanjilesson" "$bare/"
start "$work/home2" "$bare"
for _ in $(seq 600); do grep -q '次の場所を探しました' "$work/stderr" && break; sleep 0.1; done
stop
grep -q "$work/bare/usr/bin/traces/" "$work/stderr" || fail "the message does not name the folder beside the program"
grep -q "$work/bare/usr/share/kanjilesson/traces/" "$work/stderr" || fail "the message does not name the share folder"
[ ! -e "$work/home2/Documents" ] || fail "folders were made although the program cannot run"
echo "no traces: $(grep -m1 見つから "$work/stderr")"
