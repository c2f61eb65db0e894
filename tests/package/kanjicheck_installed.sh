#!/usr/bin/env bash
# The unpacked package's kanjicheck, with its manual page beside it: run on a
# shipped model trace against itself it prints the check as JSON, all good;
# a missing file gives exit status 2.
set -uo pipefail
root=$1
source "$(dirname "$0")/installed_command.sh"
installed_command kanjicheck
trace=$root/usr/share/kanjilesson/traces/休.txt
[ -f "$trace" ] || fail "no model trace of 休 in the package"
out=$(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 "$program" "$trace" "$trace" --box-width 3900) || fail "kanjicheck failed: $out"
grep -q '"messages": \["書き順・向き・画数・字形：よし"\]' <<<"$out" || fail "unexpected verdict: $out"
env -i PATH=/usr/bin:/bin LANG=C.UTF-8 "$program" "$trace" "$root/no-such-file.txt" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a missing file did not give exit status 2"
echo "kanjicheck installed and checks: $(head -c 60 <<<"$out")"
