#!/usr/bin/env bash
# Starts Velmora on a virtual X display (Xvfb) with fresh settings and a small fixture project
# (made with sqlite3 from the project schema) and saves a picture of the screen.
# Usage: tools/velmora-screenshot.sh [build-dir] [picture.png]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
out="$(realpath -m "${2:-$build/velmora-screenshot.png}")"
for f in "$build/bin/velmora" "$build/tests/ovx_screengrab"; do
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
mkdir -p "$XDG_DATA_HOME/Tarvelo - Software/Tarvelo Velmora/Update"
echo "no messages" > "$XDG_DATA_HOME/Tarvelo - Software/Tarvelo Velmora/Update/msg1.txt"

project="$sandbox/Haus.fxp"
{
    cat "$top/resources/velmora/database_create.sql"
    cat <<'SQL'
INSERT INTO meta (key, value) VALUES ('fileversion', '0.1');
INSERT INTO wox (id, projectname, logo_align, headline_left, headline_center, headline_right, footer_left,
                 footer_center, footer_right, email_subject, email_body)
    VALUES (1, 'Haus am See', 2, 'Haus am See', '', '', 'Tarvelo', 'Fendrix', '', '', '');
INSERT INTO status (id, status, color, type, reduction_option, pos) VALUES
    (1, 'Offen, zu beseitigen', '#f3752c', 1, 0, 1), (5, 'Erledigt, komplett beseitigt', '#88ff00', 1, 1, 5);
INSERT INTO company (id, type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile, email, pos)
    VALUES (1, 'Elektro', '', 'Berg', 'Bau AG', '', '', '', '', '', '', '', 1);
INSERT INTO defect (id, number, description, company_id, roomname, priority, correction_date, status_id) VALUES
    (1, '0001', 'Riss im Putz', 1, 'Flur', 'Hoch', '2024-05-02', 1),
    (2, '0002', 'Steckdose locker', 1, 'Küche', 'Normal', '2024-06-15', 5),
    (3, '0003', 'Fliese gesprungen', NULL, 'WC', 'Niedrig', NULL, 1);
INSERT INTO id_generator (id_table, id_counter) VALUES ('defect', 3), ('status', 8), ('company', 1), ('wox', 1);
SQL
} | sqlite3 "$project"

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    QT_QPA_PLATFORM=xcb "$1/bin/velmora" "$3" &
    pid=$!
    sleep 4
    QT_QPA_PLATFORM=xcb "$1/tests/ovx_screengrab" "$2"
    status=$?
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    exit $status' grab "$build" "$out" "$project"
echo "$out"
