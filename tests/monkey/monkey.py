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

Late ticks: a tick more than STALL_MS late fails the run only when the machine
does not explain it. From each interval between two ticks the check subtracts
the time the program's main thread and the X server waited for a CPU (their
run-queue delay from /proc/<pid>/schedstat) and the driver's own lateness in
waking up; what is left must stay under STALL_MS. A busy machine delays those
three and is forgiven; a program that stops ticking (a handler that hangs or
blocks) waits for no CPU and is caught, busy machine or not.
COFDM_MONKEY_FREEZE_MS=<ms> stops the program (SIGSTOP) that long after the
first batch, to see the check catch it.
"""

import math
import os
import random
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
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
TICK_MS = 100
STALL_MS = 600  # a tick this late, unexplained, is a freeze
DRIVER_POLL_S = 0.005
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


def run_queue_wait_ms(pid):
    """How long the process's main thread has waited for a CPU so far, or None."""
    try:
        with open(f"/proc/{pid}/task/{pid}/schedstat") as text:
            return int(text.read().split()[1]) / 1e6  # nanoseconds
    except (OSError, IndexError, ValueError):
        return None


def x_server_pid():
    """The Xvfb serving our display (started by run_scenario.sh), or None."""
    display = os.environ.get("DISPLAY", "")
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as text:
                words = text.read().split(b"\0")
        except OSError:
            continue
        if words and os.path.basename(words[0]) == b"Xvfb" and display.encode() in words:
            return int(entry)
    return None


def cpu_pressure_ms():
    """Time so far during which some task waited for a CPU, machine-wide (for messages)."""
    try:
        with open("/proc/pressure/cpu") as text:
            some = next(line for line in text if line.startswith("some"))
        return int(some.split("total=")[1].split()[0]) / 1000  # microseconds
    except (OSError, StopIteration, IndexError, ValueError):
        return None


class Clocks:
    """Running totals of what a busy machine makes late: the program's and
    the X server's waits for a CPU; the machine's CPU pressure for the record."""

    def __init__(self, program_pid):
        self.pids = [program_pid, x_server_pid()]

    def read(self):
        waits = [run_queue_wait_ms(pid) for pid in self.pids if pid is not None]
        return sum(w for w in waits if w is not None), cpu_pressure_ms()


class Interval:
    """The time between two ticks and how much of it the machine accounts for."""

    def __init__(self, ms, waited_ms, driver_lag_ms, pressure_ms):
        self.ms = ms
        self.excused_ms = waited_ms + driver_lag_ms
        self.pressure = None if pressure_ms is None else pressure_ms / max(ms, 1)

    @property
    def unexplained_ms(self):
        return self.ms - self.excused_ms

    def __str__(self):
        pressure = "unknown" if self.pressure is None else f"{100 * self.pressure:.0f} %"
        return (f"{self.ms:.0f} ms between ticks, {self.excused_ms:.0f} ms of it waiting for a "
                f"CPU, machine CPU pressure {pressure}")


def tick_intervals(panel, clocks, until, at_least=0, longest_s=10.0):
    """Intervals between changes of the tick readout, watched until `until()`
    and until `at_least` intervals were seen (for at most `longest_s`).

    Only while the acquisition runs: the actions may switch it off, and then
    no tick is due until it runs again.
    """
    intervals, last_value, last_change = [], None, None
    give_up = time.monotonic() + longest_s
    driver_lag = 0.0
    while not (until() and len(intervals) >= at_least) and time.monotonic() < give_up:
        running = panel.value("Acquisition") == 0
        value = panel.value(TICK_READOUT)
        now = time.monotonic()
        if not running:
            last_change = None
        elif value != last_value:
            waited, pressure = clocks.read()
            if last_change is not None:
                then, waited_then, pressure_then = last_change
                intervals.append(Interval(
                    1000 * (now - then), waited - waited_then, driver_lag,
                    None if pressure is None or pressure_then is None else pressure - pressure_then))
            last_change = (now, waited, pressure)
            driver_lag = 0.0
        last_value = value
        asleep = time.monotonic()
        time.sleep(DRIVER_POLL_S)
        driver_lag += max(0.0, 1000 * (time.monotonic() - asleep - DRIVER_POLL_S))
    return intervals


def for_seconds(seconds):
    deadline = time.monotonic() + seconds
    return lambda: time.monotonic() >= deadline


def judge(intervals, done):
    """Fails on a late tick the machine does not explain."""
    for interval in intervals:
        check(interval.unexplained_ms < STALL_MS,
              f"a tick took {interval.ms:.0f} ms to arrive, by action {done} ({interval})")


def freeze_program(panel, ms):
    time.sleep(0.3)  # a few ticks first, watched
    print(f"stopping the program for {ms} ms", flush=True)
    os.kill(panel.process.pid, signal.SIGSTOP)
    time.sleep(ms / 1000)
    os.kill(panel.process.pid, signal.SIGCONT)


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
    clocks = Clocks(panel.process.pid)
    started = time.monotonic()
    done, intervals = 0, []
    freeze_ms = int(os.environ.get("COFDM_MONKEY_FREEZE_MS", "0"))
    while done < ACTIONS:
        size = min(BATCH, ACTIONS - done)
        actions = subprocess.Popen(["xdotool", *map(str, monkey.batch(size))])
        # Until the batch ends, however long that takes on this machine.
        seen = tick_intervals(panel, clocks, lambda: actions.poll() is not None,
                              longest_s=float("inf"))
        check(actions.returncode == 0, f"xdotool failed with code {actions.returncode}")
        if freeze_ms and done == 0:
            threading.Thread(target=freeze_program, args=(panel, freeze_ms)).start()
            seen += tick_intervals(panel, clocks, for_seconds(freeze_ms / 1000 + 0.8))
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
        after = tick_intervals(panel, clocks, for_seconds(0.4), at_least=2)
        check(len(after) >= 2, f"fewer than three ticks in 10 s after action {done}")
        judge(seen + after, done)
        intervals += seen + after
    elapsed = time.monotonic() - started
    worst = max(intervals, key=lambda i: i.unexplained_ms)
    print(f"{done} actions in {elapsed:.0f} s: {monkey.counts}", flush=True)
    print(f"ticks during and between batches: median {statistics.median(i.ms for i in intervals):.0f} ms, "
          f"slowest {max(i.ms for i in intervals):.0f} ms, worst unexplained "
          f"{worst.unexplained_ms:.0f} ms ({worst}), {len(intervals)} intervals", flush=True)
    # The pace of the timer, judged on the ticks the machine did not hold up.
    calm = [i.ms for i in intervals if i.excused_ms < TICK_MS / 2]
    if len(calm) >= 20:
        check(80 <= statistics.median(calm) <= 150,
              f"median tick interval {statistics.median(calm):.0f} ms on {len(calm)} calm intervals")
    else:
        print(f"only {len(calm)} intervals the machine did not delay: the timer's pace is not "
              "judged", flush=True)

    settle(panel)
    panel.click("file")
    panel.click("exit", root=panel.app)  # the open menu is a window of its own
    code = panel.wait_exit()
    check(code == 0, f"exit code {code}")


if __name__ == "__main__":
    # A save dialog the keys reach may write a file: into a folder of the run's own.
    os.chdir(tempfile.mkdtemp(prefix="cofdm-monkey-"))
    run(scenario)
