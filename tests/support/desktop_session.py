# SPDX-License-Identifier: MIT
"""What the out-of-process tests share: the X server of their own, the window
managers they start, the game's window titles, keys pressed as a person presses
them, and the game's windows and cells as a screen reader finds them through
the accessibility bus (AT-SPI). Each test is a process of its own, with its own
list of failed checks."""

import atexit
import contextlib
import os
import re
import signal
import socket
import subprocess
import time

import gi
from Xlib import X, display, error
from Xlib.protocol import event as x_event
from Xlib.support import unix_connect

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

MAIN_TITLE = "Zud Software CZ  Trebuzna ver. 1.3"
BOX_TITLE = "trebuzna"
# How far off its monitor's centre a window may lie, in pixels: rounding, and the
# half pixel a frame of odd size leaves.
CENTRED_WITHIN = 2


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


def x_server(name=None):
    """A connection to the test's own X server (or the one so named), whatever
    lies in /tmp/.X11-unix."""
    return display.Display(name)


def _i3():
    # A configuration of its own, with no bar and no key bindings: i3 would
    # otherwise ask which modifier to use.
    config = os.path.join(os.environ["TEST_WORK"], "i3.config")
    with open(config, "w") as file:
        file.write("font pango:monospace 8\n")
    return ["i3", "-c", config]


def _fluxbox():
    # With a background setter that does nothing: fluxbox's own (fbsetbg) finds no
    # program to set the background with on the test's desktop and says so in an
    # xmessage window, which opens a moment after the manager, takes the keyboard
    # and lands over whatever the game has open then.
    setter = os.path.join(os.environ["TEST_WORK"], "bin")
    os.makedirs(setter, exist_ok=True)
    with open(os.path.join(setter, "fbsetbg"), "w") as file:
        file.write("#!/bin/sh\n")
    os.chmod(os.path.join(setter, "fbsetbg"), 0o755)
    return ["env", f"PATH={setter}:{os.environ['PATH']}", "fluxbox"]


def _helper(command, stdout=subprocess.DEVNULL):
    """A process the manager needs beside it, ended with the test."""
    process = subprocess.Popen(command, stdout=stdout, stderr=subprocess.DEVNULL, text=True)
    atexit.register(process.terminate)
    return process


def _gnome_shell():
    # The whole of GNOME that places and frames windows on X11, at 200 %: the
    # interface's scaling factor in the private dconf, told to programs by
    # gsd-xsettings (Xft.dpi 192), and to gnome-shell itself. Its system services
    # (logind, accounts) stand on a private bus of their own, where they are
    # found missing; the machine's system bus is not touched.
    system_bus = _helper(["dbus-daemon", "--config-file=/usr/share/dbus-1/session.conf",
                          f"--address=unix:dir={os.environ['TEST_WORK']}", "--nofork",
                          "--print-address=1"], stdout=subprocess.PIPE)
    address = system_bus.stdout.readline().strip()
    subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "scaling-factor", "2"],
                   check=True)
    _helper(["/usr/libexec/gsd-xsettings"])
    return ["env", f"DBUS_SYSTEM_BUS_ADDRESS={address}", "gnome-shell", "--x11", "--replace"]


def _leave_the_overview():
    """GNOME opens its overview once started, and it holds the keyboard: once
    the shell says it is open, Escape until the shell says it is closed."""
    def overview_open():
        return "true" in subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.gnome.Shell", "--object-path",
             "/org/gnome/Shell", "--method", "org.freedesktop.DBus.Properties.Get",
             "org.gnome.Shell", "OverviewActive"], capture_output=True, text=True).stdout

    def closed():
        if not overview_open():
            return True
        key("Escape")
        return False
    # The whole shell starting beside a busy suite takes longer than a window.
    wait_for(overview_open, "GNOME's overview, opened as it starts", seconds=90)
    wait_for(closed, "GNOME's overview to close")


_MANAGERS = {
    "openbox": lambda: ["openbox", "--replace"],
    "mutter": lambda: ["mutter", "--x11", "--replace", "--sm-disable"],
    "kwin": lambda: ["kwin_x11", "--replace"],
    "xfwm4": lambda: ["xfwm4", "--replace"],
    "fluxbox": _fluxbox,
    "dwm": lambda: ["dwm"],
    "i3": _i3,
    "gnome-shell": _gnome_shell,
    "none": lambda: None,
}


def manager_command(name):
    """The command that starts the window manager so named; None for "none"."""
    return _MANAGERS[name]()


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


def wait_for(find, what, seconds=30, state=lambda: ""):
    """Polls AT-SPI until find() gives something; a test harness waiting for
    the program, not a measure of its speed. state() says, on giving up, what
    was there instead."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit(f"FAIL: gave up waiting for {what} {state()}; earlier: {failures}")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def key(*names, before_each=lambda: None):
    """Presses each key as a person does: the modifiers held down first, then the
    key held for 80 ms, all released. before_each() runs before every press (a
    screen reader's test waits for the reader to be at rest)."""
    for name in names:
        *modifiers, last = name.split("+")
        for modifier in modifiers:
            before_each()
            xdotool("keydown", modifier)
        before_each()
        xdotool("keydown", last, "sleep", "0.08", "keyup", last)
        for modifier in reversed(modifiers):
            xdotool("sleep", "0.03", "keyup", modifier)


def type_text(text, before_each=lambda: None):
    for letter in text:
        key("space" if letter == " " else letter, before_each=before_each)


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


def board_table():
    """The board, as a screen reader finds it: named "Hrací plocha", with the table
    interface (its role is a panel on this desktop: see grid_role.cpp)."""
    board = named(main_window(), "Hrací plocha")
    return board if board is not None and board.get_table_iface() is not None else None


def cells():
    """The 100 cells by number, each with what its name says it holds, taken by
    their place in the board's table."""
    table = board_table()
    if table is None:
        return {}
    found = {}
    for row in range(10):
        for column in range(10):
            node = table.get_accessible_at(row, column)
            found[10 * row + column + 1] = (node, node.get_name())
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


def active(window):
    """The window (an AT-SPI node) when it is active, else None."""
    return window if window and has_state(window, Atspi.StateType.ACTIVE) else None


def shown_x_window(title):
    """The one X window shown with exactly this title, as a number; None where
    none or several are."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                            "^" + re.escape(title) + "$"], capture_output=True, text=True)
    windows = found.stdout.split()
    return int(windows[0]) if len(windows) == 1 else None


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


def manager_running(server):
    """True once a window manager has announced itself on the root window with a
    check window that names itself: a manager ended before leaves its word behind."""
    check = server.intern_atom("_NET_SUPPORTING_WM_CHECK")
    on_root = server.screen().root.get_full_property(check, X.AnyPropertyType)
    if not on_root or not len(on_root.value):
        return False
    window = server.create_resource_object("window", on_root.value[0])
    try:
        on_window = window.get_full_property(check, X.AnyPropertyType)
    except error.BadWindow:
        return False
    return bool(on_window) and len(on_window.value) == 1 and on_window.value[0] == window.id


def _held_as_it_announces(manager, server):
    """Stops the manager the moment it has announced itself, as it goes on
    starting: looked for without a pause, as the moment is short."""
    end = time.monotonic() + 30
    while not manager_running(server):
        if time.monotonic() > end or manager.poll() is not None:
            raise SystemExit("FAIL: the manager did not announce itself")
    os.kill(manager.pid, signal.SIGSTOP)


def _frame_requested(server):
    """True once a window has asked the manager for its frame, as heard on the root."""
    request = server.intern_atom("_NET_REQUEST_FRAME_EXTENTS")
    while server.pending_events():
        event = server.next_event()
        if event.type == X.ClientMessage and event.client_type == request:
            return True
    return False


def _shown_windows_of(server, pid):
    """The game's shown windows (those its process named itself on), the one on
    top first: a box or dialog over no other."""
    pid_atom = server.intern_atom("_NET_WM_PID")
    found = []

    def look(window):
        for child in window.query_tree().children:
            try:
                named = child.get_full_property(pid_atom, X.AnyPropertyType)
                if (named and named.value[0] == pid
                        and child.get_attributes().map_state == X.IsViewable):
                    found.append(child)
                else:
                    look(child)
            except Exception:  # gone meanwhile
                pass
    look(server.screen().root)
    owner = {window.id: window.get_wm_transient_for() for window in found}
    owners = {window.id for window in owner.values() if window}
    return sorted(found, key=lambda window: (window.id in owners, owner[window.id] is None))


def end_as_a_player(game, x_display=None, seconds=60):
    """Closes the game as a player does, with each window's close button (the
    window manager's WM_DELETE_WINDOW), boxes first, and fails unless it then
    ends with status 0: a sanitizer's report at exit ends it otherwise."""
    server, closed = x_server(x_display), 0
    protocols, delete = server.intern_atom("WM_PROTOCOLS"), server.intern_atom("WM_DELETE_WINDOW")
    end = time.monotonic() + seconds
    while game.poll() is None and time.monotonic() < end:
        for window in _shown_windows_of(server, game.pid)[:1]:
            window.send_event(x_event.ClientMessage(window=window, client_type=protocols,
                                                    data=(32, [delete, X.CurrentTime, 0, 0, 0])))
            server.flush()
            closed += 1
        time.sleep(0.3)
    server.close()
    if game.poll() is None:
        raise SystemExit("FAIL: the game did not end when its windows were closed")
    if not ended_cleanly(game):
        raise SystemExit(f"FAIL: the game ended with status {game.returncode} once closed")
    print(f"the game ended cleanly, {closed} close buttons pressed", flush=True)


# Workaround: Qt 6.4's AT-SPI bridge: a key's copy, held until the registry answers
#   whether a screen reader took the key, is never freed when the key's window has
#   closed meanwhile (88 bytes, and the key's text).
# Drop when Qt frees the copy of a key whose window has gone. Guarded by: the
#   desktop and screen-reader tests under the sanitize preset, on a busy machine
#   (menu_bar_left_openbox).
# A sanitizer's report of the game's (in TEST_WORK, as on_private_desktop.sh has
# the sanitizers write it) passes only where every leak is such a copy: made where
# Debian's build of Qt 6.4.2 makes it (found with whole stacks, fast_unwind_on_malloc=0:
# an application event filter of Qt's, on a key's way). Another build of Qt's copy
# is not recognised and fails the test: the time to look at this again.
KEY_COPY_LOST = re.compile(r"Direct leak of 88 byte\(s\) in \d+ object\(s\) allocated from:\n"
                           r".*operator new.*\n.*\(\S*/libQt6Gui\.so\.6\+0x436349\)")


def ended_cleanly(game):
    """The game ended with status 0, or with a report of Qt's lost key copies alone."""
    if game.returncode == 0:
        return True
    work = os.environ.get("TEST_WORK")
    path = work and os.path.join(work, f"sanitizer.{game.pid}")
    if not path or not os.path.exists(path):
        return False
    with open(path) as file:
        report = file.read()
    records = report.split("\n\n")
    direct = [record for record in records if record.startswith("Direct leak")]
    only_leaks = ("ERROR: LeakSanitizer: detected memory leaks" in report
                  and "ERROR: AddressSanitizer" not in report)
    return only_leaks and bool(direct) and all(KEY_COPY_LOST.match(record) for record in direct)


@contextlib.contextmanager
def game_under(manager, program, held=False):
    """The game started on the accessibility bus under a window manager (a
    command, or None for none) that has taken the screen; both ended after, the
    game as a player ends it where the test went through. With held, the
    manager is stopped the moment it has announced itself and let go on once
    the game has asked it for a frame: the request comes to a manager starting."""
    server = x_server()
    if held:  # the requests heard, which come to the root
        server.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    started = manager and subprocess.Popen(manager, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
    game = None
    try:
        if started and held:
            _held_as_it_announces(started, server)
        elif started:
            wait_for(lambda: manager_running(server), f"{manager[0]} to manage the screen")
            if "gnome-shell" in manager:
                _leave_the_overview()
        game = subprocess.Popen([program], env=dict(
            os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        if started and held:
            wait_for(lambda: _frame_requested(server), "the game to ask for a frame")
            os.kill(started.pid, signal.SIGCONT)
        yield game
        end_as_a_player(game)
    finally:
        # Both gone before the next start: a manager's windows, check window
        # included, go with its connection.
        for process in (game, started):
            if process:
                process.kill()
                process.wait()
        server.close()
