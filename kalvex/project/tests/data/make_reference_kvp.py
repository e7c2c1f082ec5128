#!/usr/bin/env python3
"""Builds reference.kvp byte by byte from the documented project file layout, without any of
kalvex's own code, so that the reader is checked against a file it did not write.

    python3 make_reference_kvp.py [OUT.kvp]      (Python 3, standard library only)

The file holds three pages: an inductor page whose page data uses every item kind the inductor
layout has (an integer, a flag byte, option choices, texts: empty, cut at 256 bytes without a zero
byte, and one with bytes after its zero byte), a page whose worksheet never wrote (version 0,
no data), and an attenuator page. Bytes the layout calls "not significant" are filled with junk,
which a reader must ignore and the checksum must still cover. The test
kalvex/project/tests/reference_file_test.cpp states the same values and compares field by field.
"""
import datetime
import struct
import sys
from pathlib import Path

# The table of the standard reflected CRC-32 (polynomial 0xEDB88320), as 1024 bytes.
CRC_TABLE = bytearray()
for n in range(256):
    c = n
    for _ in range(8):
        c = (c >> 1) ^ 0xEDB88320 if c & 1 else c >> 1
    CRC_TABLE += struct.pack("<I", c)


def checksum(seed, data):
    """The file checksum: each step reads 4 table bytes at BYTE offset i (not entry i)."""
    c = seed
    for b in data:
        i = (c ^ b) & 0xFF
        c = (c >> 8) ^ struct.unpack_from("<I", CRC_TABLE, i)[0]
    return c


assert checksum(0, b"abc") == 0x5C6277B7  # the documented check value


def tdatetime(*parts):
    """Days since 1899-12-30 00:00 with the time of day as fraction."""
    delta = datetime.datetime(*parts) - datetime.datetime(1899, 12, 30)
    return delta.days + delta.seconds / 86400.0


def short_string(text, size, junk):
    """String[size]: a length byte, the characters, then `junk` up to size (not significant)."""
    raw = text.encode("cp1252")
    assert len(raw) <= size
    rest = (junk * size)[: size - len(raw)]
    return bytes([len(raw)]) + raw + rest


def integer(value):
    return struct.pack("<i", value)


def flag(value):
    return bytes([value])


def text(value, after_zero=b""):
    """A text item: n = min(len + 1, 256), the characters, a zero byte (none at 256 or more)."""
    raw = value.encode("cp1252")
    if len(raw) >= 256:
        return struct.pack("<I", 256) + raw[:256]
    body = raw + b"\0" + after_zero
    return struct.pack("<I", len(body)) + body


def page(cls, title, created, altered, version, left, top, width, height, is_open, data):
    head = bytearray()
    head += struct.pack("<I", 0x0000B539)
    head += b"\0" + b"\x11\x22\x33"  # reserved 0, then 3 bytes not significant
    head += struct.pack("<dd", created, altered)
    head += struct.pack("<i", len(data))
    head += short_string(title, 60, b"t")
    head += short_string(cls, 40, b"c")
    head += struct.pack("<hhhhh", version, left, top, width, height)
    head += bytes([is_open]) + b"\xEE\xEE\xEE"
    assert len(head) == 144
    return bytes(head) + data


def build():
    inductor = (
        integer(1)  # TabbedNotebook1: the analyse tab
        + flag(0)  # the length field is the design tab's input
        + integer(0)  # WireSizesTRadioGroup: SWG
        + integer(1)  # UnitsTRadioGroup: millimetres
        + text("10")  # InductanceTEdit
        + text("")  # WireDiamTEditD
        + text("25.4")  # LengthTEditD
        + text("12.5", after_zero=b"zz")  # FormDiamTEditD, bytes after the zero are ignored
        + text("7")  # QFrequTEditD
        + text("20")  # FormDiamTEditA
        + text("22")  # WireDiamTEditA
        + text("30")  # LengthTEditA
        + text("17.5")  # TurnsTEditA
        + text("1234567890" * 30)  # QFrequTEditA: 300 characters, stored as the first 256
    )
    attenuator = text("20") + text("50")
    pages = [
        page("TInductorForm", "Tank coil \u00b0 7 MHz", tdatetime(2022, 11, 8, 14, 15, 30),
             tdatetime(2023, 1, 2, 6, 0, 0), 1, -5, 120, 0, 0, 1, inductor),
        page("TInductorForm", "Never written", tdatetime(2024, 2, 29, 0, 0, 0),
             tdatetime(2024, 2, 29, 0, 0, 0), 0, 0, 40, 0, 0, 0, b""),
        page("TAttenuatorForm", "Pad", tdatetime(2024, 3, 1, 23, 59, 59),
             tdatetime(2024, 3, 2, 0, 0, 1), 1, 300, 200, 400, 250, 0, attenuator),
    ]
    header = bytearray()
    header += struct.pack("<IHh", 0xC17A33B6, 1, 0)
    header += short_string("Coil lab \u2013 50 \u00b5H", 255, b"X")
    header += struct.pack("<I", 0)  # checksum, filled in below
    header += bytes([1])  # minimised
    header += bytes(256) + b"\xAA\xBB\xCC"  # reserved zeros, then 3 bytes not significant
    assert len(header) == 528
    body = b"".join(pages)
    struct.pack_into("<I", header, 264, checksum(checksum(0, header), body))
    return bytes(header) + body


if __name__ == "__main__":
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("reference.kvp")
    out.write_bytes(build())
    print(f"wrote {out}")
