#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line without a display: Qt's options combine with --help and
# --version, anything else is refused with one line and status 2, and a failed
# write of the answer is an error.
# Usage: command_line.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
ulimit -c 0 # the aborts asked for below leave no core behind

# matches PATTERN FILE: a line of the file matches; the pattern "any" takes anything.
matches() { [ "$1" = any ] || grep -q -e "$1" "$2"; }

# expect STATUS STDOUT-PATTERN STDERR-PATTERN ARGUMENTS...: one run, checked.
expect() {
    local status=$1 out=$2 err=$3
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" > "$work/out" 2> "$work/err"
    local got=$?
    if [ "$got" -ne "$status" ] || ! matches "$out" "$work/out" || ! matches "$err" "$work/err" \
        || { [ "$status" -eq 2 ] && [ "$(wc -l < "$work/err")" -ne 1 ]; }; then
        echo "FAIL: $* gave $got (expected $status)"
        sed 's/^/  out: /' "$work/out" | head -5
        sed 's/^/  err: /' "$work/err" | head -5
        failed=1
    else
        echo "ok: $*"
    fi
}

any=any
expect 0 '^trebuzna 1.3$' "$any" --version
expect 0 '^trebuzna 1.3$' "$any" -v
expect 0 '^trebuzna 1.3$' "$any" -platform offscreen --version
expect 0 '^trebuzna 1.3$' "$any" --platform offscreen -v
expect 0 '--version' "$any" -style fusion --help
expect 0 '--version' "$any" --help -reverse
expect 0 '-platform' "$any" --help-all
expect 0 '--session' "$any" --help-all
expect 2 "$any" "^trebuzna: unknown option 'nosuch'; see --help$" --nosuch
expect 2 "$any" "^trebuzna: unknown option 'nosuch'; see --help$" -platform offscreen --nosuch
expect 2 "$any" "^trebuzna: unexpected argument 'stray'; see --help$" stray
expect 2 "$any" "^trebuzna: unexpected argument 'stray'; see --help$" -style fusion stray --version

# Every option Qt reads, in each form it reads, beside --version and beside a stray
# argument; the -name=value form only where Qt reads it, refused elsewhere.
for option in platform platformpluginpath platformtheme plugin qwindowgeometry qwindowicon \
    qwindowtitle session display geometry title icon name visual style stylesheet \
    qmljsdebugger dialogs fontengine; do
    for dashes in - --; do
        expect 0 '^trebuzna 1.3$' "$any" "$dashes$option" value --version
        expect 2 "$any" "unexpected argument 'stray'" "$dashes$option" value stray
        case $option in
        style | stylesheet) expect 0 '^trebuzna 1.3$' "$any" "$dashes$option=value" --version ;;
        *) expect 2 "$any" "unknown option '$option'" "$dashes$option=value" --version ;;
        esac
    done
    # Missing its value, which Qt would ignore.
    expect 2 "$any" "unknown option '$option'" --version "-$option"
done
for option in reverse widgetcount testability nograb dograb sync; do
    expect 0 '^trebuzna 1.3$' "$any" "-$option" --version
    expect 0 '^trebuzna 1.3$' "$any" "--$option" --version
    expect 2 "$any" "unexpected argument 'stray'" "-$option" stray
done

# The help in the locale's encoding, as a terminal outside UTF-8 reads it: a letter
# the encoding lacks without its marks. ISO-8859-2 is made for the test alone.
localedef -i cs_CZ -f ISO-8859-2 "$work/cs_CZ.ISO-8859-2" 2> /dev/null
for encoded in "C:Piskvorky pro dva hrace u jedne obrazovky" "POSIX:Piskvorky pro dva hrace" \
    "C.UTF-8:Piškvorky pro dva hráče" "cs_CZ.ISO-8859-2:$(printf 'Pi\271kvorky pro dva hr\341\350e')"; do
    locale=${encoded%%:*} wanted=${encoded#*:}
    LOCPATH="$work" LC_ALL="$locale" "$program" --help > "$work/out" 2> "$work/err"
    if LC_ALL=C grep -qF "$wanted" "$work/out"; then
        echo "ok: --help under $locale"
    else
        echo "FAIL: --help under $locale: $(sed -n 2p "$work/out")"
        failed=1
    fi
done

# --help and --version need no runtime folder: where none is set and none is fit
# (a home open to others), nothing is warned of and nothing made under TMPDIR.
mkdir -m 0755 "$work/home"
mkdir "$work/tmp"
for answer in --version --help; do
    env -i PATH="$PATH" HOME="$work/home" TMPDIR="$work/tmp" "$program" "$answer" > /dev/null 2> "$work/err"
    if [ -s "$work/err" ] || [ -n "$(ls -A "$work/tmp")" ]; then
        echo "FAIL: $answer without a runtime folder: $(cat "$work/err") $(ls -A "$work/tmp")"
        failed=1
    else
        echo "ok: $answer without a runtime folder"
    fi
done

# Where no screen can be had: one line on standard error and status 1, not Qt's
# abort (134) or a crash; and a relative XDG_RUNTIME_DIR, which counts as unset,
# is not made in the working folder.
mkdir "$work/cwd"
noscreen() {
    local what=$1
    shift
    (cd "$work/cwd" && env -i PATH="$PATH" HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR=run \
        timeout 60 "$@" > /dev/null 2> "$work/err")
    local got=$?
    if [ "$got" -ne 1 ] || [ "$(wc -l < "$work/err")" -ne 1 ] || ! grep -q '^trebuzna: no screen' "$work/err" \
        || [ -n "$(ls -A "$work/cwd")" ]; then
        echo "FAIL: $what gave $got, made '$(ls -A "$work/cwd")', said:"
        sed 's/^/  err: /' "$work/err" | head -5
        failed=1
    else
        echo "ok: $what"
    fi
    rm -rf "${work:?}/cwd/"* "$work/tmp/"*
}
noscreen "no display" "$program"
noscreen "an X display nobody serves" env DISPLAY=:65000 "$program"
noscreen "a platform that does not exist" "$program" -platform nosuch
noscreen "a frame buffer that does not exist" "$program" -platform linuxfb:fb=/nonexistent/fb0

# said OUTPUT-PATTERN WHAT: the last run's standard error matched the pattern.
said() {
    if grep -q -e "$1" "$work/err"; then
        echo "ok: $2"
    else
        echo "FAIL: $2: said $(cat "$work/err")"
        failed=1
    fi
}
# A platform chosen that cannot start is told as that platform's, in Qt's words,
# without advice about DISPLAY.
noscreen "a platform chosen that does not exist, told" "$program" -platform nosuch
"$program" -platform nosuch 2> "$work/err"
said '^trebuzna: no screen to show the game on: the platform chosen could not start (Could not find the Qt platform plugin "nosuch"' \
    "-platform nosuch names Qt's reason"
grep -q DISPLAY "$work/err" && { echo "FAIL: -platform nosuch advises about DISPLAY"; failed=1; }
# The reason is the system's error where Qt tells one, else the last word.
"$program" -platform linuxfb:fb=/nonexistent/fb0 2> "$work/err"
said '(Failed to open framebuffer /nonexistent/fb0 (No such file or directory))$' \
    "a frame buffer that does not exist: the system's error given"
env -u DISPLAY -u WAYLAND_DISPLAY "$program" -platform minimalegl 2> "$work/err"
said '(Could not initialize egl display' "-platform minimalegl without a display: its last word given"
# X11 chosen with no DISPLAY: Qt's reason names no display, so the line says why.
env -u DISPLAY -u WAYLAND_DISPLAY "$program" -platform xcb 2> "$work/err"
said '^trebuzna: no screen to show the game on: the platform chosen could not start (.*display.*; DISPLAY is not set)$' \
    "-platform xcb without DISPLAY says DISPLAY is not set"
# Asked to make warnings fatal, Qt ends the program on one: it is seen first.
env -u DISPLAY QT_FATAL_WARNINGS=1 "$program" -platform nosuch 2> "$work/err"
said 'Could not find the Qt platform plugin "nosuch"' "QT_FATAL_WARNINGS=1 -platform nosuch: the reason seen"
# Criticals asked to be fatal: Qt's own last words are seen, not held for the program's line.
env -u DISPLAY QT_FATAL_CRITICALS=1 "$program" -platform nosuch 2> "$work/err"
said '^This application failed to start because no Qt platform plugin' \
    "QT_FATAL_CRITICALS=1 -platform nosuch: Qt's fatal message seen"
# Qt takes any value but a number 0 as asking (yes as 1): so does the program.
for fatal in 1 yes; do
    QT_FATAL_WARNINGS=$fatal timeout 60 "$program" -platform offscreen -style bogus 2> "$work/err"
    said "invalid style override 'bogus'" "QT_FATAL_WARNINGS=$fatal -style bogus: the warning seen"
done

# A home that is a link to a folder fit to be the runtime folder: the folder it
# leads to is taken, since Qt refuses a link; nothing is warned of and nothing
# made under TMPDIR.
mkdir -m 0700 "$work/real-home"
ln -s "$work/real-home" "$work/linked-home"
env -i PATH="$PATH" HOME="$work/linked-home" TMPDIR="$work/tmp" "$program" --help-all > /dev/null 2> "$work/err"
if [ -s "$work/err" ] || [ -n "$(ls -A "$work/tmp")" ]; then
    echo "FAIL: a linked home: said '$(cat "$work/err")', made '$(ls -A "$work/tmp")'"
    failed=1
else
    echo "ok: a linked home taken as the folder it leads to"
fi

# A closed standard output: the answer's failure told as it is.
"$program" --help >&- 2> "$work/err"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: --help with standard output closed exited $status"; failed=1; }
said "cannot write the answer: Bad file descriptor" "--help with standard output closed"

# The answer written to a full device.
if env -u DISPLAY "$program" --version > /dev/full 2> "$work/err"; then
    echo "FAIL: --version to a full device exited 0"
    failed=1
elif ! grep -q "cannot write" "$work/err"; then
    echo "FAIL: --version to a full device said: $(cat "$work/err")"
    failed=1
else
    echo "ok: --version > /dev/full"
fi
exit $failed
