// Designs whose analysis would be no girder, each an example changed in the few values that make
// it, with the refusal of every door: the reader, the save and the batch front (its export, its
// design tools, its load tables and its save) give the rule's reason; the dialog that edits the
// field refuses OK with its own message and focus. They used to open and report plainly wrong
// numbers as a normal success: a jacking force that left a final force of -1,225 kip and a loss
// of 115 %, a duct wider than its web that gave bv -2 in and Vc -76 kip at every station, and
// distribution factors of 0 that designed a girder for no live load.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "document/kordel_doc.h"
#include "document/screen_ways.h"
#include "resources/resource_ids.h"

namespace kordel::test {

/// `d`'s prestress entered as a jacking force of `Pj` kip at its pattern's centroids, the pattern
/// kept as it stands, as the files of earlier builds hold a force entry.
inline void EnterForceKeepingPattern(CKordelDoc& d, double Pj) {
    d.m_nPretensionEntryMode = kEntryPrestressForce;
    d.m_dPForceJacking = Pj;
    d.m_dPForceCgEnd = d.m_dStrandCgEnd;  // in
    d.m_dPForceCgMid = d.m_dStrandCgMid;
}

/// `d`'s prestress entered as a jacking force of `Pj` kip at its pattern's centroids, as
/// Prestressing (Pretensioning) leaves a design entered as a pattern after "P-Force" and OK: the
/// pattern's levels empty but for level 1, which holds the force's one draped strand at the
/// centroids, and one strand group there.
inline void EnterAsJackingForce(CKordelDoc& d, double Pj) {
    EnterForceKeepingPattern(d, Pj);
    const double cgEnd = d.m_dPForceCgEnd, cgMid = d.m_dPForceCgMid;  // in
    for (int r = 0; r < kMaxPatternRows; ++r) {
        d.m_aEndRows[r][kRowStraightCount] = d.m_aEndRows[r][kRowDrapedCount] = 0;
        d.m_aDrapeRows[r][kRowStraightCount] = d.m_aDrapeRows[r][kRowDrapedCount] = 0;
    }
    d.m_aEndRows[0][kRowDrapedElevation] = cgEnd;
    d.m_aEndRows[0][kRowDrapedCount] = 1;
    d.m_aDrapeRows[0][kRowDrapedElevation] = cgMid;
    d.m_aDrapeRows[0][kRowDrapedCount] = 1;
    d.m_nStrandGroupCount = 1;
    d.m_aStrandGroup[0] = StrandGroup{{1, cgEnd, cgMid, 0, 0, 0.75, 0}};
    d.m_nStrandCount = 1;
}

/// `d` as the files of earlier builds hold a force entry, which kept the strand pattern entered
/// before it: the pattern's levels, its strand groups and what follows from them as `before`
/// (the design before it was entered as a force) holds them. A design entered as a pattern
/// stays as it is.
inline void KeepPatternOf(CKordelDoc& d, const CKordelDoc& before) {
    if (d.m_nPretensionEntryMode == kEntryStrandPattern) return;
    std::copy(std::begin(before.m_aEndRows), std::end(before.m_aEndRows), d.m_aEndRows);
    std::copy(std::begin(before.m_aDrapeRows), std::end(before.m_aDrapeRows), d.m_aDrapeRows);
    std::copy(std::begin(before.m_aStrandGroup), std::end(before.m_aStrandGroup), d.m_aStrandGroup);
    d.m_nStrandGroupCount = before.m_nStrandGroupCount;
    d.m_nStrandCount = before.m_nStrandCount;
    d.m_nTopPullStrandCount = before.m_nTopPullStrandCount;
    d.m_nDrapedStrandRows = before.m_nDrapedStrandRows;
}

/// `d`'s force entry as a file of a layout before 3.02 holds it, with no fields of its own for
/// it: the last row of the strand template (49) marked by an elevation of 999 with the jacking
/// force in its positions, the centroids the draped elevations of level 1 of the end and the
/// drape-point patterns, the rest of the pattern kept. A design entered as a pattern stays as it
/// is.
inline void PutForceInTemplateRow49(CKordelDoc& d) {
    if (d.m_nPretensionEntryMode == kEntryStrandPattern) return;
    d.m_adStrandTemplate[kMaxPatternRows - 1][kTemplateElevation] = 999;
    d.m_adStrandTemplate[kMaxPatternRows - 1][kTemplatePositions] = d.m_dPForceJacking;
    d.m_aEndRows[0][kRowDrapedElevation] = d.m_dPForceCgEnd;
    d.m_aDrapeRows[0][kRowDrapedElevation] = d.m_dPForceCgMid;
}

/// `d` entered as a jacking force of 800 kip (EnterAsJackingForce), its centroid `cg` (the end's
/// or the mid's) then put at `value` in.
inline void EnterForceWithCentroid(CKordelDoc& d, double CKordelDoc::*cg, double value) {
    EnterAsJackingForce(d, 800);
    d.*cg = value;
}

/// `d`'s section given by its properties alone, as a library of published properties holds it:
/// no outline and no voids, with end blocks `lengthFt` long (26 in wide on an I-girder, no
/// transition).
inline void EndBlocksOnPropertiesAlone(CKordelDoc& d, double lengthFt) {
    d.m_nOutlinePointCount = d.m_nVoidPointCount = d.m_nCircularVoidCount = 0;
    d.m_bIncludeEndBlocks = 1;
    d.m_dEndBlockLength = lengthFt;
    d.m_dEndBlockWidth = 26;
    d.m_dEndBlockTransition = 0;
}

/// The live-load distribution factors given by the user, each `g`.
inline void SpecifyDistributionFactors(CKordelDoc& d, double g) {
    d.m_nDistFactorMode = kValueSpecified;
    d.m_dUserDfMoment = d.m_dUserDfShear = d.m_dUserDfFatigue = g;
}

/// The Input menu's item of the input command of a row below, as the menu shows it.
inline std::string MenuItemOf(int command) {
    switch (command) {
        case ID_INPUT_PRETENSIONING:
            return ways::kPretensioning.item;
        case ID_INPUT_POST_TENSIONING:
            return ways::kPostTensioning.item;
        case ID_INPUT_LOADS:
            return ways::kLoads.item;
        case ID_INPUT_GEOMETRY:
            return ways::kGeometry.item;
    }
    return "";
}

/// The menu item the way to the first dialog that mends `b` begins with; "" for none.
inline std::string MenuItemOf(const RuleBreak& b) {
    const DialogWay* way = b.ways.empty() ? nullptr : b.ways.front();
    while (way && way->from) way = way->from;
    return way ? way->item : "";
}

struct UnsoundGirder {
    const char* what;
    int example;
    bool metric;                  ///< the design shown in metric units
    void (*change)(CKordelDoc&);  ///< the values that make it, as the design holds them
    const char* reason;           ///< the reader's, the save's and the batch front's
    int command;                  ///< the input command whose dialog edits the field
    const char* dialogSays;       ///< that dialog's one message on OK
};

/// `d`'s tendon `t` (from 0) at `cgEnd` in at both ends, as the Post-Tensioning dialog lays it.
inline void PutTendonEnds(CKordelDoc& d, int t, double cgEnd) {
    d.m_aTendons[t].m_adProfile[kProfileStart][kProfileCg] = cgEnd;
    d.m_aTendons[t].m_adProfile[kProfileEnd][kProfileCg] = cgEnd;
}

/// Example 1 holds 36 strands of 0.153 in2 at 0.75 x 270 ksi = 202.5 ksi in a template of 98
/// places: it carries at most 98 x 0.153 x 202.5 = 3036.285 kip (13506 kN). Example 4's tendon 1
/// runs in the 8 in web of its BT-95.
inline const std::vector<UnsoundGirder>& UnsoundGirders() {
    static const std::vector<UnsoundGirder> rows = {
        // A jacking force has one range at every door, the dialog's: above 0 and at most the
        // force of the strands the template holds (more rows at the end of the table).
        {"example 1 entered as a jacking force of 8,000 kip: 258 strands", 1, false,
         [](CKordelDoc& d) { EnterAsJackingForce(d, 8000); },
         "Pjack is 8000 kip: enter a number greater than 0 and at most 3036.28 kip, the force the "
         "template's 98 places carry.",
         ID_INPUT_PRETENSIONING,
         "Pjack: enter a number greater than 0 and at most 3036.28 kip, the force the template's "
         "98 places carry."},
        {"example 1 entered as a jacking force of 100,000 kip, shown in kN", 1, true,
         [](CKordelDoc& d) { EnterAsJackingForce(d, 100000); },
         "Pjack is 444820 kN: enter a number greater than 0 and at most 13506 kN, the force the "
         "template's 98 places carry.",
         ID_INPUT_PRETENSIONING,
         "Pjack: enter a number greater than 0 and at most 13506 kN, the force the template's 98 "
         "places carry."},
        {"example 4, tendon 1's duct 40 in on its 8 in web", 4, false,
         [](CKordelDoc& d) { d.m_aTendons[0].m_fDuctDiameter = 40; },
         "Tendon 1's duct diameter of 40 in is not narrower than the 8 in web it runs in: a duct "
         "lies inside the web, with concrete either side of it.",
         ID_INPUT_POST_TENSIONING,
         "Tendon 1, duct diameter: enter a number at least 0 and less than 8 in."},
        {"example 4, tendon 2's duct as wide as its web, shown in m", 4, true,
         [](CKordelDoc& d) { d.m_aTendons[1].m_fDuctDiameter = 8; },
         "Tendon 2's duct diameter of 8 in is not narrower than the 8 in web it runs in: a duct "
         "lies inside the web, with concrete either side of it.",
         ID_INPUT_POST_TENSIONING,
         "Tendon 2, duct diameter: enter a number at least 0 and less than 8 in."},
        // Example 4's tendons run in 3.15 in ducts in its 95 in BT-95: a centroid 1.575 to
        // 93.425 in up keeps the duct in the concrete, inches in either units as the tendon grid
        // shows them.
        {"example 4, tendon 1's centroid 0.01 in above the bottom in its 3.15 in duct", 4, false,
         [](CKordelDoc& d) { PutTendonEnds(d, 0, 0.01); },
         "Tendon 1, CG at the girder end is 0.01 in: enter a number between 1.575 and 93.425 in: "
         "the "
         "centroid half the 3.15 in duct or more from the bottom and the top of the 95 in "
         "section, so that the duct lies within the concrete.",
         ID_INPUT_POST_TENSIONING,
         "Tendon 1, CG at the girder end: enter a number between 1.575 and 93.425 in."},
        {"example 4, tendon 6 raised by a Z of 12 in through its top, shown in m", 4, true,
         [](CKordelDoc& d) { d.m_aTendons[5].m_fZ = 12; },
         "Tendon 6, Z is 12 in: enter a number between -26.925 and 11.425 in: the tendon laid, "
         "its centroids raised by Z, keeps its centroid half the 3.15 in duct or more from the "
         "bottom and the top of the 95 in section, so that the duct lies within the concrete.",
         ID_INPUT_POST_TENSIONING,
         "Tendon 6, Z is 12 in: enter a number between -26.925 and 11.425 in: the tendon laid, "
         "its centroids raised by Z, keeps its centroid half the 3.15 in duct or more from the "
         "bottom and the top of the 95 in section, so that the duct lies within the concrete."},
        // Example 1's force entry in its 72 in girder: the force's centroid inside the section.
        {"example 1 entered as a force whose centroid at the end is 0 in", 1, false,
         [](CKordelDoc& d) { EnterForceWithCentroid(d, &CKordelDoc::m_dPForceCgEnd, 0); },
         "CG at the girder end is 0 in: enter a number greater than 0 and less than 72 in.",
         ID_INPUT_PRETENSIONING,
         "CG at the girder end: enter a number greater than 0 and less than 72 in."},
        {"example 1 entered as a force whose centroid at mid is the girder's height, shown in m", 1,
         true, [](CKordelDoc& d) { EnterForceWithCentroid(d, &CKordelDoc::m_dPForceCgMid, 72); },
         "CG at the drape point is 1.8288 m: enter a number greater than 0 and less than 1.8288 m.",
         ID_INPUT_PRETENSIONING,
         "CG at the drape point: enter a number greater than 0 and less than 1.8288 m."},
        // End blocks on a section given by its properties alone: a box's solid end was the
        // outline it does not have, a section of 0 in2 at every station in the end block; an
        // I's web could not be widened, and its detensioning sections went unchecked.
        {"example 3, 0.6 in strands, 1.5 ft end blocks on its properties alone", 3, false,
         [](CKordelDoc& d) {
             d.m_dStrandDiameter = 0.6;
             d.m_dStrandUnitArea = 0.217;
             EndBlocksOnPropertiesAlone(d, 1.5);
         },
         "End blocks on a section given by its properties alone: an end block widens the web of "
         "the section's outline, and this section has none.",
         ID_INPUT_GEOMETRY,
         "End blocks on a section given by its properties alone: an end block widens the web of "
         "the section's outline, and this section has none."},
        {"example 1, 3.5 ft end blocks on its properties alone, detensioning, shown in m", 1, true,
         [](CKordelDoc& d) {
             EndBlocksOnPropertiesAlone(d, 3.5);
             d.m_bDetensioningAnalysis = 1;
         },
         "End blocks on a section given by its properties alone: an end block widens the web of "
         "the section's outline, and this section has none.",
         ID_INPUT_GEOMETRY,
         "End blocks on a section given by its properties alone: an end block widens the web of "
         "the section's outline, and this section has none."},
        {"example 1 given distribution factors of 0", 1, false,
         [](CKordelDoc& d) { SpecifyDistributionFactors(d, 0); },
         "DF-M is 0: enter a number greater than 0 and at most 10.", ID_INPUT_LOADS,
         "DF-M: enter a number greater than 0 and at most 10."},
        {"example 2 given distribution factors of 0, shown in m", 2, true,
         [](CKordelDoc& d) { SpecifyDistributionFactors(d, 0); },
         "DF-M is 0: enter a number greater than 0 and at most 10.", ID_INPUT_LOADS,
         "DF-M: enter a number greater than 0 and at most 10."},
        // Example 1's force entry without a force, pulling its girder apart, and beyond its
        // strands in kN: one range, the dialog's, in kN at the field's places (0 kip is 0 kN, -5
        // kip is -22.241 kN, 8,000 kip is 35585.6 kN; 3036.285 kip is 13506 kN).
        {"example 1 entered as a jacking force of 0 kip", 1, false,
         [](CKordelDoc& d) { EnterAsJackingForce(d, 0); },
         "Pjack is 0 kip: enter a number greater than 0 and at most 3036.28 kip, the force the "
         "template's 98 places carry.",
         ID_INPUT_PRETENSIONING,
         "Pjack: enter a number greater than 0 and at most 3036.28 kip, the force the template's "
         "98 places carry."},
        {"example 1 entered as a jacking force of 0 kip, shown in kN", 1, true,
         [](CKordelDoc& d) { EnterAsJackingForce(d, 0); },
         "Pjack is 0 kN: enter a number greater than 0 and at most 13506 kN, the force the "
         "template's 98 places carry.",
         ID_INPUT_PRETENSIONING,
         "Pjack: enter a number greater than 0 and at most 13506 kN, the force the template's 98 "
         "places carry."},
        {"example 1 entered as a jacking force of -5 kip", 1, false,
         [](CKordelDoc& d) { EnterAsJackingForce(d, -5); },
         "Pjack is -5 kip: enter a number greater than 0 and at most 3036.28 kip, the force the "
         "template's 98 places carry.",
         ID_INPUT_PRETENSIONING,
         "Pjack: enter a number greater than 0 and at most 3036.28 kip, the force the template's "
         "98 places carry."},
        {"example 1 entered as a jacking force of -5 kip, shown in kN", 1, true,
         [](CKordelDoc& d) { EnterAsJackingForce(d, -5); },
         "Pjack is -22.24 kN: enter a number greater than 0 and at most 13506 kN, the force the "
         "template's 98 places carry.",
         ID_INPUT_PRETENSIONING,
         "Pjack: enter a number greater than 0 and at most 13506 kN, the force the template's 98 "
         "places carry."},
        {"example 1 entered as a jacking force of 8,000 kip, shown in kN", 1, true,
         [](CKordelDoc& d) { EnterAsJackingForce(d, 8000); },
         "Pjack is 35585.6 kN: enter a number greater than 0 and at most 13506 kN, the force the "
         "template's 98 places carry.",
         ID_INPUT_PRETENSIONING,
         "Pjack: enter a number greater than 0 and at most 13506 kN, the force the template's 98 "
         "places carry."},
    };
    return rows;
}

}  // namespace kordel::test
