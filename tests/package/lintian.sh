#!/usr/bin/env bash
# Lintian on the package: fails on any error; warnings and notes are listed.
set -uo pipefail
out=$1
debs=("$out"/kanjilesson_*.deb)
lintian --fail-on error -I "${debs[0]}" >"$out/lintian.log" 2>&1
status=$?
grep -v 'running with root privileges' "$out/lintian.log" | sed 's/\[.*\]$/[…]/' | sort | uniq -c
exit $status
