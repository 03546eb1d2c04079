#!/usr/bin/env bash
# Every dialog of the program on a virtual display of 1024 x 768 pixels, the least screen the
# program is laid out for, opened as a user opens them and cancelled (kordel_dialog_tour_demo,
# the tour of demo/dialog_tour.h), in US units, in metric units, or in both when none is given.
# Fails when a command or a button of the tour opens no dialog, when the main window or a dialog
# does not stand whole on the screen (or its controls scroll), or when the toolkit complains of a
# dialog on standard error (a widget given less room than it needs: "Gtk-CRITICAL **:
# gtk_box_gadget_distribute: assertion 'size >= 0' failed in GtkRadioButton"): the tour's output
# is shown then, where a complaint stands just before the name of the dialog it came from
# ("dialog: Geometry"), which the tour tells once the dialog shows. Given an output folder, the
# pictures of the main window and of every dialog go to OUTPUT-FOLDER/tour-1024x768-<units>/.
#
#   scripts/dialog_tour_smoke.sh PROGRAM-FOLDER [us|metric] [OUTPUT-FOLDER]
set -euo pipefail

PROGRAM=$1/kordel_dialog_tour_demo
OUT=${3:-}
source "$(dirname "$0")/virtual_display.sh"
# A display of its own, of the small screen, whatever display the caller shares.
unset KORDEL_SHARED_DISPLAY
export KORDEL_SCREEN=1024x768x24
start_virtual_display

for units in ${2:-us metric}; do
    pictures=()
    if [ -n "$OUT" ]; then
        rm -rf "$OUT/tour-1024x768-$units"
        mkdir -p "$OUT/tour-1024x768-$units"
        pictures=("$OUT/tour-1024x768-$units")
    fi
    start_program "tour-$units.log" "$PROGRAM" "$units" "${pictures[@]}"
    status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    if [ "$status" -ne 0 ] || [ -n "$(toolkit_complaints "$WORK/tour-$units.log")" ]; then
        echo "the tour of the dialogs in $units units failed (status $status):"
        cat "$WORK/tour-$units.log"
        exit 1
    fi
    echo "dialog tour, $units units: $(grep -c '^dialog: ' "$WORK/tour-$units.log") dialogs"
done
