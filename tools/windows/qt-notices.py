#!/usr/bin/env python3
"""Writes the notices of the third-party code inside the Qt DLLs and plugins
that the Windows zip and MSI ship (packaging/windows/licenses/Qt-third-party.txt),
from the qt_attribution.json files and licence files of the qtbase source the
Qt for Windows is built from (tools/windows-qt.sh: `apt-get source qt6-base`).
Run it again when that Qt changes:

  python3 tools/windows/qt-notices.py QTBASE_SOURCE >packaging/windows/licenses/Qt-third-party.txt

Which parts are in the shipped binaries follows from that build's
configuration (bundled copies, no ICU, network, sql, OpenGL, Vulkan, jpeg)
and from the platform: each entry below names where it ends up. Left out,
as not built into what is shipped: forkfd (Unix), libjpeg, libpsl and the
Public Suffix List (Qt Network), pixman (ARM NEON), VulkanMemoryAllocator and
the Vulkan registry, the OpenGL headers, the D-Bus headers, xcb, the macOS and
Android parts, the WebAssembly fonts, Qt Test's third-party headers (Qt Test
is not shipped) and the build system's CMake modules.
"""
import json
import os
import sys

# Attribution id -> the shipped files it is compiled into.
SHIPPED = {
    "blake2": "Qt6Core.dll",
    "doubleconversion": "Qt6Core.dll",
    "easing": "Qt6Core.dll",
    "md4": "Qt6Core.dll",
    "md5": "Qt6Core.dll",
    "pcre2": "Qt6Core.dll",
    "pcre2-sljit": "Qt6Core.dll",
    "rfc6234": "Qt6Core.dll",
    "sha1": "Qt6Core.dll",
    "sha3_endian": "Qt6Core.dll",
    "sha3_keccak": "Qt6Core.dll",
    "siphash": "Qt6Core.dll",
    "tinycbor": "Qt6Core.dll",
    "unicode-character-database": "Qt6Core.dll",
    "unicode-cldr": "Qt6Core.dll",
    "zlib": "Qt6Core.dll",
    "aglfn": "Qt6Gui.dll",
    "freetype": "Qt6Gui.dll",
    "freetype-bdf": "Qt6Gui.dll",
    "freetype-pcf": "Qt6Gui.dll",
    "freetype-zlib": "Qt6Gui.dll",
    "grayraster": "Qt6Gui.dll",
    "harfbuzz-ng": "Qt6Gui.dll",
    "icc-sRGB-color-profile": "Qt6Gui.dll",
    "libpng": "Qt6Gui.dll",
    "md4c": "Qt6Gui.dll",
    "smooth-scaling-algorithm": "Qt6Gui.dll",
    "webgradients": "Qt6Gui.dll",
    "xserverhelper": "Qt6Gui.dll",
}
# Licence texts an entry's own licence file only points to.
EXTRA_FILES = {"freetype": ["docs/FTL.TXT"]}
# Parts under a choice of licences, with the one taken here and its text
# (relative to the source's top folder) in place of the entry's own file.
CHOSEN = {"blake2": ("CC0-1.0", "LICENSES/CC0-1.0.txt")}
RULE = "=" * 78


def attributions(source):
    for folder, dirs, files in os.walk(source):
        dirs.sort()
        if "qt_attribution.json" in files:
            path = os.path.join(folder, "qt_attribution.json")
            with open(path, encoding="utf-8") as f:
                entries = json.loads(f.read(), strict=False)
            for entry in entries if isinstance(entries, list) else [entries]:
                yield folder, entry


def main():
    source = sys.argv[1]
    found = {}
    for folder, entry in attributions(source):
        if entry.get("Id") in SHIPPED:
            found[entry["Id"]] = (folder, entry)
    missing = sorted(set(SHIPPED) - set(found))
    if missing:
        sys.exit(f"no attribution for {', '.join(missing)} in {source}")
    out = sys.stdout
    out.write("Third-party code inside the shipped Qt libraries\n")
    out.write(RULE + "\n\n")
    out.write(
        "Qt itself is under the GNU Lesser General Public License version 3\n"
        "(Qt-LGPL-3.0.txt, which adds to GPL-3.0.txt). The Qt DLLs and plugins\n"
        "shipped here contain the following third-party code, each under its own\n"
        "licence, given in full below. Taken from the qt_attribution.json files\n"
        "of the qtbase source these libraries were built from, by\n"
        "tools/windows/qt-notices.py.\n\n"
        "Portions of this software are copyright (c) The FreeType Project\n"
        "(www.freetype.org). All rights reserved.\n\n")
    order = sorted(SHIPPED, key=lambda i: (SHIPPED[i], found[i][1].get("Name", i).lower()))
    for ident in order:
        out.write(f"  {found[ident][1]['Name']} ({SHIPPED[ident]})\n")
    for ident in order:
        folder, entry = found[ident]
        out.write(f"\n\n{RULE}\n{entry['Name']}\n{RULE}\n")
        out.write(f"In: {SHIPPED[ident]}\n")
        if entry.get("Version"):
            out.write(f"Version: {entry['Version']}\n")
        if entry.get("QtUsage"):
            out.write(f"Use in Qt: {' '.join(entry['QtUsage'].split())}\n")
        out.write(f"Licence: {entry.get('License', '')}\n")
        if ident in CHOSEN:
            out.write(f"Taken here under: {CHOSEN[ident][0]}\n")
        if entry.get("Copyright"):
            out.write("\n" + entry["Copyright"].strip() + "\n")
        files = ([os.path.join(folder, entry["LicenseFile"])] if entry.get("LicenseFile") else [])
        files += [os.path.join(folder, name) for name in EXTRA_FILES.get(ident, [])]
        if ident in CHOSEN:
            files = [os.path.join(source, CHOSEN[ident][1])]
        for name in files:
            with open(name, encoding="utf-8", errors="replace") as f:
                text = f.read().lstrip("\ufeff").replace("\r\n", "\n").strip("\n")
            out.write(f"\n--- {os.path.basename(name)} ---\n\n{text}\n")


if __name__ == "__main__":
    main()
