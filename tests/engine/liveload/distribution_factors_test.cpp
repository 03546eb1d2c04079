// The distribution-factor stage on hand-built designs: every cross-section type of both
// specifications against the AASHTO formulas written out again here, the skew corrections, the
// one-lane multiple presence, the single-lane check, continuous spans, user factors, one beam,
// the type names the stage writes, exterior girders beyond the limits of e and under wide
// sidewalks (the lever rule and the rigid section, never below 0), and the guards that keep the
// factors finite.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include "engine/liveload/aashto_distribution.h"
#include "engine/liveload/aashto_standard_distribution.h"
#include "test_support.h"

namespace kordel::test {
namespace {

// ---- The AASHTO formulas, written out from the tables ------------------------------------------
// AASHTO LRFD 6th ed. Tables 4.6.2.2.2b-1, 4.6.2.2.2d-1, 4.6.2.2.3a-1, 4.6.2.2.3b-1 and the
// lever rule; units as the tables mix them (S, L, W, de ft; b, d, ts in; I, J, Kg in^4).
namespace lrfd {
double MI1(double S, double L, double Kg, double ts) {
    return 0.06 + std::pow(S / 14.0, 0.4) * std::pow(S / L, 0.3) *
                      std::pow(Kg / (12.0 * L * std::pow(ts, 3)), 0.1);
}
double MI2(double S, double L, double Kg, double ts) {
    return 0.075 + std::pow(S / 9.5, 0.6) * std::pow(S / L, 0.2) *
                       std::pow(Kg / (12.0 * L * std::pow(ts, 3)), 0.1);
}
double VI1(double S) {
    return 0.36 + S / 25.0;
}
double VI2(double S) {
    return 0.2 + S / 12.0 - std::pow(S / 35.0, 2);
}
double MB1(double S, double d, double L) {
    return std::pow(S / 3.0, 0.35) * std::pow(S * d / (12.0 * L * L), 0.25);
}
double MB2(double S, double d, double L) {
    return std::pow(S / 6.3, 0.6) * std::pow(S * d / (12.0 * L * L), 0.125);
}
double VB1(double S, double d, double L) {
    return std::pow(S / 10.0, 0.6) * std::pow(d / (12.0 * L), 0.1);
}
double VB2(double S, double d, double L) {
    return std::pow(S / 7.4, 0.8) * std::pow(d / (12.0 * L), 0.1);
}
double MA1(double k, double b, double L, double IJ) {
    return k * std::sqrt(b / (33.3 * L)) * std::pow(IJ, 0.25);
}
double MA2(double k, double b, double L, double IJ) {
    return k * std::pow(b / 305.0, 0.6) * std::pow(b / (12.0 * L), 0.2) * std::pow(IJ, 0.06);
}
double VA1(double b, double L, double IJ) {
    return std::pow(b / (130.0 * L), 0.15) * std::pow(IJ, 0.05);
}
double VA2(double b, double L, double IJ) {
    return std::pow(b / 156.0, 0.4) * std::pow(b / (12.0 * L), 0.1) * std::pow(IJ, 0.05);
}
double SD(double S, double K, double W, double L, double NL) {
    const double C = std::min(K * W / L, K);
    const double D = C <= 5.0 ? 11.5 - NL + 1.4 * NL * std::pow(1.0 - 0.2 * C, 2) : 11.5 - NL;
    return S / D;
}
double LR(double S, double de) {  // exterior lever rule, lanes
    return S + de > 8.0 ? (S + de - 5.0) / S : (S + de - 2.0) / (2.0 * S);
}
}  // namespace lrfd

// ---- Hand-built designs with the example designs' sections and framing ------------------------

/// Example 1: PCI BT-72 girders at 9 ft under an 8-in composite deck, 105 ft span, 5 beams,
/// 3 lanes, LRFD (k). Ed / Eb set by hand to 0.8, and yb at mid-span to the section's 36.6 in:
/// eg = (72 - 36.6) + 8 / 2 = 39.4 in, n = 1.25, Kg = 1.25 (545894 + 767 x 39.4^2)
///    = 2170692.65 in^4; Kg / (12 L ts^3) = 2170692.65 / (12 x 105 x 512) = 3.3647.
void BuildIBeamBridge(CKordelDoc& d) {
    d.m_nSpecification = kSpecLrfd;
    d.m_nSpecEdition = 2;
    d.m_nAgency = 0;
    d.m_nDistFactorMode = kValueComputed;
    d.m_bCheckSingleLane = 0;
    d.m_bSkewAdjustMomentDf = 1;
    d.m_bContinuous = 0;
    d.m_nSpans = 1;
    d.m_nCurrentSpan = 1;
    d.m_adSpanLength[1] = 105.0;
    d.m_dDesignSpan = 105.0;
    d.m_nBeams = 5;
    d.m_nLanes = 3;
    d.m_dBeamSpacing = 9.0;
    d.m_dSkewAngle = 0.0;
    d.m_dDe = 1.5;
    d.m_dOverhang = 3.0;
    d.m_dBridgeWidth = 42.0;
    d.m_dCurbToCurb = 39.0;  // de of the lever rule: 3 - (42 - 39) / 2 = 1.5 ft
    d.m_nGirderLocation = 1;
    d.m_nSuperstructureType = kLrfdIBeamComposite;
    d.m_strSuperstructureType = "LRFD (k) I-Beam composite";
    d.m_bSufficientlyConnected = 0;
    d.m_bCompositeDeck = 1;
    d.m_dDeckThickness = 8.0;
    d.m_dHaunchThickness = 0.0;
    d.m_dOverlayThickness = 0.0;
    d.m_dWearingSurfaceThickness = 0.0;
    d.m_dSectionHeight = 72.0;
    d.m_dTopFlangeWidth = 42.0;
    d.m_dTopFlangeThickness = 2.5;
    d.m_dSectionIxx = 545894.0;
    d.m_dSectionArea = 767.0;
    d.m_dTorsionConstant = 1.0;
    d.m_adCentroidAtStation[kStationMidspan][kSectionCaseGirder] = 36.6;
    d.m_dDeckModularRatio = 0.8;
}
constexpr double kIBeamKg = 1.25 * (545894.0 + 767.0 * 39.4 * 39.4);  // in^4
/// The same girder without a composite deck: ts is the 2.5-in top flange, n = 1.0,
/// eg = 72 - 36.6 = 35.4 in, Kg = 545894 + 767 x 35.4^2 = 1507067.72 in^4.
constexpr double kIBeamBareKg = 545894.0 + 767.0 * 35.4 * 35.4;

/// Example 2: AASHTO BIII-48 boxes (b = 48 in, d = 39 in, I = 168367 in^4, J = 285854 in^4),
/// 7 beams at 4 ft, 2 lanes, 95 ft span, non-composite, sufficiently connected, LRFD (g);
/// de = -1.29 ft; de of the lever rule 2 - (28 - 25) / 2 = 0.5 ft.
void BuildAdjacentBoxBridge(CKordelDoc& d) {
    BuildIBeamBridge(d);
    d.m_adSpanLength[1] = d.m_dDesignSpan = 95.0;
    d.m_nBeams = 7;
    d.m_nLanes = 2;
    d.m_dBeamSpacing = 4.0;
    d.m_dDe = -1.29;
    d.m_dOverhang = 2.0;
    d.m_dBridgeWidth = 28.0;
    d.m_dCurbToCurb = 25.0;
    d.m_nSuperstructureType = kLrfdAdjacentBoxNonComposite;
    d.m_strSuperstructureType = "LRFD (g) Adj Box non-comp";
    d.m_bSufficientlyConnected = 1;
    d.m_bCompositeDeck = 0;
    d.m_dDeckThickness = 0.0;
    d.m_dSectionHeight = 39.0;
    d.m_dTopFlangeWidth = 48.0;
    d.m_dTopFlangeThickness = 5.5;
    d.m_dSectionIxx = 168367.0;
    d.m_dSectionArea = 813.0;
    d.m_dTorsionConstant = 285854.0;
    d.m_adCentroidAtStation[kStationMidspan][kSectionCaseGirder] = 19.29;
    d.m_dDeckModularRatio = 1.0;
}
constexpr double kBoxIJ = 168367.0 / 285854.0;
const double kBoxK7 = 2.5 * std::pow(7.0, -0.2);      // k of 7 beams = 1.7084
const double kBoxTorsionK = std::sqrt(1.2 * kBoxIJ);  // K = 0.8407

/// Spread boxes 48 in deep at 9 ft on an 80 ft span, 2 lanes, the I-beam bridge's deck and
/// curbs, LRFD (b).
void BuildSpreadBoxBridge(CKordelDoc& d) {
    BuildIBeamBridge(d);
    d.m_adSpanLength[1] = d.m_dDesignSpan = 80.0;
    d.m_nLanes = 2;
    d.m_nSuperstructureType = kLrfdSpreadBoxClosed;
    d.m_dSectionHeight = 48.0;
}

// ---- Every cross-section type
// --------------------------------------------------------------------

struct Expected {
    double moment, shear, fatigue;
    int leverFlags[3];  // moment, shear, fatigue
    int approx;         // m_bDfApprox
    int jLow;           // m_bDfJLow
};

struct TypeCase {
    const char* what;
    std::function<void(CKordelDoc&)> build;
    Expected expected;
};

class DistributionFactorsTest : public EngineTest {
  protected:
    DistributionFactorsTest() : doc(NewDoc()) {}

    void ExpectFactors(const char* what, const Expected& e) {
        SCOPED_TRACE(what);
        const double tol = 1e-9;
        // A simple span: every support region and support takes the span's factor.
        EXPECT_NEAR(doc->m_dDfMoment, e.moment, tol) << "moment";
        EXPECT_NEAR(doc->m_adDfMomentLeftRight[kDfLeft], e.moment, tol) << "moment, left";
        EXPECT_NEAR(doc->m_adDfMomentLeftRight[kDfRight], e.moment, tol) << "moment, right";
        EXPECT_NEAR(doc->m_dDfShear, e.shear, tol) << "shear";
        if (doc->DesignCode().IsLrfd()) {
            EXPECT_NEAR(doc->m_adDfShearAtBearing[1], e.shear, tol) << "shear, support 1";
            EXPECT_NEAR(doc->m_adDfShearAtBearing[2], e.shear, tol) << "shear, support 2";
        }
        EXPECT_NEAR(doc->m_dDfFatigue, e.fatigue, tol) << "fatigue";
        EXPECT_NEAR(doc->m_adDfFatigueLeftRight[kDfLeft], e.fatigue, tol) << "fatigue, left";
        EXPECT_NEAR(doc->m_adDfFatigueLeftRight[kDfRight], e.fatigue, tol) << "fatigue, right";
        for (int f = 0; f < kDfFamilyCount; ++f) {
            EXPECT_EQ(doc->m_anDfLeverRuleFlags[f], e.leverFlags[f]) << "lever-rule flag " << f;
        }
        EXPECT_EQ(doc->m_bDfApprox, e.approx) << "approximate K";
        EXPECT_EQ(doc->m_bDfJLow, e.jLow) << "J low";
    }

    void RunCases(const TypeCase* cases, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            doc = NewDoc();
            cases[i].build(*doc);
            doc->ComputeDistributionFactors();
            ExpectFactors(cases[i].what, cases[i].expected);
        }
        EXPECT_TRUE(host.Messages().empty());
    }

    std::unique_ptr<CKordelDoc> doc;
};

TEST_F(DistributionFactorsTest, LrfdIBeamsAndTheBeamsThatActLikeThem) {
    using namespace lrfd;
    const double S = 9.0, L = 105.0, Kg = kIBeamKg, ts = 8.0;
    // (10.5 - 5) / 9 = 0.6111. Two or more lanes by the lever rule: lane 2's truck 17 - 1.5
    // = 15.5 ft in, its wheels 12.5 and 18.5 ft in, past the next girder at 9 ft: two lanes give
    // the same 0.6111 with m 1.0 (three 0.85 x 0.6111); one lane loaded alone is the single-lane
    // check's, off here.
    const double LRx = LR(9.0, 1.5);
    const double eI = 0.77 + 1.5 / 9.1, eIV = 0.6 + 1.5 / 10.0;
    const double bareKg = kIBeamBareKg, bareTs = 2.5;  // non-composite: ts is the top flange
    // Channel and T-beams not connected: S / D with the preliminary K (J = 1.0 is not usable).
    const double sdChannel3 = SD(S, 2.2, 42.0, L, 3.0), sdTee2 = SD(S, 2.0, 42.0, L, 2.0);
    auto ibeam = [](int code, int location, int lanes, int composite, int connected) {
        return [=](CKordelDoc& d) {
            BuildIBeamBridge(d);
            d.m_nSuperstructureType = code;
            d.m_nGirderLocation = location;
            d.m_nLanes = lanes;
            d.m_bCompositeDeck = composite;
            d.m_dDeckModularRatio = composite ? 0.8 : 1.0;
            d.m_bSufficientlyConnected = connected;
        };
    };
    const TypeCase cases[] = {
        {"(k) interior, 3 lanes: MI2, VI2, MI1 / 1.2",
         ibeam(7, 1, 3, 1, 0),
         {MI2(S, L, Kg, ts), VI2(S), MI1(S, L, Kg, ts) / 1.2, {0, 0, 0}, 1, 0}},
        {"(k) interior, 1 lane: MI1, VI1",
         ibeam(7, 1, 1, 1, 0),
         {MI1(S, L, Kg, ts), VI1(S), MI1(S, L, Kg, ts) / 1.2, {0, 0, 0}, 1, 0}},
        {"(k) exterior, 3 lanes: eI MI2, eIV VI2, lever-rule fatigue",
         ibeam(7, 2, 3, 1, 0),
         {eI * MI2(S, L, Kg, ts), eIV * VI2(S), LRx, {0, 0, 1}, 1, 0}},
        {"(k) exterior, 1 lane: lever rule x 1.2, fatigue without",
         ibeam(7, 2, 1, 1, 0),
         {1.2 * LRx, 1.2 * LRx, LRx, {1, 1, 1}, 1, 0}},
        {"code 12 on a composite deck is (k)",
         ibeam(12, 1, 3, 1, 0),
         {MI2(S, L, Kg, ts), VI2(S), MI1(S, L, Kg, ts) / 1.2, {0, 0, 0}, 1, 0}},
        {"(j) connected, interior, 2 lanes: MI2 with the bare girder's Kg",
         ibeam(6, 1, 2, 0, 1),
         {MI2(S, L, bareKg, bareTs), VI2(S), MI1(S, L, bareKg, bareTs) / 1.2, {0, 0, 0}, 1, 0}},
        {"(j) not connected, interior: S / D, K = 2.0, lever-rule shear",
         ibeam(6, 1, 2, 0, 0),
         {sdTee2, LRx, sdTee2 / 1.2, {0, 1, 0}, 1, 1}},
        {"(i) connected, exterior, 2 lanes: eI MI2, eIV VI2",
         ibeam(5, 2, 2, 0, 1),
         {eI * MI2(S, L, bareKg, bareTs), eIV * VI2(S), LRx, {0, 0, 1}, 1, 0}},
        {"(i) not connected, exterior, 2 lanes: lever rule, fatigue one truck",
         ibeam(5, 2, 2, 0, 0),
         {LRx, LRx, LRx, {1, 1, 1}, 1, 0}},
        {"(h) interior, 3 lanes: S / D, K = 2.2",
         ibeam(4, 1, 3, 1, 0),
         {sdChannel3, LRx, sdChannel3 / 1.2, {0, 1, 0}, 1, 1}},
        {"(h) exterior, 3 lanes: lever rule, fatigue the one truck's",
         ibeam(4, 2, 3, 1, 0),
         {LRx, LRx, LRx, {1, 1, 1}, 1, 0}},
        {"(h) exterior, 1 lane: the fatigue factor is the bare lever rule",
         ibeam(4, 2, 1, 1, 0),
         {1.2 * LRx, 1.2 * LRx, LRx, {1, 1, 1}, 1, 0}},
    };
    RunCases(cases, std::size(cases));
}

TEST_F(DistributionFactorsTest, LrfdSpreadBoxes) {
    using namespace lrfd;
    const double d = 48.0, L = 80.0;
    const double LRx = LR(9.0, 1.5);
    const double eB = 0.97 + 1.5 / 28.5, eBV = 0.8 + 1.5 / 10.0;
    auto box = [](int code, int location, int lanes, double S) {
        return [=](CKordelDoc& design) {
            BuildSpreadBoxBridge(design);
            design.m_nSuperstructureType = code;
            design.m_nGirderLocation = location;
            design.m_nLanes = lanes;
            design.m_dBeamSpacing = S;
        };
    };
    // S = 18.01 ft: one truck (18.01 + 1.5 - 5) / 18.01 = 0.80566, the fatigue truck's. Two
    // lanes add lane 2's outer wheel, 14 - 1.5 = 12.5 ft in: 0.5 x 5.51 / 18.01 = 0.15297,
    // 0.95863 in all with m 1.0. (One lane loaded alone, 1.2 x 0.80566 = 0.96680, is the
    // single-lane check's, off here.)
    const double LRwide = LR(18.01, 1.5);
    const double LRwideLanes = LRwide + 0.5 * 5.51 / 18.01;
    const TypeCase cases[] = {
        {"(b) interior, 2 lanes: MB2, VB2, MB1 / 1.2",
         box(0, 1, 2, 9.0),
         {MB2(9, d, L), VB2(9, d, L), MB1(9, d, L) / 1.2, {0, 0, 0}, 1, 0}},
        {"(c) interior, 1 lane: MB1, VB1",
         box(1, 1, 1, 9.0),
         {MB1(9, d, L), VB1(9, d, L), MB1(9, d, L) / 1.2, {0, 0, 0}, 1, 0}},
        {"(b) exterior, 2 lanes: eB MB2, eBV VB2",
         box(0, 2, 2, 9.0),
         {eB * MB2(9, d, L), eBV * VB2(9, d, L), LRx, {0, 0, 1}, 1, 0}},
        {"(c) exterior, 1 lane: lever rule x 1.2",
         box(1, 2, 1, 9.0),
         {1.2 * LRx, 1.2 * LRx, LRx, {1, 1, 1}, 1, 0}},
        {"(b) interior, S = 18.0 ft exactly: still the formulas",
         box(0, 1, 2, 18.0),
         {MB2(18, d, L), VB2(18, d, L), MB1(18, d, L) / 1.2, {0, 0, 0}, 1, 0}},
        {"(b) interior, S = 18.01 ft: lever rule; fatigue MB1 / 1.2 still",
         box(0, 1, 2, 18.01),
         {LRwideLanes, LRwideLanes, MB1(18.01, d, L) / 1.2, {1, 1, 0}, 1, 0}},
        {"(b) exterior, 2 lanes, S = 18.01 ft: lever rule",
         box(0, 2, 2, 18.01),
         {LRwideLanes, LRwideLanes, LRwide, {1, 1, 1}, 1, 0}},
    };
    RunCases(cases, std::size(cases));
}

TEST_F(DistributionFactorsTest, LrfdAdjacentBoxesAndRectangularBeams) {
    using namespace lrfd;
    const double b = 48.0, L = 95.0, S = 4.0, W = 28.0, k = kBoxK7, IJ = kBoxIJ;
    // de = -1.29 ft: eA1 = 1.125 - 0.043 = 1.082; eA2 = 1.04 - 0.0516 = 0.9884 -> 1.0;
    // eAV1 = 1.25 - 0.0645 = 1.1855; eAV2 = 1 + ((4 - 1.29 - 2) / 40)^0.5 = 1.13323.
    const double eA1 = 1.082, eA2 = 1.0, eAV1 = 1.1855, eAV2 = 1.0 + std::sqrt(0.71 / 40.0);
    const double K = kBoxTorsionK;
    auto adjacent = [](int code, int location, int lanes, int connected, int edition) {
        return [=](CKordelDoc& d) {
            BuildAdjacentBoxBridge(d);
            d.m_nSuperstructureType = code;
            d.m_nGirderLocation = location;
            d.m_nLanes = lanes;
            d.m_bSufficientlyConnected = connected;
            d.m_nSpecEdition = edition;
            if (code == kLrfdAdjacentBoxComposite) {
                d.m_bCompositeDeck = 1;
                d.m_dDeckThickness = 5.0;
            }
        };
    };
    auto voidedWithLowJ = [](CKordelDoc& d) {
        BuildAdjacentBoxBridge(d);
        d.m_nSuperstructureType = kLrfdVoidedRectangular;
        d.m_bSufficientlyConnected = 0;
        d.m_dTorsionConstant = 0.5;
    };
    // A J of 1.0 in^4 or less is none: shear takes I / J from the preliminary K, as K does.
    const double lowIJ = IOverJFromK(0.8);
    auto wideBoxes = [](CKordelDoc& d) {
        BuildAdjacentBoxBridge(d);
        d.m_dTopFlangeWidth = 60.0;  // b / 48 = 1.25
    };
    const TypeCase cases[] = {
        {"(g) connected, interior, 2 lanes: MA2, VA2 x b/48",
         adjacent(3, 1, 2, 1, 2),
         {MA2(k, b, L, IJ), VA2(b, L, IJ) * 1.0, MA1(k, b, L, IJ) / 1.2, {0, 0, 0}, 0, 0}},
        {"(g) connected, interior, 2 lanes, b = 60 in: VA2 x 1.25",
         wideBoxes,
         {MA2(k, 60, L, IJ), VA2(60, L, IJ) * 1.25, MA1(k, 60, L, IJ) / 1.2, {0, 0, 0}, 0, 0}},
        {"(g) connected, exterior, 2 lanes: eA2 MA2, eAV2 VA2",
         adjacent(3, 2, 2, 1, 2),
         {eA2 * MA2(k, b, L, IJ),
          eAV2 * VA2(b, L, IJ),
          eA1 * MA1(k, b, L, IJ) / 1.2,
          {0, 0, 0},
          0,
          0}},
        {"(g) connected, exterior, 1 lane: eA1 MA1, eAV1 VA1",
         adjacent(3, 2, 1, 1, 2),
         {eA1 * MA1(k, b, L, IJ),
          eAV1 * VA1(b, L, IJ),
          eA1 * MA1(k, b, L, IJ) / 1.2,
          {0, 0, 0},
          0,
          0}},
        {"(g) not connected, 6th edition: S / D with K from J",
         adjacent(3, 1, 2, 0, 2),
         {SD(S, K, W, L, 2), VA2(b, L, IJ), SD(S, K, W, L, 2) / 1.2, {0, 0, 0}, 0, 0}},
        {"(g) not connected, 7th edition: the unit form",
         adjacent(3, 1, 2, 0, 4),
         {MA2(k, b, L, IJ), VA2(b, L, IJ), MA1(k, b, L, IJ) / 1.2, {0, 0, 0}, 0, 0}},
        {"(g) not connected, exterior, 1 lane: eA1 x S / D",
         adjacent(3, 2, 1, 0, 2),
         {eA1 * SD(S, K, W, L, 1),
          eAV1 * VA1(b, L, IJ),
          eA1 * SD(S, K, W, L, 1) / 1.2,
          {0, 0, 0},
          0,
          0}},
        {"(f) composite, interior, 1 lane: MA1, VA1; no K",
         adjacent(2, 1, 1, 0, 2),
         {MA1(k, b, L, IJ), VA1(b, L, IJ), MA1(k, b, L, IJ) / 1.2, {0, 0, 0}, 1, 0}},
        {"(g) circular voids, J = 0.5: S / D with K = 0.8, and I / J from it in shear",
         voidedWithLowJ,
         {SD(S, 0.8, W, L, 2), VA2(b, L, lowIJ), SD(S, 0.8, W, L, 2) / 1.2, {0, 0, 0}, 1, 1}},
        {"(g) solid, connected, exterior, 2 lanes",
         adjacent(9, 2, 2, 1, 2),
         {eA2 * MA2(k, b, L, IJ),
          eAV2 * VA2(b, L, IJ),
          eA1 * MA1(k, b, L, IJ) / 1.2,
          {0, 0, 0},
          0,
          0}},
        {"code 12 on a non-composite deck, 7th edition, not connected: still S / D",
         adjacent(12, 1, 2, 0, 4),
         {SD(S, K, W, L, 2), VA2(b, L, IJ), SD(S, K, W, L, 2) / 1.2, {0, 0, 0}, 0, 0}},
    };
    RunCases(cases, std::size(cases));
}

TEST_F(DistributionFactorsTest, StandardSpecificationsTypes) {
    const double LRx = lrfd::LR(9.0, 1.5);  // 0.6111
    auto standard = [](void (*build)(CKordelDoc&), int code, int location, int lanes) {
        return [=](CKordelDoc& d) {
            build(d);
            d.m_nSpecification = kSpecStandard;
            d.m_nSuperstructureType = code;
            d.m_nGirderLocation = location;
            d.m_nLanes = lanes;
        };
    };
    auto wideSpacing = [](CKordelDoc& d) {
        BuildIBeamBridge(d);
        d.m_nSpecification = kSpecStandard;
        d.m_nSuperstructureType = kStdGirder;
        d.m_nLanes = 2;
        d.m_dBeamSpacing = 14.0;
    };
    auto channelLowJ = [](CKordelDoc& d) {
        BuildAdjacentBoxBridge(d);
        d.m_nSpecification = kSpecStandard;
        d.m_nSuperstructureType = kStdMultiBeamChannel;
        d.m_dTorsionConstant = 1.0;
    };
    // Box beams of example 2: K = 0.8407, W / L = 28 / 95 < 1: C = 0.2948 K = 0.2478;
    // D = 4.75 + 1.4 (1 - 0.2 C)^2; the fraction (48/12) / D x 0.5.
    const double Cbox = 28.0 / 95.0 * kBoxTorsionK;
    const double box = 4.0 / (4.75 + 1.4 * std::pow(1.0 - 0.2 * Cbox, 2)) * 0.5;
    const double Cch = 28.0 / 95.0 * 2.2;  // channel, preliminary K = 2.2
    const double channel = 4.0 / (4.75 + 1.4 * std::pow(1.0 - 0.2 * Cch, 2)) * 0.5;
    const double Cother = 28.0 / 95.0;  // K = 1.0 whatever J
    const double other = 4.0 / (4.75 + 1.4 * std::pow(1.0 - 0.2 * Cother, 2)) * 0.5;
    // Spread boxes, 5 beams at 9 ft, curb to curb 39 ft, 2 lanes, L = 80 ft:
    // k = 0.07 x 39 - 2 (0.2 - 0.26) - 0.2 x 5 - 0.12 = 1.73; (4/5 + 1.73 x 9/80) x 0.5.
    const double spread = (0.8 + 1.73 * 9.0 / 80.0) * 0.5;
    const TypeCase cases[] = {
        {"girders, interior, 3 lanes: S / 5.5 x 0.5",
         standard(BuildIBeamBridge, 0, 1, 3),
         {9.0 / 11.0, 9.0 / 11.0, 9.0 / 11.0, {0, 0, 0}, 1, 0}},
        {"girders, interior, 1 lane: S / 7.0 x 0.5",
         standard(BuildIBeamBridge, 0, 1, 1),
         {9.0 / 14.0, 9.0 / 14.0, 9.0 / 14.0, {0, 0, 0}, 1, 0}},
        {"girders, exterior: the lever rule for every family",
         standard(BuildIBeamBridge, 0, 2, 3),
         {LRx, LRx, LRx, {1, 0, 1}, 1, 0}},
        {"girders, interior, S = 14 ft, 2 lanes: 0.5 (1 + 10/14 + 8/14 + 4/14)",
         wideSpacing,
         {18.0 / 14.0, 18.0 / 14.0, 18.0 / 14.0, {1, 0, 1}, 1, 0}},
        {"code 12 on a composite deck: girders",
         standard(BuildIBeamBridge, 12, 1, 3),
         {9.0 / 11.0, 9.0 / 11.0, 9.0 / 11.0, {0, 0, 0}, 1, 0}},
        {"multi-beam box beams, K from J",
         standard(BuildAdjacentBoxBridge, 3, 1, 2),
         {box, box, box, {0, 0, 0}, 0, 0}},
        {"multi-beam box beams, exterior: the location plays no part",
         standard(BuildAdjacentBoxBridge, 3, 2, 2),
         {box, box, box, {0, 0, 0}, 0, 0}},
        {"multi-beam channels, J = 1.0: K = 2.2",
         channelLowJ,
         {channel, channel, channel, {0, 0, 0}, 1, 0}},
        {"code 12 on a non-composite deck: K = 1.0 whatever J",
         standard(BuildAdjacentBoxBridge, 12, 1, 2),
         {other, other, other, {0, 0, 0}, 1, 0}},
        {"spread boxes, interior",
         standard(BuildSpreadBoxBridge, 5, 1, 2),
         {spread, spread, spread, {0, 0, 0}, 1, 0}},
        {"spread boxes, exterior: lever rule 0.6111 above NL / NB = 0.4",
         standard(BuildSpreadBoxBridge, 5, 2, 2),
         {LRx, LRx, LRx, {1, 0, 1}, 1, 0}},
    };
    RunCases(cases, std::size(cases));
}

TEST_F(DistributionFactorsTest, LrfdTermsForTheReport) {
    BuildIBeamBridge(*doc);
    doc->ComputeDistributionFactors();
    EXPECT_NEAR(doc->m_adDfKgTerms[kDfEg], 39.4, 1e-9);  // (72 - 36.6) + 8 / 2
    EXPECT_NEAR(doc->m_adDfKgTerms[kDfN], 1.25, 1e-12);  // 1 / 0.8
    EXPECT_NEAR(doc->m_adDfKgTerms[kDfKg], 2170692.65, 0.01);
    EXPECT_NEAR(doc->m_dDfAdjacentBoxK, 2.5 * std::pow(5.0, -0.2), 1e-12);  // 1.8114
    EXPECT_EQ(doc->m_adDfWork[kDfWorkMomentE], 0.0);  // an interior girder writes no e

    doc->m_nGirderLocation = 2;
    doc->ComputeDistributionFactors();
    EXPECT_NEAR(doc->m_adDfWork[kDfWorkMomentE], 0.77 + 1.5 / 9.1, 1e-12);
    EXPECT_NEAR(doc->m_adDfWork[kDfWorkShearE], 0.75, 1e-12);

    // S / D of example 2 not connected: C and D of the current span, K from J.
    doc = NewDoc();
    BuildAdjacentBoxBridge(*doc);
    doc->m_bSufficientlyConnected = 0;
    doc->ComputeDistributionFactors();
    const double C = kBoxTorsionK * 28.0 / 95.0;
    EXPECT_NEAR(doc->m_dDfK, kBoxTorsionK, 1e-12);
    EXPECT_NEAR(doc->m_adDfBoxKC[kDfBoxC], C, 1e-12);
    EXPECT_NEAR(doc->m_adDfBoxKC[kDfBoxD], 9.5 + 2.8 * std::pow(1.0 - 0.2 * C, 2), 1e-12);
}

TEST_F(DistributionFactorsTest, StandardTermsForTheReport) {
    BuildSpreadBoxBridge(*doc);
    doc->m_nSpecification = kSpecStandard;
    doc->m_nSuperstructureType = kStdSpreadBox;
    doc->m_nBeams = 3;
    doc->m_dBeamSpacing = 6.0;
    doc->m_dCurbToCurb = 30.0;
    doc->ComputeDistributionFactors();
    // Nb = 3, S = 6 ft, curb to curb 30 ft, 2 lanes, L = 80 ft: NB = 4, S' = 6.57, W' = 32,
    // k = 1.44, factor 0.5591.
    EXPECT_EQ(doc->m_adDfStandardTerms[kDfStdBeams], 4.0);
    EXPECT_EQ(doc->m_adDfStandardTerms[kDfStdWidth], 32.0);
    EXPECT_EQ(doc->m_adDfStandardTerms[kDfStdSpacing], 6.57);
    EXPECT_NEAR(doc->m_dDfK, 1.44, 1e-12);
    EXPECT_NEAR(doc->m_dDfMoment, 0.5591, 5e-5);
    EXPECT_EQ(doc->m_dDfWork2, 2.0);

    // Exterior with NL / NB above the lever rule: 3 lanes on NB = 4 gives 0.75 against
    // (6 + 1.5 - 2) / 12 = 0.4583; the flag stays set.
    doc->m_nGirderLocation = 2;
    doc->m_nLanes = 3;
    doc->ComputeDistributionFactors();
    EXPECT_EQ(doc->m_dDfMoment, 0.75);
    EXPECT_EQ(doc->m_anDfLeverRuleFlags[kDfFamilyMoment], 1);
    EXPECT_EQ(doc->m_anDfLeverRuleFlags[kDfFamilyFatigue], 1);

    // Multi-beam: D, C and S' = b / 12, J = 0.5 giving the preliminary K of a box.
    doc = NewDoc();
    BuildAdjacentBoxBridge(*doc);
    doc->m_nSpecification = kSpecStandard;
    doc->m_dTorsionConstant = 0.5;
    doc->m_dBridgeWidth = 40.0;
    doc->m_adSpanLength[1] = doc->m_dDesignSpan = 60.0;
    doc->ComputeDistributionFactors();
    // K = 1.0, C = 0.6667, D = 5.8016, factor 0.3447.
    EXPECT_EQ(doc->m_dDfK, 1.0);
    EXPECT_EQ(doc->m_bDfApprox, 1);
    EXPECT_EQ(doc->m_bDfJLow, 0);  // the Standard rules leave the flag alone
    EXPECT_NEAR(doc->m_adDfChannelTerms[kDfChannelC], 0.6667, 5e-5);
    EXPECT_NEAR(doc->m_adDfChannelTerms[kDfChannelD], 5.8016, 5e-5);
    EXPECT_EQ(doc->m_adDfStandardTerms[kDfStdSpacing], 4.0);
    EXPECT_NEAR(doc->m_dDfMoment, 0.3447, 5e-5);
}

// ---- Skew corrections ------------------------------------------------------------------------

// I-beams of example 1, interior, 3 lanes; Kg / (12 L ts^3) = 3.3647, S / L = 9 / 105:
// c1 = 0.25 x 3.3647^0.25 x (9/105)^0.5 = 0.0991 from 30 degrees on;
// CFm = 1 - c1 tan^1.5; CFv = 1 + 0.2 (1 / 3.3647)^0.3 tan.
TEST_F(DistributionFactorsTest, IBeamSkewAcrossAngles) {
    struct Case {
        double degrees, c1, CFm, CFv;
    };
    const Case cases[] = {
        {0.0, 0.0, 1.0, 1.0},            // no skew
        {25.0, 0.0, 1.0, 1.0648},        // below 30: shear only
        {30.0, 0.0991, 0.9565, 1.0802},  // tan = 0.5774
        {45.0, 0.0991, 0.9009, 1.1390},  // tan = 1
        {60.0, 0.0991, 0.7740, 1.2407},  // tan = 1.7321
        {70.0, 0.0991, 0.7740, 1.2407},  // taken as 60
    };
    const double MI2 = lrfd::MI2(9, 105, kIBeamKg, 8), VI2 = lrfd::VI2(9);
    const double fatigue = lrfd::MI1(9, 105, kIBeamKg, 8) / 1.2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        for (int agency : {0, 1}) {
            SCOPED_TRACE(agency == 1 ? "Caltrans" : "no agency");
            doc = NewDoc();
            BuildIBeamBridge(*doc);
            doc->m_dSkewAngle = c.degrees;
            doc->m_nAgency = agency;
            doc->ComputeDistributionFactors();
            // The agency keeps every moment factor unreduced; shear is corrected as ever.
            const double CFm = agency == 1 ? 1.0 : c.CFm;
            EXPECT_NEAR(doc->m_adSkewCorrection[kSkewC1], c.c1, 5e-5);
            EXPECT_NEAR(doc->m_adSkewCorrection[kSkewCFm], CFm, 5e-5);
            EXPECT_NEAR(doc->m_adSkewCorrection[kSkewCFv], c.CFv, 5e-5);
            const double cfm = doc->m_adSkewCorrection[kSkewCFm];
            const double cfv = doc->m_adSkewCorrection[kSkewCFv];
            EXPECT_NEAR(doc->m_dDfMoment, MI2 * cfm, 1e-12);
            EXPECT_NEAR(doc->m_adDfMomentLeftRight[kDfRight], MI2 * cfm, 1e-12);
            EXPECT_NEAR(doc->m_dDfFatigue, fatigue * cfm, 1e-12);
            EXPECT_NEAR(doc->m_adDfFatigueLeftRight[kDfLeft], fatigue * cfm, 1e-12);
            EXPECT_NEAR(doc->m_dDfShear, VI2 * cfv, 1e-12);
            EXPECT_NEAR(doc->m_adDfShearAtBearing[2], VI2 * cfv, 1e-12);
        }
    }
}

TEST_F(DistributionFactorsTest, SkewCorrectionOfBoxesAndItsOptions) {
    struct Case {
        const char* what;
        std::function<void(CKordelDoc&)> build;
        double CFm, c1, CFv;
    };
    // 45 degrees: tan = 1. Spread box S = 9, d = 48, L = 80: CFm = 1.05 - 0.25 = 0.8,
    // CFv = 1 + sqrt(80 x 48 / 12) / 54 = 1.33127. Adjacent box d = 39, L = 95:
    // CFv = 1 + 12 x 95 / (90 x 39) = 1.32479.
    const Case cases[] = {
        {"spread box", [](CKordelDoc& d) { BuildSpreadBoxBridge(d); }, 0.8, 0.0, 1.331269},
        {"adjacent box", [](CKordelDoc& d) { BuildAdjacentBoxBridge(d); }, 0.8, 0.0, 1.324786},
        {"adjacent box, moment skew option off",
         [](CKordelDoc& d) {
             BuildAdjacentBoxBridge(d);
             d.m_bSkewAdjustMomentDf = 0;
         },
         1.0, 0.0, 1.324786},
        {"I-beam, moment skew option off: c1 is still stored",
         [](CKordelDoc& d) {
             BuildIBeamBridge(d);
             d.m_bSkewAdjustMomentDf = 0;
         },
         1.0, 0.099130, 1.138977},
        {"a skew of -45 degrees is the same skew",
         [](CKordelDoc& d) {
             BuildIBeamBridge(d);
             d.m_dSkewAngle = -45.0;
         },
         0.900870, 0.099130, 1.138977},
        {"channels on a composite deck: no skew correction",
         [](CKordelDoc& d) {
             BuildIBeamBridge(d);
             d.m_nSuperstructureType = kLrfdChannelComposite;
         },
         1.0, 0.0, 1.0},
        {"T-beams not connected: no skew correction",
         [](CKordelDoc& d) {
             BuildIBeamBridge(d);
             d.m_nSuperstructureType = kLrfdTeeBeamNonComposite;
             d.m_bCompositeDeck = 0;
         },
         1.0, 0.0, 1.0},
        {"Standard Specifications: no skew correction",
         [](CKordelDoc& d) {
             BuildIBeamBridge(d);
             d.m_nSpecification = kSpecStandard;
         },
         1.0, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc = NewDoc();
        c.build(*doc);
        if (doc->m_dSkewAngle == 0.0) doc->m_dSkewAngle = 45.0;
        doc->ComputeDistributionFactors();
        EXPECT_NEAR(doc->m_adSkewCorrection[kSkewCFm], c.CFm, 1e-6);
        EXPECT_NEAR(doc->m_adSkewCorrection[kSkewC1], c.c1, 1e-6);
        EXPECT_NEAR(doc->m_adSkewCorrection[kSkewCFv], c.CFv, 1e-6);
    }

    // The correction applies to lever-rule values too, before the one-lane factor 1.2:
    // exterior I-beam, one lane, 45 degrees: moment 1.2 x LR x CFm, fatigue LR x CFm.
    doc = NewDoc();
    BuildIBeamBridge(*doc);
    doc->m_nGirderLocation = 2;
    doc->m_nLanes = 1;
    doc->m_dSkewAngle = 45.0;
    doc->ComputeDistributionFactors();
    const double LRx = lrfd::LR(9.0, 1.5);
    EXPECT_NEAR(doc->m_dDfMoment, 1.2 * LRx * 0.900870, 1e-6);
    EXPECT_NEAR(doc->m_dDfShear, 1.2 * LRx * 1.138977, 1e-6);
    EXPECT_NEAR(doc->m_dDfFatigue, LRx * 0.900870, 1e-6);
}

// ---- Span lengths of continuous girders
// ----------------------------------------------------------

TEST_F(DistributionFactorsTest, ContinuousSpansGiveEachRegionItsLength) {
    // Spread boxes on spans of 100, 120 and 100 ft: moment MB2(L), shear VB2(L), fatigue
    // MB1(L) / 1.2. Support lengths: 100, (100 + 120) / 2 = 110, 110, 100.
    struct Case {
        int span;
        double L0, left, right;
    };
    const Case cases[] = {{1, 100, 100, 110}, {2, 120, 110, 110}, {3, 100, 110, 100}};
    const double supports[] = {0, 100, 110, 110, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        doc = NewDoc();
        BuildSpreadBoxBridge(*doc);
        doc->m_bContinuous = 1;
        doc->m_nSpans = 3;
        doc->m_adSpanLength[1] = 100;
        doc->m_adSpanLength[2] = 120;
        doc->m_adSpanLength[3] = 100;
        doc->m_dDesignSpan = 999;  // not read by the LRFD formulas of a continuous girder
        doc->m_nCurrentSpan = c.span;
        doc->ComputeDistributionFactors();
        EXPECT_NEAR(doc->m_dDfMoment, lrfd::MB2(9, 48, c.L0), 1e-12);
        EXPECT_NEAR(doc->m_adDfMomentLeftRight[kDfLeft], lrfd::MB2(9, 48, c.left), 1e-12);
        EXPECT_NEAR(doc->m_adDfMomentLeftRight[kDfRight], lrfd::MB2(9, 48, c.right), 1e-12);
        EXPECT_NEAR(doc->m_dDfFatigue, lrfd::MB1(9, 48, c.L0) / 1.2, 1e-12);
        EXPECT_NEAR(doc->m_adDfFatigueLeftRight[kDfRight], lrfd::MB1(9, 48, c.right) / 1.2, 1e-12);
        EXPECT_NEAR(doc->m_dDfShear, lrfd::VB2(9, 48, c.L0), 1e-12);
        for (int j = 1; j <= 4; ++j) {
            EXPECT_NEAR(doc->m_adDfShearAtBearing[j], lrfd::VB2(9, 48, supports[j]), 1e-12)
                << "support " << j;
        }
    }

    // A continuous Standard design uses the design span for every factor.
    doc->m_nSpecification = kSpecStandard;
    doc->m_nSuperstructureType = kStdSpreadBox;
    doc->m_dDesignSpan = 80.0;
    doc->ComputeDistributionFactors();
    const double spread = (0.8 + 1.73 * 9.0 / 80.0) * 0.5;
    EXPECT_NEAR(doc->m_dDfMoment, spread, 1e-12);
    EXPECT_NEAR(doc->m_adDfMomentLeftRight[kDfLeft], spread, 1e-12);
    EXPECT_NEAR(doc->m_adDfMomentLeftRight[kDfRight], spread, 1e-12);
}

// ---- One beam, user factors, type names
// ----------------------------------------------------------

TEST_F(DistributionFactorsTest, OneBeamCarriesTheWholeLaneWhateverElse) {
    for (int spec : {kSpecLrfd, kSpecStandard}) {
        for (int mode : {kValueComputed, kValueSpecified}) {
            doc = NewDoc();
            BuildIBeamBridge(*doc);
            doc->m_nSpecification = spec;
            doc->m_nDistFactorMode = mode;
            doc->m_dUserDfMoment = doc->m_dUserDfShear = doc->m_dUserDfFatigue = 0.4;
            doc->m_nBeams = 1;
            doc->m_bContinuous = 1;
            doc->m_nSpans = 3;
            doc->m_adSpanLength[2] = doc->m_adSpanLength[3] = 100.0;
            doc->m_bCheckSingleLane = 1;
            doc->ComputeDistributionFactors();
            SCOPED_TRACE(spec * 10 + mode);
            EXPECT_EQ(doc->m_dDfMoment, 1.0);
            EXPECT_EQ(doc->m_adDfMomentLeftRight[kDfLeft], 1.0);
            EXPECT_EQ(doc->m_adDfMomentLeftRight[kDfRight], 1.0);
            EXPECT_EQ(doc->m_dDfShear, 1.0);
            for (int j = 1; j <= 4; ++j) EXPECT_EQ(doc->m_adDfShearAtBearing[j], 1.0) << j;
            EXPECT_EQ(doc->m_dDfFatigue, 1.0);
            EXPECT_EQ(doc->m_adDfFatigueLeftRight[kDfRight], 1.0);
            EXPECT_EQ(doc->m_strSuperstructureType, "LRFD (k) I-Beam composite");  // kept
        }
    }
}

TEST_F(DistributionFactorsTest, UserFactorsOnEverySupportOfAContinuousGirder) {
    BuildIBeamBridge(*doc);
    doc->m_nDistFactorMode = kValueSpecified;
    doc->m_dUserDfMoment = 0.71;
    doc->m_dUserDfShear = 0.82;
    doc->m_dUserDfFatigue = 0.43;
    doc->m_bContinuous = 1;
    doc->m_nSpans = 3;
    doc->m_dSkewAngle = 45.0;  // no skew correction on typed factors
    doc->m_nLanes = 1;         // and no multiple presence
    doc->ComputeDistributionFactors();
    EXPECT_EQ(doc->m_dDfMoment, 0.71);
    EXPECT_EQ(doc->m_adDfMomentLeftRight[kDfLeft], 0.71);
    EXPECT_EQ(doc->m_adDfMomentLeftRight[kDfRight], 0.71);
    EXPECT_EQ(doc->m_dDfShear, 0.82);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(doc->m_adDfShearAtBearing[j], 0.82) << j;
    EXPECT_EQ(doc->m_dDfFatigue, 0.43);
    EXPECT_EQ(doc->m_adDfFatigueLeftRight[kDfLeft], 0.43);
    EXPECT_EQ(doc->m_adSkewCorrection[kSkewCFv], 1.0);
    EXPECT_EQ(doc->m_anDfLeverRuleFlags[kDfFamilyMoment], 0);
    EXPECT_TRUE(host.Messages().empty());
}

// The stage rewrites m_strSuperstructureType. The example designs carry the names of an older
// list ("LRFD (k) I-Beam composite"); the first analysis puts the current name in.
TEST_F(DistributionFactorsTest, TypeNameWrittenByTheStage) {
    struct Case {
        int spec, mode, code, composite;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        // Examples 1, 3 and 4 (type 7) and example 2 (type 3), factors computed.
        {kSpecLrfd, kValueComputed, 7, 1, "LRFD (k) I-Beam composite", "LRFD(k) I-Beam comp"},
        {kSpecLrfd, kValueComputed, 3, 0, "LRFD (g) Adj Box non-comp", "LRFD(g) Adj Box non-comp"},
        // The same with typed factors: the user-factor names.
        {kSpecLrfd, kValueSpecified, 7, 1, "LRFD (k) I-Beam composite", "LRFD(k) I-Beam comp"},
        {kSpecLrfd, kValueSpecified, 3, 0, "LRFD (g) Adj Box non-comp",
         "LRFD(g) Adj Box non-comp - cellular"},
        // Every other LRFD code, computed.
        {kSpecLrfd, kValueComputed, 0, 1, "", "LRFD(b) Spread Box closed"},
        {kSpecLrfd, kValueComputed, 1, 1, "", "LRFD(c) Spead Box open"},
        {kSpecLrfd, kValueComputed, 2, 1, "", "LRFD(f) Adj Box comp"},
        {kSpecLrfd, kValueComputed, 4, 1, "", "LRFD(h) Channel comp"},
        {kSpecLrfd, kValueComputed, 5, 0, "", "LRFD(i) Channel non-comp"},
        {kSpecLrfd, kValueComputed, 6, 0, "", "LRFD(j) T-Beam non-comp"},
        {kSpecLrfd, kValueComputed, 8, 0, "", "LRFD(g) Rectangular Beam with circular voids"},
        {kSpecLrfd, kValueComputed, 9, 0, "", "LRFD(g) Nonvoided Rectangular beam"},
        {kSpecLrfd, kValueComputed, 99, 1, "", "LRFD(k) I-Beam comp"},
        {kSpecLrfd, kValueComputed, 99, 0, "", "LRFD(g) Adj Box non-comp - cellular"},
        // Typed factors: the names that differ from the computed ones.
        {kSpecLrfd, kValueSpecified, 8, 0, "", "LRFD(g) Adj Box non-comp - circ voids"},
        {kSpecLrfd, kValueSpecified, 9, 0, "", "LRFD(g) Adj Box non-comp - solid"},
        {kSpecLrfd, kValueSpecified, 99, 0, "", "LRFD(k) I-Beam comp"},
        // Standard Specifications.
        {kSpecStandard, kValueComputed, 0, 1, "", "Std I-Beam"},
        {kSpecStandard, kValueComputed, 1, 0, "", "Std MultBm:non-void rect"},
        {kSpecStandard, kValueComputed, 2, 0, "", "Std MultBm:rect circ voids"},
        {kSpecStandard, kValueComputed, 3, 0, "", "Std MultBm:box beam"},
        {kSpecStandard, kValueComputed, 4, 0, "", "Std MultBm:channel"},
        {kSpecStandard, kValueComputed, 5, 1, "", "Std Spread box beam"},
        {kSpecStandard, kValueComputed, 99, 1, "", "Std I-Beam"},
        {kSpecStandard, kValueComputed, 99, 0, "", "Std MultBm:box beam"},
        {kSpecStandard, kValueSpecified, 99, 0, "", "Std I-Beam"},
        {kSpecStandard, kValueSpecified, 3, 0, "", "Std MultBm:box beam"},
    };
    for (const Case& c : cases) {
        doc = NewDoc();
        c.code == 3 || c.composite == 0 ? BuildAdjacentBoxBridge(*doc) : BuildIBeamBridge(*doc);
        doc->m_nSpecification = c.spec;
        doc->m_nDistFactorMode = c.mode;
        doc->m_nSuperstructureType = c.code;
        doc->m_bCompositeDeck = c.composite;
        doc->m_strSuperstructureType = c.before;
        doc->m_bCheckSingleLane = 1;
        doc->ComputeDistributionFactors();
        EXPECT_EQ(doc->m_strSuperstructureType, c.after)
            << "specification " << c.spec << ", mode " << c.mode << ", type " << c.code;
    }
    EXPECT_TRUE(host.Messages().empty());
}

// ---- The single-lane check
// -----------------------------------------------------------------------

TEST_F(DistributionFactorsTest, SingleLaneCheckTiesGoToTheLanesAsSet) {
    BuildIBeamBridge(*doc);
    doc->m_nDistFactorMode = kValueSpecified;  // the same factors for every lane count
    doc->m_dUserDfMoment = doc->m_dUserDfShear = doc->m_dUserDfFatigue = 0.6;
    doc->m_bCheckSingleLane = 1;
    doc->ComputeDistributionFactors();
    EXPECT_EQ(doc->m_anDfGoverningLaneCount[kDfGoverningMoment], 3);
    EXPECT_EQ(doc->m_anDfGoverningLaneCount[kDfGoverningShear], 3);
    EXPECT_EQ(doc->m_nLanes, 3);
}

TEST_F(DistributionFactorsTest, SingleLaneCheckOneLaneGovernsMomentTheLanesAsSetShear) {
    // Exterior spread box, S = 9 ft, de = 3 ft (both de), 2 lanes, L = 80 ft:
    //   one lane: moment and shear 1.2 x (12 - 5) / 9 = 0.9333 (lever rule);
    //   two lanes: moment (0.97 + 3/28.5) MB2 = 0.6970, shear (0.8 + 0.3) VB2 = 0.9535.
    // One lane governs moment, the lanes as set govern shear.
    BuildSpreadBoxBridge(*doc);
    doc->m_nGirderLocation = 2;
    doc->m_dDe = 3.0;
    doc->m_dOverhang = 4.5;  // 4.5 - (42 - 39) / 2 = 3.0
    doc->m_bCheckSingleLane = 1;
    doc->m_bContinuous = 1;
    doc->m_nSpans = 2;
    doc->m_adSpanLength[1] = doc->m_adSpanLength[2] = 80.0;
    doc->ComputeDistributionFactors();

    const double oneLane = 1.2 * 7.0 / 9.0;
    const double twoLaneMoment = (0.97 + 3.0 / 28.5) * lrfd::MB2(9, 48, 80);
    const double twoLaneShear = 1.1 * lrfd::VB2(9, 48, 80);
    ASSERT_GT(oneLane, twoLaneMoment);
    ASSERT_LT(oneLane, twoLaneShear);
    EXPECT_NEAR(doc->m_adDfMomentByLanes[kDfLanesAsSet], twoLaneMoment, 1e-12);
    EXPECT_NEAR(doc->m_adDfMomentByLanes[kDfOneLane], oneLane, 1e-12);
    EXPECT_NEAR(doc->m_adDfShearByLanes[kDfLanesAsSet], twoLaneShear, 1e-12);
    EXPECT_NEAR(doc->m_adDfShearByLanes[kDfOneLane], oneLane, 1e-12);
    EXPECT_NEAR(doc->m_adDfSupportMomentByLanes[kDfOneLaneRight], oneLane, 1e-12);
    EXPECT_NEAR(doc->m_adDfSupportMomentByLanes[kDfLanesAsSetLeft], twoLaneMoment, 1e-12);
    EXPECT_EQ(doc->m_anDfOneLaneLeverFlags[kDfFamilyMoment], 1);
    EXPECT_EQ(doc->m_anDfOneLaneLeverFlags[kDfFamilyShear], 1);

    EXPECT_EQ(doc->m_anDfGoverningLaneCount[kDfGoverningMoment], 1);
    EXPECT_NEAR(doc->m_dDfMoment, oneLane, 1e-12);
    EXPECT_NEAR(doc->m_adDfMomentLeftRight[kDfRight], oneLane, 1e-12);
    // Shear from the computation with the lanes as set, every support included ...
    EXPECT_EQ(doc->m_anDfGoverningLaneCount[kDfGoverningShear], 2);
    EXPECT_NEAR(doc->m_dDfShear, twoLaneShear, 1e-12);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_NEAR(doc->m_adDfShearAtBearing[j], twoLaneShear, 1e-12) << j;
        EXPECT_NEAR(doc->m_adDfSaved1[j], twoLaneShear, 1e-12) << j;
        EXPECT_NEAR(doc->m_adDfSaved2[j], oneLane, 1e-12) << j;
    }
    // ... and its flag (the report marks no lever rule on a shear factor e x VB2 gave), while the
    // moment's flag and the fatigue factors are the one-lane computation's.
    EXPECT_EQ(doc->m_anDfLeverRuleFlags[kDfFamilyMoment], 1);
    EXPECT_EQ(doc->m_anDfLeverRuleFlags[kDfFamilyShear], 0);
    EXPECT_NEAR(doc->m_dDfFatigue, 7.0 / 9.0, 1e-12);
    EXPECT_EQ(doc->m_nLanes, 2);
}

TEST_F(DistributionFactorsTest, SingleLaneCheckTheLanesAsSetGovernMomentOneLaneShear) {
    // Exterior I-beam of example 1 with de = 0: two lanes give moment 0.77 MI2 = 0.5726 and
    // shear 0.6 VI2 = 0.5303; one lane 1.2 x (9 - 5) / 9 = 0.5333 for both (S + de = 9 > 8).
    BuildIBeamBridge(*doc);
    doc->m_nGirderLocation = 2;
    doc->m_nLanes = 2;
    doc->m_dDe = 0.0;
    doc->m_dOverhang = 1.5;  // 1.5 - 1.5 = 0
    doc->m_bCheckSingleLane = 1;
    doc->ComputeDistributionFactors();
    const double oneLane = 1.2 * 4.0 / 9.0;
    const double twoLaneMoment = 0.77 * lrfd::MI2(9, 105, kIBeamKg, 8);
    const double twoLaneShear = 0.6 * lrfd::VI2(9);
    ASSERT_LT(oneLane, twoLaneMoment);
    ASSERT_GT(oneLane, twoLaneShear);
    EXPECT_EQ(doc->m_anDfGoverningLaneCount[kDfGoverningMoment], 2);
    EXPECT_EQ(doc->m_anDfGoverningLaneCount[kDfGoverningShear], 1);
    EXPECT_NEAR(doc->m_dDfMoment, twoLaneMoment, 1e-12);
    EXPECT_NEAR(doc->m_dDfShear, oneLane, 1e-12);
    EXPECT_NEAR(doc->m_adDfShearAtBearing[2], oneLane, 1e-12);
    EXPECT_EQ(doc->m_anDfLeverRuleFlags[kDfFamilyMoment], 0);  // the two-lane computation's
    EXPECT_EQ(doc->m_nLanes, 2);
}

// ---- Exterior girders: de beyond the limits of e, the curb under a wide sidewalk ---------------

/// The hand-built I-beam bridge as the exterior girder under a wide sidewalk of example 1's
/// (GirderUnderASidewalk): five girders at 6 ft, 1.5 ft overhangs, 27 ft wide; one lane on 17 ft,
/// de = -8.5 ft.
void BuildSidewalkBridge(CKordelDoc& d) {
    BuildIBeamBridge(d);
    GirderUnderASidewalk(d, 1);
}

/// The same with two lanes on 20 ft: de = -4.5 ft.
void BuildTwoLaneSidewalkBridge(CKordelDoc& d) {
    BuildIBeamBridge(d);
    GirderUnderASidewalk(d, 2);
}

/// What a statics rule gave besides the factors: the rigid-section flags and the limits of e left.
struct StaticsExpected {
    int rigidFlags[3];  // moment, shear, fatigue
    int beyondE;        // DfELimitsKind
};

struct StaticsCase {
    const char* what;
    std::function<void(CKordelDoc&)> build;
    Expected expected;
    StaticsExpected statics;
};

/// The distribution-factor fixture that also asks what a statics rule gave.
class ExteriorStaticsTest : public DistributionFactorsTest {
  protected:
    void ExpectStatics(const char* what, const StaticsExpected& e) {
        for (int f = 0; f < kDfFamilyCount; ++f) {
            EXPECT_EQ(doc->m_anDfRigidSectionFlags[f], e.rigidFlags[f])
                << what << ": rigid-section flag " << f;
        }
        EXPECT_EQ(doc->m_nDfDeBeyondE, e.beyondE) << what << ": limits of e left";
    }

    void RunStaticsCases(const StaticsCase* cases, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const StaticsCase& c = cases[i];
            doc = NewDoc();
            c.build(*doc);
            doc->ComputeDistributionFactors();
            ExpectFactors(c.what, c.expected);
            ExpectStatics(c.what, c.statics);
        }
        EXPECT_TRUE(host.Messages().empty());
    }
};

TEST_F(ExteriorStaticsTest, AGirderUnderAWideSidewalkTakesItsShareByStaticsNeverLess) {
    // One lane, the curb 8.5 ft inside the girder: the outer wheel stands 2 + 8.5 = 10.5 ft in,
    // past the next girder at 6 ft, on the deck beyond the hinge: the lever rule gives 0, where
    // (S + de - 2) / (2 S) = (6 - 8.5 - 2) / 12 = -0.375 and 1.2 x -0.375 = -0.45 once stood.
    // Two lanes at de = -4.5 ft: the wheel 6.5 ft in, past it too, where 0.77 - 4.5 / 9.1 =
    // 0.2755 took e x MI2 and the fatigue factor (6 - 4.5 - 2) / 12 = -0.0417.
    // Braced by diaphragms, the rigid section (five girders at 6 ft: Xext = 12 ft,
    // sum(x^2) = 360 ft^2, the truck of lane i 5 + w (i - 1) ft in from the curb, w the lane's
    // width): one lane at de = -8.5: R = 1/5 + 12 (12 - 8.5 - 5) / 360 = 0.15, 1.2 x 0.15 = 0.18;
    // de = -4.5: one lane R = 0.2 + 12 x 2.5 / 360 = 0.283333 (the fatigue truck); the 20-ft
    // roadway holds two lanes of 10 ft, the second truck 15 ft in (e = 12 - 4.5 - 15 = -7.5):
    // 1.0 x (0.4 + 12 (2.5 - 7.5) / 360) = 0.233333 (lanes of 12 ft put the second lane's edge
    // 4 ft past the far curb and its truck's inner wheel on it: 0.166667). One lane loaded alone
    // gives more, 1.2 x 0.283333 = 0.34: it governs moment and shear.
    auto braced = [](void (*build)(CKordelDoc&)) {
        return [build](CKordelDoc& d) {
            build(d);
            d.m_bDiaphragmAtHalf = 1;
        };
    };
    const StaticsCase cases[] = {
        {"one lane, de -8.5 ft: the lever rule, none of the lane",
         BuildSidewalkBridge,
         {0, 0, 0, {1, 1, 1}, 1, 0},
         {{0, 0, 0}, kDfELimitsIBeam}},
        {"two lanes, de -4.5 ft: the lever rule in place of e, none of the lane",
         BuildTwoLaneSidewalkBridge,
         {0, 0, 0, {1, 1, 1}, 1, 0},
         {{0, 0, 0}, kDfELimitsIBeam}},
        {"one lane, de -8.5 ft, diaphragms: the rigid section, 1.2 x 0.15",
         braced(BuildSidewalkBridge),
         {0.18, 0.18, 0.15, {1, 1, 1}, 1, 0},
         {{1, 1, 1}, kDfELimitsIBeam}},
        {"two lanes, de -4.5 ft, diaphragms: the rigid section, one lane loaded alone governing",
         braced(BuildTwoLaneSidewalkBridge),
         {1.2 * (0.2 + 30.0 / 360.0),
          1.2 * (0.2 + 30.0 / 360.0),
          0.2 + 30.0 / 360.0,
          {1, 1, 1},
          1,
          0},
         {{1, 1, 1}, kDfELimitsIBeam}},
    };
    RunStaticsCases(cases, std::size(cases));

    // The Standard Specifications' exterior girder takes the same lever rule: none of the lane.
    doc = NewDoc();
    BuildSidewalkBridge(*doc);
    doc->m_nSpecification = kSpecStandard;
    doc->m_nSuperstructureType = kStdGirder;
    doc->ComputeDistributionFactors();
    ExpectFactors("Standard, one lane, de -8.5 ft", {0, 0, 0, {1, 0, 1}, 1, 0});
}

TEST_F(DistributionFactorsTest, TheLeverRuleGivesNoneOnceTheWheelPassesTheNextGirder) {
    // Two lanes at 6 ft: the outer wheel stands 2 - de from the girder and leaves the bay at
    // de = 2 - S = -4 ft. de -3.99 ft: 0.01 / 12 = 0.000833 (where e = 0.77 - 3.99 / 9.1 = 0.3315
    // once gave e x MI2 = 0.185); -4.0 ft: 0; -4.01 ft: 0, where -0.01 / 12 stood.
    const struct { double de, share; } cases[] = {{-3.99, 0.01 / 12.0}, {-4.0, 0.0}, {-4.01, 0.0}};
    for (const auto& c : cases) {
        doc = NewDoc();
        BuildTwoLaneSidewalkBridge(*doc);
        doc->m_dDe = c.de;
        doc->m_bCheckSingleLane = 1;
        doc->ComputeDistributionFactors();
        const std::string what = "de " + std::to_string(c.de);
        ExpectFactors(what.c_str(), {1.2 * c.share, 1.2 * c.share, c.share, {1, 1, 1}, 1, 0});
        // Lane 2's wheels stand past the next girder: the two lanes as set give one truck's share
        // with m 1.0; one lane loaded alone, x 1.2, governs wherever there is a share.
        EXPECT_NEAR(doc->m_adDfMomentByLanes[kDfLanesAsSet], c.share, 1e-12) << what;
        EXPECT_EQ(doc->m_anDfGoverningLaneCount[kDfGoverningMoment], c.share > 0.0 ? 1 : 2) << what;
        EXPECT_EQ(doc->m_nDfDeBeyondE, kDfELimitsIBeam) << what;
    }
}

// ---- The lever rule of two or more lanes -------------------------------------------------------

/// The hand-built I-beam bridge as an exterior girder of four at 12 ft with 10 ft overhangs
/// (56 ft wide), two lanes on a 54 ft roadway (12 ft lanes), the curb `de` ft outside the web.
void BuildWideOverhangBridge(CKordelDoc& d, double de) {
    BuildIBeamBridge(d);
    FrameAsExteriorGirder(d, 4, 12.0, 10.0, 2, 54.0, de);
}

TEST_F(DistributionFactorsTest, TheLeverRuleOfSeveralLanesCountsEveryWheelInTheFirstBay) {
    // S = 12 ft; de lies beyond the I-beams' -1.0 to 5.5 ft, so the lever rule gives M and V. The
    // truck of lane i stands 5 + 12 (i - 1) ft in from the curb, its wheels 3 ft either side; a
    // wheel p ft in from the girder adds 0.5 (12 - p) / 12 while p < 12.
    // de 9: lane 1's wheels 7 and 1 ft outside the girder, lane 2's 5 and 11 ft inside:
    //   two lanes 0.5 (19 + 13 + 7 + 1) / 12 = 1.666667, x 1.0;
    //   one lane alone 0.5 (19 + 13) / 12 = 1.333333, x 1.2 = 1.6: the two lanes govern.
    // de 6: lane 1's wheels 4 ft outside and 2 ft inside, lane 2's 8 and 14 ft inside:
    //   two lanes 0.5 (16 + 10 + 4) / 12 = 1.25;
    //   one lane alone 0.5 (16 + 10) / 12 = 1.083333, x 1.2 = 1.3: one lane governs.
    // de -2: lane 1's wheels 4 and 10 ft inside, lane 2's 16 and 22 ft, past the next girder:
    //   two lanes 0.5 (8 + 2) / 12 = 0.416667; one lane alone x 1.2 = 0.5: one lane governs.
    // The lanes as set (two) take the lever rule of two lanes; one lane loaded alone counts only
    // through the single-lane check, which keeps the larger (ties to the lanes as set). Fatigue:
    // one truck without m, either way.
    struct Case {
        const char* what;
        double de;
        double oneLane, twoLanes;  // the shares by the lever rule, lanes, without m
        int governingLanes;        // with the single-lane check
    };
    const Case cases[] = {
        {"de 9.00 ft: the second lane's truck stands in the bay", 9.0, 32.0 / 24.0, 40.0 / 24.0, 2},
        {"de 6.00 ft: the second lane's outer wheel in the bay", 6.0, 26.0 / 24.0, 30.0 / 24.0, 1},
        {"de -2.00 ft: the second lane's wheels past the next girder", -2.0, 10.0 / 24.0,
         10.0 / 24.0, 1},
    };
    for (const Case& c : cases) {
        for (int check : {0, 1}) {
            doc = NewDoc();
            BuildWideOverhangBridge(*doc, c.de);
            doc->m_bCheckSingleLane = check;
            doc->ComputeDistributionFactors();
            const std::string what =
                std::string(c.what) + ", single-lane check " + std::to_string(check);
            const double factor = check == 1 ? std::max(1.2 * c.oneLane, c.twoLanes) : c.twoLanes;
            ExpectFactors(what.c_str(), {factor, factor, c.oneLane, {1, 1, 1}, 1, 0});
            EXPECT_EQ(doc->m_nDfDeBeyondE, kDfELimitsIBeam) << what;
            if (check == 1) {
                EXPECT_NEAR(doc->m_adDfMomentByLanes[kDfLanesAsSet], c.twoLanes, 1e-12) << what;
                EXPECT_NEAR(doc->m_adDfMomentByLanes[kDfOneLane], 1.2 * c.oneLane, 1e-12) << what;
                EXPECT_NEAR(doc->m_adDfShearByLanes[kDfLanesAsSet], c.twoLanes, 1e-12) << what;
                for (int family : {kDfGoverningMoment, kDfGoverningShear}) {
                    EXPECT_EQ(doc->m_anDfGoverningLaneCount[family], c.governingLanes) << what;
                }
            }
        }
    }

    // Three lanes on the same roadway at de 9: lane 3's wheels 17 and 23 ft in, past the next
    // girder; 0.85 x 1.666667 = 1.416667 governs nothing, two lanes' 1.666667 still do.
    doc = NewDoc();
    BuildWideOverhangBridge(*doc, 9.0);
    doc->m_nLanes = 3;
    doc->ComputeDistributionFactors();
    ExpectFactors("three lanes, de 9.00 ft",
                  {40.0 / 24.0, 40.0 / 24.0, 32.0 / 24.0, {1, 1, 1}, 1, 0});

    // More lanes than the roadway holds load only those it holds: two girders at 12 ft with 10 ft
    // overhangs, the girder's curb 9 ft outside it and a 22 ft roadway, which holds two lanes of
    // 11 ft: lane 2's wheels 4 and 10 ft inside, 0.5 (19 + 13 + 8 + 2) / 12 = 1.75.
    doc = NewDoc();
    BuildIBeamBridge(*doc);
    FrameAsExteriorGirder(*doc, 2, 12.0, 10.0, 3, 22.0, 9.0);
    doc->ComputeDistributionFactors();
    ExpectFactors("three lanes set, two held",
                  {42.0 / 24.0, 42.0 / 24.0, 32.0 / 24.0, {1, 1, 1}, 1, 0});

    // A roadway below 20 ft holds one lane: two lanes set load that one, with its m of 1.2, the
    // single-lane check off: 1.2 x 0.5 (19 + 13) / 12 = 1.6.
    doc = NewDoc();
    BuildIBeamBridge(*doc);
    FrameAsExteriorGirder(*doc, 2, 12.0, 10.0, 2, 18.0, 9.0);
    doc->ComputeDistributionFactors();
    ExpectFactors("two lanes set, one held", {1.6, 1.6, 32.0 / 24.0, {1, 1, 1}, 1, 0});
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(DistributionFactorsTest, EveryLeverRuleOfSeveralLanesTakesTheLanesFromTheCurb) {
    // The framing (S = 12 ft, de 9 ft, two lanes of 12 ft): one lane 1.333333, two lanes
    // 1.666667. Where the lever rule gives a factor:
    // - LRFD channel beams (h), exterior: moment and shear 1.666667; fatigue follows the moment,
    //   the one truck, 1.333333;
    // - LRFD channel beams (h), interior: shear by the lever rule of the curbs equally far in
    //   (10 - 1 = 9 ft): 1.666667;
    // - LRFD spread boxes (b), interior, S above 18 ft (S = 24 ft, d = 48 in, de 9 ft): one lane
    //   0.5 (31 + 25) / 24 = 1.166667, x 1.2 = 1.4; two lanes add lane 2's wheels 5 and 11 ft
    //   in, 0.5 (19 + 13) / 24 = 0.666667: 1.833333; fatigue MB1 / 1.2;
    // - the Standard Specifications' exterior girder: every family 1.666667 (one or two lanes
    //   loaded keep the whole load intensity).
    auto wide = [](int designCode, int superstructure, int location) {
        return [=](CKordelDoc& d) {
            BuildWideOverhangBridge(d, 9.0);
            d.m_nSpecification = designCode;
            d.m_nSuperstructureType = superstructure;
            d.m_nGirderLocation = location;
        };
    };
    auto spreadBoxes = [](CKordelDoc& d) {
        BuildWideOverhangBridge(d, 9.0);
        d.m_nSuperstructureType = kLrfdSpreadBoxClosed;
        d.m_nGirderLocation = kGirderInterior;
        d.m_dSectionHeight = 48.0;
        d.m_dBeamSpacing = 24.0;
        d.m_dBridgeWidth = 2.0 * 10.0 + 3.0 * 24.0;
        d.m_dCurbToCurb = d.m_dBridgeWidth - 2.0;  // curbs 1 ft in from each edge: 9 ft
    };
    const double one = 32.0 / 24.0, two = 40.0 / 24.0;
    const double wideOne = 56.0 / 48.0, wideTwo = 88.0 / 48.0;
    const double MB1 = lrfd::MB1(24.0, 48.0, 105.0) / 1.2;
    const TypeCase cases[] = {
        {"(h) exterior",
         wide(kSpecLrfd, kLrfdChannelComposite, kGirderExterior),
         {two, two, one, {1, 1, 1}, 1, 0}},
        {"(h) interior",
         wide(kSpecLrfd, kLrfdChannelComposite, kGirderInterior),
         {lrfd::SD(12.0, 2.2, 56.0, 105.0, 2.0),
          two,
          lrfd::SD(12.0, 2.2, 56.0, 105.0, 2.0) / 1.2,
          {0, 1, 0},
          1,
          1}},
        {"(b) interior, S = 24 ft", spreadBoxes, {wideTwo, wideTwo, MB1, {1, 1, 0}, 1, 0}},
        {"Standard girder, exterior",
         wide(kSpecStandard, kStdGirder, kGirderExterior),
         {two, two, two, {1, 0, 1}, 1, 0}},
    };
    RunCases(cases, std::size(cases));
    EXPECT_GT(wideTwo, 1.2 * wideOne);
}

TEST_F(DistributionFactorsTest, AnInteriorGirderKeepsAWheelOverItHoweverFarInTheCurbsStand) {
    // The interior channel's shear (h) is the lever rule of a girder at the deck's edge with the
    // curbs equally far in: S = 9 ft, 3 ft overhangs, 42 ft bridge, one lane. A roadway of
    // 22.02 ft puts the curb 3 - 19.98 / 2 = -6.99 ft from the girder: the wheel 0.01 ft short
    // of the next girder, 0.01 / 18 = 0.000556, 1.2 x that with one lane. At 22 ft the curb
    // stands at -7 ft, S + de = 2: the exterior form gives none (where (9 - 7.5 - 2) / 18 stood
    // once, at 21 ft), but an interior girder has a wheel over it: the interior form,
    // 0.5 (1 + (9 - 6) / 9) = 0.666667, 1.2 x that = 0.8.
    const struct {
        double curbToCurb, share;
    } cases[] = {{22.02, 0.01 / 18.0}, {22.0, 0.5 * (1.0 + 3.0 / 9.0)}, {21.0, 2.0 / 3.0}};
    for (const auto& c : cases) {
        doc = NewDoc();
        BuildIBeamBridge(*doc);
        doc->m_nSuperstructureType = kLrfdChannelComposite;
        doc->m_nLanes = 1;
        doc->m_dCurbToCurb = c.curbToCurb;
        doc->ComputeDistributionFactors();
        EXPECT_NEAR(doc->m_dDfShear, 1.2 * c.share, 1e-9) << c.curbToCurb;
        EXPECT_EQ(doc->m_anDfLeverRuleFlags[kDfFamilyShear], 1) << c.curbToCurb;
    }
}

TEST_F(ExteriorStaticsTest, TheFormulasWithETakeDeWithinTheirLimitsTheLeverRuleBeyond) {
    using namespace lrfd;
    auto at = [](void (*build)(CKordelDoc&), double de) {
        return [build, de](CKordelDoc& d) {
            build(d);
            d.m_nGirderLocation = 2;
            d.m_dDe = de;
        };
    };
    // I-beams, three lanes, S = 9 ft, L = 105 ft: e within -1.0 to 5.5 ft.
    // -1.0: eI = 0.77 - 1 / 9.1 = 0.660110, eIV = 0.6 - 0.1 = 0.5; 5.5: eI = 1.374396,
    // eIV = 1.15. -1.01: the lever rule, S + de = 7.99, (7.99 - 2) / 18 = 0.332778;
    // 5.51: S + de = 14.51 > 8, (14.51 - 5) / 9 = 1.056667.
    const double Kg = kIBeamKg;
    const double MI = MI2(9, 105, Kg, 8), VI = VI2(9);
    // Spread boxes, two lanes, S = 9 ft, d = 48 in, L = 80 ft: e within 0 to 4.5 ft.
    // 0: eB = 0.97, eBV = 0.8; 4.5: eB = 0.97 + 4.5 / 28.5 = 1.127895, eBV = 1.25.
    // -0.01: (8.99 - 5) / 9 = 0.443333; 4.51: (13.51 - 5) / 9 = 0.945556.
    const double MB = MB2(9, 48, 80), VB = VB2(9, 48, 80), FB = LR(9, 0.0);
    // Adjacent boxes, two lanes, b = 48 in, S = 4 ft, L = 95 ft: e up to 2.0 ft.
    // 2.0: eA2 = 1.04 + 2 / 25 = 1.12, eAV2 = 1 + (4 / 40)^0.5 = 1.316228, fatigue
    // eA1 = 1.125 + 2 / 30 = 1.191667 times MA1 / 1.2; 2.01: (6.01 - 2) / 8 = 0.50125.
    const double MA = MA2(kBoxK7, 48, 95, kBoxIJ), VA = VA2(48, 95, kBoxIJ);
    const double FA = (1.125 + 2.0 / 30.0) * MA1(kBoxK7, 48, 95, kBoxIJ) / 1.2;
    // Beyond the limits the lever rule gives the three families one truck's `share`: the second
    // lane's wheels stand past the next girder, and a third lane takes m 0.85. I-beams at de 5.51
    // ft: lane 2's outer wheel 14 - 5.51 = 8.49 ft in adds 0.5 x 0.51 / 9 = 0.028333 to
    // moment and shear, 1.085 with m 1.0; fatigue the one truck's 1.056667.
    auto beyond = [](const char* what, std::function<void(CKordelDoc&)> build, double share,
                     int approx, int kind, double secondLane = 0.0) {
        const double lanes = share + secondLane;
        return StaticsCase{
            what, std::move(build), {lanes, lanes, share, {1, 1, 1}, approx, 0}, {{0, 0, 0}, kind}};
    };
    const StaticsCase cases[] = {
        {"I-beam, de -1.0 ft: e",
         at(BuildIBeamBridge, -1.0),
         {(0.77 - 1.0 / 9.1) * MI, 0.5 * VI, LR(9, -1.0), {0, 0, 1}, 1, 0},
         {{0, 0, 0}, kDfELimitsNone}},
        beyond("I-beam, de -1.01 ft: the lever rule", at(BuildIBeamBridge, -1.01), 5.99 / 18.0, 1,
               kDfELimitsIBeam),
        {"I-beam, de 5.5 ft: e",
         at(BuildIBeamBridge, 5.5),
         {(0.77 + 5.5 / 9.1) * MI, 1.15 * VI, LR(9, 5.5), {0, 0, 1}, 1, 0},
         {{0, 0, 0}, kDfELimitsNone}},
        beyond("I-beam, de 5.51 ft: the lever rule, lane 2's outer wheel in the bay",
               at(BuildIBeamBridge, 5.51), 9.51 / 9.0, 1, kDfELimitsIBeam, 0.5 * 0.51 / 9.0),
        {"spread box, de 0 ft: e",
         at(BuildSpreadBoxBridge, 0.0),
         {0.97 * MB, 0.8 * VB, FB, {0, 0, 1}, 1, 0},
         {{0, 0, 0}, kDfELimitsNone}},
        beyond("spread box, de -0.01 ft: the lever rule", at(BuildSpreadBoxBridge, -0.01),
               3.99 / 9.0, 1, kDfELimitsSpreadBox),
        {"spread box, de 4.5 ft: e",
         at(BuildSpreadBoxBridge, 4.5),
         {(0.97 + 4.5 / 28.5) * MB, 1.25 * VB, LR(9, 4.5), {0, 0, 1}, 1, 0},
         {{0, 0, 0}, kDfELimitsNone}},
        beyond("spread box, de 4.51 ft: the lever rule", at(BuildSpreadBoxBridge, 4.51), 8.51 / 9.0,
               1, kDfELimitsSpreadBox),
        {"adjacent box, de 2.0 ft: e",
         at(BuildAdjacentBoxBridge, 2.0),
         {1.12 * MA, (1.0 + std::sqrt(0.1)) * VA, FA, {0, 0, 0}, 0, 0},
         {{0, 0, 0}, kDfELimitsNone}},
        beyond("adjacent box, de 2.01 ft: the lever rule", at(BuildAdjacentBoxBridge, 2.01),
               4.01 / 8.0, 0, kDfELimitsAdjacentBox),
    };
    RunStaticsCases(cases, std::size(cases));
}

// ---- Exterior girders braced by diaphragms: not less than the rigid section, at every de -------

TEST_F(ExteriorStaticsTest, ABracedExteriorGirderTakesNoLessThanTheRigidSectionAtEveryDe) {
    using namespace lrfd;
    // The hand-built I-beam bridge as example 1's exterior girder (ExteriorGirderOfExampleOne):
    // five girders at 9 ft, two lanes on 27 ft, checking one lane as well. The lever rule's curb is
    // the one de places (de 0 is not the curbs equally far in, 3 - 15 / 2 = -4.5 ft).
    // Rigid section: Xext = 18 ft, sum(x^2) = 2 (18^2 + 9^2) = 810 ft^2, the trucks 5 and 17 ft in
    // from the curb.
    // de 0: one lane R1 = 1/5 + 18 x 13 / 810 = 0.488889, x 1.2 = 0.586667; two lanes
    //   R2 = 2/5 + 18 (13 + 1) / 810 = 0.711111 (m = 1.0). Lever rule (9 - 5) / 9 = 0.444444;
    //   e x g: 0.77 MI2 = 0.5726, 0.6 VI2 = 0.530327.
    // de -1.00: R1 = 0.2 + 18 x 12 / 810 = 0.466667, x 1.2 = 0.56; R2 = 0.4 + 18 x 12 / 810
    //   = 0.666667. Lever (8 - 2) / 18 = 0.333333 (x 1.2 = 0.4); e x g, e still within its
    //   limits: (0.77 - 1 / 9.1) MI2 = 0.4909, 0.5 VI2 = 0.441939.
    // de -1.01: R1 = 0.2 + 18 x 11.99 / 810 = 0.466444, x 1.2 = 0.559733; R2 = 0.4 + 18 x 11.98
    //   / 810 = 0.666222. Beyond e: the lever rule 5.99 / 18 = 0.332778 (x 1.2 = 0.399333).
    // Braced, each side of -1.0 ft takes the rigid section (0.666667 and 0.666222 for two lanes,
    // 0.56 and 0.559733 for one), where the formula with e once gave 0.49 at -1.00 ft. Without
    // diaphragms nothing changes: e x g and the lever rule, the one lane governing shear at 0 and
    // both at -1.01 ft.
    const double MI = MI2(9, 105, kIBeamKg, 8), VI = VI2(9);
    const double R1[] = {0.2 + 18.0 * 13.0 / 810.0, 0.2 + 18.0 * 12.0 / 810.0,
                         0.2 + 18.0 * 11.99 / 810.0};
    const double R2[] = {0.4 + 18.0 * 14.0 / 810.0, 0.4 + 18.0 * 12.0 / 810.0,
                         0.4 + 18.0 * 11.98 / 810.0};
    const double eI = 0.77 - 1.0 / 9.1;
    struct Case {
        const char* what;
        double de;
        int braced;
        Expected expected;
        StaticsExpected statics;
        double momentByLanes[2];  // lanes as set, one lane
        int governing[2];         // moment, shear
    };
    const Case cases[] = {
        {"braced, de 0",
         0.0,
         1,
         {R2[0], R2[0], R1[0], {0, 0, 1}, 1, 0},
         {{1, 1, 1}, kDfELimitsNone},
         {R2[0], 1.2 * R1[0]},
         {2, 2}},
        {"braced, de -1.00 ft",
         -1.0,
         1,
         {R2[1], R2[1], R1[1], {0, 0, 1}, 1, 0},
         {{1, 1, 1}, kDfELimitsNone},
         {R2[1], 1.2 * R1[1]},
         {2, 2}},
        {"braced, de -1.01 ft",
         -1.01,
         1,
         {R2[2], R2[2], R1[2], {1, 1, 1}, 1, 0},
         {{1, 1, 1}, kDfELimitsIBeam},
         {R2[2], 1.2 * R1[2]},
         {2, 2}},
        {"not braced, de 0: e x g for moment, one lane's lever rule for shear",
         0.0,
         0,
         {0.77 * MI, 1.2 * 4.0 / 9.0, 4.0 / 9.0, {0, 1, 1}, 1, 0},
         {{0, 0, 0}, kDfELimitsNone},
         {0.77 * MI, 1.2 * 4.0 / 9.0},
         {2, 1}},
        {"not braced, de -1.00 ft: e x g",
         -1.0,
         0,
         {eI * MI, 0.5 * VI, 6.0 / 18.0, {0, 0, 1}, 1, 0},
         {{0, 0, 0}, kDfELimitsNone},
         {eI * MI, 1.2 * 6.0 / 18.0},
         {2, 2}},
        {"not braced, de -1.01 ft: the lever rule, one lane",
         -1.01,
         0,
         {1.2 * 5.99 / 18.0, 1.2 * 5.99 / 18.0, 5.99 / 18.0, {1, 1, 1}, 1, 0},
         {{0, 0, 0}, kDfELimitsIBeam},
         {5.99 / 18.0, 1.2 * 5.99 / 18.0},
         {1, 1}},
    };
    for (const Case& c : cases) {
        doc = NewDoc();
        BuildIBeamBridge(*doc);
        ExteriorGirderOfExampleOne(*doc, c.de);
        doc->m_bCheckSingleLane = 1;
        doc->m_bDiaphragmAtThird = c.braced;
        doc->ComputeDistributionFactors();
        ExpectFactors(c.what, c.expected);
        ExpectStatics(c.what, c.statics);
        EXPECT_NEAR(doc->m_adDfMomentByLanes[kDfLanesAsSet], c.momentByLanes[0], 1e-9) << c.what;
        EXPECT_NEAR(doc->m_adDfMomentByLanes[kDfOneLane], c.momentByLanes[1], 1e-9) << c.what;
        EXPECT_EQ(doc->m_anDfGoverningLaneCount[kDfGoverningMoment], c.governing[0]) << c.what;
        EXPECT_EQ(doc->m_anDfGoverningLaneCount[kDfGoverningShear], c.governing[1]) << c.what;
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(DistributionFactorsTest, TheRigidSectionHoldsForEveryLFormOneLaneOnceAndBeforeTheSkew) {
    // Spread boxes at 9 ft (d = 48 in) on spans of 60, 200 and 60 ft, the middle span, braced by a
    // diaphragm at the user's place, de 1.0 ft, two lanes of the three the 39-ft roadway holds:
    // R2 = 0.4 + 18 (14 + 2) / 810 = 0.755556; R1 = 0.2 + 18 x 14 / 810 = 0.511111, below the
    // lever rule (10 - 5) / 9 = 0.555556, which keeps the fatigue factors.
    // Moment eB MB2, eB = 0.97 + 1 / 28.5: 0.7001 at 60 ft and less for longer L: R2 at every L.
    // Shear eBV VB2, eBV = 0.9: 0.802864 at 60 ft (supports 1 and 4), 0.743127 at 130 ft
    // (supports 2 and 3), 0.711794 at 200 ft (the span): R2 but at the end supports.
    doc = NewDoc();
    BuildSpreadBoxBridge(*doc);
    doc->m_nGirderLocation = kGirderExterior;
    doc->m_dDe = 1.0;
    doc->m_bDiaphragmAtUserLocation = 1;
    doc->m_bContinuous = 1;
    doc->m_nSpans = 3;
    doc->m_nCurrentSpan = 2;
    doc->m_adSpanLength[1] = doc->m_adSpanLength[3] = 60.0;
    doc->m_adSpanLength[2] = 200.0;
    doc->ComputeDistributionFactors();
    const double R2 = 0.4 + 18.0 * 16.0 / 810.0, endShear = 0.9 * lrfd::VB2(9, 48, 60);
    EXPECT_NEAR(doc->m_dDfMoment, R2, 1e-12);
    EXPECT_NEAR(doc->m_adDfMomentLeftRight[kDfLeft], R2, 1e-12);
    EXPECT_NEAR(doc->m_adDfMomentLeftRight[kDfRight], R2, 1e-12);
    EXPECT_NEAR(doc->m_dDfShear, R2, 1e-12);
    const double supports[] = {0, endShear, R2, R2, endShear};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_NEAR(doc->m_adDfShearAtBearing[j], supports[j], 1e-12) << "support " << j;
    }
    EXPECT_NEAR(doc->m_dDfFatigue, 5.0 / 9.0, 1e-12);
    EXPECT_NEAR(doc->m_adDfFatigueLeftRight[kDfRight], 5.0 / 9.0, 1e-12);
    EXPECT_EQ(doc->m_anDfRigidSectionFlags[kDfFamilyMoment], 1);
    EXPECT_EQ(doc->m_anDfRigidSectionFlags[kDfFamilyShear], 1);
    EXPECT_EQ(doc->m_anDfRigidSectionFlags[kDfFamilyFatigue], 0);

    // One lane on example 1's exterior girder at de 0, continuous: the rigid section's
    // R1 = 0.488889 above the lever rule's 0.444444, times 1.2 once on every L form and support,
    // 0.586667; the fatigue factors R1 without it.
    doc = NewDoc();
    BuildIBeamBridge(*doc);
    ExteriorGirderOfExampleOne(*doc, 0.0);
    doc->m_nLanes = 1;
    doc->m_bDiaphragmAtQuarter = 1;
    doc->m_bContinuous = 1;
    doc->m_nSpans = 2;
    doc->m_adSpanLength[1] = doc->m_adSpanLength[2] = 105.0;
    doc->ComputeDistributionFactors();
    const double R1 = 0.2 + 18.0 * 13.0 / 810.0;
    ExpectFactors("one lane, continuous", {1.2 * R1, 1.2 * R1, R1, {1, 1, 1}, 1, 0});
    EXPECT_NEAR(doc->m_adDfShearAtBearing[3], 1.2 * R1, 1e-12);

    // The skew corrections take the rigid section's share as the branch's: a skew of 40 degrees
    // reduces the moment factors 0.711111 and R1 (fatigue) by CFm and raises the shear factor by
    // CFv, both of the I-beam rule.
    doc = NewDoc();
    BuildIBeamBridge(*doc);
    ExteriorGirderOfExampleOne(*doc, 0.0);
    doc->m_bDiaphragmAtHalf = 1;
    doc->m_dSkewAngle = 40.0;
    doc->ComputeDistributionFactors();
    const double CFm = doc->m_adSkewCorrection[kSkewCFm], CFv = doc->m_adSkewCorrection[kSkewCFv];
    ASSERT_LT(CFm, 1.0);
    ASSERT_GT(CFv, 1.0);
    const double R2issue = 0.4 + 18.0 * 14.0 / 810.0;
    ExpectFactors("skew 40", {CFm * R2issue, CFv * R2issue, CFm * R1, {0, 0, 1}, 1, 0});
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(DistributionFactorsTest, OneLaneLoadedAloneCountsAmongTheRigidSectionsLaneCounts) {
    // Three girders at 12 ft (x = -12, 0, 12 ft; sum(x^2) = 288 ft^2), 3 ft overhangs, two lanes of
    // 12 ft on a 24 ft roadway whose curb stands de = -1.00 ft outside the exterior web (11 ft from
    // the centre): the trucks 5 and 17 ft in from the curb, e = 6 and -6 ft.
    //   one lane:  R1 = 1/3 + 12 x 6 / 288 = 0.583333, x m 1.2 = 0.70
    //   two lanes: R2 = 2/3 + 12 x (6 - 6) / 288 = 0.666667, x m 1.0
    // The second lane stands across the bridge's centre: one lane loaded alone governs, 0.70, with
    // the single-lane check off as well (the formula with e gives 0.66 MI2 and 0.5 VI2, less).
    // Fatigue: R1 without m, 0.583333.
    for (int checkSingleLane : {0, 1}) {
        doc = NewDoc();
        BuildIBeamBridge(*doc);
        FrameAsExteriorGirder(*doc, 3, 12.0, 3.0, 2, 24.0, -1.0);
        doc->m_bDiaphragmAtThird = 1;
        doc->m_bCheckSingleLane = checkSingleLane;
        doc->ComputeDistributionFactors();
        const std::string what = "single-lane check " + std::to_string(checkSingleLane);
        EXPECT_NEAR(doc->m_dDfMoment, 1.2 * (1.0 / 3.0 + 12.0 * 6.0 / 288.0), 1e-12) << what;
        EXPECT_NEAR(doc->m_dDfShear, 0.70, 1e-12) << what;
        EXPECT_NEAR(doc->m_dDfFatigue, 1.0 / 3.0 + 12.0 * 6.0 / 288.0, 1e-12) << what;
        for (int f = 0; f < kDfFamilyCount; ++f) {
            EXPECT_EQ(doc->m_anDfRigidSectionFlags[f], 1) << what << ": " << f;
        }
    }
}

TEST_F(DistributionFactorsTest, TheRigidSectionBracesBeamSlabSectionsOnly) {
    // Example 1's exterior girder at de 0, two lanes, braced at the third points: the rigid
    // section's 0.711111 is above every shear factor of the formulas and the lever rule (eIV VI2
    // = 0.530327; eBV VB2 = 0.8 x 0.8785 = 0.7028 for spread boxes 72 in deep on 105 ft; the lever
    // rule 0.444444). I-beams and the beams acting as a unit with their formulas, and spread boxes,
    // take it; adjacent boxes and channels, and channel and T-beams not connected, keep the factors
    // they have without diaphragms; so do an interior girder and the Standard Specifications.
    struct Case {
        const char* what;
        int code, composite, connected, location;
        bool rigid;
    };
    const Case cases[] = {
        {"(k) I-beam", kLrfdIBeamComposite, 1, 0, kGirderExterior, true},
        {"code 12 on a composite deck", 12, 1, 0, kGirderExterior, true},
        {"(j) T-beam, connected", kLrfdTeeBeamNonComposite, 0, 1, kGirderExterior, true},
        {"(i) channel, connected", kLrfdChannelNonComposite, 0, 1, kGirderExterior, true},
        {"(b) spread box closed", kLrfdSpreadBoxClosed, 1, 0, kGirderExterior, true},
        {"(c) spread box open", kLrfdSpreadBoxOpen, 1, 0, kGirderExterior, true},
        {"(j) T-beam, not connected", kLrfdTeeBeamNonComposite, 0, 0, kGirderExterior, false},
        {"(h) channel", kLrfdChannelComposite, 1, 0, kGirderExterior, false},
        {"(f) adjacent box", kLrfdAdjacentBoxComposite, 1, 0, kGirderExterior, false},
        {"(g) adjacent box", kLrfdAdjacentBoxNonComposite, 0, 1, kGirderExterior, false},
        {"(g) voided rectangular", kLrfdVoidedRectangular, 0, 1, kGirderExterior, false},
        {"(g) solid rectangular", kLrfdSolidRectangular, 0, 1, kGirderExterior, false},
        {"code 12 on a non-composite deck", 12, 0, 1, kGirderExterior, false},
        {"(k) interior", kLrfdIBeamComposite, 1, 0, kGirderInterior, false},
    };
    const double R2 = 0.4 + 18.0 * 14.0 / 810.0;
    for (const Case& c : cases) {
        double unbraced[kDfFamilyCount] = {};
        for (int braced : {0, 1}) {
            doc = NewDoc();
            BuildIBeamBridge(*doc);
            ExteriorGirderOfExampleOne(*doc, 0.0);
            doc->m_nGirderLocation = c.location;
            doc->m_nSuperstructureType = c.code;
            doc->m_bCompositeDeck = c.composite;
            doc->m_dDeckModularRatio = c.composite ? 0.8 : 1.0;
            doc->m_bSufficientlyConnected = c.connected;
            doc->m_bDiaphragmAtThird = braced;
            doc->ComputeDistributionFactors();
            const double factors[] = {doc->m_dDfMoment, doc->m_dDfShear, doc->m_dDfFatigue};
            if (braced == 0) {
                std::copy(std::begin(factors), std::end(factors), unbraced);
                continue;
            }
            EXPECT_EQ(doc->m_anDfRigidSectionFlags[kDfFamilyShear], c.rigid ? 1 : 0) << c.what;
            if (c.rigid) {
                EXPECT_NEAR(doc->m_dDfShear, R2, 1e-12) << c.what;
                continue;
            }
            for (int f = 0; f < kDfFamilyCount; ++f) {
                EXPECT_EQ(factors[f], unbraced[f]) << c.what << ": as without diaphragms, " << f;
                EXPECT_EQ(doc->m_anDfRigidSectionFlags[f], 0) << c.what << ": " << f;
            }
        }
    }

    // The Standard Specifications' exterior girder: the lever rule alone, braced or not.
    doc = NewDoc();
    BuildIBeamBridge(*doc);
    ExteriorGirderOfExampleOne(*doc, 0.0);
    doc->m_bDiaphragmAtThird = 1;
    doc->m_nSpecification = kSpecStandard;
    doc->m_nSuperstructureType = kStdGirder;
    doc->ComputeDistributionFactors();
    ExpectFactors("Standard, braced", {4.0 / 9.0, 4.0 / 9.0, 4.0 / 9.0, {1, 0, 1}, 1, 0});
    EXPECT_EQ(doc->m_anDfRigidSectionFlags[kDfFamilyMoment], 0);
}

// ---- Inputs the formulas cannot take ------------------------------------------------------------

TEST_F(DistributionFactorsTest, UnusableDesignsGetNeutralFactorsAndAMessage) {
    struct Case {
        const char* what;
        std::function<void(CKordelDoc&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"no beams", [](CKordelDoc& d) { d.m_nBeams = 0; },
         "The number of beams is less than 1. The live-load distribution factors are taken as "
         "1.0."},
        {"zero span", [](CKordelDoc& d) { d.m_dDesignSpan = 0.0; },
         "The design span is zero or less. The live-load distribution factors are taken as 1.0."},
        {"zero span, Standard",
         [](CKordelDoc& d) {
             d.m_nSpecification = kSpecStandard;
             d.m_nSuperstructureType = kStdMultiBeamBox;
             d.m_dDesignSpan = 0.0;
         },
         "The design span is zero or less. The live-load distribution factors are taken as 1.0."},
        {"continuous, a span of zero",
         [](CKordelDoc& d) {
             d.m_bContinuous = 1;
             d.m_nSpans = 2;
             d.m_adSpanLength[2] = 0.0;
         },
         "A span length is zero or less. The live-load distribution factors are taken as 1.0."},
        {"continuous, current span outside the chain",
         [](CKordelDoc& d) {
             d.m_bContinuous = 1;
             d.m_nSpans = 2;
             d.m_adSpanLength[2] = 100.0;
             d.m_nCurrentSpan = 3;
         },
         "The current span is not one of the spans of the girder. The live-load distribution "
         "factors are taken as 1.0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearMessages();
        doc = NewDoc();
        BuildIBeamBridge(*doc);
        doc->m_bCheckSingleLane = 1;  // three computations, one message
        c.change(*doc);
        doc->ComputeDistributionFactors();
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, c.message);
        EXPECT_EQ(doc->m_dDfMoment, 1.0);
        EXPECT_EQ(doc->m_adDfMomentLeftRight[kDfRight], 1.0);
        EXPECT_EQ(doc->m_dDfShear, 1.0);
        EXPECT_EQ(doc->m_adDfShearAtBearing[1], 1.0);
        EXPECT_EQ(doc->m_dDfFatigue, 1.0);
        EXPECT_EQ(doc->m_adDfMomentByLanes[kDfOneLane], 1.0);
        EXPECT_EQ(doc->m_nLanes, 3);
    }
}

TEST_F(DistributionFactorsTest, ZeroTorsionConstantTakesIOverJFromThePreliminaryK) {
    // Adjacent boxes (f) and (g) with J = 0: I / J from K = 1.0 of a box, 1 / 1.2; the flag
    // warns in the report as for any J of 1.0 in^4 or less, and nothing else does.
    for (int code : {kLrfdAdjacentBoxComposite, kLrfdAdjacentBoxNonComposite}) {
        SCOPED_TRACE(code);
        host.ClearMessages();
        doc = NewDoc();
        BuildAdjacentBoxBridge(*doc);
        doc->m_nSuperstructureType = code;
        doc->m_dTorsionConstant = 0.0;
        doc->ComputeDistributionFactors();
        EXPECT_TRUE(host.Messages().empty());
        const double IJ = 1.0 / 1.2;
        EXPECT_NEAR(doc->m_dDfMoment, lrfd::MA2(kBoxK7, 48, 95, IJ), 1e-12);
        EXPECT_NEAR(doc->m_dDfShear, lrfd::VA2(48, 95, IJ), 1e-12);
        EXPECT_NEAR(doc->m_dDfFatigue, lrfd::MA1(kBoxK7, 48, 95, IJ) / 1.2, 1e-12);
        EXPECT_EQ(doc->m_bDfJLow, 1);
    }
    // A J of 1.0 in^4 or less is as none (a J of 1e-300 in^4 took I / J to 1e306).
    for (const double J : {1e-300, 0.5, 1.0}) {
        SCOPED_TRACE(J);
        doc = NewDoc();
        BuildAdjacentBoxBridge(*doc);
        doc->m_nSuperstructureType = kLrfdAdjacentBoxNonComposite;
        doc->m_dTorsionConstant = J;
        doc->ComputeDistributionFactors();
        EXPECT_NEAR(doc->m_dDfMoment, lrfd::MA2(kBoxK7, 48, 95, 1.0 / 1.2), 1e-12);
        EXPECT_EQ(doc->m_bDfJLow, 1);
    }
    // Solid rectangular beams: K = 0.7, I / J = 0.49 / 1.2.
    host.ClearMessages();
    doc = NewDoc();
    BuildAdjacentBoxBridge(*doc);
    doc->m_nSuperstructureType = kLrfdSolidRectangular;
    doc->m_dTorsionConstant = -5.0;
    doc->ComputeDistributionFactors();
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_NEAR(doc->m_dDfMoment, lrfd::MA2(kBoxK7, 48, 95, 0.49 / 1.2), 1e-12);

    // J = 0 where no formula divides by it (channels by S / D): the preliminary K, no message.
    host.ClearMessages();
    doc = NewDoc();
    BuildIBeamBridge(*doc);
    doc->m_nSuperstructureType = kLrfdChannelComposite;
    doc->m_dTorsionConstant = 0.0;
    doc->ComputeDistributionFactors();
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(doc->m_dDfK, 2.2);
    EXPECT_EQ(doc->m_bDfJLow, 1);
    EXPECT_NEAR(doc->m_dDfMoment, lrfd::SD(9, 2.2, 42, 105, 3), 1e-12);
}

TEST_F(DistributionFactorsTest, ModularRatioNotComputedTakesNOfOne) {
    BuildIBeamBridge(*doc);
    doc->m_dDeckModularRatio = 0.0;
    doc->ComputeDistributionFactors();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text,
              "The modular ratio of the deck is zero or less. The live-load distribution factors "
              "take n = 1.0 in Kg.");
    const double Kg = 545894.0 + 767.0 * 39.4 * 39.4;
    EXPECT_EQ(doc->m_adDfKgTerms[kDfN], 1.0);
    EXPECT_NEAR(doc->m_adDfKgTerms[kDfKg], Kg, 1e-6);
    EXPECT_NEAR(doc->m_dDfMoment, lrfd::MI2(9, 105, Kg, 8), 1e-12);
}

TEST_F(DistributionFactorsTest, ExteriorAdjacentBoxShearWithNothingUnderTheRoot) {
    // b / 12 + de = 4 - 3 = 1 ft < 2 ft: e = 1.0 where the root has no real value.
    BuildAdjacentBoxBridge(*doc);
    doc->m_nGirderLocation = 2;
    doc->m_dDe = -3.0;
    doc->ComputeDistributionFactors();
    EXPECT_EQ(doc->m_adDfWork[kDfWorkShearE], 1.0);
    EXPECT_NEAR(doc->m_dDfShear, lrfd::VA2(48, 95, kBoxIJ), 1e-12);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(DistributionFactorsTest, FormulasWithoutAFiniteValueAreReplacedAndReported) {
    // No beam spacing: the lever rule divides by S, the curb 3 ft outside the girder putting the
    // outer wheel 1 ft outside it, (0 + 3 - 2) / (2 x 0).
    BuildIBeamBridge(*doc);
    doc->m_nGirderLocation = 2;
    doc->m_dBeamSpacing = 0.0;
    doc->m_dDe = 3.0;
    doc->m_bCheckSingleLane = 1;
    doc->ComputeDistributionFactors();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text,
              "The live-load distribution factors have no finite value for this design (check the "
              "beam spacing, girder depth, deck thickness and section properties). 1.0 is used "
              "where none was found.");
    const double* all[] = {&doc->m_dDfMoment,
                           &doc->m_dDfShear,
                           &doc->m_dDfFatigue,
                           &doc->m_adDfMomentLeftRight[kDfLeft],
                           &doc->m_adDfShearAtBearing[1],
                           &doc->m_adDfFatigueLeftRight[kDfRight],
                           &doc->m_adDfMomentByLanes[kDfOneLane],
                           &doc->m_adDfShearByLanes[kDfOneLane]};
    for (const double* v : all) EXPECT_TRUE(std::isfinite(*v));

    // No deck on an I-beam: Kg / (12 L ts^3) divides by zero.
    host.ClearMessages();
    doc = NewDoc();
    BuildIBeamBridge(*doc);
    doc->m_dDeckThickness = 0.0;
    doc->m_dSkewAngle = 45.0;
    doc->ComputeDistributionFactors();
    EXPECT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(doc->m_dDfMoment, 1.0);
    for (double v : doc->m_adSkewCorrection) EXPECT_TRUE(std::isfinite(v));
}

// ---- Through the analysis
// --------------------------------------------------------------------------

TEST_F(DistributionFactorsTest, TheAnalysisRunsTheStage) {
    BuildIBeamBridge(*doc);
    doc->m_dGirderLength = 106.0;
    doc->RunAnalysis();
    EXPECT_EQ(doc->m_strSuperstructureType, "LRFD(k) I-Beam comp");
    EXPECT_GT(doc->m_dDfMoment, 0.0);
    EXPECT_TRUE(std::isfinite(doc->m_dDfMoment));
}

// The example designs carry the names of an older list; their first analysis writes the
// current ones. Examples 1, 3 and 4 are interior I-beams: MI2 and VI2 with Kg from the section
// stage's yb and modular ratio (example 3 in its first span of 106, 120, 106 ft: L0 = 106 ft,
// right support region (106 + 120) / 2 = 113 ft).
TEST_F(DistributionFactorsTest, ExampleDesignsAfterTheAnalysis) {
    struct Case {
        int example;
        const char* name;
        double S, L0, Lright, ts;
    };
    const Case cases[] = {
        {1, "LRFD(k) I-Beam comp", 9.0, 105.0, 105.0, 8.0},
        {2, "LRFD(g) Adj Box non-comp", 0, 0, 0, 0},
        {3, "LRFD(k) I-Beam comp", 9.0, 106.0, 113.0, 8.0},
        {4, "LRFD(k) I-Beam comp", 8.0, 192.0, 192.0, 8.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        frame.m_nSeedChoice = c.example;
        doc = NewDoc();
        ASSERT_TRUE(doc->OnNewDocument());
        EXPECT_EQ(doc->m_strSuperstructureType, c.name);
        if (c.S == 0) {
            // Example 2, BIII-48 boxes acting as a unit, 2 lanes, 7 beams: MA2 and VA2.
            EXPECT_NEAR(doc->m_dDfMoment, lrfd::MA2(kBoxK7, 48, 95, kBoxIJ), 1e-12);
            EXPECT_NEAR(doc->m_dDfShear, lrfd::VA2(48, 95, kBoxIJ), 1e-12);
            continue;
        }
        const double yb = doc->m_adCentroidAtStation[kStationMidspan][kSectionCaseGirder];
        const double eg = doc->m_dSectionHeight - yb + c.ts / 2.0;
        const double Kg =
            (doc->m_dSectionIxx + doc->m_dSectionArea * eg * eg) / doc->m_dDeckModularRatio;
        EXPECT_NEAR(doc->m_dDfMoment, lrfd::MI2(c.S, c.L0, Kg, c.ts), 1e-9);
        EXPECT_NEAR(doc->m_adDfMomentLeftRight[kDfRight], lrfd::MI2(c.S, c.Lright, Kg, c.ts), 1e-9);
        EXPECT_NEAR(doc->m_dDfShear, lrfd::VI2(c.S), 1e-12);
        EXPECT_NEAR(doc->m_dDfFatigue, lrfd::MI1(c.S, c.L0, Kg, c.ts) / 1.2, 1e-9);
    }
    EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
}  // namespace kordel::test
