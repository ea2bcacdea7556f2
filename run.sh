#!/usr/bin/env bash
# Install missing packages, build, and start a program: ./run.sh [kavdesk|velmora|vercheck] [args...]
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
prog=kavdesk
case "${1:-}" in kavdesk|velmora|vercheck) prog="$1"; shift ;; esac
"$top/tools/setup.sh" "$top/build"
exec "$top/build/bin/$prog" "$@"
