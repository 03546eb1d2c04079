#!/usr/bin/env bash
# The pretensioning dialogs on a virtual display: "Prestressing (Pretensioning)" with its three
# drawings on examples 1 and 2, "Strand Template" opened from it through "Layout and Pull..."
# and "Edit Template...", its "Strand List...", the main window while the preliminary strand
# design runs (its progress in the status bar), and the design's message with its status lines
# and with the pattern it found; each dialog is closed with Escape and its program must end.
#
#   scripts/pretension_screenshots.sh PROGRAM-FOLDER OUTPUT-FOLDER
set -euo pipefail

DEMO=$1/kordel_command_demo
OUT=$2
mkdir -p "$OUT"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display

PRETENSIONING=32853
# A pattern for the window title: the parentheses escaped.
TITLE="Prestressing \\(Pretensioning\\)"

shoot_command "$DEMO" 1 us $PRETENSIONING "$TITLE" "$OUT/pretensioning-example1.png"
shoot_command "$DEMO" 2 us $PRETENSIONING "$TITLE" "$OUT/pretensioning-example2.png"

# close_all TITLE...: Escape closes each dialog in turn, the last one ending the program.
close_all() {
    local title
    for title in "$@"; do
        window=$(wait_for "^$title\$")
        xdotool windowfocus --sync "$window"
        xdotool key Escape
        wait_gone "^$title\$"
    done
    expect_program_end "$title"
}

# The template dialog: Layout and Pull (Alt+L), then Edit Template (Alt+E).
start_program command.log "$DEMO" 1 us $PRETENSIONING
dialog=$(wait_for "^$TITLE\$")
xdotool windowfocus --sync "$dialog"
xdotool key alt+l
layout=$(wait_for "^Strand Pattern Layout and Pull Fraction\$")
sleep 0.5
import -window "$layout" "$OUT/strand-layout.png"
not_blank "$OUT/strand-layout.png"
xdotool windowfocus --sync "$layout"
xdotool key alt+e
template=$(wait_for "^Strand Template\$")
sleep 0.6
import -window "$template" "$OUT/strand-template.png"
not_blank "$OUT/strand-template.png"
close_all "Strand Template" "Strand Pattern Layout and Pull Fraction" "$TITLE"

# The strand list (Alt+S), whose headings must show whole.
start_program command.log "$DEMO" 1 us $PRETENSIONING
dialog=$(wait_for "^$TITLE\$")
xdotool windowfocus --sync "$dialog"
xdotool key alt+s
list=$(wait_for "^Strand List\$")
sleep 0.5
import -window "$list" "$OUT/strand-list.png"
not_blank "$OUT/strand-list.png"
close_all "Strand List" "$TITLE"
# The preliminary strand design's message (the command has no menu: the demo runs it by its
# number) on example 1 on a 160 ft span, which finds no pattern: its status lines, label and
# verdict, must stand in one column; and on example 1 as it is, which finds one. The lines of
# both break only between words (the checks still marked name "CL-brng" and "Fc-brng" whole).
# The box is the window titled "Kordel" alone once the main window bears the design's name.
# Escape closes it; the design's pattern then shows in "Strand Pattern", which Escape closes too.
# The design on the 160 ft span runs long enough to show its progress first: the main window is
# shot once its status bar shows it.
PRELIM_STRAND_DESIGN=32816
# strand_design EXAMPLE SHOT [PROGRESS-SHOT]
strand_design() {
    start_program command.log "$DEMO" "$1" us $PRELIM_STRAND_DESIGN
    main=$(wait_for '^Kordel - Untitled$')
    if [ $# -ge 3 ]; then shoot_progress "$main" "$3"; fi
    message=$(wait_for "^Kordel\$")
    sleep 0.6
    import -window "$message" "$2"
    not_blank "$2"
    xdotool windowfocus --sync "$message"
    xdotool key Escape
    wait_gone "^Kordel\$"
    close_all "Strand Pattern"
}
strand_design 1@160 "$OUT/strand-design-message.png" "$OUT/strand-design-progress.png"
strand_design 1 "$OUT/strand-design-solution.png"
# The progress on the least screen the program is laid out for, the dialog tour's, on a display
# of its own; the program is stopped, still at work, once the picture is kept.
(
    unset KORDEL_SHARED_DISPLAY
    export KORDEL_SCREEN=1024x768x24
    start_virtual_display
    start_program command.log "$DEMO" 1@160 us $PRELIM_STRAND_DESIGN
    main=$(wait_for '^Kordel - Untitled$')
    shoot_progress "$main" "$OUT/strand-design-progress-1024x768.png"
)
echo "pretensioning dialogs: $OUT/pretensioning-example1.png, $OUT/pretensioning-example2.png," \
    "$OUT/strand-layout.png, $OUT/strand-template.png, $OUT/strand-list.png," \
    "$OUT/strand-design-progress.png, $OUT/strand-design-message.png," \
    "$OUT/strand-design-solution.png, $OUT/strand-design-progress-1024x768.png"
