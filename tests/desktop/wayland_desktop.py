#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The game under weston, as on a Wayland desktop: with XWayland there and no
platform chosen, its window appears on XWayland's display, in the middle of the
screen; with -platform wayland it runs as a native Wayland client and a
keyboard game reaches a victory (keys through weston, the victory message read
through AT-SPI). Run by on_private_desktop.sh. Usage: wayland_desktop.py PROGRAM"""

import os
import re
import subprocess
import sys

from desktop_session import (MAIN_TITLE, Atspi, box_saying, end_as_a_player, has_state, key,
                             main_window, wait_for, walk)

work = os.environ["TEST_WORK"]
socket = "trebuzna-test"
screen = (1024, 768)


def start_weston():
    """weston in the Xvfb window, with XWayland; returns it and XWayland's display."""
    # XWayland makes its socket in /tmp/.X11-unix, which the system makes as it
    # boots where an X server is installed; the private Xvfbs of the tests listen
    # on abstract sockets alone and never make it, so a new machine may lack it.
    if not os.path.isdir("/tmp/.X11-unix"):
        os.makedirs("/tmp/.X11-unix", exist_ok=True)
        os.chmod("/tmp/.X11-unix", 0o1777)
    log_path = os.path.join(work, "weston.log")
    log = open(log_path, "w")
    # No on-screen keyboard: it would take the keys meant for the name entries.
    config = os.path.join(work, "weston.ini")
    with open(config, "w") as ini:
        ini.write("[input-method]\npath=\n")
    weston = subprocess.Popen(
        ["weston", f"--config={config}", "--backend=x11-backend.so", "--use-pixman", "--xwayland",
         f"--socket={socket}", f"--width={screen[0]}", f"--height={screen[1]}", "--idle-time=0"],
        stdout=log, stderr=subprocess.STDOUT)

    def xwayland_display():
        with open(log_path) as text:
            found = re.search(r"xserver listening on display (:\d+)", text.read())
        return found and found.group(1)

    return weston, wait_for(xwayland_display, "weston and its XWayland")


def run_game(program, environment, arguments=()):
    return subprocess.Popen([program, *arguments], env=dict(os.environ, WAYLAND_DISPLAY=socket,
                                                QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **environment))


def window_on(display):
    """The main window's place and size on an X display, from xwininfo."""
    found = subprocess.run(["xwininfo", "-display", display, "-name", MAIN_TITLE],
                           capture_output=True, text=True)
    values = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)",
                             found.stdout, re.M))
    return values if len(values) == 4 else None


def on_xwayland(program, display):
    game = run_game(program, {"DISPLAY": display})
    try:
        seen = []

        def centred():
            # Weston reparents the window into its frame before it places the
            # frame: wait until the window has settled.
            place = window_on(display)
            if not place:
                return None
            centre = (int(place["Absolute upper-left X"]) + int(place["Width"]) // 2,
                      int(place["Absolute upper-left Y"]) + int(place["Height"]) // 2)
            seen.append(centre)
            # The client area is centred with its frame: its title bar pushes it down a little.
            return abs(centre[0] - screen[0] // 2) <= 10 and abs(centre[1] - screen[1] // 2) <= 40

        wait_for(lambda: window_on(display), "the window on XWayland's display")
        wait_for(centred, "the window in the middle of the screen")
        print(f"on XWayland {display}: centre {seen[-1]} (first seen at {seen[0]})", flush=True)
        end_as_a_player(game, display)
    finally:
        game.kill()
        game.wait()


def native_wayland(program, display):
    # Chosen on the command line, with XWayland there all the same.
    # Under the sanitizers, what Qt's Wayland client leaves at exit is told from
    # the game's leaks (tests/support/lsan.supp) by whole stacks only.
    whole_stacks = os.environ.get("ASAN_OPTIONS", "") + ":fast_unwind_on_malloc=0"
    game = run_game(program, {"DISPLAY": display, "ASAN_OPTIONS": whole_stacks},
                    ["-platform", "wayland"])
    try:
        # Keys reach weston through its window on the Xvfb display.
        subprocess.run(["xdotool", "mousemove", str(screen[0] // 2), str(screen[1] // 2)], check=True)
        for notice in ("Právě jste spustily produkt", "Zneužití tohoto programu"):
            wait_for(lambda: box_saying(notice), f"the notice {notice!r}")
            key("Return")
            wait_for(lambda: not box_saying(notice), f"the notice {notice!r} to close")
        # Keys go to the window weston has activated once the box is gone.
        wait_for(lambda: (window := main_window()) and has_state(window, Atspi.StateType.ACTIVE),
                 "the main window active again")
        key("shift+a", "n", "n", "Tab", "shift+b", "o", "b", "Tab", "Return")
        # O along the top row, X along the second.
        for _ in range(4):
            key("space", "Down", "space", "Up", "Right")
        key("space")
        wait_for(lambda: box_saying("Výtězem je: Ann"), "the victory message")
        print("native Wayland: a keyboard game reached its victory", flush=True)
        if game.poll() is not None:
            raise SystemExit("FAIL: the game ended")
        # Ended from its menu, as a player on Wayland ends it.
        key("Return")
        wait_for(lambda: not box_saying("Výtězem je: Ann"), "the victory message to close")
        wait_for(lambda: (window := main_window()) and has_state(window, Atspi.StateType.ACTIVE),
                 "the main window active after the victory message")
        key("alt+s")
        wait_for(lambda: (window := main_window()) and any(
            node.get_name() == "Zavřít" and has_state(node, Atspi.StateType.SHOWING)
            for node in walk(window) if node), "the menu Soubor open")
        key("z")
        try:
            status = game.wait(timeout=60)
        except subprocess.TimeoutExpired:
            status = "still running"
        if status != 0:
            raise SystemExit(f"FAIL: the game ended with {status} when closed from its menu")
    finally:
        game.kill()
        game.wait()


def main():
    weston, display = start_weston()
    try:
        on_xwayland(sys.argv[1], display)
        native_wayland(sys.argv[1], display)
    finally:
        weston.terminate()
        weston.wait()
    print("the game on a Wayland desktop: every check passed")


if __name__ == "__main__":
    main()
