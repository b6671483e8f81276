"""Opens "Courbe TEB" from "Canal et récepteur", runs the default sweep three
times (no echo; echo 20 µs at 0.5; echo 100 µs at 0.5; zeros as guard),
keeping each curve, and saves the curve window with the three side by side
as the PNG named by COFDM_SHOT (run by scripts/screenshot-ber.sh through the
end-to-end scenario runner)."""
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
    # Room for the three curves and their legend.
    xdotool("windowsize", "--sync", window, 1200, 640)
    receiver_window = window_named("^Canal et r")

    def turn(knob, presses):
        xdotool("windowraise", receiver_window)
        panel.click(knob, root=receiver)
        xdotool("windowfocus", "--sync", receiver_window)
        xdotool("key", "--delay", "30", *["Page_Up"] * presses)

    def sweep_and_keep(what):
        xdotool("windowraise", window)
        panel.click("Lancer", root=frame)
        # The current curve is empty after each keep: points mean this sweep's.
        wait_for(lambda: panel.value("Progression", root=frame) == 1000
                 and panel.value("Taux d'erreur binaire", root=frame) > 0, what, timeout=300)
        xdotool("windowraise", window)
        panel.click("Garder la courbe", root=frame)
        wait_for(lambda: panel.value("Taux d'erreur binaire", root=frame) == 0, f"{what} kept")

    sweep_and_keep("the sweep without echo")
    turn("Retard de l'écho", 2)
    wait_for(lambda: panel.value("Retard de l'écho", root=receiver) == 20, "the echo at 20 µs")
    turn("Gain de l'écho", 5)
    wait_for(lambda: abs(panel.value("Gain de l'écho", root=receiver) - 0.5) < 1e-9, "gain 0.5")
    sweep_and_keep("the sweep with an echo of 20 µs")
    turn("Retard de l'écho", 8)
    wait_for(lambda: panel.value("Retard de l'écho", root=receiver) == 100, "the echo at 100 µs")
    sweep_and_keep("the sweep with an echo of 100 µs")
    xdotool("windowraise", window)
    xdotool("mousemove", 0, 0)
    subprocess.run(["import", "-window", window, os.environ["COFDM_SHOT"]], check=True)


if __name__ == "__main__":
    run(shot)
