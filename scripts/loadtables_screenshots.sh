#!/usr/bin/env bash
# Tools/Load Tables on example 1 on a virtual display: "Generate Load Tables" as it opens, then
# after "Generate" with the chart of its two tables, "Load Table Results" opened by
# "Results..." with the rows listed, the tables of a longer span range with the spans left out
# said on the chart, their printout through Print to File (its second page kept as a picture),
# the tables generated on the strength alone, and the refusal to generate with neither mode to
# check. The print dialog's Page Setup tab shows the paper Print Setup chose, greyed (US Letter,
# Portrait, as a new user has it); then, with Print Setup on Letter and on Legal turned to
# landscape, the tables are generated and printed again: the Page Setup tab and the first page
# of each printout are kept as pictures. The buttons are clicked where the template puts them,
# as a share of the dialog's size (the dialog units follow the desktop font).
#
#   scripts/loadtables_screenshots.sh PROGRAM-FOLDER OUTPUT-FOLDER
set -euo pipefail

DEMO=$1/kordel_command_demo
OUT=$2
mkdir -p "$OUT"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display

# click_at WINDOW X Y: clicks the point (X, Y) of the template (dialog units of a 500 x 291
# dialog) in WINDOW.
click_at() {
    local w h
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    w=$WIDTH
    h=$HEIGHT
    xdotool mousemove --window "$1" $(( $2 * w / 500 )) $(( $3 * h / 291 )) click 1
}

# print_setup PAPER ORIENTATION: the paper File/Print Setup keeps for the program started next.
print_setup() {
    local folder="$XDG_CONFIG_HOME/kordel/Dravnick Technologies"
    mkdir -p "$folder"
    printf '[Page Setup]\nPaper=%s\nOrientation=%s\n' "$1" "$2" >"$folder/Kordel.ini"
}

# print_tables SETUP-SHOT: clicks Print... (61, 270, 50 x 14); the system print dialog offers
# Print to File, writing "Untitled Load Tables.pdf" in the documents folder (the design was never
# saved); with no printer installed the dialog opens on it. The dialog's Page Setup tab is kept
# in SETUP-SHOT, and Return prints. Prints the PDF's path once it is written.
print_tables() {
    local pdf="$XDG_DOCUMENTS_DIR/Untitled Load Tables.pdf"
    rm -f "$pdf"
    click_at "$dialog" 86 277
    local print
    print=$(wait_for '^Print$')
    sleep 1.5
    xdotool windowfocus --sync "$print"
    xdotool key ctrl+Page_Down
    sleep 0.8
    import -window "$print" "$1"
    not_blank "$1"
    xdotool key Return
    wait_gone '^Print$'
    for _ in $(seq 1 50); do [ -s "$pdf" ] && break; sleep 0.1; done
    sleep 0.5
    [ -s "$pdf" ] || { echo "Print to File wrote no \"$pdf\"" >&2; exit 1; }
    echo "$pdf"
}

start_program command.log "$DEMO" 1 us 32847
dialog=$(wait_for '^Generate Load Tables$')
sleep 0.6
import -window "$dialog" "$OUT/load-tables-opened.png"
not_blank "$OUT/load-tables-opened.png"

# generate SHOT: clicks Generate (7, 270, 50 x 14) and takes SHOT of the dialog. The progress
# changes the picture until the last case is done; the shot is taken once it stays still.
generate() {
    click_at "$dialog" 32 277
    local previous="$WORK/previous.png"
    import -window "$dialog" "$previous"
    for _ in $(seq 1 60); do
        sleep 1
        import -window "$dialog" "$1"
        if [ "$(compare -metric AE "$previous" "$1" null: 2>&1 || true)" = 0 ]; then
            break
        fi
        cp "$1" "$previous"
    done
    not_blank "$1"
}

# Both spacings over the example's span range, on both checks.
generate "$OUT/load-tables-chart.png"

# Results... (115, 270, 50 x 14): the rows of both tables.
click_at "$dialog" 140 277
results=$(wait_for '^Load Table Results$')
sleep 0.6
import -window "$results" "$OUT/load-table-results.png"
not_blank "$OUT/load-table-results.png"
xdotool windowfocus --sync "$results"
xdotool key Escape
wait_gone '^Load Table Results$'

# type_into X Y TEXT: replaces the text of the field at (X, Y) of the template with TEXT.
type_into() {
    click_at "$dialog" "$1" "$2"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$3"
}

# Spans from 70 ft by 1 with f'ci at least 4.500 ksi: the short spans need less and are left
# out, the long ones need more; the chart says which and why above its plot. The tables run on
# to a second printed page.
type_into 134 210 70
type_into 134 242 1
type_into 56 162 4.5
generate "$OUT/load-tables-left-out.png"

# Printed on Letter upright, the paper of a new user's Print Setup.
pdf=$(print_tables "$OUT/load-table-print-dialog-page-setup.png")
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" -ge 2 ] || { echo "the printout has $pages page(s), not two or more"; exit 1; }
cp "$pdf" "$OUT/load-table-printout.pdf"
pdftoppm -png -r 100 -f 2 -l 2 -singlefile "$pdf" "$OUT/load-table-printout-page2"
not_blank "$OUT/load-table-printout-page2.png"

# Stress unticked (its box at 13, 205): the tables on the strength alone, the legend saying so.
click_at "$dialog" 18 210
generate "$OUT/load-tables-strength-only.png"
# Strength unticked as well (13, 219): Generate is refused with a message.
click_at "$dialog" 18 224
click_at "$dialog" 32 277
box=$(wait_for '^Kordel$')
sleep 0.6
import -window "$box" "$OUT/load-tables-no-mode.png"
not_blank "$OUT/load-tables-no-mode.png"
xdotool windowfocus --sync "$box"
xdotool key Return
wait_gone '^Kordel$'
xdotool windowfocus --sync "$dialog"
xdotool key Escape
expect_program_end "Generate Load Tables"

# The tables on Letter and on Legal turned to landscape: the frame across the page's width,
# centred, the chart and the columns as wide as it.
for paper in Letter Legal; do
    print_setup "$paper" Landscape
    start_program command.log "$DEMO" 1 us 32847
    dialog=$(wait_for '^Generate Load Tables$')
    sleep 0.6
    name=$(tr '[:upper:]' '[:lower:]' <<<"$paper")-landscape
    generate "$WORK/chart-$name.png"
    pdf=$(print_tables "$OUT/load-table-print-dialog-$name.png")
    size=$(pdfinfo "$pdf" | awk '/^Page size:/ { print $3 "x" $5 }')
    case $paper in
        Letter) [ "$size" = 792x612 ] ;;
        Legal) [ "$size" = 1008x612 ] ;;
    esac || { echo "the $paper landscape printout has pages of $size pt"; exit 1; }
    cp "$pdf" "$OUT/load-table-printout-$name.pdf"
    pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$pdf" "$OUT/load-table-printout-$name"
    not_blank "$OUT/load-table-printout-$name.png"
    xdotool windowfocus --sync "$dialog"
    xdotool key Escape
    expect_program_end "Generate Load Tables"
done
echo "load tables: $OUT/load-tables-opened.png, $OUT/load-tables-chart.png," \
    "$OUT/load-table-results.png, $OUT/load-tables-left-out.png," \
    "$OUT/load-table-print-dialog-page-setup.png, $OUT/load-table-printout-page2.png," \
    "$OUT/load-tables-strength-only.png, $OUT/load-tables-no-mode.png," \
    "$OUT/load-table-print-dialog-letter-landscape.png," \
    "$OUT/load-table-printout-letter-landscape.png," \
    "$OUT/load-table-print-dialog-legal-landscape.png," \
    "$OUT/load-table-printout-legal-landscape.png"
