#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The keyboard after a message box under a real window manager: a keyboard game
to the victory message, a click on the main window while the message is open
(some managers then make the main window active), Enter to close the message;
then the arrows must move the cursor and Alt+H open High Scores, whose OK puts
the focus back on the board. Keys and clicks go through the X server; what
happens is read through AT-SPI. Run under Xvfb and a D-Bus session of its own
(see on_private_desktop.sh). Usage: desktop_keyboard.py MANAGER PROGRAM"""

import os
import subprocess
import sys
import time

from screen_reader_game import (box_saying, boxes_open, cells, dialog_titled, focused_cell,
                                has_state, key, main_window, type_text, wait_for)

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

MANAGERS = {
    "openbox": ["openbox", "--replace"],
    "mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
    "kwin": ["kwin_x11", "--replace"],
    "xfwm4": ["xfwm4", "--replace"],
}


def manager_running():
    """True once a window manager has announced itself on the root window."""
    root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                          capture_output=True, text=True).stdout
    return "window id" in root


def click_inside(node):
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def active(window):
    return window if has_state(window, Atspi.StateType.ACTIVE) else None


def play():
    # Each key once its window is active: the manager gives new windows the
    # focus a little after they are mapped.
    for notice in ("Právě jste spustily produkt", "Zneužití tohoto programu"):
        wait_for(lambda: (box := box_saying(notice)) and active(box),
                 f"the notice {notice!r}, active")
        key("Return")
    wait_for(lambda: not boxes_open(), "the notices to close")
    wait_for(lambda: active(main_window()), "the main window active")
    type_text("Ann")
    key("Tab")
    type_text("Bob")
    key("Tab", "Return")
    wait_for(lambda: focused_cell() == 1, "the cursor on the first cell")
    for column in range(5):
        key("space")
        if column == 4:
            break
        key("Down", "space", "Up", "Right")
        wait_for(lambda: focused_cell() == column + 2, f"the cursor on cell {column + 2}")

    wait_for(lambda: box_saying("Výtězem je: Ann"), "the victory message")
    # A click on an empty cell of the main window, behind the message.
    click_inside(cells()[55][0])
    time.sleep(0.5)  # the manager's reaction to the click, if any
    key("Return")
    wait_for(lambda: not boxes_open(), "the victory message to close")
    wait_for(lambda: focused_cell() == 5, "the focus back on the cell last played")
    key("Left")
    wait_for(lambda: focused_cell() == 4, "the arrows moving the cursor after the message")
    key("alt+h")
    dialog = wait_for(lambda: dialog_titled("High Scores"), "High Scores opened with Alt+H")
    wait_for(lambda: active(dialog), "High Scores active")
    key("Return")  # OK has the focus
    wait_for(lambda: not boxes_open(), "High Scores to close")
    del dialog
    wait_for(lambda: focused_cell() == 4, "the focus back on the board after High Scores")
    key("Right")
    wait_for(lambda: focused_cell() == 5, "the arrows moving the cursor after High Scores")


def main():
    manager = subprocess.Popen(MANAGERS[sys.argv[1]], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    program = None
    try:
        wait_for(manager_running, f"{sys.argv[1]} to manage the screen")
        program = subprocess.Popen(
            [sys.argv[2]], env=dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        wait_for(main_window, "the main window")
        play()
    finally:
        if program:
            program.kill()
        manager.kill()
    print(f"the keyboard after the boxes under {sys.argv[1]}: all checks passed")


if __name__ == "__main__":
    main()
