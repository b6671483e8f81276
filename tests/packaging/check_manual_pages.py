#!/usr/bin/env python3
"""Checks each program's manual page, as built, against the program: the page
renders without a groff warning, has a whatis entry, and its OPTIONS section
mentions every option the program's --help lists (and heads no paragraph with
a long option --help has dropped).

  check_manual_pages.py PAGE_DIR PROGRAM_PATH...
"""

import os
import sys

from documentation import check_page_lists_help_options, check_whatis, render_man_page
from installed_tree import check, main, run


def body():
    page_dir, programs = sys.argv[1], [p for p in sys.argv[2:] if p]
    check(programs, "no program given")
    for path in programs:
        program = os.path.basename(path)
        page = os.path.join(page_dir, f"{program}.1")
        check(os.path.isfile(page), f"{program} has no manual page {page}")
        result = run(path, "--help", env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        check(result.returncode == 0, f"{program} --help exits with {result.returncode}")
        check_whatis(page, program)
        check_page_lists_help_options(program, result.stdout, render_man_page(page))


if __name__ == "__main__":
    main(body)
