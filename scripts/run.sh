#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Mindwell and opens its window. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

ensure_packages_for run

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # Builds the companion, so that the line below names a program that is there.
    cmake --build build --target mindwell-cli >/dev/null
    echo "No display here for Mindwell's window; use the command-line companion: build/cli/mindwell-cli --help" >&2
    exit 1
fi
cmake --build build --target mindwell
exec build/ui/mindwell
