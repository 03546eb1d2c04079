/*
 * Edits one beam section in a dialog that shows it in US or metric units while the record it came
 * from stays in inches. TakeInches keeps the inches record in m_inches and puts its converted copy
 * into the dialog's own record. InInches turns the shown values back into inches through Back, so
 * a value left untouched returns exactly as it came. OK checks the decking against the generated
 * deck depth and then the design rules, or saves the section in library mode, and leaves the
 * dialog's record in inches for the caller. Library..., Template..., Coordinates... and Generate
 * New... each run another dialog or the installed editor, copy what it returns back into the
 * record, and refresh the fields and the sketch.
 */
#include "dialogs/libraries/section_prop_dlg.h"

#include <algorithm>

#include "dialogs/libraries/section_coords_dlg.h"
#include "dialogs/libraries/section_lib_dlg.h"
#include "dialogs/libraries/section_prop_gen_dlg.h"
#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/model_section.h"
#include "document/unit_conversions.h"
#include "libraries/library_folders.h"
#include "libraries/section_generator.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/text_format.h"
#include "platform/ui/toolkit.h"

namespace kordel {

using namespace platform::ui;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

/// Size of the type picture, pixels.
constexpr Size kTypePictureSize{48, 48};

// Indexed by section type minus kSectionIGirder. SectionTypeName, ShowType's combo selection and
// the combo's strings all depend on that order.
const char* const kTypeNames[] = {"I-Girder/Bulb-tee", "Box beam",           "U-Beam",
                                  "Voided/solid slab", "Double tee/channel", "Decked bulbed tee",
                                  "Special type"};

// A single editor for the whole program, created on first use. OnInitDialog and OnTemplate test it
// as a bool before they rely on it.
StrandTemplateEditor& InstalledEditor() {
    static StrandTemplateEditor editor;
    return editor;
}

/// Each converted value of a section with its factor from inches, in one place for both
/// directions. Every template row is converted: the rows past the count carry their values.
template <class Visit>
void ForEachConvertedValue(SectionLibRecord& a, const SectionLibRecord& b, Visit&& visit) {
    visit(a.m_dArea, b.m_dArea, kSqInToSqM);
    for (auto m : {&SectionLibRecord::m_dInertia, &SectionLibRecord::m_dTorsionConstant,
                   &SectionLibRecord::m_dInertiaY})
        visit(a.*m, b.*m, kIn4ToM4);
    for (auto m :
         {&SectionLibRecord::m_dCentroid, &SectionLibRecord::m_dTopFlangeThickness,
          &SectionLibRecord::m_dTopFlangeWidth, &SectionLibRecord::m_dHeight,
          &SectionLibRecord::m_dWebWidth, &SectionLibRecord::m_dBwo,
          &SectionLibRecord::m_dBottomFlangeWidth, &SectionLibRecord::m_dBottomFlangeThickness,
          &SectionLibRecord::m_dVolumeToSurface, &SectionLibRecord::m_dDeckingThickness,
          &SectionLibRecord::m_dWebLocation})
        visit(a.*m, b.*m, kInToM);
    // Every row up to kMaxPatternRows and every location column up to kMaxPatternColumns is
    // converted, whatever the row and column counts. Columns below kTemplateFirstLocation other
    // than the elevation are left as they are.
    for (int r = 0; r < kMaxPatternRows; ++r) {
        visit(a.m_adStrandTemplate[r][kTemplateElevation],
              b.m_adStrandTemplate[r][kTemplateElevation], kInToM);
        for (int c = kTemplateFirstLocation; c < kMaxPatternColumns; ++c)
            visit(a.m_adStrandTemplate[r][c], b.m_adStrandTemplate[r][c], kInToM);
    }
}

/// `shown` back from a unit `factor` times inches; `before` when it is still shown unchanged.
double Back(double shown, double before, double factor) {
    // Example with before 10 in and factor kInToM: an unchanged field still holds 10 * kInToM,
    // computed by the same expression, so it compares equal and 10 comes back exactly rather than
    // a divided value with round-off. A typed value is divided by the factor.
    return shown == before * factor ? before : shown / factor;
}

/// The generator type that edits a section of `sectionType`.
int GeneratorTypeOf(int sectionType) {
    // Types with no case here (the I-girder and any other value) use the I-girder generator. A
    // channel is generated as a double tee.
    switch (sectionType) {
        case kSectionBoxBeam:
            return kGenBoxBeam;
        case kSectionUBeam:
            return kGenUBeamA;
        case kSectionSlab:
            return kGenSlab;
        case kSectionChannel:
            return kGenDoubleTee;
        case kSectionDeckedBulbTee:
            return kGenDeckedBulbTee;
        default:
            return kGenIGirder;
    }
}

}  // namespace

// Moves the new editor in and hands back the one it replaces, so the caller can restore it. A
// dialog reads the installed editor when it opens, to enable Template..., and again at the click.
StrandTemplateEditor SetStrandTemplateEditor(StrandTemplateEditor editor) {
    StrandTemplateEditor previous = std::move(InstalledEditor());
    InstalledEditor() = std::move(editor);
    return previous;
}

const char* SectionTypeName(int sectionType) {
    // A type outside kSectionIGirder..kSectionSpecial gets an empty name, which ShowType then
    // writes into the type label.
    return sectionType >= kSectionIGirder && sectionType <= kSectionSpecial
               ? kTypeNames[sectionType - kSectionIGirder]
               : "";
}

void DrawSectionTypePicture(int sectionType, DC& dc) {
    // The picture is always drawn at kTypePictureSize on white, whatever the size of the control
    // that shows it.
    dc.FillSolidRect({0, 0, kTypePictureSize.cx, kTypePictureSize.cy}, kWhite);
    SectionShape shape;
    // Generated types draw the shape their generator makes from its default input in US units.
    // Anything else, including the special type, draws a fixed closed outline.
    if (sectionType >= kSectionIGirder && sectionType <= kSectionDeckedBulbTee) {
        shape = BuildSectionShape(DefaultGeneratorInput(GeneratorTypeOf(sectionType), kUnitsUS));
    } else {
        // A special section: a free outline.
        const double special[][2] = {{-20, 0}, {-20, 30}, {0, 40}, {20, 30}, {20, 0}, {-20, 0}};
        // Six points, because the last one repeats the first to close the outline.
        shape.outlineCount = 6;
        for (int i = 0; i < 6; ++i) {
            shape.outline[i][kPointX] = special[i][0];
            shape.outline[i][kPointY] = special[i][1];
        }
    }
    const SectionSketchData data = ShapeSketch(shape);
    // DrawSectionSketch scales the shape to the 48 by 48 frame, so the units of the default input
    // do not matter here.
    DrawSectionSketch(dc, kTypePictureSize, data);
}

SectionLibRecord SectionInUnits(const SectionLibRecord& inches, int units) {
    // Only the values ForEachConvertedValue visits are scaled. Counts, type, name, outline
    // coordinates and generator dimensions stay in inches in the dialog's record.
    SectionLibRecord shown = inches;
    // Any units value other than kUnitsUS is converted.
    if (units == kUnitsUS) return shown;
    ForEachConvertedValue(shown, inches,
                          [](double& s, double in, double factor) { s = in * factor; });
    return shown;
}

SectionLibRecord SectionFromUnits(const SectionLibRecord& shown, const SectionLibRecord& before,
                                  int units) {
    // `before` must be the inches record the shown one was made from (m_inches). Untouched values
    // go back to it exactly, and edited ones are divided by their factor.
    SectionLibRecord inches = shown;
    if (units == kUnitsUS) return inches;
    ForEachConvertedValue(inches, before,
                          [](double& v, double in, double factor) { v = Back(v, in, factor); });
    return inches;
}

const DialogTemplate& CSectionPropDlg::Template() {
    // Built once on first call and shared by every instance. Positions and sizes are in dialog
    // units.
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_SECTION_PROPERTIES;
        d.caption = "Section Properties";
        d.size = {450, 182};
        // Label column x, edit column x and edit width, shared by every value row.
        const int lx = 7, ex = 66, ew = 82;  // the value column
        // A row puts a label two units lower than its edit so the texts line up. The label takes
        // only the hidden flag from `style`, so hiding a row hides both controls.
        auto row = [&](int labelId, const char* label, int editId, int y, unsigned style = 0) {
            d.controls.push_back(MakeControl(ControlKind::Label, labelId, label, lx, y + 2, 57, 9,
                                             style & kStyleHidden));
            d.controls.push_back(MakeControl(ControlKind::Edit, editId, "", ex, y, ew, 12, style));
        };
        // Assignment replaces the list. The value rows and `rest` are then appended after these
        // controls.
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "&Name:", 7, 9, 24, 9),
            MakeControl(ControlKind::Edit, IDC_SECTION_NAME, "", 33, 7, 100, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Type:", 141, 9, 22, 9),
            MakeControl(ControlKind::Label, IDC_SECTION_TYPE_NAME, "", 165, 9, 90, 9),
            MakeControl(ControlKind::ComboBox, IDC_SECTION_TYPE_COMBO, "", 165, 7, 90, 80,
                        kStyleHidden),
            MakeControl(ControlKind::Picture, IDC_SECTION_TYPE_PICTURE, "", 313, 3, 32, 30),
        };
        row(IDC_SECTION_HEIGHT_LABEL, "Height,in:", IDC_SECTION_HEIGHT, 38);
        row(IDC_SECTION_CG_LABEL, "cg,in:", IDC_SECTION_CG, 54);
        row(IDC_SECTION_AREA_LABEL, "Area,in2:", IDC_SECTION_AREA, 70);
        row(IDC_SECTION_IXX_LABEL, "Ixx,in4:", IDC_SECTION_IXX, 86);
        row(IDC_SECTION_J_LABEL, "J,in4:", IDC_SECTION_J, 102);
        row(IDC_SECTION_BWO_LABEL, "bwo,in:", IDC_SECTION_BWO, 118);
        row(IDC_SECTION_VS_LABEL, "V/S,in:", IDC_SECTION_VS, 134);
        row(IDC_SECTION_DECKING_LABEL, "Decking,in:", IDC_SECTION_DECKING, 150);
        // The Iyy row is created hidden, with both its label and its edit.
        row(IDC_SECTION_IYY_LABEL, "Iyy,in4:", IDC_SECTION_IYY, 166, kStyleHidden);
        const std::vector<ControlTemplate> rest = {
            MakeControl(ControlKind::GroupBox, IDC_SECTION_FLANGE_GROUP, "Flange Dimensions,in",
                        154, 36, 118, 62),
            MakeControl(ControlKind::Label, kIdStatic, "Width", 194, 48, 34, 9, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "Thick", 232, 48, 34, 9, kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "Top", 160, 62, 30, 9),
            MakeControl(ControlKind::Edit, IDC_SECTION_TOP_FLANGE_WIDTH, "", 194, 60, 34, 12),
            MakeControl(ControlKind::Edit, IDC_SECTION_TOP_FLANGE_THICKNESS, "", 232, 60, 34, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Bottom", 160, 80, 30, 9),
            MakeControl(ControlKind::Edit, IDC_SECTION_BOTTOM_FLANGE_WIDTH, "", 194, 78, 34, 12),
            MakeControl(ControlKind::Edit, IDC_SECTION_BOTTOM_FLANGE_THICKNESS, "", 232, 78, 34,
                        12),
            MakeControl(ControlKind::GroupBox, IDC_SECTION_WEB_GROUP, "Web,in", 154, 102, 118, 62),
            MakeControl(ControlKind::Label, kIdStatic, "Width:", 160, 116, 30, 9),
            MakeControl(ControlKind::Edit, IDC_SECTION_WEB_WIDTH, "", 194, 114, 34, 12),
            MakeControl(ControlKind::Label, kIdStatic, "Webs:", 160, 132, 30, 9),
            MakeControl(ControlKind::SunkenFrame, IDC_SECTION_WEB_COUNT, "", 194, 130, 24, 12,
                        kStyleCenter),
            MakeControl(ControlKind::Spin, IDC_SECTION_WEB_COUNT_SPIN, "", 218, 130, 10, 12),
            MakeControl(ControlKind::Label, IDC_SECTION_WEB_LOCATION_LABEL, "Loc:", 160, 148, 30,
                        9),
            MakeControl(ControlKind::Edit, IDC_SECTION_WEB_LOCATION, "", 194, 146, 34, 12),
            MakeControl(ControlKind::SunkenFrame, IDC_SECTION_SKETCH, "", 280, 36, 98, 128,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 386, 7, 57, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 386, 24, 57, 14),
            MakeControl(ControlKind::PushButton, IDC_SECTION_LIBRARY, "&Library...", 386, 50, 57,
                        14),
            MakeControl(ControlKind::PushButton, IDC_SECTION_SAVE, "&Save", 386, 67, 57, 14),
            MakeControl(ControlKind::PushButton, IDC_SECTION_TEMPLATE, "&Template...", 386, 93, 57,
                        14),
            MakeControl(ControlKind::PushButton, IDC_SECTION_COORDINATES, "&Coordinates...", 386,
                        110, 57, 14),
            MakeControl(ControlKind::PushButton, IDC_SECTION_GENERATE, "&Generate New...", 386, 127,
                        57, 14),
        };
        d.controls.insert(d.controls.end(), rest.begin(), rest.end());
        return d;
    }();
    return t;
}

// Every command handler is bound here, before the dialog opens. The web count spin goes through
// OnWebCountSpin instead of a fixed step.
CSectionPropDlg::CSectionPropDlg() : Dialog(Template()) {
    OnSpin(IDC_SECTION_WEB_COUNT_SPIN,
           [this](int pos, int delta) { return OnWebCountSpin(pos, delta); });
    m_commands.On(IDC_SECTION_LIBRARY, [this] { OnLibrary(); });
    m_commands.On(IDC_SECTION_SAVE, [this] { Save(); });
    m_commands.On(IDC_SECTION_TEMPLATE, [this] { OnTemplate(); });
    m_commands.On(IDC_SECTION_COORDINATES, [this] { OnCoordinates(); });
    m_commands.On(IDC_SECTION_GENERATE, [this] { OnGenerateNew(); });
}

namespace {

/// The height typed, in inches: what the centroid and the flanges lie within.
NumberRange WithinHeight(const CSectionPropDlg& d, bool open) {
    // m_dHeight holds shown units, so it is turned back into inches before the range is built. The
    // centroid asks with `open` true, the flange thicknesses with false.
    return WithinSectionHeight(kInchesAsMetres.Stored(d.m_dHeight, d.Metric()), open);
}

}  // namespace

// A static table built once. Its range lambdas read the dialog only when they are called, so they
// see the height as it has just been read.
std::span<const SectionPropField> CSectionPropDlg::Fields() {
    using D = CSectionPropDlg;
    // The height comes first: the centroid lies above the bottom and below the top, a flange
    // is no thicker than the section is high.
    static const SectionPropField fields[] = {
        {IDC_SECTION_HEIGHT, &decl::kSectionHeight, &D::m_dHeight},
        {IDC_SECTION_CG,
         &decl::kSectionCentroid,
         &D::m_dCentroid,
         {},
         nullptr,
         [](const D& d) { return WithinHeight(d, true); }},
        {IDC_SECTION_AREA, &decl::kSectionArea, &D::m_dArea},
        {IDC_SECTION_IXX, &decl::kSectionInertia, &D::m_dInertia},
        {IDC_SECTION_J, &decl::kTorsionConstant, &D::m_dTorsionConstant},
        {IDC_SECTION_BWO, &decl::kBwo, &D::m_dBwo},
        // Creep and shrinkage take the volume-to-surface ratio of a girder that exists.
        {IDC_SECTION_VS, &decl::kSectionVolumeToSurface, &D::m_dVolumeToSurface},
        {IDC_SECTION_DECKING, &decl::kDeckingThickness, &D::m_dDeckingThickness},
        // The design's section (Geometry's "Properties...") has a top; a library's may not.
        {IDC_SECTION_TOP_FLANGE_WIDTH,
         &decl::kTopFlangeWidth,
         &D::m_dTopFlangeWidth,
         {},
         nullptr,
         [](const D& d) { return TopFlangeWidthRange(d.m_nMode == kSectionPropNormal); }},
        {IDC_SECTION_TOP_FLANGE_THICKNESS,
         &decl::kTopFlangeThickness,
         &D::m_dTopFlangeThickness,
         {},
         nullptr,
         [](const D& d) { return WithinHeight(d, false); }},
        {IDC_SECTION_BOTTOM_FLANGE_WIDTH, &decl::kBottomFlangeWidth, &D::m_dBottomFlangeWidth},
        {IDC_SECTION_BOTTOM_FLANGE_THICKNESS,
         &decl::kBottomFlangeThickness,
         &D::m_dBottomFlangeThickness,
         {},
         nullptr,
         [](const D& d) { return WithinHeight(d, false); }},
        {IDC_SECTION_WEB_WIDTH, &decl::kWebWidth, &D::m_dWebWidth},
        {IDC_SECTION_WEB_LOCATION, &decl::kWebLocation, &D::m_dWebLocation},
        {IDC_SECTION_IYY, &decl::kSectionIyy, &D::m_dInertiaY},
    };
    return fields;
}

void CSectionPropDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_SECTION_NAME, m_strName, kMaxSectionNameChars);
    // The numeric fields go through the table in its order, with Metric() passed along for their
    // units.
    ExchangeFields(dx, *this, Fields(), Metric());
}

bool CSectionPropDlg::SectionAgrees() {
    // The rules the design file reader holds the section to, on the section in inches as a
    // design would take it, worded in the units shown.
    SectionModel section;
    // Converts to inches through InInches, so it needs m_inches to be current, and checks the
    // section as a design would receive it.
    CopySectionToDesign(InInches(), section);
    const std::optional<RuleFault> fault = SectionFault(section, Metric());
    if (!fault) return true;
    // A fault with no case below (the height, or a template row above it) puts focus on the height
    // field.
    int control = IDC_SECTION_HEIGHT;
    switch (fault->field) {
        case kSectionRuleCentroid:
            control = IDC_SECTION_CG;
            break;
        case kSectionRuleArea:
            control = IDC_SECTION_AREA;
            break;
        case kSectionRuleInertia:
            control = IDC_SECTION_IXX;
            break;
        case kSectionRuleTopFlangeWidth:
            control = IDC_SECTION_TOP_FLANGE_WIDTH;
            break;
        case kSectionRuleTopFlangeThickness:
            control = IDC_SECTION_TOP_FLANGE_THICKNESS;
            break;
        case kSectionRuleBottomFlangeWidth:
            control = IDC_SECTION_BOTTOM_FLANGE_WIDTH;
            break;
        case kSectionRuleBottomFlangeThickness:
            control = IDC_SECTION_BOTTOM_FLANGE_THICKNESS;
            break;
        case kSectionRuleCoordinates:
            // Faults in the coordinates or the template have no field to show them, so focus goes
            // to the button that opens their editor.
            control = IDC_SECTION_COORDINATES;
            break;
        case kSectionRuleTemplate:
            control = IDC_SECTION_TEMPLATE;
            break;
        case kSectionRuleName:
            control = IDC_SECTION_NAME;
            break;
        case kSectionRuleWebWidth:
            control = IDC_SECTION_WEB_WIDTH;
            break;
        default:  // the height, and a template row above it: a section made lower than its
                  // template is sent back to its height
            break;
    }
    MessageBox(fault->reason, MsgButtons::Ok, MsgIcon::Warning);
    GotoDlgCtrl(control);
    return false;
}

SectionLibRecord CSectionPropDlg::InInches() const {
    // Precondition: TakeInches has already set m_inches from the values now shown. Otherwise Back
    // would compare against stale values.
    return SectionFromUnits(*this, m_inches, m_nUnits);
}

void CSectionPropDlg::TakeInches(const SectionLibRecord& inches) {
    // `inches` may be this dialog's own record, as OnInitDialog passes it. SectionInUnits builds a
    // new record before the assignment overwrites it.
    m_inches = inches;
    static_cast<SectionLibRecord&>(*this) = SectionInUnits(inches, m_nUnits);
}

bool CSectionPropDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // Cleared at each opening, so the flag only reports what happened during this run.
    m_bSectionReplaced = 0;
    if (Metric()) {
        const std::pair<int, const char*> labels[] = {
            {IDC_SECTION_HEIGHT_LABEL, "Height,m:"},
            {IDC_SECTION_CG_LABEL, "cg,m:"},
            {IDC_SECTION_AREA_LABEL, "Area,m2:"},
            {IDC_SECTION_IXX_LABEL, "Ixx,m4:"},
            {IDC_SECTION_J_LABEL, "J,m4:"},
            {IDC_SECTION_BWO_LABEL, "bwo,m:"},
            {IDC_SECTION_VS_LABEL, "V/S,m:"},
            {IDC_SECTION_FLANGE_GROUP, "Flange Dimensions,m"},
            {IDC_SECTION_WEB_GROUP, "Web,m"},
            {IDC_SECTION_IYY_LABEL, "Iyy,m4:"},
            {IDC_SECTION_DECKING_LABEL, "Decking,m:"},
        };
        for (const auto& [id, text] : labels) SetDlgItemText(id, text);
    }
    // The caller fills the record in inches. From here until OnOK it holds shown units, with
    // m_inches as the base for converting back.
    TakeInches(static_cast<const SectionLibRecord&>(*this));
    ResetContent(IDC_SECTION_TYPE_COMBO);
    for (const char* name : kTypeNames) AddString(IDC_SECTION_TYPE_COMBO, name);
    ShowType();
    // The spin's range follows the type as opened; its position is the web count, so that
    // each arrow steps from the count shown.
    if (m_nSectionType == kSectionChannel) {
        // A channel's upper limit comes from m_adGenWidth[6], clamped to 0..1000 and truncated,
        // but never below 3. For example, 0 gives 3 and 5.7 gives 5. The special type gets no
        // range here.
        SetSpinRange(IDC_SECTION_WEB_COUNT_SPIN, 1,
                     std::max(3, static_cast<int>(std::clamp(m_adGenWidth[6], 0.0, 1000.0))));
    } else if (m_nSectionType >= kSectionIGirder && m_nSectionType <= kSectionDeckedBulbTee) {
        SetSpinRange(IDC_SECTION_WEB_COUNT_SPIN, 1, 2);
    }
    // The position starts at the web count, so each arrow steps from the count shown.
    SetSpinPos(IDC_SECTION_WEB_COUNT_SPIN, m_nWebCount);
    // In library mode OK does the saving (OnOK calls Save), so the separate Save button and the
    // Library button are hidden.
    if (m_nMode == kSectionPropLibrary) {
        ShowItem(IDC_SECTION_SAVE, false);
        ShowItem(IDC_SECTION_LIBRARY, false);
        SetDlgItemText(kIdOk, "Save");
    }
    // "Template..." runs the strand template dialog where the program has one.
    EnableItem(IDC_SECTION_TEMPLATE, static_cast<bool>(InstalledEditor()));
    // Pushed to the controls last, after TakeInches, so they show the converted values.
    UpdateData(false);
    return true;
}

void CSectionPropDlg::ShowType() {
    // A type out of range selects -1, which leaves the combo with no selection.
    const int index = m_nSectionType >= kSectionIGirder && m_nSectionType <= kSectionSpecial
                          ? m_nSectionType - kSectionIGirder
                          : -1;
    SetCurSel(IDC_SECTION_TYPE_COMBO, index);
    SetDlgItemText(IDC_SECTION_TYPE_NAME, SectionTypeName(m_nSectionType));
    const int type = m_nSectionType;
    // The picture is rendered only when a toolkit is found. The type is captured by value, so the
    // lambda does not depend on this dialog.
    if (FindToolkit())
        SetItemBitmap(IDC_SECTION_TYPE_PICTURE,
                      GetToolkit().RenderBitmap(
                          kTypePictureSize, [type](DC& dc) { DrawSectionTypePicture(type, dc); }));
    // Only a decked bulb-tee has decking to type.
    EnableItem(IDC_SECTION_DECKING, m_nSectionType == kSectionDeckedBulbTee);
    ShowWebCount();
}

void CSectionPropDlg::ShowWebCount() {
    SetDlgItemText(IDC_SECTION_WEB_COUNT, std::to_string(m_nWebCount));
    // With one web there is no web location to give, so the field and its label are disabled.
    EnableItem(IDC_SECTION_WEB_LOCATION, m_nWebCount != 1);
    EnableItem(IDC_SECTION_WEB_LOCATION_LABEL, m_nWebCount != 1);
}

bool CSectionPropDlg::OnWebCountSpin(int pos, int delta) {
    // Example: a box beam showing 2 webs with +1 asks for 3, which is refused and leaves 2. A
    // channel accepts 1 to 3, the other generated types 1 to 2, and a special type keeps its
    // count.
    const int count = pos + delta;
    bool taken = false;
    if (m_nSectionType == kSectionChannel) {
        taken = count >= 1 && count <= 3;
    } else if (m_nSectionType >= kSectionIGirder && m_nSectionType <= kSectionDeckedBulbTee) {
        taken = count >= 1 && count <= 2;
    }
    if (taken) m_nWebCount = count;
    // Runs even when the count is refused, so the frame shows the count actually kept.
    ShowWebCount();
    return true;
}

int CSectionPropDlg::Save() {
    // A library section is one a design can take.
    if (!UpdateData(true) || !SectionAgrees()) return 0;
    const std::string folder =
        ResolveLibraryFolder(platform::kIniKeyLibraryFolder, kSectionLibraryDefaultSuffix);
    platform::FileDialogRequest request;
    request.defaultExtension = kSectionFileExtension;
    // The proposed file name comes from the section name, in the resolved library folder.
    request.initialName =
        platform::JoinPath(folder, MakeLibraryFileName(m_strName, kSectionFileExtension));
    request.filter = "Kordel Section Libraries (*.ksl)|*.ksl|";
    request.promptOverwrite = true;
    const std::optional<std::string> path = platform::GetHost().GetSaveFileName(request);
    if (!path) return 0;
    // Saving writes a copy in inches and leaves the dialog's record and fields unchanged.
    CSectionLibDoc doc;
    static_cast<SectionLibRecord&>(doc) = InInches();
    // A section saved on its own carries no Iyy: a design that takes it works Iyy out from the
    // outline.
    doc.m_dAuxProperty1 = 0;
    // The two auxiliary properties are cleared along with Iyy.
    doc.m_dInertiaY = 0;
    doc.m_dAuxProperty2 = 0;
    // A write that fails says why and leaves the dialog open with the edits.
    return doc.OnSaveDocument(*path) ? 1 : 0;
}

void CSectionPropDlg::OnOK() {
    if (!UpdateData(true)) return;
    // Only a generated decked bulb-tee knows the depth of its deck (D8); no other section has
    // a depth to hold the decking against.
    const double deckDepth = m_adGenDepth[8];
    // Generator depths stay in inches, so a metric decking is turned back into inches before the
    // comparison. A deck depth of 0 (never generated) skips the check. For example, a decking of 8
    // in against a depth of 6 in is refused.
    const double decking = Metric() ? m_dDeckingThickness / kInToM : m_dDeckingThickness;
    if (m_nSectionType == kSectionDeckedBulbTee && deckDepth > 0 && decking > deckDepth) {
        // The deck's depth in the units the dialog shows the decking in.
        MessageBox(Metric() ? Format("Decking cannot be greater than the overall height of the "
                                     "deck (%.4f m).",
                                     deckDepth * kInToM)
                            : Format("Decking cannot be greater than the overall height of the "
                                     "deck (%.2f in).",
                                     deckDepth));
        GotoDlgCtrl(IDC_SECTION_DECKING);
        return;
    }
    // In library mode a save that fails or is cancelled keeps the dialog open. In design mode only
    // the rules are checked.
    if (m_nMode == kSectionPropLibrary ? !Save() : !SectionAgrees()) return;
    // From here the record is back in inches, which is what the caller reads after kIdOk.
    static_cast<SectionLibRecord&>(*this) = InInches();
    EndDialog(kIdOk);
}

void CSectionPropDlg::OnLibrary() {
    // The fields are read first, so the library dialog opens on the values shown now, converted to
    // inches.
    if (!UpdateData(true)) return;
    CSectionLibDoc section;
    static_cast<SectionLibRecord&>(section) = InInches();
    CSectionLibDlg lib;
    lib.m_pSection = &section;
    lib.m_nMode = kSectionLibPick;
    lib.m_nUnits = m_nUnits;
    if (lib.DoModal() == kIdOk) {
        // The loaded section is in inches. TakeInches makes it the new base for Back and shows it
        // converted.
        TakeInches(section);
        // Copied from the library dialog, which reports whether a section was picked.
        m_bSectionReplaced = lib.m_bSectionReplaced;
        ShowType();
    } else {
        // After a cancel, the values just read become the new base for Back, so they are shown
        // again as they were read.
        TakeInches(InInches());
    }
    UpdateData(false);
    InvalidateItem(IDC_SECTION_SKETCH);
}

void CSectionPropDlg::OnTemplate() {
    const StrandTemplateEditor& editor = InstalledEditor();
    if (!editor) return;
    StrandTemplateEdit edit;
    // The editor gets the height and web location as last read, in shown units, together with the
    // units themselves.
    edit.units = m_nUnits;
    edit.sectionType = m_nSectionType;
    edit.height = m_dHeight;
    edit.rowCount = m_nTemplateRowCount;
    edit.webLocation = m_dWebLocation;
    edit.columnCount = m_nTemplateColumnCount;
    edit.layout = m_nTemplateLayout;
    // Sends the column count plus kTemplateFirstLocation values per row, clamped to
    // 0..kMaxPatternColumns.
    const int values =
        std::clamp(m_nTemplateColumnCount + kTemplateFirstLocation, 0, kMaxPatternColumns);
    for (int r = 0; r < kMaxPatternRows; ++r)
        for (int c = 0; c < values; ++c) edit.values[r][c] = m_adStrandTemplate[r][c];
    // A declined edit changes nothing.
    if (!editor(edit)) return;
    m_nTemplateRowCount = edit.rowCount;
    // A template confirmed as it was leaves a section replaced before still replaced.
    if (edit.sectionReplaced) m_bSectionReplaced = 1;
    m_nTemplateColumnCount = edit.columnCount;
    m_nTemplateLayout = edit.layout;
    // The whole array is copied back, all rows and columns, not just those that were sent.
    std::copy(&edit.values[0][0], &edit.values[0][0] + kMaxPatternRows * kMaxPatternColumns,
              &m_adStrandTemplate[0][0]);
    m_dWebLocation = edit.webLocation;
    UpdateData(false);
}

void CSectionPropDlg::OnCoordinates() {
    // The outline gives the section its gross properties: a section not yet described (a new
    // one, its height and area still 0) opens its coordinates too. What the fields hold is read
    // as far as it goes; OK refuses what is still out of range.
    ReadTyped();
    // Outline coordinates are not among the converted values and stay in inches, so they go to the
    // coordinates dialog scaled by f and come back divided by it.
    const double f = Metric() ? kInToM : 1.0;
    CSectionCoordsDlg coords;
    coords.m_nUnits = m_nUnits;
    coords.m_nSectionType = m_nSectionType;
    SetCoordinates(coords, *this, f);
    // The gross properties go over in shown units and come back only on OK. After a cancel, only
    // what ReadTyped read remains.
    CopyGrossProperties(coords, *this);
    if (coords.DoModal() != kIdOk) return;
    GetCoordinates(coords, *this, f);
    CopyGrossProperties(*this, coords);
    UpdateData(false);
    InvalidateItem(IDC_SECTION_SKETCH);
}

void CSectionPropDlg::OnGenerateNew() {
    ReadTyped();  // as for the coordinates: the generated shape gives the gross properties
    // Generator widths and depths are held in inches, so they are scaled by f to go out and
    // returned through Back.
    const double f = Metric() ? kInToM : 1.0;
    CSectionPropGenDlg gen;
    gen.m_nUnits = m_nUnits;
    gen.m_nSectionType = m_nSectionType;
    // Properties already held in shown units are handed over as they are.
    gen.m_dArea = m_dArea;
    gen.m_dCentroid = m_dCentroid;
    gen.m_dHeight = m_dHeight;
    gen.m_dInertia = m_dInertia;
    gen.m_dTorsionConstant = m_dTorsionConstant;
    gen.m_dVolumeToSurface = m_dVolumeToSurface;
    gen.m_dInertiaY = m_dInertiaY;
    gen.m_dTopFlangeThickness = m_dTopFlangeThickness;
    gen.m_dTopFlangeWidth = m_dTopFlangeWidth;
    gen.m_dBottomFlangeWidth = m_dBottomFlangeWidth;
    gen.m_dBottomFlangeThickness = m_dBottomFlangeThickness;
    gen.m_dBwo = m_dBwo;
    gen.m_nWebCount = m_nWebCount;
    gen.m_dWebWidth = m_dWebWidth;
    gen.m_dWebLocation = m_dWebLocation;
    for (int i = 0; i < kSectionGeneratorSlots; ++i) {
        gen.m_adGenWidth[i] = m_adGenWidth[i] * f;
        gen.m_adGenDepth[i] = m_adGenDepth[i] * f;
    }
    SetCoordinates(gen, *this, f);
    gen.m_nTemplateColumnCount = m_nTemplateColumnCount;
    gen.m_nTemplateLayout = m_nTemplateLayout;
    gen.m_nTemplateRowCount = m_nTemplateRowCount;
    // The same clamped column count as in OnTemplate.
    const int values =
        std::clamp(m_nTemplateColumnCount + kTemplateFirstLocation, 0, kMaxPatternColumns);
    for (int r = 0; r < kMaxPatternRows; ++r)
        for (int c = 0; c < values; ++c) gen.m_adStrandTemplate[r][c] = m_adStrandTemplate[r][c];
    gen.m_bSectionFlag1 = m_bSectionFlag1;
    gen.m_bSectionFlag2 = m_bSectionFlag2;
    gen.m_bCurvedWebFillets = m_bCurvedWebFillets;
    gen.m_bCurvedFlangeFillets = m_bCurvedFlangeFillets;
    const bool generated = gen.DoModal() == kIdOk;
    if (generated) {
        m_nSectionType = gen.m_nSectionType;
        m_dArea = gen.m_dArea;
        m_dCentroid = gen.m_dCentroid;
        m_dHeight = gen.m_dHeight;
        m_dInertia = gen.m_dInertia;
        m_dTorsionConstant = gen.m_dTorsionConstant;
        m_dVolumeToSurface = gen.m_dVolumeToSurface;
        m_dInertiaY = gen.m_dInertiaY;
        m_dTopFlangeThickness = gen.m_dTopFlangeThickness;
        m_dTopFlangeWidth = gen.m_dTopFlangeWidth;
        m_dBottomFlangeWidth = gen.m_dBottomFlangeWidth;
        m_dBottomFlangeThickness = gen.m_dBottomFlangeThickness;
        m_dBwo = gen.m_dBwo;
        m_nWebCount = gen.m_nWebCount;
        m_dWebWidth = gen.m_dWebWidth;
        m_dWebLocation = gen.m_dWebLocation;
        for (int i = 0; i < kSectionGeneratorSlots; ++i) {
            // With f equal to 1 (US), Back returns the generator's value either way. In metric, an
            // untouched dimension keeps its exact inches.
            m_adGenWidth[i] = Back(gen.m_adGenWidth[i], m_adGenWidth[i], f);
            m_adGenDepth[i] = Back(gen.m_adGenDepth[i], m_adGenDepth[i], f);
        }
        GetCoordinates(gen, *this, f);
        m_nTemplateColumnCount = gen.m_nTemplateColumnCount;
        m_nTemplateLayout = gen.m_nTemplateLayout;
        m_nTemplateRowCount = gen.m_nTemplateRowCount;
        std::copy(&gen.m_adStrandTemplate[0][0],
                  &gen.m_adStrandTemplate[0][0] + kMaxPatternRows * kMaxPatternColumns,
                  &m_adStrandTemplate[0][0]);
        m_bSectionFlag1 = gen.m_bSectionFlag1;
        m_bSectionFlag2 = gen.m_bSectionFlag2;
        m_bCurvedWebFillets = gen.m_bCurvedWebFillets;
        m_bCurvedFlangeFillets = gen.m_bCurvedFlangeFillets;
        // The generator takes no decking, so none is carried over to the new shape.
        m_dDeckingThickness = 0;
        m_bSectionReplaced = 1;
        // The type may have changed, so its name, picture, decking field and web count are shown
        // again.
        ShowType();
    }
    // Runs even after a cancel, so the fields show what ReadTyped read.
    UpdateData(false);
    InvalidateItem(IDC_SECTION_SKETCH);
    // The generator makes a shape, not its name: the section keeps the name it had until one is
    // typed over it, so the name comes forward, selected, for that.
    if (generated) GotoDlgCtrl(IDC_SECTION_NAME);
}

void CSectionPropDlg::OnDrawItem(int id, DC& dc, Size clientSize) {
    // Other owner-drawn controls are ignored.
    if (id != IDC_SECTION_SKETCH) return;
    DrawSectionSketch(dc, clientSize, SketchOf(*this, 1.0));  // a dot of one inch
}

}  // namespace kordel
