// Vertical shear of the girder: the flexural quantities behind the effective shear depth dv.
// The stage itself is CKordelDoc::ComputeVerticalShear (vertical_shear.cpp).
#pragma once

#include "engine/checks/aashto_flexure.h"

namespace kordel {

class CKordelDoc;

/// Steel and compression zone of one station for the dv calculation.
struct ShearDepthSection {
    bool positive = true;  ///< MomentSide positive: strands and bottom bars in tension
    /// The steel in tension (no strand on the negative side), the compression zone and the depth
    /// that bounds c (hc); depths from the compression face.
    FlexureSection flexure;
    double phiF = 0;  ///< resistance factor for flexure
};

/// The flexural quantities of the dv calculation.
struct ShearDepthFlexure {
    double c = 0;    ///< neutral-axis depth, in
    double a = 0;    ///< stress-block depth, in
    double fps = 0;  ///< strand stress, ksi (0 on the negative-moment side)
    double fs = 0;   ///< bar stress, ksi: fy, or from the strains beyond c/ds = 0.6
    double Mr = 0;   ///< phi_f Mn, k-ft
    double de = 0;   ///< effective depth, in: ds on the negative side, else 0 without steel force
    /// Lever arm of the resultants, in: 12 Mn / (Aps fps + As fs), in both signs of moment (on
    /// the negative side, with the deck bars alone, ds - a/2 for a rectangular block and never
    /// more than ds); 0 where there is no tension force, so that dv comes from its limits.
    double arm = 0;
};

/// c, a, fps, Mr, de and the lever arm of one station: the stress block and fps of the flexural
/// strength (PositiveMomentStressBlock or NegativeMomentStressBlock), so that where the steel
/// and compression zone are the same the shear's c, a, fps and Mn are the flexure table's. The
/// arm comes from the nominal moment Mn, whatever the resistance factor; Mr = phi_f Mn with the
/// design's fixed phi for flexure.
// AASHTO LRFD 6th ed. Art. 5.7.3.1.1, Eq. 5.7.3.1.1-3 and -4; Art. 5.7.3.2.2; Art. 5.8.2.9 and
// C5.8.2.9 (dv = Mn / (As fs + Aps fps), fs as in Art. 5.7.2.1)
ShearDepthFlexure ComputeShearDepthFlexure(const ShearDepthSection& s);

// ---- The judges of the shear tables' marks --------------------------------------------------
// Each report that prints a value of the vertical shear marks it by these, and the girder
// summary counts what they mark.

/// True where the stirrups provided at station `s` of the analysed design `d` fall short of the
/// design's Av there (the greater of the Av the shear asks and the minimum): Av_prv is marked.
bool StirrupsFallShort(const CKordelDoc& d, int s);

/// The factored maximum resistance phi x Vn,max at station `s`, kip: the most any stirrups can
/// make of the section's web (Vr_max, or phiVn_max of the Standard Specifications).
double FactoredMaximumShear(const CKordelDoc& d, int s);

/// True where the factored shear |Vu| at station `s` exceeds FactoredMaximumShear: a web no
/// stirrups can make strong enough, which its section must answer.
bool ShearBeyondMaximum(const CKordelDoc& d, int s);

/// True where the shear method of `d` checks the longitudinal reinforcement against shear and
/// moment (the LRFD methods); the Standard Specifications' Vci/Vcw method has no such check.
/// AASHTO LRFD 6th ed. Art. 5.8.3.5
bool ChecksLongitudinalReinforcement(const CKordelDoc& d);

/// True where the tension the longitudinal reinforcement at station `s` must carry with the
/// stirrups provided exceeds (strictly) what its steel can carry: Fl_prov is marked.
bool LongitudinalReinforcementFallsShort(const CKordelDoc& d, int s);

/// The checks the shear tables mark at each of their stations.
enum class ShearTableCheck {
    kStirrups,      ///< Av_prv against Av (StirrupsFallShort)
    kMaximum,       ///< Vr_max (phiVn_max) against |Vu| (ShearBeyondMaximum)
    kLongitudinal,  ///< Fl_prov against FlReqVsPrv (LongitudinalReinforcementFallsShort)
};

/// One check of the shear tables over the stations of both halves (kShearStationsLeft, then
/// kShearStationsRight): how many it marks, and the station where its demand comes nearest its
/// capacity or passes it farthest, with both there (Av in2/ft, else kip).
struct ShearTableJudgement {
    int stations = 0;
    int marked = 0;
    int governing = 0;
    double capacity = 0;  ///< Av_prv, Vr_max or Fl_prov at the governing station
    double demand = 0;    ///< Av, |Vu| or FlReqVsPrv there
};
ShearTableJudgement JudgeShearTables(const CKordelDoc& d, ShearTableCheck check);

}  // namespace kordel
