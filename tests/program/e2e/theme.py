#!/usr/bin/python3
"""Every screen looks the same under a dark GNOME desktop as on a plain one.

`theme.py GALLERY` renders every screen in its states (exercises, steps windows, info box,
rules pages, progress, worksheet page) on a real X server (Xvfb, the xcb platform) three
times: plain, as a dark GNOME session (XDG_CURRENT_DESKTOP=GNOME, GTK_THEME=Adwaita:dark)
and with the GTK platform theme asked for by name. The pictures must be identical, pixel for
pixel (or differ only by a named reason: the focus mark, drawn while the window is active):
the desktop's palette, fonts and style reach no widget.
"""
import os
import subprocess
import sys
import struct
import tempfile
import zlib

from session import start_x_server

GALLERY = sys.argv[1]
DESKTOPS = {
    "plain": {},
    "plain-again": {},
    "gnome-dark": {"XDG_CURRENT_DESKTOP": "GNOME", "GTK_THEME": "Adwaita:dark"},
    "gtk3-dark": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"},
}
THEME_PLUGIN = "libqgtk3.so"
RING = (b"\xff\xff\xff\xff", b"\x00\x00\x00\xff")  # the focus mark's two colours


def load(p):
    """A PNG as the gallery writes it: (width, height, bytes per pixel, rows)."""
    d=open(p,'rb').read(); i=8; idat=b''
    while i<len(d):
        n,=struct.unpack('>I',d[i:i+4]); t=d[i+4:i+8]; c=d[i+8:i+8+n]; i+=12+n
        if t==b'IHDR': w,h,bd,ct=struct.unpack('>IIBB',c[:10])
        if t==b'IDAT': idat+=c
    raw=zlib.decompress(idat); bpp={6:4,2:3}[ct]; stride=w*bpp; rows=[]; prev=bytearray(stride); p=0
    for y in range(h):
        f=raw[p]; line=bytearray(raw[p+1:p+1+stride]); p+=1+stride
        for x in range(stride):
            a=line[x-bpp] if x>=bpp else 0; b=prev[x]; c=prev[x-bpp] if x>=bpp else 0
            if f==1: line[x]=(line[x]+a)&255
            elif f==2: line[x]=(line[x]+b)&255
            elif f==3: line[x]=(line[x]+(a+b)//2)&255
            elif f==4:
                pa=abs(b-c); pb=abs(a-c); pc=abs(a+b-2*c)
                pr=a if pa<=pb and pa<=pc else (b if pb<=pc else c); line[x]=(line[x]+pr)&255
        rows.append(bytes(line)); prev=line
    return w,h,bpp,rows


def named_reason(plain, other, unstable):
    """Why two pictures of a screen differ, when the reason is known; None otherwise.

    The focus mark (a white and a black ring on the button that holds the keyboard) is drawn
    only while the window is the active one, which the X server decides at its own moment.
    A shot that differs between two plain runs shows what changes every run (a temporary
    folder's name, the time)."""
    if os.path.basename(plain) in unstable:
        return "differs between two plain runs too"
    w, h, bpp, a = load(plain)
    _, _, _, b = load(other)
    spots = [(x, y) for y in range(h) if a[y] != b[y] for x in range(w)
             if a[y][x * bpp:(x + 1) * bpp] != b[y][x * bpp:(x + 1) * bpp]]
    xs, ys = [x for x, _ in spots], [y for _, y in spots]
    one_control = max(xs) - min(xs) < 120 and max(ys) - min(ys) < 60
    for rows in (a, b):
        if one_control and all(rows[y][x * bpp:(x + 1) * bpp] in RING for x, y in spots):
            return "focus mark"
    return None


def render(display, folder, extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP",
                        "GTK_THEME", "DESKTOP_SESSION")}
    env.update(extra, DISPLAY=display, QT_DEBUG_PLUGINS="1", NO_AT_BRIDGE="1")
    # "-platform xcb": the real X11 platform, which loads the desktop's platform theme.
    run = subprocess.run([GALLERY, "-platform", "xcb", folder, ""], env=env,
                         capture_output=True, text=True)
    assert run.returncode == 0, (extra, run.returncode, run.stderr[-2000:])
    # The theme must really be in use, or the comparison proves nothing.
    themed = any(THEME_PLUGIN in line and "loaded library" in line.lower()
                 for line in run.stderr.splitlines())
    assert themed == bool(extra), "%s: GTK theme loaded: %s" % (extra, themed)
    return sorted(f for f in os.listdir(folder) if f.endswith(".png"))


def main():
    xvfb, display = start_x_server()
    try:
        with tempfile.TemporaryDirectory() as root:
            shots = {}
            for name, extra in DESKTOPS.items():
                folder = os.path.join(root, name)
                os.mkdir(folder)
                shots[name] = render(display, folder, extra)
                print("%s: %d screens rendered" % (name, len(shots[name])))
            plain = shots["plain"]
            assert plain, "no screen rendered"
            differ = []
            unstable = set()
            for shot in plain:
                with open(os.path.join(root, "plain", shot), "rb") as a, \
                        open(os.path.join(root, "plain-again", shot), "rb") as b:
                    if a.read() != b.read() and not named_reason(
                            os.path.join(root, "plain", shot),
                            os.path.join(root, "plain-again", shot), set()):
                        unstable.add(shot)
            assert len(unstable) < len(plain) / 10, "plain runs differ: %s" % sorted(unstable)
            for name in DESKTOPS:
                if name.startswith("plain"):
                    continue
                assert shots[name] == plain, (name, set(shots[name]) ^ set(plain))
                for shot in plain:
                    with open(os.path.join(root, "plain", shot), "rb") as a, \
                            open(os.path.join(root, name, shot), "rb") as b:
                        if a.read() == b.read():
                            continue
                    reason = named_reason(os.path.join(root, "plain", shot),
                                          os.path.join(root, name, shot), unstable)
                    if reason:
                        print("%s/%s differs: %s" % (name, shot, reason))
                    else:
                        differ.append("%s/%s" % (name, shot))
            if differ and os.environ.get("FORMIVIA_KEEP_SHOTS"):
                keep = os.environ["FORMIVIA_KEEP_SHOTS"]
                subprocess.run(["cp", "-r", root + "/.", keep], check=True)
                print("shots kept in " + keep)
            assert not differ, "differ from the plain desktop: %s" % ", ".join(differ)
            print("identical pixels on every screen under both dark desktops")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
