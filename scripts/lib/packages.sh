# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034  # the lists are read by name in ensure_packages_for
# The Debian 12 packages Mindwell's scripts need, one list a purpose, and ensure_packages, which
# installs those missing. A script names its purposes: `ensure_packages_for test`.

# Configuring and building the whole tree: every library (libxlsxwriter and minizip, found by
# pkg-config, for mindwell-cli's workbooks), the packaging tools, clang for the fuzzer, lld to
# link, and the window's fonts.
packages_build=(g++ cmake ninja-build lld pkg-config libgtest-dev libbenchmark-dev libcli11-dev
    nlohmann-json3-dev libxlsxwriter-dev libminizip-dev clang libclang-rt-14-dev qt6-base-dev
    fonts-liberation librsvg2-bin help2man)
# scripts/run.sh: the build, then the window, which prints through lp.
packages_run=("${packages_build[@]}" cups-client)
# scripts/test-package.sh: CPack's dependency list (dpkg-shlibdeps, file) and the validators.
packages_package_test=(dpkg-dev file desktop-file-utils appstream lintian)
# scripts/test.sh, as root on a fresh machine: the build; the quality gates; a private CUPS
# scheduler, the print commands the window runs and the tools that read the printed PDFs back; GNU time for the memory soak; the package test;
# git, which the quality gate asks for the list of sources, and reuse for the licence check;
# every locale, so that the print commands are tried in a user's language other than English;
# openpyxl, which reads the workbooks back as another program does.
packages_test=("${packages_build[@]}" clang-format clang-tidy cppcheck git reuse
    cups cups-client poppler-utils time locales-all python3-openpyxl "${packages_package_test[@]}")
# scripts/bench.sh: the build, GNU time for peak memory, a virtual display, jq to read Google
# Benchmark's results, and valgrind for the instruction counts of bench/README.md.
packages_bench=("${packages_build[@]}" time xvfb jq valgrind)
# scripts/screenshot.sh: a virtual display, clicks and window captures.
packages_screenshot=(fonts-liberation xvfb xdotool imagemagick)
# scripts/make-banner.sh: the banner's lettering, URW Gothic and Nimbus Sans.
packages_banner=(fonts-urw-base35)
# scripts/web.sh: the core compiled to WebAssembly by Debian's emscripten (with nlohmann-json's
# headers), the page's icons drawn, python3 to write its version (web/make_version.py) and serve
# it, brotli to compress it, qrcode-generator for the QR codes on its sheets, cwebp for the
# banner in WebP, and Node.js to run esbuild, which bundles its modules (npm too, where Node.js
# did not bring one: scripts/web.sh).
packages_web=(cmake ninja-build emscripten librsvg2-bin python3 brotli nlohmann-json3-dev
    node-qrcode-generator webp nodejs)
# scripts/test-web.sh: the page's build, Chromium to drive and Firefox ESR for one smoke test,
# pdftotext and pdffonts to read the printed form, zbarimg to read its QR codes back, the
# monospace font the page names, and openpyxl to read the page's workbooks.
packages_web_test=("${packages_web[@]}" chromium firefox-esr poppler-utils zbar-tools
    fonts-liberation python3-openpyxl)

# Installs the packages of the purposes named (run, test, bench, ...).
ensure_packages_for() {
    local purpose
    local all=()
    for purpose in "$@"; do
        local -n list="packages_${purpose//-/_}"
        all+=("${list[@]}")
        unset -n list
    done
    ensure_packages "${all[@]}"
}

# Installs the Debian packages named, those not installed yet, through sudo when not root.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Mindwell needs these Debian packages: ${missing[*]}; run this as root or install sudo." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}
