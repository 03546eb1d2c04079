// Input/Bridge Section Geometry on the example designs: what comes back to the design on OK (a
// new span analysed and shown, metric entries in US units, a simple span's bearing pads, a new
// section's one-strand pattern, what lies along a girder made longer or shorter) and that Cancel,
// and an OK refused for a girder length that what lies along it cannot follow, leave the design
// as it was to the last byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/child_frame.h"
#include "dialogs/input/geometry_dlg.h"
#include "dialogs/input/girder_segment_dlg.h"
#include "dialogs/input/transverse_rebar_dlg.h"
#include "dialogs/libraries/section_prop_dlg.h"
#include "dialogs/libraries/section_prop_gen_dlg.h"
#include "dialogs/prestress/strand_template_dlg.h"
#include "document/design_inputs.h"
#include "document/unit_conversions.h"
#include "libraries/section_generator.h"
#include "libraries/section_lib_doc.h"
#include "platform/text_format.h"
#include "platform/ui/recording_dc.h"
#include "tests/app/desktop_test_support.h"
#include "tests/app/girder_length_checks.h"
#include "views/text_view.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

/// Installs a stand-in for the section properties dialog for one test.
class ScopedSectionProperties {
  public:
    explicit ScopedSectionProperties(SectionPropertiesOpener opener)
        : m_previous(std::exchange(GeometrySectionPropertiesOpener(), std::move(opener))) {}
    ~ScopedSectionProperties() { GeometrySectionPropertiesOpener() = std::move(m_previous); }
    ScopedSectionProperties(const ScopedSectionProperties&) = delete;
    ScopedSectionProperties& operator=(const ScopedSectionProperties&) = delete;

  private:
    SectionPropertiesOpener m_previous;
};

class GeometryCommandTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void Geometry(std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        ASSERT_TRUE(Choose(ID_INPUT_GEOMETRY));
    }
    /// Every line the text view draws, the whole report down.
    std::vector<std::string> TextViewLines() {
        auto* view = dynamic_cast<CTextView*>(app->ActiveFrame()->GetActiveView());
        EXPECT_NE(view, nullptr);
        if (!view) return {};
        platform::ui::RecordingDC dc(96.0, false, {1000, 1000000});
        view->OnDraw(dc);
        return dc.Texts();
    }
};

/// The line of the text whose words begin with `first`, or "" when none.
std::string LineStarting(const std::vector<std::string>& lines, const std::string& first) {
    for (const std::string& line : lines) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, first.size(), first) == 0)
            return line;
    }
    return {};
}

TEST_F(GeometryCommandTest, ANewSpanIsAnalysedAndTheTextViewShowsItsMoments) {
    NewDesign();
    Choose(ID_RESULTS_TEXT_SHORT);
    // Midspan of the 105 ft span: the flexure line at 52.50 ft, Mu 7545 k-ft.
    const std::vector<std::string> before = TextViewLines();
    ASSERT_NE(LineStarting(before, "52.50  5.51"), "");
    CChildFrame* textFrame = app->ActiveFrame();
    app->SetActiveFrame(app->Frames().front().get());

    Geometry([](DialogDriver& d) {
        d.Type(IDC_GEOM_GIRDER_LENGTH, "111");
        d.Type(IDC_GEOM_RELEASE_SPAN, "111");
        d.Type(IDC_GEOM_DESIGN_SPAN, "110");
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_dDesignSpan, 110.0);
    EXPECT_TRUE(Doc()->IsModified());
    // The bearing pads of the simple span follow: (111 - 110) / 2 at each end.
    EXPECT_EQ(Doc()->m_adPadOffsetLeft[1], 0.5);
    EXPECT_EQ(Doc()->m_adPadOffsetRight[1], 0.5);

    app->SetActiveFrame(textFrame);
    const std::vector<std::string> after = TextViewLines();
    EXPECT_EQ(LineStarting(after, "52.50  5.51"), "");
    const std::string midspan = LineStarting(after, "55.00");
    ASSERT_NE(midspan, "") << "the flexure line at the new midspan, 55 ft";
    // Mu grows with the span, the dead loads' part as its square, the truck's more slowly:
    // between 7545 k-ft and (110 / 105)^2 x 7545 = 8281 k-ft.
    std::istringstream words(midspan);
    std::vector<double> values{std::istream_iterator<double>(words), {}};
    ASSERT_GE(values.size(), 9u);
    const double mu = values[8];  // Loc, Aps, dp, As, ds, c, a, fps, Mu
    EXPECT_GT(mu, 7545.0 * 1.05);
    EXPECT_LT(mu, 8281.0);
    EXPECT_NE(LineStarting(after, "Design Span  :   110.00 ft"), "");
}

TEST_F(GeometryCommandTest, CancelLeavesTheDesignAsItWasToTheLastByte) {
    const std::string path = SavedDesign("geometry.kdx");
    const std::string bytes = ReadFileBytes(path);
    const std::vector<std::string> report = Doc()->Report();
    ScopedSectionProperties properties([](CGeometryDlg& dlg) {
        dlg.m_section.m_strSectionName = "Another";
        dlg.m_bTemplateChanged = 1;
        return true;
    });
    Geometry([](DialogDriver& d) {
        d.Type(IDC_GEOM_DESIGN_SPAN, "100");
        d.Spin(IDC_GEOM_BEAMS_SPIN, false);
        d.Spin(IDC_GEOM_GIRDER_SPIN, false);
        d.Click(IDC_GEOM_NON_COMPOSITE);
        d.Choose(IDC_GEOM_SUPERSTRUCTURE, 0);
        d.Click(IDC_GEOM_INCLUDE_END_BLOCKS);
        d.Click(IDC_GEOM_PROPERTIES);
        EXPECT_EQ(d.Text(IDC_GEOM_SECTION_NAME), "Another");
        d.Cancel();
    });
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->Report(), report);
    Choose(ID_FILE_SAVE);
    EXPECT_TRUE(ReadFileBytes(path) == bytes) << "the file saved again is the same";
}

TEST_F(GeometryCommandTest, AMetricDesignIsShownInMetresAndMillimetresAndStoredInFeetAndInches) {
    NewDesign(IDC_SEED_SPLICED);
    Doc()->m_nUnits = kUnitsMetric;
    Main().m_nUnits = kUnitsMetric;
    Doc()->m_dBeamSpacing = 1.7;  // 0.51816 m, which is not 1.7 ft again to the last bit
    Doc()->m_dOverhang = (30 - 3 * 1.7) / 2;  // the four beams span the 30-ft width
    Doc()->m_bLoadEffectsDirty = 1;
    Doc()->RunAnalysis();
    const std::string path = temp / "metric.kdx";
    host.QueueFileName(path);
    Choose(ID_FILE_SAVE_AS);
    const std::string bytes = ReadFileBytes(path);
    Geometry([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_GEOM_LENGTHS_GROUP), "Span/Girder Length,m");
        EXPECT_EQ(d.Text(IDC_GEOM_DECK_GROUP), "Cast-In-Place Deck,mm");
        EXPECT_EQ(d.Text(IDC_GEOM_END_BLOCK_TRANSITION_LABEL), "Transition Length,m");
        EXPECT_EQ(d.Text(IDC_GEOM_GIRDER_LENGTH), "58.8264");  // 193 ft
        EXPECT_EQ(d.Text(IDC_GEOM_PAD_LENGTH), "304.8");       // 12 in
        EXPECT_EQ(d.Text(IDC_GEOM_DECK_THICKNESS), "203.2");   // 8 in
        EXPECT_EQ(d.Text(IDC_GEOM_BEAM_SPACING), "0.51816");
        d.Ok();
    });
    Choose(ID_FILE_SAVE);
    EXPECT_TRUE(ReadFileBytes(path) == bytes) << "confirmed as shown, the design is the same";

    // Example 1 (a girder of one piece, whose stirrups follow a 100-ft girder) in metric units.
    NewDesign();
    Doc()->m_nUnits = kUnitsMetric;
    Main().m_nUnits = kUnitsMetric;
    Geometry([](DialogDriver& d) {
        d.Type(IDC_GEOM_GIRDER_LENGTH, "30.48");
        d.Type(IDC_GEOM_RELEASE_SPAN, "30.48");
        d.Type(IDC_GEOM_DESIGN_SPAN, "30.1752");
        d.Type(IDC_GEOM_DECK_THICKNESS, "190.5");
        d.Ok();
    });
    EXPECT_DOUBLE_EQ(Doc()->m_dGirderLength, 100.0);
    EXPECT_DOUBLE_EQ(Doc()->m_dDesignSpan, 99.0);
    EXPECT_DOUBLE_EQ(Doc()->m_dDeckThickness, 7.5);
    EXPECT_DOUBLE_EQ(Doc()->m_adPadOffsetLeft[1], 0.5);
}

TEST_F(GeometryCommandTest, AMetricDesignsSegmentsComeBackConvertedOnceAndTheRestToTheBit) {
    NewDesign(IDC_SEED_SPLICED);  // 193 ft: 63 + 2 + 63 + 2 + 63
    CKordelDoc& doc = *Doc();
    ASSERT_EQ(doc.m_nSegments, 3);
    // A closure whose metres are not the same feet again to the last bit: 63.3 + 1.7 + 63 + 2 + 63.
    doc.m_adSegments[0][kSegmentLength] = 63.3;
    doc.m_adSegments[0][kSegmentClosure] = 1.7;
    ASSERT_NE(1.7 * kFtToM / kFtToM, 1.7);
    doc.m_nUnits = kUnitsMetric;
    Main().m_nUnits = kUnitsMetric;
    doc.m_bLoadEffectsDirty = 1;
    doc.RunAnalysis();
    const std::vector<std::uint8_t> before = DesignBytes();
    const auto segments = [this](std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog([](DialogDriver& d) {
            d.Click(IDC_GEOM_SEGMENTS);
            d.Ok();
        });
        Geometry(std::move(script));
    };
    segments([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SEGMENT_OVERALL), "58.826");
        d.Ok();
    });
    EXPECT_TRUE(DesignBytes() == before) << "confirmed as shown, the segments are the same";

    // The second closure 3 ft and the last segment 62 ft: 63.3 + 1.7 + 63 + 3 + 62 = 193.
    segments([](DialogDriver& d) {
        auto& dlg = static_cast<CGirderSegementDetailsDlg&>(d.Target());
        dlg.m_grid.SetCellText(2, 2, "0.9144");
        dlg.m_grid.SetCellText(3, 1, "18.8976");
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(doc.m_adSegments[1][kSegmentClosure], 0.9144 / kFtToM) << "converted once";
    EXPECT_EQ(doc.m_adSegments[2][kSegmentLength], 18.8976 / kFtToM) << "converted once";
    EXPECT_EQ(doc.m_adSegments[0][kSegmentLength], 63.3) << "untouched";
    EXPECT_EQ(doc.m_adSegments[0][kSegmentClosure], 1.7) << "untouched";
    EXPECT_EQ(doc.m_adSegments[1][kSegmentLength], 63.0) << "untouched";
}

TEST_F(GeometryCommandTest, ANewSectionResetsThePatternToOneStrandAndKeepingItKeepsThePattern) {
    NewDesign();
    CKordelDoc& doc = *Doc();
    const auto endRows =
        std::vector<StrandPatternRow>(std::begin(doc.m_aEndRows), std::end(doc.m_aEndRows));
    ASSERT_EQ(doc.m_nStrandCount, 36);

    // A section record edited without a new template: the pattern stays.
    ScopedSectionProperties edited([](CGeometryDlg& dlg) {
        dlg.m_section.m_dTorsionConstant = 50000;
        return true;
    });
    Geometry([](DialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(IDC_GEOM_PROPERTIES));
        d.Click(IDC_GEOM_PROPERTIES);
        d.Ok();
    });
    EXPECT_EQ(doc.m_dTorsionConstant, 50000.0);
    EXPECT_TRUE(std::equal(endRows.begin(), endRows.end(), doc.m_aEndRows));
    EXPECT_EQ(doc.m_nStrandCount, 36);

    // Another section: a solid 48 x 36 in block with a template of rows at 3, 5 and 7 in.
    ASSERT_DOUBLE_EQ(doc.m_dOutlineWidth, 42.0) << "PCI BT-72's top flange";
    ScopedSectionProperties replaced([](CGeometryDlg& dlg) {
        SectionModel& s = dlg.m_section;
        s.m_strSectionName = "Box 48";
        s.m_nSectionType = kSectionBoxBeam;
        s.m_nTemplateRowCount = 3;
        for (int r = 0; r < kMaxPatternRows; ++r)
            s.m_adStrandTemplate[r][kTemplateElevation] = r < 3 ? 3.0 + 2.0 * r : 0.0;
        const double block[][2] = {{-24, 0}, {24, 0}, {24, 36}, {-24, 36}, {-24, 0}};
        s.m_nOutlinePointCount = 5;
        std::copy(&block[0][0], &block[0][0] + 10, &s.m_adOutline[0][0]);
        s.m_nVoidPointCount = 0;
        dlg.m_bTemplateChanged = 1;
        return true;
    });
    Geometry([](DialogDriver& d) {
        d.Click(IDC_GEOM_INCLUDE_END_BLOCKS);
        d.Click(IDC_GEOM_PROPERTIES);
        EXPECT_EQ(d.Text(IDC_GEOM_SECTION_NAME), "Box 48");
        EXPECT_FALSE(d.IsVisible(IDC_GEOM_END_BLOCK_WIDTH)) << "an I-girder's only";
        d.Ok();
    });
    EXPECT_EQ(doc.m_strSectionName, "Box 48");
    for (int r = 0; r < kMaxPatternRows; ++r) {
        for (const StrandPatternRow* rows : {doc.m_aEndRows, doc.m_aDrapeRows}) {
            EXPECT_EQ(rows[r][kRowStraightCount], r == 0 ? 1.0 : 0.0) << "row " << r;
            EXPECT_EQ(rows[r][kRowDrapedCount], 0.0) << "row " << r;
            EXPECT_EQ(rows[r][kRowStraightElevation],
                      doc.m_adStrandTemplate[r][kTemplateElevation]);
            EXPECT_EQ(rows[r][kRowDrapedElevation], doc.m_adStrandTemplate[r][kTemplateElevation]);
        }
    }
    EXPECT_EQ(doc.m_nStrandCount, 1);
    EXPECT_EQ(doc.m_dStrandCgEnd, 3.0);
    EXPECT_EQ(doc.m_nStrandGroupCount, 1);
    // The new outline's width and horizontal centroid are worked out again, not kept from the
    // old one.
    EXPECT_DOUBLE_EQ(doc.m_dOutlineWidth, 48.0);
    EXPECT_DOUBLE_EQ(doc.m_dSectionXbar, 24.0);
    // Template rows past the three used are the design's own still.
    EXPECT_NE(doc.m_adStrandTemplate[3][kTemplateElevation], 0.0);
}

// Geometry, Properties...: a section whose properties contradict one another is refused on OK
// with the field named and the focus on the field to mend, as the design file reader refuses
// it; the design stays as it was to the last byte.
TEST_F(GeometryCommandTest, SectionPropertiesRefuseASectionNoShapeCanHave) {
    NewDesign();  // example 1, PCI_BT_72: 72 in high, 767 in2, Ixx 545894 in4, cg 36.6 in
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> typed;
        const char* message;
        int focus;
    };
    const Case cases[] = {
        {"no height",
         {{IDC_SECTION_HEIGHT, "0"}},
         "Height: enter a number greater than 0 and at most 1000 in.",
         IDC_SECTION_HEIGHT},
        {"the centroid above the top",
         {{IDC_SECTION_CG, "100"}},
         "cg: enter a number greater than 0 and less than 72 in.",
         IDC_SECTION_CG},
        {"the centroid above a lowered top",
         {{IDC_SECTION_HEIGHT, "30"}},
         "cg: enter a number greater than 0 and less than 30 in.",
         IDC_SECTION_CG},
        {"no area",
         {{IDC_SECTION_AREA, "0"}},
         "Area: enter a number greater than 0 and at most 1000000 in2.",
         IDC_SECTION_AREA},
        {"an area of 0.001 in2",
         {{IDC_SECTION_AREA, "0.001"}},
         "Ixx of 545894 in4 is more than an area of 0.001 in2 with its cg 36.6 in above the "
         "bottom of a section 72 in high can have: at most 1.29564 in4.",
         IDC_SECTION_IXX},
        {"Ixx of 1 in4",
         {{IDC_SECTION_IXX, "1"}},
         "Ixx of 1 in4 is less than an area of 767 in2 in a section 42 in wide can have: at "
         "least 21316 in4.",
         IDC_SECTION_IXX},
        {"a flange thicker than the girder",
         {{IDC_SECTION_TOP_FLANGE_THICKNESS, "80"}},
         "Top flange thickness: enter a number between 0 and 72 in.",
         IDC_SECTION_TOP_FLANGE_THICKNESS},
        {"a flange wider than the girder",
         {{IDC_SECTION_BOTTOM_FLANGE_WIDTH, "60"}},
         "The bottom flange width of 60 in is more than the width of the section outline, 42 "
         "in.",
         IDC_SECTION_BOTTOM_FLANGE_WIDTH},
        {"a number in exponent form",
         {{IDC_SECTION_IXX, "5.5e5"}},
         "Ixx: enter a plain number (digits with at most one point) greater than 0 and at most "
         "1000000000 in4.",
         IDC_SECTION_IXX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> before = DesignBytes();
        host.ClearMessages();
        toolkit.QueueDialog([](DialogDriver& d) {
            EXPECT_TRUE(d.Click(IDC_GEOM_PROPERTIES));
            d.Cancel();
        });
        toolkit.QueueDialog([&c](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), "Section Properties");
            for (const auto& [id, text] : c.typed) d.Type(id, text);
            d.Ok();
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), c.focus);
            for (const auto& [id, text] : c.typed) EXPECT_EQ(d.Text(id), text) << "as typed";
            d.Cancel();
        });
        ASSERT_TRUE(Choose(ID_INPUT_GEOMETRY));
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(DesignBytes() == before) << "the design unchanged";
    }

    // A metric design's ranges and reasons in metres.
    Doc()->m_nUnits = kUnitsMetric;
    ExpectRefused(ID_INPUT_GEOMETRY,
                  {"a metric centroid above the top", IDC_SECTION_CG, "2",
                   "cg: enter a number greater than 0 and less than 1.8288 m."},
                  IDC_GEOM_PROPERTIES);
}

// A section lowered below its strand template is sent back: the template's rows stay within
// the height the file reader holds them to.
TEST_F(GeometryCommandTest, SectionPropertiesKeepTheTemplateWithinTheHeight) {
    NewDesign();
    ExpectRefused(ID_INPUT_GEOMETRY,
                  {"a girder lowered below its template", IDC_SECTION_HEIGHT, "66",
                   "Template row 34 lies at 68 in, outside the section height of 66 in: a row "
                   "lies between 0 and 66 in."},
                  IDC_GEOM_PROPERTIES);
}

TEST_F(GeometryCommandTest, ADeckedBulbTeeTakesNoCastInPlaceDeck) {
    NewDesign();
    ScopedSectionProperties dbt([](CGeometryDlg& dlg) {
        dlg.m_section.m_nSectionType = kSectionDeckedBulbTee;
        return true;
    });
    Geometry([](DialogDriver& d) {
        d.Click(IDC_GEOM_PROPERTIES);
        EXPECT_TRUE(d.IsChecked(IDC_GEOM_NON_COMPOSITE));
        EXPECT_FALSE(d.IsEnabled(IDC_GEOM_COMPOSITE));
        EXPECT_FALSE(d.IsEnabled(IDC_GEOM_NON_COMPOSITE));
        EXPECT_FALSE(d.IsEnabled(IDC_GEOM_INCLUDE_END_BLOCKS));
        EXPECT_EQ(d.Text(IDC_GEOM_DECK_THICKNESS), "0");
        EXPECT_EQ(d.Selection(IDC_GEOM_SUPERSTRUCTURE), 6) << "LRFD(j) T-Beam non-comp";
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_bCompositeDeck, 0);
    EXPECT_EQ(Doc()->m_dDeckThickness, 0.0);
    EXPECT_EQ(Doc()->m_nSectionType, kSectionDeckedBulbTee);

    // What the deck edit takes for a decked bulb-tee is not handed back.
    Geometry([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_GEOM_DECK_THICKNESS), "0");
        EXPECT_FALSE(d.IsEnabled(IDC_GEOM_COMPOSITE));
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_dDeckThickness, 0.0);
}

TEST_F(GeometryCommandTest, TheSectionsFilletOptionsStayWithTheDesignsSection) {
    NewDesign();
    // Properties... -> Generate New...: curved web fillets ticked, then OK all the way.
    Geometry([this](DialogDriver& d) {
        toolkit.QueueDialog([this](DialogDriver& properties) {
            toolkit.QueueDialog([](DialogDriver& generator) {
                EXPECT_FALSE(generator.IsChecked(IDC_GEN_WEB_FILLETS));
                EXPECT_TRUE(generator.Click(IDC_GEN_WEB_FILLETS));
                generator.Ok();
            });
            EXPECT_TRUE(properties.Click(IDC_SECTION_GENERATE));
            properties.Ok();
        });
        EXPECT_TRUE(d.Click(IDC_GEOM_PROPERTIES));
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_bCurvedWebFillets, 1);
    EXPECT_EQ(Doc()->m_bCurvedFlangeFillets, 0);

    // Properties... again: the generator shows the option ticked, and "Save" writes it into
    // the section file.
    const std::string path = temp / "fillets.ksl";
    bool ticked = false;
    Geometry([&](DialogDriver& d) {
        toolkit.QueueDialog([&](DialogDriver& properties) {
            toolkit.QueueDialog([&](DialogDriver& generator) {
                ticked = generator.IsChecked(IDC_GEN_WEB_FILLETS);
                generator.Cancel();
            });
            EXPECT_TRUE(properties.Click(IDC_SECTION_GENERATE));
            host.QueueFileName(path);
            EXPECT_TRUE(properties.Click(IDC_SECTION_SAVE));
            properties.Cancel();
        });
        EXPECT_TRUE(d.Click(IDC_GEOM_PROPERTIES));
        d.Cancel();
    });
    EXPECT_TRUE(ticked) << "the generator opens with the design's section's option";
    CSectionLibDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(path));
    EXPECT_EQ(saved.m_bCurvedWebFillets, 1);
    EXPECT_EQ(saved.m_bCurvedFlangeFillets, 0);
}

TEST_F(GeometryCommandTest, AGeneratedSectionTakesTheNameTypedOverTheOneItReplaced) {
    // The generator makes a shape, not a name: after its OK the old name ("PCI_BT_72", example
    // 1's girder) waits, selected, in the Name field of Section Properties, to be typed over.
    NewDesign();
    const std::string old = Doc()->m_strSectionName;  // "PCI_BT_72 "
    ASSERT_EQ(old.rfind("PCI_BT_72", 0), 0u);
    Geometry([&](DialogDriver& d) {
        toolkit.QueueDialog([&](DialogDriver& properties) {
            toolkit.QueueDialog([](DialogDriver& generator) {
                EXPECT_TRUE(generator.Choose(IDC_GEN_TYPE, "Voided/solid slab"));
                generator.Ok();
            });
            EXPECT_TRUE(properties.Click(IDC_SECTION_GENERATE));
            EXPECT_EQ(properties.FocusId(), IDC_SECTION_NAME);
            EXPECT_EQ(properties.Text(IDC_SECTION_NAME), old);
            EXPECT_TRUE(properties.Type(IDC_SECTION_NAME, "Voided slab 36"));
            properties.Ok();
        });
        EXPECT_TRUE(d.Click(IDC_GEOM_PROPERTIES));
        d.Ok();
    });
    EXPECT_EQ(Doc()->m_nSectionType, SectionTypeOfGenerator(kGenSlab));
    EXPECT_EQ(Doc()->m_strSectionName, "Voided slab 36");
    const std::vector<std::string>& report = Doc()->Report();
    EXPECT_NE(std::find_if(report.begin(), report.end(),
                           [](const std::string& line) {
                               return line.rfind("Name    : Voided slab 36", 0) == 0;
                           }),
              report.end())
        << "the report's name line";
}

TEST_F(GeometryCommandTest, PropertiesOpensTheSectionDialogWhoseTemplateButtonOpensTheTemplate) {
    NewDesign();
    const int strands = Doc()->m_nStrandCount;
    ASSERT_GT(strands, 1);
    ASSERT_TRUE(GeometrySectionPropertiesOpener());
    // Each case: what is done in the strand template dialog, and the strands after Geometry's
    // OK. A template changed and confirmed is a new one: the pattern starts again from one
    // strand; one confirmed as it was keeps the pattern.
    struct Case {
        const char* what;
        std::function<void(DialogDriver&)> close;
        int strands;
    };
    const Case cases[] = {
        {"cancelled", [](DialogDriver& d) { d.Cancel(); }, strands},
        {"confirmed as it was", [](DialogDriver& d) { d.Ok(); }, strands},
        {"a row added and confirmed",
         [](DialogDriver& d) {
             EXPECT_TRUE(d.Spin(IDC_TEMPLATE_ROWS_SPIN, true));
             d.Ok();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> captions;
        toolkit.QueueDialog([](DialogDriver& d) {
            EXPECT_TRUE(d.IsEnabled(IDC_GEOM_PROPERTIES));
            EXPECT_TRUE(d.Click(IDC_GEOM_PROPERTIES));
            d.Ok();
        });
        toolkit.QueueDialog([&](DialogDriver& d) {
            captions.push_back(d.Caption());
            EXPECT_TRUE(d.Click(IDC_SECTION_TEMPLATE));
            d.Ok();
        });
        toolkit.QueueDialog([&](DialogDriver& d) {
            captions.push_back(d.Caption());
            c.close(d);
        });
        ASSERT_TRUE(Choose(ID_INPUT_GEOMETRY));
        EXPECT_EQ(captions, (std::vector<std::string>{"Section Properties", "Strand Template"}));
        EXPECT_EQ(Doc()->m_nStrandCount, c.strands);
    }
}

// Example 1 as the report was filed: a 106-ft girder made 121 ft long on a 120-ft span had the
// stirrups of the 106-ft girder, none over its last 15 ft. Every example's girder made longer
// or shorter: the stirrups reach both ends of the new girder, as does what else lies along it,
// and Transverse Rebar shows the pattern and confirms it as it is.
TEST_F(GeometryCommandTest, WhatLiesAlongTheGirderFollowsItsNewLength) {
    struct Case {
        const char* what;
        int seed;
        const char *girder, *release, *span;  // typed, ft
        std::vector<const char*> segments;    // typed into Segments..., ft
    };
    const Case cases[] = {
        {"example 1, 106 to 121 ft", IDC_SEED_SIMPLE_SPAN, "121", "121", "120", {}},
        {"example 1, 106 to 81 ft", IDC_SEED_SIMPLE_SPAN, "81", "81", "80", {}},
        {"example 2, 96 to 110 ft", IDC_SEED_ADJACENT_BOX, "110", "110", "109", {}},
        {"example 3, span 1's girder 106 to 102 ft", IDC_SEED_CONTINUOUS, "102", "102", "101", {}},
        // Three segments of 53 ft with closures of 2 ft make the 163-ft girder.
        {"example 4, 193 to 163 ft", IDC_SEED_SPLICED, "163", "163", "162", {"53", "53", "53"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (Doc()) Doc()->SetModifiedFlag(false);
        NewDesign(c.seed);
        CKordelDoc& doc = *Doc();
        ASSERT_FALSE(doc.IsModified()) << "a new design";
        const auto before = std::make_unique<DesignInputs>(doc);
        host.ClearMessages();
        toolkit.QueueDialog([&c](DialogDriver& d) {
            d.Type(IDC_GEOM_GIRDER_LENGTH, c.girder);
            d.Type(IDC_GEOM_RELEASE_SPAN, c.release);
            d.Type(IDC_GEOM_DESIGN_SPAN, c.span);
            if (!c.segments.empty()) {
                EXPECT_TRUE(d.Click(IDC_GEOM_SEGMENTS));
            }
            d.Ok();
            EXPECT_TRUE(d.Ended());
        });
        if (!c.segments.empty()) {
            toolkit.QueueDialog([&c](DialogDriver& d) {
                auto& dlg = static_cast<CGirderSegementDetailsDlg&>(d.Target());
                for (std::size_t i = 0; i < c.segments.size(); ++i)
                    dlg.m_grid.SetCellText(static_cast<int>(i) + 1, 1, c.segments[i]);
                d.Ok();
                EXPECT_TRUE(d.Ended());
            });
        }
        ASSERT_TRUE(Choose(ID_INPUT_GEOMETRY));
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        const double G = std::atof(c.girder), dG = G - before->m_dGirderLength;  // ft
        ASSERT_EQ(doc.m_dGirderLength, G);
        ExpectStirrupsOnTheWholeGirder(doc, *before, before->m_dGirderLength);

        // The bars keep their distance from the nearer end (example 3's deck bars from 0 to
        // 109 ft, 3 ft beyond the right end), debonding and the handling supports theirs from the
        // ends, the tendons run from end to end.
        for (int r = 0; r < doc.m_nDeckRebarRowCount; ++r) {
            EXPECT_EQ(doc.m_adDeckRebarRows[r][kRebarRowStart],
                      before->m_adDeckRebarRows[r][kRebarRowStart]);
            EXPECT_EQ(doc.m_adDeckRebarRows[r][kRebarRowEnd],
                      before->m_adDeckRebarRows[r][kRebarRowEnd] + dG);
        }
        for (int g = 0; g < doc.m_nStrandGroupCount; ++g)
            EXPECT_EQ(doc.m_aStrandGroup[g][kGroupDebondEnd],
                      before->m_aStrandGroup[g][kGroupDebondEnd]);
        EXPECT_EQ(doc.m_dLiftSupportLeft, before->m_dLiftSupportLeft);
        EXPECT_EQ(doc.m_dShipSupportRight, before->m_dShipSupportRight);
        for (int t = 0; t < doc.m_nTendonCount; ++t) {
            EXPECT_EQ(doc.m_aTendons[t].m_adProfile[kProfileStart][kProfileX], 0.0);
            EXPECT_EQ(doc.m_aTendons[t].m_adProfile[kProfileVertex][kProfileX], G / 2.0);
            EXPECT_EQ(doc.m_aTendons[t].m_adProfile[kProfileEnd][kProfileX], G);
        }
        // A continuous chain's span 1 holds the new girder, on its bearings 0.5 ft from its ends.
        if (doc.m_bContinuous) {
            EXPECT_EQ(doc.m_adSpanGirderLength[1], G);
            EXPECT_EQ(doc.m_adPadOffsetLeft[1], 0.5);
            EXPECT_EQ(doc.m_adPadOffsetRight[1], 0.5);
            EXPECT_EQ(doc.m_adSpanLength[1], before->m_adSpanLength[1]);
        }

        // Transverse Rebar shows the symmetric pattern on the new half length, and its OK with
        // nothing edited keeps it.
        const std::vector<std::uint8_t> fitted = DesignBytes();
        toolkit.QueueDialog([G](DialogDriver& d) {
            EXPECT_TRUE(d.IsChecked(IDC_TRANSVERSE_SYMMETRIC));
            EXPECT_EQ(d.Text(IDC_TRANSVERSE_LENGTH),
                      Format("Girder Half Length is:%7.2f ft", G / 2));
            d.Ok();
        });
        ASSERT_TRUE(Choose(ID_INPUT_REBAR_TRANSVERSE));
        EXPECT_TRUE(DesignBytes() == fitted);
    }
}

// A girder length that what lies along the girder cannot follow is refused on OK, naming what
// cannot follow (or the rule between fields it would break); the dialog stays open with the
// entries as typed, and the design is as it was to the last byte.
TEST_F(GeometryCommandTest, OkRefusesAGirderLengthWhatLiesAlongItCannotFollow) {
    const auto lengths = [](const char* release, const char* span) {
        return [release, span](DialogDriver& d) {
            d.Type(IDC_GEOM_RELEASE_SPAN, release);
            d.Type(IDC_GEOM_DESIGN_SPAN, span);
        };
    };
    struct Case {
        int seed;
        std::function<void(CKordelDoc&)> prepare;
        Refusal refusal;
    };
    const Case cases[] = {
        {IDC_SEED_SIMPLE_SPAN,
         {},
         {"example 1, 30 ft", IDC_GEOM_GIRDER_LENGTH, "30",
          "The girder cannot be made 30.00 ft long on a design span of 29.00 ft:\n\n"
          "The stirrup zones could not follow the new length: the 30.00-ft girder is too short "
          "for the zones kept from its ends (44.00 ft).",
          lengths("30", "29")}},
        // A girder bar row about mid-length, and the drape point 45 ft from the bearing.
        {IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) {
             d.m_nGirderRebarRowCount = 1;
             d.m_adGirderRebarRows[0][kRebarRowBars] = 2;
             d.m_adGirderRebarRows[0][kRebarRowBarSize] = 5;
             d.m_adGirderRebarRows[0][kRebarRowElevation] = 4;
             d.m_adGirderRebarRows[0][kRebarRowStart] = 50;
             d.m_adGirderRebarRows[0][kRebarRowEnd] = 56;
             d.m_nDrapePointMode = kDrapeByDistance;
             d.m_dDrapePointDistance = 45;
         },
         {"example 1 with a bar row and a drape point by distance, 81 ft", IDC_GEOM_GIRDER_LENGTH,
          "81",
          "The girder cannot be made 81.00 ft long on a design span of 80.00 ft:\n\n"
          "Rebar row 1 of the girder (50.00 ft to 56.00 ft) could not follow the new length: "
          "its ends, each kept from the nearer girder end, would cross or leave the 81.00-ft "
          "girder.\n\n"
          "The drape point at 45.00 ft from the bearing could not follow the new length: it lies "
          "beyond mid-span of the 80.00-ft span.",
          lengths("81", "80")}},
        // The same in metres: 30 ft is 9.144 m, 44 ft 13.411 m.
        {IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) { d.m_nUnits = kUnitsMetric; },
         {"example 1 in metric units, 9.144 m", IDC_GEOM_GIRDER_LENGTH, "9.144",
          "The girder cannot be made 9.144 m long on a design span of 8.839 m:\n\n"
          "The stirrup zones could not follow the new length: the 9.144-m girder is too short "
          "for the zones kept from its ends (13.411 m).",
          lengths("9.144", "8.8392")}},
        {IDC_SEED_SPLICED,
         {},
         {"example 4, 163 ft on its 193-ft segments", IDC_GEOM_GIRDER_LENGTH, "163",
          "The girder cannot be made 163.00 ft long on a design span of 162.00 ft:\n\n"
          "Sum of segment lengths and closure pours must equal overall girder length: they sum "
          "to 193 ft and the girder is 163 ft long.",
          lengths("163", "162")}},
        {IDC_SEED_CONTINUOUS,
         {},
         {"example 3, a 121-ft girder in span 1 of 106 ft", IDC_GEOM_GIRDER_LENGTH, "121",
          "Span 1: the girder of 121 ft bears 14 ft beyond the span's right support line: with "
          "its offset and bearings it is at most 107 ft long in a span of 106 ft.",
          lengths("121", "120")}},
    };
    for (const Case& c : cases) {
        if (Doc()) Doc()->SetModifiedFlag(false);
        NewDesign(c.seed);
        ASSERT_FALSE(Doc()->IsModified()) << "a new design";
        if (c.prepare) {
            c.prepare(*Doc());
            Doc()->RunAnalysis();
        }
        ExpectRefused(ID_INPUT_GEOMETRY, c.refusal);
    }
}

// Return presses OK with the focus still in the field typed last, a click on OK takes the focus
// from it first: either way a bad entry is refused alike, and the design takes what follows from
// the field (the overhang from a new spacing, the lanes from a new width) alike.
TEST_F(GeometryCommandTest, ReturnAndOkFinishOnTheSameDesign) {
    struct Entry {
        int field;
        const char* value;
    };
    // Example 1: a 42 ft bridge on five beams, 9 ft apart, with overhangs of 3 ft.
    const std::vector<Entry> cases[] = {
        {{IDC_GEOM_BEAM_SPACING, "8"}},                                  // overhangs of 5 ft
        {{IDC_GEOM_OVERHANG, "4"}},                                      // spacing 8.5 ft
        {{IDC_GEOM_BRIDGE_WIDTH, "50"}, {IDC_GEOM_BEAM_SPACING, "11"}},  // 4 lanes, overhangs 3
    };
    for (const std::vector<Entry>& entries : cases) {
        SCOPED_TRACE(entries.back().value);
        std::string saved[2];
        std::vector<std::string> shown[2];
        for (const bool byReturn : {false, true}) {
            NewDesign();
            host.ClearMessages();
            Geometry([&](DialogDriver& d) {
                const auto finish = [&] {
                    if (byReturn)
                        d.PressKey(platform::ui::kKeyReturn);
                    else
                        d.Ok();
                };
                d.Type(IDC_GEOM_LANES, "0");
                finish();
                EXPECT_FALSE(d.Ended()) << "no lanes";
                d.Type(IDC_GEOM_LANES, "3");
                for (const Entry& e : entries) d.Type(e.field, e.value);
                finish();
                EXPECT_TRUE(d.Ended());
                if (!d.Ended()) d.Cancel();
            });
            shown[byReturn] = Messages();
            saved[byReturn] = ReadFileBytes(SaveAs("finished.kdx"));
        }
        EXPECT_EQ(shown[0], shown[1]);
        EXPECT_TRUE(saved[0] == saved[1]) << "the same design by Return as by OK";
    }
}

}  // namespace
}  // namespace kordel::test
