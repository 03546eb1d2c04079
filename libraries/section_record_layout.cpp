/*
 * Reads or writes a section library record through a RecordWalker in one fixed field order, so the
 * order of the calls here is the layout itself: moving a line moves its bytes.
 * WalkSectionRecordCore covers the name through the circular voids and WalkGeneratorAndLayout the
 * generator tables, template location count and template layout. Callers run the two in that
 * order.
 */
#include "libraries/section_record_layout.h"

#include "document/field_declarations.h"

namespace kordel {

void WalkSectionRecordCore(RecordWalker& w, SectionLibRecord& r, int templateValuesPerRow) {
    w.String(r.m_strName);
    w.Float64(r.m_dArea, Quantity::Section, "Area (in2)");
    w.Float64(r.m_dCentroid, Quantity::Dimension, "Centroid height yb (in)");
    w.Float64(r.m_dInertia, Quantity::Section, "Moment of inertia Ixx (in4)");
    w.Float64(r.m_dTopFlangeThickness, Quantity::Dimension, "Top flange thickness (in)");
    w.Float64(r.m_dTopFlangeWidth, Quantity::Dimension, "Top flange width (in)");
    w.Float64(r.m_dHeight, Quantity::Dimension, "Height (in)");
    w.Index(r.m_nWebCount, 0, kMaxWebs, "Number of webs");
    w.Float64(r.m_dWebWidth, Quantity::Dimension, "Web width (in)");
    w.Float64(r.m_dBottomFlangeWidth, Quantity::Dimension, "Bottom flange width (in)");
    w.Float64(r.m_dBottomFlangeThickness, Quantity::Dimension, "Bottom flange thickness (in)");
    w.Float64(r.m_dBwo, Quantity::Dimension, "Web width bwo (in)");
    w.Float64(r.m_dTorsionConstant, Quantity::Section, "Torsion constant J (in4)");
    w.Float64(r.m_dVolumeToSurface, Quantity::Dimension, "Volume-to-surface ratio (in)");
    // The row count is walked here, yet the loop below always covers all kMaxPatternRows rows
    // whatever it holds, so every record gives the template the same space.
    w.Count(r.m_nTemplateRowCount, kMaxPatternRows, decl::kTemplateRows, "Strand template");
    for (int row = 0; row < kMaxPatternRows; ++row) {
        // Only the first templateValuesPerRow values of a row are walked. With 3, the later values
        // of each row keep what the record already held.
        for (int c = 0; c < templateValuesPerRow; ++c) {
            // Each column takes its own quantity from kTemplateColumnQuantities by column index;
            // the row label is 1-based.
            w.Float64(r.m_adStrandTemplate[row][c],
                      kTemplateColumnQuantities[static_cast<std::size_t>(c)], "Strand template row",
                      row + 1);
        }
    }
    w.Choice(r.m_nSectionType, kSectionTypeCodes, "Section type");
    w.Float64(r.m_dWebLocation, Quantity::Length, "Web location (in)");
    // All three counts come before any point data, and the arrays below are walked in full
    // regardless of them.
    w.Count(r.m_nOutlinePointCount, kMaxOutlinePoints, decl::kOutlinePoints);
    w.Count(r.m_nVoidPointCount, kMaxOutlinePoints, decl::kVoidPoints);
    w.Count(r.m_nCircularVoidCount, kMaxCircularVoids, decl::kCircularVoids);
    for (int i = 0; i < kMaxOutlinePoints; ++i) {  // interleaved coordinate by coordinate
        for (int c = 0; c < kPointValueCount; ++c) {
            // For point i the order is outline[i][0], void[i][0], outline[i][1], void[i][1] and so
            // on, not the whole outline followed by the whole void.
            w.Float64(r.m_adOutline[i][c], Quantity::Length, "Outline point", i + 1);
            w.Float64(r.m_adVoidOutline[i][c], Quantity::Length, "Void outline point", i + 1);
        }
    }
    for (int i = 0; i < kMaxCircularVoids; ++i) {
        for (double& v : r.m_adCircularVoid[i])
            w.Float64(v, Quantity::Length, "Circular void", i + 1);
    }
}

void WalkGeneratorAndLayout(RecordWalker& w, SectionLibRecord& r) {
    for (int k = 0; k < kSectionGeneratorSlots; ++k) {  // interleaved slot by slot
        // The slot label passes k as it is, 0-based, unlike the 1-based row and point labels
        // above.
        w.Float64(r.m_adGenWidth[k], Quantity::Length, "Generator width B", k);
        w.Float64(r.m_adGenDepth[k], Quantity::Length, "Generator depth D", k);
        w.Float64(r.m_adGenExtra[k], Quantity::Length, "Generator value", k);
    }
    w.Count(r.m_nTemplateColumnCount, kMaxTemplateLocations, decl::kTemplateColumns,
            "Strand template");
    w.Choice(r.m_nTemplateLayout, kTemplateLayoutCodes, "Strand template layout");
}

}  // namespace kordel
