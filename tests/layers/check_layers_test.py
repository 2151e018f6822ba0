#!/usr/bin/env python3
# scripts/check-layers on small trees: it names each include that goes up or across the
# layers, the run's header outside the run and the front ends, and a bare project include, and
# passes what the layering allows.
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "check-layers")

# Headers every tree holds, so that rooted includes name real files.
HEADERS = [
    "src/convert/text/ascii.h",
    "src/convert/files/line_writer.h",
    "src/convert/entries/playlist_names.h",
    "src/convert/findings/run_findings.h",
    "src/convert/formats/playlist_format.h",
    "src/convert/run/conversion_run.h",
    "src/settings/settings.h",
    "src/cli/messages.h",
    "tests/support/temp_folder.h",
]


def check(files):
    """The check's exit code and the lines it printed, over HEADERS and `files` (path: text)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**{h: "#pragma once\n" for h in HEADERS}, **files}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as out:
                out.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, sorted(done.stderr.splitlines())


def includes(*paths):
    return "".join(f'#include "{path}"\n' for path in paths)


class CheckLayersTest(unittest.TestCase):
    def test_allowed_includes_pass(self):
        code, lines = check({
            "src/convert/files/line_writer.cpp": includes(
                "convert/files/line_writer.h", "convert/text/ascii.h") + "#include <string>\n",
            "src/convert/run/conversion_run.cpp": includes(
                "convert/run/conversion_run.h", "convert/formats/playlist_format.h"),
            "src/settings/settings.cpp": includes("settings/settings.h",
                                                  "convert/files/line_writer.h"),
            "src/cli/main.cpp": includes("convert/run/conversion_run.h", "cli/messages.h"),
            "src/app/tform1.cpp": includes("ui_tform1.h", "settings/settings.h",
                                           "convert/run/conversion_run.h"),
            "tests/convert/a_test.cpp": includes("temp_folder.h", "convert/run/conversion_run.h"),
        })
        self.assertEqual((code, lines), (0, []))

    def test_each_fault_is_named_by_file_and_line(self):
        code, lines = check({
            # Up a layer, and across to the run's header from below it.
            "src/convert/files/line_writer.cpp": includes(
                "convert/files/line_writer.h", "convert/entries/playlist_names.h"),
            "src/convert/formats/pls_reader.h": includes("convert/run/conversion_run.h"),
            # Out of the core.
            "src/convert/text/ascii.cpp": includes("settings/settings.h"),
            # A bare name, in the core and in a test.
            "src/convert/entries/playlist_names.cpp": includes("playlist_names.h"),
            "tests/convert/b_test.cpp": includes("line_writer.h"),
            # The settings beyond files/, a front end into another.
            "src/settings/settings.cpp": includes("convert/formats/playlist_format.h"),
            "src/cli/main.cpp": includes("settings/settings.h"),
            # A core file in no layer.
            "src/convert/loose.cpp": includes("convert/text/ascii.h"),
        })
        self.assertEqual(code, 1)
        self.assertEqual(lines, sorted([
            'src/cli/main.cpp:1: cli/ may not include "settings/settings.h"',
            'src/convert/entries/playlist_names.cpp:1: "playlist_names.h" is not a path from src/',
            'src/convert/files/line_writer.cpp:2: "convert/entries/playlist_names.h" is in '
            'entries/, above files/',
            'src/convert/formats/pls_reader.h:1: "convert/run/conversion_run.h" is for the run '
            'and the front ends only',
            'src/convert/loose.cpp:1: src/convert/loose.cpp is in no layer of the core',
            'src/convert/text/ascii.cpp:1: the core includes "settings/settings.h", outside it',
            'src/settings/settings.cpp:1: settings/ may not include '
            '"convert/formats/playlist_format.h"',
            'tests/convert/b_test.cpp:1: "line_writer.h" is not a path from src/',
        ]))


if __name__ == "__main__":
    unittest.main()
