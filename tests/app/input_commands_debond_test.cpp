// The preliminary end-debonding design run from the main frame: the design goes into the open
// design first, the debonding dialog then shows its proposal, and the report shows it passing.
// Whichever way it runs (the document's routine as the batch front runs it, the Input menu's
// command, the Design button of the debonding dialog), it leaves the design that typing its
// lengths into the debonding dialog gives: the same saved bytes, the same report.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "dialogs/prestress/debonding_dlg.h"
#include "document/filled_design.h"
#include "engine/checks/check_marks.h"
#include "engine/checks/load_tables.h"
#include "engine/checks/mark_list_checks.h"
#include "platform/text_format.h"
#include "tests/app/desktop_test_support.h"
#include "tests/document/unsound_girders.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

class PrelimDebondCommandTest : public DesktopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign();  // example 1
        CKordelDoc& doc = *Doc();
        // A tight release tension limit, -0.1 sqrt(f'ci) = -0.1 x sqrt(5) = -0.224 ksi: the top
        // fibre at the transfer point (-0.256 ksi) is overstressed with every strand bonded.
        doc.m_dReleaseTensionCoef = -0.1;
        doc.m_nReleaseTensionLimit = 0;
        doc.m_bShowAsterisks = 1;
        doc.RunAnalysis();
        doc.SetModifiedFlag(false);
        host.ClearMessages();
    }
    /// The release stress at the top fibre at the left transfer point, ksi (tension negative).
    static double TopReleaseStressAtTransfer(const CKordelDoc& d) {
        return d.m_aServiceStress[kStationLeftTransfer][0][kServiceTop];
    }
    static std::string DebondLine(CKordelDoc& d) {
        for (const std::string& line : d.GirderSummary())
            if (line.rfind("Debonding Limit Check", 0) == 0) return line;
        return "(missing)";
    }
};

TEST_F(PrelimDebondCommandTest, TheProposalIsShownAndTheReportShowsItPassing) {
    CKordelDoc& doc = *Doc();
    ASSERT_LT(TopReleaseStressAtTransfer(doc), doc.m_dAllowReleaseTension)
        << "the fully bonded pattern fails the tightened limit";
    toolkit.QueueDialog([&](DialogDriver& d) {
        EXPECT_EQ(d.TemplateId(), IDD_DEBONDING_DETENSIONING);
        // The dialog opens on the designed pattern.
        EXPECT_NE(d.Text(IDC_DEBOND_TOTAL_COUNT), "  0");
        const auto lines = d.Items(IDC_DEBOND_GROUPS);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("\t 5.000\t") != std::string::npos;
        })) << "groups debonded by the 5 ft step";
        d.Ok();
    });
    ASSERT_TRUE(Choose(ID_INPUT_PRELIM_DEBOND_DESIGN));
    ASSERT_FALSE(Messages().empty());
    // The marks the full analysis still gives (example 1 lacks longitudinal reinforcement at
    // the bearings whatever its debonding) follow the outcome.
    EXPECT_EQ(Messages()[0],
              std::string("Preliminary debonding pattern found.\nPlease review it.") +
                  MarkedChecksText(MarkedChecks(doc.MarkedReportLines())));
    ExpectMarkListNamesEachMarkOnce(doc, Messages()[0]);
    EXPECT_NE(doc.m_anDebondFlags[kDebondFlagEnd], 0);
    EXPECT_GE(TopReleaseStressAtTransfer(doc), doc.m_dAllowReleaseTension)
        << "the release stress at the transfer point passes";
    // 2 of 36 strands (5.6 %), 2 of the 10 of their row (20 %): within 25 % and 40 %.
    const std::string line = DebondLine(doc);
    EXPECT_EQ(line.substr(line.size() - 2), "OK") << line;
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PrelimDebondCommandTest, CancelPutsTheDesignBackAsItWas) {
    CKordelDoc& doc = *Doc();
    const std::string path = temp / "tight.kdx";
    host.QueueFileName(path);
    ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
    const std::string bytes = ReadFileBytes(path);
    const std::vector<std::string> report = doc.Report();

    bool proposed = false;
    toolkit.QueueDialog([&](DialogDriver& d) {
        proposed = doc.m_anDebondFlags[kDebondFlagEnd] != 0;
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_PRELIM_DEBOND_DESIGN));
    EXPECT_TRUE(proposed) << "the dialog showed a debonded proposal";
    EXPECT_EQ(doc.m_anDebondFlags[kDebondFlagEnd], 0) << "Cancel turns the proposal down";
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Report(), report) << "the results of the design as it was";
    ASSERT_TRUE(Choose(ID_FILE_SAVE));
    EXPECT_TRUE(ReadFileBytes(path) == bytes) << "the saved design is the one from before";
}

TEST_F(PrelimDebondCommandTest, AStepReadFromAFileThatIsNotPositiveRunsNoDesign) {
    CKordelDoc& doc = *Doc();
    doc.m_dDebondLengthStep = 0.0;
    toolkit.QueueDialog([](DialogDriver& d) { d.Cancel(); });
    ASSERT_TRUE(Choose(ID_INPUT_PRELIM_DEBOND_DESIGN));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(
        Messages()[0],
        "The debonding length step must be greater than 0.\nThe debonding design is not run.");
    EXPECT_EQ(doc.m_anDebondFlags[kDebondFlagEnd], 0);
}

TEST_F(PrelimDebondCommandTest, WhatTheAnalysisTakesNoDebondingForIsNotDesignedAtAnyDoor) {
    // Example 1 entered as a jacking force of 800 kip, and example 4, spliced from segments, in
    // either units: the command tells why and opens no dialog; the Design button of Debonding
    // Pattern and Detensioning is greyed; the design stays as it was.
    struct Case {
        const char* what;
        int example;
        void (*set)(CKordelDoc&);
        const char* refusal;
    };
    const Case cases[] = {
        {"a jacking force", 1, [](CKordelDoc& d) { EnterAsJackingForce(d, 800); },
         "The debonding design debonds strands of the strand pattern, and the analysis takes no "
         "strand pattern for a prestress entered as a jacking force (P-Force). Choose \"Strand "
         "Pattern\" as the Entry Method in Prestressing (Pretensioning) to design the "
         "debonding."},
        {"a girder of several segments", 4, [](CKordelDoc&) {},
         "The debonding design debonds strands at the ends of a girder of one piece, and the "
         "analysis takes no debonding for a girder of several segments (Bridge Section "
         "Geometry... > Segments...): it develops every strand from each segment's ends."},
    };
    for (const Case& c : cases) {
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (metric ? ", metric" : ", US"));
            NewExampleDesign(c.example, metric);
            CKordelDoc& doc = *Doc();
            c.set(doc);
            doc.RunAnalysis();
            doc.SetModifiedFlag(false);
            const std::vector<std::string> report = doc.Report();
            const StoredGroups groups(doc);
            host.ClearMessages();
            ASSERT_TRUE(Choose(ID_INPUT_PRELIM_DEBOND_DESIGN));  // no dialog queued: none opens
            EXPECT_EQ(Messages(), std::vector<std::string>{c.refusal});
            toolkit.QueueDialog([](DialogDriver& d) {
                EXPECT_EQ(d.TemplateId(), IDD_DEBONDING_DETENSIONING);
                EXPECT_FALSE(d.IsEnabled(IDC_DEBOND_DESIGN));
                EXPECT_TRUE(d.IsEnabled(IDC_DEBOND_CLEAR)) << "only the design is greyed";
                d.Cancel();
            });
            ASSERT_TRUE(Choose(ID_INPUT_DEBONDING));
            EXPECT_TRUE(SameGroups(StoredGroups(doc), groups));
            EXPECT_EQ(doc.Report(), report);
            EXPECT_FALSE(doc.IsModified());
        }
    }
    // A strand pattern of a girder of one piece has the button.
    NewDesign();
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(IDC_DEBOND_DESIGN));
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_DEBONDING));
}

/// A design as saved and as reported.
struct DesignState {
    std::string bytes;
    std::vector<std::string> report;
    std::vector<std::string> summary;
    std::vector<double> lengths;  ///< the end debonding of each group, ft
};

class DebondTypedDesignTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    /// A new design of example `radio`, changed by `change`, saved as the original.
    void Original(int radio, const std::function<void(CKordelDoc&)>& change) {
        NewDesign(radio);
        ASSERT_NE(Doc(), nullptr);
        if (change) change(*Doc());
        Doc()->m_bLoadEffectsDirty = 1;
        Doc()->RunAnalysis();
        host.QueueFileName(temp / "original.kdx");
        ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
        ReopenOriginal();
    }
    void ReopenOriginal() {
        Choose(ID_FILE_CLOSE);
        host.QueueFileName(temp / "original.kdx");
        ASSERT_TRUE(Choose(ID_FILE_OPEN));
        host.ClearMessages();
    }
    /// The open design saved under one name for every case, and its report.
    DesignState Saved() {
        DesignState s;
        CKordelDoc& doc = *Doc();
        s.report = doc.Report();
        s.summary = doc.GirderSummary();
        for (int g = 0; g < doc.m_nStrandGroupCount; ++g)
            s.lengths.push_back(doc.m_aStrandGroup[g][kGroupDebondEnd]);
        const std::string path = temp / "design.kdx";
        host.QueueFileName(path);
        EXPECT_TRUE(Choose(ID_FILE_SAVE_AS));
        s.bytes = ReadFileBytes(path);
        return s;
    }
    /// The original with `lengths` typed into the debonding dialog, group by group, as the
    /// dialog shows lengths (metres in a metric design), and OK.
    DesignState Typed(const std::vector<double>& lengths) {
        ReopenOriginal();
        const CKordelDoc& doc = *Doc();
        const bool metric = doc.m_nUnits == kUnitsMetric;
        std::vector<double> own;
        for (int g = 0; g < doc.m_nStrandGroupCount; ++g)
            own.push_back(doc.m_aStrandGroup[g][kGroupDebondEnd]);
        EXPECT_EQ(own.size(), lengths.size());
        toolkit.QueueDialog([&](DialogDriver& d) {
            for (std::size_t g = 0; g < lengths.size() && g < own.size(); ++g) {
                if (lengths[g] == own[g]) continue;
                EXPECT_TRUE(d.Choose(IDC_DEBOND_GROUPS, static_cast<int>(g)));
                const double shown = metric ? lengths[g] * 0.3048 : lengths[g];
                EXPECT_TRUE(d.Type(IDC_DEBOND_END, Format("%.15g", shown)));
            }
            EXPECT_TRUE(d.Ok());
        });
        EXPECT_TRUE(Choose(ID_INPUT_DEBONDING));
        return Saved();
    }
    static void ExpectSame(const DesignState& tool, const DesignState& typed) {
        EXPECT_EQ(tool.lengths, typed.lengths);
        EXPECT_TRUE(tool.bytes == typed.bytes) << "the saved designs differ";
        ASSERT_EQ(tool.report.size(), typed.report.size());
        for (std::size_t i = 0; i < tool.report.size(); ++i)
            EXPECT_EQ(tool.report[i], typed.report[i]) << "report line " << i + 1;
        ASSERT_EQ(tool.summary.size(), typed.summary.size());
        for (std::size_t i = 0; i < tool.summary.size(); ++i)
            EXPECT_EQ(tool.summary[i], typed.summary[i]) << "summary line " << i + 1;
    }
};

TEST_F(DebondTypedDesignTest, TheToolLeavesTheDesignTypedIn) {
    struct Case {
        const char* what;
        int radio;
        std::function<void(CKordelDoc&)> change;
        const char* head;  ///< the first line of the outcome
    };
    const auto span = [](double L) {
        return [L](CKordelDoc& d) {
            SetLoadTableSpan(d, L);
            d.m_bLoadEffectsDirty = 1;
            d.RunAnalysis();
            d.DesignStrandPattern();
        };
    };
    const Case cases[] = {
        {"example 1", IDC_SEED_SIMPLE_SPAN, {}, "Preliminary debonding pattern found."},
        {"example 2 at 60 ft", IDC_SEED_ADJACENT_BOX, span(60),
         "Preliminary debonding pattern found."},
        {"example 3", IDC_SEED_CONTINUOUS, {}, "Preliminary debonding pattern found."},
        // Its own 7 debonded strands taken out: a summary of them must not stay behind.
        {"example 2 with loose release limits", IDC_SEED_ADJACENT_BOX,
         [](CKordelDoc& d) {
             d.m_dReleaseTensionCoef = -1.0;
             d.m_nReleaseTensionLimit = 0;
             SpecifyStressLimit(d, kLimitReleaseCompression, 1.0);
         },
         "Debonding not necessary."},
        {"example 1 at 120 ft, f'c 5 ksi", IDC_SEED_SIMPLE_SPAN,
         [span](CKordelDoc& d) {
             d.m_dBeamFc = 5;
             d.m_dBeamFci = 4;
             span(120)(d);
         },
         "The debonding design's search found no pattern that passes."},
        {"example 2 in metric units", IDC_SEED_ADJACENT_BOX,
         [](CKordelDoc& d) { d.m_nUnits = kUnitsMetric; }, "Preliminary debonding pattern found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Original(c.radio, c.change);
        Doc()->DesignDebonding();
        ASSERT_EQ(host.Messages().size(), 1u);
        const std::string text = host.Messages()[0].text;
        EXPECT_EQ(text.substr(0, text.find('\n')), c.head) << text;
        const DesignState tool = Saved();
        ExpectSame(tool, Typed(tool.lengths));
    }
}

TEST_F(DebondTypedDesignTest, TheMenuCommandAndTheDesignButtonLeaveTheDesignTypedIn) {
    Original(IDC_SEED_ADJACENT_BOX, [](CKordelDoc& d) {
        SetLoadTableSpan(d, 80);
        d.m_bLoadEffectsDirty = 1;
        d.RunAnalysis();
        d.DesignStrandPattern();
    });
    Doc()->DesignDebonding();
    const DesignState tool = Saved();
    ASSERT_TRUE(
        std::any_of(tool.lengths.begin(), tool.lengths.end(), [](double l) { return l > 0; }));
    const DesignState typed = Typed(tool.lengths);
    ExpectSame(tool, typed);

    // The Input menu's command: the design, then the debonding dialog on it, OK.
    ReopenOriginal();
    toolkit.QueueDialog([](DialogDriver& d) { d.Ok(); });
    ASSERT_TRUE(Choose(ID_INPUT_PRELIM_DEBOND_DESIGN));
    ExpectSame(Saved(), typed);

    // The Design button of the debonding dialog, its increment as shown, then OK.
    ReopenOriginal();
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_TRUE(d.Click(IDC_DEBOND_DESIGN));
        d.Ok();
    });
    toolkit.QueueDialog([](DialogDriver& d) { d.Ok(); });
    ASSERT_TRUE(Choose(ID_INPUT_DEBONDING));
    ExpectSame(Saved(), typed);
}

}  // namespace
}  // namespace kordel::test
