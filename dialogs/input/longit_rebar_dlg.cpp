/*
 * Edits the mild longitudinal bars of a girder and its deck, each group kept twice: as layout rows
 * and as the bars those rows expand to. A Layout button runs a row dialog through RunLayout and,
 * on OK, rebuilds that group's bars from the new rows and marks the group as expanded here. A Bar
 * List button runs a bar editor through RunBarList, which changes only the size and positions of
 * bars already there. Rows and bars stay in the units shown, while the three owner-drawn pictures
 * read the design in m_pDoc in inches and feet and convert each bar back through FeetAlong and
 * Inches.
 */
#include "dialogs/input/longit_rebar_dlg.h"

#include <algorithm>
#include <cmath>

#include "dialogs/input/edit_rebar_list_dlg.h"
#include "dialogs/input/rebar_layout_dlg.h"
#include "document/field_units.h"
#include "document/kordel_doc.h"
#include "document/rebar_layout.h"
#include "drawing/drawing_style.h"
#include "platform/ui/dc.h"
#include "platform/ui/picture.h"

namespace kordel {

using namespace platform::ui;

namespace {

constexpr double kDefaultBarSpacing = 2.0;  ///< in, when no design gives its own

/// Runs the layout dialog `Layout` on a group's rows, placed in the girder of `doc` where there
/// is one; on OK takes the rows back and answers true.
template <class Layout>
bool RunLayout(int units, const CKordelDoc* doc, int& rowCount,
               double (&rows)[kMaxLongitRebarRows][kRebarRowValueCount]) {
    Layout sub;
    return RunSubDialog(
        sub,
        [&](Layout& d) {
            d.m_nUnits = units;
            if (doc) d.PlaceIn(*doc);
            // Only the level count is clamped; the whole row table goes over, rows past the count
            // included.
            d.m_nLevels = std::clamp(rowCount, 0, kMaxLongitRebarRows);
            std::copy(&rows[0][0], &rows[0][0] + kMaxLongitRebarRows * kRebarRowValueCount,
                      &d.m_aRows[0][0]);
        },
        [&](Layout& d) {
            // Only the levels the layout dialog returns are copied back; rows beyond them keep
            // their old values here but fall outside the returned count.
            rowCount = d.m_nLevels;
            for (int r = 0; r < d.m_nLevels; ++r)
                std::copy(d.m_aRows[r], d.m_aRows[r] + kRebarRowValueCount, rows[r]);
        });
}

/// Runs "Edit Rebar List" on a group's bars; on OK takes back the five values it shows.
void RunBarList(int units, int count, RebarBar (&bars)[kMaxRebarBars]) {
    CEditRebarListDlg sub;
    RunSubDialog(
        sub,
        [&](CEditRebarListDlg& d) {
            d.m_nUnits = units;
            // The count is clamped to the array and never written back: the list edits existing
            // bars and cannot add or remove any.
            d.m_nBarCount = std::clamp(count, 0, kMaxRebarBars);
            std::copy(bars, bars + d.m_nBarCount, d.m_aBars);
        },
        [&](CEditRebarListDlg& d) {
            // Only the size, the three start coordinates and the end X come back; end Y and end Z
            // keep the values the row expansion gave them.
            for (int i = 0; i < d.m_nBarCount; ++i) {
                RebarBar& bar = bars[i];
                const RebarBar& shown = d.m_aBars[i];
                bar.m_nBarSize = shown.m_nBarSize;
                bar.m_adStart[kBarX] = shown.m_adStart[kBarX];
                bar.m_adStart[kBarY] = shown.m_adStart[kBarY];
                bar.m_adStart[kBarZ] = shown.m_adStart[kBarZ];
                bar.m_adEnd[kBarX] = shown.m_adEnd[kBarX];
            }
        });
}

}  // namespace

const DialogTemplate& CLongitRebarPat::Template() {
    // Built once, on the first call, and shared by every instance of the dialog.
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_LONGITUDINAL_REBAR;
        d.caption = "Longitudinal Rebar";
        d.size = {409, 328};
        // The three sunken frames are owner-drawn; OnDrawItem paints them by their IDs as the
        // elevation, the bearing section and the midspan section.
        d.controls = {
            MakeControl(ControlKind::GroupBox, kIdStatic, "Longitudinal Rebar - Elevation View", 7,
                        7, 395, 114),
            MakeControl(ControlKind::SunkenFrame, IDC_LONGIT_ELEVATION, "", 14, 19, 381, 95,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Section @ Face of L Bearing", 7, 126,
                        160, 176),
            MakeControl(ControlKind::SunkenFrame, IDC_LONGIT_SECTION_BEARING, "", 14, 138, 146, 157,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Section @ Midspan", 172, 126, 160, 176),
            MakeControl(ControlKind::SunkenFrame, IDC_LONGIT_SECTION_MIDSPAN, "", 179, 138, 146,
                        157, kStyleOwnerDraw),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Girder Rebar", 337, 126, 65, 56),
            MakeControl(ControlKind::PushButton, IDC_LONGIT_GIRDER_LAYOUT, "Layout...", 344, 139,
                        51, 14),
            MakeControl(ControlKind::PushButton, IDC_LONGIT_GIRDER_BAR_LIST, "Bar List...", 344,
                        159, 51, 14),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Deck Rebar", 337, 188, 65, 56),
            MakeControl(ControlKind::PushButton, IDC_LONGIT_DECK_LAYOUT, "Layout...", 344, 201, 51,
                        14),
            MakeControl(ControlKind::PushButton, IDC_LONGIT_DECK_BAR_LIST, "Bar List...", 344, 221,
                        51, 14),
            MakeControl(ControlKind::CheckBox, IDC_LONGIT_EXPAND_VERTICAL,
                        "Expand elev view vertical scale", 7, 310, 150, 10),
            MakeControl(ControlKind::CheckBox, IDC_LONGIT_MAGNIFY_BARS, "Magnify rebar dia 2X", 172,
                        310, 110, 10),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 296, 307, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 352, 307, 50, 14),
        };
        return d;
    }();
    return t;
}

CLongitRebarPat::CLongitRebarPat() : Dialog(Template()) {
    m_commands.On(IDC_LONGIT_GIRDER_LAYOUT, [this] { OnGirderLayout(); });
    m_commands.On(IDC_LONGIT_DECK_LAYOUT, [this] { OnDeckLayout(); });
    m_commands.On(IDC_LONGIT_GIRDER_BAR_LIST, [this] { OnGirderBarList(); });
    m_commands.On(IDC_LONGIT_DECK_BAR_LIST, [this] { OnDeckBarList(); });
    // Reads the check box into m_bExpandVertical before invalidating, since DrawElevation reads
    // only the member.
    m_commands.On(IDC_LONGIT_EXPAND_VERTICAL, [this] {
        UpdateData(true);
        InvalidateItem(kIdStatic);
    });
    m_commands.On(IDC_LONGIT_MAGNIFY_BARS, [this] {
        UpdateData(true);
        // DrawSection multiplies each bar's radius by this factor, while DrawElevation reads
        // m_bMagnifyBars directly for its pen width.
        m_dBarDiameterFactor = m_bMagnifyBars ? 2.0 : 1.0;
        InvalidateItem(kIdStatic);
    });
}

void CLongitRebarPat::DoDataExchange(DataExchange& dx) {
    dx.Check(IDC_LONGIT_EXPAND_VERTICAL, m_bExpandVertical);
    dx.Check(IDC_LONGIT_MAGNIFY_BARS, m_bMagnifyBars);
}

bool CLongitRebarPat::OnInitDialog() {
    // Both view options and the factor are reset each time the dialog opens, and the counts the
    // opener set are clamped to their arrays before any drawing uses them.
    m_bMagnifyBars = 0;
    m_bExpandVertical = 0;
    m_dBarDiameterFactor = 1.0;
    m_nGirderBarCount = std::clamp(m_nGirderBarCount, 0, kMaxRebarBars);
    m_nDeckBarCount = std::clamp(m_nDeckBarCount, 0, kMaxRebarBars);
    m_nBearingOutlineCount = std::clamp(m_nBearingOutlineCount, 0, kMaxOutlinePoints);
    return Dialog::OnInitDialog();
}

// ---- The groups ---------------------------------------------------------------------------------

int CLongitRebarPat::ExpandShownRows(const double (*rows)[kRebarRowValueCount], int rowCount,
                                     double raiseInches, RebarBar* bars) const {
    // The pitch goes in as the design's inches, counted in the rows' own inch.
    const double spacing = m_pDoc ? m_pDoc->m_dBarSpacing : kDefaultBarSpacing;  // in
    // One inch and the raise are converted to shown units with kInchesAsMetres, so the bars come
    // out in the same units as the rows; the row count is clamped to the table.
    return ExpandRebarRows(rows, std::clamp(rowCount, 0, kMaxLongitRebarRows),
                           kInchesAsMetres.Shown(1.0, Metric()), spacing,
                           kInchesAsMetres.Shown(raiseInches, Metric()), bars);
}

int CLongitRebarPat::GirderRowBars(RebarBar* bars) const {
    // Girder row heights are passed through with no raise.
    return ExpandShownRows(m_aGirderRows, m_nGirderRowCount, 0.0, bars);
}

int CLongitRebarPat::DeckRowBars(RebarBar* bars) const {
    // Deck rows count their heights from the top of the haunch.
    const double deckSeat = m_pDoc ? m_pDoc->m_dSectionHeight + m_pDoc->m_dHaunchThickness : 0.0;
    return ExpandShownRows(m_aDeckRows, m_nDeckRowCount, deckSeat, bars);
}

void CLongitRebarPat::ExpandGirderRows() {
    // Overwrites the whole bar array and its count, so bar-list moves made earlier in this group
    // are replaced by freshly expanded bars.
    m_nGirderBarCount = GirderRowBars(m_aGirderBars);
}

void CLongitRebarPat::ExpandDeckRows() {
    m_nDeckBarCount = DeckRowBars(m_aDeckBars);
}

void CLongitRebarPat::OnGirderLayout() {
    UpdateData(true);
    // Cancel returns here with the rows, the bars and the flag all unchanged.
    if (!RunLayout<CGirderRebarDlg>(m_nUnits, m_pDoc, m_nGirderRowCount, m_aGirderRows)) return;
    ExpandGirderRows();
    // The flag stays set even if the bar list is used afterwards.
    m_bGirderBarsFromRows = 1;
    InvalidateItem(kIdStatic);
}

void CLongitRebarPat::OnDeckLayout() {
    UpdateData(true);
    if (!RunLayout<CDeckRebarDlg>(m_nUnits, m_pDoc, m_nDeckRowCount, m_aDeckRows)) return;
    ExpandDeckRows();
    m_bDeckBarsFromRows = 1;
    InvalidateItem(kIdStatic);
}

void CLongitRebarPat::OnGirderBarList() {
    UpdateData(true);
    // The list leaves the bar count and m_bGirderBarsFromRows as they were.
    RunBarList(m_nUnits, m_nGirderBarCount, m_aGirderBars);
    InvalidateItem(kIdStatic);
}

void CLongitRebarPat::OnDeckBarList() {
    UpdateData(true);
    RunBarList(m_nUnits, m_nDeckBarCount, m_aDeckBars);
    InvalidateItem(kIdStatic);
}

// ---- Drawings -----------------------------------------------------------------------------------

double CLongitRebarPat::FeetAlong(double shown) const {
    // Bar X coordinates are held in shown units; the drawings need the design's feet.
    return kFeet.Stored(shown, Metric());
}

double CLongitRebarPat::Inches(double shown) const {
    return kInchesAsMetres.Stored(shown, Metric());
}

void CLongitRebarPat::OnDrawItem(int id, DC& dc, Size clientSize) {
    // Only the three picture frames are painted here.
    if (id != IDC_LONGIT_ELEVATION && id != IDC_LONGIT_SECTION_BEARING &&
        id != IDC_LONGIT_SECTION_MIDSPAN)
        return;
    // The background is painted even with no design, so the frames are cleared before the early
    // return.
    PaintPictureGround(dc, clientSize);
    if (!m_pDoc) return;
    // The previous pen and brush are saved because both drawings select their own; both are
    // restored at the end.
    const Pen oldPen = dc.SelectPen(drawing::kInkPen);
    const Brush oldBrush = dc.SelectBrush(drawing::kWhiteBrush);
    dc.SetBkMode(BkMode::Transparent);
    if (id == IDC_LONGIT_ELEVATION) {
        DrawElevation(dc, clientSize);
    } else {
        // Section 1 is at the face of the left bearing and 2 is at midspan.
        DrawSection(dc, clientSize, id == IDC_LONGIT_SECTION_BEARING ? 1 : 2);
    }
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

void CLongitRebarPat::DrawElevation(DC& dc, Size client) {
    const CKordelDoc& doc = *m_pDoc;
    const double Hg = doc.m_dSectionHeight;                                  // in
    const double Htot = Hg + doc.m_dHaunchThickness + doc.m_dDeckThickness;  // in
    // Girder length is stored in feet, and the whole elevation is drawn in inches.
    const double length = doc.m_dGirderLength * 12.0;                        // in
    // Nothing to draw along no length or across no height.
    if (!(length > 0.0) || !(Htot > 0.0)) return;
    PictureScale scale = FitPicture(client, kPictureMargin, length, Htot, m_bExpandVertical != 0);
    // The vertical is exaggerated only where its own fit is the larger.
    if (scale.y < scale.x) scale.x = scale.y;
    // Stored before the zero check, so the members hold the scale of the last attempted drawing
    // even when nothing is drawn.
    m_dElevScaleX = scale.x;
    m_dElevScaleY = scale.y;
    if (!(scale.x > 0.0) || !(scale.y > 0.0)) return;
    const double sx = scale.x;
    const double sy = scale.y;

    // x0 centres the girder's length; y0 is the picture's bottom, half the total height below
    // centre, and heights are drawn upward from it.
    const int x0 = client.cx / 2 - PicturePixels(length / 2.0 * sx);
    const int y0 = client.cy / 2 + PicturePixels(Htot * sy / 2.0);
    const int x1 = x0 + PicturePixels(sx * length);
    dc.Rectangle({x0, y0 - PicturePixels(sy * Hg), x1, y0});
    if (doc.m_bCompositeDeck) {
        dc.SelectBrush(drawing::kGreyBrush);
        // Haunch and deck are drawn as one grey band from the girder top to the full height.
        dc.Rectangle({x0, y0 - PicturePixels(Htot * sy), x1, y0 - PicturePixels(sy * Hg)});
    }
    dc.SelectPen(Pen{PenStyle::Solid, m_bMagnifyBars ? 2 : 1, kRebarBlue});
    auto bars = [&](const RebarBar* list, int count) {
        for (int i = 0; i < count; ++i) {
            const RebarBar& bar = list[i];
            // Each bar is a horizontal line at its start height, and its end height is not read;
            // for example, a bar from 0 to 40 ft spans 480 in, times sx pixels.
            const int y = y0 - PicturePixels(sy * Inches(bar.m_adStart[kBarY]));
            dc.MoveTo({x0 + PicturePixels(sx * FeetAlong(bar.m_adStart[kBarX]) * 12.0), y});
            dc.LineTo({x0 + PicturePixels(sx * FeetAlong(bar.m_adEnd[kBarX]) * 12.0), y});
        }
    };
    bars(m_aGirderBars, m_nGirderBarCount);
    bars(m_aDeckBars, m_nDeckBarCount);
}

void CLongitRebarPat::DrawSection(DC& dc, Size client, int k) {
    const CKordelDoc& doc = *m_pDoc;
    const double Hg = doc.m_dSectionHeight;                                  // in
    const double Htot = Hg + doc.m_dHaunchThickness + doc.m_dDeckThickness;  // in
    const double width =
        doc.m_dDeckWidth < doc.m_dTopFlangeWidth ? doc.m_dTopFlangeWidth : doc.m_dDeckWidth;
    if (!(width > 0.0) || !(Htot > 0.0)) return;
    // Only the horizontal fit is used, for both axes, so the section keeps its true proportions.
    const double s = FitPicture(client, kPictureMargin, width, Htot).x;
    m_dSectionScale = s;
    if (!(s > 0.0)) return;

    // Where the section lies along the bars, in their units (ft | m): a bar handed in as ending
    // at the section's station ends there to the last bit.
    const double xs = kFeet.Shown(
        doc.m_adStationX[k == 1 ? kStationLeftBearingFace : kStationMidspan] + doc.m_dEndDistance,
        Metric());
    // cx centres the section; cy is its bottom, half the total height below centre.
    const int cx = client.cx / 2;
    const int cy = client.cy / 2 + PicturePixels(Htot * s / 2.0);
    const PictureMapping at({cx, cy}, {s, s});

    auto outline = [&](const double(*points)[kPointValueCount], int count) {
        std::vector<Point> line;
        for (int i = 0; i < std::clamp(count, 0, kMaxOutlinePoints); ++i)
            line.push_back(at.At(points[i][kPointX], points[i][kPointY]));
        // An outline with fewer than two points draws nothing, so a bearing outline count of 0
        // leaves that section blank.
        if (line.size() >= 2) dc.Polyline(line);
    };
    // Voids are drawn at midspan always, and at the bearing only when the design has no end
    // blocks.
    const bool voids = k == 2 || !m_bEndBlocks;
    if (k == 1) {
        // The bearing section uses the outline the opener placed in the dialog, while midspan uses
        // the design's own outline.
        outline(m_adBearingOutline, m_nBearingOutlineCount);
    } else {
        outline(doc.m_adOutline, doc.m_nOutlinePointCount);
    }
    if (voids) {
        outline(doc.m_adVoidOutline, doc.m_nVoidPointCount);
        for (int v = 0; v < std::clamp(doc.m_nCircularVoidCount, 0, kMaxCircularVoids); ++v) {
            const double* c = doc.m_adCircularVoid[v];
            const double r = c[kVoidRadius];
            // Each circular void is drawn by its bounding box; for example, centre (0, 20) with
            // radius 5 spans x from -5 to 5 and y from 15 to 25 in.
            const Point a = at.At(c[kVoidCentreX] - r, c[kVoidCentreY] + r);
            const Point b = at.At(c[kVoidCentreX] + r, c[kVoidCentreY] - r);
            dc.Ellipse({a.x, a.y, b.x, b.y});
        }
    }
    if (doc.m_bCompositeDeck) {
        dc.SelectBrush(drawing::kGreyBrush);
        // The deck is centred at its own width, which may be narrower than the picture width
        // chosen above.
        const int half = PicturePixels(s * doc.m_dDeckWidth / 2.0);
        dc.Rectangle(
            {cx - half, cy - PicturePixels(s * Htot), cx + half, cy - PicturePixels(s * Hg)});
    }

    dc.SelectPen(Pen{PenStyle::Solid, 1, kRebarBlue});
    // Bars cut by the section are drawn as filled circles.
    dc.SelectBrush(Brush{BrushStyle::Solid, kRebarBlue});
    auto bars = [&](const RebarBar* list, int count) {
        for (int i = 0; i < count; ++i) {
            const RebarBar& bar = list[i];
            // A bar ending exactly at the section is cut by it.
            if (!(bar.m_adStart[kBarX] <= xs && xs <= bar.m_adEnd[kBarX])) continue;
            // Bar size is read as eighths of an inch of diameter: a size 8 bar at s = 3 px/in
            // gives r = 1 × 3 × 1 / 2 = 1.5 px, and 3 px when magnified.
            const double r = m_dBarDiameterFactor * s * (bar.m_nBarSize / 8.0) / 2.0;  // px
            // Transverse position comes from the start Z and height from the start Y, both
            // converted from shown units to inches.
            const double X = cx + s * Inches(bar.m_adStart[kBarZ]);
            const double Y = cy - s * Inches(bar.m_adStart[kBarY]);
            dc.Ellipse({PicturePixels(X - r + 0.5), PicturePixels(Y - r + 0.5),
                        PicturePixels(X + r + 0.5), PicturePixels(Y + r + 0.5)});
        }
    };
    // Deck bars are drawn after girder bars, over them where they overlap.
    bars(m_aGirderBars, m_nGirderBarCount);
    bars(m_aDeckBars, m_nDeckBarCount);
}

}  // namespace kordel
