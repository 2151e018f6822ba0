#!/usr/bin/env python3
"""The conversion written plainly in Python, as a user might script it: the benchmark's
yardstick for what a plain program of the same job costs. It follows the same rules, so that
it writes the same bytes as tamvero-convert (the benchmark checks it does, on a playlist of
odd lines): lines end at LF, other CRs are dropped, byte 26 ends the text, a byte-order mark
is honoured; a URL keeps its prefix; a line not in UTF-8 is taken as Windows-1252; the
document's text is escaped and what XML cannot hold becomes U+FFFD; the side copy is
ISO-8859-1 with "?" for the rest, and its #EXTENC line names ISO-8859-1.
Usage: convert_playlist.py INPUT OUTPUT PREFIX (the side copy goes beside OUTPUT)."""
import codecs
import io
import os
import re
import sys

NOT_IN_XML = re.compile("[\x00-\x08\x0b\x0c\x0e-\x1f\ufffe\uffff]")
URL = re.compile(rb"[A-Za-z][A-Za-z0-9+.-]+://")
# Windows-1252 leaves five bytes undefined; they stand for the controls of the same value.
codecs.register_error("same-value", lambda error: (chr(error.object[error.start]), error.start + 1))


def document_text(text):
    text = (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("\t", "&#9;"))
    return NOT_IN_XML.sub("\ufffd", text).encode()


def as_text(line):
    try:
        return line.decode("utf-8")
    except UnicodeDecodeError:
        return line.decode("cp1252", "same-value")


def lines(playlist):
    start = playlist.read(3)
    if start[:2] in (b"\xff\xfe", b"\xfe\xff"):
        codec = "utf-16-le" if start[:2] == b"\xff\xfe" else "utf-16-be"
        text = (start[2:] + playlist.read()).decode(codec, "replace")
        playlist = io.BytesIO(text.encode())
    elif start != b"\xef\xbb\xbf":
        playlist.seek(0)
    for raw in playlist:
        end = raw.find(b"\x1a")
        if end == 0:
            return
        if end > 0:
            raw = raw[:end]
        yield raw.rstrip(b"\n").replace(b"\r", b"")
        if end > 0:
            return


def main():
    source, output, prefix = sys.argv[1], sys.argv[2], os.fsencode(sys.argv[3])
    title = as_text(os.fsencode(os.path.basename(output))[:-4])
    with open(source, "rb") as playlist, open(output, "wb") as wpl, \
            open(output[:-3] + "m3u", "wb") as copy:
        wpl.write(b'<?wpl version="1.0" encoding="utf-8"?>\r\n')
        wpl.write(b"<smil><head><title>" + document_text(title) +
                  b"</title></head><body><seq>\r\n")
        for line in lines(playlist):
            if prefix and line.startswith(prefix) and not URL.match(line):
                line = line[len(prefix):]
            if line[:8].lower() == b"#extenc:":
                copy.write(line[:8] + b"ISO-8859-1\r\n")
            else:
                copy.write(as_text(line).encode("latin-1", "replace") + b"\r\n")
            if line and not line.startswith(b"#"):
                wpl.write(b'<media src="' + document_text(as_text(line)) + b'"/>\r\n')
        wpl.write(b"</seq></body></smil>\r\n")


if __name__ == "__main__":
    main()
