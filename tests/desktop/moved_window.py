#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A window the player has moved stays where it was moved, also after a dialog
has taken the focus and given it back: under window managers that never tell
the frame they draw (dwm, i3), and under KWin, which tells the frame of a
program's first window only once it has drawn it. Run by on_private_desktop.sh.
Usage: moved_window.py MANAGER PROGRAM"""

import re
import subprocess
import sys
import time

from desktop_session import BOX_TITLE, MAIN_TITLE, game_under, key, manager_command, shown_x_window, wait_for

MOVED_TO = (40, 50)


def place(window):
    info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True).stdout
    return tuple(int(re.search(label + r":\s+(-?\d+)", info).group(1))
                 for label in ("Absolute upper-left X", "Absolute upper-left Y"))


def shown(window):
    info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True)
    return info.returncode == 0 and "IsViewable" in info.stdout


def close_with_enter(window):
    subprocess.run(["xdotool", "windowactivate", "--sync", str(window)], check=True)
    key("Return")
    wait_for(lambda: not shown(window), "the window to close")


def main():
    manager = sys.argv[1]
    with game_under(manager_command(manager), sys.argv[2]):
        for notice in ("first", "second"):
            close_with_enter(wait_for(lambda: shown_x_window(BOX_TITLE), f"the {notice} notice"))
        main_window = wait_for(lambda: shown_x_window(MAIN_TITLE), "the main window")
        subprocess.run(["xdotool", "windowmove", str(main_window), *map(str, MOVED_TO)], check=True)
        # The frame's corner or the client area's goes there, as the window's
        # gravity says.
        moved = wait_for(lambda: (at := place(main_window))[0] == MOVED_TO[0]
                         and MOVED_TO[1] <= at[1] <= MOVED_TO[1] + 100 and at,
                         f"the main window moved to {MOVED_TO}", 10)
        # The focus to High Scores and back.
        subprocess.run(["xdotool", "windowactivate", "--sync", str(main_window)], check=True)
        key("F10", "Right", "Return")  # High Scores: a manager may keep Alt+letter for itself
        close_with_enter(wait_for(lambda: shown_x_window("High Scores"), "High Scores"))
        subprocess.run(["xdotool", "windowactivate", "--sync", str(main_window)], check=True)
        # Where a move would be undone, it is undone as the window's events come in.
        end = time.monotonic() + 2
        while time.monotonic() < end:
            if place(main_window) != moved:
                raise SystemExit(f"FAIL: the main window moved back to {place(main_window)}")
            time.sleep(0.1)
        print(f"moved to {moved} under {manager}, and still there after High Scores")


if __name__ == "__main__":
    main()
