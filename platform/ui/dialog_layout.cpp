/*
 * Converts dialog templates from dialog units to pixels and places a dialog on the screen.
 * PlaceDialog keeps the template's client size when it fits the work area with its decorations.
 * Otherwise the controls scroll in a view, with a scroll bar each way only as needed, and the
 * given buttons sit in a row beneath that view. The frame is then centred with the owner and work
 * area by CentredWithinWorkArea.
 */
#include "platform/ui/dialog_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/window_placement.h"

namespace platform::ui {

namespace {

int Pixels(int units, double unit) {
    // Rounds to the nearest pixel: 3 units at 1.5 pixels each give 5, since 4.5 rounds away from
    // zero.
    return static_cast<int>(std::lround(units * unit));
}

}  // namespace

Size DialogClientSize(const DialogTemplate& tmpl) {
    return {Pixels(tmpl.size.cx, kDialogUnitX), Pixels(tmpl.size.cy, kDialogUnitY)};
}

Rect DialogUnitsToPixels(const Rect& rect) {
    const int left = Pixels(rect.left, kDialogUnitX);
    const int top = Pixels(rect.top, kDialogUnitY);
    // Width and height are converted on their own rather than through the right and bottom edges,
    // so controls of equal size in dialog units get equal pixel sizes wherever they sit.
    return {left, top, left + Pixels(rect.Width(), kDialogUnitX),
            top + Pixels(rect.Height(), kDialogUnitY)};
}

std::vector<int> FixedDialogButtons(const DialogTemplate& tmpl) {
    std::vector<const ControlTemplate*> buttons;
    // Only the OK and Cancel buttons the template holds are taken, ordered left to right, then top
    // to bottom when they share a left edge.
    for (const int id : {kIdOk, kIdCancel}) {
        if (const ControlTemplate* c = tmpl.Control(id)) buttons.push_back(c);
    }
    std::sort(buttons.begin(), buttons.end(),
              [](const ControlTemplate* a, const ControlTemplate* b) {
                  return a->rect.left != b->rect.left ? a->rect.left < b->rect.left
                                                      : a->rect.top < b->rect.top;
              });
    std::vector<int> ids;
    for (const ControlTemplate* c : buttons) ids.push_back(c->id);
    return ids;
}

DialogPlace PlaceDialog(const DialogSizes& sizes, const Rect& owner, const Rect& workArea) {
    DialogPlace place;
    place.view = sizes.client;
    Size client = sizes.client;
    const Size& decorations = sizes.decorations;
    if (client.cx + decorations.cx > workArea.Width() ||
        client.cy + decorations.cy > workArea.Height()) {
        place.scrolls = true;
        // The row of the fixed buttons below the view, in its margins.
        int rowHeight = 0;
        // The row has a margin at each end and one between buttons: two 75-pixel buttons with a
        // margin of 7 give 7 + 82 + 82 = 171.
        int rowWidth = sizes.margin;
        for (const Size& b : sizes.buttons) {
            rowHeight = std::max(rowHeight, b.cy);
            rowWidth += b.cx + sizes.margin;
        }
        const int row = sizes.buttons.empty() ? 0 : rowHeight + 2 * sizes.margin;
        const int roomAcross = workArea.Width() - decorations.cx;
        const int roomDown = workArea.Height() - decorations.cy - row;
        // A scroll bar one way takes room from the view the other way.
        bool across = sizes.client.cx > roomAcross;
        // A horizontal bar shortens the room down, and the vertical bar this may call for narrows
        // the room across, so across is checked again.
        const bool down = sizes.client.cy + (across ? sizes.scrollBar : 0) > roomDown;
        if (down && !across) across = sizes.client.cx + sizes.scrollBar > roomAcross;
        place.view = {std::min(sizes.client.cx + (down ? sizes.scrollBar : 0), roomAcross),
                      std::min(sizes.client.cy + (across ? sizes.scrollBar : 0), roomDown)};
        // The client is at least as wide as the button row, so the row is never clipped.
        client = {std::max(place.view.cx, rowWidth), place.view.cy + row};
        int right = client.cx - sizes.margin;
        // Buttons are laid from the right edge leftward, each centred in the row's height, and
        // inserted at the front so that place.buttons keeps the order of sizes.buttons.
        for (auto b = sizes.buttons.rbegin(); b != sizes.buttons.rend(); ++b) {
            const int top = place.view.cy + sizes.margin + (rowHeight - b->cy) / 2;
            place.buttons.insert(place.buttons.begin(),
                                 Rect{right - b->cx, top, right, top + b->cy});
            right -= b->cx + sizes.margin;
        }
    }
    place.frame = CentredWithinWorkArea({client.cx + decorations.cx, client.cy + decorations.cy},
                                        owner, workArea);
    return place;
}

}  // namespace platform::ui
