#!/usr/bin/python3
"""The real program's one window on a real desktop.

Under Xvfb with a window manager: the window opens centred with its real outer size,
stays put and alone across a tour of every screen, carries the desktop entry's class,
follows a resize and full screen. Without a window manager: after the info box closes,
the main window has the keyboard focus. The question to clear the history is drawn
inside the window, under X11 and under weston alike. Under a headless Wayland compositor (when one
runs here): the program runs natively as one window with the entry's app id.
"""
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

from session import TIMEOUT, start_weston, start_x_server, stop, wait_for

PROGRAM = sys.argv[1]
ENTRY = os.path.join(os.path.dirname(__file__), "..", "..", "..", "packaging",
                     "org.formivia.Formivia.desktop")
DESIGN = (578, 425)  # the client size at scale 1
BACKGROUND = 0xFFC080  # the screens' background colour


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def windows(pid):
    """The program's mapped top-level windows."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True).stdout
    return [int(w) for w in out.split()]


def info(window):
    out = run("xwininfo", "-id", str(window))
    get = lambda key: int(re.search(key + r":\s+(-?\d+)", out).group(1))
    return (get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"),
            get("Height"))


def frame_of(window):
    """The window manager's frame: the ancestor that is a child of the root window."""
    while True:
        out = run("xwininfo", "-tree", "-id", str(window))
        parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", out).group(1), 16)
        if "(the root window)" in out.split("Parent window id:")[1].splitlines()[0]:
            return window
        window = parent


def prop(window, name):
    return run("xprop", "-id", str(window), name)


def pixels(window):
    """The window's pixels (xwd), as (width, height, rows of 0xRRGGBB)."""
    data = subprocess.run(["xwd", "-silent", "-id", str(window)], check=True,
                          capture_output=True).stdout
    h = struct.unpack(">25I", data[:100])
    header, width, height, bpp, line, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
    assert bpp == 32, bpp
    order = "<" if h[7] == 0 else ">"
    start = header + 12 * ncolors
    rows = []
    for y in range(height):
        row = data[start + y * line:start + y * line + 4 * width]
        rows.append([v & 0xFFFFFF for v in struct.unpack(order + "%dI" % width, row)])
    return width, height, rows


def settled(shoot, before, what):
    """The next still picture that differs from before (the start screen moves, pages do not)."""
    def look():
        first = shoot()
        if first == before:
            return None
        time.sleep(0.3)
        return first if shoot() == first else None
    return wait_for(what, look)


def focus():
    return int(run("xdotool", "getwindowfocus").split()[0])


def box_has_the_keys(pid, main):
    """Waits for the info box, then for the keyboard on it: a key sent before that would go
    to the window beneath, however long a fixed pause had been."""
    boxes = wait_for("the info box", lambda: [w for w in windows(pid) if w != main])
    assert len(boxes) == 1, "windows besides the main one: %s" % boxes
    wait_for("the keyboard on the info box", lambda: focus() == boxes[0])


def key(*names):
    run("xdotool", "key", *names)


def click(window, x, y):
    run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")


def start_program(env):
    program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    def shown():
        if program.poll() is not None:  # ended before showing: say how, not "not seen"
            out, err = program.communicate()
            raise AssertionError("the program ended at start (exit %s): %s %s"
                                 % (program.returncode, out[-2000:], err[-2000:]))
        return windows(program.pid)

    try:
        main = wait_for("the program's window", shown)
    except AssertionError as error:
        if program.poll() is None:
            program.kill()
            out, err = program.communicate()
            # What the X server holds, to tell a window never made from one not found.
            tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True,
                                  text=True).stdout
            raise AssertionError("%s; the program was still running and said: %s %s; "
                                 "the windows: %s" % (error, out[-2000:], err[-2000:],
                                                      tree[-3000:])) from None
        raise
    assert len(main) == 1, "windows at start: %s" % main
    return program, main[0]


def finish(program, how):
    """Waits for the program to end; it must end at once and say nothing."""
    try:
        out, err = program.communicate(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        program.kill()
        raise AssertionError("the program did not end after " + how)
    assert program.returncode == 0, (how, program.returncode, err)
    assert not out and not err, (how, out, err)


def centred_with_frame(main):
    """Waits, however slow the machine, until the window manager has decorated the window
    and the program has centred itself again with the frame's real size; a user sees the
    window only then. Returns the work area and (frame, client, extents)."""
    frame = frame_of(main)
    area = [int(v) for v in run("xprop", "-root", "_NET_WORKAREA").split("=")[1]
            .split(",")[:4]]

    def geometry():
        extents = prop(main, "_NET_FRAME_EXTENTS")
        if "=" not in extents:
            return None  # not decorated yet
        return info(frame), info(main), [int(v) for v in extents.split("=")[1].split(",")]

    def centred():
        g = geometry()
        if not g:
            return None
        (fx, fy, fw, fh), _, _ = g
        want = (area[0] + (area[2] - fw) / 2, area[1] + (area[3] - fh) / 2)
        if abs(fx - want[0]) <= 2 and abs(fy - want[1]) <= 2:
            time.sleep(0.3)
            return g if geometry() == g else None
        return None

    try:
        return area, wait_for("the window centred with its frame", centred)
    except AssertionError:
        raise AssertionError("not centred: work area %s, frame, client, extents %s"
                             % (area, geometry()))


def with_window_manager(env):
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    program = None
    try:
        wait_for("the window manager",
                 lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        program, main = start_program(env)
        pid = program.pid
        frame = frame_of(main)
        assert frame != main, "the window manager did not frame the window"
        area, g = centred_with_frame(main)
        (fx, fy, fw, fh), (cx, cy, cw, ch), (left, right, top, bottom) = g
        print("work area %s, frame %s, client %s, extents %s"
              % (area, (fx, fy, fw, fh), (cx, cy, cw, ch), (left, right, top, bottom)))
        assert (cw, ch) == DESIGN, "client size %dx%d" % (cw, ch)
        assert (fw, fh) == (cw + left + right, ch + top + bottom), "outer size"

        wm_class = re.findall(r'"([^"]*)"', prop(main, "WM_CLASS"))
        with open(ENTRY) as f:
            startup = re.search(r"^StartupWMClass=(.*)$", f.read(), re.M).group(1)
        assert wm_class[1] == startup, "WM_CLASS %s, the entry says %s" % (wm_class, startup)

        placed = info(frame)

        def alone_and_still(step, extra=0):
            shown = windows(pid)
            assert len(shown) == 1 + extra, "%s: windows %s" % (step, shown)
            assert main in shown, "%s: the main window was replaced" % step
            assert info(frame) == placed, "%s: moved from %s to %s" % (step, placed, info(frame))

        def screen_changes(step, before):
            # A screen is a page: the pixels change, the window does not.
            now = settled(lambda: pixels(main), before, step)
            alone_and_still(step)
            return now

        start = pixels(main)
        key("Return")
        menu = screen_changes("Enter on the start screen", start)
        seen = [menu]
        # The menu's column of exercise buttons and its rules button, at scale 1.
        for name, x, y in (("Triangoli", 44, 116), ("Quadrilateri", 44, 204),
                           ("Poligoni regolari", 44, 292), ("Cerchio", 44, 380)):
            click(main, x, y)
            page = screen_changes(name, menu)
            assert page not in seen, "%s: the same page as before" % name
            seen.append(page)
            key("Escape")
            back = screen_changes("Esc on " + name, page)
            assert back == menu, "Esc on %s did not come back to the menu" % name
        click(main, 532, 204)
        rules = screen_changes("Regole", menu)
        assert rules not in seen, "Regole: the same page as before"
        click(main, 532, 380)
        assert screen_changes("back from Regole", rules) == menu

        # The question before clearing the history is drawn inside the window, centred on
        # it, the page dimmed beneath: no second window.
        click(main, 286, 92)
        progress = screen_changes("I miei progressi", menu)
        click(main, 456, 392)

        def question():
            if len(windows(pid)) > 1:
                return "a window of its own"
            return "inside" if pixels(main) != progress else None
        where = wait_for("the question to clear the history", question)
        assert where == "inside", "the question opened %s: %s" % (where, windows(pid))
        asked = screen_changes("the question to clear the history", progress)
        w, h, rows = asked
        box = [(x, y) for y in range(h) for x in range(w) if rows[y][x] == BACKGROUND]
        assert box, "no undimmed background: the question is not drawn in the window"
        left, right = min(x for x, _ in box), max(x for x, _ in box)
        top, bottom = min(y for _, y in box), max(y for _, y in box)
        assert right - left > w // 3 and bottom - top > h // 8, (left, top, right, bottom)
        assert abs((left + right) - w) <= 4 and abs((top + bottom) - h) <= 4, \
            "the question at %s in a window of %dx%d" % ((left, top, right, bottom), w, h)
        key("Escape")
        # The page again, undimmed (the button clicked keeps the focus).
        answered = screen_changes("Esc on the question", asked)
        assert answered[2][:10] == progress[2][:10], "the page still dimmed"
        key("Escape")
        assert screen_changes("Esc on I miei progressi", progress) == menu
        print("the question drawn inside the window at %s, the window %dx%d"
              % ((left, top, right, bottom), w, h))

        click(main, 532, 292)
        box_has_the_keys(pid, main)
        alone_and_still("info box open", extra=1)
        key("Escape")
        wait_for("the info box closed", lambda: windows(pid) == [main])
        alone_and_still("info box closed")
        print("tour: start, menu, 4 exercise screens, rules, info box; one window at %s" % (placed,))

        # The window follows a resize, and the design with it.
        run("xdotool", "windowsize", str(main), "867", "638")
        wait_for("the resize", lambda: info(main)[2:] == (867, 638))
        _, _, small = menu
        # The repaint at the new size comes when the machine gets to it.
        wait_for("the design drawn at 1.5 times its size",
                 lambda: pixels(main)[2][int(116 * 1.5)][int(30 * 1.5)] == small[116][30])
        assert len(windows(pid)) == 1
        key("F11")
        wait_for("full screen", lambda: "FULLSCREEN" in prop(main, "_NET_WM_STATE"))
        wait_for("full-screen size", lambda: info(main) == (0, 0, 1280, 1024))
        key("F11")
        wait_for("full screen off", lambda: "FULLSCREEN" not in prop(main, "_NET_WM_STATE"))
        wait_for("the size before full screen", lambda: info(main)[2:] == (867, 638))
        assert len(windows(pid)) == 1
        print("resize to 867x638 and full screen followed")

        key("Escape")  # Esc on the menu ends the program
        finish(program, "Esc on the menu")
        program = None
    finally:
        if program and program.poll() is None:
            program.kill()
        wm.terminate()
        wm.wait()


def ended_by_sigterm(env):
    """Logging out or shutting down ends the program with SIGTERM: the window's size and
    full screen of that moment are what the next start finds."""
    config = os.path.join(env["XDG_CONFIG_HOME"], "formivia", "formivia.ini")
    shutil.rmtree(env["XDG_CONFIG_HOME"], ignore_errors=True)
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    program = None

    def kept():
        try:
            with open(config) as f:
                text = f.read()
        except FileNotFoundError:
            return None
        size = re.search(r"^size=@Size\((\d+) (\d+)\)$", text, re.M)
        full = re.search(r"^fullScreen=(\w+)$", text, re.M)
        if not size or not full:
            return None
        return (int(size.group(1)), int(size.group(2))), full.group(1)

    try:
        wait_for("the window manager",
                 lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        program, main = start_program(env)
        # As a user does: once the window shows framed and centred. Sooner, the program's
        # own centring could still be on its way and meet the resize.
        centred_with_frame(main)
        run("xdotool", "windowsize", str(main), "700", "515")
        wait_for("the resize", lambda: info(main)[2:] == (700, 515))
        # Kept when it changes: a SIGTERM a moment later, whenever the machine gets the
        # program to it, finds it already kept.
        wait_for("the size kept", lambda: kept() == ((700, 515), "false"))
        program.send_signal(signal.SIGTERM)
        finish(program, "SIGTERM after a resize")
        assert kept() == ((700, 515), "false"), kept()

        program, main = start_program(env)
        wait_for("the size kept", lambda: info(main)[2:] == (700, 515))
        key("F11")
        wait_for("full screen", lambda: "FULLSCREEN" in prop(main, "_NET_WM_STATE"))
        wait_for("full screen kept", lambda: kept() == ((700, 515), "true"))
        program.send_signal(signal.SIGTERM)
        finish(program, "SIGTERM at full screen")
        assert kept() == ((700, 515), "true"), kept()

        program, main = start_program(env)
        wait_for("full screen kept", lambda: "FULLSCREEN" in prop(main, "_NET_WM_STATE"))
        program.send_signal(signal.SIGTERM)
        finish(program, "SIGTERM at the start")
        program = None
        print("SIGTERM kept the size 700x515, then full screen")
    finally:
        if program and program.poll() is None:
            program.kill()
        wm.terminate()
        wm.wait()


def without_window_manager(env):
    program, main = start_program(env)
    try:
        # Without a window manager the program gives itself the keyboard once it is shown.
        wait_for("the keyboard on the program's window", lambda: focus() == main)
        before = pixels(main)
        key("Return")
        settled(lambda: pixels(main), before, "the menu")
        click(main, 532, 292)
        box_has_the_keys(program.pid, main)
        key("Escape")
        wait_for("the info box closed", lambda: windows(program.pid) == [main])
        # The pointer leaves the window: keys must reach it through the focus alone.
        run("xdotool", "mousemove", "0", "0")
        has = focus()
        assert has == main, "focus on %#x, the main window is %#x" % (has, main)
        key("Escape")
        finish(program, "Esc on the menu after the info box (no window manager)")
        print("no window manager: the menu has the focus after the info box")
    finally:
        if program.poll() is None:
            program.kill()


def under_wayland(env):
    if not shutil.which("weston"):
        print("SKIP Wayland: weston is not installed")
        return
    runtime = tempfile.mkdtemp(prefix="formivia-wl-")
    wenv = dict(env, XDG_RUNTIME_DIR=runtime)
    wenv.pop("DISPLAY", None)
    weston = start_weston(wenv, "headless-backend.so", runtime)
    if not weston:
        return
    program = None
    try:
        penv = dict(wenv, WAYLAND_DISPLAY="wayland-fv", QT_QPA_PLATFORM="wayland",
                    WAYLAND_DEBUG="client")
        program = subprocess.Popen([PROGRAM], env=penv, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        time.sleep(3)
        assert program.poll() is None, "the program ended under Wayland: %s" % (
            program.communicate()[1][-2000:],)
        program.send_signal(signal.SIGTERM)
        out, err = program.communicate(timeout=TIMEOUT)
        assert program.returncode in (0, -signal.SIGTERM), program.returncode
        protocol = [l for l in err.splitlines() if re.match(r"\[\s*\d+\.\d+\]", l)]
        other = [l for l in err.splitlines() if l not in protocol]
        assert not out and not other, "output under Wayland: %s %s" % (out, other)
        ids = re.findall(r'set_app_id\("([^"]*)"\)', err)
        # An object is "xdg_surface@14" in libwayland 1.21's log, "xdg_surface#14" in 1.23's.
        toplevels = len(re.findall(r"-> xdg_surface[@#]\d+\.get_toplevel\(", err))
        assert ids == ["org.formivia.Formivia"], "app ids %s" % ids
        assert toplevels == 1, "%d top-level windows" % toplevels
        print("Wayland: native, one window with app id %s, ended by SIGTERM" % ids[0])
    finally:
        if program and program.poll() is None:
            program.kill()
        stop(weston)
        shutil.rmtree(runtime, ignore_errors=True)


def wayland_tour(env):
    """Under weston inside the X server (its x11 backend), keys typed into weston's window
    reach the program: the tour by keyboard, one top-level window for every screen."""
    runtime = tempfile.mkdtemp(prefix="formivia-wl-")
    weston = start_weston(env, "x11-backend.so", runtime, "--use-pixman", "--width=1024",
                          "--height=768")
    if not weston:
        return
    program = None
    log = os.path.join(runtime, "protocol.log")
    try:
        output = wait_for("weston's window", lambda: [int(w) for w in subprocess.run(
            ["xdotool", "search", "--class", "Weston Compositor"], capture_output=True,
            text=True).stdout.split()])[0]
        # The pointer rests on the desktop, away from the program's window and its tool tips.
        run("xdotool", "mousemove", "--window", str(output), "10", "750")
        penv = dict(env, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="wayland-fv",
                    QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
        penv.pop("DISPLAY")
        with open(log, "w") as err:
            program = subprocess.Popen([PROGRAM], env=penv, stdout=subprocess.PIPE,
                                       stderr=err, text=True)
        text = lambda: open(log).read()
        # "wl_keyboard@16.enter(2, wl_surface@18, ...)" (libwayland 1.21), "#16", "#18" (1.23)
        entered = lambda: re.findall(r"wl_keyboard[@#]\d+\.enter\(\d+, wl_surface[@#](\d+)",
                                     text())
        main = wait_for("the keyboard on the program's window", entered)[0]
        # Weston's panel carries a clock: the pictures compared start below it.
        shoot = lambda: pixels(output)[2][40:]
        start = shoot()
        key("Return")
        menu = settled(shoot, start, "the menu (Wayland)")
        # The menu's four exercise buttons come first in its tab order.
        for tabs in range(4):
            key(*(["Tab"] * tabs + ["Return"]))
            page = settled(shoot, menu, "exercise screen %d (Wayland)" % tabs)
            key("Escape")
            wait_for("the menu again (Wayland)", lambda: shoot() == menu)
        # The question before clearing the history is drawn in the same top-level window.
        key(*(["Tab"] * 5 + ["Return"]))
        progress = settled(shoot, menu, "I miei progressi (Wayland)")
        key("alt+c")
        asked = settled(shoot, progress, "the question to clear the history (Wayland)")
        assert text().count(".get_toplevel(") == 1, "the question opened a window of its own"
        key("Escape")
        settled(shoot, asked, "the question answered (Wayland)")
        key("Escape")
        wait_for("the menu again (Wayland)", lambda: shoot() == menu)
        # After them: worksheet, progress, eraser, rules, then the info box.
        before = len(entered())
        key(*(["Tab"] * 8 + ["Return"]))
        wait_for("the info box (Wayland)", lambda: text().count(".get_toplevel(") == 2)
        # The box must have the keyboard before Esc, or Esc would reach the menu beneath.
        wait_for("the keyboard on the info box (Wayland)",
                 lambda: entered()[before:] and entered()[-1] != main)
        before = len(entered())
        key("Escape")
        # Focus comes back to the main window once weston has taken the box away.
        wait_for("the keyboard back on the menu (Wayland)",
                 lambda: entered()[before:] and entered()[-1] == main)
        key("Escape")
        out, _ = program.communicate(timeout=TIMEOUT)
        assert program.returncode == 0, program.returncode
        err = text()
        other = [l for l in err.splitlines()
                 if not re.match(r"\[\s*\d+\.\d+\]|\s", l) and l.strip()]
        assert not out and not other, "output under Wayland: %s %s" % (out, other[:5])
        toplevels = err.count(".get_toplevel(")
        ids = set(re.findall(r'set_app_id\("([^"]*)"\)', err))
        assert toplevels == 2, "%d top-level windows for the menu and the info box" % toplevels
        assert ids == {"org.formivia.Formivia"}, ids
        print("Wayland tour by keyboard: start, menu, 4 exercise screens, the question to clear, "
              "info box; "
              "one main window, app id %s, Esc on the menu ended it" % ids.pop())
    finally:
        if program and program.poll() is None:
            program.kill()
        stop(weston)
        shutil.rmtree(runtime, ignore_errors=True)


def on_own_server(part, env):
    """Each part on an X server of its own, as a desktop session has: a window manager
    that ended leaves its properties on the root window, and a new server has none."""
    xvfb, display = start_x_server()
    env["DISPLAY"] = os.environ["DISPLAY"] = display
    try:
        part(env)
    finally:
        xvfb.terminate()
        xvfb.wait()


def main():
    home = tempfile.mkdtemp(prefix="formivia-home-")
    runtime = os.path.join(home, "run")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config",
               XDG_DATA_HOME=home + "/data", XDG_RUNTIME_DIR=runtime)
    for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"):
        env.pop(name, None)

    def without_window_manager_and_wayland(env):
        shutil.rmtree(home + "/config", ignore_errors=True)
        without_window_manager(env)
        under_wayland(env)
        wayland_tour(env)

    try:
        on_own_server(with_window_manager, env)
        on_own_server(ended_by_sigterm, env)
        on_own_server(without_window_manager_and_wayland, env)
        print("ok")
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
