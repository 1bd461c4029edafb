#!/usr/bin/python3
"""The program on a small screen at a large scale, through what a screen reader sees.

Run inside a private D-Bus session (see run_small_screen.sh): an X server of 1024 x 768 with
QT_SCALE_FACTOR=2 (512 x 384 of the toolkit's pixels), and weston of that size inside it. The
worksheet's print preview must show every one of its tools inside its window: none left behind the tool bar's extension
button, where the pages and printing went when one bar held them all.
"""
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from atspi import app, find, press, role_of, showing, wait_for, walk
from session import start_accessibility_bus, start_weston, start_x_server, stop

PROGRAM = sys.argv[1]
# The preview's tools that are buttons: fit width, fit page, zoom in and out, portrait,
# landscape, the four page steps, one page, facing pages, all pages, page setup, print.
PREVIEW_BUTTONS = 15
ROLES = ("push button", "toggle button", "check box", "radio button")


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def preview_tools(frame):
    """The named buttons of the preview's tool bars on show: (name, showing, extents)."""
    tools = []
    for bar in walk(frame):
        if role_of(bar) != "tool bar" or not showing(bar):
            continue
        for node in walk(bar):
            if node is not bar and role_of(node) in ROLES \
                    and node.name:
                tools.append((node.name, showing(node), extents(node)))
    return tools


def check_preview(env, where):
    """The program under `env`: its worksheet's preview shows every tool inside its window."""
    program = subprocess.Popen([PROGRAM], env=env)
    try:
        wait_for("the program on the accessibility bus", app)
        press("Inizia!")
        press("Stampa una scheda di esercizi")
        press("Anteprima")
        preview = find("dialog", "Anteprima della scheda")
        seen = []

        def laid_out():
            if not showing(preview):
                return None
            seen[:] = preview_tools(preview)
            return seen if len(seen) >= PREVIEW_BUTTONS and all(s for _, s, _ in seen) else None

        # Laid out once the window is on the screen and has its size.
        try:
            tools = wait_for("the preview's tools", laid_out)
        except AssertionError:
            raise AssertionError("%s: not every tool of the preview in view: %s" % (
                where, [(name, shown) for name, shown, _ in seen])) from None
        window = extents(preview)
        for name, _, at in tools:
            assert inside(at, window), "%s: %s at %s, outside the preview at %s" % (
                where, name, at, window)
        print("%s: the preview, %dx%d at 200%%, shows its %d tools"
              % (where, window[2], window[3], len(tools)))
    finally:
        if program.poll() is None:
            program.kill()
        program.wait()
        # The next program must not be taken for this one on the bus.
        wait_for("the program gone from the accessibility bus", lambda: not app())


def main():
    xvfb, display = start_x_server("1024x768")
    home = tempfile.mkdtemp(prefix="formivia-small-")
    env = dict(os.environ, DISPLAY=display, QT_SCALE_FACTOR="2",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CONFIG_HOME=os.path.join(home, "config"))
    env.pop("QT_QPA_PLATFORM", None)
    os.environ["DISPLAY"] = display
    bus = None
    weston = None
    try:
        bus = start_accessibility_bus(env)
        check_preview(env, "X11")
        if shutil.which("weston"):
            runtime = os.path.join(home, "runtime")
            os.mkdir(runtime, 0o700)
            weston = start_weston(env, "x11-backend.so", runtime, "--use-pixman",
                                  "--width=1024", "--height=768")
            if weston:
                wenv = dict(env, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="wayland-fv",
                            QT_QPA_PLATFORM="wayland")
                wenv.pop("DISPLAY")
                check_preview(wenv, "Wayland")
        else:
            print("SKIP Wayland: weston is not installed")
        print("ok")
    finally:
        stop(weston)
        shutil.rmtree(home, ignore_errors=True)
        stop(bus, xvfb)


if __name__ == "__main__":
    main()
