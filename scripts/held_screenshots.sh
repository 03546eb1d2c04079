#!/usr/bin/env bash
# A design held to be mended on a virtual display, as a new user: example 4 with tendons 1 and 6
# out of their band (tests/app/golden/held_two_tendons.kdx):
#   - `kordel --print FILE` prints nothing, opens nothing and ends with status 1, having written
#     one message on standard error: that it cannot be printed until it is mended, then the two
#     rules, a line each, after the way to each field in the desktop program (kept as
#     print-held.txt);
#   - opened, the message that tells both rules as the design opens; then the main view (the
#     input summary sheet), the graph view, the long-form text view and the code-compliance view,
#     each showing both rules, a line each, in place of results; and Print Preview's refusal,
#     which says first that the design cannot be previewed.
# And example 1 in metric units with a section of no height
# (tests/app/golden/held_no_height_metric.kdx): the message of its opening, each rule after the
# way to the height in Section Properties by its metric label.
# Screenshots go to OUTPUT-FOLDER/held/.
#
#   scripts/held_screenshots.sh PROGRAM OUTPUT-FOLDER
set -euo pipefail

PROGRAM=$1
OUT=$2/held
HELD="$(cd "$(dirname "$0")/.." && pwd)/tests/app/golden/held_two_tendons.kdx"
NO_HEIGHT="$(cd "$(dirname "$0")/.." && pwd)/tests/app/golden/held_no_height_metric.kdx"
mkdir -p "$OUT"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display

fail() {
    echo "held design: $*"
    exit 1
}

unset KORDEL_PRINTER_PDF
cp "$HELD" "$WORK/held.kdx"
cp "$NO_HEIGHT" "$WORK/no_height.kdx"

# ---- kordel --print FILE -----------------------------------------------------------------------
# Refused before any printer is asked for: one message, what was refused and why, and a line for
# each rule after the way to its field.
status=0
"$PROGRAM" --print "$WORK/held.kdx" 2>"$WORK/print.err" || status=$?
grep '^kordel:' "$WORK/print.err" >"$OUT/print-held.txt" || true
[ "$status" = 1 ] || { cat "$WORK/print.err"; fail "--print ended with status $status, not 1"; }
[ "$(wc -l <"$OUT/print-held.txt")" = 3 ] &&
    grep -qx "kordel: $WORK/held.kdx: The design cannot be printed until it is mended: it breaks 2 rules; mend each where named in the desktop program:" "$OUT/print-held.txt" &&
    [ "$(grep -c '^kordel:   Prestressing (Post-Tensioning)... > Edit Post-Tensioning Pattern\.\.\. > "[A-Za-z @,-]*": Tendon [16], ' "$OUT/print-held.txt")" = 2 ] ||
    { cat "$WORK/print.err"; fail "--print did not write the one message, its rules a line each"; }
if grep -q "opens to be mended" "$WORK/print.err"; then fail "--print said the design opens"; fi

# ---- The desktop program -----------------------------------------------------------------------
start_program kordel.log "$PROGRAM" --nosplash "$WORK/held.kdx"

# The message of the opening comes before the main window shows.
BOX=$(wait_for '^Kordel$')
sleep 1
import -window "$BOX" "$OUT/held-opening.png"
not_blank "$OUT/held-opening.png"
xdotool windowfocus --sync "$BOX"
xdotool key Return
wait_gone '^Kordel$'

MAIN=$(wait_for '^Kordel - held.kdx$')
sleep 1
xdotool windowfocus --sync "$MAIN"
import -window "$MAIN" "$OUT/held-mainview.png"
not_blank "$OUT/held-mainview.png"

# results N SHOT: the Nth item of the Results menu (through the menu bar: F10 opens File), then
# the main window's screenshot SHOT.
results() {
    xdotool windowfocus --sync "$MAIN"
    xdotool key F10
    sleep 0.3
    xdotool key Right Right Right
    for _ in $(seq 1 "$1"); do xdotool key Down; done
    xdotool key Return
    sleep 1.5
    import -window "$MAIN" "$OUT/$2.png"
    not_blank "$OUT/$2.png"
}
results 1 held-graph-view
results 2 held-text-view
results 4 held-code-compliance

# Print Preview (the File menu's seventh item) refuses with the same rules.
xdotool windowfocus --sync "$MAIN"
xdotool key F10
sleep 0.3
for _ in $(seq 1 7); do xdotool key Down; done
xdotool key Return
BOX=$(wait_for '^Kordel$')
sleep 1
import -window "$BOX" "$OUT/held-preview-refused.png"
not_blank "$OUT/held-preview-refused.png"
xdotool windowfocus --sync "$BOX"
xdotool key Return
wait_gone '^Kordel$'
if xdotool search --onlyvisible --name '^Print Preview$' >/dev/null 2>&1; then
    fail "a held design was previewed"
fi

kill -0 "$KORDEL_PID" 2>/dev/null || { cat "$WORK/kordel.log"; fail "the program ended"; }
kill "$KORDEL_PID"
wait "$KORDEL_PID" 2>/dev/null || true

# ---- The metric design of no height --------------------------------------------------------------
start_program kordel-no-height.log "$PROGRAM" --nosplash "$WORK/no_height.kdx"
BOX=$(wait_for '^Kordel$')
sleep 1
import -window "$BOX" "$OUT/held-no-height-opening.png"
not_blank "$OUT/held-no-height-opening.png"
xdotool windowfocus --sync "$BOX"
xdotool key Return
wait_gone '^Kordel$'
wait_for '^Kordel - no_height.kdx$' >/dev/null

echo "held design: screenshots in $OUT"
