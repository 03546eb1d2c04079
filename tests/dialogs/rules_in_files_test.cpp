// The rules between fields that the dialogs apply on OK are the rules of the design file: each
// contradiction below (an example design changed in one value, or in the few that make it) is
// refused by the reader, with a message naming the fields and the values, leaving the open
// design as it was; by the dialog that guards it, with the dialog's own message and focus (a
// dialog that weighs the value against another dialog's judges only what its OK changes, and
// takes the design held by the rule as it stands); and by a save (the document's, and the
// desktop program's File/Save As), before anything is written. A contradiction no dialog can
// make has no dialog to refuse it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "dialogs/input/analysis_options_dlg.h"
#include "dialogs/input/geometry_dlg.h"
#include "dialogs/input/load_resist_factors_dlg.h"
#include "dialogs/input/loads_dlg.h"
#include "dialogs/input/longit_rebar_dlg.h"
#include "dialogs/input/loss_params_pre_dlg.h"
#include "dialogs/input/materials_dlg.h"
#include "dialogs/input/rebar_layout_dlg.h"
#include "dialogs/input/shipping_handling_dlg.h"
#include "dialogs/input/span_layout_dlg.h"
#include "dialogs/input/transverse_rebar_dlg.h"
#include "dialogs/libraries/section_prop_dlg.h"
#include "dialogs/prestress/post_tensioning_dlg.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_layout_dlg.h"
#include "dialogs/prestress/strand_template_dlg.h"
#include "dialogs/prestress/tendon_layout_dlg.h"
#include "document/design_file.h"
#include "document/design_inputs.h"
#include "document/design_layout.h"
#include "document/pattern_totals.h"
#include "libraries/section_lib_doc.h"
#include "platform/archive.h"
#include "platform/file_io.h"
#include "resources/resources.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using RulesBytes = std::vector<std::uint8_t>;

/// One value written over the example's: a number, a whole number or a text of the same length.
struct Value {
    std::function<void*(CKordelDoc&)> member;
    std::variant<double, std::int32_t, std::string, float> value;
};

/// `member` of the document (of one of its model parts) as a Value's member.
template <class T, class Part>
std::function<void*(CKordelDoc&)> FieldAt(T Part::*member) {
    return [member](CKordelDoc& d) -> void* { return &(d.*member); };
}

struct Contradiction {
    const char* what;
    int example;
    std::vector<Value> values;
    bool metric;             ///< the design shown in metric units
    const char* reason;      ///< the reader's and the save's
    int command;             ///< the input command whose dialog guards it; 0: no dialog makes it
    const char* dialogSays;  ///< the dialog's message on OK; nullptr: the reader's reason
    int focus;               ///< the control OK puts the focus on; 0: OK moves no focus
    /// The buttons that open the guarding dialog from the command's (each dialog they open is
    /// cancelled after the guarding one).
    std::vector<int> buttons = {};
    /// The guarding dialog weighs its value against another dialog's (a strand against the
    /// template's places) and judges only what its OK changes (FaultBrought): on the design held
    /// by the rule it takes OK, the line standing, and refuses only a change that breaks the
    /// rule anew
    /// (HeldDesignTest.MaterialsJudgesOnlyTheStrandItChangesOnADesignHeldByItsStrandsRules).
    bool takenAsHeld = false;
};

/// Every strand group of example 1 debonded 5 ft at the ends.
std::vector<Value> EveryGroupDebonded() {
    std::vector<Value> values;
    for (int g = 0; g < 18; ++g) {
        values.push_back(
            {[g](CKordelDoc& d) -> void* { return &d.m_aStrandGroup[g][kGroupDebondEnd]; }, 5.0});
    }
    return values;
}

/// The spaces of stirrup zone `zone`, which with its gap and spacing and the zones before it
/// place its end.
std::function<void*(CKordelDoc&)> ZoneSpaces(int zone) {
    return [zone](CKordelDoc& d) -> void* { return &d.m_adStirrupZones[zone][kZoneSpaces]; };
}

/// Value `k` of outline point `i`, of circular void `i`, of pattern row `r` at the end and at the
/// drape point, of tendon `t`'s profile point `p`.
std::function<void*(CKordelDoc&)> OutlinePoint(int i, int k) {
    return [i, k](CKordelDoc& d) -> void* { return &d.m_adOutline[i][k]; };
}
std::function<void*(CKordelDoc&)> Circle(int i, int k) {
    return [i, k](CKordelDoc& d) -> void* { return &d.m_adCircularVoid[i][k]; };
}
std::function<void*(CKordelDoc&)> EndRow(int r, int k) {
    return [r, k](CKordelDoc& d) -> void* { return &d.m_aEndRows[r][k]; };
}
std::function<void*(CKordelDoc&)> DrapeRow(int r, int k) {
    return [r, k](CKordelDoc& d) -> void* { return &d.m_aDrapeRows[r][k]; };
}
std::function<void*(CKordelDoc&)> VoidPoint(int i, int k) {
    return [i, k](CKordelDoc& d) -> void* { return &d.m_adVoidOutline[i][k]; };
}
std::function<void*(CKordelDoc&)> TemplateCell(int r, int k) {
    return [r, k](CKordelDoc& d) -> void* { return &d.m_adStrandTemplate[r][k]; };
}
std::function<void*(CKordelDoc&)> GroupValue(int g, int k) {
    return [g, k](CKordelDoc& d) -> void* { return &d.m_aStrandGroup[g][k]; };
}
std::function<void*(CKordelDoc&)> GirderBarRow(int r, int k) {
    return [r, k](CKordelDoc& d) -> void* { return &d.m_adGirderRebarRows[r][k]; };
}
std::function<void*(CKordelDoc&)> Vehicle1Axle(int a, double VehicleAxle::*value) {
    return [a, value](CKordelDoc& d) -> void* { return &(d.m_recVehicle1.m_aAxles[a].*value); };
}
std::function<void*(CKordelDoc&)> SpanValue(double (ProjectModel::*table)[kMaxSpanSlots], int s) {
    return [table, s](CKordelDoc& d) -> void* { return &(d.*table)[s]; };
}
std::function<void*(CKordelDoc&)> SegmentLength(int i) {
    return [i](CKordelDoc& d) -> void* { return &d.m_adSegments[i][kSegmentLength]; };
}
std::function<void*(CKordelDoc&)> TendonPoint(int t, int p) {
    return [t, p](CKordelDoc& d) -> void* { return &d.m_aTendons[t].m_adProfile[p][kProfileX]; };
}

std::function<void*(CKordelDoc&)> TendonCg(int t, int p) {
    return [t, p](CKordelDoc& d) -> void* { return &d.m_aTendons[t].m_adProfile[p][kProfileCg]; };
}
std::function<void*(CKordelDoc&)> TendonZ(int t) {
    return [t](CKordelDoc& d) -> void* { return &d.m_aTendons[t].m_fZ; };
}

/// Example 1's prestress entered as a force of 1000 kip with its centroids at `end` and `mid` in.
std::vector<Value> ForceEntry(double end, double mid) {
    return {{FieldAt(&CKordelDoc::m_nPretensionEntryMode), std::int32_t{kEntryPrestressForce}},
            {FieldAt(&CKordelDoc::m_dPForceJacking), 1000.0},
            {FieldAt(&CKordelDoc::m_dPForceCgEnd), end},
            {FieldAt(&CKordelDoc::m_dPForceCgMid), mid}};
}

/// Example 1's girder bar row 1: 2 bars of size 5, `height` in up, from `start` to `end` ft.
std::vector<Value> GirderRow(double height, double start, double end) {
    return {{FieldAt(&CKordelDoc::m_nGirderRebarRowCount), std::int32_t{1}},
            {GirderBarRow(0, kRebarRowBars), 2.0},
            {GirderBarRow(0, kRebarRowBarSize), 5.0},
            {GirderBarRow(0, kRebarRowElevation), height},
            {GirderBarRow(0, kRebarRowStart), start},
            {GirderBarRow(0, kRebarRowEnd), end},
            {GirderBarRow(0, kRebarRowArea), 0.62}};
}

/// Example 1's end blocks included: `width` in, `length` and `transition` ft.
std::vector<Value> EndBlocks(double width, double length, double transition) {
    return {{FieldAt(&CKordelDoc::m_bIncludeEndBlocks), std::int32_t{1}},
            {FieldAt(&CKordelDoc::m_dEndBlockWidth), width},
            {FieldAt(&CKordelDoc::m_dEndBlockLength), length},
            {FieldAt(&CKordelDoc::m_dEndBlockTransition), transition}};
}

/// Example 1's outline made three points on one line.
std::vector<Value> OutlineOnALine() {
    std::vector<Value> values = {{FieldAt(&CKordelDoc::m_nOutlinePointCount), std::int32_t{3}}};
    for (int i = 0; i < 3; ++i) {
        values.push_back({OutlinePoint(i, kPointX), 10.0 * i});
        values.push_back({OutlinePoint(i, kPointY), 20.0 * i});
    }
    return values;
}

/// Example `example`'s outline with its points listed `times` over, so that it goes round
/// `times` times.
std::vector<Value> OutlineTracedOver(int example, int times) {
    auto doc = CKordelDoc::CreateObject();
    EXPECT_TRUE(doc->BuildExampleDesign(example));
    const int n = doc->m_nOutlinePointCount;
    std::vector<Value> values = {
        {FieldAt(&CKordelDoc::m_nOutlinePointCount), std::int32_t{n * times}}};
    for (int t = 1; t < times; ++t) {
        for (int i = 0; i < n; ++i) {
            for (int k : {kPointX, kPointY})
                values.push_back({OutlinePoint(t * n + i, k), doc->m_adOutline[i][k]});
        }
    }
    return values;
}

const std::vector<Contradiction>& Contradictions() {
    static const std::vector<Contradiction> rows = {
        {"f'ci above f'c",
         1,
         {{FieldAt(&CKordelDoc::m_dBeamFci), 11.437}},
         false,
         "The girder's f'ci of 11.437 ksi is above its f'c of 6 ksi: release strength (f'ci) "
         "cannot exceed 28-day strength (f'c).",
         ID_INPUT_MATERIALS,
         "Release strength (f'ci) cannot \nexceed 28-day strength (f'c).",
         0},
        {"f'ci above f'c, shown in MPa",
         1,
         {{FieldAt(&CKordelDoc::m_dBeamFci), 6.5}},
         true,
         "The girder's f'ci of 44.82 MPa is above its f'c of 41.37 MPa: release strength "
         "(f'ci) cannot exceed 28-day strength (f'c).",
         ID_INPUT_MATERIALS,
         "Release strength (f'ci) cannot \nexceed 28-day strength (f'c).",
         0},
        {"lifting supports that take the whole girder",
         1,
         {{FieldAt(&CKordelDoc::m_dLiftSupportLeft), 60.0},
          {FieldAt(&CKordelDoc::m_dLiftSupportRight), 46.0}},
         false,
         "Lifting/Handling supports: Left 60 ft + Right 46 ft must be less than the girder length "
         "of 106 ft: the girder hangs between its supports, each measured from its own end, and "
         "they do not meet or cross.",
         ID_INPUT_STRIPPING_HANDLING,
         nullptr,
         IDC_LIFT_SUPPORT_LEFT},
        {"truck supports beyond each other",
         1,
         {{FieldAt(&CKordelDoc::m_dShipSupportLeft), 70.0},
          {FieldAt(&CKordelDoc::m_dShipSupportRight), 50.0}},
         false,
         "Shipping supports: Left 70 ft + Right 50 ft must be less than the girder length of 106 "
         "ft: the girder hangs between its supports, each measured from its own end, and they do "
         "not meet or cross.",
         ID_INPUT_STRIPPING_HANDLING,
         nullptr,
         IDC_SHIP_SUPPORT_LEFT},
        // Zone 3's 25 spaces at 18 in end it 7.5 ft past its 52.65 ft.
        {"a zone of the symmetric half ending past mid-length",
         1,
         {{ZoneSpaces(2), 25.0}},
         false,
         "Stirrup zone 3 ends at 60.15 ft, beyond mid-length of the 106 ft girder (53 ft): "
         "symmetric patterns cannot extend beyond midspan.",
         ID_INPUT_REBAR_TRANSVERSE,
         "Symmetric patterns cannot extend beyond midspan.",
         0},
        // Zone 6's 15 spaces at 4 in end it 4 ft past its 105.85 ft.
        {"a zone of an asymmetric pattern ending past the girder",
         1,
         {{FieldAt(&CKordelDoc::m_bStirrupsSymmetric), std::int32_t{0}}, {ZoneSpaces(5), 15.0}},
         false,
         "Stirrup zone 6 ends at 109.85 ft, beyond the right end of the 106 ft girder: asymmetric "
         "patterns cannot extend beyond R end of beam.",
         ID_INPUT_REBAR_TRANSVERSE,
         "Asymmetric patterns cannot extend beyond R end of beam.",
         0},
        {"every strand debonded", 1, EveryGroupDebonded(), false,
         "Every one of the 36 strands is debonded at the girder ends (a debonded length at the "
         "end in every strand group): cannot debond 100% of strands.",
         ID_INPUT_DEBONDING, "Cannot debond 100% of strands.", 0},
        {"load modifiers whose product is below 0.95",
         1,
         {{FieldAt(&CKordelDoc::m_dLoadModDuctility), 0.9}},
         false,
         "The load modifiers for ductility (0.9), redundancy (1) and importance (1) multiply to "
         "0.9: the product of the load modifiers must be greater than or equal to 0.95.",
         ID_INPUT_LOAD_RESIST_FACTORS,
         "The product of the load modifiers must be greater than or equal to 0.95.",
         IDC_LOAD_MOD_DUCTILITY},
        {"a composite deck 0 in thick",
         1,
         {{FieldAt(&CKordelDoc::m_dDeckThickness), 0.0}},
         false,
         "The composite deck is 0 in thick: composite systems must have a non-zero deck "
         "thickness.",
         ID_INPUT_GEOMETRY,
         CGeometryDlg::kCompositeNeedsDeck,
         0},
        // The spacing's range, which Geometry's overhang can lead past.
        {"beams at a negative spacing",
         1,
         {{FieldAt(&CKordelDoc::m_dBeamSpacing), -8.0}},
         false,
         "Beam spacing (ft) is -8, outside 0 to 100000.",
         ID_INPUT_GEOMETRY,
         CGeometryDlg::kNegativeSpacing,
         0},
        // Section Properties keeps a name to 20 characters as it is typed.
        {"a section name of more than 20 characters",
         1,
         {{FieldAt(&CKordelDoc::m_strSectionName), std::string("PCI_BT_72 with a long name")}},
         false,
         "The section name \"PCI_BT_72 with a long name\" has 26 characters; a section name has "
         "at most 20.",
         0,
         nullptr,
         0},
        {"a release span longer than the girder",
         1,
         {{FieldAt(&CKordelDoc::m_dReleaseSpan), 110.0}},
         false,
         "Release span of 110 ft is outside 53 ft to 106 ft: at release the girder rests on "
         "supports near its ends, at least half its length apart.",
         ID_INPUT_GEOMETRY,
         "Release span of 110 ft is outside 53 ft to 106 ft: at release the girder rests on "
         "supports near its ends, at least half its length apart.",
         IDC_GEOM_RELEASE_SPAN},
        {"more lanes than the curb-to-curb width holds",
         1,
         {{FieldAt(&CKordelDoc::m_nLanes), std::int32_t{5}}},
         false,
         "5 design lanes do not fit the curb-to-curb width of 39 ft, which holds 3 lanes.",
         ID_INPUT_GEOMETRY,
         "5 design lanes do not fit the curb-to-curb width of 39 ft, which holds 3 lanes.",
         IDC_GEOM_LANES},
        {"more lanes than the width holds, shown in metres",
         1,
         {{FieldAt(&CKordelDoc::m_nLanes), std::int32_t{4}}},
         true,
         "4 design lanes do not fit the curb-to-curb width of 11.887 m, which holds 3 lanes.",
         ID_INPUT_GEOMETRY,
         "4 design lanes do not fit the curb-to-curb width of 11.887 m, which holds 3 lanes.",
         IDC_GEOM_LANES},
        // Geometry keeps the girder designed among the beams (the beam spin takes it along).
        {"one girder in the bridge, girder 2 designed",
         1,
         {{FieldAt(&CKordelDoc::m_nBeams), std::int32_t{1}}},
         false,
         "The girder designed is girder 2 of a cross-section of 1 beam: it must be girder 1, "
         "the bridge's one beam.",
         ID_INPUT_GEOMETRY,
         "The girder designed is girder 2 of a cross-section of 1 beam: it must be girder 1, "
         "the bridge's one beam.",
         IDC_GEOM_CURRENT_GIRDER},
        // ---- Rules a dialog held and a file did not; counts declared and read by no reader.
        // Geometry's girder arrows take 1 to the number of beams.
        {"girder 0 designed",
         1,
         {{FieldAt(&CKordelDoc::m_nCurrentGirder), std::int32_t{0}}},
         false,
         "The girder designed is girder 0 of a cross-section of 5 beams: it must be one of the "
         "beams of the bridge, girder 1 to 5.",
         ID_INPUT_GEOMETRY,
         "The girder designed is girder 0 of a cross-section of 5 beams: it must be one of the "
         "beams of the bridge, girder 1 to 5.",
         IDC_GEOM_CURRENT_GIRDER},
        // Beyond the beams a bridge may have: the girder rule's words, not the file's ("Current
        // girder is 255, outside 0 to 99.").
        {"girder 255 designed",
         1,
         {{FieldAt(&CKordelDoc::m_nCurrentGirder), std::int32_t{255}}},
         false,
         "The girder designed is girder 255 of a cross-section of 5 beams: it must be one of the "
         "beams of the bridge, girder 1 to 5.",
         ID_INPUT_GEOMETRY,
         "The girder designed is girder 255 of a cross-section of 5 beams: it must be one of the "
         "beams of the bridge, girder 1 to 5.",
         IDC_GEOM_CURRENT_GIRDER},
        // Spacings 0.0005 ft short of 9 ft miss the 42 ft width by 0.002 ft (0.6 mm), which the
        // design shown in feet refuses too.
        {"a metric cross-section 0.002 ft short of the bridge width",
         1,
         {{FieldAt(&CKordelDoc::m_dBeamSpacing), 8.9995}},
         true,
         "The cross-section does not make the bridge width of 12.802 m: two overhangs of 0.914 m "
         "and 4 beam spacings of 2.743 m make 12.801 m.",
         ID_INPUT_GEOMETRY,
         "The cross-section does not make the bridge width of 12.802 m: two overhangs of 0.914 m "
         "and 4 beam spacings of 2.743 m make 12.801 m.",
         IDC_GEOM_BRIDGE_WIDTH},
        {"a release span of 0",
         1,
         {{FieldAt(&CKordelDoc::m_dReleaseSpan), 0.0}},
         false,
         "Release span is 0 ft: enter a number greater than 0 and at most 1000 ft.",
         ID_INPUT_GEOMETRY,
         "Release span: enter a number greater than 0 and at most 1000 ft.",
         IDC_GEOM_RELEASE_SPAN},
        // The 50th row of the 50 a design file holds is none of a template's (a file before 3.02
        // marks a force entry there).
        {"a strand template of 50 rows",
         1,
         {{FieldAt(&CKordelDoc::m_nTemplateRowCount), std::int32_t{50}}},
         false,
         "Strand template, no. rows is 50: enter a whole number between 1 and 49.",
         ID_INPUT_PRETENSIONING,
         "No. rows: enter a whole number between 1 and 49.",
         IDC_TEMPLATE_ROWS,
         {IDC_PRETENSION_LAYOUT, IDC_LAYOUT_EDIT_TEMPLATE}},
        {"a strand template of no locations",
         1,
         {{FieldAt(&CKordelDoc::m_nTemplateColumnCount), std::int32_t{0}}},
         false,
         "Strand template, no. cols is 0: enter a whole number between 1 and 27.",
         ID_INPUT_PRETENSIONING,
         "No. cols: enter a whole number between 1 and 27.",
         IDC_TEMPLATE_COLUMNS,
         {IDC_PRETENSION_LAYOUT, IDC_LAYOUT_EDIT_TEMPLATE}},
        // Project Settings lists the editions and sets the specification and its code text from
        // the edition chosen.
        {"edition position -1",
         1,
         {{FieldAt(&CKordelDoc::m_nSpecEdition), std::int32_t{-1}}},
         false,
         "Specification edition is -1, outside 0 to 4.",
         0,
         nullptr,
         0},
        {"edition position 5",
         1,
         {{FieldAt(&CKordelDoc::m_nSpecEdition), std::int32_t{5}}},
         false,
         "Specification edition is 5, outside 0 to 4.",
         0,
         nullptr,
         0},
        {"edition position 99",
         1,
         {{FieldAt(&CKordelDoc::m_nSpecEdition), std::int32_t{99}}},
         false,
         "Specification edition is 99, outside 0 to 4.",
         0,
         nullptr,
         0},
        {"the Standard Specifications with the LRFD 6th edition",
         1,
         {{FieldAt(&CKordelDoc::m_nSpecification), std::int32_t{kSpecStandard}}},
         false,
         "The specification is 2 (the Standard Specifications) and the edition 2, an LRFD "
         "edition: the Standard Specs edition goes with the Standard Specifications (2), every "
         "other edition with AASHTO LRFD (1).",
         0,
         nullptr,
         0},
        // ---- Each rule between fields, one contradiction each.
        {"a design span longer than the girder",
         1,
         {{FieldAt(&CKordelDoc::m_dDesignSpan), 110.0}},
         false,
         "The design span of 110 ft does not lie within the girder length of 106 ft: design span "
         "must be less than overall length.",
         ID_INPUT_GEOMETRY,
         "The design span of 110 ft does not lie within the girder length of 106 ft: design span "
         "must be less than overall length.",
         IDC_GEOM_DESIGN_SPAN},
        {"a girder longer than its span of the chain",
         3,
         {{SpanValue(&ProjectModel::m_adSpanGirderLength, 1), 200.0}},
         false,
         "Span 1: the girder of 200 ft bears 93 ft beyond the span's right support line: with its "
         "offset and bearings it is at most 107 ft long in a span of 106 ft.",
         ID_INPUT_SPAN_LAYOUT,
         "Span 1: the girder of 200 ft bears 93 ft beyond the span's right support line: with its "
         "offset and bearings it is at most 107 ft long in a span of 106 ft.",
         0},
        {"segments that do not make the girder",
         4,
         {{SegmentLength(0), 80.0}},
         false,
         "Sum of segment lengths and closure pours must equal overall girder length: they sum to "
         "210 ft and the girder is 193 ft long.",
         0,
         nullptr,
         0},
        {"a centroid above the section's top",
         1,
         {{FieldAt(&CKordelDoc::m_dSectionYb), 80.0}},
         false,
         "cg is 80 in: enter a number greater than 0 and less than 72 in.",
         0,
         nullptr,
         0},
        {"a template row above the section's top",
         1,
         {{TemplateCell(0, kTemplateElevation), 80.0}},
         false,
         "Template row 1 lies at 80 in, outside the section height of 72 in: a row lies between 0 "
         "and 72 in.",
         0,
         nullptr,
         0},
        {"a group debonded all along the girder",
         1,
         {{GroupValue(3, kGroupDebondEnd), 30.0}, {GroupValue(3, kGroupDebondMid), 30.0}},
         false,
         "Strand group 4: debonded 30 ft from each end and 30 ft either side of mid-length leaves "
         "no bonded length of the 106 ft girder; End + Mid is less than 53 ft.",
         0,
         nullptr,
         0},
        {"a bar row ending before its start",
         1,
         {{FieldAt(&CKordelDoc::m_nGirderRebarRowCount), std::int32_t{1}},
          {GirderBarRow(0, kRebarRowBars), 2.0},
          {GirderBarRow(0, kRebarRowBarSize), 5.0},
          {GirderBarRow(0, kRebarRowElevation), 3.0},
          {GirderBarRow(0, kRebarRowStart), 50.0},
          {GirderBarRow(0, kRebarRowEnd), 10.0}},
         false,
         "Girder bar row 1 starts at 50 ft and ends at 10 ft: a bar's start lies before its end.",
         0,
         nullptr,
         0},
        {"an axle spacing of a smallest above its largest",
         1,
         {{Vehicle1Axle(0, &VehicleAxle::m_dMinSpacing), 40.0}},
         false,
         "Vehicle 1: the minimum spacing of axles 1-2, 40 ft, is above its maximum, 14 ft.",
         0,
         nullptr,
         0},
        {"straight strands of a level more at the drape point than at the end",
         1,
         {{DrapeRow(1, kRowStraightCount), 14.0}},
         false,
         "Level 2 holds 10 straight strands at the girder end and 14 at the drape point: straight "
         "strands run the girder's length.",
         0,
         nullptr,
         0},
        {"a void that crosses itself",
         2,
         {{VoidPoint(0, kPointX), 100.0}},
         false,
         "The void crosses itself: its edge from point 1 crosses its edge from point 7: an outline "
         "goes round once.",
         0,
         nullptr,
         0},
        {"two circular voids on one another",
         1,
         {{FieldAt(&CKordelDoc::m_nCircularVoidCount), std::int32_t{2}},
          {Circle(0, kVoidCentreX), 0.0},
          {Circle(0, kVoidCentreY), 36.0},
          {Circle(0, kVoidRadius), 2.0},
          {Circle(1, kVoidCentreX), 0.0},
          {Circle(1, kVoidCentreY), 37.0},
          {Circle(1, kVoidRadius), 2.0}},
         false,
         "Circular void 2 at (0 in, 37 in), radius 2 in, overlaps circular void 1: the voids lie "
         "apart.",
         0,
         nullptr,
         0},
        // ---- The files of the last round: each loaded, most with no word.
        {"a circular void outside the outline",
         1,
         {{FieldAt(&CKordelDoc::m_nCircularVoidCount), std::int32_t{1}},
          {Circle(0, kVoidCentreX), 100.0},
          {Circle(0, kVoidCentreY), 100.0},
          {Circle(0, kVoidRadius), 5.0}},
         false,
         "Circular void 1 at (100 in, 100 in), radius 5 in, reaches outside the outline: a "
         "void lies within the outline.",
         0,
         nullptr,
         0},
        {"an outline that crosses itself",
         1,
         {{OutlinePoint(1, kPointX), 30.0}},
         false,
         "The outline crosses itself: its edge from point 1 crosses its edge from point 13: an "
         "outline goes round once.",
         0,
         nullptr,
         0},
        {"an outline of no area", 1, OutlineOnALine(), false,
         "The outline encloses no area: its points lie on one line.", 0, nullptr, 0},
        // An outline listed twice over crosses nothing, but goes round twice: twice the area
        // (Ac 810 in2 for 405 in the shear table of example 1).
        {"example 1's outline twice round", 1, OutlineTracedOver(1, 2), false,
         "The outline comes back to its point 1 at (-13 in, 0 in) at point 15: an outline goes "
         "round once, and only its last point may repeat its first.",
         0, nullptr, 0},
        {"example 1's outline three times round", 1, OutlineTracedOver(1, 3), false,
         "The outline comes back to its point 1 at (-13 in, 0 in) at point 15: an outline goes "
         "round once, and only its last point may repeat its first.",
         0, nullptr, 0},
        {"example 4's outline twice round, in metric", 4, OutlineTracedOver(4, 2), true,
         "The outline comes back to its point 1 at (-0.5207 m, 0 m) at point 17: an outline goes "
         "round once, and only its last point may repeat its first.",
         0, nullptr, 0},
        // Its void lies inside the outline an even number of times: the outline is at fault.
        {"example 2's outline twice round its void", 2, OutlineTracedOver(2, 2), false,
         "The outline comes back to its point 1 at (-24 in, 0 in) at point 13: an outline goes "
         "round once, and only its last point may repeat its first.",
         0, nullptr, 0},
        {"70 straight strands in a level of 12 positions",
         1,
         {{EndRow(0, kRowStraightCount), 70.0}, {DrapeRow(0, kRowStraightCount), 70.0}},
         false,
         "Level 1: 70 straight strands at the girder end are more than the 12 positions the "
         "level holds.",
         0,
         nullptr,
         0},
        {"more draped strands at the drape point than at the end",
         1,
         {{DrapeRow(0, kRowDrapedCount), 0.0}},
         false,
         "The strand pattern holds 36 strands at the girder end and 34 at the drape point: number "
         "of draped strands in end and mid patterns must be equal.",
         ID_INPUT_PRETENSIONING,
         kUnequalPatterns,
         0},
        {"a fractional count of strands",
         1,
         {{EndRow(1, kRowStraightCount), 11.5}, {DrapeRow(1, kRowStraightCount), 11.5}},
         false,
         "Level 2, straight strands at the girder end is 11.5: enter a whole number between 0 and "
         "999.",
         0,
         nullptr,
         0},
        {"an overhang of 45 ft on a 42 ft bridge",
         1,
         {{FieldAt(&CKordelDoc::m_dOverhang), 45.0}},
         false,
         "The overhang of 45 ft is more than half the bridge width of 42 ft: the overhangs at both "
         "sides lie within the bridge.",
         ID_INPUT_GEOMETRY,
         "The overhang of 45 ft is more than half the bridge width of 42 ft: the overhangs at both "
         "sides lie within the bridge.",
         IDC_GEOM_BRIDGE_WIDTH},
        {"five beams 84 ft apart on a 42 ft bridge",
         1,
         {{FieldAt(&CKordelDoc::m_dBeamSpacing), 84.0}},
         false,
         "The cross-section does not make the bridge width of 42 ft: two overhangs of 3 ft and 4 "
         "beam spacings of 84 ft make 342 ft.",
         ID_INPUT_GEOMETRY,
         "The cross-section does not make the bridge width of 42 ft: two overhangs of 3 ft and 4 "
         "beam spacings of 84 ft make 342 ft.",
         IDC_GEOM_BRIDGE_WIDTH},
        {"a strand Ep of 0",
         1,
         {{FieldAt(&CKordelDoc::m_dStrandEp), 0.0}},
         false,
         "Strand Ep is 0 ksi: enter a number between 20000 and 35000 ksi.",
         0,
         nullptr,
         0},
        {"a strand of no diameter",
         1,
         {{FieldAt(&CKordelDoc::m_dStrandDiameter), 0.0}},
         false,
         "Strand diameter is 0 in: enter a number greater than 0 and at most 10 in.",
         0,
         nullptr,
         0},
        {"a strand of no area",
         1,
         {{FieldAt(&CKordelDoc::m_dStrandUnitArea), 0.0}},
         false,
         "Strand area is 0 in2: enter a number greater than 0 and at most 10 in2.",
         0,
         nullptr,
         0},
        {"a strand fpu of 0",
         1,
         {{FieldAt(&CKordelDoc::m_dStrandFpu), 0.0}},
         false,
         "Strand fpu is 0 ksi: enter a number between 150 and 300 ksi.",
         0,
         nullptr,
         0},
        {"a tendon ending at twice the girder length",
         4,
         {{TendonPoint(0, kProfileEnd), 386.0}},
         false,
         "Tendon 1 runs from 0 ft to 386 ft on the 193 ft girder: the analysis takes a tendon "
         "from the girder's left end (0 ft) to its right end (193 ft).",
         0,
         nullptr,
         0},
        {"a tendon starting 50 ft before the girder",
         4,
         {{TendonPoint(1, kProfileStart), -50.0}},
         false,
         "Tendon 2 runs from -50 ft to 193 ft on the 193 ft girder: the analysis takes a tendon "
         "from the girder's left end (0 ft) to its right end (193 ft).",
         0,
         nullptr,
         0},
        // ---- Prestress and time: tendons, strands and ages as the analysis takes them. (These
        // designs opened and reported a tendon centroid above the girder, losses of more than
        // the jacking stress and a negative stressing age, with no word.)
        // The analysis lays every tendon from the girder's left end over its whole length; no
        // dialog places a tendon elsewhere.
        {"a 2 ft tendon at mid-span",
         4,
         {{TendonPoint(2, kProfileStart), 95.5}, {TendonPoint(2, kProfileEnd), 97.5}},
         false,
         "Tendon 3 runs from 95.5 ft to 97.5 ft on the 193 ft girder: the analysis takes a "
         "tendon from the girder's left end (0 ft) to its right end (193 ft).",
         0,
         nullptr,
         0},
        {"a tendon from 0 to 96.5 ft, shown in m",
         4,
         {{TendonPoint(0, kProfileEnd), 96.5}},
         true,
         "Tendon 1 runs from 0 m to 29.413 m on the 58.826 m girder: the analysis takes a tendon "
         "from the girder's left end (0 m) to its right end (58.826 m).",
         0,
         nullptr,
         0},
        {"a tendon's offset Z raising it above the girder",
         4,
         {{TendonZ(5), 14.0f}},
         false,
         "Tendon 6, Z is 14 in: enter a number between -26.925 and 11.425 in: the tendon laid, its "
         "centroids raised by Z, keeps its centroid half the 3.15 in duct or more from the bottom "
         "and the top of the 95 in section, so that the duct lies within the concrete.",
         ID_INPUT_POST_TENSIONING,
         nullptr,
         IDC_TENDON_GRID,
         {IDC_PT_EDIT_PATTERN}},
        {"a tendon's offset Z of 300 in, in a metric design",
         4,
         {{TendonZ(0), 300.0f}},
         true,
         "Tendon 1, Z is 300 in: enter a number between -1.925 and 81.425 in: the tendon laid, its "
         "centroids raised by Z, keeps its centroid half the 3.15 in duct or more from the bottom "
         "and the top of the 95 in section, so that the duct lies within the concrete.",
         ID_INPUT_POST_TENSIONING,
         nullptr,
         IDC_TENDON_GRID,
         {IDC_PT_EDIT_PATTERN}},
        // The strand list gives every strand's area and diameter: no dialog types them.
        {"a strand area of 5 in2 on a 0.5 in strand",
         1,
         {{FieldAt(&CKordelDoc::m_dStrandUnitArea), 5.0}},
         false,
         "Strand area of 5 in2 on a 0.5 in strand (Strand diameter) is more than the 0.1963 in2 "
         "its diameter's circle holds: a strand's area lies within its nominal diameter, a "
         "seven-wire strand filling about 0.77 of its circle and a compact strand about 0.9.",
         0,
         nullptr,
         0},
        {"a tendon strand of a tenth of its area, shown in mm2",
         4,
         {{FieldAt(&CKordelDoc::m_dPTStrandUnitArea), 0.0217}},
         true,
         "Tendon strand area of 14 mm2 on a 15.24 mm strand (Tendon strand diameter) is less than "
         "half the 182.41 mm2 of its diameter's circle: a strand's area lies within its nominal "
         "diameter, a seven-wire strand filling about 0.77 of its circle and a compact strand "
         "about 0.9.",
         0,
         nullptr,
         0},
        // A 3 in strand of a 3 in strand's area, at the template's places 2 in apart (1 in from
        // the single strand on the centreline): Materials, whose strand it is, Geometry, whose
        // section it is, and the template's own dialog judge the strand against the template
        // where their OK changes either, and take the design held by it as it stands.
        {"a 3 in strand in a template of a 2 in pitch",
         1,
         {{FieldAt(&CKordelDoc::m_dStrandDiameter), 3.0},
          {FieldAt(&CKordelDoc::m_dStrandUnitArea), 5.5}},
         false,
         "Strand diameter of 3 in is more than the 1 in between neighbouring places of the strand "
         "template (along row 1): strands at neighbouring places would overlap.",
         ID_INPUT_MATERIALS,
         nullptr,
         0,
         {},
         true},
        {"a 3 in strand in a template of a 2 in pitch, shown in mm",
         1,
         {{FieldAt(&CKordelDoc::m_dStrandDiameter), 3.0},
          {FieldAt(&CKordelDoc::m_dStrandUnitArea), 5.5}},
         true,
         "Strand diameter of 76.2 mm is more than the 25.4 mm between neighbouring places of the "
         "strand template (along row 1): strands at neighbouring places would overlap.",
         ID_INPUT_GEOMETRY,
         nullptr,
         0,
         {},
         true},
        // Template rows 0.4 in apart under 0.5 in strands.
        {"template rows closer than the strands' diameter",
         1,
         {{TemplateCell(1, kTemplateElevation), 2.4}},
         false,
         "Strand diameter of 0.5 in is more than the 0.4 in between neighbouring places of the "
         "strand template (rows 1 and 2): strands at neighbouring places would overlap.",
         ID_INPUT_PRETENSIONING,
         nullptr,
         0,
         {IDC_PRETENSION_LAYOUT, IDC_LAYOUT_EDIT_TEMPLATE},
         true},
        // Example 1's draped strands of level 1 stand at the drape point at (+-1, 2) in (group
        // 5); held at 0 they lie half under the girder's bottom face, held at 4 in on those of
        // level 2 (group 4). Layout and Pull, where the levels' elevations are typed, refuses it.
        {"level 1's draped strands on the bottom face at the drape point",
         1,
         {{DrapeRow(0, kRowDrapedElevation), 0.0}, {GroupValue(4, kGroupElevationDrape), 0.0}},
         false,
         "The strands of level 1 of \"Pattern at Drape Point\", \"Draped Group\", 0 in up and 1 in "
         "from the centreline, stand partly outside the girder: a strand of 0.5 in needs its "
         "centre at least its radius from the bottom and the top of the girder, 0.25 in up to "
         "71.75 in. Set the level's elevation at the drape point where its strands lie in the "
         "concrete.",
         ID_INPUT_PRETENSIONING,
         nullptr,
         0,
         {IDC_PRETENSION_LAYOUT}},
        {"levels 1 and 2's draped strands on one place at the drape point, shown in m",
         1,
         {{DrapeRow(0, kRowDrapedElevation), 4.0}, {GroupValue(4, kGroupElevationDrape), 4.0}},
         true,
         "Two strands at the drape point stand 0 mm apart, centre to centre, at 0.102 m up and "
         "0.0254 m from the centreline (level 2 of \"Pattern at Beam End\", \"Straight Group\" and "
         "levels 1 and 2 of \"Pattern at Drape Point\", \"Draped Group\"): strands of 12.7 mm need "
         "their diameter between centres, or they would share concrete. Set the levels' elevations "
         "at the drape point a strand's diameter apart.",
         ID_INPUT_PRETENSIONING,
         nullptr,
         0,
         {IDC_PRETENSION_LAYOUT}},
        {"a force entry's centroid of 200 in on a 72 in girder", 1, ForceEntry(200, 10), false,
         "CG at the girder end is 200 in: enter a number greater than 0 and less than 72 in.",
         ID_INPUT_PRETENSIONING,
         "CG at the girder end: enter a number greater than 0 and less than 72 in.",
         IDC_PRETENSION_CG_END},
        {"a force entry's centroid above the girder at mid, shown in m", 1, ForceEntry(12, 80),
         true,
         "CG at the drape point is 2.032 m: enter a number greater than 0 and less than 1.8288 m.",
         ID_INPUT_PRETENSIONING,
         "CG at the drape point: enter a number greater than 0 and less than 1.8288 m.",
         IDC_PRETENSION_CG_MID},
        // The ages, in Materials and its Parameters...: the tendons are stressed 30 days before
        // the deck is cast.
        {"example 4's deck cast at day 0",
         4,
         {{FieldAt(&CKordelDoc::m_dAgeAtDeckCasting), 0.0}},
         false,
         "Age at deck casting of 0 days stresses the tendons 30 days before it, at -30 days, not "
         "after Pretension transfer of 0.75 days"
         ": a girder's ages run in order, its release first, then the stressing of its "
         "tendons, continuity and the deck's casting, then its final time.",
         ID_INPUT_MATERIALS,
         nullptr,
         IDC_MAT_PARAMETERS},
        {"example 4 released at day 100, shown in m",
         4,
         {{FieldAt(&CKordelDoc::m_dTransferAge), 100.0}},
         true,
         "Age at deck casting of 90 days stresses the tendons 30 days before it, at 60 days, not "
         "after Pretension transfer of 100 days"
         ": a girder's ages run in order, its release first, then the stressing of its "
         "tendons, continuity and the deck's casting, then its final time.",
         ID_INPUT_MATERIALS,
         nullptr,
         IDC_MAT_PARAMETERS},
        {"continuity before transfer",
         3,
         {{FieldAt(&CKordelDoc::m_dAgeAtContinuity), 0.5}},
         false,
         "Age at continuity of 0.5 days is not after Pretension transfer of 0.75 days"
         ": a girder's ages run in order, its release first, then the stressing of its "
         "tendons, continuity and the deck's casting, then its final time.",
         ID_INPUT_MATERIALS,
         nullptr,
         IDC_MAT_AGE_CONTINUITY},
        {"transfer at day 100 with the deck at day 60",
         3,
         {{FieldAt(&CKordelDoc::m_dTransferAge), 100.0},
          {FieldAt(&CKordelDoc::m_dAgeAtContinuity), 120.0}},
         false,
         "Age at deck casting of 60 days is not after Pretension transfer of 100 days"
         ": a girder's ages run in order, its release first, then the stressing of its "
         "tendons, continuity and the deck's casting, then its final time.",
         ID_INPUT_MATERIALS,
         nullptr,
         IDC_MAT_AGE_DECK_CASTING},
        {"no design lane",
         1,
         {{FieldAt(&CKordelDoc::m_nLanes), std::int32_t{0}}},
         false,
         "No. Lanes is 0: enter a whole number between 1 and 99.",
         ID_INPUT_GEOMETRY,
         "No. Lanes: enter a whole number between 1 and 99.",
         IDC_GEOM_LANES},
        {"a post-tensioned girder with the LRFD 6th edition detailed losses",
         4,
         {{FieldAt(&CKordelDoc::m_nLossMethod), std::int32_t{kLossLrfd6thDetailed}}},
         false,
         "The loss method is the LRFD 6th edition detailed method for a post-tensioned girder: the "
         "LRFD 6th edition's methods take the losses of a pretensioned girder only; a "
         "post-tensioned girder takes the Standard Specs or the LRFD 3rd edition method.",
         ID_INPUT_MATERIALS,
         "The loss method is the LRFD 6th edition detailed method for a post-tensioned girder: the "
         "LRFD 6th edition's methods take the losses of a pretensioned girder only; a "
         "post-tensioned girder takes the Standard Specs or the LRFD 3rd edition method.",
         IDC_MAT_LOSS_LRFD3},
        {"an empty strand group after the last",
         1,
         {{FieldAt(&CKordelDoc::m_nStrandGroupCount), std::int32_t{19}}},
         false,
         "Strand group 19 holds 0 strands; a group is one strand or a pair.",
         0,
         nullptr,
         0},
        {"a girder f'c of 0 in a metric design",
         1,
         {{FieldAt(&CKordelDoc::m_dBeamFc), 0.0}},
         true,
         "Beam f'c is 0 MPa: enter a number between 6.9 and 689.48 MPa.",
         ID_INPUT_MATERIALS,
         "Beam f'c: enter a number between 6.9 and 689.48 MPa.",
         IDC_MAT_BEAM_FC},
        {"an LRFD design with the code text of the Standard Specifications",
         1,
         {{FieldAt(&CKordelDoc::m_strSpecCode), std::string("STND")}},
         false,
         "The specification code is \"STND\" for specification 1; its code is \"LRFD\".",
         0,
         nullptr,
         0},
        // ---- A girder that exists: its deck on it, its girders apart, its ends apart, its
        // tendons and bars within it. (These designs opened and reported a negative composite
        // area, a tenth of the live load, losses above the jacking stress and stations out of
        // order, with no word.)
        {"a haunch of -80 in on a 72 in girder",
         1,
         {{FieldAt(&CKordelDoc::m_dHaunchThickness), -80.0}},
         false,
         "Haunch thickness of -80 in is below -2.5 in: a negative haunch sets the girder into the "
         "deck no deeper than its top flange.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_HAUNCH_THICKNESS},
        {"a haunch of -9 in under an 8 in deck, shown in mm",
         1,
         {{FieldAt(&CKordelDoc::m_dHaunchThickness), -9.0}},
         true,
         "Haunch thickness of -228.6 mm is below -63.5 mm: a negative haunch sets the girder into "
         "the deck no deeper than its top flange.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_HAUNCH_THICKNESS},
        {"a haunch below the whole girder of a chain",
         3,
         {{FieldAt(&CKordelDoc::m_dHaunchThickness), -80.0}},
         false,
         "Haunch thickness of -80 in is below -2.5 in: a negative haunch sets the girder into the "
         "deck no deeper than its top flange.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_HAUNCH_THICKNESS},
        {"a haunch below the whole spliced girder, shown in mm",
         4,
         {{FieldAt(&CKordelDoc::m_dHaunchThickness), -100.0}},
         true,
         "Haunch thickness of -2540 mm is below -76.2 mm: a negative haunch sets the girder into "
         "the deck no deeper than its top flange.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_HAUNCH_THICKNESS},
        {"a wearing surface thicker than the deck",
         1,
         {{FieldAt(&CKordelDoc::m_dWearingSurfaceThickness), 9.0}},
         false,
         "The wearing surface of 9 in takes the whole 8 in deck: an integral wearing surface is "
         "part of the deck, thinner than it, and the rest of the deck acts with the girder.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_WEARING_SURFACE},
        {"a wearing surface as thick as the deck, shown in mm",
         1,
         {{FieldAt(&CKordelDoc::m_dWearingSurfaceThickness), 8.0}},
         true,
         "The wearing surface of 203.2 mm takes the whole 203.2 mm deck: an integral wearing "
         "surface is part of the deck, thinner than it, and the rest of the deck acts with the "
         "girder.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_WEARING_SURFACE},
        {"a web of no width",
         1,
         {{FieldAt(&CKordelDoc::m_dWebWidth), 0.0}},
         false,
         "The section's web is 0 in wide: its web carries the shear, of a width above 0.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_SECTION_WEB_WIDTH,
         {IDC_GEOM_PROPERTIES}},
        {"a web of 900 in in a section 42 in wide, shown in m",
         1,
         {{FieldAt(&CKordelDoc::m_dWebWidth), 900.0}},
         true,
         "The section's web of 22.86 m is wider than the section, 1.0668 m: the webs lie within "
         "the section.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_SECTION_WEB_WIDTH,
         {IDC_GEOM_PROPERTIES}},
        // Two overhangs of 21 ft make the 42 ft bridge: five beams in one place.
        {"five beams at a spacing of 0 between overhangs of 21 ft",
         1,
         {{FieldAt(&CKordelDoc::m_dBeamSpacing), 0.0}, {FieldAt(&CKordelDoc::m_dOverhang), 21.0}},
         false,
         "The beam spacing of 0 ft sets the 5 girders, each 42 in wide, into one another: girders "
         "stand side by side, a spacing at least their width apart.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_BEAM_SPACING},
        {"a deck of no width",
         1,
         {{FieldAt(&CKordelDoc::m_dDeckWidth), 0.0}},
         false,
         "Deck width of 0 in is outside 42 in to 108 in: a composite deck covers the girder's top "
         "flange and reaches no further than the beam spacing gives the girder.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_DECK_WIDTH},
        {"a deck 1 in wide, shown in mm",
         1,
         {{FieldAt(&CKordelDoc::m_dDeckWidth), 1.0}},
         true,
         "Deck width of 25.4 mm is outside 1066.8 mm to 2743.2 mm: a composite deck covers the "
         "girder's top flange and reaches no further than the beam spacing gives the girder.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_DECK_WIDTH},
        {"a haunch 1000 in wide",
         1,
         {{FieldAt(&CKordelDoc::m_dHaunchThickness), 2.0},
          {FieldAt(&CKordelDoc::m_dHaunchWidth), 1000.0}},
         false,
         "Haunch width of 1000 in is outside 6 in to 108 in: a haunch stands on the girder's webs, "
         "under the deck it carries.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_HAUNCH_WIDTH},
        {"an effective width of 1000 in on a 9 ft spacing",
         1,
         {{FieldAt(&CKordelDoc::m_nEffWidthMethod), std::int32_t{kEffWidthUser}},
          {FieldAt(&CKordelDoc::m_dUserEffWidth), 1000.0}},
         false,
         "The user-specified effective width of 1000 in is wider than the deck width of 108 in "
         "that belongs to the girder: the effective width is a part of that deck.",
         ID_INPUT_ANALYSIS_OPTIONS,
         nullptr,
         IDC_USER_EFF_WIDTH},
        {"eleven lanes on a 42 ft bridge",
         1,
         {{FieldAt(&CKordelDoc::m_nLanes), std::int32_t{11}},
          {FieldAt(&CKordelDoc::m_dCurbToCurb), 132.0}},
         false,
         "The curb-to-curb width of 132 ft is more than the bridge width of 42 ft: the roadway "
         "lies within the bridge.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_CURB_TO_CURB},
        {"eleven lanes on a chain's 42 ft bridge, shown in m",
         3,
         {{FieldAt(&CKordelDoc::m_nLanes), std::int32_t{11}},
          {FieldAt(&CKordelDoc::m_dCurbToCurb), 132.0}},
         true,
         "The curb-to-curb width of 40.234 m is more than the bridge width of 12.802 m: the "
         "roadway lies within the bridge.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_CURB_TO_CURB},
        {"a tendon's centroid 195 in up a 95 in girder",
         4,
         {{TendonCg(0, kProfileStart), 195.0}},
         false,
         "Tendon 1, CG at the girder end is 195 in: enter a number between 1.575 and 93.425 in: "
         "the "
         "centroid half the 3.15 in duct or more from the bottom and the top of the 95 in "
         "section, so that the duct lies within the concrete.",
         ID_INPUT_POST_TENSIONING,
         "Tendon 1, CG at the girder end: enter a number between 1.575 and 93.425 in.",
         IDC_TENDON_GRID,
         {IDC_PT_EDIT_PATTERN}},
        {"a tendon's centroid above the girder at midspan, shown in m",
         4,
         {{TendonCg(2, kProfileVertex), 120.0}},
         true,
         "Tendon 3, CG at mid-length is 120 in: enter a number between 1.575 and 93.425 in: the "
         "centroid half the 3.15 in duct or more from the bottom and the top of the 95 in "
         "section, so that the duct lies within the concrete.",
         ID_INPUT_POST_TENSIONING,
         "Tendon 3, CG at mid-length: enter a number between 1.575 and 93.425 in.",
         IDC_TENDON_GRID,
         {IDC_PT_EDIT_PATTERN}},
        {"an anchor set of 1000 in",
         4,
         {{FieldAt(&CKordelDoc::m_dPtAnchorSet), 1000.0}},
         false,
         "Anchor set is 1000 in: enter a number between 0 and 1 in.",
         ID_INPUT_MATERIALS,
         "Anchor set: enter a number between 0 and 1 in.",
         IDC_LOSS_ANCHOR_SET,
         {IDC_MAT_PARAMETERS}},
        {"an anchor set of 30 mm",
         4,
         {{FieldAt(&CKordelDoc::m_dPtAnchorSet), 30 / 25.4}},
         true,
         "Anchor set is 30 mm: enter a number between 0 and 25.4 mm.",
         ID_INPUT_MATERIALS,
         "Anchor set: enter a number between 0 and 25.4 mm.",
         IDC_LOSS_ANCHOR_SET,
         {IDC_MAT_PARAMETERS}},
        {"a bearing pad of 763 in on a 105 ft span",
         1,
         {{FieldAt(&CKordelDoc::m_dBearingPadLength), 763.0}},
         false,
         "Bearing pad length of 763 in is more than 126 in, a tenth of the design span: a "
         "bearing's face lies within the span's end twentieth, ahead of the stations the span is "
         "checked at.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_PAD_LENGTH},
        {"end blocks of no width", 1, EndBlocks(0, 3, 2), false,
         "End block width of 0 in is outside 6 in to 42 in: an end block widens the web, at most "
         "to the section's width.",
         ID_INPUT_GEOMETRY, nullptr, IDC_GEOM_END_BLOCK_WIDTH},
        {"end blocks longer than half the girder, shown in m", 1, EndBlocks(26, 50, 5), true,
         "The end block of 15.24 m with its transition of 1.524 m takes 16.764 m at each end, more "
         "than half of the 32.309 m girder: the end zones of the two ends do not overlap.",
         ID_INPUT_GEOMETRY, nullptr, IDC_GEOM_END_BLOCK_LENGTH},
        {"a transfer length of 999 strand diameters",
         1,
         {{FieldAt(&CKordelDoc::m_dTransferLengthFactor), 999.0}},
         false,
         "Lt Fact is 999: enter a number between 1 and 200.",
         ID_INPUT_MATERIALS,
         "Lt Fact: enter a number between 1 and 200.",
         IDC_MAT_LT_FACTOR},
        {"lifting points 0.2 ft apart near the left end",
         1,
         {{FieldAt(&CKordelDoc::m_dLiftSupportLeft), 0.1},
          {FieldAt(&CKordelDoc::m_dLiftSupportRight), 105.7}},
         false,
         "Lifting/Handling supports: Right 105.7 ft is outside 0 to 53 ft: each support lies on "
         "its own end's half of the 106 ft girder.",
         ID_INPUT_STRIPPING_HANDLING,
         nullptr,
         IDC_LIFT_SUPPORT_RIGHT},
        // Example 1's curbs stand 1.5 ft in from the edges of its 42 ft bridge, and its girder's
        // centre line 3 ft: de is 1.5 ft, whatever else is typed.
        {"de wider than the bridge, on the exterior girder",
         1,
         {{FieldAt(&CKordelDoc::m_nCurrentGirder), std::int32_t{1}},
          {FieldAt(&CKordelDoc::m_nGirderLocation), std::int32_t{kGirderExterior}},
          {FieldAt(&CKordelDoc::m_dDe), 50.0}},
         false,
         "de is 50 ft: enter a number between 0 and 3 ft, which puts the curb on the girder's "
         "side between the deck's edge and 3 ft (bridge width less curb to curb) in from it.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_DE},
        {"de of -10 ft, on the exterior girder",
         1,
         {{FieldAt(&CKordelDoc::m_nCurrentGirder), std::int32_t{1}},
          {FieldAt(&CKordelDoc::m_nGirderLocation), std::int32_t{kGirderExterior}},
          {FieldAt(&CKordelDoc::m_dDe), -10.0}},
         true,
         "de is -3.048 m: enter a number between 0 and 0.914 m, which puts the curb on the "
         "girder's side between the deck's edge and 0.914 m (bridge width less curb to curb) in "
         "from it.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_DE},
        {"Eci above Ec, both entered",
         1,
         {{FieldAt(&CKordelDoc::m_nEcMethod), std::int32_t{kEcSpecified}},
          {FieldAt(&CKordelDoc::m_dBeamEci), 6000.0},
          {FieldAt(&CKordelDoc::m_dBeamEc), 3000.0},
          {FieldAt(&CKordelDoc::m_dDeckEc), 4000.0}},
         false,
         "Beam Eci of 6000 ksi is above Beam Ec of 3000 ksi: the modulus at release (Eci) cannot "
         "exceed the final modulus (Ec).",
         ID_INPUT_MATERIALS,
         nullptr,
         IDC_MAT_BEAM_ECI},
        {"Eci above Ec, both entered, shown in MPa",
         1,
         {{FieldAt(&CKordelDoc::m_nEcMethod), std::int32_t{kEcSpecified}},
          {FieldAt(&CKordelDoc::m_dBeamEci), 6000.0},
          {FieldAt(&CKordelDoc::m_dBeamEc), 3000.0},
          {FieldAt(&CKordelDoc::m_dDeckEc), 4000.0}},
         true,
         "Beam Eci of 41368.8 MPa is above Beam Ec of 20684.4 MPa: the modulus at release (Eci) "
         "cannot exceed the final modulus (Ec).",
         ID_INPUT_MATERIALS,
         nullptr,
         IDC_MAT_BEAM_ECI},
        // The "Fix:" distance is ft in both unit systems: half of the 105 ft span at most.
        {"a drape point 60 ft from the bearing of the 105 ft span",
         1,
         {{FieldAt(&CKordelDoc::m_nDrapePointMode), std::int32_t{kDrapeByDistance}},
          {FieldAt(&CKordelDoc::m_dDrapePointDistance), 60.0}},
         false,
         "Drape distance (Fix) is 60 ft: enter a number greater than 0 and at most 52.5 ft.",
         ID_INPUT_PRETENSIONING,
         "Drape distance (Fix): enter a number greater than 0 and at most 52.5 ft.",
         IDC_PRETENSION_DRAPE_DISTANCE},
        {"a drape point 200 ft from the bearing, shown in metres",
         1,
         {{FieldAt(&CKordelDoc::m_nDrapePointMode), std::int32_t{kDrapeByDistance}},
          {FieldAt(&CKordelDoc::m_dDrapePointDistance), 200.0}},
         true,
         "Drape distance (Fix) is 200 ft: enter a number greater than 0 and at most 52.5 ft.",
         ID_INPUT_PRETENSIONING,
         "Drape distance (Fix): enter a number greater than 0 and at most 52.5 ft.",
         IDC_PRETENSION_DRAPE_DISTANCE},
        {"a V/S of 500 in",
         1,
         {{FieldAt(&CKordelDoc::m_dVolumeToSurface), 500.0}},
         false,
         "The girder's V/S of 500 in is more than its section's area over its width, 18.262 in "
         "(767 in2 over 42 in): V/S is the area over the surface exposed to drying, and a girder "
         "dries at least over its width, seen from below the bridge.",
         ID_INPUT_MATERIALS,
         nullptr,
         IDC_MAT_PARAMETERS},
        {"a V/S of 30 in, shown in mm",
         1,
         {{FieldAt(&CKordelDoc::m_dVolumeToSurface), 30.0}},
         true,
         "The girder's V/S of 762 mm is more than its section's area over its width, 463.85 mm "
         "(0.494838 m2 over 1.0668 m): V/S is the area over the surface exposed to drying, and a "
         "girder dries at least over its width, seen from below the bridge.",
         ID_INPUT_MATERIALS,
         nullptr,
         IDC_MAT_PARAMETERS},
        // A bar size is one of the bar table's in every row and stirrup zone in use, alike in
        // both unit systems: bar numbers are no lengths.
        {"a girder bar row of bar size 0",
         1,
         {{FieldAt(&CKordelDoc::m_nGirderRebarRowCount), std::int32_t{1}},
          {GirderBarRow(0, kRebarRowBars), 2.0},
          {GirderBarRow(0, kRebarRowBarSize), 0.0},
          {GirderBarRow(0, kRebarRowElevation), 3.0},
          {GirderBarRow(0, kRebarRowStart), 1.0},
          {GirderBarRow(0, kRebarRowEnd), 105.0}},
         false,
         "Girder bar row 1, bar size is 0: enter a size of the bar table: 3 to 11 or 14.",
         ID_INPUT_REBAR_LONGITUDINAL,
         "Row 1, bar size: enter a size of the bar table: 3 to 11 or 14.",
         IDC_GIRDER_REBAR_GRID,
         {IDC_LONGIT_GIRDER_LAYOUT}},
        {"a deck bar row of bar size 12, shown in m",
         3,
         {{[](CKordelDoc& d) -> void* { return &d.m_adDeckRebarRows[0][kRebarRowBarSize]; }, 12.0}},
         true,
         "Deck bar row 1, bar size is 12: enter a size of the bar table: 3 to 11 or 14.",
         ID_INPUT_REBAR_LONGITUDINAL,
         "Row 1, bar size: enter a size of the bar table: 3 to 11 or 14.",
         IDC_DECK_REBAR_GRID,
         {IDC_LONGIT_DECK_LAYOUT}},
        {"a stirrup of bar size 4.5, shown in m",
         1,
         {{[](CKordelDoc& d) -> void* { return &d.m_adStirrupZones[1][kZoneBarSize]; }, 4.5}},
         true,
         "Stirrup zone 2, size is 4.5: enter a size of the bar table: 3 to 11 or 14.",
         ID_INPUT_REBAR_TRANSVERSE,
         "Zone 2, size: enter a size of the bar table: 3 to 11 or 14.",
         IDC_TRANSVERSE_GRID},
        {"a girder bar row 272 in up a 72 in girder",
         1,
         GirderRow(272, 1, 105),
         false,
         "Girder bar row 1 lies 272 in up, outside the 72 in girder: a girder row lies 0 to 72 in "
         "above the girder's bottom.",
         ID_INPUT_REBAR_LONGITUDINAL,
         "Row 1 lies 272 in up, outside the 72 in girder: a girder row lies 0 to 72 in above the "
         "girder's bottom.",
         IDC_GIRDER_REBAR_GRID,
         {IDC_LONGIT_GIRDER_LAYOUT}},
        {"a girder bar row from 206 to 306 ft on a 106 ft girder, shown in m",
         1,
         GirderRow(3, 206, 306),
         true,
         "Girder bar row 1 starts at 62.789 m, beyond the end of the 32.309 m girder: a row "
         "starts on the girder.",
         ID_INPUT_REBAR_LONGITUDINAL,
         "Row 1 starts at 62.789 m, beyond the end of the 32.309 m girder: a row starts on the "
         "girder.",
         IDC_GIRDER_REBAR_GRID,
         {IDC_LONGIT_GIRDER_LAYOUT}},
        // ---- A girder whose parts fit it: its deck on its top flange and its haunch under the
        // deck, its pads under its ends, its diaphragms on its span, its section as its outline
        // draws it, the girder designed its span's girder bearing at its supports. (These
        // designs opened with a deck load a tenth of the deck's, a diaphragm dropped with a
        // warning, the shear of a web three times the one drawn, the loads of another girder.)
        {"a deck 6 in wide at a 9 ft spacing",
         1,
         {{FieldAt(&CKordelDoc::m_dDeckWidth), 6.0}},
         false,
         "Deck width of 6 in is outside 42 in to 108 in: a composite deck covers the girder's top "
         "flange and reaches no further than the beam spacing gives the girder.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_DECK_WIDTH},
        {"a deck narrower than the 42 in top flange, shown in mm",
         1,
         {{FieldAt(&CKordelDoc::m_dDeckWidth), 40.0}},
         true,
         "Deck width of 1016 mm is outside 1066.8 mm to 2743.2 mm: a composite deck covers the "
         "girder's top flange and reaches no further than the beam spacing gives the girder.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_DECK_WIDTH},
        {"a haunch 108 in wide under a 42 in deck",
         1,
         {{FieldAt(&CKordelDoc::m_dHaunchThickness), 2.0},
          {FieldAt(&CKordelDoc::m_dDeckWidth), 42.0},
          {FieldAt(&CKordelDoc::m_dHaunchWidth), 108.0}},
         false,
         "Haunch width of 108 in is outside 6 in to 42 in: a haunch stands on the girder's webs, "
         "under the deck it carries.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_HAUNCH_WIDTH},
        {"a 42 in pad centred 6 in from the girder's ends",
         1,
         {{FieldAt(&CKordelDoc::m_dBearingPadLength), 42.0}},
         false,
         "Bearing pad length of 42 in is more than 12 in: a pad centred on its bearing lies under "
         "the girder, which reaches 6 in past its right bearing.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_PAD_LENGTH},
        {"a 42 in pad on a chain's girder, shown in mm",
         3,
         {{FieldAt(&CKordelDoc::m_dBearingPadLength), 42.0}},
         true,
         "Bearing pad length of 1066.8 mm is more than 304.8 mm: a pad centred on its bearing lies "
         "under the girder, which reaches 152.4 mm past its right bearing.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_PAD_LENGTH},
        {"a diaphragm at 406 ft on a 106 ft girder",
         1,
         {{FieldAt(&CKordelDoc::m_bDiaphragmAtUserLocation), std::int32_t{1}},
          {FieldAt(&CKordelDoc::m_dDiaphragmUserLocation), 406.0},
          {FieldAt(&CKordelDoc::m_dDiaphragmWeight), 5.0}},
         false,
         "Diaphragm location is 406 ft: enter a number between 0 and 105 ft.",
         ID_INPUT_LOADS,
         "Diaphragm location: enter a number between 0 and 105 ft.",
         IDC_LOADS_DIAPHRAGM_LOCATION},
        {"a diaphragm beyond the span, shown in m",
         1,
         {{FieldAt(&CKordelDoc::m_bDiaphragmAtUserLocation), std::int32_t{1}},
          {FieldAt(&CKordelDoc::m_dDiaphragmUserLocation), 106.0},
          {FieldAt(&CKordelDoc::m_dDiaphragmWeight), 5.0}},
         true,
         "Diaphragm location is 32.309 m: enter a number between 0 and 32.004 m.",
         ID_INPUT_LOADS,
         "Diaphragm location: enter a number between 0 and 32.004 m.",
         IDC_LOADS_DIAPHRAGM_LOCATION},
        {"a section 100 in high on its 72 in outline",
         1,
         {{FieldAt(&CKordelDoc::m_dSectionHeight), 100.0}},
         false,
         "The section's height of 100 in is not its outline's: the outline runs from 0 in to 72 "
         "in up: the properties typed are those of the shape drawn, within 1 in.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_SECTION_HEIGHT,
         {IDC_GEOM_PROPERTIES}},
        {"a centroid of 60 in on the outline's 36.6 in",
         1,
         {{FieldAt(&CKordelDoc::m_dSectionYb), 60.0}},
         false,
         "The centroid (cg) of 60 in is not the outline's, 36.6037 in above the bottom: the "
         "properties typed are those of the shape drawn, within 0.72 in.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_SECTION_CG,
         {IDC_GEOM_PROPERTIES}},
        {"a web of 20 in on the 6 in web drawn, shown in m",
         1,
         {{FieldAt(&CKordelDoc::m_dWebWidth), 20.0}},
         true,
         "The section's web of 0.508 m is wider than its outline through its centroid, 0.1524 m: "
         "the webs typed are the outline's, at most 0.1778 m together.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_SECTION_WEB_WIDTH,
         {IDC_GEOM_PROPERTIES}},
        {"two webs on an I-girder",
         1,
         {{FieldAt(&CKordelDoc::m_nWebCount), std::int32_t{2}}},
         false,
         "The section's 2 webs of 6 in take 12 in, wider than its outline through its centroid, 6 "
         "in: the webs typed are the outline's, at most 8 in together.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_SECTION_WEB_WIDTH,
         {IDC_GEOM_PROPERTIES}},
        // A haunch or overlay that lifts the composite centroid out of the girder (example 4's
        // 192 ft span passes the depth rule with either).
        {"a haunch of 1000 in on example 4",
         4,
         {{FieldAt(&CKordelDoc::m_dHaunchThickness), 1000.0}},
         false,
         "With a haunch of 1000 in, a deck of 8 in and an overlay of 0 in, the composite "
         "section's centroid lies 585.166 in above the girder's bottom, above its top at 95 in: a "
         "composite deck leaves the section's centroid within its girder, each section modulus of "
         "its sign.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_HAUNCH_THICKNESS},
        {"an overlay of 1000 in on example 4, shown in mm",
         4,
         {{FieldAt(&CKordelDoc::m_dOverlayThickness), 1000.0}},
         true,
         "With a haunch of 0 mm, a deck of 203.2 mm and an overlay of 25400 mm, the composite "
         "section's centroid lies 14977.7 mm above the girder's bottom, above its top at 2413 mm: "
         "a composite deck leaves the section's centroid within its girder, each section modulus "
         "of its sign.",
         ID_INPUT_GEOMETRY,
         nullptr,
         IDC_GEOM_OVERLAY},
        // Geometry and Span Layout keep the girder designed and its span's row alike: a file
        // alone holds them apart.
        {"a girder 136 ft long on its span's 106 ft row",
         3,
         {{FieldAt(&CKordelDoc::m_dGirderLength), 136.0},
          {FieldAt(&CKordelDoc::m_dDesignSpan), 135.0},
          {FieldAt(&CKordelDoc::m_dReleaseSpan), 136.0}},
         false,
         "Girder length 136 ft and design span 135 ft are not those of span 1's girder in the span "
         "layout: 106 ft, on bearings 0.5 ft and 0.5 ft from its ends.",
         0,
         nullptr,
         0},
        {"span 1 of 126 ft, its girder bearing 21 ft short of the pier",
         3,
         {{SpanValue(&ProjectModel::m_adSpanLength, 1), 126.0}},
         false,
         "Span 1: the girder of 106 ft bears 21 ft short of the span's right support line, more "
         "than 6.3 ft (the span's end twentieth): it bears at its support.",
         ID_INPUT_SPAN_LAYOUT,
         nullptr,
         IDC_SPAN_GIRDER_LENGTH},
        {"span 1 of 126 ft, shown in m",
         3,
         {{SpanValue(&ProjectModel::m_adSpanLength, 1), 126.0}},
         true,
         "Span 1: the girder of 32.309 m bears 6.401 m short of the span's right support line, "
         "more than 1.92 m (the span's end twentieth): it bears at its support.",
         ID_INPUT_SPAN_LAYOUT,
         nullptr,
         IDC_SPAN_GIRDER_LENGTH},
    };
    return rows;
}

/// Writes `values` into the members of `doc`.
void ApplyInputs(CKordelDoc& doc, const std::vector<Value>& values) {
    for (const Value& v : values) {
        void* member = v.member(doc);
        if (const double* x = std::get_if<double>(&v.value)) *static_cast<double*>(member) = *x;
        if (const std::int32_t* n = std::get_if<std::int32_t>(&v.value))
            *static_cast<int*>(member) = *n;
        if (const std::string* s = std::get_if<std::string>(&v.value))
            *static_cast<std::string*>(member) = *s;
        if (const float* f = std::get_if<float>(&v.value)) *static_cast<float*>(member) = *f;
    }
}

/// The whole input of a design, to compare with a copy from before.
bool SameInputs(const CKordelDoc& a, const DesignInputs& b) {
    const auto same = [&a, &b]<class Part>(const Part*) {
        return static_cast<const Part&>(a) == static_cast<const Part&>(b);
    };
    return same(static_cast<const ProjectModel*>(nullptr)) &&
           same(static_cast<const SectionModel*>(nullptr)) &&
           same(static_cast<const MaterialsModel*>(nullptr)) &&
           same(static_cast<const LoadsModel*>(nullptr)) &&
           same(static_cast<const PrestressModel*>(nullptr)) &&
           same(static_cast<const OptionsModel*>(nullptr));
}

class RulesInFilesTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    /// Example `example` built on its own, shown in metric units when `metric`.
    static std::unique_ptr<CKordelDoc> ExampleIn(int example, bool metric) {
        auto doc = BuiltExample(example);
        if (metric) doc->m_nUnits = kUnitsMetric;
        return doc;
    }

    /// The example's file with the row's values written over its own.
    static RulesBytes ContradictingFile(const Contradiction& c) {
        auto example = ExampleIn(c.example, c.metric);
        RulesBytes bytes = design_file::WriteDesign(*example, kDesignFileVersion);
        const auto fields = design_file::DescribeLayout(*example, kDesignFileVersion);
        for (const Value& v : c.values) {
            const std::size_t at = OffsetOf(fields, v.member(*example));
            if (const double* x = std::get_if<double>(&v.value)) Poke(bytes, at, *x);
            if (const float* f = std::get_if<float>(&v.value)) Poke(bytes, at, *f);
            if (const std::int32_t* n = std::get_if<std::int32_t>(&v.value)) {
                // A flag is one byte, an integer four.
                const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) {
                    return f.member == v.member(*example);
                });
                const bool flag =
                    field != fields.end() && field->type == design_file::FieldType::Byte;
                if (flag) {
                    bytes[at] = static_cast<std::uint8_t>(*n);
                } else {
                    Poke(bytes, at, *n);
                }
            }
            if (const std::string* s = std::get_if<std::string>(&v.value)) {
                // A short text in place of a short text: its one-byte length, then its
                // characters.
                EXPECT_LT(bytes[at], 255);
                EXPECT_LT(s->size(), 255u);
                const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(at);
                bytes.erase(start, start + 1 + bytes[at]);
                RulesBytes text{static_cast<std::uint8_t>(s->size())};
                text.insert(text.end(), s->begin(), s->end());
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), text.begin(),
                             text.end());
            }
        }
        return bytes;
    }
};

TEST_F(RulesInFilesTest, EachContradictionIsRefusedByTheReaderTheDialogAndTheSave) {
    for (const Contradiction& c : Contradictions()) {
        SCOPED_TRACE(c.what);

        // The reader: refused with the rule's reason, the open design as it was.
        {
            auto open = ExampleIn(SeedContinuous, false);
            const DesignInputs before(*open);
            platform::Archive ar(ContradictingFile(c));
            try {
                open->Serialize(ar);
                ADD_FAILURE() << "the file opened";
            } catch (const platform::ArchiveError& e) {
                EXPECT_EQ(std::string(e.what()), c.reason);
            }
            EXPECT_TRUE(SameInputs(*open, before)) << "the open design changed";
        }

        // The save: refused with the same reason, the file on disk kept.
        {
            const std::string path = temp / "kept.kdx";
            auto good = ExampleIn(c.example, c.metric);
            ASSERT_TRUE(good->OnSaveDocument(path));
            const std::string kept = ReadFileBytes(path);
            ApplyInputs(*good, c.values);
            host.ClearMessages();
            EXPECT_FALSE(good->OnSaveDocument(path));
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0], std::string("Failed to save document. ") + c.reason);
            EXPECT_EQ(ReadFileBytes(path), kept) << "the file on disk changed";
            // Saved as another file: none is made.
            const std::string other = temp / "other.kdx";
            EXPECT_FALSE(good->OnSaveDocument(other));
            EXPECT_FALSE(std::filesystem::exists(other));
        }

        // The desktop program's File/Save As: the reason in the message, no file.
        NewExampleDesign(c.example, c.metric);
        ApplyInputs(*Doc(), c.values);
        ExpectSaveAsRefused(c.reason);

        // The dialog: OK refuses the values as the design holds them, with its own message, or,
        // where it judges only what it changes, takes them on the design held by them.
        if (c.command == 0) continue;
        if (c.takenAsHeld) {
            ExpectHeldValuesTaken(c.command, c.buttons);
            continue;
        }
        ExpectHeldValuesRefused(c.command, c.buttons, c.dialogSays ? c.dialogSays : c.reason,
                                c.focus);
    }
}

/// The name of input command `command` as the menu of a design names it, without its "..." and
/// with "&&" as the "&" it shows.
std::string MenuName(int command) {
    const platform::ui::MenuItem* item = res::LoadMenu(IDR_KORDELTYPE).Find(command);
    if (!item) return "";
    std::string name = item->text;
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "...") == 0)
        name.resize(name.size() - 3);
    for (std::size_t at = name.find("&&"); at != std::string::npos; at = name.find("&&", at + 1))
        name.erase(at, 1);
    return name;
}

// A design file that breaks a rule opens in the desktop program held by it, the line naming the
// dialog that mends it: for each contradiction that a dialog guards, the rule the design breaks
// (RuleBreakOf) has the reader's reason and names that dialog, as its menu does.
TEST_F(RulesInFilesTest, EachContradictionNamesTheDialogThatMendsIt) {
    for (const Contradiction& c : Contradictions()) {
        if (c.command == 0) continue;
        SCOPED_TRACE(c.what);
        auto design = ExampleIn(c.example, c.metric);
        ApplyInputs(*design, c.values);
        const std::optional<RuleBreak> broken = design->RuleBreakOf();
        ASSERT_TRUE(broken);
        EXPECT_EQ(broken->reason, c.reason);
        // A rule between the values of two dialogs names both ("Materials or Bridge Section
        // Geometry").
        const std::string where = broken->Where(c.metric);
        EXPECT_NE(where.find(MenuName(c.command)), std::string::npos) << where;
    }
}

/// The bytes of the section library file holding `r`.
RulesBytes SectionFile(SectionLibRecord r) {
    platform::Archive ar;
    SerializeSectionLibRecord(ar, r);
    return ar.Bytes();
}

// The counts of a strand template that no template has, in a section of a library file: the
// reader refuses the file and the writer the section, naming the count as the template dialog
// does; Section Properties refuses OK on the section with the focus on Template..., and the
// template dialog that button opens refuses OK on the count itself.
TEST_F(RulesInFilesTest, ALibrarySectionWithTemplateCountsNoTemplateHasIsRefusedAtEachDoor) {
    struct Case {
        const char* what;
        int SectionLibRecord::*count;
        int value;
        const char* reason;      ///< the reader's, the writer's and Section Properties'
        int edit;                ///< the template dialog's edit of the count
        const char* dialogSays;  ///< the template dialog's
    };
    const Case cases[] = {
        {"50 rows", &SectionLibRecord::m_nTemplateRowCount, 50,
         "Strand template, no. rows is 50: enter a whole number between 1 and 49.",
         IDC_TEMPLATE_ROWS, "No. rows: enter a whole number between 1 and 49."},
        {"no locations", &SectionLibRecord::m_nTemplateColumnCount, 0,
         "Strand template, no. cols is 0: enter a whole number between 1 and 27.",
         IDC_TEMPLATE_COLUMNS, "No. cols: enter a whole number between 1 and 27."},
    };
    SectionLibRecord good;
    CopySectionFromDesign(*BuiltExample(1), good);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionLibRecord bad = good;
        bad.*c.count = c.value;

        // The reader: the count, where the file holds it (the first byte a count one less
        // changes), written over a sound section's.
        RulesBytes bytes = SectionFile(good);
        SectionLibRecord fewer = good;
        --(fewer.*c.count);
        const RulesBytes other = SectionFile(fewer);
        const auto at = static_cast<std::size_t>(
            std::mismatch(bytes.begin(), bytes.end(), other.begin()).first - bytes.begin());
        Poke(bytes, at, static_cast<std::int32_t>(c.value));
        const std::string named = "Section " + good.m_strName + ": " + c.reason;
        try {
            platform::Archive ar(bytes);
            SectionLibRecord read;
            SerializeSectionLibRecord(ar, read);
            ADD_FAILURE() << "the file opened";
        } catch (const platform::ArchiveError& e) {
            EXPECT_EQ(std::string(e.what()), named);
        }

        // The writer: nothing written.
        try {
            SectionFile(bad);
            ADD_FAILURE() << "the section was written";
        } catch (const platform::ArchiveError& e) {
            EXPECT_EQ(std::string(e.what()), named);
        }

        // Section Properties, and the template dialog of its Template... button.
        for (const bool throughTemplate : {false, true}) {
            CSectionPropDlg dlg;
            static_cast<SectionLibRecord&>(dlg) = bad;
            host.ClearMessages();
            bool templateOpened = false;
            toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
                if (throughTemplate) {
                    toolkit.QueueDialog([&](platform::ui::DialogDriver& t) {
                        templateOpened = true;
                        t.Ok();
                        EXPECT_FALSE(t.Ended()) << "the template dialog took it";
                        EXPECT_EQ(Messages(), std::vector<std::string>{c.dialogSays});
                        EXPECT_EQ(t.FocusId(), c.edit);
                        t.Cancel();
                    });
                    d.Click(IDC_SECTION_TEMPLATE);
                } else {
                    d.Ok();
                    EXPECT_FALSE(d.Ended()) << "Section Properties took it";
                    EXPECT_EQ(Messages(), std::vector<std::string>{c.reason});
                    EXPECT_EQ(d.FocusId(), IDC_SECTION_TEMPLATE);
                }
                d.Cancel();
            });
            EXPECT_EQ(dlg.DoModal(), platform::ui::kIdCancel);
            EXPECT_EQ(templateOpened, throughTemplate);
        }
    }
}

}  // namespace
}  // namespace kordel::test
