"""The "Courbe TEB" window on the real program: opened from "Canal et récepteur"
by its button "Courbe TEB…", a short sweep (0 to 6 dB every 2 dB, at most
100 000 bits a point) runs while the panel keeps ticking, its points reach
the plot, and "Enregistrer CSV…" writes them through the file dialog."""

import os
import subprocess
import tempfile
import time

from panel_driver import check, run, wait_for, xdotool


def window_named(pattern):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def set_box(panel, frame, window, name, text):
    xdotool("windowraise", window)
    panel.click(name, root=frame)
    xdotool("key", "--delay", "30", "ctrl+a")
    xdotool("type", "--delay", "30", text)
    xdotool("key", "Return")


def scenario(panel):
    wait_for(lambda: panel.value("Fréquence porteuse 1") == 1082, "the first tick")
    panel.click_at(*panel.window_origin())
    panel.keys("ctrl+r")
    receiver = wait_for(lambda: panel._first_child_named(panel.app, "Canal et récepteur"),
                        "the receiver window")
    receiver_window = wait_for(lambda: window_named("^Canal et r"), "the receiver window on screen")
    xdotool("windowraise", receiver_window)
    panel.click("Courbe TEB…", root=receiver)

    frame = wait_for(lambda: panel._first_child_named(panel.app, "Courbe TEB"), "the Courbe TEB window")
    window = wait_for(lambda: window_named("^Courbe TEB$"), "the Courbe TEB window on screen")
    check(panel.value("SNR minimum", root=frame) == 0, "SNR minimum at 0 dB")
    check(panel.value("SNR maximum", root=frame) == 20, "SNR maximum at 20 dB")
    set_box(panel, frame, window, "SNR maximum", "6")
    set_box(panel, frame, window, "Pas", "2")
    set_box(panel, frame, window, "Bits maximum par point", "100000")
    wait_for(lambda: panel.value("SNR maximum", root=frame) == 6, "SNR maximum at 6 dB")
    wait_for(lambda: panel.value("Pas", root=frame) == 2, "a step of 2 dB")
    wait_for(lambda: panel.value("Bits maximum par point", root=frame) == 100000, "100 000 bits at most")

    bits_before = panel.value("Bits reçus", root=receiver)
    xdotool("windowraise", window)
    panel.click("Lancer", root=frame)
    wait_for(lambda: panel.value("Progression", root=frame) == 1000, "the sweep complete", timeout=60)
    check(panel.value("Taux d'erreur binaire", root=frame) == 4, "four measured points on the plot")
    # The panel's ticks go on reaching the receiver window beside the sweep.
    wait_for(lambda: panel.value("Bits reçus", root=receiver) > bits_before, "ticks going on")

    folder = tempfile.mkdtemp(prefix="cofdm-ber-e2e-")
    path = os.path.join(folder, "courbe.csv")
    xdotool("windowraise", window)
    panel.click("Enregistrer CSV…", root=frame)
    wait_for(lambda: window_named("^Enregistrer la courbe TEB"), "the save dialog")
    time.sleep(0.3)  # the dialog's name field takes the keyboard once shown
    xdotool("type", "--delay", "20", path)
    xdotool("key", "Return")
    wait_for(lambda: os.path.exists(path), f"{path} written")
    with open(path, encoding="utf-8") as csv:
        lines = csv.read().splitlines()
    check(lines[0] == "snr_db;bits;errors;ber;ber_theory;ber_low;ber_high;ebn0_db;settings;raw_ber",
          f"CSV header: {lines[:1]}")
    check([line.split(";")[0] for line in lines[1:]] == ["0", "2", "4", "6"], f"CSV points: {lines}")
    print("\n".join(lines), flush=True)


if __name__ == "__main__":
    run(scenario)
