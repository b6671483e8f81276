#!/usr/bin/env python3
"""Installs the build tree into a staging folder the way the package does
(prefix /usr under DESTDIR) and checks the tree: exactly the expected files,
a working program, a desktop entry and metainfo that pass their validators
and agree with each other and with the project version, the scenario file
type, the manual pages and the README.

  check_install.py BUILD_DIR APP_ID VERSION PROGRAM[,PROGRAM...] SOURCE_DIR
"""

import configparser
import os
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from documentation import check_installed_documentation
from installed_tree import Failure, check, compare_trees, expected_files, main, run

MIME_NAMESPACE = "{http://www.freedesktop.org/standards/shared-mime-info}"
SCENARIO_TYPE = "application/x-cofdm-scenario"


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


def scenario_type_registered(prefix, app_id, desktop_path, metainfo_path):
    """A *.cofdm file gets the scenario type, text underneath, and the menu
    entry offers to open it, handing the program the file's path."""
    package = os.path.join(prefix, f"share/mime/packages/{app_id}.xml")
    result = run("xmllint", "--noout", package)
    check(result.returncode == 0, f"xmllint: {result.stderr}")
    root = ElementTree.parse(package).getroot()
    check(root.tag == f"{MIME_NAMESPACE}mime-info", f"{package}: root element {root.tag}")
    types = {t.get("type"): t for t in root.findall(f"{MIME_NAMESPACE}mime-type")}
    check(list(types) == [SCENARIO_TYPE], f"{package} declares {list(types)}")
    scenario = types[SCENARIO_TYPE]
    check(scenario.find(f"{MIME_NAMESPACE}comment[@{{http://www.w3.org/XML/1998/namespace}}lang='fr']")
          is not None, "the scenario type has no French comment")

    # What the desktop reads is the database update-mime-database builds from
    # the package file. It prints its complaints (an element it cannot read)
    # and exits with 0 all the same; with the folder on XDG_DATA_DIRS a good
    # file makes it print nothing.
    with tempfile.TemporaryDirectory(prefix="cofdm-mime-") as share:
        os.makedirs(os.path.join(share, "mime/packages"))
        shutil.copy(package, os.path.join(share, "mime/packages"))
        result = run("update-mime-database", os.path.join(share, "mime"),
                     env=dict(os.environ, XDG_DATA_DIRS=share))
        check(result.returncode == 0 and not (result.stdout + result.stderr).strip(),
              f"update-mime-database: {result.stdout}{result.stderr}")
        with open(os.path.join(share, "mime/globs2"), encoding="utf-8") as f:
            globs = [line.strip().split(":") for line in f if not line.startswith("#")]
        check([SCENARIO_TYPE, "*.cofdm"] in [g[1:3] for g in globs],
              f"the MIME database does not give *.cofdm the type {SCENARIO_TYPE}: {globs}")
        with open(os.path.join(share, "mime/subclasses"), encoding="utf-8") as f:
            check(f"{SCENARIO_TYPE} text/plain" in f.read().splitlines(),
                  "a scenario is not declared as text: editors would not offer to open it")

    entry = read_desktop_entry(desktop_path)
    check(SCENARIO_TYPE in entry.get("MimeType", "").split(";"),
          f"the desktop entry does not open {SCENARIO_TYPE}: MimeType={entry.get('MimeType')}")
    check(entry["Exec"].split()[1:] == ["%f"],
          f"Exec={entry['Exec']}: the program is not given the opened file's path (%f)")
    component = ElementTree.parse(metainfo_path).getroot()
    check(SCENARIO_TYPE in [m.text for m in component.findall("provides/mediatype")],
          f"the metainfo does not provide {SCENARIO_TYPE}")


def program_runs(prefix, version):
    result = run(os.path.join(prefix, "bin/cofdm-simulator"), "--version",
                 env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    check(result.returncode == 0 and result.stdout == f"cofdm-simulator {version}\n",
          f"installed program --version: {result.returncode} {result.stdout!r}")


def body():
    build, app_id, version, programs, source = sys.argv[1:6]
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
        scenario_type_registered(prefix, app_id, desktop, metainfo)
        check_installed_documentation(prefix, programs.split(","),
                                      os.path.join(source, "README.md"))
        program_runs(prefix, version)


if __name__ == "__main__":
    main(body)
