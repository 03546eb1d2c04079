/*
 * Draws page 3 of the input summary sheet at fixed places offset from K, with y growing up the
 * page, so each row or frame further down has a smaller y. DrawSheetPage3 sets the pen, brush,
 * font, alignment and transparent background, then calls the four parts in order: shear zones, bar
 * elevation, the two sections and the layout tables. The zones come from StirrupZonesOf, and the
 * bars and layout rows come straight from the document, each count clamped to its array's maximum.
 * The two sections share one DrawingExtent, so they are drawn at one scale. The right-aligned
 * tables set left-top alignment again when they end.
 */
#include "views/sheet_page3.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/rebar_layout.h"
#include "drawing/drawing_style.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// The deck of a composite design centred on X, over the girder's height.
void DrawDeck(DC& dc, const CKordelDoc& doc, int X, int Y, double s) {
    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kGreyBrush);
    // A design without a composite deck gets no rectangle, though the pen and brush are still
    // selected.
    if (!doc.m_bCompositeDeck) return;
    const double dw = doc.m_dDeckWidth;
    // The rectangle spans the deck width centred on X and runs from DeckTop to the section height,
    // both scaled by s. For example, a width of 96 at s = 1 gives X-48 to X+48.
    dc.Rectangle({X - ToLogical(s * dw / 2.0), ToLogical(DeckTop(doc) * s) + Y,
                  ToLogical(s * dw / 2.0) + X, ToLogical(s * doc.m_dSectionHeight) + Y});
}

/// Whether `bar` crosses the section `x` ft from the girder end: its run holds x, a bar that ends
/// there among them.
bool Crosses(const RebarBar& bar, double x) {
    // Both ends count, so a bar from 0 to 10 crosses both x = 0 and x = 10.
    return bar.m_adStart[kBarX] <= x && x <= bar.m_adEnd[kBarX];
}

/// The circles of the bars of `bars` that cross the section `x` ft from the girder end.
void TakeCutBars(DrawingExtent& extent, const RebarBar* bars, int count, double x) {
    // Clamping the count means a negative count draws nothing and a larger one stops at
    // kMaxRebarBars.
    for (int i = 0; i < std::clamp(count, 0, kMaxRebarBars); ++i) {
        const RebarBar& bar = bars[i];
        if (Crosses(bar, x))
            extent.TakeCircle(bar.m_adStart[kBarZ], bar.m_adStart[kBarY], bar.m_nBarSize / 16.0);
    }
}

/// Every bar of `bars` whose run holds `x` (ft from the girder end), as a circle of its size.
void DrawCutBars(DC& dc, const RebarBar* bars, int count, double x, int X, int Y, double s) {
    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kGreyBrush);
    for (int i = 0; i < std::clamp(count, 0, kMaxRebarBars); ++i) {
        const RebarBar& bar = bars[i];
        if (!Crosses(bar, x)) continue;
        // The radius is half of size/8, which is the size/16 that TakeCutBars gave the extent, so
        // the chosen scale holds every circle. For example, size 8 gives a radius of 0.5·s.
        const double r = (bar.m_nBarSize / 8.0 * s) / 2.0;
        // The circle is placed by the bar's start z and y, just as the elevation draws each bar
        // level at its start height.
        const double cx = X + s * bar.m_adStart[kBarZ];
        const double cy = Y + s * bar.m_adStart[kBarY];
        dc.Ellipse({ToLogical(cx - r + 0.5), ToLogical(cy - r + 0.5), ToLogical(cx + r + 0.5),
                    ToLogical(cy + r + 0.5)});
    }
}

/// A bar layout table: frame, rules and headings from `top`, one row per layout row, 0.9 of a line
/// apart or closer where the frame needs it (RowPitch).
void DrawLayoutTable(DC& dc, const SheetDrawing& sheet, const double (*rows)[kRebarRowValueCount],
                     int count, int top, int bottom, int rulesTop, int firstRow) {
    // The frame runs from x 400 to 725, with a heading rule 15 units below its top; the column
    // rules start at rulesTop, which may sit below the frame top.
    DrawTableFrame(dc, {400, top, 725, bottom});
    DrawRule(dc, {400, top - 15}, {725, top - 15});
    for (int x : {445, 490, 550, 610, 670}) DrawRule(dc, {x, rulesTop}, {x, bottom});
    const char* ft = sheet.Label(kUnitFeet).c_str();
    // SelectFont returns the font in use, which is put back after the headings so the rows, and
    // the line height measured from them, use it.
    const Font large = dc.SelectFont(drawing::kMiddleFont);
    DrawCentredText(dc, {422, top - 2}, "Qty");
    DrawCentredText(dc, {467, top - 2}, "Size");
    DrawCentredText(dc, {520, top - 2},
                    Format("Ht. (%s)", sheet.Label(kUnitInchesAsMetres).c_str()));
    DrawCentredText(dc, {580, top - 2}, Format("Start(%s)", ft));
    DrawCentredText(dc, {640, top - 2}, Format("End(%s)", ft));
    DrawCentredText(dc, {697, top - 2}, Format("Area(%s)", sheet.Label(kUnitSquareInches).c_str()));
    dc.SelectFont(large);
    const int h = MeasureLineHeight(dc);
    const int rowCount = std::clamp(count, 0, kMaxLongitRebarRows);
    const int step = RowPitch(0.9, h, firstRow, bottom, rowCount);
    const bool metric = sheet.Metric();
    // Text is right-aligned, so each x is the right edge of its column, five units left of the
    // next rule (440/445, 485/490 … 720/725).
    dc.SetTextAlign(kAlignRight | kAlignTop);
    int y = firstRow;
    for (int i = 0; i < rowCount; ++i) {
        const double* row = rows[i];
        dc.TextOut({440, y}, Format("%2.0f", row[kRebarRowBars]));
        dc.TextOut({485, y}, Format("%2.0f", row[kRebarRowBarSize]));
        const char* length = metric ? "%5.3f" : "%5.2f";
        // The elevation is converted with the inches-as-metres factor, while start and end use the
        // feet factor.
        dc.TextOut({545, y}, FormatValue(length, row[kRebarRowElevation] *
                                                     sheet.Factor(kUnitInchesAsMetres)));
        dc.TextOut({605, y}, FormatValue(length, row[kRebarRowStart] * sheet.Factor(kUnitFeet)));
        dc.TextOut({665, y}, FormatValue(length, row[kRebarRowEnd] * sheet.Factor(kUnitFeet)));
        // The area is worked out from the row's bar count and size through RebarRowArea, not read
        // from the row.
        dc.TextOut({720, y}, Format(metric ? "%5.0f" : "%5.2f",
                                    RebarRowArea(row[kRebarRowBars], row[kRebarRowBarSize], false) *
                                        sheet.Factor(kUnitSquareInches)));
        // Rows go down the page, since y falls by one pitch each time.
        y -= step;
    }
    // Left-top alignment is set again, as the drawers that follow expect.
    dc.SetTextAlign(kAlignLeft | kAlignTop);
}

}  // namespace

// The defaults are set once here; each part then selects what it needs itself.
void DrawSheetPage3(DC& dc, const SheetDrawing& sheet, int K) {
    dc.SelectBrush(drawing::kWhiteBrush);
    dc.SelectFont(drawing::kLargeFont);
    dc.SelectPen(drawing::kBlackPen);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    dc.SetBkMode(BkMode::Transparent);
    DrawShearZones(dc, sheet, K);
    DrawRebarElevation(dc, sheet, K);
    DrawRebarSections(dc, sheet, K);
    DrawRebarTables(dc, sheet, K);
}

// ---- Shear reinforcement -----------------------------------------------------------------------

void DrawShearZones(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    // A nonzero flag picks layout mode (gap, bar size, spaces at spacing); otherwise area mode is
    // used (area, length, start, end), in both the elevation and the tables.
    const bool layout = doc.m_bStirrupLayout != 0;
    DrawBox(dc, ElevationBox(kElevationShearZones, K),
            layout ? "Beam Elevation - Stirrup Layout" : "Beam Elevation - Shear Steel Layout",
            {357, K - 2090});
    const double height = DeckTop(doc);
    const ElevationPlace at = sheet.Elevation(kElevationShearZones, K);
    const int Y = at.Y;
    const double s = at.s;
    DrawBeamElevation(dc, doc, at);
    if (IsPostTensioned(doc)) DrawClosurePours(dc, doc, at);

    // The boundaries of each zone: its start and its end.
    dc.SelectPen(drawing::kBlackPen);
    // Each boundary rises from 5% to 100% of the deck-top height above Y. For example, a height of
    // 72 at s = 1 gives rules from Y+3.6 to Y+72.
    const int Hs = ToLogical(0.95 * s * height);
    const int Yb = ToLogical(0.05 * s * height) + Y;
    // The zones as the analysis takes them, their ends worked out from what is entered.
    const StirrupZonesInUse taken = StirrupZonesOf(doc, doc.m_dGirderLength);
    const int zones = taken.count;
    // In layout mode, x carries from zone to zone, so each zone starts one gap after the previous
    // zone's end.
    double x = at.X;
    for (int i = 0; i < zones; ++i) {
        const double* zone = taken.zones[i];
        // Gaps and ends are in feet, hence ×12. In area mode the start is end − length: end 10 and
        // length 4 put the rule 72·s past at.X.
        x = layout ? x + s * zone[kZoneGap] * 12.0
                   : (zone[kZoneEnd] - zone[kZoneLength]) * s * 12.0 + at.X;
        DrawRule(dc, {ToLogical(x), Yb}, {ToLogical(x), Yb + Hs});
        // Spaces × spacing is already in inches, so 10 spaces at 6 puts the end 60·s past the
        // start. Area mode puts the end at its entered end.
        x = layout ? x + s * zone[kZoneSpaces] * zone[kZoneSpacing]
                   : s * zone[kZoneEnd] * 12.0 + at.X;
        DrawRule(dc, {ToLogical(x), Yb}, {ToLogical(x), Yb + Hs});
    }

    // The zone tables: zones 1 to 10 on the left, 11 to 20 on the right.
    const char* ft = sheet.Label(kUnitFeet).c_str();
    // Offset c draws the same table twice, 365 apart.
    for (int c : {0, 365}) {
        DrawTableFrame(dc, {10 + c, K - 2120, 360 + c, K - 2287});
        DrawRule(dc, {10 + c, K - 2135}, {360 + c, K - 2135});
        // Layout mode has six columns and area mode has five; the rule positions are relative to
        // c.
        static const std::vector<int> kLayoutRules{40, 90, 140, 240, 290};
        static const std::vector<int> kAreaRules{50, 150, 220, 290};
        for (int rule : layout ? kLayoutRules : kAreaRules)
            DrawRule(dc, {rule + c, K - 2120}, {rule + c, K - 2285});
        const Font large = dc.SelectFont(drawing::kMiddleFont);
        const int y = K - 2122;
        if (layout) {
            DrawCentredText(dc, {25 + c, y}, "Zone");
            DrawCentredText(dc, {65 + c, y}, Format("Gap (%s)", ft));
            DrawCentredText(dc, {115 + c, y}, "Bar Size");
            DrawCentredText(dc, {190 + c, y},
                            Format("Spaces@Spac (%s)", sheet.Label(kUnitInches).c_str()));
            DrawCentredText(dc, {265 + c, y}, Format("End (%s)", ft));
            DrawCentredText(dc, {327 + c, y},
                            Format("A (%s)", sheet.Label(kUnitAreaPerLength).c_str()));
        } else {
            DrawCentredText(dc, {30 + c, y}, "Zone");
            DrawCentredText(dc, {100 + c, y},
                            Format("Area of steel (%s)", sheet.Label(kUnitAreaPerLength).c_str()));
            DrawCentredText(dc, {185 + c, y}, Format("Length (%s)", ft));
            DrawCentredText(dc, {255 + c, y}, Format("Start (%s)", ft));
            DrawCentredText(dc, {325 + c, y}, Format("End (%s)", ft));
        }
        dc.SelectFont(large);
    }

    const bool metric = sheet.Metric();
    const char* length = metric ? "%6.3f" : "%6.2f";
    const char* area = metric ? "%6.3f" : "%6.2f";
    const double fFt = sheet.Factor(kUnitFeet);
    const double fArea = sheet.Factor(kUnitAreaPerLength);
    // The pitch is fixed here, unlike in the layout tables, because each frame has a fixed size
    // for ten rows.
    const int step = TableRowPitch(0.9, MeasureLineHeight(dc));
    dc.SetTextAlign(kAlignRight | kAlignTop);
    int c = 0;
    int y = K - 2137;
    int counter = 0;
    for (int i = 0; i < zones; ++i) {
        const double* zone = taken.zones[i];
        if (layout) {
            dc.TextOut({c + 35, y}, Format("%2d", i + 1));
            // Gaps and ends print in feet, areas in area per length.
            dc.TextOut({c + 85, y}, FormatValue(length, zone[kZoneGap] * fFt));
            dc.TextOut({c + 135, y}, Format("%2.0f", zone[kZoneBarSize]));
            dc.TextOut({c + 235, y},
                       Format(metric ? "%2.0f sp. @ %5.0f" : "%2.0f sp. @ %5.2f", zone[kZoneSpaces],
                              zone[kZoneSpacing] * sheet.Factor(kUnitInches)));
            dc.TextOut({c + 285, y}, FormatValue(length, zone[kZoneEnd] * fFt));
            dc.TextOut({c + 355, y}, FormatValue(area, zone[kZoneArea] * fArea));
        } else {
            dc.TextOut({c + 40, y}, Format("%2d", i + 1));
            dc.TextOut({c + 120, y}, FormatValue(area, zone[kZoneArea] * fArea));
            dc.TextOut({c + 205, y}, FormatValue(length, zone[kZoneLength] * fFt));
            // The start is derived as end − length, the same value the elevation uses for the
            // boundary.
            dc.TextOut({c + 265, y},
                       FormatValue(length, (zone[kZoneEnd] - zone[kZoneLength]) * fFt));
            dc.TextOut({c + 335, y}, FormatValue(length, zone[kZoneEnd] * fFt));
        }
        ++counter;
        y -= step;
        // After the tenth row the counter reaches 10, and the next zone goes to the top row of the
        // right-hand table.
        if (counter > 9) {
            counter = 0;
            y = K - 2137;
            c = 365;
        }
    }
    dc.SetTextAlign(kAlignLeft | kAlignTop);
}

// ---- Longitudinal bars -------------------------------------------------------------------------

void DrawRebarElevation(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    DrawBox(dc, ElevationBox(kElevationRebar, K), "Beam Elevation - Longitudinal Rebar",
            {367, K - 2410});
    // L is in feet; the deck rectangle below uses 12·s·L to reach the girder's right end.
    const double L = doc.m_dGirderLength;
    // Every bar its whole length: a deck bar that runs on over a pier past the girder's end is
    // drawn so, to the scale of the rest.
    const ElevationPlace at = sheet.Elevation(kElevationRebar, K);
    const double s = at.s;
    DrawBeamElevation(dc, doc, at);
    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kGreyBrush);
    if (doc.m_bCompositeDeck) {
        dc.Rectangle({at.X, at.AtHeight(DeckTop(doc)), ToLogical(12.0 * s * L) + at.X,
                      at.AtHeight(doc.m_dSectionHeight)});
    }
    dc.SelectPen(drawing::kRebarPen);
    // Each bar is a level line at its start height, from AtFeet of its start x to AtFeet of its
    // end x.
    auto bars = [&](const RebarBar* list, int count) {
        for (int i = 0; i < std::clamp(count, 0, kMaxRebarBars); ++i) {
            const RebarBar& bar = list[i];
            const int y = at.AtHeight(bar.m_adStart[kBarY]);
            DrawRule(dc, {at.AtFeet(bar.m_adStart[kBarX]), y}, {at.AtFeet(bar.m_adEnd[kBarX]), y});
        }
    };
    bars(doc.m_aGirderBars, doc.m_nGirderBarCount);
    // Only the deck bars DeckBarsDrawn reports are drawn, in both the elevation and the sections.
    bars(doc.m_aDeckBars, DeckBarsDrawn(doc));
    dc.SelectPen(drawing::kBlackPen);
    // The closure pours are drawn last in the black pen, over the bars.
    if (IsPostTensioned(doc)) DrawClosurePours(dc, doc, at);
}

void DrawRebarSections(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    // Each station plus the end distance gives a distance from the girder end, the measure Crosses
    // compares with each bar's run.
    const double xs = doc.m_adStationX[kStationLeftBearingFace] + doc.m_dEndDistance;
    const double xm = doc.m_adStationX[kStationMidspan] + doc.m_dEndDistance;
    const int deckBars = DeckBarsDrawn(doc);
    // Both views at one scale: the top flange and the deck over the girder's height with both,
    // and whatever either view draws beyond them (a row of bars wider than the section).
    const double W = std::max(doc.m_dTopFlangeWidth, doc.m_dDeckWidth);
    // The extent starts with the wider of the top flange and deck, up to the deck top, then takes
    // both outlines and every bar cut at either section.
    DrawingExtent extent;
    extent.Take(-W / 2.0, DeckTop(doc));
    extent.across.Take(W / 2.0);
    extent.TakeOutline(sheet.endOutline, sheet.endOutlineCount);
    extent.TakeOutline(doc.m_adOutline, doc.m_nOutlinePointCount);
    for (double x : {xs, xm}) {
        TakeCutBars(extent, doc.m_aGirderBars, doc.m_nGirderBarCount, x);
        TakeCutBars(extent, doc.m_aDeckBars, deckBars, x);
    }
    const double s = SectionScale(extent, 175.0, 245.0);
    // Both sections share the base line Y and the scale s, so their heights compare directly.
    const int Y = K - 2690;

    DrawBox(dc, {10, K - 2435, 195, K - 2720}, "Face L Bearing", {102, K - 2705});
    // The end view uses the sheet's end outline, and the flag tells whether end blocks are drawn.
    DrawSectionOutline(dc, doc, sheet.endOutline, sheet.endOutlineCount, 102, Y, s,
                       doc.m_bIncludeEndBlocks != 0);
    DrawDeck(dc, doc, 102, Y, s);
    DrawCutBars(dc, doc.m_aGirderBars, doc.m_nGirderBarCount, xs, 102, Y, s);
    DrawCutBars(dc, doc.m_aDeckBars, deckBars, xs, 102, Y, s);

    // The two sections side by side in frames of one height.
    DrawBox(dc, {200, K - 2435, 385, K - 2720}, "Midspan", {292, K - 2705});
    // The mid-span view uses the document's outline through the shorter overload.
    DrawSectionOutline(dc, doc, 292, Y, s);
    DrawDeck(dc, doc, 292, Y, s);
    DrawCutBars(dc, doc.m_aGirderBars, doc.m_nGirderBarCount, xm, 292, Y, s);
    DrawCutBars(dc, doc.m_aDeckBars, deckBars, xm, 292, Y, s);
}

void DrawRebarTables(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kWhiteBrush);
    dc.SelectFont(drawing::kLargeFont);
    // Each table's caption stands a line above its frame, clear of its rows and rules; each
    // frame holds all the layout rows a design may have, the deck table's reaching below the
    // section frames beside it.
    DrawCentredText(dc, {562, K - 2430}, "Longitudinal Rebar (Beam)");
    // In the girder table, rules start at K-2447, just under the frame top; the first row starts
    // at K-2461, below the heading rule.
    DrawLayoutTable(dc, sheet, doc.m_adGirderRebarRows, doc.m_nGirderRebarRowCount, K - 2445,
                    K - 2605, K - 2447, K - 2461);
    DrawCentredText(dc, {562, K - 2608}, "Longitudinal Rebar (Deck)");
    // The deck table uses only the rows DeckBarRowsInUse reports, and its rules start at the frame
    // top.
    DrawLayoutTable(dc, sheet, doc.m_adDeckRebarRows, DeckBarRowsInUse(doc), K - 2623, K - 2790,
                    K - 2623, K - 2640);
}

}  // namespace kordel
