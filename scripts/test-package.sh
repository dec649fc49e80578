#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves Mindwell's Debian package: builds it with CPack from a built folder, validates the
# desktop entry, the AppStream metadata and the package, then unpacks it into a throwaway folder
# and runs the programs from there, as installed.
# Usage: scripts/test-package.sh BUILD_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
build=${1:?usage: scripts/test-package.sh BUILD_FOLDER}
fail() {
    echo "test-package: $*" >&2
    exit 1
}

ensure_packages_for package_test

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
package=("$work"/mindwell_*.deb)
version=$(dpkg-deb --field "${package[0]}" Version)
echo "package: ${package[0]##*/}"
lintian --fail-on error,warning "${package[0]}"
# The window prints through CUPS's lp, which the package must bring, and links no print library.
dpkg-deb --field "${package[0]}" Depends | grep -q "cups-client" ||
    fail "the package does not depend on cups-client, whose lp the window prints with"

installed=$work/root
dpkg -x "${package[0]}" "$installed"
desktop-file-validate "$installed/usr/share/applications/org.example.Mindwell.desktop"
appstreamcli validate --no-net "$installed/usr/share/metainfo/org.example.Mindwell.metainfo.xml"
grep -q "<release version=\"$version\"" "$installed/usr/share/metainfo/org.example.Mindwell.metainfo.xml" ||
    fail "the metadata has no release $version"

if readelf -d "$installed/usr/bin/mindwell" | grep -q "libcups"; then
    fail "the window links libcups"
fi

cli=$installed/usr/bin/mindwell-cli
[ "$("$cli" --version)" = "mindwell-cli $version" ] || fail "mindwell-cli --version is not $version"
# A small world list: the installed program gives the same bytes as the one built.
worlds=$'# Outer reach\nVeyrin B867889-C Ag Ga\nOrsol C5749A0-D\n'
"$cli" --worlds - --seed 1 --format json <<<"$worlds" >"$work/installed.jsonl"
"$build/cli/mindwell-cli" --worlds - --seed 1 --format json <<<"$worlds" >"$work/built.jsonl"
[ "$(wc -l <"$work/installed.jsonl")" -eq 2 ] || fail "not one report for each of the two worlds"
cmp "$work/installed.jsonl" "$work/built.jsonl"

# The installed window starts and is still up, without a word on standard error, when `timeout`
# ends it (status 124) a few seconds later.
mkdir -m 700 "$work/runtime"
status=0
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: \
    timeout 3 "$installed/usr/bin/mindwell" 2>"$work/window.err" || status=$?
if [ "$status" -ne 124 ] || [ -s "$work/window.err" ]; then
    fail "the installed window did not start cleanly (status $status): $(cat "$work/window.err")"
fi
echo "package tests passed"
