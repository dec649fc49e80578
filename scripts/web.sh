#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Mindwell's page into build-web/web/, a folder any static host can serve as it is, and
# serves it on http://localhost:8080/ until stopped (Ctrl+C), with the cache headers and the
# compressed copies a host should use (scripts/lib/serve_page.py). With --build-only it builds and
# stops there. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

ensure_packages_for web
# Node.js from some sources brings its own npm, which Debian's npm package would conflict with.
command -v npm >/dev/null || ensure_packages npm

# Debian's em++ runs its JavaScript optimizer with whichever node is first on the PATH; this
# finds Debian's acorn for it when that node is not Debian's.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# em++ is a Python program started once a file: Debian's own python3, not a version manager's
# shim in front of it, which costs half a second of CPU at each start.
[ -x /usr/bin/python3 ] && export EMSDK_PYTHON=/usr/bin/python3
build=build-web
emcmake cmake -S web -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build"

[ "${1:-}" = --build-only ] && exit 0
port=${PORT:-8080}
echo "Mindwell's page: http://localhost:$port/ (Ctrl+C stops it)"
exec python3 scripts/lib/serve_page.py "$build/web" "$port"
