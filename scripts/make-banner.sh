#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Repaints the title banner from tools/banner_painter.cpp: the window's raw pixel files at 1x, 1.5x
# and 2x (assets/banner-*.rgb32) and the same as PNG files for the web page.
# Usage: scripts/make-banner.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

ensure_packages_for banner

build_dir=${1:-build}
cmake --build "$build_dir" --target mindwell-banner
QT_QPA_PLATFORM=offscreen "$build_dir/tools/mindwell-banner" assets
echo "Wrote assets/banner-*.rgb32 and assets/banner-*.png"
