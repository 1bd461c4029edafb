"""An X server of the test's own, shared by the end-to-end tests."""
import os
import select
import subprocess


def start_x_server(size="1280x1024"):
    """An Xvfb of our own on a display it picks itself (-displayfd): two tests starting at
    once, or a display number taken meanwhile, can never hand a test another's server.
    `size` is its screen's, in pixels ("1024x768").
    -noreset: by default the server resets itself whenever its last client leaves (a
    window manager ended, a program closed), and a program connecting during that reset
    finds no display; a busy machine makes the reset long enough to hit."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24",
                               "-noreset", "-nolisten", "tcp"], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    try:
        # The number comes once the server accepts connections; a guard against never.
        while not number.endswith(b"\n"):
            if not select.select([read], [], [], 120)[0]:
                break
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
    finally:
        os.close(read)
    if not number.strip().isdigit():
        server.kill()
        server.wait()
        raise AssertionError("no X server could start")
    return server, ":%d" % int(number)
