#!/usr/bin/env bash
# Repaints the title banner, assets/banner.png, from ui/banner_painter.cpp.
# Usage: scripts/make-banner.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

ensure_packages_for banner

build_dir=${1:-build}
cmake --build "$build_dir" --target mindwell-banner
QT_QPA_PLATFORM=offscreen "$build_dir/ui/mindwell-banner" assets/banner.png
echo "Wrote assets/banner.png"
