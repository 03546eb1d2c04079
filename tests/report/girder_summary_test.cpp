// The girder summary: golden files of the four example designs (reviewed line by line against
// the summary's formats), and the branches the examples do not reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/checks/check_marks.h"
#include "platform/text_format.h"
#include "report/report_test_support.h"

namespace kordel::test {
namespace {

using GirderSummaryTest = ReportTest;

bool SummaryHolds(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

const std::string* LineStartingWith(const std::vector<std::string>& lines,
                                    const std::string& lead) {
    for (const std::string& line : lines) {
        if (line.rfind(lead, 0) == 0) return &line;
    }
    return nullptr;
}

TEST_F(GirderSummaryTest, ExampleDesigns) {
    for (int n = 1; n <= 4; ++n) {
        auto doc = AnalysedExample(n);
        EXPECT_FALSE(HoldsNonFinite(doc->GirderSummary())) << n;
        ExpectMatchesGolden(doc->GirderSummary(), "girder_summary_example" + std::to_string(n));
    }
}

TEST_F(GirderSummaryTest, MetricDesignGetsTheSameSummaryInUsUnits) {
    auto us = AnalysedExample(1, 1);
    auto metric = AnalysedExample(1, 2);
    EXPECT_EQ(us->GirderSummary(), metric->GirderSummary());
}

TEST_F(GirderSummaryTest, SimpleSpanPretensionedNonCompositeWithoutStrengthII) {
    auto doc = NewDoc();
    doc->BuildExampleDesign(1);
    ASSERT_EQ(doc->m_bContinuous, 0);
    doc->m_bCompositeDeck = 0;
    doc->m_bIncludeStrengthII = 0;
    doc->m_nSectionType = 7;
    doc->RunAnalysis();
    const auto& s = doc->GirderSummary();
    EXPECT_EQ(LineStartingWith(s, "P/T Strand"), nullptr);
    EXPECT_FALSE(SummaryHolds(s, " Flexure (-M Envelope)"));
    EXPECT_EQ(LineStartingWith(s, "   Deck"), nullptr);
    EXPECT_TRUE(SummaryHolds(s, "  P/S + Perm + LL"));
    EXPECT_TRUE(SummaryHolds(s, "  1/2(P/S + Perm) + LL"));
    EXPECT_EQ(LineStartingWith(s, "  Midspan (Strength II)"), nullptr);
    ASSERT_NE(LineStartingWith(s, "Section Type : I-Girder"), nullptr)
        << "type 7 reads as I-Girder";
    ASSERT_NE(LineStartingWith(s, "f'ci (rel)"), nullptr);
    EXPECT_NE(LineStartingWith(s, "f'ci (rel)")->find("f'c (deck)    : (none)"), std::string::npos);

    // Show Asterisks off: two blanks in place of the debonding verdict.
    doc->m_bShowAsterisks = 0;
    doc->BuildGirderSummary();
    const std::string* debond = LineStartingWith(doc->GirderSummary(), "Debonding Limit Check");
    ASSERT_NE(debond, nullptr);
    EXPECT_EQ(debond->substr(debond->size() - 6), ")     ");
}

// The interface shear of an LRFD composite girder: the largest resistance the stations of the
// report's table require against the largest the interface develops, with the verdict the check
// stored (Show Asterisks on). Example 1 with a narrow top flange bf: Vnhr = 12 x 298.233 / (0.9 x
// 67.636) = 58.79 klf at the left critical section (5.30 ft), Vnh_max = 0.3 x 4 x 12 bf:
// 57.6 klf at bf 4.0 in (past it), 59.04 at 4.1 in (just under it). The Standard
// Specifications size the ties to any demand and a girder without a composite deck has no
// interface: no line.
TEST_F(GirderSummaryTest, InterfaceShearVerdict) {
    const std::string lead = " Interface Shear (LRFD 5.8.4.1): ";
    struct Case {
        const char* what;
        std::function<void(CKordelDoc&)> change;
        const char* line;  // nullptr: none
    } const cases[] = {
        {"bf 4.0 in", [](CKordelDoc& d) { d.m_dTopFlangeWidth = 4.0; },
         "Vnhr :  58.8 klf at   5.30 ft (Limit   57.6 klf)   NG"},
        {"bf 4.1 in", [](CKordelDoc& d) { d.m_dTopFlangeWidth = 4.1; },
         "Vnhr :  58.8 klf at   5.30 ft (Limit   59.0 klf)   OK"},
        {"bf 4.0 in, Show Asterisks off",
         [](CKordelDoc& d) {
             d.m_dTopFlangeWidth = 4.0;
             d.m_bShowAsterisks = 0;
         },
         "Vnhr :  58.8 klf at   5.30 ft (Limit   57.6 klf)     "},
        {"bf 4.0 in, Standard Specifications",
         [](CKordelDoc& d) {
             d.m_dTopFlangeWidth = 4.0;
             UseStandardSpecifications(d);
         },
         nullptr},
        {"no composite deck", [](CKordelDoc& d) { d.m_bCompositeDeck = 0; }, nullptr},
    };
    for (const Case& c : cases) {
        auto doc = Example(1, kUnitsUS, [&c](CKordelDoc& d) {
            d.m_bShowAsterisks = 1;
            c.change(d);
        });
        const std::string* line = LineStartingWith(doc->GirderSummary(), lead);
        if (!c.line) {
            EXPECT_EQ(line, nullptr) << c.what << ": " << (line ? *line : "");
            continue;
        }
        ASSERT_NE(line, nullptr) << c.what;
        EXPECT_EQ(*line, lead + c.line) << c.what;
        // The last line of the strength checks without a sub-heading, the vertical shear's next.
        const std::vector<std::string>& summary = doc->GirderSummary();
        const auto at = std::find(summary.begin(), summary.end(), *line);
        ASSERT_NE(at + 1, summary.end()) << c.what;
        EXPECT_EQ(*(at + 1), " Vertical Shear (LRFD 5.8.3):") << c.what;
    }
}

// The debonding verdict is the strand summary's judgement of the pattern analysed (every rule
// and its limit: JudgeEndDebondingTest), its line followed by the count of debonded strands
// that break the rules of where they stand. Example 2: 7 of its 31 strands (22.6 %) and 7 of the
// 23 of its lowest row (30.4 %) debonded, all interior pairs and the centreline strand.
TEST_F(GirderSummaryTest, DebondingVerdictAtItsLimits) {
    auto doc = AnalysedExample(2);
    doc->m_bShowAsterisks = 1;
    struct Case {
        double totalLimit, rowLimit;
        const char* verdict;
    } cases[] = {
        {25.0, 40.0, "OK"},
        {22.0, 40.0, "NG"},
        {25.0, 30.0, "NG"},
    };
    for (const Case& c : cases) {
        doc->m_adDebondSummary[kDebondLimitPattern] = c.totalLimit;
        doc->m_adDebondSummary[kDebondLimitRow] = c.rowLimit;
        doc->RunAnalysis();
        const std::vector<std::string>& s = doc->GirderSummary();
        const auto line = std::find_if(s.begin(), s.end(), [](const std::string& l) {
            return l.rfind("Debonding Limit Check", 0) == 0;
        });
        ASSERT_NE(line, s.end());
        EXPECT_EQ(line->substr(line->size() - 2), c.verdict) << *line;
        ASSERT_NE(line + 1, s.end());
        EXPECT_EQ(*(line + 1),
                  "                                       Exterior Strands Debonded: "
                  " 0   Asymmetric:  0");
    }
}

// The debonding line names where its limits come from, in the same 15 characters: 25 % and 40 %
// are the limits of LRFD Art. 5.11.4.3 under either design code (the Standard Specifications set
// none of their own), 33 % and 50 % the Caltrans agency's.
TEST_F(GirderSummaryTest, DebondingLineNamesTheSourceOfItsLimits) {
    struct Case {
        const char* what;
        bool standard;
        int agency;
        const char* head;
    } cases[] = {
        {"LRFD, no agency", false, kAgencyNone, "Debonding Limit Check (LRFD 5.11.4.3): Total :"},
        {"Standard Specifications, no agency", true, kAgencyNone,
         "Debonding Limit Check (LRFD 5.11.4.3): Total :"},
        {"LRFD, Caltrans", false, kAgencyCaltrans,
         "Debonding Limit Check (Caltrans)     : Total :"},
        {"Standard Specifications, Caltrans", true, kAgencyCaltrans,
         "Debonding Limit Check (Caltrans)     : Total :"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDoc();
        doc->BuildExampleDesign(1);
        if (c.standard) UseStandardSpecifications(*doc);
        doc->m_nAgency = c.agency;
        ApplyAgencyDebondLimits(c.agency, *doc);
        doc->RunAnalysis();
        const std::string* line = LineStartingWith(doc->GirderSummary(), "Debonding Limit Check");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->substr(0, std::string(c.head).size()), c.head);
        const std::string limits = c.agency == kAgencyCaltrans ? "(Limit 33.0%)" : "(Limit 25.0%)";
        EXPECT_NE(line->find(limits), std::string::npos) << *line;
    }
}

TEST_F(GirderSummaryTest, ContinuousGirderEndLinesOnlyForARealNegativeMoment) {
    auto doc = AnalysedExample(3);
    ASSERT_NE(doc->m_bContinuous, 0);
    doc->m_bIncludeStrengthII = 0;
    for (int i = 0; i < kStationCount; ++i)
        doc->m_aFactoredMomentEnvelope[i][kStrengthINegative] = 0;
    doc->m_aFactoredMomentEnvelope[100][kStrengthINegative] = -1500.0;
    doc->m_aFlexureMrMuRatio[100][kFlexureNegative] = 1.25;
    doc->BuildGirderSummary();
    const auto& s = doc->GirderSummary();
    EXPECT_TRUE(SummaryHolds(s, " Flexure (-M Envelope)"));
    EXPECT_EQ(LineStartingWith(s, "  Left End"), nullptr);
    const std::string* right = LineStartingWith(s, "  Right End                    1.25");
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(SummaryHolds(s, "  P/S + Perm + LL (+Moment)"));
    EXPECT_TRUE(SummaryHolds(s, "  P/S + Perm + LL (-Moment)"));
}

// At final the tension allowables hold at the girder bottom only: every top row, the one of the
// negative moment over the pier among them, shows its compression allowable alone, as the rows
// of half the permanent stress do, and the heading says so. Release keeps both allowables.
TEST_F(GirderSummaryTest, FinalTopRowsShowTheirCompressionAllowableOnly) {
    auto doc = AnalysedExample(3);
    const std::vector<std::string>& s = doc->GirderSummary();
    const auto final =
        std::find(s.begin(), s.end(), " Concrete Stresses at Final: (tension: bottom only)");
    ASSERT_NE(final, s.end());
    // Allowables: compression "%7.3f", then tension "%7.3f" or eight blanks, from column 10.
    const std::string top = Format("%7.3f        ", doc->m_dAllowFinalCompressionAllLoads);
    const std::string bottom = Format("%7.3f %7.3f", doc->m_dAllowFinalCompressionAllLoads,
                                      doc->m_dAllowFinalTensionAllLoads);
    const std::string permanentTop =
        Format("%7.3f        ", doc->m_dAllowFinalCompressionPermanent);
    const std::vector<std::string> expected = {
        "   Top    " + permanentTop,  // P/S + Perm
        "   Bot    " + Format("%7.3f %7.3f", doc->m_dAllowFinalCompressionPermanent,
                              doc->m_dAllowFinalTensionPermanent),
        "   Bot    " + Format("%7.3f        ", doc->m_dAllowFinalCompressionHalfPermanentLL),
        "   Deck   " + Format("%7.3f        ", doc->m_dAllowDeckCompression),
        "   Top    " + top,     // -M, over the pier
        "   Bot    " + bottom,  // -M
        "   Top    " + Format("%7.3f        ", doc->m_dAllowFinalCompressionHalfPermanentLL),
        "   Deck   " + Format("%7.3f        ", doc->m_dAllowDeckCompression),
        "   Top    " + top,  // +M
        "   Bot    " + bottom,
    };
    std::vector<std::string> allowables;
    for (auto it = final; it != s.end() && allowables.size() < expected.size(); ++it) {
        for (const char* row : {"   Top    ", "   Bot    ", "   Deck   "}) {
            if (it->rfind(row, 0) == 0) allowables.push_back(it->substr(0, 25));
        }
    }
    EXPECT_EQ(allowables, expected);
    const std::string* release = LineStartingWith(s, "   Top    ");
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(release->substr(10, 15),
              Format("%7.3f %7.3f", doc->m_dAllowReleaseCompression, doc->m_dAllowReleaseTension));
}

// Each flexure line says OK or NG as the flexure table marks its row (blank without "Show
// Asterisks"): Mr 3000 k-ft at mid-span, Mcr 1500 k-ft (LRFD 6th: Mr at least the lesser of Mcr
// and 1.33 Mu). MuI 2000: 3000 / 2000 = 1.50, OK; MuII 0 asks nothing: 99.99, OK; MuII 3200:
// 0.94, NG; MuII 2400 with Mcr 3100: 1.25 but Mr short of min(3100, 1.33 x 2400 = 3192), NG,
// each line saying why.
TEST_F(GirderSummaryTest, StrengthIIRatiosAndVerdicts) {
    struct Case {
        double muII, mcr;  // k-ft
        int show;
        const char* first;
        const char* second;
    } const cases[] = {
        {0.0, 1500.0, 1, "  Midspan                      1.50    2.00   OK",
         "  Midspan (Strength II)       99.99    2.00   OK"},
        {3200.0, 1500.0, 1, "  Midspan                      1.50    2.00   OK",
         "  Midspan (Strength II)        0.94    2.00   NG  Mr < Mu"},
        {2400.0, 3100.0, 1, "  Midspan                      1.50    2.00   OK",
         "  Midspan (Strength II)        1.25    2.00   NG  Mr below minimum reinforcement"},
        {3200.0, 1500.0, 0, "  Midspan                      1.50    2.00     ",
         "  Midspan (Strength II)        0.94    2.00     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        auto doc = AnalysedExample(1);
        doc->m_bIncludeStrengthII = 1;
        doc->m_bShowAsterisks = c.show;
        doc->m_aFlexureMr[50][kFlexurePositive] = 3000.0;
        doc->m_aFlexureMcr[50][kFlexurePositive] = c.mcr;
        doc->m_aFlexureMrMcrRatio[50][kFlexurePositive] = 2.0;
        doc->m_aMuStrengthI[50][kStrengthMomentPositive] = 2000.0;
        doc->m_aMuStrengthII[50][kStrengthMomentPositive] = c.muII;
        doc->BuildGirderSummary();
        EXPECT_TRUE(SummaryHolds(doc->GirderSummary(), c.first));
        EXPECT_TRUE(SummaryHolds(doc->GirderSummary(), c.second));
    }
}

/// A summary line that counts the marks of its check ("<n> of <m> marked", or "<n>/<m>") and its
/// verdict.
struct CountedLine {
    const std::string* line = nullptr;
    int marked = -1;
    bool ng = false;
};

/// The `nth` line of `lines` (0 the first) that starts with `lead`, with the count of marks it
/// prints (`marked` -1 where it prints none) and whether it says NG.
CountedLine FindCounted(const std::vector<std::string>& lines, const std::string& lead,
                        int nth = 0) {
    CountedLine c;
    for (const std::string& line : lines) {
        if (line.rfind(lead, 0) != 0 || nth-- > 0) continue;
        c.line = &line;
        // "3 of 20 marked", "8 failing", or the flexure tables' "3/11" before the verdict.
        static const std::regex counted("([0-9]+)(?: of +[0-9]+ marked| failing|/[0-9]+ {2,})");
        std::smatch match;
        if (std::regex_search(line, match, counted)) c.marked = std::stoi(match[1]);
        c.ng = line.find(" NG") != std::string::npos;
        return c;
    }
    return c;
}

/// The count of release tensions that need Astt in `line` agrees with its noun and verb ("1
/// tension  needs Astt", "2 tensions need Astt"), both in one width, so that what follows keeps
/// its column.
void ExpectAsttTensionsAgree(const std::string& line) {
    static const std::regex words(" ([0-9]+) (tension  needs|tensions need) Astt   ");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(line, match, words)) << line;
    EXPECT_EQ(match[1] == "1", match[2] == "tension  needs") << line;
}

/// Each failing check the long form marks, and the summary line that must say NG for it with
/// the same count.
TEST_F(GirderSummaryTest, EveryCheckTheLongFormMarksReadsNgWithItsCount) {
    for (const MarkedDesign& design : MarkedDesigns()) {
        SCOPED_TRACE(design.name);
        auto doc = design.make();
        if (!doc) continue;
        const MarkedReportText text = doc->MarkedReportLines();
        const std::vector<std::string>& summary = text.summary;
        // The long form's failing marks of each summary line: its lead, occurrence and count.
        std::map<std::pair<std::string, int>, int> counts;
        std::map<std::pair<std::string, int>, std::set<std::string>> rows;
        std::vector<std::string> unmatched;
        int tendonMarks = 0;
        int bondedSteel = 0;  // the stress tables' reminders of bonded reinforcement
        int strippingSteel = 0;  // the stripping cases' reminders of their Astt
        bool debonding = false, interface = false;
        int deflections = 0;  // vehicles whose live-load deflection the long form says NG
        for (const MarkedCheck& m : MarkedChecks(text.report)) {
            if (m.answeredByBondedSteel) {
                if (m.table.rfind("STRIPPING ANALYSIS", 0) == 0)
                    ++strippingSteel;
                else if (m.block.rfind("Service Limit State: Stresses", 0) == 0)
                    ++bondedSteel;
                continue;
            }
            const auto has = [&m](const char* words) {
                return m.check.find(words) != std::string::npos;
            };
            if (m.block == "Strength Limit State: Vertical Shear") {
                if (has("Av_prv"))
                    ++counts[{"  Stirrups (Av_prv/Av)", 0}];
                else if (has("Vr_max") || has("phiVn_max"))
                    ++counts[{"  Vn Limit", 0}];
                else if (has("Fl_prov"))
                    ++counts[{"  Longit Reinf (Fl_prov/FlReqVsPrv)", 0}];
                else
                    unmatched.push_back(m.name);
            } else if (m.block.rfind("Strength Limit State: Flexure (", 0) == 0) {
                // A row is marked once, whichever of its values is.
                const int sign = m.block.find("(-M") != std::string::npos ? 1 : 0;
                rows[{"  Marked Rows of the Table", sign}].insert(
                    m.where.substr(m.where.find(" at ")));
            } else if (m.table.rfind("STRIPPING ANALYSIS", 0) == 0) {
                ++counts[{" Stripping", 0}];
            } else if (m.table.rfind("STABILITY ANALYSIS", 0) == 0) {
                // A factor of safety of the stability in lifting or in shipping.
                ++counts[{m.table.find("during handling") != std::string::npos ? " Lifting "
                                                                               : " Shipping",
                          2}];
            } else if (m.table.rfind("HANDLING ANALYSIS", 0) == 0 ||
                       m.table.rfind("SHIPPING ANALYSIS", 0) == 0) {
                const std::string lead =
                    m.table.rfind("HANDLING", 0) == 0 ? " Lifting " : " Shipping";
                if (has("Stresses"))
                    ++counts[{lead, 0}];
                else
                    rows[{lead, 1}].insert(m.caseName + m.where.substr(m.where.find(" at ")));
            } else if (has("PT Tendon Stress Check")) {
                ++tendonMarks;
                ++counts[{"  Marked Tendon Stresses", 0}];
            } else if (has("End Debonding Summary")) {
                debonding = true;
            } else if (m.block == "Strength Limit State: Interface Shear") {
                interface = true;
            } else if (has("Live Load Deflection")) {
                ++deflections;
            } else if (m.block.rfind("Service Limit State: Stresses", 0) == 0) {
                ++counts[{" Stresses (all stations", 0}];
            } else {
                unmatched.push_back(m.name);
            }
        }
        EXPECT_TRUE(unmatched.empty()) << "marks no summary line sums up: " << unmatched.front();
        for (const auto& [row, marked] : rows) counts[row] += static_cast<int>(marked.size());

        // Every line that counts marks says NG with the long form's count, and OK with none;
        // a handling line counts its stresses, then the rows of its strength table, then its
        // factors of safety.
        struct Counted {
            const char* lead;
            int nth;
            bool strength;
        } const lines[] = {{" Stresses (all stations", 0, false},
                           {"  Marked Tendon Stresses", 0, false},
                           {"  Stirrups (Av_prv/Av)", 0, false},
                           {"  Vn Limit", 0, false},
                           {"  Longit Reinf (Fl_prov/FlReqVsPrv)", 0, false},
                           {"  Marked Rows of the Table", 0, false},
                           {"  Marked Rows of the Table", 1, false},
                           {" Stripping", 0, false},
                           {" Lifting ", 0, true},
                           {" Shipping", 0, true}};
        for (const Counted& l : lines) {
            SCOPED_TRACE(l.lead);
            const CountedLine c = FindCounted(summary, l.lead, l.nth);
            const int marked = counts[{l.lead, l.nth}];
            const int strength = l.strength ? counts[{l.lead, 1}] : 0;
            const int factors = l.strength ? counts[{l.lead, 2}] : 0;
            if (c.line == nullptr) {
                EXPECT_EQ(marked + strength + factors, 0) << "marks no line counts";
                continue;
            }
            // The stripping line counts every stress it marks, then apart those failing and
            // the tensions that need Astt.
            const bool stripping = std::string(l.lead) == " Stripping";
            EXPECT_EQ(c.marked, marked + (stripping ? strippingSteel : 0)) << *c.line;
            if (stripping) {
                int failing = -1, tensions = -1;
                const std::size_t at = c.line->find("marked, ");
                if (at != std::string::npos)
                    std::sscanf(c.line->c_str() + at, "marked, %d failing, %d tensions need Astt",
                                &failing, &tensions);
                EXPECT_EQ(failing, marked) << *c.line;
                EXPECT_EQ(tensions, strippingSteel) << *c.line;
                ExpectAsttTensionsAgree(*c.line);
            }
            if (l.strength) {
                // The count after `word` in the line, -1 where it prints none.
                const auto countAfter = [&c](const char* word) {
                    int n = -1;
                    const std::size_t at = c.line->find(word);
                    if (at != std::string::npos)
                        std::sscanf(c.line->c_str() + at + std::strlen(word), "%d", &n);
                    return n;
                };
                EXPECT_EQ(countAfter("Strength "), strength) << *c.line;
                EXPECT_EQ(countAfter(" FS "), factors) << *c.line;
            }
            EXPECT_EQ(c.ng, marked + strength + factors > 0) << *c.line;
        }
        // The stress line names apart the tensions the long form marks as needing Astt.
        if (const CountedLine c = FindCounted(summary, " Stresses (all stations"); c.line) {
            int tensions = -1;
            const std::size_t at = c.line->find("failing, ");
            if (at != std::string::npos)
                std::sscanf(c.line->c_str() + at, "failing, %d tensions need Astt", &tensions);
            EXPECT_EQ(tensions, bondedSteel) << *c.line;
            ExpectAsttTensionsAgree(*c.line);
        }
        // Each mark and verdict of the summary is the long form's marks, and named as those are.
        for (const MarkedCheck& m : MarkedChecks(text)) {
            EXPECT_TRUE(m.block != "Strength Limit State Checks" && m.block != "Handling Checks" &&
                        m.block != "Service Limit State Checks")
                << "a mark of the summary no mark of the long form holds: " << m.name;
        }
        // The checks the summary restates as the long form prints them, and its verdicts.
        int summaryTendonMarks = 0;
        for (const MarkedCheck& m : MarkedChecks(summary)) {
            if (m.check.find("PT Tendon Stress Check") != std::string::npos && m.where != "NG")
                ++summaryTendonMarks;
        }
        EXPECT_EQ(summaryTendonMarks, tendonMarks);
        const std::string* debond = LineStartingWith(summary, "Debonding Limit Check");
        ASSERT_NE(debond, nullptr);
        if (debonding) {
            EXPECT_EQ(debond->substr(debond->size() - 2), "NG") << *debond;
        }
        const std::string* shear = LineStartingWith(summary, " Interface Shear");
        if (interface) {
            ASSERT_NE(shear, nullptr);
            EXPECT_EQ(shear->substr(shear->size() - 2), "NG") << *shear;
        }
        EXPECT_EQ(std::count_if(summary.begin(), summary.end(),
                                [](const std::string& line) {
                                    return line.rfind(" Truck:", 0) == 0 &&
                                           line.find(" NG") != std::string::npos;
                                }),
                  deflections);
    }
}

// The flexure lines of the Standard Specifications' pier section whose deck bars pass their
// limit say which limit: As/Ab 2.506 against 0.75, whatever Mr/Mu reads (1.83).
TEST_F(GirderSummaryTest, FlexureLineSaysWhichLimitFails) {
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(CasePath("standard_pier_40no11.kdx")));
    doc->m_bShowAsterisks = 1;
    doc->RunAnalysis();
    const std::string* right = LineStartingWith(doc->GirderSummary(), "  Right End ");
    ASSERT_NE(right, nullptr);
    EXPECT_NE(right->find("   NG  As/Ab 2.506 > 0.75"), std::string::npos) << *right;
}

// The stripping line counts the stresses the long form marks of the cases' 130 totals, then
// apart, as the service stress line does, those failing and the top tensions that need the Astt
// the cases size: NG only for a failure.
TEST_F(GirderSummaryTest, StrippingLineNamesItsAsttTensionsApart) {
    struct Case {
        const char* file;
        const char* line;
    } const cases[] = {
        {"stripping_failing_and_astt.kdx",
         " Stripping : Stresses  36 of 130 marked,  20 failing, 16 tensions need Astt   "
         "f'ci needed  4.127 ksi (Case C)   NG"},
        {"strands_found_unreleasable.kdx",
         " Stripping : Stresses   4 of 130 marked,   0 failing,  4 tensions need Astt   "
         "f'ci needed  5.800 ksi (Case A)   OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto doc = NewDoc();
        ASSERT_TRUE(doc->OnOpenDocument(CasePath(c.file)));
        doc->m_bShowAsterisks = 1;
        doc->RunAnalysis();
        const std::string* line = LineStartingWith(doc->GirderSummary(), " Stripping :");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(*line, c.line);
    }
}

}  // namespace
}  // namespace kordel::test
