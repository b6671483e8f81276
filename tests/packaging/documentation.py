"""The documentation an installation holds, checked the way a reader meets it:
manual pages through man(1) with every groff warning on, and the option lists
of the programs' --help compared with their pages."""

import gzip
import os
import re

from installed_tree import check, run

# What man prints for the hyphens and minus signs of a page, back to ASCII.
_DASHES = str.maketrans({"\u2010": "-", "\u2011": "-", "\u2212": "-"})
_OPTION = re.compile(r"(?<![\w-])(--?[A-Za-z][\w-]*)")


def check_reproducible_gzip(path):
    """gzip -9n: no file name and no time stamp in the header, so the file
    depends on its content only (Debian's policy for man pages and docs)."""
    with open(path, "rb") as f:
        header = f.read(10)
    check(header[:2] == b"\x1f\x8b", f"{path} is not gzip-compressed")
    check(not header[3] & 0x08, f"{path} keeps the original file name (gzip without -n)")
    check(header[4:8] == b"\0\0\0\0", f"{path} keeps a time stamp (gzip without -n)")


def render_man_page(path):
    """The page as man shows it on an 80-column terminal, as plain text; any
    groff warning (undefined macro, bad escape, unbreakable line) fails."""
    environment = dict(os.environ, MANWIDTH="80", MANPAGER="cat", PAGER="cat", LC_ALL="C.UTF-8")
    environment.pop("MAN_KEEP_FORMATTING", None)
    result = run("man", "--local-file", "--warnings=w", path, env=environment)
    check(result.returncode == 0, f"man -l {path}: {result.stderr}")
    check(not result.stderr.strip(), f"man -l --warnings {path}:\n{result.stderr}")
    return result.stdout.translate(_DASHES)


def check_whatis(path, program):
    """The NAME line that mandb indexes for whatis and apropos."""
    result = run("lexgrog", path)
    match = re.search(r': "(\S+) - (.+)"$', result.stdout.strip())
    check(result.returncode == 0 and match and match.group(1) == program,
          f"lexgrog {path}: no whatis entry for {program}: {result.stdout}{result.stderr}")


def section(text, heading):
    """The lines of one section of a rendered page (headings start a line)."""
    lines = text.splitlines()
    check(heading in lines, f"the page has no {heading} section")
    start = lines.index(heading) + 1
    end = next((i for i in range(start, len(lines)) if lines[i][:1].isalpha()), len(lines))
    return lines[start:end]


def help_options(help_text):
    """Every option --help lists: the options that open an indented line
    ("  -h, --help   ...", "  --snr MIN:MAX:STEP   ...")."""
    options = set()
    for line in help_text.splitlines():
        match = re.match(r"\s+(--?[A-Za-z][\w-]*(?:,\s*--?[A-Za-z][\w-]*)*)", line)
        if match:
            options.update(_OPTION.findall(match.group(1)))
    return options


def page_options(options_section):
    """Every option mentioned in a page's OPTIONS section, and the long ones
    that head a paragraph (the tag of a .TP, at the section's indent)."""
    mentioned, headed = set(), set()
    for line in options_section:
        mentioned.update(_OPTION.findall(line))
        if re.match(r" {7}-", line):
            tag = re.split(r"\s{2,}", line.strip())[0]
            headed.update(o for o in _OPTION.findall(tag) if o.startswith("--"))
    return mentioned, headed


def check_page_lists_help_options(program, help_text, page_text):
    """A new option in --help needs its paragraph in the page, and an option
    the program dropped or renamed must leave the page."""
    listed = help_options(help_text)
    check(listed, f"found no option in {program} --help")
    mentioned, headed = page_options(section(page_text, "OPTIONS"))
    missing = sorted(listed - mentioned)
    check(not missing, f"{program} --help lists {missing}, which its manual page does not mention")
    stale = sorted(headed - listed)
    check(not stale, f"the manual page of {program} describes {stale}, which --help does not list")


def read_gzip_text(path):
    with gzip.open(path, "rt", encoding="utf-8") as f:
        return f.read()


def check_installed_documentation(prefix, programs, readme):
    """Under an installation prefix: a manual page for each program that man
    renders cleanly, and the README as in the repository; all gzip -9n."""
    for program in programs:
        page = os.path.join(prefix, f"share/man/man1/{program}.1.gz")
        check_reproducible_gzip(page)
        check_whatis(page, program)
        render_man_page(page)
    installed = os.path.join(prefix, "share/doc/cofdm-simulator/README.md.gz")
    check_reproducible_gzip(installed)
    with open(readme, encoding="utf-8") as f:
        check(read_gzip_text(installed) == f.read(), f"{installed} is not the repository's {readme}")
