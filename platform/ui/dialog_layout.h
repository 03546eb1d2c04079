// Where a dialog stands on the screen: its client area laid out from its template in the
// desktop's dialog units, its frame centred over the window it belongs to and kept within the
// work area of the screen. A dialog whose frame is larger than the work area stands in the whole
// of it, its controls scrolling in a view above a row that keeps OK and Cancel in sight. The
// windowed toolkit places every dialog by it, and the headless toolkit as the tests read it.
#pragma once

#include <vector>

#include "platform/ui/dialog_template.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

/// The client area of `tmpl` in pixels: its size in dialog units of the desktop's dialog font
/// (kDialogUnitX, kDialogUnitY), rounded as the toolkit rounds them.
Size DialogClientSize(const DialogTemplate& tmpl);

/// `rect` of dialog units in pixels of the desktop's dialog font.
Rect DialogUnitsToPixels(const Rect& rect);

/// The buttons a dialog keeps in view when its controls must scroll: OK and Cancel, those of
/// them the template has, left to right (from top to bottom where one stands above the other).
std::vector<int> FixedDialogButtons(const DialogTemplate& tmpl);

/// What a dialog measures of itself before it is placed, in pixels.
struct DialogSizes {
    Size client;                ///< its client area, every control in its place
    Size decorations;           ///< what its frame adds to the client area (title bar, borders)
    std::vector<Size> buttons;  ///< the FixedDialogButtons, in their order
    int margin = 10;            ///< around the row of those buttons and between them
    int scrollBar = 16;         ///< the width (or height) a scroll bar takes beside the view
};

/// Where a dialog stands and how its client area is parted.
struct DialogPlace {
    Rect frame;            ///< the frame on the screen, decorations included
    bool scrolls = false;  ///< the controls scroll in a view; the fixed buttons stand below it
    Size view;             ///< the view of the controls in the client area, at its top left
                           ///< (the whole client area unless they scroll), its scroll bars in it
    std::vector<Rect> buttons;  ///< where they scroll: each fixed button's place in the client
                                ///< area, in a row below the view, right-aligned
};

/// The dialog of `sizes` placed in `workArea`, the screen's room for windows (its panels apart),
/// over `owner`, the frame of the window it belongs to (empty: none). A frame that fits stands
/// whole, centred over its owner (else over the work area), moved into the work area where that
/// would run off it. A frame that does not fit takes the work area's height or width (both where
/// it is too tall and too wide): its controls scroll in a view as large as that leaves, their
/// scroll bars inside it, and OK and Cancel stand in a row below the view, in sight.
DialogPlace PlaceDialog(const DialogSizes& sizes, const Rect& owner, const Rect& workArea);

}  // namespace platform::ui
