#!/usr/bin/env python3
"""Builds the Debian package from the build tree in a scratch folder and
checks it with dpkg-deb: its name and version, that its dependencies were
computed and cover every library the program links, what it recommends, and
that it holds exactly the installed tree with sane owners and modes, and
that its manual pages and README are readable once unpacked.

  check_deb.py BUILD_DIR APP_ID VERSION PROGRAM[,PROGRAM...] SOURCE_DIR
"""

import glob
import os
import re
import sys
import tempfile

from documentation import check_installed_documentation
from installed_tree import Failure, check, compare_trees, expected_files, main, run


def field(deb, name):
    result = run("dpkg-deb", "-f", deb, name)
    check(result.returncode == 0, f"dpkg-deb -f {name}: {result.stderr}")
    return result.stdout.strip()


def relations(text):
    """'a (>= 1), b | c' -> {'a': '(>= 1)', 'b': '', 'c': ''}"""
    found = {}
    if not text:
        return found
    for alternative in re.split(r"[,|]", text):
        match = re.match(r"\s*([a-z0-9][a-z0-9+.-]*)(?::\w+)?\s*(\(.*\))?\s*$", alternative)
        check(match, f"cannot read the relation {alternative!r}")
        found[match.group(1)] = match.group(2) or ""
    return found


def packages_of_linked_libraries(program):
    """The Debian packages holding the libraries the program names as NEEDED."""
    needed = re.findall(r"NEEDED\s+(\S+)", run("objdump", "-p", program).stdout)
    check(needed, f"objdump found no NEEDED library in {program}")
    resolved = dict(re.findall(r"^\s*(\S+) => (/\S+)", run("ldd", program).stdout, re.M))
    packages = set()
    for library in needed:
        check(library in resolved, f"ldd does not resolve {library}")
        owner = run("dpkg-query", "-S", os.path.realpath(resolved[library]))
        if owner.returncode != 0:
            owner = run("dpkg-query", "-S", resolved[library])
        check(owner.returncode == 0, f"no Debian package holds {resolved[library]}")
        packages.add(owner.stdout.split(":")[0])
    return packages


def body():
    build, app_id, version, programs, source = sys.argv[1:6]
    with tempfile.TemporaryDirectory(prefix="cofdm-deb-") as scratch:
        # -B keeps CPack's staging and the package out of the build tree.
        result = run("cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
                     "-B", scratch)
        check(result.returncode == 0, f"cpack: {result.stdout}{result.stderr}")
        architecture = run("dpkg", "--print-architecture").stdout.strip()
        debs = glob.glob(os.path.join(scratch, "*.deb"))
        name = f"cofdm-simulator_{version}_{architecture}.deb"
        check([os.path.basename(d) for d in debs] == [name], f"packages built: {debs}")
        deb = debs[0]

        check(field(deb, "Package") == "cofdm-simulator", "package name")
        check(field(deb, "Version") == version, "package version")
        check(field(deb, "Architecture") == architecture, "package architecture")

        depends = relations(field(deb, "Depends"))
        for package, constraint in depends.items():
            # dpkg-shlibdeps writes a minimum version for every library.
            check(not re.match(r"lib(a|ub|t|l)san", package),
                  f"Depends on the sanitizer runtime {package}: not a Release build")
            check(constraint.startswith("(>="), f"Depends: {package} {constraint}: not computed")
        recommends = relations(field(deb, "Recommends"))
        for package in ("fonts-wine", "qt6-translations-l10n"):
            check(package in recommends, f"Recommends lacks {package}")
            check(package not in depends, f"{package} is a hard dependency")

        listing = run("dpkg-deb", "-c", deb).stdout.splitlines()
        entries = [line.split(None, 5) for line in listing]
        files = {e[5][len("./usr/"):] for e in entries if not e[0].startswith("d")}
        compare_trees(files, expected_files(app_id, programs.split(",")), "package contents")
        check(all(e[5].startswith("./usr/") for e in entries), "a path outside /usr")
        for mode, owner, *_, path in entries:
            check(owner == "root/root", f"{path} belongs to {owner}")
            if mode.startswith("d"):
                wanted = "drwxr-xr-x"
            elif path.startswith("./usr/bin/"):
                wanted = "-rwxr-xr-x"
            else:
                wanted = "-rw-r--r--"
            check(mode == wanted, f"{path} has mode {mode}, not {wanted}")

        unpacked = os.path.join(scratch, "unpacked")
        check(run("dpkg-deb", "-x", deb, unpacked).returncode == 0, "dpkg-deb -x")
        check_installed_documentation(os.path.join(unpacked, "usr"), programs.split(","),
                                      os.path.join(source, "README.md"))
        for program in programs.split(","):
            binary = os.path.join(unpacked, "usr/bin", program)
            dynamic = run("objdump", "-p", binary).stdout
            check(not re.search(r"R(UN)?PATH", dynamic),
                  f"{program} keeps a library path of the build tree")
            missing = packages_of_linked_libraries(binary) - set(depends)
            check(not missing, f"{program} links libraries of {sorted(missing)}, not in Depends")


if __name__ == "__main__":
    main(body)
