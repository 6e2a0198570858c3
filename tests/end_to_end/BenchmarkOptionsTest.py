#!/usr/bin/env python3
"""The options of tools/benchmark, tried without its runs: each run is replaced by one that takes no time, and
OpenCV and NumPy, which only the runs use, by stand-ins, so that the test needs neither."""
import contextlib
import io
import os
import sys
import unittest
from pathlib import Path
from unittest import mock

SOURCE_TREE = Path(__file__).resolve().parents[2]
sys.modules["cv2"] = mock.MagicMock()
sys.modules["numpy"] = mock.MagicMock()
sys.path.insert(0, str(SOURCE_TREE / "tools"))
import benchmark  # noqa: E402


def run_benchmark(*arguments):
    """The exit status and what was printed, with every run quick and every target met; and the cases that ran."""
    ran = []

    def silent_run(run, output=None):
        ran.append(run.picture.width)
        run.seconds.append(1.0)
        run.mebibytes.append(100)

    def peer_run(peer):
        peer.seconds.append(1.0)

    printed = io.StringIO()
    with contextlib.ExitStack() as stack:
        stack.enter_context(mock.patch.object(benchmark.Picture, "prepare"))
        stack.enter_context(mock.patch.object(benchmark.Run, "once", silent_run))
        stack.enter_context(mock.patch.object(benchmark.Peer, "once", peer_run))
        stack.enter_context(mock.patch.object(benchmark, "time_dialog", lambda *_: ([0.05] * 5, {"here": 0.01})))
        stack.enter_context(mock.patch.object(benchmark, "largest_difference", lambda *_: 0.5))
        stack.enter_context(mock.patch.object(sys, "argv", ["tools/benchmark.py", *arguments]))
        stack.enter_context(contextlib.redirect_stdout(printed))
        stack.enter_context(contextlib.redirect_stderr(printed))
        try:
            status = benchmark.main()
        except SystemExit as exit:
            status = exit.code
    return status, printed.getvalue(), ran


class BenchmarkOptions(unittest.TestCase):
    def setUp(self):
        os.chdir(SOURCE_TREE)

    def test_refuses_a_bad_option_with_2_and_says_why(self):
        cases = [
            (["--repeat", "-1"], "'-1' is no count"),
            (["--repeat", "two"], "'two'"),
            (["--repeat", "0", "--skip-large"], "leaves nothing to measure"),
            (["8-bit radial"], "unrecognized arguments: 8-bit radial"),
        ]
        for arguments, said in cases:
            with self.subTest(arguments=arguments):
                status, printed, ran = run_benchmark(*arguments)
                self.assertEqual(status, 2)
                self.assertIn(said, printed)
                self.assertNotIn("Traceback", printed)
                self.assertEqual(ran, [])

    def test_names_the_targets_that_it_did_not_measure(self):
        cases = [
            ([], "every target met"),
            (["--repeat", "0"], "every target measured was met; not measured: the ratios and the dialog (--repeat 0)"),
            (["--skip-large"], "every target measured was met; not measured: 200 megapixels (--skip-large)"),
        ]
        for arguments, verdict in cases:
            with self.subTest(arguments=arguments):
                status, printed, _ = run_benchmark(*arguments)
                self.assertEqual(status, 0)
                self.assertEqual(printed.splitlines()[-1], verdict)

    def test_repeat_gives_the_runs_of_each_case_but_the_largest(self):
        cases = [
            (["--repeat", "0"], 0, 1),
            (["--repeat", "2", "--skip-large"], 2 * 8, 0),
            (["--repeat", "1"], 8, 1),
        ]
        for arguments, runs, largest in cases:
            with self.subTest(arguments=arguments):
                _, printed, ran = run_benchmark(*arguments)
                self.assertEqual(len(ran) - ran.count(17320), runs)
                self.assertEqual(ran.count(17320), largest)
                self.assertEqual("dialog at rest" in printed, runs > 0)

    def test_the_usage_that_it_prints_is_the_one_that_its_documents_give(self):
        status, printed, _ = run_benchmark("--help")
        self.assertEqual(status, 0)
        usage = printed.splitlines()[0].removeprefix("usage: ")
        self.assertIn(f"# usage: {usage}\n", (SOURCE_TREE / "tools/benchmark").read_text())
        self.assertIn(f"\n{usage}\n", (SOURCE_TREE / "docs/benchmarks.md").read_text())


if __name__ == "__main__":
    unittest.main()
