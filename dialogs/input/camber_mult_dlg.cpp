#include "dialogs/input/camber_mult_dlg.h"

#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/model_options.h"

namespace kordel {

using namespace platform::ui;

const DialogTemplate& CCamberMultDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_CAMBER_MULTIPLIERS;
        d.caption = "Camber Multipliers";
        d.size = {167, 149};
        // Label x values are set back from these columns so that a centred label sits over its
        // edit: 68 - 6 + 52/2 = 88 = 68 + 40/2, and 116 - 2 + 44/2 = 136 = 116 + 40/2.
        constexpr int kNonComposite = 68;  // column of the non-composite edits
        constexpr int kComposite = 116;
        auto& c = d.controls;
        c = {
            MakeControl(ControlKind::Label, kIdStatic, "Non-Composite", kNonComposite - 6, 7, 52, 9,
                        kStyleCenter),
            MakeControl(ControlKind::Label, kIdStatic, "Composite", kComposite - 2, 7, 44, 9,
                        kStyleCenter),
        };
        // Row label, top, and the entries of its two columns (-1: none).
        const struct {
            // Null when the row continues the group above; otherwise the heading is drawn 12 units
            // above the row's top.
            const char* heading;
            const char* label;
            int top;
            // These are indices into kCamberMultiplierEdits and the field table, not control ids;
            // -1 marks a cell with no edit.
            int nonComposite;
            int composite;
        } rows[] = {
            {"Erection:", "beam weight", 32, kCamberErectionGirderNonComposite,
             kCamberErectionGirderComposite},
            {nullptr, "prestress", 46, kCamberErectionPrestressNonComposite,
             kCamberErectionPrestressComposite},
            {"Final:", "beam weight", 74, kCamberFinalGirderNonComposite,
             kCamberFinalGirderComposite},
            {nullptr, "prestress", 88, kCamberFinalPrestressNonComposite,
             kCamberFinalPrestressComposite},
            {nullptr, "dead load", 102, kCamberFinalSuperimposedNonComposite,
             kCamberFinalSuperimposedComposite},
            {nullptr, "deck weight", 116, -1, kCamberFinalDeckComposite},
        };
        // Five rows fill both columns and the last fills only the composite one, which gives 5 + 6
        // = 11 edits, one per multiplier entry.
        for (const auto& r : rows) {
            if (r.heading)
                c.push_back(
                    MakeControl(ControlKind::Label, kIdStatic, r.heading, 7, r.top - 12, 50, 9));
            // Row labels sit 2 units lower than the edits so their text lines up with the text in
            // the edits.
            c.push_back(MakeControl(ControlKind::Label, kIdStatic, r.label, 15, r.top + 2, 48, 9));
            if (r.nonComposite >= 0) {
                c.push_back(MakeControl(ControlKind::Edit, kCamberMultiplierEdits[r.nonComposite],
                                        "", kNonComposite, r.top, 40, 12));
            } else {
                // A girder without a composite deck has no deck or overlay; its diaphragms take
                // the dead-load multiplier (CamberMultiplierEntry).
                c.push_back(MakeControl(ControlKind::Label, kIdStatic, "as dead load",
                                        kNonComposite - 6, r.top + 2, 52, 9,
                                        kStyleCenter | kStyleDisabled));
            }
            c.push_back(MakeControl(ControlKind::Edit, kCamberMultiplierEdits[r.composite], "",
                                    kComposite, r.top, 40, 12));
        }
        c.push_back(
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 54, 131, 50, 14, kStyleGroup));
        c.push_back(MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 110, 131, 50, 14));
        return d;
    }();
    return t;
}

CCamberMultDlg::CCamberMultDlg() : Dialog(Template()) {}

namespace {

// A pointer to member cannot name a single array element, so this template gives each index its
// own accessor function.
template <int I>
double& Multiplier(CCamberMultDlg& dlg) {
    return dlg.m_adCamberMultiplierInput[I];
}

}  // namespace

std::span<const CamberMultField> CCamberMultDlg::Fields() {
    // A multiplier scales a camber or deflection part, which exists: above 0.
    static const CamberMultField fields[kCamberMultiplierCount] = {
        {kCamberMultiplierEdits[0], &decl::kCamberMultipliers[0], &Multiplier<0>},
        {kCamberMultiplierEdits[1], &decl::kCamberMultipliers[1], &Multiplier<1>},
        {kCamberMultiplierEdits[2], &decl::kCamberMultipliers[2], &Multiplier<2>},
        {kCamberMultiplierEdits[3], &decl::kCamberMultipliers[3], &Multiplier<3>},
        {kCamberMultiplierEdits[4], &decl::kCamberMultipliers[4], &Multiplier<4>},
        {kCamberMultiplierEdits[5], &decl::kCamberMultipliers[5], &Multiplier<5>},
        {kCamberMultiplierEdits[6], &decl::kCamberMultipliers[6], &Multiplier<6>},
        {kCamberMultiplierEdits[7], &decl::kCamberMultipliers[7], &Multiplier<7>},
        {kCamberMultiplierEdits[8], &decl::kCamberMultipliers[8], &Multiplier<8>},
        {kCamberMultiplierEdits[9], &decl::kCamberMultipliers[9], &Multiplier<9>},
        {kCamberMultiplierEdits[10], &decl::kCamberMultipliers[10], &Multiplier<10>},
    };
    return fields;
}

void CCamberMultDlg::DoDataExchange(DataExchange& dx) {
    // Every multiplier goes through the same table, so a new entry means extending
    // kCamberMultiplierEdits, the declarations and the table in Fields() together.
    ExchangeFields(dx, *this, Fields(), false);
}

}  // namespace kordel
