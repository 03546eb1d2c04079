// The lines of the reports keep the word rules of every text the program shows
// (tests/shown_words.h): "@" spaced one way, the places of the strand pattern named alike, and in
// a note, a sentence, one blank between the words and every number unpadded. Both report forms,
// in both unit systems, of the four examples and of example 3 with its deck bars below yield over
// the pier, under LRFD (the table prints c/ds) and under the Standard Specifications (the table
// prints c and ds, and As/Ab in the place of c/d), whose notes name what the table prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "report/report_test_support.h"
#include "report/report_variants.h"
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

// ---- The words of the report forms ---------------------------------------------------------

TEST(ReportFormWords, TheRulesFindWhatBreaksThem) {
    const WordRuleCase cases[] = {
        // One spelling of each unit: kip, k-ft, klf, in2/ft, ft and in in small letters.
        {"FlReqVsMin,k   495.6", OtherUnitSpelling, true},
        {"Pf= 861.1 k, alpha=0.755 deg", OtherUnitSpelling, true},
        {"Final (k-ft,K)    Brng", OtherUnitSpelling, true},
        {"Loc(ft) M(k-ft)  V(k)  Def(in)", OtherUnitSpelling, true},
        {"Total No. Strands= 72, Pj= 3163.7 Kips", OtherUnitSpelling, true},
        {"Mu,kip-ft          0", OtherUnitSpelling, true},
        {"Vnhr,K/ft     58.8", OtherUnitSpelling, true},
        {"Vnh_max=  604.8 kip/ft (based on K1)", OtherUnitSpelling, true},
        {"Avf,in2/F    0.420", OtherUnitSpelling, true},
        {"Location:     0.00FT   0.50FT", OtherUnitSpelling, true},
        {"QTR PT: @release=  1.28IN", OtherUnitSpelling, true},
        {"Strand : 3817.3 lin ft", OtherUnitSpelling, true},
        {"FlReqVsMin,kip  495.6", OtherUnitSpelling, false},
        {"Final (k-ft,kip)  Brng", OtherUnitSpelling, false},
        {"Vnhr,klf      58.8", OtherUnitSpelling, false},
        {"Location:      0.00ft   0.50ft", OtherUnitSpelling, false},
        {"f'c-ult= 4.000 ksi, beta_1=0.850, b=108.000 in, k=0.28", OtherUnitSpelling, false},
        {"Surface: Rough , c= 0.280 ksi,  mu= 1.0,  K1=0.3, K2=1.80 ksi", OtherUnitSpelling, false},
        {"Super Type  : LRFD(k) I-Beam comp", OtherUnitSpelling, false},
        {"Mu_l,kN-m          0", OtherUnitSpelling, false},
        // The places of the pattern as the dialogs name them.
        {"@Beam End: cg= 11.78 in   @Beam Mid: cg=  4.22 in", OtherReportPlaceName, true},
        {"Method: Prestressing specified as total jacking force @ CGend, CGmid",
         OtherReportPlaceName, true},
        {"Final (k-ft,kip)  0.4L  DepPt   0.5L Dep.Pt", OtherReportPlaceName, true},
        {"@Beam End: cg= 11.78 in   @Drape Point: cg=  4.22 in", OtherReportPlaceName, false},
        {"@Beam End: cg= 47.43 in   @Midspan: cg= 16.75 in", OtherReportPlaceName, false},
        // Words spelt right, numbers without a negative zero.
        {"Totals: Beam Weight :  84.7 k   Concete Vol. : 20.9 cy", MisspeltWord, true},
        {"Totals: Beam Weight :  84.7 kip   Concrete Vol. : 20.9 cy", MisspeltWord, false},
        {"Camber  -0.00  0.12", NegativeZero, true},
        {"ex (x1000)  -0.0", NegativeZero, true},
        {"b:-0", NegativeZero, true},
        {"-0.001 -0.10 -10.00 0.00 1-0 CL-brng ---page break---", NegativeZero, false},
        // Stations in their order along the girder.
        {"Location:      0.00ft   0.50ft   5.30ft   5.25ft", StationsOutOfOrder, true},
        {"Location:     63.00ft  99.75ft  99.70ft 104.50ft", StationsOutOfOrder, true},
        {"Loc (ft)      5.30   10.50   94.50   99.70", StationsOutOfOrder, false},
        {"Location:      0.000m   0.152m   1.600m   1.615m", StationsOutOfOrder, false},
        {"Vu,kip          298.2    298.2    298.2    272.5", StationsOutOfOrder, false},
    };
    for (const WordRuleCase& c : cases)
        EXPECT_EQ(!c.rule(c.text).empty(), c.broken) << "\"" << c.text << "\"";

    // One spelling of each quantity, its subscript joined by "_".
    EXPECT_EQ(SubscriptedQuantities("Av_prv,in2/ft  1.860  Fl_prov=887.8kip (Vr_max/Vu) beta_1"),
              (std::vector<std::string>{"Av_prv", "Fl_prov", "Vr_max"}));
    EXPECT_EQ(SubscriptedQuantities("CL-brng  Fc-brng  Max-spc,m  0.305"),
              (std::vector<std::string>{"Max-spc"}));
    EXPECT_TRUE(OtherSpellingOf("Av-prv", "Av_prv"));
    EXPECT_TRUE(OtherSpellingOf("Fl_prov", "Fl-prov"));
    EXPECT_FALSE(OtherSpellingOf("Av_prv", "Av_prv"));
    EXPECT_FALSE(OtherSpellingOf("Vs_prv", "Av_prv"));
    EXPECT_FALSE(OtherSpellingOf("Vs_max", "Vs_req"));

    // Every note a sentence: a capital after "Note: ", a full stop at its end, the lines it
    // goes on to included.
    const std::vector<std::string> notes = {
        "Note: LRFD double-truck check included in axle results",
        "Note: Double tandem check is included in tandem results.",
        "Note: The distribution factors give this girder no share of the lane loads, so it",
        "      has no live load to rate: its rating factors print as 999.00.",
        "Note: The distribution factors give this girder no share of the lane loads, so it",
        "Vu,kip          298.2",
        "  Note: no tension steel at CL-brng.",
        "Vu,kip          298.2",
    };
    EXPECT_FALSE(UnfinishedNote(notes, 0).empty());
    EXPECT_TRUE(UnfinishedNote(notes, 1).empty());
    EXPECT_TRUE(UnfinishedNote(notes, 2).empty());
    EXPECT_TRUE(UnfinishedNote(notes, 3).empty()) << "a note's second line begins no note";
    EXPECT_FALSE(UnfinishedNote(notes, 4).empty());
    EXPECT_FALSE(UnfinishedNote(notes, 6).empty());
}

// The long form, the short form and the girder summary spell each unit and each quantity one
// way, name the places of the strand pattern as the dialogs do, end each note as a sentence,
// print the columns of each table in the order of their stations and print no negative zero:
// in both unit systems, over the designs that print the tables the examples leave out
// (ReportVariants), a prestress entered as its force and a chain with two vehicles.
TEST_F(ReportWordsTest, TheReportFormsSpellEachUnitAndQuantityOneWay) {
    // Beside those, a prestress entered as its force, and two vehicles on a chain with the
    // lowboy check and pedestrians.
    std::vector<ReportVariant> variants = ReportVariants();
    variants.push_back(
        {"example 1, force entry", {1, fuzz::kOptionForceEntry, {}}, [](CKordelDoc&) {}});
    variants.push_back(
        {"example 3, two vehicles, lowboy, pedestrians", {3, 0, {}}, [](CKordelDoc& d) {
             d.m_dPedestrianLoad = 0.06;
             d.m_recVehicle2 = d.m_recVehicle1;
             d.m_recVehicle2.m_strName = "HL-93 copy";
             d.m_recVehicle1.m_bIncludeTandem = 1;
             d.m_bCheckLowboy = 1;
         }});
    std::vector<std::string> quantities;  // each quantity's one spelling
    std::set<std::string> notes;
    int stationLines = 0;
    for (const ReportVariant& variant : variants) {
        auto doc = NewDoc();
        const bool built = ForBothUnits(*doc, variant, [&](int units) {
            for (const int form : {kReportLongForm, kReportShortForm, -1}) {
                SCOPED_TRACE(testing::Message()
                             << variant.what << (units == kUnitsUS ? ", US" : ", metric")
                             << (form == kReportLongForm    ? ", long form"
                                 : form == kReportShortForm ? ", short form"
                                                            : ", girder summary"));
                if (form >= 0) doc->SetReportForm(form);
                const std::vector<std::string> lines =
                    form >= 0 ? doc->Report() : doc->GirderSummary();
                ASSERT_FALSE(lines.empty());
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    const std::string& line = lines[i];
                    for (std::string (*rule)(const std::string&) :
                         {OtherUnitSpelling, OtherReportPlaceName, MisspeltWord, NegativeZero,
                          StationsOutOfOrder}) {
                        const std::string fault = rule(line);
                        EXPECT_TRUE(fault.empty()) << fault << " in \"" << line << "\"";
                    }
                    stationLines += line.rfind("Location:", 0) == 0;
                    const std::string note = UnfinishedNote(lines, i);
                    EXPECT_TRUE(note.empty()) << "a note that is no sentence: " << note;
                    if (IsNote(line)) notes.insert(line.substr(line.find_first_not_of(' ')));
                    for (const std::string& q : SubscriptedQuantities(line)) {
                        const auto other = std::find_if(
                            quantities.begin(), quantities.end(),
                            [&q](const std::string& s) { return OtherSpellingOf(q, s); });
                        EXPECT_EQ(other, quantities.end())
                            << "\"" << q << "\" spelled \"" << *other << "\" elsewhere: " << line;
                        if (std::find(quantities.begin(), quantities.end(), q) == quantities.end())
                            quantities.push_back(q);
                    }
                }
            }
        });
        EXPECT_TRUE(built) << variant.what;
    }
    EXPECT_GT(stationLines, 40) << "the shear tables' locations were not found";
    // The notes of the moving loads were reached.
    int movingLoadNotes = 0;
    for (const std::string& note : notes)
        movingLoadNotes += note.find("included in") != std::string::npos;
    EXPECT_EQ(movingLoadNotes, 3) << "the axle, tandem and lowboy notes";
}

}  // namespace
}  // namespace kordel::test
