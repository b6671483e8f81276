"""A screen reader's view: the keypad's keys by name with their state, every
plot toolbar button by its French name under its plot, each knob's value with
its unit, and the acquisition state from the switch."""

from panel_driver import Atspi, check, run, wait_for

HIDDEN_KEYS = ("Touche 0", "Touche 9", "Touche étoile", "Touche dièse")
PLOTS = ("Graphique Signal COFDM", "Graphique spectre")
TOOLBAR_BUTTONS = ("Reprendre", "Pause", "Mode axes (glisser pour déplacer, molette pour zoomer)",
                   "Zoom avant", "Zoom arrière", "Zoom rectangle", "Curseur", "Modifier…",
                   "Copier l'image", "Enregistrer…", "Imprimer…")


def scenario(panel):
    wait_for(lambda: panel.value("Graphique Signal COFDM") > 0, "the first ticks")

    pad = panel.find("Choix des porteuses")
    names = [pad.get_child_at_index(i).get_name() for i in range(pad.get_child_count())]
    check(names == [f"Touche {k}" for k in range(1, 9)], f"keypad keys: {names}")
    check(not set(HIDDEN_KEYS) & set(names), "a hidden key is exposed")
    for k in range(1, 9):
        key = panel.find(f"Touche {k}", root=pad)
        states = key.get_state_set()
        check(key.get_role() in (Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON),
              f"key {k} role {key.get_role_name()}")
        check(states.contains(Atspi.StateType.CHECKED), f"key {k}: carrier on but not checked")
        check(panel.find(f"Touche {k}", root=pad).get_description() == str(k), f"key {k} caption")

    # Every toolbar button of both plots, in its own plot, by its tooltip's name.
    for plot_name in PLOTS:
        plot = panel.find(plot_name)
        _, _, plot_width, _ = panel.extents(plot_name)
        for name in TOOLBAR_BUTTONS:
            button = panel.find(name, root=plot)
            check(button.get_role() in (Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON,
                                        Atspi.Role.CHECK_BOX),
                  f"{plot_name} / {name}: role {button.get_role_name()}")
            check(button.get_state_set().contains(Atspi.StateType.FOCUSABLE),
                  f"{plot_name} / {name} is not focusable")
            check(button.get_description() == name, f"{plot_name} / {name}: tooltip "
                  f"{button.get_description()!r}")
            box = button.get_extents(Atspi.CoordType.SCREEN)
            px, py, _, _ = panel.extents(plot_name)
            check(px <= box.x and box.x + box.width <= px + plot_width and box.y >= py,
                  f"{plot_name} / {name} lies outside its plot")

    # Knobs: the value with its unit, and the number.
    check(panel.text("Période symbole") == "896,0 µs", panel.text("Période symbole"))
    check(panel.text("Période de garde") == "28,0 µs", panel.text("Période de garde"))
    check(panel.value("Période symbole") == 896, "symbol period value")
    check(panel.value("Période de garde") == 28, "guard period value")

    # The switch tells the acquisition's state, both ways.
    check(panel.text("Acquisition") == "acquisition en cours", panel.text("Acquisition"))
    panel.click("Acquisition")
    wait_for(lambda: panel.text("Acquisition") == "acquisition arrêtée", "the acquisition stopped")
    panel.click("Acquisition")
    wait_for(lambda: panel.text("Acquisition") == "acquisition en cours", "the acquisition running")

    # A key's state follows its carrier.
    panel.click("Touche 5", root=pad)
    wait_for(lambda: not panel.checked("Touche 5", root=pad), "key 5 unchecked with carrier 5 off")
    check(panel.value("Voyant porteuse 5") == 0, "LED 5 dark")
    panel.click("Touche 5", root=pad)
    wait_for(lambda: panel.checked("Touche 5", root=pad), "key 5 checked again")


if __name__ == "__main__":
    run(scenario)
