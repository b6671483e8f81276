"""Opens "Courbe TEB" from "Canal et récepteur", runs the default sweep and
saves the curve window as the PNG named by COFDM_SHOT (run by
scripts/screenshot-ber.sh through the end-to-end scenario runner)."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from panel_driver import run, wait_for, xdotool  # noqa: E402


def window_named(pattern):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def shot(panel):
    wait_for(lambda: panel.value("Fréquence porteuse 1") == 1082, "the first tick")
    panel.click_at(*panel.window_origin())
    panel.keys("ctrl+r")
    receiver = wait_for(lambda: panel._first_child_named(panel.app, "Canal et récepteur"), "receiver")
    xdotool("windowraise", wait_for(lambda: window_named("^Canal et r"), "receiver on screen"))
    panel.click("Courbe TEB…", root=receiver)
    frame = wait_for(lambda: panel._first_child_named(panel.app, "Courbe TEB"), "Courbe TEB")
    window = wait_for(lambda: window_named("^Courbe TEB$"), "Courbe TEB on screen")
    xdotool("windowraise", window)
    panel.click("Lancer", root=frame)
    wait_for(lambda: panel.value("Progression", root=frame) == 1000, "the sweep", timeout=120)
    xdotool("mousemove", 0, 0)
    subprocess.run(["import", "-window", window, os.environ["COFDM_SHOT"]], check=True)


if __name__ == "__main__":
    run(shot)
