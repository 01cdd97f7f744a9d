# SPDX-License-Identifier: MIT
"""A mouse for a headless wlroots compositor, whose seat has none: one virtual
pointer (wlr-virtual-pointer-unstable-v1), spoken to over the Wayland socket, that
presses, moves and releases in the order given, a moment apart, so that the
compositor sees one device drag. Buttons are the kernel's codes: 272 is the left
one, 273 the right. It moves from where the seat's cursor is.
Usage: virtual_pointer.py press 272 move 40 30 move 40 30 release 272"""
import os
import socket
import struct
import sys
import time


class Connection:
    def __init__(self):
        path = os.environ["WAYLAND_DISPLAY"]
        if not os.path.isabs(path):
            path = os.path.join(os.environ["XDG_RUNTIME_DIR"], path)
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.next_id = 2
        self.received = b""

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, target, opcode, *args):
        body = b""
        for arg in args:
            if isinstance(arg, str):
                text = arg.encode() + b"\0"
                body += struct.pack("=I", len(text)) + text + b"\0" * (-len(text) % 4)
            else:
                body += struct.pack("=i" if arg < 0 else "=I", arg)
        self.socket.sendall(struct.pack("=II", target, (8 + len(body)) << 16 | opcode) + body)

    # Waits until the compositor has taken everything sent so far, and returns the
    # events it sent meanwhile, each as (object, opcode, body).
    def roundtrip(self):
        callback = self.new_id()
        self.send(1, 0, callback)
        events = []
        while True:
            while len(self.received) < 8:
                chunk = self.socket.recv(4096)
                if not chunk:
                    sys.exit("virtual_pointer: the compositor closed the connection")
                self.received += chunk
            target, header = struct.unpack_from("=II", self.received)
            size = header >> 16
            if len(self.received) < size:
                chunk = self.socket.recv(4096)
                if not chunk:
                    sys.exit("virtual_pointer: the compositor closed the connection")
                self.received += chunk
                continue
            body, self.received = self.received[8:size], self.received[size:]
            if target == 1 and header & 0xFFFF == 0:
                sys.exit("virtual_pointer: protocol error: " + body[12:].split(b"\0")[0].decode())
            if target == callback:
                return events
            events.append((target, header & 0xFFFF, body))


def milliseconds():
    return int(time.monotonic() * 1000) & 0xFFFFFFFF


def main(words):
    wayland = Connection()
    registry = wayland.new_id()
    wayland.send(1, 1, registry)
    globals_ = {}
    for target, opcode, body in wayland.roundtrip():
        if target == registry and opcode == 0:
            name, length = struct.unpack_from("=II", body)
            interface = body[8:8 + length - 1].decode()
            globals_[interface] = name
    bound = {}
    for interface in ("wl_seat", "zwlr_virtual_pointer_manager_v1"):
        if interface not in globals_:
            sys.exit(f"virtual_pointer: the compositor offers no {interface}")
        bound[interface] = wayland.new_id()
        wayland.send(registry, 0, globals_[interface], interface, 1, bound[interface])
    pointer = wayland.new_id()
    wayland.send(bound["zwlr_virtual_pointer_manager_v1"], 0, bound["wl_seat"], pointer)
    wayland.roundtrip()
    while words:
        action = words.pop(0)
        if action == "move":
            dx, dy = int(words.pop(0)), int(words.pop(0))
            wayland.send(pointer, 0, milliseconds(), dx * 256, dy * 256)
        elif action in ("press", "release"):
            wayland.send(pointer, 2, milliseconds(), int(words.pop(0)), int(action == "press"))
        else:
            sys.exit(f"virtual_pointer: no such action: {action}")
        wayland.send(pointer, 4)
        wayland.roundtrip()
        time.sleep(0.05)
    wayland.send(pointer, 8)
    wayland.roundtrip()


main(sys.argv[1:])
