#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""How the game asks a window manager for the frame it will draw
(_NET_REQUEST_FRAME_EXTENTS), against a small manager of the test's own that
answers as no real manager does on demand: at once, 50 ms late, never, with zeros,
zeros and the frame a moment later (as mutter), that after zeros heard the whole
wait long for the first window, zeros for dialogs only, only once
the window is mapped, once something else comes (as openbox starting), with
absurd or wrapped values; and against a killed
manager's leftovers on the root window with no manager running. For each, every
window (the main window, the two notices over it, High Scores) is read where it
is as it is first mapped: centred with the frame where the frame is known and fits,
else its client area centred. No window asks twice (a manager named as openbox
is asked again until it answers), and where the manager left a request
unanswered, no window asks again: each would wait for the answer.
Run by on_private_desktop.sh. Usage: frame_requests.py PROGRAM, or, for the
manager itself, frame_requests.py --manager ANSWER"""

import json
import subprocess
import sys
import time

from Xlib import X, Xatom, error

from desktop_session import (CENTRED_WITHIN, active, all_checks_passed, box_saying, boxes_open,
                             check, dialog_titled, game_under, key, main_window, wait_for,
                             x_server)

SCREEN = (1024, 768)  # on_private_desktop.sh's
# Left, right, top, bottom: a tall title bar (GNOME's at 200 %) and edges all
# unequal, so that a side read for another moves a window by 20 pixels or more.
FRAME = (1, 3, 52, 9)

# What the manager sets as a window's extents, and when: "asked" as it is asked,
# "mapped" as it maps the window (fluxbox's way), None never. A value that does
# not fit in a signed 32-bit number reads as a negative one.
ANSWERS = {
    "at once": (FRAME, "asked"),
    "late": (FRAME, "late"),  # 50 ms after the request
    # Half a second after the request, from a manager named as openbox, which
    # answers every request in its turn however busy it is.
    "late, as a busy openbox": (FRAME, "very late"),
    # From a manager named as openbox that, as openbox does as it starts, leaves
    # the first request unread until something else comes to it.
    "unread, as openbox starting": (FRAME, "once another comes"),
    "zeros, then the frame": (FRAME, "zeros first"),  # mutter's way
    "zeros for a dialog": (FRAME, "zeros for dialogs"),  # the main window's frame told
    "never": (None, None),
    "zeros": ((0, 0, 0, 0), "asked"),
    # Zeros for the first window all the wait long; zeros, then the frame, for later
    # ones: a game that took the first zeros as the answer takes zeros at once.
    "zeros, then the frame late": (FRAME, "zeros, later windows framed late"),
    "once mapped": (FRAME, "mapped"),
    "absurd": ((10000, 10000, 10000, 10000), "asked"),
    "wrapped": ((2**32 - 20, 2**31 + 1, 2**32 - 30, 5), "asked"),
}

# A row: the manager's answer (or the leftovers of one killed), the frame a
# window must be centred with at its first map (None: its client area centred),
# for the first window and for those after it, and how many requests the whole
# run may send (None: one per window at most).
ROWS = [
    ("at once", FRAME, FRAME, None),
    ("late", FRAME, FRAME, None),
    ("late, as a busy openbox", FRAME, FRAME, None),
    ("unread, as openbox starting", FRAME, FRAME, None),
    ("zeros, then the frame", FRAME, FRAME, None),
    # Zeros told for a dialog that is then framed as the main window was.
    ("zeros for a dialog", FRAME, FRAME, None),
    ("never", None, None, 1),
    ("zeros", None, None, None),
    ("zeros, then the frame late", None, None, None),
    # The main window's extents, set once it was mapped, frame the later windows.
    ("once mapped", None, FRAME, 1),
    ("absurd", None, None, None),
    ("wrapped", None, None, None),
    ("leftovers: the check window gone", None, None, 0),
    ("leftovers: a check window not naming itself", None, None, 0),
    ("leftovers: a check window naming the root", None, None, 0),
]


def report(**what):
    print(json.dumps(what), flush=True)


def manage(answer):
    """A manager that maps and configures windows as asked and sets their
    extents as `answer` says; with answer "listen", only a witness that is no
    manager. Reports the requests for extents and each window's place at its
    first map on stdout."""
    server = x_server()
    root = server.screen().root
    request = server.intern_atom("_NET_REQUEST_FRAME_EXTENTS")
    extents = server.intern_atom("_NET_FRAME_EXTENTS")
    frame, when = ANSWERS.get(answer, (None, None))

    def set_extents(window, sides=frame):
        if sides:
            window.change_property(extents, Xatom.CARDINAL, 32, list(sides))
            server.flush()

    managing = answer != "listen"
    if managing:
        root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        check_window = root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent)
        check_atom = server.intern_atom("_NET_SUPPORTING_WM_CHECK")
        for window in (check_window, root):
            window.change_property(check_atom, Xatom.WINDOW, 32, [check_window.id])
        if "openbox" in answer:
            check_window.change_property(server.intern_atom("_NET_WM_NAME"),
                                         server.intern_atom("UTF8_STRING"), 8, b"Openbox")
        root.change_property(server.intern_atom("_NET_SUPPORTED"), Xatom.ATOM, 32,
                             [extents, request])
    else:
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
    server.sync()
    report(ready=True)
    asked_before, unread = False, None
    while True:
        event = server.next_event()
        try:
            if unread:
                set_extents(unread)
                unread = None
            if event.type == X.ClientMessage and event.client_type == request:
                report(request=event.window.id)
                if when == "once another comes" and not asked_before:
                    unread = event.window
                elif when in ("asked", "once another comes"):
                    set_extents(event.window)
                elif when in ("late", "very late"):
                    time.sleep(0.05 if when == "late" else 0.5)
                    set_extents(event.window)
                elif when == "zeros first" or (when == "zeros, later windows framed late"
                                               and asked_before):
                    set_extents(event.window, (0, 0, 0, 0))
                    time.sleep(0.03)
                    set_extents(event.window)
                elif when == "zeros, later windows framed late":
                    set_extents(event.window, (0, 0, 0, 0))
                elif when == "zeros for dialogs":
                    dialog = event.window.get_wm_transient_for() is not None
                    set_extents(event.window, (0, 0, 0, 0) if dialog else frame)
                asked_before = True
            elif event.type == X.ConfigureRequest:
                event.window.configure(**{name: getattr(event, name) for flag, name in (
                    (X.CWX, "x"), (X.CWY, "y"), (X.CWWidth, "width"), (X.CWHeight, "height"),
                    (X.CWBorderWidth, "border_width")) if event.value_mask & flag})
            elif (event.type == X.MapRequest
                  or (event.type == X.MapNotify and not managing and not event.override)):
                window = event.window
                place = window.get_geometry()
                report(mapped=window.id, x=place.x, y=place.y, width=place.width,
                       height=place.height)
                if event.type == X.MapRequest:
                    if when == "mapped":
                        set_extents(window)
                    window.map()
            server.flush()
        except error.XError:
            pass  # a window gone meanwhile


def leave_leftovers(server, row):
    """A killed manager's names on the root window: the frame request among what
    it supported, and a check window that is gone, does not name itself, or
    names the root."""
    root = server.screen().root
    check_window = root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent)
    check_atom = server.intern_atom("_NET_SUPPORTING_WM_CHECK")
    root.change_property(check_atom, Xatom.WINDOW, 32, [check_window.id])
    if "naming the root" in row:
        check_window.change_property(check_atom, Xatom.WINDOW, 32, [root.id])
    root.change_property(server.intern_atom("_NET_SUPPORTED"), Xatom.ATOM, 32,
                         [server.intern_atom("_NET_FRAME_EXTENTS"),
                          server.intern_atom("_NET_REQUEST_FRAME_EXTENTS")])
    if "gone" in row:
        check_window.destroy()
    server.sync()


def clear_root(server):
    root = server.screen().root
    for name in ("_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED"):
        root.delete_property(server.intern_atom(name))
    server.sync()


def off_centre(place, frame):
    left, right, top, bottom = frame or (0, 0, 0, 0)
    x = place["x"] - left + (place["width"] + left + right) / 2
    y = place["y"] - top + (place["height"] + top + bottom) / 2
    return x - SCREEN[0] / 2, y - SCREEN[1] / 2


def run_row(program, row, first_frame, later_frame, most_requests):
    answer = "listen" if row.startswith("leftovers") else row
    manager = subprocess.Popen([sys.executable, "-B", __file__, "--manager", answer],
                               stdout=subprocess.PIPE, text=True)
    try:
        if manager.stdout.readline().strip() != json.dumps({"ready": True}):
            raise SystemExit(f"FAIL: {row}: the test's manager did not start")
        with game_under(None, program):
            for notice in ("Právě jste spustily produkt", "Zneužití tohoto programu"):
                wait_for(lambda: active(box_saying(notice)), f"{row}: the notice {notice!r}")
                key("Return")
            wait_for(lambda: not boxes_open(), f"{row}: the notices to close")
            wait_for(lambda: active(main_window()), f"{row}: the main window, active")
            key("alt+h")
            wait_for(lambda: active(dialog_titled("High Scores")), f"{row}: High Scores")
            key("Return")
            wait_for(lambda: not boxes_open(), f"{row}: High Scores to close")
    finally:
        manager.kill()
    seen = [json.loads(line) for line in manager.stdout]
    manager.wait()

    mapped = [place for place in seen if "mapped" in place]
    check(len(mapped) == 4, f"{row}: {len(mapped)} windows mapped, not 4: {mapped}")
    for index, place in enumerate(mapped):
        frame = later_frame if index else first_frame
        off = off_centre(place, frame)
        check(all(abs(d) <= CENTRED_WITHIN for d in off),
              f"{row}: window {index + 1} at its first map, {place}, is off centre by {off}"
              f" (centred with the frame {frame})")
    requests = [seen_request["request"] for seen_request in seen if "request" in seen_request]
    # A manager named as openbox is asked again while it has not answered.
    if "openbox" not in row:
        check(len(requests) == len(set(requests)), f"{row}: a window asked twice: {requests}")
    if most_requests is not None:
        check(len(requests) <= most_requests,
              f"{row}: {len(requests)} requests, {most_requests} at most: {requests}")
    # Where the manager answers, the first window asks: without it, "no window
    # asks twice" would hold by the manager's silence.
    if ANSWERS.get(row, (None, None))[1] is not None:
        check(len(requests) >= 1, f"{row}: the manager heard no request")
    print(f"{row}: {len(requests)} requests; at first map {mapped}", flush=True)


def main():
    if sys.argv[1] == "--manager":
        manage(sys.argv[2])
        return
    server = x_server()
    for row, first_frame, later_frame, most_requests in ROWS:
        if row.startswith("leftovers"):
            leave_leftovers(server, row)
        run_row(sys.argv[1], row, first_frame, later_frame, most_requests)
        clear_root(server)
    all_checks_passed("every answer to a frame request")


if __name__ == "__main__":
    main()
