#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The keyboard on a real X server, with a window manager or none: every way of
leaving the menu bar opened with F10 (or Alt+S) gives the keyboard back to the
board, where the arrows move the cursor and Space places a mark. Keys and
clicks go through the X server; the focus is read through AT-SPI. Run by
on_private_desktop.sh. Usage: menu_bar_left.py MANAGER|none PROGRAM"""

import sys
import time

from desktop_session import (all_checks_passed, board, boxes_open, cells, check, click_on, dialog_titled,
                             failures, focused_cell, game_under, has_state, key, main_window,
                             manager_command, start_keyboard_game, wait_for, walk)

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

def bar_focused():
    bar = next(n for n in walk(main_window()) if n.get_role() == Atspi.Role.MENU_BAR)
    return has_state(bar, Atspi.StateType.FOCUSED)


def menu_open():
    return any(n.get_role() == Atspi.Role.POPUP_MENU and has_state(n, Atspi.StateType.SHOWING)
               for n in walk(main_window()))


# What a screen reader hears last: the sources of the focus events, in order.
focus_events = []
listener = Atspi.EventListener.new(
    lambda event: event.detail1 and focus_events.append(event.source))
listener.register("object:state-changed:focused")


def heard_last():
    """The name of what the focus was last said to land on, once events settle."""
    end = time.monotonic() + 1
    while time.monotonic() < end:
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)
    try:
        return focus_events[-1].get_name() if focus_events else None
    except GLib.Error:  # gone: a closed dialog's
        return "a closed window's"


def closed(title):
    """Closes the dialog with Return; the focus is then heard on the board."""
    def close():
        wait_for(lambda: dialog_titled(title), title)
        key("Return")
        wait_for(lambda: not boxes_open(), f"{title} to close")
        said = heard_last()
        if said != "prázdné" or focused_cell() != 34:
            failures.append(f"after {title}, the focus heard last on {said!r}, not on the cell")
            print("FAIL:", failures[-1], flush=True)
    return close


# Each way into the bar and out of it, and the cell a click goes to. The
# cursor must end where it was; a click on the board once the menu is closed
# plays that cell, and the cursor follows it ("plays"). A click while the menu
# is open only closes the menu.
WAYS = [
    ("F10 Escape", ["F10", "Escape"], None),
    ("F10 Right Alt", ["F10", "Right", "alt"], None),
    ("F10 Left Alt", ["F10", "Left", "alt"], None),
    ("Alt+S Escape Escape", ["alt+s", "Escape", "Escape"], None),
    ("F10 F10", ["F10", "F10"], None),
    ("Alt+S Escape F10", ["alt+s", "Escape", "F10"], None),
    ("Alt+S F10", ["alt+s", "F10"], None),
    ("F10 Alt", ["F10", "alt"], None),
    ("Alt+S Escape Alt", ["alt+s", "Escape", "alt"], None),
    ("F10, a click on the board", ["F10", "click"], 56),
    ("F10 Escape, a click on the board", ["F10", "Escape", "click"], 67, "plays"),
    ("Alt+S, a click on the board", ["alt+s", "click"], 45),
    ("Alt+S Escape, a click on the board", ["alt+s", "Escape", "click"], 78, "plays"),
    ("F10 to High Scores", ["F10", "Right", "Return", closed("High Scores")], None),
    ("Alt+S to High Scores", ["alt+s", "Right", "Return", closed("High Scores")], None),
    ("F10 to About", ["F10", "Left", "Return", closed("About ...")], None),
    ("Alt+H", ["alt+h", closed("High Scores")], None),
]


def go_to(cell):
    """The cursor moved with the arrows to the cell."""
    here = focused_cell()
    rows, columns = (cell - 1) // 10 - (here - 1) // 10, (cell - 1) % 10 - (here - 1) % 10
    moves = ["Down" if rows > 0 else "Up"] * abs(rows) + ["Right" if columns > 0 else "Left"] * abs(columns)
    if moves:
        key(*moves)
    wait_for(lambda: focused_cell() == cell, f"the cursor on cell {cell}", 5)


def leave_the_bar(name, steps, clicked, plays=None):
    start = 34
    wait_for(lambda: focused_cell() is not None, f"{name}: the cursor on the board")
    go_to(start)
    for number, step in enumerate(steps):
        if callable(step):
            step()
        elif step == "click":
            click_on(cells()[clicked][0])
        else:
            key(step)
        time.sleep(0.3)  # the step's effect, before the next key
        if number == 0 and step in ("F10", "alt+s"):
            wait_for(menu_open, f"{name}: the menu open")
    end = clicked if plays else start
    try:
        wait_for(lambda: not menu_open() and focused_cell() == end, "", 5)
    except SystemExit:
        raise SystemExit(f"FAIL: {name}: the cursor not on cell {end} "
                         f"(the bar focused: {bar_focused()}, the cursor on: {focused_cell()})")
    if plays:
        check(board()[(end - 1) // 10][(end - 1) % 10] != ".", f"{name}: the click played nothing")
    key("Left")
    wait_for(lambda: focused_cell() == end - 1, f"{name}: Left moving the cursor", 5)


def play():
    start_keyboard_game()
    for name, steps, clicked, *plays in WAYS:
        try:
            leave_the_bar(name, steps, clicked, *plays)
        except SystemExit as stop:  # one way stuck: the next starts from the board
            failures.append(str(stop))
            print(stop, flush=True)
            key("Escape", "Escape", "Tab")
    # Space places a mark where the cursor is.
    cell = focused_cell()
    key("space")
    wait_for(lambda: board()[(cell - 1) // 10][(cell - 1) % 10] == "O", "Space placing O's mark")


def main():
    with game_under(manager_command(sys.argv[1]), sys.argv[2]):
        play()
    all_checks_passed(f"the keyboard back on the board after the menu bar under {sys.argv[1]}")


if __name__ == "__main__":
    main()
