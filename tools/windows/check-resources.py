#!/usr/bin/env python3
"""The programs in the portable zip carry version information and an
application manifest, as Explorer's Properties and Windows' loader read them:
both read back from the .exe files' resource section, not from the sources.

  python3 tools/windows/check-resources.py BUILD_DIR VERSION
"""
import struct
import sys
import xml.etree.ElementTree as ET
import zipfile

RT_VERSION = 16
RT_MANIFEST = 24
PRODUCT_NAME = "漢字の読み書き"
# The file description each program gives (what Task Manager shows).
DESCRIPTIONS = {
    "kanjilesson": "漢字の読み書き",
    "kanjicheck": "漢字の読み書き 書字チェック（コマンド）",
}
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
JAPANESE_UNICODE = "041104b0"


def resources(image):
    """Every resource of a PE image: {(type, name, language): bytes}."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE image")
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    rsrc_rva, rsrc_size = struct.unpack_from("<II", image, directories + 2 * 8)
    if rsrc_size == 0:
        return {}
    table = optional + optional_size
    for i in range(sections):
        _, virtual_size, rva, raw_size, raw = struct.unpack_from("<8sIIII", image, table + 40 * i)
        if rva <= rsrc_rva < rva + max(virtual_size, raw_size):
            base = raw + rsrc_rva - rva
            break
    else:
        raise ValueError("no section holds the resources")

    def offset(data_rva):
        return base + data_rva - rsrc_rva

    def entries(directory):
        named, numbered = struct.unpack_from("<12xHH", image, base + directory)
        for k in range(named + numbered):
            key, target = struct.unpack_from("<II", image, base + directory + 16 + 8 * k)
            if key & 0x80000000:
                length = struct.unpack_from("<H", image, base + (key & 0x7FFFFFFF))[0]
                start = base + (key & 0x7FFFFFFF) + 2
                key = image[start:start + 2 * length].decode("utf-16-le")
            yield key, target

    found = {}
    for rtype, t in entries(0):
        for name, n in entries(t & 0x7FFFFFFF):
            for lang, leaf in entries(n & 0x7FFFFFFF):
                data_rva, size = struct.unpack_from("<II", image, base + leaf)
                found[(rtype, name, lang)] = image[offset(data_rva):offset(data_rva) + size]
    return found


def version_info(block):
    """A VS_VERSIONINFO resource: its fixed file and product versions, its
    strings per language block, and its translations."""

    def node(at):
        length, value_length, kind = struct.unpack_from("<HHH", block, at)
        end = block.index(b"\0\0", at + 6)
        while (end - (at + 6)) % 2:
            end = block.index(b"\0\0", end + 1)
        key = block[at + 6:end].decode("utf-16-le")
        value = (end + 2 + 3) & ~3
        children = (value + (value_length * 2 if kind == 1 else value_length) + 3) & ~3
        return key, length, value_length, kind, value, children

    def children(at, length, first):
        child = first
        while child < at + length:
            yield child
            child = (child + struct.unpack_from("<H", block, child)[0] + 3) & ~3

    key, length, value_length, _, value, first = node(0)
    assert key == "VS_VERSION_INFO", key
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", block, value)
    assert signature == 0xFEEF04BD, hex(signature)
    split = lambda ms, ls: (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    strings, translations = {}, []
    for child in children(0, length, first):
        ckey, clength, _, _, _, cfirst = node(child)
        if ckey == "StringFileInfo":
            for table in children(child, clength, cfirst):
                tkey, tlength, _, _, _, tfirst = node(table)
                values = strings.setdefault(tkey.lower(), {})
                for entry in children(table, tlength, tfirst):
                    ekey, _, evalue_length, _, evalue, _ = node(entry)
                    text = block[evalue:evalue + 2 * evalue_length].decode("utf-16-le")
                    values[ekey] = text.rstrip("\0")
        elif ckey == "VarFileInfo":
            for var in children(child, clength, cfirst):
                _, _, vvalue_length, _, vvalue, _ = node(var)
                for k in range(0, vvalue_length, 4):
                    translations.append(struct.unpack_from("<HH", block, vvalue + k))
    return split(file_ms, file_ls), split(product_ms, product_ls), strings, translations


def check_program(name, image, version, fail):
    found = resources(image)
    numbers = tuple(int(n) for n in version.split(".")) + (0,) * (4 - len(version.split(".")))
    blocks = [data for (rtype, _, _), data in found.items() if rtype == RT_VERSION]
    if len(blocks) != 1:
        fail(f"{name}.exe: {len(blocks)} version resources, not one")
    else:
        file_version, product_version, strings, translations = version_info(blocks[0])
        if file_version != numbers or product_version != numbers:
            fail(f"{name}.exe: fixed versions {file_version} / {product_version}, not {numbers}")
        if translations != [(0x0411, 1200)]:
            fail(f"{name}.exe: translations {translations}, not Japanese with Unicode strings")
        values = strings.get(JAPANESE_UNICODE, {})
        expected = {
            "ProductName": PRODUCT_NAME,
            "ProductVersion": version,
            "FileVersion": version,
            "FileDescription": DESCRIPTIONS[name],
            "OriginalFilename": f"{name}.exe",
            "InternalName": name,
        }
        for key, want in expected.items():
            if values.get(key) != want:
                fail(f"{name}.exe: {key} is {values.get(key)!r}, not {want!r}")
        if PRODUCT_NAME not in values.get("LegalCopyright", "") or "MIT" not in values.get("LegalCopyright", ""):
            fail(f"{name}.exe: LegalCopyright {values.get('LegalCopyright')!r} names neither holder nor licence")
        print(f"{name}.exe: version {'.'.join(map(str, file_version))}, "
              f"{values.get('ProductName')} / {values.get('FileDescription')}")

    manifests = [data for (rtype, _, _), data in found.items() if rtype == RT_MANIFEST]
    if len(manifests) != 1 or [n for (t, n, _) in found if t == RT_MANIFEST] != [1]:
        fail(f"{name}.exe: the manifest is not the one resource 1 of type 24")
        return
    root = ET.fromstring(manifests[0])
    ns = {"asm1": "urn:schemas-microsoft-com:asm.v1", "asm3": "urn:schemas-microsoft-com:asm.v3",
          "compat": "urn:schemas-microsoft-com:compatibility.v1",
          "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
          "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
    identity = root.find("asm1:assemblyIdentity", ns)
    if identity is None or identity.get("version") != ".".join(map(str, numbers)):
        fail(f"{name}.exe: the manifest's assembly version is not {version}")
    supported = [e.get("Id").lower() for e in root.findall("compat:compatibility/compat:application/compat:supportedOS", ns)]
    if WINDOWS_10_AND_11 not in supported:
        fail(f"{name}.exe: the manifest does not declare Windows 10 and 11 ({supported})")
    settings = "asm3:application/asm3:windowsSettings/"
    awareness = root.findtext(settings + "ws2016:dpiAwareness", namespaces=ns)
    aware = root.findtext(settings + "ws2005:dpiAware", namespaces=ns)
    if awareness != "PerMonitorV2" or aware != "true/pm":
        fail(f"{name}.exe: DPI awareness {awareness!r} / {aware!r}, not Qt's per-monitor-v2")
    level = root.find("asm3:trustInfo/asm3:security/asm3:requestedPrivileges/asm3:requestedExecutionLevel", ns)
    if level is None or level.get("level") != "asInvoker":
        fail(f"{name}.exe: the manifest does not run the program as the invoking user")
    print(f"{name}.exe: manifest for Windows 10 and 11, DPI awareness {awareness} ({aware})")


def main():
    build, version = sys.argv[1:3]
    top = f"kanjilesson-{version}-windows-x64"
    failures = []
    with zipfile.ZipFile(f"{build}/{top}.zip") as z:
        for name in DESCRIPTIONS:
            check_program(name, z.read(f"{top}/{name}.exe"), version, failures.append)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
