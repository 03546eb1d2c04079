// Designs whose reports print the tables the four examples leave out: the other shear methods,
// Strength II, handling and shipping, rating, detensioning, detailed losses, strain
// compatibility, the Standard Specifications and a girder without a composite deck.
#pragma once

#include <vector>

#include "document/kordel_doc.h"
#include "fuzz/mutated_design.h"

namespace kordel::test {

/// A design of its example and options (fuzz::Build), then `change`d.
struct ReportVariant {
    const char* what;
    fuzz::MutatedDesign design;
    void (*change)(CKordelDoc&);
};

/// The designs whose reports, with the examples', print every table of both forms.
inline const std::vector<ReportVariant>& ReportVariants() {
    static const std::vector<ReportVariant> variants = {
        {"example 1, handling, rating, detensioning",
         {1, fuzz::kOptionHandling | fuzz::kOptionRating | fuzz::kOptionDetension, {}},
         [](CKordelDoc& d) {
             d.m_bIncludeStrengthII = 1;
             d.m_bDvAllSteel = 1;
         }},
        {"example 1, simplified shear, general procedure, no composite deck",
         {1, 0, {}},
         [](CKordelDoc& d) {
             d.m_nShearMethod = kShearLrfdSimplified;
             d.m_bShearAppendixB5 = 0;
             d.m_bCompositeDeck = 0;
         }},
        {"example 2, detailed losses",
         {2, fuzz::kOptionHandling, {}},
         [](CKordelDoc& d) {
             d.m_nLossMethod = kLossLrfd6thDetailed;
             d.m_nLossMode = kLossesComputed;
         }},
        {"example 3, Standard Specifications, Vci/Vcw",
         {3, fuzz::kOptionStandard | fuzz::kOptionRating, {}},
         [](CKordelDoc& d) {
             d.m_nShearMethod = kShearStandardVciVcw;
             d.m_bVcQuarterPtsReinforced = 1;
             d.m_bComputeRestraintMoments = 1;
         }},
        {"example 4, handling, strain compatibility",
         {4, fuzz::kOptionHandling | fuzz::kOptionStrain, {}},
         [](CKordelDoc&) {}},
    };
    return variants;
}

/// Builds `doc` as `variant` and calls `visit(units)` with it analysed in US, then in metric
/// units, Show Asterisks on; false, visiting nothing, where the variant cannot be built.
template <class Visit>
bool ForBothUnits(CKordelDoc& doc, const ReportVariant& variant, Visit&& visit) {
    if (!fuzz::Build(doc, variant.design)) return false;
    variant.change(doc);
    doc.m_bShowAsterisks = 1;
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        doc.m_nUnits = units;
        doc.m_bLoadEffectsDirty = 1;
        doc.RunAnalysis();
        visit(units);
    }
    return true;
}

}  // namespace kordel::test
