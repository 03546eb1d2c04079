// "Project Settings" on its own: what it shows of its members, and what it hands back.
#include "dialogs/input/design_options_dlg.h"

#include <gtest/gtest.h>

#include "document/kordel_doc.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;
using platform::ui::kIdOk;

class DesignOptionsDlgTest : public DesktopTest {
  protected:
    // The fixture starts from an LRFD 6th edition, agency MT, span 3 and a detailed loss method,
    // so the rules applied on OK have values they can change.
    DesignOptionsDlgTest() {
        dlg.m_designCode = CodeEdition(kSpecLrfd, kEditionLrfd6th);
        // These strings fill the agency and edition combo boxes; the members are indexes into
        // them.
        dlg.m_saAgencies = {"None", "Caltrans", "MN", "MT", "ND", "ODOT", "FDOT"};
        dlg.m_saSpecEditions = {"Standard Specs", "LRFD 5th", "LRFD 6th",
                                "LRFD 6th w/ 2013 Interims", "LRFD 7th"};
        dlg.m_nSpecEdition = kEditionLrfd6th;
        dlg.m_nAgency = kAgencyMT;
        dlg.m_nCurrentSpan = 3;
        dlg.m_nLossMethod = kLossLrfd6thDetailed;
    }
    int Run(std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        return dlg.DoModal();
    }
    CDesignOptionsDlg dlg;
};

TEST_F(DesignOptionsDlgTest, ItShowsTheDesignsChoices) {
    dlg.m_nUnits = kUnitsMetric;
    dlg.m_bContinuous = 1;
    dlg.m_nPrestressType = kPostTensioned;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Project Settings");
        EXPECT_TRUE(d.IsChecked(IDC_UNITS_METRIC));
        EXPECT_FALSE(d.IsChecked(IDC_UNITS_US));
        EXPECT_TRUE(d.IsChecked(IDC_CONTINUOUS));
        EXPECT_TRUE(d.IsChecked(IDC_POST_TENSIONING));
        EXPECT_FALSE(d.IsChecked(IDC_PRETENSIONING_ONLY));
        EXPECT_EQ(d.Items(IDC_AGENCY).size(), 7u);
        EXPECT_EQ(d.Text(IDC_AGENCY), "MT");
        EXPECT_EQ(d.Items(IDC_SPEC_EDITION).back(), "LRFD 7th") << "in the document's order";
        EXPECT_EQ(d.Text(IDC_SPEC_EDITION), "LRFD 6th");
        EXPECT_FALSE(d.IsVisible(IDC_SPEC_LRFD)) << "the edition decides the specification";
        EXPECT_FALSE(d.IsVisible(IDC_SPEC_STANDARD));
        d.Cancel();
    });
}

TEST_F(DesignOptionsDlgTest, OkWithoutAChangeReportsNoChangeButKeepsItsOwnRules) {
    // The flag is set before opening; OK clears it when the edition is the same.
    dlg.m_bSpecEditionChanged = 1;  // a flag from before is not reported again
    dlg.m_nPrestressType = kPostTensioned;
    EXPECT_EQ(Run([](DialogDriver& d) { d.Ok(); }), kIdOk);
    EXPECT_EQ(dlg.m_bSpecEditionChanged, 0);
    EXPECT_EQ(dlg.m_bAgencyChanged, 0);
    // m_bContinuous is not set in this test, so OK puts the span back to 1.
    EXPECT_EQ(dlg.m_nCurrentSpan, 1) << "a simple span is span 1";
    // Post-tensioning under an LRFD edition makes OK replace the loss method with kLossLrfd3rd.
    EXPECT_EQ(dlg.m_nLossMethod, kLossLrfd3rd) << "post-tensioning under LRFD";
}

TEST_F(DesignOptionsDlgTest, AChoiceTakenBackIsNoChangeButAnAgencyPickedAgainIs) {
    dlg.m_bContinuous = 1;
    Run([](DialogDriver& d) {
        d.Choose(IDC_SPEC_EDITION, "LRFD 7th");
        d.Choose(IDC_SPEC_EDITION, "LRFD 6th");
        // Choosing the agency already shown still sets m_bAgencyChanged. The edition, chosen away
        // and back, does not count as a change.
        d.Choose(IDC_AGENCY, "MT");
        // Clicking metric then US leaves the units at US.
        d.Click(IDC_UNITS_METRIC);
        d.Click(IDC_UNITS_US);
        d.Ok();
    });
    EXPECT_EQ(dlg.m_bSpecEditionChanged, 0);
    EXPECT_EQ(dlg.m_nSpecEdition, kEditionLrfd6th);
    EXPECT_EQ(dlg.m_bAgencyChanged, 1);
    EXPECT_EQ(dlg.m_nAgency, kAgencyMT);
    EXPECT_EQ(dlg.m_nUnits, kUnitsUS);
    EXPECT_EQ(dlg.m_nCurrentSpan, 3) << "a continuous girder keeps its span";
    EXPECT_EQ(dlg.m_nLossMethod, kLossLrfd6thDetailed) << "pretensioning keeps its method";
}

TEST_F(DesignOptionsDlgTest, TheKeyboardReachesEveryChoice) {
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.FocusId(), IDC_SPEC_EDITION) << "the first control";
        // Each Alt mnemonic must be handled. The results after the dialog show that M, C and P set
        // metric, continuous and post-tensioned, and A moves focus to the agency box.
        EXPECT_TRUE(d.PressKey('M', platform::ui::kModAlt));
        EXPECT_TRUE(d.PressKey('C', platform::ui::kModAlt));
        EXPECT_TRUE(d.PressKey('P', platform::ui::kModAlt));
        EXPECT_TRUE(d.PressKey('A', platform::ui::kModAlt));
        EXPECT_EQ(d.FocusId(), IDC_AGENCY);
        // Return ends the dialog as OK, so the choices made by keyboard are stored in the members
        // checked below.
        d.PressKey(platform::ui::kKeyReturn);
    });
    EXPECT_EQ(dlg.m_nUnits, kUnitsMetric);
    EXPECT_EQ(dlg.m_bContinuous, 1);
    EXPECT_EQ(dlg.m_nPrestressType, kPostTensioned);
}

}  // namespace
}  // namespace kordel::test
