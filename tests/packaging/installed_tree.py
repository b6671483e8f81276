"""What an installation of the simulator holds, shared by the install and
package checks. Paths are relative to the installation prefix."""

import subprocess
import sys


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def expected_files(app_id, programs):
    files = {f"bin/{program}" for program in programs}
    files |= {f"share/man/man1/{program}.1.gz" for program in programs}
    files |= {
        f"share/applications/{app_id}.desktop",
        f"share/icons/hicolor/scalable/apps/{app_id}.svg",
        f"share/metainfo/{app_id}.metainfo.xml",
        f"share/mime/packages/{app_id}.xml",
        "share/doc/cofdm-simulator/copyright",
        "share/doc/cofdm-simulator/README.md.gz",
    }
    return files


def run(*command, **options):
    """Runs a tool; a missing tool fails the check with its name."""
    try:
        return subprocess.run(command, capture_output=True, text=True, **options)
    except FileNotFoundError:
        raise Failure(f"{command[0]} is missing: run scripts/install-deps.sh")


def compare_trees(found, expected, where):
    missing = sorted(expected - found)
    extra = sorted(found - expected)
    check(not missing and not extra,
          f"{where}: missing {missing or 'nothing'}, unexpected {extra or 'nothing'}")


def main(body):
    try:
        body()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")
