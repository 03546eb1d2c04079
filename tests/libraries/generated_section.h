// A section of the section generator as a design takes it: its shape, properties and strand
// template in inches and their powers (the section properties dialog converts a metric one so);
// and a section taken into a design, the strand pattern reset to the rows of the new template as
// the Geometry dialog resets it.
#pragma once

#include "document/kordel_doc.h"
#include "document/model_section.h"
#include "document/strand_pattern_reset.h"
#include "document/unit_conversions.h"
#include "libraries/section_generator.h"

namespace kordel::test {

/// The section record of generated section `g` of a design in `units`, in inches.
inline SectionModel InDesign(const GeneratedSection& g, int units) {
    const double in = units == kUnitsUS ? 1.0 : 1.0 / kInToM;
    const SectionShape& shape = g.shape;
    SectionModel s;
    s.m_nSectionType = shape.sectionType;
    s.m_dSectionHeight = shape.height * in;
    s.m_dTopFlangeThickness = shape.topFlangeThickness * in;
    s.m_dTopFlangeWidth = shape.topFlangeWidth * in;
    s.m_dBottomFlangeWidth = shape.bottomFlangeWidth * in;
    s.m_dBottomFlangeThickness = shape.bottomFlangeThickness * in;
    s.m_dBwo = shape.bwo * in;
    s.m_dWebWidth = shape.webWidth * in;
    s.m_nWebCount = shape.webCount;
    s.m_dWebLocation = shape.webLocation * in;
    s.m_dSectionArea = g.properties.area * in * in;
    s.m_dSectionYb = g.properties.centroid * in;
    s.m_dSectionIxx = g.properties.inertia * in * in * in * in;
    s.m_dSectionIyy = g.properties.inertiaY * in * in * in * in;
    s.m_dVolumeToSurface = g.properties.volumeToSurface * in;
    s.m_dTorsionConstant = g.torsionConstant * in * in * in * in;
    s.m_nOutlinePointCount = shape.outlineCount;
    s.m_nVoidPointCount = shape.voidCount;
    s.m_nCircularVoidCount = shape.circleCount;
    for (int i = 0; i < kMaxOutlinePoints; ++i) {
        for (int c = 0; c < kPointValueCount; ++c) {
            s.m_adOutline[i][c] = shape.outline[i][c] * in;
            s.m_adVoidOutline[i][c] = shape.voidOutline[i][c] * in;
        }
    }
    for (int i = 0; i < kMaxCircularVoids; ++i)
        for (int c = 0; c < kCircularVoidValueCount; ++c)
            s.m_adCircularVoid[i][c] = shape.circles[i][c] * in;
    const StrandTemplate& t = g.strandTemplate;
    s.m_nTemplateRowCount = t.rowCount;
    s.m_nTemplateColumnCount = t.columnCount;
    s.m_nTemplateLayout = t.layout;
    for (int r = 0; r < kMaxPatternRows; ++r) {
        for (int c = 0; c < kMaxPatternColumns; ++c) {
            const bool count = c == kTemplatePositions || c == kTemplateDrapedPositions;
            s.m_adStrandTemplate[r][c] = t.values[r][c] * (count ? 1.0 : in);
        }
    }
    return s;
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

}  // namespace kordel::test
