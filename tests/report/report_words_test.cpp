// The lines of the reports keep the word rules of every text the program shows
// (tests/shown_words.h): "@" spaced one way, the places of the strand pattern named alike, and in
// a note, a sentence, one blank between the words and every number unpadded. Both report forms,
// in both unit systems, of the four examples and of example 3 with its deck bars below yield over
// the pier, under LRFD (the table prints c/ds) and under the Standard Specifications (the table
// prints c and ds, and As/Ab in the place of c/d), whose notes name what the table prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "report/report_test_support.h"
#include "report/text_report.h"
#include "tests/shown_words.h"

namespace kordel::test {
namespace {

class ReportWordsTest : public ReportTest {};

/// Whether `line` is a note: a sentence under a table, after its indent.
bool IsNote(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && line.compare(first, 6, "Note: ") == 0;
}

/// The lines of `lines` that hold `text`.
int CountHolding(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&text](const auto& l) {
        return l.find(text) != std::string::npos;
    }));
}

TEST_F(ReportWordsTest, EveryReportLineKeepsTheWordRules) {
    // 40 #11 bars over the pier of example 3, f'c 4 ksi: c beyond 0.6 ds, the bars below fy.
    const auto pierBarsBelowYield = [](CKordelDoc& d) {
        d.m_dBeamFci = 3.5;
        d.m_dBeamFc = 4.0;
        d.m_adDeckRebarRows[0][kRebarRowBars] = 40;
        d.m_adDeckRebarRows[0][kRebarRowBarSize] = 11;
    };
    struct Design {
        const char* name;
        int example;
        std::function<void(CKordelDoc&)> change;
        const char* barNote;  // the words of the note of bars below fy; none where empty
        bool standard = false;
    };
    const Design designs[] = {
        {"example 1", 1, {}, ""},
        {"example 2", 2, {}, ""},
        {"example 3", 3, {}, ""},
        {"example 4", 4, {}, ""},
        {"example 3, LRFD, bars below fy", 3, pierBarsBelowYield, " c/ds exceeds 0.6: fs="},
        {"example 3, Standard Specifications, bars below fy", 3,
         [&](CKordelDoc& d) {
             UseStandardSpecifications(d);
             pierBarsBelowYield(d);
         },
         " c exceeds 0.6 ds: fs=", true},
    };
    int notes = 0;
    for (const Design& design : designs) {
        auto doc = Example(design.example, kUnitsUS, design.change);
        for (const int form : {kReportLongForm, kReportShortForm}) {
            for (const int units : {kUnitsUS, kUnitsMetric}) {
                SCOPED_TRACE(testing::Message()
                             << design.name << ", form " << form << ", units " << units);
                doc->m_nUnits = units;
                doc->SetReportForm(form);
                const std::vector<std::string>& lines = doc->Report();
                ASSERT_FALSE(lines.empty());
                for (const std::string& line : lines) {
                    const std::string at = AtSignSpacing(line);
                    EXPECT_TRUE(at.empty()) << "\"" << at << "\" in \"" << line << "\"";
                    const std::string place = OtherPlaceName(line);
                    EXPECT_TRUE(place.empty()) << "\"" << place << "\" in \"" << line << "\"";
                    if (!IsNote(line)) continue;
                    ++notes;
                    const std::string padded = PaddedInSentence(line);
                    EXPECT_TRUE(padded.empty()) << padded;
                }
                if (*design.barNote == '\0') continue;
                // The note of the bars below fy in the words of the table above it.
                EXPECT_EQ(CountHolding(lines, design.barNote), 1) << design.barNote;
                // A Standard Specifications table prints no c/ds: no line names it.
                if (design.standard) {
                    EXPECT_EQ(CountHolding(lines, "c/ds"), 0);
                }
                EXPECT_EQ(CountHolding(lines, kBalancedShareNote), design.standard ? 1 : 0);
            }
        }
    }
    EXPECT_GT(notes, 0) << "no note was found";
}

}  // namespace
}  // namespace kordel::test
