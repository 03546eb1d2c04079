// Girder and composite section properties at every station: the kern points, the modular ratios,
// the developed strand area, the effective deck widths, the seven section cases with their
// section moduli, the sections net of the open ducts, and the web width.
#pragma once

#include "document/model_limits.h"

namespace kordel {

/// Section cases of m_adAreaAtStation, m_adCentroidAtStation and m_adInertiaAtStation
/// (kSectionCaseCount). The deck and haunch are in cases 1, 2, 5 and 6 also when the deck is not
/// composite (then with the modular ratio 1); the stages that use them choose by the composite
/// flag and the load stage. The text report prints 0 to 2 as gross, 3 to 6 as transformed.
enum SectionCase : int {
    kSectionCaseGirder = 0,              ///< girder alone at the station, no strands
    kSectionCaseDeck = 1,                ///< + haunch + deck (t_s, m_dEffFlangeWidth), times n_d
    kSectionCaseOverlay = 2,             ///< + haunch + deck and overlay in one layer, times n_d
    kSectionCaseRelease = 3,             ///< girder + strands transformed with Ep/Eci - 1
    kSectionCaseFinal = 4,               ///< girder + strands transformed with Ep/Ec - 1
    kSectionCaseTransformedDeck = 5,     ///< case 4 + haunch + deck as in case 1
    kSectionCaseTransformedOverlay = 6,  ///< case 4 + haunch + deck with overlay as in case 2
};

/// Fibres of the section moduli, four per section case.
enum SectionFibre : int {
    kFibreGirderBottom = 0,  ///< I / yb
    kFibreGirderTop = 1,     ///< I / (h - yb)
    kFibreDeckTop = 2,       ///< I / ((h + t_h + t_s - yb) n_d), a stress in deck concrete
    kFibreOverlayTop = 3,    ///< I / ((hc - yb) n_d)
};
inline constexpr int kSectionFibreCount = 4;
/// Section moduli per station: fibre f of case k in slot 4 k + f.
inline constexpr int kSectionModulusSlots = kSectionCaseCount * kSectionFibreCount;

/// Slot of m_adSectionModulusAtStation for fibre `fibre` (SectionFibre) of case `sectionCase`.
inline constexpr int SectionModulusSlot(int sectionCase, int fibre) {
    return kSectionFibreCount * sectionCase + fibre;
}

/// Sections of the stages before the tendons are grouted: the section the release stage stands
/// on, the girder alone or with its pretensioned strands transformed at release, less the ducts of
/// the tendons in use, open until grouted; a tendon in its open duct is no part of the section.
/// A girder with no open duct has no net section to compute: its net sections are section cases 0
/// and 3 as they stand (NetSectionSourceCase). Read them through NetArea, NetCentroid,
/// NetInertia and NetModulus, which know which.
enum NetSectionCase : int {
    kNetSectionGirder = 0,   ///< case 0 less the open ducts
    kNetSectionRelease = 1,  ///< the net girder + the pretensioned strands transformed, Ep/Eci - 1
};
inline constexpr int kNetSectionCaseCount = 2;

/// The net section of a stage whose stresses transform the strands (`transformed`,
/// TransformsStrandsForDeadLoads) or not: the net section of the release case the stage takes.
inline constexpr int NetSectionCaseOf(bool transformed) {
    return transformed ? kNetSectionRelease : kNetSectionGirder;
}

/// Slot of m_adNetModulusAtStation for girder fibre `fibre` (kFibreGirderBottom or
/// kFibreGirderTop) of net section `netCase`.
inline constexpr int NetModulusSlot(int netCase, int fibre) {
    return 2 * netCase + fibre;
}

/// The section case that net section `netCase` is where no duct is open: the girder alone, or
/// with its strands transformed at release.
inline constexpr int NetSectionSourceCase(int netCase) {
    return netCase == kNetSectionRelease ? kSectionCaseRelease : kSectionCaseGirder;
}

struct SectionResults {
    // ---- Kern points and modular ratios -------------------------------------------------------
    double m_dKernLower = 0;  ///< lower kern point yb - St/A of the gross girder, in above bottom
    double m_dKernUpper = 0;  ///< upper kern point yb + Sb/A of the gross girder, in above bottom
    double m_dTransformFactorRelease = 0;  ///< Ep/Eci - 1, strands into girder concrete at release
    double m_dTransformFactorFinal = 0;    ///< Ep/Ec - 1, strands into girder concrete at final
    /// Ed / Eb, deck modulus over girder modulus; 1.0 when the deck is not composite.
    double m_dDeckModularRatio = 0;

    // ---- Developed strands ----------------------------------------------------------------------
    /// Developed strand (and tendon) area at the girder's effective stress, in2 [station].
    double m_adDevelopedStrandArea[kStationCount] = {};
    /// Centroid height of that area above the girder bottom, in [station]; kept from the last run
    /// where the area is 0.
    double m_adDevelopedStrandCg[kStationCount] = {};

    // ---- Effective flange widths ----------------------------------------------------------------
    double m_dEffFlangeWidth = 0;   ///< effective width of the deck, in (report column "Deck")
    double m_dEffFlangeWidth2 = 0;  ///< effective width of deck and overlay, in ("Overlay")

    // ---- Section properties per station and case ------------------------------------------------
    /// Area, in2 [station][SectionCase].
    double m_adAreaAtStation[kStationCount][kSectionCaseCount] = {};
    /// Centroid height above the girder bottom, in [station][SectionCase].
    double m_adCentroidAtStation[kStationCount][kSectionCaseCount] = {};
    /// Moment of inertia about the case's centroid, in4 [station][SectionCase].
    double m_adInertiaAtStation[kStationCount][kSectionCaseCount] = {};
    /// Section moduli, in3 [station][SectionModulusSlot(case, fibre)]. Slots 2, 3, 7, 14, 15, 18,
    /// 19 and 23 (fibres a case does not have) are never written.
    double m_adSectionModulusAtStation[kStationCount][kSectionModulusSlots] = {};
    double m_adWebWidthAtStation[kStationCount] = {};  ///< web width bw, in [station]

    // ---- Sections net of the open ducts, per station -------------------------------------------
    /// 1 when the girder has open ducts (tendons in use with a duct): the arrays below hold its
    /// net sections; 0 when it has none: its net sections are section cases 0 and 3 themselves,
    /// and the arrays below hold 0.
    int m_bOpenDucts = 0;
    /// Area, in2 [station][NetSectionCase].
    double m_adNetAreaAtStation[kStationCount][kNetSectionCaseCount] = {};
    /// Centroid height above the girder bottom, in [station][NetSectionCase].
    double m_adNetCentroidAtStation[kStationCount][kNetSectionCaseCount] = {};
    /// Moment of inertia about the net centroid, in4 [station][NetSectionCase].
    double m_adNetInertiaAtStation[kStationCount][kNetSectionCaseCount] = {};
    /// Section moduli of the girder's bottom and top fibres, in3
    /// [station][NetModulusSlot(case, fibre)].
    double m_adNetModulusAtStation[kStationCount][2 * kNetSectionCaseCount] = {};
};

/// Area (in2), centroid height above the girder bottom (in), inertia (in4) and the section
/// modulus of girder fibre `fibre` (kFibreGirderBottom or kFibreGirderTop, in3) of net section
/// `netCase` at station `i`, with open ducts or without.
inline double NetArea(const SectionResults& r, int i, int netCase) {
    return r.m_bOpenDucts != 0 ? r.m_adNetAreaAtStation[i][netCase]
                               : r.m_adAreaAtStation[i][NetSectionSourceCase(netCase)];
}
inline double NetCentroid(const SectionResults& r, int i, int netCase) {
    return r.m_bOpenDucts != 0 ? r.m_adNetCentroidAtStation[i][netCase]
                               : r.m_adCentroidAtStation[i][NetSectionSourceCase(netCase)];
}
inline double NetInertia(const SectionResults& r, int i, int netCase) {
    return r.m_bOpenDucts != 0 ? r.m_adNetInertiaAtStation[i][netCase]
                               : r.m_adInertiaAtStation[i][NetSectionSourceCase(netCase)];
}
inline double NetModulus(const SectionResults& r, int i, int netCase, int fibre) {
    return r.m_bOpenDucts != 0 ? r.m_adNetModulusAtStation[i][NetModulusSlot(netCase, fibre)]
                               : r.m_adSectionModulusAtStation[i][SectionModulusSlot(
                                     NetSectionSourceCase(netCase), fibre)];
}

}  // namespace kordel
