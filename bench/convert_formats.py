#!/usr/bin/env python3
"""The other formats' conversions written plainly in Python, as a user might script them: the
benchmark's yardstick for what a plain program of the same jobs costs. XML is read with
xml.etree.ElementTree.iterparse, which is expat underneath, each element cleared once read.
It writes what tamvero-convert writes for the benchmark's playlists (the benchmark checks it).
Usage: convert_formats.py FROM TO INPUT OUTPUT, FROM and TO as tamvero-convert names them."""
import os
import re
import sys
import urllib.parse
import xml.etree.ElementTree as ElementTree

NOT_IN_XML = re.compile("[\x00-\x08\x0b\x0c\x0e-\x1f\ufffe\uffff]")
URL = re.compile(r"[A-Za-z][A-Za-z0-9+.-]+://")


def xml_text(text):
    text = (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("\t", "&#9;"))
    return NOT_IN_XML.sub("\ufffd", text)


def local(tag):
    return tag.rsplit("}", 1)[-1]


def read_wpl(path):
    for _, element in ElementTree.iterparse(path):
        if local(element.tag) == "media":
            yield element.get("src"), "", -1
        element.clear()


def read_xspf(path):
    location, title, duration = None, "", -1
    for _, element in ElementTree.iterparse(path):
        tag = local(element.tag)
        if tag == "location" and location is None:
            location = element.text or ""
        elif tag == "title":
            title = element.text or ""
        elif tag == "duration":
            duration = int(element.text)
        elif tag == "track":
            if location.startswith("file://"):
                location = urllib.parse.unquote(location[7:], errors="surrogateescape")
            yield location, title, duration
            location, title, duration = None, "", -1
        if tag != "title":
            element.clear()


def read_pls(path):
    entries = {}
    with open(path, encoding="utf-8", newline="") as playlist:
        for line in playlist:
            key, _, value = line.rstrip("\r\n").partition("=")
            match = re.fullmatch(r"(?i)(file|title|length)(\d+)", key)
            if match:
                entries.setdefault(int(match.group(2)), {})[match.group(1).lower()] = value
    for number in sorted(entries):
        entry = entries[number]
        if "file" in entry:
            yield entry["file"], entry.get("title", ""), int(entry.get("length", -1)) * 1000


def read_m3u(path):
    title, duration = "", -1
    with open(path, encoding="utf-8", newline="") as playlist:
        for line in playlist:
            line = line.rstrip("\r\n")
            if line.startswith("#EXTINF:"):
                seconds, _, title = line[8:].partition(",")
                duration = int(seconds) * 1000
            elif line and not line.startswith("#"):
                yield line, title, duration
                title, duration = "", -1


def write_wpl(tracks, output):
    title = os.path.basename(output)[:-4]
    with open(output, "w", encoding="utf-8", newline="") as wpl:
        wpl.write('<?wpl version="1.0" encoding="utf-8"?>\r\n')
        wpl.write("<smil><head><title>" + xml_text(title) + "</title></head><body><seq>\r\n")
        for entry, _, _ in tracks:
            wpl.write('<media src="' + xml_text(entry) + '"/>\r\n')
        wpl.write("</seq></body></smil>\r\n")


def write_m3u8(tracks, output):
    with open(output, "w", encoding="utf-8", newline="") as m3u:
        m3u.write("#EXTM3U\r\n")
        for entry, title, duration in tracks:
            if title or duration >= 0:
                m3u.write("#EXTINF:%d,%s\r\n" % ((duration + 500) // 1000 if duration >= 0 else -1,
                                                 title))
            m3u.write(entry + "\r\n")


def write_xspf(tracks, output):
    title = os.path.splitext(os.path.basename(output))[0]
    with open(output, "w", encoding="utf-8", newline="") as xspf:
        xspf.write('<?xml version="1.0" encoding="UTF-8"?>\r\n'
                   '<playlist version="1" xmlns="http://xspf.org/ns/0/">\r\n')
        xspf.write("  <title>" + xml_text(title) + "</title>\r\n  <trackList>\r\n")
        for entry, name, duration in tracks:
            if not URL.match(entry):
                entry = ("file://" if entry.startswith("/") else "") + urllib.parse.quote(
                    entry, safe="/-._~", errors="surrogateescape")
            xspf.write("    <track><location>" + xml_text(entry) + "</location>")
            if name:
                xspf.write("<title>" + xml_text(name) + "</title>")
            if duration >= 0:
                xspf.write("<duration>%d</duration>" % duration)
            xspf.write("</track>\r\n")
        xspf.write("  </trackList>\r\n</playlist>\r\n")


def write_pls(tracks, output):
    with open(output, "w", encoding="utf-8", newline="") as pls:
        pls.write("[playlist]\r\n")
        count = 0
        for count, (entry, title, duration) in enumerate(tracks, 1):
            pls.write("File%d=%s\r\n" % (count, entry))
            if title:
                pls.write("Title%d=%s\r\n" % (count, title))
            if duration >= 0:
                pls.write("Length%d=%d\r\n" % (count, (duration + 500) // 1000))
        pls.write("NumberOfEntries=%d\r\nVersion=2\r\n" % count)


def main():
    source, target, path, output = sys.argv[1:5]
    readers = {"wpl": read_wpl, "xspf": read_xspf, "pls": read_pls, "m3u8": read_m3u}
    writers = {"wpl": write_wpl, "m3u8": write_m3u8, "xspf": write_xspf, "pls": write_pls}
    writers[target](readers[source](path), output)


if __name__ == "__main__":
    main()
