#!/usr/bin/python3
"""Writes the test fonts of the PDF tests into tests/fixtures/fonts/.

"Rank Test" is a small TrueType family with exact widths (1000 units per em):
space 250, A-Z 600, a-z 500, digits 550, other ASCII 400, the .notdef glyph
500, and a trailing run of 700 (e acute, euro, curly quotes, em dash) that
the font stores once as the last horizontal metric. Beside it: variants for
the embedding and character-map rules, and broken files.

Run again after changing it; the output is deterministic.
"""
import io
import os
import random
import struct
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures", "fonts")

SPECIALS = [0x00E9, 0x20AC, 0x201C, 0x201D, 0x2014]


def box(width):
    pen = TTGlyphPen(None)
    if width > 0:
        pen.moveTo((50, 0))
        pen.lineTo((50, 700))
        pen.lineTo((width - 50, 700))
        pen.lineTo((width - 50, 0))
        pen.closePath()
    return pen.glyph()


def width_of(cp, bold):
    extra = 50 if bold else 0
    if cp == 32:
        return 250
    if 65 <= cp <= 90:
        return 600 + extra
    if 97 <= cp <= 122:
        return 500 + extra
    if 48 <= cp <= 57:
        return 550 + extra
    if cp in SPECIALS:
        return 700
    return 400 + extra


def build(family, style, ps_name, full_name, bold=False, fs_type=0, mac_only=False, hinting=True,
          format14=False, os2=True):
    codes = list(range(32, 127)) + SPECIALS
    names = [".notdef"] + ["u%04X" % cp for cp in codes]
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(names)
    cmap = {cp: "u%04X" % cp for cp in codes}
    fb.setupCharacterMap(cmap)
    glyphs = {".notdef": box(500)}
    metrics = {".notdef": (500, 50)}
    for cp in codes:
        w = width_of(cp, bold)
        glyphs["u%04X" % cp] = box(w if cp != 32 else 0)
        metrics["u%04X" % cp] = (w, 50)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": family, "styleName": style, "psName": ps_name, "fullName": full_name})
    fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200, fsType=fs_type,
                yStrikeoutSize=50, yStrikeoutPosition=300)
    fb.setupPost(underlinePosition=-100, underlineThickness=50)
    fb.setupMaxp()
    font = fb.font
    font["head"].created = font["head"].modified = 3_600_000_000  # fixed, so the output does not change
    if not os2:
        del font["OS/2"]
    if hinting:
        cvt = newTable("cvt ")
        import array
        cvt.values = array.array("h", [0, 10, 20])
        font["cvt "] = cvt
        fpgm = newTable("fpgm")
        from fontTools.ttLib.tables import ttProgram
        fpgm.program = ttProgram.Program()
        fpgm.program.fromBytecode(b"\xb0\x01")  # PUSHB[0] 1
        font["fpgm"] = fpgm
        prep = newTable("prep")
        prep.program = ttProgram.Program()
        prep.program.fromBytecode(b"\xb0\x02")
        font["prep"] = prep
    tables = []
    if not mac_only:
        t = CmapSubtable.newSubtable(4)
        t.platformID, t.platEncID, t.language = 3, 1, 0
        t.cmap = dict(cmap)
        tables.append(t)
    mac = CmapSubtable.newSubtable(6)
    mac.platformID, mac.platEncID, mac.language = 1, 0, 0
    # Mac Roman codes: ASCII plus e acute (0x8E) and the em dash (0xD1).
    mac.cmap = {cp: "u%04X" % cp for cp in range(32, 127)}
    mac.cmap[0x8E] = "u00E9"
    mac.cmap[0xD1] = "u2014"
    tables.insert(0, mac)
    if format14:
        t14 = CmapSubtable.newSubtable(14)
        t14.platformID, t14.platEncID, t14.language = 0, 5, 0xFF
        t14.cmap = {}
        t14.uvsDict = {0xFE00: [(0x41, None)]}
        tables.append(t14)
    font["cmap"].tables = tables
    buf = io.BytesIO()
    font.save(buf)
    return buf.getvalue()


def tables_of(data):
    num = struct.unpack(">H", data[4:6])[0]
    out = {}
    for i in range(num):
        tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        out[tag] = (12 + 16 * i, off, length)
    return out


def patch(data, at, fmt, *values):
    b = bytearray(data)
    struct.pack_into(fmt, b, at, *values)
    return bytes(b)


def dfont(sfnt, name):
    """A resource file holding one 'sfnt' resource (id 128) with that name."""
    data = struct.pack(">I", len(sfnt)) + sfnt
    name_list = bytes([len(name)]) + name.encode("mac_roman")
    type_list = struct.pack(">H", 0) + b"sfnt" + struct.pack(">HH", 0, 2 + 8)
    ref_list = struct.pack(">hhI", 128, 0, 0) + b"\0\0\0\0"
    map_head = b"\0" * 16 + b"\0\0\0\0" + b"\0\0" + b"\0\0"
    type_offset = 28
    name_offset = type_offset + len(type_list) + len(ref_list)
    res_map = map_head + struct.pack(">HH", type_offset, name_offset) + type_list + ref_list + name_list
    data_offset = 256
    map_offset = data_offset + len(data)
    header = struct.pack(">IIII", data_offset, map_offset, len(data), len(res_map))
    return header + b"\0" * (data_offset - 16) + data + res_map


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {}
    regular = build("Rank Test", "Regular", "RankTest-Regular", "Rank Test")
    files["RankTest-Regular.ttf"] = regular
    files["RankTest-Bold.ttf"] = build("Rank Test", "Bold", "RankTest-Bold", "Rank Test Bold", bold=True)
    files["RankRestricted.ttf"] = build("Rank Restricted", "Regular", "RankRestricted", "Rank Restricted",
                                        fs_type=0x0202)
    files["RankEditable.ttf"] = build("Rank Editable", "Regular", "RankEditable", "Rank Editable", fs_type=0x000A,
                                      os2=True)
    files["RankNoOS2.ttf"] = build("Rank NoOS2", "Regular", "RankNoOS2", "Rank NoOS2", os2=False)
    files["RankMac.ttf"] = build("Rank Mac", "Regular", "RankMac", "Rank Mac", mac_only=True)
    files["RankPlain.ttf"] = build("Rank Plain", "Regular", "RankPlain", "Rank Plain", hinting=False)
    files["RankVariants.ttf"] = build("Rank Variants", "Regular", "RankVariants", "Rank Variants", format14=True)
    files["RankSuitcase.dfont"] = dfont(regular, "Rank Test")

    # Broken files.
    t = tables_of(regular)
    files["broken-empty.ttf"] = b""
    files["broken-truncated.ttf"] = regular[:100]
    files["broken-otto.ttf"] = b"OTTO" + regular[4:]
    files["broken-random.ttf"] = random.Random(7).randbytes(4096)
    files["broken-table-past-end.ttf"] = patch(regular, t[b"glyf"][0] + 8, ">I", 0x7FFFFFF0)
    files["broken-directory-count.ttf"] = patch(regular, 4, ">H", 0xFFFF)
    files["broken-cmap-count.ttf"] = patch(regular, t[b"cmap"][1] + 2, ">H", 0xFFFF)
    name_off = t[b"name"][1]
    broken_name = bytearray(regular)
    count = struct.unpack(">H", regular[name_off + 2:name_off + 4])[0]
    for i in range(count):
        struct.pack_into(">H", broken_name, name_off + 6 + 12 * i + 10, 0xFFF0)
    files["broken-name-past-end.ttf"] = bytes(broken_name)
    files["broken-no-hhea.ttf"] = patch(regular, t[b"hhea"][0], ">4s", b"xhea")
    files["broken-cmap-offset.ttf"] = patch(regular, t[b"cmap"][1] + 4 + 4, ">I", 0xFFFFFF00)
    # Every record of an unknown format.
    cmap_off = t[b"cmap"][1]
    b = bytearray(regular)
    n = struct.unpack(">H", regular[cmap_off + 2:cmap_off + 4])[0]
    for i in range(n):
        sub = struct.unpack(">I", regular[cmap_off + 4 + 8 * i + 4:cmap_off + 4 + 8 * i + 8])[0]
        struct.pack_into(">H", b, cmap_off + sub, 14)
    files["broken-cmap-format.ttf"] = bytes(b)
    files["broken-hmtx-short.ttf"] = patch(regular, t[b"hmtx"][0] + 12, ">I", 8)
    files["RankTest.ttc"] = regular
    files["Rank.Condensed.ttf"] = regular
    files["broken-dfont.dfont"] = dfont(regular, "Rank Test")[:300]

    for name, data in files.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
    print("wrote %d files to %s" % (len(files), os.path.normpath(OUT)))

    # Seeds of the fuzz targets: whole font files, cmap tables, resource files.
    fuzz = os.path.join(OUT, "..", "fuzz")
    for target in ("font", "cmap", "dfont"):
        os.makedirs(os.path.join(fuzz, target), exist_ok=True)
    for name, data in files.items():
        if name.endswith(".dfont"):
            continue
        with open(os.path.join(fuzz, "font", name), "wb") as f:
            f.write(data)
    for name in ("RankTest-Regular.ttf", "RankMac.ttf", "RankVariants.ttf"):
        data = files[name]
        _, off, length = tables_of(data)[b"cmap"]
        with open(os.path.join(fuzz, "cmap", name.replace(".ttf", ".cmap")), "wb") as f:
            f.write(data[off:off + length])
    for name in ("RankSuitcase.dfont", "broken-dfont.dfont"):
        with open(os.path.join(fuzz, "dfont", name), "wb") as f:
            f.write(files[name])


if __name__ == "__main__":
    sys.exit(main())
