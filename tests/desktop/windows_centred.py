#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The game under a real window manager. Every window it opens (the notices, the
main window, the victory message, High Scores, About) is centred on the screen
as a whole, frame and title bar included, as the manager reports them
(_NET_FRAME_EXTENTS, xwininfo). And the keyboard works after a message box: a
keyboard game to the victory message, a click on the main window while the
message is open (some managers then make the main window active), Enter to
close the message; then the arrows must move the cursor and Alt+H open High
Scores, whose OK puts the focus back on the board. Keys and clicks go through
the X server; what happens is read through AT-SPI. Run under Xvfb and a D-Bus
session of its own (see on_private_desktop.sh).
With a DPI (192 for a scale of 2), the desktop's Xft.dpi says so, as a scaled
desktop does, and Qt scales the game by it. With two-monitors, the screen (twice
as wide, see CMakeLists.txt) is split into two monitors, the left one primary:
the notices and the main window open centred on the left one; the main window,
then moved to the right one, takes the victory message, High Scores and About
with it. With busy, every core of the machine is kept busy the while (by loops of
the test's own), as a player's machine may be as the game starts. With held,
the manager is stopped as it starts, until the game has asked it for the main
window's frame, as a game started with the desktop asks.
Usage: windows_centred.py MANAGER PROGRAM [DPI] [two-monitors] [busy] [held]"""

import contextlib
import ctypes
import os
import re
import signal
import subprocess
import sys
import threading
import time

from Xlib import X

from desktop_session import (BOX_TITLE, CENTRED_WITHIN, MAIN_TITLE, active, all_checks_passed,
                             box_saying, boxes_open, cells, check, dialog_titled, focused_cell,
                             game_under, key, main_window, manager_command, named,
                             shown_x_window, type_text, wait_for, x_server)


import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Managers whose frames are mapped in place and at their size, so that where a
# frame lay as it was first mapped is where the player first saw the window
# (mutter and KWin map a frame first and size it after).
FIRST_MAPS_READ = {"openbox", "xfwm4", "fluxbox", "i3"}
# Managers that frame a program's first window as none can foresee, and centre it
# their own way: its client area, the title bar above.
FIRST_CLIENT_CENTRED = {"i3"}
# A frame moved by no more than this was not seen to move.
STILL_WITHIN = 1

options = sys.argv[3:]
two_monitors = "two-monitors" in options
dpi = next((option for option in options if option.isdigit()), None)
scale = int(dpi) / 96 if dpi else 1

# The screen on_private_desktop.sh made, or each of its two halves side by side.
_screen = x_server().screen()
MONITOR = (_screen.width_in_pixels // (2 if two_monitors else 1), _screen.height_in_pixels)
monitor_centre = (MONITOR[0] / 2, MONITOR[1] / 2)


def output(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def shown_window(title):
    """The one window shown with this title. (Which window the manager tells
    active is no guide: fluxbox at times goes on naming the main window after a
    box has taken the keyboard.)"""
    return str(wait_for(lambda: shown_x_window(title), f"one window titled {title!r}", 10))


def frame_of(title):
    """The frame of the window shown with this title, from its client area and
    the frame extents its manager reports: x, y, width, height. A manager that
    reports none (i3): the window it put the client in."""
    window = shown_window(title)
    extents = output("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    if "=" not in extents:
        frame = first_maps.frame_window(window)
        place = frame.get_geometry()
        corner = frame.translate_coords(first_maps.server.screen().root, 0, 0)
        return -corner.x, -corner.y, place.width, place.height
    x, y, width, height = client_of(title)
    left, right, top, bottom = (int(n) for n in extents.split("=")[1].split(","))
    return x - left, y - top, width + left + right, height + top + bottom


def client_of(title):
    """The client area of the window shown with this title: x, y, width, height."""
    info = output("xwininfo", "-id", shown_window(title))
    return tuple(int(re.search(label + r":\s+(-?\d+)", info).group(1)) for label in
                 ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def caption_width(caption):
    """The caption's width in a bold title font as large as any of these
    managers' (mutter's is Cantarell Bold 11), measured by Pango."""
    gi.require_version("Pango", "1.0")
    gi.require_version("PangoCairo", "1.0")
    from gi.repository import Pango, PangoCairo
    layout = Pango.Layout.new(PangoCairo.FontMap.get_default().create_context())
    layout.set_font_description(Pango.FontDescription.from_string("Sans Bold 11"))
    layout.set_text(caption, -1)
    return layout.get_pixel_size().width


def check_caption_room(what, title):
    """The window is wide enough for its caption beside an icon and three
    title-bar buttons of 24 pixels each, so that no manager elides it."""
    width = frame_of(title)[2]
    needed = caption_width(title) + 4 * 24
    check(width >= needed, f"{what}: {width} px wide, {needed} needed for its caption {title!r}")


class FirstMaps:
    """Where each window on the root (a manager's frame) lay as it was first
    mapped, from the X server's own notices of each window's geometry: a window
    placed without its frame and centred again once framed jumps, and is found
    out here, though it ends centred."""

    def __init__(self):
        self.server = x_server()
        self.server.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.server.sync()
        self.lately, self.first, self.moves = {}, {}, {}
        threading.Thread(target=self.watch, daemon=True).start()

    def watch(self):
        while True:
            event = self.server.next_event()
            if event.type in (X.CreateNotify, X.ConfigureNotify):
                border = 2 * event.border_width
                place = (event.x, event.y, event.width + border, event.height + border)
                before = self.lately.get(event.window.id)
                # A move: the same size somewhere else. A frame that grows around
                # its client as it is drawn (mutter, KWin) is not seen to move.
                if (event.window.id in self.first and before and before[2:] == place[2:]
                        and max(abs(place[0] - before[0]), abs(place[1] - before[1]))
                        > STILL_WITHIN):
                    self.moves.setdefault(event.window.id, []).append((before, place))
                self.lately[event.window.id] = place
            elif event.type == X.MapNotify and event.window.id in self.lately:
                self.first.setdefault(event.window.id, self.lately[event.window.id])

    def moves_of(self, frame):
        """Each move of the frame (its id) since it was first mapped: (from, to)."""
        return list(self.moves.get(frame, []))

    def frame_window(self, window):
        """The window on the root (the manager's frame) that holds this one."""
        window = self.server.create_resource_object("window", int(window))
        while (tree := window.query_tree()).parent != tree.root:
            window = tree.parent
        return window

    def frame_of(self, title):
        """The first-map place of the frame around the window with this title."""
        return self.first.get(self.frame_window(shown_window(title)).id)


first_maps = None  # started with the manager


def check_place(what, frame, within=CENTRED_WITHIN):
    x, y, width, height = frame
    off_x, off_y = x + width / 2 - monitor_centre[0], y + height / 2 - monitor_centre[1]
    check(abs(off_x) <= within and abs(off_y) <= within,
          f"{what} not centred: its frame {width}x{height}+{x}+{y} is off by {off_x:+}, {off_y:+}")


# Each frame checked, and what it shows: its moves are read once the game is
# over, as a move may come a moment after the window is shown. The moves of a
# frame the test then moves itself are read before it does.
checked_frames, moves_read = {}, {}


def check_centred(what, title):
    manager = sys.argv[1]
    checked_frames.setdefault(first_maps.frame_window(shown_window(title)).id, what)
    if title == MAIN_TITLE and manager in FIRST_CLIENT_CENTRED:
        # Centred its own way, as the manager centres any program's window: its
        # client area, off by less than the frame's own height.
        client, frame = client_of(title), frame_of(title)
        check_place(f"{what}'s client area", client, frame[3] - client[3])
        return
    check_place(what, frame_of(title))
    if manager not in FIRST_MAPS_READ:
        return
    first = first_maps.frame_of(title)
    check(first is not None, f"{what}: no first map seen")
    if first:
        check_place(f"{what}, as first mapped,", first)


def click_inside(node):
    # Qt tells places in its device-independent pixels, the X server takes the
    # screen's; Qt keeps each monitor's corner where the screen has it.
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    left = MONITOR[0] if two_monitors and extents.x >= MONITOR[0] else 0
    x, y = (round(left + scale * (extents.x - left + extents.width / 2)),
            round(scale * (extents.y + extents.height / 2)))
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def play():
    # Each key once its window is active: the manager gives new windows the
    # focus a little after they are mapped.
    for notice in ("Právě jste spustily produkt", "Zneužití tohoto programu"):
        wait_for(lambda: (box := box_saying(notice)) and active(box),
                 f"the notice {notice!r}, active")
        check_centred(f"the notice {notice!r}", BOX_TITLE)
        check_caption_room(f"the notice {notice!r}", BOX_TITLE)
        key("Return")
    wait_for(lambda: not boxes_open(), "the notices to close")
    wait_for(lambda: active(main_window()), "the main window active")
    check_centred("the main window", MAIN_TITLE)
    if two_monitors:
        move_to_the_right_monitor()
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

    wait_for(lambda: (box := box_saying("Výtězem je: Ann")) and active(box),
             "the victory message, active")
    check_centred("the victory message", BOX_TITLE)
    check_caption_room("the victory message", BOX_TITLE)
    # A click on an empty cell of the main window, beside the message.
    click_inside(cells()[51][0])
    time.sleep(0.5)  # the manager's reaction to the click, if any
    key("Return")
    wait_for(lambda: not boxes_open(), "the victory message to close")
    wait_for(lambda: focused_cell() == 5, "the focus back on the cell last played")
    key("Left")
    wait_for(lambda: focused_cell() == 4, "the arrows moving the cursor after the message")
    key("alt+h")
    dialog = wait_for(lambda: dialog_titled("High Scores"), "High Scores opened with Alt+H")
    wait_for(lambda: active(dialog), "High Scores active")
    check_centred("High Scores", "High Scores")
    key("Return")  # OK has the focus
    wait_for(lambda: not boxes_open(), "High Scores to close")
    del dialog
    wait_for(lambda: focused_cell() == 4, "the focus back on the board after High Scores")
    key("Right")
    wait_for(lambda: focused_cell() == 5, "the arrows moving the cursor after High Scores")

    # Clicked: an accessible action would wait on the modal dialog it opens.
    click_inside(named(main_window(), "About ...", Atspi.Role.MENU_ITEM))
    dialog = wait_for(lambda: dialog_titled("About ..."), "About")
    wait_for(lambda: active(dialog), "About active")
    check_centred("About", "About ...")


def check_never_moved():
    for frame, what in checked_frames.items():
        moves = moves_read.get(frame, first_maps.moves_of(frame))
        check(not moves, f"{what} moved after it was first shown: {moves}")


def move_to_the_right_monitor():
    global monitor_centre
    window = shown_window(MAIN_TITLE)
    # From here on its moves are the test's own.
    frame = first_maps.frame_window(window).id
    moves_read[frame] = first_maps.moves_of(frame)
    subprocess.run(["xdotool", "windowmove", window, str(MONITOR[0] + 100), "100"], check=True)
    wait_for(lambda: frame_of(MAIN_TITLE)[0] >= MONITOR[0],
             "the main window on the right monitor", 10)
    monitor_centre = (MONITOR[0] * 3 / 2, MONITOR[1] / 2)


def die_with_the_test():
    """A busy loop goes with the test, however the test ends (a harness's timeout too)."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


@contextlib.contextmanager
def cores_kept_busy():
    loops = [subprocess.Popen(["sh", "-c", "while :; do :; done"], preexec_fn=die_with_the_test)
             for _ in range(os.cpu_count() if "busy" in options else 0)]
    try:
        yield
    finally:
        for loop in loops:
            loop.kill()
            loop.wait()


def main():
    if dpi:
        subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {dpi}\n", text=True, check=True)
    if two_monitors:
        width, height = MONITOR
        for name, left, outputs in (("*left", 0, "screen"), ("right", width, "none")):
            subprocess.run(["xrandr", "--setmonitor", name, f"{width}/270x{height}/200+{left}+0",
                            outputs], check=True, capture_output=True)
        # The pointer on the left monitor, where the game is started from: i3 puts
        # its first workspace on the monitor that holds it.
        subprocess.run(["xdotool", "mousemove", "100", "100"], check=True)
    global first_maps
    first_maps = FirstMaps()
    with cores_kept_busy(), game_under(manager_command(sys.argv[1]), sys.argv[2],
                                       held="held" in options):
        wait_for(main_window, "the main window")
        play()
        check_never_moved()
    all_checks_passed(f"placement and the keyboard after the boxes under {sys.argv[1]}")


if __name__ == "__main__":
    main()
