/*
 * Edits a girder's geometry: its lengths, the bridge cross section, the superstructure type, the
 * cast-in-place deck and the end blocks, with a drawn cross-section and a close view of the
 * girder. Fields() binds each edit to a dialog member and, for most of them, a document member,
 * and DoDataExchange moves them in the units Metric() chooses. Focus-loss, spin and button
 * handlers read what was typed and derive the values that depend on it (curb-to-curb, lanes,
 * overhang, spacing, deck width, de), then push every member back with UpdateData(false) and
 * repaint the views. OnOK runs the quick checks first, then GirderFault, then the optional lengths
 * callback, and ends the dialog only when all of them pass. The deck thicknesses are set aside
 * when the deck turns non-composite and are restored when it turns composite again.
 */
#include "dialogs/input/geometry_dlg.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "dialogs/input/geometry_previews.h"
#include "dialogs/input/girder_segment_dlg.h"
#include "dialogs/input/job_dlg.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/kordel_doc.h"
#include "document/unit_conversions.h"
#include "platform/round_off.h"

namespace kordel {

using namespace platform::ui;

namespace {

// Deck dimensions are shown in mm against lengths in m; DeckUnitsPerLength picks between this
// factor and inches per foot.
constexpr double kMillimetresPerMetre = 1000.0;
/// Curb-to-curb is the bridge width less two barriers of 1.5 ft.
constexpr double kBarriersWidthFt = 3.0;
/// A deck thickness below this is no deck: "Composite" gives it the usual 8 in.
constexpr double kNoDeckThickness = 0.0001;
// Used by OnComposite, converted to the shown unit, when the restored deck thickness is below
// kNoDeckThickness.
constexpr double kDefaultDeckThicknessIn = 8.0;

/// LRFD superstructure types: the composite type and its non-composite counterpart.
struct CompositePair {
    int composite;
    int nonComposite;
};
// SwapCompositeType searches these pairs in both directions. The I-beam composite type pairs with
// the T-beam non-composite type, and any type that appears in no pair stays as it is.
constexpr CompositePair kLrfdCompositePairs[] = {
    {kLrfdAdjacentBoxComposite, kLrfdAdjacentBoxNonComposite},
    {kLrfdChannelComposite, kLrfdChannelNonComposite},
    {kLrfdIBeamComposite, kLrfdTeeBeamNonComposite}};

/// The twelve controls of the cast-in-place deck: six edits and their labels.
constexpr int kDeckControls[] = {
    IDC_GEOM_DECK_THICKNESS,   IDC_GEOM_DECK_WIDTH,
    IDC_GEOM_HAUNCH_THICKNESS, IDC_GEOM_HAUNCH_WIDTH,
    IDC_GEOM_OVERLAY,          IDC_GEOM_WEARING_SURFACE,
    IDC_GEOM_DECK_WIDTH_LABEL, IDC_GEOM_DECK_THICKNESS_LABEL,
    IDC_GEOM_DECK_LABEL,       IDC_GEOM_HAUNCH_LABEL,
    IDC_GEOM_OVERLAY_LABEL,    IDC_GEOM_WEARING_LABEL,
};

// Neither of these sections takes end blocks. OnInitDialog and OnProperties disable the checkbox
// and clear the flag for them.
bool IsChannelOrDeckedBulbTee(int sectionType) {
    return sectionType == kSectionChannel || sectionType == kSectionDeckedBulbTee;
}

}  // namespace

// A function-local static, shared by every geometry dialog, so it is built on first use. While it
// is empty, OnInitDialog disables Properties and OnProperties returns without doing anything.
SectionPropertiesOpener& GeometrySectionPropertiesOpener() {
    static SectionPropertiesOpener opener;
    return opener;
}

// The combo box lists one of these vectors in order, and its selection index is stored as
// m_nSuperstructureType. Both vectors are function-local statics, so the reference returned stays
// valid for the life of the program.
const std::vector<std::string>& CGeometryDlg::SuperstructureTypes(CodeEdition designCode) {
    static const std::vector<std::string> lrfd = {
        "LRFD(b) Spread Box closed",
        "LRFD(c) Spead Box open",
        "LRFD(f) Adj Box comp",
        "LRFD(g) Adj Box non-comp",
        "LRFD(h) Channel comp",
        "LRFD(i) Channel non-comp",
        "LRFD(j) T-Beam non-comp",
        "LRFD(k) I-Beam comp",
        "LRFD(g) Rectangular Beam with circular voids",
        "LRFD(g) Nonvoided Rectangular beam",
    };
    static const std::vector<std::string> standard = {
        "Std I-Beam",          "Std MultBm:non-void rect", "Std MultBm:rect circ voids",
        "Std MultBm:box beam", "Std MultBm:channel",       "Std Spread box beam",
    };
    // LRFD codes get ten entries and the standard code gets six. The same index can therefore name
    // different types under the two codes.
    return designCode.IsLrfd() ? lrfd : standard;
}

// The template is built once, on first call, by the lambda, and the same instance is shared by
// every dialog.
const DialogTemplate& CGeometryDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_GEOMETRY;
        d.caption = "Bridge Section Geometry";
        d.size = {470, 322};
        // Columns of the three groups below the cross-section view.
        const int c1 = 7, c2 = 163, c3 = 319;
        // row(k) places the k-th line of a group: row(0) is 86 and row(3) is 86 + 42 = 128. A
        // label sits 2 units lower than its edit so the two line up vertically.
        constexpr int top = 74;
        const auto row = [](int k) { return top + 12 + 14 * k; };
        // The interior and exterior radios are hidden and share their row with the sunken location
        // readout. SetLocation still checks them, but the readout text is what the user sees.
        d.controls = {
            MakeControl(ControlKind::SunkenFrame, IDC_GEOM_CROSS_SECTION_VIEW, "", 7, 7, 456, 62,
                        kStyleOwnerDraw),

            // Girder lengths.
            MakeControl(ControlKind::GroupBox, IDC_GEOM_LENGTHS_GROUP, "Span/Girder Length,ft", c1,
                        top, 150, 72),
            MakeControl(ControlKind::Label, kIdStatic, "Girder Length", c1 + 6, row(0) + 2, 66, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_GIRDER_LENGTH, "", c1 + 76, row(0), 52, 12),
            MakeControl(ControlKind::Spin, IDC_GEOM_GIRDER_LENGTH_SPIN, "", c1 + 128, row(0), 10,
                        12),
            MakeControl(ControlKind::Label, kIdStatic, "Release Span", c1 + 6, row(1) + 2, 66, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_RELEASE_SPAN, "", c1 + 76, row(1), 52, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Design Span", c1 + 6, row(2) + 2, 66, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_DESIGN_SPAN, "", c1 + 76, row(2), 52, 12),
            MakeControl(ControlKind::Label, IDC_GEOM_PAD_LENGTH_LABEL, "Pad Length,in", c1 + 6,
                        row(3) + 2, 66, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_PAD_LENGTH, "", c1 + 76, row(3), 52, 12),

            // The girder designed.
            MakeControl(ControlKind::GroupBox, kIdStatic, "Active Girder", c1, 150, 150, 32),
            MakeControl(ControlKind::Label, kIdStatic, "Span", c1 + 6, 165, 22, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_CURRENT_SPAN, "", c1 + 30, 163, 24, 12,
                        kStyleReadOnly | kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_GEOM_SPAN_SPIN, "", c1 + 54, 163, 10, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Girder", c1 + 76, 165, 26, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_CURRENT_GIRDER, "", c1 + 104, 163, 24, 12,
                        kStyleReadOnly | kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_GEOM_GIRDER_SPIN, "", c1 + 128, 163, 10, 12),

            // The section.
            MakeControl(ControlKind::Label, kIdStatic, "Section Name:", c1, 191, 52, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_GEOM_SECTION_NAME, "", c1 + 54, 189, 96, 12),
            MakeControl(ControlKind::PushButton, IDC_GEOM_PROPERTIES, "&Properties...", c1, 206, 72,
                        14),
            MakeControl(ControlKind::PushButton, IDC_GEOM_SEGMENTS, "&Segments...", c1 + 78, 206,
                        72, 14),

            // End blocks.
            MakeControl(ControlKind::GroupBox, kIdStatic, "End Blocks", c1, 228, 150, 72),
            MakeControl(ControlKind::CheckBox, IDC_GEOM_INCLUDE_END_BLOCKS, "Include &End Blocks",
                        c1 + 6, 240, 120, 10),
            MakeControl(ControlKind::Label, IDC_GEOM_END_BLOCK_LENGTH_LABEL, "Length,ft", c1 + 6,
                        256, 80, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_END_BLOCK_LENGTH, "", c1 + 92, 254, 52, 12),
            MakeControl(ControlKind::Label, IDC_GEOM_END_BLOCK_WIDTH_LABEL, "Width,in", c1 + 6, 270,
                        80, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_END_BLOCK_WIDTH, "", c1 + 92, 268, 52, 12),
            MakeControl(ControlKind::Label, IDC_GEOM_END_BLOCK_TRANSITION_LABEL,
                        "Transition Length,ft", c1 + 6, 284, 84, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_END_BLOCK_TRANSITION, "", c1 + 92, 282, 52, 12),

            // Bridge cross-section.
            MakeControl(ControlKind::GroupBox, IDC_GEOM_CROSS_SECTION_GROUP,
                        "Bridge Cross Section,ft", c2, top, 150, 142),
            MakeControl(ControlKind::Label, IDC_GEOM_BRIDGE_WIDTH_LABEL, "Bridge Width,ft:", c2 + 6,
                        row(0) + 2, 74, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_BRIDGE_WIDTH, "", c2 + 82, row(0), 56, 12),
            MakeControl(ControlKind::Label, IDC_GEOM_CURB_TO_CURB_LABEL, "Curb-to-Curb,ft:", c2 + 6,
                        row(1) + 2, 74, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_CURB_TO_CURB, "", c2 + 82, row(1), 56, 12),
            MakeControl(ControlKind::Label, IDC_GEOM_OVERHANG_LABEL, "Overhang,ft:", c2 + 6,
                        row(2) + 2, 74, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_OVERHANG, "", c2 + 82, row(2), 56, 12),
            MakeControl(ControlKind::Label, IDC_GEOM_BEAM_SPACING_LABEL, "Beam Spac,ft:", c2 + 6,
                        row(3) + 2, 74, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_BEAM_SPACING, "", c2 + 82, row(3), 56, 12),
            MakeControl(ControlKind::Label, kIdStatic, "No. Beams:", c2 + 6, row(4) + 2, 74, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_BEAMS, "", c2 + 82, row(4), 26, 12,
                        kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_GEOM_BEAMS_SPIN, "", c2 + 108, row(4), 10, 12),
            MakeControl(ControlKind::Label, kIdStatic, "No. Lanes:", c2 + 6, row(5) + 2, 74, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_LANES, "", c2 + 82, row(5), 26, 12,
                        kStyleNumber),
            MakeControl(ControlKind::Label, IDC_GEOM_SKEW_LABEL, "Skew,deg:", c2 + 6, row(6) + 2,
                        74, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_SKEW, "", c2 + 82, row(6), 56, 12),
            MakeControl(ControlKind::Label, IDC_GEOM_DE_LABEL, "de,ft:", c2 + 6, row(7) + 2, 74, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_DE, "", c2 + 82, row(7), 56, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Beam Location:", c2 + 6, row(8) + 2, 74, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_GEOM_LOCATION, "", c2 + 82, row(8), 56, 12),
            MakeControl(ControlKind::RadioButton, IDC_GEOM_INTERIOR, "Interior", c2 + 6, row(8), 40,
                        10, kStyleGroup | kStyleHidden),
            MakeControl(ControlKind::RadioButton, IDC_GEOM_EXTERIOR, "Exterior:", c2 + 46, row(8),
                        40, 10, kStyleHidden),

            // Superstructure type of the distribution factors.
            MakeControl(ControlKind::Label, kIdStatic, "Superstructure &Type:", c2, 224, 150, 9,
                        kStyleGroup),
            MakeControl(ControlKind::ComboBox, IDC_GEOM_SUPERSTRUCTURE, "", c2, 234, 150, 120),
            MakeControl(ControlKind::CheckBox, IDC_GEOM_SUFFICIENTLY_CONNECTED,
                        "Sufficiently connected (DF calculation)", c2, 252, 190, 10),

            // Cast-in-place deck, with the close view of the girder.
            MakeControl(ControlKind::GroupBox, IDC_GEOM_DECK_GROUP, "Cast-In-Place Deck,in", c3,
                        top, 144, 166),
            MakeControl(ControlKind::RadioButton, IDC_GEOM_NON_COMPOSITE, "&Non-Composite", c3 + 6,
                        row(0), 64, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_GEOM_COMPOSITE, "&Composite", c3 + 74, row(0),
                        60, 10),
            MakeControl(ControlKind::Label, IDC_GEOM_DECK_THICKNESS_LABEL, "Thickness", c3 + 42,
                        row(1), 46, 9, kStyleCenter | kStyleGroup),
            MakeControl(ControlKind::Label, IDC_GEOM_DECK_WIDTH_LABEL, "Width", c3 + 92, row(1), 46,
                        9, kStyleCenter),
            MakeControl(ControlKind::Label, IDC_GEOM_DECK_LABEL, "Deck", c3 + 6, row(2) - 2, 34, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_DECK_THICKNESS, "", c3 + 42, row(2) - 4, 46,
                        12),
            MakeControl(ControlKind::Edit, IDC_GEOM_DECK_WIDTH, "", c3 + 92, row(2) - 4, 46, 12),
            MakeControl(ControlKind::Label, IDC_GEOM_HAUNCH_LABEL, "Haunch", c3 + 6, row(3) - 2, 34,
                        9),
            MakeControl(ControlKind::Edit, IDC_GEOM_HAUNCH_THICKNESS, "", c3 + 42, row(3) - 4, 46,
                        12),
            MakeControl(ControlKind::Edit, IDC_GEOM_HAUNCH_WIDTH, "", c3 + 92, row(3) - 4, 46, 12),
            MakeControl(ControlKind::Label, IDC_GEOM_OVERLAY_LABEL, "Overlay", c3 + 6, row(4) - 2,
                        34, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_OVERLAY, "", c3 + 42, row(4) - 4, 46, 12),
            MakeControl(ControlKind::Label, IDC_GEOM_WEARING_LABEL, "Wearing", c3 + 6, row(5) - 2,
                        34, 9),
            MakeControl(ControlKind::Edit, IDC_GEOM_WEARING_SURFACE, "", c3 + 42, row(5) - 4, 46,
                        12),
            MakeControl(ControlKind::SunkenFrame, IDC_GEOM_GIRDER_VIEW, "", c3 + 6, row(6) - 2, 132,
                        64, kStyleOwnerDraw),

            MakeControl(ControlKind::PushButton, IDC_WIZARD_BACK, "< Back", 245, 301, 50, 14,
                        kStyleHidden),
            MakeControl(ControlKind::PushButton, IDC_WIZARD_NEXT, "Next >", 295, 301, 50, 14,
                        kStyleHidden),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 357, 301, 50, 14),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 413, 301, 50, 14),
        };
        // The built template is returned by value into the static t.
        return d;
    }();
    return t;
}

// Every control notification is wired here before the window exists. Each focus-loss handler
// ignores fields the user did not edit, except the beam count's.
CGeometryDlg::CGeometryDlg() : Dialog(Template()) {
    OnNotify(Notification::KillFocus, IDC_GEOM_BRIDGE_WIDTH, [this] { OnBridgeWidthKillFocus(); });
    OnNotify(Notification::KillFocus, IDC_GEOM_CURB_TO_CURB, [this] { OnCurbToCurbKillFocus(); });
    OnNotify(Notification::KillFocus, IDC_GEOM_BEAMS, [this] { OnBeamsKillFocus(); });
    OnNotify(Notification::KillFocus, IDC_GEOM_OVERHANG, [this] { OnOverhangKillFocus(); });
    OnNotify(Notification::KillFocus, IDC_GEOM_BEAM_SPACING, [this] { OnSpacingKillFocus(); });
    // The pictures follow the haunch as it is typed.
    OnNotify(Notification::Change, IDC_GEOM_HAUNCH_THICKNESS, [this] {
        // Both previews read the haunch edit's text through Shown(), so repainting on every
        // keystroke is enough to keep them current.
        InvalidateItem(IDC_GEOM_CROSS_SECTION_VIEW);
        InvalidateItem(IDC_GEOM_GIRDER_VIEW);
    });
    OnNotify(Notification::SelChange, IDC_GEOM_SUPERSTRUCTURE,
             [this] { OnSuperstructureChange(); });
    m_commands.On(IDC_GEOM_COMPOSITE, [this] { OnComposite(); });
    m_commands.On(IDC_GEOM_NON_COMPOSITE, [this] { OnNonComposite(); });
    m_commands.On(IDC_GEOM_INCLUDE_END_BLOCKS, [this] { OnIncludeEndBlocks(); });
    m_commands.On(IDC_GEOM_PROPERTIES, [this] { OnProperties(); });
    m_commands.On(IDC_GEOM_SEGMENTS, [this] { OnSegments(); });
    // Each spin handler receives the current position and the step, and returns whether the move
    // was accepted. A rejected step is answered with false before anything is read.
    OnSpin(IDC_GEOM_SPAN_SPIN, [this](int pos, int delta) { return OnSpanSpin(pos, delta); });
    OnSpin(IDC_GEOM_GIRDER_SPIN, [this](int pos, int delta) { return OnGirderSpin(pos, delta); });
    OnSpin(IDC_GEOM_BEAMS_SPIN, [this](int pos, int delta) { return OnBeamsSpin(pos, delta); });
    NameCountBox(IDC_GEOM_BEAMS_SPIN, decl::kBeams);
    OnSpin(IDC_GEOM_GIRDER_LENGTH_SPIN,
           [this](int, int delta) { return OnGirderLengthSpin(delta); });
}

// Each entry pairs a control with its declaration (range and unit), the dialog member and, in most
// cases, the matching document member. Metric() decides the units used for the exchange.
std::span<const GeometryField> CGeometryDlg::Fields() {
    using D = CGeometryDlg;
    using Doc = CKordelDoc;
    // The beam and lane counts have no document member, so the table does not copy them to or from
    // the document. The deck thickness entry uses an accessor instead of a member pointer.
    static const GeometryField fields[] = {
        {IDC_GEOM_DESIGN_SPAN, &decl::kDesignSpan, &D::m_dDesignSpan, &Doc::m_dDesignSpan},
        // A negative spacing (an overhang too large for the width) is refused on OK with its
        // cause.
        {IDC_GEOM_BEAM_SPACING, &decl::kBeamSpacing, &D::m_dBeamSpacing, &Doc::m_dBeamSpacing},
        {IDC_GEOM_RELEASE_SPAN, &decl::kReleaseSpan, &D::m_dReleaseSpan, &Doc::m_dReleaseSpan},
        {IDC_GEOM_SKEW, &decl::kSkewAngle, &D::m_dSkewAngle, &Doc::m_dSkewAngle},
        {IDC_GEOM_DECK_THICKNESS, &decl::kDeckThickness,
         +[](D& d) -> double& {
             // For a decked bulb-tee the edit writes into m_dDbtDeckEntry, leaving
             // m_dDeckThickness untouched. OnInitDialog and OnProperties reset that entry to 0,
             // and PreviewData draws the bulb-tee from m_dDeckThickness, not from the edit.
             return d.m_section.m_nSectionType == kSectionDeckedBulbTee ? d.m_dDbtDeckEntry
                                                                        : d.m_dDeckThickness;
         }},
        {IDC_GEOM_HAUNCH_THICKNESS, &decl::kHaunchThickness, &D::m_dHaunchThickness,
         &Doc::m_dHaunchThickness},
        {IDC_GEOM_DECK_WIDTH, &decl::kDeckWidth, &D::m_dDeckWidth, &Doc::m_dDeckWidth},
        {IDC_GEOM_HAUNCH_WIDTH, &decl::kHaunchWidth, &D::m_dHaunchWidth, &Doc::m_dHaunchWidth},
        {IDC_GEOM_OVERLAY, &decl::kOverlayThickness, &D::m_dOverlayThickness,
         &Doc::m_dOverlayThickness},
        {IDC_GEOM_GIRDER_LENGTH, &decl::kGirderLength, &D::m_dGirderLength, &Doc::m_dGirderLength},
        {IDC_GEOM_DE, &decl::kDe, &D::m_dDe, &Doc::m_dDe},
        {IDC_GEOM_PAD_LENGTH, &decl::kBearingPadLength, &D::m_dBearingPadLength,
         &Doc::m_dBearingPadLength},
        {IDC_GEOM_BRIDGE_WIDTH, &decl::kBridgeWidth, &D::m_dBridgeWidth, &Doc::m_dBridgeWidth},
        {IDC_GEOM_CURB_TO_CURB, &decl::kCurbToCurb, &D::m_dCurbToCurb, &Doc::m_dCurbToCurb},
        {IDC_GEOM_OVERHANG, &decl::kOverhang, &D::m_dOverhang, &Doc::m_dOverhang},
        {IDC_GEOM_WEARING_SURFACE, &decl::kWearingSurfaceThickness, &D::m_dWearingSurfaceThickness,
         &Doc::m_dWearingSurfaceThickness},
        {IDC_GEOM_END_BLOCK_LENGTH, &decl::kEndBlockLength, &D::m_dEndBlockLength,
         &Doc::m_dEndBlockLength},
        {IDC_GEOM_END_BLOCK_WIDTH, &decl::kEndBlockWidth, &D::m_dEndBlockWidth,
         &Doc::m_dEndBlockWidth},
        // The counts the command copies itself.
        {IDC_GEOM_BEAMS, &decl::kBeams, &D::m_nBeams},
        {IDC_GEOM_LANES, &decl::kLanes, &D::m_nLanes},
        {IDC_GEOM_END_BLOCK_TRANSITION, &decl::kEndBlockTransition, &D::m_dEndBlockTransition,
         &Doc::m_dEndBlockTransition},
    };
    // The static array decays to a span that stays valid for the life of the program.
    return fields;
}

// Text, check and readout exchanges follow the field table, in both directions. The current span
// and girder are readouts, changed only by their spin handlers.
void CGeometryDlg::DoDataExchange(DataExchange& dx) {
    ExchangeFields(dx, *this, Fields(), Metric());
    dx.Text(IDC_GEOM_SECTION_NAME, m_strSectionName);
    dx.Check(IDC_GEOM_SUFFICIENTLY_CONNECTED, m_bSufficientlyConnected);
    // The active girder's arrows set its span and girder.
    dx.Readout(IDC_GEOM_CURRENT_GIRDER, m_nCurrentGirder);
    dx.Readout(IDC_GEOM_CURRENT_SPAN, m_nCurrentSpan);
    dx.Check(IDC_GEOM_INCLUDE_END_BLOCKS, m_bIncludeEndBlocks);
    dx.Text(IDC_GEOM_LOCATION, m_strLocation);
}

// Member values arrive already set by the caller. This adjusts them and the control states, and
// the final UpdateData(false) pushes everything into the edits at once.
bool CGeometryDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    if (Metric()) {
        // In metric units only the captions change. The numbers themselves are converted by the
        // field table through Metric().
        SetDlgItemText(IDC_GEOM_LENGTHS_GROUP, "Span/Girder Length,m");
        SetDlgItemText(IDC_GEOM_CROSS_SECTION_GROUP, "Bridge Cross Section,m");
        SetDlgItemText(IDC_GEOM_DECK_GROUP, "Cast-In-Place Deck,mm");
        SetDlgItemText(IDC_GEOM_PAD_LENGTH_LABEL, "Pad Length,mm");
        SetDlgItemText(IDC_GEOM_BRIDGE_WIDTH_LABEL, "Bridge Width,m:");
        SetDlgItemText(IDC_GEOM_CURB_TO_CURB_LABEL, "Curb-to-Curb,m:");
        SetDlgItemText(IDC_GEOM_BEAM_SPACING_LABEL, "Beam Spac,m:");
        SetDlgItemText(IDC_GEOM_OVERHANG_LABEL, "Overhang,m:");
        SetDlgItemText(IDC_GEOM_DE_LABEL, "de,m:");
        SetDlgItemText(IDC_GEOM_END_BLOCK_LENGTH_LABEL, "Length,m");
        SetDlgItemText(IDC_GEOM_END_BLOCK_WIDTH_LABEL, "Width,mm");
        SetDlgItemText(IDC_GEOM_END_BLOCK_TRANSITION_LABEL, "Transition Length,m");
    }
    // These saved values are what OnComposite restores if the user switches to Non-Composite and
    // back.
    m_dSavedDeckThickness = m_dDeckThickness;
    m_dSavedHaunchThickness = m_dHaunchThickness;
    m_dSavedOverlayThickness = m_dOverlayThickness;
    m_dDbtDeckEntry = 0;
    m_strSectionName = m_section.m_strSectionName;

    FillSuperstructureTypes();
    const bool lrfd = m_designCode.IsLrfd();
    EnableItem(IDC_GEOM_SKEW, lrfd);
    EnableItem(IDC_GEOM_SKEW_LABEL, lrfd);
    SetCurSel(IDC_GEOM_SUPERSTRUCTURE, m_nSuperstructureType);
    // Passing false only enables or disables the checkbox. It keeps the stored "sufficiently
    // connected" value even when the type makes it irrelevant.
    ApplyConnectionRule(false);

    // Clamping keeps the span spin range valid. For example, a span count of 0 becomes 1, giving
    // the range 1..1.
    m_nSpans = std::clamp(m_nSpans, 1, kMaxSpans);
    SetSpinRange(IDC_GEOM_SPAN_SPIN, 1, m_nSpans);
    SetSpinPos(IDC_GEOM_SPAN_SPIN, m_nCurrentSpan);
    // The max with 1 keeps the girder spin range non-empty even when the beam count is 0.
    SetSpinRange(IDC_GEOM_GIRDER_SPIN, 1, std::max(m_nBeams, 1));
    SetSpinPos(IDC_GEOM_GIRDER_SPIN, m_nCurrentGirder);
    SetSpinRange(IDC_GEOM_BEAMS_SPIN, 1, kMaxBeams);
    SetSpinPos(IDC_GEOM_BEAMS_SPIN, m_nBeams);

    // Only an exterior girder has a curb distance, so de starts disabled for an interior girder.
    const bool interior = m_nGirderLocation == kGirderInterior;
    CheckRadioButton(interior ? IDC_GEOM_INTERIOR : IDC_GEOM_EXTERIOR);
    m_strLocation = interior ? "Interior" : "Exterior";
    if (interior) {
        EnableItem(IDC_GEOM_DE, false);
        EnableItem(IDC_GEOM_DE_LABEL, false);
    }

    CheckRadioButton(m_bCompositeDeck ? IDC_GEOM_COMPOSITE : IDC_GEOM_NON_COMPOSITE);
    EnableDeck(m_bCompositeDeck != 0);
    // Segments are offered only when the prestress is more than pretension alone.
    EnableItem(IDC_GEOM_SEGMENTS, m_nPrestressType != kPretensionOnly);
    EnableItem(IDC_GEOM_PROPERTIES, static_cast<bool>(GeometrySectionPropertiesOpener()));
    if (IsChannelOrDeckedBulbTee(m_section.m_nSectionType)) {
        EnableItem(IDC_GEOM_INCLUDE_END_BLOCKS, false);
        m_bIncludeEndBlocks = 0;
    }
    EnableEndBlocks();
    // With a single beam there is no spacing, and the overhang and de are not edited here. The
    // overhang follows half the bridge width instead, as set in OnBridgeWidthKillFocus and
    // OnBeamsSpin.
    if (m_nBeams == 1) {
        for (int id : {IDC_GEOM_BEAM_SPACING, IDC_GEOM_BEAM_SPACING_LABEL, IDC_GEOM_OVERHANG,
                       IDC_GEOM_OVERHANG_LABEL, IDC_GEOM_DE, IDC_GEOM_DE_LABEL})
            EnableItem(id, false);
    }
    // A decked bulb-tee's flange serves as its deck, so the composite choice is locked.
    if (m_section.m_nSectionType == kSectionDeckedBulbTee) {
        EnableItem(IDC_GEOM_COMPOSITE, false);
        EnableItem(IDC_GEOM_NON_COMPOSITE, false);
    }
    UpdateData(false);
    return true;
}

// Called from init only. Clearing first means a repeated call never lists the types twice.
void CGeometryDlg::FillSuperstructureTypes() {
    ResetContent(IDC_GEOM_SUPERSTRUCTURE);
    for (const std::string& type : SuperstructureTypes(m_designCode))
        AddString(IDC_GEOM_SUPERSTRUCTURE, type);
}

// clear is true only after the user changes the type, so an irrelevant flag is dropped then and
// not when the dialog opens.
void CGeometryDlg::ApplyConnectionRule(bool clear) {
    const bool connected = LrfdConnectionMatters(m_nSuperstructureType);
    EnableItem(IDC_GEOM_SUFFICIENTLY_CONNECTED, connected);
    if (!connected && clear) m_bSufficientlyConnected = 0;
}

double CGeometryDlg::DeckUnitsPerLength() const {
    return Metric() ? kMillimetresPerMetre : kInchesPerFoot;
}

// Keeps the radio, the location code and the readout text in step. Only an exterior girder enables
// the overhang and de, and becoming exterior may recompute de.
void CGeometryDlg::SetLocation(bool exterior) {
    CheckRadioButton(exterior ? IDC_GEOM_EXTERIOR : IDC_GEOM_INTERIOR);
    m_nGirderLocation = exterior ? kGirderExterior : kGirderInterior;
    m_strLocation = exterior ? "Exterior" : "Interior";
    for (int id : {IDC_GEOM_OVERHANG, IDC_GEOM_OVERHANG_LABEL, IDC_GEOM_DE, IDC_GEOM_DE_LABEL})
        EnableItem(id, exterior);
    if (exterior) DeFromCrossSection();
}

void CGeometryDlg::EnableDeck(bool enabled) {
    for (int id : kDeckControls) EnableItem(id, enabled);
}

// The checkbox enables all six end-block controls. The section type decides whether the width and
// transition controls are shown at all.
void CGeometryDlg::EnableEndBlocks() {
    const bool on = m_bIncludeEndBlocks != 0;
    for (int id : {IDC_GEOM_END_BLOCK_LENGTH_LABEL, IDC_GEOM_END_BLOCK_LENGTH,
                   IDC_GEOM_END_BLOCK_WIDTH_LABEL, IDC_GEOM_END_BLOCK_WIDTH,
                   IDC_GEOM_END_BLOCK_TRANSITION_LABEL, IDC_GEOM_END_BLOCK_TRANSITION})
        EnableItem(id, on);
    // Only an I-girder's end block is wider than its web, over a transition.
    const bool iGirder = m_section.m_nSectionType == kSectionIGirder;
    for (int id : {IDC_GEOM_END_BLOCK_WIDTH_LABEL, IDC_GEOM_END_BLOCK_WIDTH,
                   IDC_GEOM_END_BLOCK_TRANSITION_LABEL, IDC_GEOM_END_BLOCK_TRANSITION})
        ShowItem(id, iGirder);
}

// A non-composite deck keeps its width as it is. For example, an exterior girder with spacing 8 ft
// and overhang 3 ft gets 0.5 × 8 + 3 = 7 ft, stored as 84 in.
void CGeometryDlg::SetDeckWidth(bool fewBeamsTakeBridgeWidth) {
    if (!m_bCompositeDeck) return;
    double width = 0;  // ft | m
    if (m_nGirderLocation == kGirderInterior) {
        // Only callers that pass true let a single interior beam take the whole bridge width;
        // otherwise the width is one beam spacing.
        const bool bridge = fewBeamsTakeBridgeWidth && m_nBeams < 2;
        width = bridge ? m_dBridgeWidth : m_dBeamSpacing;
    } else {
        width = 0.5 * m_dBeamSpacing + m_dOverhang;
    }
    // A negative spacing (an overhang too large) gives no deck; OK refuses the spacing itself.
    m_dDeckWidth = std::max(width, 0.0) * DeckUnitsPerLength();
}

// Spreads the width left between the two overhangs over the gaps between beams. For example, width
// 40, overhang 3 and 5 beams give (40 − 6) / 4 = 8.5. With one beam there is no gap, and the
// spacing is left as it was.
void CGeometryDlg::SpacingFromOverhang() {
    if (m_nBeams != 1) m_dBeamSpacing = (m_dBridgeWidth - 2.0 * m_dOverhang) / (m_nBeams - 1);
}

// Takes de as the overhang, less one barrier's share of the width outside the curbs, less the web
// offset. For example, overhang 3, width 40, curb-to-curb 37 and web 0 give 3 − 1.5 − 0 = 1.5.
double CGeometryDlg::StartingDe() const {
    // CurbDistanceOf in the lengths shown, so that the widths' digits give de's.
    const double web = Metric() ? kInchesAsMetres.Shown(m_section.m_dWebLocation, true)
                                : m_section.m_dWebLocation / kInchesPerFoot;  // ft | m
    // The web location is stored in inches and must be brought into the shown length unit before
    // it can be subtracted.
    const double de = m_dOverhang - (m_dBridgeWidth - m_dCurbToCurb) / 2.0 - web;
    // A curb over the web shows as 0, not as the round-off of the widths shown in metres.
    if (IsRoundOffZero(de, std::max(std::fabs(m_dOverhang), std::fabs(m_dBridgeWidth)))) return 0;
    return de;
}

// Replaces de by StartingDe in two cases: when de still matched the starting value taken before
// the edit (within the rounding allowance), or when the current de breaks the curb-distance rule.
// Otherwise a de the user typed is kept.
void CGeometryDlg::DeFromCrossSection(std::optional<double> startBefore) {
    const bool metric = Metric();
    const auto ft = [metric](double shown) { return kFeet.Stored(shown, metric); };
    // Both values are converted to feet before the comparison, so the same allowance holds in
    // metric units.
    const bool follows =
        startBefore && std::fabs(ft(m_dDe) - ft(*startBefore)) <= kCurbDistanceRoundingFt + 1e-9;
    if (!follows && !CurbDistanceFault(ft(m_dDe), ft(m_dOverhang), ft(m_dBridgeWidth),
                                       ft(m_dCurbToCurb), m_section.m_dWebLocation, metric))
        return;
    m_dDe = StartingDe();
}

// Under the standard code the type is left alone. Under LRFD a type found in a pair is moved to
// the other member of its pair, and the selection and the connection rule are then refreshed.
void CGeometryDlg::SwapCompositeType(bool composite) {
    if (m_designCode.IsStandard()) return;
    for (const CompositePair& pair : kLrfdCompositePairs) {
        const int from = composite ? pair.nonComposite : pair.composite;
        if (m_nSuperstructureType == from) {
            m_nSuperstructureType = composite ? pair.composite : pair.nonComposite;
            break;
        }
    }
    SetCurSel(IDC_GEOM_SUPERSTRUCTURE, m_nSuperstructureType);
    ApplyConnectionRule(true);
}

// Saves the three thicknesses before zeroing them, so a later switch back to Composite can restore
// them. The deck width and haunch width are not saved.
void CGeometryDlg::SetNonComposite() {
    m_bCompositeDeck = 0;
    EnableDeck(false);
    m_dSavedDeckThickness = m_dDeckThickness;
    m_dSavedHaunchThickness = m_dHaunchThickness;
    m_dSavedOverlayThickness = m_dOverlayThickness;
    m_dDeckThickness = 0;
    m_dHaunchThickness = 0;
    m_dOverlayThickness = 0;
    SwapCompositeType(false);
}

// What follows from a field the focus leaves follows only from typing there: a field the focus
// merely passed through leaves every value as it was (a metric value recomputed from another
// would come back changed in its last bits).
void CGeometryDlg::OnBridgeWidthKillFocus() {
    // The starting de must be taken before ReadTyped changes the width; DeFromCrossSection
    // compares against it. A read that fails stops the derivation.
    if (!IsEdited(IDC_GEOM_BRIDGE_WIDTH)) return;
    const double start = StartingDe();
    if (!ReadTyped()) return;
    // Curb-to-curb is the width less 3 ft of barriers, converted to the shown unit. For example, a
    // bridge width of 40 ft gives 37 ft.
    m_dCurbToCurb = m_dBridgeWidth - kFeet.Shown(kBarriersWidthFt, Metric());
    m_nLanes = LanesFromCurbToCurb(m_dCurbToCurb, Metric());
    // A single beam sits on the centre line, so its overhang is half the width.
    if (m_nBeams == 1) m_dOverhang = m_dBridgeWidth / 2.0;
    DeFromCrossSection(start);
    UpdateData(false);
    InvalidateItem(IDC_GEOM_CROSS_SECTION_VIEW);
    InvalidateItem(IDC_GEOM_GIRDER_VIEW);
}

void CGeometryDlg::OnCurbToCurbKillFocus() {
    // Only the lane count and de follow from curb-to-curb. The girder view does not depend on it,
    // so only the cross section is repainted.
    if (!IsEdited(IDC_GEOM_CURB_TO_CURB)) return;
    const double start = StartingDe();
    if (!ReadTyped()) return;
    m_nLanes = LanesFromCurbToCurb(m_dCurbToCurb, Metric());
    DeFromCrossSection(start);
    UpdateData(false);
    InvalidateItem(IDC_GEOM_CROSS_SECTION_VIEW);
}

void CGeometryDlg::OnBeamsKillFocus() {
    // Reads the count without an IsEdited test and narrows the girder spin to the new count. The
    // current girder and the location are left unchanged here, unlike in OnBeamsSpin.
    if (!ReadTyped()) return;
    SetSpinRange(IDC_GEOM_GIRDER_SPIN, 1, m_nBeams);
}

void CGeometryDlg::OnOverhangKillFocus() {
    // A new overhang changes the spacing and the deck width. The deck width is passed false so
    // that a single interior beam keeps one spacing.
    if (!IsEdited(IDC_GEOM_OVERHANG)) return;
    const double start = StartingDe();
    if (!ReadTyped()) return;
    SpacingFromOverhang();
    SetDeckWidth(false);
    DeFromCrossSection(start);
    UpdateData(false);
    InvalidateItem(IDC_GEOM_CROSS_SECTION_VIEW);
    InvalidateItem(IDC_GEOM_GIRDER_VIEW);
}

void CGeometryDlg::OnSpacingKillFocus() {
    if (!IsEdited(IDC_GEOM_BEAM_SPACING)) return;
    const double start = StartingDe();
    if (!ReadTyped()) return;
    // The overhang is what remains of the width after the spacings, halved. For example, width 40,
    // 5 beams and spacing 9 give (40 − 36) / 2 = 2, while spacing 10.5 gives −1 and is refused.
    const double overhang = (m_dBridgeWidth - (m_nBeams - 1) * m_dBeamSpacing) / 2.0;
    if (overhang < 0.0) {
        MessageBox(kSpacingTooLarge, platform::MsgButtons::Ok, platform::MsgIcon::None);
        // After a refusal the spacing is recomputed from the overhang already held, so the typed
        // spacing is replaced.
        SpacingFromOverhang();
        UpdateData(false);
        return;
    }
    m_dOverhang = overhang;
    SetDeckWidth(true);
    DeFromCrossSection(start);
    UpdateData(false);
    InvalidateItem(IDC_GEOM_CROSS_SECTION_VIEW);
    InvalidateItem(IDC_GEOM_GIRDER_VIEW);
}

void CGeometryDlg::OnSuperstructureChange() {
    // Reads every field first, so a field left with a bad entry blocks the change. A selection of
    // −1 (nothing selected) keeps the stored type.
    if (!UpdateData(true)) return;
    const int selected = GetCurSel(IDC_GEOM_SUPERSTRUCTURE);
    if (selected >= 0) m_nSuperstructureType = selected;
    if (m_designCode.IsLrfd()) {
        ApplyConnectionRule(true);
        UpdateData(false);
    }
}

void CGeometryDlg::OnComposite() {
    // A click on the button already chosen keeps the deck as typed.
    if (m_bCompositeDeck) return;
    // Values typed into the other fields are read before the deck values are replaced.
    if (!UpdateData(true)) return;
    m_bCompositeDeck = 1;
    EnableDeck(true);
    m_dDeckThickness = m_dSavedDeckThickness;
    m_dHaunchThickness = m_dSavedHaunchThickness;
    m_dOverlayThickness = m_dSavedOverlayThickness;
    // A deck that was never given a thickness gets the 8 in default, converted to the shown unit.
    if (m_dDeckThickness < kNoDeckThickness)
        m_dDeckThickness = kInches.Shown(kDefaultDeckThicknessIn, Metric());
    // The haunch width starts as the section's top flange width each time the deck turns
    // composite.
    m_dHaunchWidth = kInches.Shown(m_section.m_dTopFlangeWidth, Metric());
    SetDeckWidth(false);
    SwapCompositeType(true);
    UpdateData(false);
    InvalidateItem(IDC_GEOM_CROSS_SECTION_VIEW);
    InvalidateItem(IDC_GEOM_GIRDER_VIEW);
}

// Does nothing for a decked bulb-tee, whose radios are also disabled, and does nothing when the
// deck is already non-composite. The second case keeps SetNonComposite from overwriting the saved
// thicknesses with zeros.
void CGeometryDlg::OnNonComposite() {
    // A decked bulb-tee's flange is its deck; a click on the button already chosen keeps the
    // deck values set aside.
    if (m_section.m_nSectionType == kSectionDeckedBulbTee || !m_bCompositeDeck) return;
    if (!UpdateData(true)) return;
    SetNonComposite();
    UpdateData(false);
    InvalidateItem(IDC_GEOM_CROSS_SECTION_VIEW);
    InvalidateItem(IDC_GEOM_GIRDER_VIEW);
}

void CGeometryDlg::OnIncludeEndBlocks() {
    if (!UpdateData(true)) return;
    EnableEndBlocks();
}

void CGeometryDlg::OnProperties() {
    const SectionPropertiesOpener& open = GeometrySectionPropertiesOpener();
    // A failed read before opening, or an opener that returns false, leaves the dialog as it was.
    if (!open || !UpdateData(true)) return;
    if (!open(*this)) return;
    if (!UpdateData(true)) return;
    m_strSectionName = m_section.m_strSectionName;
    const int type = m_section.m_nSectionType;
    // The section may have changed type, so the end-block availability is decided again exactly as
    // in OnInitDialog.
    if (IsChannelOrDeckedBulbTee(type)) {
        EnableItem(IDC_GEOM_INCLUDE_END_BLOCKS, false);
        m_bIncludeEndBlocks = 0;
    } else {
        EnableItem(IDC_GEOM_INCLUDE_END_BLOCKS, true);
    }
    EnableEndBlocks();
    const bool dbt = type == kSectionDeckedBulbTee;
    // Switching to a decked bulb-tee forces Non-Composite, saving and zeroing the deck values only
    // when the deck was composite.
    if (dbt) {
        // The flange of a decked bulb-tee is the deck: no cast-in-place deck acts with it.
        CheckRadioButton(IDC_GEOM_NON_COMPOSITE);
        if (m_bCompositeDeck) {
            SetNonComposite();
        } else {
            EnableDeck(false);
        }
        m_dDbtDeckEntry = 0;
    }
    EnableItem(IDC_GEOM_COMPOSITE, !dbt);
    EnableItem(IDC_GEOM_NON_COMPOSITE, !dbt);
    // The web of another section stands elsewhere from the girder's centre line.
    if (m_nGirderLocation != kGirderInterior) DeFromCrossSection();
    UpdateData(false);
    InvalidateItem(IDC_GEOM_CROSS_SECTION_VIEW);
    InvalidateItem(IDC_GEOM_GIRDER_VIEW);
}

// The segment editor receives a copy of the segment table and, only on OK, copies its counts and
// values back. The count is clamped to 1..kMaxSegments each way, which keeps the loops within the
// arrays.
void CGeometryDlg::OnSegments() {
    if (!UpdateData(true)) return;
    CGirderSegementDetailsDlg segments;
    const bool ok = RunSubDialog(
        segments,
        [this](CGirderSegementDetailsDlg& s) {
            s.m_pDoc = m_pDoc;
            s.m_dOverallLength = m_dGirderLength;
            s.m_nUnits = m_nUnits;
            s.m_nSegments = std::clamp(m_nSegments, 1, kMaxSegments);
            for (int i = 0; i < s.m_nSegments; ++i) {
                s.m_adSegments[i][kSegmentLength] = m_adSegments[i][kSegmentLength];
                s.m_adSegments[i][kSegmentClosure] = m_adSegments[i][kSegmentClosure];
            }
        },
        [this](const CGirderSegementDetailsDlg& s) {
            m_nSegments = std::clamp(s.m_nSegments, 1, kMaxSegments);
            for (int i = 0; i < m_nSegments; ++i) {
                m_adSegments[i][kSegmentLength] = s.m_adSegments[i][kSegmentLength];
                m_adSegments[i][kSegmentClosure] = s.m_adSegments[i][kSegmentClosure];
            }
        });
    // After an accepted edit the fields are read again.
    if (ok) UpdateData(true);
}

// The spin position is converted to span k, and only 1..m_nSpans is accepted. For example, a
// girder of 100 ft with pad offsets of 0.75 ft each gives a design span of 98.5 ft, and the
// release span takes the girder length.
bool CGeometryDlg::OnSpanSpin(int pos, int delta) {
    const int k = pos + delta;
    if (k < 1 || k > m_nSpans) return false;
    if (!UpdateData(true)) return false;
    const double girder = m_adSpanGirderLength[k];
    const double span = girder - m_adPadOffsetLeft[k] - m_adPadOffsetRight[k];
    m_dGirderLength = kFeet.Shown(girder, Metric());
    m_dReleaseSpan = m_dGirderLength;
    m_dDesignSpan = kFeet.Shown(span, Metric());
    m_nCurrentSpan = k;
    UpdateData(false);
    return true;
}

// Only 1..m_nBeams is accepted. With more than one beam the first and last girders are exterior:
// with 5 beams, girder 5 is exterior and girder 3 is interior.
bool CGeometryDlg::OnGirderSpin(int pos, int delta) {
    const int g = pos + delta;
    if (g < 1 || g > m_nBeams) return false;
    if (!UpdateData(true)) return false;
    m_nCurrentGirder = g;
    SetLocation(m_nBeams > 1 && (g == 1 || g == m_nBeams));
    // The location has just changed, so the deck width follows it: one spacing for an interior
    // girder, half a spacing plus the overhang for an exterior one.
    SetDeckWidth(false);
    UpdateData(false);
    InvalidateItem(IDC_GEOM_CROSS_SECTION_VIEW);
    InvalidateItem(IDC_GEOM_GIRDER_VIEW);
    return true;
}

// Changing the count rebuilds the cross section. The spacing is zeroed and then recomputed from
// the overhang, so with a single beam it stays 0, with the overhang at half the width and one
// lane.
bool CGeometryDlg::OnBeamsSpin(int pos, int delta) {
    const int n = pos + delta;
    if (n < 1 || n > kMaxBeams) return false;
    if (!UpdateData(true)) return false;
    m_nBeams = n;
    const bool several = n > 1;
    EnableItem(IDC_GEOM_BEAM_SPACING, several);
    EnableItem(IDC_GEOM_BEAM_SPACING_LABEL, several);
    m_dBeamSpacing = 0;
    if (!several) {
        m_dOverhang = m_dBridgeWidth / 2.0;
        m_nLanes = 1;
    }
    SpacingFromOverhang();
    // The girder designed stays within the beams, and is exterior when it became the last
    // (or interior when one was added after it); its location decides the deck width.
    m_nCurrentGirder = std::clamp(m_nCurrentGirder, 1, n);
    SetSpinRange(IDC_GEOM_GIRDER_SPIN, 1, n);
    SetSpinPos(IDC_GEOM_GIRDER_SPIN, m_nCurrentGirder);
    SetLocation(several && (m_nCurrentGirder == 1 || m_nCurrentGirder == n));
    SetDeckWidth(true);
    UpdateData(false);
    InvalidateItem(IDC_GEOM_CROSS_SECTION_VIEW);
    InvalidateItem(IDC_GEOM_GIRDER_VIEW);
    return true;
}

// Each arrow step moves the girder length, the release span and the design span by one shown unit
// together. The handler returns false in every case, unlike the other spin handlers, which return
// true after a change.
bool CGeometryDlg::OnGirderLengthSpin(int delta) {
    if (!UpdateData(true)) return false;
    // The arrow up (a step down the spin's own range) lengthens the girder.
    const double step = delta <= 0 ? 1.0 : -1.0;
    m_dGirderLength += step;
    m_dReleaseSpan += step;
    m_dDesignSpan += step;
    UpdateData(false);
    return false;
}

void CGeometryDlg::OnOK() {
    // Return presses OK with the focus still in the field typed last: what follows from leaving
    // that field (the overhang from a new spacing, the lanes from a new width) comes first, as
    // when a click on OK takes the focus from it.
    Notify(Notification::KillFocus, GetFocusItem());
    if (!UpdateData(true)) return;
    // The rules the design file reader holds the lengths and the lanes to, on the values as
    // shown, with their reasons.
    const char* unit = Metric() ? "m" : "ft";
    // Each rule is evaluated once, before the check table is built, so the table can hold the text
    // of each reason. Units are passed as text for the messages.
    const std::optional<RuleFault> designSpan =
        DesignSpanFault(m_dGirderLength, m_dDesignSpan, m_dReleaseSpan, unit);
    const std::optional<RuleFault> release =
        ReleaseSpanFault(m_dGirderLength, m_dReleaseSpan, unit);
    const std::optional<RuleFault> lanes = LaneCountFault(m_nLanes, m_dCurbToCurb, Metric());
    const std::optional<RuleFault> crossSection =
        CrossSectionFault(m_nBeams, m_dBridgeWidth, m_dOverhang, m_dBeamSpacing, Metric());
    const std::optional<RuleFault> girder = CurrentGirderFault(m_nBeams, m_nCurrentGirder);
    // Each entry pairs a test with its message, buttons and icon. Most also name the control the
    // fault concerns.
    const OkCheck checks[] = {
        {[this] { return m_nSuperstructureType == kNoSuperstructureType; }, kChooseSuperstructure,
         platform::MsgButtons::Ok, platform::MsgIcon::Error},
        {[&designSpan] { return designSpan.has_value(); }, designSpan ? designSpan->reason : "",
         platform::MsgButtons::Ok, platform::MsgIcon::Error, IDC_GEOM_DESIGN_SPAN},
        {[this] {
             return CompositeDeckFault(m_bCompositeDeck != 0, m_dDeckThickness,
                                       Metric() ? "mm" : "in")
                 .has_value();
         },
         kCompositeNeedsDeck, platform::MsgButtons::Ok, platform::MsgIcon::Error},
        {[this] { return m_dBeamSpacing < 0.0; }, kNegativeSpacing, platform::MsgButtons::Ok,
         platform::MsgIcon::Error},
        {[&release] { return release.has_value(); }, release ? release->reason : "",
         platform::MsgButtons::Ok, platform::MsgIcon::Error, IDC_GEOM_RELEASE_SPAN},
        {[&lanes] { return lanes.has_value(); }, lanes ? lanes->reason : "",
         platform::MsgButtons::Ok, platform::MsgIcon::Error, IDC_GEOM_LANES},
        {[&girder] { return girder.has_value(); }, girder ? girder->reason : "",
         platform::MsgButtons::Ok, platform::MsgIcon::Error, IDC_GEOM_CURRENT_GIRDER},
        {[&crossSection] { return crossSection.has_value(); },
         crossSection ? crossSection->reason : "", platform::MsgButtons::Ok,
         platform::MsgIcon::Error, IDC_GEOM_BRIDGE_WIDTH},
    };
    if (!PassChecks(checks)) return;
    // Runs only after the table's checks pass. Its fault carries the edit to focus, set through
    // the at helper in GirderFault.
    if (const std::optional<RuleFault> fault = GirderFault()) {
        MessageBox(fault->reason, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        GotoDlgCtrl(fault->field);
        return;
    }
    // The lengths callback is optional. When it is set and returns a reason, that reason is shown
    // and the focus goes to the girder length.
    if (m_checkLengths) {
        if (const std::optional<std::string> why = m_checkLengths()) {
            MessageBox(*why, platform::MsgButtons::Ok, platform::MsgIcon::Error);
            GotoDlgCtrl(IDC_GEOM_GIRDER_LENGTH);
            return;
        }
    }
    EndDialog(kIdOk);
}

// The first rule broken returns its fault and the later rules are not evaluated. Shown values are
// converted back to feet and inches before each test.
std::optional<RuleFault> CGeometryDlg::GirderFault() const {
    // The rules the design file reader holds the girder, its deck and its ends to, on the values
    // as shown taken back to the design's units; the field of a fault is the edit to mend.
    const bool metric = Metric();
    const auto ft = [metric](double shown) { return kFeet.Stored(shown, metric); };
    const auto in = [metric](double shown) { return kInches.Stored(shown, metric); };
    // Sets the control id of the edit to mend on a fault and passes an empty result through
    // unchanged. The final return relies on this to yield nullopt when the depth rule holds.
    const auto at = [](std::optional<RuleFault> fault, int edit) {
        if (fault) fault->field = edit;
        return fault;
    };
    const SectionProperties shape = PropertiesOf(m_section);
    const double sectionWidth = SectionWidth(shape);
    if (auto f = CurbToCurbFault(ft(m_dCurbToCurb), ft(m_dBridgeWidth), metric))
        return at(f, IDC_GEOM_CURB_TO_CURB);
    if (auto f = GirderSpacingFault(m_nBeams, ft(m_dBeamSpacing), sectionWidth, metric))
        return at(f, IDC_GEOM_BEAM_SPACING);
    // The curb distance is tested only for an exterior girder among several beams, which matches
    // the times de is enabled.
    if (m_nBeams > 1 && m_nGirderLocation == kGirderExterior) {
        if (auto f = CurbDistanceFault(ft(m_dDe), ft(m_dOverhang), ft(m_dBridgeWidth),
                                       ft(m_dCurbToCurb), m_section.m_dWebLocation, metric))
            return at(f, IDC_GEOM_DE);
    }
    const bool composite = m_bCompositeDeck != 0;
    if (composite) {
        // Only the deck, haunch and wearing values come from the edits. The flange values are read
        // from the section, which stores them in inches already.
        const DeckValues deck{
            .deckThickness = in(m_dDeckThickness),
            .wearingSurface = in(m_dWearingSurfaceThickness),
            .haunchThickness = in(m_dHaunchThickness),
            .deckWidth = in(m_dDeckWidth),
            .haunchWidth = in(m_dHaunchWidth),
            .topFlangeThickness = m_section.m_dTopFlangeThickness,
            .topFlangeWidth = m_section.m_dTopFlangeWidth,
            .webWidth = shape.webCount * shape.webWidth,
            .widthHeld = DeckWidthHeld(m_nBeams, m_nGirderLocation == kGirderExterior,
                                       ft(m_dBeamSpacing), ft(m_dOverhang), ft(m_dBridgeWidth))};
        if (auto f = DeckFault(deck, metric)) {
            // DeckFault reports its field as an index into this array: 0 is the wearing surface, 1
            // the haunch thickness, 2 the deck width and 3 the haunch width.
            const int edits[] = {IDC_GEOM_WEARING_SURFACE, IDC_GEOM_HAUNCH_THICKNESS,
                                 IDC_GEOM_DECK_WIDTH, IDC_GEOM_HAUNCH_WIDTH};
            return at(f, edits[f->field]);
        }
        // The user's effective width (Analysis Options) within the deck width shown: judged
        // where the deck width brings a break it did not stand in before.
        if (m_dUserEffWidth > 0) {
            const std::optional<RuleFault> before =
                m_pDoc ? UserEffectiveWidthFault(m_dUserEffWidth, m_pDoc->m_dDeckWidth, metric)
                       : std::nullopt;
            if (auto f = FaultBrought(
                    UserEffectiveWidthFault(m_dUserEffWidth, deck.deckWidth, metric), before))
                return at(f, IDC_GEOM_DECK_WIDTH);
        }
        // The composite section as the analysis composes it, the deck as shown on the design's
        // concrete and effective width method.
        if (m_pDoc != nullptr) {
            // The document is copied and the shown deck, span, spacing, skew and location are laid
            // over the copy. The document itself is not changed by the test.
            ProjectModel shown = *m_pDoc;
            shown.m_bCompositeDeck = m_bCompositeDeck;
            shown.m_dDeckThickness = deck.deckThickness;
            shown.m_dWearingSurfaceThickness = deck.wearingSurface;
            shown.m_dHaunchThickness = deck.haunchThickness;
            shown.m_dDeckWidth = deck.deckWidth;
            shown.m_dHaunchWidth = deck.haunchWidth;
            shown.m_dOverlayThickness = in(m_dOverlayThickness);
            shown.m_dDesignSpan = ft(m_dDesignSpan);
            shown.m_dBeamSpacing = ft(m_dBeamSpacing);
            shown.m_dSkewAngle = m_dSkewAngle;
            shown.m_nGirderLocation = m_nGirderLocation;
            // A fault on the overlay rule points to the overlay edit; every other fault of this
            // rule points to the haunch thickness.
            if (auto f = CompositeSectionFault(shown, m_section, *m_pDoc, *m_pDoc, metric))
                return at(f, f->field == kCompositeRuleOverlay ? IDC_GEOM_OVERLAY
                                                               : IDC_GEOM_HAUNCH_THICKNESS);
        }
    }
    if (m_bIncludeEndBlocks != 0) {
        if (auto f = EndBlockFault(m_section.m_nSectionType, shape.outlineWidth > 0,
                                   in(m_dEndBlockWidth), ft(m_dEndBlockLength),
                                   ft(m_dEndBlockTransition), m_section.m_dWebWidth, sectionWidth,
                                   ft(m_dGirderLength), metric)) {
            // The width rule and the outline rule each have their own control. Every other
            // end-block fault points to the end-block length.
            const int edit = f->field == kEndBlockRuleWidth     ? IDC_GEOM_END_BLOCK_WIDTH
                             : f->field == kEndBlockRuleOutline ? IDC_GEOM_INCLUDE_END_BLOCKS
                                                                : IDC_GEOM_END_BLOCK_LENGTH;
            return at(f, edit);
        }
    }
    if (auto f = BearingPadFault(in(m_dBearingPadLength), ft(m_dDesignSpan), metric))
        return at(f, IDC_GEOM_PAD_LENGTH);
    // The design's strands (Materials) fit between the places of the section's template, where
    // the template brings a break the design's did not stand in.
    if (m_pDoc && m_pDoc->m_nPretensionEntryMode == kEntryStrandPattern) {
        const CKordelDoc& d = *m_pDoc;
        if (auto f = FaultBrought(
                StrandPitchFault(m_section.m_adStrandTemplate, m_section.m_nTemplateRowCount,
                                 m_section.m_nTemplateColumnCount, d.m_dStrandDiameter, metric),
                StrandPitchFault(d.m_adStrandTemplate, d.m_nTemplateRowCount,
                                 d.m_nTemplateColumnCount, d.m_dStrandDiameter, metric)))
            return at(f, IDC_GEOM_PROPERTIES);
    }
    // The girder on its bearings as OK leaves it: the row of its span takes the girder's length
    // (and keeps its bearings where they give the design span).
    ProjectModel placed;
    // Built from the dialog's spans and pad offsets with the current span's girder length replaced
    // by the shown one, so the end distances are those that OK would leave.
    placed.m_bContinuous = 1;
    placed.m_nSpans = m_nSpans;
    placed.m_nCurrentSpan = m_nCurrentSpan;
    placed.m_dGirderLength = ft(m_dGirderLength);
    placed.m_dDesignSpan = ft(m_dDesignSpan);
    std::copy_n(m_adPadOffsetLeft, kMaxSpanSlots, placed.m_adPadOffsetLeft);
    std::copy_n(m_adPadOffsetRight, kMaxSpanSlots, placed.m_adPadOffsetRight);
    // The index test keeps the write inside the span array; a current span of 0 or beyond the
    // slots leaves the array untouched.
    if (m_nCurrentSpan >= 1 && m_nCurrentSpan < kMaxSpanSlots)
        placed.m_adSpanGirderLength[m_nCurrentSpan] = placed.m_dGirderLength;
    if (auto f = BearingPadEndFault(in(m_dBearingPadLength), GirderEndDistances(placed), metric))
        return at(f, IDC_GEOM_PAD_LENGTH);
    // A model carrying only the deck layers is enough to compute the composite height. It is
    // tested against the pad length and the design span.
    ProjectModel deck;
    deck.m_bCompositeDeck = m_bCompositeDeck;
    deck.m_dHaunchThickness = in(m_dHaunchThickness);
    deck.m_dDeckThickness = in(m_dDeckThickness);
    deck.m_dOverlayThickness = in(m_dOverlayThickness);
    deck.m_dWearingSurfaceThickness = in(m_dWearingSurfaceThickness);
    return at(GirderDepthFault(CompositeHeight(deck, m_section), in(m_dBearingPadLength),
                               ft(m_dDesignSpan), metric),
              IDC_GEOM_DESIGN_SPAN);
}

// Before the window exists, or when the text is not a number, the member's value is used. This
// lets the previews draw while the user is typing.
double CGeometryDlg::Shown(int id, double member) const {
    if (!IsRunning()) return member;
    const std::optional<double> typed = ParseNumber(GetDlgItemText(id));
    return typed ? *typed : member;
}

// The previews take their values in feet and inches whatever units are shown, so each value is
// converted back from the shown unit.
GeometryPreview CGeometryDlg::PreviewData() const {
    // The values as typed, in the design's ft and in; an entry that is no number draws with
    // the value the dialog holds.
    const bool metric = Metric();
    const auto feet = [&](int id, double member) {
        return kFeet.Stored(Shown(id, member), metric);
    };
    const auto inches = [&](int id, double member) {
        return kInches.Stored(Shown(id, member), metric);
    };
    GeometryPreview p;
    p.bridgeWidth = feet(IDC_GEOM_BRIDGE_WIDTH, m_dBridgeWidth);
    p.overhang = feet(IDC_GEOM_OVERHANG, m_dOverhang);
    p.beamSpacing = feet(IDC_GEOM_BEAM_SPACING, m_dBeamSpacing);
    p.beams = m_nBeams;
    p.activeGirder = m_nCurrentGirder;
    const bool dbt = m_section.m_nSectionType == kSectionDeckedBulbTee;
    // A decked bulb-tee's deck edit writes to m_dDbtDeckEntry, so its drawing uses the stored deck
    // thickness and not the text in the edit.
    p.deckThickness = dbt ? kInches.Stored(m_dDeckThickness, metric)
                          : inches(IDC_GEOM_DECK_THICKNESS, m_dDeckThickness);
    p.deckWidth = inches(IDC_GEOM_DECK_WIDTH, m_dDeckWidth);
    p.haunchThickness = inches(IDC_GEOM_HAUNCH_THICKNESS, m_dHaunchThickness);
    p.haunchWidth = inches(IDC_GEOM_HAUNCH_WIDTH, m_dHaunchWidth);
    p.section = &m_section;
    return p;
}

// Owner-drawn controls other than the two preview frames are not drawn here. Each preview builds a
// fresh PreviewData on every paint.
void CGeometryDlg::OnDrawItem(int id, DC& dc, Size clientSize) {
    if (id == IDC_GEOM_CROSS_SECTION_VIEW) {
        DrawBridgeCrossSectionPreview(dc, clientSize, PreviewData());
    } else if (id == IDC_GEOM_GIRDER_VIEW) {
        DrawGirderPreview(dc, clientSize, PreviewData());
    }
}

}  // namespace kordel
