#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes the README's pictures of the page in headless Chromium: docs/web-desktop.png,
# web-desktop-dark.png (the system in dark mode) and web-phone.png (360 px wide), each showing
# the report of population 7, law level A+ and seed 42, web-start-200.png, the page as it opens
# at 200 %, docs/web-list.png and web-list-phone.png, a list of four worlds rolled with seed 42
# on a desktop and a phone, and docs/web-overview-sheet.png and web-cards-sheet.png, a 40-world
# subsector's overview sheet and the first page of its cards as printed on A4.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/web_tests.sh

prepare_web_tests
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home CHROMIUM=$(command -v chromium) node tests/web/screenshots.js "$PWD/docs"
