// The input summary sheet's common parts: the unit table, the line height, what each drawing
// prepares before its pages, the drawing elements the pages share (drawing boxes, the section
// outline, strand dots, the beam elevation, closure pours, table frames), and the scale each
// drawing takes from all it draws, so that it stays within its box: the girder's elevations on
// every page one scale and one place along the girder. The pens, brushes and fonts are
// drawing/drawing_style.h's.
//
// The sheet is drawn in MapMode::LoEnglish (0.01 inch, y up, so the sheet runs into negative y).
// A coordinate computed from a double is truncated toward zero (ToLogical).
#pragma once

#include <string>
#include <vector>

#include "document/model_limits.h"
#include "platform/ui/dc.h"

namespace kordel {

class CKordelDoc;
struct PostTensioningTendon;
struct SectionModel;

// ---- The unit table -----------------------------------------------------------------------------

/// Slots of the unit table: what each converts from the document's US units.
enum UnitSlot : int {
    kUnitFeet = 0,            ///< ft, or m
    kUnitInchesAsMetres = 1,  ///< in, or m
    kUnitInches = 2,          ///< in, or mm
    kUnitSquareInches = 3,    ///< in2, or mm2
    kUnitAreaAsMetres = 4,    ///< in2, or m2
    kUnitModulus = 5,         ///< in3, or m3
    kUnitInertia = 6,         ///< in4, or m4
    kUnitKips = 7,            ///< kip, or kN
    kUnitKsi = 8,             ///< ksi, or MPa
    kUnitDensity = 9,         ///< kcf, or kg/m3
    kUnitLineLoad = 10,       ///< klf, or kN/m
    kUnitAreaPerLength = 11,  ///< in2/ft, or mm2/mm
};
inline constexpr int kUnitSlotCount = 12;

/// Fills `factors` and `labels` for a design of `units` (metric unless kUnitsUS): a printed value
/// is the document's value times the slot's factor, followed by its label.
void FillUnitTable(int units, double (&factors)[kUnitSlotCount],
                   std::string (&labels)[kUnitSlotCount]);

// ---- The line height and the debonding symbols -------------------------------------------------

namespace sheet {

/// The text whose height in the large font is the sheet's line height.
inline constexpr const char* kLineHeightSample = "This is a string.";

/// The debonding symbols: the n-th symbol (from 0) is the character at n. "K" stands at both
/// the tenth and the eleventh place, and there is no "J".
inline constexpr const char* kDebondSymbols = "ABCDEFGHIKKLMNOPQRSTUVWXYZ";

}  // namespace sheet

/// The height of sheet::kLineHeightSample in the font selected on `dc`.
int MeasureLineHeight(const platform::ui::DC& dc);

// ---- What a drawing takes, and its scale --------------------------------------------------------
// Every drawing of the sheet is scaled to hold all it draws within its box: a bar that runs past
// the girder's end over a pier, a row of bars wider than the section, a girder short and deep.

/// What a drawing takes along one direction, in: from its lowest to its highest value, with 0 (a
/// girder's left end or bottom, a section's centre line) always among them.
struct Extent {
    double low = 0.0;
    double high = 0.0;
    /// Takes `v` in; a value that is not finite takes nothing.
    void Take(double v);
    double Size() const { return high - low; }
    /// The size of a drawing centred on 0 that holds the extent: twice its farther end.
    double CentredSize() const;
};

/// What a drawing takes across and up, in.
struct DrawingExtent {
    Extent across;
    Extent up;
    void Take(double x, double y) {
        across.Take(x);
        up.Take(y);
    }
    /// A circle of radius `r` about (x, y).
    void TakeCircle(double x, double y, double r);
    /// The points of an outline.
    void TakeOutline(const double (*points)[kPointValueCount], int count);
};

/// Where an elevation of the girder goes in its drawing box: the girder's left end at x = X, its
/// bottom at y = Y, `s` logical units to the inch.
struct ElevationPlace {
    int X = 15;
    int Y = 0;
    double s = 1.0;
    /// The sheet's x of a point `ft` along the girder from its left end.
    int AtFeet(double ft) const { return platform::ui::ToLogical(s * ft * 12.0) + X; }
    /// The sheet's y of a point `in` above the girder's bottom.
    int AtHeight(double in) const { return platform::ui::ToLogical(s * in) + Y; }
};

/// An elevation to place: its drawing box and what it draws, across in along the girder from its
/// left end and up in above its bottom.
struct ElevationToPlace {
    platform::ui::Rect box;
    DrawingExtent extent;
};

/// The places of elevations of one girder in their boxes, read against one another: one scale
/// and one x of the girder's left end for all, so that a station stands at the same x in each.
/// The scale is the largest at which each box holds, in its room, all that any of them draws
/// along the girder and all that it draws itself up: 705 units across from 5 inside the box's
/// left edge, and up from the base line 30 units above its foot (over its caption) to 5 inside
/// its top. The lowest of them all along the girder ends at the room's left edge, and each one's
/// lowest up on its base line.
std::vector<ElevationPlace> PlaceElevations(const std::vector<ElevationToPlace>& elevations);

// ---- The sheet's elevations of the girder ------------------------------------------------------
// The sheet draws the girder in elevation with the strands' centroid (page 2), with the shear
// reinforcement's zones and with the longitudinal bars (page 3), and with the tendons (page 4,
// post-tensioned girders only). They are placed together (PlaceElevations) when a drawing is
// prepared, whatever pages it then draws.

enum SheetElevation : int {
    kElevationStrandProfile = 0,  ///< "Beam Elevation - Pattern Profile", page 2
    kElevationShearZones = 1,     ///< the stirrup layout or shear steel layout, page 3
    kElevationRebar = 2,          ///< "Beam Elevation - Longitudinal Rebar", page 3
    kElevationTendons = 3,        ///< "Beam Elevation - Post-Tensioning", page 4
};
inline constexpr int kSheetElevationCount = 4;

/// The drawing box of elevation `which` on its page, of page offset K.
platform::ui::Rect ElevationBox(int which, int K);
/// Whether the design's sheet draws elevation `which`: the tendons' with post-tensioning only.
bool DrawsElevation(const CKordelDoc& doc, int which);
/// All that elevation `which` draws of the design: the girder (with its haunch and deck where
/// the elevation shows them), its closure pours, and the strands' centroid, every bar its whole
/// length (a deck bar that runs on over a pier past the girder's end among them) or each tendon
/// over its length.
DrawingExtent ElevationExtent(const CKordelDoc& doc, int which);

/// Height of the girder with its haunch and deck, in.
double DeckTop(const CKordelDoc& doc);
/// The deck bars the sheet draws: those of a composite deck, none without one.
int DeckBarsDrawn(const CKordelDoc& doc);
/// A tendon's length, ft: from its start to its end.
double TendonLength(const PostTensioningTendon& tendon);

// ---- What one drawing prepares ---------------------------------------------------------------

/// The state of one drawing of the sheet, prepared before its pages and kept for that drawing
/// only: the unit table, the line height, the end outline, the span data and the debonding
/// symbols.
struct SheetDrawing {
    SheetDrawing(const CKordelDoc& doc, const double (&factors)[kUnitSlotCount],
                 const std::string (&labels)[kUnitSlotCount]);

    const CKordelDoc& doc;
    const double (&unitFactor)[kUnitSlotCount];
    const std::string (&unitLabel)[kUnitSlotCount];
    int h = 0;  ///< line height of the large font, logical units

    /// Two copies of the debonding symbols: the end and mid views with the end table, and the
    /// mid table.
    std::string symbols = sheet::kDebondSymbols;
    std::string midTableSymbols = sheet::kDebondSymbols;

    /// The girder outline at its end: the end-block outline when end blocks are included,
    /// otherwise the document's outline.
    double endOutline[kMaxOutlinePoints][kPointValueCount] = {};
    int endOutlineCount = 0;

    /// Per span 1 to m_nSpans: span length, girder length, left girder offset and the left and
    /// right pad offsets, ft.
    double spanLength[kMaxSpanSlots] = {};
    double girderLength[kMaxSpanSlots] = {};
    double girderOffset[kMaxSpanSlots] = {};
    double padOffsetLeft[kMaxSpanSlots] = {};
    double padOffsetRight[kMaxSpanSlots] = {};

    /// Width of the framing plan, in: beams times spacing, or 1.5 outline widths when that is 0.
    double planWidth = 0.0;

    /// The places of the elevations the sheet draws, for a page offset of 0 (PlaceElevations).
    ElevationPlace elevations[kSheetElevationCount];
    /// The place of elevation `which` on its page, of page offset K.
    ElevationPlace Elevation(int which, int K) const;

    double Factor(int slot) const { return unitFactor[slot]; }
    const std::string& Label(int slot) const { return unitLabel[slot]; }
    bool Metric() const;
};

/// The width of a section's outline (the design's own, or one a dialog shows): its largest x
/// less its smallest, in.
double OutlineWidth(const SectionModel& section);

// ---- Shared drawing elements -------------------------------------------------------------------

/// A drawing box: the rectangle in the grey pen and the white brush, and its caption in the large
/// font centred at `caption`. The black pen is selected afterwards and the alignment is left.
void DrawBox(platform::ui::DC& dc, const platform::ui::Rect& box, const std::string& title,
             platform::ui::Point caption);

/// An outline's points in inches as a polyline at origin (X, Y), scale `s` (logical units per
/// inch): a move to the first point, then a line to each next one, and back to the first where
/// the last point does not repeat it (the outline is closed either way).
void DrawOutlinePolyline(platform::ui::DC& dc, const double (*points)[kPointValueCount], int count,
                         int X, int Y, double s);

/// The section outline at (X, Y), scale `s`: `outline` (the document's or the end outline),
/// then, unless `withoutVoids`, the polygonal void and each circular void filled with the white
/// brush.
void DrawSectionOutline(platform::ui::DC& dc, const CKordelDoc& doc,
                        const double (*outline)[kPointValueCount], int count, int X, int Y,
                        double s, bool withoutVoids = false);
/// The same with the document's own outline and its voids.
void DrawSectionOutline(platform::ui::DC& dc, const CKordelDoc& doc, int X, int Y, double s);

/// The radius of a strand dot, in: half of its 0.9 in diameter.
inline constexpr double kStrandDotRadius = 0.45;

/// A strand dot of 0.9 in diameter around (x, y) in, filled blue; with `pair` a second dot at -x.
void DrawStrandDot(platform::ui::DC& dc, double x, double y, int X, int Y, double s, bool pair);

/// The beam elevation at its place: the girder length by the section height, black pen.
void DrawBeamElevation(platform::ui::DC& dc, const CKordelDoc& doc, const ElevationPlace& at);

/// A closure pour of a spliced girder: where it starts, in from the girder's left end (where the
/// segments and pours before it end, summed in single precision), and its length, in.
struct ClosurePour {
    double at = 0.0;
    double length = 0.0;
};
/// The closure pours of a spliced girder, one after each segment but the last.
std::vector<ClosurePour> ClosurePours(const CKordelDoc& doc);
/// The closure pours along the girder, which segments longer than the girder put past its end.
void TakeClosurePours(DrawingExtent& extent, const CKordelDoc& doc);

/// The closure pours of a spliced girder along its elevation at its place, in the grey brush.
void DrawClosurePours(platform::ui::DC& dc, const CKordelDoc& doc, const ElevationPlace& place);

/// A table frame: the rectangle in the black pen and the white brush.
void DrawTableFrame(platform::ui::DC& dc, const platform::ui::Rect& frame);

/// A rule of a table: one segment in the pen selected.
void DrawRule(platform::ui::DC& dc, platform::ui::Point from, platform::ui::Point to);

/// The usual pitch of a table's rows, logical units: `share` of the line height `h` (1, or 0.9
/// for the tables set closer), and never less than the large font's character height, so that
/// no row's letters reach into the next one's where a device measures its lines little taller
/// than the font (a sheet shrunk to fit the paper).
int TableRowPitch(double share, int h);

/// The pitch of a table's rows, logical units: the usual one (TableRowPitch of `share` and `h`),
/// or closer where `rows` rows of text `h` high, the first one's top at y = `firstRow`, would not
/// otherwise end 2 units clear of the frame's foot at y = `bottom`, so that every row the frame is
/// made for stays within it.
int RowPitch(double share, int h, int firstRow, int bottom, int rows);

/// `text` centred at `at` (top-aligned); the alignment is left afterwards.
void DrawCentredText(platform::ui::DC& dc, platform::ui::Point at, const std::string& text);

/// The larger scale that keeps `a` within `roomA` and `b` within `roomB` logical units: the
/// smaller of the two ratios. A size of nothing does not limit the scale (with both of nothing
/// it is 1), so a degenerate design draws at a finite scale.
double FitScale(double roomA, double a, double roomB, double b);

/// The scale of a section view centred on its centre line that fits `extent` into `width` by
/// `height` logical units: the smaller of width / (its centred size across) and height / (its
/// size up), each taken from 0 (see FitScale).
double SectionScale(const DrawingExtent& extent, double width, double height);

// ---- The sheet's pages and its debonding tables -------------------------------------------------

/// The distance between the pages of the sheet as one drawing: page p's content lies from
/// y = K - (p - 1) x 1005 down.
inline constexpr int kSheetPagePitch = 1005;

/// The rows of each debonding table on page 2; the lengths after them go on to a page of their
/// own (DebondContinuedPage).
inline constexpr int kDebondTableRows = 11;

/// The distinct debond lengths of the strand groups in their order, ft: each non-zero length
/// (value `which` of a group: kGroupDebondEnd or kGroupDebondMid) that differs from the last one
/// listed. The k-th entry (from 0) carries the debonding symbol at place k.
std::vector<double> DebondTableLengths(const CKordelDoc& doc, int which);

/// The page the debonding tables go on to where either lists more than kDebondTableRows
/// lengths: the last of the sheet, after the tendons' page of a post-tensioned girder or else
/// after page 3; 0 where both end on page 2.
int DebondContinuedPage(const CKordelDoc& doc);

/// The pages of the design's sheet: three, the tendons' fourth of a post-tensioned girder, and
/// the page the debonding tables go on to.
int SheetPageCount(const CKordelDoc& doc);

/// The debonding symbol at place `n` (from 0) of `symbols`: its character there, and past its
/// end a pair of characters (the (n / size)-th, then the (n % size)-th) so that every place has
/// a symbol of its own.
std::string DebondSymbol(const std::string& symbols, int n);

}  // namespace kordel
