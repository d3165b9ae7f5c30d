#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A whole game played with the keyboard alone and followed through the
accessibility bus (AT-SPI), out of process, as a blind player's screen reader
would follow it. Keys go through the X server (xdotool, XTest); everything is
read back through AT-SPI. Run under Xvfb and a D-Bus session of its own (see
on_private_desktop.sh). Usage: screen_reader_game.py PROGRAM"""

import os
import subprocess
import sys
import time

from desktop_session import (all_checks_passed, Atspi, board, board_table, box_saying, boxes_open, cells, check,
                             children, click_on, dialog_titled, ended_cleanly, focused_cell, has_state, key,
                             main_window, named, press, try_everything_behind, type_text, wait_for,
                             walk)


def main():
    program = subprocess.Popen(
        [sys.argv[1]], env=dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    )
    try:
        play(program)
        close_as_a_player(program)
    finally:
        if program.poll() is None:
            program.kill()
    all_checks_passed("a whole game with the keyboard, followed through AT-SPI")


# What the game writes for screen readers alone (every description, and the names
# it gives what shows no text of its own) carries nothing a reader set to speak
# punctuation would read out; the windows' own texts (labels, buttons, menus,
# titles) stay as they are on the screen.
SPOKEN_PUNCTUATION = (":", "=", "...", "…")
NAMED_BY_THE_GAME = (Atspi.Role.TABLE_CELL, Atspi.Role.PANEL, Atspi.Role.TEXT, Atspi.Role.IMAGE)


def no_spoken_punctuation(root, where):
    for node in walk(root):
        if node is None:
            continue
        texts = [node.get_description()]
        if node.get_role() in NAMED_BY_THE_GAME:
            texts.append(node.get_name())
        for text in texts:
            check(not any(mark in (text or "") for mark in SPOKEN_PUNCTUATION),
                  f"{where}: {node.get_role_name()} {node.get_name()!r} tells {text!r}")


def look_behind_the_dialogs(window):
    """High Scores and About, each opened with the mouse and closed through the bus,
    with a press on an empty cell and New game tried behind each."""
    for item, title in (("High Scores", "High Scores"), ("About ...", "About ...")):
        click_on(named(window, item, Atspi.Role.MENU_ITEM))
        dialog = wait_for(lambda: dialog_titled(title), f"the dialog {title!r}")
        no_spoken_punctuation(dialog, title)
        try_everything_behind(title)
        if title == "About ...":
            emblem = named(dialog, "Znak Zud Software CZ")
            check(emblem is not None and emblem.get_role() == Atspi.Role.IMAGE,
                  "the About emblem is not an image")
        press(named(dialog, "OK", Atspi.Role.PUSH_BUTTON))
        wait_for(lambda: not boxes_open(), f"{title!r} to close")


# Calls a client may make outside the board; each once crashed the program.
OUTSIDE = [("get_row_extent_at", r, c) for r, c in ((0, 10), (10, 0), (-1, 0), (0, -1))] + \
    [("get_column_extent_at", r, c) for r, c in ((0, 10), (10, 0))] + \
    [("get_row_column_extents_at_index", -1), ("get_row_column_extents_at_index", 100),
     ("is_selected", 10, 10), ("get_column_header", 10), ("get_column_header", -1), ("get_row_header", 10),
     ("get_accessible_at", 10, 0), ("get_index_at", 0, 10)]


def ask_outside(program, table):
    """Every call of OUTSIDE answers, with an error or an empty answer, and leaves
    the program running and its table as it was."""
    for name, *arguments in OUTSIDE:
        try:
            answer = getattr(table, name)(*arguments)
        except Exception as error:  # an error from the program is an answer
            answer = error
        call = f"{name}{tuple(arguments)}"
        check(program.poll() is None, f"{call} ended the program ({program.poll()})")
        if program.poll() is not None:
            return
        if name == "get_row_column_extents_at_index" and isinstance(answer, tuple):
            check(answer[1:3] == (-1, -1), f"{call} answered a place {answer[1:3]}")
        elif isinstance(answer, int) and not isinstance(answer, bool):
            check(answer in (0, -1), f"{call} answered {answer}")
        check((table.get_n_rows(), table.get_n_columns()) == (10, 10), f"the table changed after {call}")


def extents(entry, start, end):
    try:
        place = entry.get_range_extents(start, end, Atspi.CoordType.SCREEN)
    except Exception as error:  # no answer in time, or an error
        return error
    return place.x, place.y, place.width, place.height


def ask_extents_beyond(program, entry):
    """Extents of ranges beyond the name's three characters, as far as a 32-bit
    offset goes, are those of the name, and come (a client waits a second or so);
    the ranges within a box are answered too."""
    name = extents(entry, 0, 3)
    check(isinstance(name, tuple) and name[2] > 0 and name[3] > 0, f"the name's extents: {name}")
    for start, end in ((0, 2**31 - 1), (-2**31, 3), (-2**31, 2**31 - 1), (0, 10**8)):
        answer = extents(entry, start, end)
        check(answer == name, f"extents of ({start}, {end}): {answer}, not the name's {name}")
        check(program.poll() is None, f"extents of ({start}, {end}) ended the program")
    # The ranges within a box: Qt finds none, and says so.
    try:
        ranges = entry.get_bounded_ranges(0, 0, 4000, 4000, Atspi.CoordType.SCREEN,
                                          Atspi.TextClipType.NONE, Atspi.TextClipType.NONE)
    except Exception as error:
        ranges = error
    check(ranges == [], f"the ranges within a box: {ranges}")


def play(program):
    for notice in ("Právě jste spustily produkt", "Zneužití tohoto programu"):
        wait_for(lambda: box_saying(notice), f"the notice {notice!r}")
        key("Return")
    wait_for(lambda: not boxes_open(), "the notices to close")

    # Roles, as the bus reports them.
    window = wait_for(main_window, "the main window")
    check(window.get_role() == Atspi.Role.FRAME, "the main window is not a frame")
    for caption in ("X Hráč 2", "Zadejte svá jména:", "O", "X"):
        node = named(window, caption, Atspi.Role.LABEL)
        check(node is not None, f"no label {caption!r}")
    panel = named(window, "Zadejte svá jména", Atspi.Role.PANEL)
    check(panel is not None, "the name panel is not a panel")
    if panel:
        entries = [n.get_name() for n in children(panel) if n.get_role() == Atspi.Role.TEXT]
        check(entries == ["Jméno hráče O", "Jméno hráče X"], f"the panel holds {entries}")
        check(panel.get_n_actions() == 0, "the name panel has an action")
    count = next((n for n in walk(window) if n.get_description() == "Počet znaků X"), None)
    check(count is not None and count.get_role() == Atspi.Role.LABEL, "X's count is no label")

    # A name's offsets as AT-SPI counts them, in characters: an emoji is one.
    entry = named(window, "Jméno hráče O", Atspi.Role.TEXT)
    entry.set_text_contents("👍x")
    wait_for(lambda: entry.get_text(0, -1) == "👍x", "the name set through the bus")
    check(entry.get_character_count() == 2, f"'👍x' counted {entry.get_character_count()}")
    check(entry.get_text(1, 2) == "x", f"character 1 of '👍x' is {entry.get_text(1, 2)!r}")
    entry.delete_text(0, 1)
    wait_for(lambda: entry.get_text(0, -1) == "x", "the emoji deleted as one character")
    entry.set_text_contents("")

    # Names and OK from the keyboard; the cursor starts at the top left.
    type_text("Ann")
    wait_for(lambda: entry.get_text(0, -1) == "Ann", "Ann typed into the name")
    ask_extents_beyond(program, entry)
    key("Tab")
    type_text("Bob")
    key("Tab", "Return")
    wait_for(lambda: focused_cell() == 1, "the cursor on the first cell")
    check(board() == ["." * 10] * 10, "the board is not empty at the start")
    # A table of ten by ten, each cell at its row and column, in a panel: Orca
    # reads a whole row of a table's cells on every move up or down.
    table = board_table()
    check(table is not None, "no table named as the board")
    if table:
        check(table.get_role() == Atspi.Role.PANEL, f"the board is a {table.get_role_name()}")
        check((table.get_n_rows(), table.get_n_columns()) == (10, 10),
              f"the board is {table.get_n_rows()} by {table.get_n_columns()}")
        places = [(table.get_row_at_index(i), table.get_column_at_index(i)) for i in (0, 9, 36, 99)]
        check(places == [(0, 0), (0, 9), (3, 6), (9, 9)], f"cells at {places}")
        cell = cells()[37][0]
        check(cell.get_role() == Atspi.Role.TABLE_CELL and cell.get_index_in_parent() == 36,
              f"cell 37 is a {cell.get_role()} at {cell.get_index_in_parent()}")
        ask_outside(program, table)

    # O along the top row, X along the second: arrows and Space only.
    expected = ["." * 10] * 10
    for column in range(5):
        key("space")
        expected[0] = "O" * (column + 1) + "." * (9 - column)
        if column == 4:
            break
        wait_for(lambda: board() == expected, f"O's mark {column + 1}")
        key("Down", "space")
        expected[1] = "X" * (column + 1) + "." * (9 - column)
        wait_for(lambda: board() == expected, f"X's mark {column + 1}")
        if column == 1:  # in the middle of the game
            no_spoken_punctuation(window, "mid-game")
            look_behind_the_dialogs(window)
            check(board() == expected, "the board changed behind the dialogs")
        key("Up", "Right")
        wait_for(lambda: focused_cell() == column + 2, f"the cursor on cell {column + 2}")

    victory = wait_for(lambda: box_saying("Výtězem je: Ann"), "the victory message")
    check(board() == expected, "the winning mark is not shown under the message")
    try_everything_behind("the victory message")
    key("Return")
    wait_for(lambda: not boxes_open(), "the victory message to close")
    check(board() == expected, "the board changed after the victory")
    check(all(not has_state(node, Atspi.StateType.SENSITIVE) for node, _ in cells().values()),
          "the board is open after the victory")
    no_spoken_punctuation(window, "after the victory")
    # Space on the finished board tells that the game is over, and how.
    key("space")
    wait_for(lambda: (cell := cells()[focused_cell()][0]).get_description() == "Hra skončila. Výtězem je Ann",
             "Space on the finished board telling the result")
    key("Return", "KP_Enter")
    time.sleep(0.3)  # let anything that wrongly ran show itself
    check(board() == expected, "Space or Enter after the victory changed the board")
    check(all(not has_state(node, Atspi.StateType.SENSITIVE) for node, _ in cells().values()),
          "Space or Enter after the victory opened the board")
    del victory

    check(board() == expected, "the board changed in the end")
    check(program.poll() is None, "the program ended")


def close_as_a_player(program):
    """Soubor, Zavřít from the keyboard: the game ends as a player ends it, with
    status 0 (under the sanitizers, a report at exit is another status)."""
    key("alt+s", "z")
    try:
        program.wait(timeout=60)
    except subprocess.TimeoutExpired:
        pass
    check(program.returncode is not None and ended_cleanly(program),
          f"the game ended with {program.returncode} when closed from its menu")


if __name__ == "__main__":
    main()
