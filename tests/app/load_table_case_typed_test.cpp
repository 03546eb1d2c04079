// Set as Current Design leaves the design that typing the row's design in gives: from a starting
// design, the row's span, spacing and slab set as the load tables set them, then its strand
// pattern typed into the strand pattern editor and its f'ci into Materials, each with OK, give
// the same saved bytes and the same report; and the tool's message is the strand design's message
// on that typed design, every check its full analysis still marks listed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/input/materials_dlg.h"
#include "dialogs/prestress/strand_levels_dlg.h"
#include "engine/checks/check_marks.h"
#include "engine/checks/load_tables.h"
#include "engine/checks/mark_list_checks.h"
#include "engine/checks/strand_design.h"
#include "platform/text_format.h"
#include "tests/app/desktop_test_support.h"
#include "tests/app/strand_pattern_typing.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

class LoadTableCaseTypedTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
};

TEST_F(LoadTableCaseTypedTest, SetAsCurrentDesignLeavesTheDesignTypingTheRowGives) {
    struct Case {
        const char* name;
        int seedRadio;
        double spanMin, spanMax, spanInc;  // ft
    };
    // Example 1's draped rows and example 2's straight box beam, its non-composite deck kept.
    for (const Case c : {Case{"example 1", IDC_SEED_SIMPLE_SPAN, 90, 130, 20},
                         Case{"example 2", IDC_SEED_ADJACENT_BOX, 84, 96, 12}}) {
        SCOPED_TRACE(c.name);
        if (Doc()) Doc()->SetModifiedFlag(false);
        NewDesign(c.seedRadio);
        const std::string start = temp / "start.kdx";
        SaveAs("start.kdx");
        LoadTableRequest request = LoadTableRequestOf(*Doc());
        request.spanMin = c.spanMin;
        request.spanMax = c.spanMax;
        request.spanInc = c.spanInc;
        const LoadTableSet set = GenerateLoadTables(*Doc(), request);
        int rows = 0;
        for (int t = 1; t <= set.m_nTables; ++t) {
            const LoadTable& table = set.m_aTables[t];
            for (int r = 1; r <= table.m_nRows; ++r, ++rows) {
                SCOPED_TRACE(
                    Format("spacing %.2f ft, span %.0f ft", table.m_dSpacing, table.m_adSpan[r]));
                // The tool, from the document.
                Open(start);
                host.ClearMessages();
                ApplyLoadTableCase(*Doc(), set, t, r);
                ASSERT_EQ(host.Messages().size(), 1u);
                const std::string shown = host.Messages()[0].text;
                ExpectMarkListNamesEachMarkOnce(*Doc(), shown);
                const PatternCounts proposal = CountsOf(*Doc());
                EXPECT_EQ(Doc()->m_nStrandCount, table.m_anStrands[r]);
                EXPECT_EQ(Doc()->m_dBeamFci, table.m_adFci[r]);
                const std::vector<std::string> toolReport = Doc()->Report();
                const std::string toolBytes = SaveAs("tool.kdx");

                // The row typed in: its case set as the tables set it, its pattern typed into
                // the editor and its f'ci into Materials.
                Open(start);
                SetLoadTableSpan(*Doc(), table.m_adSpan[r]);
                SetLoadTableSpacing(*Doc(), table.m_dSpacing, table.m_dSlab);
                Doc()->RunAnalysis();
                toolkit.QueueDialog([&](DialogDriver& d) { TypePattern(d, proposal); });
                ASSERT_TRUE(Choose(ID_INPUT_STRAND_PATTERN));
                toolkit.QueueDialog([&](DialogDriver& d) {
                    EXPECT_TRUE(d.Type(IDC_MAT_BEAM_FCI, Format("%.3f", table.m_adFci[r])));
                    d.Ok();
                });
                ASSERT_TRUE(Choose(ID_INPUT_MATERIALS));
                EXPECT_EQ(Doc()->m_dBeamFci, table.m_adFci[r]);
                EXPECT_TRUE(SaveAs("typed.kdx") == toolBytes) << "the saved designs differ";
                EXPECT_EQ(Doc()->Report(), toolReport);

                // The message: the strand design's message on the typed design, its marks listed.
                bool found = false;
                bool failing = false;
                const std::string message = StrandDesignMessage(*Doc(), found, failing);
                EXPECT_TRUE(shown.starts_with(message)) << shown << "\n---\n" << message;
                for (const MarkedCheck& m : MarkedChecks(Doc()->MarkedReportLines()))
                    EXPECT_NE(shown.find(m.where), std::string::npos) << m.name;
            }
        }
        EXPECT_GE(rows, 2);
    }
}

}  // namespace
}  // namespace kordel::test
