#!/bin/sh
# Runs a command inside a private D-Bus session with its own unlocked gnome-keyring
# (Secret Service) in a throw-away home; the keyring daemon ends with the command.
set -u
if [ "${OVX_IN_KEYRING_SESSION:-}" != 1 ]; then
    OVX_IN_KEYRING_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
home=$(mktemp -d "${TMPDIR:-/tmp}/ovx-keyring.XXXXXX") || exit 1
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf 'test' | gnome-keyring-daemon --foreground --unlock --components=secrets >"$home/daemon.log" 2>&1 &
daemon=$!
# Wait until the Secret Service answers on the bus.
i=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
        string:org.freedesktop.secrets >/dev/null 2>&1; do
    i=$((i + 1))
    if [ $i -gt 100 ] || ! kill -0 $daemon 2>/dev/null; then
        echo "with-keyring: the keyring daemon did not start" >&2; cat "$home/daemon.log" >&2
        kill $daemon 2>/dev/null; rm -rf "$home"; exit 1
    fi
    sleep 0.1
done
"$@"
rc=$?
kill $daemon 2>/dev/null
wait $daemon 2>/dev/null
rm -rf "$home"
exit $rc
