/*
 * Builds and runs the Loads dialog from three parts: a static control template, a table of number
 * fields tied both to dialog members and to the design document, and handlers that keep each
 * group's controls enabled to match its mode. The constructor wires radios, checkboxes and combos
 * to handlers that store the choice in a member and then call the matching Show method.
 * OnInitDialog sets unit labels and combo lists, calls the Show methods once, and then exchanges
 * member values into the controls. DoDataExchange moves the number fields through Fields and the
 * checkboxes directly, and vehicle names only go out to the controls. Vehicles 1 and 2 share code
 * through Controls, Vehicle and ImpactMode, which pick by number. The truck properties dialog
 * edits a vehicle as a library record, converted both ways by the helpers at the top.
 */
#include "dialogs/input/loads_dlg.h"

#include "dialogs/libraries/truck_prop_dlg.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/input_ranges.h"
#include "document/kordel_doc.h"
#include "document/model_limits.h"
#include "document/model_loads.h"
#include "document/model_project.h"
#include "document/screen_ways.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// A vehicle of the design as the vehicle library keeps one (no multiplier, no inclusion).
TruckLibRecord AsLibraryVehicle(const LiveLoadVehicle& v) {
    // The library record has no multiplier or inclusion flag, so only the shape and lane data
    // cross over. A field added to both types must be copied here and in TakeLibraryVehicle, or it
    // is silently dropped on the round trip through the properties dialog.
    TruckLibRecord r;
    r.m_strName = v.m_strName;
    r.m_nAxleCount = v.m_nAxleCount;
    // std::copy writes every element of the vehicle's axle array into the record's, so the
    // record's array must be at least as long. All slots are copied, including those past
    // m_nAxleCount.
    std::copy(std::begin(v.m_aAxles), std::end(v.m_aAxles), std::begin(r.m_aAxles));
    r.m_dLaneLoad = v.m_dLaneLoad;
    r.m_dLaneMomentLoad = v.m_dLaneMomentLoad;
    r.m_dLaneShearLoad = v.m_dLaneShearLoad;
    r.m_bIncludeTandem = v.m_bIncludeTandem;
    r.m_dTandemAxle1 = v.m_dTandemAxle1;
    r.m_dTandemAxle2 = v.m_dTandemAxle2;
    r.m_dTandemSpacing = v.m_dTandemSpacing;
    r.m_nCombination = v.m_nCombination;
    return r;
}

/// The library vehicle's fields into the design's vehicle; its multiplier, inclusion and
/// spare flag stay.
void TakeLibraryVehicle(LiveLoadVehicle& v, const TruckLibRecord& r) {
    // Leaves m_dMultiplier and m_bIncluded untouched, so editing a vehicle's properties never
    // changes whether it is included or how it is scaled.
    v.m_strName = r.m_strName;
    v.m_nAxleCount = r.m_nAxleCount;
    // Copies the whole record axle array into the vehicle's, so the vehicle's array must be at
    // least as long. OnProperties checks the axle count against kMaxVehicleAxles before calling
    // this.
    std::copy(std::begin(r.m_aAxles), std::end(r.m_aAxles), std::begin(v.m_aAxles));
    v.m_dLaneLoad = r.m_dLaneLoad;
    v.m_dLaneMomentLoad = r.m_dLaneMomentLoad;
    v.m_dLaneShearLoad = r.m_dLaneShearLoad;
    v.m_bIncludeTandem = r.m_bIncludeTandem;
    v.m_dTandemAxle1 = r.m_dTandemAxle1;
    v.m_dTandemAxle2 = r.m_dTandemAxle2;
    v.m_dTandemSpacing = r.m_dTandemSpacing;
    v.m_nCombination = r.m_nCombination;
}

/// A deflection ratio within 0.01 of `ratio`.
bool NearRatio(double value, double ratio) {
    // Both bounds are open. For a ratio of 800, the value 799.995 matches, while 800.02 and 799.98
    // do not, and those fall to the user-defined choice in OnInitDialog.
    return value > ratio - 0.01 && value < ratio + 0.01;
}

}  // namespace

/// The controls of one vehicle's group.
struct CLoadsDlg::VehicleControls {
    // Holds control ids only. Template lays the fields out in one vehicle group, and the
    // constructor and the Show methods address them through this struct.
    int include, multiplierLabel, multiplier, idLabel, id, properties, dlaLabel, dlaCompute,
        dlaSpecify, dla;
};

const CLoadsDlg::VehicleControls& CLoadsDlg::Controls(int vehicle) {
    // The two tables are built once on first call and returned by reference, so callers may keep
    // the reference for the dialog's lifetime.
    static const VehicleControls v1{IDC_LOADS_V1_INCLUDE,     IDC_LOADS_V1_MULTIPLIER_LABEL,
                                    IDC_LOADS_V1_MULTIPLIER,  IDC_LOADS_V1_ID_LABEL,
                                    IDC_LOADS_V1_ID,          IDC_LOADS_V1_PROPERTIES,
                                    IDC_LOADS_V1_DLA_LABEL,   IDC_LOADS_V1_DLA_COMPUTE,
                                    IDC_LOADS_V1_DLA_SPECIFY, IDC_LOADS_V1_DLA};
    static const VehicleControls v2{IDC_LOADS_V2_INCLUDE,     IDC_LOADS_V2_MULTIPLIER_LABEL,
                                    IDC_LOADS_V2_MULTIPLIER,  IDC_LOADS_V2_ID_LABEL,
                                    IDC_LOADS_V2_ID,          IDC_LOADS_V2_PROPERTIES,
                                    IDC_LOADS_V2_DLA_LABEL,   IDC_LOADS_V2_DLA_COMPUTE,
                                    IDC_LOADS_V2_DLA_SPECIFY, IDC_LOADS_V2_DLA};
    // Any number other than 1 selects vehicle 2's controls, matching Vehicle and ImpactMode in the
    // header.
    return vehicle == 1 ? v1 : v2;
}

const DialogTemplate& CLoadsDlg::Template() {
    // An immediately invoked lambda builds the template once, the first time Template is called.
    // Every later call, including from each new dialog's constructor, returns the same object.
    static const DialogTemplate t = [] {
        using K = ControlKind;
        DialogTemplate d;
        d.id = IDD_LOADS;
        d.caption = "Loads";
        d.size = {440, 329};
        // Coordinates below are dialog units. The right column begins at x = 219, just past the
        // left group boxes, which start at 7 and are 206 wide (7 + 206 = 213).
        const int R = 219;  // the right column
        // Control order matters. A kStyleGroup flag starts a new group, so a run of radios ends at
        // the next control that carries it. For example, the DF-M label closes the Compute/Specify
        // pair. Several edits and labels start disabled, and the Show methods enable them to match
        // the loaded state.
        d.controls = {
            MakeControl(K::GroupBox, kIdStatic, "Dead Load, non-composite", 7, 4, 206, 104),
            MakeControl(K::Label, kIdStatic, "Self-&weight multiplier:", 13, 16, 82, 9),
            MakeControl(K::Edit, IDC_LOADS_SELF_WEIGHT, "", 96, 14, 36, 12),
            MakeControl(K::Label, kIdStatic, "(default=1.0)", 136, 16, 60, 9),
            MakeControl(K::Label, kIdStatic, "Diaphragms:", 13, 31, 60, 9),
            MakeControl(K::Label, kIdStatic, "Locations:", 13, 45, 40, 9),
            MakeControl(K::CheckBox, IDC_LOADS_DIAPHRAGM_QUARTER, "L/&4", 56, 44, 30, 10),
            MakeControl(K::CheckBox, IDC_LOADS_DIAPHRAGM_THIRD, "L/&3", 90, 44, 30, 10),
            MakeControl(K::CheckBox, IDC_LOADS_DIAPHRAGM_HALF, "L/&2", 124, 44, 30, 10),
            MakeControl(K::CheckBox, IDC_LOADS_DIAPHRAGM_OTHER, "&Other:", 56, 59, 34, 10),
            MakeControl(K::Edit, IDC_LOADS_DIAPHRAGM_LOCATION, "", 92, 57, 48, 12, kStyleDisabled),
            MakeControl(K::Label, IDC_LOADS_LOCATION_UNIT, "ft", 144, 59, 20, 9, kStyleDisabled),
            MakeControl(K::Label, IDC_LOADS_WEIGHT_LABEL, "Weight:", 13, 75, 40, 9, kStyleDisabled),
            MakeControl(K::Edit, IDC_LOADS_DIAPHRAGM_WEIGHT, "", 56, 73, 48, 12, kStyleDisabled),
            MakeControl(K::Label, IDC_LOADS_DIAPHRAGM_WEIGHT_UNIT, "kip", 108, 75, 20, 9),
            MakeControl(K::Label, kIdStatic, "Other uniform dead load:", 13, 91, 88, 9),
            MakeControl(K::Edit, IDC_LOADS_OTHER_NONCOMPOSITE, "", 104, 89, 50, 12),
            MakeControl(K::Label, IDC_LOADS_OTHER_NONCOMPOSITE_UNIT, "klf/beam", 158, 91, 50, 9),

            MakeControl(K::GroupBox, IDC_LOADS_RESTRAINT_FRAME, "Restraining Mom", 7, 112, 206, 28),
            MakeControl(K::RadioButton, IDC_LOADS_RESTRAINT_IGNORE, "I&gnore", 13, 124, 50, 10,
                        kStyleGroup),
            MakeControl(K::RadioButton, IDC_LOADS_RESTRAINT_COMPUTE, "Co&mpute:", 70, 124, 50, 10),

            MakeControl(K::GroupBox, IDC_LOADS_DF_FRAME, "Live Load DF", 7, 144, 206, 76,
                        kStyleGroup),
            MakeControl(K::RadioButton, IDC_LOADS_DF_COMPUTE, "Compute", 13, 156, 50, 10,
                        kStyleGroup),
            MakeControl(K::RadioButton, IDC_LOADS_DF_SPECIFY, "Specify:", 70, 156, 50, 10),
            MakeControl(K::Label, IDC_LOADS_DF_MOMENT_LABEL, "DF-M:", 13, 172, 26, 9,
                        kStyleGroup | kStyleDisabled),
            MakeControl(K::Edit, IDC_LOADS_DF_MOMENT, "", 42, 170, 40, 12, kStyleDisabled),
            MakeControl(K::Label, IDC_LOADS_DF_MOMENT_UNIT, "lanes", 86, 172, 30, 9),
            MakeControl(K::Label, IDC_LOADS_DF_SHEAR_LABEL, "DF-V:", 13, 188, 26, 9,
                        kStyleDisabled),
            MakeControl(K::Edit, IDC_LOADS_DF_SHEAR, "", 42, 186, 40, 12, kStyleDisabled),
            MakeControl(K::Label, IDC_LOADS_DF_SHEAR_UNIT, "lanes", 86, 188, 30, 9),
            MakeControl(K::Label, IDC_LOADS_DF_FATIGUE_LABEL, "DF-F:", 13, 204, 26, 9,
                        kStyleDisabled),
            MakeControl(K::Edit, IDC_LOADS_DF_FATIGUE, "", 42, 202, 40, 12, kStyleDisabled),
            MakeControl(K::Label, IDC_LOADS_DF_FATIGUE_UNIT, "lanes", 86, 204, 30, 9),

            MakeControl(K::GroupBox, kIdStatic, "Deflection Criteria", 7, 224, 206, 42),
            MakeControl(K::RadioButton, IDC_LOADS_DEFL_800, "1/800", 13, 236, 40, 10, kStyleGroup),
            MakeControl(K::RadioButton, IDC_LOADS_DEFL_1000, "1/1000", 56, 236, 44, 10),
            MakeControl(K::RadioButton, IDC_LOADS_DEFL_USER, "&User-Defined:", 104, 236, 66, 10),
            MakeControl(K::Label, IDC_LOADS_DEFL_RATIO_LABEL, "1/", 104, 251, 10, 9,
                        kStyleGroup | kStyleDisabled),
            MakeControl(K::Edit, IDC_LOADS_DEFL_RATIO, "", 116, 249, 50, 12, kStyleDisabled),

            MakeControl(K::Label, IDC_LOADS_COMBINE_LABEL, "Combine Vehicles 1 and 2 by:", 13, 272,
                        160, 9),
            MakeControl(K::RadioButton, IDC_LOADS_COMBINE_GOVERNING, "Adopt Governing Results", 19,
                        283, 190, 10, kStyleGroup),
            MakeControl(K::RadioButton, IDC_LOADS_COMBINE_OVERLOAD,
                        "LRFD 4.6.2.2.5 (Vehicle 2 is Overload)", 19, 294, 190, 10),
            MakeControl(K::RadioButton, IDC_LOADS_COMBINE_NONE, "Do Not Combine Vehicle Results",
                        19, 305, 190, 10),

            // Right column: composite dead loads, then the live loads: the vehicles and the
            // pedestrian load.
            MakeControl(K::GroupBox, IDC_LOADS_COMPOSITE_FRAME, "Dead Load, composite", R, 4, 214,
                        148),
            MakeControl(K::GroupBox, kIdStatic, "Barriers", R + 6, 14, 202, 56),
            MakeControl(K::RadioButton, IDC_LOADS_BARRIER_CONSTANT, "Constant:", R + 12, 26, 46, 10,
                        kStyleGroup),
            MakeControl(K::Edit, IDC_LOADS_BARRIER_LOAD, "", R + 61, 24, 50, 12),
            MakeControl(K::Label, IDC_LOADS_BARRIER_LOAD_UNIT, "klf/beam", R + 115, 26, 60, 9),
            MakeControl(K::RadioButton, IDC_LOADS_BARRIER_VARIABLE, "Variable:", R + 12, 40, 46,
                        10),
            MakeControl(K::Label, IDC_LOADS_BARRIER_DIST_LABEL, "Distrib Method:", R + 61, 41, 56,
                        9, kStyleGroup),
            MakeControl(K::ComboBox, IDC_LOADS_BARRIER_DISTRIBUTION, "", R + 119, 39, 56, 60),
            MakeControl(K::Label, IDC_LOADS_BARRIER_COUNT_LABEL, "No. Barriers", R + 12, 56, 44, 9),
            MakeControl(K::Edit, IDC_LOADS_BARRIER_COUNT, "", R + 58, 54, 18, 12),
            MakeControl(K::Label, IDC_LOADS_BARRIER_WEIGHT_LABEL, "Barrier wt:", R + 79, 56, 38, 9),
            MakeControl(K::Edit, IDC_LOADS_BARRIER_WEIGHT, "", R + 117, 54, 44, 12),
            MakeControl(K::Label, IDC_LOADS_BARRIER_WEIGHT_UNIT, "klf/each", R + 163, 56, 44, 9),

            MakeControl(K::GroupBox, kIdStatic, "Future Wearing Surface", R + 6, 74, 202, 56),
            MakeControl(K::RadioButton, IDC_LOADS_FWS_CONSTANT, "Constant:", R + 12, 86, 46, 10,
                        kStyleGroup),
            MakeControl(K::Edit, IDC_LOADS_FWS_LOAD, "", R + 61, 84, 50, 12),
            MakeControl(K::Label, IDC_LOADS_FWS_LOAD_UNIT, "klf/beam", R + 115, 86, 60, 9),
            MakeControl(K::RadioButton, IDC_LOADS_FWS_VARIABLE, "Variable:", R + 12, 100, 46, 10),
            MakeControl(K::Edit, IDC_LOADS_FWS_PRESSURE, "", R + 61, 98, 50, 12, kStyleGroup),
            MakeControl(K::Label, IDC_LOADS_FWS_PRESSURE_UNIT, "ksf", R + 115, 100, 60, 9),
            MakeControl(K::Label, IDC_LOADS_FWS_DIST_LABEL, "Distrib Method:", R + 61, 115, 56, 9),
            MakeControl(K::ComboBox, IDC_LOADS_FWS_WIDTH_BASIS, "", R + 119, 113, 70, 50),

            MakeControl(K::Label, IDC_LOADS_OTHER_COMPOSITE_LABEL, "Other Uniform:", R + 12, 136,
                        56, 9),
            MakeControl(K::Edit, IDC_LOADS_OTHER_COMPOSITE, "", R + 71, 134, 50, 12),
            MakeControl(K::Label, IDC_LOADS_OTHER_COMPOSITE_UNIT, "klf/beam", R + 125, 136, 60, 9),

            MakeControl(K::GroupBox, kIdStatic, "Live Load", R, 156, 214, 144),
            // Vehicle groups follow below (added by VehicleGroup).
        };
        // The two vehicle groups side by side, alike but for their ids and labels.
        const auto vehicleGroup = [&d](int x, const char* title, const VehicleControls& c,
                                       const char* compute) {
            // Both groups start at y = 166 and are 112 high, so they end at 278, above the
            // pedestrian row at 284 and inside the Live Load box, which runs from 156 to 300.
            const int y = 166;
            // Each vehicle's controls are laid out from the same offsets. Only the ids from
            // VehicleControls, the title and the Compute label differ.
            const std::vector<ControlTemplate> group = {
                MakeControl(K::GroupBox, kIdStatic, title, x, y, 100, 112),
                MakeControl(K::CheckBox, c.include, "Include", x + 6, y + 12, 50, 10),
                MakeControl(K::Label, c.multiplierLabel, "LL Multiplier:", x + 6, y + 28, 50, 9),
                MakeControl(K::Edit, c.multiplier, "", x + 58, y + 26, 36, 12),
                MakeControl(K::Label, c.idLabel, "ID:", x + 6, y + 43, 12, 9),
                MakeControl(K::SunkenFrame, c.id, "NONE", x + 20, y + 41, 74, 12),
                MakeControl(K::PushButton, c.properties, "Properties...", x + 6, y + 57, 60, 14),
                MakeControl(K::Label, c.dlaLabel, "DLA/Impact:", x + 6, y + 76, 50, 9),
                MakeControl(K::RadioButton, c.dlaCompute, compute, x + 6, y + 88, 44, 10,
                            kStyleGroup),
                MakeControl(K::RadioButton, c.dlaSpecify, "Specify:", x + 6, y + 99, 40, 10),
                MakeControl(K::Edit, c.dla, "", x + 52, y + 97, 36, 12, kStyleGroup),
            };
            // Appended after the initializer list, so the vehicle controls follow the Live Load
            // group box in control order.
            d.controls.insert(d.controls.end(), group.begin(), group.end());
        };
        // Vehicle 1 sits at x = 225 and vehicle 2 at x = 329. 225 + 100 = 325 leaves a 4-unit gap
        // before the second box.
        vehicleGroup(R + 6, "Vehicle 1", Controls(1), "Compute");
        vehicleGroup(R + 110, "Vehicle 2", Controls(2), "Compute:");
        // Pedestrian, OK and Cancel come last in control order, after both vehicle groups.
        const std::vector<ControlTemplate> tail = {
            MakeControl(K::Label, kIdStatic, "&Pedestrian:", R + 12, 284, 44, 9),
            MakeControl(K::Edit, IDC_LOADS_PEDESTRIAN, "", R + 58, 282, 50, 12),
            MakeControl(K::Label, IDC_LOADS_PEDESTRIAN_UNIT, "klf/beam", R + 112, 284, 62, 9),
            MakeControl(K::DefPushButton, kIdOk, "OK", 327, 308, 50, 14, kStyleGroup),
            MakeControl(K::PushButton, kIdCancel, "Cancel", 383, 308, 50, 14),
        };
        d.controls.insert(d.controls.end(), tail.begin(), tail.end());
        return d;
    }();
    return t;
}

CLoadsDlg::CLoadsDlg() : Dialog(Template()) {
    // The four diaphragm checkboxes share one handler that rereads all four states, so the members
    // stay in step whichever box was clicked.
    for (int id : {IDC_LOADS_DIAPHRAGM_QUARTER, IDC_LOADS_DIAPHRAGM_THIRD, IDC_LOADS_DIAPHRAGM_HALF,
                   IDC_LOADS_DIAPHRAGM_OTHER}) {
        // Storing the state before ShowDiaphragms is needed because ShowDiaphragms reads only the
        // members, not the checkboxes.
        m_commands.On(id, [this] {
            m_bDiaphragmAtQuarter = IsDlgButtonChecked(IDC_LOADS_DIAPHRAGM_QUARTER);
            m_bDiaphragmAtThird = IsDlgButtonChecked(IDC_LOADS_DIAPHRAGM_THIRD);
            m_bDiaphragmAtHalf = IsDlgButtonChecked(IDC_LOADS_DIAPHRAGM_HALF);
            m_bDiaphragmAtUserLocation = IsDlgButtonChecked(IDC_LOADS_DIAPHRAGM_OTHER);
            ShowDiaphragms();
        });
    }
    // Each mode radio first stores the mode, then calls the Show method, which re-checks the radio
    // and enables either the constant-load edit or the variable-load parts.
    m_commands.On(IDC_LOADS_BARRIER_CONSTANT, [this] {
        m_nBarrierLoadMode = kLoadConstant;
        ShowBarrierMode();
    });
    m_commands.On(IDC_LOADS_BARRIER_VARIABLE, [this] {
        m_nBarrierLoadMode = kLoadVariable;
        ShowBarrierMode();
    });
    m_commands.On(IDC_LOADS_FWS_CONSTANT, [this] {
        m_nFwsLoadMode = kLoadConstant;
        ShowFwsMode();
    });
    m_commands.On(IDC_LOADS_FWS_VARIABLE, [this] {
        m_nFwsLoadMode = kLoadVariable;
        ShowFwsMode();
    });
    // GetCurSel may return a negative value when nothing is selected. Such values are ignored so
    // the stored index stays a valid list position.
    OnNotify(Notification::SelChange, IDC_LOADS_BARRIER_DISTRIBUTION, [this] {
        if (const int i = GetCurSel(IDC_LOADS_BARRIER_DISTRIBUTION); i >= 0)
            m_nBarrierDistribution = i;
    });
    OnNotify(Notification::SelChange, IDC_LOADS_FWS_WIDTH_BASIS, [this] {
        if (const int i = GetCurSel(IDC_LOADS_FWS_WIDTH_BASIS); i >= 0) m_nFwsWidthBasis = i;
    });
    // The restraint radios set the flag only. They have no dependent controls to enable.
    m_commands.On(IDC_LOADS_RESTRAINT_COMPUTE, [this] { m_bComputeRestraintMoments = 1; });
    m_commands.On(IDC_LOADS_RESTRAINT_IGNORE, [this] { m_bComputeRestraintMoments = 0; });
    // The same four handlers are registered for each vehicle. The vehicle number is captured by
    // value so each lambda targets its own group.
    for (int vehicle : {1, 2}) {
        const VehicleControls& c = Controls(vehicle);
        // OnInclude also resets the combination mode, so ticking a vehicle's Include box can
        // change the combination radios.
        m_commands.On(c.include, [this, vehicle] { OnInclude(vehicle); });
        m_commands.On(c.properties, [this, vehicle] { OnProperties(vehicle); });
        // ImpactMode returns a reference, so assigning through it sets m_nVehicle1ImpactMode or
        // m_nVehicle2ImpactMode directly.
        m_commands.On(c.dlaCompute, [this, vehicle] {
            ImpactMode(vehicle) = kValueComputed;
            ShowImpactMode(vehicle);
        });
        m_commands.On(c.dlaSpecify, [this, vehicle] {
            ImpactMode(vehicle) = kValueSpecified;
            ShowImpactMode(vehicle);
        });
    }
    // The combination radios set the mode only. ShowCombination runs from OnInit and OnInclude,
    // not from here.
    m_commands.On(IDC_LOADS_COMBINE_GOVERNING,
                  [this] { m_nVehicleCombineMode = kCombineGoverning; });
    m_commands.On(IDC_LOADS_COMBINE_OVERLOAD, [this] { m_nVehicleCombineMode = kCombineOverload; });
    m_commands.On(IDC_LOADS_COMBINE_NONE, [this] { m_nVehicleCombineMode = kCombineNotCombined; });
    m_commands.On(IDC_LOADS_DF_COMPUTE, [this] {
        m_nDistFactorMode = kValueComputed;
        ShowDfMode();
    });
    m_commands.On(IDC_LOADS_DF_SPECIFY, [this] {
        m_nDistFactorMode = kValueSpecified;
        ShowDfMode();
    });
    // The id and ratio are copied out of the pair and captured by value, because the loop's pair
    // does not outlive the loop. Clicking 1/1000 sets m_dDeflLimitRatio to 1000 and writes "1000"
    // into the ratio edit.
    for (const auto& choice :
         {std::pair{IDC_LOADS_DEFL_800, 800.0}, std::pair{IDC_LOADS_DEFL_1000, 1000.0}}) {
        const int id = choice.first;
        const double ratio = choice.second;
        m_commands.On(id, [this, id, ratio] {
            m_dDeflLimitRatio = ratio;
            ShowDeflectionChoice(id);
        });
    }
    // User-Defined keeps the current ratio and only enables the edit. The typed value returns
    // through the IDC_LOADS_DEFL_RATIO field when data is saved.
    m_commands.On(IDC_LOADS_DEFL_USER, [this] { ShowDeflectionChoice(IDC_LOADS_DEFL_USER); });
}

/// Barriers a deck carries: its two edges and a median or two.

platform::NumberRange CLoadsDlg::InDesign(double CKordelDoc::*member,
                                          platform::NumberRange range) const {
    // With no design attached, the range passes through unchanged. Otherwise RangeInDialog gets
    // the address of the design's own member and the Loads way, and returns the range to use.
    return m_pDoc ? RangeInDialog(*m_pDoc, &(m_pDoc->*member), range, ways::kLoads) : range;
}

std::span<const LoadsField> CLoadsDlg::Fields() {
    using D = CLoadsDlg;
    using Doc = CKordelDoc;
    // Built once and shared by every dialog. Entries with a lambda get their range when the
    // exchange runs, from current dialog values. For example, the diaphragm location is bounded by
    // m_dDesignSpan and the other line loads by m_dGirderWeightKlf. The multiplier entries use
    // unary plus to turn a capture-less lambda into a function pointer that yields a reference
    // into the vehicle record, because the multiplier has no dialog member of its own and no
    // design member is given. The barrier count is an int field, also without a design member.
    static const LoadsField fields[] = {
        {IDC_LOADS_SELF_WEIGHT, &decl::kSelfWeightMultiplier, &D::m_dSelfWeightMultiplier,
         &Doc::m_dSelfWeightMultiplier},
        {IDC_LOADS_DIAPHRAGM_LOCATION, &decl::kDiaphragmLocation, &D::m_dDiaphragmUserLocation,
         &Doc::m_dDiaphragmUserLocation, nullptr,
         [](const D& d) {
             // Reads m_dDesignSpan at exchange time, so the caller must set it before the dialog
             // opens for the bound to mean anything.
             return d.InDesign(&Doc::m_dDiaphragmUserLocation, WithinDesignSpan(d.m_dDesignSpan));
         }},
        {IDC_LOADS_DIAPHRAGM_WEIGHT, &decl::kDiaphragmWeight, &D::m_dDiaphragmWeight,
         &Doc::m_dDiaphragmWeight},
        {IDC_LOADS_OTHER_NONCOMPOSITE, &decl::kOtherNonCompositeLoad, &D::m_dOtherNonCompositeLoad,
         &Doc::m_dOtherNonCompositeLoad, nullptr,
         [](const D& d) {
             // The non-composite and composite "other" loads share one range builder, fed with the
             // same girder weight.
             return d.InDesign(&Doc::m_dOtherNonCompositeLoad,
                               OtherLineLoadRange(d.m_dGirderWeightKlf));
         }},
        {IDC_LOADS_BARRIER_LOAD, &decl::kBarrierLoad, &D::m_dBarrierLoad, &Doc::m_dBarrierLoad},
        {IDC_LOADS_BARRIER_WEIGHT, &decl::kBarrierWeight, &D::m_dBarrierWeight,
         &Doc::m_dBarrierWeight},
        {IDC_LOADS_FWS_LOAD, &decl::kWearingSurfaceLoad, &D::m_dWearingSurfaceLoad,
         &Doc::m_dWearingSurfaceLoad},
        {IDC_LOADS_FWS_PRESSURE, &decl::kFwsPressure, &D::m_dFwsPressure, &Doc::m_dFwsPressure},
        {IDC_LOADS_OTHER_COMPOSITE, &decl::kOtherCompositeLoad, &D::m_dOtherCompositeLoad,
         &Doc::m_dOtherCompositeLoad, nullptr,
         [](const D& d) {
             return d.InDesign(&Doc::m_dOtherCompositeLoad,
                               OtherLineLoadRange(d.m_dGirderWeightKlf));
         }},
        {IDC_LOADS_V1_MULTIPLIER, &decl::kVehicle1Multiplier,
         +[](D& d) -> double& { return d.m_recVehicle1.m_dMultiplier; }},
        {IDC_LOADS_V1_DLA, &decl::kVehicle1Impact, &D::m_dVehicle1ImpactSpecified,
         &Doc::m_dVehicle1ImpactSpecified},
        {IDC_LOADS_V2_MULTIPLIER, &decl::kVehicle2Multiplier,
         +[](D& d) -> double& { return d.m_recVehicle2.m_dMultiplier; }},
        {IDC_LOADS_V2_DLA, &decl::kVehicle2Impact, &D::m_dVehicle2ImpactSpecified,
         &Doc::m_dVehicle2ImpactSpecified},
        {IDC_LOADS_PEDESTRIAN, &decl::kPedestrianLoad, &D::m_dPedestrianLoad,
         &Doc::m_dPedestrianLoad},
        // The deflection limit is span / x.
        {IDC_LOADS_DEFL_RATIO, &decl::kDeflLimitRatio, &D::m_dDeflLimitRatio,
         &Doc::m_dDeflLimitRatio},
        {IDC_LOADS_DF_MOMENT, &decl::kUserDfMoment, &D::m_dUserDfMoment, &Doc::m_dUserDfMoment},
        {IDC_LOADS_DF_SHEAR, &decl::kUserDfShear, &D::m_dUserDfShear, &Doc::m_dUserDfShear},
        {IDC_LOADS_BARRIER_COUNT, &decl::kBarrierCount, &D::m_nBarrierCount},
        {IDC_LOADS_DF_FATIGUE, &decl::kUserDfFatigue, &D::m_dUserDfFatigue, &Doc::m_dUserDfFatigue},
    };
    // The static array decays to a span over all its entries. Its length follows from the
    // initializer, so adding an entry needs no count change.
    return fields;
}

void CLoadsDlg::DoDataExchange(DataExchange& dx) {
    // The last argument is true for any units setting other than US, and ExchangeFields is told
    // which units the fields are shown in.
    ExchangeFields(dx, *this, Fields(), m_nUnits != kUnitsUS);
    // The checkboxes are exchanged after the number fields. The diaphragm handlers and
    // ShowDiaphragms rely on these same members.
    dx.Check(IDC_LOADS_DIAPHRAGM_QUARTER, m_bDiaphragmAtQuarter);
    dx.Check(IDC_LOADS_DIAPHRAGM_THIRD, m_bDiaphragmAtThird);
    dx.Check(IDC_LOADS_DIAPHRAGM_HALF, m_bDiaphragmAtHalf);
    dx.Check(IDC_LOADS_DIAPHRAGM_OTHER, m_bDiaphragmAtUserLocation);
    // Inclusion lives inside each vehicle record, so exchanging it here keeps the record and its
    // checkbox in step.
    dx.Check(IDC_LOADS_V1_INCLUDE, m_recVehicle1.m_bIncluded);
    dx.Check(IDC_LOADS_V2_INCLUDE, m_recVehicle2.m_bIncluded);
    // The names are shown only: a vehicle changes through its properties.
    if (!dx.Saving()) {
        // Only written when loading controls. No branch reads the names back, so OnProperties must
        // also update this text itself.
        SetDlgItemText(IDC_LOADS_V1_ID, m_recVehicle1.m_strName);
        SetDlgItemText(IDC_LOADS_V2_ID, m_recVehicle2.m_strName);
    }
}

bool CLoadsDlg::OnInitDialog() {
    // The base initialization runs first, before any of the control calls that follow.
    Dialog::OnInitDialog();
    // The template's labels are US. Metric replaces every unit label, since the number fields hold
    // values in the shown units.
    if (m_nUnits != kUnitsUS) {
        SetDlgItemText(IDC_LOADS_LOCATION_UNIT, "m");
        SetDlgItemText(IDC_LOADS_DIAPHRAGM_WEIGHT_UNIT, "kN");
        for (int id :
             {IDC_LOADS_OTHER_NONCOMPOSITE_UNIT, IDC_LOADS_BARRIER_LOAD_UNIT,
              IDC_LOADS_FWS_LOAD_UNIT, IDC_LOADS_OTHER_COMPOSITE_UNIT, IDC_LOADS_PEDESTRIAN_UNIT})
            SetDlgItemText(id, "kN/m/beam");
        SetDlgItemText(IDC_LOADS_BARRIER_WEIGHT_UNIT, "kN/m/each");
        SetDlgItemText(IDC_LOADS_FWS_PRESSURE_UNIT, "kN/m2/beam");
    }
    ShowDiaphragms();
    ShowBarrierMode();
    // The list is cleared before filling so a second initialization cannot double the items. The
    // stored index must follow this item order: 0 is Equal.
    ResetContent(IDC_LOADS_BARRIER_DISTRIBUTION);
    for (const char* item : {"Equal", "PCAP", "FDOT"})
        AddString(IDC_LOADS_BARRIER_DISTRIBUTION, item);
    // Selects by the stored index. The order here must match the meaning of
    // m_nBarrierDistribution's values.
    SetCurSel(IDC_LOADS_BARRIER_DISTRIBUTION, m_nBarrierDistribution);
    ShowFwsMode();
    ResetContent(IDC_LOADS_FWS_WIDTH_BASIS);
    for (const char* item : {"Beam Spac", "Curb to Curb"})
        AddString(IDC_LOADS_FWS_WIDTH_BASIS, item);
    SetCurSel(IDC_LOADS_FWS_WIDTH_BASIS, m_nFwsWidthBasis);
    // The restraint radios have no Show method, so their state is set here once.
    CheckRadioButton(m_bComputeRestraintMoments ? IDC_LOADS_RESTRAINT_COMPUTE
                                                : IDC_LOADS_RESTRAINT_IGNORE);
    ShowDfMode();
    ShowVehicle(1);
    ShowVehicle(2);
    ShowCombination();
    // Disabling is done here once, after the Show methods, so the composite controls do not follow
    // any later Show call.
    if (!m_bCompositeDeck) {
        for (int id : {IDC_LOADS_OTHER_COMPOSITE_LABEL, IDC_LOADS_OTHER_COMPOSITE,
                       IDC_LOADS_COMPOSITE_FRAME})
            EnableItem(id, false);
    }
    // Only continuous designs offer restraint moments. Both radios and their frame are disabled
    // otherwise, whatever the stored flag.
    if (!m_bContinuous) {
        for (int id :
             {IDC_LOADS_RESTRAINT_IGNORE, IDC_LOADS_RESTRAINT_COMPUTE, IDC_LOADS_RESTRAINT_FRAME})
            EnableItem(id, false);
    }
    // A ratio within 0.01 of 800 or 1000 selects that preset radio. Any other ratio, for example
    // 1200, selects User-Defined with the edit enabled.
    ShowDeflectionChoice(NearRatio(m_dDeflLimitRatio, 800.0)    ? IDC_LOADS_DEFL_800
                         : NearRatio(m_dDeflLimitRatio, 1000.0) ? IDC_LOADS_DEFL_1000
                                                                : IDC_LOADS_DEFL_USER);
    // Runs last, so values exchanged into the controls replace any text the Show methods wrote,
    // such as the deflection ratio.
    UpdateData(false);
    return true;
}

void CLoadsDlg::ShowDiaphragms() {
    // The location edit and its unit serve only the Other checkbox.
    const bool other = m_bDiaphragmAtUserLocation != 0;
    EnableItem(IDC_LOADS_DIAPHRAGM_LOCATION, other);
    EnableItem(IDC_LOADS_LOCATION_UNIT, other);
    // The weight applies to every diaphragm, so it is needed as soon as any one location is
    // ticked. With all four unticked it stays disabled.
    const bool any = other || m_bDiaphragmAtQuarter || m_bDiaphragmAtThird || m_bDiaphragmAtHalf;
    EnableItem(IDC_LOADS_WEIGHT_LABEL, any);
    EnableItem(IDC_LOADS_DIAPHRAGM_WEIGHT, any);
}

void CLoadsDlg::ShowBarrierMode() {
    // Any mode other than kLoadConstant is treated as variable.
    const bool constant = m_nBarrierLoadMode == kLoadConstant;
    CheckRadioButton(constant ? IDC_LOADS_BARRIER_CONSTANT : IDC_LOADS_BARRIER_VARIABLE);
    EnableItem(IDC_LOADS_BARRIER_LOAD_UNIT, constant);
    EnableItem(IDC_LOADS_BARRIER_LOAD, constant);
    // The variable mode uses count, weight and distribution instead of the single line load.
    // Exactly one of the two sets is enabled at a time.
    for (int id :
         {IDC_LOADS_BARRIER_WEIGHT_LABEL, IDC_LOADS_BARRIER_COUNT_LABEL,
          IDC_LOADS_BARRIER_DIST_LABEL, IDC_LOADS_BARRIER_DISTRIBUTION,
          IDC_LOADS_BARRIER_WEIGHT_UNIT, IDC_LOADS_BARRIER_COUNT, IDC_LOADS_BARRIER_WEIGHT})
        EnableItem(id, !constant);
}

void CLoadsDlg::ShowFwsMode() {
    const bool constant = m_nFwsLoadMode == kLoadConstant;
    CheckRadioButton(constant ? IDC_LOADS_FWS_CONSTANT : IDC_LOADS_FWS_VARIABLE);
    EnableItem(IDC_LOADS_FWS_LOAD_UNIT, constant);
    EnableItem(IDC_LOADS_FWS_LOAD, constant);
    for (int id : {IDC_LOADS_FWS_PRESSURE_UNIT, IDC_LOADS_FWS_PRESSURE, IDC_LOADS_FWS_DIST_LABEL,
                   IDC_LOADS_FWS_WIDTH_BASIS})
        EnableItem(id, !constant);
}

void CLoadsDlg::ShowDfMode() {
    // Any mode other than kValueComputed is treated as specified.
    const bool computed = m_nDistFactorMode == kValueComputed;
    CheckRadioButton(computed ? IDC_LOADS_DF_COMPUTE : IDC_LOADS_DF_SPECIFY);
    // The user's factors are editable only in Specify mode.
    for (int id : {IDC_LOADS_DF_MOMENT_LABEL, IDC_LOADS_DF_MOMENT, IDC_LOADS_DF_SHEAR_LABEL,
                   IDC_LOADS_DF_SHEAR, IDC_LOADS_DF_FATIGUE_LABEL, IDC_LOADS_DF_FATIGUE})
        EnableItem(id, !computed);
    // One girder has no distribution: the whole group stays disabled, whatever the mode.
    if (m_nBeams == 1) {
        // Runs after the mode loop, so a single-girder design overrides whatever the mode enabled,
        // including the frame and both radios.
        for (int id : kLiveLoadDfGroup) EnableItem(id, false);
    }
}

void CLoadsDlg::ShowImpactMode(int vehicle) {
    const VehicleControls& c = Controls(vehicle);
    // In Compute mode the DLA edit is disabled.
    const bool computed = ImpactMode(vehicle) == kValueComputed;
    CheckRadioButton(computed ? c.dlaCompute : c.dlaSpecify);
    // The DLA edit needs both Specify mode and an included vehicle. Unticking Include disables it
    // even if Specify stays checked.
    EnableItem(c.dla, !computed && Vehicle(vehicle).m_bIncluded);
}

void CLoadsDlg::ShowVehicle(int vehicle) {
    const VehicleControls& c = Controls(vehicle);
    // A nonzero m_bIncluded counts as included.
    const bool included = Vehicle(vehicle).m_bIncluded != 0;
    for (int id : {c.multiplierLabel, c.multiplier, c.idLabel, c.id, c.properties, c.dlaLabel,
                   c.dlaCompute, c.dlaSpecify})
        EnableItem(id, included);
    // Called last, so the DLA edit's state reflects both inclusion and the impact mode.
    ShowImpactMode(vehicle);
}

void CLoadsDlg::ShowCombination() {
    const int radios[] = {IDC_LOADS_COMBINE_GOVERNING, IDC_LOADS_COMBINE_OVERLOAD,
                          IDC_LOADS_COMBINE_NONE};
    // The modes index the radio array as 0 governing, 1 overload and 2 not combined. A value
    // outside that range leaves the radios as they were.
    if (m_nVehicleCombineMode >= kCombineGoverning && m_nVehicleCombineMode <= kCombineNotCombined)
        CheckRadioButton(radios[m_nVehicleCombineMode]);
    // Combining only matters with both vehicles included. Otherwise every combination control,
    // including the label, is disabled.
    const bool both = m_recVehicle1.m_bIncluded && m_recVehicle2.m_bIncluded;
    // Caltrans keeps the results of its permit vehicle apart from those of the design vehicle.
    const bool caltrans = m_nAgency == kAgencyCaltrans;
    // For that agency only Do Not Combine stays enabled, because its results are kept apart.
    EnableItem(IDC_LOADS_COMBINE_LABEL, both);
    EnableItem(IDC_LOADS_COMBINE_GOVERNING, both && !caltrans);
    EnableItem(IDC_LOADS_COMBINE_OVERLOAD, both && !caltrans);
    EnableItem(IDC_LOADS_COMBINE_NONE, both);
}

void CLoadsDlg::OnInclude(int vehicle) {
    const VehicleControls& c = Controls(vehicle);
    // Reads the checkbox rather than toggling the member, so the member matches what the control
    // shows.
    Vehicle(vehicle).m_bIncluded = IsDlgButtonChecked(c.include) ? 1 : 0;
    ShowVehicle(vehicle);
    const bool both = m_recVehicle1.m_bIncluded && m_recVehicle2.m_bIncluded;
    // Dropping to one vehicle resets the mode to governing. With both included under that agency
    // the mode is forced to not combined. Otherwise the user's choice stays, so ShowCombination
    // checks the matching radio.
    if (!both) {
        m_nVehicleCombineMode = kCombineGoverning;
    } else if (m_nAgency == kAgencyCaltrans) {
        m_nVehicleCombineMode = kCombineNotCombined;
    }
    ShowCombination();
}

void CLoadsDlg::ShowDeflectionChoice(int radio) {
    CheckRadioButton(radio);
    // Only User-Defined enables the "1/" label and ratio edit.
    const bool user = radio == IDC_LOADS_DEFL_USER;
    EnableItem(IDC_LOADS_DEFL_RATIO_LABEL, user);
    EnableItem(IDC_LOADS_DEFL_RATIO, user);
    // Always rewrites the edit from the member. Switching to User-Defined therefore shows the
    // ratio the last choice left, for example 800 after 1/800.
    SetDlgItemText(IDC_LOADS_DEFL_RATIO, FormatDouble(m_dDeflLimitRatio));
}

void CLoadsDlg::OnProperties(int vehicle) {
    LiveLoadVehicle& v = Vehicle(vehicle);
    CTruckPropDlg dlg;
    // The properties dialog is limited to the axle count the design's vehicle array holds.
    dlg.m_nMaxAxles = kMaxVehicleAxles;
    // The vehicle stays in US units. The units setting is passed so the properties dialog can show
    // it converted.
    dlg.SetVehicle(AsLibraryVehicle(v), m_nUnits);
    // Cancel leaves the vehicle, its shown name and the dirty flag unchanged.
    if (dlg.DoModal() != kIdOk) return;
    const TruckLibRecord changed = dlg.GetVehicle();
    // No more axles than the design's vehicle record holds.
    if (!AxleCountFits(*this, changed, kMaxVehicleAxles)) return;
    TakeLibraryVehicle(v, changed);
    // DoDataExchange writes names only when loading controls, so the new name is shown directly
    // here.
    SetDlgItemText(Controls(vehicle).id, v.m_strName);
    InvalidateItem();
    // A changed vehicle invalidates the load effects even if the dialog is later cancelled,
    // because the vehicle record was already replaced.
    m_bLoadEffectsDirty = 1;
}

void CLoadsDlg::OnOK() {
    // Set before the base OnOK runs, so it is 1 whatever the base does next.
    m_bLoadEffectsDirty = 1;
    Dialog::OnOK();
}

}  // namespace kordel
