#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on unformatted code, on a file without its licence, and on any clang-tidy or cppcheck
# finding in our own sources.
# Takes the build folder whose compile_commands.json describes the sources.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/check-quality.sh BUILD_FOLDER}

mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')

echo "clang-format: ${#sources[@]} files"
clang-format --dry-run -Werror "${sources[@]}"

echo "reuse lint"
# Every file says its licence and copyright: in its own first lines, or in .reuse/dep5 for the
# files that cannot hold a comment.
reuse lint --quiet || reuse lint

echo "cppcheck"
cppcheck -j "$(nproc)" --project="$build/compile_commands.json" -i "$build" --library=googletest --library=qt \
    --library=scripts/cppcheck-moc.cfg \
    --enable=warning,performance,portability,style --inline-suppr --suppress=missingIncludeSystem \
    --error-exitcode=1 --quiet

echo "clang-tidy"
# The program's own sources and the tests' shared helpers, each file once however many targets
# compile it. The test programs and benchmarks, whose test and Qt headers made clang-tidy take
# five of the test command's twelve minutes, are left to the compiler's warnings, cppcheck and
# the editor (clangd reads the same .clang-tidy files).
mapfile -t tidied < <(git ls-files -- '*.cpp' | grep -E '^(generation|report|lists|cli|ui|tools|tests/support)/')
printf '%s\n' "${tidied[@]}" |
    xargs -P "$(nproc)" -n 4 clang-tidy-14 -p "$build" -quiet >"$build/clang-tidy.log" 2>&1 ||
    { grep -E "error:|warning:" "$build/clang-tidy.log" | sort -u; exit 1; }
echo "quality checks passed"
