#include "views/sheet_page2.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "drawing/drawing_style.h"
#include "engine/core/strand_force.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// The strand groups used.
int GroupCount(const CKordelDoc& doc) {
    return std::clamp(doc.m_nStrandGroupCount, 0, kMaxStrandGroups);
}

bool IsPair(const StrandGroup& group) {
    return group[kGroupStrands] == 2.0;
}

/// The strand dots of every group at its elevation `elevation` (at the end or the drape point),
/// the mirrored dot of a pair among them.
void TakeStrands(DrawingExtent& extent, const CKordelDoc& doc, int elevation) {
    for (int g = 0; g < GroupCount(doc); ++g) {
        const StrandGroup& group = doc.m_aStrandGroup[g];
        const double x = group[kGroupLocation];
        extent.TakeCircle(x, group[elevation], kStrandDotRadius);
        if (IsPair(group)) extent.TakeCircle(-x, group[elevation], kStrandDotRadius);
    }
}

/// A length, elevation or table value in the sheet's format for the unit system.
const char* TableFormat(const SheetDrawing& sheet) {
    return sheet.Metric() ? "%5.3f" : "%5.2f";
}

/// The debonding symbols of one section view: for each group debonded there (value `which`),
/// its symbol centred on the strand (and on its mirror for a pair), in the small font; the
/// groups not debonded there get their dots when `dotsForBonded`.
void DrawDebondSymbols(DC& dc, const SheetDrawing& sheet, int which, int elevation, int X, int Y,
                       double s, bool dotsForBonded) {
    const CKordelDoc& doc = sheet.doc;
    const Font previous = dc.SelectFont(drawing::kSmallFont);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    int symbol = -1;
    double last = 0.0;
    for (int g = 0; g < GroupCount(doc); ++g) {
        const StrandGroup& group = doc.m_aStrandGroup[g];
        const double length = group[which];
        const double x = group[kGroupLocation];
        const double y = group[elevation];
        if (length == 0.0) {
            if (dotsForBonded) DrawStrandDot(dc, x, y, X, Y, s, IsPair(group));
            continue;
        }
        if (length != last) {
            ++symbol;
            last = length;
        }
        const std::string text = DebondSymbol(sheet.symbols, symbol);
        const Size size = dc.GetTextExtent(text);
        const int top = (size.cy / 2 + Y) + ToLogical(s * y);
        dc.TextOut({(X - size.cx / 2) + ToLogical(s * x), top}, text);
        if (IsPair(group)) dc.TextOut({(X - size.cx / 2) - ToLogical(s * x), top}, text);
    }
    dc.SelectFont(previous);
}

/// Where a debonding table's rows go: from 33 under its title a line apart, or closer where
/// the rows it is made for need it.
int DebondRowPitch(int h, int top, int bottom, int rows) {
    return RowPitch(1.0, h, top - 33, bottom, rows);
}

/// A column of a debonding table with its left edge at `left`: its title centred over it at
/// `top`, the frame from 16 under the title down to `bottom` with its headings, and a row for
/// each of lengths `first` to `last` (not included) of `lengths` with its symbol (the one at its
/// place in `symbols`), `pitch` apart.
void DrawDebondColumn(DC& dc, const SheetDrawing& sheet, int left, int top, int bottom,
                      const std::string& title, const std::vector<double>& lengths,
                      const std::string& symbols, size_t first, size_t last, int pitch) {
    DrawTableFrame(dc, {left, top - 16, left + 110, bottom});
    DrawRule(dc, {left, top - 31}, {left + 110, top - 31});
    DrawRule(dc, {left + 50, top - 16}, {left + 50, bottom});
    const Font large = dc.SelectFont(drawing::kMiddleFont);
    DrawCentredText(dc, {left + 55, top}, title);
    DrawCentredText(dc, {left + 25, top - 18}, "Symbol");
    DrawCentredText(dc, {left + 80, top - 18},
                    Format("Length (%s)", sheet.Label(kUnitFeet).c_str()));
    dc.SelectFont(large);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    const double f = sheet.Factor(kUnitFeet);
    int y = top - 33;
    for (size_t k = first; k < last && k < lengths.size(); ++k) {
        dc.TextOut({left + 20, y},
                   Format("%-1s", DebondSymbol(symbols, static_cast<int>(k)).c_str()));
        dc.TextOut({left + 70, y}, FormatValue(TableFormat(sheet), lengths[k] * f));
        y -= pitch;
    }
}

/// A debonding table of page 2: its frame, headings and a row for each of its first
/// kDebondTableRows lengths, the rest continued on the page DebondContinuedPage gives, which a
/// line under the frame names; or a dot and a length of 0 when nothing is debonded. `top` is
/// the title's y; `s` the view's scale.
void DrawDebondTable(DC& dc, const SheetDrawing& sheet, const std::vector<double>& lengths,
                     const std::string& symbols, const std::string& title, int top, double s) {
    const int bottom = top - 186;
    const int h = MeasureLineHeight(dc);
    const size_t rows = std::min(lengths.size(), static_cast<size_t>(kDebondTableRows));
    DrawDebondColumn(dc, sheet, 270, top, bottom, title, lengths, symbols, 0, rows,
                     DebondRowPitch(h, top, bottom, static_cast<int>(rows)));
    if (lengths.empty()) {
        const int y = top - 41;
        constexpr double r = kStrandDotRadius;
        dc.SelectBrush(drawing::kStrandBrush);
        dc.Ellipse({ToLogical(-r * s) + 295, ToLogical(r * s) + y, ToLogical(r * s) + 295,
                    ToLogical(-r * s) + y});
        dc.TextOut({340, top - 33}, FormatValue(TableFormat(sheet), 0.0));
    }
    if (lengths.size() > rows) {
        const Font large = dc.SelectFont(drawing::kMiddleFont);
        DrawCentredText(dc, {325, bottom - 2},
                        Format("continued on p. %d", DebondContinuedPage(sheet.doc)));
        dc.SelectFont(large);
    }
}

}  // namespace

void DrawSheetPage2(DC& dc, const SheetDrawing& sheet, int K) {
    DrawPatternProfile(dc, sheet, K);
    DrawPatternSections(dc, sheet, K);
    DrawPatternTables(dc, sheet, K);
    DrawDebonding(dc, sheet, K);
    DrawCastingData(dc, sheet, K);
}

// ---- Beam Elevation - Pattern Profile ----------------------------------------------------------

void DrawPatternProfile(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    dc.SelectFont(drawing::kLargeFont);
    DrawBox(dc, ElevationBox(kElevationStrandProfile, K), "Beam Elevation - Pattern Profile",
            {367, K - 1095});
    const double L = doc.m_dGirderLength;  // ft
    const ElevationPlace at = sheet.Elevation(kElevationStrandProfile, K);
    const double s = at.s;
    DrawBeamElevation(dc, doc, at);

    // The centroid runs straight from each end to the drape point on its side and level between
    // them.
    const DrapeRuns runs = DrapeRunsOf(doc);
    const double xd = runs.left * 12.0;          // in from the left end
    const double xd2 = (L - runs.right) * 12.0;  // in from the left end
    const int yEnd = at.AtHeight(doc.m_dStrandCgEnd);
    const int yMid = at.AtHeight(doc.m_dStrandCgMid);
    const Pen previous = dc.SelectPen(drawing::kCentroidPen);
    DrawRule(dc, {at.X, yEnd}, {ToLogical(s * xd) + at.X, yMid});
    DrawRule(dc, {ToLogical(s * xd) + at.X, yMid}, {ToLogical(s * xd2) + at.X, yMid});
    DrawRule(dc, {ToLogical(s * xd2) + at.X, yMid}, {ToLogical(12.0 * s * L) + at.X, yEnd});
    dc.SelectPen(previous);

    dc.SelectPen(drawing::kBlackPen);
    if (IsPostTensioned(doc)) DrawClosurePours(dc, doc, at);
}

// ---- Pattern @ Beam End and Pattern @ Drape Point -----------------------------------------------

void DrawPatternSections(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    dc.SelectPen(drawing::kGreyPen);
    dc.SelectBrush(drawing::kWhiteBrush);
    dc.Rectangle({10, K - 1130, 375, K - 1365});
    dc.SelectPen(drawing::kBlackPen);
    // Both views at one scale, which holds the outline at the end and every strand at either.
    DrawingExtent extent;
    extent.TakeOutline(sheet.endOutline, sheet.endOutlineCount);
    TakeStrands(extent, doc, kGroupElevationEnd);
    extent.TakeOutline(doc.m_adOutline, doc.m_nOutlinePointCount);
    TakeStrands(extent, doc, kGroupElevationDrape);
    const double s = SectionScale(extent, 160.0, 200.0);
    const int Y = K - 1340;

    DrawSectionOutline(dc, doc, sheet.endOutline, sheet.endOutlineCount, 94, Y, s,
                       doc.m_bIncludeEndBlocks != 0);
    for (int g = 0; g < GroupCount(doc); ++g) {
        const StrandGroup& group = doc.m_aStrandGroup[g];
        DrawStrandDot(dc, group[kGroupLocation], group[kGroupElevationEnd], 94, Y, s,
                      IsPair(group));
    }
    DrawCentredText(dc, {94, K - 1345}, "Pattern @ Beam End");

    DrawSectionOutline(dc, doc, 274, Y, s);
    for (int g = 0; g < GroupCount(doc); ++g) {
        const StrandGroup& group = doc.m_aStrandGroup[g];
        DrawStrandDot(dc, group[kGroupLocation], group[kGroupElevationDrape], 274, Y, s,
                      IsPair(group));
    }
    DrawCentredText(dc, {274, K - 1345}, "Pattern @ Drape Point");
    dc.SelectBrush(drawing::kWhiteBrush);
}

// ---- Straight and draped pattern tables --------------------------------------------------------

void DrawPatternTables(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    const double f = sheet.Factor(kUnitInchesAsMetres);
    const char* unit = sheet.Label(kUnitInchesAsMetres).c_str();
    const char* format = TableFormat(sheet);
    const int h = sheet.h;
    // The frames reach down to the casting data, and hold every row a pattern may have: the
    // rows of all three lists stand at one pitch, the line height, or closer where one of them
    // needs it.
    const int bottom = K - 1820;
    const int firstRow = K - 1192;
    const int rows = std::clamp(doc.m_nTemplateRowCount, 0, kMaxPatternRows);
    const auto listed = [](const StrandPatternRow* pattern, int count, int value) {
        return static_cast<int>(std::count_if(
            pattern, pattern + count, [value](const auto& row) { return row[value] != 0.0; }));
    };
    const int step = RowPitch(1.0, h, firstRow, bottom,
                              std::max({listed(doc.m_aEndRows, rows, kRowStraightCount),
                                        listed(doc.m_aEndRows, rows, kRowDrapedCount),
                                        listed(doc.m_aDrapeRows, rows, kRowDrapedCount)}));

    // Straight strands across the beam: the template's rows only.
    DrawTableFrame(dc, {400, K - 1150, 500, bottom});
    DrawRule(dc, {400, K - 1170}, {500, K - 1170});
    DrawRule(dc, {400, K - 1190}, {500, K - 1190});
    DrawRule(dc, {425, K - 1170}, {425, bottom});
    DrawRule(dc, {450, K - 1170}, {450, bottom});
    dc.SelectFont(drawing::kLargeFont);
    DrawCentredText(dc, {450, K - 1134}, "Straight Pattern");
    DrawCentredText(dc, {450, K - 1152}, "Across Beam");
    dc.SelectFont(drawing::kMiddleFont);
    DrawCentredText(dc, {412, K - 1172}, "Row");
    DrawCentredText(dc, {437, K - 1172}, "No.");
    DrawCentredText(dc, {475, K - 1172}, Format("Elev (%s)", unit));
    dc.SelectFont(drawing::kLargeFont);
    dc.SetTextAlign(kAlignRight | kAlignTop);
    int y = firstRow;
    int n = 0;
    for (int i = 0; i < rows; ++i) {
        const StrandPatternRow& row = doc.m_aEndRows[i];
        if (row[kRowStraightCount] == 0.0) continue;
        dc.TextOut({420, y}, Format("%2d", ++n));
        dc.TextOut({445, y}, Format("%2.0f", row[kRowStraightCount]));
        dc.TextOut({495, y}, FormatValue(format, row[kRowStraightElevation] * f));
        y -= step;
    }

    // Draped strands at the beam end and at the drape point: every level of each pattern.
    DrawTableFrame(dc, {525, K - 1150, 725, bottom});
    DrawRule(dc, {525, K - 1170}, {725, K - 1170});
    DrawRule(dc, {525, K - 1190}, {725, K - 1190});
    DrawRule(dc, {625, K - 1150}, {625, bottom});
    for (int x : {550, 575, 650, 675}) DrawRule(dc, {x, K - 1170}, {x, bottom});
    DrawCentredText(dc, {625, K - 1134}, "Draped Pattern");
    DrawCentredText(dc, {575, K - 1152}, "Beam End");
    DrawCentredText(dc, {675, K - 1152}, "Drape Point");
    dc.SelectFont(drawing::kMiddleFont);
    for (int c : {0, 100}) {
        DrawCentredText(dc, {537 + c, K - 1172}, "Row");
        DrawCentredText(dc, {562 + c, K - 1172}, "No.");
        DrawCentredText(dc, {600 + c, K - 1172}, Format("Elev(%s)", unit));
    }
    dc.SelectFont(drawing::kLargeFont);
    dc.SetTextAlign(kAlignRight | kAlignTop);
    for (int c : {0, 100}) {
        const StrandPatternRow* pattern = c == 0 ? doc.m_aEndRows : doc.m_aDrapeRows;
        y = firstRow;
        n = 0;
        for (int i = 0; i < rows; ++i) {
            const StrandPatternRow& row = pattern[i];
            if (row[kRowDrapedCount] == 0.0) continue;
            dc.TextOut({545 + c, y}, Format("%2d", ++n));
            dc.TextOut({570 + c, y}, Format("%2.0f", row[kRowDrapedCount]));
            dc.TextOut({620 + c, y}, FormatValue(format, row[kRowDrapedElevation] * f));
            y -= step;
        }
    }
    dc.SetTextAlign(kAlignLeft | kAlignTop);
}

// ---- Debonding ----------------------------------------------------------------------------------

void DrawDebonding(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;

    // The end view: a debonded strand shows its symbol in place of its dot.
    dc.SelectFont(drawing::kLargeFont);
    DrawBox(dc, {10, K - 1375, 250, K - 1600}, "Debonding Pattern (End View)", {130, K - 1580});
    DrawingExtent endView;
    endView.TakeOutline(sheet.endOutline, sheet.endOutlineCount);
    TakeStrands(endView, doc, kGroupElevationEnd);
    const double sEnd = SectionScale(endView, 230.0, 190.0);
    DrawSectionOutline(dc, doc, sheet.endOutline, sheet.endOutlineCount, 130, K - 1575, sEnd,
                       doc.m_bIncludeEndBlocks != 0);
    dc.SelectBrush(drawing::kStrandBrush);
    const std::vector<double> endLengths = DebondTableLengths(doc, kGroupDebondEnd);
    const std::vector<double> midLengths = DebondTableLengths(doc, kGroupDebondMid);
    DrawDebondSymbols(dc, sheet, kGroupDebondEnd, kGroupElevationEnd, 130, K - 1575, sEnd, true);
    DrawDebondTable(dc, sheet, endLengths, sheet.symbols, "End Debonding", K - 1375, sEnd);

    // The mid view: every strand's dot, a debonded one with its symbol over it.
    dc.SelectFont(drawing::kLargeFont);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    DrawBox(dc, {10, K - 1605, 250, K - 1830}, "Debonding Pattern (Mid View)", {130, K - 1810});
    DrawingExtent midView;
    midView.TakeOutline(doc.m_adOutline, doc.m_nOutlinePointCount);
    TakeStrands(midView, doc, kGroupElevationDrape);
    const double sMid = SectionScale(midView, 230.0, 190.0);
    const int Y = K - 1805;
    DrawSectionOutline(dc, doc, 130, Y, sMid);
    for (int g = 0; g < GroupCount(doc); ++g) {
        const StrandGroup& group = doc.m_aStrandGroup[g];
        DrawStrandDot(dc, group[kGroupLocation], group[kGroupElevationDrape], 130, Y, sMid,
                      IsPair(group));
    }
    DrawDebondSymbols(dc, sheet, kGroupDebondMid, kGroupElevationDrape, 130, Y, sMid, true);
    DrawDebondTable(dc, sheet, midLengths, sheet.midTableSymbols, "Mid Debonding", K - 1605, sMid);
}

// ---- The debonding tables continued -------------------------------------------------------------

void DrawDebondingContinued(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    const int page = DebondContinuedPage(doc);
    if (page == 0) return;
    const int base = K - (page - 1) * kSheetPagePitch;
    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kWhiteBrush);
    dc.SelectFont(drawing::kLargeFont);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    dc.SetBkMode(BkMode::Transparent);
    dc.TextOut({10, base - 5}, "Debonding Pattern, continued from p. 2");
    // Columns of the tables side by side, each as tall as the page allows, the end table's
    // lengths after those of page 2 first, then the mid table's.
    const int top = base - 25;
    const int bottom = base - 890;
    const int pitch = DebondRowPitch(MeasureLineHeight(dc), top, bottom, kDebondColumnRows);
    int left = 10;
    for (const auto& [which, title, symbols] :
         {std::tuple{kGroupDebondEnd, "End Debonding", &sheet.symbols},
          std::tuple{kGroupDebondMid, "Mid Debonding", &sheet.midTableSymbols}}) {
        const std::vector<double> lengths = DebondTableLengths(doc, which);
        for (size_t first = kDebondTableRows; first < lengths.size(); first += kDebondColumnRows) {
            DrawDebondColumn(dc, sheet, left, top, bottom, title, lengths, *symbols, first,
                             first + kDebondColumnRows, pitch);
            left += 120;
        }
    }
}

// ---- Debonding totals and casting data ---------------------------------------------------------

void DrawCastingData(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kWhiteBrush);
    dc.SelectFont(drawing::kLargeFont);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    dc.SetBkMode(BkMode::Transparent);

    dc.TextOut({10, K - 1832},
               Format("No. Debonded=%2.0f (%4.1f%%)", doc.m_adDebondSummary[kDebondedStrands],
                      doc.m_adDebondSummary[kDebondedPercent]));
    dc.TextOut({190, K - 1832}, Format(sheet.Metric() ? "Total Debonded Length=%6.2f m"
                                                      : "Total Debonded Length=%6.1f ft",
                                       doc.m_dDebondedStrandLength * sheet.Factor(kUnitFeet)));

    const int h = MeasureLineHeight(dc);
    dc.TextOut({10, K - 1850}, "Pattern Properties/Casting Data:");
    const double fKips = sheet.Factor(kUnitKips);
    const char* kips = sheet.Label(kUnitKips).c_str();
    const double strandForce = doc.m_dStrandUnitArea * doc.m_dStrandFpu * fKips;
    int y = K - 1850 - h;
    dc.TextOut({20, y}, Format("No. Strands: %2d @ %7.3f %s ea.",
                               doc.m_nStrandCount - doc.m_nTopPullStrandCount,
                               doc.m_dPullFraction * strandForce, kips));
    if (doc.m_dTopPullFraction != doc.m_dPullFraction) {
        dc.TextOut({20, y - h}, Format("Top Strands: %2d @ %7.3f %s ea.", doc.m_nTopPullStrandCount,
                                       doc.m_dTopPullFraction * strandForce, kips));
    }

    const double fIn = sheet.Factor(kUnitInchesAsMetres);
    const char* in = sheet.Label(kUnitInchesAsMetres).c_str();
    // The pattern's places by the names its drawings above give them, clear of a strand line
    // of a hundred strands or more.
    constexpr int kCentroidX = 240;
    dc.TextOut({kCentroidX, y}, Format("CG @ Beam End=%7.3f %s", doc.m_dStrandCgEnd * fIn, in));
    dc.TextOut({kCentroidX, y - h},
               Format("CG @ Drape Point=%7.3f %s", doc.m_dStrandCgMid * fIn, in));

    dc.TextOut({kCentroidX, y - 2 * h},
               Format("ES: %5.2f %s",
                      doc.m_adHoldDownSummary[kElasticShortening] * sheet.Factor(kUnitInches),
                      sheet.Label(kUnitInches).c_str()));

    if (doc.m_nPatternType == kPatternDraped) {
        const double fFt = sheet.Factor(kUnitFeet);
        const char* ft = sheet.Label(kUnitFeet).c_str();
        dc.TextOut({450, y}, "Hold-Down Forces:");
        dc.TextOut({460, y - h}, Format("  Force = %7.3f %s",
                                        doc.m_adHoldDownSummary[kHoldDownForce] * fKips, kips));
        const double first = doc.m_adHoldDownSummary[kHoldDownFirstPoint] * fFt;
        const double second = doc.m_adHoldDownSummary[kHoldDownSecondPoint] * fFt;
        dc.TextOut({460, y - 2 * h},
                   doc.m_dDrapeFraction == 0.5
                       ? Format("  Loc1=%7.3f %s", first, ft)
                       : Format("  Loc1=%7.3f %s, Loc2=%7.3f %s", first, ft, second, ft));
    }
}

}  // namespace kordel
