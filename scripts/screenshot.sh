#!/usr/bin/env bash
# Takes the README's screenshots of the real window under a virtual display: the window as it
# starts, with its banner, and the window showing a report after the two inputs.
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

# Xvfb picks a free display number and writes it to fd 3.
exec 3<> "$runtime_dir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset &
display_server=$!
until [ -s "$runtime_dir/display" ]; do sleep 0.1; done
export DISPLAY=":$(head -n 1 "$runtime_dir/display")"
export DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=$runtime_dir QT_QPA_PLATFORM=xcb

"$program_file" &
program=$!
window=$(xdotool search --sync --name '^Mindwell \(V1\)$' | head -n 1)
sleep 1

# Clicks at a point of the window's client area, in pixels.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
}

/usr/bin/import -window "$window" docs/window-start.png
click 56 184    # "Input UWP"
click 30 68     # population digit "3", the third row of List1
click 30 135    # law level "2", the second row of List2
/usr/bin/import -window "$window" docs/window-report.png
echo "Wrote docs/window-start.png and docs/window-report.png"
