"""The end-to-end tests' session: an X server, the accessibility bus, weston, each of the
test's own; waiting for what they show; stopping them."""
import os
import select
import subprocess
import time

TIMEOUT = 60.0  # a guard against what never comes; a busy machine is only slow


def wait_for(what, find, timeout=TIMEOUT, pause=0.05, retry=()):
    """What `find` returns once it is something; `retry`: errors that mean "read again"."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = find()
        except retry:
            found = None
        if found:
            return found
        time.sleep(pause)
    raise AssertionError("not seen: " + what)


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


def start_accessibility_bus(env):
    """The accessibility bus on the session bus of `env`, once it owns its name."""
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Listening before the launcher owns its name on the session bus finds no bus.
    wait_for("the accessibility bus", lambda: "boolean true" in subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
         "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
        capture_output=True, text=True, env=env).stdout)
    return bus


def start_weston(env, backend, runtime, *options):
    """A weston of our own; None (with the reason printed) when it cannot run here."""
    wenv = dict(env, XDG_RUNTIME_DIR=runtime)
    weston = subprocess.Popen(["weston", "--backend=" + backend, "--socket=wayland-fv",
                               "--idle-time=0", "--no-config", *options], env=wenv,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    socket_path = os.path.join(runtime, "wayland-fv")
    wait_for("weston's socket", lambda: os.path.exists(socket_path) or weston.poll() is not None)
    if not os.path.exists(socket_path):
        weston.kill()
        print("SKIP Wayland (%s): weston cannot run here: %s"
              % (backend, weston.communicate()[1].strip().splitlines()[-3:]))
        return None
    return weston


def stop(*processes):
    """Ends the session's servers (None: one that never started), then waits for them."""
    running = [p for p in processes if p is not None]
    for p in running:
        p.terminate()
    for p in running:
        p.wait()
