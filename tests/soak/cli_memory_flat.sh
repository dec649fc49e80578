#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of mindwell-cli over a long world list against one world, in both formats: the
# output streams, so a long list must need no more memory than a single world.
# Usage: cli_memory_flat.sh MINDWELL_CLI WORLDS
set -euo pipefail
cli=$1
worlds=$2

peak_kib() {  # peak resident memory of mindwell-cli reading N worlds from standard input
    local count=$1 format=$2
    awk -v n="$count" 'BEGIN { for (i = 1; i <= n; i++) printf "World %d A7%d8899-C\n", i, i % 10 }' |
        /usr/bin/time -f %M "$cli" --worlds - --seed 1 --format "$format" 2>&1 >/dev/null | tail -n 1
}

status=0
for format in text json; do
    one=$(peak_kib 1 "$format")
    many=$(peak_kib "$worlds" "$format")
    echo "$format: peak $one KiB for one world, $many KiB for $worlds worlds"
    # Ten per cent, and at least 512 KiB for what the C library sizes by the moment.
    limit=$((one + (one / 10 > 512 ? one / 10 : 512)))
    if [ "$many" -gt "$limit" ]; then
        echo "$format: memory grew with the list (limit $limit KiB)" >&2
        status=1
    fi
done
exit $status
