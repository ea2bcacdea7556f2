#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: install missing Debian packages, configure, build.
# Usage: tools/setup.sh <build-dir> [extra cmake args...]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"; shift

mapfile -t pkgs < <(grep -v '^\s*#' "$top/tools/deps.txt" | sed '/^\s*$/d')
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing Debian packages: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@"
cmake --build "$build" --parallel "${OVX_JOBS:-$(nproc)}"

# A German locale of the build's own (glibc's LOCPATH), for the test pass that proves the tests
# do not depend on the machine's locale; made from Debian's locales sources, no root needed.
locale_dir="$build/locale"
if [ ! -f "$locale_dir/de_DE.UTF-8/LC_CTYPE" ]; then
    mkdir -p "$locale_dir"
    localedef -i de_DE -f UTF-8 "$locale_dir/de_DE.UTF-8" || true
    [ -f "$locale_dir/de_DE.UTF-8/LC_CTYPE" ] || { echo "cannot generate the locale de_DE.UTF-8" >&2; exit 1; }
fi
