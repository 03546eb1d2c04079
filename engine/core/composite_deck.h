// The composite deck in girder concrete as the analysis takes it: the moduli of elasticity the
// design gives its concrete (entered, or by the code's formulas) and the effective widths of its
// deck by the method the design chooses. The creep-and-shrinkage stage and the section-property
// stage take them from here, and so does the rule that keeps a composite section's centroid
// within its girder (CompositeSectionFault, declared with the rules between fields in
// document/agreement_rules.h and defined in composite_deck.cpp), so that the rule weighs the
// section the analysis builds.
#pragma once

#include <optional>

#include "document/code_edition.h"
#include "engine/core/aashto_section.h"

namespace kordel {

struct MaterialsModel;
struct ProjectModel;
struct SectionModel;
struct OptionsModel;

/// The moduli of elasticity of the girder at release and at 28 days and of the deck, ksi; nullopt
/// for one its formula cannot give.
struct ConcreteModuli {
    std::optional<double> Eci;
    std::optional<double> Ec;
    std::optional<double> EcDeck;
};

/// The moduli as the design gives them: entered (kEcSpecified), or by the code's formula from
/// each concrete's strength, unit weight and factor (the girder's by the HS formula where the
/// design chooses it); a girder without a composite deck has no deck modulus (0).
ConcreteModuli ConcreteModuliOf(const MaterialsModel& m, CodeEdition designCode, bool composite);

/// The effective widths of the deck and of the deck with its overlay, in, by the design's method:
/// AASHTO's under the design code, Caltrans's, or the user's width for both; `ts` and `t2` are the
/// structural deck and the deck with its overlay, in. Where the Caltrans width needs a design
/// span the design does not have, the deck width, and `spanless` is set. nullopt for a method the
/// design does not know.
std::optional<EffectiveWidths> EffectiveDeckWidths(const ProjectModel& p, const SectionModel& s,
                                                   const OptionsModel& o, double ts, double t2,
                                                   bool& spanless);

}  // namespace kordel
