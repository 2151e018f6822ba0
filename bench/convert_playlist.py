#!/usr/bin/env python3
"""The conversion written plainly in Python, as a user might script it: the benchmark's
yardstick for what a plain program of the same job costs. Usage: convert_playlist.py INPUT
OUTPUT PREFIX (the side copy goes beside OUTPUT)."""
import sys


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def main():
    source, output, prefix = sys.argv[1], sys.argv[2], sys.argv[3].encode()
    title = output.rsplit("/", 1)[-1][:-4]
    with open(source, "rb") as playlist, open(output, "w", encoding="utf-8", newline="") as wpl, \
            open(output[:-3] + "m3u", "w", encoding="latin-1", errors="replace",
                 newline="") as copy:
        wpl.write('<?wpl version="1.0" encoding="utf-8"?>\r\n')
        wpl.write("<smil><head><title>" + escape(title) + "</title></head><body><seq>\r\n")
        for raw in playlist:
            line = raw.rstrip(b"\n").rstrip(b"\r")
            if prefix and line.startswith(prefix):
                line = line[len(prefix):]
            text = line.decode("utf-8", errors="replace")
            copy.write(text + "\r\n")
            if text and not text.startswith("#"):
                wpl.write('<media src="' + escape(text) + '"/>\r\n')
        wpl.write("</seq></body></smil>\r\n")


if __name__ == "__main__":
    main()
