// The title block of every printed sheet on the recording device context: its frame and right
// column, and the job lines shortened to their limits.
#include "drawing/title_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "document/kordel_doc.h"
#include "platform/text_format.h"
#include "platform/ui/recording_dc.h"
#include "tests/drawing/drawing_test_support.h"

namespace kordel {
namespace {

using platform::ui::RecordingDC;
using OpKind = RecordingDC::OpKind;
using test::Has;

using TitleBlockTest = test::DrawingTest;

TEST_F(TitleBlockTest, TheTitleBlockOfSheetThreeOfFour) {
    Example(4);
    m_doc->m_nCurrentSpan = 2;
    m_doc->m_nCurrentGirder = 11;
    m_doc->m_strDesigner = "RWK";
    auto dc = LoEnglish(true);
    EXPECT_EQ(DrawPageTitleBlock(*dc, *m_doc, 3, 4), -220);
    const auto frames = dc->OpsOf(OpKind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].points[0], (platform::ui::PointD{1.0, 2121.0}));
    EXPECT_EQ(frames[0].points[1], (platform::ui::PointD{735.0, 3135.0}));
    const auto texts = dc->Texts();
    EXPECT_TRUE(Has(texts, "Kordel p. 3 of 4"));
    EXPECT_TRUE(Has(texts, "7/4/19 @ 09:05:03"));
    EXPECT_TRUE(Has(texts, "Span/Girder  2 /11"));
    EXPECT_TRUE(Has(texts, "By: RWK, Ck:_____"));
    EXPECT_TRUE(Has(texts, "Kordel - Prestressed concrete bridge beam design, version 4.62"));
    EXPECT_EQ(DrawPageTitleBlock(*dc, *m_doc, 1, 4), -110);
    EXPECT_EQ(DrawPageTitleBlock(*dc, *m_doc, 2, 4), -165);
    EXPECT_EQ(FormatTwoDigits(5), "05");
    EXPECT_EQ(FormatTwoDigits(23), "23");
}

// With no designer given, "By" is a blank to sign as "Ck" is, never an empty field before a
// comma.
TEST_F(TitleBlockTest, TheDesignersFieldIsABlankToSignWhenNoDesignerIsGiven) {
    Example(1);
    struct Case {
        const char* designer;
        const char* line;
    };
    for (const Case c : {Case{"", "By: ____, Ck:_____"}, Case{"   ", "By: ____, Ck:_____"},
                         Case{"RWK", "By: RWK, Ck:_____"}}) {
        SCOPED_TRACE(c.designer);
        m_doc->m_strDesigner = c.designer;
        auto dc = LoEnglish(true);
        DrawPageTitleBlock(*dc, *m_doc, 1, 3);
        EXPECT_TRUE(Has(dc->Texts(), c.line));
    }
}

TEST_F(TitleBlockTest, TheTitleBlocksRightColumnStaysInsideTheFrame) {
    Example(1);
    host.FixTime({2026, 12, 31, 23, 59, 59});
    m_doc->m_strDesigner = "R. W. Kowalczyk";
    auto dc = LoEnglish(true);
    DrawPageTitleBlock(*dc, *m_doc, 1, 3);
    int column = 0;
    for (const auto& op : dc->OpsOf(OpKind::Text)) {
        if (op.points[0].x != 605.0) continue;
        ++column;
        const double right =
            op.points[0].x + RecordingDC::kAdvancePerEm * op.fontSize * op.text.size();
        EXPECT_LE(right, 735.0) << op.text;
        EXPECT_LE(op.fontSize, 14.0) << op.text;
    }
    EXPECT_EQ(column, 5);
    EXPECT_TRUE(Has(dc->Texts(), "12/31/26 @ 23:59:59"));
    EXPECT_TRUE(Has(dc->Texts(), "By: R. W. Kowalczyk, Ck:_____"));
}

TEST_F(TitleBlockTest, LongJobLinesAreShortenedToTheirLimits) {
    // In a 10-unit font a recorded character advances 6 units; the job number's tab reaches the
    // stop 70 units from the block's edge, 66 from where the line starts.
    auto dc = LoEnglish(true);
    dc->SelectFont({"Arial", -10});
    // "Job. No." ends at 48, the tab at 66, ": " at 78: 18 characters of the number fit below
    // 188 (186), 19 do not (192).
    const std::string job = JobNumberLine(*dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    EXPECT_EQ(job, "Job. No.\t: ABC...STUVWXYZ0123");
    EXPECT_LT(dc->GetTabbedTextExtent(job, {66}).cx, kJobLineLimit);
    EXPECT_EQ(JobNumberLine(*dc, "J-117"), "Job. No.\t: J-117");
    // The blanks that pad a stored field to its width take no room.
    EXPECT_EQ(JobNumberLine(*dc, PadToWidth("J-117", 30)), "Job. No.\t: J-117");
    // A long client loses characters from its end and gets an ellipsis, ending before "File:".
    EXPECT_EQ(ClientLine(*dc, "Department of Transportation"), "Client: Department of Tr...");
    EXPECT_EQ(ClientLine(*dc, PadToWidth("DOT", 30)), "Client: DOT");
    // A long file name keeps its first seven characters and its end.
    EXPECT_EQ(FileLine(*dc, "cedar-creek-bridge-girder-final.kdx"),
              "File: cedar-c...dge-girder-final.kdx");
    // The project and the task fill the width of the title area, cut at their end.
    EXPECT_EQ(JobLine(*dc, "Project", "Cedar Creek"), "Project\t: Cedar Creek");
    const std::string project = JobLine(*dc, "Project", std::string(120, 'P'));
    EXPECT_EQ(project, "Project\t: " + std::string(82, 'P') + "...");
    EXPECT_LT(dc->GetTabbedTextExtent(project, {66}).cx, kProjectLineLimit);
}

// Whatever the job fields hold, every text of the title area ends before the next field begins
// and inside the rule of the right column: the client never runs into "File:".
TEST_F(TitleBlockTest, TheTitleAreasTextsEndBeforeTheNextFieldBegins) {
    struct Case {
        const char* what;
        std::string project, task, client, job, file;
    };
    const std::string wide(30, 'W');
    const Case cases[] = {
        {"the fields as Job Information stores them, at their widths", wide, wide,
         "County Department of Transpor", "J-2019-117-CEDAR-CREEK-BRIDGE", "ex1.kdx"},
        {"padded fields", PadToWidth("Cedar Creek", 30), PadToWidth("Girder B", 30),
         PadToWidth("County DOT District 4", 30), PadToWidth("J-117", 30), "ex1.kdx"},
        {"fields longer than the dialog takes, from a design file",
         "Cedar Creek Bridge Replacement, Phase II North", wide,
         "County Department of Transportation District 4", std::string(42, 'J'),
         "cedar-creek-bridge-girder-final-revision.kdx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Example(1);
        m_doc->m_strProject = c.project;
        m_doc->m_strTask = c.task;
        m_doc->m_strClient = c.client;
        m_doc->m_strJobNumber = c.job;
        m_doc->m_strJobFileName = c.file;
        auto dc = LoEnglish(true);
        DrawPageTitleBlock(*dc, *m_doc, 1, 3);
        // The texts of the left part by their line (baselines at 44, 64 and 84 below the top
        // and the body font's ascent), each from its left to its right end.
        std::map<int, std::vector<std::pair<double, double>>> lines;
        for (const auto& op : dc->OpsOf(OpKind::Text)) {
            const double left = op.points[0].x;
            if (left >= kTitleRuleX || op.fontSize != 14.0) continue;
            const double right = left + RecordingDC::kAdvancePerEm * op.fontSize * op.text.size();
            lines[static_cast<int>(op.points[0].y)].emplace_back(left, right);
        }
        ASSERT_EQ(lines.size(), 3u);
        for (const auto& [y, texts] : lines) {
            for (const auto& [left, right] : texts) EXPECT_LT(right, kTitleRuleX) << "line " << y;
        }
        // On the last line the job number ends before the client, the client before the file.
        for (const auto& [left, right] : lines.rbegin()->second) {
            if (left < kClientX) {
                EXPECT_LT(right, kClientX);
            }
            if (left >= kClientX && left < kFileX) {
                EXPECT_LT(right, kFileX);
            }
        }
        const auto texts = dc->Texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [](const std::string& t) { return t.starts_with("Client: "); }));
    }
}

// A frame wider than a sheet's (a page turned to landscape, 929 from the block's corner instead
// of 735): the frame and the rules reach its right edge, the right column stands at its right end
// (its rule at 601 + 194 = 795, its texts from 605 + 194 = 799), and the project, task and file
// lines take the room it adds: a file name the sheet cuts is printed whole.
TEST_F(TitleBlockTest, AWiderFrameSetsTheRightColumnAtItsEnd) {
    Example(1);
    m_doc->m_strJobFileName = "cedar-creek-bridge-girder-final.kdx";
    m_doc->m_strProject = std::string(30, 'P');
    m_doc->m_strDesigner = "R. W. Kowalczyk";
    constexpr int kRight = 929;
    constexpr int kWider = kRight - kTitleFrameRight;  // 194
    TitleFrame wide;
    wide.right = kRight;
    auto dc = LoEnglish(true);
    DrawTitleBlock(*dc, *m_doc, {0, 0}, 1, 2, "Span/Girder  1 / 1", wide);
    const auto frames = dc->OpsOf(OpKind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].points[0], (platform::ui::PointD{1.0, 1.0}));
    EXPECT_EQ(frames[0].points[1], (platform::ui::PointD{929.0, 1015.0}));
    // The rules: across the block's foot to the frame, and the right column's at 795.
    double across = 0, columnRule = 0;
    for (const auto& op : dc->OpsOf(OpKind::Polyline)) {
        if (op.points.size() != 2) continue;
        if (op.points[0].y == 101.0 && op.points[1].y == 101.0)
            across = std::max(op.points[0].x, op.points[1].x);
        if (op.points[0].x == op.points[1].x && op.points[0].x > 1.0) columnRule = op.points[0].x;
    }
    EXPECT_EQ(across, 929.0);
    EXPECT_EQ(columnRule, kTitleRuleX + kWider);
    int column = 0;
    for (const auto& op : dc->OpsOf(OpKind::Text)) {
        const double right =
            op.points[0].x + RecordingDC::kAdvancePerEm * op.fontSize * op.text.size();
        if (op.points[0].x == kRightColumnX + kWider) {
            ++column;
            EXPECT_LE(right, kRight) << op.text;
        } else if (op.fontSize == 14.0) {
            EXPECT_LT(right, kTitleRuleX + kWider) << op.text << " before the column's rule";
        }
    }
    EXPECT_EQ(column, 5);
    const auto texts = dc->Texts();
    EXPECT_TRUE(Has(texts, "File: cedar-creek-bridge-girder-final.kdx"));
    EXPECT_TRUE(Has(texts, "Kordel p. 1 of 2"));
}

TEST_F(TitleBlockTest, TheShorteningLoopsEndWhenNothingIsLeftToRemove) {
    // A font so large that no line can meet its limit: each loop stops once nothing is left
    // to remove but the ellipsis, and a name too short to shorten is printed whole.
    auto dc = LoEnglish(true);
    dc->SelectFont({"Arial", -60});
    EXPECT_EQ(JobNumberLine(*dc, "J-2019-117"), "Job. No.\t: ...");
    EXPECT_EQ(JobNumberLine(*dc, "AB"), "Job. No.\t: AB");
    EXPECT_EQ(ClientLine(*dc, "DOT"), "Client: ...");
    EXPECT_EQ(FileLine(*dc, "bridge-girder.kdx"), "File: ...");
    EXPECT_EQ(FileLine(*dc, "a.kdx"), "File: a.kdx");
    EXPECT_EQ(JobLine(*dc, "Project", "Cedar Creek"), "Project\t: Ced...");
    // Once the job number is down to its first characters, they go one by one.
    dc->SelectFont({"Arial", -14});
    EXPECT_EQ(JobNumberLine(*dc, "J-2019-117-CEDAR-CREEK-BRIDGE"), "Job. No.\t: J...");
}

}  // namespace
}  // namespace kordel
