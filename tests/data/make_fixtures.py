#!/usr/bin/env python3
"""Writes the small pictures and sprite sheets the engine tests draw with.

Run from anywhere; the results are committed. Needs ImageMagick's convert for the JPEG.
"""
import os
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "Image", "Test")

RED, GREEN, BLUE, YELLOW = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (255, 255, 0, 255)
CLEAR = (0, 0, 0, 0)


def blank(w, h, colour=CLEAR):
    return [[colour] * w for _ in range(h)]


def write_png(path, rows):
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def quadrants(w, h):
    """Red top left, green top right, blue bottom left, yellow bottom right."""
    return [[(RED if x < w // 2 else GREEN) if y < h // 2 else (BLUE if x < w // 2 else YELLOW)
             for x in range(w)] for y in range(h)]


def paste(dst, src, x0, y0):
    for y, row in enumerate(src):
        for x, px in enumerate(row):
            dst[y0 + y][x0 + x] = px


def turned_clockwise(rows):
    """A picture turned a quarter clockwise, as sheets store rotated frames."""
    h, w = len(rows), len(rows[0])
    return [[rows[h - 1 - tx][ty] for tx in range(h)] for ty in range(w)]


def plist(entries):
    def value(v, indent):
        pad = "\t" * indent
        if isinstance(v, bool):
            return f"{pad}<{'true' if v else 'false'}/>\n"
        if isinstance(v, int):
            return f"{pad}<integer>{v}</integer>\n"
        if isinstance(v, float):
            return f"{pad}<real>{v}</real>\n"
        if isinstance(v, str):
            return f"{pad}<string>{v}</string>\n"
        out = f"{pad}<dict>\n"
        for k, item in v.items():
            out += f"{pad}\t<key>{k}</key>\n" + value(item, indent + 1)
        return out + f"{pad}</dict>\n"

    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n' + value(entries, 0) +
            "</plist>\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    picture = quadrants(24, 12)
    write_png(os.path.join(OUT, "quadrants.png"), picture)

    # The same picture plain, stored turned, and a red 8 by 8 square trimmed out of a clear
    # 32 by 32 picture whose top left corner is at (20, 4).
    sheet = blank(48, 24)
    paste(sheet, picture, 0, 0)
    paste(sheet, turned_clockwise(picture), 26, 0)
    paste(sheet, blank(8, 8, RED), 40, 0)
    write_png(os.path.join(OUT, "sheet.png"), sheet)
    frames = {
        "plain.png": {"frame": "{{0,0},{24,12}}", "offset": "{0,0}", "rotated": False,
                      "sourceSize": "{24,12}"},
        "turned.png": {"frame": "{{26,0},{24,12}}", "offset": "{0,0}", "rotated": True,
                       "sourceSize": "{24,12}"},
        "trimmed.png": {"frame": "{{40,0},{8,8}}", "offset": "{8,8}", "rotated": False,
                        "sourceSize": "{32,32}"},
    }
    with open(os.path.join(OUT, "sheet.plist"), "w") as f:
        f.write(plist({"frames": frames, "metadata": {"format": 2, "size": "{48,24}"}}))
    old = {
        "legacy.png": {"x": 0, "y": 0, "width": 24, "height": 12, "offsetX": 0.0, "offsetY": 0.0,
                       "originalWidth": 24, "originalHeight": 12},
        "legacy_trimmed.png": {"x": 40, "y": 0, "width": 8, "height": 8, "offsetX": 8.0,
                               "offsetY": 8.0, "originalWidth": -32, "originalHeight": -32},
    }
    with open(os.path.join(OUT, "old_keys.plist"), "w") as f:
        f.write(plist({"frames": old, "metadata": {"format": 0, "textureFileName": "sheet.png"}}))

    # Nine-slice: red 4-pixel corners, green edges, blue centre.
    nine = [[RED if (x < 4 or x >= 8) and (y < 4 or y >= 8) else
             BLUE if 4 <= x < 8 and 4 <= y < 8 else GREEN for x in range(12)] for y in range(12)]
    write_png(os.path.join(OUT, "nine.png"), nine)

    ppm = os.path.join(OUT, "photo.ppm")
    photo = quadrants(32, 32)
    with open(ppm, "wb") as f:
        f.write(b"P6 32 32 255\n" + bytes(c for row in photo for px in row for c in px[:3]))
    subprocess.run(["/usr/bin/convert", ppm, "-quality", "95", os.path.join(OUT, "photo.jpg")],
                   check=True)
    os.remove(ppm)

    with open(os.path.join(HERE, "Info.plist"), "w") as f:
        f.write(plist({"CFBundleName": "Vantorra Online", "CFBundleVersion": "1.0.7",
                       "CFBundleShortVersionString": "1.0"}))


if __name__ == "__main__":
    main()
