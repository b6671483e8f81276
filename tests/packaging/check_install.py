#!/usr/bin/env python3
"""Installs the build tree into a staging folder the way the package does
(prefix /usr under DESTDIR) and checks the tree: exactly the expected files,
a working program, a desktop entry and metainfo that pass their validators
and agree with each other and with the project version.

  check_install.py BUILD_DIR APP_ID VERSION PROGRAM[,PROGRAM...]
"""

import configparser
import os
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from installed_tree import Failure, check, compare_trees, expected_files, main, run


def installed_files(prefix):
    files = set()
    for folder, _, names in os.walk(prefix):
        for name in names:
            files.add(os.path.relpath(os.path.join(folder, name), prefix))
    return files


def read_desktop_entry(path):
    parser = configparser.RawConfigParser(strict=True)
    parser.optionxform = str  # keys are case-sensitive: Name, Name[fr]
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    check(parser.has_section("Desktop Entry"), "no [Desktop Entry] group")
    return parser["Desktop Entry"]


def validators_pass(root, desktop, metainfo):
    result = run("desktop-file-validate", desktop)
    # Hints (two main categories: Education and Science) are fine; errors and
    # warnings are not.
    complaints = [line for line in result.stdout.splitlines()
                  if ": error:" in line or ": warning:" in line]
    check(result.returncode == 0 and not complaints,
          f"desktop-file-validate: {result.stdout}{result.stderr}")
    result = run("appstreamcli", "validate", "--no-net", metainfo)
    check(result.returncode == 0, f"appstreamcli validate: {result.stdout}{result.stderr}")
    # The installed tree as a whole: the metainfo finds its desktop entry.
    result = run("appstreamcli", "validate-tree", "--no-net", root)
    check(result.returncode == 0, f"appstreamcli validate-tree: {result.stdout}{result.stderr}")


def entries_agree(prefix, app_id, version, desktop_path, metainfo_path):
    entry = read_desktop_entry(desktop_path)
    for key in ("Name", "Name[fr]", "Comment", "Comment[fr]", "Exec", "Icon"):
        check(entry.get(key), f"desktop entry has no {key}")
    check(entry["Name"] != entry["Name[fr]"], "the French name is the English one")
    categories = entry["Categories"].split(";")
    check("Education" in categories and "Science" in categories,
          f"categories {entry['Categories']}")
    program = entry["Exec"].split()[0]
    check(os.path.isfile(os.path.join(prefix, "bin", program)),
          f"Exec names {program}, which is not installed in bin/")
    check(entry["Icon"] == app_id, f"Icon={entry['Icon']}, the icon is installed as {app_id}")

    component = ElementTree.parse(metainfo_path).getroot()
    check(component.findtext("id") == app_id, f"metainfo id {component.findtext('id')}")
    check(component.findtext("launchable") == f"{app_id}.desktop", "metainfo launchable")
    check(component.find("description/p") is not None, "metainfo has no description")
    image = component.findtext("screenshots/screenshot/image") or ""
    check(image.endswith("/docs/panel.png"), f"screenshot {image!r} is not the README's")
    check(component.findtext("provides/binary") == program, "metainfo provides another binary")
    releases = [r.get("version") for r in component.findall("releases/release")]
    check(releases and releases[0] == version,
          f"newest release in the metainfo is {releases[:1]}, the project is {version}")

    icon = ElementTree.parse(os.path.join(
        prefix, f"share/icons/hicolor/scalable/apps/{app_id}.svg")).getroot()
    check(icon.tag == "{http://www.w3.org/2000/svg}svg" and icon.get("viewBox"),
          "the icon is not a scalable SVG")


def program_runs(prefix, version):
    result = run(os.path.join(prefix, "bin/cofdm-simulator"), "--version",
                 env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    check(result.returncode == 0 and result.stdout == f"cofdm-simulator {version}\n",
          f"installed program --version: {result.returncode} {result.stdout!r}")


def body():
    build, app_id, version, programs = sys.argv[1:5]
    with tempfile.TemporaryDirectory(prefix="cofdm-install-") as root:
        result = run("cmake", "--install", build, "--prefix", "/usr",
                     env=dict(os.environ, DESTDIR=root))
        check(result.returncode == 0, f"cmake --install: {result.stdout}{result.stderr}")
        prefix = os.path.join(root, "usr")
        # Walked from the root: a file installed outside the prefix counts too.
        expected = {f"usr/{path}" for path in expected_files(app_id, programs.split(","))}
        compare_trees(installed_files(root), expected, "installed tree")
        desktop = os.path.join(prefix, f"share/applications/{app_id}.desktop")
        metainfo = os.path.join(prefix, f"share/metainfo/{app_id}.metainfo.xml")
        validators_pass(root, desktop, metainfo)
        entries_agree(prefix, app_id, version, desktop, metainfo)
        program_runs(prefix, version)


if __name__ == "__main__":
    main(body)
