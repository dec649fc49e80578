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
cppcheck --project="$build/compile_commands.json" -i "$build" --library=googletest --library=qt \
    --library=scripts/cppcheck-moc.cfg \
    --enable=warning,performance,portability,style --inline-suppr --suppress=missingIncludeSystem \
    --error-exitcode=1 --quiet

echo "clang-tidy"
# Only our translation units: generated Qt sources in the build folder are not ours to fix.
run-clang-tidy-14 -p "$build" -quiet "^$(pwd)/(generation|report|lists|cli|ui|tests|bench)/" >"$build/clang-tidy.log" 2>&1 ||
    { grep -E "error:|warning:" "$build/clang-tidy.log" | sort -u; exit 1; }
echo "quality checks passed"
