"""Keyboard only: stop the acquisition, turn both knobs, switch a carrier off
and on with the keypad, and quit with Ctrl+Q. Nothing is clicked; AT-SPI only
watches where the focus is and what the panel shows."""

from panel_driver import check, run, wait_for

MOST_TABS = 80  # from the first control round to the last, with room to spare


def tab_to(panel, name):
    """Presses Tab until `name` has the focus, as a screen reader would follow it."""
    for _ in range(MOST_TABS):
        if panel.focused(name):
            return
        panel.keys("Tab")
    raise AssertionError(f"Tab never reached {name!r}")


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

    panel.keys("ctrl+q")
    code = panel.wait_exit()
    check(code == 0, f"exit code {code}")


if __name__ == "__main__":
    run(scenario)
