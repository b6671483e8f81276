"""Channel coding on the real program: in "Canal et récepteur", with the echo
of 100 µs at gain 1 (zeros as guard) and noise at 20 dB, "Codage" turns on the
link's own coded source; the window says so, both error-rate readouts read,
and the decoded rate is below the raw one."""

from e2e_receiver import Receiver
from panel_driver import check, run, wait_for


def source_text(rx):
    """What the label "Source affichée" says (the driver's search skips labels)."""
    def walk(node, depth=0):
        if node is None or depth > 12:
            return None
        if node.get_name() == "Source affichée":
            return node
        for i in range(node.get_child_count()):
            found = walk(node.get_child_at_index(i), depth + 1)
            if found is not None:
                return found
        return None
    node = walk(rx.frame)
    return node.get_description() if node is not None else ""


def scenario(panel):
    wait_for(lambda: panel.value("Fréquence porteuse 1") == 1082, "the first tick")
    panel.click_at(*panel.window_origin())  # the pointer over the panel, for its shortcut
    panel.keys("ctrl+r")
    rx = Receiver(panel)

    rx.turn("Retard de l'écho", *["Page_Up"] * 10)
    wait_for(lambda: rx.value("Retard de l'écho") == 100, "the echo delay at 100 µs")
    rx.turn("Gain de l'écho", *["Page_Up"] * 10)
    wait_for(lambda: abs(rx.value("Gain de l'écho") - 1.0) < 1e-9, "the echo gain at 1")
    rx.click("Bruit")
    check("panneau" in source_text(rx), "the panel's symbols before coding")

    rx.click("Codage")
    wait_for(lambda: "codés" in source_text(rx), "the coded source named")
    # A frame is 64 OFDM symbols, one per tick: two frames decoded.
    wait_for(lambda: rx.value("Bits d'information") >= 2 * 1018, "two decoded frames",
             timeout=90)
    raw = rx.value("Taux d'erreur binaire")
    decoded = rx.value("TEB après décodage")
    porteuse5 = rx.value("Erreurs porteuse 5")
    others = max(rx.value(f"Erreurs porteuse {k}") for k in (1, 2, 3, 7, 8))
    print(f"raw {raw}, decoded {decoded}, carrier 5: {porteuse5}, best carriers {others}",
          flush=True)
    check(raw > 0.01, f"the notch gives raw errors: {raw}")
    check(porteuse5 > others, "the raw errors pile on carrier 5")
    check(decoded < raw, f"decoding removes errors: {decoded} against {raw}")
    check("E" in rx.text("TEB après décodage"), "the decoded rate in scientific notation")


if __name__ == "__main__":
    run(scenario)
