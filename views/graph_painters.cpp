/*
 * Draws the graph blocks of the graph view: stress, handling-stress, moment and shear plots, each
 * in its own grey panel with axes, scale labels, series, a legend and a text block of ranges. Each
 * public Draw function follows the same path. It builds the drawn points with GraphPoints and
 * converts its own copies of the series and limits to the shown units. It then opens a GraphBlock,
 * which saves the pen, brush and font, paints the panel, and restores them when the function
 * returns. The vertical scale comes from the drawn points only, and that one scale and zero line
 * place every tick, label, series and allowable line.
 */
#include "views/graph_painters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "document/model_limits.h"
#include "document/results_stations.h"
#include "document/unit_conversions.h"
#include "drawing/drawing_style.h"
#include "drawing/sheet_elements.h"
#include "engine/core/moment_sign.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

namespace {

// Starting value for a running minimum; its negation starts a running maximum, so the first drawn
// value replaces both.
constexpr double kNoSmallest = 999999.9;

const Pen kAxisPen{PenStyle::Solid, 2, kBlack};
const Pen kBlueSolid{PenStyle::Solid, 1, {0, 0, 192}};
const Pen kBlueDotted{PenStyle::Dot, 1, {0, 0, 192}};
const Pen kMagentaSolid{PenStyle::Solid, 1, {255, 0, 255}};
const Pen kMagentaDotted{PenStyle::Dot, 1, {255, 0, 255}};
const Pen kRedDashed{PenStyle::Dash, 0, {255, 0, 0}};
const Pen kGreen{PenStyle::Solid, 0, {0, 146, 64}};
const Brush kPanelBrush{BrushStyle::Solid, {232, 232, 232}};

/// The plot area's horizontal extent from the block's x.
constexpr int kPlotLeft = 40;
// The plot is 550 units wide, so the ten tenth-span ticks fall 55 units apart and the hundredth
// points 5.5 apart.
constexpr int kPlotRight = 590;

/// A working copy of a series, converted to the shown units.
struct Copy {
    // Sized for every analysis station and indexed like the source series, so a Copy's v can be
    // passed wherever a GraphSeries is expected.
    double v[kStationCount];
    // Each value is multiplied by factor, which is 1.0 for US units; the caller's series is only
    // read.
    Copy(const GraphSeries& source, double factor) {
        for (int i = 0; i < kStationCount; ++i) v[i] = source[i] * factor;
    }
};

/// The plot area's width, units.
constexpr int kPlotWidth = kPlotRight - kPlotLeft;
/// Units between two hundredth points.
constexpr double kHundredthStep = kPlotWidth / 100.0;
/// The gap kept between two labels of a vertical axis, units.
constexpr int kLabelGap = 2;

// Maps a value to a y: its scaled height, plus 0.5, goes through ToLogical and is offset from the
// zero line. Since y grows upward in LoEnglish, positive values land above zeroY.
int ValueY(double v, double scale, int zeroY) {
    return ToLogical(v * scale + 0.5) + zeroY;
}

void Line(DC& dc, Point from, Point to) {
    dc.MoveTo(from);
    dc.LineTo(to);
}

void Text(DC& dc, int x, int y, const std::string& text) {
    dc.TextOut({x, y}, WithoutNegativeZeros(text));
}

/// The right end of a left-axis label: clear of the tick marks (from the plot's left edge less 3)
/// and of the axis line, however many digits the label has.
constexpr int kAxisLabelRight = kPlotLeft - 5;
/// The room of a left-axis label, from just inside the grey panel's edge to kAxisLabelRight.
constexpr int kAxisLabelRoom = kAxisLabelRight - 2;

/// One label of a left axis: its tick's y and its text.
struct AxisLabel {
    // The y the label is centred on, in the same coordinates as the tick drawn there.
    int tickY = 0;
    std::string text;
};

/// The labels of a block's left axis, without the blanks before them, each ending at
/// kAxisLabelRight from the block's x and centred on its tick, in the axis font, or in a smaller
/// one when the widest label would not fit in the panel beside the axis ("-25000").
void LeftAxisLabels(DC& dc, int x, std::vector<AxisLabel> labels) {
    // A local copy of the axis font, so shrinking it here leaves drawing::kAxisFont unchanged for
    // everything else.
    Font font = drawing::kAxisFont;
    dc.SelectFont(font);
    int widest = 0;
    for (AxisLabel& label : labels) {
        // Leading blanks from the %7.0f and %5.2f formats are cut before measuring, so the right
        // alignment at kAxisLabelRight places the text, not the padding.
        label.text.erase(0, label.text.find_first_not_of(' '));
        widest = std::max(widest, dc.GetTextExtent(WithoutNegativeZeros(label.text)).cx);
    }
    // The height is stored negative, so the size is its negation. It shrinks in proportion to the
    // overflow, never below 1: a size of 10 with a widest label of 44 against a room of 33 becomes
    // 10 * 33 / 44 = 7 after integer division.
    if (widest > kAxisLabelRoom) {
        const int size = -font.height;
        font.height = -std::max(1, size * kAxisLabelRoom / widest);
        dc.SelectFont(font);
    }
    // With top alignment and y growing upward, a top half a text height above the tick centres the
    // label on it.
    const int half = dc.GetTextExtent("0").cy / 2;
    const unsigned previous = dc.SetTextAlign(kAlignRight | kAlignTop);
    for (const AxisLabel& label : labels) {
        Text(dc, x + kAxisLabelRight, label.tickY + half, label.text);
    }
    // The alignment and the full-size axis font are put back, because callers go on drawing
    // legends and text in them.
    dc.SetTextAlign(previous);
    dc.SelectFont(drawing::kAxisFont);
}

/// Smallest and largest of a series over the drawn points.
void Range(const double* v, const std::vector<GraphPoint>& points, double& smallest,
           double& largest) {
    // Only the drawn points are scanned, so undrawn stations never widen the range; with no points
    // the bounds come back unchanged.
    for (const GraphPoint& p : points) {
        smallest = std::min(smallest, v[p.station]);
        largest = std::max(largest, v[p.station]);
    }
}

// From the sentinel starts, an empty point list would give 999999.9; GraphPoints always returns at
// least the 101 hundredth points.
double LargestMagnitude(const double* v, const std::vector<GraphPoint>& points) {
    double smallest = kNoSmallest;
    double largest = -kNoSmallest;
    Range(v, points, smallest, largest);
    return std::max(std::fabs(smallest), std::fabs(largest));
}

/// The painter's drawing objects and the state it restores, and what every block shares: the
/// panel, the bottom ticks and labels, and the series lines.
class GraphBlock {
  public:
    // Sets LoEnglish and left-top alignment, writes the title (if any) at the block's top-left,
    // then paints the grey panel, 715 by 240 units, from 20 to 260 below the top. The saved brush
    // is reselected at once, so later rectangles such as the legend frame are not filled with the
    // panel's grey. h is measured in the axis font.
    GraphBlock(DC& dc, int x, int y, const std::string* title) : m_dc(dc), m_x(x), m_y(y) {
        m_previousPen = dc.GetPen();
        m_previousBrush = dc.GetBrush();
        m_previousFont = dc.GetFont();
        dc.SetMapMode(MapMode::LoEnglish);
        dc.SetTextAlign(kAlignLeft | kAlignTop);
        dc.SelectFont(drawing::kBodyFont);
        if (title) Text(dc, x, y, *title);
        dc.SetBkMode(BkMode::Transparent);
        dc.SelectPen(drawing::kBlackPen);
        dc.SelectBrush(kPanelBrush);
        dc.Rectangle({x, y - 20, x + 715, y - 260});
        dc.SelectBrush(m_previousBrush);
        dc.SelectFont(drawing::kAxisFont);
        h = MeasureLineHeight(dc);
    }
    // Only pen, brush and font are restored; map mode, text alignment and background mode stay as
    // the block set them.
    ~GraphBlock() {
        m_dc.SelectPen(m_previousPen);
        m_dc.SelectBrush(m_previousBrush);
        m_dc.SelectFont(m_previousFont);
    }
    // The block restores the DC's state once, in its destructor, so it cannot be copied.
    GraphBlock(const GraphBlock&) = delete;
    GraphBlock& operator=(const GraphBlock&) = delete;

    /// The eleven ticks along the bottom, their "0.0L" to "1.0L" labels at `labelDrop` below the
    /// block's top, and the bottom line unless the zero line takes its place.
    void BottomScale(int labelDrop, bool bottomLine) {
        m_dc.SelectPen(drawing::kBlackPen);
        m_dc.SelectFont(drawing::kAxisFont);
        for (int t = 0; t <= 10; ++t) {
            // Ticks run every 55 units from the left axis (t = 0) to the right axis (t = 10, at 40
            // + 550 = 590); each label starts 5 units left of its tick.
            const int tx = m_x + kPlotLeft + 55 * t;
            Line(m_dc, {tx, m_y - 243}, {tx, m_y - 246});
            Text(m_dc, m_x + 55 * t + 35, m_y - labelDrop, Format("%3.1fL", t / 10.0));
        }
        if (bottomLine) Line(m_dc, {m_x + kPlotLeft, m_y - 243}, {m_x + kPlotRight, m_y - 243});
    }

    /// Both vertical axes with the axis pen, and ticks at the `ys` with the frame pen.
    void Axes(const std::vector<int>& ys) {
        // Both axes span from 30 to 240 below the top, the plot's 210-unit height. Left-axis ticks
        // run from 37 to 40 and end on the axis; right-axis ticks run from 590 to 593, toward the
        // legend side.
        for (int axis : {kPlotLeft, kPlotRight}) {
            m_dc.SelectPen(kAxisPen);
            Line(m_dc, {m_x + axis, m_y - 30}, {m_x + axis, m_y - 240});
            m_dc.SelectPen(drawing::kBlackPen);
            const int from = axis == kPlotLeft ? m_x + 37 : m_x + kPlotRight;
            for (int ty : ys) Line(m_dc, {from, ty}, {from + 3, ty});
        }
    }

    /// A series from the zero line through its points.
    void Series(const double* v, const std::vector<GraphPoint>& points, double scale, int zeroY,
                const Pen& pen) {
        m_dc.SelectPen(pen);
        std::vector<Point> line;
        line.reserve(points.size() + 1);
        // The line opens on the zero line at the left axis, so the first point (station 0, offset
        // 0) is reached by a vertical stroke from zero.
        line.push_back({m_x + kPlotLeft, zeroY});
        for (const GraphPoint& p : points) {
            line.push_back({m_x + kPlotLeft + p.offset, ValueY(v[p.station], scale, zeroY)});
        }
        m_dc.Polyline(line);
    }

    /// A legend entry: a sample line at `lineY` and its label 5 units above it.
    void LegendEntry(const Pen& pen, int lineY, int from, int to, int labelX,
                     const std::string& label) {
        m_dc.SelectPen(pen);
        Line(m_dc, {m_x + from, m_y - lineY}, {m_x + to, m_y - lineY});
        Text(m_dc, m_x + labelX, m_y - lineY + 5, label);
    }

    // The frame spans 600 to 705 across, from 30 below the top down to `bottom`, which each caller
    // sizes to its number of legend entries.
    void LegendFrame(int bottom) {
        m_dc.SelectPen(drawing::kBlackPen);
        m_dc.Rectangle({m_x + 600, m_y - 30, m_x + 705, m_y - bottom});
    }

    /// The text block's lines from `start` below the top, one step apart; a line starting with
    /// a blank is a value (indented), an empty line is one more step.
    void TextBlock(int start, const std::vector<std::string>& lines) {
        m_dc.SelectFont(drawing::kAxisFont);
        int ty = m_y - start;
        for (const std::string& line : lines) {
            if (line.empty()) {
                ty -= h;
                continue;
            }
            // Values sit 10 units right of headings, and the marker blank itself is not printed.
            const bool value = line[0] == ' ';
            Text(m_dc, m_x + (value ? 610 : 600), ty, value ? line.substr(1) : line);
            ty -= h;
        }
    }

    DC& dc() { return m_dc; }
    // The axis font's line height, measured in the constructor; TextBlock steps by it.
    int h = 0;

  private:
    DC& m_dc;
    int m_x;
    int m_y;
    Pen m_previousPen;
    Brush m_previousBrush;
    Font m_previousFont;
};

/// The stress scale's axes, zero line, and the labels of StressAxisLabels with their ticks.
void StressFrame(GraphBlock& block, DC& dc, int x, const StressGraphScale& s) {
    // The zero line gets the heavy axis pen, with small ticks 2 units either side of it at each
    // tenth of the span.
    dc.SelectPen(kAxisPen);
    Line(dc, {x + kPlotLeft, s.zeroY}, {x + kPlotRight, s.zeroY});
    dc.SelectPen(drawing::kBlackPen);
    for (int t = 0; t <= 10; ++t) {
        const int tx = x + kPlotLeft + 55 * t;
        Line(dc, {tx, s.zeroY - 2}, {tx, s.zeroY + 2});
    }
    dc.SelectFont(drawing::kAxisFont);
    // Label spacing is worked out from the axis font's height of "0.00", the font the labels start
    // in before any shrinking.
    const std::vector<double> labels = StressAxisLabels(s, dc.GetTextExtent("0.00").cy);
    std::vector<int> ticks;
    // Each label's tick and text use the same y from ValueY, so the text is centred on the tick
    // drawn on both axes.
    for (double v : labels) ticks.push_back(ValueY(v, s.scale, s.zeroY));
    block.Axes(ticks);
    std::vector<AxisLabel> texts;
    for (size_t k = 0; k < labels.size(); ++k) {
        texts.push_back({ticks[k], Format("%5.2f", labels[k])});
    }
    LeftAxisLabels(dc, x, std::move(texts));
}

// ComputeStressScale has already stretched the axis so that the compression allowable lies at or
// below the top and the tension allowable at or above the bottom; both lines therefore fall inside
// the plot.
void AllowableLines(DC& dc, int x, const StressGraphScale& s, double tension, double compression) {
    dc.SelectPen(kRedDashed);
    for (double allowable : {compression, tension}) {
        const int ay = ToLogical(s.scale * allowable) + s.zeroY;
        Line(dc, {x + kPlotLeft, ay}, {x + kPlotRight, ay});
    }
}

// min and max are the series' own range, before the allowables stretched the axis; the allowables
// are printed as passed, already converted.
std::vector<std::string> StressTextBlock(bool metric, const StressGraphScale& s, double tension,
                                         double compression) {
    return {metric ? "Stress Range,MPa:" : "Stress Range,ksi:",
            Format(" min = %6.3f", s.smallest),
            Format(" max = %6.3f", s.largest),
            metric ? "Allowables,MPa:" : "Allowables,ksi:",
            Format(" tens = %6.3f", tension),
            Format(" comp = %6.3f", compression),
            "",
            "Sign Convention:",
            " + = compression",
            " - = tension"};
}

}  // namespace

// Each point carries its x in feet for sorting. The span length is the right-bearing station's x.
// A special station is skipped when it is a hundredth point or past the last station, when it
// repeats, or when the span is not positive (NaN included). With a span of 100 ft, a station at
// 37.3 ft gets 550 * 0.373 + 0.5 = 205.65, truncated to offset 205.
std::vector<GraphPoint> GraphPoints(const GraphSeries& stationX, std::span<const int> checked) {
    struct Placed {
        GraphPoint point;
        double x;  ///< ft along the span, within it
    };
    const double span = stationX[kStationRightBearing];  // ft
    std::vector<Placed> placed;
    placed.reserve(kGraphPoints + checked.size());
    for (int i = 0; i < kGraphPoints; ++i) {
        // Point i sits at 5.5 * i rounded, so point 100 lands exactly on the right axis at 550.
        placed.push_back({{i, static_cast<int>(kHundredthStep * i + 0.5)}, stationX[i]});
    }
    std::vector<int> taken;
    for (const int station : checked) {
        if (station < kGraphPoints || station >= kStationCount || !(span > 0.0)) continue;
        if (std::find(taken.begin(), taken.end(), station) != taken.end()) continue;
        taken.push_back(station);
        // Clamping keeps a station lying before the start or past the right bearing on the nearer
        // plot edge.
        const double x = std::clamp(stationX[station], 0.0, span);
        placed.push_back({{station, static_cast<int>(kPlotWidth * (x / span) + 0.5)}, x});
    }
    // The hundredth points come first, so a special station at the same place follows them.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.x < b.x; });
    std::vector<GraphPoint> points;
    points.reserve(placed.size());
    for (const Placed& p : placed) points.push_back(p.point);
    return points;
}

// The scale covers every series passed together, so all the curves and both allowables fit in one
// frame.
StressGraphScale ComputeStressScale(const double* const* series, int count,
                                    const std::vector<GraphPoint>& points, double tension,
                                    double compression, int y) {
    StressGraphScale s;
    s.smallest = kNoSmallest;
    s.largest = -kNoSmallest;
    for (int k = 0; k < count; ++k) Range(series[k], points, s.smallest, s.largest);
    double top = std::max(s.largest, compression);
    const double f = std::floor(top);
    // Rounds up to a half or a whole unit: 2.3 and 2.0 give 2.5; 2.5 and 2.7 give 3.0. The bottom
    // is floored to a tenth, so -0.43 gives -0.5.
    top = top - f < 0.5 ? f + 0.5 : f + 1.0;
    const double bottom = std::floor(std::min(s.smallest, tension) * 10.0) / 10.0;
    s.top = top;
    s.bottom = bottom;
    // The top always ends strictly above the largest value and the bottom at or below the
    // smallest, so top - bottom is positive whenever points exist. With top 2.5 and bottom -0.5
    // the 210-unit plot gives scale 70, above 175 and below 35.
    s.scale = 210.0 / (top - bottom);
    s.above = 210.0 * top / (top - bottom);
    s.below = 210.0 - s.above;
    // Counts down from the block top: 30 units to the plot top, then `above` units (truncated) to
    // zero; in the example zeroY is y - 205.
    s.zeroY = y - static_cast<int>(s.above) - 30;
    return s;
}

std::vector<double> StressAxisLabels(const StressGraphScale& s, double labelHeight) {
    // The step: 1, 2, 2.5 or 5 times a power of ten, the smallest that puts two label heights
    // between labels; an end of the axis is labelled when it clears its neighbour.
    const double spacing = 2.0 * labelHeight;
    // A label height plus the gap, converted to value units: the least distance an axis end must
    // keep from its neighbour to get a label of its own.
    const double room = (labelHeight + kLabelGap) / s.scale;
    double step = 0.0;
    for (double decade = 0.01; step == 0.0 && decade < 1e7; decade *= 10.0) {
        for (const double m : {1.0, 2.0, 2.5, 5.0}) {
            // Labels show two decimals: a step of 0.025 would print rounded.
            if (decade < 0.1 && m == 2.5) continue;
            // For example, at scale 70 with labels 10 units tall the spacing is 20. Steps of 0.1,
            // 0.2 and 0.25 give 7, 14 and 17.5 units, and 0.5 gives 35, so the step is 0.5.
            if (m * decade * s.scale >= spacing) {
                step = m * decade;
                break;
            }
        }
    }
    std::vector<double> labels;
    // When no step reaches the spacing, the axis gets a single label at 0.
    if (step == 0.0) return {0.0};
    // The 1e-9 slack keeps an end that is an exact multiple but computed a hair off inside the
    // range; with bottom -0.5, top 2.5 and step 0.5, k runs from -1 to 5.
    const long first = std::lround(std::ceil(s.bottom / step - 1e-9));
    const long last = std::lround(std::floor(s.top / step + 1e-9));
    // An exact zero is written as 0.0, so no -0.0 reaches the format.
    for (long k = first; k <= last; ++k) labels.push_back(k * step == 0.0 ? 0.0 : k * step);
    // The ends of the axis, where they keep clear of the labels next to them.
    if (labels.empty() || labels.front() - s.bottom >= room)
        labels.insert(labels.begin(), s.bottom);
    // In the example both ends are multiples, 0 away from the nearest label, so neither is added
    // again. When no multiple fell in range, the bottom alone was inserted above, and the top
    // follows here if it clears it.
    if (s.top - labels.back() >= room) labels.push_back(s.top);
    return labels;
}

// The result is always strictly above: 1234 gives 1500 and 1500 gives 2000.
double MomentGraphHalfHeight(double largest) {
    return (std::floor(largest / 500.0) + 1.0) * 500.0;
}

// The result is always strictly above: 250 gives 300 and 300 gives 400.
double ShearGraphTop(double largest) {
    return (std::floor(largest / 100.0) + 1.0) * 100.0;
}

// Only the hundredth points take part. A later equal ratio does not replace an earlier one, so the
// first station along the span wins ties. The ratio is unit-free, so converted copies of both
// series give the same result; the position is read from stationX in feet.
StrengthRatio SmallestStrengthRatio(const GraphSeries& mu, const GraphSeries& phiMn,
                                    const GraphSeries& stationX) {
    StrengthRatio r;
    for (int i = 0; i < kGraphPoints; ++i) {
        // A moment of no size (round-off of either sign) asks nothing of the section.
        if (!IsHogging(mu[i]) && !IsSagging(mu[i])) continue;
        const double ratio = phiMn[i] / mu[i];
        if (ratio < r.ratio) {
            r.ratio = ratio;
            r.position = stationX[i];
        }
    }
    return r;
}

void DrawStressGraph(DC& dc, int x, int y, const std::string& title, const GraphSeries& bottom,
                     const GraphSeries& top, const GraphSeries& stationX,
                     std::span<const int> checked, int units, double tension, double compression) {
    // The checked special stations are included, so the values the tables print at them lie on the
    // curves.
    const std::vector<GraphPoint> points = GraphPoints(stationX, checked);
    const bool metric = units != kUnitsUS;
    const double factor = metric ? kKsiToMpa : 1.0;
    const Copy b(bottom, factor), t(top, factor);
    // The allowables take the same factor as the series, so the red lines, the scale and the text
    // block all agree.
    tension *= factor;
    compression *= factor;

    // The block saves the pen, brush and font and paints the panel; its destructor restores them
    // when this function returns.
    GraphBlock block(dc, x, y, &title);
    block.BottomScale(246, true);
    const double* series[] = {b.v, t.v};
    const StressGraphScale s = ComputeStressScale(series, 2, points, tension, compression, y);
    StressFrame(block, dc, x, s);
    block.Series(b.v, points, s.scale, s.zeroY, kBlueSolid);
    block.Series(t.v, points, s.scale, s.zeroY, kMagentaDotted);
    AllowableLines(dc, x, s, tension, compression);

    // Three legend entries, 10 units apart, fit in a frame ending at 70; the text block then
    // starts at 80.
    block.LegendFrame(70);
    dc.SelectFont(drawing::kAxisFont);
    block.LegendEntry(kMagentaDotted, 40, 605, 640, 645, "Top beam");
    block.LegendEntry(kBlueSolid, 50, 605, 640, 645, "Bot beam");
    block.LegendEntry(kRedDashed, 60, 605, 640, 645, "Allowable");
    block.TextBlock(80, StressTextBlock(metric, s, tension, compression));
}

void DrawHandlingStressGraph(DC& dc, int x, int y, const GraphSeries& topDown,
                             const GraphSeries& bottomDown, const GraphSeries& topUp,
                             const GraphSeries& bottomUp, const GraphSeries& stationX,
                             std::span<const int> checked, int units, double tension,
                             double compression) {
    const std::vector<GraphPoint> points = GraphPoints(stationX, checked);
    const bool metric = units != kUnitsUS;
    const double factor = metric ? kKsiToMpa : 1.0;
    const Copy td(topDown, factor), bd(bottomDown, factor), tu(topUp, factor), bu(bottomUp, factor);
    tension *= factor;
    compression *= factor;

    // No title: the view writes the combo line at y itself, where GraphBlock would otherwise put
    // one.
    GraphBlock block(dc, x, y, nullptr);
    block.BottomScale(246, true);
    const double* series[] = {td.v, bd.v, tu.v, bu.v};
    const StressGraphScale s = ComputeStressScale(series, 4, points, tension, compression, y);
    StressFrame(block, dc, x, s);
    block.Series(td.v, points, s.scale, s.zeroY, kBlueSolid);
    block.Series(bd.v, points, s.scale, s.zeroY, kBlueDotted);
    block.Series(tu.v, points, s.scale, s.zeroY, kMagentaSolid);
    block.Series(bu.v, points, s.scale, s.zeroY, kMagentaDotted);
    AllowableLines(dc, x, s, tension, compression);

    // Five entries need a frame ending at 90, so the text block starts lower, at 95.
    block.LegendFrame(90);
    dc.SelectFont(drawing::kAxisFont);
    block.LegendEntry(kBlueSolid, 40, 605, 620, 625, "+Impact Ft");
    block.LegendEntry(kBlueDotted, 50, 605, 620, 625, "+Impact Fb");
    block.LegendEntry(kMagentaSolid, 60, 605, 620, 625, "-Impact Ft");
    block.LegendEntry(kMagentaDotted, 70, 605, 620, 625, "-Impact Fb");
    block.LegendEntry(kRedDashed, 80, 605, 620, 625, "Allowable");
    block.TextBlock(95, StressTextBlock(metric, s, tension, compression));
}

void DrawMomentGraph(DC& dc, int x, int y, const std::string& title, const GraphSeries& mu,
                     const GraphSeries& phiMn, const GraphSeries& muStrengthII,
                     const GraphSeries& stationX, int units, double designSpan,
                     bool withStrengthII) {
    const bool metric = units != kUnitsUS;
    const double factor = metric ? kKipFtToKnM : 1.0;
    // Strength II values are converted only when they are drawn; otherwise m2 is never read for
    // scale, lines or text.
    const Copy m(mu, factor), r(phiMn, factor), m2(muStrengthII, withStrengthII ? factor : 1.0);
    // The report's flexure tables print hundredth points only.
    const std::vector<GraphPoint> points = GraphPoints(stationX, {});

    GraphBlock block(dc, x, y, &title);
    std::vector<int> ticks;
    // Eleven ticks 21 units apart cover the 210-unit axis; the middle one (t = 5) lands on the
    // zero line at y - 135, which splits the plot into 105 units for each sign.
    for (int t = 0; t <= 10; ++t) ticks.push_back(y - 30 - 21 * t);
    block.Axes(ticks);
    dc.SelectPen(kAxisPen);
    Line(dc, {x + kPlotLeft, y - 135}, {x + kPlotRight, y - 135});
    dc.SelectPen(drawing::kBlackPen);
    for (int t = 0; t <= 10; ++t) {
        const int tx = x + kPlotLeft + 55 * t;
        Line(dc, {tx, y - 133}, {tx, y - 137});
    }
    block.BottomScale(245, true);

    double largest = std::max(LargestMagnitude(m.v, points), LargestMagnitude(r.v, points));
    if (withStrengthII) largest = std::max(largest, LargestMagnitude(m2.v, points));
    // A largest magnitude of 1234 gives a half-height of 1500 and a scale of 105 / 1500 = 0.07
    // units per unit of moment. The labels then read 0 to 1500 in steps of 300 above zero and -300
    // to -1500 below, 21 units apart.
    const double half = MomentGraphHalfHeight(largest);
    const int zeroY = y - 135;
    const double scale = 105.0 / half;
    std::vector<AxisLabel> labels;
    // Zero is labelled once here; the loop below starts at 1.
    for (int t = 0; t <= 5; ++t) labels.push_back({zeroY + 21 * t, Format("%7.0f", t * half / 5)});
    for (int t = 1; t <= 5; ++t) labels.push_back({zeroY - 21 * t, Format("%7.0f", -t * half / 5)});
    LeftAxisLabels(dc, x, std::move(labels));

    block.Series(m.v, points, scale, zeroY, kBlueSolid);
    block.Series(r.v, points, scale, zeroY, kMagentaDotted);
    if (withStrengthII) block.Series(m2.v, points, scale, zeroY, kGreen);

    const StrengthRatio ratio = SmallestStrengthRatio(m.v, r.v, stationX);
    if (withStrengthII) {
        block.LegendFrame(70);
        dc.SelectFont(drawing::kAxisFont);
        block.LegendEntry(kBlueSolid, 40, 605, 640, 645, "MuI");
        block.LegendEntry(kGreen, 50, 605, 640, 645, "MuII");
        block.LegendEntry(kMagentaDotted, 60, 605, 640, 645, "phi*Mn");
    } else {
        block.LegendFrame(60);
        dc.SelectFont(drawing::kAxisFont);
        block.LegendEntry(kBlueSolid, 40, 605, 625, 630, "Mu (req'd)");
        block.LegendEntry(kMagentaDotted, 50, 605, 625, 630, "phi*Mn (prov'd)");
    }
    double muMin = kNoSmallest;
    double muMax = -kNoSmallest;
    Range(m.v, points, muMin, muMax);
    // A design span of 0 has no fraction of it to show.
    const double fraction = designSpan != 0.0 ? ratio.position / designSpan : 0.0;
    // Positions are held in feet; the metric text converts with kFtToM, and the L fraction is
    // taken before conversion, so 42.5 ft over a design span of 85 ft prints 0.50L.
    block.TextBlock(
        80, {metric ? "Range,kN-m:" : "Range,k-ft:", Format(" Mu,max = %7.1f", muMax),
             Format(" Mu,min = %7.1f", muMin), "Min. S.F.:", Format(" Mr/Mu = %6.3f", ratio.ratio),
             metric ? Format(" @%6.3f m (%4.2fL)", kFtToM * ratio.position, fraction)
                    : Format(" @%6.3f ft (%4.2fL)", ratio.position, fraction)});
}

void DrawShearGraph(DC& dc, int x, int y, const std::string& title, const GraphSeries& provided,
                    const GraphSeries& vuStrengthI, const GraphSeries& maximum,
                    const GraphSeries& vuStrengthII, const GraphSeries& stationX,
                    std::span<const int> checked, int units, double designSpan,
                    bool withStrengthII) {
    (void)designSpan;
    // The checked stations are included, so the shear tables' values lie on the curves.
    const std::vector<GraphPoint> points = GraphPoints(stationX, checked);
    const bool metric = units != kUnitsUS;
    const double factor = metric ? kKipToKn : 1.0;
    const Copy vr(provided, factor), vu(vuStrengthI, factor), vmax(maximum, factor),
        vu2(vuStrengthII, withStrengthII ? factor : 1.0);

    GraphBlock block(dc, x, y, &title);
    std::vector<int> ticks;
    for (int t = 0; t <= 10; ++t) ticks.push_back(y - 30 - 21 * t);
    block.Axes(ticks);
    dc.SelectPen(drawing::kBlackPen);
    // Shear is plotted up from a zero line at the plot's bottom. That line is drawn here with the
    // frame pen, and BottomScale is told not to draw its own.
    Line(dc, {x + kPlotLeft, y - 240}, {x + kPlotRight, y - 240});
    block.BottomScale(245, false);

    double largest = std::max({LargestMagnitude(vr.v, points), LargestMagnitude(vu.v, points),
                               LargestMagnitude(vmax.v, points)});
    if (withStrengthII) largest = std::max(largest, LargestMagnitude(vu2.v, points));
    // A largest shear of 250 gives a top of 300 and a scale of 0.7 units per unit of shear, with
    // labels every 30 at the 21-unit ticks.
    const double top = ShearGraphTop(largest);
    const int zeroY = y - 240;
    const double scale = 210.0 / top;
    std::vector<AxisLabel> labels;
    for (int t = 0; t <= 10; ++t) labels.push_back({zeroY + 21 * t, Format("%7.0f", t * top / 10)});
    LeftAxisLabels(dc, x, std::move(labels));

    block.Series(vr.v, points, scale, zeroY, kMagentaDotted);
    block.Series(vu.v, points, scale, zeroY, kBlueSolid);
    block.Series(vmax.v, points, scale, zeroY, kRedDashed);
    if (withStrengthII) block.Series(vu2.v, points, scale, zeroY, kGreen);

    // The frame is sized for four entries even when the Strength II entry is left out.
    block.LegendFrame(80);
    dc.SelectFont(drawing::kAxisFont);
    block.LegendEntry(kMagentaDotted, 40, 605, 625, 630, "Vr prov");
    block.LegendEntry(kRedDashed, 50, 605, 625, 630, "Vr max allow");
    block.LegendEntry(kBlueSolid, 60, 605, 625, 630, "Vu Strn LS I");
    if (withStrengthII) block.LegendEntry(kGreen, 70, 605, 625, 630, "Vu Strn LS II");

    double vuMin = kNoSmallest;
    double vuMax = -kNoSmallest;
    Range(vu.v, points, vuMin, vuMax);
    std::vector<std::string> lines{
        metric ? "Ranges,kN:" : "Ranges,kip:", Format(" VuI,max = %6.1f", vuMax),
        Format(" VuI,min = %6.1f", vuMin)};
    if (withStrengthII) {
        double min2 = kNoSmallest;
        double max2 = -kNoSmallest;
        Range(vu2.v, points, min2, max2);
        lines.push_back(Format(" VuII,max = %6.1f", max2));
        lines.push_back(Format(" VuII,min = %6.1f", min2));
    }
    // The text starts at 100, below the legend frame's bottom at 80.
    block.TextBlock(100, lines);
}

}  // namespace kordel
