#!/usr/bin/env bash
# Checks, without building, that the README's first command (scripts/run.sh) leaves the desktop
# program at the path the README names: configures a scratch tree with the options run.sh builds
# with (scripts/common.sh) and reads the build plan there: the program `kordel` at the top of the
# tree, linked with wxWidgets, with the user guide copied beside it, compiled with the very flags
# CI's plain tree takes with its warnings as errors (scripts/check.sh), so that CI sees every
# warning the first command would show. The README must start it at $RELEASE_TREE/kordel, open with
# ./scripts/run.sh and name every package of a build by hand.
#
#   first_command_check.sh SCRATCH_FOLDER
source "$(dirname "$0")/../../scripts/common.sh"

scratch=${1:?usage: first_command_check.sh SCRATCH_FOLDER}
readme=$KORDEL_ROOT/README.md
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
cmake -S "$KORDEL_ROOT" -B "$scratch" -G Ninja "${RELEASE_OPTIONS[@]}" >"$scratch.log" 2>&1 ||
    { cat "$scratch.log" >&2; fail "run.sh's options do not configure"; }
grep -qx 'KORDEL_DESKTOP:BOOL=ON' "$scratch/CMakeCache.txt" ||
    fail "run.sh's build leaves the desktop program out"
# ninja's plan: an output `kordel` at the top of the tree (not in a subfolder), whose link line
# takes wxWidgets, and the guide's project file beside it.
ninja -C "$scratch" -t query kordel >/dev/null 2>&1 || fail "run.sh's build makes no $RELEASE_TREE/kordel"
link=$(ninja -C "$scratch" -t commands kordel | grep -E -- '-o kordel( |$)' || true)
[ -n "$link" ] || fail "no link line of kordel"
grep -q 'wx_gtk3' <<<"$link" || fail "kordel is linked without wxWidgets: it is the batch front alone"
ninja -C "$scratch" -t query help/kordel.hhp >/dev/null 2>&1 ||
    fail "run.sh's build does not copy the user guide beside the program"
# The compiler flags of the program's sources: those of CI's plain tree.
compile=$(ninja -C "$scratch" -t commands kordel | grep -m 1 -E -- ' -c [^ ]*/platform/archive\.cpp' || true)
[ -n "$compile" ] || fail "no compile line of platform/archive.cpp"
grep -qF -- " $RELEASE_CXX_FLAGS " <<<"$compile" ||
    fail "run.sh's build does not compile with $RELEASE_CXX_FLAGS: $compile"
check=$KORDEL_ROOT/scripts/check.sh
grep -qF -- 'PLAIN_FLAGS=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=$RELEASE_CXX_FLAGS")' "$check" ||
    fail "CI's plain tree is not built with the first command's flags ($RELEASE_CXX_FLAGS)"
grep -qE -- '^build_tree "\$B/ci-plain" "\$\{PLAIN_FLAGS\[@\]\}" "\$\{WERROR\[@\]\}"' "$check" ||
    fail "CI does not build its plain tree with PLAIN_FLAGS and its warnings as errors"
rm -rf "$scratch" "$scratch.log"

# The README: its first command, the desktop program where run.sh leaves it, the packages.
first=$(grep -m 1 -E '^\./scripts/' "$readme" | awk '{print $1}')
[ "$first" = "./scripts/run.sh" ] || fail "the README's first command is '$first', not ./scripts/run.sh"
grep -qE "^$RELEASE_TREE/kordel( |$)" "$readme" ||
    fail "the README does not start the desktop program at $RELEASE_TREE/kordel"
if grep -nE '^(xvfb-run -a )?build/kordel( |$)' "$readme"; then
    fail "the README starts a program at build/kordel, which run.sh does not make"
fi
for pkg in "${BUILD_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}" "${TEST_PACKAGES[@]}"; do
    grep -qw -- "$pkg" "$readme" || fail "the README does not name the package $pkg"
done
echo "run.sh leaves the desktop program at $RELEASE_TREE/kordel, as the README says"
