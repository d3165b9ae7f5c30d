#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Where XDG_RUNTIME_DIR is unset, the game takes a private home as its runtime
folder. A session bus in that folder (where a login manager would put it) must be
found, and through it the game is on the accessibility bus. Run by
on_private_desktop.sh, whose HOME is private. Usage: bus_in_home.py PROGRAM"""

import os
import subprocess
import sys
import time

home = os.environ["HOME"]
login_folder = f"/run/user/{os.getuid()}"
if os.path.isdir(login_folder):
    # The game would take the login session's folder first, and its bus is not ours.
    print(f"skipped: {login_folder} exists")
    sys.exit(77)


def wait_for(find, what, seconds=30):
    """Polls until find() gives something; waiting for the program, not timing it."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit(f"FAIL: gave up waiting for {what}")


socket = os.path.join(home, "bus")
bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--address=unix:path={socket}"])
wait_for(lambda: os.path.exists(socket), "the session bus")
os.environ["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={socket}"

gone = ("XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS")
game_environment = {k: v for k, v in os.environ.items() if k not in gone}
game_environment.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
game = subprocess.Popen([sys.argv[1]], env=game_environment)

import gi  # noqa: E402  (after the bus address is set: AT-SPI reads it once)

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def listed_game():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == "trebuzna" and app.get_child_count() > 0:
            return app
    return None


try:
    wait_for(listed_game, "the game on the accessibility bus")
    print("the game found the session bus in its home and is on the accessibility bus")
finally:
    game.terminate()
    game.wait()
    bus.terminate()
    bus.wait()
