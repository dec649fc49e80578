#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private CUPS scheduler for the printing tests, apart from any the machine runs: its
# own configuration, spool and socket under DIR, and one queue "PDF", the default. DIR/jobs-folder
# names the folder where each job's PDF lands, as TITLE-job_ID.pdf.
# As root, the queue is the PDF printer's driver, which renders each job again (it writes to
# ~/PDF). As anyone else the scheduler runs as that user, who cannot run that driver: the queue
# then passes each job's document unchanged to a backend of the fixture's own, which writes it
# into DIR/jobs. Never asks for sudo.
# Usage: start-cups.sh DIR; stop-cups.sh DIR stops it.
set -euo pipefail
dir=${1:?usage: start-cups.sh DIR}

"$(dirname "$0")/stop-cups.sh" "$dir"
mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log"
# The tests connect to the socket inside, whoever runs them.
chmod 755 "$dir"

if [ "$(id -u)" -eq 0 ]; then
    as_user=""
    jobs_folder=$(getent passwd root | cut -d: -f6)/PDF
else
    # The scheduler's programs: the system's, but for a backend folder with only ours in it.
    mkdir -p "$dir/bin/backend" "$dir/jobs"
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
    as_user="User $(id -un)
Group $(id -gn)
SystemGroup $(id -gn)
ServerBin $dir/bin"
    jobs_folder=$dir/jobs
fi
echo "$jobs_folder" >"$dir/jobs-folder"

cat >"$dir/etc/cups-files.conf" <<CONF
$as_user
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

if [ "$(id -u)" -eq 0 ]; then
    # pdftocairo renders the job's PDF so that its text can be read back from the queue's PDF.
    /usr/sbin/lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
        -o pdftops-renderer-default=pdftocairo 2>&1 | grep -v "Printer drivers are deprecated" || true
else
    /usr/sbin/lpadmin -p PDF -E -v keep:/ -m raw 2>&1 | grep -v "Raw queues are deprecated" || true
fi
/usr/sbin/lpadmin -d PDF
lpstat -d
