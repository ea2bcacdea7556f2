#!/usr/bin/env bash
# Starts kavdesk on a virtual X display (Xvfb) with fresh settings and saves a picture of the
# screen, showing the main window with its menus, tool bar and docks.
# Usage: tools/kavdesk-screenshot.sh [build-dir] [picture.png]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
out="$(realpath -m "${2:-$build/kavdesk-screenshot.png}")"
for f in "$build/bin/kavdesk" "$build/tests/ovx_screengrab"; do
    [ -x "$f" ] || { echo "missing $f (build first)" >&2; exit 1; }
done

sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_DATA_HOME="$sandbox/data" \
       XDG_CACHE_HOME="$sandbox/cache" XDG_RUNTIME_DIR="$sandbox/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The silent update check stays quiet without a network, as after the user asked for no more
# error messages.
mkdir -p "$XDG_DATA_HOME/Tarvelo - Software/Update"
echo "no messages" > "$XDG_DATA_HOME/Tarvelo - Software/Update/msg1.txt"

# The splash stays for four seconds; the picture is taken after it.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    QT_QPA_PLATFORM=xcb "$1/bin/kavdesk" &
    pid=$!
    sleep 7
    QT_QPA_PLATFORM=xcb "$1/tests/ovx_screengrab" "$2"
    status=$?
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    exit $status' grab "$build" "$out"
echo "$out"
