/*
 * Draws the post-tensioning elevation and the two sections from a PostTensioningPicture, and hosts
 * the dialog that builds that picture. Picture() fills it from the dialog's tendons, end outline
 * and flags. When a design is attached, the design supplies the girder length, height, flange
 * width, segments, outline and voids. OnDrawItem sends each owner-drawn frame to its drawing, and
 * both sections share the scale fitted to the end frame. OnEditPattern passes the tendons and
 * strand data to the tendon table, takes back the tendons and jacking values, then refreshes and
 * repaints.
 */
#include "dialogs/prestress/post_tensioning_dlg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialogs/prestress/tendon_layout_dlg.h"
#include "document/kordel_doc.h"
#include "document/plane_geometry.h"
#include "drawing/drawing_style.h"
#include "platform/ui/dc.h"
#include "platform/ui/picture.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// Points of a drawn tendon profile: 100 segments.
constexpr int kProfileSegments = 100;

/// A circle of `radius` drawing units about (x, y), with the pen and brush selected.
void Circle(DC& dc, const PictureMapping& at, double x, double y, double radius) {
    // The corner at (x - radius, y + radius) and its opposite bound the ellipse: a circle of
    // radius 3 about (0, 20) spans x from -3 to 3 and y from 17 to 23 in drawing units.
    const Point a = at.At(x - radius, y + radius);
    const Point b = at.At(x + radius, y - radius);
    dc.Ellipse({a.x, a.y, b.x, b.y});
}

/// The polyline through `count` outline points, in order, closed back to the first.
void Outline(DC& dc, const PictureMapping& at, const double (*points)[kPointValueCount],
             int count) {
    // The count is clamped to the arrays' capacity before any indexing. A null array or fewer than
    // two points draws nothing, since one point makes no line.
    count = std::clamp(count, 0, kMaxOutlinePoints);
    if (!points || count < 2) return;
    std::vector<Point> line;
    for (int i = 0; i < count; ++i) line.push_back(at.At(points[i][kPointX], points[i][kPointY]));
    // The first point is added again only when the outline ends away from it. A square given as
    // four corners becomes five points, and an outline already closed is not doubled.
    if (OutlineEndsAwayFromItsStart(points, count)) line.push_back(line.front());
    dc.Polyline(line);
}

}  // namespace

// ---- The drawings -------------------------------------------------------------------------------

void DrawPostTensioningElevation(DC& dc, Size client, const PostTensioningPicture& p) {
    // The ground is painted before any check, so a girder with no length or height leaves a blank
    // frame rather than an old picture.
    PaintPictureGround(dc, client);
    const double length = p.girderLength * 12.0;  // in
    if (!(length > 0.0) || !(p.height > 0.0)) return;
    // One scale for both directions, unless the vertical one may be larger.
    PictureScale scale = FitPicture(client, kPictureMargin, length, p.height);
    // The call with true replaces the shared scale only when its vertical scale exceeds its
    // horizontal one. Otherwise the single scale from the call above stands for both directions.
    if (p.expandVertical) {
        const PictureScale own = FitPicture(client, kPictureMargin, length, p.height, true);
        if (own.y > own.x) scale = own;
    }
    // A zero, negative or NaN fit stops here, before any pixel is computed from it.
    if (!(scale.x > 0.0) || !(scale.y > 0.0)) return;
    const int cx = client.cx / 2;
    const int cy = client.cy / 2;
    // The origin is the girder's bottom-left corner, placed so the girder's middle falls on the
    // frame's centre. A 1200 in girder at 0.25 px per in starts 150 px left of centre.
    const Point origin{cx - PicturePixels(length / 2.0 * scale.x),
                       cy + PicturePixels(scale.y * p.height / 2.0)};
    const PictureMapping at(origin, scale);

    // The previous pen and brush are kept and selected back at the end, so the device context
    // leaves as it came.
    Pen oldPen = dc.SelectPen(drawing::kInkPen);
    Brush oldBrush = dc.SelectBrush(drawing::kWhiteBrush);
    // Drawing units are inches, with y measured up from the girder's bottom. The rectangle runs
    // from (0, height) at the top left to (length, 0) at the bottom right.
    const Point top = at.At(0.0, p.height);
    const Point bottom = at.At(length, 0.0);
    dc.Rectangle({top.x, top.y, bottom.x, bottom.y});

    // Closure pours of a spliced girder, after every segment but the last.
    if (p.segments > 1 && p.segmentLengths) {
        dc.SelectBrush(drawing::kGreyBrush);
        double x = 0.0;  // in
        for (int i = 0; i + 1 < std::min(p.segments, kMaxSegmentSlots); ++i) {
            x += p.segmentLengths[i][kSegmentLength] * 12.0;
            const double closure = p.segmentLengths[i][kSegmentClosure] * 12.0;
            const Point a = at.At(x, p.height);
            const Point b = at.At(x + closure, 0.0);
            dc.Rectangle({a.x, a.y, b.x, b.y});
            x += closure;
        }
    }

    // Each tendon a parabola through its centroid at both ends and at mid-length.
    dc.SelectPen(Pen{PenStyle::Dot, 0, drawing::kCentroidRed});
    // The count is clamped to kMaxTendons and a null tendon array draws none, so indexing stays
    // within the array.
    const int tendons = std::clamp(p.tendonCount, 0, kMaxTendons);
    for (int t = 0; p.tendons && t < tendons; ++t) {
        const auto& profile = p.tendons[t].m_adProfile;
        const double start = profile[kProfileStart][kProfileX];     // ft
        const double Lt = profile[kProfileEnd][kProfileX] - start;  // ft
        // Sag is the drop from the start's centroid to the vertex. sag·4/Lt²·(x − Lt/2)² + mid
        // gives the start's centroid at both x = 0 and x = Lt, and mid at Lt/2, so the far end is
        // drawn at the start's height. With Lt 100 ft, start 40 in and vertex 10 in, x = 25 ft
        // gives 30·4/10000·625 + 10 = 17.5 in.
        const double sag = profile[kProfileStart][kProfileCg] - profile[kProfileVertex][kProfileCg];
        const double mid = profile[kProfileVertex][kProfileCg];  // in
        // A tendon with no positive length or with a non-finite centroid is skipped, since the
        // curve divides by Lt².
        if (!(Lt > 0.0) || !std::isfinite(sag) || !std::isfinite(mid)) continue;
        std::vector<Point> line;
        // k runs from 0 to kProfileSegments inclusive: 101 points, with the last exactly at Lt.
        for (int k = 0; k <= kProfileSegments; ++k) {
            // Single precision, as the profile is kept.
            const double x = static_cast<double>(static_cast<float>(k) / kProfileSegments *
                                                 static_cast<float>(Lt));
            const double y = static_cast<double>(
                static_cast<float>(sag * 4.0 / (Lt * Lt) * (x - Lt / 2.0) * (x - Lt / 2.0) + mid));
            // x is in feet from the tendon's start and is converted to inches with the start's
            // offset; y is already in inches.
            line.push_back(at.At((start + x) * 12.0, y));
        }
        dc.Polyline(line);
    }
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

// Pixels per inch that fit both the wider flange and the height inside the margins. The smaller
// ratio wins so the section keeps its shape: 280 × 180 px for a 48 × 72 in section gives min(5.83,
// 2.5) = 2.5. A non-positive size or a non-finite result returns 0, which the section drawing
// treats as nothing to draw.
double PostTensioningSectionScale(Size client, const PostTensioningPicture& p) {
    if (!(p.width > 0.0) || !(p.height > 0.0)) return 0.0;
    const double m = std::min(std::fabs((client.cx - 2.0 * kPictureMargin) / p.width),
                              std::fabs((client.cy - 2.0 * kPictureMargin) / p.height));
    return std::isfinite(m) ? m : 0.0;
}

void DrawPostTensioningSection(DC& dc, Size client, const PostTensioningPicture& p,
                               TendonSectionView view, double scale) {
    PaintPictureGround(dc, client);
    // With no usable scale or height, only the ground is painted.
    if (!(scale > 0.0) || !(p.height > 0.0)) return;
    // Section x is measured from the centre line, so x = 0 falls on the frame's centre. The bottom
    // sits half the scaled height below centre, which centres the whole height.
    const PictureMapping at({client.cx / 2, client.cy / 2 + PicturePixels(scale * p.height / 2.0)},
                            {scale, scale});
    Pen oldPen = dc.SelectPen(drawing::kInkPen);
    Brush oldBrush = dc.SelectBrush(drawing::kWhiteBrush);
    const bool end = view == TendonSectionView::End;
    if (end) {
        Outline(dc, at, p.endOutline, p.endOutlineCount);
    } else {
        Outline(dc, at, p.outline, p.outlineCount);
    }
    // Voids are drawn unless this is the end view of a girder with end blocks, where the end is
    // solid.
    if (!end || !p.endBlocks) {
        Outline(dc, at, p.voidOutline, p.voidCount);
        const int voids = std::clamp(p.circularVoidCount, 0, kMaxCircularVoids);
        for (int v = 0; p.circularVoids && v < voids; ++v) {
            const double* c = p.circularVoids[v];
            Circle(dc, at, c[kVoidCentreX], c[kVoidCentreY], c[kVoidRadius]);
        }
    }
    dc.SelectBrush(drawing::kDuctBrush);
    const int tendons = std::clamp(p.tendonCount, 0, kMaxTendons);
    // The end view puts each duct at its tendon's start point and the mid-length view at its
    // vertex. Each duct sits at the stored location across and the centroid up, with half the duct
    // diameter as its radius.
    const int point = end ? kProfileStart : kProfileVertex;
    for (int t = 0; p.tendons && t < tendons; ++t) {
        const PostTensioningTendon& T = p.tendons[t];
        Circle(dc, at, T.m_adProfile[point][kProfileLocation], T.m_adProfile[point][kProfileCg],
               static_cast<double>(T.m_fDuctDiameter) / 2.0);
    }
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

// ---- The dialog ---------------------------------------------------------------------------------

const DialogTemplate& CPostTensioningDlg::Template() {
    // Built once on first use and shared by every instance; positions are in dialog units.
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_POST_TENSIONING;
        d.caption = "Prestressing (Post-Tensioning)";
        d.size = {351, 327};
        d.controls = {
            MakeControl(ControlKind::GroupBox, kIdStatic, "Post-Tensioning Pattern Profile", 7, 4,
                        337, 112),
            MakeControl(ControlKind::SunkenFrame, IDC_PT_ELEVATION, "", 14, 16, 323, 94,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Post-Tensioning Pattern at Beam End", 7,
                        121, 166, 176),
            MakeControl(ControlKind::SunkenFrame, IDC_PT_SECTION_END, "", 14, 133, 152, 158,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Post-Tensioning Pattern at Mid-Length",
                        178, 121, 166, 176),
            MakeControl(ControlKind::SunkenFrame, IDC_PT_SECTION_MID, "", 185, 133, 152, 158,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::PushButton, IDC_PT_EDIT_PATTERN,
                        "Edit Post-Tensioning Pattern...", 7, 306, 124, 14),
            MakeControl(ControlKind::CheckBox, IDC_PT_EXPAND_VERTICAL, "Expand vertical scale", 138,
                        308, 92, 10),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 238, 306, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 294, 306, 50, 14),
        };
        return d;
    }();
    return t;
}

// The check box handler stores its state in m_bExpandVertical, which Picture() hands to the
// elevation on the repaint that InvalidateItem(kIdStatic) asks for.
CPostTensioningDlg::CPostTensioningDlg() : Dialog(Template()) {
    m_commands.On(IDC_PT_EDIT_PATTERN, [this] { OnEditPattern(); });
    m_commands.On(IDC_PT_EXPAND_VERTICAL, [this] {
        m_bExpandVertical = IsDlgButtonChecked(IDC_PT_EXPAND_VERTICAL) ? 1 : 0;
        InvalidateItem(kIdStatic);
    });
}

// Only the check box is exchanged. Every other member is set and read back by whoever opens the
// dialog.
void CPostTensioningDlg::DoDataExchange(DataExchange& dx) {
    dx.Check(IDC_PT_EXPAND_VERTICAL, m_bExpandVertical);
}

// The picture holds pointers into this dialog's arrays and the design's, so it is built fresh for
// each paint and used only while both are alive. The dialog's girder length serves only without a
// design; with one, the design's values replace or fill it.
PostTensioningPicture CPostTensioningDlg::Picture() const {
    PostTensioningPicture p;
    p.girderLength = m_dGirderLength;
    p.tendonCount = m_nTendonCount;
    p.tendons = m_aTendons;
    p.expandVertical = m_bExpandVertical != 0;
    p.endBlocks = m_bIncludeEndBlocks != 0;
    p.endOutlineCount = m_nEndOutlinePointCount;
    p.endOutline = m_adEndOutline;
    if (const CKordelDoc* doc = m_pDoc) {
        p.girderLength = doc->m_dGirderLength;
        p.height = doc->m_dSectionHeight;
        p.width = std::max(doc->m_dTopFlangeWidth, doc->m_dBottomFlangeWidth);
        p.segments = doc->m_nSegments;
        p.segmentLengths = doc->m_adSegments;
        p.outlineCount = doc->m_nOutlinePointCount;
        p.outline = doc->m_adOutline;
        p.voidCount = doc->m_nVoidPointCount;
        p.voidOutline = doc->m_adVoidOutline;
        p.circularVoidCount = doc->m_nCircularVoidCount;
        p.circularVoids = doc->m_adCircularVoid;
    }
    return p;
}

// An id other than the three frames draws nothing.
void CPostTensioningDlg::OnDrawItem(int id, DC& dc, Size clientSize) {
    const PostTensioningPicture p = Picture();
    if (id == IDC_PT_ELEVATION) {
        DrawPostTensioningElevation(dc, clientSize, p);
        return;
    }
    if (id != IDC_PT_SECTION_END && id != IDC_PT_SECTION_MID) return;
    // Both sections at the scale that fits the end section's frame.
    const double scale = PostTensioningSectionScale(GetItemClientSize(IDC_PT_SECTION_END), p);
    DrawPostTensioningSection(
        dc, clientSize, p,
        id == IDC_PT_SECTION_END ? TendonSectionView::End : TendonSectionView::Midspan, scale);
}

void CPostTensioningDlg::OnEditPattern() {
    // UpdateData(true) first stores the check box, so that the UpdateData(false) below shows the
    // state the user left.
    UpdateData(true);
    CGirderTendonLayoutDlg table;
    // Only the tendons in use, at most kMaxTendons, are copied into the table.
    const int used = std::clamp(m_nTendonCount, 0, kMaxTendons);
    const bool ok = RunSubDialog(
        table,
        [&](CGirderTendonLayoutDlg& t) {
            t.m_dGirderLength = m_dGirderLength;
            // Section height and web width come only from a design. Without one, the table keeps
            // whatever values it already holds.
            if (const CKordelDoc* doc = m_pDoc) {
                t.m_dSectionHeight = doc->m_dSectionHeight;
                t.m_dWebWidth = doc->m_dWebWidth;
            }
            t.m_dPtJackingFraction = m_dPtJackingFraction;
            t.m_dPTStrandFpy = m_dPTStrandFpy;
            t.m_dPTStrandFpu = m_dPTStrandFpu;
            t.m_nPTJackingBasis = m_nPTJackingBasis;
            t.m_dPTStrandUnitArea = m_dPTStrandUnitArea;
            t.m_nTendonCount = used;
            std::copy(m_aTendons, m_aTendons + used, t.m_aTendons);
        },
        [this](CGirderTendonLayoutDlg& t) {
            // Only the jacking fraction, its basis and the tendons come back; the strand
            // properties sent are not read back. Each tendon's end x is set to this dialog's
            // girder length, so every profile ends at the girder's far end whatever the table
            // returned.
            m_dPtJackingFraction = t.m_dPtJackingFraction;
            m_nPTJackingBasis = t.m_nPTJackingBasis;
            m_nTendonCount = std::clamp(t.m_nTendonCount, 0, kMaxTendons);
            for (int k = 0; k < m_nTendonCount; ++k) {
                m_aTendons[k] = t.m_aTendons[k];
                m_aTendons[k].m_adProfile[kProfileEnd][kProfileX] = m_dGirderLength;
            }
        });
    // The controls are refreshed whether or not the table was accepted; the drawings repaint only
    // when it was.
    UpdateData(false);
    if (ok) InvalidateItem(kIdStatic);
}

}  // namespace kordel
