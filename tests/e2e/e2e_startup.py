"""Start-up: the window, its controls, and the readouts of the first ticks."""

import subprocess

from panel_driver import TITLE, check, run, wait_for

DEFAULT_FREQUENCIES = [1082, 2164, 3246, 4329, 5411, 6493, 7575, 8658]


def scenario(panel):
    info = subprocess.run(["xwininfo", "-id", panel.window], capture_output=True, text=True,
                          check=True).stdout
    check(f'"{TITLE}"' in info, "window caption")
    fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    check(int(fields["Width"]) == 1258, f"window width {fields['Width']}")
    check(622 < int(fields["Height"]) < 622 + 60, f"client area plus menu bar: {fields['Height']}")
    check(panel.window_origin() == (0, 0), f"window placed at {panel.window_origin()}")

    # Settings the ticks never touch keep their start-up state.
    for k in range(1, 9):
        check(panel.value(f"Voyant porteuse {k}") == 1, f"LED {k} lit at start")
        check(panel.edit_text(f"Sélecteur porteuse {k}") == f"séquence {k}", f"selector {k} text")
    check(panel.value("Acquisition") == 0, "switch off at start")
    check(panel.value("Période symbole") == 896, "symbol period knob")
    check(panel.value("Période de garde") == 28, "guard period knob")

    # The first tick fills the readouts from the default knobs.
    for k, expected in enumerate(DEFAULT_FREQUENCIES, start=1):
        wait_for(lambda: panel.value(f"Fréquence porteuse {k}") == expected,
                 f"carrier {k} at {expected} Hz")
    wait_for(lambda: round(panel.value("Débit par porteuse")) == 4329, "bit rate per carrier")
    wait_for(lambda: round(panel.value("Débit total")) == 34632, "total bit rate")

    # Random mode: the patterns move from tick to tick.
    seen = set()
    wait_for(lambda: seen.add(panel.text("Séquence binaire porteuse 1")) or len(seen) >= 3,
             "three different patterns on carrier 1")
    check(all(len(t) == 4 and set(t) <= {"0", "1"} for t in seen), f"bit patterns shown: {seen}")
    wait_for(lambda: panel.value("Graphique Signal COFDM") > 0, "points on the time plot")
    check(panel.value("Graphique spectre") == 13999, "spectrum points")


if __name__ == "__main__":
    run(scenario)
