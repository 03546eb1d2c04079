// A design tool's proposal is the design the engineer would have typed: the preliminary strand
// design leaves exactly the design that typing its pattern into the strand pattern editor and
// pressing OK gives (the same saved bytes, the same report), and its message tells what the full
// analysis of that design marks. (The batch front's --design saves what the document's design
// routine leaves: tests/batch.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/input/materials_dlg.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_levels_dlg.h"
#include "engine/checks/check_marks.h"
#include "engine/checks/design_loop_snapshot.h"
#include "engine/checks/load_tables.h"
#include "engine/checks/mark_list_checks.h"
#include "engine/checks/strand_design.h"
#include "platform/archive.h"
#include "tests/app/desktop_test_support.h"
#include "tests/app/strand_pattern_typing.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

/// A starting design: an example, changed as an engineer would try it.
struct Variant {
    std::string name;
    int seedRadio;          ///< the example's button in "Initialize New Design"
    double span = 0;        ///< ft; 0 keeps the example's
    double fc = 0;          ///< ksi; 0 keeps the example's
    double fci = 0;         ///< ksi; 0 keeps the example's
    bool strand06 = false;  ///< 0.6 in strands
    bool straight = false;  ///< a straight pattern
    int units = kUnitsUS;
};

class DesignToolsTypedTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    /// The variant's design, analysed and saved; returns its path.
    std::string StartingDesign(const Variant& v) {
        if (Doc()) Doc()->SetModifiedFlag(false);
        NewDesign(v.seedRadio);
        CKordelDoc& d = *Doc();
        if (v.span > 0) SetLoadTableSpan(d, v.span);
        if (v.fc > 0) d.m_dBeamFc = v.fc;
        if (v.fci > 0) d.m_dBeamFci = v.fci;
        if (v.strand06) {
            d.m_nStrandType = 4;  // 0.6 in 270 LR
            const StrandTableRow s = StrandOfType(d.m_nStrandType, false);
            d.m_strStrandName = s.name;
            d.m_strStrandKind = s.kindText;
            d.m_dStrandUnitArea = s.area;
            d.m_dStrandDiameter = s.diameter;
            d.m_dStrandFpu = s.fpu;
            d.m_nStrandKind = s.kind;
            d.m_dStrandFpy = StrandFpy(s.kind, s.fpu);
        }
        if (v.straight) {
            d.m_nPatternType = kPatternStraight;
            for (int r = 0; r < kMaxPatternRows; ++r) {
                d.m_aEndRows[r][kRowDrapedCount] = 0;
                d.m_aDrapeRows[r][kRowDrapedCount] = 0;
            }
            d.RebuildStrandGroups();
        }
        // The design's constraints as the design buttons' constraints dialog answers when
        // nothing is changed in it: the buttons record the answers in the design.
        d.m_bDesignIncludeTopStrands = 0;
        d.m_dDesignTopStrandCount = 0;
        d.m_nUnits = v.units;
        d.m_bLoadEffectsDirty = 1;
        d.RunAnalysis();
        const std::string path = temp / "start.kdx";
        host.QueueFileName(path);
        Choose(ID_FILE_SAVE_AS);
        return path;
    }
};

TEST_F(DesignToolsTypedTest, TheStrandDesignLeavesTheDesignTypingItsPatternGives) {
    const std::vector<Variant> variants = {
        {"example 1", IDC_SEED_SIMPLE_SPAN},
        {"example 1, metric", IDC_SEED_SIMPLE_SPAN, 0, 0, 0, false, false, kUnitsMetric},
        {"example 2", IDC_SEED_ADJACENT_BOX},
        {"example 3", IDC_SEED_CONTINUOUS},
        {"example 4", IDC_SEED_SPLICED},
        {"example 1, 60 ft", IDC_SEED_SIMPLE_SPAN, 60},
        {"example 1, 90 ft, 0.6 in strands", IDC_SEED_SIMPLE_SPAN, 90, 0, 0, true},
        {"example 1, 120 ft (release compression)", IDC_SEED_SIMPLE_SPAN, 120},
        {"example 1, 130 ft, f'c 8 ksi, metric", IDC_SEED_SIMPLE_SPAN, 130, 8, 0, false, false,
         kUnitsMetric},
        {"example 1, 100 ft, straight", IDC_SEED_SIMPLE_SPAN, 100, 0, 0, false, true},
        {"example 2, 60 ft", IDC_SEED_ADJACENT_BOX, 60},
        {"example 2, 90 ft, f'c 8 ksi, f'ci 6 ksi", IDC_SEED_ADJACENT_BOX, 90, 8, 6},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        const std::string start = StartingDesign(v);

        // The tool, from the document.
        host.ClearMessages();
        const bool found = Doc()->DesignStrandPattern();
        ASSERT_FALSE(host.Messages().empty());
        const std::string shown = host.Messages().back().text;
        ExpectMarkListNamesEachMarkOnce(*Doc(), shown);
        const PatternCounts proposal = CountsOf(*Doc());
        const std::vector<std::string> toolReport = Doc()->Report();
        const std::string toolBytes = SaveAs("tool.kdx");

        // The same pattern typed into the strand pattern editor of the starting design.
        Open(start);
        toolkit.QueueDialog([&](DialogDriver& d) { TypePattern(d, proposal); });
        ASSERT_TRUE(Choose(ID_INPUT_STRAND_PATTERN));
        {
            const PatternCounts typed = CountsOf(*Doc());
            EXPECT_EQ(typed.straight, proposal.straight);
            EXPECT_EQ(typed.endDraped, proposal.endDraped);
            EXPECT_EQ(typed.drapeDraped, proposal.drapeDraped);
        }
        const std::string typedBytes = SaveAs("typed.kdx");
        EXPECT_TRUE(typedBytes == toolBytes) << "the saved designs differ";
        EXPECT_EQ(Doc()->Report(), toolReport);

        // The message: what a full analysis of the typed design gives, its marks listed.
        bool typedFound = false;
        bool failing = false;
        EXPECT_EQ(shown,
                  StrandDesignMessage(*Doc(), typedFound, failing, NextStrandsBreak(*Doc())));
        EXPECT_EQ(found, typedFound);
        const std::vector<MarkedCheck> marks = MarkedChecks(Doc()->MarkedReportLines());
        for (const MarkedCheck& m : marks)
            EXPECT_NE(shown.find(m.where), std::string::npos) << m.name;
        EXPECT_EQ(failing, AnyFailing(marks));

        // The comparison sees a stale strand centroid: the design the tool left before the
        // centroids followed its pattern.
        platform::Archive stale;
        const double cg = Doc()->m_dStrandCgEnd;
        Doc()->m_dStrandCgEnd = cg + 0.5;  // in
        Doc()->Serialize(stale);
        Doc()->m_dStrandCgEnd = cg;
        EXPECT_FALSE(std::string(stale.Bytes().begin(), stale.Bytes().end()) == typedBytes);

        // The design buttons of the two pattern dialogs, their constraints taken as they stand,
        // then OK: the same design again.
        struct Button {
            const char* what;
            int command, button;
        };
        for (const Button& b :
             {Button{"Pretensioning, Design...", ID_INPUT_PRETENSIONING, IDC_PRETENSION_DESIGN},
              Button{"strand pattern editor, Design Pattern", ID_INPUT_STRAND_PATTERN,
                     IDC_LEVELS_DESIGN}}) {
            SCOPED_TRACE(b.what);
            Open(start);
            toolkit.QueueDialog([&](DialogDriver& d) {
                toolkit.QueueDialog([](DialogDriver& constraints) { constraints.Ok(); });
                EXPECT_TRUE(d.Click(b.button));
                d.Ok();
            });
            ASSERT_TRUE(Choose(b.command));
            EXPECT_TRUE(SaveAs("button.kdx") == toolBytes) << "the saved designs differ";
            EXPECT_EQ(Doc()->Report(), toolReport);
        }
    }
}

}  // namespace
}  // namespace kordel::test
