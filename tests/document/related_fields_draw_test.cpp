// Designs drawn with related fields (the deck, haunch and wearing surface; the widths and
// spacings, with de and the V/S; the bearing pad, transfer length, handling supports and end
// blocks; the tendons' profiles; the bar rows) from the whole of their declared ranges, on the
// four examples, in US and metric units and under the Standard Specifications. Each is either
// refused by the save's checks (the reader's) in one line, or is a girder that exists: its
// analysis finds positive areas, inertias and heights at every station, its stations in order,
// every number of its report finite, and says nothing to the user. A fixed seed and a bounded
// count keep the draws the same on every run and cheap.
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "document/design_file.h"
#include "document/field_declarations.h"
#include "platform/archive.h"
#include "tests/report/report_test_support.h"

namespace kordel::test {
namespace {

/// Draws of values for one design.
class Draws {
  public:
    explicit Draws(std::mt19937& random) : m_random(random) {}

    /// A value of `field`: half the time `own` (the example's), so that a draw changes a few of
    /// the related fields at once; else anywhere in its declared range, near `own`, at an end of
    /// the range or 0, each as often.
    double Of(const platform::DeclaredField& field, double own) {
        const platform::NumberRange& r = field.range;
        switch (Pick(8)) {
            case 0:
                return Between(r.min, r.max);
            case 1:
                return own * Between(0.0, 2.0);
            case 2:
                return Pick(2) == 0 ? r.min : r.max;
            case 3:
                return r.Holds(0.0) ? 0.0 : r.max;
            default:
                return own;
        }
    }
    /// Uniform in [a, b].
    double Between(double a, double b) { return std::uniform_real_distribution<>(a, b)(m_random); }
    /// 0 to n - 1.
    int Pick(int n) { return std::uniform_int_distribution<>(0, n - 1)(m_random); }

  private:
    std::mt19937& m_random;
};

/// A group of related fields and how a draw sets them on a design.
struct Group {
    const char* name;
    std::function<void(CKordelDoc&, Draws&)> draw;
    /// Whether the design has the group's fields in use (a composite deck's, the tendons').
    bool (*inUse)(const CKordelDoc&) = [](const CKordelDoc&) { return true; };
};

const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {
        {"deck, haunch and wearing surface",
         [](CKordelDoc& d, Draws& r) {
             d.m_dDeckThickness = r.Of(decl::kDeckThickness, d.m_dDeckThickness);
             d.m_dHaunchThickness = r.Of(decl::kHaunchThickness, 1.0);
             d.m_dWearingSurfaceThickness = r.Of(decl::kWearingSurfaceThickness, 0.5);
             d.m_dOverlayThickness = r.Of(decl::kOverlayThickness, 0.5);
         },
         [](const CKordelDoc& d) { return d.m_bCompositeDeck != 0; }},
        {"widths and spacings",
         [](CKordelDoc& d, Draws& r) {
             d.m_dBridgeWidth = r.Of(decl::kBridgeWidth, d.m_dBridgeWidth);
             d.m_dCurbToCurb = r.Of(decl::kCurbToCurb, d.m_dCurbToCurb);
             d.m_dBeamSpacing = r.Of(decl::kBeamSpacing, d.m_dBeamSpacing);
             // Most draws make the cross-section add up, as Geometry does, the overhang from
             // the spacing; the rest leave it as drawn.
             d.m_dOverhang = r.Pick(4) == 0
                                 ? r.Of(decl::kOverhang, d.m_dOverhang)
                                 : (d.m_dBridgeWidth - (d.m_nBeams - 1) * d.m_dBeamSpacing) / 2.0;
             // The deck's widths where the deck is composite, which alone reads them.
             if (d.m_bCompositeDeck != 0) {
                 d.m_dDeckWidth = r.Of(decl::kDeckWidth, d.m_dDeckWidth);
                 d.m_dHaunchThickness = r.Pick(2) * r.Of(decl::kHaunchThickness, 1.0);
                 d.m_dHaunchWidth = r.Of(decl::kHaunchWidth, d.m_dHaunchWidth);
             }
             d.m_dWebWidth = r.Of(decl::kWebWidth, d.m_dWebWidth);
             d.m_dVolumeToSurface = r.Of(decl::kVolumeToSurface, d.m_dVolumeToSurface);
             // Half the draws design the exterior girder, whose distribution factor takes de.
             if (r.Pick(2) == 0) {
                 d.m_nCurrentGirder = 1;
                 d.m_nGirderLocation = kGirderExterior;
                 d.m_strGirderLocation = "Ext";
                 d.m_dDe = r.Of(decl::kDe, d.m_dDe);
             }
             if (r.Pick(2) == 0) {
                 d.m_nEffWidthMethod = kEffWidthUser;
                 d.m_dUserEffWidth = r.Of(decl::kUserEffWidth, d.m_dDeckWidth);
             }
         }},
        {"bearing pad, transfer length, handling supports and end blocks",
         [](CKordelDoc& d, Draws& r) {
             d.m_dBearingPadLength = r.Of(decl::kBearingPadLength, d.m_dBearingPadLength);
             d.m_dTransferLengthFactor =
                 r.Of(decl::kTransferLengthFactor, d.m_dTransferLengthFactor);
             d.m_dLiftSupportLeft = r.Of(decl::kLiftSupportLeft, d.m_dLiftSupportLeft);
             d.m_dLiftSupportRight = r.Of(decl::kLiftSupportRight, d.m_dLiftSupportRight);
             d.m_dShipSupportLeft = r.Of(decl::kShipSupportLeft, d.m_dShipSupportLeft);
             d.m_dShipSupportRight = r.Of(decl::kShipSupportRight, d.m_dShipSupportRight);
             d.m_bCheckStripping = 1;
             d.m_bCheckHandling = 1;
             d.m_bIncludeEndBlocks = r.Pick(2);
             d.m_dEndBlockWidth = r.Of(decl::kEndBlockWidth, d.m_dBottomFlangeWidth);
             d.m_dEndBlockLength = r.Of(decl::kEndBlockLength, 3.0);
             d.m_dEndBlockTransition = r.Of(decl::kEndBlockTransition, 2.0);
         }},
        {"tendon profiles",
         [](CKordelDoc& d, Draws& r) {
             for (int t = 0; t < d.m_nTendonCount; ++t) {
                 auto& cg = d.m_aTendons[t].m_adProfile;
                 cg[kProfileStart][kProfileCg] =
                     r.Of(decl::kTendonCgEnd, cg[kProfileStart][kProfileCg]);
                 cg[kProfileVertex][kProfileCg] =
                     r.Of(decl::kTendonCgMid, cg[kProfileVertex][kProfileCg]);
                 d.m_aTendons[t].m_fZ = static_cast<float>(
                     r.Of(decl::kTendonZ, static_cast<double>(d.m_aTendons[t].m_fZ)));
             }
         },
         [](const CKordelDoc& d) { return d.m_nPrestressType == kPostTensioned; }},
        {"strands and ages",
         [](CKordelDoc& d, Draws& r) {
             d.m_dStrandUnitArea = r.Of(decl::kStrandArea, d.m_dStrandUnitArea);
             d.m_dStrandDiameter = r.Of(decl::kStrandDiameter, d.m_dStrandDiameter);
             d.m_dPTStrandUnitArea = r.Of(decl::kTendonStrandArea, d.m_dPTStrandUnitArea);
             d.m_dPTStrandDiameter = r.Of(decl::kTendonStrandDiameter, d.m_dPTStrandDiameter);
             d.m_dTransferAge = r.Of(decl::kTransferAge, d.m_dTransferAge);
             d.m_dAgeAtDeckCasting = r.Of(decl::kAgeAtDeckCasting, d.m_dAgeAtDeckCasting);
             d.m_dAgeAtContinuity = r.Of(decl::kAgeAtContinuity, d.m_dAgeAtContinuity);
             d.m_dFinalAge = r.Of(decl::kFinalAge, d.m_dFinalAge);
             // A third of the pretensioned girders with the detailed losses, which read every age.
             if (d.m_nPrestressType != kPostTensioned && r.Pick(3) == 0)
                 d.m_nLossMethod = kLossLrfd6thDetailed;
         }},
        // A force of 1,000 kip, as the examples' girders carry, with its centroids drawn.
        {"a force entry's centroids",
         [](CKordelDoc& d, Draws& r) {
             d.m_nPretensionEntryMode = kEntryPrestressForce;
             d.m_dPForceJacking = 1000.0;
             d.m_dPForceCgEnd = r.Of(decl::kForceCgEnd, 12.0);
             d.m_dPForceCgMid = r.Of(decl::kForceCgMid, 6.0);
         },
         [](const CKordelDoc& d) { return d.m_nPrestressType != kPostTensioned; }},
        {"bar rows",
         [](CKordelDoc& d, Draws& r) {
             const auto rows = [&r, &d](double(*row)[kRebarRowValueCount], int& count,
                                        double ownHeight) {
                 count = 1 + r.Pick(2);
                 for (int k = 0; k < count; ++k) {
                     row[k][kRebarRowBars] = 1 + r.Pick(20);
                     row[k][kRebarRowBarSize] = 4 + r.Pick(6);
                     row[k][kRebarRowElevation] = r.Of(decl::kBarRowHeight, ownHeight);
                     row[k][kRebarRowStart] = r.Of(decl::kBarRowStart, 1.0);
                     row[k][kRebarRowEnd] = r.Of(decl::kBarRowEnd, d.m_dGirderLength - 1.0);
                     row[k][kRebarRowArea] =
                         row[k][kRebarRowBars] *
                         d.m_adBarTable[static_cast<int>(row[k][kRebarRowBarSize])][kBarArea];
                 }
             };
             rows(d.m_adGirderRebarRows, d.m_nGirderRebarRowCount, 3.0);
             if (d.m_bCompositeDeck != 0)
                 rows(d.m_adDeckRebarRows, d.m_nDeckRebarRowCount, d.m_dDeckThickness / 2.0);
         }},
    };
    return groups;
}

/// What is wrong with the analysis of `d`, which the rules took: the first section of no area,
/// inertia or height, station out of order or number that is not finite; empty when there is
/// none.
std::string AnalysisFault(const CKordelDoc& d) {
    const bool composite = d.m_bCompositeDeck != 0;
    if (!(d.m_dSectionHeight > 0 && d.m_dCompositeHeight > 0))
        return "height " + std::to_string(d.m_dCompositeHeight);
    for (int i = 0; i < kStationCount; ++i) {
        for (int k = 0; k < kSectionCaseCount; ++k) {
            // The deck's cases are those of a composite deck.
            const bool deckCase = k == kSectionCaseDeck || k == kSectionCaseOverlay ||
                                  k == kSectionCaseTransformedDeck ||
                                  k == kSectionCaseTransformedOverlay;
            if (deckCase && !composite) continue;
            const double A = d.m_adAreaAtStation[i][k];
            const double y = d.m_adCentroidAtStation[i][k];
            const double I = d.m_adInertiaAtStation[i][k];
            if (!(A > 0 && I > 0 && std::isfinite(A) && std::isfinite(I) && std::isfinite(y)))
                return "section case " + std::to_string(k) + " at station " + std::to_string(i) +
                       ": A " + std::to_string(A) + ", I " + std::to_string(I);
        }
    }
    const double* x = d.m_adStationX;
    for (int i = 0; i < kStationCount; ++i) {
        if (!std::isfinite(x[i])) return "station " + std::to_string(i) + " not finite";
    }
    for (int i = 1; i <= kStationRightBearing; ++i) {
        if (x[i] < x[i - 1]) return "station " + std::to_string(i) + " before the one ahead";
    }
    // Each end's stations left of the other end's: the bearing faces, the transfer points, the
    // critical sections, the drape points, the lifting and the shipping supports.
    const int pairs[][2] = {{kStationLeftBearingFace, kStationRightBearingFace},
                            {kStationLeftTransfer, kStationRightTransfer},
                            {kStationLeftCritical, kStationRightCritical},
                            {kStationLeftDrape, kStationRightDrape},
                            {kStationLeftLift, kStationRightLift},
                            {kStationLeftShip, kStationRightShip}};
    for (const auto& [left, right] : pairs) {
        if (x[left] > x[right] + 1e-9)
            return "station " + std::to_string(left) + " at " + std::to_string(x[left]) +
                   " beyond station " + std::to_string(right) + " at " + std::to_string(x[right]);
    }
    // The tendons within the section at every station, where the analysis lays them.
    for (int t = 0; t < std::clamp(d.m_nTendonCount, 0, kMaxTendons); ++t) {
        if (d.m_nPrestressType != kPostTensioned) break;
        for (int i = 0; i < kStationCount; ++i) {
            const double y = d.m_adTendonElevation[t][i];
            if (!(y >= 0 && y <= d.m_dSectionHeight))
                return "tendon " + std::to_string(t + 1) + " at " + std::to_string(y) +
                       " in at station " + std::to_string(i);
        }
    }
    // The strands' losses between none and their jacking stress.
    for (int k : {kTotalLossReleasePercent, kTotalLossFinalPercent}) {
        const double loss = d.m_adTotalLoss[k];
        if (!(loss >= 0 && loss <= 100)) return "a strand loss of " + std::to_string(loss) + " %";
    }
    if (HoldsNonFinite(d.Report())) return "a number of the report that is not finite";
    if (HoldsNonFinite(d.GirderSummary())) return "a number of the summary that is not finite";
    return {};
}

class RelatedFieldsDrawTest : public EngineTest {};

TEST_F(RelatedFieldsDrawTest, EachDesignDrawnIsRefusedInOneLineOrAnalysedAsAGirder) {
    constexpr int kDrawsPerGroup = 8;  // on each example
    std::mt19937 random(95);
    int refused = 0, analysed = 0;
    for (int example = 1; example <= 4; ++example) {
        for (const Group& group : Groups()) {
            for (int n = 0; n < kDrawsPerGroup; ++n) {
                auto d = BuiltExample(example);
                if (!group.inUse(*d)) break;
                d->m_nReportForm = kReportLongForm;
                // Every third draw in metric units, and example 1's every fifth under the
                // Standard Specifications.
                if (n % 3 == 1) d->m_nUnits = kUnitsMetric;
                if (example == 1 && n % 5 == 4) {
                    UseStandardSpecifications(*d);
                    d->m_nSuperstructureType = kStdGirder;
                    d->m_nShearMethod = kShearStandardVciVcw;
                }
                Draws draws(random);
                group.draw(*d, draws);
                SCOPED_TRACE(std::string("example ") + std::to_string(example) + ", " + group.name +
                             ", draw " + std::to_string(n));
                try {
                    design_file::WriteDesign(*d, kDesignFileVersion);
                } catch (const platform::ArchiveError& e) {
                    const std::string why = e.what();
                    EXPECT_FALSE(why.empty());
                    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
                    ++refused;
                    continue;
                }
                host.ClearMessages();
                d->m_bLoadEffectsDirty = 1;
                d->RunAnalysis();
                const std::string fault = AnalysisFault(*d);
                EXPECT_TRUE(fault.empty()) << fault;
                EXPECT_TRUE(host.Messages().empty()) << host.Messages().front().text;
                ++analysed;
            }
        }
    }
    // The draws reach both sides of the rules.
    EXPECT_GT(refused, 20);
    EXPECT_GT(analysed, 20);
}

}  // namespace
}  // namespace kordel::test
