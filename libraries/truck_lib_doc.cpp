/*
 * Converts library vehicles between the US units they are stored in and a design's display units,
 * builds the standard HL-93 vehicle, and stores or loads a vehicle in the .ktl layout.
 * ForEachConvertedValue names each converted number once, so VehicleInUnits and VehicleFromUnits
 * cannot drift apart. WalkTruckLibRecord fixes the field order and ends with the spacing rules.
 * SerializeTruckLibRecord wraps it with the version, a trial walk before storing and an
 * end-of-file check after loading.
 */
#include "libraries/truck_lib_doc.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "document/agreement_rules.h"
#include "document/design_vehicle.h"
#include "document/field_declarations.h"
#include "document/record_walker.h"
#include "document/unit_conversions.h"
#include "document/unit_exchange.h"
#include "platform/text_encoding.h"

namespace kordel {

namespace {

/// Each number of a vehicle with its conversion, in one place for both directions.
template <class Visit>
void ForEachConvertedValue(TruckLibRecord& a, const TruckLibRecord& b, Visit&& visit) {
    // Every one of the kMaxLibraryVehicleAxles rows is converted, not only the first m_nAxleCount.
    for (int i = 0; i < kMaxLibraryVehicleAxles; ++i) {
        visit(a.m_aAxles[i].m_dWeight, b.m_aAxles[i].m_dWeight, ConvertKipsKilonewtons);
        visit(a.m_aAxles[i].m_dMinSpacing, b.m_aAxles[i].m_dMinSpacing, ConvertFeetMeters);
        visit(a.m_aAxles[i].m_dMaxSpacing, b.m_aAxles[i].m_dMaxSpacing, ConvertFeetMeters);
    }
    visit(a.m_dLaneLoad, b.m_dLaneLoad, ConvertKlfKnPerM);
    visit(a.m_dLaneMomentLoad, b.m_dLaneMomentLoad, ConvertKipsKilonewtons);
    visit(a.m_dLaneShearLoad, b.m_dLaneShearLoad, ConvertKipsKilonewtons);
    visit(a.m_dTandemAxle1, b.m_dTandemAxle1, ConvertKipsKilonewtons);
    visit(a.m_dTandemAxle2, b.m_dTandemAxle2, ConvertKipsKilonewtons);
    visit(a.m_dTandemSpacing, b.m_dTandemSpacing, ConvertFeetMeters);
}

// Any units value other than kUnitsUS is taken as metric.
UnitExchange ExchangeIn(int units) {
    return UnitExchange(units == kUnitsUS ? kUnitsUS : kUnitsMetric);
}

}  // namespace

TruckLibRecord VehicleInUnits(const TruckLibRecord& us, int units) {
    const UnitExchange exchange = ExchangeIn(units);
    // Starting from a full copy keeps the name, counts, tandem flag and combination unchanged;
    // only the numbers listed in ForEachConvertedValue are overwritten.
    TruckLibRecord shown = us;
    ForEachConvertedValue(shown, us, [&](double& s, double stored, UnitConversion convert) {
        s = exchange.In(stored, convert);
    });
    return shown;
}

TruckLibRecord VehicleFromUnits(const TruckLibRecord& shown, const TruckLibRecord& before,
                                int units) {
    const UnitExchange exchange = ExchangeIn(units);
    TruckLibRecord us = shown;
    // Back gets both the number from before and the shown number u, and its result replaces u.
    // This is how a value the user left as shown can return as the stored value to the last bit,
    // as the header promises.
    ForEachConvertedValue(us, before, [&](double& u, double stored, UnitConversion convert) {
        double value = stored;
        exchange.Back(value, u, convert);
        u = value;
    });
    return us;
}

TruckLibRecord StandardVehicle() {
    const LiveLoadVehicle hl93 = Hl93DesignVehicle();
    TruckLibRecord v;
    v.m_strName = hl93.m_strName;
    v.m_nAxleCount = hl93.m_nAxleCount;
    // The whole axle array of the design vehicle is copied, not only its first m_nAxleCount rows.
    std::copy(std::begin(hl93.m_aAxles), std::end(hl93.m_aAxles), v.m_aAxles);
    v.m_dLaneLoad = hl93.m_dLaneLoad;
    v.m_dLaneMomentLoad = hl93.m_dLaneMomentLoad;
    v.m_dLaneShearLoad = hl93.m_dLaneShearLoad;
    v.m_bIncludeTandem = hl93.m_bIncludeTandem;
    v.m_dTandemAxle1 = hl93.m_dTandemAxle1;
    v.m_dTandemAxle2 = hl93.m_dTandemAxle2;
    v.m_dTandemSpacing = hl93.m_dTandemSpacing;
    v.m_nCombination = hl93.m_nCombination;
    return v;
}

namespace {

/// A vehicle whose spacings break the rules the Vehicle Properties dialog applies (a smallest
/// spacing above the largest, a tandem with its axles together) is refused on a load and on a
/// save, as a design's own vehicle is.
void RequireVehicleRules(const TruckLibRecord& r) {
    // The count is clamped before the check so a bad count cannot reach past the axle array: -3
    // checks no rows, and any count above kMaxLibraryVehicleAxles checks all of them. The name is
    // escaped before it goes into the message.
    if (const std::optional<RuleFault> fault =
            VehicleFault("Vehicle " + platform::EscapedText(r.m_strName), r.m_aAxles,
                         std::clamp(r.m_nAxleCount, 0, kMaxLibraryVehicleAxles),
                         r.m_bIncludeTandem != 0, r.m_dTandemSpacing)) {
        throw platform::ArchiveError(fault->reason);
    }
}

}  // namespace

void WalkTruckLibRecord(RecordWalker& w, TruckLibRecord& r) {
    w.String(r.m_strName);
    // The count must be in range before the loop, because the loop indexes m_aAxles by it.
    w.Count(r.m_nAxleCount, kMaxLibraryVehicleAxles, decl::kAxleCount);
    // Every number within the range the Vehicle Properties dialog gives it.
    for (int i = 0; i < r.m_nAxleCount; ++i) {
        // Only rows 0 to N - 1 are walked. On a load into a fresh record, the later rows stay
        // zero.
        VehicleAxle& axle = r.m_aAxles[i];
        w.Float64(axle.m_dWeight, Quantity::Force, decl::kAxleWeight, {"Axle #", i + 1});
        w.Float64(axle.m_dMinSpacing, Quantity::Dimension, decl::kAxleMinSpacing,
                  {"Axle #", i + 1});
        w.Float64(axle.m_dMaxSpacing, Quantity::Dimension, decl::kAxleMaxSpacing,
                  {"Axle #", i + 1});
    }
    w.Float64(r.m_dLaneLoad, Quantity::Force, decl::kLaneLoad, "");
    w.Float64(r.m_dLaneMomentLoad, Quantity::Force, decl::kLaneMomentLoad, "");
    w.Float64(r.m_dLaneShearLoad, Quantity::Force, decl::kLaneShearLoad, "");
    w.Flag(r.m_bIncludeTandem);
    w.Float64(r.m_dTandemAxle1, Quantity::Force, decl::kTandemAxle1, "");
    w.Float64(r.m_dTandemAxle2, Quantity::Force, decl::kTandemAxle2, "");
    w.Float64(r.m_dTandemSpacing, Quantity::Dimension, decl::kTandemSpacing, "");
    w.Choice(r.m_nCombination, kVehicleCombinationCodes, "Load combination");
    // The rules between the numbers are checked only after every field is in place, on a store and
    // on a load alike.
    RequireVehicleRules(r);
}

void SerializeTruckLibRecord(platform::Archive& ar, TruckLibRecord& r) {
    RecordWalker w(ar, "vehicle");
    if (ar.IsStoring()) {
        // Every check the reader makes, in the reader's order (the ranges of the numbers before
        // the rules between them), before a byte is written.
        {
            // This is a trial walk into a scratch archive with a copy of r. A record the reader
            // would refuse throws here, before ar has a byte written and while r is unchanged.
            platform::Archive scratch;
            RecordWalker check(scratch, "vehicle");
            TruckLibRecord copy = r;
            WalkTruckLibRecord(check, copy);
        }
        double version = kTruckLibVersion;
        ar.Float64(version);
        WalkTruckLibRecord(w, r);
        return;
    }
    // Every file holds the one layout; a newer program's may hold more.
    const double version = ar.ReadFloat64();
    // A NaN or infinite version is refused outright.
    if (!std::isfinite(version)) throw platform::ArchiveError("The vehicle has no format version.");
    // Only a newer version is refused; any lower finite version is read with this same layout.
    if (version > kTruckLibVersion)
        throw platform::ArchiveError("The vehicle is of format " + FormatNumber(version) +
                                     ", newer than this program's " +
                                     FormatNumber(kTruckLibVersion) + ".");
    // Reading into a fresh record leaves r untouched if any later step throws.
    TruckLibRecord read;
    WalkTruckLibRecord(w, read);
    // Bytes left after the record make the load fail, so a file longer than the layout is refused.
    RequireEndOfFile(ar, "vehicle");
    // r is replaced only after the version, every field, the rules and the end of file have all
    // passed.
    r = std::move(read);
}

}  // namespace kordel
