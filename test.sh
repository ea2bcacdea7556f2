#!/usr/bin/env bash
# Install missing packages, build, and run every test under CTest.
# SANITIZE=1 ./test.sh builds with AddressSanitizer and UBSan into build-sanitize/.
# OVX_JOBS=N limits the parallel build and test jobs (default: all cores).
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
if [ "${SANITIZE:-0}" = 1 ]; then
    build="$top/build-sanitize"
    BUILD_TYPE=Debug "$top/tools/setup.sh" "$build" -DOVX_SANITIZE=ON
    # intercept_tls_get_addr=0: GCC 12's runtime guesses the size of a thread-local block of a
    # library loaded later (libjpeg through Qt's JPEG plugin) from the bytes before it and, when the
    # block lies 16 bytes into a page, takes garbage for its bounds; the leak check at exit then
    # crashes reading them ("Tracer caught signal 11"). On this glibc it finds no other size.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
    export LSAN_OPTIONS="suppressions=$top/tools/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    build="$top/build"
    "$top/tools/setup.sh" "$build"
fi
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "${OVX_JOBS:-$(nproc)}" "$@"
# The suites whose code reads the language, dates or numbers once more under a German locale:
# the tests set the program's language and locale themselves, whatever the machine's.
if [ $# -eq 0 ]; then
    echo "Second pass under the locale de_DE.UTF-8"
    LOCPATH="$build/locale" LC_ALL=de_DE.UTF-8 \
        ctest --output-on-failure --parallel "${OVX_JOBS:-$(nproc)}" -R '^test_(common|editor|masterdata|shell|spelling)[.]'
fi
