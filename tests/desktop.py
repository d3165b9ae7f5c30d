# SPDX-License-Identifier: MIT
"""What the out-of-process tests share about the desktop they run on: the X
server of their own, the window managers they start, and the game's window
titles."""

import os
import socket

from Xlib import display
from Xlib.support import unix_connect

MAIN_TITLE = "Zud Software CZ  Trebuzna ver. 1.3"
BOX_TITLE = "trebuzna"


def _abstract_socket(name, protocol, host, number):
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.connect(f"\0/tmp/.X11-unix/X{number}")
    return connection


# The tests' X server listens on its abstract socket alone (with_xvfb.sh).
# python-xlib takes a file /tmp/.X11-unix/X<n> before it whenever one exists,
# and a server that died leaves its file behind: the abstract socket is the
# only way to the server the test started, as libxcb (the game, the managers,
# xdotool) takes it first.
unix_connect.get_socket = _abstract_socket


def x_server():
    """A connection to the test's own X server, whatever lies in /tmp/.X11-unix."""
    return display.Display()


def _i3():
    # A configuration of its own, with no bar and no key bindings: i3 would
    # otherwise ask which modifier to use.
    config = os.path.join(os.environ["TEST_WORK"], "i3.config")
    with open(config, "w") as file:
        file.write("font pango:monospace 8\n")
    return ["i3", "-c", config]


_MANAGERS = {
    "openbox": lambda: ["openbox", "--replace"],
    "mutter": lambda: ["mutter", "--x11", "--replace", "--sm-disable"],
    "kwin": lambda: ["kwin_x11", "--replace"],
    "xfwm4": lambda: ["xfwm4", "--replace"],
    "fluxbox": lambda: ["fluxbox"],
    "dwm": lambda: ["dwm"],
    "i3": _i3,
    "none": lambda: None,
}


def manager_command(name):
    """The command that starts the window manager so named; None for "none"."""
    return _MANAGERS[name]()
