// The composite deck in girder concrete, and the rule that keeps the centroid of the composite
// section within its girder.
#include "engine/core/composite_deck.h"

#include <string>

#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/fields_in_use.h"
#include "document/model_materials.h"
#include "document/model_options.h"
#include "document/model_project.h"
#include "document/model_section.h"
#include "engine/core/aashto_creep_shrinkage.h"
#include "platform/text_format.h"

namespace kordel {

// Returns the entered moduli as they stand when they are specified, so none of the three is
// nullopt then. Otherwise the girder's two moduli come from the high-strength formula or the
// general code formula, and the deck's modulus comes from its own strength, unit weight and
// factor.
ConcreteModuli ConcreteModuliOf(const MaterialsModel& m, CodeEdition designCode, bool composite) {
    if (m.m_nEcMethod == kEcSpecified)
        return {m.m_dBeamEci, m.m_dBeamEc, composite ? m.m_dDeckEc : 0.0};
    ConcreteModuli E;
    if (m.m_nEcMethod == kEcByHsFormula) {
        E.Eci = HighStrengthConcreteModulus(m.m_dBeamFci);
        E.Ec = HighStrengthConcreteModulus(m.m_dBeamFc);
    } else {
        E.Eci = ConcreteModulus(m.m_dBeamFci, m.m_dEcUnitWeight, m.m_dEcFactor, designCode);
        E.Ec = ConcreteModulus(m.m_dBeamFc, m.m_dEcUnitWeight, m.m_dEcFactor, designCode);
    }
    // The deck always uses the general formula, even when the girder uses the high-strength one. A
    // girder without a composite deck gets 0 rather than nullopt, so callers can tell "no deck"
    // from "not computable".
    E.EcDeck = composite ? ConcreteModulus(m.m_dDeckFc, m.m_dWct, m.m_dEctFactor, designCode)
                         : std::optional<double>(0.0);
    return E;
}

std::optional<EffectiveWidths> EffectiveDeckWidths(const ProjectModel& p, const SectionModel& s,
                                                   const OptionsModel& o, double ts, double t2,
                                                   bool& spanless) {
    // Cleared first, so only the Caltrans branch can set the flag and a value left from an earlier
    // call never survives.
    spanless = false;
    switch (o.m_nEffWidthMethod) {
        case kEffWidthAashto:
            return AashtoEffectiveWidths(p.DesignCode(), p.m_dDesignSpan, p.m_dDeckWidth, ts, t2,
                                         s.m_dTopFlangeThickness, s.m_dTopFlangeWidth, s.m_dBwo);
        case kEffWidthCaltrans: {
            const CaltransDeck deck{p.m_dDesignSpan,     p.m_dBeamSpacing, p.m_dSkewAngle,
                                    IsExteriorGirder(p), p.m_dDeckWidth,   ts,
                                    s.m_dTopFlangeWidth, s.m_dBwo};
            const std::optional<double> w = CaltransEffectiveWidth(deck);
            // When there is no Caltrans width, the full deck width stands in and the caller learns
            // this through `spanless`. The same width then serves both the deck and the deck with
            // its overlay.
            spanless = !w.has_value();
            const double width = w.value_or(p.m_dDeckWidth);  // in
            return EffectiveWidths{width, width};
        }
        case kEffWidthUser:
            return EffectiveWidths{o.m_dUserEffWidth, o.m_dUserEffWidth};
        default:
            return std::nullopt;
    }
}

// Returns nullopt when there is no composite deck, no usable girder, or no modulus, modular ratio
// or width. Otherwise it tries the deck alone and then the deck with its overlay, and the first
// case whose centroid reaches the girder's top decides which rule is reported.
std::optional<RuleFault> CompositeSectionFault(const ProjectModel& p, const SectionModel& s,
                                               const MaterialsModel& m, const OptionsModel& o,
                                               bool metric) {
    const double h = s.m_dSectionHeight;  // in
    // Written as a negated conjunction so that a NaN height or area also leaves the rule silent.
    if (!HasCompositeDeck(p) || !(h > 0 && s.m_dSectionArea > 0)) return std::nullopt;
    // The section the section-property stage composes: the girder, its haunch and its deck (and
    // the deck with its overlay) at their effective widths, in girder concrete.
    const ConcreteModuli E = ConcreteModuliOf(m, p.DesignCode(), true);
    if (!E.Ec || !E.EcDeck) return std::nullopt;
    const std::optional<double> n = DeckModularRatio(*E.EcDeck, *E.Ec, true);
    const double th = p.m_dHaunchThickness;                               // in
    // The structural deck leaves out the wearing surface. For example, an 8 in deck with a 0.5 in
    // wearing surface and a 1.5 in overlay gives ts = 7.5 and t2 = 9.0.
    const double ts = p.m_dDeckThickness - p.m_dWearingSurfaceThickness;  // in
    const double t2 = ts + p.m_dOverlayThickness;                         // in
    bool spanless = false;
    const std::optional<EffectiveWidths> w = EffectiveDeckWidths(p, s, o, ts, t2, spanless);
    if (!n || !w) return std::nullopt;
    const SectionPart girder{s.m_dSectionArea, s.m_dSectionYb, s.m_dSectionIxx};
    // The haunch sits on the girder's top at h, and each deck layer sits on the haunch at h + th.
    // With h = 54 and th = 2, the deck's base is at 56 in.
    const SectionPart haunch = TransformedLayer(p.m_dHaunchWidth, th, h, *n);
    const struct {
        SectionPart layer;
        bool overlay;
    } cases[] = {{TransformedLayer(w->deck, ts, h + th, *n), false},
                 {TransformedLayer(w->overlay, t2, h + th, *n), true}};
    for (const auto& c : cases) {
        const SectionPart parts[] = {girder, haunch, c.layer};
        const std::optional<SectionPart> composite = ComposeSection(parts);
        // A case that cannot be composed is skipped rather than ending the check, so the overlay
        // case is still weighed. A centroid exactly at the girder's top counts as a fault.
        if (!composite || composite->y < h) continue;
        // Values are held in inches and converted to the shown unit system only for the message.
        const auto in = [metric](const platform::DeclaredField& f, double v) {
            return FormatNumber(f.unit.Shown(v, metric)) + " " + f.unit.Name(metric);
        };
        // Every height in the message uses the haunch field's unit, so the centroid and the
        // girder's top read in the same unit as the haunch.
        const platform::DeclaredField& height = decl::kHaunchThickness;  // in, or mm
        return RuleFault{"With a haunch of " + in(decl::kHaunchThickness, th) + ", a deck of " +
                             in(decl::kDeckThickness, p.m_dDeckThickness) + " and an overlay of " +
                             in(decl::kOverlayThickness, p.m_dOverlayThickness) +
                             ", the composite section's centroid lies " + in(height, composite->y) +
                             " above the girder's bottom, above its top at " + in(height, h) +
                             ": a composite deck leaves the section's centroid within its "
                             "girder, each section modulus of its sign.",
                         c.overlay ? kCompositeRuleOverlay : kCompositeRuleHaunch};
    }
    // Reached only when neither case puts the centroid at or above the girder's top.
    return std::nullopt;
}

}  // namespace kordel
