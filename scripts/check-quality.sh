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
# The program's own sources and the tests' shared helpers. The test programs and benchmarks, whose
# test and Qt headers made clang-tidy take five of the test command's twelve minutes, are left to
# the compiler's warnings, cppcheck and the editor (clangd reads the same .clang-tidy files).
# clang-tidy reads each file as one of a unity build's files, which include several sources
# each: the Qt headers that cost it most are then read once for eight sources, not once for each.
# The sources are all ours, so a check of including a .cpp file has nothing to say there. Only the
# configuration is needed, not a build.
mapfile -t tidied < <(git ls-files -- '*.cpp' | grep -E '^(generation|report|lists|cli|ui|tools|tests/support)/')
unity="$build/tidy"
cmake -S . -B "$unity" -G Ninja -DCMAKE_UNITY_BUILD=ON -DMINDWELL_BENCH=OFF -DMINDWELL_FUZZ=OFF >/dev/null
mapfile -t units < <(for source in "${tidied[@]}"; do
    grep -lF -e "\"$PWD/$source\"" -e "\"$(pwd -P)/$source\"" "$unity"/*/CMakeFiles/*/Unity/*.cxx "$unity"/*/*/CMakeFiles/*/Unity/*.cxx \
        2>/dev/null || echo "$source"
done | sort -u)
printf '%s\n' "${units[@]}" |
    xargs -P "$(nproc)" -n 1 clang-tidy-14 -p "$unity" --config-file=.clang-tidy \
        --checks=-bugprone-suspicious-include -quiet >"$build/clang-tidy.log" 2>&1 ||
    { grep -E "error:|warning:" "$build/clang-tidy.log" | sort -u; exit 1; }
echo "quality checks passed"
