"""The "Canal et récepteur" window on the real program: opened from the menu by
its shortcut, it follows the ticks; an echo inside the guard leaves
interference with zeros and none with the cyclic prefix; noise at 10 dB gives
bit errors; the reset and the acquisition switch act on its counters."""

import subprocess
import time

from panel_driver import Failure, check, run, wait_for, xdotool

TITLE = "Canal et récepteur"


class Receiver:
    def __init__(self, panel):
        self.panel = panel
        self.frame = wait_for(lambda: panel._first_child_named(panel.app, TITLE),
                              "the receiver window on the accessibility bus")
        self.window = wait_for(self._find_window, "the receiver window on the screen")
        xdotool("windowraise", self.window)

    def _find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Canal et r"],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def value(self, name):
        return self.panel.value(name, root=self.frame)

    def text(self, name):
        return self.panel.text(name, root=self.frame)

    def click(self, name):
        xdotool("windowraise", self.window)
        self.panel.click(name, root=self.frame)

    def keys(self, *names):
        xdotool("windowfocus", "--sync", self.window)
        xdotool("key", "--delay", "30", *names)

    def turn(self, knob, *keys):
        """Gives the knob the keyboard with a click, then presses the keys."""
        self.click(knob)
        self.keys(*keys)

    def counts_after_change(self, least_bits):
        """Counters once at least `least_bits` bits arrived since the last change."""
        wait_for(lambda: self.value("Bits reçus") >= least_bits, f"{least_bits} bits received")
        return {name: self.value(name) for name in
                ("Bits reçus", "Erreurs binaires", "Symboles reçus", "Erreurs symbole", "EVM",
                 "Taux d'erreur binaire")}


def scenario(panel):
    wait_for(lambda: panel.value("Fréquence porteuse 1") == 1082, "the first tick")
    panel.click_at(*panel.window_origin())  # the pointer over the panel, for its shortcut
    panel.keys("ctrl+r")
    rx = Receiver(panel)

    # Clean channel: every bit right.
    clean = rx.counts_after_change(320)
    check(clean["Erreurs binaires"] == 0 and clean["EVM"] < 1e-6, f"clean channel: {clean}")
    print("clean:", clean, flush=True)

    # Echo of 20 µs at gain 0.5, inside the 28 µs guard of zeros.
    rx.turn("Retard de l'écho", "Page_Up", "Page_Up")
    wait_for(lambda: rx.value("Retard de l'écho") == 20, "the echo delay at 20 µs")
    rx.turn("Gain de l'écho", *["Page_Up"] * 5)
    wait_for(lambda: abs(rx.value("Gain de l'écho") - 0.5) < 1e-9, "the echo gain at 0.5")
    zeros = rx.counts_after_change(320)
    check(zeros["EVM"] > 1.0, f"zeros as guard leave interference: {zeros}")
    print("echo 20 µs, zeros:", zeros, flush=True)

    rx.click("préfixe cyclique")
    wait_for(lambda: rx.value("Bits reçus") < zeros["Bits reçus"], "the counts restarting")
    prefix = rx.counts_after_change(320)
    check(prefix["EVM"] < 1e-6 and prefix["Erreurs binaires"] == 0,
          f"the cyclic prefix absorbs the echo: {prefix}")
    print("echo 20 µs, cyclic prefix:", prefix, flush=True)

    # Noise at 10 dB on top.
    rx.click("Bruit")
    rx.turn("Rapport signal sur bruit", *["Page_Down"] * 10)
    wait_for(lambda: abs(rx.value("Rapport signal sur bruit") - 10) < 1e-9, "the SNR at 10 dB")
    noisy = rx.counts_after_change(2000)
    check(noisy["Erreurs binaires"] > 0 and noisy["Taux d'erreur binaire"] > 0.005,
          f"noise at 10 dB gives errors: {noisy}")
    check("E" in rx.text("Taux d'erreur binaire"), "the rate in scientific notation")
    carriers = sum(rx.value(f"Erreurs porteuse {k}") for k in range(1, 9))
    check(carriers >= noisy["Erreurs binaires"], "per-carrier errors add up")
    print("echo 20 µs, cyclic prefix, 10 dB:", noisy, flush=True)

    # Reset, then stop the acquisition: the counters freeze.
    before = rx.value("Bits reçus")
    rx.click("Remise à zéro")
    wait_for(lambda: rx.value("Bits reçus") < before, "the counters back at zero")
    xdotool("windowraise", panel.window)
    panel.click("Acquisition")
    wait_for(lambda: panel.value("Acquisition") == 1, "the acquisition stopped")
    time.sleep(0.3)  # a tick already queued may still land
    frozen = rx.value("Bits reçus")
    time.sleep(0.6)
    check(rx.value("Bits reçus") == frozen, "no tick while the acquisition is off")


if __name__ == "__main__":
    run(scenario)
