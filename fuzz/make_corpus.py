#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_dict_container from the shapes the unit tests use:
the specimen LZW streams, literal-coded and uncompressed containers with every table,
a stream with CLEAR and string codes, and a few damaged ones."""
import os
import struct
import sys

LIMITS = [254, 766, 1790, 3838, 7934]


def width_at(n):
    w = 9
    for limit in LIMITS:
        if n < limit:
            return w
        w += 1
    return 14


class Codes:
    def __init__(self):
        self.bits = []
        self.since = 0

    def put(self, value, width):
        self.bits += [(value >> b) & 1 for b in range(width - 1, -1, -1)]

    def code(self, c):
        self.put(c, width_at(self.since))
        self.since += 1

    def clear(self):
        self.put(256, width_at(self.since))
        self.since = 0

    def end(self):
        self.put(257, width_at(self.since))
        while len(self.bits) % 8:
            self.bits.append(0)
        out = bytearray()
        for i in range(0, len(self.bits), 8):
            out.append(int("".join(map(str, self.bits[i:i + 8])), 2))
        return bytes(out) + b"\0\0\0"


def literal_lzw(data, clear_every=0):
    c = Codes()
    for b in data:
        if clear_every and c.since == clear_every:
            c.clear()
        c.code(b)
    return c.end()


def header(flags, major=2, minor=7, base=0xC0):
    return b"DICT" + bytes([major, minor, base, flags]) + bytes(24)


def s(text):
    return struct.pack("<H", len(text)) + text


def u16(v):
    return struct.pack("<H", v)


def tables(obsolete=False):
    desc = u16(2) + s(b"N") + s(b"n") + s("съществително".encode("cp1251")) + s(b"V") + s(b"") + s(b"")
    body = desc + desc + u16(1) + s(b"0") + s(b"r") + s(b"rare")
    if obsolete:
        body += u16(1) + s(b"x") + s(b"") + s(b"")
    body += u16(2) + s(b"noun") + u16(2) + s(b"m") + s(b"f") + s(b"verb") + u16(0)
    body += s("аъеиоуяюэыАЪЕИОУЯЮЭЫ".encode("cp1251"))
    return body


ACCENTS = bytes([3, 1, 1, 0, 2, 0, 0x82])
WORDINFO = (u16(2) + b"G" + u16(2) + s(b"g0") + s(b"g1") + b"+" + u16(1) + s(b"plus") +
            u16(2) + bytes([1]) + b"G" + u16(1) + bytes([2]) + b"G" + u16(0) + b"+" + u16(0))
COUNT = struct.pack("<I", 3)  # the word tree count; the fuzz reader takes the word-information table next


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    full = tables() + ACCENTS + COUNT + WORDINFO
    seeds = {
        "single_literal": header(0x40) + bytes(4) + bytes([0x20, 0xC0, 0x40, 0, 0, 0]),
        "abababa": header(0x40) + struct.pack("<I", 7) + bytes([0x20, 0x90, 0xA0, 0x50, 0x48, 0x08, 0, 0, 0]),
        "plain_all_tables": header(0x2B) + full,
        "compressed_all_tables": header(0x6B) + struct.pack("<I", len(full)) + literal_lzw(full),
        "compressed_clear_every_50": header(0x6B) + bytes(4) + literal_lzw(full, 50),
        "version_2_5_obsolete_table": header(0x01, 2, 5) + tables(True) + COUNT,
        "dos_layout_0xff": header(0xFF, 2, 7, 0x80) + bytes(4) + literal_lzw(full),
        "only_compressed": header(0x40) + bytes(4) + literal_lzw(COUNT),
    }
    c = Codes()
    for b in b"ABCDEFGH":
        c.code(b)
    for code in (258, 265, 266, 300 - 34):
        c.code(code)
    c.clear()
    c.code(ord("x"))
    c.code(258)
    seeds["strings_and_clear"] = header(0x40) + bytes(4) + c.end()
    bad = Codes()
    bad.code(300)
    seeds["corrupt_first_code"] = header(0x40) + bytes(4) + bad.end()
    seeds["truncated"] = seeds["compressed_all_tables"][:60]
    for name, data in seeds.items():
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus", "fuzz_dict_container"))
