#!/usr/bin/env bash
# The user guide in the help viewer, on a virtual display: Input/Materials on example 1, F1 in
# the dialog opens the viewer over it at the Materials page (its contents beside it), captioned
# as the viewer beside the main window is, with the guide's title and the page's. The viewer is
# closed with Escape, the dialog with Escape after it, and the program must end. Then F1 in the
# main window opens the viewer beside it at the guide's first page.
#
#   scripts/help_screenshots.sh PROGRAM-FOLDER OUTPUT-FOLDER
set -euo pipefail

DIR=$1
OUT=$2
mkdir -p "$OUT"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display

start_program command.log "$DIR/kordel_command_demo" 1 us 32784   # Input/Materials
dialog=$(wait_for '^Materials$')
sleep 0.6
xdotool windowfocus --sync "$dialog"
xdotool key F1
viewer=$(wait_for '^Kordel User Guide: Materials$')
sleep 1.0
import -window "$viewer" "$OUT/help-viewer-materials.png"
not_blank "$OUT/help-viewer-materials.png"
xdotool windowfocus --sync "$viewer"
xdotool key Escape
wait_gone '^Kordel User Guide' || { xdotool windowclose "$viewer" 2>/dev/null || true; wait_gone '^Kordel User Guide'; }
dialog=$(wait_for '^Materials$')
xdotool windowfocus --sync "$dialog"
xdotool key Escape
expect_program_end "Materials"

# F1 in the main window with no design: the viewer beside it, at the guide's first page, whose
# title is the guide's own, captioned with it once; the contents name the guide once.
start_program kordel.log "$DIR/kordel" --nosplash
main=$(wait_for '^Kordel$')
sleep 0.5
xdotool windowfocus --sync "$main"
xdotool key F1
viewer=$(wait_for '^Kordel User Guide$')
sleep 1.0
import -window "$viewer" "$OUT/help-viewer-contents.png"
not_blank "$OUT/help-viewer-contents.png"
echo "help viewer: $OUT/help-viewer-materials.png, $OUT/help-viewer-contents.png"
