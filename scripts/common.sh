# Shared by the build scripts: install what is missing with apt-get (idempotent), and configure
# and build one CMake tree with Ninja and ccache.
set -euo pipefail

KORDEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export DEBIAN_FRONTEND=noninteractive

# as_root COMMAND...: runs COMMAND as root (through sudo when not root already).
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# package_installed PKG: whether the package PKG is installed.
package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# The package manager's locks: another apt-get or dpkg run (the system's own updates at first
# boot, a second install) holds them for as long as it runs. apt-get is run with no wait of its
# own (DPkg::Lock::Timeout=0, which it would spend in silence behind -qq): while it fails for a
# lock only (the dpkg lock of an install, the lock of the package lists of an update), it is
# tried again every APT_LOCK_RETRY seconds, up to APT_LOCK_TIMEOUT seconds, and the wait is
# told once, naming the lock.
APT_LOCK_TIMEOUT=${APT_LOCK_TIMEOUT:-600}
APT_LOCK_RETRY=${APT_LOCK_RETRY:-5}

# apt_get ARGS...: apt-get ARGS as root, waiting for the package manager's locks as above. Its
# messages go to standard error when it ends.
apt_get() {
    local log status start=$SECONDS told=""
    log=$(mktemp)
    while :; do
        status=0
        as_root apt-get -o DPkg::Lock::Timeout=0 "$@" 2>"$log" || status=$?
        if [ "$status" -ne 0 ] && [ -z "$told" ] && grep -q "Could not get lock" "$log"; then
            echo "== waiting up to $APT_LOCK_TIMEOUT s for the package manager's lock, which" \
                "another run holds: $(grep -m 1 "Could not get lock" "$log")" >&2
            told=1
        fi
        if [ "$status" -eq 0 ] || ! grep -q "Could not get lock" "$log" ||
            ((SECONDS - start >= APT_LOCK_TIMEOUT)); then
            cat "$log" >&2
            rm -f "$log"
            return "$status"
        fi
        sleep "$APT_LOCK_RETRY"
    done
}

# ensure_packages PKG...: installs the packages that are not installed yet.
ensure_packages() {
    local missing=()
    for pkg in "$@"; do
        package_installed "$pkg" || missing+=("$pkg")
    done
    if ((${#missing[@]})); then
        echo "== installing: ${missing[*]}"
        apt_get update -qq || return
        apt_get install -y -qq --no-install-recommends "${missing[@]}" || return
    fi
}

# ensure_clang_runtime: installs the libFuzzer runtime of the clang installed (clang N keeps it
# in libclang-rt-N-dev from clang 14 on; before, in libclang-common-N-dev, which clang itself
# needs). Nothing happens when it is installed already or when the system has no such package.
ensure_clang_runtime() {
    local major pkg
    major=$(clang -dumpversion | cut -d. -f1)
    pkg="libclang-rt-$major-dev"
    package_installed "$pkg" && return 0
    apt_get update -qq || return
    if apt-cache show "$pkg" >/dev/null 2>&1; then
        ensure_packages "$pkg"
    fi
}

BUILD_PACKAGES=(g++ cmake ninja-build ccache)
# The desktop program: wxWidgets 3.2 on GTK 3, cairo, the Liberation fonts, OpenGL and GLU for the
# 3D view, Mesa's software renderer on a display without a GPU, and OSMesa (the 3D view's
# off-screen drawing, which the build makes a library of).
DESKTOP_PACKAGES=(pkg-config libwxgtk3.2-dev libgtk-3-dev libcairo2-dev fonts-liberation libgl-dev
    libglu1-mesa-dev libgl1-mesa-dri libosmesa6-dev)
# The tests and benchmarks (poppler-utils reads back the PDF that the text view's print test
# writes).
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils)
# lld, which links CI's trees (scripts/check.sh; the test programs most of all) in a third of the
# time the system's linker takes. A build by hand links with the system's.
CI_PACKAGES=(lld)
# clang, and then the runtime of that clang (ensure_clang_runtime): the sanitizer tree and the
# fuzz targets are built with clang.
FUZZ_PACKAGES=(clang)
# The desktop program on a virtual display (Xvfb), typed into with xdotool and xclip, its
# screenshots taken with ImageMagick.
VIRTUAL_DISPLAY_PACKAGES=(xvfb xauth xdotool xclip imagemagick)

# The first command's build (scripts/run.sh): the whole program, the desktop program with it,
# without the tests and benchmarks. It leaves the program at $RELEASE_TREE/kordel, the path the
# README names (tests/app/first_command_check.sh holds the two together). Its compiler flags are
# CMake's own for a Release tree, written out as RELEASE_CXX_FLAGS so that CI's plain tree
# (scripts/check.sh) compiles with the very same, warnings as errors: a warning the first command
# would show fails CI.
RELEASE_TREE=build/release
RELEASE_CXX_FLAGS="-O3 -DNDEBUG"
RELEASE_OPTIONS=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=$RELEASE_CXX_FLAGS"
    -DKORDEL_TESTS=OFF -DKORDEL_BENCH=OFF -DKORDEL_DESKTOP=ON)

jobs() { nproc 2>/dev/null || echo 2; }

# build_tree DIR [cmake options...] [-- TARGETS...]: configures DIR and builds it (all, or only
# TARGETS and what they need).
build_tree() {
    local dir=$1 options=() targets=()
    shift
    while (($#)) && [ "$1" != "--" ]; do options+=("$1"); shift; done
    if (($#)); then shift; targets=(--target "$@"); fi
    cmake -S "$KORDEL_ROOT" -B "$dir" -G Ninja "${options[@]}" >/dev/null
    cmake --build "$dir" -j "$(jobs)" "${targets[@]}"
}

# in_background LOG COMMAND...: starts COMMAND (a function too) at the lowest priority (nice 19),
# its output to LOG, as a process group of its own, BACKGROUND_PID, which is ended when the script
# exits before await_background. It stays in the script's session: the scheduler weighs the nice
# values of one session's processes against each other only.
# await_background LOG: waits for it, prints LOG and returns its status.
BACKGROUND_PID=""
in_background() {
    local log=$1
    shift
    set -m
    (renice -n 19 -p "$BASHPID" >/dev/null && "$@") >"$log" 2>&1 &
    BACKGROUND_PID=$!
    set +m
}
await_background() {
    local log=$1 status=0
    wait "$BACKGROUND_PID" || status=$?
    BACKGROUND_PID=""
    cat "$log"
    return "$status"
}
end_background() {
    [ -z "$BACKGROUND_PID" ] || kill -- "-$BACKGROUND_PID" 2>/dev/null || true
    BACKGROUND_PID=""
}

# run_tests DIR: runs the tests of the build tree DIR (each test program's slowest cases alone and
# its other cases in shards, as many processes as there are cores side by side, the longest
# first), shows the output of every entry that failed, and sums up the test cases that ran,
# naming each one that failed.
run_tests() {
    local dir=$1 status=0
    rm -rf "$dir/test-results"
    ctest --test-dir "$dir" -j "$(jobs)" --output-on-failure || status=$?
    "$KORDEL_ROOT/scripts/test_summary.sh" "$dir" || status=1
    return "$status"
}

# stage NAME: ends the stage before (printing how long it took) and starts stage NAME.
# stage_end: ends the last stage and prints every stage's time. A script that fails in a stage
# prints them too, the failed stage last.
STAGE_NAMES=()
STAGE_TIMES=()
STAGE=""
STAGE_START=0
stage() {
    stage_close
    STAGE=$1
    STAGE_START=$SECONDS
    echo "== $STAGE"
    trap stage_exit EXIT
}
stage_exit() {
    local status=$?
    local failed=$STAGE
    end_background
    stage_close
    stage_report
    [ "$status" -eq 0 ] || echo "== failed: $failed (status $status)"
    exit "$status"
}
stage_close() {
    [ -n "$STAGE" ] || return 0
    STAGE_NAMES+=("$STAGE")
    STAGE_TIMES+=($((SECONDS - STAGE_START)))
    STAGE=""
}
stage_report() {
    local i total=0
    echo "== stage times"
    for i in "${!STAGE_NAMES[@]}"; do
        printf '%6d s  %s\n' "${STAGE_TIMES[$i]}" "${STAGE_NAMES[$i]}"
        total=$((total + STAGE_TIMES[i]))
    done
    printf '%6d s  in all\n' "$total"
}
stage_end() {
    stage_close
    trap - EXIT
    stage_report
}
