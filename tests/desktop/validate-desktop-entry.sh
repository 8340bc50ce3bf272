#!/usr/bin/env bash
# desktop-file-validate on a desktop entry. Debian 12's validator (0.26) predates the
# SingleMainWindow key of the format's version 1.5 and reports it as an error; that one
# report is dropped, every other one fails.
# Usage: validate-desktop-entry.sh <desktop entry>
set -euo pipefail
entry=$1
if report=$(desktop-file-validate "$entry" 2>&1); then
    [[ -z $report ]] || printf '%s\n' "$report"
    exit 0
fi
left=$(printf '%s\n' "$report" | grep -v 'error: file contains key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"' || true)
if [[ -n $left ]]; then
    printf '%s\n' "$left"
    exit 1
fi
echo "desktop-file-validate: only SingleMainWindow, which this validator predates"
