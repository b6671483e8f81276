"""The rocker switch stops the acquisition and starts it again."""

import time

from panel_driver import check, run, wait_for


def trace_points(panel):
    return panel.value("Graphique Signal COFDM")


def scenario(panel):
    wait_for(lambda: trace_points(panel) > 0, "the first ticks")
    panel.click("Acquisition")
    wait_for(lambda: panel.value("Acquisition") == 1, "the switch to show on")

    # Stopped: nothing moves over several tick intervals.
    frozen = (trace_points(panel), panel.text("Séquence binaire porteuse 1"))
    time.sleep(0.6)
    check((trace_points(panel), panel.text("Séquence binaire porteuse 1")) == frozen,
          "the panel kept moving while stopped")

    panel.click("Acquisition")
    wait_for(lambda: panel.value("Acquisition") == 0, "the switch to show off")
    wait_for(lambda: trace_points(panel) != frozen[0], "the trace to move again")


if __name__ == "__main__":
    run(scenario)
