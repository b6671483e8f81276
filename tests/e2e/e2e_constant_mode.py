"""Constant mode: typed patterns drive their carrier; a wrong text is marked, never a dialog."""

from panel_driver import check, pixel, run, wait_for

HINT = "Motif attendu : quatre chiffres 0 ou 1, par exemple 0101"


def type_into(panel, selector, text):
    x, y, w, h = panel.extents(selector)
    panel.click_at(x + w // 3, y + h // 2)  # the text, not the drop-down arrow
    panel.keys("ctrl+a", "BackSpace")
    panel.type(text)


def red_pixels(panel, selector):
    shot = panel.screenshot()
    ox, oy = panel.window_origin()
    x, y, w, h = panel.extents(selector)
    return sum(1 for row in range(y - oy, y - oy + h) for col in range(x - ox, x - ox + w)
               if pixel(shot, col, row)[0] > 180 and max(pixel(shot, col, row)[1:]) < 90)


def only_the_main_window(panel):
    tops = panel.top_levels()
    return len(tops) == 1 and tops[0][0] == "frame"


def scenario(panel):
    panel.click("séquence binaire constante")
    for k in range(1, 9):
        wait_for(lambda: panel.edit_text(f"Sélecteur porteuse {k}") == "0000", f"selector {k} at 0000")
        wait_for(lambda: panel.text(f"Séquence binaire porteuse {k}") == "0000", f"bits {k} at 0000")

    type_into(panel, "Sélecteur porteuse 3", "0101")
    wait_for(lambda: panel.text("Séquence binaire porteuse 3") == "0101", "carrier 3 bits 0101")
    wait_for(lambda: abs(panel.value("Partie réelle porteuse 3") - 0.3) < 1e-9, "real part 0.3")
    wait_for(lambda: abs(panel.value("Partie imaginaire porteuse 3") + 1.0) < 1e-9, "imaginary -1")

    type_into(panel, "Sélecteur porteuse 2", "abc")
    wait_for(lambda: panel.text("Sélecteur porteuse 2") == HINT, "the hint on selector 2")
    wait_for(lambda: red_pixels(panel, "Sélecteur porteuse 2") > 20, "red text in selector 2")
    check(only_the_main_window(panel), f"no dialog: {panel.top_levels()}")
    check(panel.text("Séquence binaire porteuse 2") == "0000", "bits 2 keep 0000")
    check(abs(panel.value("Partie réelle porteuse 2") + 0.3) < 1e-9, "carrier 2 keeps its point")

    type_into(panel, "Sélecteur porteuse 2", "1111")
    wait_for(lambda: panel.text("Sélecteur porteuse 2") == "", "the hint gone")
    wait_for(lambda: red_pixels(panel, "Sélecteur porteuse 2") == 0, "selector 2 back to black")
    wait_for(lambda: abs(panel.value("Partie réelle porteuse 2") - 1.0) < 1e-9, "carrier 2 real part at 1.0")
    check(only_the_main_window(panel), f"still no dialog: {panel.top_levels()}")


if __name__ == "__main__":
    run(scenario)
