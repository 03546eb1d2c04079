#!/usr/bin/env bash
# The user guide in the help viewer, on a virtual display: Input/Materials on example 1, F1 in
# the dialog opens the viewer over it at the Materials page (its contents beside it). The viewer
# is closed with Escape, the dialog with Escape after it, and the program must end.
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
viewer=$(wait_for '^(Help|Kordel User Guide)')
sleep 1.0
import -window "$viewer" "$OUT/help-viewer-materials.png"
not_blank "$OUT/help-viewer-materials.png"
xdotool windowfocus --sync "$viewer"
xdotool key Escape
wait_gone '^(Help|Kordel User Guide)' || { xdotool windowclose "$viewer" 2>/dev/null || true; wait_gone '^(Help|Kordel User Guide)'; }
dialog=$(wait_for '^Materials$')
xdotool windowfocus --sync "$dialog"
xdotool key Escape
expect_program_end "Materials"
echo "help viewer: $OUT/help-viewer-materials.png"
