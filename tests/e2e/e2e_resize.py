"""The window resized without a window manager, as on a big screen and on a
projector: the whole panel stays visible and every control grows or shrinks
by one factor. COFDM_E2E_SHOTS=<folder> keeps a screenshot of each size."""

import os

from panel_driver import check, run, wait_for, xdotool

DESIGN = (1258, 622)
CONTROLS = ["Période symbole", "Période de garde", "Acquisition", "Choix des porteuses",
            "Voyants des porteuses", "Niveaux des porteuses", "Graphique Signal COFDM",
            "Graphique spectre", "Débit par porteuse", "Débit total", "Choix signal binaire"] + \
           [f"Fréquence porteuse {k}" for k in range(1, 9)] + \
           [f"Sélecteur porteuse {k}" for k in range(1, 9)]
SIZES = [(1600, 900), (1024, 768), (1258, None)]  # None: back to the designed height


def extents(panel):
    return {name: panel.extents(name) for name in CONTROLS}


def shot(panel, label):
    folder = os.environ.get("COFDM_E2E_SHOTS")
    if folder:
        panel.save_screenshot(os.path.join(folder, f"a11y-{label}.png"))


def scenario(panel):
    wait_for(lambda: panel.value("Graphique Signal COFDM") > 0, "the first ticks")
    width, height = panel.window_size()
    menu = height - DESIGN[1]
    check(width == DESIGN[0] and 0 < menu < 60, f"start size {width} x {height}")
    designed = extents(panel)
    shot(panel, f"{width}x{height}")

    for w, h in SIZES:
        h = h or DESIGN[1] + menu
        xdotool("windowsize", panel.window, w, h)
        wait_for(lambda: panel.window_size() == (w, h), f"the window at {w} x {h}")
        scale = min(w / DESIGN[0], (h - menu) / DESIGN[1])
        knob_width = designed["Période symbole"][2] * scale
        wait_for(lambda: abs(panel.extents("Période symbole")[2] - knob_width) <= 1.5,
                 f"the panel laid out at scale {scale:.3f}")
        ox, oy = panel.window_origin()
        now = extents(panel)
        for name, (x, y, cw, ch) in now.items():
            # Visible: inside the window's client area, below the menu bar.
            check(ox <= x and x + cw <= ox + w and oy + menu <= y and y + ch <= oy + h,
                  f"{name} at {x},{y} {cw}x{ch} outside the {w}x{h} window")
            if name.startswith("Sélecteur"):
                continue  # the selector's text field: its size is the combo box's own business
            _, _, dw, dh = designed[name]
            check(abs(cw - dw * scale) <= 1.5 and abs(ch - dh * scale) <= 1.5,
                  f"{name}: {cw}x{ch}, expected {dw * scale:.1f}x{dh * scale:.1f}")
        # Even margins: as much room left of the time plot as right of the radio group.
        left = now["Graphique Signal COFDM"][0] - ox - designed["Graphique Signal COFDM"][0] * scale
        x, _, cw, _ = now["Choix signal binaire"]
        dx, _, dcw, _ = designed["Choix signal binaire"]
        right = ox + w - (x + cw) - (DESIGN[0] - dx - dcw) * scale
        check(abs(left - right) <= 3, f"margins {left:.1f} left and {right:.1f} right")
        shot(panel, f"{w}x{h}")
    check(extents(panel) == designed, "back at the designed size, every control where it was")


if __name__ == "__main__":
    run(scenario)
