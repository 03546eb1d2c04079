#!/usr/bin/env bash
# The printouts and the small things on screen, on a virtual display, as a new user on a machine
# with no printer, with example 1 saved as ex1.kdx:
#   - Job Information takes at most what the design keeps of a field, 30 characters: a project
#     of 42 and a client of 46 characters typed in are held to their first 30;
#   - File/Print Results opens the system print dialog on Print to File, offering
#     "ex1 Input Summary.pdf" beside the design, its Page Setup tab showing the paper the job
#     prints on, greyed (print-dialog-page-setup.png: US Letter, Portrait), and Return prints it;
#     the title block of its first page is kept as a picture (title-block.png), the client
#     ending before "File:";
#   - the graph view's print preview, its pages drawn at the printer's resolution, at the
#     paper's true size and at twice it (preview-graph-true-size.png, preview-graph-double.png);
#   - the main window at 700 x 500 pixels: its status bar (status-bar-700.png) shows the
#     design code whole in its last pane.
# Screenshots go to OUTPUT-FOLDER/printouts/.
#
#   scripts/printouts_screenshots.sh PROGRAM OUTPUT-FOLDER
set -euo pipefail

PROGRAM=$1
OUT=$2/printouts
mkdir -p "$OUT"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display

fail() {
    echo "printouts: $*"
    exit 1
}

unset KORDEL_PRINTER_PDF
"$PROGRAM" --batch --example 1 --save "$WORK/ex1.kdx" >/dev/null
start_program kordel.log "$PROGRAM" --nosplash "$WORK/ex1.kdx"
MAIN=$(wait_for '^Kordel - ex1.kdx$')
sleep 1

# menu RIGHT DOWN: the item DOWN steps down the menu RIGHT steps right of File (F10 opens it).
menu() {
    xdotool windowfocus --sync "$MAIN"
    xdotool key F10
    sleep 0.3
    for _ in $(seq 1 "$1"); do xdotool key Right; done
    sleep 0.3
    for _ in $(seq 1 "$2"); do xdotool key Down; done
    xdotool key Return
}

# ---- Job Information: the fields hold at most 30 characters --------------------------------
PROJECT="Cedar Creek Bridge Replacement, Phase II N"   # 42 characters
CLIENT="County Department of Transportation District 4" # 46 characters
menu 2 2  # Input: Input Wizard, Job Information
DIALOG=$(wait_for '^Job Information$')
sleep 0.5
xdotool windowfocus --sync "$DIALOG"
# The project field has the focus, its text selected; Tab twice reaches the client.
xdotool type --delay 10 "$PROJECT"
xdotool key Tab Tab ctrl+a
xdotool type --delay 10 "$CLIENT"
sleep 0.3
import -window "$DIALOG" "$OUT/job-information-long-fields.png"
not_blank "$OUT/job-information-long-fields.png"
xdotool key Return
wait_gone '^Job Information$'
sleep 0.5

# ---- File/Print Results: Print to File as the dialog opens -----------------------------------
xdotool windowfocus --sync "$MAIN"
xdotool key ctrl+p
PRINT=$(wait_for '^Print$')
sleep 1.5
import -window "$PRINT" "$OUT/print-dialog-no-printer.png"
xdotool windowfocus --sync "$PRINT"
xdotool key ctrl+Page_Down
sleep 0.8
import -window "$PRINT" "$OUT/print-dialog-page-setup.png"
not_blank "$OUT/print-dialog-page-setup.png"
xdotool key Return
wait_gone '^Print$' || fail "Return did not print: no printer is selected"
PDF="$WORK/ex1 Input Summary.pdf"
for _ in $(seq 1 50); do [ -s "$PDF" ] && break; sleep 0.1; done
sleep 0.5
[ -s "$PDF" ] || fail "Print to File wrote no \"ex1 Input Summary.pdf\""
cp "$PDF" "$OUT/ex1-input-summary.pdf"
TEXT=$(pdftotext -f 1 -l 1 "$PDF" -)
grep -qF "${PROJECT:0:30}" <<<"$TEXT" || fail "the project is not printed"
grep -qF "${PROJECT:0:31}" <<<"$TEXT" && fail "the project field took more than 30 characters"
grep -qF "${CLIENT:0:31}" <<<"$TEXT" && fail "the client field took more than 30 characters"
# The top of the first page at 150 pixels per inch: the title block, an inch high, 0.48 inch
# below the edge of the sheet (the quarter-inch strip, then the sheet placed 0.23 inch down the
# printable area, as the preview shows it).
pdftoppm -png -r 150 -f 1 -l 1 -singlefile "$PDF" "$WORK/page1"
convert "$WORK/page1.png" -crop 1275x190+0+55 +repage "$OUT/title-block.png"
not_blank "$OUT/title-block.png"

# ---- The graph view's print preview at the paper's size ------------------------------------
menu 3 1  # Results: Graphs
sleep 1.5
menu 0 7  # File: New Design, Open, Close, Save Data, Save As, Print Results, Print Preview
PREVIEW=$(wait_for '^Print Preview$')
sleep 1
xdotool windowfocus --sync "$PREVIEW"
xdotool key alt+i
sleep 1
import -window "$PREVIEW" "$OUT/preview-graph-true-size.png"
xdotool key alt+i
sleep 1
import -window "$PREVIEW" "$OUT/preview-graph-double.png"
xdotool key Escape
wait_gone '^Print Preview$'
for shot in preview-graph-true-size preview-graph-double; do not_blank "$OUT/$shot.png"; done

# ---- The status bar of a window 700 x 500 pixels -------------------------------------------
xdotool windowsize --sync "$MAIN" 700 500
sleep 1
import -window "$MAIN" "$OUT/main-window-700.png"
read -r W H < <(identify -format '%w %h\n' "$OUT/main-window-700.png")
[ "$W" -le 700 ] || fail "the window did not narrow to 700 pixels (${W}x${H})"
convert "$OUT/main-window-700.png" -gravity South -crop "${W}x24+0+0" +repage "$OUT/status-bar-700.png"
not_blank "$OUT/status-bar-700.png"
# The last pane's text ("LRFD") stands whole: dark pixels in the last 50 columns, none in the
# last 3, where a text cut by the window's edge would run.
ink() {
    convert "$OUT/status-bar-700.png" -gravity East -crop "$1x18+0+0" +repage -colorspace Gray \
        -threshold 50% -negate -format '%[fx:mean]' info:
}
awk -v m="$(ink 50)" 'BEGIN { exit !(m > 0.02) }' || fail "no design code at the end of the status bar"
awk -v m="$(ink 3)" 'BEGIN { exit !(m == 0) }' || fail "the status bar's last text runs to the window's edge"

kill -0 "$KORDEL_PID" 2>/dev/null || { cat "$WORK/kordel.log"; fail "the program ended"; }
echo "printouts: $OUT/print-dialog-page-setup.png, $OUT/title-block.png, $OUT/preview-graph-true-size.png," \
    "$OUT/preview-graph-double.png, $OUT/status-bar-700.png"
