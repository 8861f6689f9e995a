#!/usr/bin/env python3
"""Connects to a local socket COUNT times within SECONDS, trying again while
the listener's queue is full, and holds every connection without a word
until the end (flood.py SOCKET COUNT SECONDS); prints how many connected."""
import resource
import socket
import sys
import time

path, count, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
_, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, count + 64), hard))
end = time.monotonic() + seconds
held = []
while len(held) < count and time.monotonic() < end:
    caller = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    caller.setblocking(False)
    try:
        caller.connect(path)
        held.append(caller)
    except BlockingIOError:
        caller.close()
        time.sleep(0.001)
print(len(held), flush=True)
time.sleep(max(0.0, end - time.monotonic()))
