# SPDX-License-Identifier: MIT
# A picture of a monitor of GNOME's mutter, through its ScreenCast interface and
# PipeWire, in the monitor's own pixels, as a PPM file.
# Usage: mutter_screencast.py CONNECTOR FILE.ppm
# mutter ends a session when the caller that made it leaves the bus, so one program
# makes it, starts it and takes the picture.
import subprocess
import sys

from gi.repository import Gio, GLib

connector, out = sys.argv[1], sys.argv[2]
name = "org.gnome.Mutter.ScreenCast"
bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, method, args=None, interface=name, destination=name):
    return bus.call_sync(destination, path, interface, method, args, None, 0, 10000, None).unpack()


session = call("/org/gnome/Mutter/ScreenCast", "CreateSession", GLib.Variant("(a{sv})", ({},)))[0]
stream = call(session, "RecordMonitor",
              GLib.Variant("(sa{sv})", (connector, {"cursor-mode": GLib.Variant("u", 0)})), name + ".Session")[0]
loop = GLib.MainLoop()
nodes = []


def added(_connection, _sender, _path, _interface, _signal, parameters):
    nodes.append(parameters.unpack()[0])
    loop.quit()


bus.signal_subscribe(None, name + ".Stream", "PipeWireStreamAdded", stream, None, 0, added)
call(session, "Start", None, name + ".Session")
GLib.timeout_add_seconds(10, loop.quit)
loop.run()
if not nodes:
    sys.exit("mutter started no PipeWire stream")
# One frame, its pixels as mutter gives them; the caps say its size.
raw = subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", f"path={nodes[0]}", "num-buffers=1", "!",
                      "video/x-raw,format=BGRx", "!", "fdsink"], capture_output=True, timeout=20).stdout
display = "org.gnome.Mutter.DisplayConfig"
state = call("/org/gnome/Mutter/DisplayConfig", "GetCurrentState", None, display, display)
call(session, "Stop", None, name + ".Session")
mode = next(m for monitor in state[1] if monitor[0][0] == connector for m in monitor[1] if m[6].get("is-current"))
width, height = mode[1], mode[2]
if len(raw) != width * height * 4:
    sys.exit(f"a frame of {len(raw)} bytes, not {width} x {height}")
rgb = bytearray(width * height * 3)
rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
with open(out, "wb") as picture:
    picture.write(b"P6\n%d %d\n255\n" % (width, height) + rgb)
