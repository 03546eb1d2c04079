// The desktop program and a design whose analysis is no girder: an input dialog's OK that would
// leave one is refused with the line naming the invariant, the dialog open and the design as it
// was to its last byte, and values mended in the dialog are taken; such a design does not print.
#include <gtest/gtest.h>

#include <string>

#include "engine/checks/girder_invariants.h"
#include "engine/checks/no_girder_designs.h"
#include "tests/app/desktop_test_support.h"
#include "tests/document/unsound_girders.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

class NoGirderDesktopTest : public DesktopTest {
  protected:
    /// A new design of example `n`, watched by `spoil` from now on.
    void NewWatchedDesign(int n, PastTheRules& spoil) {
        if (Doc()) Doc()->SetModifiedFlag(false);
        constexpr int kSeedRadio[] = {0, IDC_SEED_SIMPLE_SPAN, IDC_SEED_ADJACENT_BOX,
                                      IDC_SEED_CONTINUOUS, IDC_SEED_SPLICED};
        NewDesign(kSeedRadio[n]);
        ASSERT_NE(Doc(), nullptr);
        spoil.Watch(*Doc());
    }
    /// In the dialog of `d`: OK is refused with one message that begins with `line`, the
    /// dialog stays open.
    void ExpectOkRefused(DialogDriver& d, const std::string& line) {
        const std::size_t shown = host.Messages().size();
        d.Ok();
        EXPECT_FALSE(d.Ended()) << "OK refused";
        ASSERT_EQ(host.Messages().size(), shown + 1) << "one message";
        EXPECT_EQ(host.Messages().back().text.rfind(line, 0), 0u) << host.Messages().back().text;
        EXPECT_EQ(host.Messages().back().icon, platform::MsgIcon::Error);
    }
};

// Past the rules, each design breaks its invariant in the analyses of a project named "No girder"
// (a name the analysis reads nowhere else; Job Information pads it to its field's width): OK with
// that name is refused.
bool NamedNoGirder(const CKordelDoc& d) {
    return d.m_strProject.rfind("No girder", 0) == 0;
}

TEST_F(NoGirderDesktopTest, EachInvariantBrokenRefusesAnInputDialogsOk) {
    ASSERT_TRUE(Start());
    for (const NoGirderDesign& design : NoGirderDesigns()) {
        SCOPED_TRACE(design.invariant);
        PastTheRules spoil = Spoiling(design, NamedNoGirder);
        NewWatchedDesign(design.example, spoil);
        const std::vector<std::uint8_t> before = DesignBytes();
        toolkit.QueueDialog([&](DialogDriver& d) {
            d.Type(IDC_JOB_PROJECT, "No girder");
            ExpectOkRefused(d, "No girder: " + std::string(design.invariant));
            EXPECT_EQ(d.Text(IDC_JOB_PROJECT), "No girder") << "the entry as typed";
            d.Cancel();
        });
        ASSERT_TRUE(Choose(ID_INPUT_JOB_INFO));
        EXPECT_TRUE(DesignBytes() == before) << "the design unchanged";
        EXPECT_FALSE(Doc()->IsModified());
        Doc()->m_pAnalysisObserver = nullptr;
    }
}

TEST_F(NoGirderDesktopTest, ARefusedOkMendedInTheDialogIsTaken) {
    ASSERT_TRUE(Start());
    PastTheRules spoil(
        {}, [](CKordelDoc& d) { d.m_aSupportEffect[kSupportLeftReaction][kCaseGirder] *= 0.5; },
        NamedNoGirder);
    NewWatchedDesign(1, spoil);
    toolkit.QueueDialog([&](DialogDriver& d) {
        d.Type(IDC_JOB_PROJECT, "No girder");
        ExpectOkRefused(d,
                        "No girder: the bearings carry the girder's weight, but the analysis "
                        "gives ");
        d.Type(IDC_JOB_PROJECT, "Bridge 7");
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    ASSERT_TRUE(Choose(ID_INPUT_JOB_INFO));
    EXPECT_EQ(Doc()->m_strProject.rfind("Bridge 7 ", 0), 0u) << "padded to the field's width";
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(GirderRefusal(*Doc()), std::nullopt);
}

TEST_F(NoGirderDesktopTest, ARefusedOkLeavesTheFramesSettingsAsTheDesignHasThem) {
    // Project Settings writes the units into the main frame as well as the design: a metric
    // design that is no girder is refused, and the frame stays in US units.
    ASSERT_TRUE(Start());
    PastTheRules spoil(
        {}, [](CKordelDoc& d) { d.m_adStationX[kStationRightBearing] += 1; },
        [](const CKordelDoc& d) { return d.m_nUnits == kUnitsMetric; });
    NewWatchedDesign(1, spoil);
    const std::vector<std::uint8_t> before = DesignBytes();
    toolkit.QueueDialog([&](DialogDriver& d) {
        d.Click(IDC_UNITS_METRIC);
        ExpectOkRefused(d,
                        "No girder: station 100 at the right bearing, but the analysis gives "
                        "32.3088 m at station 100 (32.309 m from the left bearing)");
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_PROJECT_SETTINGS));
    EXPECT_TRUE(DesignBytes() == before) << "the design unchanged";
    EXPECT_EQ(Main().m_nUnits, kUnitsUS);
}

TEST_F(NoGirderDesktopTest, ADesignThatIsNoGirderDoesNotPrint) {
    ASSERT_TRUE(Start());
    PastTheRules spoil({}, [](CKordelDoc& d) { d.m_dDfMoment = -0.45; });
    NewWatchedDesign(1, spoil);
    Doc()->RunAnalysis();
    host.ClearMessages();
    ASSERT_TRUE(Choose(ID_FILE_PRINT));
    EXPECT_TRUE(toolkit.PrintJobs().empty());
    ASSERT_EQ(Messages().size(), 1u);
    // What was refused, then why.
    EXPECT_EQ(Messages()[0].rfind("The design cannot be printed until it is mended: it breaks a "
                                  "rule of a girder. No girder: moment distribution factor at "
                                  "least 0, but the analysis gives -0.45; it follows from",
                                  0),
              0u)
        << Messages()[0];
}

TEST_F(NoGirderDesktopTest, AJackingForceEntryOpensTakesOkAndPrints) {
    // Example 1 entered as a jacking force of 800 kip, as Prestressing (Pretensioning) leaves it.
    ASSERT_TRUE(Start());
    auto design = Example(1, kUnitsUS, [](CKordelDoc& d) { EnterAsJackingForce(d, 800); });
    const std::string path = WriteDesignFile(*design, "force.kdx");
    NewDesign();
    Open(path);
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(Doc()->m_nPretensionEntryMode, kEntryPrestressForce);
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Type(IDC_JOB_PROJECT, "Bridge 8");
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    ASSERT_TRUE(Choose(ID_INPUT_JOB_INFO));
    EXPECT_TRUE(Doc()->IsModified());
    ASSERT_TRUE(Choose(ID_FILE_PRINT));
    EXPECT_EQ(toolkit.PrintJobs().size(), 1u);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

}  // namespace
}  // namespace kordel::test
