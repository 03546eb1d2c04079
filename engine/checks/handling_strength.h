// Flexural strength of the bare girder during handling, with the concrete strength of the stage:
// the sections of the stage, the strength of one section by the stress-block provisions
// (aashto_flexure.h), the ratios and the girder bars on each side of mid-height.
// CKordelDoc::ComputeHandlingStrength applies them at every station for the lifting and the
// shipping check, and solves a row by strain compatibility (strain_compatibility.h) on the girder
// alone, with the steel the row counts, where the design asks for it or where the stress block's
// neutral axis reaches that steel (HandlingStrengthForm).
#pragma once

#include <span>
#include <string>

#include "document/code_edition.h"
#include "document/model_limits.h"
#include "document/results_handling.h"
#include "document/results_strands.h"
#include "engine/checks/bar_development.h"
#include "engine/checks/flexural_strength.h"
#include "engine/checks/girder_stability.h"

namespace kordel {

class CKordelDoc;

/// Section properties of the girder at every station for a handling check.
struct HandlingSections {
    double A[kStationCount] = {};   ///< area, in2
    double Sb[kStationCount] = {};  ///< bottom section modulus, in3
    double St[kStationCount] = {};  ///< top section modulus, in3
    double I[kStationCount] = {};   ///< moment of inertia, in4
};

/// Section case of the handling stresses for "Transform pretensioned strands for:" `mode`: the
/// girder with its strands transformed at release (`final` false) or at 28 days (`final` true)
/// under modes 2 and 3 ("All stresses", "All stresses except live load"), else the gross girder.
int HandlingSectionCase(int transformStrandsMode, bool final);

/// The area, section moduli and inertia of section case `sectionCase` at every station.
HandlingSections HandlingSectionsOf(const CKordelDoc& doc, int sectionCase);

/// The first station whose area, section moduli or inertia is not a positive number, or -1.
int FirstUnusableSection(const HandlingSections& s);

/// A handling check's message text for the unusable section of `station` (FirstUnusableSection):
/// "the section properties 12.50 ft from the left girder end are not positive", its place in the
/// units of `doc`.
std::string UnusableSectionText(const CKordelDoc& doc, int station);

/// A handling check's message text for supports that leave no span between them, `a` from the
/// left end and `b` from the right end of the girder (ft), in the units of `doc`: "<supports>
/// leave no span between them (girder length 100.00 ft, <each> 60.00 ft from the left end and
/// 50.00 ft from the right end)", `supports` naming them ("the lifting devices") and `each` one
/// of them ("devices").
std::string NoSpanText(const CKordelDoc& doc, const std::string& supports, const char* each,
                       double a, double b);

/// The top flange of the girder on its two handling supports, `a` from its left end and `l`
/// apart, under its weight alone (the self-weight group of the load list in use), by
/// FlangeSection: at mid-length and at the supports' stations `leftStation` and `rightStation`,
/// with the prestress top stresses of `R` (pretensioning and post-tensioning) and the top section
/// moduli of `sec`. A moment that is round-off of its terms is none: supports a quarter of the
/// girder from each end leave no moment at mid-length, and no tilt cracks the flange there.
void FlangesUnderWeight(const CKordelDoc& doc, const HandlingStrengthArrays& R,
                        const HandlingSections& sec, int leftStation, int rightStation, double a,
                        double l, FlangeUnderWeight (&flange)[kFlangeSectionCount]);

/// Strength arrays of a check that could not be made: every value 0, except phi (`phiFlexure`),
/// Mr / Mcr (kHandlingRatioNoMcr, the cracking moment being 0) and the end offset.
void ClearHandlingStrength(HandlingStrengthArrays& R, double phiFlexure, double endOffset);

/// The section and steel at one station for one moment sign, depths from the compression face.
struct HandlingSectionInput {
    double Aps = 0;         ///< strand area, in2
    double dp = 0;          ///< strand depth, in
    double fpu = 0;         ///< strand tensile strength, ksi
    double k = 0;           ///< factor k of fps
    double As = 0;          ///< bar area on the tension side, in2
    double ds = 0;          ///< bar depth, in
    double fy = 0;          ///< bar yield strength, ksi
    double Es = 29000;      ///< bar modulus Es, ksi
    double fc = 0;          ///< concrete strength of the stage, ksi
    double alpha1 = 0;      ///< stress-block factor alpha1
    double beta1 = 0;       ///< stress-block factor beta1
    double b = 0;           ///< compression flange width, in
    double hf = 0;          ///< compression flange thickness, in
    double bw = 0;          ///< web width, in
    double phiFlexure = 0;  ///< resistance factor for flexure of the design
    /// LRFD (phi by the strain in the steel) or Standard Specifications, and the edition
    CodeEdition designCode = CodeEdition::OfEdition(Edition::Lrfd6th);
    double CL = 0;  ///< c/dt at the compression-controlled strain limit
    double TL = 0;  ///< c/dt at the tension-controlled strain limit
};

/// Flexural strength at one station for one moment sign.
/// Mr is the smaller of phi Mn and MrCmp.
using HandlingSectionStrength = FlexureSectionStrength;

/// Flexural strength of the bare girder at one station for one moment sign, by the provisions of
/// aashto_flexure.h: the stress block of the strands and bars with no bound on the neutral-axis
/// depth (StressBlockWithBars: the bars at fy, or from the strains beyond c/ds = 0.6), fps = fpu (1
/// - k c / dp) for every strand depth (0 when dp = 0 or Aps = 0), phi
/// (TensionSteelResistanceFactor, as the girder in service takes it: a prestressed section where
/// strands are counted, a reinforced one where the tension steel is bars alone, at dt the depth of
/// the extreme tension steel, the deeper of dp and ds; under the Standard Specifications
/// `phiFlexure`, or 0.90 for bars alone), phi Mn and the maximum-reinforcement moment
/// (FlexureMoments), which caps Mr under both specifications where strands are counted; a section
/// of bars alone (Aps = 0) has none (MrCmp 0) and Mr = phi Mn, as over a pier.
HandlingSectionStrength ComputeHandlingSectionStrength(const HandlingSectionInput& in);

/// |Mr / Mcr|, or kHandlingRatioNoMcr when Mcr is 0.
double HandlingMrMcrRatio(double Mr, double Mcr);

/// |Mr / Mu| on the side Mu puts in tension (MomentSide), kHandlingRatioCap when above
/// kHandlingRatioLimit; 0 where Mu is no moment (IsFlexureDemand).
double HandlingMrMuRatio(double Mr, double Mu);

/// The girder bars of the section `in` describes as a share of its balanced steel, As / As,b
/// (BalancedSteelShare: the bars yielding as the concrete of the stage crushes, the compression
/// flange of the moment's sign), where they are its tension steel alone: reinforced concrete,
/// which may hold at most 0.75 of it. 0 where strands or tendons are counted in tension (a
/// prestressed section, held to its c/d) or no bars.
/// AASHTO Standard Specifications 17th ed. Art. 8.16.3.1.1
double HandlingBalancedShare(const HandlingSectionInput& in);

/// True where the handling row of `R` at station `i` with the impact in direction `j` is
/// reinforced concrete: girder bars its only tension steel, no strand or tendon among it (as
/// TensionSteelResistanceFactor takes it).
bool HandlingRowReinforced(const HandlingStrengthArrays& R, int i, int j);

/// True where the section of the handling row of `R` at station `i`, impact direction `j`, holds
/// more steel than its article permits under `designCode` (SteelBeyondLimit), whatever the
/// moment asks of it: under the Standard Specifications a row of bars alone
/// (HandlingRowReinforced) beyond 0.75 of its balanced steel (m_adBalancedShare), a row that
/// counts strands or tendons beyond c/d 0.42 (m_adDepthRatio: c/de of the code formulas, c/dt
/// of strain compatibility), whose strength is then at most the maximum-reinforcement moment.
/// A row with no tension steel has none.
/// AASHTO Standard Specifications 17th ed. Art. 8.16.3.1.1 and 9.18.1
bool HandlingSteelBeyondLimit(const HandlingStrengthArrays& R, int i, int j,
                              CodeEdition designCode);

/// True where the handling row of `R` at station `i`, impact direction `j`, falls short: its
/// factored moment is a moment (IsFlexureDemand on the side it puts in tension) and Mr, a
/// magnitude in its direction, is below |Mu| or below the minimum reinforcement of `designCode`
/// with the row's cracking moment (MeetsMinimumReinforcement: at least the lesser of 1.2 Mcr, Mcr
/// under the LRFD 6th edition and later, and 1.33 |Mu|), as the flexure tables of the girder in
/// service judge a row (FlexureFallsShort): a small handling moment asks for no more than
/// 1.33 |Mu|, whatever Mr / Mcr.
/// AASHTO LRFD 6th ed. Art. 5.7.3.3.2; AASHTO Standard Specifications 17th ed. Art. 9.18.2 and
/// 8.17.1
bool HandlingFlexureFallsShort(const HandlingStrengthArrays& R, int i, int j,
                               CodeEdition designCode);

/// The developed strands and tendons of the development records `strands` and `tendons` that lie
/// at or above height `level` (in) at each station: the prestressing steel on the top side of the
/// girder, in tension under a hogging moment. `area` gets their developed area (in2) and
/// `centroid` its area-weighted height above the girder bottom (in; 0 where the area is 0).
void StrandsAtOrAbove(std::span<const StrandDevelopment> strands,
                      std::span<const StrandDevelopment> tendons, double level,
                      double (&area)[kStationCount], double (&centroid)[kStationCount]);

/// Girder bar rows `rows` summed at each station, split at height `level` (in): rows at or below
/// it in side 0, at or above it in side 1 (a row at the level counts in both). Station i lies at
/// x = `stationX`[i] + `offset` ft from the girder's left end, and a row counts the area it has
/// developed in tension there (GirderBarRow::Developed: nothing where it does not cross x).
/// `area` gets the bar area (in2) and `centroid` its area-weighted height (in; 0 where the area
/// is 0).
void GirderBarsBySide(std::span<const GirderBarRow> rows, const double (&stationX)[kStationCount],
                      double offset, double level,
                      double (&area)[kStationCount][kGirderBarSideCount],
                      double (&centroid)[kStationCount][kGirderBarSideCount]);

}  // namespace kordel
