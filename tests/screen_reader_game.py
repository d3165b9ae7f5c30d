#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A whole game played with the keyboard alone and followed through the
accessibility bus (AT-SPI), out of process, as a blind player's screen reader
would follow it. Keys go through the X server (xdotool, XTest); everything is
read back through AT-SPI. Run under Xvfb and a D-Bus session of its own (see
on_private_desktop.sh). Usage: screen_reader_game.py PROGRAM"""

import contextlib
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


def all_checks_passed(what):
    """Ends a test script: fails it if any check failed, else says what passed."""
    if failures:
        raise SystemExit(f"{what}: {len(failures)} checks failed: {failures}")
    print(f"{what}: all checks passed")


def wait_for(find, what, seconds=30):
    """Polls AT-SPI until find() gives something; a test harness waiting for
    the program, not a measure of its speed."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit(f"FAIL: gave up waiting for {what}; earlier: {failures}")


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def children(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def application():
    desktop = Atspi.get_desktop(0)
    return next((a for a in children(desktop) if a.get_name() == "trebuzna"), None)


def role_of(node):
    """The node's role; None for one gone since it was listed (a box closing)."""
    try:
        return node.get_role()
    except GLib.Error:
        return None


def main_window():
    app = application()
    return app and next((w for w in children(app) if role_of(w) == Atspi.Role.FRAME), None)


def box_saying(prefix):
    """The open message box whose text starts with prefix."""
    app = application()
    for window in children(app) if app else []:
        if role_of(window) in (Atspi.Role.ALERT, Atspi.Role.DIALOG):
            try:
                if any((n.get_name() or "").startswith(prefix) for n in walk(window)):
                    return window
            except GLib.Error:  # closed while read
                pass
    return None


def dialog_titled(title):
    app = application()
    return app and next(
        (w for w in children(app) if role_of(w) == Atspi.Role.DIALOG and w.get_name() == title),
        None,
    )


def boxes_open():
    app = application()
    return [w for w in children(app) if role_of(w) in (Atspi.Role.ALERT, Atspi.Role.DIALOG)]


def named(root, name, role=None):
    return next(
        (n for n in walk(root) if n.get_name() == name and (role is None or n.get_role() == role)),
        None,
    )


def cells():
    """The 100 cells by number, as a screen reader finds them."""
    found = {}
    for node in walk(main_window()):
        name = node.get_name() or ""
        if node.get_role() == Atspi.Role.PUSH_BUTTON and name.startswith("Řádek "):
            place, content = name.split(": ")
            row, column = (int(part.split()[-1]) for part in place.split(", "))
            found[10 * (row - 1) + column] = (node, content)
    return found


def board():
    """Ten rows of '.', 'O' and 'X', read from the cells' names."""
    found = cells()
    marks = "".join(
        {"prázdné": "."}.get(found[n][1], found[n][1]) for n in range(1, 101)
    )
    return [marks[10 * row : 10 * row + 10] for row in range(10)]


def has_state(node, state):
    return node.get_state_set().contains(state)


def focused_cell():
    return next(
        (n for n, (node, _) in cells().items() if has_state(node, Atspi.StateType.FOCUSED)), None
    )


def press(node):
    node.do_action(0)


def try_everything_behind(what):
    """Presses an empty cell and chooses New game through the bus; neither may act."""
    before = board()
    press(cells()[50][0])
    press(named(main_window(), "Nová hra", Atspi.Role.MENU_ITEM))
    time.sleep(0.3)  # let anything that wrongly ran show itself
    check(board() == before, f"the board changed behind {what}")
    check(box_saying("Výtězem") is None or what == "the victory message",
          f"a new game behind {what}")


def click_on(node):
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.Popen(["xdotool", "mousemove", str(x), str(y), "click", "1"]).wait()


def start_keyboard_game():
    """The notices closed, Ann and Bob named, the cursor on the first cell. Each
    key once its window is active: a manager gives a new window the keyboard a
    little after mapping it."""
    for notice in ("Právě jste spustily produkt", "Zneužití tohoto programu"):
        wait_for(lambda: (box := box_saying(notice)) and has_state(box, Atspi.StateType.ACTIVE),
                 f"the notice {notice!r}, active")
        key("Return")
    wait_for(lambda: not boxes_open(), "the notices to close")
    wait_for(lambda: (window := main_window()) and has_state(window, Atspi.StateType.ACTIVE),
             "the main window, active")
    type_text("Ann")
    key("Tab")
    type_text("Bob")
    key("Tab", "Return")
    wait_for(lambda: focused_cell() == 1, "the cursor on the first cell")


def manager_running():
    """True once a window manager has announced itself on the root window with a
    check window that exists: a manager ended before leaves its word behind."""
    root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                          capture_output=True, text=True).stdout
    if "window id" not in root:
        return False
    check_window = root.split()[-1]
    return subprocess.run(["xprop", "-id", check_window, "_NET_SUPPORTING_WM_CHECK"],
                          capture_output=True).returncode == 0


@contextlib.contextmanager
def game_under(manager, program):
    """The game started on the accessibility bus under a window manager (a
    command, or None for none) that has taken the screen; both ended after."""
    started = manager and subprocess.Popen(manager, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
    game = None
    try:
        if started:
            wait_for(manager_running, f"{manager[0]} to manage the screen")
        game = subprocess.Popen([program], env=dict(
            os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        yield game
    finally:
        # Both gone before the next start: a manager's windows, check window
        # included, go with its connection.
        for process in (game, started):
            if process:
                process.kill()
                process.wait()


def main():
    program = subprocess.Popen(
        [sys.argv[1]], env=dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    )
    try:
        play(program)
    finally:
        program.kill()
    all_checks_passed("a whole game with the keyboard, followed through AT-SPI")


def look_behind_the_dialogs(window):
    """High Scores and About, each opened with the mouse and closed through the bus,
    with a press on an empty cell and New game tried behind each."""
    for item, title in (("High Scores", "High Scores"), ("About ...", "About ...")):
        click_on(named(window, item, Atspi.Role.MENU_ITEM))
        dialog = wait_for(lambda: dialog_titled(title), f"the dialog {title!r}")
        try_everything_behind(title)
        if title == "About ...":
            emblem = named(dialog, "Znak Zud Software CZ")
            check(emblem is not None and emblem.get_role() == Atspi.Role.IMAGE,
                  "the About emblem is not an image")
        press(named(dialog, "OK", Atspi.Role.PUSH_BUTTON))
        wait_for(lambda: not boxes_open(), f"{title!r} to close")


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
    panel = named(window, "Zadejte svá jména:", Atspi.Role.PANEL)
    check(panel is not None, "the name panel is not a panel")
    if panel:
        entries = [n.get_name() for n in children(panel) if n.get_role() == Atspi.Role.TEXT]
        check(entries == ["Jméno hráče O", "Jméno hráče X"], f"the panel holds {entries}")
        check(panel.get_n_actions() == 0, "the name panel has an action")
    count = next((n for n in walk(window) if n.get_description() == "Počet znaků X"), None)
    check(count is not None and count.get_role() == Atspi.Role.LABEL, "X's count is no label")

    # Names and OK from the keyboard; the cursor starts at the top left.
    type_text("Ann")
    key("Tab")
    type_text("Bob")
    key("Tab", "Return")
    wait_for(lambda: focused_cell() == 1, "the cursor on the first cell")
    check(board() == ["." * 10] * 10, "the board is not empty at the start")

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
    key("space", "Return", "KP_Enter")
    time.sleep(0.3)  # let anything that wrongly ran show itself
    check(board() == expected, "Space or Enter after the victory changed the board")
    check(all(not has_state(node, Atspi.StateType.SENSITIVE) for node, _ in cells().values()),
          "Space or Enter after the victory opened the board")
    del victory

    check(board() == expected, "the board changed in the end")
    check(program.poll() is None, "the program ended")


if __name__ == "__main__":
    main()
