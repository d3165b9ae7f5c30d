#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A box of the game closed while another program has the keyboard leaves the
keyboard there: closed by a screen reader's press on OK, or by the window
manager's close (as its title-bar button does). Closed with a click on OK, it
gives the game the keyboard, as a box does. The other program is a small X
window of the test's own; who has the keyboard is read from the X server and
the manager (_NET_ACTIVE_WINDOW). Run by on_private_desktop.sh.
Usage: focus_kept.py MANAGER PROGRAM"""

import subprocess
import sys
import time

from Xlib import X, Xatom, Xutil
from Xlib.protocol import event

from desktop_session import (BOX_TITLE, MAIN_TITLE, all_checks_passed, box_saying, boxes_open, check,
                             click_on, dialog_titled, focused_cell, game_under, has_state, key,
                             main_window, manager_command, named, shown_x_window, start_keyboard_game,
                             wait_for, x_server)

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


server = x_server()
root = server.screen().root


def other_program():
    """A plain top-level window that takes the keyboard when activated."""
    window = root.create_window(0, 0, 200, 100, 0, server.screen().root_depth,
                                background_pixel=server.screen().white_pixel)
    window.set_wm_name("other program")
    window.set_wm_hints(flags=Xutil.InputHint, input=1)
    # In the corner, where the manager would put it over the game's boxes.
    window.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.PPosition, x=0, y=0)
    window.map()
    server.sync()
    return window


def active_window():
    atom = server.intern_atom("_NET_ACTIVE_WINDOW")
    reply = root.get_full_property(atom, Xatom.WINDOW)
    return reply.value[0] if reply and len(reply.value) else None


def activate(window_id):
    subprocess.run(["xdotool", "windowactivate", "--sync", str(window_id)], check=True)
    wait_for(lambda: active_window() == window_id, f"window {window_id:#x} active", 10)


def give_the_keyboard_away(other, box):
    """The other program activated, and the game aware of it: Qt hears of a
    window losing the focus a moment late."""
    activate(other.id)
    wait_for(lambda: not has_state(box, Atspi.StateType.ACTIVE), "the box inactive", 10)


def close_by_manager(window_id):
    """What a title-bar close button does: the manager asked to close the window."""
    message = event.ClientMessage(
        window=server.create_resource_object("window", window_id),
        client_type=server.intern_atom("_NET_CLOSE_WINDOW"),
        data=(32, [X.CurrentTime, 2, 0, 0, 0]))  # 2: from a pager or a person's tool
    root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    server.sync()


def keyboard_stayed_with(other, how):
    time.sleep(1)  # anything taking the keyboard would have taken it by now
    check(active_window() == other.id,
          f"{how}: the active window is {active_window():#x}, not the other program's")
    focus = server.get_input_focus().focus
    check(getattr(focus, "id", focus) == other.id, f"{how}: the keyboard left the other program")


def open_high_scores():
    activate(shown_x_window(MAIN_TITLE))
    key("alt+h")
    return wait_for(lambda: dialog_titled("High Scores"), "High Scores")


def play(other):
    start_keyboard_game()
    key(*["space", "Down", "space", "Up", "Right"] * 4, "space")
    victory = wait_for(lambda: box_saying("Výtězem je: Ann"), "the victory message")

    give_the_keyboard_away(other, victory)
    close_by_manager(wait_for(lambda: shown_x_window(BOX_TITLE), "the victory message on the X server"))
    wait_for(lambda: not boxes_open(), "the victory message to close")
    keyboard_stayed_with(other, "the victory message closed by the manager")

    dialog = open_high_scores()
    give_the_keyboard_away(other, dialog)
    named(dialog, "OK", Atspi.Role.PUSH_BUTTON).do_action(0)
    wait_for(lambda: not boxes_open(), "High Scores to close")
    keyboard_stayed_with(other, "High Scores closed by a press on OK through AT-SPI")

    # A click on OK: the box had the keyboard, and the game takes it back.
    dialog = open_high_scores()
    activate(other.id)
    click_on(named(dialog, "OK", Atspi.Role.PUSH_BUTTON))
    wait_for(lambda: not boxes_open(), "High Scores to close after a click on OK")
    game = shown_x_window(MAIN_TITLE)
    wait_for(lambda: active_window() == game, "the game active after a click on OK", 10,
             lambda: f"({game:#x}); active: {active_window():#x}, focus: {server.get_input_focus().focus}, "
                     f"the other program: {other.id:#x}; the game tells itself active: "
                     f"{has_state(main_window(), Atspi.StateType.ACTIVE)}")
    cell = wait_for(focused_cell, "the cursor on the board after a click on OK")
    key("Left" if cell % 10 != 1 else "Right")
    wait_for(lambda: focused_cell() not in (None, cell), "the arrows moving the cursor after the click")


def main():
    with game_under(manager_command(sys.argv[1]), sys.argv[2]):
        play(other_program())
    all_checks_passed(f"the keyboard left with another program under {sys.argv[1]}")


if __name__ == "__main__":
    main()
