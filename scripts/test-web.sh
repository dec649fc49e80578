#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page (scripts/web.sh) and runs its tests in Debian's headless Chromium, and one smoke
# test in Firefox ESR, comparing its reports with those of the mindwell-cli given; they also try
# its updates, offline use, schemes and sizes.
# Usage: scripts/test-web.sh MINDWELL_CLI
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:?usage: scripts/test-web.sh PATH_TO_MINDWELL_CLI}")
source scripts/lib/packages.sh
source scripts/lib/web_tests.sh

prepare_web_tests
# A home of their own, so that the browser writes nothing outside the tree and temporary folders.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd tests/web
# The test files run side by side, as many as there are cores (they mostly wait on the browser),
# the longest first so that none is left to run alone at the end. Debian's own Node.js 18 has no
# such option and runs them as it does.
side_by_side=()
node --test-concurrency=1 --version >/dev/null 2>&1 && side_by_side=(--test-concurrency="$(nproc)")
HOME=$home MINDWELL_CLI=$cli CHROMIUM=$(command -v chromium) FIREFOX=$(command -v firefox-esr) \
    node --test "${side_by_side[@]}" list.test.js list_page.test.js page.test.js update.test.js look.test.js \
    cli_match.test.js list_scale.test.js firefox.test.js list_match.test.js app.test.js serve.test.js
