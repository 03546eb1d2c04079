// Page 2 of the input summary sheet: the girder elevation with the pretensioned strands'
// centroid profile, the strand patterns at the girder end and at the drape point with their
// tables, the debonded strands at the end and about mid-span with their tables, and the
// strand forces, centroids, elastic shortening and hold-down forces. Every y is relative to the
// page offset K (0 on the screen, the title block's offset when printing).
#pragma once

#include <vector>

#include "drawing/sheet_elements.h"
#include "platform/ui/dc.h"

namespace kordel {

/// The whole of page 2.
void DrawSheetPage2(platform::ui::DC& dc, const SheetDrawing& sheet, int K);

/// The beam elevation with the strand centroid profile, and the closure pours of a spliced
/// girder.
void DrawPatternProfile(platform::ui::DC& dc, const SheetDrawing& sheet, int K);
/// The end and drape-point sections with a dot for every strand.
void DrawPatternSections(platform::ui::DC& dc, const SheetDrawing& sheet, int K);
/// The straight and draped pattern tables.
void DrawPatternTables(platform::ui::DC& dc, const SheetDrawing& sheet, int K);
/// The debonded strands at the end and about mid-span, each with its table of lengths.
void DrawDebonding(platform::ui::DC& dc, const SheetDrawing& sheet, int K);
/// The debonding totals and the casting data.
void DrawCastingData(platform::ui::DC& dc, const SheetDrawing& sheet, int K);

/// The rows of each column of the debonding tables continued on a page of their own: as many as
/// hold the most lengths a design may list, 199 of each table, on one page.
inline constexpr int kDebondColumnRows = 63;

/// The page the debonding tables go on to (DebondContinuedPage), when there is one: in columns
/// side by side, the end table's lengths after those page 2 lists first, then the mid table's,
/// each with its symbol.
void DrawDebondingContinued(platform::ui::DC& dc, const SheetDrawing& sheet, int K);

}  // namespace kordel
