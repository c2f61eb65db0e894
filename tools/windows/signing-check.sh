#!/usr/bin/env bash
# A school's signing, in the order docs/windows.md gives, with a throwaway
# certificate of its own (osslsigncode, which signs as signtool does): the
# programs of the layout are signed first, the zip and the MSI are made
# from the signed files (KANJI_SIGNED_PROGRAMS), and the MSI is signed last.
# The programs in the zip and in the MSI must still carry a valid signature,
# and so must the MSI.
#   bash tools/windows/signing-check.sh BUILD_DIR QT_DIR VERSION
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1")
qt=$(realpath "$2")
version=$3
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() {  # check DESCRIPTION TEST...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}
not() { ! "$@"; }
verified() { osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >"$work/verify.log" 2>&1; }

openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 2 \
  -subj "/CN=School code signing (test)" -addext "extendedKeyUsage=codeSigning" \
  -addext "keyUsage=digitalSignature" 2>/dev/null
programs=(kanjilesson.exe kanjicheck.exe)
check "the programs as built carry no signature" not verified "$build/stage/programs/kanjilesson.exe"

echo "== 1. the programs signed"
mkdir -p "$work/signed"
for program in "${programs[@]}"; do
  osslsigncode sign -certs "$work/cert.pem" -key "$work/key.pem" -h sha256 -n "漢字の読み書き" \
    -in "$build/stage/programs/$program" -out "$work/signed/$program" >/dev/null
  check "$program signed" verified "$work/signed/$program"
done

echo "== 2. the zip and the MSI made from them"
out=$work/out
KANJI_SIGNED_PROGRAMS=$work/signed bash "$repo/tools/windows-package.sh" "$build" "$qt" "$out" >/dev/null
top=kanjilesson-$version-windows-x64
mkdir -p "$work/zip" "$work/msi"
(cd "$work/zip" && unzip -q "$out/$top.zip")
msiextract -C "$work/msi" "$out/kanjilesson-$version-x64.msi" >/dev/null
for program in "${programs[@]}"; do
  in_zip=$work/zip/$top/$program
  in_msi=$(find "$work/msi" -path "*/bin/$program" | head -1)
  check "the zip's $program is the signed one" cmp -s "$work/signed/$program" "$in_zip"
  check "  and verifies" verified "$in_zip"
  check "the MSI's $program is the signed one" cmp -s "$work/signed/$program" "${in_msi:-/nonexistent}"
  check "  and verifies" verified "${in_msi:-/nonexistent}"
done

echo "== 3. the MSI signed"
msi=$out/kanjilesson-$version-x64.msi
osslsigncode sign -certs "$work/cert.pem" -key "$work/key.pem" -h sha256 -n "漢字の読み書き $version" \
  -in "$msi" -out "$work/signed.msi" >/dev/null
check "the signed MSI verifies" verified "$work/signed.msi"
# A change to the MSI after signing (such as make-msi.sh's own edit of its
# upgrade row) breaks the signature: why the MSI is signed last.
cp "$work/signed.msi" "$work/changed.msi"
msiinfo export "$work/changed.msi" Upgrade 2>/dev/null | sed 's/\t513\t/\t1\t/' >"$work/Upgrade.idt"
msibuild "$work/changed.msi" -i "$work/Upgrade.idt" 2>/dev/null
check "an MSI changed after signing no longer verifies" not verified "$work/changed.msi"
exit $failed
