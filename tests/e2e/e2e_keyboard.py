"""Keyboard only: stop the acquisition, turn both knobs, switch a carrier off
and on with the keypad, zoom the time plot and save it as PNG through the save
dialog, and quit with Ctrl+Q. Nothing is clicked; AT-SPI only watches where
the focus is and what the panel shows. The program runs in a folder of its
own, where the saved picture lands."""

import os
import shutil
import struct
import subprocess
import tempfile

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from panel_driver import check, run, wait_for, xdotool  # noqa: E402

MOST_TABS = 80  # from the first control round to the last, with room to spare


def tab_to(panel, name):
    """Presses Tab until `name` has the focus, as a screen reader would follow it."""
    tab_to_node(panel, panel.find(name), name)


def tab_to_node(panel, node, name):
    for _ in range(MOST_TABS):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return
        panel.keys("Tab")
    raise AssertionError(f"Tab never reached {name!r}")


def find_window(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def png_size(path):
    """(width, height) from a PNG file's header, or None when it is no PNG."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def zoom_and_save(panel):
    """Zooms the time plot in from its toolbar and saves it as PNG, by keys only."""
    plot = panel.find("Graphique Signal COFDM")
    resume = panel.find("Reprendre", plot)
    check(not resume.get_state_set().contains(Atspi.StateType.SENSITIVE),
          "'Reprendre' offered while the plot follows its data")
    zoom_in = panel.find("Zoom avant", plot)
    tab_to_node(panel, zoom_in, "Zoom avant")
    panel.keys("space")
    # Zoomed in, the plot no longer follows the data: "Reprendre" is offered.
    wait_for(lambda: resume.get_state_set().contains(Atspi.StateType.SENSITIVE),
             "the plot zoomed in")

    tab_to_node(panel, panel.find("Enregistrer…", plot), "Enregistrer…")
    panel.keys("Return")
    dialog = wait_for(lambda: find_window("^Enregistrer le tracé$"), "the save dialog")
    # No window manager: the dialog takes the keys once focused.
    xdotool("windowfocus", "--sync", dialog)
    xdotool("key", "--delay", "30", "ctrl+a")
    xdotool("type", "--delay", "30", "zoom")
    xdotool("key", "--delay", "30", "Return")
    wait_for(lambda: find_window("^Enregistrer le tracé$") is None, "the save dialog closed")

    path = os.path.join(os.getcwd(), "zoom.png")  # the PNG filter adds the suffix
    size = wait_for(lambda: os.path.exists(path) and png_size(path), f"a PNG at {path}")
    # The picture is the plot's drawing area: the plot without its toolbar.
    _, _, width, height = panel.extents("Graphique Signal COFDM")
    toolbar = zoom_in.get_parent().get_extents(Atspi.CoordType.SCREEN)
    check(size == (width, height - toolbar.height),
          f"saved {size[0]} x {size[1]}, the plot draws {width} x {height - toolbar.height}")


def frequencies(panel):
    return [panel.value(f"Fréquence porteuse {k}") for k in range(1, 9)]


def scenario(panel):
    wait_for(lambda: panel.value("Graphique Signal COFDM") > 0, "the first ticks")
    panel.focus()

    # Both knobs to their minimum: Ts = 600, Tg = 20.
    tab_to(panel, "Période symbole")
    panel.keys("Home")
    wait_for(lambda: panel.text("Période symbole") == "600,0 µs", "the symbol period at 600,0 µs")
    panel.keys("Tab")
    wait_for(lambda: panel.focused("Période de garde"), "the guard knob focused")
    panel.keys("Page_Down", "Page_Down", "Page_Down")
    wait_for(lambda: panel.text("Période de garde") == "25,0 µs", "the guard period at 25,0 µs")
    panel.keys("Home")
    wait_for(lambda: panel.value("Période de garde") == 20, "the guard period at 20")
    check(panel.text("Période de garde") == "20,0 µs", panel.text("Période de garde"))
    wait_for(lambda: frequencies(panel)[6:] == [11290, 12903], "carriers 7 and 8 at T = 620")

    # Stop the acquisition with the switch.
    tab_to(panel, "Acquisition")
    panel.keys("space")
    wait_for(lambda: panel.text("Acquisition") == "acquisition arrêtée", "the acquisition stopped")
    frozen = panel.value("Graphique Signal COFDM")

    # Carrier 3 off and on again from the keypad: the focus walks the keys.
    tab_to(panel, "Touche 1")
    panel.keys("Right", "Right")
    wait_for(lambda: panel.focused("Touche 3"), "key 3 focused")
    panel.keys("space")
    wait_for(lambda: panel.value("Voyant porteuse 3") == 0, "LED 3 dark")
    check(not panel.checked("Touche 3"), "key 3 still reads as checked")
    panel.keys("Return")
    wait_for(lambda: panel.value("Voyant porteuse 3") == 1, "LED 3 lit again")
    check(panel.checked("Touche 3"), "key 3 does not read as checked")
    check(panel.value("Graphique Signal COFDM") == frozen, "the trace moved while stopped")

    zoom_and_save(panel)

    panel.focus()
    panel.keys("ctrl+q")
    code = panel.wait_exit()
    check(code == 0, f"exit code {code}")


if __name__ == "__main__":
    folder = tempfile.mkdtemp(prefix="cofdm-keyboard-")
    os.chdir(folder)
    try:
        run(scenario)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
