#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Two boxes in a row, the start-up notices, each get the keyboard from the
window manager: the X server's input focus, not only the manager's word for the
active window, is on each notice while it is open. The game must not take the
focus back for a window behind as the first closes, racing the manager's
focus on the second. Several starts, since a race shows only in some. Run by
on_private_desktop.sh. Usage: boxes_in_a_row.py MANAGER PROGRAM STARTS"""

import sys

from desktop_session import (BOX_TITLE, game_under, key, manager_command, shown_x_window, wait_for,
                             x_server)

server = x_server()


def has_keyboard(window):
    """Whether the X input focus is on the window or inside it."""
    focus = server.get_input_focus().focus
    while isinstance(focus, type(server.screen().root)) and focus.id != server.screen().root.id:
        if focus.id == window:
            return True
        focus = focus.query_tree().parent
    return False


def start(manager, program):
    with game_under(manager_command(manager), program):
        closed = None
        for notice in ("first", "second"):
            box = wait_for(lambda: (found := shown_x_window(BOX_TITLE)) != closed and found,
                           f"the {notice} notice shown")
            # The wait ends as the box gets the keyboard, or the race is lost:
            # then the focus stays on the main window for good.
            wait_for(lambda: has_keyboard(box), f"the {notice} notice with the X input focus", 15)
            key("Return")
            closed = box


def main():
    manager, program, starts = sys.argv[1], sys.argv[2], int(sys.argv[3])
    for number in range(starts):
        start(manager, program)
        print(f"start {number + 1}: each notice had the keyboard", flush=True)
    print(f"two boxes in a row under {manager}: each had the keyboard in {starts} starts")


if __name__ == "__main__":
    main()
