# Sourced by the tests of the package's commands: `fail`, and
# `installed_command NAME` that sets `program` to the unpacked package's
# usr/bin/NAME after checking that it and its manual page are there.
fail() { echo "FAIL: $*"; exit 1; }
installed_command() {
  program=$root/usr/bin/$1
  [ -x "$program" ] || fail "no usr/bin/$1 in the package"
  [ -f "$root/usr/share/man/man1/$1.1.gz" ] || fail "no manual page for $1"
}
