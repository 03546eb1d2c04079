// The creep and shrinkage stage on a document: the caps and strain limits, the moduli for both
// specifications, every edition and every Ec method, the density factors, the seven creep and
// shrinkage records with their times, the deck V/S, what the stage leaves alone, and the guards
// that keep every result a number.
//
// The expected records are computed here from the AASHTO LRFD equations written out afresh
// (Art. 5.4.2.3.2 and 5.4.2.3.3), with the hand values of the base design next to them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "test_support.h"

namespace kordel::test {
namespace {

// ---- The equations, written independently of the engine -------------------------------------

struct Factors {
    int edition;  // m_nSpecEdition
    double H;     // percent
    double fci;   // girder f'ci, ksi

    double ks(double VS) const { return std::max(1.0, 1.45 - 0.13 * VS); }
    double khc() const { return 1.56 - 0.008 * H; }
    double khs() const { return 2.0 - 0.014 * H; }
    static double kf(double f) { return 5.0 / (1.0 + f); }
    double ktd(double t) const {
        if (edition == 4) return t / (12.0 * (100.0 - 4.0 * fci) / (fci + 20.0) + t);
        return t / (61.0 - 4.0 * fci + t);
    }
    double psi(double t, double ti, double VS, double f) const {
        return 1.9 * ks(VS) * khc() * kf(f) * ktd(t) * std::pow(ti, -0.118);
    }
    double eps(double t, double VS, double f) const {
        return ks(VS) * khs() * kf(f) * ktd(t) * 0.48e-3;
    }
};

void ExpectCreep(const CreepCoefficient& r, const Factors& k, double t, double ti, double VS,
                 double f, const char* name) {
    SCOPED_TRACE(name);
    const double tol = 2e-7;  // single precision of values near 1
    EXPECT_FLOAT_EQ(r.m_fT, static_cast<float>(t));
    EXPECT_FLOAT_EQ(r.m_fTi, static_cast<float>(ti));
    EXPECT_NEAR(r.m_fKvs, k.ks(VS), tol);
    EXPECT_NEAR(r.m_fKhc, k.khc(), tol);
    EXPECT_NEAR(r.m_fKf, Factors::kf(f), tol);
    EXPECT_NEAR(r.m_fKtd, k.ktd(t), tol);
    EXPECT_NEAR(r.m_fPsi, k.psi(t, ti, VS, f), 2 * tol) << "psi";
}

void ExpectShrinkage(const ShrinkageStrain& r, const Factors& k, double t, double VS, double f,
                     const char* name) {
    SCOPED_TRACE(name);
    const double tol = 2e-7;
    EXPECT_FLOAT_EQ(r.m_fT, static_cast<float>(t));
    EXPECT_NEAR(r.m_fKvs, k.ks(VS), tol);
    EXPECT_NEAR(r.m_fKhs, k.khs(), tol);
    EXPECT_NEAR(r.m_fKf, Factors::kf(f), tol);
    EXPECT_NEAR(r.m_fKtd, k.ktd(t), tol);
    EXPECT_NEAR(r.m_fStrain, k.eps(t, VS, f), 1e-10) << "strain";
}

bool AllFinite(const CKordelDoc& d) {
    const double values[] = {d.m_dLongitudinalFy,
                             d.m_dStirrupFy,
                             d.m_dStrainLimitCompression,
                             d.m_dStrainLimitTension,
                             d.m_dCdtCompressionLimit,
                             d.m_dCdtTensionLimit,
                             d.m_dBeamEci,
                             d.m_dBeamEc,
                             d.m_dDeckEc,
                             d.m_dLambdaGirder,
                             d.m_dLambdaDeck,
                             d.m_dDeckVolumeToSurface,
                             static_cast<double>(d.m_fShrinkGirderDeckToFinal)};
    for (double v : values) {
        if (!std::isfinite(v)) return false;
    }
    for (const CreepCoefficient* r :
         {&d.m_recCreepGirderFinalFromTransfer, &d.m_recCreepGirderDeckFromTransfer,
          &d.m_recCreepGirderFinalFromDeck, &d.m_recCreepDeckFinal}) {
        for (float v : {r->m_fT, r->m_fTi, r->m_fKvs, r->m_fKhc, r->m_fKf, r->m_fKtd, r->m_fPsi}) {
            if (!std::isfinite(v)) return false;
        }
    }
    for (const ShrinkageStrain* r :
         {&d.m_recShrinkGirderTransferToFinal, &d.m_recShrinkGirderTransferToDeck,
          &d.m_recShrinkDeckToFinal}) {
        for (float v : {r->m_fT, r->m_fKvs, r->m_fKhs, r->m_fKf, r->m_fKtd, r->m_fStrain}) {
            if (!std::isfinite(v)) return false;
        }
    }
    return true;
}

class CreepShrinkageTest : public EngineTest {
  protected:
    /// A 6 ksi girder (f'ci 4.8 ksi, V/S 3.09 in) under a composite 8 in deck of 4 ksi, 96 in
    /// wide on a 42 in top flange, H 70 percent, transfer at 1 day, deck at 90 days, final at
    /// 20000 days; LRFD 6th edition, moduli by the code equation, detailed losses.
    std::unique_ptr<CKordelDoc> Design() {
        auto d = NewDoc();
        d->m_nSpecification = kSpecLrfd;
        d->m_nSpecEdition = 2;
        d->m_dBeamFc = 6.0;
        d->m_dBeamFci = 4.8;
        d->m_dDeckFc = 4.0;
        d->m_dBeamDensity = 0.15;
        d->m_dDeckDensity = 0.15;
        d->m_nEcMethod = 1;
        d->m_dEcFactor = 33.0;
        d->m_dEcUnitWeight = 0.15;
        d->m_dEctFactor = 33.0;
        d->m_dWct = 0.15;
        d->m_dLongitudinalFy = 60.0;
        d->m_dStirrupFy = 60.0;
        d->m_nLossMethod = kLossLrfd6thDetailed;
        d->m_dTransferAge = 1.0;
        d->m_dAgeAtDeckCasting = 90.0;
        d->m_dFinalAge = 20000.0;
        d->m_dVolumeToSurface = 3.09;
        d->m_dRelativeHumidity = 70.0;
        d->m_bCompositeDeck = 1;
        d->m_nDeckVolumeToSurfaceMode = 1;
        d->m_dDeckWidth = 96.0;
        d->m_dDeckThickness = 8.0;
        d->m_dTopFlangeWidth = 42.0;
        return d;
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : host.Messages()) texts.push_back(m.text);
        return texts;
    }
};

// ---- Caps and strain limits
// ----------------------------------------------------------------------

TEST_F(CreepShrinkageTest, YieldCapsAndStrainLimits) {
    // fy above 100 ksi is capped to 100 in the model; the strain limits follow the capped fy;
    // c/dt = ecu / (ecu + eps) with the code's ecu of 0.003, whatever the design file holds.
    struct Case {
        double fy, stirrupFy, ecuHeld;
        double fyAfter, stirrupAfter, eps_cl, eps_tl, cdt_cl, cdt_tl;
    };
    const Case cases[] = {
        {60, 60, 0.003, 60, 60, 0.002, 0.005, 0.6, 0.375},              // 0.003/0.005, 0.003/0.008
        {75, 60, 0.003, 75, 60, 0.0028, 0.005, 0.517241, 0.375},        // 0.003/0.0058
        {80, 80, 0.003, 80, 80, 0.003, 0.0056, 0.5, 0.348837},          // 0.003/0.0086
        {100, 100, 0.003, 100, 100, 0.004, 0.008, 0.428571, 0.272727},  // 0.003/0.007, /0.011
        {120, 150, 0.003, 100, 100, 0.004, 0.008, 0.428571, 0.272727},  // both capped
        {60, 60, 0.0035, 60, 60, 0.002, 0.005, 0.6, 0.375},             // 0.0035 read by nothing
        {60, 60, -0.002, 60, 60, 0.002, 0.005, 0.6, 0.375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fy " << c.fy << ", ecu held " << c.ecuHeld);
        auto d = Design();
        d->m_dLongitudinalFy = c.fy;
        d->m_dStirrupFy = c.stirrupFy;
        d->m_dConcreteUltimateStrain = c.ecuHeld;
        d->ComputeCreepShrinkage();
        EXPECT_EQ(d->m_dLongitudinalFy, c.fyAfter);
        EXPECT_EQ(d->m_dStirrupFy, c.stirrupAfter);
        EXPECT_EQ(d->m_dStrainLimitCompression, c.eps_cl);
        EXPECT_EQ(d->m_dStrainLimitTension, c.eps_tl);
        EXPECT_NEAR(d->m_dCdtCompressionLimit, c.cdt_cl, 5e-7);
        EXPECT_NEAR(d->m_dCdtTensionLimit, c.cdt_tl, 5e-7);
    }
    EXPECT_TRUE(host.Messages().empty());
}

// ---- Moduli of elasticity
// ------------------------------------------------------------------------

TEST_F(CreepShrinkageTest, ModuliForBothSpecificationsEveryEditionAndEveryMethod) {
    // Girder f'c 6, f'ci 4.8, wc 0.15; deck f'c 4, wct 0.15; K and Kt as given.
    //   earlier form  E = 1000 K w^1.5 sqrt(f)     K 33: 6 -> 4695.98, 4.8 -> 4200.21, 4 -> 3834.25
    //   7th edition   E = 1000 K w^2 f^0.33        K 120: 6 -> 4877.01, 4.8 -> 4530.78, 4 ->
    //   4266.22 HS formula    E = 1265 sqrt(f) + 1000      6 -> 4098.60, 4.8 -> 3771.48
    struct Case {
        const char* name;
        int specification, edition, method;
        double K, Kt;
        double Eci, Ec, Ect;  // expected, ksi
    };
    const auto code6 = [](double K, double f) {
        return 1000 * K * std::pow(0.15, 1.5) * std::sqrt(f);
    };
    const auto code7 = [](double K, double f) {
        return 1000 * K * 0.15 * 0.15 * std::pow(f, 0.33);
    };
    const auto hs = [](double f) { return 1265 * std::sqrt(f) + 1000; };
    const Case cases[] = {
        {"Standard Specifications", kSpecStandard, 0, 1, 33, 33, code6(33, 4.8), code6(33, 6),
         code6(33, 4)},
        {"LRFD 5th", kSpecLrfd, 1, 1, 33, 33, code6(33, 4.8), code6(33, 6), code6(33, 4)},
        {"LRFD 6th", kSpecLrfd, 2, 1, 33, 33, 4200.21, 4695.98, 3834.25},
        {"LRFD 6th w/ 2013 Interims", kSpecLrfd, 3, 1, 33, 33, code6(33, 4.8), code6(33, 6),
         code6(33, 4)},
        {"LRFD 7th", kSpecLrfd, 4, 1, 120, 120, 4530.78, 4877.01, 4266.22},
        {"LRFD 7th, deck K kept apart", kSpecLrfd, 4, 1, 120, 110, code7(120, 4.8), code7(120, 6),
         code7(110, 4)},
        {"method 0 acts as 1", kSpecLrfd, 2, 0, 33, 33, code6(33, 4.8), code6(33, 6), code6(33, 4)},
        {"HS, Standard Specifications", kSpecStandard, 0, 2, 33, 33, hs(4.8), hs(6), code6(33, 4)},
        {"HS, LRFD 6th", kSpecLrfd, 2, 2, 33, 33, 3771.48, 4098.60, 3834.25},
        {"HS, LRFD 7th: deck by the 7th form", kSpecLrfd, 4, 2, 120, 120, hs(4.8), hs(6), 4266.22},
        {"user-specified", kSpecLrfd, 2, 3, 33, 33, 4100.0, 4500.0, 3600.0},
        {"user-specified, 7th", kSpecLrfd, 4, 3, 120, 120, 4100.0, 4500.0, 3600.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = Design();
        d->m_nSpecification = c.specification;
        d->m_nSpecEdition = c.edition;
        d->m_nEcMethod = c.method;
        d->m_dEcFactor = c.K;
        d->m_dEctFactor = c.Kt;
        d->m_dBeamEci = 4100.0;  // the entered values that method 3 keeps
        d->m_dBeamEc = 4500.0;
        d->m_dDeckEc = 3600.0;
        d->ComputeCreepShrinkage();
        EXPECT_NEAR(d->m_dBeamEci, c.Eci, 0.005);
        EXPECT_NEAR(d->m_dBeamEc, c.Ec, 0.005);
        EXPECT_NEAR(d->m_dDeckEc, c.Ect, 0.005);
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(CreepShrinkageTest, ModuliUseTheirOwnUnitWeights) {
    // The girder takes wc = m_dEcUnitWeight (not the density), the deck wct = m_dWct:
    // 33000 x 0.145^1.5 x sqrt(6) = 1822.07 x 2.44949 = 4463.15;
    // 33000 x 0.14^1.5 x sqrt(4) = 1728.65 x 2 = 3457.29.
    auto d = Design();
    d->m_dEcUnitWeight = 0.145;
    d->m_dWct = 0.14;
    d->ComputeCreepShrinkage();
    EXPECT_NEAR(d->m_dBeamEc, 4463.15, 0.005);
    EXPECT_NEAR(d->m_dDeckEc, 3457.29, 0.005);
}

// ---- Density factors
// -----------------------------------------------------------------------------

TEST_F(CreepShrinkageTest, DensityFactorsOnlyUnderTheSeventhEdition) {
    struct Case {
        int edition;
        double girderDensity, deckDensity, lambdaGirder, lambdaDeck;
    };
    const Case cases[] = {
        {4, 0.15, 0.15, 1.0, 1.0},    // 7.5 x 0.15 = 1.125, at most 1.0
        {4, 0.11, 0.12, 0.825, 0.9},  // 7.5 x 0.11, 7.5 x 0.12
        {4, 0.09, 0.135, 0.75, 1.0},  // 0.675 raised to 0.75; 1.0125 -> 1.0
        {3, 0.11, 0.11, 1.0, 1.0},    // earlier editions: 1.0 whatever the density
        {0, 0.11, 0.11, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "edition " << c.edition << ", densities "
                                          << c.girderDensity << ", " << c.deckDensity);
        auto d = Design();
        d->m_nSpecEdition = c.edition;
        d->m_dBeamDensity = c.girderDensity;
        d->m_dDeckDensity = c.deckDensity;
        d->ComputeCreepShrinkage();
        EXPECT_NEAR(d->m_dLambdaGirder, c.lambdaGirder, 1e-12);
        EXPECT_NEAR(d->m_dLambdaDeck, c.lambdaDeck, 1e-12);
    }
}

// ---- Creep and shrinkage records
// -----------------------------------------------------------------

TEST_F(CreepShrinkageTest, RecordsOfTheDetailedMethodByEdition) {
    // Times: ti 1, td 90, tf 20000. Girder V/S 3.09 (ks 1.0483), deck V/S 96 x 8 / 150 = 5.12
    // (ks 1.0); khc 1.0, khs 1.02 at H 70; kf 5/5.8 = 0.862069 (girder), 5/(1 + 0.8 x 4) =
    // 1.190476 (deck); ktd with the girder's f'ci 4.8 for every record.
    // Hand values, 6th edition: psi_b(tf,ti) = 1.713462, psi_b(td,ti) = 1.168324, psi_b(tf,td)
    // = 1.007567 (ktd of tf - ti = 19999 days, 90^-0.118 = 0.588030), psi_d = 2.257187;
    // eps_bif = 0.441532e-3, eps_bid = 0.301059e-3, eps_bdf = 0.140473e-3, eps_ddf = 0.581636e-3.
    // 7th edition: psi_b(td,ti) = 1.192980 (ktd(89) = 89/128.0968), eps_bid = 0.307412e-3.
    struct Case {
        int edition;
        double psiTfTi, psiTdTi, psiTfTd, psiDeck, epsBif, epsBid, epsBdf, epsDdf;
    };
    const Case cases[] = {
        {2, 1.713462, 1.168324, 1.007567, 2.257187, 0.441532e-3, 0.301059e-3, 0.140473e-3,
         0.581636e-3},
        {4, 1.713693, 1.192980, 1.007703, 2.257492, 0.441592e-3, 0.307412e-3, 0.134180e-3,
         0.581715e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "edition " << c.edition);
        auto d = Design();
        d->m_nSpecEdition = c.edition;
        d->ComputeCreepShrinkage();
        EXPECT_TRUE(host.Messages().empty());

        const Factors k{c.edition, 70.0, 4.8};
        const double ti = 1, td = 90, tf = 20000, VS = 3.09, VSd = 5.12, fci = 4.8, fcid = 3.2;
        EXPECT_DOUBLE_EQ(d->m_dDeckVolumeToSurface, VSd);
        ExpectCreep(d->m_recCreepGirderFinalFromTransfer, k, tf - ti, ti, VS, fci, "Psi_b(tf,ti)");
        ExpectCreep(d->m_recCreepGirderDeckFromTransfer, k, td - ti, ti, VS, fci, "Psi_b(td,ti)");
        ExpectCreep(d->m_recCreepGirderFinalFromDeck, k, tf - ti, td, VS, fci, "Psi_b(tf,td)");
        ExpectCreep(d->m_recCreepDeckFinal, k, tf - ti, ti, VSd, fcid, "deck psi");
        ExpectShrinkage(d->m_recShrinkGirderTransferToFinal, k, tf - ti, VS, fci, "Epsilon_bif");
        ExpectShrinkage(d->m_recShrinkGirderTransferToDeck, k, td - ti, VS, fci, "Epsilon_bid");
        ExpectShrinkage(d->m_recShrinkDeckToFinal, k, tf - td, VSd, fcid, "Epsilon_ddf");
        EXPECT_FLOAT_EQ(d->m_fShrinkGirderDeckToFinal,
                        d->m_recShrinkGirderTransferToFinal.m_fStrain -
                            d->m_recShrinkGirderTransferToDeck.m_fStrain);

        // The hand values.
        EXPECT_NEAR(d->m_recCreepGirderFinalFromTransfer.m_fPsi, c.psiTfTi, 1e-6);
        EXPECT_NEAR(d->m_recCreepGirderDeckFromTransfer.m_fPsi, c.psiTdTi, 1e-6);
        EXPECT_NEAR(d->m_recCreepGirderFinalFromDeck.m_fPsi, c.psiTfTd, 1e-6);
        EXPECT_NEAR(d->m_recCreepDeckFinal.m_fPsi, c.psiDeck, 1e-6);
        EXPECT_NEAR(d->m_recShrinkGirderTransferToFinal.m_fStrain, c.epsBif, 1e-9);
        EXPECT_NEAR(d->m_recShrinkGirderTransferToDeck.m_fStrain, c.epsBid, 1e-9);
        EXPECT_NEAR(d->m_fShrinkGirderDeckToFinal, c.epsBdf, 1e-9);
        EXPECT_NEAR(d->m_recShrinkDeckToFinal.m_fStrain, c.epsDdf, 1e-9);
    }
}

TEST_F(CreepShrinkageTest, RecordsFollowTheirOwnInputs) {
    // A second design where every input differs from the base, so a record that read the wrong
    // age, V/S or strength would show: ti 3, td 45, tf 10000, girder V/S 2.5 (ks 1.125), H 75,
    // f'ci 5.5, deck f'c 5 (kf 5/5 = 1.0), deck V/S entered as 3.7 (mode 0).
    auto d = Design();
    d->m_dTransferAge = 3;
    d->m_dAgeAtDeckCasting = 45;
    d->m_dFinalAge = 10000;
    d->m_dVolumeToSurface = 2.5;
    d->m_dRelativeHumidity = 75;
    d->m_dBeamFci = 5.5;
    d->m_dDeckFc = 5.0;
    d->m_nDeckVolumeToSurfaceMode = 0;
    d->m_dDeckVolumeToSurface = 3.7;
    for (int edition : {2, 4}) {
        SCOPED_TRACE(::testing::Message() << "edition " << edition);
        d->m_nSpecEdition = edition;
        d->ComputeCreepShrinkage();
        const Factors k{edition, 75.0, 5.5};
        EXPECT_EQ(d->m_dDeckVolumeToSurface, 3.7);  // as entered
        ExpectCreep(d->m_recCreepGirderFinalFromTransfer, k, 9997, 3, 2.5, 5.5, "Psi_b(tf,ti)");
        ExpectCreep(d->m_recCreepGirderDeckFromTransfer, k, 42, 3, 2.5, 5.5, "Psi_b(td,ti)");
        ExpectCreep(d->m_recCreepGirderFinalFromDeck, k, 9997, 45, 2.5, 5.5, "Psi_b(tf,td)");
        ExpectCreep(d->m_recCreepDeckFinal, k, 9997, 3, 3.7, 4.0, "deck psi");
        ExpectShrinkage(d->m_recShrinkGirderTransferToFinal, k, 9997, 2.5, 5.5, "Epsilon_bif");
        ExpectShrinkage(d->m_recShrinkGirderTransferToDeck, k, 42, 2.5, 5.5, "Epsilon_bid");
        ExpectShrinkage(d->m_recShrinkDeckToFinal, k, 9955, 3.7, 4.0, "Epsilon_ddf");
    }
    // Hand check of one record, 7th edition: ktd(42) = 42 / (12 x 78 / 25.5 + 42) = 42 / 78.7059
    // = 0.533632; kf = 5 / 6.5 = 0.769231; 3^-0.118 = 0.878415;
    // psi_b(td,ti) = 1.9 x 1.125 x 0.96 x 0.769231 x 0.533632 x 0.878415 = 0.739905.
    EXPECT_NEAR(d->m_recCreepGirderDeckFromTransfer.m_fPsi, 0.739905, 1e-6);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(CreepShrinkageTest, DeckVolumeToSurfaceIsKeptToTwoDecimals) {
    // (V/S + 0.005) x 100, whole part, / 100.
    const struct {
        double W, T, btf, expected;
    } cases[] = {
        {96, 8, 42, 5.12},     // 768 / 150 = 5.12
        {72, 8, 20, 4.65},     // 576 / 124 = 4.645161 rounds up
        {100, 7.5, 48, 4.93},  // 750 / 152 = 4.934211 rounds down
        {96, 8, 0, 4.0},       // 768 / 192
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.W << " x " << c.T << " on " << c.btf);
        auto d = Design();
        d->m_dDeckWidth = c.W;
        d->m_dDeckThickness = c.T;
        d->m_dTopFlangeWidth = c.btf;
        d->ComputeCreepShrinkage();
        EXPECT_DOUBLE_EQ(d->m_dDeckVolumeToSurface, c.expected);
        EXPECT_NEAR(d->m_recCreepDeckFinal.m_fKvs, std::max(1.0, 1.45 - 0.13 * c.expected), 2e-7);
    }
}

// ---- What the stage leaves alone
// -----------------------------------------------------------------

TEST_F(CreepShrinkageTest, OtherLossMethodsKeepTheRecords) {
    // The report shows the records only for the detailed method; with any other method they
    // keep what they held, and so does the deck V/S, while the moduli are still computed.
    for (int method : {kLossStandardSpecs, kLossLrfd3rd, kLossLrfd6thApproximate, 0}) {
        SCOPED_TRACE(::testing::Message() << "loss method " << method);
        auto d = Design();
        d->m_nLossMethod = method;
        d->m_dDeckVolumeToSurface = 7.77;
        CreepCoefficient creep;
        creep.m_fPsi = 9.5f;
        creep.m_fT = 11.0f;
        ShrinkageStrain shrink;
        shrink.m_fStrain = 0.25f;
        d->m_recCreepGirderFinalFromTransfer = d->m_recCreepGirderDeckFromTransfer = creep;
        d->m_recCreepGirderFinalFromDeck = d->m_recCreepDeckFinal = creep;
        d->m_recShrinkGirderTransferToFinal = d->m_recShrinkGirderTransferToDeck = shrink;
        d->m_recShrinkDeckToFinal = shrink;
        d->m_fShrinkGirderDeckToFinal = 0.5f;
        d->ComputeCreepShrinkage();
        EXPECT_EQ(d->m_recCreepGirderFinalFromTransfer, creep);
        EXPECT_EQ(d->m_recCreepGirderDeckFromTransfer, creep);
        EXPECT_EQ(d->m_recCreepGirderFinalFromDeck, creep);
        EXPECT_EQ(d->m_recCreepDeckFinal, creep);
        EXPECT_EQ(d->m_recShrinkGirderTransferToFinal, shrink);
        EXPECT_EQ(d->m_recShrinkGirderTransferToDeck, shrink);
        EXPECT_EQ(d->m_recShrinkDeckToFinal, shrink);
        EXPECT_EQ(d->m_fShrinkGirderDeckToFinal, 0.5f);
        EXPECT_EQ(d->m_dDeckVolumeToSurface, 7.77);
        EXPECT_NEAR(d->m_dBeamEc, 4695.98, 0.005);
    }
}

TEST_F(CreepShrinkageTest, NonCompositeDesignLeavesTheDeckRecords) {
    auto d = Design();
    d->m_bCompositeDeck = 0;
    d->m_dDeckVolumeToSurface = 7.77;
    CreepCoefficient creep;
    creep.m_fPsi = 9.5f;
    ShrinkageStrain shrink;
    shrink.m_fStrain = 0.25f;
    d->m_recCreepDeckFinal = creep;
    d->m_recShrinkDeckToFinal = shrink;
    d->ComputeCreepShrinkage();
    EXPECT_EQ(d->m_recCreepDeckFinal, creep);
    EXPECT_EQ(d->m_recShrinkDeckToFinal, shrink);
    EXPECT_EQ(d->m_dDeckVolumeToSurface, 7.77);
    EXPECT_NEAR(d->m_recCreepGirderFinalFromTransfer.m_fPsi, 1.713462, 1e-6);  // girder computed

    // Any nonzero flag is a composite deck.
    d->m_bCompositeDeck = 2;
    d->ComputeCreepShrinkage();
    EXPECT_DOUBLE_EQ(d->m_dDeckVolumeToSurface, 5.12);
    EXPECT_NEAR(d->m_recCreepDeckFinal.m_fPsi, 2.257187, 1e-6);
}

TEST_F(CreepShrinkageTest, TheConstructorsDesignRunsQuietly) {
    // The constructor's design (all strengths 0, loss method 2), which the analysis of a new
    // design meets, gives zero moduli, unit density factors and the Grade 60 limits, and no
    // message.
    auto d = NewDoc();
    d->ComputeCreepShrinkage();
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(d->m_dBeamEc, 0.0);
    EXPECT_EQ(d->m_dLambdaGirder, 1.0);
    EXPECT_EQ(d->m_dStrainLimitCompression, 0.002);
    EXPECT_NEAR(d->m_dCdtTensionLimit, 0.375, 1e-12);
    EXPECT_TRUE(AllFinite(*d));
}

// ---- Guards
// --------------------------------------------------------------------------------------

TEST_F(CreepShrinkageTest, InputsTheEquationsCannotTakeAreReportedAndGiveNeutralValues) {
    // Each case shows its message once through the host, puts the neutral value in place and
    // leaves every result a number.
    struct Case {
        const char* name;
        void (*change)(CKordelDoc&);
        const char* message;  // start of the expected message
        bool (*neutral)(const CKordelDoc&);
    };
    const Case cases[] = {
        {"loading age 0: ti^-0.118", [](CKordelDoc& d) { d.m_dTransferAge = 0; },
         "Creep: the creep coefficient cannot be computed for a loading age of 0 days",
         [](const CKordelDoc& d) {
             // The records loaded at transfer get psi 0; the one loaded at the deck is computed.
             return d.m_recCreepGirderFinalFromTransfer.m_fPsi == 0 &&
                    d.m_recCreepDeckFinal.m_fPsi == 0 &&
                    d.m_recCreepGirderFinalFromDeck.m_fPsi > 1.0f;
         }},
        {"deck cast before transfer: negative time",
         [](CKordelDoc& d) { d.m_dAgeAtDeckCasting = 0.5; },
         "Creep and shrinkage: the time-development factor ktd cannot be computed for t = -0.5",
         [](const CKordelDoc& d) {
             return d.m_recCreepGirderDeckFromTransfer.m_fKtd == 0 &&
                    d.m_recCreepGirderDeckFromTransfer.m_fPsi == 0 &&
                    d.m_recShrinkGirderTransferToDeck.m_fStrain == 0;
         }},
        {"ktd denominator 61 - 4 f'ci + t = 0",
         [](CKordelDoc& d) {
             d.m_dBeamFci = 15.25;
             d.m_dAgeAtDeckCasting = d.m_dTransferAge;  // t = 0
         },
         "Creep and shrinkage: the time-development factor ktd cannot be computed for t = 0 "
         "days and f'ci = 15.25 ksi",
         [](const CKordelDoc& d) { return d.m_recCreepGirderDeckFromTransfer.m_fKtd == 0; }},
        {"7th-edition ktd denominator f'ci + 20 = 0",
         [](CKordelDoc& d) {
             d.m_nSpecEdition = 4;
             d.m_dBeamFci = -20;
         },
         "Creep and shrinkage: the time-development factor ktd cannot be computed for t = 19999 "
         "days and f'ci = -20 ksi",
         [](const CKordelDoc& d) { return d.m_recShrinkGirderTransferToFinal.m_fKtd == 0; }},
        {"kf denominator 1 + f'ci = 0", [](CKordelDoc& d) { d.m_dBeamFci = -1; },
         "Creep and shrinkage: kf = 5/(1 + f'ci) cannot be computed for f'ci = -1 ksi",
         [](const CKordelDoc& d) {
             return d.m_recCreepGirderFinalFromTransfer.m_fKf == 0 &&
                    d.m_recShrinkGirderTransferToFinal.m_fStrain == 0 &&
                    d.m_dBeamEci == 0;  // and no root of -1 ksi either
         }},
        {"deck kf denominator 1 + 0.8 f'c = 0", [](CKordelDoc& d) { d.m_dDeckFc = -1.25; },
         "Creep and shrinkage: kf = 5/(1 + f'ci) cannot be computed for f'ci = -1 ksi",
         [](const CKordelDoc& d) {
             return d.m_recCreepDeckFinal.m_fKf == 0 && d.m_recShrinkDeckToFinal.m_fStrain == 0 &&
                    d.m_recCreepGirderFinalFromTransfer.m_fKf > 0.8f;
         }},
        {"deck V/S denominator 2 W - btf = 0", [](CKordelDoc& d) { d.m_dTopFlangeWidth = 192; },
         "The deck V/S cannot be computed for a deck 96 in wide and 8 in thick on a top flange "
         "192 in wide",
         [](const CKordelDoc& d) {
             return d.m_dDeckVolumeToSurface == 0 && d.m_recCreepDeckFinal.m_fKvs == 1.45f;
         }},
        {"negative strength in the code equation", [](CKordelDoc& d) { d.m_dBeamFc = -6; },
         "Ec cannot be computed for a strength of -6 ksi and a unit weight of 0.15 kcf",
         [](const CKordelDoc& d) { return d.m_dBeamEc == 0 && d.m_dBeamEci > 4000; }},
        {"negative unit weight", [](CKordelDoc& d) { d.m_dWct = -0.15; },
         "Ect cannot be computed for a strength of 4 ksi and a unit weight of -0.15 kcf",
         [](const CKordelDoc& d) { return d.m_dDeckEc == 0; }},
        {"negative strength in the HS formula",
         [](CKordelDoc& d) {
             d.m_nEcMethod = 2;
             d.m_dBeamFci = -4.8;
             d.m_nLossMethod = kLossLrfd3rd;
         },
         "Eci cannot be computed by the HS formula for a strength of -4.8 ksi",
         [](const CKordelDoc& d) { return d.m_dBeamEci == 0 && d.m_dBeamEc > 4000; }},
        {"humidity not a number", [](CKordelDoc& d) { d.m_dRelativeHumidity = std::nan(""); },
         "Creep: the humidity factor khc cannot be computed",
         [](const CKordelDoc& d) {
             return d.m_recCreepGirderFinalFromTransfer.m_fKhc == 0 &&
                    d.m_recShrinkGirderTransferToFinal.m_fKhs == 0;
         }},
        {"density not a number, 7th edition",
         [](CKordelDoc& d) {
             d.m_nSpecEdition = 4;
             d.m_dBeamDensity = std::nan("");
         },
         "The density factor lambda cannot be computed",
         [](const CKordelDoc& d) { return d.m_dLambdaGirder == 1.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.ClearMessages();
        auto d = Design();
        c.change(*d);
        d->ComputeCreepShrinkage();
        const std::vector<std::string> texts = MessageTexts();
        const auto shown = std::count_if(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.rfind(c.message, 0) == 0;
        });
        EXPECT_EQ(shown, 1) << "messages: " << ::testing::PrintToString(texts);
        for (const auto& m : host.Messages()) {
            EXPECT_EQ(m.buttons, platform::MsgButtons::Ok);
            EXPECT_EQ(m.caption, platform::kProgramCaption);
        }
        EXPECT_TRUE(c.neutral(*d));
        EXPECT_TRUE(AllFinite(*d));
    }
}

}  // namespace
}  // namespace kordel::test
