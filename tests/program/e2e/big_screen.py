#!/usr/bin/python3
"""The real program at full screen on a 3840 x 2160 X11 screen: the titles' large text is drawn.

Text that large is past what the toolkit's glyph cache holds by default; raising that limit
made the X11 window draw the start screen's and the menu's titles as nothing at all, while the
offscreen pictures stayed right.
"""
import os
import shutil
import subprocess
import sys
import tempfile

import window  # the program is its first argument, read there too
from session import start_x_server

SIZE = (3840, 2160)
ORANGE, YELLOW = 0xFF8000, 0xFFFF00  # the start screen's and the menu's title bands


def far(a, b):
    return sum(abs(((a >> s) & 255) - ((b >> s) & 255)) for s in (0, 8, 16)) > 96


def text_in_band(picture, band):
    """Pixels unlike the band inside the band's rows, away from its edges: the title's letters."""
    width, height, rows = picture
    count = 0
    for row in rows[:height // 4]:
        xs = [x for x, v in enumerate(row) if v == band]
        if len(xs) < width // 4:
            continue  # not a row of the band
        left, right = xs[0] + 20, xs[-1] - 20
        count += sum(1 for v in row[left:right] if far(v, band))
    return count


def main():
    xvfb, display = start_x_server("%dx%d" % SIZE)
    home = tempfile.mkdtemp(prefix="formivia-home-")
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home + "/config",
               XDG_DATA_HOME=home + "/data")
    for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_MAX_CACHED_GLYPH_SIZE"):
        env.pop(name, None)
    os.environ["DISPLAY"] = display
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    program = None
    try:
        window.wait_for("the window manager", lambda: "window id" in window.run(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        program, win = window.start_program(env)
        window.wait_for("the keyboard on the window", lambda: window.focus() == win)
        window.key("F11")
        window.wait_for("full screen", lambda: window.info(win)[2:] == SIZE)
        for band, name, keys in ((ORANGE, "start screen", "Return"), (YELLOW, "menu", None)):
            seen = []

            def lettered():
                seen[:] = [text_in_band(window.pixels(win), band)]
                return seen[0] > 1000
            try:
                window.wait_for("the title's letters", lettered)
            except AssertionError:
                raise AssertionError("%s at %dx%d: its title has %s letter pixels" % (
                    name, SIZE[0], SIZE[1], seen)) from None
            print("%s at full screen: %d letter pixels in the title" % (name, seen[0]))
            if keys:
                window.key(keys)
        print("ok")
    finally:
        if program and program.poll() is None:
            program.kill()
            program.wait()
        wm.terminate()
        wm.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
