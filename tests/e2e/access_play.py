#!/usr/bin/python3
"""Plays the real programs without a mouse button held, and reads them back
through the accessibility tree over a real session bus.

Run inside dbus-run-session on an X server (DISPLAY set). Each scenario
starts a program of its own, with its own runtime and settings folders:
  keyboard: one exercise of each kind, to "avanti", with keys alone;
  clicks:   exercise 6 played with clicks only (pick a symbol, then its box);
  reader:   the names of windows, answer buttons, items and counters, and
            the change of a count told to a screen reader;
  speech:   what Orca says (its debug file's SPEECH OUTPUT lines) for a new
            question, a wrong and a right answer, a symbol picked up and put
            back, and a filled row;
  boxes:    keys alone through "Informazioni", the return question and the
            exit question: after each box the keys act on the control that
            had the focus before it;
  switch:   one switch (Space) with the focus moving by itself (--scan):
            through the menu bar to "Esci", through the return question's
            buttons to "No", then on to a symbol that the switch picks up.
Usage: access_play.py PROGRAM_DIR EDITION SCENARIO
The speech scenario runs Orca, whose settings (orca/orca-customizations.py)
give it the silent speech server of orca/.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

program_dir, edition, scenario = sys.argv[1], int(sys.argv[2]), sys.argv[3]
program = "zorbatel2" if edition == 2 else "zorbatel"
# The designed Italian texts (edition 2 starts in Italian).
RIGHT_COUNT = "risposte esatte: "
WRONG_COUNT = "risposte errate: "
ANSWERS = {2: ["fuori da entrambe le linee", "dentro la linea rossa", "dentro la linea blu",
               "dentro entrambe le linee"],
           1: ["dentro la linea", "fuori dalla linea"]}[edition]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.25)


def click_at(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.15)
    subprocess.run(["xdotool", "click", "1"], check=True)
    time.sleep(0.3)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        pump()
        try:
            value = probe()
        except Exception:  # the tree changes while it is read
            value = None
        if value:
            return value
        time.sleep(0.2)
    raise Failure("no " + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == program:
            return app
    return None


def showing(acc):
    states = acc.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def window():
    """The program's one window on screen."""
    for frame in application():
        if frame is not None and showing(frame):
            return frame
    return None


def all_of(predicate):
    return pyatspi.findAllDescendants(window(), lambda a: a is not None and predicate(a))


def named(name):
    found = all_of(lambda a: a.name == name)
    check(found, "nothing named %r in %r" % (name, window().name))
    return found[0]


def count(prefix):
    labels = [a.name for a in all_of(lambda a: a.name.startswith(prefix) and showing(a))]
    check(len(labels) == 1, "no single count %r: %r" % (prefix, labels))
    return int(labels[0][len(prefix):])


def focused():
    found = all_of(lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
    return found[0].name if found else None


def enabled(acc):
    return acc.getState().contains(pyatspi.STATE_ENABLED)


def centre(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def drop_boxes():
    """Row boxes in row order: names "riga N: ..., da completare" or ", fatta"."""
    boxes = all_of(lambda a: a.name.startswith("riga ") and showing(a))
    boxes.sort(key=lambda a: int(a.name.split(":")[0].split()[1]))
    check(len(boxes) == 5, "five row boxes, not %d" % len(boxes))
    return boxes


def start():
    if scenario == "speech":
        start_orca()
    work = tempfile.mkdtemp(prefix="access-")
    for sub in ("runtime", "home", "config"):
        os.makedirs(os.path.join(work, sub), mode=0o700)
    # The program starts no speech service of its own: one started from a
    # run would outlive it.
    os.makedirs(os.path.join(work, "config", "speech-dispatcher"))
    with open(os.path.join(work, "config", "speech-dispatcher", "speechd.conf"), "w") as conf:
        conf.write("DisableAutoSpawn\n")
    env = dict(os.environ, XDG_RUNTIME_DIR=work + "/runtime", HOME=work + "/home",
               XDG_CONFIG_HOME=work + "/config", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    log = open(os.path.join(work, "program.log"), "w")
    options = ["--scan=1.5"] if scenario == "switch" else []
    process = subprocess.Popen([os.path.join(program_dir, program)] + options, env=env, stdout=log, stderr=log)
    # A machine busy with other work may take a while to connect the bridge.
    try:
        wait_for(program + " in the accessibility tree", lambda: application() and window(), 60)
    except Failure:
        process.kill()
        raise
    return process


def window_named(prefix):
    return wait_for("window " + prefix, lambda: window() and window().name.startswith(prefix) and window())


# --- the steps a child takes -------------------------------------------------------

def open_exercise(number):
    """From the start window to exercise `number`, with keys alone."""
    window_named("Zorbatel")
    check(wait_for("focus on Avvio", focused) in ("Avvio",), "the start window's button has no focus")
    key("Return")
    window_named("Zorbatel 2: scegli" if edition == 2 else "Zorbatel: scegli")
    check(wait_for("focus in the menu", focused) == "ZORBATEL 1", "the menu does not focus its first exercise")
    # The arrows move as the menu is drawn: two columns of five.
    key(*(["Right"] if number > 5 else []) + ["Down"] * ((number - 1) % 5))
    check(wait_for("focus on the exercise", lambda: focused() == "ZORBATEL %d" % number and focused()),
          "the arrows do not reach ZORBATEL %d" % number)
    key("Return")
    return window_named("Esercizio %d:" % number)


def play_answers_by_keyboard():
    open_exercise(1)
    check(wait_for("focus on the first answer", focused) == ANSWERS[0], "the first answer has no focus")
    for answer in ANSWERS:
        check(focused() == answer, "the focus is on %r, not %r" % (focused(), answer))
        before = count(RIGHT_COUNT), count(WRONG_COUNT)
        key("Return")
        wait_for("a count", lambda: (count(RIGHT_COUNT), count(WRONG_COUNT)) != before, 5)
        if count(RIGHT_COUNT) == before[0] + 1:
            break
        key("Right")
    else:
        raise Failure("no answer was right")
    check(wait_for("focus on avanti", lambda: focused() == "avanti"), "a right answer leaves the focus off avanti")
    key("space")
    check(wait_for("the next question", lambda: focused() == ANSWERS[0]), "avanti does not ask again")
    check(not enabled(named("avanti")), "avanti stays enabled on the next question")
    print("keyboard: answers to avanti, %s" % program)


def play_table_by_keyboard():
    open_exercise(6)
    symbols = ANSWERS
    check(wait_for("focus on the first symbol", focused) == symbols[0], "the first symbol has no focus")
    for row in range(1, 6):
        for tried, symbol in enumerate(symbols):
            check(focused() == symbol, "row %d: the focus is on %r, not %r" % (row, focused(), symbol))
            before = count(RIGHT_COUNT), count(WRONG_COUNT)
            key("space")
            check(wait_for("a box", lambda: (focused() or "").startswith("riga %d:" % row)),
                  "picking a symbol does not lead to row %d" % row)
            key("Return")
            wait_for("a count", lambda: (count(RIGHT_COUNT), count(WRONG_COUNT)) != before, 5)
            if count(RIGHT_COUNT) == before[0] + 1:
                check(drop_boxes()[row - 1].name.endswith("fatta"), "row %d does not say it is done" % row)
                break
            key("Escape")
            check(wait_for("back on the symbol", lambda: focused() == symbol), "Escape does not put %r back" % symbol)
            if tried + 1 < len(symbols):
                key("Tab")
        else:
            raise Failure("no symbol fits row %d" % row)
        if row < 5:
            key(*["shift+Tab"] * symbols.index(focused()))
    check(wait_for("focus on avanti", lambda: focused() == "avanti"), "a finished table leaves the focus off avanti")
    key("Return")
    check(wait_for("the next question", lambda: all(b.name.endswith("da completare") for b in drop_boxes())),
          "avanti does not empty the table")
    check(focused() == symbols[0], "the next question does not start on the first symbol")
    print("keyboard: table to avanti, %s" % program)


def play_table_by_clicks():
    open_exercise(6)
    for row in range(1, 6):
        for symbol in ANSWERS:
            before = count(RIGHT_COUNT), count(WRONG_COUNT)
            click_at(*centre(named(symbol)))
            click_at(*centre(drop_boxes()[row - 1]))
            wait_for("a count", lambda: (count(RIGHT_COUNT), count(WRONG_COUNT)) != before, 5)
            if count(RIGHT_COUNT) == before[0] + 1:
                break
            click_at(*centre(named(symbol)))  # put it back
        else:
            raise Failure("no symbol fits row %d by clicks" % row)
        check(drop_boxes()[row - 1].name.endswith("fatta"), "row %d is not done after a click" % row)
    avanti = named("avanti")
    check(enabled(avanti), "avanti is not enabled after five rows")
    click_at(*centre(avanti))
    check(wait_for("the next question", lambda: all(b.name.endswith("da completare") for b in drop_boxes())),
          "avanti does not empty the table")
    print("clicks: table to avanti, %s" % program)


def read_the_tree():
    told = []
    pyatspi.Registry.registerEventListener(lambda e: told.append(e.source.name),
                                           "object:property-change:accessible-name")
    open_exercise(1)
    for answer in ANSWERS:
        check(named(answer).getRoleName() == "push button", "%r is no button" % answer)
    items = all_of(lambda a: a.getRoleName() == "image" and showing(a) and a.name.startswith(("un", "una", "tre")))
    check(len(items) == 1, "one item on the drawing, not %r" % [i.name for i in items])
    check(count(RIGHT_COUNT) == 0 and count(WRONG_COUNT) == 0, "the counts do not start at 0")
    faces = [a.name for a in all_of(lambda a: a.name in ("giusto!", "riprova", "ancora nessuna risposta")
                                    and showing(a))]
    check(faces == ["ancora nessuna risposta"], "before an answer the tree shows the faces %r" % faces)
    print("reader: %s shows %r; answers %s" % (window().name, items[0].name, ", ".join(ANSWERS)))
    # The first answer of a question is wrong now and then: "avanti" after
    # each right one, until one is.
    for question in range(20):
        pump()
        del told[:]
        before = count(RIGHT_COUNT), count(WRONG_COUNT)
        key("Return")
        wait_for("a count", lambda: (count(RIGHT_COUNT), count(WRONG_COUNT)) != before, 5)
        if count(WRONG_COUNT) > before[1]:
            break
        key("space")
        wait_for("the next question", lambda: focused() == ANSWERS[0])
    wait_for("the wrong answer told", lambda: WRONG_COUNT + "1" in told and "riprova" in told)
    print("reader: a wrong answer told as %r" % sorted(set(told)))


# --- boxes and the switch ------------------------------------------------------------

def box():
    """The message box on screen, if any: a showing window other than the program's one."""
    for frame in application():
        if frame is not None and showing(frame) and frame.getRoleName() in ("dialog", "alert"):
            return frame
    return None


def focused_in_box():
    found = pyatspi.findAllDescendants(box(), lambda a: a is not None and
                                       a.getState().contains(pyatspi.STATE_FOCUSED))
    return found[0].name if found else None


def menu_entry():
    """The menu bar's entry walked by the keyboard, named without the caption's designed blanks."""
    found = all_of(lambda a: a.getRoleName() == "menu item" and a.getState().contains(pyatspi.STATE_FOCUSED))
    return found[0].name if found else None


def answer_box(keys, what):
    wait_for("the box of " + what, box)
    key(*keys)
    wait_for("the box of %s closed" % what, lambda: not box())


def counts():
    return count(RIGHT_COUNT), count(WRONG_COUNT)


def keys_after_boxes():
    open_exercise(1)
    before = wait_for("focus on the first answer", focused)
    key("F10", "Right")
    check(wait_for("Informazioni in the menu bar", menu_entry) == "Informazioni", "F10, Right: no Informazioni")
    key("Return")
    answer_box(["Return"], "Informazioni")
    check(wait_for("the focus back", focused) == before, "after Informazioni the focus is on %r" % focused())
    scored = counts()
    key("space")
    wait_for("the answer scored", lambda: counts() != scored, 5)
    before = focused()
    key("F10", "Right", "Right")
    check(wait_for("Esci in the menu bar", menu_entry) == "Esci", "F10, Right, Right: no Esci")
    key("Return")
    answer_box(["Tab", "Return"], "the return question (No)")
    check(wait_for("the focus back", focused) == before, "after No the focus is on %r, not %r" % (focused(), before))
    key("F10", "Right", "Right", "Return")
    answer_box(["Return"], "the return question (Sì)")
    window_named("Zorbatel 2: scegli" if edition == 2 else "Zorbatel: scegli")
    check(wait_for("focus in the menu", focused) == "ZORBATEL 1", "the menu does not focus the exercise left")
    for _ in range(12):
        if focused() == "Esci":
            break
        key("Tab")
    check(focused() == "Esci", "Tab does not reach Esci")
    for _ in range(2):  # the same key asks again: the focus stayed on "Esci"
        key("Return")
        answer_box(["Tab", "Return"], "the exit question (No)")
        check(wait_for("the focus back", focused) == "Esci", "after No the focus is on %r" % focused())
    print("boxes: the keys act where the focus was after every box, %s" % program)


def switch_through_boxes():
    open_exercise(6)
    wait_for("the scan on the menu bar's Esci", lambda: menu_entry() == "Esci", 60)
    key("space")
    wait_for("the return question", box)
    wait_for("the scan on No", lambda: focused_in_box() == "No", 15)
    key("space")
    wait_for("the return question closed", lambda: not box())
    symbol = ANSWERS[0]
    wait_for("the scan on %r" % symbol, lambda: focused() == symbol, 60)
    key("space")
    held = wait_for("a symbol held", lambda: [a.name for a in all_of(
        lambda a: a.getState().contains(pyatspi.STATE_CHECKED))], 5)
    check(held == [symbol], "the switch on %r picked %r" % (symbol, held))
    print("switch: through the menu bar and the return question's No, then a symbol picked, %s" % program)


# --- what Orca says ---------------------------------------------------------------

orca = None
orca_log = None


def start_orca():
    """Orca once for the whole scenario, with settings and a home of its own and
    the silent speech server of orca/, ready when it says it is on."""
    global orca, orca_log
    if orca:
        return
    here = os.path.dirname(os.path.abspath(__file__))
    work = tempfile.mkdtemp(prefix="orca-")
    prefs = os.path.join(work, "prefs")
    os.makedirs(prefs)
    shutil.copy(os.path.join(here, "orca", "orca-customizations.py"), prefs)
    orca_log = os.path.join(work, "orca.log")
    env = dict(os.environ, HOME=work, XDG_DATA_HOME=work + "/data", XDG_CONFIG_HOME=work + "/config",
               PYTHONPATH=os.path.join(here, "orca"))
    orca = subprocess.Popen(["orca", "--replace", "--user-prefs=" + prefs, "--debug-file=" + orca_log], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("Orca on", lambda: said_since(0, "Screen reader on"), 60)


def spoken():
    with open(orca_log, encoding="utf-8", errors="replace") as log:
        return [line.split("SPEECH OUTPUT: '", 1)[1].rsplit("'", 1)[0] for line in log
                if "SPEECH OUTPUT: '" in line]


def said_since(mark, sentence):
    return any(sentence in line for line in spoken()[mark:])


def hear(mark, sentence, what):
    """Waits until Orca has said `sentence` since the utterance `mark`."""
    try:
        wait_for(what, lambda: said_since(mark, sentence), 10)
    except Failure:
        raise Failure("Orca did not say %r for %s; it said %r" % (sentence, what, spoken()[mark:]))


def item_shown():
    items = all_of(lambda a: a.getRoleName() == "image" and showing(a) and a.name.startswith(("un", "una", "tre")))
    check(len(items) == 1, "one item on the drawing, not %r" % [i.name for i in items])
    return items[0].name


def speak_answers():
    mark = len(spoken())
    open_exercise(1)
    heard = set()
    for question in range(20):
        hear(mark, "Dov'è %s?" % item_shown(), "a new question")
        for answer in ANSWERS:
            mark = len(spoken())
            before = count(RIGHT_COUNT), count(WRONG_COUNT)
            key("Return")
            wait_for("a count", lambda: (count(RIGHT_COUNT), count(WRONG_COUNT)) != before, 5)
            if count(RIGHT_COUNT) > before[0]:
                hear(mark, "giusto! Risposte esatte: %d." % count(RIGHT_COUNT), "a right answer")
                heard.add("right")
                break
            hear(mark, "riprova. Risposte errate: %d." % count(WRONG_COUNT), "a wrong answer")
            heard.add("wrong")
            key("Right")
        if heard == {"right", "wrong"}:
            break
        mark = len(spoken())
        key("space")
    check(heard == {"right", "wrong"}, "no wrong answer in 20 questions")
    print("speech: new question, wrong and right answer said, %s" % program)


def speak_table():
    mark = len(spoken())
    open_exercise(6)
    items = [b.name.split(": ", 1)[1].rsplit(",", 1)[0] for b in drop_boxes()]
    hear(mark, "Nuova tabella: %s." % ", ".join(items), "a new table")
    for symbol in ANSWERS:
        check(focused() == symbol, "the focus is on %r, not %r" % (focused(), symbol))
        mark = len(spoken())
        key("space")
        hear(mark, "Preso: %s." % symbol, "a symbol picked up")
        mark = len(spoken())
        before = count(RIGHT_COUNT), count(WRONG_COUNT)
        key("Return")
        wait_for("a count", lambda: (count(RIGHT_COUNT), count(WRONG_COUNT)) != before, 5)
        if count(RIGHT_COUNT) > before[0]:
            hear(mark, "giusto! Risposte esatte: 1. riga 1: %s, fatta" % items[0], "a filled row")
            break
        mark = len(spoken())
        key("Escape")
        hear(mark, "Rimesso a posto.", "a symbol put back")
        key("Tab")
    else:
        raise Failure("no symbol fits row 1")
    print("speech: new table, symbol held and put back, filled row said, %s" % program)


SCENARIOS = {"keyboard": [play_answers_by_keyboard, play_table_by_keyboard],
             "clicks": [play_table_by_clicks], "reader": [read_the_tree],
             "speech": [speak_answers, speak_table], "boxes": [keys_after_boxes],
             "switch": [switch_through_boxes]}

status = 0
for play in SCENARIOS[scenario]:
    process = None
    try:
        process = start()
        play()
    except Failure as failure:
        print("FAIL [%s %s]: %s" % (program, play.__name__, failure), file=sys.stderr)
        subprocess.run(["import", "-window", "root", "failure-%s-%s.png" % (program, play.__name__)])
        status = 1
    finally:
        if process:
            process.kill()
            process.wait()
if orca:
    orca.kill()
    orca.wait()
    shutil.rmtree(os.path.dirname(orca_log), ignore_errors=True)
sys.exit(status)
