"""The "Courbe TEB" window on the real program: opened from "Canal et récepteur"
by its button "Courbe TEB…", a short sweep (0 to 6 dB of Es/N0 every 2 dB, at
most 100 000 bits a point) runs while the panel keeps ticking and its points
reach the plot. The curve is kept, the echo is set to 50 µs at 0.5 in
"Canal et récepteur" and "Lancer" runs again: the settings line follows and
the new curve comes. Both curves kept, "Enregistrer CSV…" writes them in one
file through the file dialog, each line with its settings and an error bar
around its rate."""

import os
import subprocess
import tempfile
import time

from panel_driver import check, run, wait_for, xdotool

HEADER = "snr_db;bits;errors;ber;ber_theory;ber_low;ber_high;ebn0_db;settings;raw_ber"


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


def find_any(node, name, depth=0):
    """The node named `name`, labels included (the driver's search skips them)."""
    if node is None or depth > 12:
        return None
    if node.get_name() == name:
        return node
    for i in range(node.get_child_count()):
        found = find_any(node.get_child_at_index(i), name, depth + 1)
        if found is not None:
            return found
    return None


def settings_line(frame):
    return find_any(frame, "Réglages de la mesure").get_description()


def turn(panel, receiver, receiver_window, knob, presses):
    """Gives the knob the keyboard with a click, then pages it up."""
    xdotool("windowraise", receiver_window)
    panel.click(knob, root=receiver)
    xdotool("windowfocus", "--sync", receiver_window)
    xdotool("key", "--delay", "30", *["Page_Up"] * presses)


def run_sweep(panel, frame, window, what):
    """Presses Lancer and waits for four points (the current curve is empty)."""
    xdotool("windowraise", window)
    panel.click("Lancer", root=frame)
    wait_for(lambda: panel.value("Taux d'erreur binaire", root=frame) == 4
             and panel.value("Progression", root=frame) == 1000, what, timeout=90)


def save_csv(panel, frame, window):
    folder = tempfile.mkdtemp(prefix="cofdm-ber-e2e-")
    path = os.path.join(folder, "courbes.csv")
    xdotool("windowraise", window)
    panel.click("Enregistrer CSV…", root=frame)
    wait_for(lambda: window_named("^Enregistrer la courbe TEB"), "the save dialog")
    time.sleep(0.3)  # the dialog's name field takes the keyboard once shown
    xdotool("type", "--delay", "20", path)
    xdotool("key", "Return")
    wait_for(lambda: os.path.exists(path), f"{path} written")
    with open(path, encoding="utf-8") as csv:
        return csv.read().splitlines()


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
    check(panel.value("Es/N0 minimum", root=frame) == 0, "Es/N0 minimum at 0 dB")
    check(panel.value("Es/N0 maximum", root=frame) == 20, "Es/N0 maximum at 20 dB")
    set_box(panel, frame, window, "Es/N0 maximum", "6")
    set_box(panel, frame, window, "Pas", "2")
    set_box(panel, frame, window, "Bits maximum par point", "100000")
    wait_for(lambda: panel.value("Es/N0 maximum", root=frame) == 6, "Es/N0 maximum at 6 dB")
    wait_for(lambda: panel.value("Pas", root=frame) == 2, "a step of 2 dB")
    wait_for(lambda: panel.value("Bits maximum par point", root=frame) == 100000, "100 000 bits at most")

    # First sweep, no echo.
    bits_before = panel.value("Bits reçus", root=receiver)
    run_sweep(panel, frame, window, "the first sweep complete")
    first_line = settings_line(frame)
    check("Écho 0 µs" in first_line, f"settings line of the first sweep: {first_line!r}")
    # The panel's ticks go on reaching the receiver window beside the sweep.
    wait_for(lambda: panel.value("Bits reçus", root=receiver) > bits_before, "ticks going on")
    xdotool("windowraise", window)
    panel.click("Garder la courbe", root=frame)
    wait_for(lambda: panel.value("Taux d'erreur binaire", root=frame) == 0, "the curve kept")

    # The echo changes in "Canal et récepteur"; the next sweep takes it.
    turn(panel, receiver, receiver_window, "Retard de l'écho", 5)
    wait_for(lambda: panel.value("Retard de l'écho", root=receiver) == 50, "the echo delay at 50 µs")
    turn(panel, receiver, receiver_window, "Gain de l'écho", 5)
    wait_for(lambda: abs(panel.value("Gain de l'écho", root=receiver) - 0.5) < 1e-9,
             "the echo gain at 0.5")
    run_sweep(panel, frame, window, "the second sweep complete")
    second_line = settings_line(frame)
    check("Écho 50 µs, gain 0,50" in second_line, f"settings line of the second sweep: {second_line!r}")
    print("first sweep:", first_line, "\nsecond sweep:", second_line, flush=True)
    xdotool("windowraise", window)
    panel.click("Garder la courbe", root=frame)
    wait_for(lambda: panel.value("Taux d'erreur binaire", root=frame) == 0, "the second curve kept")

    lines = save_csv(panel, frame, window)
    print("\n".join(lines), flush=True)
    check(lines[0] == HEADER, f"CSV header: {lines[:1]}")
    check(lines.count(HEADER) == 1, "one header for both curves")
    rows = [dict(zip(HEADER.split(";"), line.split(";"))) for line in lines[1:]]
    check([row["snr_db"] for row in rows] == ["0", "2", "4", "6"] * 2, f"CSV points: {lines}")
    # The kept curves in the order they were kept, each row with its settings.
    check(all("--echo-delay 0 " in row["settings"] for row in rows[:4]), "the first curve's settings")
    check(all("--echo-delay 50 --echo-gain 0.5 " in row["settings"] for row in rows[4:]),
          "the second curve's settings")
    # Every point's error bar holds its rate.
    for row in rows:
        low, ber, high = float(row["ber_low"]), float(row["ber"]), float(row["ber_high"])
        check(0 <= low <= ber <= high <= 1 and low < high, f"error bar of {row}")


if __name__ == "__main__":
    run(scenario)
