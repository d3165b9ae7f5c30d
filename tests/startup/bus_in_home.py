#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Where XDG_RUNTIME_DIR is unset, the game takes a private home as its runtime
folder. A session bus in that folder (where a login manager would put it) must be
found, and through it the game is on the accessibility bus. Run by
without_login_folder.sh, with a private HOME and no login session's folder.
Usage: bus_in_home.py PROGRAM"""

import os
import subprocess
import sys

home = os.environ["HOME"]
login_folder = f"/run/user/{os.getuid()}"
if os.path.isdir(login_folder):
    # The game would take the login session's folder first, and its bus is not ours.
    print(f"skipped: {login_folder} exists")
    sys.exit(77)

socket = os.path.join(home, "bus")
bus = subprocess.Popen(
    ["dbus-daemon", "--session", "--nofork", "--print-address=1", f"--address=unix:path={socket}"],
    stdout=subprocess.PIPE,
)
bus.stdout.readline()  # printed once the bus listens
os.environ["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={socket}"

gone = ("XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS")
game_environment = {k: v for k, v in os.environ.items() if k not in gone}
game_environment.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
game = subprocess.Popen([sys.argv[1]], env=game_environment)

# Only now: AT-SPI reads the session bus's address once.
from desktop_session import end_as_a_player, main_window, wait_for  # noqa: E402

try:
    wait_for(main_window, "the game's window on the accessibility bus")
    print("the game found the session bus in its home and is on the accessibility bus")
    end_as_a_player(game)
finally:
    if game.poll() is None:
        game.kill()
    game.wait()
    bus.terminate()
    bus.wait()
