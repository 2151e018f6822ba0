#!/usr/bin/env python3
"""Converts a playlist with tamvero-convert and reads the WPL with GNOME's totem-pl-parser, a
real playlist reader: every entry must come back as the file it names."""
import os
import subprocess
import sys
import tempfile
import urllib.parse

import gi

gi.require_version("TotemPlParser", "1.0")
from gi.repository import Gio, TotemPlParser  # noqa: E402

TRACKS = [
    "Rock & Roll/<Best> \"Hits\".mp3",
    "Bj\u00f8rk/Hom\u00f3genic/01 - Hunter.flac",
    "Sigur R\u00f3s/( )/Untitled #1.ogg",
    "AC\u2215DC/it's a long way.mp3",
]


def main():
    convert = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        music = os.path.join(folder, "Music")
        lines = ["#EXTM3U"] + [music + "/" + t for t in TRACKS]
        # The last track in Windows-1252, as old .m3u files hold it.
        playlist = os.path.join(folder, "Mix & Match.m3u")
        with open(playlist, "wb") as f:
            f.write(("\r\n".join(lines[:-1]) + "\r\n").encode("utf-8"))
            f.write((music + "/Caf\u00e9 del Mar.mp3\r\n").encode("cp1252"))
        subprocess.run([convert, "-p", music + "/", playlist], check=True, stdout=subprocess.DEVNULL)
        wpl = os.path.join(folder, "Mix & Match.wpl")

        parser = TotemPlParser.Parser()
        found = []
        parser.connect("entry-parsed", lambda _parser, uri, _meta: found.append(uri))
        result = parser.parse(Gio.File.new_for_path(wpl).get_uri(), False)
        if result != TotemPlParser.ParserResult.SUCCESS:
            sys.exit(f"totem-pl-parser could not read {wpl}: {result}")
        paths = [urllib.parse.unquote(urllib.parse.urlparse(uri).path) for uri in found]
        expected = [os.path.join(folder, t) for t in TRACKS[:-1]] + [
            os.path.join(folder, "Caf\u00e9 del Mar.mp3")]
        if paths != expected:
            sys.exit(f"entries read back differ:\n  got      {paths}\n  expected {expected}")
    print(f"totem-pl-parser read {len(found)} entries back as written")


if __name__ == "__main__":
    main()
