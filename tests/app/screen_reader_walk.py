#!/usr/bin/env python3
"""The window as a screen reader meets it, over the real accessibility bus (AT-SPI): every
button and the prefix box found by name and role, a prefix typed into the box through its
EditableText interface, "Convert file..." pressed and its dialogs answered through the bus,
and the count read from the label that shows it.

Usage: screen_reader_walk.py TAMVERO (under xvfb-run and dbus-run-session)
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

TIMEOUT = 20  # seconds


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"not found over the accessibility bus: {what}")


# The file lists' cells are many and hold no control.
LISTS = (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST)


def walk(node):
    yield node
    if node.getRole() in LISTS:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def named(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def press(button):
    action = button.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def type_into(entry, text):
    entry.queryEditableText().setTextContents(text)


def main():
    program = sys.argv[1]
    folder = tempfile.mkdtemp()
    os.mkdir(os.path.join(folder, "in"))
    os.mkdir(os.path.join(folder, "out"))
    with open(os.path.join(folder, "Tamvero.ini"), "w") as settings:
        settings.write(f"; test\n{folder}/in/\n{folder}/out/\n/m/\n")
    playlist = os.path.join(folder, "in", "Mix.m3u")
    with open(playlist, "wb") as file:
        file.write(b"#EXTM3U\r\n/home/me/a.mp3\r\n/home/me/b.mp3\r\n")
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       LANGUAGE="en")
    window = subprocess.Popen([program], cwd=folder, env=environment)
    try:
        app = wait_for("the program", lambda: application(window.pid))
        frame = wait_for("the window", lambda: named(app, pyatspi.ROLE_FRAME, " Tamvero"))
        convert = wait_for("Convert file", lambda: named(frame, pyatspi.ROLE_PUSH_BUTTON,
                                                         "Convert file"))
        exit_button = named(frame, pyatspi.ROLE_PUSH_BUTTON, "Exit")
        prefix = named(frame, pyatspi.ROLE_TEXT, "Remove absolute path from start if found")
        count = named(frame, pyatspi.ROLE_LABEL, "Tracks converted")
        reading = named(frame, pyatspi.ROLE_LABEL, "Playlist being read")
        writing = named(frame, pyatspi.ROLE_LABEL, "Playlist being written")
        for what, node in [("Exit", exit_button), ("the prefix box", prefix), ("the count", count),
                           ("the input's row", reading), ("the output's row", writing)]:
            if node is None:
                sys.exit(f"not found by name and role: {what}")
        for node in (convert, exit_button, prefix):
            if not node.description:
                sys.exit(f"{node.name} has no description")

        type_into(prefix, "/home/me/")
        press(convert)
        opened = wait_for("the open dialog", lambda: named(
            app, pyatspi.ROLE_DIALOG, "Choose playlist to convert"))
        type_into(wait_for("its name field", lambda: named(opened, pyatspi.ROLE_TEXT, "File name:")),
                  playlist)
        press(named(opened, pyatspi.ROLE_PUSH_BUTTON, "Open"))
        saved = wait_for("the save dialog", lambda: named(
            app, pyatspi.ROLE_DIALOG, "Choose playlist to create"))
        press(wait_for("its Save button", lambda: named(saved, pyatspi.ROLE_PUSH_BUTTON, "Save")))

        wait_for("the count of 2", lambda: True if count.description == "2" else None)
        if reading.description != playlist:
            sys.exit(f"the input's row says {reading.description!r}")
        document = os.path.join(folder, "out", "Mix.wpl")
        if writing.description != document:
            sys.exit(f"the output's row says {writing.description!r}")
        with open(document, "rb") as file:
            written = file.read()
        if b'<media src="a.mp3"/>' not in written:
            sys.exit(f"the typed prefix was not used:\n{written!r}")

        press(exit_button)
        if window.wait(timeout=TIMEOUT) != 0:
            sys.exit(f"the program ended with {window.returncode}")
        print("a screen reader found every control, typed a prefix, converted, read the count")
    finally:
        if window.poll() is None:
            window.kill()


if __name__ == "__main__":
    main()
