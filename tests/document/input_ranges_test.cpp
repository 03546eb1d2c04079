// The ranges of the input dialogs hold for a design as a whole: every example and every design the
// tools leave lies within them and saves and opens unchanged, in US and metric units; a file
// holding a number no dialog takes (a span of 99,999 ft, an axle of 131,072 kip) is refused
// naming it and its range, and a save of such a design writes nothing; a number in a field the
// design's choices leave unused is not ranged, as the dialog does not range it.
#include "document/input_ranges.h"

#include <cmath>
#include <functional>

#include "document/design_file.h"
#include "document/design_layout.h"
#include "platform/archive.h"
#include "platform/document.h"
#include "platform/file_io.h"
#include "test_support.h"

namespace kordel::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

class InputRangesTest : public EngineTest {
  protected:
    /// Opens `bytes` as a file: the design, or nullptr with the message shown in `message`.
    std::unique_ptr<platform::DocumentManager> Open(const Bytes& bytes, CKordelDoc*& doc,
                                                    std::string& message) {
        const std::string path = temp.Path("design.kdx");
        platform::WriteFileAtomically(path, bytes);
        auto manager =
            std::make_unique<platform::DocumentManager>([] { return CKordelDoc::CreateObject(); });
        host.ClearMessages();
        doc = dynamic_cast<CKordelDoc*>(manager->OpenDocument(path));
        message = host.Messages().empty() ? std::string() : host.Messages().back().text;
        return manager;
    }

    /// `bytes` with the double (or, with `single`, float) at the place of `member` of `doc`
    /// replaced by `value`.
    static Bytes Poked(const CKordelDoc& doc, Bytes bytes, const void* member, double value,
                       bool single = false) {
        const std::size_t offset =
            OffsetOf(design_file::DescribeLayout(doc, kDesignFileVersion), member);
        if (single) {
            Poke(bytes, offset, static_cast<float>(value));
        } else {
            Poke(bytes, offset, value);
        }
        return bytes;
    }

    TempFolder temp;
};

// Every example, as built and as the design tools leave it, US and metric: within every range,
// and its file opens to the same design, which saves to the same bytes.
TEST_F(InputRangesTest, EveryExampleAndWhatTheToolsMakeOfItSavesAndOpensUnchanged) {
    for (int n = SeedSimpleSpan; n <= SeedSpliced; ++n) {
        for (int units : {kUnitsUS, kUnitsMetric}) {
            auto doc = Example(n);
            doc->m_nUnits = units;
            for (int tool = 0; tool < 3; ++tool) {
                SCOPED_TRACE("example " + std::to_string(n) + ", units " + std::to_string(units) +
                             ", tools run " + std::to_string(tool));
                if (tool == 1) doc->DesignStrandPattern();
                if (tool == 2) doc->DesignDebonding();
                EXPECT_EQ(FirstValueOutOfRange(*doc), std::nullopt);
                const Bytes saved = Save(*doc);
                CKordelDoc* opened = nullptr;
                std::string message;
                auto manager = Open(saved, opened, message);
                ASSERT_NE(opened, nullptr) << message;
                EXPECT_EQ(Save(*opened), saved);
            }
        }
    }
}

// Files holding a number within the bounds of its kind but outside the range of the dialog that
// takes it are refused with the value named and its range, and leave no design; the same number
// in a design is not saved.
TEST_F(InputRangesTest, ANumberNoDialogTakesIsRefusedNamingItInAFileAndInASave) {
    using Member = const void* (*)(const CKordelDoc&);
    struct Case {
        int example;
        Member member;
        double value;
        const char* message;  ///< after "Unexpected file format.\n"
        bool single = false;  ///< a float field
    };
    const Case cases[] = {
        // Example 3's chain with a span of 99,999 ft analysed into numbers up to 5.5e10.
        {SeedContinuous, [](const CKordelDoc& d) -> const void* { return &d.m_adSpanLength[1]; },
         99999, "Span 1, span length is 99999 ft: enter a number greater than 0 and at most 1000 ft."},
        {SeedContinuous, [](const CKordelDoc& d) -> const void* { return &d.m_dDesignSpan; }, 99999,
         "Design span is 99999 ft: enter a number greater than 0 and at most 1000 ft."},
        // A vehicle of the design, taken from the library, with an axle no vehicle has.
        {SeedContinuous,
         [](const CKordelDoc& d) -> const void* { return &d.m_recVehicle1.m_aAxles[1].m_dWeight; },
         131072,
         "Vehicle 1, axle 2, axle weight is 131072 kip: enter a number between 0 and 500 kip."},
        {SeedSimpleSpan, [](const CKordelDoc& d) -> const void* { return &d.m_dPullFraction; }, 5,
         "Balance pull fraction is 5: enter a number greater than 0 and at most 0.75."},
        {SeedSimpleSpan, [](const CKordelDoc& d) -> const void* { return &d.m_dBeamFc; }, 0,
         "Beam f'c is 0 ksi: enter a number greater than 0 and at most 100 ksi."},
        {SeedAdjacentBox,
         [](const CKordelDoc& d) -> const void* { return &d.m_adStirrupZones[1][kZoneSpaces]; },
         2.5, "Stirrup zone 2, spaces is 2.5: enter a whole number between 0 and 10000."},
        {SeedSpliced,
         [](const CKordelDoc& d) -> const void* { return &d.m_aTendons[0].m_fDuctDiameter; }, 2000,
         "Tendon 1, duct diameter is 2000 in: enter a number between 0 and 1000 in.", true},
        {SeedSimpleSpan,
         [](const CKordelDoc& d) -> const void* { return &d.m_aStrandGroup[3][kGroupDebondEnd]; },
         1500,
         "Strand group 4, debonded length at the end is 1500 ft: enter a number between 0 and "
         "1000 ft."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto example = Example(c.example);
        const Bytes good = Save(*example);
        CKordelDoc* opened = nullptr;
        std::string message;
        auto manager =
            Open(Poked(*example, good, c.member(*example), c.value, c.single), opened, message);
        EXPECT_EQ(opened, nullptr);
        EXPECT_EQ(message, std::string("Unexpected file format.\n") + c.message);
        EXPECT_EQ(frame.m_bNoDocument, 1);

        // The same number in the design: the save refuses it and leaves the old file.
        const std::string path = temp.Path("saved.kdx");
        platform::WriteFileAtomically(path, good);
        if (c.single) {
            *static_cast<float*>(const_cast<void*>(c.member(*example))) =
                static_cast<float>(c.value);
        } else {
            *static_cast<double*>(const_cast<void*>(c.member(*example))) = c.value;
        }
        host.ClearMessages();
        EXPECT_FALSE(example->DoSave(path));
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, std::string("Failed to save document. ") + c.message);
        EXPECT_EQ(platform::ReadWholeFile(path), good);
    }
}

// The highest pull is the strand's own (AASHTO LRFD Table 5.9.3-1): a file pulling stress-relieved
// strand beyond 0.70 fpu is refused, the same pull of low-relaxation strand opens.
TEST_F(InputRangesTest, AStressRelievedStrandIsPulledToAtMostSeventyPercentOfFpuInAFile) {
    for (int kind : {kStrandLowRelaxation, kStrandStressRelieved}) {
        SCOPED_TRACE(kind);
        auto example = Example(SeedSimpleSpan);
        example->m_nStrandKind = kind;
        example->m_dTopPullFraction = example->m_dPullFraction = 0.7;
        for (StrandGroup& g : example->m_aStrandGroup) g[kGroupPullFraction] = 0.7;
        EXPECT_EQ(FirstValueOutOfRange(*example), std::nullopt) << "0.70 fpu: either strand";
        const Bytes good = Save(*example);
        for (const void* member :
             {static_cast<const void*>(&example->m_dPullFraction),
              static_cast<const void*>(&example->m_aStrandGroup[2][kGroupPullFraction])}) {
            CKordelDoc* opened = nullptr;
            std::string message;
            auto manager = Open(Poked(*example, good, member, 0.72), opened, message);
            if (kind == kStrandLowRelaxation) {
                EXPECT_NE(opened, nullptr) << message;
                continue;
            }
            EXPECT_EQ(opened, nullptr);
            EXPECT_EQ(message,
                      std::string("Unexpected file format.\n") +
                          (member == &example->m_dPullFraction
                               ? "Balance pull fraction is 0.72: enter a number greater than 0 "
                                 "and at most 0.7."
                               : "Strand group 3, pull fraction is 0.72: enter a number between "
                                 "0 and 0.7."));
        }
    }
}

// A field the design's choices leave disabled passes what it holds in the dialog; a file may hold
// anything there too. Once the choice enables it, its range holds.
TEST_F(InputRangesTest, AFieldTheChoicesLeaveUnusedIsNotRanged) {
    struct Case {
        const char* what;
        std::function<void(CKordelDoc&)> unused;  ///< a value outside its range, unused
        std::function<void(CKordelDoc&)> use;     ///< the choice that brings it into use
        const char* message;
    };
    const Case cases[] = {
        {"an effective width while the code's is taken",
         [](CKordelDoc& d) { d.m_dUserEffWidth = 0; },
         [](CKordelDoc& d) { d.m_nEffWidthMethod = kEffWidthUser; },
         "User-specified effective width is 0 in: enter a number greater than 0 and at most 1000 "
         "in."},
        {"a load factor while the code's factors are taken",
         [](CKordelDoc& d) { d.m_dStrengthIDeadLoadFactor = -1; },
         [](CKordelDoc& d) { d.m_bAutoFactors = 0; },
         "Strength I DC factor is -1: enter a number between 0 and 5."},
        {"a jacking force while the strands are a pattern",
         [](CKordelDoc& d) { d.m_dPForceJacking = 0; },
         [](CKordelDoc& d) {
             d.m_nPretensionEntryMode = kEntryPrestressForce;
             d.m_dPForceCgEnd = d.m_dPForceCgMid = 10;
         },
         "Pjack is 0 kip: enter a number greater than 0 and at most 1000000 kip."},
        {"a girder segment of no length in a girder of one piece",
         [](CKordelDoc& d) { d.m_adSegments[0][kSegmentLength] = 0; },
         [](CKordelDoc& d) { d.m_nSegments = 2; },
         "Segment 1 length is 0 ft: enter a number greater than 0 and at most 1000 ft."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = Example(SeedSimpleSpan);
        c.unused(*doc);
        EXPECT_EQ(FirstValueOutOfRange(*doc), std::nullopt);
        CKordelDoc* opened = nullptr;
        std::string message;
        auto manager = Open(Save(*doc), opened, message);
        EXPECT_NE(opened, nullptr) << message;
        c.use(*doc);
        EXPECT_EQ(FirstValueOutOfRange(*doc), c.message);
    }
}

}  // namespace
}  // namespace kordel::test
