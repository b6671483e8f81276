"""A step of the symbol-period knob moves every carrier frequency."""

from panel_driver import run, wait_for


def frequencies(panel):
    return [panel.value(f"Fréquence porteuse {k}") for k in range(1, 9)]


def scenario(panel):
    wait_for(lambda: frequencies(panel)[0] == 1082, "the first tick")
    # A click without dragging only gives the knob the keyboard.
    panel.click("Période symbole")
    panel.keys("Page_Up")
    wait_for(lambda: panel.value("Période symbole") == 897, "the knob at 897")
    # T = 897 + 28 = 925 microseconds.
    wait_for(lambda: frequencies(panel) == [1081, 2162, 3243, 4324, 5405, 6486, 7567, 8648],
             "frequencies for T = 925")
    panel.keys("Home")
    wait_for(lambda: panel.value("Période symbole") == 600, "the knob at its minimum")
    wait_for(lambda: frequencies(panel)[0] == 1592, "carrier 1 at 1592 Hz for T = 628")


if __name__ == "__main__":
    run(scenario)
