// "Span Layout", opened from the Input menu on the continuous example: the list of spans and the
// row of edits for one of them, the span spin copying the last span, the girder picker filled
// from the section library folder (with the sections a design can take), and what comes back to
// the design.
#include "dialogs/input/span_layout_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "libraries/library_folders.h"
#include "libraries/section_lib_doc.h"
#include "platform/archive.h"
#include "platform/file_io.h"
#include "platform/ui/recording_dc.h"
#include "tests/app/desktop_test_support.h"
#include "tests/libraries/library_fixtures.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

class SpanLayoutDlgTest : public DesktopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        NewDesign(IDC_SEED_CONTINUOUS);
        ASSERT_EQ(Doc()->m_bContinuous, 1);
    }
    void SpanLayout(std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        ASSERT_TRUE(Choose(ID_INPUT_SPAN_LAYOUT));
    }
    /// A span count the dialog refuses, typed and Return pressed in the box: the dialog stays
    /// open, the focus back in the box and the count as typed.
    static void TypeRefusedCount(DialogDriver& d, const char* typed) {
        d.Focus(IDC_SPAN_COUNT);
        d.Type(IDC_SPAN_COUNT, typed);
        d.PressKey(platform::ui::kKeyReturn);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_SPAN_COUNT);
        EXPECT_EQ(d.Text(IDC_SPAN_COUNT), typed);
    }
    std::filesystem::path LibraryFolder() {
        const std::filesystem::path folder =
            std::filesystem::path(temp / "Documents") / kSectionLibraryDefaultSuffix;
        std::filesystem::create_directories(folder);
        return folder;
    }
    void WriteSection(const std::string& file, const std::string& name, double area, double inertia,
                      double centroid, double height) {
        SectionLibRecord r;
        r.m_strName = name;
        r.m_dArea = area;
        r.m_dInertia = inertia;
        r.m_dCentroid = centroid;
        r.m_dHeight = height;
        r.m_dVolumeToSurface = 3.5;  // in
        r.m_nWebCount = 1;
        r.m_dWebWidth = 7;  // in
        r.m_nSectionType = kSectionIGirder;
        platform::Archive ar;
        SerializeSectionLibRecord(ar, r);
        std::ofstream out(LibraryFolder() / file, std::ios::binary);
        const auto& bytes = ar.Bytes();
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(SpanLayoutDlgTest, TheListShowsEverySpanAndTheEditRowStoresIntoTheSpanItShows) {
    CKordelDoc& doc = *Doc();
    doc.m_nSpans = 3;
    const double lengths[] = {100, 120, 100};
    for (int s = 1; s <= 3; ++s) {
        doc.m_adSpanLength[s] = lengths[s - 1];
        doc.m_adSpanGirderLength[s] = lengths[s - 1] - 1.5;
        doc.m_adGirderOffsetLeft[s] = 0.75;
    }
    doc.m_saSpanSectionNames = {"AASHTO Type III girder", "B", "C"};
    SpanLayout([](DialogDriver& d) {
        const std::vector<std::string> lines = d.Items(IDC_SPAN_LIST);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].find("\t 1\t 2\t 1\t100.000\tAASHTO Type III\t98.500\t 0.750\t"), 0u);
        EXPECT_NE(lines[1].find("\t 2\t 3\t 2\t120.000\tB\t118.500\t 0.750\t 0.750"),
                  std::string::npos);
        EXPECT_EQ(d.Selection(IDC_SPAN_LIST), 0) << "span 1 first, whatever the current span";
        EXPECT_EQ(d.Text(IDC_SPAN_GIRDER_OFFSET_RIGHT), " 0.750");
        EXPECT_EQ(d.Text(IDC_SPAN_PIER_RIGHT), " 2");
        d.Type(IDC_SPAN_LENGTH, "101");
        d.Choose(IDC_SPAN_LIST, 2);
        EXPECT_NE(d.Items(IDC_SPAN_LIST)[0].find("101.000"), std::string::npos)
            << "the line of the span left is rewritten";
        EXPECT_EQ(d.Text(IDC_SPAN_NUMBER), " 3");
        d.Type(IDC_SPAN_PAD_RIGHT, "0.5");
        d.Ok();
    });
    EXPECT_EQ(doc.m_adSpanLength[1], 101.0);
    EXPECT_EQ(doc.m_adPadOffsetRight[3], 0.5);
    EXPECT_EQ(doc.m_saSpanSectionNames, (std::vector<std::string>{"AASHTO Type III", "B", "C"}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SpanLayoutDlgTest, TheSpinCopiesTheLastSpanAndALowerCountCutsTheCurrentSpan) {
    CKordelDoc& doc = *Doc();
    doc.m_nSpans = 3;
    doc.m_adSpanLength[3] = 90;
    doc.m_adSpanGirderLength[3] = 89;
    doc.m_adPadOffsetLeft[3] = 0.25;
    doc.m_adSpanSectionProps[4][kSpanPropArea] = 123;
    doc.m_saSpanSectionNames = {"A", "B", "C"};
    SpanLayout([](DialogDriver& d) {
        EXPECT_EQ(d.SpinRange(IDC_SPAN_COUNT_SPIN), (std::pair{2, 8}));
        d.Spin(IDC_SPAN_COUNT_SPIN, true);
        EXPECT_EQ(d.Text(IDC_SPAN_COUNT), "4");
        ASSERT_EQ(d.Items(IDC_SPAN_LIST).size(), 4u);
        EXPECT_NE(d.Items(IDC_SPAN_LIST)[3].find("\t90.000\tC\t"), std::string::npos);
        d.Ok();
    });
    EXPECT_EQ(doc.m_nSpans, 4);
    EXPECT_EQ(doc.m_adSpanLength[4], 90.0);
    EXPECT_EQ(doc.m_adPadOffsetLeft[4], 0.25);
    EXPECT_EQ(doc.m_adSpanSectionProps[4][kSpanPropArea], 123.0) << "properties not copied";
    EXPECT_EQ(doc.m_saSpanSectionNames.back(), "C");

    doc.m_nCurrentSpan = 4;
    SpanLayout([](DialogDriver& d) {
        d.Spin(IDC_SPAN_COUNT_SPIN, false);
        d.Spin(IDC_SPAN_COUNT_SPIN, false);
        EXPECT_EQ(d.Items(IDC_SPAN_LIST).size(), 2u);
        d.Ok();
    });
    EXPECT_EQ(doc.m_nSpans, 2);
    EXPECT_EQ(doc.m_nCurrentSpan, 2);
    EXPECT_EQ(doc.m_saSpanSectionNames, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SpanLayoutDlgTest, ATypedCountGivesEveryNewSpanTheLastSpansDataAndGirderId) {
    CKordelDoc& doc = *Doc();
    doc.m_nSpans = 2;
    doc.m_adSpanLength[2] = 80;
    doc.m_adSpanGirderLength[2] = 79;
    doc.m_saSpanSectionNames = {"A"};  // a name list shorter than the spans
    SpanLayout([](DialogDriver& d) {
        d.Type(IDC_SPAN_COUNT, "10");
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    ASSERT_EQ(doc.m_nSpans, 10);
    ASSERT_EQ(doc.m_saSpanSectionNames.size(), 10u);
    EXPECT_EQ(doc.m_saSpanSectionNames[1], "");
    EXPECT_EQ(doc.m_adSpanLength[10], 80.0);

    // One span more than the dialog takes, typed and Return pressed in the box: refused naming
    // the count and its range as a whole number, the focus back in the box.
    host.ClearMessages();
    SpanLayout([](DialogDriver& d) {
        TypeRefusedCount(d, "11");
        d.Cancel();
    });
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"No. Spans: enter a whole number between 1 and 10."});
    EXPECT_EQ(doc.m_nSpans, 10);
}

// A chain of more spans than the count offers (a design file holds 20, the count 10): every span
// is listed and OK keeps them all; the count then takes, and the arrows reach, as many spans as
// the chain came with and no more. Cut to 10 as it opened, OK lost five spans.
TEST_F(SpanLayoutDlgTest, AChainOfMoreSpansThanTheCountOffersIsListedAndKeptWhole) {
    CKordelDoc& doc = *Doc();
    const int last = doc.m_nSpans;  // the example's spans, the last copied on to span 15
    doc.m_nSpans = 15;
    for (int s = last + 1; s <= 15; ++s) {
        doc.m_adSpanLength[s] = doc.m_adSpanLength[last] + s;  // ft: 106 + s, each its own
        doc.m_adSpanGirderLength[s] = doc.m_adSpanGirderLength[last] + s;
        doc.m_adGirderOffsetLeft[s] = doc.m_adGirderOffsetLeft[last];
        doc.m_adPadOffsetLeft[s] = doc.m_adPadOffsetLeft[last];
        doc.m_adPadOffsetRight[s] = doc.m_adPadOffsetRight[last];
        std::copy_n(doc.m_adSpanSectionProps[last], kSpanSectionPropCount,
                    doc.m_adSpanSectionProps[s]);
    }
    doc.m_saSpanSectionNames.resize(15);
    doc.m_saSpanSectionNames[14] = "G15";
    doc.m_bLoadEffectsDirty = 1;
    doc.RunAnalysis();  // as the file stores it: what the analysis writes of it
    const std::vector<std::uint8_t> before = DesignBytes();
    SpanLayout([](DialogDriver& d) {
        const std::vector<std::string> lines = d.Items(IDC_SPAN_LIST);
        ASSERT_EQ(lines.size(), 15u);
        EXPECT_NE(lines[14].find("\t15\t16\t15\t121.000\tG15\t"), std::string::npos) << lines[14];
        EXPECT_EQ(d.Text(IDC_SPAN_COUNT), "15");
        EXPECT_EQ(d.SpinRange(IDC_SPAN_COUNT_SPIN), (std::pair{2, 15}));
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(DesignBytes() == before) << "every span kept as it was";

    host.ClearMessages();
    SpanLayout([](DialogDriver& d) {
        TypeRefusedCount(d, "16");
        d.Type(IDC_SPAN_COUNT, "15");
        d.Spin(IDC_SPAN_COUNT_SPIN, false);
        EXPECT_EQ(d.Items(IDC_SPAN_LIST).size(), 14u) << "the arrows step down from 15";
        d.Spin(IDC_SPAN_COUNT_SPIN, true);
        d.Spin(IDC_SPAN_COUNT_SPIN, true);
        EXPECT_EQ(d.Text(IDC_SPAN_COUNT), "15") << "and back up to 15, no further";
        d.Ok();
    });
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"No. Spans: enter a whole number between 1 and 15."});
    EXPECT_EQ(doc.m_nSpans, 15);
    EXPECT_EQ(doc.m_adSpanLength[15], doc.m_adSpanLength[14]) << "span 15 a copy of span 14";
}

TEST_F(SpanLayoutDlgTest, TheGirderPickerListsTheSectionFilesAndGivesTheShownSpanItsSection) {
    // Listed in the order of the file names, whatever order the folder gives them in.
    WriteSection("b Type IV.ksl", "Type IV", 789, 260741, 24.73, 54);
    WriteSection("a Type III.ksl", "Type III", 560, 125390, 20.27, 45);
    WriteSection("c AASHTO II.ksl", "AASHTO II", 369, 50979, 15.83, 36);
    std::ofstream(LibraryFolder() / "broken.ksl") << "not a section";
    std::ofstream(LibraryFolder() / "notes.txt") << "not a section file";
    // A section no design could take (its top flange wider than its outline) is no girder for
    // a span either.
    platform::WriteFileAtomically((LibraryFolder() / "d wide.ksl").string(),
                                  ContradictingKslFixture("Wide flange"));
    SpanLayout([](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_SPAN_GIRDER_PICKER),
                  (std::vector<std::string>{"Type III", "Type IV", "AASHTO II"}));
        d.Choose(IDC_SPAN_LIST, 1);
        d.Choose(IDC_SPAN_GIRDER_PICKER, "Type IV");
        EXPECT_EQ(d.Selection(IDC_SPAN_GIRDER_PICKER), -1) << "the picker is cleared";
        EXPECT_NE(d.Items(IDC_SPAN_LIST)[1].find("\tType IV\t"), std::string::npos);
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_saSpanSectionNames[1], "Type IV");
    EXPECT_EQ(Doc()->m_adSpanSectionProps[2][kSpanPropInertia], 260741.0);
    EXPECT_EQ(Doc()->m_adSpanSectionProps[2][kSpanPropArea], 789.0);
    EXPECT_EQ(Doc()->m_adSpanSectionProps[2][kSpanPropYb], 24.73);
}

TEST_F(SpanLayoutDlgTest, AFolderOfMoreThan301SectionsListsTheFirst301AndSaysSo) {
    for (int i = 0; i < 302; ++i)
        WriteSection("S" + std::to_string(i) + ".ksl", "S" + std::to_string(i), 100, 1000, 10, 20);
    SpanLayout([](DialogDriver& d) {
        // The first 301 by file name: every one but "S99", the last of "S0", "S1", "S10", ...
        const std::vector<std::string> items = d.Items(IDC_SPAN_GIRDER_PICKER);
        ASSERT_EQ(items.size(), 301u);
        EXPECT_EQ(items.front(), "S0");
        EXPECT_EQ(items.back(), "S98");
        EXPECT_EQ(std::count(items.begin(), items.end(), "S99"), 0);
        d.Cancel();
    });
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("301"), std::string::npos);
}

TEST_F(SpanLayoutDlgTest, TheElevationDrawsPiersAndGirdersAndNothingWithoutALength) {
    SpanLayout([this](DialogDriver& d) {
        const auto dc = d.Paint(IDC_SPAN_ELEVATION);
        const int spans = Doc()->m_nSpans;
        // The frame, the piers and the girders.
        EXPECT_EQ(dc->OpsOf(platform::ui::RecordingDC::OpKind::Rectangle).size(),
                  static_cast<std::size_t>(1 + (spans + 1) + spans));
        d.Cancel();
    });
    for (int s = 1; s < kMaxSpanSlots; ++s) Doc()->m_adSpanLength[s] = 0;
    Doc()->m_dSectionHeight = -60;  // no height either
    SpanLayout([](DialogDriver& d) {
        const auto dc = d.Paint(IDC_SPAN_ELEVATION);
        EXPECT_EQ(dc->OpsOf(platform::ui::RecordingDC::OpKind::Rectangle).size(), 1u)
            << "the frame only";
        d.Cancel();
    });
}

TEST_F(SpanLayoutDlgTest, CancelKeepsTheDesignAndAMetricDesignComesBackAsShown) {
    const auto readBytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Doc()->m_nUnits = kUnitsMetric;
    Main().m_nUnits = kUnitsMetric;
    Doc()->m_adPadOffsetLeft[2] = 0.7;  // 0.21336 m, not the same double once back in feet
    const std::string path = temp / "spans.kdx";
    host.QueueFileName(path);
    Choose(ID_FILE_SAVE_AS);
    const std::string bytes = readBytes(path);
    SpanLayout([](DialogDriver& d) {
        d.Type(IDC_SPAN_LENGTH, "12");
        d.Spin(IDC_SPAN_COUNT_SPIN, true);
        d.Cancel();
    });
    EXPECT_FALSE(Doc()->IsModified());
    SpanLayout([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SPAN_SPAN_LENGTH_LABEL), "Length,m");
        d.Choose(IDC_SPAN_LIST, 1);
        EXPECT_EQ(d.Text(IDC_SPAN_PAD_LEFT), "0.21336");
        d.Ok();
    });
    EXPECT_TRUE(Doc()->IsModified());
    Choose(ID_FILE_SAVE);
    EXPECT_TRUE(readBytes(path) == bytes) << "the file saved again is the same";

    SpanLayout([](DialogDriver& d) {
        d.Type(IDC_SPAN_LENGTH, "32.9184");
        d.Ok();
    });
    EXPECT_DOUBLE_EQ(Doc()->m_adSpanLength[1], 108.0) << "metres back to feet";
}

TEST_F(SpanLayoutDlgTest, TheGirderIdOfTheSpanShownStandsInThePickerWithNoLibrary) {
    Doc()->m_saSpanSectionNames = {"PCI_BT_72", "AASHTO IV", "PCI_BT_72"};
    SpanLayout([](DialogDriver& d) {
        EXPECT_TRUE(d.Items(IDC_SPAN_GIRDER_PICKER).empty()) << "a fresh user has no library";
        EXPECT_EQ(d.Text(IDC_SPAN_GIRDER_PICKER), "PCI_BT_72");
        d.Choose(IDC_SPAN_LIST, 1);
        EXPECT_EQ(d.Text(IDC_SPAN_GIRDER_PICKER), "AASHTO IV");
        d.Cancel();
    });
    WriteSection("Type IV.ksl", "Type IV", 789, 260741, 24.73, 54);
    SpanLayout([](DialogDriver& d) {
        d.Choose(IDC_SPAN_GIRDER_PICKER, "Type IV");
        EXPECT_EQ(d.Text(IDC_SPAN_GIRDER_PICKER), "Type IV") << "the span's new girder";
        d.Cancel();
    });
}

TEST(SpanLayoutTemplate, EveryLengthFieldHoldsSevenCharacters) {
    // A metric offset such as "-0.1524" or a line value "%6.3f" of a negative offset takes seven
    // characters of about 4 dialog units each, with the field's frame and margins.
    constexpr int kSevenCharacters = 7 * 4 + 8;
    for (int id : {IDC_SPAN_LENGTH, IDC_SPAN_GIRDER_LENGTH, IDC_SPAN_GIRDER_OFFSET_LEFT,
                   IDC_SPAN_GIRDER_OFFSET_RIGHT, IDC_SPAN_PAD_LEFT, IDC_SPAN_PAD_RIGHT}) {
        const platform::ui::ControlTemplate* c = CSpanLayoutDlg::Template().Control(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_GE(c->rect.Width(), kSevenCharacters) << "control " << id;
    }
}

TEST_F(SpanLayoutDlgTest, OkRefusesALengthThatCannotExistAndChangesNothing) {
    constexpr const char* kSpan = "Span length: enter a number greater than 0 and at most 1000 ft.";
    const Refusal cases[] = {
        {"a negative span", IDC_SPAN_LENGTH, "-50", kSpan},
        {"a span of 0", IDC_SPAN_LENGTH, "0", kSpan},
        {"a span beyond any girder", IDC_SPAN_LENGTH, "99998", kSpan},
        {"a girder of no length", IDC_SPAN_GIRDER_LENGTH, "0",
         "Girder length: enter a number greater than 0 and at most 1000 ft."},
        {"a bearing beyond the girder's end", IDC_SPAN_PAD_LEFT, "-0.5",
         "Left pad offset: enter a number between 0 and 1000 ft."},
    };
    for (const Refusal& c : cases) ExpectRefused(ID_INPUT_SPAN_LAYOUT, c);
    // Leaving the field tells nothing yet; choosing another span with it refused stays.
    host.ClearMessages();
    SpanLayout([](DialogDriver& d) {
        d.Type(IDC_SPAN_LENGTH, "-50");
        d.Focus(IDC_SPAN_PAD_LEFT);
        d.Cancel();
    });
    EXPECT_TRUE(Messages().empty());
}

// A girder stands on its bearings within its span, as the design file reader requires: a
// 600 ft girder typed into example 3's 106 ft span once turned the right offset to -493.50 ft
// and the barrier, wearing-surface and live-load lines' signs with it.
TEST_F(SpanLayoutDlgTest, OkRefusesAGirderThatDoesNotStandWithinItsSpan) {
    const Refusal cases[] = {
        {"a 600 ft girder in a 106 ft span", IDC_SPAN_GIRDER_LENGTH, "600",
         "Span 1: the girder of 600 ft bears 493 ft beyond the span's right support line: with "
         "its offset and bearings it is at most 107 ft long in a span of 106 ft."},
        {"a girder bearing before the left support line", IDC_SPAN_GIRDER_OFFSET_LEFT, "-3",
         "Span 1: the girder bears 2.5 ft before the span's left support line; its left offset "
         "is at least -0.5 ft."},
        // The left bearing 49.5 ft inside the span (once said to lie short of the line).
        {"a left pad offset of 50 ft", IDC_SPAN_PAD_LEFT, "50",
         "Span 1: the girder of 106 ft bears 49.5 ft inside the span from its left support line, "
         "more than 5.3 ft (the span's end twentieth): it bears at its support."},
    };
    for (const Refusal& c : cases) ExpectRefused(ID_INPUT_SPAN_LAYOUT, c);
    // In a metric design, in metres: 15.24 m is 50 ft.
    Doc()->m_nUnits = kUnitsMetric;
    ExpectRefused(
        ID_INPUT_SPAN_LAYOUT,
        {"a left pad offset of 15.24 m", IDC_SPAN_PAD_LEFT, "15.24",
         "Span 1: the girder of 32.309 m bears 15.088 m inside the span from its left support "
         "line, more than 1.615 m (the span's end twentieth): it bears at its support."});
    Doc()->m_nUnits = kUnitsUS;
    // A span or bearings changed under a girder that no longer fits: the girder length is the
    // field to mend.
    const std::pair<int, const char*> under[] = {{IDC_SPAN_LENGTH, "90"},
                                                 {IDC_SPAN_PAD_LEFT, "105.5"}};
    for (const auto& [field, typed] : under) {
        SCOPED_TRACE(typed);
        host.ClearMessages();
        SpanLayout([field = field, typed = typed](DialogDriver& d) {
            d.Type(field, typed);
            d.Ok();
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), IDC_SPAN_GIRDER_LENGTH);
            EXPECT_EQ(d.Text(field), typed);
            d.Cancel();
        });
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], field == IDC_SPAN_LENGTH
                                     ? "Span 1: the girder of 106 ft bears 15 ft beyond the span's "
                                       "right support line: with its offset and bearings it is "
                                       "at most 91 ft long in a span of 90 ft."
                                     : "Span 1: the girder of 106 ft leaves no length between its "
                                       "bearings, 105.5 ft and 0.5 ft from its ends.");
    }

    // A span left for another with its girder too long: OK brings it back into the edit row.
    const std::vector<std::uint8_t> before = DesignBytes();
    host.ClearMessages();
    SpanLayout([](DialogDriver& d) {
        d.Choose(IDC_SPAN_LIST, 1);
        d.Type(IDC_SPAN_GIRDER_LENGTH, "200");
        d.Choose(IDC_SPAN_LIST, 0);
        d.Ok();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.Selection(IDC_SPAN_LIST), 1);
        EXPECT_EQ(d.Text(IDC_SPAN_NUMBER), " 2");
        EXPECT_EQ(d.FocusId(), IDC_SPAN_GIRDER_LENGTH);
        EXPECT_EQ(d.Text(IDC_SPAN_GIRDER_LENGTH), "200");
        d.Cancel();
    });
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].find("Span 2: the girder of 200 ft bears"), 0u) << Messages()[0];
    EXPECT_TRUE(DesignBytes() == before) << "the design unchanged";

    // Metric: the lengths as shown, in metres.
    Doc()->m_nUnits = kUnitsMetric;
    ExpectRefused(
        ID_INPUT_SPAN_LAYOUT,
        {"a metric girder too long", IDC_SPAN_GIRDER_LENGTH, "40",
         "Span 1: the girder of 40 m bears 7.386 m beyond the span's right support line: with its "
         "offset and bearings it is at most 32.614 m long in a span of 32.309 m."});
}

}  // namespace
}  // namespace kordel::test
