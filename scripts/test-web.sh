#!/usr/bin/env bash
# Builds the page (scripts/web.sh) and runs its tests in Debian's headless Chromium, comparing
# its reports with those of the mindwell-cli given. Usage: scripts/test-web.sh MINDWELL_CLI
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:?usage: scripts/test-web.sh PATH_TO_MINDWELL_CLI}")
source scripts/lib/packages.sh

ensure_packages_for web_test
# Node.js from some sources brings its own npm, which Debian's npm package would conflict with.
command -v npm >/dev/null || ensure_packages npm

scripts/web.sh --build-only

# The test libraries as the lock file has them; npm's cache in the build folder, and the tests
# with a home of their own, so that nothing is written outside the tree and temporary folders.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
(cd tests/web && npm_config_cache="$PWD/../../build-web/npm-cache" npm ci --no-audit --no-fund --loglevel=error)
cd tests/web
HOME=$home MINDWELL_CLI=$cli CHROMIUM=$(command -v chromium) \
    node --test page.test.js cli_match.test.js app.test.js
