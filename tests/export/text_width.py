#!/usr/bin/env python3
"""Prints how wide each text is drawn in a TrueType font, in ems, one line per text.

Usage: text_width.py FONT.ttf [TEXT...]; without texts, each line of standard input is one.
The widths are the sums of the glyphs' advances from the font's own tables (cmap format 4,
hmtx), without kerning, which is what a column must allow for.
"""
import struct
import sys


def tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    found = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        found[tag.decode("latin-1")] = data[offset:offset + length]
    return found


def glyph_map(cmap):
    count = struct.unpack(">H", cmap[2:4])[0]
    for i in range(count):
        platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        if platform == 3 and encoding == 1 and struct.unpack(">H", cmap[offset:offset + 2])[0] == 4:
            sub = cmap[offset:]
            segments = struct.unpack(">H", sub[6:8])[0] // 2
            ends = struct.unpack(f">{segments}H", sub[14:14 + 2 * segments])
            at = 16 + 2 * segments
            starts = struct.unpack(f">{segments}H", sub[at:at + 2 * segments])
            deltas = struct.unpack(f">{segments}h", sub[at + 2 * segments:at + 4 * segments])
            ranges_at = at + 4 * segments
            ranges = struct.unpack(f">{segments}H", sub[ranges_at:ranges_at + 2 * segments])

            def glyph(code):
                for s in range(segments):
                    if starts[s] <= code <= ends[s]:
                        if ranges[s] == 0:
                            return (code + deltas[s]) & 0xFFFF
                        where = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                        g = struct.unpack(">H", sub[where:where + 2])[0]
                        return (g + deltas[s]) & 0xFFFF if g else 0
                return 0

            return glyph
    raise SystemExit("no Unicode character map in the font")


def main(font, texts):
    data = open(font, "rb").read()
    t = tables(data)
    units = struct.unpack(">H", t["head"][18:20])[0]
    metrics = struct.unpack(">H", t["hhea"][34:36])[0]
    glyph = glyph_map(t["cmap"])

    def advance(g):
        g = min(g, metrics - 1)
        return struct.unpack(">H", t["hmtx"][4 * g:4 * g + 2])[0]

    for text in texts:
        print(f"{sum(advance(glyph(ord(c))) for c in text) / units:.4f}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:] or sys.stdin.read().split("\n")[:-1])
