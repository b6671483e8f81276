"""Drives the real simulator from outside, as an operator and a screen reader would.

The program runs under its own X server and session bus (see run_scenario.sh).
Clicks and keys go through xdotool, values are read over AT-SPI, pixels come
from `import` screenshots. Everything that waits polls with a deadline.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

APP_NAME = "cofdm-simulator"
TITLE = "COFDM (complex orthogonal frequency division multiplexing à 8 porteuses) "
# A deadline, not a pace: only a failing wait lasts this long, and a sanitizer
# build on a busy machine may need many seconds to start or to answer.
DEFAULT_TIMEOUT = 30.0


class Failure(AssertionError):
    pass


def wait_for(predicate, what, timeout=DEFAULT_TIMEOUT, interval=0.05):
    """Polls `predicate` until it returns something true; returns that value."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            result = predicate()
            if result:
                return result
        except Exception as error:  # a node may vanish while the panel repaints
            last_error = error
        time.sleep(interval)
    raise Failure(f"timed out waiting for {what}" + (f" (last error: {last_error})" if last_error else ""))


def check(condition, message):
    if not condition:
        raise Failure(message)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout


class Panel:
    """The running program: its process, X window and accessible tree."""

    def __init__(self):
        program = os.environ["COFDM_PROGRAM"]
        # Under load the X server may still be starting when the script runs.
        wait_for(lambda: subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0,
                 "the X server")
        self.process = subprocess.Popen([program])
        self.window = wait_for(self._find_window, "the main window")
        self.app = wait_for(self._find_app, "the program on the accessibility bus")
        self.frame = wait_for(lambda: self._first_child_named(self.app, TITLE), "the main frame")
        self._nodes = {}

    # -- start and stop ---------------------------------------------------
    def _find_window(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended early with code {self.process.returncode}")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^COFDM \\(complex"],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def _find_app(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == APP_NAME:
                return app
        return None

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()

    # -- the accessible tree ----------------------------------------------
    @staticmethod
    def _first_child_named(node, name):
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None and child.get_name() == name:
                return child
        return None

    def _search(self, node, name, depth=0):
        if node is None or depth > 12:
            return None
        # Captions often repeat a control's name ("Acquisition"): skip labels.
        if node.get_name() == name and node.get_role() != Atspi.Role.LABEL:
            return node
        for i in range(node.get_child_count()):
            found = self._search(node.get_child_at_index(i), name, depth + 1)
            if found is not None:
                return found
        return None

    def find(self, name, root=None):
        """The accessible node named `name` (an accessible name or objectName)."""
        key = (name, id(root))
        if key not in self._nodes:
            node = wait_for(lambda: self._search(root or self.frame, name), f"a control named {name!r}")
            self._nodes[key] = node
        return self._nodes[key]

    def text(self, name, root=None):
        """What the control shows, as its accessible description."""
        return self.find(name, root).get_description()

    def value(self, name, root=None):
        return self.find(name, root).get_value_iface().get_current_value()

    def edit_text(self, name):
        """The text in an editable selector (its line edit)."""
        node = self.find(name)
        for candidate in [node] + [node.get_child_at_index(i) for i in range(node.get_child_count())]:
            text = candidate.get_text_iface() if candidate is not None else None
            if text is not None:
                return text.get_text(0, text.get_character_count())
        raise Failure(f"{name!r} has no text")

    def focused(self, name, root=None):
        """Whether the control (or keypad key) has the keyboard focus, as a screen reader sees it."""
        return self.find(name, root).get_state_set().contains(Atspi.StateType.FOCUSED)

    def checked(self, name, root=None):
        return self.find(name, root).get_state_set().contains(Atspi.StateType.CHECKED)

    def extents(self, name, root=None):
        box = self.find(name, root).get_extents(Atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height

    def top_levels(self):
        """(role name, name) of every top-level node of the program."""
        nodes = [self.app.get_child_at_index(i) for i in range(self.app.get_child_count())]
        return [(n.get_role_name(), n.get_name()) for n in nodes if n is not None]

    # -- operator actions -------------------------------------------------
    def focus(self):
        xdotool("windowfocus", "--sync", self.window)

    def click_at(self, x, y):
        xdotool("mousemove", x, y, "click", "1")

    def click(self, name, root=None, dx=None, dy=None):
        x, y, w, h = self.extents(name, root)
        self.click_at(x + (w // 2 if dx is None else dx), y + (h // 2 if dy is None else dy))

    def keys(self, *names):
        self.focus()
        xdotool("key", "--delay", "30", *names)

    def type(self, text):
        self.focus()
        xdotool("type", "--delay", "30", text)

    # -- pixels -------------------------------------------------------------
    def screenshot(self):
        """The window as (width, height, rgb bytes)."""
        ppm = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"],
                             check=True, capture_output=True).stdout
        return parse_ppm(ppm)

    def save_screenshot(self, path):
        subprocess.run(["import", "-window", self.window, path], check=True, capture_output=True)

    def window_size(self):
        out = xdotool("getwindowgeometry", self.window)
        return tuple(map(int, out.split("Geometry:")[1].split()[0].split("x")))

    def window_origin(self):
        out = subprocess.run(["xwininfo", "-id", self.window], check=True, capture_output=True,
                             text=True).stdout
        fields = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        return int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"])


def parse_ppm(data):
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    check(fields[0] == b"P6", "expected a binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height * 3]


def pixel(shot, x, y):
    width, _, rgb = shot
    offset = (y * width + x) * 3
    return tuple(rgb[offset:offset + 3])


def run(scenario):
    """Runs one scenario with a fresh panel; exit code 0 when it passes."""
    panel = None
    try:
        panel = Panel()
        scenario(panel)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    finally:
        if panel is not None:
            panel.stop()
    print("PASS")
