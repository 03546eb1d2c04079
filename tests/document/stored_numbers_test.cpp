// Every number the design file stores is in one class (document/stored_numbers.h): the layout walk
// of a design whose counted lists hold entries (the filled design) and of the four examples passes
// no number the inventory leaves without a class, and the inventory states no number twice. That
// nothing reads a number out of use, a derived value or a result is held by
// tests/document/fields_in_use_test.cpp; here a table of files that used to open and report plainly
// wrong numbers, each refused in one line by the reader and the save, or opened with the report of
// the design it stands for, saved and opened again with that report.
#include "document/stored_numbers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "document/agreement_rules.h"
#include "document/design_file.h"
#include "document/design_layout.h"
#include "document/filled_design.h"
#include "engine/checks/load_tables.h"
#include "report/load_table_text.h"
#include "test_support.h"

namespace kordel::test {
namespace {

class StoredNumbersTest : public EngineTest {};

TEST_F(StoredNumbersTest, EveryNumberTheLayoutWalkPassesHasOneClass) {
    auto filled = NewDoc();
    FillDesign(*filled);
    std::vector<std::pair<std::string, std::unique_ptr<CKordelDoc>>> designs;
    designs.emplace_back("the filled design", std::move(filled));
    for (int n = SeedSimpleSpan; n <= SeedSpliced; ++n)
        designs.emplace_back("example " + std::to_string(n), Example(n));
    for (const auto& [name, doc] : designs) {
        SCOPED_TRACE(name);
        const auto base = reinterpret_cast<const char*>(doc.get());
        std::map<const void*, const StoredNumber*> classes;
        const std::vector<StoredNumber> numbers = StoredNumbers(*doc);
        for (const StoredNumber& n : numbers) {
            const auto [at, added] = classes.emplace(n.member, &n);
            EXPECT_TRUE(added) << "stored_numbers.cpp:" << n.line << " classes the member at +"
                               << static_cast<const char*>(n.member) - base
                               << " that stored_numbers.cpp:" << at->second->line
                               << " classes already";
            // A derived value says how it is worked out, a result which stage writes it.
            EXPECT_EQ(n.how == nullptr, n.kind == StoredClass::Input)
                << "stored_numbers.cpp:" << n.line;
        }
        int field = 0, numbersPassed = 0;
        for (const design_file::LayoutField& f :
             design_file::DescribeLayout(*doc, kDesignFileVersion)) {
            ++field;
            if (f.type == design_file::FieldType::String || f.member == nullptr) continue;
            ++numbersPassed;
            EXPECT_TRUE(classes.count(f.member))
                << "field " << field << " of the layout (gate " << f.gate << "), the member at +"
                << static_cast<const char*>(f.member) - base << " of the document, has no class";
        }
        EXPECT_GT(numbersPassed, 1000);
    }
}

using Lines = std::vector<std::string>;

/// A file holding a number that nothing may read, or that the rules refuse: the design it is made
/// from (an example with `choices` made), the members the file then holds (`held`, written
/// without a save's checks), and either the design whose report it must give (the example with
/// `choices` and `meant`) or the start of its refusal.
struct FileCase {
    const char* name;
    int example;  ///< 0: the constructor's design
    void (*choices)(CKordelDoc&);
    void (*held)(CKordelDoc&);
    void (*meant)(CKordelDoc&);  ///< nullptr: the file is refused
    const char* refusal = nullptr;
    bool tools = false;  ///< the strand design and the load tables are held to the meant design
};

void NoChange(CKordelDoc&) {}

const FileCase kFileCases[] = {
    // Loads sets the combination to "governing" while a vehicle is left out.
    {"vehicle combination 1 while vehicle 2 is left out", SeedSimpleSpan,
     [](CKordelDoc& d) { d.m_recVehicle2.m_bIncluded = 0; },
     [](CKordelDoc& d) { d.m_nVehicleCombineMode = kCombineOverload; },
     [](CKordelDoc& d) { d.m_nVehicleCombineMode = kCombineGoverning; }, nullptr, true},
    {"current span 0 of a simple span", SeedSimpleSpan, NoChange,
     [](CKordelDoc& d) { d.m_nCurrentSpan = 0; }, NoChange},
    {"current span 0 of a continuous chain", SeedContinuous, NoChange,
     [](CKordelDoc& d) { d.m_nCurrentSpan = 0; }, nullptr,
     "The girder designed lies in span 0 of a chain of 3 spans: it must lie in one of them, "
     "span 1 to 3."},
    {"a stirrup zone ending apart from its gap, spaces and spacing", SeedContinuous, NoChange,
     [](CKordelDoc& d) { d.m_adStirrupZones[1][kZoneEnd] = 30.0; }, NoChange},
    {"a stirrup zone with one space ending apart from it", SeedSimpleSpan, NoChange,
     [](CKordelDoc& d) {
         d.m_adStirrupZones[1][kZoneSpaces] = 1;
         d.m_adStirrupZones[1][kZoneEnd] = 21.65;  // where its 20 spaces ended
     },
     [](CKordelDoc& d) {
         d.m_adStirrupZones[1][kZoneSpaces] = 1;
         d.m_adStirrupZones[1][kZoneEnd] = 2.65;
     }},
    {"a zone of steel area ending apart from its length", SeedSimpleSpan, StirrupsAsSteelAreas,
     [](CKordelDoc& d) { d.m_adStirrupZones[1][kZoneEnd] += 6.0; }, NoChange},
    {"a symmetric pattern's right half apart from its left half", SeedSimpleSpan, NoChange,
     [](CKordelDoc& d) { d.m_adStirrupZones[4][kZoneSpaces] = 2; }, NoChange},
    // Project Settings on example 4: its tendons are kept, out of use.
    {"tendons of a girder pretensioned only", SeedSpliced,
     [](CKordelDoc& d) { d.m_nPrestressType = kPretensionOnly; }, NoChange,
     [](CKordelDoc& d) { d.m_nTendonCount = 0; }},
    {"a deck bar row's stored area", SeedContinuous, NoChange,
     [](CKordelDoc& d) { d.m_adDeckRebarRows[0][kRebarRowArea] = 20.0; }, NoChange},
    {"deck bar rows of a girder without a composite deck", SeedContinuous,
     [](CKordelDoc& d) { d.m_bCompositeDeck = 0; }, NoChange,
     [](CKordelDoc& d) {
         d.m_nDeckRebarRowCount = 0;
         d.m_nDeckBarCount = 0;
     }},
    {"a pattern row beyond the template's rows", SeedSimpleSpan, NoChange,
     [](CKordelDoc& d) {
         const int r = d.m_nTemplateRowCount;
         d.m_aEndRows[r][kRowDrapedCount] = 1;
         d.m_aDrapeRows[r][kRowDrapedCount] = 1;
     },
     NoChange},
    {"restraint moments asked of a simple span", SeedSimpleSpan, NoChange,
     [](CKordelDoc& d) { d.m_bComputeRestraintMoments = 1; }, NoChange},
    {"the deck concrete of a girder without a composite deck", SeedAdjacentBox, NoChange,
     [](CKordelDoc& d) { d.m_nDeckConcreteType = kConcreteAllLightweight; }, NoChange},
    {"the constructor's design", 0, NoChange, NoChange, nullptr, kNothingEntered},
};

Lines LongReport(CKordelDoc& doc) {
    doc.SetReportForm(kReportLongForm);
    Lines lines = doc.Report();
    doc.SetReportForm(kReportShortForm);
    const Lines& shortForm = doc.Report();
    lines.insert(lines.end(), shortForm.begin(), shortForm.end());
    return lines;
}

/// The first line where `now` differs from `was`, for a failure message.
std::string FirstDifference(const Lines& was, const Lines& now) {
    for (std::size_t i = 0; i < std::max(was.size(), now.size()); ++i) {
        const std::string a = i < was.size() ? was[i] : "(none)";
        const std::string b = i < now.size() ? now[i] : "(none)";
        if (a != b)
            return "line " + std::to_string(i + 1) + " was \"" + a + "\", now \"" + b + "\"";
    }
    return "";
}

class FileCasesTest : public EngineTest {
  protected:
    /// The design `c` starts from, in `units`, analysed.
    std::unique_ptr<CKordelDoc> Start(const FileCase& c, int units) {
        if (c.example == 0) return NewDoc();
        return Example(c.example, units, c.choices);
    }

    /// `bytes` opened into a fresh document and analysed; nullptr with the refusal.
    std::unique_ptr<CKordelDoc> Open(const std::vector<std::uint8_t>& bytes, std::string& refusal) {
        auto doc = NewDoc();
        try {
            platform::Archive ar(bytes);
            doc->Serialize(ar);
        } catch (const platform::ArchiveError& e) {
            refusal = e.what();
            return nullptr;
        }
        doc->RunAnalysis();
        return doc;
    }

    /// The strand design's messages and report, then the load tables of two spans.
    std::string Tools(CKordelDoc& doc) {
        LoadTableRequest request = LoadTableRequestOf(doc);
        request.spanMin = doc.m_dDesignSpan - 10;
        request.spanMax = doc.m_dDesignSpan;
        request.spanInc = 10;
        for (int s = 2; s < kLoadTableSpacingSlots; ++s) request.spacing[s] = 0;
        std::string text = FormatLoadTablesText(GenerateLoadTables(doc, request));
        host.ClearMessages();
        doc.DesignStrandPattern();
        for (const auto& m : host.Messages()) text += m.text + "\n";
        doc.SetReportForm(kReportLongForm);
        for (const std::string& line : doc.Report()) text += line + "\n";
        return text;
    }
};

TEST_F(FileCasesTest, EachFileIsRefusedInOneLineOrGivesTheReportOfTheDesignItStandsFor) {
    for (const FileCase& c : kFileCases) {
        for (const int units : {kUnitsUS, kUnitsMetric}) {
            if (c.example == 0 && units == kUnitsMetric) continue;  // it has no units
            SCOPED_TRACE(std::string(c.name) + (units == kUnitsMetric ? ", metric" : ", US"));
            auto held = Start(c, units);
            c.held(*held);
            const std::vector<std::uint8_t> file = UncheckedDesignFile(*held);
            std::string refusal;
            auto opened = Open(file, refusal);
            if (c.meant == nullptr) {
                // Refused by the reader and by the save alike, in one line.
                ASSERT_EQ(opened, nullptr);
                EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << refusal;
                EXPECT_EQ(refusal.find('\n'), std::string::npos) << refusal;
                try {
                    Save(*held);
                    ADD_FAILURE() << "the save wrote the design";
                } catch (const platform::ArchiveError& e) {
                    EXPECT_EQ(std::string(e.what()), refusal);
                }
                continue;
            }
            ASSERT_NE(opened, nullptr) << refusal;
            auto meant = Start(c, units);
            c.meant(*meant);
            auto meantOpened = Open(Save(*meant), refusal);
            ASSERT_NE(meantOpened, nullptr) << refusal;
            const Lines report = LongReport(*meantOpened);
            EXPECT_TRUE(LongReport(*opened) == report)
                << FirstDifference(report, LongReport(*opened));
            // What it saves it opens, with the same report.
            auto reopened = Open(Save(*opened), refusal);
            ASSERT_NE(reopened, nullptr) << refusal;
            EXPECT_TRUE(LongReport(*reopened) == report)
                << FirstDifference(report, LongReport(*reopened));
            if (c.tools && units == kUnitsUS) {
                EXPECT_EQ(Tools(*opened), Tools(*meantOpened));
            }
        }
    }
}

// What the cases print where the numbers used to be printed though nothing read them.
TEST_F(FileCasesTest, ANumberOutOfUseOrDerivedIsNotPrinted) {
    const auto longReport = [](CKordelDoc& doc) {
        doc.SetReportForm(kReportLongForm);
        std::string text;
        for (const std::string& line : doc.Report()) text += line + "\n";
        return text;
    };
    // Example 4 pretensioned only: no tendon and no post-tensioning loss.
    auto pretensioned =
        Example(SeedSpliced, kUnitsUS, [](CKordelDoc& d) { d.m_nPrestressType = kPretensionOnly; });
    const std::string ex4 = longReport(*pretensioned);
    EXPECT_NE(ex4.find("Post-Tensioning Pattern: NONE"), std::string::npos);
    EXPECT_EQ(ex4.find("Total Loss @ P/T"), std::string::npos);
    // Example 2 has no composite deck: its deck and overlay concrete have no type.
    auto box = Example(SeedAdjacentBox);
    EXPECT_NE(longReport(*box).find("Type       :   Normal     Normal         --       --\n"),
              std::string::npos);
    // Example 3's deck row takes the area of its twenty #7 bars, 12.00 in2, whatever is stored.
    auto ex3 = Example(SeedContinuous, kUnitsUS,
                       [](CKordelDoc& d) { d.m_adDeckRebarRows[0][kRebarRowArea] = 20.0; });
    EXPECT_NE(longReport(*ex3).find("In Deck: 20      7        4.00         0.00     109.00       "
                                    "12.00 \n"),
              std::string::npos);
}

}  // namespace
}  // namespace kordel::test
