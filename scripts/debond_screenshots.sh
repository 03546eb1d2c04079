#!/usr/bin/env bash
# The debonding and post-tensioning dialogs on a virtual display, each opened by its menu
# command with the command demo program: "Debonding Pattern and Detensioning" on example 1 and on
# example 4, whose girder of segments takes no debonding (Design... greyed, and the preliminary
# debonding design's refusal in its message box), and
# "Prestressing (Post-Tensioning)" on example 4 with its tendon table ("Edit Post-Tensioning Pattern...", the
# control before the one the dialog opens on, reached with Shift+Tab and pressed with the space
# bar); one screenshot each, each dialog closed with Escape. Then the debonding design's message
# (its command has no menu: the demo runs it by its number, as the dialog's Design... button runs
# the design), longer than the screen: example 2 with a 90 ft girder, stripping checked, f'ci
# 3 ksi and 18 + 11 strands (tests/app/golden/debond_long_message.kdx, which
# MessageBoxTest.TheLongDebondingMessageScrollsWithinTheScreenKeepingEveryWord keeps), whose
# search finds no pattern and lists the checks it broke and those still failing. The box stands
# within the screen, its text scrolling and OK at its bottom: shot as it opens and scrolled to its
# end with Page Down; Return (the focus on OK) closes it, and Escape the dialog that follows. And
# the message on example 1, which finds a pattern and lists a few checks, the longer ones folding
# under their own text, all in view.
#
#   scripts/debond_screenshots.sh PROGRAM-FOLDER OUTPUT-FOLDER
set -euo pipefail

DEMO=$1/kordel_command_demo
OUT=$2
mkdir -p "$OUT"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display

ID_INPUT_DEBONDING=32807
ID_INPUT_POST_TENSIONING=32862
# The title as a pattern of xdotool's search (a regular expression).
PT_TITLE="Prestressing \\(Post-Tensioning\\)"
ID_INPUT_PRELIM_DEBOND_DESIGN=32817

shoot_command "$DEMO" 1 us "$ID_INPUT_DEBONDING" "Debonding Pattern and Detensioning" \
    "$OUT/debonding-example1.png"
shoot_command "$DEMO" 1 metric "$ID_INPUT_DEBONDING" "Debonding Pattern and Detensioning" \
    "$OUT/debonding-example1-metric.png"
shoot_command "$DEMO" 4 us "$ID_INPUT_DEBONDING" "Debonding Pattern and Detensioning" \
    "$OUT/debonding-example4.png"
shoot_command "$DEMO" 4 us "$ID_INPUT_PRELIM_DEBOND_DESIGN" "Kordel" \
    "$OUT/debond-design-refused-example4.png" Return
shoot_command "$DEMO" 4 us "$ID_INPUT_POST_TENSIONING" "$PT_TITLE" \
    "$OUT/post-tensioning-example4.png"

# The tendon table over the post-tensioning dialog.
start_program command.log "$DEMO" 4 us "$ID_INPUT_POST_TENSIONING"
PT=$(wait_for "^$PT_TITLE\$")
sleep 0.5
xdotool windowfocus --sync "$PT"
xdotool key shift+Tab space
TABLE=$(wait_for '^Post-Tensioning Tendons$')
sleep 0.6
import -window "$TABLE" "$OUT/post-tensioning-tendons-example4.png"
not_blank "$OUT/post-tensioning-tendons-example4.png"
xdotool windowfocus --sync "$TABLE"
xdotool key Escape
wait_gone '^Post-Tensioning Tendons$'
xdotool windowfocus --sync "$PT"
xdotool key Escape
expect_program_end "$PT_TITLE"

# The debonding design's message: DESIGN SHOT [KEYS...]: the message on DESIGN (an example or a
# design file) shot as it opens (SHOT.png) and, KEYS given, after them (SHOT-keys.png); Return
# closes it, and Escape the debonding dialog that shows the design after it.
ID_INPUT_PRELIM_DEBOND_DESIGN=32817
debond_message() {
    local design=$1 shot=$2
    shift 2
    start_program command.log "$DEMO" "$design" us $ID_INPUT_PRELIM_DEBOND_DESIGN
    wait_for '^Kordel - ' >/dev/null
    local box
    box=$(wait_for '^Kordel$')
    sleep 0.6
    import -window "$box" "$shot.png"
    not_blank "$shot.png"
    # Within the screen: the box's frame, its bottom edge (OK) included.
    local screen
    screen=$(xdotool getdisplaygeometry | cut -d' ' -f2)
    eval "$(xdotool getwindowgeometry --shell "$box")"
    if [ $((Y + HEIGHT)) -gt "$screen" ]; then
        echo "the message runs off the screen: $HEIGHT high at $Y on a screen $screen high"
        exit 1
    fi
    if [ $# -gt 0 ]; then
        xdotool windowfocus --sync "$box"
        for key in "$@"; do
            xdotool key "$key"
            sleep 0.2
        done
        sleep 0.4
        import -window "$box" "$shot-keys.png"
        not_blank "$shot-keys.png"
    fi
    xdotool windowfocus --sync "$box"
    xdotool key Return
    wait_gone '^Kordel$'
    local dialog
    dialog=$(wait_for '^Debonding Pattern and Detensioning$')
    xdotool windowfocus --sync "$dialog"
    xdotool key Escape
    expect_program_end "Debonding Pattern and Detensioning"
}
LONG="$(cd "$(dirname "$0")/.." && pwd)/tests/app/golden/debond_long_message.kdx"
cp "$LONG" "$WORK/debond-long.kdx"
debond_message "$WORK/debond-long.kdx" "$OUT/debond-message-long" \
    Page_Down Page_Down Page_Down Page_Down Page_Down Page_Down
debond_message 1 "$OUT/debond-message-example1"

echo "debonding and post-tensioning dialogs: $OUT/debonding-example1.png," \
    "$OUT/debonding-example1-metric.png, $OUT/debonding-example4.png," \
    "$OUT/debond-design-refused-example4.png, $OUT/post-tensioning-example4.png," \
    "$OUT/post-tensioning-tendons-example4.png; the debonding design's messages:" \
    "$OUT/debond-message-long.png, $OUT/debond-message-long-keys.png," \
    "$OUT/debond-message-example1.png"
