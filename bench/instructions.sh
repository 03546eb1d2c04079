#!/usr/bin/env bash
# Instructions of whole batch-front runs, process start included, counted by callgrind: the
# analysis and export of examples 1, 3 and 4, the strand design of example 1, the debonding design
# of example 2 and the load tables of example 1, each written to /dev/null. It builds nothing.
#
#     bench/instructions.sh build/ci-plain/kordel [OTHER_KORDEL]
#
# Prints a table of the counts in millions of instructions, and with a second program its counts
# beside and the ratio of the second to the first. The counts do not depend on the load of the
# machine, so the runs go side by side (KORDEL_INSTRUCTION_JOBS of them at once, 6 unless set).
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    sed -n '2,10s/^# \{0,1\}//p' "$0" >&2
    exit 2
fi
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
programs=("$@")
for program in "${programs[@]}"; do
    [ -x "$program" ] || { echo "$program: no such program" >&2; exit 2; }
done

names=("example 1" "example 3" "example 4" "example 1, --design strands"
       "example 2, --design debond" "example 1, --load-tables")
runs=("--example 1 --export /dev/null"
      "--example 3 --export /dev/null"
      "--example 4 --export /dev/null"
      "--example 1 --design strands --export /dev/null"
      "--example 2 --design debond --export /dev/null"
      "--example 1 --load-tables /dev/null --export /dev/null")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# count PROGRAM RUN OUT: the instructions callgrind collects for PROGRAM --batch RUN, into OUT.
count() {
    local log=$1.log
    # shellcheck disable=SC2086  # a run is its words
    if ! valgrind --tool=callgrind --callgrind-out-file=/dev/null "$2" --batch $3 \
        >/dev/null 2>"$log"; then
        # A design tool that finds nothing ends with 3; the run was counted all the same.
        [ "$(grep -c 'Collected' "$log")" -eq 1 ] || { cat "$log" >&2; return 1; }
    fi
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$log" >"$1"
}

jobs_at_once=${KORDEL_INSTRUCTION_JOBS:-6}
pids=()
for p in "${!programs[@]}"; do
    for r in "${!runs[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do wait -n || true; done
        count "$work/$p.$r" "${programs[$p]}" "${runs[$r]}" &
        pids+=($!)
    done
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] || { echo "a run failed" >&2; exit 1; }

millions() {
    awk -v n="$1" 'BEGIN { m = n / 1e6; printf(m >= 1000 ? "%.0f M" : "%.2f M", m) }'
}

if [ ${#programs[@]} -eq 1 ]; then
    printf '%-28s %12s\n' "run (${programs[0]})" "instructions"
    for r in "${!runs[@]}"; do
        printf '%-28s %12s\n' "${names[$r]}" "$(millions "$(cat "$work/0.$r")")"
    done
else
    printf '%-28s %12s %12s %7s\n' "run" "first" "second" "ratio"
    for r in "${!runs[@]}"; do
        a=$(cat "$work/0.$r")
        b=$(cat "$work/1.$r")
        printf '%-28s %12s %12s %7s\n' "${names[$r]}" "$(millions "$a")" "$(millions "$b")" \
            "$(awk -v a="$a" -v b="$b" 'BEGIN { printf("%.3f", b / a) }')"
    done
    echo "first: ${programs[0]}"
    echo "second: ${programs[1]}"
fi
