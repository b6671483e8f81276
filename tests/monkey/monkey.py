"""Monkey test: thousands of random operator actions on the real program.

Clicks anywhere in the panel, drags and wheel turns on the knobs, keys, and
texts typed into the selectors (long ones, non-ASCII ones), in batches while
the simulation ticks. After every batch: no dialog has opened, and with the
acquisition running a tick still arrives about every 100 ms. At the end the
menu's "exit" ends the program with exit code 0.

The seed is printed first; COFDM_MONKEY_SEED=<seed> replays the same actions.
Two places are left alone by the mouse: the end of each plot's toolbar, where
edit, save and print open a dialog by design (it would hide a real error box),
and the menu bar, whose "exit" would end the run early. The keys can still
reach those buttons (Tab, then Space or Return): the dialogs they open are
closed after the batch and counted; any other dialog fails the run.
"""

import math
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from panel_driver import Atspi, check, run, wait_for, xdotool  # noqa: E402

SEED = int(os.environ.get("COFDM_MONKEY_SEED", "20261212"))
ACTIONS = int(os.environ.get("COFDM_MONKEY_ACTIONS", "2400"))
BATCH = 40
CLIENT_HEIGHT = 622
PLOTS = ("Graphique Signal COFDM", "Graphique spectre")
# From the edit button to the right end of a plot's toolbar, in pixels from the
# plot's top left corner: left, height.
DIALOG_BUTTONS_LEFT, TOOLBAR_HEIGHT = 180, 28
DIALOG_ROLES = {"dialog", "alert", "file chooser", "color chooser", "font chooser"}
# What the plot toolbars' edit, save and print buttons open by design.
PLOT_DIALOGS = {"Modifier le tracé", "Enregistrer le tracé", "Imprimer le tracé"}
TICK_READOUT = "Graphique Signal COFDM"
KEYS = ["Up", "Down", "Left", "Right", "Page_Up", "Page_Down", "Home", "End", "Tab",
        "ISO_Left_Tab", "space", "Return", "Escape", "BackSpace", "Delete", "0", "1", "5", "8",
        "9", "a", "x", "asterisk", "numbersign", "eacute", "shift+Tab", "shift+Up"]
TEXTS = ["0101", "1111", "0000", "1", "10101", "0b1100", " 0011 ", "abc", "porteuse",
         "é€ß漢字", "٠١٠١", "𝄞", "\t", "1" * 70, "Ω≈ç√∫" * 12]


def box(node):
    e = node.get_extents(Atspi.CoordType.SCREEN)
    return e.x, e.y, e.width, e.height


class Monkey:
    def __init__(self, panel, rng):
        self.panel = panel
        self.rng = rng
        out = xdotool("getwindowgeometry", panel.window)
        size = out.split("Geometry:")[1].split()[0]
        self.width, self.height = map(int, size.split("x"))
        self.top = self.height - CLIENT_HEIGHT  # below the menu bar
        self.forbidden = []
        for name in PLOTS:
            x, y, w, _ = box(panel.find(name))
            self.forbidden.append((x + DIALOG_BUTTONS_LEFT, y, w - DIALOG_BUTTONS_LEFT, TOOLBAR_HEIGHT))
        self.knobs = [box(panel.find(n)) for n in ("Période symbole", "Période de garde")]
        self.selectors = [box(panel.find(f"Sélecteur porteuse {k}")) for k in range(1, 9)]
        self.radios = [box(panel.find(n)) for n in
                       ("séquence binaire aléatoire", "séquence binaire constante")]
        self.counts = {}

    def allowed(self, x, y):
        if not (0 <= x < self.width and self.top <= y < self.height):
            return False
        return not any(bx - 2 <= x < bx + bw + 2 and by - 2 <= y < by + bh + 2
                       for bx, by, bw, bh in self.forbidden)

    def anywhere(self):
        while True:
            x, y = self.rng.randrange(self.width), self.rng.randrange(self.top, self.height)
            if self.allowed(x, y):
                return x, y

    def inside(self, area):
        x, y, w, h = area
        return x + self.rng.randrange(max(w, 1)), y + self.rng.randrange(max(h, 1))

    # Each returns the xdotool words of one action; `type` must end a call.
    def click(self):
        x, y = self.anywhere()
        return ["mousemove", x, y, "click", "--delay", 1, self.rng.choice([1, 1, 1, 1, 1, 1, 2, 3])]

    def drag_knob(self):
        x, y, w, h = self.rng.choice(self.knobs)
        cx, cy = x + w // 2, y + h // 2 + 4
        start, sweep = self.rng.uniform(0, 360), self.rng.uniform(-400, 400)
        radius = self.rng.uniform(3, 20)
        words = []
        for i in range(7):
            a = math.radians(start + sweep * i / 6)
            words += ["mousemove", round(cx + radius * math.cos(a)), round(cy - radius * math.sin(a))]
            if i == 0:
                words += ["mousedown", 1]
        return words + ["mouseup", 1]

    def wheel(self):
        x, y = self.inside(self.rng.choice(self.knobs)) if self.rng.random() < 0.7 else self.anywhere()
        return ["mousemove", x, y, "click", "--delay", 10, "--repeat", self.rng.randint(1, 4),
                self.rng.choice([4, 5])]

    def keys(self):
        return ["key", *self.rng.choices(KEYS, k=self.rng.randint(1, 4))]

    def radio(self):
        x, y = self.inside(self.rng.choice(self.radios))
        return ["mousemove", x, y, "click", "--delay", 1, 1]

    def type_text(self):
        x, y, w, h = self.rng.choice(self.selectors)
        text = self.rng.choice(TEXTS)
        return ["mousemove", x + w // 3, y + h // 2, "click", "--delay", 1, 1, "key", "End",
                "type", "--delay", 4, text]

    def batch(self, size):
        """The xdotool words of `size` actions; a typed text, if any, comes last."""
        kinds = self.rng.choices(["click", "drag_knob", "wheel", "keys", "radio"],
                                 weights=[44, 16, 16, 20, 4], k=size - 1)
        kinds.append("type_text" if self.rng.random() < 0.8 else "click")
        words = []
        for kind in kinds:
            self.counts[kind] = self.counts.get(kind, 0) + 1
            words += getattr(self, kind)()
        return words


def dialogs(panel):
    return [(role, name) for role, name in panel.top_levels() if role in DIALOG_ROLES]


def cancel_dialog(panel, name):
    """Presses the Cancel button of the program's dialog `name` through AT-SPI."""
    dialog = panel._first_child_named(panel.app, name)
    for label in ("Annuler", "Cancel"):
        button = panel._search(dialog, label)
        if button is not None:
            Atspi.Action.do_action(button, 0)
            return


def tick_intervals(panel, until):
    """Times between changes of the tick readout, in ms, watched until `until()`.

    Only while the acquisition runs: the actions may switch it off, and then
    no tick is due until it runs again.
    """
    intervals, last_value, last_change = [], None, None
    while not until():
        running = panel.value("Acquisition") == 0
        value = panel.value(TICK_READOUT)
        now = time.monotonic()
        if not running:
            last_change = None
        elif value != last_value:
            if last_change is not None:
                intervals.append(1000 * (now - last_change))
            last_change = now
        last_value = value
        time.sleep(0.005)
    return intervals


def for_seconds(seconds):
    deadline = time.monotonic() + seconds
    return lambda: time.monotonic() >= deadline


def settle(panel):
    """Closes popups and menus, and puts the acquisition back on."""
    xdotool("key", "Escape", "Escape")
    if panel.value("Acquisition") != 0:
        panel.click("Acquisition")
        wait_for(lambda: panel.value("Acquisition") == 0, "the acquisition running again")


def scenario(panel):
    print(f"monkey seed {SEED}, {ACTIONS} actions", flush=True)
    rng = random.Random(SEED)
    wait_for(lambda: panel.value(TICK_READOUT) > 0, "the first ticks")
    monkey = Monkey(panel, rng)
    started = time.monotonic()
    done, intervals, worst = 0, [], 0.0
    while done < ACTIONS:
        size = min(BATCH, ACTIONS - done)
        actions = subprocess.Popen(["xdotool", *map(str, monkey.batch(size))])
        seen = tick_intervals(panel, lambda: actions.poll() is not None)
        check(actions.returncode == 0, f"xdotool failed with code {actions.returncode}")
        done += size
        found = dialogs(panel)
        unexpected = [d for d in found if d[1] not in PLOT_DIALOGS]
        check(not unexpected, f"a dialog opened after action {done}: {unexpected}")
        for _, name in found:  # opened by keys from a plot toolbar
            cancel_dialog(panel, name)
            monkey.counts["plot dialog"] = monkey.counts.get("plot dialog", 0) + 1
        if found:
            wait_for(lambda: not dialogs(panel), "the plot dialogs closed")
        settle(panel)
        after = tick_intervals(panel, for_seconds(0.4))
        check(len(after) >= 2, f"no ticks after action {done}")
        intervals += seen + after
        worst = max([worst, *seen, *after])
        check(worst < 600, f"a tick took {worst:.0f} ms to arrive, by action {done}")
    elapsed = time.monotonic() - started
    print(f"{done} actions in {elapsed:.0f} s: {monkey.counts}", flush=True)
    print(f"ticks during and between batches: median {statistics.median(intervals):.0f} ms, "
          f"slowest {worst:.0f} ms, {len(intervals)} intervals", flush=True)
    check(80 <= statistics.median(intervals) <= 150,
          f"median tick interval {statistics.median(intervals):.0f} ms")

    settle(panel)
    panel.click("file")
    panel.click("exit", root=panel.app)  # the open menu is a window of its own
    code = panel.wait_exit()
    check(code == 0, f"exit code {code}")


if __name__ == "__main__":
    # A save dialog the keys reach may write a file: into a folder of the run's own.
    os.chdir(tempfile.mkdtemp(prefix="cofdm-monkey-"))
    run(scenario)
