#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Mindwell's benchmarks in Release (in build-bench) and runs them all, printing one table:
# each median beside the floor or reference measured in the same run, their ratio and the
# target. Installs what it needs first. The figures and what they mean are in bench/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

ensure_packages_for bench

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target core_bench cli_bench workbook_bench list_layouts_bench quote_bomb_bench \
    window_launch_bench window_click_bench >/dev/null

# The window's programs need a runtime folder and no session bus; Xvfb runs on a free display
# and is stopped on the way out.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS=disabled:
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
until [ -e "/tmp/.X11-unix/X$display" ]; do
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done

echo "Mindwell benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, commit $(git rev-parse --short HEAD)"
echo
echo "| benchmark | median | against | ratio | target | verdict |"
echo "|---|---|---|---|---|---|"

# The core: a whole run with its report against its floor, repetitions in random order, CPU time.
"$build/bench/core_bench" --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null | jq -r '
    [.benchmarks[] | select(.aggregate_name == "median")] | INDEX(.run_name) as $m
    | ($m.BM_WholeRun.cpu_time / $m.BM_Floor.cpu_time) as $ratio
    | "| core: a whole run with its report (population A, law 5) | \($m.BM_WholeRun.cpu_time | round) ns, \($m.BM_WholeRun["allocs/run"] | round) allocation | \($m.BM_Floor.cpu_time | round) ns (floor: \($m.BM_Floor["draws/run"]) draws, \($m.BM_WholeRun["bytes/run"] | round) bytes) | \(($ratio * 100 | round) / 100)x | <= 2x | \(if $ratio <= 2 then "met" else "missed: \(($ratio / 2 * 100 | round) / 100)x the target" end) |"'

"$build/bench/cli_bench" "$build/cli/mindwell-cli" 5

# The workbook writer against the CSV writer, 500 and 10,000 worlds.
workbooks=$(mktemp -d)
"$build/bench/workbook_bench" "$build/cli/mindwell-cli" "$workbooks" 15
rm -rf "$workbooks"

# One invented sector in every list layout, written afresh by a script, against a plain list; its
# lines a hundred times over, so that the program's start-up is a small part of what is measured.
sector=$(mktemp -d)
worlds=$(python3 bench/make_sector.py "$sector" 100)
"$build/bench/list_layouts_bench" "$build/cli/mindwell-cli" "$sector" "$worlds" 21
rm -rf "$sector"

# Quote bombs, every line keeping a quote open for the next, against a plain list of the same size
# (96 KB): the reader alone, and mindwell-cli with a message for every line.
bombs=$(mktemp -d)
"$build/bench/quote_bomb_bench" "$build/cli/mindwell-cli" "$bombs" 98304 21
rm -rf "$bombs"

bench_dir=$(realpath "$build/bench")
for platform in offscreen xcb; do
    label=$([ "$platform" = xcb ] && echo Xvfb || echo offscreen)
    QT_QPA_PLATFORM=$platform DISPLAY=":$display" "$build/bench/window_launch_bench" \
        "$(realpath "$build/ui/mindwell")" "$bench_dir/text_window" "$bench_dir/empty_window" \
        "$bench_dir/first_paint_probe.so" "$label" 21
    QT_QPA_PLATFORM=$platform DISPLAY=":$display" "$build/bench/window_click_bench" "$label" 10000
done

# The page (bench/web): its size, its load and a click, each beside a minimal page with the same
# controls, in headless Chromium; the browser's home is the runtime folder removed on the way out.
source scripts/lib/web_tests.sh
prepare_web_tests >/dev/null
HOME=$XDG_RUNTIME_DIR node bench/web/web_bench.js build-web/web 15
HOME=$XDG_RUNTIME_DIR node bench/web/visits_bench.js build-web/web 5
# How soon a click on Input UWP works, first and returning visits, on the loopback and a phone's link.
HOME=$XDG_RUNTIME_DIR node bench/web/ready_bench.js build-web/web 7
# A whole sector pasted into the page's list, rolled and painted, and the length of its link.
# Beside it, a static page that builds the same rows and reports from mindwell-cli's output.
HOME=$XDG_RUNTIME_DIR node bench/web/list_bench.js build-web/web 15 "$build/cli/mindwell-cli"
# The page at its own limits: 10,000 worlds rolled, sorted, filtered, repeated and taken back, and
# a 4 MB file of bad lines, each step's longest main-thread task and the renderer's memory.
HOME=$XDG_RUNTIME_DIR node bench/web/scale_bench.js build-web/web
# The core's WebAssembly memory when the page is ready and after rolling 500 and 2,000 worlds.
HOME=$XDG_RUNTIME_DIR node bench/web/memory_bench.js build-web/web
# The page counts of a list's two sheets, 40 and 500 worlds on A4 and US Letter.
HOME=$XDG_RUNTIME_DIR node bench/web/sheets_bench.js build-web/web 3
