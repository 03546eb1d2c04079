// Long form: camber and deflection table, and interface shear.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "report/report_test_support.h"
#include "report/text_report.h"

namespace kordel::test {
namespace {

class LongCamberTest : public ReportTest {
  protected:
    /// Example `n` in the long form, under `specification` when one is given, analysed.
    static std::unique_ptr<CKordelDoc> LongFormExample(int n, int units = kUnitsUS,
                                                       int specification = -1) {
        return Example(n, units, [specification](CKordelDoc& d) {
            d.m_nReportForm = kReportLongForm;
            if (specification >= 0) d.m_nSpecification = specification;
        });
    }

    static std::vector<std::string> CamberLines(const CKordelDoc& doc) {
        std::vector<std::string> lines;
        ReportContext ctx{doc, lines, doc.m_nUnits == kUnitsMetric, {}, {}, {}, {}, {}};
        WriteCamberBlock(ctx);
        return lines;
    }

    static std::vector<std::string> InterfaceLines(const CKordelDoc& doc) {
        std::vector<std::string> lines;
        ReportContext ctx{doc, lines, doc.m_nUnits == kUnitsMetric, {}, {}, {}, {}, {}};
        WriteInterfaceShearBlock(ctx);
        return lines;
    }

    static int FindPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            if (lines[i].rfind(prefix, 0) == 0) return i;
        }
        return -1;
    }
};

std::string Suffix(int units) {
    return units == kUnitsUS ? "_us" : "_metric";
}

// The four examples, US and metric: camber table and, for composite decks, the interface-shear
// table. Each golden was read once line by line against the report's formats.
TEST_F(LongCamberTest, ExamplesMatchTheirGoldens) {
    for (int n = 1; n <= 4; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(testing::Message() << "example " << n << " units " << units);
            auto doc = LongFormExample(n, units);
            const std::vector<std::string> camber = CamberLines(*doc);
            EXPECT_FALSE(HoldsNonFinite(camber));
            ExpectMatchesGolden(camber, "long_camber_ex" + std::to_string(n) + Suffix(units));
            if (doc->m_bCompositeDeck) {
                const std::vector<std::string> face = InterfaceLines(*doc);
                EXPECT_FALSE(HoldsNonFinite(face));
                ExpectMatchesGolden(face,
                                    "long_camber_interface_ex" + std::to_string(n) + Suffix(units));
            }
        }
    }
}

// Example 2 has no composite deck: its diaphragms keep their load and creep with the girder, the
// non-composite dead-load multiplier 3.00 on their deflection (the engine's hand check:
// -0.0742 in at mid-span, -0.0527 at the quarter point): final -0.2226 and -0.1581 in, and the
// mid-span total with the live load -1.5978 - 0.2226 = -1.8203 in (-1.60 before). Metric:
// x 0.0254, -0.0019 and -0.0057 m at mid-span, the total -0.0462 m.
TEST_F(LongCamberTest, DiaphragmsOfAGirderWithoutACompositeDeckTakeTheDeadLoadMultiplier) {
    const struct {
        int units;
        const char* diaphragms;
        const char* total;
    } cases[] = {
        {kUnitsUS,
         "Diaphragms                     -0.05   3.00    -0.16                      -0.07  3.00    "
         "-0.22",
         "  Total Deflection=                            -0.97                                     "
         "-1.82"},
        {kUnitsMetric,
         "Diaphragms                    -0.001   3.00   -0.004                     -0.002  3.00   "
         "-0.006",
         "  Total Deflection=                           -0.025                                    "
         "-0.046"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        const std::vector<std::string> lines = CamberLines(*LongFormExample(2, c.units));
        const int diaphragms = FindPrefix(lines, "Diaphragms");
        const int total = FindPrefix(lines, "  Total Deflection=");
        ASSERT_GE(diaphragms, 0);
        ASSERT_GE(total, 0);
        EXPECT_EQ(lines[diaphragms], c.diaphragms);
        EXPECT_EQ(lines[total], c.total);
        EXPECT_EQ(FindPrefix(lines, "Deck "), -1);  // no deck or overlay row, as before
        EXPECT_EQ(FindPrefix(lines, "Overlay"), -1);
    }
}

// Under the Standard Specifications the camber table has no live-load rows and the interface
// table is the horizontal-shear form with bv, d and the rough and not-rough capacities.
TEST_F(LongCamberTest, StandardSpecificationsVariantMatchesItsGolden) {
    // Both unit systems print the same interface rows, the resistance required among them (the
    // metric table used to leave it out).
    const std::vector<std::string> us =
        InterfaceLines(*LongFormExample(1, kUnitsUS, kSpecStandard));
    const std::vector<std::string> metric =
        InterfaceLines(*LongFormExample(1, kUnitsMetric, kSpecStandard));
    EXPECT_EQ(metric.size(), us.size());
    EXPECT_EQ(FindPrefix(metric, "Vnh,req,kN") - FindPrefix(metric, "Vu,kN"),
              FindPrefix(us, "Vnh,req,kip") - FindPrefix(us, "Vu,kip"));
    EXPECT_EQ(FindPrefix(us, "Vnh,req,kip") - FindPrefix(us, "Vu,kip"), 1);
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units);
        auto doc = LongFormExample(1, units, kSpecStandard);
        const std::vector<std::string> camber = CamberLines(*doc);
        EXPECT_EQ(FindPrefix(camber, "Lane LL"), -1);
        EXPECT_EQ(FindPrefix(camber, "Truck LL"), -1);
        ExpectMatchesGolden(camber, "long_camber_standard_code" + Suffix(units));
        ExpectMatchesGolden(InterfaceLines(*doc),
                            "long_camber_interface_standard_code" + Suffix(units));
    }
}

// Sums of the table, with summary values set by hand (in, up positive):
//   quarter point  pretension 1.00/1.10/1.20, P/T 0.10/0.20/0.30, girder -0.40/-0.44/-0.48
//   midspan        pretension 2.00/2.20/2.40, P/T 0.20/0.40/0.60, girder -0.80/-0.88/-0.96
// Beam+P/S adds the P/T terms even when its row is not printed (pretension only):
//   qtr initial 1.00 + 0.10 - 0.40 = 0.70, qtr erection 1.10 + 0.20 - 0.44 = 0.86,
//   mid initial 2.00 + 0.20 - 0.80 = 1.40, mid erection 2.20 + 0.40 - 0.88 = 1.72.
// Every two-stage final is 0.01 at the quarter point and 0.02 at midspan (7 loads, deck,
// overlay and uniform composite included even for a non-composite deck); live load
// qtr truck -0.10, lane -0.05, mid truck -0.20, lane -0.10.
//   qtr total (LRFD) = 1.20 + 0.30 - 0.48 + 7 x 0.01 - 0.05 - 0.10 = 0.94
//   mid total (LRFD) = 2.40 + 0.60 - 0.96 + 7 x 0.02 - 0.10 - 0.20 = 1.88
//   Standard: no live load, 1.09 and 2.18.
TEST_F(LongCamberTest, SumsHoldEveryTerm) {
    struct Case {
        int specification;
        int composite;
        const char* total;
    };
    const Case cases[] = {
        {kSpecLrfd, 1,
         "  Total Deflection=                             0.94                                     "
         " 1.88"},
        {kSpecLrfd, 0,
         "  Total Deflection=                             0.94                                     "
         " 1.88"},
        {kSpecStandard, 1,
         "  Total Deflection=                             1.09                                     "
         " 2.18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.specification << "/" << c.composite);
        auto doc = NewDoc();
        doc->m_nUnits = kUnitsUS;
        doc->m_nSpecification = c.specification;
        doc->m_bCompositeDeck = c.composite;
        doc->m_nPrestressType = kPretensionOnly;
        double* q = doc->m_adDeflectionSummary;
        double* m = doc->m_adCamberSummary;
        const double qs[9] = {1.00, 1.10, 1.20, 0.10, 0.20, 0.30, -0.40, -0.44, -0.48};
        for (int i = 0; i < 9; ++i) {
            q[4 + i] = qs[i];
            m[i] = 2 * qs[i];
        }
        for (int i = 13; i <= 26; i += 2) q[i + 1] = 0.01;
        for (int i = 9; i <= 22; i += 2) m[i + 1] = 0.02;
        q[27] = -0.10;
        q[28] = -0.05;
        q[0] = -0.20;
        q[2] = -0.10;
        const std::vector<std::string> lines = CamberLines(*doc);
        EXPECT_EQ(FindPrefix(lines, "P/T"), -1);
        const int sums = FindPrefix(lines, "  Beam+P/S=");
        ASSERT_GE(sums, 0);
        EXPECT_EQ(
            lines[sums],
            "  Beam+P/S=     0.70            0.86                       1.40            1.72");
        const int total = FindPrefix(lines, "  Total Deflection=");
        ASSERT_GE(total, 0);
        EXPECT_EQ(lines[total], c.total);
        EXPECT_EQ(FindPrefix(lines, "Deck ") >= 0, c.composite == 1);
        EXPECT_EQ(FindPrefix(lines, "Uniform C ") >= 0, c.composite == 1);
    }
}

// Metric deflections are metres (in x 0.0254) printed to 0.001 m, the live-load rows as well:
// a truck deflection of 0.10 in = 0.00254 m must not print as 0.00.
TEST_F(LongCamberTest, MetricDeflectionsKeepMillimetres) {
    auto doc = NewDoc();
    doc->m_nUnits = kUnitsMetric;
    doc->m_nSpecification = kSpecLrfd;
    doc->m_adDeflectionSummary[27] = -0.10;  // -0.00254 m
    doc->m_adDeflectionSummary[0] = -0.20;   // -0.00508 m
    const std::vector<std::string> lines = CamberLines(*doc);
    const int truck = FindPrefix(lines, "Truck LL");
    ASSERT_GE(truck, 0);
    EXPECT_EQ(lines[truck],
              "Truck LL                                      -0.003                                "
              "    -0.005");
    // The live-load deflection check in millimetres: the truck's 0.20 in is 5.08 mm, the lane
    // (0 in) and 25 % of the truck 1.27 mm; the ratio and its verdict are the US report's.
    const int check = FindPrefix(lines, " Truck:");
    ASSERT_GE(check, 0);
    const std::string& metric = lines[check];
    EXPECT_EQ(metric.substr(0, 72),
              " Truck:   5.08 mm   Lane + 25% Truck:   1.27 mm   Controlling:   5.08 mm");
    doc->m_nUnits = kUnitsUS;
    const std::vector<std::string> us = CamberLines(*doc);
    const int usCheck = FindPrefix(us, " Truck:");
    ASSERT_GE(usCheck, 0);
    EXPECT_EQ(us[usCheck].substr(0, 72),
              " Truck:  0.200 in   Lane + 25% Truck:  0.050 in   Controlling:  0.200 in");
    EXPECT_EQ(metric.substr(72), us[usCheck].substr(72));
}

// A sand-lightweight deck (0.120 kcf) on example 1's normal-weight girder: the interface takes
// the lower resistance factor of the two concretes (LRFD 5.8.4.1), 0.70 for lightweight concrete
// before the 7th edition (5.5.4.2.1). At the left critical section (x = 5.30 ft) Vu = 287.613
// kip, dv = 67.643 in, bf = 42 in: vuh = 287.613 / (67.643 x 42) = 0.101237 ksi, Acv = 504
// in2/ft; smooth surface c = 0.075 ksi, mu = 0.6, fy = 60 ksi:
//   phi 0.90 (the girder's, or a normal-weight deck): Vnhr = 0.101237 x 504 / 0.9 = 56.69 klf,
//     Avfc = (56.69 - 0.075 x 504) / (0.6 x 60) = 18.89 / 36 = 0.525 in2/ft;
//   phi 0.70: Vnhr = 0.101237 x 504 / 0.7 = 72.890 klf ("72.9"; 14.5939 x 72.890 = 1063.8
//     kN/m),
//     Avfc = (72.89 - 37.8) / 36 = 0.975 in2/ft (2.11667 x 0.9747 = 2.063 mm2/mm).
// Under the 7th edition (5.5.4.2) and the Standard Specifications (9.14) both concretes take
// 0.90.
TEST_F(LongCamberTest, LightweightDeckGivesTheInterfaceTheLowerPhi) {
    struct Case {
        const char* what;
        int edition, deckClass, units;
        double phi;
        const char* vnhr;  // the row up to its CritV cell
        const char* avfc;
    } const cases[] = {
        {"6th, normal-weight deck", kEditionLrfd6th, kConcreteNormalWeight, kUnitsUS, 0.9,
         "Vnhr,klf      56.7", "Avfc,in2/ft  0.525"},
        {"6th, sand-lightweight deck", kEditionLrfd6th, kConcreteSandLightweight, kUnitsUS, 0.7,
         "Vnhr,klf      72.9", "Avfc,in2/ft  0.975"},
        {"6th, sand-lightweight deck, metric", kEditionLrfd6th, kConcreteSandLightweight,
         kUnitsMetric, 0.7, "Vnhr,kN/m   1063.8", "Avfc,mm2/mm  2.063"},
        {"5th, all-lightweight deck", kEditionLrfd5th, kConcreteAllLightweight, kUnitsUS, 0.7,
         nullptr, nullptr},
        {"7th, lightweight deck", kEditionLrfd7th, kConcreteLightweight, kUnitsUS, 0.9, nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = Example(1, c.units, [&c](CKordelDoc& d) {
            d.m_nSpecEdition = c.edition;
            d.m_nDeckConcreteType = c.deckClass;
            d.m_dDeckDensity = 0.120;  // kcf
            d.m_nInterfaceSurface = kInterfaceSmooth;
        });
        const int k = kStationLeftCritical;
        EXPECT_NEAR(doc->m_adInterfaceVnh[k], doc->m_adInterfaceVuh[k] * 504.0 / c.phi, 1e-9);
        // The minimum interface steel follows the demand phi raises.
        EXPECT_NEAR(doc->m_adInterfaceAvf[k],
                    std::max(0.42, (doc->m_adInterfaceVnh[k] - 0.075 * 504.0) / 36.0), 1e-9);
        if (!c.vnhr) continue;
        const std::vector<std::string> lines = InterfaceLines(*doc);
        EXPECT_NE(FindPrefix(lines, c.vnhr), -1) << c.vnhr;
        EXPECT_NE(FindPrefix(lines, c.avfc), -1) << c.avfc;
    }
    // Standard Specifications: Vnh = Vu / 0.90 with the lightweight deck too.
    auto doc = Example(1, kUnitsUS, [](CKordelDoc& d) {
        UseStandardSpecifications(d);
        d.m_nDeckConcreteType = kConcreteSandLightweight;
        d.m_dDeckDensity = 0.120;  // kcf
    });
    const int k = kStationLeftCritical;
    EXPECT_NEAR(doc->m_adInterfaceVnh[k], doc->m_adVu[k] / 0.9, 1e-9);
}

// K2 of a slab cast on a roughened girder top is 1.3 ksi where either concrete is lightweight
// (LRFD 5.8.4.3), under the 6th and the 7th edition alike. Deck f'c 6 ksi, Acv = 504 in2/ft:
//   K1 f'c Acv = 0.3 x 6 x 504 = 907.2 klf (14.5939 x 907.2 = 13239.6 kN/m);
//   normal weight: K2 Acv = 1.8 x 504 = 907.2 klf, adopted 907.2;
//   lightweight: K2 Acv = 1.3 x 504 = 655.2 klf (9561.9 kN/m), adopted 655.2;
//   K2 1.3 ksi = 8.96 MPa, 1.8 ksi = 12.41 MPa.
TEST_F(LongCamberTest, LightweightDeckGivesTheInterfaceItsK2) {
    struct Case {
        const char* what;
        int edition, girderClass, deckClass, units;
        const char* surface;
        const char* limits;
    } const cases[] = {
        {"6th, normal weight", kEditionLrfd6th, kConcreteNormalWeight, kConcreteNormalWeight,
         kUnitsUS, "Surface: Rough , c= 0.280 ksi,  mu= 1.0,  K1=0.3, K2=1.80 ksi",
         "Vnh_max=  907.2 klf (based on K1), Vnh_max=  907.2 klf (based on K2), Vnh_max=  "
         "907.2 "
         "klf (Adopted)"},
        {"6th, sand-lightweight deck", kEditionLrfd6th, kConcreteNormalWeight,
         kConcreteSandLightweight, kUnitsUS,
         "Surface: Rough , c= 0.280 ksi,  mu= 1.0,  K1=0.3, K2=1.30 ksi",
         "Vnh_max=  907.2 klf (based on K1), Vnh_max=  655.2 klf (based on K2), Vnh_max=  "
         "655.2 "
         "klf (Adopted)"},
        {"7th, lightweight deck", kEditionLrfd7th, kConcreteNormalWeight, kConcreteLightweight,
         kUnitsUS, "Surface: Rough , c= 0.280 ksi,  mu= 1.0,  K1=0.3, K2=1.30 ksi",
         "Vnh_max=  907.2 klf (based on K1), Vnh_max=  655.2 klf (based on K2), Vnh_max=  "
         "655.2 "
         "klf (Adopted)"},
        {"7th, lightweight deck, metric", kEditionLrfd7th, kConcreteNormalWeight,
         kConcreteLightweight, kUnitsMetric,
         "Surface: Rough , c=  1.93 MPa,  mu= 1.0,  K1=0.3, K2= 8.96 MPa",
         "Vnh_max= 13239.6 kN/m (based on K1), Vnh_max=  9561.9 kN/m (based on K2), Vnh_max=  "
         "9561.9 kN/m (Adopted)"},
        // A lightweight girder under a normal-weight deck keeps 1.3.
        {"6th, sand-lightweight girder", kEditionLrfd6th, kConcreteSandLightweight,
         kConcreteNormalWeight, kUnitsUS,
         "Surface: Rough , c= 0.280 ksi,  mu= 1.0,  K1=0.3, K2=1.30 ksi",
         "Vnh_max=  907.2 klf (based on K1), Vnh_max=  655.2 klf (based on K2), Vnh_max=  "
         "655.2 "
         "klf (Adopted)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = Example(1, c.units, [&c](CKordelDoc& d) {
            d.m_nSpecEdition = c.edition;
            d.m_nBeamConcreteType = c.girderClass;
            d.m_nDeckConcreteType = c.deckClass;
            d.m_dDeckFc = 6;  // ksi
        });
        const std::vector<std::string> lines = InterfaceLines(*doc);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[2], c.surface);
        EXPECT_EQ(lines[4], c.limits);
    }
}

// The interface resistance Vnhr a station requires against the adopted Vnh_max (AASHTO LRFD
// 5.8.4.1): example 1 with a narrow top flange bf, which sets the interface and its limit only.
// At the critical sections Vu = 298.233 kip, dv = 67.636 in, phi 0.9: Vnhr = vuh / phi x 12 bf =
// 12 Vu / (phi dv) = 12 x 298.233 / (0.9 x 67.636) = 58.792 klf (x 14.5939 = 858.0 kN/m)
// whatever bf; at 0.1L 53.4 klf (780.0 kN/m). Vnh_max = K1 f'c Acv = 0.3 x 4 x 12 bf (K2 Acv =
// 1.8 x 12 bf larger):
//   bf 4.0 in: 0.3 x 4 x 48 = 57.6 klf (840.6 kN/m), K2 1.8 x 48 = 86.4 (1260.9 kN/m): both
//     critical sections past it, marked; 0.1L within it;
//   bf 4.1 in: 0.3 x 4 x 49.2 = 59.04 klf (861.6 kN/m; K2 88.56, 1292.4 kN/m): 58.79 just
//     under it, nothing marked.
// A marked cell keeps its column: its mark takes the blank after it.
TEST_F(LongCamberTest, RequiredResistanceBeyondVnhMaxIsMarked) {
    struct Case {
        const char* what;
        double bf;  // in
        int units;
        const char* limits;
        const char* vnhr;
    } const cases[] = {
        {"bf 4.0 in", 4.0, kUnitsUS,
         "Vnh_max=   57.6 klf (based on K1), Vnh_max=   86.4 klf (based on K2), Vnh_max=   "
         "57.6 "
         "klf (Adopted)",
         "Vnhr,klf      58.8*   53.4    42.4    32.0    22.3    13.4    22.3    32.0    42.4    "
         "53.4    58.8*"},
        {"bf 4.0 in, metric", 4.0, kUnitsMetric,
         "Vnh_max=   840.6 kN/m (based on K1), Vnh_max=  1260.9 kN/m (based on K2), Vnh_max=   "
         "840.6 kN/m (Adopted)",
         "Vnhr,kN/m    858.0*  780.0   618.3   467.0   325.3   194.8   325.3   467.0   618.3   "
         "780.0   858.0*"},
        {"bf 4.1 in", 4.1, kUnitsUS,
         "Vnh_max=   59.0 klf (based on K1), Vnh_max=   88.6 klf (based on K2), Vnh_max=   "
         "59.0 "
         "klf (Adopted)",
         "Vnhr,klf      58.8    53.4    42.4    32.0    22.3    13.4    22.3    32.0    42.4    "
         "53.4    58.8"},
        {"bf 4.1 in, metric", 4.1, kUnitsMetric,
         "Vnh_max=   861.6 kN/m (based on K1), Vnh_max=  1292.4 kN/m (based on K2), Vnh_max=   "
         "861.6 kN/m (Adopted)",
         "Vnhr,kN/m    858.0   780.0   618.3   467.0   325.3   194.8   325.3   467.0   618.3   "
         "780.0   858.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int asterisks : {1, 0}) {
            auto doc = Example(1, c.units, [&](CKordelDoc& d) {
                d.m_nReportForm = kReportLongForm;
                d.m_bShowAsterisks = asterisks;
                d.m_dTopFlangeWidth = c.bf;
            });
            const int k = kStationLeftCritical;
            EXPECT_NEAR(doc->m_adInterfaceVnh[k], 58.792, 0.005);
            const std::vector<std::string>& report = doc->Report();
            const auto at = std::find(report.begin(), report.end(), c.limits);
            ASSERT_NE(at, report.end());
            const auto row = std::find_if(
                at, report.end(), [](const std::string& l) { return l.rfind("Vnhr", 0) == 0; });
            ASSERT_NE(row, report.end());
            // With the marks off, the same row without them, every cell where it stood.
            std::string expected = c.vnhr;
            if (asterisks == 0) {
                std::replace(expected.begin(), expected.end(), '*', ' ');
                if (expected.back() == ' ') expected.pop_back();
            }
            EXPECT_EQ(*row, expected) << "marks " << asterisks;
        }
    }
}

// bv is stored in inches: 12.00 in prints as 0.305 m (x 0.0254), not 3.658 (x 0.3048). A
// non-finite parameter prints as 0, never "inf" or "nan".
TEST_F(LongCamberTest, StandardInterfaceLinesConvertInches) {
    auto doc = NewDoc();
    doc->m_nUnits = kUnitsMetric;
    doc->m_nSpecification = kSpecStandard;
    doc->m_adInterfaceParams[10] = 12.0;
    doc->m_adInterfaceParams[13] = std::numeric_limits<double>::infinity();
    const std::vector<std::string> lines = InterfaceLines(*doc);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2].substr(0, 12), "bv= 0.305 m,");
    EXPECT_FALSE(HoldsNonFinite(lines));
}

// A non-composite girder prints no interface-shear section even with its switch on.
TEST_F(LongCamberTest, NonCompositeReportHasNoInterfaceShear) {
    auto doc = NewDoc();
    doc->BuildExampleDesign(1);
    doc->m_bCompositeDeck = 0;
    doc->m_nReportForm = kReportLongForm;
    doc->RunAnalysis();
    bool found = false;
    for (const std::string& line : doc->Report()) {
        found = found || line == "Strength Limit State: Interface Shear";
    }
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace kordel::test
