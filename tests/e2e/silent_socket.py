#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# A display or a bus that takes connections and never answers: listens on a Unix
# socket, accepts nothing, says nothing. Usage: silent_socket.py READY_FILE PATH
# (a socket at PATH) or silent_socket.py READY_FILE --x11 (a free X display number,
# written to READY_FILE, with its lock file held as an X server holds it).
import os
import signal
import socket
import sys
import time

ready, where = sys.argv[1], sys.argv[2]
made = []


def leave(*_):
    for path in made:
        try:
            os.unlink(path)
        except OSError:
            pass
    sys.exit(0)


signal.signal(signal.SIGTERM, leave)
if where == "--x11":
    for number in range(200, 400):
        lock = f"/tmp/.X{number}-lock"
        try:
            fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(fd, b"%10d\n" % os.getpid())
        os.close(fd)
        made.append(lock)
        path = f"/tmp/.X11-unix/X{number}"
        if os.path.exists(path):
            continue
        name = str(number)
        break
    else:
        sys.exit("no free X display number")
else:
    path = name = where
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(path)
made.append(path)
listener.listen(16)
with open(ready + ".part", "w") as f:
    f.write(name + "\n")
os.rename(ready + ".part", ready)
while True:
    time.sleep(60)
