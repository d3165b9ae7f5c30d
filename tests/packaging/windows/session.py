#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The zip a Windows player gets, unpacked into a new folder and played under
Wine on an X server of its own, as a person plays it: both notices, the names,
a win by mouse (by "Zud": the Winner picture and its greeting), a game by the
keyboard, High Scores and About, New game, and Close from the menu. Wine shows
its windows in a desktop of its own with Windows' frames; what Windows tells
of them (titles, places, the texts of its own message boxes) comes from
list_windows.exe, the marks and their colours from the screen's pixels. Then
the command line, and nothing written into the Wine prefix. With SHOTS set to
a folder, a screenshot of each window goes there, for a person to look at.
Usage: session.py ZIP LIST_WINDOWS_EXE WINE_PREFIX_SCRIPT"""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

SCREEN = (1024, 768)
# ImageMagick's import by its own name: a command of another kind may stand first on PATH.
IMPORT = shutil.which("import-im6.q16") or "import"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


class Session:
    def __init__(self, work, lister):
        self.work = work
        self.lister = lister
        self.env = dict(os.environ, WINEPREFIX=os.path.join(work, "prefix"), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", WINEARCH="win64")
        self.env.pop("WINEPATH", None)  # the zip brings all it needs
        self.env.pop("WAYLAND_DISPLAY", None)

    def start_x(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                      f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
                                     pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as display:
            self.env["DISPLAY"] = ":" + display.readline().strip()

    def wine(self, *arguments, **options):
        return subprocess.run(["wine", *arguments], env=self.env, **options)

    def windows(self):
        """The screen's size and the visible top-level windows, topmost first."""
        # Into a file, not a pipe: a process Wine starts on the way (its desktop)
        # would hold the pipe open.
        with tempfile.TemporaryFile("w+", encoding="utf-8") as answer:
            self.wine(self.lister, stdout=answer, check=True)
            answer.seek(0)
            lines = answer.read().splitlines()
        found = []
        for line in lines[1:]:
            title, frame, client, foreground, *texts = line.split("\t")
            found.append({"title": title, "frame": tuple(map(int, frame.split())),
                          "client": tuple(map(int, client.split())), "foreground": foreground == "1",
                          "texts": [text.replace("\\n", "\n") for text in texts]})
        return tuple(map(int, lines[0].split())), found

    def wait_for(self, title, what, seconds=30):
        """The foreground window of that title, once it is there."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            _, found = self.windows()
            window = next((w for w in found if w["title"] == title and w["foreground"]), None)
            if window:
                return window
            time.sleep(0.2)
        raise SystemExit(f"gave up waiting for {what}; windows: {self.windows()[1]}")

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True)

    def click(self, x, y):
        # A press and release apart, as a hand does: a quick click is at times lost
        # on a window just shown.
        self.xdotool("mousemove", str(x), str(y), "mousedown", "1", "sleep", "0.15", "mouseup", "1")

    def keys(self, *keys):
        for key in keys:
            self.xdotool("key", key)
            time.sleep(0.15)

    def type(self, text):
        self.xdotool("type", "--delay", "100", text)

    def shot(self, name):
        if os.environ.get("SHOTS"):
            subprocess.run([IMPORT, "-window", "root", os.path.join(os.environ["SHOTS"], name + ".png")],
                           env=self.env, check=True)

    def pixels(self):
        shot = subprocess.run([IMPORT, "-window", "root", "-depth", "8", "rgb:-"], env=self.env, capture_output=True,
                              check=True).stdout
        return lambda x, y: tuple(shot[(y * SCREEN[0] + x) * 3:(y * SCREEN[0] + x) * 3 + 3])


def centred(window, what):
    left, top, right, bottom = window["frame"]
    off = ((left + right) / 2 - SCREEN[0] / 2, (top + bottom) / 2 - SCREEN[1] / 2)
    check(max(map(abs, off)) <= 2, f"{what} not centred: its frame {window['frame']} is off by {off}")


def close_box(session, what):
    box = session.wait_for("trebuzna", what)
    centred(box, what)
    session.shot(what.replace(" ", "_"))
    session.keys("Return")


# The board's cells as the main window lays them out: the client widget, of
# 353 x 185 pixels under the menu bar, holds the board at 8, 8, cells 16 apart.
def cell_centre(main, number):
    left, _, _, bottom = main["client"]
    row, column = divmod(number - 1, 10)
    return left + 8 + 16 * column + 8, bottom - 185 + 8 + 16 * row + 8


def colour_of(pixel, main, number):
    x, y = cell_centre(main, number)
    seen = [pixel(x + dx, y + dy) for dx in range(-5, 6) for dy in range(-5, 6)]
    if any(r > 150 and g < 100 and b < 100 for r, g, b in seen):
        return "red"
    if any(b > 150 and r < 100 and g < 100 for r, g, b in seen):
        return "blue"
    return "none"


def eventually(probe, good, seconds=30):
    """What probe() gives once good() holds of it, or at last after the time:
    a busy machine draws late."""
    deadline = time.monotonic() + seconds
    seen = probe()
    while not good(seen) and time.monotonic() < deadline:
        time.sleep(0.3)
        seen = probe()
    return seen


def wait_for_marks(session, main, expected, how):
    """The cells show the expected marks in their colours."""
    def marks():
        pixel = session.pixels()
        return {n: colour_of(pixel, main, n) for n in expected}
    seen = eventually(marks, lambda seen: seen == expected)
    check(seen == expected, f"the marks {how}: {seen}")


def panel_point(main, x, y):
    """A point of the name panel (at 194, 30 of the client widget)."""
    left, _, _, bottom = main["client"]
    return left + 194 + x, bottom - 185 + 30 + y


def snapshot(prefix):
    """Every file of the prefix's drive C and every registry value outside
    Wine's own bookkeeping (its settings under Software\\Wine, the devices it
    finds under System, such as the X server's display), as they are."""
    files = {}
    for folder, _, names in os.walk(os.path.join(prefix, "drive_c")):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as data:
                    files[os.path.relpath(path, prefix)] = hashlib.sha256(data.read()).hexdigest()
    registry = set()
    for hive in ("system.reg", "user.reg", "userdef.reg"):
        key = None
        with open(os.path.join(prefix, hive), encoding="utf-8", errors="replace") as lines:
            for line in lines:
                line = line.rstrip("\n")
                if line.startswith("["):
                    key = line.split("]")[0] + "]"
                elif line and not line.startswith("#") and key and not key.startswith(("[Software\\\\Wine", "[System")):
                    registry.add((hive, key, line))
    return files, registry


def play(session, exe):
    game = subprocess.Popen(["wine", exe], env=session.env, cwd=os.path.dirname(exe))
    for notice in ("the first notice", "the second notice"):
        close_box(session, notice)
    main = session.wait_for("Zud Software CZ  Trebuzna ver. 1.3", "the main window")
    centred(main, "the main window")

    # Names by mouse, then a win by mouse: O ("Zud") along the top row.
    session.click(*panel_point(main, 64 + 32, 32 + 10))
    session.type("Zud")
    session.click(*panel_point(main, 64 + 32, 56 + 10))
    session.type("Bob")
    session.click(*panel_point(main, 48 + 20, 82 + 8))
    time.sleep(0.5)
    for o, x in zip((1, 2, 3, 4), (11, 12, 13, 14)):
        session.click(*cell_centre(main, o))
        session.click(*cell_centre(main, x))
    wait_for_marks(session, main, {1: "red", 2: "red", 3: "red", 4: "red", 5: "none",
                                   11: "blue", 12: "blue", 13: "blue", 14: "blue", 15: "none"}, "by mouse")
    session.shot("marks_by_mouse")
    session.click(*cell_centre(main, 5))
    close_box(session, "the victory message")

    winner = session.wait_for("Winner", "Zud's Winner dialog")
    centred(winner, "the Winner dialog")
    left, top, right, bottom = winner["client"]
    def colours():
        pixel = session.pixels()
        return len({pixel(x, y) for x in range(left, right, 3) for y in range(top, bottom, 3)})
    check(eventually(colours, lambda seen: seen > 100) > 100, "the Winner picture is not shown")
    session.shot("winner")
    session.click((left + right) // 2, (top + bottom) // 2)
    close_box(session, "the greeting")
    session.wait_for("Winner", "the Winner dialog after the greeting")
    session.keys("alt+F4")
    main = session.wait_for("Zud Software CZ  Trebuzna ver. 1.3", "the main window after Winner")

    session.keys("alt+h")
    centred(session.wait_for("High Scores", "High Scores"), "High Scores")
    session.shot("high_scores")
    session.keys("Return")
    session.wait_for("Zud Software CZ  Trebuzna ver. 1.3", "the main window after High Scores")
    left, top, _, _ = main["client"]
    session.click(left + 155, top + 9)  # "About ..." on the menu bar
    about = session.wait_for("About ...", "About")
    centred(about, "About")
    session.shot("about")
    session.keys("Return")
    session.wait_for("Zud Software CZ  Trebuzna ver. 1.3", "the main window after About")

    # New game from the keyboard, the same names, and a game by the keyboard
    # alone that X ("Bob") wins along the second row.
    session.keys("alt+s", "n")
    time.sleep(0.3)
    session.keys("Tab", "Tab", "Return")
    time.sleep(0.3)
    for step in (["space"], ["Down", "space"], ["Down", "space"], ["Up", "Right", "space"],
                 ["Down", "space"], ["Up", "Right", "space"], ["Down", "space"], ["Up", "Right", "space"],
                 ["Down", "Right", "space"]):
        session.keys(*step)
    wait_for_marks(session, main, {1: "red", 11: "blue", 12: "blue", 13: "blue", 14: "blue", 15: "none",
                                   21: "red", 22: "red", 23: "red", 24: "none", 25: "red"}, "by the keyboard")
    session.keys("Up", "space")
    close_box(session, "Bob's victory message")
    session.wait_for("Zud Software CZ  Trebuzna ver. 1.3", "the main window after Bob's victory")
    _, found = session.windows()
    check(not any(w["title"] == "Winner" for w in found), "a Winner dialog for Bob")
    session.keys("alt+h")
    centred(session.wait_for("High Scores", "High Scores after two games"), "High Scores again")
    session.keys("Return")
    session.wait_for("Zud Software CZ  Trebuzna ver. 1.3", "the main window at the end")

    session.keys("alt+s", "z")  # Zavřít
    try:
        status = game.wait(timeout=30)
    except subprocess.TimeoutExpired:
        game.kill()
        status = "still running"
    check(status == 0, f"the game ended with {status}")


def command_line(session, exe):
    """--help, --version and a refused option: each answered where a Windows
    player sees it, naming the program as the player knows it."""
    for arguments, status, expected in ((["--version"], 0, "Trebuzna 1.3"),
                                        (["--help"], 0, "Usage: trebuzna.exe"),
                                        (["--bogus"], 2, "trebuzna.exe: unknown option 'bogus'")):
        streams = tempfile.TemporaryFile("w+", encoding="utf-8", errors="replace")
        answer = subprocess.Popen(["wine", exe, *arguments], env=session.env, stdout=streams, stderr=streams)
        deadline = time.monotonic() + 30
        shown = None
        while answer.poll() is None and time.monotonic() < deadline and shown is None:
            _, found = session.windows()
            shown = next((w for w in found if w["title"] == "Trebuzna"), None)
            if shown:
                centred(shown, f"the answer to {arguments}")
                session.keys("Return")
        try:
            answer.wait(timeout=30)
        except subprocess.TimeoutExpired:
            answer.kill()
            answer.wait()
        streams.seek(0)
        printed = streams.read()
        text = "\n".join(shown["texts"]) if shown else printed
        check(shown is not None, f"{arguments} answered in no box: {printed!r}")
        check(expected in text and "Z:\\" not in text, f"{arguments} answered {text!r}")
        check(answer.returncode == status, f"{arguments} ended with {answer.returncode}, not {status}")


def main():
    zip_path, lister, prefix_script = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as work:
        session = Session(work, lister)
        subprocess.run([prefix_script, session.env["WINEPREFIX"]], check=True, stdout=subprocess.DEVNULL)
        # Wine's own desktop, with Windows' frames, as big as the X screen.
        session.wine("reg", "add", "HKCU\\Software\\Wine\\Explorer", "/v", "Desktop", "/d", "Default", "/f",
                     check=True, capture_output=True)
        session.wine("reg", "add", "HKCU\\Software\\Wine\\Explorer\\Desktops", "/v", "Default",
                     "/d", f"{SCREEN[0]}x{SCREEN[1]}", "/f", check=True, capture_output=True)
        unpacked = os.path.join(work, "unpacked")
        with zipfile.ZipFile(zip_path) as archive:
            archive.extractall(unpacked)
        exe = os.path.join(unpacked, "trebuzna-1.3-windows-x86_64", "trebuzna.exe")
        session.start_x()
        try:
            session.wine("wineboot", check=True)
            subprocess.run(["wineserver", "--wait"], env=session.env)
            before = snapshot(session.env["WINEPREFIX"])
            size, _ = session.windows()
            check(size == SCREEN, f"Wine's desktop is {size}")
            play(session, exe)
            command_line(session, exe)
            subprocess.run(["wineserver", "--wait"], env=session.env)
            after = snapshot(session.env["WINEPREFIX"])
            check(after[0] == before[0], "files written into the prefix: "
                  f"{sorted(set(after[0].items()) ^ set(before[0].items()))[:10]}")
            check(after[1] == before[1], f"registry written: {sorted(after[1] ^ before[1])[:10]}")
        finally:
            subprocess.run(["wineserver", "--kill"], env=session.env)
            session.xvfb.terminate()
            session.xvfb.wait()
    if failures:
        raise SystemExit(f"the zip's program under Wine: {len(failures)} checks failed: {failures}")
    print("the zip's program under Wine: all checks passed")


if __name__ == "__main__":
    main()
