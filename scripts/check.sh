#!/usr/bin/env bash
# Everything CI checks: installs what is missing, builds, runs every test once plain (built with
# GCC) and once under AddressSanitizer and UndefinedBehaviorSanitizer (built with clang), runs
# each fuzz target for a short bounded time, runs each benchmark once, runs the main job once
# with no display, and runs the desktop program and the demonstrations on a virtual display
# (screenshots in build/ci-artifacts/). Prints how long each stage took, at the end (and when a
# stage fails).
source "$(dirname "$0")/common.sh"

FUZZ_SECONDS=${KORDEL_FUZZ_SECONDS:-15}
B=$KORDEL_ROOT/build
# The plain tree compiles with the first command's flags (RELEASE_CXX_FLAGS of common.sh: -O3,
# whose analyses warn of what -O2 does not see), so that a warning the README's first command
# would show fails CI here (tests/app/first_command_check.sh holds the two together). Neither
# tree takes debug information: the sanitizers' stack traces name each function from the symbol
# table, which is where a fault CI finds is looked for (a tree with -g1 adds the lines), and line
# tables cost the sanitizer tree's libraries a fifth more compile time.
PLAIN_FLAGS=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=$RELEASE_CXX_FLAGS")
# Every CI tree treats our warnings as errors, so a new warning fails CI where it is seen, and
# compiles the test files in groups, each group one translation unit (KORDEL_TEST_UNITY): a test
# file's compile time is mostly GoogleTest's and our headers', which a group pays once.
WERROR=(-DKORDEL_WERROR=ON)
UNITY=(-DKORDEL_TEST_UNITY=ON)
# Both link with lld: the linker changes no warning and no code, and links the test programs in a
# third of the time the system's linker takes.
LLD=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)

stage "install"
ensure_packages "${BUILD_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
    "${FUZZ_PACKAGES[@]}" "${VIRTUAL_DISPLAY_PACKAGES[@]}" "${CI_PACKAGES[@]}"
ensure_clang_runtime

# The sanitizer tree is built with clang, so that the code stays portable C++20 that both
# compilers take with our warnings as errors (the plain tree is GCC's): every target of it, but
# the benchmarks and the demonstrations, which run from the plain tree, are compiled for clang's
# warnings alone (KORDEL_EXTRAS_SYNTAX_ONLY). It builds the fuzz targets as well (KORDEL_FUZZ):
# they and the libraries they link take libFuzzer's coverage besides the sanitizers, and the
# tests link those libraries as they are, so that no library is compiled twice with clang.
# It is built from the start, beside the stages of the plain tree, at the lowest priority: it
# takes only what they leave of the cores (the plain build waiting for one file, the last
# entries of its tests, the desktop programs waiting for their windows), and they run about as
# fast as alone. Its stage below is what is left of it after them; its output is shown then.
mkdir -p "$B"
SANITIZER_LOG=$B/ci-asan-build.log
SANITIZER_START=$SECONDS
CC=clang CXX=clang++ in_background "$SANITIZER_LOG" build_tree "$B/ci-asan" \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0 -DKORDEL_SANITIZE=ON -DKORDEL_FUZZ=ON \
    -DKORDEL_EXTRAS_SYNTAX_ONLY=ON "${WERROR[@]}" "${UNITY[@]}" "${LLD[@]}" \
    -DKORDEL_TEST_SHARDS="$(jobs)"

stage "plain build"
build_tree "$B/ci-plain" "${PLAIN_FLAGS[@]}" "${WERROR[@]}" "${UNITY[@]}" "${LLD[@]}" \
    -DKORDEL_TEST_SHARDS="$(jobs)"
stage "plain tests"
run_tests "$B/ci-plain"

# Each benchmark once, briefly: the speed targets live there, and a benchmark that no longer
# runs (a fixture the program now refuses) would hide them. Its timings are not judged here.
stage "benchmarks, each run once"
"$B/ci-plain/bench/kordel_bench" --benchmark_min_time=0.01 >/dev/null

stage "main job, with no display"
env -u DISPLAY -u WAYLAND_DISPLAY "$B/ci-plain/kordel" --batch --example 1 --export - >/dev/null

stage "desktop programs on a virtual display"
"$KORDEL_ROOT/scripts/screenshots.sh" "$B/ci-plain" "$B/ci-artifacts"

stage "sanitizer build, with clang, the fuzz targets with it: the rest of it"
await_background "$SANITIZER_LOG"
echo "== the sanitizer build ended $((SECONDS - SANITIZER_START)) s after it started"
stage "sanitizer tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_tests "$B/ci-asan"

stage "fuzz targets, ${FUZZ_SECONDS} s each, $(jobs) at a time"
export FUZZ_SECONDS
printf '%s\n' "$B"/ci-asan/fuzz/*_fuzz | xargs -P "$(jobs)" -I{} bash "$KORDEL_ROOT/scripts/fuzz_run.sh" {}

stage_end
echo "== all checks passed"
