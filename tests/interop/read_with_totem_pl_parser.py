#!/usr/bin/env python3
"""Converts a playlist with tamvero-convert and reads the WPL, and every other format it
writes, with GNOME's totem-pl-parser, a real playlist reader: every entry must come back as the
file it names, with its title where the format holds one."""
import os
import re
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


# Names that XML 1.0 cannot hold as they are: a TAB must come back as a TAB, and each
# character XML cannot hold at all as U+FFFD, each track in its own place.
HOSTILE = [
    ("b\x01c.mp3", "b\ufffdc.mp3"),
    ("tab\there.mp3", "tab\there.mp3"),
    # A NUL ends the line, as players read it.
    ("nul\x00byte.mp3", "nul"),
    ("non\ufffecharacter.mp3", "non\ufffdcharacter.mp3"),
    ("non\uffffcharacter.mp3", "non\ufffdcharacter.mp3"),
    ("escape\x1b[31m.mp3", "escape\ufffd[31m.mp3"),
    ("plain.mp3", "plain.mp3"),
]


def read_back(wpl):
    parser = TotemPlParser.Parser()
    found = []
    parser.connect("entry-parsed", lambda _parser, uri, _meta: found.append(uri))
    result = parser.parse(Gio.File.new_for_path(wpl).get_uri(), False)
    if result != TotemPlParser.ParserResult.SUCCESS:
        sys.exit(f"totem-pl-parser could not read {wpl}: {result}")
    return [urllib.parse.unquote(urllib.parse.urlparse(uri).path) for uri in found]


def check_hostile_names(convert, folder):
    music = os.path.join(folder, "Music")
    playlist = os.path.join(folder, "Hostile.m3u8")
    with open(playlist, "wb") as f:
        for name, _ in HOSTILE:
            f.write((music + "/" + name + "\r\n").encode("utf-8", "surrogatepass"))
    subprocess.run([convert, "-p", music + "/", playlist], check=True, stdout=subprocess.DEVNULL)
    paths = read_back(os.path.join(folder, "Hostile.wpl"))
    expected = [os.path.join(folder, shown) for _, shown in HOSTILE]
    if paths != expected:
        sys.exit(f"hostile entries read back differ:\n  got      {paths}\n  expected {expected}")
    return len(paths)


def check_paths_players_find(convert, folder):
    """VLC's file: URIs, an entry relative to the playlist's folder and a stream: with
    --decode-uris and --rebase every track resolves to the file meant, from the WPL's folder."""
    music = os.path.join(folder, "Music")
    files = [os.path.join(music, "A B", "t\u00e9 #1.mp3"), os.path.join(music, "Rock", "x.mp3")]
    for path in files:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        open(path, "wb").close()
    lists, out = os.path.join(folder, "lists"), os.path.join(folder, "out", "player")
    os.makedirs(lists)
    os.makedirs(out)
    stream = "http://radio.example/live?id=1"
    playlist = os.path.join(lists, "vlc.m3u8")
    with open(playlist, "w", encoding="utf-8") as f:
        f.write("#EXTM3U\n" + Gio.File.new_for_path(files[0]).get_uri() + "\n")
        f.write("../Music/Rock/x.mp3\n" + stream + "\n")
    subprocess.run([convert, "--decode-uris", "--rebase", "-d", out, playlist], check=True,
                   stdout=subprocess.DEVNULL)
    parser = TotemPlParser.Parser()
    found = []
    parser.connect("entry-parsed", lambda _parser, uri, _meta: found.append(uri))
    wpl = os.path.join(out, "vlc.wpl")
    if parser.parse(Gio.File.new_for_path(wpl).get_uri(), False) != \
            TotemPlParser.ParserResult.SUCCESS:
        sys.exit(f"totem-pl-parser could not read {wpl}")
    paths = [Gio.File.new_for_uri(uri).get_path() for uri in found[:2]]
    if paths != files or found[2] != stream:
        sys.exit(f"tracks resolve elsewhere:\n  got      {found}\n  expected {files + [stream]}")
    return len(found)


def check_every_format(convert, folder):
    """M3U8, M3U, XSPF, PLS and WPL, each written from the same M3U8 and read back: the files
    the entries name, the stream, and the titles of the formats that hold them."""
    music = os.path.join(folder, "Formats")
    tracks = [("Sigur R\u00f3s/Hopp\u00edpolla #1.flac", "Sigur R\u00f3s - Hopp\u00edpolla"),
              ("AC&DC/Back in Black.mp3", "AC&DC - Back in Black"),
              ("http://radio.example/live?id=1&x=2", "Radio")]
    os.makedirs(music)
    playlist = os.path.join(music, "Every.m3u8")
    with open(playlist, "w", encoding="utf-8", newline="") as f:
        f.write("#EXTM3U\r\n")
        for entry, title in tracks:
            entry = entry if "://" in entry else os.path.join(music, entry)
            f.write(f"#EXTINF:200,{title}\r\n{entry}\r\n")
    read = 0
    for format in ["m3u8", "m3u", "xspf", "pls", "wpl"]:
        output = os.path.join(music, f"out.{format}")
        # XSPF's entries stay absolute, as file: URIs: totem-pl-parser reads a relative
        # location as a path, where the format (and VLC) has a URI reference.
        prefix = [] if format == "xspf" else ["-p", music + "/"]
        subprocess.run([convert, "-q", "-f", *prefix, "--to", format, "-o", output, playlist],
                       check=True, stdout=subprocess.DEVNULL)
        parser = TotemPlParser.Parser()
        found = []
        parser.connect("entry-parsed",
                       lambda _parser, uri, meta: found.append((uri, meta.get("title"))))
        if parser.parse(Gio.File.new_for_path(output).get_uri(), False) != \
                TotemPlParser.ParserResult.SUCCESS:
            sys.exit(f"totem-pl-parser could not read {output}")
        got = [(Gio.File.new_for_uri(uri).get_path() or uri, title) for uri, title in found]
        expected = [(entry if "://" in entry else os.path.join(music, entry),
                     None if format == "wpl" else title) for entry, title in tracks]
        if got != expected:
            sys.exit(f"{format} read back differs:\n  got      {got}\n  expected {expected}")
        read += len(got)
    return read


# Names an output may not hold as they are, each a file that exists: controls XML cannot hold,
# a character outside ISO-8859-1, a line break, a Latin-1 byte that is not UTF-8, and a plain
# one. Given as an XSPF's escapes, which hold them all.
CHECKED_NAMES = [b"a\x01b.mp3", b"a\x02b.mp3", "\u65e5.mp3".encode(), b"line\nbreak.mp3",
                 b"caf\xe9.mp3", b"non\xef\xbf\xbe.mp3", b"plain.mp3"]


def check_the_check(convert, folder):
    """--check of every output format against the files that exist: the tracks it says are
    missing are those that totem-pl-parser, reading the output back, does not find."""
    music = os.path.join(folder, "Checked").encode()
    os.makedirs(music)
    for name in CHECKED_NAMES:
        open(os.path.join(music, name), "wb").close()
    playlist = os.path.join(music, b"in.xspf")
    with open(playlist, "wb") as f:
        f.write(b'<playlist version="1" xmlns="http://xspf.org/ns/0/"><trackList>\n')
        for name in CHECKED_NAMES:
            uri = b"file://" + urllib.parse.quote_from_bytes(os.path.join(music, name)).encode()
            f.write(b"<track><location>" + uri + b"</location></track>\n")
        f.write(b"</trackList></playlist>\n")
    checked = 0
    for format in ["m3u", "m3u8", "wpl", "xspf", "pls"]:
        output = os.path.join(music, b"out." + format.encode())
        run = subprocess.run([convert, "-q", "-f", "--check", "--to", format, "-o", output,
                              playlist], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        said = re.search(rb": (\d+) tracks? (?:was|were) not found:", run.stderr)
        said = int(said.group(1)) if said else 0
        if run.returncode != (3 if said else 0):
            sys.exit(f"--check of {format} exited {run.returncode}: {run.stderr}")
        parser = TotemPlParser.Parser()
        found = []
        parser.connect("entry-parsed", lambda _parser, uri, _meta: found.append(uri))
        if parser.parse(Gio.File.new_for_path(output.decode()).get_uri(), False) != \
                TotemPlParser.ParserResult.SUCCESS:
            sys.exit(f"totem-pl-parser could not read {output}")
        # M3U and PLS entries come back as the paths the lines hold, the others as URIs.
        paths = [uri if uri.startswith("/") else Gio.File.new_for_uri(uri).get_path()
                 for uri in found]
        missing = sum(not os.path.exists(path) for path in paths)
        if len(paths) != len(CHECKED_NAMES) or missing != said:
            sys.exit(f"{format}: --check says {said} missing, totem-pl-parser misses {missing} "
                     f"of {paths}")
        checked += len(paths)
    return checked


# A library, and a playlist from another machine that names its tracks where that machine
# kept them: a Windows path with its drive (in Windows-1252, as an old .m3u holds it), a phone's
# path, a Mac's file: URI, an entry in another case; one name is in two albums alike.
LIBRARY = ["Bj\u00f6rk/Debut/01 Human Behaviour.mp3", "Other/01 Human Behaviour.mp3",
           "Sigur R\u00f3s/\u00c1g\u00e6tis byrjun/01 Intro.flac", "Moved/Post/03 Army of Me.mp3",
           "A/Twice.mp3", "B/Twice.mp3"]
ELSEWHERE = [
    ("C:\\Users\\Me\\Music\\Bj\u00f6rk\\Debut\\01 Human Behaviour.mp3", LIBRARY[0]),
    ("/storage/emulated/0/Music/Sigur R\u00f3s/\u00c1g\u00e6tis byrjun/01 intro.FLAC", LIBRARY[2]),
    ("file:///Volumes/Music/Bj%C3%B6rk/Post/03%20Army%20of%20Me.mp3", LIBRARY[3]),
    ("D:\\Music\\Twice.mp3", None),
]


def check_relinked(convert, folder):
    """Every written format, converted with --relink (and --relative) into another folder and
    read back: each track that is once in the library is the file found there; the one that is
    twice keeps its entry, which the reader passes over."""
    music, lists, out = (os.path.join(folder, name) for name in ("Relink", "Lists", "Out"))
    for path in LIBRARY:
        os.makedirs(os.path.dirname(os.path.join(music, path)), exist_ok=True)
        open(os.path.join(music, path), "wb").close()
    os.makedirs(lists)
    os.makedirs(out)
    playlist = os.path.join(lists, "Elsewhere.m3u")
    with open(playlist, "wb") as f:
        for entry, _ in ELSEWHERE:
            f.write(entry.encode("cp1252") + b"\r\n")
    read = 0
    for format in ["m3u8", "m3u", "xspf", "pls", "wpl"]:
        # XSPF's entries stay absolute: totem-pl-parser reads a relative location as a path.
        relative = [] if format == "xspf" else ["--relative"]
        run = subprocess.run([convert, "-q", "-f", "--relink", music, *relative, "--to", format,
                              "-d", out, playlist], stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, check=True)
        if b"match it equally well: it keeps its path" not in run.stderr:
            sys.exit(f"{format}: the ambiguous entry was not told: {run.stderr}")
        output = os.path.join(out, "Elsewhere." + format)
        parser = TotemPlParser.Parser()
        found = []
        parser.connect("entry-parsed", lambda _parser, uri, _meta: found.append(uri))
        if parser.parse(Gio.File.new_for_path(output).get_uri(), False) != \
                TotemPlParser.ParserResult.SUCCESS:
            sys.exit(f"totem-pl-parser could not read {output}")
        got = [uri if uri.startswith("/") else Gio.File.new_for_uri(uri).get_path()
               for uri in found[:3]]
        expected = [os.path.join(music, path) for _, path in ELSEWHERE[:-1]]
        if got != expected:
            sys.exit(f"{format} relinked read back differs:\n  got      {got}\n  expected {expected}")
        # A player reads no track of another machine's drive: the output holds it as it was
        # (XSPF's as a file: URI), naming neither file of the library.
        with open(output, "rb") as f:
            written = f.read()
            if b"Twice.mp3" not in written or b"A/Twice" in written or b"B/Twice" in written:
                sys.exit(f"{format}: the ambiguous entry was not kept")
        read += len(got)
    return read



def main():
    convert = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        hostile = check_hostile_names(convert, folder)
        hostile += check_the_check(convert, folder)
        hostile += check_paths_players_find(convert, folder)
        hostile += check_every_format(convert, folder)
        hostile += check_relinked(convert, folder)
        music = os.path.join(folder, "Music")
        lines = ["#EXTM3U"] + [music + "/" + t for t in TRACKS]
        # The last track in Windows-1252, as old .m3u files hold it.
        playlist = os.path.join(folder, "Mix & Match.m3u")
        with open(playlist, "wb") as f:
            f.write(("\r\n".join(lines[:-1]) + "\r\n").encode("utf-8"))
            f.write((music + "/Caf\u00e9 del Mar.mp3\r\n").encode("cp1252"))
        subprocess.run([convert, "-p", music + "/", playlist], check=True, stdout=subprocess.DEVNULL)
        wpl = os.path.join(folder, "Mix & Match.wpl")

        paths = read_back(wpl)
        expected = [os.path.join(folder, t) for t in TRACKS[:-1]] + [
            os.path.join(folder, "Caf\u00e9 del Mar.mp3")]
        if paths != expected:
            sys.exit(f"entries read back differ:\n  got      {paths}\n  expected {expected}")
    print(f"totem-pl-parser read {len(paths)} + {hostile} entries back where they belong")


if __name__ == "__main__":
    main()
