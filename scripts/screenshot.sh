#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the real window under a virtual display: the window as it
# starts, with its banner, at 1x and at 2x (QT_SCALE_FACTOR=2), and the window showing a report
# after the two inputs.
# Usage: scripts/screenshot.sh [PROGRAM]   (default: build/ui/mindwell, as scripts/run.sh builds it)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

ensure_packages_for screenshot

program_file=${1:-build/ui/mindwell}

runtime_dir=$(mktemp -d)
cleanup() {
    [ -n "${program:-}" ] && kill "$program" 2>/dev/null
    [ -n "${display_server:-}" ] && kill "$display_server" 2>/dev/null
    rm -rf "$runtime_dir"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to fd 3; its screen holds the window at 2x.
exec 3<> "$runtime_dir/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset &
display_server=$!
until [ -s "$runtime_dir/display" ]; do sleep 0.1; done
export DISPLAY=":$(head -n 1 "$runtime_dir/display")"
export DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=$runtime_dir QT_QPA_PLATFORM=xcb

# Starts the program at the scale factor given and waits until its window is up.
start() {
    QT_SCALE_FACTOR=$1 "$program_file" &
    program=$!
    window=$(xdotool search --sync --pid "$program" --name '^Mindwell \(V1\)$' | head -n 1)
    sleep 1
}

stop() {
    kill "$program"
    wait "$program" || true
    program=
}

# Clicks at a point of the window's client area, in pixels.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
}

start 1
/usr/bin/import -window "$window" docs/window-start.png
click 56 184    # "Input UWP"
click 30 68     # population digit "3", the third row of List1
click 30 135    # law level "2", the second row of List2
/usr/bin/import -window "$window" docs/window-report.png
stop

# The same window on a screen at 200%: everything in the same place, twice as many pixels.
start 2
/usr/bin/import -window "$window" docs/window-start-2x.png
stop
echo "Wrote docs/window-start.png, docs/window-report.png and docs/window-start-2x.png"
