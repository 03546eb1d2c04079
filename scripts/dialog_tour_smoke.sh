#!/usr/bin/env bash
# Every dialog of the program on a virtual display, opened as a user opens them and cancelled
# (kordel_dialog_tour_demo, the tour of demo/dialog_tour.h), in US units, in metric units, or in
# both when none is given. Fails when a command or a button of the tour opens no dialog, or when
# the toolkit complains of a dialog on standard error (a widget given less room than it needs:
# "Gtk-CRITICAL **: gtk_box_gadget_distribute: assertion 'size >= 0' failed in GtkRadioButton"):
# the tour's output is shown then, where a complaint stands just before the name of the dialog it
# came from ("dialog: Geometry"), which the tour tells once the dialog shows.
#
#   scripts/dialog_tour_smoke.sh PROGRAM-FOLDER [us|metric]
set -euo pipefail

PROGRAM=$1/kordel_dialog_tour_demo
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display

for units in ${2:-us metric}; do
    start_program "tour-$units.log" "$PROGRAM" "$units"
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
