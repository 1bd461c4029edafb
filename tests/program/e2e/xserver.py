"""An X server of the test's own, shared by the end-to-end tests."""
import os
import socket
import subprocess
import time


def start_x_server():
    """An Xvfb of our own on a free display; ready once it accepts a connection."""
    for number in range(90, 200):
        if os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
            continue
        server = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and server.poll() is None:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
                try:
                    s.connect("/tmp/.X11-unix/X%d" % number)
                    return server, ":%d" % number
                except OSError:
                    time.sleep(0.05)
        server.kill()
        server.wait()  # taken meanwhile or never ready: try the next number
    raise AssertionError("no X server could start")
