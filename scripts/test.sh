#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Mindwell and runs its whole test suite: once as released, with the package test and the
# quality gates, then once more under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

ensure_packages_for test

build_and_test() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DMINDWELL_WERROR=ON "$@"
    cmake --build "$dir"
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
}

# -O2 without debug information, which nothing here reads: a fifth less time to compile.
build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
scripts/test-package.sh build
scripts/check-quality.sh build
# The page in headless Chromium, its reports checked against the mindwell-cli just built.
scripts/test-web.sh build/cli/mindwell-cli
# Line tables only, enough for the sanitizers' reports, and no optimisation: it builds in a third
# less time than at -O1 and runs a few seconds longer, and AddressSanitizer sees every access as
# written (the undefined-behaviour check of object sizes, which needs the optimiser, is the one
# it leaves to AddressSanitizer).
build_and_test build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -g1" \
    -DMINDWELL_SANITIZE=ON -DMINDWELL_BENCH=OFF
