#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A launch with a startup id ends its startup sequence: once its window shows,
the game sends "remove" for that id (_NET_STARTUP_INFO on the root window), so
that a desktop's launch feedback stops. Run on an X server of its own.
Usage: startup_notice.py PROGRAM"""

import os
import subprocess
import sys
import time

from Xlib import X

from desktop_session import x_server

startup_id = f"trebuzna-test-{os.getpid()}_TIME0"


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
                return
            if game.poll() is not None:
                raise SystemExit(f"FAIL: the game ended ({game.returncode})")
            time.sleep(0.05)
        raise SystemExit(f"FAIL: no 'remove' for {startup_id}; heard {messages}")
    finally:
        game.kill()
        game.wait()


if __name__ == "__main__":
    main()
