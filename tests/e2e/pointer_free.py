#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Tells whether the pointer is free, through Xlib itself: a window manager holds it
from the press on a window's frame until it has made the last move of the drag.

Usage: pointer_free.py    exits 0 when no client holds the pointer, 1 while one does
"""
import ctypes
import sys

GRAB_MODE_ASYNC = 1
GRAB_SUCCESS = 0

xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_int,
                              ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
xlib.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("pointer_free.py: no display")
# A grab of its own, let go at once, succeeds only when no other client holds one.
status = xlib.XGrabPointer(display, xlib.XDefaultRootWindow(display), False, 0, GRAB_MODE_ASYNC,
                           GRAB_MODE_ASYNC, 0, 0, 0)
if status == GRAB_SUCCESS:
    xlib.XUngrabPointer(display, 0)
xlib.XCloseDisplay(display)
sys.exit(0 if status == GRAB_SUCCESS else 1)
