#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The game's memory over many games while a screen reader listens: an AT-SPI
event listener on the bus, every move made through the bus as a reader's player
makes it, the victory message closed and a new game started each time. Prints
the resident memory every 20 games and its growth per game after the first 20.
Run by tests/support/on_private_desktop.sh (see bench/run.sh).
Usage: memory_listening.py PROGRAM [GAMES]"""

import os
import subprocess
import sys
import time

from desktop_session import (Atspi, board_table, box_saying, boxes_open, click_on,
                             end_as_a_player, has_state, key, main_window, named, press, start_keyboard_game,
                             wait_for)

# O along the top row, X along the second; O's fifth, the win, is clicked: an
# action through the bus would wait for the victory message it opens.
MOVES = [1, 11, 2, 12, 3, 13, 4, 14]
WIN = 5


# A screen reader's part: a process of its own that hears every focus and
# description change, as Orca does, and reads each event as it comes (a client
# that read none would have the bus hold them, and the game's queue grow).
LISTENER = """
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
listener = Atspi.EventListener.new(lambda event: event.source.get_name())
for kind in ("object:state-changed:focused", "object:property-change:accessible-description",
             "focus:"):
    listener.register(kind)
Atspi.event_main()
"""


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))


def cell(number):
    """Read anew each time: the cursor cell is made a new accessible object as
    its news is told, and the old one is gone from the bus."""
    return board_table().get_accessible_at((number - 1) // 10, (number - 1) % 10)


def play_one():
    for number in MOVES:
        press(cell(number))
    # Clicked again where the click was lost (the pointer already there).
    wait_for(lambda: box_saying("Výtězem je: Ann") or click_on(cell(WIN)) or time.sleep(1),
             "the victory message")
    key("Return")
    wait_for(lambda: not boxes_open(), "the victory message to close")
    press(named(main_window(), "Nová hra", Atspi.Role.MENU_ITEM))
    press(wait_for(lambda: named(main_window(), "OK", Atspi.Role.PUSH_BUTTON), "OK"))
    wait_for(lambda: has_state(cell(1), Atspi.StateType.FOCUSED), "the new game under way")


def main():
    games = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    listening = subprocess.Popen([sys.executable, "-c", LISTENER])
    game = subprocess.Popen([sys.argv[1]], env=dict(
        os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    start_keyboard_game()
    seen = {}
    for played in range(1, games + 1):
        play_one()
        if played % 20 == 0:
            seen[played] = resident_kib(game.pid)
            print(f"MEMORY after {played} games: {seen[played]} KiB", flush=True)
    end_as_a_player(game)
    listening.terminate()
    if len(seen) < 2:
        raise SystemExit("memory_listening.py: 40 games at least, for a growth per game")
    first, last = min(seen), max(seen)
    print(f"MEMORY growth per game: {(seen[last] - seen[first]) / (last - first):.2f} KiB"
          f" over games {first} to {last}", flush=True)


if __name__ == "__main__":
    main()
