#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private CUPS scheduler for the printing tests, apart from any the machine runs: its
# own configuration, spool, logs and socket under DIR, and one queue "PDF", the default, that
# passes each job's document unchanged to a backend of the fixture's own, which keeps it as
# DIR/jobs/TITLE-job_ID.pdf (DIR/jobs-folder names that folder). The same for root and anyone
# else: nothing is written outside DIR, and sudo is never asked for.
# Usage: start-cups.sh DIR; stop-cups.sh DIR stops it.
set -euo pipefail
dir=${1:?usage: start-cups.sh DIR}

"$(dirname "$0")/stop-cups.sh" "$dir"
mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/bin/backend" \
    "$dir/jobs"
# The tests connect to the socket inside, whoever runs them; the backend may run as another user
# (below) and writes into the jobs' folder.
chmod 755 "$dir"
chmod 1777 "$dir/jobs"
echo "$dir/jobs" >"$dir/jobs-folder"

# The scheduler's programs: the system's, but for a backend folder with only ours in it.
for part in /usr/lib/cups/*; do
    [ "${part##*/}" = backend ] || ln -s "$part" "$dir/bin/"
done
cat >"$dir/bin/backend/keep" <<SH
#!/bin/sh
# CUPS backend: keeps each job's document as $dir/jobs/TITLE-job_ID.pdf.
# Arguments: job id, user, title, copies, options and the document, if not on standard input.
[ \$# -eq 0 ] && { echo 'file keep "Unknown" "Keeps each job as a file"'; exit 0; }
name="$dir/jobs/\$(printf '%s' "\$3" | tr -c 'A-Za-z0-9_' '_')-job_\$1.pdf"
if [ \$# -ge 6 ]; then cat "\$6"; else cat; fi >"\$name.part" && mv "\$name.part" "\$name"
SH
chmod 755 "$dir/bin/backend/keep"

# Anyone but root runs the scheduler as themselves. The scheduler refuses to run its programs as
# root: run by root, it runs them as its default user, lp.
as_user=""
if [ "$(id -u)" -ne 0 ]; then
    as_user="User $(id -un)
Group $(id -gn)
SystemGroup $(id -gn)"
fi
cat >"$dir/etc/cups-files.conf" <<CONF
$as_user
ServerBin $dir/bin
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice No
CONF
cat >"$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel info
Browsing No
WebInterface No
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

setsid /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
    </dev/null >>"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"

export CUPS_SERVER=$dir/cups.sock
for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "scheduler is running" && break
    sleep 0.1
done
lpstat -r | grep -q "scheduler is running" || {
    echo "cupsd did not start; its log:" >&2
    cat "$dir/log/error_log" "$dir/log/cupsd.out" >&2 || true
    exit 1
}

# By full path: an ordinary user's PATH has no /usr/sbin.
/usr/sbin/lpadmin -p PDF -E -v keep:/ -m raw 2>&1 | grep -v "Raw queues are deprecated" || true
/usr/sbin/lpadmin -d PDF
lpstat -d
