#!/usr/bin/env python3
"""Writes the seed corpus of both fuzz targets: a few Data.ini files the
settings program could write and a few damaged ones."""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent


def encode(plain: str) -> bytes:
    # Each code's complement, "0000" in front, the last four digits kept.
    digits = "".join(("0000%X" % (0xFFFF - ord(c)))[-4:] for c in plain)
    return digits[::-1].encode("utf-16-le")


def record(*lines) -> bytes:
    return encode("\r\n".join(str(line) for line in lines))


SEEDS = {
    "default": record(16, 16, 0, 0, "1/5", 1, 1, 0),
    "rate_eight": record(30, 20, -1, 120, "1/8", 2, 0, 1),
    "count_forty": record(9, 9, 10, 999, 40, 3, 1, 0),
    "prefix_three": record(16, 16, 0, 0, "3/5", 1, 1, 0),
    "leading_zero": record(16, 16, 0, 0, "1/05", 1, 1, 0),
    "large": record(1000, 1000, 10, 999, 998001, 3, 1, 1),
    "lower_case": encode("\r\n".join(["16", "16", "0", "0", "1/5", "1", "1", "0"])).decode("utf-16-le").lower().encode("utf-16-le"),
    "nine_lines": record(16, 16, 0, 0, "1/5", 1, 1, 0, 7),
    "seven_lines": record(16, 16, 0, 0, "1/5", 1, 1),
    "letter": record(16, "1x", 0, 0, "1/5", 1, 1, 0),
    "huge_number": record(16, 16, 0, 2147483648, "1/5", 1, 1, 0),
    "width_zero": record(0, 16, 0, 0, "1/5", 1, 1, 0),
    "width_1001": record(1001, 16, 0, 0, "1/5", 1, 1, 0),
    "odd_bytes": record(16, 16, 0, 0, "1/5", 1, 1, 0) + b"A",
    "non_hex": b"G\x00" + record(16, 16, 0, 0, "1/5", 1, 1, 0)[2:],
    "empty": b"",
}

# The worked example: "1/5" alone.
assert encode("1/5") == "ACFF0DFFECFF".encode("utf-16-le")
assert len(SEEDS["default"]) == 208

for target in ("settings_decode", "settings_read"):
    folder = HERE / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (folder / name).write_bytes(data)
