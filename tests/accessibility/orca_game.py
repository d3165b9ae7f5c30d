#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A keyboard game to a victory, heard through Orca: each mark is spoken right
after its Space, the victory message is read, and after the box the finished
board is read cell by cell with the arrows. What Orca says is read from its
debug log (its SPEECH OUTPUT lines). Run under Xvfb and a D-Bus session of its
own (see on_private_desktop.sh). Usage: orca_game.py PROGRAM"""

import os
import re
import shutil
import subprocess
import sys
import time

from desktop_session import Atspi, cells, end_as_a_player, key as press_keys, type_text as type_letters

work = os.environ["TEST_WORK"]
log_path = os.path.join(work, "orca.log")

# Orca writes its log through a block-buffered file; this runs it with the log
# opened line by line, so that each utterance can be read as it is made. Orca
# refuses to start while any process of the user is named "orca", whatever its
# desktop: the test's Orca is the only one on its private desktop, so its check
# for others is answered for that desktop alone, and any other Orca of the user
# (a blind developer's own) is neither seen nor touched.
ORCA_WITH_LINE_LOG = """
import builtins, runpy, sys
log, real_open = sys.argv[1], builtins.open
def line_open(file, mode="r", *args, **kwargs):
    if file == log:
        return real_open(file, mode, buffering=1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_open
sys.argv = ["orca", "--debug-file=" + log]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
"""


def quiet_speech():
    """speech-dispatcher through libao's null driver: without a sound card it
    would hang, and Orca with it."""
    config = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(config)
    with open("/etc/speech-dispatcher/speechd.conf") as system, \
            open(os.path.join(config, "speechd.conf"), "w") as own:
        own.write(system.read() + '\nAudioOutputMethod "libao"\n')
    with open(os.path.join(os.environ["HOME"], ".libao"), "w") as libao:
        libao.write("default_driver=null\n")


class Speech:
    """What Orca has said so far, one utterance a line."""

    def __init__(self, orca):
        self.orca = orca
        self.heard = []
        self.seen = 0  # utterances before the last mark()

    def read(self):
        try:
            with open(log_path, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return
        self.heard = re.findall(r"SPEECH OUTPUT: '(.*?)' ?\[?\{", text)

    def mark(self):
        self.read()
        self.seen = len(self.heard)

    def since(self):
        self.read()
        return self.heard[self.seen :]

    def wait_for(self, wanted, what, seconds=60):
        """Waits for an utterance containing `wanted` since the last mark(); a
        harness waiting for Orca, not a measure of its speed. Returns what was
        said since the mark, up to and including it."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.orca.poll() is not None:
                raise SystemExit(f"FAIL: Orca ended (exit {self.orca.returncode})")
            said = self.since()
            for index, line in enumerate(said):
                if wanted in line:
                    return said[: index + 1]
            time.sleep(0.1)
        raise SystemExit(f"FAIL: Orca did not say {what} ({wanted!r}); it said: {self.since()}")


def orca_at_rest():
    """Waits until Orca has written nothing for 0.3 s: it has dealt with what came
    before. Qt waits only a moment for Orca's answer to a key; a key pressed while
    Orca is busy goes to the game unannounced, and Orca, hearing of the key after
    its effect, says nothing of it (or a chord is lost)."""
    end = time.monotonic() + 20
    last = -1
    while time.monotonic() < end:
        size = os.path.getsize(log_path) if os.path.exists(log_path) else 0
        if size == last:
            return
        last = size
        time.sleep(0.3)


def key(*names):
    """Each press once Orca is at rest."""
    press_keys(*names, before_each=orca_at_rest)


def type_text(text):
    type_letters(text, before_each=orca_at_rest)


def click(node):
    """A click on the node, pressed and released with Orca at rest between, as a
    person's click is long enough for: Orca handles a press after the game has
    handled its release only when starved, and then takes the cell, focused by
    then, for where it already is, and says nothing of it."""
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1"], check=True)
    orca_at_rest()
    subprocess.run(["xdotool", "mouseup", "1"], check=True)


def hear(speech, keys, wanted, what):
    """The key or keys pressed, and what Orca said for them up to `wanted`, shown."""
    speech.mark()
    key(*keys.split())
    said = speech.wait_for(wanted, what)
    print(f"{what}: {said}", flush=True)
    return said


def last_of(speech, keys):
    """The keys, the speech marked before the last: what it alone made Orca say."""
    key(*keys[:-1])
    orca_at_rest()
    speech.mark()
    key(keys[-1])


def place(row, column):
    return f"řádek {row} sloupec {column}"


# What Orca says of where the focus has come back to, from a menu or another
# window, before the cell: the window, then the board.
CONTEXT = ("Zud Software CZ  Trebuzna ver. 1.3 frame", "Hrací plocha panel")


def cursor_on(speech, row, column, content, what, back=False):
    """Waits for the cursor cell to be heard at its place, and checks that the
    cell and its place are all that was said: its content, then the place (after
    Orca's echo of the keys and, coming back from elsewhere, Orca's naming of the
    window and the board). Returns what was said."""
    speech.wait_for(place(row, column), what)
    orca_at_rest()
    said = speech.since()
    heard = [line.strip(". ") for line in said if not line.endswith(" ")]  # not the echo of keys
    if back:
        heard = [line for line in heard if line not in CONTEXT]
    if heard != [content, place(row, column)]:
        raise SystemExit(f"FAIL: {what}: not {content!r} and its place alone: {said}")
    return said


def play(speech):
    speech.wait_for("Právě jste spustily produkt", "the first notice")
    key("Return")
    speech.wait_for("Zneužití tohoto programu", "the second notice")
    speech.mark()
    key("Return")
    speech.wait_for("Jméno hráče O", "O's name entry")
    type_text("Ann")
    key("Tab")
    # (xdotool types a letter off the keyboard's map as a key Orca cannot name,
    # and Orca's key handling fails on it: Czech letters are left to the in-process test.)
    type_text("Eva Nova")
    # The name read whole: word by word both ways (where Qt's own entry would
    # freeze the game), as a line, and as Tab lands on the entry again.
    for keys, wanted, what in (
        (["ctrl+Left"], "Nova", "the word left"),
        (["ctrl+Left"], "Eva", "the first word"),
        (["ctrl+Right"], "Eva", "the word right"),
        (["ctrl+Right"], "Nova", "the last word"),
        # Orca's "say line": the key KP_8 with NumLock off, whose keysym is KP_Up.
        (["KP_Up"], "Eva Nova", "the line"),
    ):
        speech.mark()
        key(*keys)
        said = speech.wait_for(wanted, what)
        print(f"{what}: {said}", flush=True)
    # Each entry Tab lands on is heard with its name, once, as a GTK entry is.
    for keys, name in ((["shift+Tab"], "Ann"), (["Tab"], "Eva Nova")):
        speech.mark()
        key(*keys)
        speech.wait_for(name, f"{name!r} as Tab lands on the entry")
        orca_at_rest()
        said = speech.since()
        print(f"Tab onto {name!r}: {said}", flush=True)
        if sum(line.count(name) for line in said) != 1:
            raise SystemExit(f"FAIL: Tab onto the entry did not say {name!r} once: {said}")
    key("Tab")
    speech.wait_for("OK", "the OK button")
    speech.mark()
    key("Return")
    said = speech.wait_for(place(1, 1) + ". Na řadě je O Ann. Počet znaků O 0 X 0",
                           "the first cell and the turn by name")
    print(f"the board, as the game begins: {said}", flush=True)
    if sum(line.count("prázdné") for line in said) != 1:
        raise SystemExit(f"FAIL: entering the board read more than its first cell: {said}")
    # Flat review, line by line down the window (KP_9 without NumLock, KP_Prior):
    # the side labels, hidden until the names were confirmed, are among the lines.
    speech.mark()
    for _ in range(12):
        key("KP_Prior")
        orca_at_rest()
        if any("Na řadě je" in line for line in speech.since()):
            break
    else:
        raise SystemExit(f"FAIL: flat review did not reach 'Na řadě je'; it said: {speech.since()}")
    print(f"flat review: {speech.since()}", flush=True)

    # O along the top row, X along the second: each mark heard right after its
    # Space, before the next key, with the new turn and counts. The winning mark's
    # box takes the focus at once, and Orca reads the box instead; the cell is read
    # when the focus comes back.
    for column in range(1, 5):
        for mark, row, moves in (("O", 1, ["Down"]), ("X", 2, ["Up", "Right"])):
            speech.mark()
            key("space")
            counts = f"O {column} X {column - 1}" if mark == "O" else f"O {column} X {column}"
            turn = f"Na řadě je {'X Eva Nova' if mark == 'O' else 'O Ann'}. Počet znaků {counts}"
            said = speech.wait_for(turn, f"{mark}'s mark {column}")
            if said[-2].strip(". ") != mark or said[-3].strip() != "space":
                raise SystemExit(f"FAIL: {mark}'s mark {column} not heard right after Space: {said}")
            print(f"{mark} at {row},{column}: {said}", flush=True)
            if (mark, column) == ("X", 2):
                # "Where am I": whose turn it is and the counts, without leaving the board.
                hear(speech, "KP_Enter", "Na řadě je O Ann. Počet znaků O 2 X 2", "where am I")
            last_of(speech, moves)
            next_row, next_column = (2, column) if mark == "O" else (1, column + 1)
            cursor_on(speech, next_row, next_column, "prázdné",
                      f"the cursor on row {next_row}, column {next_column}")
        if column == 1:
            # A refused move: O on its own mark, heard as refused.
            speech.mark()
            key("Left")
            cursor_on(speech, 1, 1, "O", "the cursor back on O's first mark")
            hear(speech, "space", "Obsazeno", "the refusal")
            # Whose turn it is on demand (T), the edge, and the keys of a spreadsheet.
            hear(speech, "t", "Na řadě je O Ann. Počet znaků O 1 X 1", "the turn on demand")
            hear(speech, "Up", "Okraj", "the top edge")
            for keys, row, to, content in (
                ("End", 1, 10, "prázdné"),
                ("Home", 1, 1, "O"),
                ("ctrl+End", 10, 10, "prázdné"),
                ("ctrl+Home", 1, 1, "O"),
                ("Next", 10, 1, "prázdné"),
                ("Prior", 1, 1, "O"),
                ("Right", 1, 2, "prázdné"),
            ):
                speech.mark()
                key(keys)
                said = cursor_on(speech, row, to, content, f"{keys} to row {row}, column {to}")
                print(f"{keys}: {said}", flush=True)

    hear(speech, "space", "Výtězem je: Ann", "the victory message")
    speech.mark()
    key("Return")
    # The box closed: back on the board, with the result, and the finished board
    # read with the arrows, quietly.
    said = speech.wait_for(place(1, 5) + ". Výtězem je Ann. Počet znaků O 5 X 4",
                           "the cell last played and the result after the box")
    print(f"the box closed: {said}", flush=True)
    hear(speech, "KP_Enter", "Výtězem je Ann. Počet znaků O 5 X 4", "where am I after the victory")
    # Space on the finished board: the game is over, and how.
    hear(speech, "space", "Hra skončila. Výtězem je Ann", "Space on the finished board")
    for keys, row, column, content in (
        (["Left"], 1, 4, "O"),
        (["Down"], 2, 4, "X"),
        (["Right", "Right"], 2, 6, "prázdné"),
    ):
        last_of(speech, keys)
        said = cursor_on(speech, row, column, content, f"row {row}, column {column} read")
        print(f"after the victory, {keys}: {said}", flush=True)

    # High Scores and About opened along the menu bar with the arrows: what each
    # holds is heard, and after OK the focus is back on the board's cursor cell.
    for opener, arrow, item, wanted, what in (
        ("alt+s", "Right", "High Scores", "O Ann 5. X None2 0", "the best results in High Scores"),
        ("F10", "Left", "About ...", "Hodně štěstí!", "About's wish"),
    ):
        open_menu(speech, opener)
        speech.mark()
        key(arrow)
        speech.wait_for(item, f"{item} on the menu bar")
        speech.mark()
        key("Return")
        said = speech.wait_for(wanted, what)
        print(f"{what}: {said}", flush=True)
        speech.mark()
        key("Return")
        said = cursor_on(speech, 2, 6, "prázdné", f"the cursor cell after {what}", back=True)
        print(f"after {what} closed: {said}", flush=True)
        # And nothing of the menu bar after it: the cell is what was heard last.
        orca_at_rest()
        later = speech.since()[len(said):]
        if any(item in line or "menu" in line for line in later):
            raise SystemExit(f"FAIL: after {what} closed, Orca went on to say {later}")
        speech.mark()
        key("Left")
        cursor_on(speech, 2, 5, "prázdné", f"the arrows after {what}")
        speech.mark()
        key("Right")
        cursor_on(speech, 2, 6, "prázdné", "the cursor back on row 2, column 6")


    # The menu bar left by one key after F10: Escape, or Alt alone once an arrow
    # has gone along the bar; the next arrow moves the cursor.
    for keys, what in ((["F10", "Escape"], "F10 Escape"), (["F10", "Right", "alt"], "F10 Right Alt")):
        open_menu(speech, keys[0])
        key(*keys[1:-1])
        orca_at_rest()
        speech.mark()
        key(keys[-1])
        said = cursor_on(speech, 2, 6, "prázdné", f"the board back after {what}", back=True)
        print(f"back after {what}: {said}", flush=True)
        speech.mark()
        key("Left")
        cursor_on(speech, 2, 5, "prázdné", f"Left after {what}")
        speech.mark()
        key("Right")
        cursor_on(speech, 2, 6, "prázdné", f"Right after {what}")


def open_menu(speech, opener="alt+s"):
    """Alt+S or F10, and the Soubor menu open on its first item."""
    speech.mark()
    key(opener)
    speech.wait_for("Nová hra", "the Soubor menu open")


def win_as_the_maker(speech):
    """A second game, begun from the menu and won by the maker's name: the Winner
    dialog's picture by keyboard, and the greeting behind it."""
    open_menu(speech)
    speech.mark()
    key("Return")  # Nová hra
    said = speech.wait_for("Ann selected", "O's name entry after New game, selected")
    print(f"New game by Alt+S: {said}", flush=True)
    if any("prázdné" in line or "řádek" in line or "Hrací plocha" in line for line in said):
        raise SystemExit(f"FAIL: New game spoke of the board before the names: {said}")
    # "Where am I" in O's name tells that name's selection, not X's as well.
    speech.mark()
    key("KP_Enter")
    said = speech.wait_for("Ann", "where am I in O's name")
    orca_at_rest()
    if any("Eva" in line for line in speech.since()):
        raise SystemExit(f"FAIL: where am I in O's name spoke of X's: {speech.since()}")
    # F10 from the selected name and back by Escape: the name still selected, so
    # that typing replaces it (the Winner dialog comes only for "Zud").
    open_menu(speech, "F10")
    speech.mark()
    key("Escape")
    speech.wait_for("Jméno hráče O", "O's name entry after F10 Escape")
    orca_at_rest()
    if any("unselected" in line for line in speech.since()):
        raise SystemExit(f"FAIL: the name's selection lost on the way: {speech.since()}")
    type_text("Zud")
    key("Tab", "Tab")
    speech.mark()
    key("Return")
    speech.wait_for(place(1, 1) + ". Na řadě je O Zud. Počet znaků O 0 X 0", "the cursor on cell 1 in the second game")
    # A mixed pair: Zud plays by keyboard, Eva by mouse, once on the cursor cell
    # (column 2) and otherwise away from it. Each click is heard once, with its
    # mark, its place where the cursor was elsewhere, and the news; nothing stale
    # before it. The cursor follows the click.
    for column in range(1, 6):
        speech.mark()
        key("space")
        if column == 5:
            break
        speech.wait_for(f"Na řadě je X Eva Nova. Počet znaků O {column} X {column - 1}",
                        f"Zud's mark {column}")
        if column == 2:
            speech.mark()
            key("Down")
            cursor_on(speech, 2, 2, "prázdné", "the cursor under Zud's second mark")
        news = f"Na řadě je O Zud. Počet znaků O {column} X {column}"
        speech.mark()
        click(cells()[10 + column][0])
        speech.wait_for(news, f"Eva's click {column}")
        orca_at_rest()
        said = speech.since()
        told = news if column == 2 else f"{place(2, column)}. {news}"
        if [line.strip(". ") for line in said] != ["X", told]:
            raise SystemExit(f"FAIL: Eva's click {column} not heard once, alone: {said}")
        print(f"Eva's click {column}: {said}", flush=True)
        key("Up", "Right")
    speech.wait_for("Výtězem je: Zud", "Zud's victory message")
    speech.mark()
    key("Return")
    # The picture, the dialog's one tab stop, has the focus as it opens.
    said = speech.wait_for("Mezerník ukáže pozdrav", "the Winner dialog's picture, with its hint")
    if not any("Obrázek pro vítěze" in line for line in said):
        raise SystemExit(f"FAIL: the Winner dialog's picture not named: {said}")
    print(f"the Winner dialog: {said}", flush=True)
    hear(speech, "space", "Zud - dítě štěstiny", "the greeting")


def start_decoy():
    """Another "Orca" of the same user, as a blind developer always has running:
    a process of that name, which the test's Orca must neither mind nor touch."""
    decoy_program = os.path.join(work, "orca")
    shutil.copy("/bin/sleep", decoy_program)
    return subprocess.Popen([decoy_program, "3600"])


def main():
    quiet_speech()
    decoy = start_decoy()
    started = [decoy]
    try:
        orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_WITH_LINE_LOG, log_path])
        started.append(orca)
        speech = Speech(orca)
        speech.wait_for("Screen reader on", "that it is on")
        game = subprocess.Popen(
            [sys.argv[1]], env=dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        )
        started.append(game)
        play(speech)
        win_as_the_maker(speech)
        end_as_a_player(game)
        if decoy.poll() is not None:
            raise SystemExit(f"FAIL: the other Orca ended ({decoy.returncode})")
        print("a keyboard game heard through Orca, beside another Orca of the user: every check passed")
    finally:
        for process in reversed(started):
            process.kill()
            process.wait()  # gone, not a zombie that the next Orca would count
        if os.environ.get("ORCA_GAME_KEEP_LOG"):
            shutil.copy(log_path, os.environ["ORCA_GAME_KEEP_LOG"])


if __name__ == "__main__":
    main()
