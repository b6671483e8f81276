#!/usr/bin/env python3
"""cofdm-ber run as a process: exit codes, what goes to stdout and stderr,
the same table for any number of workers and for a range split in two."""
import os
import shlex
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None


def run(*arguments):
    return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, timeout=300)


QUICK = ["--errors", "200", "--max-bits", "2e6", "--echo-delay", "40", "--echo-gain", "0.3"]


class CommandLine(unittest.TestCase):
    def test_bad_arguments_exit_2_with_one_line_and_no_table(self):
        cases = [
            (["--bogus"], "unknown option"),
            (["--snr", "10:0:1"], "above the maximum"),
            (["--snr", "0:10:0"], "step must be above 0"),
            (["--snr", "0:10:-2"], "step must be above 0"),
            (["--errors", "many"], "expects a number"),
            (["--max-bits", "1e7x"], "expects a number"),
            (["--echo-gain", "2"], "between 0 and 1"),
            (["--guard", "prefix"], "cp or zeros"),
            (["--threads"], "needs a value"),
            (["--snr", "0:101:1"], "between -50 and 100"),
            (["--snr", ":5:1"], "expects a number, not ''"),
            (["--carriers", "1111011"], "eight 0 or 1"),
            (["--carriers", "00000000"], "no carrier is on"),
            (["--axis", "ebno"], "esn0 or ebn0"),
            (["--no-normalise=yes"], "unknown option"),
            (["--code", "4/5"], "--code expects none, 1/2"),
            (["--no-interleave=no"], "unknown option"),
            (["--constellation", "Gray"], "panel or gray"),
            (["--weight", "both"], "noise or interference"),
            (["--blocks", "4:1"], "is after the last"),
            (["--merge"], "needs part files"),
            (["--merge", "/nonexistent/part"], "cannot read the part file"),
        ]
        for arguments, reason in cases:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertIn(reason, result.stderr)
                self.assertTrue(result.stderr.startswith("cofdm-ber: "))
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)

    def test_help_and_version(self):
        result = run("--help")
        self.assertEqual(result.returncode, 0)
        self.assertIn("--snr MIN:MAX:STEP", result.stdout)
        self.assertEqual(result.stderr, "")
        result = run("--version")
        self.assertEqual(result.returncode, 0)
        self.assertRegex(result.stdout, r"^cofdm-ber \d+\.\d+")

    def test_table_and_no_progress_bar_off_a_terminal(self):
        result = run("--snr", "0:6:2", *QUICK)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, "")
        lines = result.stdout.splitlines()
        self.assertEqual(lines[0],
                         "snr_db;bits;errors;ber;ber_theory;ber_low;ber_high;ebn0_db;settings;raw_ber")
        self.assertEqual([line.split(";")[0] for line in lines[1:]], ["0", "2", "4", "6"])
        for line in lines[1:]:
            snr, bits, errors, ber, theory, low, high, ebn0, settings, raw = line.split(";")
            self.assertEqual(raw, ber)  # uncoded: nothing is decoded
            self.assertLessEqual(float(low), float(ber))
            self.assertLessEqual(float(ber), float(high))
            # Zeros as guard: Eb/N0 = Es/N0 - 10 log10(4).
            self.assertAlmostEqual(float(ebn0), float(snr) - 6.020599913, places=6)
            self.assertIn("--echo-delay 40 --echo-gain 0.3", settings)
            self.assertAlmostEqual(float(ber), int(errors) / int(bits), delta=1e-6 * float(ber))
            self.assertGreater(float(theory), 0.0)
            self.assertNotIn(",", line)

    def test_same_table_with_1_2_and_4_workers(self):
        tables = {threads: run("--snr", "0:14:2", *QUICK, "--threads", str(threads)).stdout
                  for threads in (1, 2, 4)}
        self.assertGreater(len(tables[1].splitlines()), 1)
        self.assertEqual(tables[2], tables[1])
        self.assertEqual(tables[4], tables[1])

    def test_settings_column_runs_the_row_again(self):
        table = run("--snr", "4:8:4", "--carriers", "11110111", "--guard", "cp", *QUICK).stdout
        rows = table.splitlines()[1:]
        self.assertEqual(len(rows), 2)
        for row in rows:
            again = run(*row.split(";")[-2].split()).stdout.splitlines()
            self.assertEqual(again[1:], [row])

    def test_eb_n0_axis_reads_the_range_in_eb_n0_and_splits_alike(self):
        whole = run("--axis", "ebn0", "--snr", "0:6:2", "--guard", "cp", *QUICK).stdout.splitlines()
        low = run("--axis", "ebn0", "--snr", "0:2:2", "--guard", "cp", *QUICK).stdout.splitlines()
        high = run("--axis", "ebn0", "--snr", "4:6:2", "--guard", "cp", *QUICK).stdout.splitlines()
        self.assertEqual(low + high[1:], whole)
        # Cyclic prefix at the default timing: Es/N0 = Eb/N0 + 10 log10(4) - 10 log10(924 / 896).
        for line, ebn0 in zip(whole[1:], (0, 2, 4, 6)):
            snr, _, _, _, _, _, _, written, _, _ = line.split(";")
            self.assertEqual(float(written), ebn0)
            self.assertAlmostEqual(float(snr), ebn0 + 6.020599913 - 0.133639616, places=6)

    def test_split_range_gives_the_lines_of_one_run(self):
        whole = run("--snr", "0:20:1", "--seed", "3").stdout.splitlines()
        low = run("--snr", "0:10:1", "--seed", "3").stdout.splitlines()
        high = run("--snr", "11:20:1", "--seed", "3").stdout.splitlines()
        self.assertEqual(len(whole), 22)
        self.assertEqual(low + high[1:], whole)


CODED = ["--snr", "2:6:1", "--axis", "ebn0", "--code", "1/2", "--constellation", "gray",
         "--errors", "1500", "--max-bits", "5e5", "--echo-delay", "30", "--echo-gain", "0.5"]


class Parts(unittest.TestCase):
    """--blocks and --merge: a sweep cut into parts at odd block boundaries,
    run through GNU parallel, merges into exactly the table of one run; parts
    that do not make one run are refused with the reason."""

    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.addCleanup(self.directory.cleanup)

    def part(self, name, blocks, arguments=CODED):
        path = os.path.join(self.directory.name, name)
        result = run(*arguments, "--blocks", blocks)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(path, "w") as out:
            out.write(result.stdout)
        return path

    def test_gnu_parallel_parts_merge_into_one_run(self):
        one = run(*CODED)
        self.assertEqual(one.returncode, 0)
        # Points that stop in block 0, in block 1 (inside the part 1:2, on
        # the error target) and at the bit limit in block 7 (5e5 bits is 492
        # frames); the parts end at odd places and come in any order.
        ranges = ["0:0", "1:2", "3:3", "4:9"]
        parts = [os.path.join(self.directory.name, "part.%d" % i) for i in range(len(ranges))]
        command = " ".join(shlex.quote(a) for a in [PROGRAM, *CODED, "--threads", "1"])
        result = subprocess.run(
            ["parallel", "--will-cite", "-j", "2", "--link",
             command + " --blocks {1} > {2}", ":::", *ranges, ":::", *parts],
            capture_output=True, text=True, timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr)
        merged = run("--merge", *reversed(parts))
        self.assertEqual(merged.returncode, 0, merged.stderr)
        self.assertEqual(merged.stdout, one.stdout)
        self.assertGreater(len(one.stdout.splitlines()), 3)

    def test_parts_that_are_not_one_run_are_refused(self):
        a = self.part("a", "0:1")
        b = self.part("b", "2:3")
        c = self.part("c", "3:9")
        d = self.part("d", "4:9")
        other = self.part("other", "2:9", [*CODED, "--seed", "2"])
        garbage = os.path.join(self.directory.name, "garbage")
        with open(garbage, "w") as out:
            out.write("snr_db;bits\n")
        for files, reason in [
            ([a, other], "different settings"),
            ([a, d], "blocks 2 to 3 are in no part"),
            ([b, d], "blocks 0 to 1 are in no part"),
            ([a, b, c], "repeats blocks 3 to 3"),
            ([a], "which no part holds"),
            ([a, garbage], "not a cofdm-ber part file"),
        ]:
            with self.subTest(files=[os.path.basename(f) for f in files]):
                result = run("--merge", *files)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertIn(reason, result.stderr)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
