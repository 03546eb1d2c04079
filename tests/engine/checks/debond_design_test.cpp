// The preliminary end-debonding design: the release marks as the report gives them, the
// debonding order within the limits, every outcome of the design with its message, and the four
// examples (US and metric) and a sweep of variants, each judged by the full report of the design
// the tool leaves.
#include "engine/checks/debond_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/strand_groups.h"
#include "document/unit_conversions.h"
#include "engine/checks/check_marks.h"
#include "engine/checks/load_tables.h"
#include "engine/checks/mark_list_checks.h"
#include "engine/checks/release_marks.h"
#include "platform/text_format.h"
#include "test_support.h"
#include "tests/document/unsound_girders.h"

namespace kordel::test {
namespace {

StrandGroup Group(double n, double yEnd, double yDrape) {
    StrandGroup g;
    g[kGroupStrands] = n;
    g[kGroupElevationEnd] = yEnd;
    g[kGroupElevationDrape] = yDrape;
    return g;
}

constexpr const char* kFound = "Preliminary debonding pattern found.\nPlease review it.";
constexpr const char* kNotNecessary = "Debonding not necessary.";
constexpr const char* kNotFound = "The debonding design's search found no pattern that passes.\n";
constexpr const char* kNoneDebonded = "No strand was debonded.\n";

TEST(DebondDesignTest, DebondingOrderStaysWithinTheLimits) {
    // 17 strands: row 0 at 2 in holds 10 (groups 0, 5 to 8), row 1 at 4 in holds 5 (groups 2 and
    // 4, the single strand 3), row 2 at 20 in the 2 draped strands of group 1.
    const StrandGroup groups[] = {Group(2, 2, 2), Group(2, 20, 4), Group(2, 4, 4),
                                  Group(1, 4, 4), Group(2, 4, 4),  Group(2, 2, 2),
                                  Group(2, 2, 2), Group(2, 2, 2),  Group(2, 2, 2)};
    const StrandPatternRow rows[] = {PatternRow(2, 10), PatternRow(4, 5), PatternRow(20, 0, 2)};
    struct Case {
        const char* name;
        double totalLimit, rowLimit;  // percent
        std::vector<int> order;
        bool totalLimited, rowLimited;
    };
    const Case cases[] = {
        // 4 strands are 23.5% of 17 and 40% of row 0 (on the limit is within); a fifth and
        // sixth would be 35%.
        {"total limit", 25, 40, {8, 7}, true, false},
        // Row 0 stops at 4 of 10; row 1 takes one pair (2 of 5 = 40%) and neither the other
        // pair nor the single strand; the 2 draped strands are all of row 2.
        {"row limit", 50, 40, {8, 7, 4}, false, true},
        // Lowest first, pairs before the single strand, later group first; the last pair would
        // debond every strand.
        {"no limit", 100, 100, {8, 7, 6, 5, 0, 4, 2, 3}, true, false},
        {"nothing may be debonded", 0, 0, {}, true, false},
    };
    for (const Case& c : cases) {
        const DebondOrder o = DebondingOrder(groups, 9, rows, 3, c.totalLimit, c.rowLimit);
        EXPECT_EQ(std::vector<int>(o.groups, o.groups + o.count), c.order) << c.name;
        EXPECT_EQ(o.totalLimited, c.totalLimited) << c.name;
        EXPECT_EQ(o.rowLimited, c.rowLimited) << c.name;
    }
    // A group whose end elevation matches no row of the pattern is never debonded.
    const StrandGroup offRow[] = {Group(2, 3, 3), Group(2, 2, 2), Group(2, 2, 2)};
    const StrandPatternRow row0[] = {PatternRow(2, 4)};
    const DebondOrder o = DebondingOrder(offRow, 3, row0, 1, 100, 100);
    EXPECT_EQ(std::vector<int>(o.groups, o.groups + o.count), (std::vector<int>{2, 1}));
    EXPECT_FALSE(o.totalLimited || o.rowLimited);

    // The exterior strands of each row stay bonded, and the debonded strands symmetric: of the
    // 9 strands at 2 in (pairs at 7, 1, 3 and 5 in and a single strand 2 in off the centreline)
    // the pair at 7 in and the single strand are never taken, nor the strand alone in its row at
    // 4 in, whatever the limits.
    const auto placed = [](double n, double y, double x) {
        StrandGroup g = Group(n, y, y);
        g[kGroupLocation] = x;
        return g;
    };
    const StrandGroup kept[] = {placed(2, 2, 7), placed(2, 2, 1), placed(2, 2, 3),
                                placed(2, 2, 5), placed(1, 4, 0), placed(1, 2, 2)};
    const StrandPatternRow keptRows[] = {PatternRow(2, 9), PatternRow(4, 1)};
    const DebondOrder k = DebondingOrder(kept, 6, keptRows, 2, 100, 100);
    EXPECT_EQ(std::vector<int>(k.groups, k.groups + k.count), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(k.exteriorKept && k.symmetryKept);
    EXPECT_FALSE(k.totalLimited || k.rowLimited);
}

// ---- What a report and a message say ------------------------------------------------------------

/// Whether a mark of the long form is of a release stress: in the release table, or a stripping
/// case's total.
bool IsReleaseMark(const MarkedCheck& m) {
    return m.table.rfind("CONCRETE STRESSES AT RELEASE", 0) == 0 ||
           m.table.rfind("CONCRETE STRESSES AT POST-TENSIONING", 0) == 0 ||
           (m.table == "STRIPPING ANALYSIS" && m.check.find(": PS+Bm ") != std::string::npos);
}

std::vector<MarkedCheck> ReleaseMarks(const std::vector<MarkedCheck>& marks) {
    std::vector<MarkedCheck> release;
    for (const MarkedCheck& m : marks)
        if (IsReleaseMark(m)) release.push_back(m);
    return release;
}

/// Whether a release stress fails in a table either form of the report prints: the release
/// table of the short form, where the stripping cases take its place in the long one, counts.
bool AnyFailingRelease(const std::vector<MarkedCheck>& longMarks, const CKordelDoc& d) {
    if (AnyFailing(ReleaseMarks(longMarks))) return true;
    const std::vector<PrintedReleaseStress> cells = PrintedReleaseStresses(d);
    return std::any_of(cells.begin(), cells.end(), [](const PrintedReleaseStress& c) {
        return c.table == kReleaseTable && c.mark == ReleaseMark::Failing;
    });
}

/// An outcome message taken apart: its head (up to the first blank line) and the lines of its
/// lists, each a check and the places it is marked ("<check> <where>, <where>").
struct Message {
    std::string head;
    std::vector<std::string> broken;     ///< "Checks that passed before ... and fail now:"
    std::vector<std::string> failing;    ///< "Checks that the full analysis still marks ..."
    std::vector<std::string> reminders;  ///< "Release tension that needs the bonded ..."
    std::size_t more = 0;                ///< the checks counted by "and N more checks" lines
    bool handlingNote = false;           ///< kHandlingNotDesigned stands after the failures
    std::vector<std::string> unknown;    ///< blocks that are none of these
};

Message Parse(const std::string& text) {
    Message m;
    std::vector<std::string> blocks;
    std::size_t p = 0;
    while (true) {
        const std::size_t q = text.find("\n\n", p);
        blocks.push_back(text.substr(p, q == std::string::npos ? std::string::npos : q - p));
        if (q == std::string::npos) break;
        p = q + 2;
    }
    m.head = blocks[0];
    for (std::size_t b = 1; b < blocks.size(); ++b) {
        if (blocks[b] == kHandlingNotDesigned) {
            m.handlingNote = true;
            continue;
        }
        std::vector<std::string> lines;
        std::size_t s = 0;
        while (s <= blocks[b].size()) {
            const std::size_t e = std::min(blocks[b].find('\n', s), blocks[b].size());
            lines.push_back(blocks[b].substr(s, e - s));
            s = e + 1;
        }
        std::vector<std::string>* list = nullptr;
        if (lines[0] == "Checks that passed before the debonding design and fail now:")
            list = &m.broken;
        else if (lines[0] == "Checks that the full analysis still marks as failing:")
            list = &m.failing;
        else if (lines[0] ==
                 "Release tension that needs the bonded reinforcement (Astt) the report gives:")
            list = &m.reminders;
        if (!list) {
            m.unknown.push_back(blocks[b]);
            continue;
        }
        for (std::size_t i = 1; i < lines.size(); ++i) {
            unsigned n = 0;
            if (std::sscanf(lines[i].c_str(), "  and %u more checks", &n) == 1)
                m.more += n;
            else
                list->push_back(lines[i].substr(2));
        }
    }
    return m;
}

/// A marked place as "<check>|<where>".
std::string Place(const MarkedCheck& m) {
    return m.check + "|" + m.where;
}

/// The check a mark is of, whatever its value: "<check>|at <station>", or "<check>|NG".
std::string Check(const MarkedCheck& m) {
    const std::size_t at = m.where.find(" at ");
    return m.check + "|" + (at == std::string::npos ? m.where : m.where.substr(at + 1));
}

/// The places the lines of a list name, as Place gives them: each line is the longest check of
/// `marks` it starts with, then the places of its marks one ", " apart.
std::vector<std::string> PlacesOf(const std::vector<std::string>& lines,
                                  const std::vector<MarkedCheck>& marks) {
    std::vector<std::string> places;
    for (const std::string& line : lines) {
        std::string check;
        for (const MarkedCheck& m : marks)
            if (m.check.size() > check.size() && line.rfind(m.check + " ", 0) == 0) check = m.check;
        std::string rest = check.empty() ? line : line.substr(check.size() + 1);
        std::size_t p = 0;
        while (true) {
            const std::size_t q = rest.find(", ", p);
            places.push_back(check + "|" + rest.substr(p, q == std::string::npos ? q : q - p));
            if (q == std::string::npos) break;
            p = q + 2;
        }
    }
    return places;
}

/// Debonded strands in percent of all strands, and the largest share of any end row, from the
/// groups as they stand (every row, not only the one with the most debonded strands).
struct DebondShares {
    double total = 0;   // percent
    double maxRow = 0;  // percent
};
DebondShares SharesOf(const CKordelDoc& d) {
    DebondShares s;
    double all = 0, debonded = 0;
    for (int g = 0; g < d.m_nStrandGroupCount; ++g) {
        all += d.m_aStrandGroup[g][kGroupStrands];
        if (d.m_aStrandGroup[g][kGroupDebondEnd] > 0)
            debonded += d.m_aStrandGroup[g][kGroupStrands];
    }
    s.total = all > 0 ? debonded / all * 100 : 0;
    for (int r = 0; r < d.m_nTemplateRowCount; ++r) {
        const StrandPatternRow& row = d.m_aEndRows[r];
        double inRow = 0;
        for (int g = 0; g < d.m_nStrandGroupCount; ++g)
            if (d.m_aStrandGroup[g][kGroupDebondEnd] > 0 &&
                std::fabs(d.m_aStrandGroup[g][kGroupElevationEnd] - row[kRowStraightElevation]) <=
                    kRowElevationTolerance)
                inRow += d.m_aStrandGroup[g][kGroupStrands];
        const double strands = row[kRowStraightCount] + row[kRowDrapedCount];
        if (inRow > 0)
            s.maxRow = std::max(s.maxRow, double(static_cast<float>(inRow / strands * 100)));
    }
    return s;
}

/// The groups debonded at the ends that stand outermost among the strands of their row at the
/// girder end (of rows whose every strand has a place across the girder).
std::vector<int> ExteriorDebonded(const CKordelDoc& d) {
    std::map<long, double> outermost;  // row elevation in 1/1000 in -> |x|, in; -1: no places
    for (int g = 0; g < d.m_nStrandGroupCount; ++g) {
        const StrandGroup& G = d.m_aStrandGroup[g];
        const long row = std::lround(G[kGroupElevationEnd] * 1000);
        const bool placed = G[kGroupStrands] == 1 || G[kGroupLocation] != 0;
        double& x = outermost.try_emplace(row, 0.0).first->second;
        x = !placed || x < 0 ? -1.0 : std::max(x, std::fabs(G[kGroupLocation]));
    }
    std::vector<int> exterior;
    for (int g = 0; g < d.m_nStrandGroupCount; ++g) {
        const StrandGroup& G = d.m_aStrandGroup[g];
        const double x = outermost[std::lround(G[kGroupElevationEnd] * 1000)];
        if (G[kGroupDebondEnd] > 0 && x >= 0 && std::fabs(G[kGroupLocation]) >= x - 1e-6)
            exterior.push_back(g);
    }
    return exterior;
}

std::vector<double> DebondLengths(const CKordelDoc& d) {
    std::vector<double> lengths;
    for (int g = 0; g < d.m_nStrandGroupCount; ++g)
        lengths.push_back(d.m_aStrandGroup[g][kGroupDebondEnd]);
    return lengths;
}

/// What the tool said, and what the report of the design it left says.
struct Outcome {
    bool ended = false;
    std::string text;
    platform::MsgIcon icon = platform::MsgIcon::None;
    std::vector<MarkedCheck> before;      ///< of the design the tool was run on
    std::vector<MarkedCheck> marks;       ///< of the design left
    std::vector<MarkedCheck> shortMarks;  ///< of the short form of its report
};

/// The counts of a run of the tool over many designs.
struct Tally {
    int proposals = 0, clean = 0, listed = 0, notNecessary = 0, notNecessaryListed = 0,
        noneDebonded = 0, notFound = 0;
    void Add(const Outcome& o) {
        ++proposals;
        const bool failing = AnyFailing(o.marks);
        if (o.text.rfind(kFound, 0) == 0) ++(failing ? listed : clean);
        if (o.text.rfind(kNotNecessary, 0) == 0) ++(failing ? notNecessaryListed : notNecessary);
        if (o.text.rfind(kNoneDebonded, 0) == 0) ++noneDebonded;
        if (o.text.rfind(kNotFound, 0) == 0) ++notFound;
    }
};

class StageCounter : public AnalysisObserver {
  public:
    void OnStage(AnalysisStage) override { ++stages; }
    int stages = 0;
};

/// The first line of a message.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

class DebondDesignDocTest : public EngineTest {
  protected:
    /// Example 1 analysed (36 strands in 18 groups, 0.5 in strands, transfer length 2.5 ft,
    /// debonding step 5 ft), every group given a debond length of 7 ft beforehand.
    std::unique_ptr<CKordelDoc> Example1() {
        auto doc = NewDoc();
        doc->BuildExampleDesign(SeedSimpleSpan);
        for (int g = 0; g < doc->m_nStrandGroupCount; ++g)
            doc->m_aStrandGroup[g][kGroupDebondEnd] = 7.0;
        return doc;
    }
    /// Release limits -coef sqrt(f'ci) without the 0.2 ksi cap, then the analysis.
    static void AnalyseWithReleaseTension(CKordelDoc& d, double coef) {
        d.m_dReleaseTensionCoef = coef;
        d.m_nReleaseTensionLimit = 0;
        d.RunAnalysis();
    }

    /// Runs the tool on `d` and reads the report of the design it leaves.
    Outcome Design(CKordelDoc& d) {
        host.ClearMessages();
        Outcome o;
        o.before = MarkedChecks(d.MarkedReportLines());
        o.ended = d.DesignDebonding();
        EXPECT_EQ(host.Messages().size(), 1u);
        if (!host.Messages().empty()) {
            o.text = host.Messages()[0].text;
            o.icon = host.Messages()[0].icon;
        }
        o.marks = MarkedChecks(d.MarkedReportLines());
        o.shortMarks = ShortFormMarks(d);
        ExpectMarkListNamesEachMarkOnce(d, o.text);
        return o;
    }

    /// Everything that must hold of an outcome of the design on `d`, whose design with no end
    /// debonding the report marked `undebondedRelease` at release (UndebondedRelease).
    static void ExpectTruthful(const CKordelDoc& d, const Outcome& o,
                               const std::multiset<std::string>& undebondedRelease) {
        const Message m = Parse(o.text);
        const bool found = m.head == kFound;
        const bool notNecessary = m.head == kNotNecessary;
        const bool notFound = m.head.rfind(kNotFound, 0) == 0;
        const bool noneDebonded = m.head.rfind(kNoneDebonded, 0) == 0;
        ASSERT_TRUE(found || notNecessary || notFound || noneDebonded) << o.text;
        EXPECT_TRUE(m.unknown.empty()) << o.text;

        // The outcome is that of the report of the design left: the tool ends well (exit status
        // 0 of the batch front) exactly where no release stress fails and no check that passed
        // before the tool fails.
        std::set<std::string> priorChecks;
        for (const MarkedCheck& mark : o.before) priorChecks.insert(Check(mark));
        const bool breaks =
            std::any_of(o.marks.begin(), o.marks.end(), [&](const MarkedCheck& mark) {
                return !mark.answeredByBondedSteel && !priorChecks.count(Check(mark));
            });
        EXPECT_EQ(o.ended, !AnyFailingRelease(o.marks, d) && !breaks) << o.text;
        EXPECT_EQ(notFound, !o.ended) << o.text;
        const bool anyDebonding =
            std::any_of(d.m_aStrandGroup, d.m_aStrandGroup + d.m_nStrandGroupCount,
                        [](const StrandGroup& g) { return g[kGroupDebondEnd] > 0; });
        EXPECT_EQ(notNecessary, undebondedRelease.empty() && o.ended) << o.text;
        // "found" only where strands were debonded; where none was, the message says so.
        EXPECT_EQ(found, anyDebonding && o.ended) << o.text;
        EXPECT_EQ(noneDebonded, !anyDebonding && o.ended && !notNecessary) << o.text;
        if (notNecessary) {
            EXPECT_FALSE(anyDebonding);
        }
        if (notFound) {
            EXPECT_EQ(m.head.find(kNoneDebonded) == std::string(kNotFound).size(), !anyDebonding)
                << o.text;
            // What the search tried: the strands it left debonded, all of them.
            int debonded = 0;
            for (int g = 0; g < d.m_nStrandGroupCount; ++g)
                if (d.m_aStrandGroup[g][kGroupDebondEnd] > 0)
                    debonded += static_cast<int>(d.m_aStrandGroup[g][kGroupStrands]);
            if (anyDebonding) {
                EXPECT_EQ(m.head.find("\nIt debonded " + Counted(debonded, "strand")),
                          std::string(kNotFound).size() - 1)
                    << o.text;
            }
            // Where the release stresses pass, the reason is the checks the design broke, listed;
            // else it names a release stress the report marks as failing, as it prints it: in the
            // stripping case it names, or in the release table.
            if (!AnyFailingRelease(o.marks, d)) {
                EXPECT_NE(m.head.find("checks that passed before the debonding design fail with"),
                          std::string::npos)
                    << o.text;
                EXPECT_FALSE(m.broken.empty()) << o.text;
            } else {
                static const std::regex reason(
                    "The (?:release stress|stress at post-tensioning) (PS\\+Bm [tb])(?: of "
                    "stripping case ([A-E]))? at (\\S+ \\([^)]*\\)), (-?[0-9.]+) ");
                std::smatch r;
                ASSERT_TRUE(std::regex_search(m.head, r, reason)) << m.head;
                const std::string cell = (r[2].matched ? "Case " + r[2].str() : "release") + "|" +
                                         r[1].str() + " " + r[4].str() + " at " + r[3].str();
                const std::multiset<std::string> marked =
                    r[2].matched || !StrippingTableHoldsRelease(d)
                        ? ReportedReleaseMarks(o.marks, ReportForm::Long)
                        : ReportedReleaseMarks(o.shortMarks, ReportForm::Short);
                EXPECT_TRUE(marked.count(cell)) << m.head;
            }
        }

        // The lists name the places the report marks, each once, the reminders apart; where a
        // handling check fails, the message says that the tools do not design for handling.
        std::set<std::string> failingPlaces, reminderPlaces;
        bool handlingFails = false;
        for (const MarkedCheck& mark : o.marks) {
            (mark.answeredByBondedSteel ? reminderPlaces : failingPlaces).insert(Place(mark));
            if (!mark.answeredByBondedSteel &&
                (mark.table.rfind("STRIPPING", 0) == 0 || mark.table.rfind("HANDLING", 0) == 0 ||
                 mark.table.rfind("SHIPPING", 0) == 0 || mark.table.rfind("STABILITY", 0) == 0))
                handlingFails = true;
        }
        EXPECT_EQ(m.handlingNote, handlingFails) << o.text;
        std::vector<std::string> listedFailing = PlacesOf(m.broken, o.marks);
        const std::vector<std::string> stillFailing = PlacesOf(m.failing, o.marks);
        for (const std::string& place : listedFailing)
            EXPECT_TRUE(failingPlaces.count(place)) << "no failing mark of the report: " << place;
        listedFailing.insert(listedFailing.end(), stillFailing.begin(), stillFailing.end());
        const std::vector<std::string> listedReminders = PlacesOf(m.reminders, o.marks);
        const std::set<std::string> failingSet(listedFailing.begin(), listedFailing.end());
        const std::set<std::string> reminderSet(listedReminders.begin(), listedReminders.end());
        EXPECT_EQ(failingSet.size(), listedFailing.size()) << "a place named twice: " << o.text;
        EXPECT_EQ(reminderSet.size(), listedReminders.size()) << "named twice: " << o.text;
        if (m.more == 0) {
            EXPECT_EQ(failingSet, failingPlaces) << o.text;
            EXPECT_EQ(reminderSet, reminderPlaces) << o.text;
            // A failure is listed as one the design broke exactly where the report of the design
            // before it did not mark that check (block, table, row, station) at all: a reminder
            // of bonded reinforcement before is a mark too.
            std::set<std::string> markedBefore, broken;
            for (const MarkedCheck& mark : o.before) markedBefore.insert(Check(mark));
            for (const MarkedCheck& mark : o.marks)
                if (!mark.answeredByBondedSteel && !markedBefore.count(Check(mark)))
                    broken.insert(Place(mark));
            const std::vector<std::string> listedBroken = PlacesOf(m.broken, o.marks);
            EXPECT_EQ(std::set<std::string>(listedBroken.begin(), listedBroken.end()), broken)
                << o.text;
        }
        EXPECT_EQ(o.icon == platform::MsgIcon::Warning, !o.ended || AnyFailing(o.marks)) << o.text;

        // The judgement of the release stresses is the report's, in both its forms.
        EXPECT_EQ(JudgedReleaseMarks(d, ReportForm::Long),
                  ReportedReleaseMarks(o.marks, ReportForm::Long));
        EXPECT_EQ(JudgedReleaseMarks(d, ReportForm::Short),
                  ReportedReleaseMarks(o.shortMarks, ReportForm::Short));

        // The lengths the message gives are the report's: its development length of debonded
        // strands (Ld-debond), half the girder, and the reach they leave.
        const bool metric = d.m_nUnits == kUnitsMetric;
        const auto lengthText = [metric](double ft) {
            return metric ? PrintfText("%.3f m", ft * kFtToM) : PrintfText("%.2f ft", ft);
        };
        std::smatch ld;
        if (std::regex_search(
                m.head, ld, std::regex("\\(the report's Ld-debond\\), ([^,.]+\\.[0-9]+ [a-z]+)"))) {
            EXPECT_EQ(ld[1].str(), lengthText(d.m_adDevelopmentLengths[kDevelopmentDebonded]));
        }
        std::smatch half;
        if (std::regex_search(m.head, half,
                              std::regex("half the girder length, ([0-9.]+ [a-z]+)"))) {
            EXPECT_EQ(half[1].str(), lengthText(d.m_dGirderLength / 2.0));
        }

        // Within the limits, in whole steps.
        const DebondShares s = SharesOf(d);
        EXPECT_LE(s.total, d.m_adDebondSummary[kDebondLimitPattern]);
        EXPECT_LE(s.maxRow, d.m_adDebondSummary[kDebondLimitRow]);
        for (double length : DebondLengths(d)) {
            const double steps = length / d.m_dDebondLengthStep;
            EXPECT_EQ(steps, std::round(steps)) << length;
        }
        // The exterior strands of each row bonded.
        EXPECT_EQ(ExteriorDebonded(d), std::vector<int>{}) << o.text;
    }

    /// The release stresses either form of the report of `d` with no end debonding marks; `d` is
    /// left with none, analysed.
    static std::multiset<std::string> UndebondedRelease(CKordelDoc& d) {
        for (int g = 0; g < d.m_nStrandGroupCount; ++g) d.m_aStrandGroup[g][kGroupDebondEnd] = 0;
        d.RunAnalysis();
        std::multiset<std::string> marks =
            ReportedReleaseMarks(MarkedChecks(d.MarkedReportLines()), ReportForm::Long);
        for (const std::string& m : ReportedReleaseMarks(ShortFormMarks(d), ReportForm::Short))
            marks.insert(m);
        return marks;
    }
};

TEST_F(DebondDesignDocTest, EveryOutcomeWithItsMessage) {
    struct Case {
        const char* name;
        double tensionCoef;      // release tension limit coefficient of sqrt(f'ci), ksi
        double compressionCoef;  // release compression limit coefficient of f'ci
        double step;             // ft
        const char* head;
        bool debonded;
    };
    const Case cases[] = {
        // -1.0 x sqrt(5) = -2.24 ksi: no station of example 1 comes near it.
        {"limits never reached", -1.0, 0.6, 5.0, kNotNecessary, false},
        // -0.1 x sqrt(5) = -0.224 ksi: the top fibre at the transfer point (-0.256 ksi) is
        // beyond it; the lowest strands relieve it.
        {"tight tension limit", -0.1, 0.6, 5.0, kFound, true},
        // A step longer than the girder: the first would debond the strands past 53 - 13.43 ft,
        // the development length of debonded strands the report gives.
        // The tension at the transfer point is within the 0.537 ksi the bonded reinforcement
        // sized there carries: a reminder to provide it, and the pattern passes as it is.
        // Nothing is debonded, and the message says so and why.
        {"no room for a step, a reminder left", -0.1, 0.6, 106.0,
         "No strand was debonded.\n"
         "The release stress PS+Bm t at Lt (2.00 ft), -0.256 ksi, is beyond its limit without "
         "bonded reinforcement of -0.224 ksi; the debonding length step of 106.00 ft is longer "
         "than the 39.57 ft from the girder end that debonding may reach: half the girder "
         "length, 53.00 ft, less the development length of debonded strands (the report's "
         "Ld-debond), 13.43 ft.",
         false},
        // 0.5 x 5 = 2.5 ksi: compression at the bottom, which no reinforcement answers.
        {"no room for a step, a failure left", -0.1, 0.5, 106.0,
         "The debonding design's search found no pattern that passes.\n"
         "No strand was debonded.\n"
         "The release stress PS+Bm b at Lt (2.00 ft), 2.956 ksi, is beyond its limit of 2.500 "
         "ksi; the debonding length step of 106.00 ft is longer than the 39.57 ft from the girder "
         "end that debonding may reach: half the girder length, 53.00 ft, less the development "
         "length of debonded strands (the report's Ld-debond), 13.43 ft.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = Example1();
        SpecifyStressLimit(*doc, kLimitReleaseCompression, c.compressionCoef);
        AnalyseWithReleaseTension(*doc, c.tensionCoef);
        doc->m_dDebondLengthStep = c.step;
        const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
        for (int g = 0; g < doc->m_nStrandGroupCount; ++g)
            doc->m_aStrandGroup[g][kGroupDebondEnd] = 7.0;
        doc->RunAnalysis();
        const Outcome o = Design(*doc);
        EXPECT_EQ(Parse(o.text).head, c.head);
        ExpectTruthful(*doc, o, undebonded);
        EXPECT_EQ(doc->m_anDebondFlags[kDebondFlagEnd] != 0, c.debonded);
        EXPECT_FALSE(doc->Report().empty()) << "the design is analysed whatever the outcome";
    }
}

TEST_F(DebondDesignDocTest, TheLeastDebondingAtTheNearestMarkedStationFirst) {
    // Example 1 with the release tension limit -0.1 sqrt(5) = -0.224 ksi: the top fibre at the
    // transfer points (-0.256 ksi) is relieved by the two strands of the lowest group at the
    // girder end, debonded one step (5 ft, past the transfer point 2.5 ft from the end); nothing
    // else is marked, so nothing else is debonded.
    auto doc = Example1();
    AnalyseWithReleaseTension(*doc, -0.1);
    const Outcome o = Design(*doc);
    EXPECT_EQ(Parse(o.text).head, kFound);
    double strands = 0;
    for (int g = 0; g < doc->m_nStrandGroupCount; ++g) {
        const StrandGroup& group = doc->m_aStrandGroup[g];
        if (group[kGroupDebondEnd] == 0) continue;
        EXPECT_EQ(group[kGroupDebondEnd], 5.0) << "group " << g;
        EXPECT_EQ(group[kGroupElevationEnd], 2.0) << "group " << g << ": the lowest row";
        strands += group[kGroupStrands];
    }
    EXPECT_EQ(strands, 2);
    EXPECT_FALSE(AnyFailingRelease(o.marks, *doc));
}

TEST_F(DebondDesignDocTest, AGroupPartlyBondedPastTheReachLeavesTheNextGroupToRelieveIt) {
    // Example 1 with its hold-down point at 0.3295 L (34.60 ft from the bearing, 35.10 ft from
    // the girder end), groups 9 to 12 debonded 10 ft about mid-length (so that the bottom
    // compression at 0.4L and 0.5L is well within its limit) and the release compression limit
    // 0.50 f'ci = 2.500 ksi. Debonding may reach 39.99 ft from the end (53 ft less the report's
    // Ld-debond of 13.01 ft). The bottom at the hold-down points (2.726 ksi) needs two groups:
    // group 17, debonded to 35 ft, is still bonded there over 0.1 ft of its transfer length, and
    // taking it off there would debond it to 40 ft, past the reach; the next group of the
    // order, 16, wholly bonded there, is debonded to 35 ft instead, within the reach, and the
    // release table then marks no failure. (The design once stopped at group 17 and said no
    // debonding fits.) Group 12, of the 4 in row at x = +-9 in, is debonded 5 ft for the stress
    // at the transfer point; group 13, the row's outermost pair at +-11 in, stays bonded (the
    // design once debonded it).
    //
    // That pattern is no solution: its strands debonded 35 ft are not developed at 0.4L (42 ft,
    // 35 + 2.5 ft of transfer and less than Ld-debond of 13.01 ft past it), where Mr falls below
    // what passed before. No strand debonded longer than 30 ft relieves the hold-down points,
    // so the design says no pattern passes, and why, and leaves the first pattern it found.
    auto doc = Example1();
    doc->m_dDrapeFraction = 0.3295;
    SpecifyStressLimit(*doc, kLimitReleaseCompression, 0.50);
    doc->RunAnalysis();
    for (int g = 9; g <= 12; ++g) doc->m_aStrandGroup[g][kGroupDebondMid] = 10.0;
    const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
    const Outcome o = Design(*doc);
    ExpectTruthful(*doc, o, undebonded);
    const Message m = Parse(o.text);
    EXPECT_EQ(m.head,
              std::string(kNotFound) +
                  "It debonded 6 strands: 2 for 5.00 ft and 4 for 35.00 ft at each end, taking the "
                  "strand groups in its order (the lowest strands first, within the limits of "
                  "debonded strands, the exterior strands of each row bonded) and lengthening "
                  "each by the fewest steps of 5.00 ft that relieve the marked release stress "
                  "nearest a girder end.\n"
                  "Its release stresses pass, but checks that passed before the debonding design "
                  "fail with it (listed below). Debonded no longer than 30.00 ft, the strands the "
                  "limits of debonded strands allow leave a release stress failing.\n"
                  "Other strand groups or lengths, entered in Debonding Pattern and "
                  "Detensioning, may still pass.");
    EXPECT_EQ(m.broken, std::vector<std::string>{"Strength Limit State: Flexure (+M Envelope): "
                                                 "Mr,k-ft 7095* at 42.00 ft, 7095* at 63.00 ft"});
    std::map<int, double> debonded;
    for (int g = 0; g < doc->m_nStrandGroupCount; ++g) {
        const double length = doc->m_aStrandGroup[g][kGroupDebondEnd];  // ft
        if (length > 0) debonded[g] = length;
        EXPECT_LE(length,
                  doc->m_dGirderLength / 2 - doc->m_adDevelopmentLengths[kDevelopmentDebonded])
            << "group " << g;
    }
    EXPECT_EQ(debonded, (std::map<int, double>{{12, 5.0}, {16, 35.0}, {17, 35.0}}));
    EXPECT_FALSE(AnyFailingRelease(o.marks, *doc));
    EXPECT_FALSE(o.ended);
}

TEST_F(DebondDesignDocTest, WithTheStrippingCheckTheStressIsCitedWhereTheStrippingTablePrintsIt) {
    // With the stripping check on, the report prints the stresses at release in the stripping
    // tables, whose stations are measured from the girder's end, not in the release table (whose
    // stations are measured from the bearing): the message cites the stress the stripping case
    // prints, at the place that table prints, 2.50 ft for the transfer point 2.00 ft past the
    // bearing, in both unit systems. With a step no debonding fits, the bottom of case B (on the
    // lifting devices, no weight to relieve it at the ends) fails there first: 3.041 ksi, where
    // the release table's 2.956 ksi (the message once cited it) passes.
    for (int units : {kUnitsUS, kUnitsMetric}) {
        SCOPED_TRACE(units);
        auto doc = Example1();
        doc->m_nUnits = units;
        doc->m_bCheckStripping = 1;
        AnalyseWithReleaseTension(*doc, -0.1);
        doc->m_dDebondLengthStep = 106.0;
        const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
        for (int g = 0; g < doc->m_nStrandGroupCount; ++g)
            doc->m_aStrandGroup[g][kGroupDebondEnd] = 7.0;
        doc->RunAnalysis();
        const Outcome o = Design(*doc);
        ExpectTruthful(*doc, o, undebonded);
        const bool metric = units == kUnitsMetric;
        EXPECT_EQ(Parse(o.text).head.rfind(
                      std::string(kNotFound) + kNoneDebonded +
                          "The release stress PS+Bm b of stripping case B at Lt (" +
                          (metric ? "0.762 m), 20.968 MPa, is beyond its limit of 20.684 MPa;"
                                  : "2.50 ft), 3.041 ksi, is beyond its limit of 3.000 ksi;"),
                      0),
                  0u)
            << o.text;
        const std::vector<std::string>& lines = doc->Report();
        const auto table = std::find(lines.begin(), lines.end(), "STRIPPING ANALYSIS");
        ASSERT_NE(table, lines.end());
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "CONCRETE STRESSES AT RELEASE "),
                  lines.end());
        EXPECT_EQ((table + 3)->rfind(metric ? "Loc(m)    0.762 " : "Loc(ft)    2.50 ", 0), 0u)
            << *(table + 3);
    }
}

// With the stripping check on, the design relieves every release stress the report prints: the
// stripping cases' as much as the release table's. Example 1 (debonding step 5 ft), whose cases B
// to E, on the lifting devices 9 ft in, mark the bottom there (3.135 ksi beyond 0.6 f'ci = 3.000
// ksi) and, B and C, the top along the girder as release tension the bonded reinforcement
// carries. The design once judged the release table alone: it debonded the lowest pair 5 ft for
// the table's reminder at the transfer points and said the pattern was found with the stripping
// cases still failing, or, where the release table marked nothing (a release tension limit of
// -0.24 sqrt(f'ci)), that debonding was not necessary. Nothing is debonded only where no table
// marks a release stress (a compression limit of 0.65 f'ci as well). US and metric.
TEST_F(DebondDesignDocTest, WithTheStrippingCheckItRelievesTheStrippingCasesToo) {
    struct Case {
        const char* name;
        double tensionCoef;      // of sqrt(f'ci), ksi; 0 for the example's own
        double compressionCoef;  // of f'ci
        const char* head;
    };
    const Case cases[] = {
        {"example 1 with stripping", 0, 0.6, kFound},
        {"the release table unmarked", -0.24, 0.6, kFound},
        {"nothing marked", -0.24, 0.65, kNotNecessary},
    };
    for (const Case& c : cases) {
        for (const int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(std::string(c.name) + (units == kUnitsUS ? ", US" : ", metric"));
            auto doc = Example1();
            doc->m_nUnits = units;
            doc->m_bCheckStripping = 1;
            SpecifyStressLimit(*doc, kLimitReleaseCompression, c.compressionCoef);
            if (c.tensionCoef < 0)
                AnalyseWithReleaseTension(*doc, c.tensionCoef);
            else
                doc->RunAnalysis();
            const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
            const bool releaseTableMarks = !JudgedReleaseMarks(*doc, ReportForm::Short).empty();
            EXPECT_EQ(releaseTableMarks, c.tensionCoef == 0) << "the fixture's point is lost";
            for (int g = 0; g < doc->m_nStrandGroupCount; ++g)
                doc->m_aStrandGroup[g][kGroupDebondEnd] = 7.0;
            doc->RunAnalysis();
            const Outcome o = Design(*doc);
            ExpectTruthful(*doc, o, undebonded);
            EXPECT_EQ(Parse(o.text).head, c.head) << o.text;
            EXPECT_EQ(o.icon == platform::MsgIcon::Warning, AnyFailing(o.marks)) << o.text;
            // No stripping case marks a failure in the report of the design left.
            for (const MarkedCheck& m : ReleaseMarks(o.marks))
                EXPECT_TRUE(m.answeredByBondedSteel) << m.name;
        }
    }
}

TEST_F(DebondDesignDocTest, StepThatCannotAdvanceTheSearchIsRefused) {
    struct Case {
        double step;  // ft
        const char* message;
    };
    const char* notPositive =
        "The debonding length step must be greater than 0.\nThe debonding design is not run.";
    const char* tooSmall =
        "The debonding length step is too small for the length of the girder.\n"
        "The debonding design is not run.";
    const Case cases[] = {
        {0.0, notPositive},
        {-5.0, notPositive},
        {std::numeric_limits<double>::quiet_NaN(), notPositive},
        {std::numeric_limits<double>::infinity(), notPositive},
        // 40 ft of debonding in steps of 1e-9 ft: far more steps than any girder has.
        {1e-9, tooSmall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        host.ClearMessages();
        auto doc = Example1();
        doc->RunAnalysis();
        doc->m_dDebondLengthStep = c.step;
        StageCounter counter;
        doc->m_pAnalysisObserver = &counter;
        doc->DesignDebonding();
        doc->m_pAnalysisObserver = nullptr;
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, c.message);
        EXPECT_EQ(counter.stages, 0) << "no analysis runs";
        for (int g = 0; g < doc->m_nStrandGroupCount; ++g)
            EXPECT_EQ(doc->m_aStrandGroup[g][kGroupDebondEnd], 7.0) << "group " << g;
    }
}

TEST_F(DebondDesignDocTest, LimitsThatAreNoPercentagesAreRefused) {
    const double cases[][2] = {{-1, 40}, {25, 101}, {std::numeric_limits<double>::quiet_NaN(), 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c[0]) + " " + std::to_string(c[1]));
        host.ClearMessages();
        auto doc = Example1();
        doc->RunAnalysis();
        doc->m_adDebondSummary[kDebondLimitPattern] = c[0];
        doc->m_adDebondSummary[kDebondLimitRow] = c[1];
        EXPECT_FALSE(doc->DesignDebonding());
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text,
                  "The limits of debonded strands, in all strands and in a row, must be "
                  "percentages from 0 to 100.\nThe debonding design is not run.");
        EXPECT_EQ(doc->m_aStrandGroup[0][kGroupDebondEnd], 7.0);
    }
}

/// Example 2 (adjacent box beam) with `bottom` straight strands in the bottom row and `second`
/// in the next (23 and 4 unless given), no debonding, analysed.
class DebondExample2Test : public DebondDesignDocTest {
  protected:
    std::unique_ptr<CKordelDoc> Example2(int bottom = 23, int second = 4) {
        auto doc = NewDoc();
        doc->BuildExampleDesign(SeedAdjacentBox);
        for (int r = 0; r < kMaxPatternRows; ++r)
            doc->m_aEndRows[r][kRowStraightCount] = doc->m_aEndRows[r][kRowDrapedCount] =
                doc->m_aDrapeRows[r][kRowStraightCount] = doc->m_aDrapeRows[r][kRowDrapedCount] = 0;
        for (const auto& [row, n] : {std::pair{0, bottom}, std::pair{1, second}})
            doc->m_aEndRows[row][kRowStraightCount] = doc->m_aDrapeRows[row][kRowStraightCount] = n;
        doc->RebuildStrandGroups();
        for (int g = 0; g < doc->m_nStrandGroupCount; ++g)
            doc->m_aStrandGroup[g][kGroupDebondEnd] = 0.0;
        doc->RunAnalysis();
        host.ClearMessages();
        return doc;
    }
};

TEST_F(DebondExample2Test, TheLimitThatStopsItIsNamed) {
    struct Case {
        const char* name;
        double compressionCoef;       // of f'ci
        double totalLimit, rowLimit;  // percent
        const char* why;
    };
    const Case cases[] = {
        // A release compression limit of 0.45 x 4 = 1.8 ksi, beyond which the bottom fibre near
        // the ends stays with as many of the 27 strands debonded as 25% of all allows.
        {"the limit of all strands", 0.45, 25, 40,
         "with as many strands debonded there as the limit of 25% of all strands allows."},
        // 0.05 x 4 = 0.2 ksi and no limit of shares: every strand but the exterior pairs of the
        // two rows is debonded at the transfer point, which still fails.
        {"the exterior strands", 0.05, 100, 100,
         "with every strand debonded there that may be, the exterior strands of each row "
         "bonded."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = Example2();
        ASSERT_EQ(doc->m_nStrandCount, 27);
        SpecifyStressLimit(*doc, kLimitReleaseCompression, c.compressionCoef);
        doc->m_adDebondSummary[kDebondLimitPattern] = c.totalLimit;
        doc->m_adDebondSummary[kDebondLimitRow] = c.rowLimit;
        const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
        const Outcome o = Design(*doc);
        ExpectTruthful(*doc, o, undebonded);
        EXPECT_FALSE(o.ended);
        EXPECT_EQ(Parse(o.text).head.rfind(kNotFound, 0), 0u) << o.text;
        EXPECT_NE(o.text.find(c.why), std::string::npos) << o.text;
        EXPECT_EQ(o.icon, platform::MsgIcon::Warning);
    }
}

// A debonding that breaks a check that passed before is no solution, and the design says which.
// Example 2 with a release tension limit of -0.08 sqrt(f'ci) and debonding limits of 60 % and
// 70 %: debonding the lowest strands relieves the top's tension at the transfer points (-0.464
// ksi, which the bonded reinforcement carries), but the longitudinal reinforcement at the critical
// section for shear (2.84 ft), which was enough before, no longer is, with any debonding the search
// finds, down to one step. The design once said the pattern was found and listed the broken check
// under it; with no strand debonded nothing breaks, and the tension is the bonded reinforcement's.
// With the release compression limit at 0.55 f'ci too, the pattern with no debonding fails at
// release, and the design names the checks its first pattern breaks as the reason none passes.
TEST_F(DebondExample2Test, ChecksTheProposalBreaksAreNamed) {
    struct Case {
        const char* name;
        double compressionCoef;  // of f'ci, 0 for the example's own
        const char* head;        // the message's first paragraph
    };
    const Case cases[] = {
        {"the tension the bonded reinforcement carries", 0,
         "No strand was debonded.\nThe release stress PS+Bm t at Lt (2.00 ft), -0.464 ksi, is "
         "beyond its limit without bonded reinforcement of -0.160 ksi; every debonding the design "
         "found that relieves it breaks a check that passed before the debonding design."},
        // 14 strands of 27, 5 ft: shorter is none, and none debonded fails at release.
        {"the compression failing", 0.55,
         "The debonding design's search found no pattern that passes.\nIt debonded 14 strands, "
         "5.00 ft at each end, taking the strand groups in its order (the lowest strands first, "
         "within the limits of debonded strands, the exterior strands of each row bonded) and "
         "lengthening each by the fewest steps of 5.00 ft that relieve the marked release stress "
         "nearest a girder end.\nIts release stresses pass, but checks that passed before the "
         "debonding design fail with it (listed below). No strand of it is debonded longer than "
         "one step, 5.00 ft: none may be debonded shorter.\nOther strand groups or lengths, "
         "entered in Debonding Pattern and Detensioning, may still pass."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = Example2();
        doc->m_dReleaseTensionCoef = -0.08;
        doc->m_nReleaseTensionLimit = 0;
        doc->m_adDebondSummary[kDebondLimitPattern] = 60;
        doc->m_adDebondSummary[kDebondLimitRow] = 70;
        if (c.compressionCoef > 0)
            SpecifyStressLimit(*doc, kLimitReleaseCompression, c.compressionCoef);
        doc->RunAnalysis();
        const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
        const Outcome o = Design(*doc);
        ExpectTruthful(*doc, o, undebonded);
        const Message m = Parse(o.text);
        EXPECT_EQ(m.head, c.head);
        EXPECT_EQ(o.ended, c.compressionCoef == 0);
        if (c.compressionCoef == 0) {
            EXPECT_EQ(DebondLengths(*doc), std::vector<double>(doc->m_nStrandGroupCount, 0.0));
            EXPECT_TRUE(m.broken.empty()) << o.text;
            continue;
        }
        EXPECT_TRUE(std::any_of(m.broken.begin(), m.broken.end(), [](const std::string& name) {
            return name.rfind(
                       "Strength Limit State: Vertical Shear, Longit Reinf (5.8.3.5): Fl_prov,kip",
                       0) == 0 &&
                   name.find(" at CritV (2.84 ft)") != std::string::npos;
        })) << o.text;
        EXPECT_GT(SharesOf(*doc).total, 25.0);
    }
}

// A stripping check the report marked before the tool, as release tension its bonded
// reinforcement (Astt) carries, that the debonded pattern leaves beyond the limit with no such
// steel is still failing: its mark was there before. Example 2 on a 90 ft girder with stripping on
// and f'ci 3 ksi (tension limit 0.0948 sqrt(3) = 0.164 ksi), its 29 strands 18 and 11 in its two
// lowest rows with no debonding: the top of case D at the left lifting device, -0.286* with 1.026
// in2 of Astt before, reads -0.194* with none after 7 strands are debonded 5 ft at each end, and
// case E's mirror the same. Only the longitudinal reinforcement at the bearings' faces, which
// passed before, is listed as broken. US and metric.
TEST_F(DebondExample2Test, AStrippingCheckMarkedBeforeIsStillFailingNotBroken) {
    for (const int units : {kUnitsUS, kUnitsMetric}) {
        const bool metric = units == kUnitsMetric;
        SCOPED_TRACE(metric ? "metric" : "US");
        auto doc = Example2(18, 11);
        for (const LayoutFitNote& note : SetLoadTableSpan(*doc, 89))
            ADD_FAILURE() << "the girder's layout could not follow: " << note.text;
        ASSERT_EQ(doc->m_dGirderLength, 90.0);
        doc->m_nUnits = units;
        doc->m_bCheckStripping = 1;
        doc->m_dBeamFci = 3.0;  // ksi
        doc->RunAnalysis();
        const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
        const Outcome o = Design(*doc);
        ExpectTruthful(*doc, o, undebonded);
        const Message m = Parse(o.text);
        EXPECT_EQ(m.head.rfind(std::string(kNotFound) + "It debonded 7 strands, " +
                                   (metric ? "1.524 m" : "5.00 ft") + " at each end",
                               0),
                  0u)
            << m.head;
        const std::string stripping =
            std::string("ANALYSIS RESULTS, STRIPPING ANALYSIS, Service Limit State: Stresses (") +
            (metric ? "MPa" : "ksi") + "), ";
        EXPECT_EQ(m.broken,
                  std::vector<std::string>{
                      metric ? "Strength Limit State: Vertical Shear, Longit Reinf (5.8.3.5): "
                               "Fl_prov,kN 1042.3* at Fc-brng (0.152 m), 1042.3* at Fc-brng "
                               "(26.975 m)"
                             : "Strength Limit State: Vertical Shear, Longit Reinf (5.8.3.5): "
                               "Fl_prov,kip 234.3* at Fc-brng (0.50 ft), 234.3* at Fc-brng (88.50 "
                               "ft)"})
            << o.text;
        // -0.194 ksi x 6.8948 = -1.338 MPa.
        for (const std::string& line : {
                 stripping + (metric ? "Case D: PS+Bm t -1.338* at Lift (1.829 m), -3.600# at "
                                       "Lift (25.603 m), -3.042# at Lt (26.670 m)"
                                     : "Case D: PS+Bm t -0.194* at Lift (6.00 ft), -0.522# at "
                                       "Lift (84.00 ft), -0.441# at Lt (87.50 ft)"),
                 stripping + (metric ? "Case E: PS+Bm t -3.042# at Lt (0.762 m), -3.600# at Lift "
                                       "(1.829 m), -1.338* at Lift (25.603 m)"
                                     : "Case E: PS+Bm t -0.441# at Lt (2.50 ft), -0.522# at Lift "
                                       "(6.00 ft), -0.194* at Lift (84.00 ft)"),
             })
            EXPECT_NE(std::find(m.failing.begin(), m.failing.end(), line), m.failing.end())
                << line << "\n"
                << o.text;
        // Before the tool the same cells were reminders of bonded reinforcement.
        const auto reminderBefore = [&](const char* caseName, const char* place) {
            return std::any_of(o.before.begin(), o.before.end(), [&](const MarkedCheck& mark) {
                return mark.answeredByBondedSteel && mark.caseName == caseName &&
                       mark.check.ends_with(": PS+Bm t") && mark.where.ends_with(place);
            });
        };
        EXPECT_TRUE(reminderBefore("Case D", metric ? "Lift (1.829 m)" : "Lift (6.00 ft)"));
        EXPECT_TRUE(reminderBefore("Case E", metric ? "Lift (25.603 m)" : "Lift (84.00 ft)"));
    }
}

/// The lines of `lines` that begin with `label` and hold "--" in every cell after it.
int RowsOfDashesOnly(const std::vector<std::string>& lines, const std::string& label) {
    int rows = 0;
    for (const std::string& line : lines) {
        if (line.rfind(label, 0) != 0) continue;
        std::istringstream cells(line.substr(label.size()));
        int dashes = 0;
        bool other = false;
        for (std::string cell; cells >> cell;) (cell == "--" ? dashes : (other = true, dashes))++;
        if (dashes > 0 && !other) ++rows;
    }
    return rows;
}

// Each check the report of the design left marks is listed where it belongs: as broken by the
// design where the report before it did not mark the check as failing, as still failing where it
// did, the release tension the bonded reinforcement carries apart; and every list names its
// checks by the block and table headings the export prints. Example 1 of weak concrete (f'c 2.5
// ksi, f'ci 2.0 ksi) fails its final stresses before the tool, and after it the row of bonded
// reinforcement under the release stresses reads "--" in every column, over the table's rule.
TEST_F(DebondExample2Test, EachCheckIsListedWhereItBelongs) {
    enum Start { Own1, Debonded1, Example2Rows };  // the design the case changes
    struct Case {
        const char* name;
        Start start;
        std::function<void(CKordelDoc&)> change;
    };
    const auto weak = [](CKordelDoc& d) {
        d.m_dBeamFc = 2.5;   // ksi
        d.m_dBeamFci = 2.0;  // ksi
    };
    const Case cases[] = {
        {"example 1, f'c 2.5 ksi, f'ci 2.0 ksi", Own1, weak},
        {"the same in metric units", Own1,
         [&](CKordelDoc& d) {
             weak(d);
             d.m_nUnits = kUnitsMetric;
         }},
        // Every group debonded 7 ft, release tension limit -0.224 ksi: a pattern found.
        {"example 1, tight tension limit", Debonded1,
         [](CKordelDoc& d) {
             d.m_dReleaseTensionCoef = -0.1;
             d.m_nReleaseTensionLimit = 0;
         }},
        // Stopped by the limit of 25% of all strands.
        {"example 2, release compression 0.45 f'ci", Example2Rows,
         [](CKordelDoc& d) { SpecifyStressLimit(d, kLimitReleaseCompression, 0.45); }},
        // A debonding that breaks the longitudinal reinforcement at the critical section for
        // shear.
        {"example 2, limits 60% and 70%", Example2Rows,
         [](CKordelDoc& d) {
             d.m_dReleaseTensionCoef = -0.08;
             d.m_nReleaseTensionLimit = 0;
             d.m_adDebondSummary[kDebondLimitPattern] = 60;
             d.m_adDebondSummary[kDebondLimitRow] = 70;
         }},
    };
    const auto build = [&](const Case& c) {
        std::unique_ptr<CKordelDoc> doc;
        if (c.start == Own1) {
            doc = NewDoc();
            doc->BuildExampleDesign(SeedSimpleSpan);
        } else {
            doc = c.start == Debonded1 ? Example1() : Example2();
        }
        c.change(*doc);
        doc->RunAnalysis();
        return doc;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = build(c);
        const std::vector<double> own = DebondLengths(*doc);
        const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
        for (std::size_t g = 0; g < own.size(); ++g)
            doc->m_aStrandGroup[g][kGroupDebondEnd] = own[g];
        doc->RunAnalysis();
        const Outcome o = Design(*doc);
        ExpectTruthful(*doc, o, undebonded);
    }

    // The weak example: the final stresses the report marked before the tool are still failing,
    // under the block that prints them, and nothing is listed as broken.
    auto doc = build(cases[0]);
    EXPECT_EQ(RowsOfDashesOnly(doc->Report(), "Astt,in2"), 0);
    const Outcome o = Design(*doc);
    EXPECT_EQ(RowsOfDashesOnly(doc->Report(), "Astt,in2"), 1) << "the fixture's point is lost";
    const Message m = Parse(o.text);
    EXPECT_TRUE(m.broken.empty()) << o.text;
    const std::string combos = "Service Limit State: Stresses (ksi), STRESS COMBOS @ FINAL: ";
    for (const std::string& check : {
             combos + "P+Pm t 1.189* at 0.4L (42.00 ft), 1.201* at DepPt (47.25 ft), 1.220* at "
                      "0.5L (52.50 ft), 1.201* at DepPt (57.75 ft), 1.189* at 0.6L (63.00 ft)",
             combos + "P+Pm b 1.669* at Lt (2.00 ft), 1.781* at 0.1L (10.50 ft), 1.266* at 0.2L "
                      "(21.00 ft), 1.266* at 0.8L (84.00 ft), 1.781* at 0.9L (94.50 ft), 1.669* "
                      "at Lt (103.00 ft)",
             combos + "(SIII)b 1.591* at Lt (2.00 ft), 1.591* at Lt (103.00 ft)",
         }) {
        EXPECT_NE(std::find(m.failing.begin(), m.failing.end(), check), m.failing.end())
            << check << "\n"
            << o.text;
    }
}

// A debonding length step longer than any debonding allowed on the girder debonds nothing, and
// the message says so and why; the tool fails only where a release stress still fails. Debonding
// may reach half the girder length less the development length of debonded strands, which the
// message gives as the report gives it (Ld-debond): 20.50 - 14.37 = 6.13 ft from the ends of a
// girder of 41 ft of 0.5 in strands (14.22 ft and 6.28 ft with f'c 9 ksi), and none on one of
// 27 ft (14.31 ft against 13.50 ft) nor on one of 26 ft of 0.6 in strands (15.08 ft against
// 13.00 ft).
TEST_F(DebondDesignDocTest, AStepLongerThanAnyDebondingAllowedDebondsNothing) {
    struct Case {
        const char* name;
        double span;       // ft, the girder 1 ft longer
        double fc, fci;    // ksi, 0 for the example's own
        double step;       // ft
        bool sixStrands;   // six straight 0.6 in strands in the bottom row, for the example's own
        const char* head;  ///< the message's first lines, up to the stress's value
        const char* why;   ///< the end of its first paragraph
        bool ended;
    };
    const Case cases[] = {
        // The compression at the bottom at 0.1L, 3.016 ksi, is beyond 0.6 x 5 = 3.000 ksi.
        {"41 ft, the release failing", 40, 0, 0, 8, false,
         "The debonding design's search found no pattern that passes.\nNo strand was debonded.\n"
         "The release stress PS+Bm b at 0.1L (4.00 ft), 3.016 ksi, is beyond its limit of 3.000 "
         "ksi",
         "; the debonding length step of 8.00 ft is longer than the 6.13 ft from the girder end "
         "that debonding may reach: half the girder length, 20.50 ft, less the development "
         "length of debonded strands (the report's Ld-debond), 14.37 ft.",
         false},
        // f'ci 8 ksi: the tension at the top is within -0.24 sqrt(8) = -0.679 ksi, which the
        // bonded reinforcement sized there carries, beyond the -0.200 ksi without it.
        {"41 ft, only bonded reinforcement wanted", 40, 9, 8, 8, false,
         "No strand was debonded.\nThe release stress PS+Bm t at Lt (2.00 ft), -0.347 ksi, is "
         "beyond its limit without bonded reinforcement of -0.200 ksi",
         "; the debonding length step of 8.00 ft is longer than the 6.28 ft from the girder end "
         "that debonding may reach: half the girder length, 20.50 ft, less the development "
         "length of debonded strands (the report's Ld-debond), 14.22 ft.",
         true},
        // Any step: the tension at the top near mid-span is beyond even -0.679 ksi.
        {"27 ft", 26, 9, 8, 1, false,
         "The debonding design's search found no pattern that passes.\nNo strand was debonded.\n"
         "The release stress PS+Bm t at ",
         "; no strand may be debonded on this girder: the development length of debonded "
         "strands (the report's Ld-debond), 14.31 ft, is at least half the girder length, 13.50 "
         "ft.",
         false},
        // Six strands in pairs: a pair is 2 / 6 = 33% of the strands, beyond the limit of 25%,
        // so not one group may be debonded either. Ld-debond = 2.0 (fps - 2/3 fpe) 0.6 / 12 =
        // 0.1 x 150.8 ksi of the analysis.
        {"26 ft, six 0.6 in strands", 25, 0, 0, 1, true, "",
         "; no strand may be debonded on this girder: the development length of debonded "
         "strands (the report's Ld-debond), 15.08 ft, is at least half the girder length, 13.00 "
         "ft, and not one strand group may be debonded within the limit of 25% of all strands.",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        doc->BuildExampleDesign(SeedSimpleSpan);
        // The stirrup zones kept from the ends would overlap on so short a girder: none.
        for (const LayoutFitNote& note : SetLoadTableSpan(*doc, c.span))
            if (note.input == LayoutInput::StirrupZones) doc->m_nStirrupZoneCount = 0;
        ASSERT_EQ(doc->m_dGirderLength, c.span + 1);
        if (c.fc > 0) {
            doc->m_dBeamFc = c.fc;
            doc->m_dBeamFci = c.fci;
        }
        if (c.sixStrands) {
            doc->m_dStrandDiameter = 0.6;    // in
            doc->m_dStrandUnitArea = 0.217;  // in2
            doc->m_nPatternType = kPatternStraight;
            for (int r = 0; r < kMaxPatternRows; ++r)
                doc->m_aEndRows[r][kRowStraightCount] = doc->m_aEndRows[r][kRowDrapedCount] =
                    doc->m_aDrapeRows[r][kRowStraightCount] =
                        doc->m_aDrapeRows[r][kRowDrapedCount] = 0;
            doc->m_aEndRows[0][kRowStraightCount] = doc->m_aDrapeRows[0][kRowStraightCount] = 6;
            doc->RebuildStrandGroups();
        }
        doc->m_dDebondLengthStep = c.step;
        doc->RunAnalysis();
        const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
        const Outcome o = Design(*doc);
        ExpectTruthful(*doc, o, undebonded);
        const std::string head = Parse(o.text).head;
        EXPECT_EQ(head.rfind(c.head, 0), 0u) << head;
        const std::string why = c.why;
        EXPECT_EQ(head.substr(head.size() - std::min(head.size(), why.size())), why) << head;
        EXPECT_EQ(o.ended, c.ended);
        EXPECT_EQ(DebondLengths(*doc), std::vector<double>(doc->m_nStrandGroupCount, 0.0));
    }
}

TEST_F(DebondExample2Test, AStressDebondingDoesNotRelieveEndsTheDesign) {
    // Four strands in the two top rows only: near the ends they put the bottom fibre in tension
    // beyond the limit (no bonded reinforcement is sized for the bottom), which taking strands
    // out of the bottom rows could never relieve; nothing is debonded.
    auto doc = Example2();
    for (int r = 0; r < kMaxPatternRows; ++r)
        doc->m_aEndRows[r][kRowStraightCount] = doc->m_aDrapeRows[r][kRowStraightCount] = 0;
    for (const int r : {doc->m_nTemplateRowCount - 1, doc->m_nTemplateRowCount - 2})
        doc->m_aEndRows[r][kRowStraightCount] = doc->m_aDrapeRows[r][kRowStraightCount] = 2;
    doc->RebuildStrandGroups();
    const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
    const Outcome o = Design(*doc);
    ExpectTruthful(*doc, o, undebonded);
    const std::string head = Parse(o.text).head;
    EXPECT_EQ(
        head.rfind(std::string(kNotFound) + kNoneDebonded + "The release stress PS+Bm b at ", 0),
        0u)
        << head;
    const std::string why = "; debonding the lowest strands does not relieve it.";
    EXPECT_EQ(head.substr(head.size() - std::min(head.size(), why.size())), why);
    EXPECT_EQ(DebondLengths(*doc), std::vector<double>(doc->m_nStrandGroupCount, 0.0));
}

// The girders whose analysis takes no debonding: a prestress entered as a jacking force takes no
// strand pattern, and a girder of several segments develops every strand from each segment's
// ends. The design is refused before any analysis, with the reason, and changes nothing, though a
// release stress is marked (the search once ran on the force's one strand, and on the segments'
// strands to say "No strand was debonded"). US and metric alike.
TEST_F(DebondDesignDocTest, WhatTheAnalysisTakesNoDebondingForIsRefusedBeforeAnythingRuns) {
    struct Case {
        const char* what;
        int seed;
        void (*set)(CKordelDoc&);
        double compressionCoef;  // release compression limit, x f'ci
        const char* refusal;
    };
    const Case cases[] = {
        {"example 1 entered as a jacking force of 800 kip", SeedSimpleSpan,
         [](CKordelDoc& d) { EnterAsJackingForce(d, 800); }, 0.1,
         "The debonding design debonds strands of the strand pattern, and the analysis takes no "
         "strand pattern for a prestress entered as a jacking force (P-Force). Choose \"Strand "
         "Pattern\" as the Entry Method in Prestressing (Pretensioning) to design the "
         "debonding."},
        {"example 4, spliced from three segments", SeedSpliced, [](CKordelDoc&) {}, 0.05,
         "The debonding design debonds strands at the ends of a girder of one piece, and the "
         "analysis takes no debonding for a girder of several segments (Bridge Section "
         "Geometry... > Segments...): it develops every strand from each segment's ends."},
    };
    for (const Case& c : cases) {
        for (const int units : {kUnitsUS, kUnitsMetric}) {
            SCOPED_TRACE(std::string(c.what) + (units == kUnitsUS ? ", US" : ", metric"));
            auto doc = NewDoc();
            doc->BuildExampleDesign(c.seed);
            c.set(*doc);
            doc->m_nUnits = units;
            // A tight release compression limit: a release stress is marked.
            SpecifyStressLimit(*doc, kLimitReleaseCompression, c.compressionCoef);
            doc->RunAnalysis();
            ASSERT_FALSE(UndebondedRelease(*doc).empty()) << "the fixture's point is lost";
            EXPECT_EQ(DebondDesignRefusal(*doc), c.refusal);
            const std::vector<std::string> report = doc->Report();
            const std::vector<double> lengths = DebondLengths(*doc);
            host.ClearMessages();
            StageCounter counter;
            doc->m_pAnalysisObserver = &counter;
            EXPECT_FALSE(doc->DesignDebonding());
            doc->m_pAnalysisObserver = nullptr;
            ASSERT_EQ(host.Messages().size(), 1u);
            EXPECT_EQ(host.Messages()[0].text, c.refusal);
            EXPECT_EQ(host.Messages()[0].icon, platform::MsgIcon::Error);
            EXPECT_EQ(counter.stages, 0) << "no analysis runs";
            EXPECT_EQ(DebondLengths(*doc), lengths);
            EXPECT_EQ(doc->Report(), report);
        }
    }
    // Example 1 as designed, and example 4 made of one piece, are designed.
    auto one = NewDoc();
    one->BuildExampleDesign(SeedSimpleSpan);
    EXPECT_EQ(DebondDesignRefusal(*one), std::nullopt);
    auto four = NewDoc();
    four->BuildExampleDesign(SeedSpliced);
    four->m_nSegments = 1;
    EXPECT_EQ(DebondDesignRefusal(*four), std::nullopt);
}

// Example 4 made of one piece: its tendons stress it with its strands, and the design names the
// stress as the table the report prints it in, "CONCRETE STRESSES AT POST-TENSIONING", does.
TEST_F(DebondDesignDocTest, AStressAtPostTensioningIsNamedAsItsTableNamesIt) {
    auto doc = NewDoc();
    doc->BuildExampleDesign(SeedSpliced);
    doc->m_nSegments = 1;
    SpecifyStressLimit(*doc, kLimitReleaseCompression, 0.05);
    doc->RunAnalysis();
    const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
    const Outcome o = Design(*doc);
    ExpectTruthful(*doc, o, undebonded);
    // The top fibre's compression at the transfer point is beyond 0.05 f'ci = 0.05 x 7.5 =
    // 0.375 ksi: no debonding of the lowest strands relieves it.
    EXPECT_EQ(Parse(o.text).head,
              std::string(kNotFound) + kNoneDebonded +
                  "The stress at post-tensioning PS+Bm t at Lt (2.00 ft), 2.576 ksi, is beyond its "
                  "limit of 0.375 ksi; debonding the lowest strands does not relieve it.");
    const std::vector<std::string> report = doc->Report();
    EXPECT_NE(std::find_if(report.begin(), report.end(),
                           [](const std::string& line) {
                               return line.starts_with("CONCRETE STRESSES AT POST-TENSIONING");
                           }),
              report.end());
}

// ---- The examples and a sweep of variants -------------------------------------------------------

/// A variant of example 1 or 2: its span, concrete, strands or pattern type changed, and the
/// strand pattern designed for it.
struct Variant {
    int seed;
    double span;  // ft, 0 for the example's own
    double fc;    // ksi, 0 for the example's own
    double fci;   // ksi
    bool strands06;
    bool otherPattern;  // straight for a draped example, draped for a straight one
};

std::string Describe(const Variant& v) {
    return PrintfText("example %d, span %.0f ft, f'c %.1f/%.1f ksi, %s strands%s", v.seed, v.span,
                      v.fc, v.fci, v.strands06 ? "0.6 in" : "own",
                      v.otherPattern ? ", other pattern type" : "");
}

std::vector<Variant> Sweep() {
    std::vector<Variant> variants;
    for (const int seed : {SeedSimpleSpan, SeedAdjacentBox})
        for (double span = 40; span <= 150; span += 10) {
            variants.push_back({seed, span, 5, 4, false, false});
            variants.push_back({seed, span, 8, 6, false, false});
            variants.push_back({seed, span, 0, 0, true, false});
            variants.push_back({seed, span, 0, 0, false, true});
        }
    return variants;
}

class DebondSweepTest : public DebondDesignDocTest {
  protected:
    std::unique_ptr<CKordelDoc> Build(const Variant& v) {
        auto doc = NewDoc();
        doc->BuildExampleDesign(v.seed);
        // A girder too short for the stirrup zones kept from its ends has none.
        if (v.span > 0) {
            for (const LayoutFitNote& note : SetLoadTableSpan(*doc, v.span))
                if (note.input == LayoutInput::StirrupZones) doc->m_nStirrupZoneCount = 0;
        }
        if (v.fc > 0) {
            doc->m_dBeamFc = v.fc;
            doc->m_dBeamFci = v.fci;
        }
        if (v.strands06) {
            doc->m_dStrandDiameter = 0.6;    // in
            doc->m_dStrandUnitArea = 0.217;  // in2
        }
        if (v.otherPattern)
            doc->m_nPatternType =
                doc->m_nPatternType == kPatternDraped ? kPatternStraight : kPatternDraped;
        doc->RunAnalysis();
        doc->DesignStrandPattern();
        host.ClearMessages();
        return doc;
    }
};

// The examples of one piece (example 4, spliced, is refused above).
// Each proposal is found and keeps the exterior strands of each row bonded: example 3's 4 in row
// holds pairs at +-3 to +-11 in, and it debonds those at +-7 and +-9 in (the design once debonded
// the row's outermost pair at +-11 in for 5 ft in place of the pair at +-7 in); examples 1 and 2
// debond interior pairs of their bottom rows, as they always did.
TEST_F(DebondSweepTest, TheExamplesInBothUnitSystems) {
    const std::map<int, std::vector<std::string>> proposals = {
        {SeedSimpleSpan, {"2 @ 7: 5", "2 @ 9: 5"}},
        {SeedAdjacentBox, {"2 @ 6: 5", "2 @ 4: 5", "2 @ 2: 5"}},
        {SeedContinuous, {"4 @ 7: 5", "4 @ 9: 5", "2 @ 7: 10", "2 @ 9: 20"}},
    };
    for (const int seed : {SeedSimpleSpan, SeedAdjacentBox, SeedContinuous}) {
        SCOPED_TRACE("example " + std::to_string(seed));
        auto doc = NewDoc();
        doc->BuildExampleDesign(seed);
        doc->RunAnalysis();
        const std::vector<double> own = DebondLengths(*doc);
        const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
        for (std::size_t g = 0; g < own.size(); ++g)
            doc->m_aStrandGroup[g][kGroupDebondEnd] = own[g];
        doc->RunAnalysis();
        const Outcome us = Design(*doc);
        ExpectTruthful(*doc, us, undebonded);
        const std::vector<double> lengths = DebondLengths(*doc);
        EXPECT_EQ(FirstLine(us.text), FirstLine(kFound));
        // The pairs debonded, as "elevation at the end @ +-x: length" (in, in, ft).
        std::vector<std::string> pairs;
        for (int g = 0; g < doc->m_nStrandGroupCount; ++g) {
            const StrandGroup& G = doc->m_aStrandGroup[g];
            if (G[kGroupDebondEnd] > 0)
                pairs.push_back(PrintfText("%g @ %g: %g", G[kGroupElevationEnd], G[kGroupLocation],
                                           G[kGroupDebondEnd]));
        }
        EXPECT_EQ(pairs, proposals.at(seed));

        // The same design shown in metric units: the same outcome and pattern.
        doc->m_nUnits = kUnitsMetric;
        for (std::size_t g = 0; g < own.size(); ++g)
            doc->m_aStrandGroup[g][kGroupDebondEnd] = own[g];
        doc->RunAnalysis();
        const Outcome metric = Design(*doc);
        ExpectTruthful(*doc, metric, undebonded);
        EXPECT_EQ(FirstLine(metric.text), FirstLine(us.text));
        EXPECT_EQ(metric.ended, us.ended);
        EXPECT_EQ(DebondLengths(*doc), lengths);
    }
}

TEST_F(DebondSweepTest, VariantsAfterTheStrandDesign) {
    Tally tally;
    for (const Variant& v : Sweep()) {
        SCOPED_TRACE(Describe(v));
        auto doc = Build(v);
        const std::multiset<std::string> undebonded = UndebondedRelease(*doc);
        const Outcome o = Design(*doc);
        ExpectTruthful(*doc, o, undebonded);
        tally.Add(o);
    }
    // The counts of the sweep, for whoever reads the log.
    std::printf(
        "[ sweep    ] %d proposals: %d found and clean, %d found with checks still failing, "
        "%d not necessary (and %d with other checks failing), %d with no strand debonded, %d not "
        "found\n",
        tally.proposals, tally.clean, tally.listed, tally.notNecessary, tally.notNecessaryListed,
        tally.noneDebonded, tally.notFound);
    EXPECT_EQ(tally.proposals, 96);
    EXPECT_GT(tally.clean + tally.listed, 0);
    EXPECT_GT(tally.notNecessary + tally.notNecessaryListed, 0);
    EXPECT_GT(tally.notFound, 0);
}

// Random variants of examples 1 and 2 with the stripping check on, in both unit systems: span,
// concrete, release limits, lifting devices, form suction, release span (the girder overhanging
// its supports at release or not) and debonding step. Wherever the design says a pattern is found
// or that debonding is not necessary, no table of either form of the report of the design it
// leaves marks a release stress as failing, and where not necessary, none marks one at all.
TEST_F(DebondSweepTest, RandomDesignsWithTheStrippingCheckLeaveNoReleaseStressFailing) {
    std::mt19937_64 rng(20260112);
    const auto pick = [&](double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(rng() >> 11) * 0x1.0p-53;
    };
    int found = 0, notNecessary = 0, others = 0;
    for (int n = 0; n < 200; ++n) {
        const int seed = rng() % 2 == 0 ? SeedSimpleSpan : SeedAdjacentBox;
        auto doc = NewDoc();
        doc->BuildExampleDesign(seed);
        const double span = std::round(pick(seed == SeedSimpleSpan ? 80 : 70, 110));  // ft
        for (const LayoutFitNote& note : SetLoadTableSpan(*doc, span))
            if (note.input == LayoutInput::StirrupZones) doc->m_nStirrupZoneCount = 0;
        doc->m_nUnits = rng() % 2 == 0 ? kUnitsUS : kUnitsMetric;
        doc->m_dBeamFci = std::round(pick(3.5, 6.5) * 10) / 10;                   // ksi
        doc->m_dBeamFc = doc->m_dBeamFci + std::round(pick(0.5, 2.5) * 10) / 10;  // ksi
        doc->m_dReleaseTensionCoef = -0.0948 - 0.15 * (static_cast<double>(rng() % 3) / 2);
        doc->m_nReleaseTensionLimit = static_cast<int>(rng() % 2);
        const double compression = 0.55 + 0.05 * double(rng() % 3);  // of f'ci
        SpecifyStressLimit(*doc, kLimitReleaseCompression, compression);
        doc->m_bCheckStripping = 1;
        doc->m_dLiftSupportLeft = std::round(pick(0, 15));                         // ft
        doc->m_dLiftSupportRight = std::round(pick(0, 15));                        // ft
        doc->m_dImpactFormSuction = std::round(pick(0, 20));                       // percent
        doc->m_dReleaseSpan = doc->m_dGirderLength - 2 * 5.0 * double(rng() % 3);  // ft
        doc->m_dDebondLengthStep = 2.5 * double(1 + rng() % 3);                    // ft
        SCOPED_TRACE(PrintfText(
            "design %d: example %d, span %.0f ft, f'c %.1f/%.1f ksi, limits %.4f (rule %d) and "
            "%.2f, lifting %.0f and %.0f ft, suction %.0f%%, release span %.0f ft, step %.1f ft, "
            "%s",
            n, seed, span, doc->m_dBeamFc, doc->m_dBeamFci, doc->m_dReleaseTensionCoef,
            doc->m_nReleaseTensionLimit, compression, doc->m_dLiftSupportLeft,
            doc->m_dLiftSupportRight, doc->m_dImpactFormSuction, doc->m_dReleaseSpan,
            doc->m_dDebondLengthStep, doc->m_nUnits == kUnitsUS ? "US" : "metric"));
        doc->RunAnalysis();
        host.ClearMessages();
        const bool ended = doc->DesignDebonding();
        ASSERT_FALSE(host.Messages().empty());
        const std::string head = FirstLine(host.Messages().back().text);
        const bool isFound = head == FirstLine(kFound);
        const bool isNotNecessary = head == kNotNecessary;
        (isFound ? found : isNotNecessary ? notNecessary : others)++;
        if (!isFound && !isNotNecessary) continue;
        EXPECT_TRUE(ended) << head;
        const std::vector<MarkedCheck> marks = MarkedChecks(doc->MarkedReportLines());
        EXPECT_FALSE(AnyFailingRelease(marks, *doc)) << host.Messages().back().text;
        if (isNotNecessary) {
            EXPECT_TRUE(ReportedReleaseMarks(marks, ReportForm::Long).empty());
            EXPECT_TRUE(ReportedReleaseMarks(ShortFormMarks(*doc), ReportForm::Short).empty());
        }
    }
    std::printf("[ random   ] %d found, %d not necessary, %d other outcomes\n", found, notNecessary,
                others);
    EXPECT_GT(found, 0);
    EXPECT_GT(notNecessary, 0);
}

}  // namespace
}  // namespace kordel::test
