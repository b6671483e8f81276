"""The keypad switches carriers out of the spectrum and back, LEDs with them."""

from panel_driver import check, pixel, run, wait_for

RED = (255, 0, 0)


def red_rows(panel):
    """How many pixel rows of the spectrum plot hold some of the red trace.

    Only the left three quarters count: the legend's red line sample sits on
    the right."""
    shot = panel.screenshot()
    ox, oy = panel.window_origin()
    x, y, w, h = panel.extents("Graphique spectre")
    columns = range(x - ox, x - ox + w * 3 // 4)
    return sum(1 for row in range(y - oy, y - oy + h)
               if any(pixel(shot, col, row) == RED for col in columns))


def press(panel, key):
    panel.click(f"Touche {key}")


def scenario(panel):
    wait_for(lambda: panel.value("Graphique spectre") == 13999, "the first spectrum")
    wait_for(lambda: red_rows(panel) > 20, "a spectrum with lobes")

    press(panel, 3)
    wait_for(lambda: panel.value("Voyant porteuse 3") == 0, "LED 3 to go dark")
    check(all(panel.value(f"Voyant porteuse {k}") == 1 for k in (1, 2, 4, 5, 6, 7, 8)),
          "the other LEDs stay lit")

    for key in (1, 2, 4, 5, 6, 7, 8):
        press(panel, key)
    wait_for(lambda: all(panel.value(f"Voyant porteuse {k}") == 0 for k in range(1, 9)),
             "every LED dark")
    wait_for(lambda: red_rows(panel) <= 2, "a flat spectrum with every carrier off")
    # The bars follow the points, not the keypad.
    check(any(panel.value(f"Niveau porteuse {k}") > 0
              for k in range(1, 9)), "bars still show the carriers")

    press(panel, 3)
    wait_for(lambda: panel.value("Voyant porteuse 3") == 1, "LED 3 lit again")
    wait_for(lambda: red_rows(panel) > 10, "carrier 3's lobe back in the spectrum")


if __name__ == "__main__":
    run(scenario)
