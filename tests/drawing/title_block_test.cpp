// The title block of every printed sheet on the recording device context: its frame and right
// column, and the job lines shortened to their limits.
#include "drawing/title_block.h"

#include <gtest/gtest.h>

#include <string>

#include "document/kordel_doc.h"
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
    // In the body font (14 units) a recorded character advances 8.4 units.
    auto dc = LoEnglish(true);
    dc->SelectFont({"Arial", -14});
    auto width = [&](const std::string& text) { return dc->GetTextExtent(text).cx; };
    // "Job. No.\t: " is 11 characters; 13 more make 24 = 201.6 units, over 188; the first cut
    // leaves 23 (193.2), the next 22 (184.8), below 188.
    const std::string job = JobNumberLine(*dc, "ABCDEFGHIJKLM");
    EXPECT_EQ(job, "Job. No.\t: ABC...IJKLM");
    EXPECT_LT(width(job), kJobLineLimit);
    EXPECT_EQ(JobNumberLine(*dc, "J-117"), "Job. No.\t: J-117");
    // A long client loses characters from its end and gets an ellipsis.
    const std::string client = ClientLine(*dc, "Department of Transportation");
    EXPECT_EQ(client.rfind("Client: Department", 0), 0u);
    EXPECT_EQ(client.substr(client.size() - 3), "...");
    EXPECT_LT(width(client), kClientLineLimit);
    EXPECT_EQ(ClientLine(*dc, "DOT"), "Client: DOT");
    // A long file name keeps its first seven characters and its end.
    const std::string file = FileLine(*dc, "cedar-creek-bridge-girder-final.kdx");
    EXPECT_EQ(file.rfind("File: cedar-c...", 0), 0u);
    EXPECT_EQ(file.substr(file.size() - 4), ".kdx");
    EXPECT_LT(width(file), kFileLineLimit);
}

TEST_F(TitleBlockTest, TheShorteningLoopsEndWhenNothingIsLeftToRemove) {
    // A font so large that no line can meet its limit: each loop stops once its step no
    // longer changes the text.
    auto dc = LoEnglish(true);
    dc->SelectFont({"Arial", -60});
    EXPECT_EQ(JobNumberLine(*dc, "J-2019-117"), "Job. No.\t: J-2...");
    EXPECT_EQ(JobNumberLine(*dc, "AB"), "Job. No.\t: AB");
    EXPECT_EQ(ClientLine(*dc, "DOT"), "Client: ...");
    EXPECT_EQ(FileLine(*dc, "bridge-girder.kdx"), "File: bridge-...");
    EXPECT_EQ(FileLine(*dc, "a.kdx"), "File: a.kdx");
}

}  // namespace
}  // namespace kordel
