#!/usr/bin/env bash
# Everything CI checks: installs what is missing, builds, runs every test once plain (built with
# GCC) and once under AddressSanitizer and UndefinedBehaviorSanitizer (built with clang), runs
# each fuzz target for a short bounded time, runs each benchmark once, runs the main job once
# with no display, and runs the desktop program and the demonstrations on a virtual display
# (screenshots in build/ci-artifacts/). Prints how long each stage took, at the end (and when a
# stage fails).
source "$(dirname "$0")/common.sh"

FUZZ_SECONDS=${KORDEL_FUZZ_SECONDS:-20}
B=$KORDEL_ROOT/build
# Line tables only in the CI builds: enough for the sanitizers' and a crash's stack traces, a
# third cheaper to compile than full debug information, and no change to any warning. The plain
# tree compiles with the first command's flags (RELEASE_CXX_FLAGS of common.sh: -O3, whose
# analyses warn of what -O2 does not see), so that a warning the README's first command would
# show fails CI here (tests/app/first_command_check.sh holds the two together).
PLAIN_FLAGS=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=$RELEASE_CXX_FLAGS -g1")
FUZZ_FLAGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
# Every CI tree treats our warnings as errors, so a new warning fails CI where it is seen.
WERROR=(-DKORDEL_WERROR=ON)

stage "install"
ensure_packages "${BUILD_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
    "${FUZZ_PACKAGES[@]}" "${VIRTUAL_DISPLAY_PACKAGES[@]}"
ensure_clang_runtime

stage "plain build"
build_tree "$B/ci-plain" "${PLAIN_FLAGS[@]}" "${WERROR[@]}" -DKORDEL_TEST_SHARDS="$(jobs)"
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

# The sanitizer tree is built with clang, every target of it (the benchmarks too, built and not
# run), so that the code stays portable C++20 that both compilers take with our warnings as
# errors (the plain tree is GCC's).
stage "sanitizer build, with clang"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
CC=clang CXX=clang++ build_tree "$B/ci-asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DKORDEL_SANITIZE=ON "${WERROR[@]}" -DKORDEL_TEST_SHARDS="$(jobs)"
stage "sanitizer tests"
run_tests "$B/ci-asan"

stage "fuzz build"
CC=clang CXX=clang++ build_tree "$B/ci-fuzz" "${FUZZ_FLAGS[@]}" "${WERROR[@]}" -DKORDEL_FUZZ=ON \
    -DKORDEL_TESTS=OFF -DKORDEL_BENCH=OFF -DKORDEL_DESKTOP=OFF -- kordel_fuzz_targets
stage "fuzz targets, ${FUZZ_SECONDS} s each, $(jobs) at a time"
export FUZZ_SECONDS
printf '%s\n' "$B"/ci-fuzz/fuzz/*_fuzz | xargs -P "$(jobs)" -I{} bash "$KORDEL_ROOT/scripts/fuzz_run.sh" {}

stage_end
echo "== all checks passed"
