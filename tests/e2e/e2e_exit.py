"""The menu's exit ends the program with exit code 0."""

from panel_driver import check, run, wait_for


def scenario(panel):
    wait_for(lambda: panel.value("Graphique Signal COFDM") > 0, "the first ticks")
    panel.click("file")
    panel.click("exit", root=panel.app)  # the open menu is a window of its own
    code = panel.wait_exit()
    check(code == 0, f"exit code {code}")


if __name__ == "__main__":
    run(scenario)
