#!/usr/bin/env bash
# The package's copyright file is machine-readable (the Debian copyright
# format 1.0): it starts with the Format line; every licence a Files
# paragraph names (alone or joined with "and"/"or") has a paragraph of its
# own with its text, and no such paragraph goes unused; continuation lines
# are indented, empty ones written " ."; every Files pattern but "*" matches
# a file of the source tree; and the program's own licence is LICENSE's.
#   bash tests/package/copyright_file.sh ROOT SOURCE_DIR
set -uo pipefail
root=$1 source_dir=$2
fail() { echo "FAIL: $*"; exit 1; }
copyright=$root/usr/share/doc/kanjilesson/copyright
[ -f "$copyright" ] || fail "no usr/share/doc/kanjilesson/copyright"
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the first line is not the Format line: $(head -1 "$copyright")"
bad=$(grep -nE '^[[:space:]]+$|^	' "$copyright" | head -3)
[ -z "$bad" ] || fail "blank or tab-indented continuation lines: $bad"

# One line per fact: "pattern P", "uses NAME", "text NAME LINES".
facts=$(awk '
  function flush() {
    if (licence != "" && !files) print "text", licence, body
    files = 0; licence = ""; body = 0; field = ""
  }
  /^$/ { flush(); next }
  /^[^ ]/ {
    field = $1; sub(/:$/, "", field); value = $0; sub(/^[^:]*:[ ]*/, "", value)
    if (field == "Files") { files = 1; n = split(value, p, " "); for (i = 1; i <= n; i++) print "pattern", p[i] }
    if (field == "License") {
      licence = value
      n = split(value, names, / (and|or) /); for (i = 1; i <= n; i++) if (files) print "uses", names[i]
    }
    next
  }
  /^ / {
    if (field == "Files") { n = split($0, p, " "); for (i = 1; i <= n; i++) print "pattern", p[i] }
    if (field == "License") body++
  }
  END { flush() }' "$copyright")

while read -r name; do
  lines=$(awk -v n="$name" '$1 == "text" && $2 == n { print $3 }' <<<"$facts")
  [ -n "$lines" ] || fail "no paragraph with the text of $name"
  [ "$lines" -gt 0 ] || fail "the paragraph of $name holds no text"
done < <(awk '$1 == "uses" { print $2 }' <<<"$facts" | sort -u)
while read -r name; do
  grep -qxF "uses $name" <<<"$facts" || fail "the licence $name is given but no file is under it"
done < <(awk '$1 == "text" { print $2 }' <<<"$facts")

while read -r pattern; do
  [ "$pattern" = "*" ] && continue
  found=$(cd "$source_dir" && find . -path ./build -prune -o -path "./$pattern" -type f -print -quit)
  [ -n "$found" ] || fail "the pattern $pattern matches no file of the source tree"
done < <(awk '$1 == "pattern" { print $2 }' <<<"$facts")

own=$(sed -n '/^Permission is hereby granted/,$p' "$source_dir/LICENSE" | sed 's/^/ /; s/^ $/ ./')
given=$(awk 'BEGIN { RS = "" } /^License: Expat\n/ { sub(/^[^\n]*\n/, ""); print }' "$copyright")
[ "$given" = "$own" ] || fail "the Expat paragraph is not LICENSE's text"
echo "copyright file: $(awk '$1 == "pattern"' <<<"$facts" | wc -l) patterns, licences $(awk '$1 == "text" { printf "%s ", $2 }' <<<"$facts")"
