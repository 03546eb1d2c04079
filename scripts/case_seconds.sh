#!/usr/bin/env bash
# Writes tests/case_seconds.txt anew from the GoogleTest results of a test run
# (BUILD-FOLDER/test-results/*.xml; best the sanitizer tree's, build/ci-asan, after a run of
# scripts/check.sh): each test program's seconds in all, and the seconds of each of its cases that
# took at least MIN-SECONDS (15 when not given), the longest first. Its comment lines are kept.
#
#   scripts/case_seconds.sh BUILD-FOLDER [MIN-SECONDS]
set -euo pipefail

BUILD=$1
MIN=${2:-15}
OUT=$(cd "$(dirname "$0")/.." && pwd)/tests/case_seconds.txt
shopt -s nullglob
files=("$BUILD"/test-results/kordel_*_tests-*.xml)
if ((${#files[@]} == 0)); then
    echo "no test results in $BUILD/test-results" >&2
    exit 1
fi
lines=$(awk -v min="$MIN" '
    function attribute(line, name) {
        if (match(line, " " name "=\"[^\"]*\"") == 0) return ""
        return substr(line, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
    }
    FNR == 1 {
        program = FILENAME
        sub(/.*\//, "", program)
        sub(/-.*$/, "", program)
    }
    /<testcase / {
        seconds = attribute($0, "time") + 0
        total[program] += seconds
        # Sort keys: the totals first, then the cases, each the longest first.
        if (seconds >= min)
            printf "1 %d %s %s %d\n", seconds + 0.5, program,
                attribute($0, "classname") "." attribute($0, "name"), seconds + 0.5
    }
    END { for (p in total) printf "0 %d %s %d\n", total[p] + 0.5, p, total[p] + 0.5 }
' "${files[@]}" | sort -k1,1n -k2,2nr | cut -d' ' -f3-)
{
    grep '^#' "$OUT" || true
    printf '%s\n' "$lines"
} >"$OUT.new"
mv "$OUT.new" "$OUT"
echo "$OUT: $(grep -vc '^#' "$OUT") lines"
