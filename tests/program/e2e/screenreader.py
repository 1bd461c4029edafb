#!/usr/bin/python3
"""Plays Formivia end to end through what a screen reader sees (AT-SPI).

Run inside a private D-Bus session (see run_screenreader.sh). It starts its own
X server and accessibility bus, starts the program, and stops all of them.
`screenreader.py PROGRAM [it|en]` plays in the program's own Italian, or in English
with --lang en, by the words a reader hears in that language; the Italian game runs as on a
dark GNOME desktop, where the program must still be one application to the reader.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from atspi import app, find, frames, press, pump, role_of, showing, wait_for, walk
from session import start_accessibility_bus, start_x_server, stop

PROGRAM = sys.argv[1]
LANG = sys.argv[2] if len(sys.argv) > 2 else "it"

# The names and announcements a reader meets, in each language.
WORDS = {
    "it": {
        "start": "Inizia!", "check": "Controlla", "next": "Prossimo",
        "reveal": "Mostra le risposte", "how": "Come si fa?", "back": "Torna indietro",
        "info": "Info", "ok": "OK", "exit": "Esci", "right answers": "Risposte esatte",
        "wrong answers": "Risposte errate", "progress": "I miei progressi",
        "progress of": "Progressi di", "pupils": "Alunni", "circle": "Cerchio", "triangles": "Triangoli",
        "quadrilaterals": "Quadrilateri", "polygons": "Poligoni regolari", "rules": "Regole",
        "circles": "Cerchi", "radius": "Raggio:", "diameter": "Diametro:", "area": "Area:",
        "circumference": "Circonferenza:", "right": "Esatto!", "wrong": "Attenzione... ",
        "to review": lambda n: "Attenzione... %d %s da rivedere"
                               % (n, "risposta" if n == 1 else "risposte"),
        "hint": "Suggerimento", "hint for": "Suggerimento per ",
        "practise it": "per allenarti su questo tipo", "practice": "Allenamento: ",
        "all kinds": "Tutti i tipi",
        "figure": r"^(Circonferenza|Triangolo \w+ ABC|"
                  r"(Quadrato|Rettangolo|Parallelogramma|Rombo|Trapezio \w+) ABCD|"
                  r"\w+gono ABCDE[F-T]*)$",
    },
    "en": {
        "start": "Start!", "check": "Check", "next": "Next",
        "reveal": "Show the answers", "how": "How is it done?", "back": "Go back",
        "info": "About Formivia", "ok": "OK", "exit": "Exit", "right answers": "Right answers",
        "wrong answers": "Wrong answers", "progress": "My progress",
        "progress of": "Progress of", "pupils": "Pupils", "circle": "Circle", "triangles": "Triangles",
        "quadrilaterals": "Quadrilaterals", "polygons": "Regular polygons", "rules": "Rules",
        "circles": "Circles", "radius": "Radius:", "diameter": "Diameter:", "area": "Area:",
        "circumference": "Circumference:", "right": "Correct!", "wrong": "Careful... ",
        "to review": lambda n: "Careful... %d %s to look at again"
                               % (n, "answer" if n == 1 else "answers"),
        "hint": "Hint", "hint for": "Hint for ",
        "practise it": "to practise this kind", "practice": "Practice: ",
        "all kinds": "All kinds",
        "figure": r"^(Circle|(Equilateral|Isosceles|Right-angled|Scalene) triangle ABC|"
                  r"(Square|Rectangle|Parallelogram|Rhombus|(Isosceles|Right|Scalene) trapezoid)"
                  r" ABCD|\w+gon ABCDE[F-T]*)$",
    },
}[LANG]


def applications_of(pid):
    """Every application on the accessibility bus that is this process."""
    found = []
    for a in pyatspi.Registry.getDesktop(0):
        try:
            if a is not None and a.get_process_id() == pid:
                found.append(a.name)
        except GLib.Error:
            pass  # an application that went away meanwhile
    return found


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def frame_with(role, name):
    """Waits until a window shows an object of that role and name; returns the window."""
    def look():
        for frame in frames():
            for node in walk(frame):
                if role_of(node) == role and node.name == name:
                    return frame
        return None
    return wait_for("window with %s %r" % (role, name), look)


def unnamed_controls(frame):
    missing = []
    for node in walk(frame):
        role = role_of(node)
        if role in ("push button", "push button menu", "text") and not node.name.strip():
            missing.append(role)
    return missing


def has_control(role, name):
    for frame in frames():
        for node in walk(frame):
            try:
                if role_of(node) == role and node.name == name and sensitive(node):
                    return True
            except Exception:
                pass
    return False


def page_title():
    """The page's title bar: the first label of the open window that has a text."""
    for frame in frames():
        for node in walk(frame):
            if role_of(node) == "label" and node.name:
                return node.name
    return None


def sensitive(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def check_named(what):
    missing = wait_for("the controls of " + what,
                       lambda: [unnamed_controls(f) for f in frames()] or None)
    assert not any(missing), "%s: unnamed %s" % (what, missing)


# What a screen reader is told spontaneously: notifications that appear, as they appear.
announced = []


def on_showing(event):
    try:
        if event.detail1 and role_of(event.source) == "notification":
            announced.append(event.source.name)
    except GLib.Error:
        pass


def listen():
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")


def heard(text):
    """Waits for a notification with that text to reach the bus; forgets what came before."""
    wait_for("the announcement %r (heard %r)" % (text, announced), lambda: text in announced)
    del announced[:]


# As readers of the language write them: "dmq" and "Km" in Italian, "dm²" and "km" in English.
UNITS = ("mm", "cm", "dm", "m", "dam", "hm", "Km" if LANG == "it" else "km")
SQUARE = "q" if LANG == "it" else "\u00b2"
CONTAINERS = ("frame", "filler", "panel", "window", "page tab list", "application")
FIGURE = re.compile(WORDS["figure"])


def check_exposed(what):
    """Every object a reader meets in the open window has a name of its own."""
    seen = set()
    for frame in frames():
        for node in walk(frame):
            role = role_of(node)
            if role in CONTAINERS or not showing(node):
                continue
            assert node.name.strip(), "%s: an unnamed %s" % (what, role)
            assert (role, node.name) not in seen, "%s: two %s %r" % (what, role, node.name)
            seen.add((role, node.name))
    assert len(seen) >= 10, "%s: only %r" % (what, seen)


def check_drawing_and_units(what):
    """The drawing names its figure; every box carries its unit in its description."""
    drawing = wait_for("the figure's name", lambda: next(
        (n for f in frames() for n in walk(f)
         if role_of(n) == "image" and FIGURE.match(n.name)), None))
    name = drawing.name
    assert drawing.description.startswith(name), (what, drawing.description)
    units = set()
    for frame in frames():
        for node in walk(frame):
            if role_of(node) == "text" and showing(node) and node.description:
                unit = node.description
                area = node.name.startswith(WORDS["area"].rstrip(":"))
                units.add(unit[:-1] if area else unit)
                assert not area or unit.endswith(SQUARE), (what, unit)
    assert len(units) == 1 and units <= set(UNITS), (what, units)
    return name


def play_exercise(button):
    """Starts an exercise, checks it blank, and reads what a reader is given."""
    check_exposed(button)
    press(WORDS["start"])
    figure = check_drawing_and_units(button)
    press(WORDS["check"])
    wait_for("a verdict", lambda: announced)
    assert announced[-1].startswith(WORDS["wrong"]), announced
    del announced[:]
    check_exposed(button + " after a check")
    return figure


SECTIONS = tuple(WORDS[w] for w in ("triangles", "quadrilaterals", "polygons", "circles"))


def visit_rules():
    """From the index, every page once: each section, then each page of its row."""
    seen = {page_title()}
    check_named(page_title())

    def go(caption):
        before = page_title()
        press(caption)
        title = wait_for("the page after " + caption,
                         lambda: page_title() if page_title() != before else None)
        check_named(title)
        seen.add(title)

    for section in SECTIONS:
        if sensitive(find("push button", section)):
            go(section)
        row = [n.name for f in frames() for n in walk(f)
               if role_of(n) == "push button" and n.name not in SECTIONS
               and n.name != WORDS["back"]]
        for caption in row:
            if sensitive(find("push button", caption)):
                go(caption)
    return seen


def number(text):
    return float(text.replace(",", ".")) if text else None


def it(value):
    # Two decimals at most on the circle screen; plain text with a comma.
    s = ("%.2f" % value).rstrip("0").rstrip(".")
    return s.replace(".", ",")


RADIUS, DIAMETER, AREA, CIRCUMFERENCE = (WORDS[w] for w in
                                         ("radius", "diameter", "area", "circumference"))


def play_circle():
    frame_with("text", RADIUS)
    check_exposed("circle")
    press(WORDS["start"])
    boxes = {n: find("text", n) for n in (RADIUS, DIAMETER, AREA, CIRCUMFERENCE)}
    wait_for("given values", lambda: any(text_of(b) for b in boxes.values()))
    given = {n: number(text_of(b)) for n, b in boxes.items()}
    check_drawing_and_units("circle")
    # A blank check: the verdict is announced with how many boxes to review.
    blank = sum(1 for v in given.values() if v is None)
    press(WORDS["check"])
    heard(WORDS["to review"](blank))
    check_exposed("circle after a check")
    hear_a_hint()
    if given[RADIUS] is not None:
        r = given[RADIUS]
    elif given[DIAMETER] is not None:
        r = given[DIAMETER] / 2
    elif given[CIRCUMFERENCE] is not None:
        r = given[CIRCUMFERENCE] / 3.14 / 2
    else:
        r = (given[AREA] / 3.14) ** 0.5
    r = round(r)
    answers = {RADIUS: r, DIAMETER: 2 * r, AREA: 3.14 * r * r,
               CIRCUMFERENCE: 3.14 * 2 * r}
    for name, box in boxes.items():
        if given[name] is None:
            box.queryEditableText().setTextContents(it(answers[name]))
    press(WORDS["check"])
    heard(WORDS["right"])
    read_a_step(boxes)
    press(WORDS["back"])


def hear_a_hint():
    """After a wrong check the hint is spoken: which box, its formula, then its numbers."""
    def hint_heard():
        return next((a for a in announced if a.startswith(WORDS["hint for"])), None)
    press(WORDS["hint"])
    formula = wait_for("a hint (heard %r)" % announced, hint_heard)
    assert ": " in formula and " = " in formula and not re.search(r"\d", formula.split(":")[0]), \
        formula
    del announced[:]
    press(WORDS["hint"])
    numbers = wait_for("the hint's numbers (heard %r)" % announced, hint_heard)
    assert numbers.startswith(formula + " = ") and re.search(r"\d", numbers[len(formula):]), \
        (formula, numbers)
    del announced[:]
    check_exposed("circle with a hint")
    print("a hint heard: %s, then %s" % (formula, numbers))


def practise_a_kind():
    """A kind to practise again opens its figure on that kind: the reader hears the practice
    line, the exercise is of that kind, and "Tutti i tipi" leads back to every kind."""
    review = wait_for("a kind to practise", lambda: next(
        (n for f in frames() for n in walk(f)
         if role_of(n) == "push button" and WORDS["practise it"] in (n.description or "")),
        None))
    kind = review.name
    del announced[:]
    review.queryAction().doAction(0)
    heard(WORDS["practice"] + kind)
    press(WORDS["start"])
    check_exposed("practice of " + kind)
    press(WORDS["all kinds"])
    # The button stays in the reader's tree while hidden: gone is no longer showing.
    wait_for("free practice", lambda: not any(
        showing(n) for f in frames() for n in walk(f)
        if role_of(n) == "push button" and n.name == WORDS["all kinds"]))
    press(WORDS["back"])
    print("practice of %s heard, then every kind again" % kind)


def read_a_step(boxes):
    """After a reveal a red box tells how its value is found; the list of steps says it too."""
    press(WORDS["next"])
    wait_for("a new exercise", lambda: any(not text_of(b) for b in boxes.values()))
    press(WORDS["reveal"])

    def explained():
        for box in boxes.values():
            step = box.description
            if step and " = " in step and text_of(box) and \
                    step.rsplit(" ", 1)[0].endswith(" = " + text_of(box)):
                return step
        return None
    step = wait_for("a red box that reads its step", explained)
    press(WORDS["how"])
    find("label", step)
    press(WORDS["ok"])
    wait_for("the steps closed", lambda: not has_control("push button", WORDS["ok"]))
    print("a red box reads its step: " + step)


def main():
    xvfb, display = start_x_server()
    # A history of its own: one pupil, as on a fresh PC, whatever this machine kept before.
    data = tempfile.mkdtemp(prefix="formivia-e2e-")
    env = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1", XDG_DATA_HOME=data)
    env.pop("QT_QPA_PLATFORM", None)
    if LANG == "it":
        # A dark GNOME session: its platform theme loads GTK, whose own bridge must stay out.
        env.update(XDG_CURRENT_DESKTOP="GNOME", GTK_THEME="Adwaita:dark")
    os.environ["DISPLAY"] = display
    bus = None
    program = None
    try:
        bus = start_accessibility_bus(env)
        listen()
        program = subprocess.Popen([PROGRAM] + (["--lang", LANG] if LANG != "it" else []),
                                   env=env)
        wait_for("the program on the accessibility bus", app)
        # One application for a reader, not a second empty one beside it.
        time.sleep(1)
        pump()
        assert applications_of(program.pid) == ["org.formivia.Formivia"], \
            applications_of(program.pid)

        circle = WORDS["circle"]
        press(WORDS["start"])                 # the start screen's hand
        frame_with("push button", circle)
        assert find("label", description=WORDS["right answers"]).name == "0"
        assert find("label", description=WORDS["wrong answers"]).name == "0"
        press(circle)
        play_circle()
        frame_with("push button", circle)
        assert find("label", description=WORDS["right answers"]).name == "1"
        assert find("label", description=WORDS["wrong answers"]).name == "1"
        print("circle played: %s, then %s, both heard; score board 1 and 1"
              % (WORDS["wrong"].strip(), WORDS["right"]))

        # Every other screen: every box, button and picture button has a name.
        rules = WORDS["rules"]
        for button in (WORDS["triangles"], WORDS["quadrilaterals"], WORDS["polygons"], rules):
            frame_with("push button", circle)
            press(button)
            # The screens are pages of one window: the menu has gone when its buttons have.
            wait_for("menu closed", lambda: not has_control("push button", circle))
            time.sleep(0.3)
            missing = wait_for("the controls of " + button,
                               lambda: [unnamed_controls(f) for f in frames()] or None)
            assert not any(missing), "%s: unnamed %s" % (button, missing)
            if button != rules:
                print("%s: drew %s, heard its verdict" % (button, play_exercise(button)))
            if button == rules:
                pages = visit_rules()
                assert len(pages) == 15, sorted(pages)
                print("rules: %d pages, every control named" % len(pages))
            press(WORDS["back"])
            frame_with("push button", circle)
            print("%s: every control named" % button)

        # The progress page, with its pupils' button: every control is named.
        frame_with("push button", circle)
        press(WORDS["progress"])
        wait_for("menu closed", lambda: not has_control("push button", circle))
        time.sleep(0.3)
        check_named(WORDS["progress"])
        # A button that opens a menu: Qt 6.8 tells the screen reader so, 6.4 says push button.
        assert has_control("push button", WORDS["pupils"]) \
            or has_control("push button menu", WORDS["pupils"])
        print("%s: every control named" % WORDS["progress"])
        practise_a_kind()
        frame_with("push button", circle)

        press(WORDS["info"])
        find("push button", WORDS["ok"])
        press(WORDS["ok"])
        press(WORDS["exit"])
        program.wait(timeout=10)
        assert program.returncode == 0, program.returncode
        print("ok")
    finally:
        if program and program.poll() is None:
            program.kill()
        shutil.rmtree(data, ignore_errors=True)
        stop(bus, xvfb)


if __name__ == "__main__":
    main()
