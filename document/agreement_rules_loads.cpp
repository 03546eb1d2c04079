// The rules of the loads: the load modifiers and the vehicles' axles. Declared in
// agreement_rules.h; walked over a design for DesignAgreementFault.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "document/agreement_rules.h"
#include "document/agreement_rules_parts.h"
#include "document/code_edition.h"
#include "document/field_declarations.h"
#include "document/field_ranges.h"
#include "document/input_ranges.h"
#include "document/model_loads.h"
#include "document/model_materials.h"
#include "document/model_options.h"
#include "document/model_prestress.h"
#include "document/model_project.h"
#include "document/model_section.h"
#include "document/outline_rules.h"
#include "document/pattern_totals.h"
#include "document/plane_geometry.h"
#include "document/polygon.h"
#include "document/quantity_bounds.h"
#include "document/rebar_layout.h"
#include "document/strand_groups.h"
#include "document/unit_conversions.h"
#include "platform/text_encoding.h"
#include "platform/text_format.h"

namespace kordel {

using namespace agreement;

namespace {

/// The vehicle rules over `count` axle rows read by `axle(i)` as {min, max}.
template <class Axle>
std::optional<RuleFault> AxleRowsFault(const std::string& what, int count, Axle axle,
                                       bool includeTandem, double tandemSpacing) {
    // A vehicle of n axles has n - 1 spacings, so rows 0 to count - 2 are weighed; a count of 3
    // checks axles 1-2 and 2-3, and a count of 0 or 1 checks none. The first row out of order ends
    // the walk.
    for (int i = 0; i + 1 < count; ++i) {
        const auto [minSpacing, maxSpacing] = axle(i);
        if (auto fault = AxleSpacingFault(i, minSpacing, maxSpacing, "ft")) {
            // Prefixes the vehicle's name so the reader can tell which vehicle broke, e.g.
            // "Vehicle 1: the minimum spacing of axles 1-2 …".
            fault->reason = what + ": " + fault->reason;
            return fault;
        }
    }
    // The tandem is weighed only once every axle row has passed, so at most one fault comes back
    // per vehicle.
    if (auto fault = TandemSpacingFault(includeTandem, tandemSpacing)) {
        fault->reason = what + ": " + fault->reason;
        return fault;
    }
    return std::nullopt;
}

}  // namespace

std::optional<RuleFault> LoadModifierFault(double ductility, double redundancy, double importance) {
    // The three modifiers multiply, so one low modifier can be offset by the others: 0.95 × 1.05 ×
    // 1.0 gives 0.9975.
    const double product = ductility * redundancy * importance;
    // Written as a negation: a product at or above the minimum passes, and so does a product that
    // is not a number, since the comparison with it is false.
    if (!(product < kMinLoadModifierProduct)) return std::nullopt;
    return Fault("The load modifiers for ductility (" + FormatNumber(ductility) +
                     "), redundancy (" + FormatNumber(redundancy) + ") and importance (" +
                     FormatNumber(importance) + ") multiply to " + FormatNumber(product) +
                     ": the product of the load modifiers must be greater than or equal to " +
                     FormatNumber(kMinLoadModifierProduct) + ".",
                 0);
}

std::optional<RuleFault> AxleSpacingFault(int axle, double minSpacing, double maxSpacing,
                                          const char* unit) {
    // Equal spacings pass, which is how a fixed spacing is entered. Row `axle` spaces axles axle +
    // 1 and axle + 2, so row 0 reads "axles 1-2", and the fault's field is that row.
    if (minSpacing <= maxSpacing) return std::nullopt;
    return Fault("the minimum spacing of axles " + std::to_string(axle + 1) + "-" +
                     std::to_string(axle + 2) + ", " + Length(minSpacing, unit) +
                     ", is above its maximum, " + Length(maxSpacing, unit) + ".",
                 axle);
}

std::optional<RuleFault> TandemSpacingFault(bool includeTandem, double spacing) {
    // A vehicle without a tandem passes whatever its spacing holds; with one, a spacing of 0 or
    // less fails.
    if (!includeTandem || spacing > 0) return std::nullopt;
    return Fault("the tandem's axle spacing is " + FormatNumber(spacing) +
                     "; the two axles of a tandem stand apart (a spacing above 0).",
                 kVehicleRuleTandemSpacing);
}

std::optional<RuleFault> VehicleFault(const std::string& what, const VehicleAxle* axles, int count,
                                      bool includeTandem, double tandemSpacing) {
    return AxleRowsFault(
        what, count,
        [axles](int i) {
            // The caller keeps `count` within the length of `axles`; nothing here bounds the
            // index.
            return std::pair{axles[i].m_dMinSpacing, axles[i].m_dMaxSpacing};
        },
        includeTandem, tandemSpacing);
}

std::optional<RuleFault> VehicleFault(const std::string& what, const LiveLoadVehicle& v) {
    // The stored count is clamped to the array's length, so a negative or oversized count reads no
    // row outside m_aAxles.
    return VehicleFault(what, v.m_aAxles, std::clamp(v.m_nAxleCount, 0, kMaxVehicleAxles),
                        v.m_bIncludeTandem != 0, v.m_dTandemSpacing);
}

std::optional<RuleFault> VehicleFault(const std::string& what, const VehicleRecord& v) {
    // Clamped for the same reason, to the record's own axle limit.
    const int count = std::clamp(v.m_nAxleCount, 0, kMaxVehicleRecordAxles);
    return AxleRowsFault(
        what, count,
        [&v](int i) {
            // The record keeps its spacings as floats in columns of a per-axle row; they are
            // widened to double before they are weighed.
            return std::pair{static_cast<double>(v.m_afAxles[i][kAxleMinSpacing]),
                             static_cast<double>(v.m_afAxles[i][kAxleMaxSpacing])};
        },
        v.m_bIncludeTandem != 0, static_cast<double>(v.m_fTandemSpacing));
}

namespace agreement {

void LoadsPartBreaks(const DesignParts& d) {
    const LoadsModel& loads = d.loads;
    // The load-modifier break takes this dialog; each vehicle break below names its own dialog
    // explicitly instead.
    d.Mend(&ways::kLoadResistFactors);
    if (auto f = LoadModifierFault(loads.m_dLoadModDuctility, loads.m_dLoadModRedundancy,
                                   loads.m_dLoadModImportance))
        d.Break(f->reason);
    // Vehicles keep their spacings in ft whatever the units: their order is the same in m.
    // A vehicle left out of the analysis is read by nothing.
    if (loads.m_recVehicle1.m_bIncluded != 0) {
        if (auto f = VehicleFault("Vehicle 1", loads.m_recVehicle1))
            d.Break(f->reason, &ways::kVehicle1);
    }
    if (loads.m_recVehicle2.m_bIncluded != 0) {
        if (auto f = VehicleFault("Vehicle 2", loads.m_recVehicle2))
            d.Break(f->reason, &ways::kVehicle2);
    }
    // A negative or oversized rating count is clamped, so only stored vehicles are read; each is
    // named from 1 in its message.
    const int rating = std::clamp(loads.m_nRatingVehicleCount, 0, kMaxAdditionalVehicles);
    for (int v = 0; v < rating; ++v) {
        if (auto f =
                VehicleFault("Rating vehicle " + std::to_string(v + 1), loads.m_aRatingVehicles[v]))
            d.Break(f->reason, &ways::kRatingVehicles);
    }
}

}  // namespace agreement
}  // namespace kordel
