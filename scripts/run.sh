#!/usr/bin/env bash
# Builds Mindwell and opens its window. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display here for Mindwell's window; on this machine use the command-line companion, mindwell-cli." >&2
    exit 1
fi

# What the whole build needs to configure, and the window's fonts.
ensure_packages g++ cmake ninja-build libgtest-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev clang \
    qt6-base-dev libcups2-dev fonts-liberation librsvg2-bin help2man

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target mindwell
exec build/ui/mindwell
