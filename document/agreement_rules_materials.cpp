// The rules of the materials and the ages: f'ci at most f'c and an entered Eci at most Ec, a
// strand of the area its diameter holds, a loss method the prestressing can take, and the ages of
// the girder's life in order.
// Declared in agreement_rules.h; walked over a design for DesignAgreementFault.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "document/agreement_rules.h"
#include "document/agreement_rules_parts.h"
#include "document/code_edition.h"
#include "document/field_declarations.h"
#include "document/field_ranges.h"
#include "document/fields_in_use.h"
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

// Both strengths arrive already in `unit`. Equal strengths pass, and a value that is not a number
// passes, since the comparison with it is false.
std::optional<RuleFault> ReleaseStrengthFault(double fc, double fci, const char* unit) {
    if (!(fci > fc)) return std::nullopt;
    // Where the unit's decimals print the two strengths alike, InUnitApart adds significant digits
    // until they differ, so the message never reads as "41.37 above 41.37".
    const auto [shownFci, shownFc] = InUnitApart(fci, fc, unit);
    return Fault("The girder's f'ci of " + shownFci + " is above its f'c of " + shownFc +
                     ": release strength (f'ci) cannot exceed 28-day strength (f'c).",
                 0);
}

std::optional<RuleFault> ReleaseModulusFault(double Ec, double Eci, const char* unit) {
    // Same rule and printing as the strengths, applied to the moduli.
    if (!(Eci > Ec)) return std::nullopt;
    const auto [shownEci, shownEc] = InUnitApart(Eci, Ec, unit);
    return Fault(std::string(decl::kBeamEci.name) + " of " + shownEci + " is above " +
                     decl::kBeamEc.name + " of " + shownEc +
                     ": the modulus at release (Eci) cannot exceed the final modulus (Ec).",
                 0);
}

std::optional<RuleFault> LossMethodFault(int prestressType, int lossMethod) {
    // Only a post-tensioned girder paired with one of the two LRFD 6th edition methods faults;
    // every other pairing passes.
    if (prestressType != kPostTensioned) return std::nullopt;
    if (lossMethod != kLossLrfd6thDetailed && lossMethod != kLossLrfd6thApproximate)
        return std::nullopt;
    return Fault(std::string("The loss method is the LRFD 6th edition ") +
                     (lossMethod == kLossLrfd6thDetailed ? "detailed" : "approximate") +
                     " method for a post-tensioned girder: the LRFD 6th edition's methods take "
                     "the losses of a pretensioned girder only; a post-tensioned girder takes "
                     "the Standard Specs or the LRFD 3rd edition method.",
                 0);
}

std::optional<RuleFault> StrandAreaFault(const platform::DeclaredField& area, double areaIn2,
                                         const platform::DeclaredField& diameter, double diameterIn,
                                         bool metric) {
    // For a 0.5 in strand: π × 0.25 / 4 ≈ 0.19635 in², so the bounds are about 0.19831 (at most)
    // and 0.09719 (at least); a 0.153 in² strand passes.
    const double circle = std::numbers::pi * diameterIn * diameterIn / 4.0;  // in2
    // The tables' areas are rounded to a thousandth of a square inch.
    const double most = circle * (1 + kRoundingAllowance);
    // Half the circle is the lower bound, so an area typed in the wrong unit, or far too small, is
    // caught as well as one larger than the circle.
    const double least = circle / 2.0 * (1 - kRoundingAllowance);
    if (areaIn2 >= least && areaIn2 <= most) return std::nullopt;
    // Picks the wording: above the circle, or below half of it.
    const bool large = !(areaIn2 < least);
    return Fault(
        std::string(area.name) + " of " + Held(area, areaIn2, metric) + " on a " +
            Held(diameter, diameterIn, metric) + " strand (" + diameter.name + ") is " +
            (large ? "more than the " + Held(area, circle, metric) + " its diameter's circle holds"
                   : "less than half the " + Held(area, circle, metric) +
                         " of its diameter's circle") +
            ": a strand's area lies within its nominal diameter, a seven-wire strand "
            "filling about 0.77 of its circle and a compact strand about 0.9.",
        kStrandRuleArea);
}

// Copies the four ages and asks AgesReadBy which of them the chosen loss method and modes read.
// The transfer age has no flag of its own, because GirderAgesFault always reads it.
GirderAges AgesOf(const MaterialsModel& m, bool continuous, bool postTensioned) {
    GirderAges a;
    a.transfer = m.m_dTransferAge;
    a.deck = m.m_dAgeAtDeckCasting;
    a.continuity = m.m_dAgeAtContinuity;
    a.final = m.m_dFinalAge;
    const AgesRead read =
        AgesReadBy(m.m_nLossMethod, m.m_nLossMode, m.m_nTendonLossMode, continuous, postTensioned);
    a.stressingRead = read.stressing;
    a.continuityRead = read.continuity;
    a.deckRead = read.deck;
    a.finalRead = read.final;
    return a;
}

std::optional<RuleFault> GirderAgesFault(const GirderAges& ages) {
    const auto days = [](double d) { return FormatNumber(d) + " days"; };
    const auto named = [&days](const platform::DeclaredField& f, double d) {
        return std::string(f.name) + " of " + days(d);
    };
    // The ages read, in the order of the girder's life: a later rank comes after every age of
    // an earlier one (continuity and the deck share a rank).
    const double stressing = ages.deck - kTendonStressingBeforeDeck;  // days
    // Each row is one stage of the girder's life. `rank` orders the stages, `read` gates the row,
    // and `field` is the rule field reported when this row is the later age. Transfer has rank 0,
    // so it is never the later age; its subject and field are therefore unused. Final has rank 3,
    // so it is never the earlier; its object is unused.
    const struct {
        int rank;
        bool read;
        double age;
        std::string subject;  ///< as the later of two ages
        std::string object;   ///< as the earlier
        int field;
    } life[] = {
        {0, true, ages.transfer, "", named(decl::kTransferAge, ages.transfer), -1},
        {1, ages.stressingRead, stressing,
         named(decl::kAgeAtDeckCasting, ages.deck) + " stresses the tendons " +
             days(kTendonStressingBeforeDeck) + " before it, at " + days(stressing) + ",",
         "the tendons' stressing at " + days(stressing), kAgeRuleDeck},
        {2, ages.continuityRead, ages.continuity,
         named(decl::kAgeAtContinuity, ages.continuity) + " is",
         named(decl::kAgeAtContinuity, ages.continuity), kAgeRuleContinuity},
        {2, ages.deckRead, ages.deck, named(decl::kAgeAtDeckCasting, ages.deck) + " is",
         named(decl::kAgeAtDeckCasting, ages.deck), kAgeRuleDeck},
        {3, ages.finalRead, ages.final, named(decl::kFinalAge, ages.final) + " is", "",
         kAgeRuleFinal},
    };
    // Each read age is weighed against every read age of a lower rank. Equal ages count as out of
    // order. Continuity and deck share a rank, so they are never weighed against each other. The
    // first pair found, in the table's order, is the one reported: for example, a transfer of 3
    // days and a continuity of 2 days, when continuity is read, reports kAgeRuleContinuity.
    for (const auto& later : life) {
        if (!later.read) continue;
        for (const auto& earlier : life) {
            if (!earlier.read || earlier.rank >= later.rank || later.age > earlier.age) continue;
            return Fault(later.subject + " not after " + earlier.object +
                             ": a girder's ages run in order, its release first, then the "
                             "stressing of its tendons, continuity and the deck's casting, then "
                             "its final time.",
                         later.field);
        }
    }
    return std::nullopt;
}

namespace agreement {

void MaterialsPartBreaks(const DesignParts& d) {
    const MaterialsModel& materials = d.materials;
    const bool metric = d.metric;
    // A metric design compares and prints in MPa. The break is still handed the stored US value,
    // and it follows f'c, so f'ci waits on f'c whenever f'c itself is broken.
    if (auto f = ReleaseStrengthFault(
            metric ? ConvertKsiMpa(1, materials.m_dBeamFc) : materials.m_dBeamFc,
            metric ? ConvertKsiMpa(1, materials.m_dBeamFci) : materials.m_dBeamFci,
            metric ? "MPa" : "ksi"))
        d.BreakAfter(f->reason, {&materials.m_dBeamFci, decl::kBeamFci}, materials.m_dBeamFci,
                     {&materials.m_dBeamFc});
    // The moduli as entered: the one at release at most the final one.
    if (materials.m_nEcMethod == kEcSpecified) {
        // Only moduli typed by the user are weighed; a modulus worked out by a method is not.
        if (auto f = ReleaseModulusFault(
                metric ? ConvertKsiMpa(1, materials.m_dBeamEc) : materials.m_dBeamEc,
                metric ? ConvertKsiMpa(1, materials.m_dBeamEci) : materials.m_dBeamEci,
                metric ? "MPa" : "ksi"))
            d.BreakAfter(f->reason, {&materials.m_dBeamEci, decl::kBeamEci}, materials.m_dBeamEci,
                         {&materials.m_dBeamEc});
    }
    // Each strand of an area its diameter holds, the tendons' of a post-tensioned girder too.
    if (auto f = StrandAreaFault(decl::kStrandArea, materials.m_dStrandUnitArea,
                                 decl::kStrandDiameter, materials.m_dStrandDiameter, metric))
        d.Break(f->reason);
    // The tendons' strand is weighed only when the girder is post-tensioned.
    if (d.prestress.m_nPrestressType == kPostTensioned) {
        if (auto f =
                StrandAreaFault(decl::kTendonStrandArea, materials.m_dPTStrandUnitArea,
                                decl::kTendonStrandDiameter, materials.m_dPTStrandDiameter, metric))
            d.Break(f->reason);
    }
    // The ages of the girder's life in their order: the reason names the two out of order by
    // their declarations, each mended where it is shown.
    d.Mend({&ways::kMaterials, &ways::kLossParameters});
    // The ages are shown in two dialogs, so either one can mend this rule.
    if (auto f = GirderAgesFault(AgesOf(materials, d.project.m_bContinuous != 0,
                                        FirstStressedAtPostTensioning(d.prestress)))) {
        // The four fields the reason can name. The stressing row's text names the deck age, so
        // that row maps to the deck field.
        const RuleField ages[] = {{&materials.m_dTransferAge, decl::kTransferAge},
                                  {&materials.m_dAgeAtContinuity, decl::kAgeAtContinuity},
                                  {&materials.m_dAgeAtDeckCasting, decl::kAgeAtDeckCasting},
                                  {&materials.m_dFinalAge, decl::kFinalAge}};
        std::vector<std::pair<std::size_t, const RuleField*>> at;
        for (const RuleField& age : ages) {
            // A field counts as broken when its declared name appears in the reason; its position
            // there is kept for ordering.
            const std::size_t where = f->reason.find(age.field.name);
            if (where != std::string::npos) at.emplace_back(where, &age);
        }
        // In the order the reason names them.
        std::sort(at.begin(), at.end());
        // Holds the fields in the order the reason names them: first the later age, then the
        // earlier.
        std::vector<RuleField> named;
        for (const auto& [where, age] : at) named.push_back(*age);
        // Each named field is refused, so any rule built on one of them waits for it.
        d.Break(f->reason, named);
    }
    // The loss method is set in the Materials dialog alone, so the dialog set for the ages is
    // narrowed back to it.
    d.Mend(&ways::kMaterials);
    if (auto f = LossMethodFault(d.prestress.m_nPrestressType, materials.m_nLossMethod))
        d.Break(f->reason);
}

}  // namespace agreement
}  // namespace kordel
