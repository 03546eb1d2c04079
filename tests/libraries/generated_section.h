// A section of the section generator as a design takes it: its shape, properties and strand
// template in inches and their powers (the section properties dialog converts a metric one so);
// and a section taken into a design, the strand pattern reset to the rows of the new template as
// the Geometry dialog resets it.
#pragma once

#include <memory>

#include "document/agreement_rules.h"
#include "document/kordel_doc.h"
#include "document/model_section.h"
#include "document/strand_pattern_reset.h"
#include "document/unit_conversions.h"
#include "libraries/section_generator.h"
#include "test_support.h"

namespace kordel::test {

/// The section record of generated section `g` of a design in `units`, in inches.
inline SectionModel InDesign(const GeneratedSection& g, int units) {
    return SectionRecordOf(g, units);
}

/// `section` made the section of `doc` as the Geometry dialog takes a new one: with the design's
/// end blocks, its horizontal centroid and width left for the analysis to work out, and the
/// strand pattern one straight strand in the bottom row, every row at the elevation of its
/// template row. Not analysed.
inline void TakeSection(CKordelDoc& doc, SectionModel section) {
    section.m_bIncludeEndBlocks = doc.m_bIncludeEndBlocks;
    section.m_dEndBlockWidth = doc.m_dEndBlockWidth;
    section.m_dEndBlockLength = doc.m_dEndBlockLength;
    section.m_dEndBlockTransition = doc.m_dEndBlockTransition;
    section.m_dSectionXbar = 0;
    section.m_dOutlineWidth = 0;
    static_cast<SectionModel&>(doc) = section;
    ResetStrandPatternToOneStrand(doc);
    doc.m_bLoadEffectsDirty = 1;
}

/// Generated section `g` (in the units of `doc`) made the section of `doc` (TakeSection).
inline void TakeGeneratedSection(CKordelDoc& doc, const GeneratedSection& g) {
    TakeSection(doc, InDesign(g, doc.m_nUnits));
}

/// Example design 1 shown in `units` with generated section `g` taken (TakeGeneratedSection)
/// and what the section's type leaves out of a design left out (a decked bulb tee's flange is
/// the deck, so Geometry takes the cast-in-place deck away, as it does a deck too heavy for a
/// shallow section; end blocks are an I-girder's), its
/// girders spaced wider where the section is wider than the example's 9 ft, as an engineer
/// would in Geometry (the overhangs kept, the bridge and its roadway widened, the deck the
/// spacing's), analysed.
inline std::unique_ptr<CKordelDoc> DesignTaking(const GeneratedSection& g, int units) {
    auto doc = Example(SeedSimpleSpan, units);
    TakeGeneratedSection(*doc, g);
    const double width = SectionWidth(PropertiesOf(*doc)) / 12.0;  // ft
    if (width > doc->m_dBeamSpacing) {
        const double wider = (doc->m_nBeams - 1) * (width - doc->m_dBeamSpacing);  // ft
        doc->m_dBeamSpacing = width;
        doc->m_dBridgeWidth += wider;
        doc->m_dCurbToCurb += wider;
        doc->m_dDeckWidth = 12.0 * width;
    }
    // A decked bulb tee's flange is the deck; a section too shallow for the example's deck (the
    // composite centroid above the girder's top) is left without one, as the rule asks.
    if (doc->m_nSectionType == kSectionDeckedBulbTee ||
        CompositeSectionFault(*doc, *doc, *doc, *doc, units != kUnitsUS)) {
        doc->m_bCompositeDeck = 0;
        doc->m_dDeckThickness = doc->m_dHaunchThickness = doc->m_dOverlayThickness = 0;
    }
    if (doc->m_nSectionType != kSectionIGirder) doc->m_bIncludeEndBlocks = 0;
    doc->RunAnalysis();
    return doc;
}

}  // namespace kordel::test
