#!/usr/bin/env bash
# Builds Mindwell and runs its whole test suite: once as released, with the package test and the
# quality gates, then once more under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

ensure_packages \
    g++ cmake ninja-build libgtest-dev libbenchmark-dev \
    qt6-base-dev fonts-liberation libcups2-dev libcli11-dev nlohmann-json3-dev \
    clang libclang-rt-14-dev clang-format clang-tidy cppcheck \
    cups cups-bsd cups-client printer-driver-cups-pdf poppler-utils time \
    librsvg2-bin help2man dpkg-dev file desktop-file-utils appstream lintian

build_and_test() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DMINDWELL_WERROR=ON "$@"
    cmake --build "$dir"
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
}

build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo
scripts/test-package.sh build
scripts/check-quality.sh build
build_and_test build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMINDWELL_SANITIZE=ON -DMINDWELL_BENCH=OFF
