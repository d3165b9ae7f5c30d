#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A launch with a startup id ends its startup sequence: once its window shows,
the game sends "remove" for that id (_NET_STARTUP_INFO on the root window), so
that a desktop's launch feedback stops. And its windows carry the launch's id
(_NET_STARTUP_ID), the main window and the first notice among them, so that a
window manager ties them to the launch. A start with no id writes none, not an
empty one. Run on an X server of its own.
Usage: startup_notice.py PROGRAM"""

import os
import subprocess
import sys
import time

from Xlib import X

from desktop_session import BOX_TITLE, MAIN_TITLE, end_as_a_player, x_server

startup_id = f"trebuzna-test-{os.getpid()}_TIME0"


def launch_ids(screen, root):
    """The launch id of each shown window of the game, by title (no manager runs:
    the windows are the root's children)."""
    property_name = screen.intern_atom("_NET_STARTUP_ID")
    ids = {}
    for window in root.query_tree().children:
        if window.get_attributes().map_state != X.IsViewable:
            continue
        title = window.get_wm_name()
        value = window.get_full_property(property_name, X.AnyPropertyType)
        if title in (MAIN_TITLE, BOX_TITLE):
            ids[title] = bytes(value.value).decode() if value else None
    return ids


def check_ids(screen, root, expected):
    end = time.monotonic() + 30
    while time.monotonic() < end:
        ids = launch_ids(screen, root)
        if len(ids) == 2:
            break
        time.sleep(0.05)
    if ids != {MAIN_TITLE: expected, BOX_TITLE: expected}:
        raise SystemExit(f"FAIL: the windows' _NET_STARTUP_ID: {ids}, not {expected!r}")
    print(f"the main window and the first notice carry the launch id {expected!r}")


def started_without_an_id(screen, root):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    environment.pop("DESKTOP_STARTUP_ID", None)
    game = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        check_ids(screen, root, None)
        end_as_a_player(game)
    finally:
        if game.poll() is None:
            game.kill()
        game.wait()


def main():
    screen = x_server()
    root = screen.screen().root
    root.change_attributes(event_mask=X.PropertyChangeMask)
    begin = screen.intern_atom("_NET_STARTUP_INFO_BEGIN")
    more = screen.intern_atom("_NET_STARTUP_INFO")
    screen.sync()
    game = subprocess.Popen([sys.argv[1]], env=dict(os.environ, DESKTOP_STARTUP_ID=startup_id,
                                                   QT_QPA_PLATFORM="xcb"))
    try:
        messages, partial = [], {}
        end = time.monotonic() + 60
        while time.monotonic() < end:
            while screen.pending_events():
                event = screen.next_event()
                if event.type != X.ClientMessage or event.client_type not in (begin, more):
                    continue
                # A message comes in pieces of 20 bytes from one window, the
                # first marked BEGIN, ending at a zero byte.
                piece = bytes(event.data[1])
                sender = event.window.id
                text = (piece if event.client_type == begin else partial.get(sender, b"") + piece)
                if b"\0" in text:
                    messages.append(text.split(b"\0")[0].decode())
                    partial.pop(sender, None)
                else:
                    partial[sender] = text
            if any(m.startswith("remove:") and f'ID={startup_id}' in m for m in messages):
                print(f"the startup sequence ended: {messages}")
                check_ids(screen, root, startup_id)
                end_as_a_player(game)
                started_without_an_id(screen, root)
                return
            if game.poll() is not None:
                raise SystemExit(f"FAIL: the game ended ({game.returncode})")
            time.sleep(0.05)
        raise SystemExit(f"FAIL: no 'remove' for {startup_id}; heard {messages}")
    finally:
        if game.poll() is None:
            game.kill()
        game.wait()


if __name__ == "__main__":
    main()
