#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A click on the main window behind a box, then the keyboard: with the victory
message open, a click on an empty cell, then Enter closes the message, and Alt+H
opens High Scores. Keys and clicks go through the X server; the box and the
dialog are read through AT-SPI, the X input focus from the server. Run by
on_private_desktop.sh. Usage: click_behind_box.py MANAGER PROGRAM"""

import sys
import time

from desktop_session import (BOX_TITLE, all_checks_passed, box_saying, boxes_open, cells, click_on,
                             dialog_titled, failures, game_under, has_state, key, manager_command,
                             shown_x_window, start_keyboard_game, wait_for, x_server)

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def x_focus():
    focus = x_server().get_input_focus().focus
    return getattr(focus, "id", focus)


def play():
    start_keyboard_game()
    key(*["space", "Down", "space", "Up", "Right"] * 4, "space")
    wait_for(lambda: (box := box_saying("Výtězem je: Ann")) and has_state(box, Atspi.StateType.ACTIVE),
             "the victory message, active")
    box = wait_for(lambda: shown_x_window(BOX_TITLE), "the victory message on the X server")
    click_on(cells()[51][0])
    # The keyboard with the box again, whatever the manager did with the click.
    wait_for(lambda: x_focus() == box, "the X input focus back on the box after the click", 10)
    time.sleep(0.3)  # the manager's last word on the click, if any
    key("Return")
    wait_for(lambda: not boxes_open(), "Enter closing the victory message after the click")
    # High Scores along the menu bar: dwm and i3 keep Alt+H for themselves.
    key("F10", "Right", "Return")
    wait_for(lambda: dialog_titled("High Scores"), "the keyboard opening High Scores")


def main():
    with game_under(manager_command(sys.argv[1]), sys.argv[2]):
        try:
            play()
        except SystemExit as stop:
            failures.append(str(stop))
            print(stop, flush=True)
    all_checks_passed(f"the keyboard after a click behind a box under {sys.argv[1]}")


if __name__ == "__main__":
    main()
