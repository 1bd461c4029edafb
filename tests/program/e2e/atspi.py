"""Reading the program's windows as a screen reader does (AT-SPI), for the end-to-end tests."""
import pyatspi
from gi.repository import GLib

import session
from session import TIMEOUT


def pump():
    """Delivers the accessibility events that have arrived to their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, find, timeout=TIMEOUT):
    def look():
        pump()
        return find()
    # A window closed while it was being read: its objects are gone, read again.
    return session.wait_for(what, look, timeout, pause=0.1, retry=GLib.Error)


def walk(node):
    yield node
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        if child is not None:
            yield from walk(child)


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "org.formivia.Formivia":
            return a
    return None


def frames():
    a = app()
    # Every top-level child of the application is one open window.
    return [f for f in a if f is not None] if a else []


def role_of(node):
    """The node's role by name, a push button's as at-spi2-core 2.46 says it: 2.56 says "button"."""
    name = node.getRoleName()
    return "push button" if name == "button" else name


def find(role, name=None, description=None):
    """The one object of a role (and name / description) in any open window."""
    def look():
        for frame in frames():
            for node in walk(frame):
                if role_of(node) != role:
                    continue
                if name is not None and node.name != name:
                    continue
                if description is not None and node.description != description:
                    continue
                return node
        return None
    return wait_for("%s %r %r" % (role, name, description), look)


def press(name):
    button = find("push button", name)
    button.queryAction().doAction(0)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)
