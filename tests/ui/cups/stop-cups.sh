#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Stops the private CUPS scheduler that start-cups.sh started in DIR, if it runs, and removes
# DIR.
set -euo pipefail
dir=${1:?usage: stop-cups.sh DIR}

if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    if kill "$pid" 2>/dev/null; then
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
fi
rm -rf "$dir"
