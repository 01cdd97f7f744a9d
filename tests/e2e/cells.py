#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads the colours a window shows from the X server, through Xlib itself.

Usage: cells.py WINDOW_ID X Y                    the colour of one pixel of the window
       cells.py WINDOW_ID X Y CELL_PIXELS        the colour at the centre of each cell
                                                 of the 50 x 50 board whose corner is
                                                 at X, Y: one row a line, RRGGBB words
       cells.py WINDOW_ID --ppm FILE             the whole window, as a PPM picture
"""
import ctypes
import sys


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


def window_image(window):
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XGetImage.restype = ctypes.POINTER(XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]

    class Attributes(ctypes.Structure):
        _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                    ("height", ctypes.c_int), ("rest", ctypes.c_char * 256)]

    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cells.py: no display")
    attributes = Attributes()
    xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attributes)]
    xlib.XGetWindowAttributes(display, window, ctypes.byref(attributes))
    all_planes, z_pixmap = 0xFFFFFFFF, 2
    image = xlib.XGetImage(display, window, 0, 0, attributes.width, attributes.height, all_planes, z_pixmap)
    if not image or image.contents.bits_per_pixel != 32:
        sys.exit("cells.py: cannot read the window as 32-bit pixels")
    return image.contents


def colour(image, x, y):
    # 32-bit pixels on a little-endian server: blue, green, red, unused.
    offset = y * image.bytes_per_line + x * 4
    blue, green, red = image.data[offset], image.data[offset + 1], image.data[offset + 2]
    return f"{red:02x}{green:02x}{blue:02x}"


def write_ppm(image, path):
    with open(path, "wb") as out:
        out.write(f"P6 {image.width} {image.height} 255\n".encode())
        for y in range(image.height):
            row = bytes(image.data[y * image.bytes_per_line:y * image.bytes_per_line + 4 * image.width])
            out.write(b"".join(row[x + 2:x - 1 if x else None:-1] for x in range(0, len(row), 4)))


def main():
    window = int(sys.argv[1], 0)
    image = window_image(window)
    if sys.argv[2] == "--ppm":
        write_ppm(image, sys.argv[3])
        return
    left, top = int(sys.argv[2]), int(sys.argv[3])
    if len(sys.argv) == 4:
        print(colour(image, left, top))
        return
    pitch = int(sys.argv[4])
    for row in range(50):
        print(" ".join(colour(image, left + column * pitch + pitch // 2, top + row * pitch + pitch // 2)
                       for column in range(50)))


main()
