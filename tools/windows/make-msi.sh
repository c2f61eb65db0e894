#!/usr/bin/env bash
# Builds the MSI from the layout tools/windows-package.sh made in
# STAGE/installed (bin\, share\kanjilesson\, licenses\). Every build is a new
# product (a new ProductCode) with the one UpgradeCode: an install replaces
# the version of the program already there, the same version built again
# included, and refuses to replace a newer one.
#   bash tools/windows/make-msi.sh STAGE VERSION MSI_FILE
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
stage=$(realpath "$1")
version=$2
msi_file=$(realpath -m "$3")
# Names with kanji (結果, the traces) must pass through wixl intact.
export LC_ALL=C.UTF-8
work=$(mktemp -d "$stage/msi.XXXXXX")
trap 'rm -rf "$work"' EXIT
heat() {  # heat FOLDER DIRECTORY_ID GROUP VARIABLE
  (cd "$stage/installed" && find "$1" -type f | sort |
     wixl-heat --prefix "$1/" --directory-ref "$2" --component-group "$3" --var "var.$4" --win64)
}
heat bin BINDIR ProgramFiles BinSource >"$work/bin.wxs"
heat share/kanjilesson DATADIR SharedData DataSource >"$work/share.wxs"
heat licenses LICENSEDIR Licences LicenceSource >"$work/licenses.wxs"
rm -f "$msi_file"
# wixl writes the strings in the ANSI code page it takes from
# WINDOWS_LANGUAGE; the database is then marked as code page 932, so that
# the Japanese names read the same on any Windows.
export WINDOWS_LANGUAGE=ja
# wixl takes sources relative to the folder it runs in.
cp "$repo/packaging/windows/kanjilesson.wxs" "$repo/packaging/windows/kanjilesson.ico" "$work/"
ln -s "$stage/installed" "$work/installed"
(cd "$work" &&
   wixl -a x64 -D Win64=yes -D Version="$version" -D Icon=kanjilesson.ico \
        -D BinSource=installed/bin -D DataSource=installed/share/kanjilesson \
        -D LicenceSource=installed/licenses -o "$msi_file" \
        kanjilesson.wxs bin.wxs share.wxs licenses.wxs)
printf '\r\n\r\n932\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
msibuild "$msi_file" -i "$work/_ForceCodepage.idt"

# The same version built again replaces the installed one, as WiX's
# MajorUpgrade AllowSameVersionUpgrades="yes" makes it (wixl 0.101 does not
# know that attribute): the upgrade row includes its maximum, this version
# (msidbUpgradeAttributesVersionMaxInclusive). The downgrade row still
# starts above this version, so only a newer installed version stops an
# install.
msiinfo export "$msi_file" Upgrade >"$work/Upgrade.idt" 2>/dev/null
python3 - "$work/Upgrade.idt" <<'PY'
import sys
path = sys.argv[1]
lines = open(path, encoding="ascii", newline="").read().split("\r\n")
version_max_inclusive = 0x200
changed = 0
for i in range(3, len(lines)):  # after the column names, types and table name
    fields = lines[i].split("\t")
    if len(fields) == 7 and fields[6] == "WIX_UPGRADE_DETECTED":
        fields[4] = str(int(fields[4]) | version_max_inclusive)
        lines[i] = "\t".join(fields)
        changed += 1
if changed != 1:
    sys.exit(f"{path}: {changed} upgrade rows, not one")
open(path, "w", encoding="ascii", newline="").write("\r\n".join(lines))
PY
# (msibuild warns about every non-ASCII string it reads back.)
msibuild "$msi_file" -i "$work/Upgrade.idt" 2>/dev/null
