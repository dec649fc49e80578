#!/usr/bin/env bash
# Starts a private CUPS scheduler for the printing tests, apart from any the machine runs: its
# own configuration, spool and socket under DIR, and one PDF queue, the default.
# Usage: start-cups.sh DIR; stop-cups.sh DIR stops it. The scheduler needs root: sudo otherwise.
set -euo pipefail
dir=${1:?usage: start-cups.sh DIR}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

"$(dirname "$0")/stop-cups.sh" "$dir"
as_root mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log"
# The tests connect to the socket inside, whoever runs them.
as_root chmod 755 "$dir"

as_root tee "$dir/etc/cups-files.conf" >/dev/null <<CONF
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
as_root tee "$dir/etc/cupsd.conf" >/dev/null <<CONF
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

as_root sh -c "setsid /usr/sbin/cupsd -f -c '$dir/etc/cupsd.conf' -s '$dir/etc/cups-files.conf' \
    </dev/null >>'$dir/log/cupsd.out' 2>&1 & echo \$! >'$dir/cupsd.pid'"

export CUPS_SERVER=$dir/cups.sock
for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "scheduler is running" && break
    sleep 0.1
done
lpstat -r | grep -q "scheduler is running" || {
    echo "cupsd did not start; its log:" >&2
    as_root cat "$dir/log/error_log" "$dir/log/cupsd.out" >&2 || true
    exit 1
}

# pdftocairo renders the job's PDF so that its text can be read back from the queue's PDF.
as_root env CUPS_SERVER="$CUPS_SERVER" lpadmin -p PDF -E -v cups-pdf:/ \
    -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -o pdftops-renderer-default=pdftocairo 2>&1 |
    grep -v "Printer drivers are deprecated" || true
as_root env CUPS_SERVER="$CUPS_SERVER" lpadmin -d PDF
lpstat -d
