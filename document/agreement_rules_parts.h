// What the files of the rules between fields share, and the walk of the whole design split by
// part: each part of the design has a file of its own, which holds its rules and walks them over
// a design for DesignAgreementBreaks (agreement_rules.cpp), in the order the reader reports them.
// The rules themselves are declared once, in agreement_rules.h, which every door reads; this
// header serves only the agreement_rules_*.cpp files.
//
//   agreement_rules_section.cpp    the girder section and its outline
//   agreement_rules_geometry.cpp   spans, segments, the cross-section and its deck, the girder
//                                  ends and bearings, the handling supports
//   agreement_rules_materials.cpp  the concrete, the strands' material, the ages
//   agreement_rules_prestress.cpp  strands, debonding, tendons, bars and stirrups
//   agreement_rules_loads.cpp      load modifiers and vehicles
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "document/agreement_rules.h"
#include "document/field_units.h"
#include "document/quantity_bounds.h"
#include "document/screen_ways.h"
#include "document/unit_conversions.h"
#include "platform/declared_field.h"
#include "platform/text_format.h"

namespace kordel {

namespace agreement {

/// Lengths along the girder agree within this length, ft (a thousandth of a foot, 0.3 mm, as the
/// segment table's sum is checked), as the cross-section makes the bridge width: one length
/// whatever the units shown, so that a design that agrees in one unit system agrees in the
/// other. A thousandth of each design's own unit let a metric design open that its save in US
/// units refused.
inline constexpr double kLengthToleranceFt = 0.001;

/// kLengthToleranceFt in the unit `unit` ("m" or "ft") of the lengths weighed, with the last
/// bits of a typed 0.001 to spare.
inline double LengthTolerance(const char* unit) {
    const bool metres = unit != nullptr && unit[0] == 'm';
    return (metres ? ConvertFeetMeters(1, kLengthToleranceFt) : kLengthToleranceFt) + 1e-9;
}

/// A value converted to the units a design shows and back (a metric design's lengths in m)
/// differs from what was typed in its last bits: a limit one of the dialogs holds exactly takes
/// this much of its own size to spare when the reader weighs a stored value against it.
inline constexpr double kRoundOff = 1e-9;

/// `limit` widened by the round-off of a unit conversion.
inline double WithRoundOff(double limit) {
    return limit + kRoundOff * std::max(1.0, std::fabs(limit));
}

/// Section properties read from a library or typed are rounded (an area to the square inch,
/// a centroid to a tenth): the bounds of the shape rule take them with this much to spare.
inline constexpr double kRoundingAllowance = 0.01;

inline RuleFault Fault(std::string reason, int field) {
    return RuleFault{std::move(reason), field};
}

/// `v`, a value in `unit` as a design shows it (a length "ft", "m", "in" or "mm", a stress "ksi"
/// or "MPa"), as a message prints it, with its unit: at the decimals of that unit
/// (field_units.h), "35.33 ft", "10.769 m"; a metric value is converted from the US units the
/// design holds ("2.743 m" for 9 ft, "48.26 MPa" for 7 ksi). A unit of none of them prints six
/// significant digits.
inline std::string InUnit(double v, const char* unit) {
    const std::string u = unit;
    for (const FieldUnit* f : {&kFeet, &kInches, &kKsi}) {
        if (u == f->usName) return platform::PrintedNumber(v, f->usDecimals) + " " + unit;
        if (u == f->metricName)
            return platform::PrintedNumber(v, f->metricDecimals, true) + " " + unit;
    }
    return platform::PrintedNumber(v, FieldUnit::kSignificant) + " " + unit;
}

/// `v` and `other`, two values in `unit` that a rule weighs against each other, as InUnit prints
/// them, both with the significant digits that tell them apart where the unit's places print them
/// alike: a near miss never reads as the value it misses ("f'ci of 41.3695 MPa is above its f'c
/// of 41.3688 MPa", not two of 41.37 MPa).
inline std::pair<std::string, std::string> InUnitApart(double v, double other, const char* unit) {
    std::pair<std::string, std::string> printed{InUnit(v, unit), InUnit(other, unit)};
    for (int digits = 6; digits <= 17 && printed.first == printed.second && v != other; ++digits)
        printed = {Format("%.*g", digits, v) + " " + unit,
                   Format("%.*g", digits, other) + " " + unit};
    return printed;
}

/// `v`, a length in `unit` ("ft", "m", "in" or "mm"), as a message prints it (InUnit).
inline std::string Length(double v, const char* unit) {
    return InUnit(v, unit);
}

/// `us`, a value of `field` in US units, as the design shows it at the decimals its unit prints
/// at, with its unit: "-80 in", "-2032 mm", "35.33 ft".
inline std::string Held(const platform::DeclaredField& field, double us, bool metric) {
    const std::string unit = field.unit.Name(metric);
    return field.unit.Printed(us, metric) + (unit.empty() ? "" : " " + unit);
}

/// A field a rule weighs: the design's member and its declaration.
struct RuleField {
    const void* member;
    const platform::DeclaredField& field;
};

/// The design a walk of the rules weighs, with the units it shows: lengths along the girder are
/// weighed in those units (a metric design's in m), as its dialogs weigh them.
struct DesignParts {
    const ProjectModel& project;
    const SectionModel& section;
    const MaterialsModel& materials;
    const LoadsModel& loads;
    const PrestressModel& prestress;
    const OptionsModel& options;
    bool metric = false;
    /// The dialogs that take the values of the rules walked from here on (any one of them mends
    /// such a rule; screen_ways.h): a part's walk names them where its rules pass from one
    /// dialog's values to another's.
    mutable std::vector<const DialogWay*> ways;

    /// Every rule the walk found broken, in the order walked, each with its dialogs.
    mutable std::vector<RuleBreak> breaks;

    /// The values walked from here on are those `way` shows (or any of `ways`).
    void Mend(const DialogWay* way) const { ways = {way}; }
    void Mend(std::initializer_list<const DialogWay*> any) const { ways = any; }
    /// The first of the dialogs of the values walked.
    const DialogWay* First() const { return ways.empty() ? nullptr : ways.front(); }
    /// Every field found broken so far: those the breaks listed ahead of the rules refuse (the
    /// numbers out of their ranges), then those of each rule broken.
    mutable std::vector<BrokenField> broken;

    /// A rule broken, mended in the dialogs of the values walked (`in`, where another's).
    void Break(std::string reason) const { breaks.push_back(RuleBreak{std::move(reason), ways}); }
    void Break(std::string reason, const DialogWay* in) const {
        breaks.push_back(RuleBreak{std::move(reason), {in}});
    }
    /// A rule broken that refuses `fields`: the rules built on one of them wait for it.
    void Break(std::string reason, std::span<const RuleField> fields) const;
    void Break(std::string reason, std::initializer_list<RuleField> fields) const {
        Break(std::move(reason), std::span<const RuleField>(fields.begin(), fields.size()));
    }
    /// The first of `follows` (the design's members) found broken; nullptr when none is.
    const BrokenField* BrokenOf(std::initializer_list<const void*> follows) const;
    /// The break of a rule that refuses `field`, holding `us` (US units), by limits built on
    /// `follows`: with `reason`, or, where one of `follows` is broken, as waiting on it ("Deck
    /// width is 108 in: its range waits on Beam spacing, which itself breaks a rule.").
    /// `name`: the field as the refusal names it where it stands at a place ("Tendon 2, Z").
    /// `way`: the dialog that shows the field where another than its own (a deck's bar row).
    void BreakAfter(std::string reason, RuleField field, double us,
                    std::initializer_list<const void*> follows, const std::string& name = "",
                    const DialogWay* way = nullptr) const;

    /// The unit of a length along the girder as the design shows it: "m" or "ft".
    const char* ft() const { return metric ? "m" : "ft"; }
    /// `v` ft as the design shows it.
    double Ft(double v) const { return metric ? ConvertFeetMeters(1, v) : v; }
};

/// Every rule of each part the design breaks, with the reason the reader gives, into
/// `d.breaks` in the order the reader reports them; each part's walk lives in that part's file.
/// A rule is asked whatever the rules before it found, but for one ranged by a value a rule
/// before it refused (a tendon's centroids by its duct): each guards the values it reads.
void SectionPartBreaks(const DesignParts& d);
void GeometryPartBreaks(const DesignParts& d);
void MaterialsPartBreaks(const DesignParts& d);
void PrestressPartBreaks(const DesignParts& d);
void LoadsPartBreaks(const DesignParts& d);

}  // namespace agreement
}  // namespace kordel
