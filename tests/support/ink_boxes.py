"""Compares where two screenshots of the settings window put their ink,
area by area: captions, values, frames and buttons. The two builds draw with
their own system colours and glyph rasterisers, so colours and antialiased
edges are left out; each edge of each area's ink must lie within a pixel.

    ink_boxes.py LINUX.png WINDOWS.png
"""
import subprocess
import sys

WIDTH, HEIGHT = 257, 348

# name: (left, top, right, bottom) of the area, how dark ink is (0-255),
# and how many pixels apart the edges may lie: one, but for the buttons'
# small captions, whose glyph advances each rasteriser rounds its own way.
AREAS = {
    "横のマスの数": ((10, 12, 130, 32), 128, 1),
    "制限時間(秒)": ((130, 12, 250, 32), 128, 1),
    "爆弾の出現率 caption": ((130, 76, 250, 96), 128, 1),
    "１/": ((128, 97, 175, 124), 128, 1),
    "ヒント caption": ((30, 140, 110, 160), 128, 1),
    "ボードの選択": ((20, 204, 120, 217), 128, 1),
    "プログラムを起動": ((34, 272, 137, 297), 128, 1),
    "音を消す": ((162, 272, 225, 297), 128, 1),
    "OK": ((40, 310, 105, 332), 128, 1),
    "キャンセル": ((150, 310, 220, 332), 128, 3),
    "width value": ((41, 33, 72, 64), 200, 1),
    "time value": ((153, 33, 200, 64), 200, 1),
    "Frame1": ((126, 127, 244, 205), 215, 1),
    "Frame2": ((14, 206, 244, 268), 215, 1),
}


def grey(path):
    pixels = subprocess.run(["convert", path, "-colorspace", "gray", "-depth", "8", "gray:-"],
                            check=True, capture_output=True).stdout
    if len(pixels) != WIDTH * HEIGHT:
        sys.exit("%s is not a %d x %d picture of the client area" % (path, WIDTH, HEIGHT))
    return pixels


def ink_box(pixels, area, dark):
    left, top, right, bottom = area
    xs, ys = [], []
    for y in range(top, bottom):
        row = pixels[y * WIDTH:(y + 1) * WIDTH]
        for x in range(left, right):
            if row[x] < dark:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def main():
    linux, windows = grey(sys.argv[1]), grey(sys.argv[2])
    failed = 0
    for name, (area, dark, slack) in AREAS.items():
        a, b = ink_box(linux, area, dark), ink_box(windows, area, dark)
        same = a is not None and b is not None and all(abs(p - q) <= slack for p, q in zip(a, b))
        print("%s %-20s linux %-22s windows %s" % ("ok  " if same else "FAIL", name, a, b))
        failed += not same
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
