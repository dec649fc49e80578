#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Mindwell and runs its whole test suite: once as released, with the package test, the
# quality gates and the page's tests, then once more under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

ensure_packages_for test

configure() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DMINDWELL_WERROR=ON "$@"
}

# Twice as many tests as cores: many of them wait on a print queue, a child process or a timer.
run_tests() {
    ctest --test-dir "$1" --output-on-failure --parallel "$(($(nproc) * 2))"
}

# Each step's time, so that a slow one shows in the log.
timed() {
    local start=$SECONDS
    "$@"
    echo "test.sh: $* took $((SECONDS - start)) s"
}

# -O2 without debug information, which nothing here reads: a fifth less time to compile.
configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
timed cmake --build build

# Line tables only, enough for the sanitizers' reports, and no optimisation: it builds in a third
# less time than at -O1 and runs a few seconds longer, and AddressSanitizer sees every access as
# written (the undefined-behaviour check of object sizes, which needs the optimiser, is the one
# it leaves to AddressSanitizer).
# A unity build, eight sources to a compiler's run, which reads the heavy headers (Qt, JSON, the
# command line's) once for them all, and by clang, whose warnings are a second opinion on the
# release build's: together less than half the CPU time of GCC compiling each source alone. The
# release build above still compiles each source alone, so a source that leans on another's
# includes fails there.
configure build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -g1" -DMINDWELL_SANITIZE=ON -DMINDWELL_BENCH=OFF \
    -DCMAKE_UNITY_BUILD=ON
# The sanitizers' build takes only the time the steps below leave idle (waiting on the browser, a
# print queue or one-core tools), at the lowest priority. Not beside the release build: two
# compilers on two cores that may share one, however low the priority of one, slowed the whole
# command by a fifth.
nice -n 19 cmake --build build-sanitize >build-sanitize/build.log 2>&1 &
sanitize_build=$!
trap 'kill "$sanitize_build" 2>/dev/null || true' EXIT

timed run_tests build
timed scripts/test-package.sh build
timed scripts/check-quality.sh build
# The page in headless Chromium, its reports checked against the mindwell-cli just built.
timed scripts/test-web.sh build/cli/mindwell-cli

start=$SECONDS
wait "$sanitize_build" || { tail -n 100 build-sanitize/build.log; exit 1; }
echo "test.sh: the sanitizers' build finished $((SECONDS - start)) s after the page's tests"
timed run_tests build-sanitize
