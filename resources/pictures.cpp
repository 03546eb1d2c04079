// Pictures drawn through the device context (MapMode::Text, pixels): the splash picture, the
// program and document icons, and the tool bar button images. Drawing them keeps them sharp on
// every device and leaves no binary files to maintain.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/version.h"
#include "resources/resources.h"

namespace kordel::res {

using namespace platform::ui;

namespace {

// The sixteen colours of the pictures.
constexpr Colour kNavy = Rgb(0, 0, 128);
// kRed is the dark red (128, 0, 0), while kBlue is full-strength blue; kNavy is the dark blue.
constexpr Colour kTeal = Rgb(0, 128, 128);
constexpr Colour kSilver = Rgb(192, 192, 192);
constexpr Colour kGrey = Rgb(128, 128, 128);
constexpr Colour kYellow = Rgb(255, 255, 0);
constexpr Colour kRed = Rgb(128, 0, 0);
constexpr Colour kGreen = Rgb(0, 128, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);

// PictureSize reports these sizes, and every drawing below assumes its picture starts at 0, 0 with
// these pixel bounds. Both icons share kIconSize.
constexpr Size kSplashSize{520, 250};
constexpr Size kIconSize{32, 32};

/// The I-girder outline of the example designs (x from the centre line, y up, inches).
const std::vector<std::pair<double, double>>& GirderOutline() {
    // The 14 points run from the bottom left, up the left side, across the top at 72 and down the
    // right. The shape is symmetric about x = 0, with a 26-inch bottom flange, a 6-inch web and a
    // 42-inch top flange, 72 inches deep.
    static const std::vector<std::pair<double, double>> kOutline = {
        {-13, 0}, {-13, 6},   {-3, 10.5}, {-3, 64.5}, {-5, 66.5}, {-21, 68.5}, {-21, 72},
        {21, 72}, {21, 68.5}, {5, 66.5},  {3, 64.5},  {3, 10.5},  {13, 6},     {13, 0}};
    return kOutline;
}

/// The girder outline scaled by `scale` pixels per inch, its bottom centre at `base`.
std::vector<Point> GirderPolygon(Point base, double scale) {
    // Device y grows downward, so the outline's y is subtracted from base.y while x is added. For
    // example, on the splash (base 430, 162; scale 1.55) the top-left corner (-21, 72) lands at
    // 430 + ToLogical(-32.55) and 162 - ToLogical(111.6).
    std::vector<Point> pts;
    for (auto [x, y] : GirderOutline()) {
        pts.push_back({base.x + ToLogical(x * scale), base.y - ToLogical(y * scale)});
    }
    return pts;
}

void DrawSplash(DC& dc) {
    // The navy fill covers the whole picture first, and the later white band at 182 paints over
    // its lower part, so this order must stay. Transparent background mode lets the text draw over
    // the navy without a box behind each string.
    dc.FillSolidRect({0, 0, kSplashSize.cx, kSplashSize.cy}, kNavy);
    dc.SetBkMode(BkMode::Transparent);

    // Title and subject.
    dc.SelectFont({"Arial", -64, kFontWeightBold});
    dc.SetTextColour(kWhite);
    dc.TextOut({28, 14}, "Kordel");
    dc.SelectFont({"Arial", -16, kFontWeightNormal});
    dc.SetTextColour(kSilver);
    dc.TextOut({32, 96}, "Precast, prestressed concrete bridge girders");
    dc.TextOut({32, 118}, "AASHTO LRFD and Standard Specifications");
    dc.SelectFont({"Arial", -15, kFontWeightBold});
    dc.SetTextColour(kYellow);
    dc.TextOut({32, 146}, std::string("Version ") + platform::kProgramVersion);

    // A composite I-girder section: deck slab over the girder, strands in the bottom flange.
    const Point base{430, 162};
    const double scale = 1.55;
    dc.SelectPen({PenStyle::Solid, 0, kBlack});
    dc.SelectBrush({BrushStyle::Solid, kGrey});
    // The grey deck slab is 124 pixels wide, centred on base.x. Its bottom edge is at base.y -
    // ToLogical(72 * 1.55), the same height as the girder's top, so it sits on the top flange. It
    // is 13 pixels thick.
    dc.Rectangle({base.x - 62, base.y - ToLogical(72 * scale) - 13, base.x + 62,
                  base.y - ToLogical(72 * scale)});
    dc.SelectBrush({BrushStyle::Solid, kSilver});
    dc.Polygon(GirderPolygon(base, scale));
    dc.SelectBrush({BrushStyle::Solid, kYellow});
    // Two rows of seven strands, 5 pixels apart, are drawn as 4 by 4 circles. They span base.x -
    // 15 to base.x + 15 at heights base.y - 4 and base.y - 9, which is within the bottom flange:
    // 26 inches at 1.55 is about 40 pixels wide.
    for (int row = 0; row < 2; ++row) {
        for (int k = -3; k <= 3; ++k) {
            const int cx = base.x + k * 5;
            const int cy = base.y - 4 - row * 5;
            dc.Ellipse({cx - 2, cy - 2, cx + 2, cy + 2});
        }
    }

    // Elevation: a girder on its bearings with the draped strands.
    dc.FillSolidRect({0, 182, kSplashSize.cx, kSplashSize.cy}, kWhite);
    dc.SelectPen({PenStyle::Solid, 0, kBlack});
    dc.SelectBrush({BrushStyle::Solid, kSilver});
    dc.Rectangle({20, 194, 500, 212});
    dc.SelectBrush({BrushStyle::Solid, kGrey});
    dc.Polygon({{40, 212}, {33, 222}, {47, 222}});
    dc.Polygon({{480, 212}, {473, 222}, {487, 222}});
    dc.SelectPen({PenStyle::Dash, 0, kTeal});
    dc.Polyline({{20, 200}, {200, 208}, {320, 208}, {500, 200}});
    dc.SelectPen({PenStyle::Solid, 0, kTeal});
    dc.MoveTo({20, 209});
    dc.LineTo({500, 209});

    // The caption at y 230 sits below the bearings, which end at 222, inside the 250-pixel height.
    dc.SelectFont({"Arial", -12, kFontWeightNormal});
    dc.SetTextColour(kGrey);
    dc.TextOut({20, 230}, "Dravnick Technologies");
}

void DrawIcon(DC& dc, bool document) {
    // The white fill clears the whole 32 by 32 icon. Only the document icon then adds a page
    // outline with a folded corner from (22, 1) to (28, 7) behind the picture.
    dc.FillSolidRect({0, 0, kIconSize.cx, kIconSize.cy}, kWhite);
    dc.SelectPen({PenStyle::Solid, 0, kBlack});
    if (document) {
        dc.SelectBrush({BrushStyle::Solid, kWhite});
        dc.Polygon({{4, 1}, {22, 1}, {28, 7}, {28, 30}, {4, 30}});
    }
    // At scale 0.29 the girder from base 16, 29 is about 21 pixels tall, so its top reaches about
    // y 8, where the grey slab's lower edge lies. The two yellow squares then fall inside the
    // bottom flange, which is about 7.5 pixels wide around x 16.
    dc.SelectBrush({BrushStyle::Solid, kGrey});
    dc.Rectangle({5, 4, 27, 8});
    dc.SelectBrush({BrushStyle::Solid, kNavy});
    dc.Polygon(GirderPolygon({16, 29}, 0.29));
    // A null pen draws the strand squares with no outline.
    dc.SelectPen({PenStyle::Null, 0, kBlack});
    dc.SelectBrush({BrushStyle::Solid, kYellow});
    dc.Rectangle({13, 25, 15, 27});
    dc.Rectangle({17, 25, 19, 27});
}

// ---- Tool bar buttons (18 x 19) -------------------------------------------------------------

void Page(DC& dc, Colour fill = kWhite) {
    dc.SelectPen({PenStyle::Solid, 0, kBlack});
    dc.SelectBrush({BrushStyle::Solid, fill});
    dc.Polygon({{3, 1}, {11, 1}, {15, 5}, {15, 17}, {3, 17}});
}

// Draws grey horizontal lines at each step from `from` through `to`, inclusive. For example,
// Lines(dc, 4, 15, 2) draws at 4, 6, 8, 10, 12 and 14. The grey pen stays selected afterwards, so
// callers that outline anything later must select their pen again.
void Lines(DC& dc, int from, int to, int step, int left = 5, int right = 13) {
    dc.SelectPen({PenStyle::Solid, 0, kGrey});
    for (int y = from; y <= to; y += step) {
        dc.MoveTo({left, y});
        dc.LineTo({right, y});
    }
}

// The bar spans the full button width, from x 1 to 17, and leaves a black pen and silver brush
// selected.
void Beam(DC& dc, int top = 8, int bottom = 11) {
    dc.SelectPen({PenStyle::Solid, 0, kBlack});
    dc.SelectBrush({BrushStyle::Solid, kSilver});
    dc.Rectangle({1, top, 17, bottom});
}

void Section(DC& dc, Colour fill) {
    dc.SelectPen({PenStyle::Solid, 0, kBlack});
    dc.SelectBrush({BrushStyle::Solid, fill});
    // The I-section is symmetric about x 9: top flange 3 to 15, web 8 to 10, bottom flange 5 to
    // 13.
    dc.Polygon({{3, 2},
                {15, 2},
                {15, 4},
                {10, 5},
                {10, 13},
                {13, 14},
                {13, 17},
                {5, 17},
                {5, 14},
                {8, 13},
                {8, 5},
                {3, 4}});
}

// The text is centred on x 9, the middle of the 18-pixel button. Alignment is put back to left-top
// afterwards so later TextOut calls are not centred. The background mode stays transparent.
void Letters(DC& dc, const char* text, Colour colour) {
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColour(colour);
    dc.SelectFont({"Arial", -10, kFontWeightBold});
    dc.SetTextAlign(kAlignCenter | kAlignTop);
    dc.TextOut({9, 4}, text);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
}

}  // namespace

// This must accept the same ids as DrawPicture. Both icon ids share one size, and any other id
// throws std::out_of_range.
Size PictureSize(int id) {
    if (id == IDB_SPLASH) return kSplashSize;
    if (id == IDR_MAINFRAME || id == IDR_KORDELTYPE) return kIconSize;
    throw std::out_of_range("no picture resource " + std::to_string(id));
}

// IDR_KORDELTYPE draws the icon with its page outline (document = true), and IDR_MAINFRAME draws
// it without one.
void DrawPicture(int id, DC& dc) {
    if (id == IDB_SPLASH) {
        DrawSplash(dc);
    } else if (id == IDR_MAINFRAME || id == IDR_KORDELTYPE) {
        DrawIcon(dc, id == IDR_KORDELTYPE);
    } else {
        throw std::out_of_range("no picture resource " + std::to_string(id));
    }
}

void DrawToolButton(int commandId, DC& dc) {
    // A black pen is selected before the switch, so cases that draw without choosing a pen outline
    // in black. The brush is not reset. An id with no case, including the 0 used between tool bar
    // groups, leaves the button blank.
    dc.SelectPen({PenStyle::Solid, 0, kBlack});
    switch (commandId) {
        case ID_FILE_NEW:
            // The two lines after the page draw the fold of its cut corner.
            Page(dc);
            dc.MoveTo({11, 1});
            dc.LineTo({11, 5});
            dc.LineTo({15, 5});
            break;
        case ID_FILE_OPEN:
            dc.SelectBrush({BrushStyle::Solid, kYellow});
            // The darker front flap is drawn after the yellow back, so it covers the folder's
            // lower part.
            dc.Polygon({{1, 5}, {6, 5}, {8, 7}, {15, 7}, {15, 16}, {1, 16}});
            dc.SelectBrush({BrushStyle::Solid, Rgb(128, 128, 0)});
            dc.Polygon({{1, 16}, {4, 10}, {17, 10}, {15, 16}});
            break;
        case ID_FILE_SAVE:
            dc.SelectBrush({BrushStyle::Solid, kNavy});
            // The navy body, white label at the top and silver shutter at the bottom are drawn in
            // that order, each over the last.
            dc.Rectangle({2, 2, 16, 17});
            dc.SelectBrush({BrushStyle::Solid, kWhite});
            dc.Rectangle({4, 2, 14, 8});
            dc.SelectBrush({BrushStyle::Solid, kSilver});
            dc.Rectangle({5, 11, 13, 17});
            break;
        case ID_FILE_PRINT:
            dc.SelectBrush({BrushStyle::Solid, kWhite});
            // Paper, printer body and output sheet are drawn in that order, so the sheet overlaps
            // the body.
            dc.Rectangle({5, 1, 13, 8});
            dc.SelectBrush({BrushStyle::Solid, kSilver});
            dc.Rectangle({1, 7, 17, 14});
            dc.SelectBrush({BrushStyle::Solid, kWhite});
            dc.Rectangle({4, 12, 14, 18});
            break;
        case ID_INPUT_WIZARD:
            // A 2-pixel navy wand is topped by an eight-point yellow star centred near (13, 6).
            dc.SelectPen({PenStyle::Solid, 2, kNavy});
            dc.MoveTo({3, 16});
            dc.LineTo({11, 8});
            dc.SelectPen({PenStyle::Solid, 0, kYellow});
            dc.SelectBrush({BrushStyle::Solid, kYellow});
            dc.Polygon({{13, 1}, {14, 5}, {17, 6}, {14, 7}, {13, 11}, {12, 7}, {9, 6}, {12, 5}});
            break;
        case ID_INPUT_JOB_INFO:
            Page(dc);
            Letters(dc, "i", kBlue);
            break;
        case ID_INPUT_PROJECT_SETTINGS:
            Page(dc);
            dc.SelectBrush({BrushStyle::Solid, kWhite});
            // Three boxes are drawn at y 4, 8 and 12, each with a grey line beside it at y + 1.
            // Lines leaves the grey pen selected, so the black pen is chosen again before the next
            // box's outline.
            for (int y = 4; y <= 12; y += 4) {
                dc.Rectangle({5, y, 8, y + 3});
                Lines(dc, y + 1, y + 1, 1, 9, 13);
                dc.SelectPen({PenStyle::Solid, 0, kBlack});
            }
            break;
        case ID_INPUT_SPAN_LAYOUT:
            // A raised bar sits on three supports at x 2, 9 and 16, showing two spans.
            Beam(dc, 6, 9);
            dc.SelectBrush({BrushStyle::Solid, kGrey});
            for (int x : {2, 9, 16}) dc.Polygon({{x, 9}, {x - 2, 14}, {x + 2, 14}});
            break;
        case ID_INPUT_GEOMETRY:
            Section(dc, kSilver);
            break;
        case ID_INPUT_MATERIALS:
            dc.SelectBrush({BrushStyle::Solid, kSilver});
            // The hexagon and the three inner edges drawn from (11, 7) give a block seen in three
            // dimensions.
            dc.Polygon({{2, 7}, {7, 3}, {16, 3}, {16, 12}, {11, 16}, {2, 16}});
            dc.MoveTo({2, 7});
            dc.LineTo({11, 7});
            dc.LineTo({16, 3});
            dc.MoveTo({11, 7});
            dc.LineTo({11, 16});
            break;
        case ID_INPUT_LOADS:
            // The beam is drawn low, and three red arrows point down at it, their tips at y 11
            // just above its top at 12.
            Beam(dc, 12, 15);
            dc.SelectPen({PenStyle::Solid, 0, kRed});
            for (int x : {4, 9, 14}) {
                dc.MoveTo({x, 2});
                dc.LineTo({x, 11});
                dc.MoveTo({x - 2, 8});
                dc.LineTo({x, 11});
                dc.LineTo({x + 3, 7});
            }
            break;
        case ID_INPUT_LOAD_RESIST_FACTORS:
            Letters(dc, "LF", kNavy);
            break;
        case ID_INPUT_PRETENSIONING:
            Section(dc, kSilver);
            // Three 2 by 2 red squares with no outline sit in the bottom flange, between y 14 and
            // 16.
            dc.SelectPen({PenStyle::Null, 0, kBlack});
            dc.SelectBrush({BrushStyle::Solid, kRed});
            for (int x : {6, 9, 12}) dc.Rectangle({x - 1, 14, x + 1, 16});
            break;
        case ID_INPUT_DEBONDING:
            Beam(dc, 4, 15);
            // The lower strand is solid for its full length. The upper one is solid only from 6 to
            // 12 and dotted toward each end, marking its debonded ends.
            dc.SelectPen({PenStyle::Solid, 0, kRed});
            dc.MoveTo({1, 12});
            dc.LineTo({17, 12});
            dc.MoveTo({6, 9});
            dc.LineTo({12, 9});
            dc.SelectPen({PenStyle::Dot, 0, kRed});
            dc.MoveTo({1, 9});
            dc.LineTo({6, 9});
            dc.MoveTo({12, 9});
            dc.LineTo({17, 9});
            break;
        case ID_INPUT_POST_TENSIONING:
            Beam(dc, 4, 15);
            dc.SelectPen({PenStyle::Solid, 0, kGreen});
            // The green tendon is high at both ends (y 7) and lowest in the middle (y 13).
            dc.Polyline({{1, 7}, {5, 11}, {9, 13}, {13, 11}, {17, 7}});
            break;
        case ID_INPUT_REBAR_LONGITUDINAL:
            Beam(dc, 4, 15);
            dc.SelectPen({PenStyle::Solid, 0, kRed});
            // Two full-length bars are drawn, one near the top (6) and one near the bottom (13).
            for (int y : {6, 13}) {
                dc.MoveTo({1, y});
                dc.LineTo({17, y});
            }
            break;
        case ID_INPUT_REBAR_TRANSVERSE:
            Beam(dc, 4, 15);
            dc.SelectPen({PenStyle::Solid, 0, kRed});
            // Five stirrups are drawn, at x 3, 6, 9, 12 and 15.
            for (int x = 3; x <= 15; x += 3) {
                dc.MoveTo({x, 5});
                dc.LineTo({x, 14});
            }
            break;
        case ID_INPUT_STRIPPING_HANDLING:
            // The lifting lines use the black pen set before the switch and stop at y 10. Beam,
            // drawn after them, starts at that same height.
            dc.MoveTo({4, 10});
            dc.LineTo({9, 1});
            dc.LineTo({14, 10});
            Beam(dc, 10, 14);
            break;
        case ID_INPUT_ANALYSIS_OPTIONS:
            dc.SelectBrush({BrushStyle::Solid, kWhite});
            // Three white boxes are drawn at y 2, 8 and 14, with a green tick in the middle one.
            // Lines(dc, 4, 16, 6, 8, 16) then draws grey lines at 4, 10 and 16 to the right of
            // each box.
            for (int y : {2, 8, 14}) dc.Rectangle({2, y, 6, y + 4});
            dc.SelectPen({PenStyle::Solid, 0, kGreen});
            dc.Polyline({{2, 9}, {4, 11}, {7, 6}});
            Lines(dc, 4, 16, 6, 8, 16);
            break;
        case ID_RESULTS_GRAPHS:
            // The black axes come first. Then two curves are drawn, red and blue.
            dc.MoveTo({2, 1});
            dc.LineTo({2, 16});
            dc.LineTo({17, 16});
            dc.SelectPen({PenStyle::Solid, 0, kRed});
            dc.Polyline({{3, 13}, {6, 7}, {9, 4}, {12, 4}, {15, 8}});
            dc.SelectPen({PenStyle::Solid, 0, kBlue});
            dc.Polyline({{3, 15}, {8, 10}, {13, 10}, {16, 13}});
            break;
        case ID_RESULTS_TEXT_LONG:
            Page(dc);
            Lines(dc, 4, 15, 2);
            break;
        case ID_RESULTS_TEXT_SHORT:
            Page(dc);
            Lines(dc, 5, 9, 2);
            break;
        case ID_RESULTS_CODE_COMPLIANCE:
            Page(dc);
            dc.SelectPen({PenStyle::Solid, 2, kGreen});
            // The tick is drawn with a 2-pixel pen so it reads at this size.
            dc.Polyline({{5, 9}, {8, 13}, {14, 4}});
            break;
        case ID_RESULTS_3D_RENDERING:
            dc.SelectBrush({BrushStyle::Solid, kSilver});
            // The silver top face and the grey side are drawn first, and the white front rectangle
            // is drawn last over their edges.
            dc.Polygon({{2, 6}, {6, 2}, {16, 2}, {12, 6}});
            dc.SelectBrush({BrushStyle::Solid, kGrey});
            dc.Polygon({{12, 6}, {16, 2}, {16, 12}, {12, 16}});
            dc.SelectBrush({BrushStyle::Solid, kWhite});
            dc.Rectangle({2, 6, 13, 17});
            break;
        case ID_TOOLS_LOAD_TABLES:
            dc.SelectBrush({BrushStyle::Solid, kWhite});
            // A white sheet gets a navy header band, grey row lines at 9 and 13, and column lines
            // at 7 and 12.
            dc.Rectangle({1, 2, 17, 17});
            dc.SelectBrush({BrushStyle::Solid, kNavy});
            dc.Rectangle({1, 2, 17, 6});
            Lines(dc, 9, 13, 4, 2, 16);
            dc.SelectPen({PenStyle::Solid, 0, kGrey});
            dc.MoveTo({7, 6});
            dc.LineTo({7, 16});
            dc.MoveTo({12, 6});
            dc.LineTo({12, 16});
            break;
        case ID_CONTEXT_HELP:
            Letters(dc, "?", kNavy);
            break;
        default:
            break;
    }
}

}  // namespace kordel::res
