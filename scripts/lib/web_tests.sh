# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the page's tests and screenshots need: its packages, the page built, and the test
# libraries installed by npm as tests/web/package-lock.json has them, with npm's cache in the
# build folder. Sourced from the repository's root after scripts/lib/packages.sh.
prepare_web_tests() {
    ensure_packages_for web_test
    scripts/web.sh --build-only
    (cd tests/web && npm_config_cache="$PWD/../../build-web/npm-cache" npm ci --no-audit --no-fund --loglevel=error)
}
