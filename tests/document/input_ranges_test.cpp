// The ranges of the input dialogs hold for a design as a whole: every example and every design the
// tools leave lies within them and saves and opens unchanged, in US and metric units; a file
// holding a number no dialog takes (a span of 99,999 ft, an axle of 131,072 kip) is refused
// naming it and its range, and a save of such a design writes nothing; a number in a field the
// design's choices leave unused is not ranged, as the dialog does not range it.
#include "document/input_ranges.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "document/design_file.h"
#include "document/design_layout.h"
#include "document/field_declarations.h"
#include "document/filled_design.h"
#include "document/printed_refusal.h"
#include "document/screen_ways.h"
#include "engine/checks/debond_design.h"
#include "engine/checks/mark_list_checks.h"
#include "platform/archive.h"
#include "platform/document.h"
#include "platform/file_io.h"
#include "platform/text_format.h"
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

    /// `bytes` read into `reader` as Open reads a file into its document: the message a refusal
    /// shows, or an empty text when the design was taken. A refused file leaves `reader` as it
    /// was, so one document reads a whole sweep of them where a fresh one each time only adds
    /// the making of it.
    static std::string Refusal(CKordelDoc& reader, const Bytes& bytes) {
        try {
            platform::Archive ar(bytes);
            reader.Serialize(ar);
        } catch (const platform::ArchiveError& e) {
            return platform::UnexpectedFormatMessage(e);
        }
        return {};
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
                host.ClearMessages();
                if (tool == 1) doc->DesignStrandPattern();
                // Example 4's girder of segments takes no debonding: the design says so.
                const bool refused = tool == 2 && DebondDesignRefusal(*doc).has_value();
                if (tool == 2) doc->DesignDebonding();
                if (tool > 0 && !refused && !host.Messages().empty())
                    ExpectMarkListNamesEachMarkOnce(*doc, host.Messages().back().text);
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
        int units = kUnitsUS;
    };
    const Case cases[] = {
        // Example 3's chain with a span of 99,999 ft analysed into numbers up to 5.5e10.
        {SeedContinuous, [](const CKordelDoc& d) -> const void* { return &d.m_adSpanLength[1]; },
         99999,
         "Span 1, span length is 99999 ft: enter a number greater than 0 and at most 1000 ft."},
        {SeedContinuous, [](const CKordelDoc& d) -> const void* { return &d.m_dDesignSpan; }, 99999,
         "Design span is 99999 ft: enter a number greater than 0 and at most 1000 ft."},
        // A vehicle of the design, taken from the library, with an axle no vehicle has.
        {SeedContinuous,
         [](const CKordelDoc& d) -> const void* { return &d.m_recVehicle1.m_aAxles[1].m_dWeight; },
         131072,
         "Vehicle 1, axle 2, axle weight is 131072 kip: enter a number between 0 and 500 kip."},
        {SeedSimpleSpan, [](const CKordelDoc& d) -> const void* { return &d.m_dPullFraction; }, 5,
         "Balance pull fraction is 5: enter a number between 0.5 and 0.75."},
        {SeedSimpleSpan, [](const CKordelDoc& d) -> const void* { return &d.m_dBeamFc; }, 0,
         "Beam f'c is 0 ksi: enter a number between 1 and 100 ksi."},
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
        // Just beyond the bound: the digits that show it beyond, not "1000 ft".
        {SeedSimpleSpan, [](const CKordelDoc& d) -> const void* { return &d.m_dDesignSpan; },
         1000.001,
         "Design span is 1000.001 ft: enter a number greater than 0 and at most 1000 ft."},
        {SeedSimpleSpan, [](const CKordelDoc& d) -> const void* { return &d.m_dDesignSpan; },
         std::numeric_limits<double>::infinity(),
         "Design span is infinite: enter a number greater than 0 and at most 1000 ft."},
        // No number in a field the design does not use: named as its dialog names it. The
        // segment table of a girder of one piece; the first of the two copies of phi the file
        // writes, which a load does not keep.
        {SeedSimpleSpan,
         [](const CKordelDoc& d) -> const void* { return &d.m_adSegments[0][kSegmentLength]; },
         std::numeric_limits<double>::quiet_NaN(),
         "Segment 1 length is not a number: enter a number greater than 0 and at most 1000 ft."},
        {SeedSimpleSpan, [](const CKordelDoc& d) -> const void* { return &d.m_dPhiFlexure; },
         std::numeric_limits<double>::quiet_NaN(),
         "Phi for moment is not a number: enter a number greater than 0 and at most 1."},
        // The girder's top under a composite deck has a width: the interface shear takes it.
        {SeedContinuous, [](const CKordelDoc& d) -> const void* { return &d.m_dTopFlangeWidth; }, 0,
         "Top flange width is 0 in: enter a number greater than 0 and at most 1000 in."},
        // An uplift takes off no more than the girder's own weight, 767 in2 at 0.15 kcf.
        {SeedSimpleSpan,
         [](const CKordelDoc& d) -> const void* { return &d.m_dOtherNonCompositeLoad; }, -20,
         "Other uniform dead load is -20 klf: enter a number between -0.798 and 20 klf."},
        // A level at the drape point lies within the section, 72 in (1.8288 m) high; in metres
        // at the three places of the levels' "Elev,m" column, -3 in = -0.0762 m and the height
        // rounded into the range.
        {SeedSimpleSpan,
         [](const CKordelDoc& d) -> const void* { return &d.m_aDrapeRows[0][kRowDrapedElevation]; },
         -3, "Level 1, elevation at the drape point is -3 in: enter a number between 0 and 72 in."},
        {SeedSimpleSpan,
         [](const CKordelDoc& d) -> const void* { return &d.m_aDrapeRows[0][kRowDrapedElevation]; },
         -3,
         "Level 1, elevation at the drape point is -0.076 m: enter a number between 0 and 1.828 "
         "m.",
         false, kUnitsMetric},
        // Round-off below 0 of a metric design: the digits that show it below the range (it
        // printed "-3.28083989501312e-07 per m").
        {SeedSpliced, [](const CKordelDoc& d) -> const void* { return &d.m_dPtWobbleK; }, -1e-7,
         "Wobble coefficient (K) is -0.00000033 per m: enter a number between 0 and 0.00984252 "
         "per m.",
         false, kUnitsMetric},
        {SeedSimpleSpan,
         [](const CKordelDoc& d) -> const void* { return &d.m_aStrandGroup[3][kGroupDebondEnd]; },
         -1e-9,
         "Strand group 4, debonded length at the end is -0.0000000003 m: enter a number between 0 "
         "and 304.8 m.",
         false, kUnitsMetric},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto example = Example(c.example, c.units);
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
                               ? "Balance pull fraction is 0.72: enter a number between 0.5 and "
                                 "0.7."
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
         // At most the force of the 98 places of its template: 98 x 0.153 x 202.5 = 3036.285.
         "Pjack is 0 kip: enter a number greater than 0 and at most 3036.28 kip, the force the "
         "template's 98 places carry."},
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

// A force entry's centroid below the section or above it is refused with one message and one
// range, the one its dialog gives it: greater than 0 and less than example 1's 72 in (1.8288 m).
// A centroid below 0 used to be refused with the declared 0 to 1000 in and listed a second time
// by the rule of the strands within the section, which gave the other range.
TEST_F(InputRangesTest, AForceEntrysCentroidOutsideTheSectionHasTheOneRangeItsDialogGives) {
    const struct {
        double cg;  // in
        int units;
        const char* reason;
    } cases[] = {
        {-3, kUnitsUS,
         "CG at the girder end is -3 in: enter a number greater than 0 and less than 72 in."},
        {80, kUnitsUS,
         "CG at the girder end is 80 in: enter a number greater than 0 and less than 72 in."},
        // -3 x 0.0254 = -0.0762 m, 80 x 0.0254 = 2.032 m, 72 x 0.0254 = 1.8288 m
        {-3, kUnitsMetric,
         "CG at the girder end is -0.0762 m: enter a number greater than 0 and less than 1.8288 "
         "m."},
        {80, kUnitsMetric,
         "CG at the girder end is 2.032 m: enter a number greater than 0 and less than 1.8288 m."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        auto d = BuiltExample(SeedSimpleSpan);
        d->m_nUnits = c.units;
        d->m_nPretensionEntryMode = kEntryPrestressForce;
        d->m_dPForceJacking = 800;
        d->m_dPForceCgEnd = c.cg;
        d->m_dPForceCgMid = 10;
        const std::vector<RuleBreak> breaks = d->RuleBreaksOf();
        ASSERT_EQ(breaks.size(), 1u) << "one message";
        EXPECT_EQ(breaks[0].reason, c.reason);
        EXPECT_EQ(breaks[0].ways, std::vector<const DialogWay*>{&ways::kPretensioning});
    }
}

/// The values just outside `v`'s range a test puts in its place (US units) that the design file
/// can carry there: above the largest (at an open end, the end itself), below the least of a
/// count that takes no 0, and a number that is no number or infinite. A template of no rows is a
/// section with no template yet, and is not ranged: its rows are held to a 50th row instead. A
/// chain of no spans holds no span names after its count, and the file is read as another
/// layout (its current span then lies beyond it).
std::vector<double> JustOutside(const RangedValue& v) {
    const platform::NumberRange& r = v.range;
    if (v.integer) {
        std::vector<double> values = {r.max + 1};
        if (r.min > 0 && v.field != &decl::kTemplateRows && v.field != &decl::kSpans)
            values.push_back(r.min - 1);
        return values;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    if (r.maxOpen) return {r.max, nan, inf};
    if (v.whole()) return {r.max + 1, nan, inf};
    // A step a float still tells from the end.
    const double step = std::max(std::fabs(r.max), 1.0) * (v.single ? 1e-4 : 1e-6);
    return {r.max + step, nan, -inf};
}

/// Byte offsets of the fields that write `member`: a few factors are written twice, and a load
/// keeps the second copy.
std::vector<std::size_t> OffsetsOf(const std::vector<design_file::LayoutField>& fields,
                                   const void* member) {
    std::vector<std::size_t> offsets;
    std::size_t offset = 0;
    for (const design_file::LayoutField& f : fields) {
        if (f.member == member) offsets.push_back(offset);
        offset += FieldWidth(f);
    }
    EXPECT_FALSE(offsets.empty()) << "member not in the layout";
    return offsets;
}

/// `bytes` with `value` written at `at` as `v`'s member holds it.
Bytes PokedAs(const RangedValue& v, Bytes bytes, std::size_t at, double value) {
    PokeNumber(bytes, at, value, v.integer, v.single);
    return bytes;
}

/// A refusal of a value held that names the field as declared and prints a value beyond the
/// bound it prints.
void ExpectNamedAndShownBeyondItsBound(const std::string& refusal, const RangedValue& v) {
    const std::optional<PrintedRefusal> printed = ReadRefusal(refusal);
    ASSERT_TRUE(printed) << refusal;
    EXPECT_EQ(printed->name, v.Name()) << refusal;
    std::string declared = v.field->name;
    EXPECT_NE(refusal.find(declared.substr(1)), std::string::npos)
        << refusal << ": not the declared name " << declared;
    EXPECT_TRUE(printed->ValueOutsideRange()) << refusal << ": the value printed is not beyond";
}

// Each declared field in use in each example, in US units and (example 1) metric, with a value
// just outside its range, one that is no number and one that is infinite: the reader refuses
// the file and the save the design with one message, the field named at its place with the
// value held, in the units the design shows, and the range its dialog gives it (the dialog's
// refusal, with the value: "Design span is 1000.001 ft: enter a number greater than 0 and at
// most 1000 ft."), the value printed with the digits that show it beyond the bound printed.
TEST_F(InputRangesTest, EachDeclaredFieldOutsideItsRangeIsRefusedAlikeByTheReaderAndTheSave) {
    const struct {
        int example;
        int units;
    } designs[] = {{SeedSimpleSpan, kUnitsUS},
                   {SeedSimpleSpan, kUnitsMetric},
                   {SeedAdjacentBox, kUnitsUS},
                   {SeedContinuous, kUnitsUS},
                   {SeedSpliced, kUnitsUS}};
    std::set<const platform::DeclaredField*> refused;
    for (const auto& design : designs) {
        auto doc = Example(design.example, design.units);
        const bool metric = design.units == kUnitsMetric;
        const Bytes good = Save(*doc);
        const auto fields = design_file::DescribeLayout(*doc, kDesignFileVersion);
        // One copy of the design takes each value in turn for the save, and has it put back
        // after the save refused it: a refused save changes nothing, so the next value meets
        // the design as it was.
        auto changed = Example(design.example, design.units);
        const std::vector<RangedValue> values = RangedValues(*changed, RangeScope::InUse);
        auto reader = NewDoc();
        std::set<const platform::DeclaredField*> seen;
        for (const RangedValue& v : RangedValues(*doc, RangeScope::InUse)) {
            // The first value of each field in this design.
            if (!seen.insert(v.field).second) continue;
            for (const double outside : JustOutside(v)) {
                SCOPED_TRACE("example " + std::to_string(design.example) +
                             (metric ? ", metric" : "") + ", " + v.Name() + " at " +
                             platform::Format("%.17g", outside));
                const std::string refusal =
                    platform::HeldValueRefusal(*v.field, v.range, v.Name(), outside, metric);
                ExpectNamedAndShownBeyondItsBound(refusal, v);

                EXPECT_EQ(
                    Refusal(*reader, PokedAs(v, good, OffsetsOf(fields, v.member).back(), outside)),
                    "Unexpected file format.\n" + refusal);

                const auto same =
                    std::find_if(values.begin(), values.end(), [&](const RangedValue& w) {
                        return w.field == v.field && w.Name() == v.Name();
                    });
                ASSERT_NE(same, values.end());
                same->Set(outside);
                host.ClearMessages();
                EXPECT_FALSE(changed->DoSave(temp.Path("refused.kdx")));
                ASSERT_EQ(host.Messages().size(), 1u);
                EXPECT_EQ(host.Messages()[0].text, "Failed to save document. " + refusal);
                same->Set(same->value);
            }
            refused.insert(v.field);
        }
    }
    EXPECT_GT(refused.size(), 150u) << "the fields the examples hold in use";
}

// A declared field the design's choices leave unused is not ranged, but a value there that is
// no number (or beyond the bounds of its kind) is no value at all: the reader and the save refuse
// it in the words of the field, not of the file's layout ("Phi for moment is not a number", not
// "Resistance factor for flexure is not a finite number"), whichever copy of a factor the file
// writes twice holds it.
TEST_F(InputRangesTest, AFieldNotInUseHoldingNoNumberIsRefusedByItsDeclaredName) {
    std::set<const platform::DeclaredField*> refused;
    for (int example = SeedSimpleSpan; example <= SeedSpliced; ++example) {
        auto doc = Example(example);
        const Bytes good = Save(*doc);
        const auto fields = design_file::DescribeLayout(*doc, kDesignFileVersion);
        std::set<const void*> inUse;
        for (const RangedValue& v : RangedValues(*doc, RangeScope::InUse)) inUse.insert(v.member);
        // One copy of the design takes each value in turn for the save, and has it put back
        // after the save refused it: a refused save changes nothing.
        auto changed = Example(example);
        const std::vector<RangedValue> values = RangedValues(*changed, RangeScope::Every);
        auto reader = NewDoc();
        for (const RangedValue& v : RangedValues(*doc, RangeScope::Every)) {
            if (v.integer || inUse.count(v.member)) continue;
            for (const double held : {std::numeric_limits<double>::quiet_NaN(), 1e300}) {
                // 1e300 is beyond the bounds of every kind of number, and no float.
                if (v.single && held > 0) continue;
                SCOPED_TRACE("example " + std::to_string(example) + ", " + v.Name() + " at " +
                             platform::Format("%g", held));
                const std::string refusal =
                    platform::HeldValueRefusal(*v.field, v.range, v.Name(), held, false);
                ExpectNamedAndShownBeyondItsBound(refusal, v);
                for (const std::size_t at : OffsetsOf(fields, v.member)) {
                    EXPECT_EQ(Refusal(*reader, PokedAs(v, good, at, held)),
                              "Unexpected file format.\n" + refusal);
                }
                const auto same =
                    std::find_if(values.begin(), values.end(), [&](const RangedValue& w) {
                        return w.field == v.field && w.Name() == v.Name();
                    });
                ASSERT_NE(same, values.end());
                same->Set(held);
                host.ClearMessages();
                EXPECT_FALSE(changed->DoSave(temp.Path("refused.kdx")));
                ASSERT_EQ(host.Messages().size(), 1u);
                EXPECT_EQ(host.Messages()[0].text, "Failed to save document. " + refusal);
                same->Set(same->value);
            }
            refused.insert(v.field);
        }
    }
    EXPECT_TRUE(refused.count(&decl::kPhiFlexure)) << "the code's factors stand in for it";
    EXPECT_TRUE(refused.count(&decl::kSegmentLength)) << "a girder of one piece";
}

// Every number the design file holds is a declared field the walk ranges, where the design
// counts it (every count at its largest here, every choice taken), or one of these, each with
// why no dialog takes it: a number added to the file without a declaration fails here.
TEST_F(InputRangesTest, EveryNumberOfTheFileIsADeclaredFieldOrNamedWhyNot) {
    auto doc = NewDoc();
    FillDesign(*doc);
    CKordelDoc& d = *doc;
    // Every entry of every table in use.
    d.m_nSpans = kMaxSpanSlots - 1;
    d.m_nSegments = kMaxSegments;
    d.m_nOutlinePointCount = d.m_nVoidPointCount = kMaxOutlinePoints;
    d.m_nCircularVoidCount = kMaxCircularVoids;
    d.m_nTemplateRowCount = kMaxTemplateRows;
    d.m_nTemplateColumnCount = kMaxTemplateLocations;
    d.m_nStrandGroupCount = kMaxStrandGroups;
    d.m_nGirderRebarRowCount = d.m_nDeckRebarRowCount = kMaxLongitRebarRows;
    d.m_nGirderBarCount = d.m_nDeckBarCount = kMaxRebarBars;
    d.m_nStirrupZoneCount = kMaxStirrupZones;
    d.m_nTendonCount = kMaxTendons;
    d.m_recVehicle1.m_nAxleCount = d.m_recVehicle2.m_nAxleCount = kMaxVehicleAxles;
    d.m_nRatingVehicleCount = kMaxAdditionalVehicles;
    for (VehicleRecord& v : d.m_aRatingVehicles) v.m_nAxleCount = kMaxVehicleRecordAxles;
    std::set<const void*> declared;
    for (const RangedValue& v : RangedValues(d, RangeScope::Every)) declared.insert(v.member);

    /// A member, or a table of them, that no dialog types, and why.
    struct Undeclared {
        const void* first;
        std::size_t size;
        const char* why;
    };
    const auto whole = [](const auto& m, const char* why) { return Undeclared{&m, sizeof m, why}; };
    std::vector<Undeclared> undeclared = {
        whole(d.m_adSpanSectionProps, "the properties of each span's library section"),
        whole(d.m_dSectionXbar, "the centroid across, worked out by the analysis"),
        whole(d.m_dOutlineWidth, "the outline's width, worked out by the analysis"),
        whole(d.m_adGenWidth, "the section generator's dimensions, kept for its dialog"),
        whole(d.m_adGenDepth, "the section generator's dimensions"),
        whole(d.m_adGenExtra, "the section generator's third table"),
        whole(d.m_dStrandK, "the strand's k, from the strand list with its fpy and fpu"),
        whole(d.m_dPTStrandK, "the tendon strand's k, from the strand list"),
        whole(d.m_dRebarEs, "the bars' modulus, which a load sets"),
        whole(d.m_dConcreteUltimateStrain, "the concrete's ultimate strain, a constant"),
        whole(d.m_adCamberMultiplier, "the working camber multipliers, set from those entered"),
        whole(d.m_dStrandCgEnd, "the pattern's centroid, derived on load"),
        whole(d.m_dStrandCgMid, "the pattern's centroid, derived on load"),
        whole(d.m_adLoadTableSpacing[0], "slot 0 of the load-table spacings, which holds none"),
        whole(d.m_adLoadTableSlab[0], "slot 0 of the load-table slabs"),
        whole(d.m_adSpanLength[0], "slot 0 of the span tables, which holds no span"),
        whole(d.m_adSpanGirderLength[0], "slot 0 of the span tables"),
        whole(d.m_adGirderOffsetLeft[0], "slot 0 of the span tables"),
        whole(d.m_adPadOffsetLeft[0], "slot 0 of the span tables"),
        whole(d.m_adPadOffsetRight[0], "slot 0 of the span tables"),
        whole(d.m_adSegments, "the segment slots past those Girder Segment Details takes"),
    };
    // Numbers of the tables that follow from others or are held by the rules between fields.
    for (int r = 0; r < kMaxPatternRows; ++r) {
        undeclared.push_back(whole(d.m_aEndRows[r][kRowStraightElevation],
                                   "a level's elevations: the template row's"));
        undeclared.push_back(whole(d.m_aEndRows[r][kRowDrapedElevation], "the template row's"));
        undeclared.push_back(whole(d.m_aDrapeRows[r][kRowStraightElevation], "the template row's"));
        undeclared.push_back(whole(d.m_aDrapeRows[r][kRowStraightCount],
                                   "the end's straight strands (StrandPatternFault)"));
    }
    for (int r = kMaxTemplateRows; r < kMaxPatternRows; ++r) {
        undeclared.push_back(whole(d.m_adStrandTemplate[r],
                                   "a row past those a template holds "
                                   "(a file before 3.02 marks a force "
                                   "entry there)"));
        undeclared.push_back(whole(d.m_aEndRows[r], "a level past those a template holds"));
        undeclared.push_back(whole(d.m_aDrapeRows[r], "a level past those a template holds"));
    }
    for (StrandGroup& g : d.m_aStrandGroup) {
        for (int k : {kGroupStrands, kGroupElevationEnd, kGroupElevationDrape})
            undeclared.push_back(whole(g[k],
                                       "a group's strands and elevations, the pattern's "
                                       "(GroupsContradictPattern)"));
    }
    for (auto* rows : {&d.m_adGirderRebarRows, &d.m_adDeckRebarRows}) {
        for (auto& row : *rows) {
            undeclared.push_back(whole(row[kRebarRowBarSize], "a size of the bar table"));
            undeclared.push_back(whole(row[kRebarRowArea], "the area of the row's bars"));
        }
    }
    for (auto* bars : {&d.m_aGirderBars, &d.m_aDeckBars}) {
        for (RebarBar& b : *bars) {
            undeclared.push_back(whole(b.m_adEnd, "a bar's points, laid from its layout row"));
            undeclared.push_back(Undeclared{&b.m_adStart[kBarX], sizeof(double) * kBarZ,
                                            "a bar's points, laid from its layout row"});
        }
    }
    for (auto& b : d.m_aDeckBars)
        undeclared.push_back(whole(b.m_adStart[kBarZ], "a deck bar's place across the deck"));
    for (auto& z : d.m_adStirrupZones) {
        undeclared.push_back(whole(z[kZoneBarSize], "a size of the bar table"));
        undeclared.push_back(whole(z[kZoneEnd], "a zone's end, from its gap, spaces and spacing"));
        undeclared.push_back(whole(z[kZoneArea], "in a layout of stirrups, their area"));
        undeclared.push_back(whole(z[kZoneLength], "in a layout of stirrups, its length"));
    }
    for (PostTensioningTendon& t : d.m_aTendons) {
        for (int p = 0; p < kTendonProfilePoints; ++p)
            undeclared.push_back(whole(t.m_adProfile[p][kProfileX],
                                       "a tendon's points along the girder (TendonProfileFault)"));
        undeclared.push_back(whole(t.m_adProfile[kProfileVertex][kProfileLocation],
                                   "the vertex's location, the start's"));
        undeclared.push_back(whole(t.m_adProfile[kProfileEnd],
                                   "the end's height and location, "
                                   "the start's"));
    }

    const char* base = reinterpret_cast<const char*>(&d);
    std::set<std::string> missing;
    for (const design_file::LayoutField& f : design_file::DescribeLayout(d, kDesignFileVersion)) {
        if (f.type != ArchivedType::Float64 && f.type != ArchivedType::Float32) continue;
        if (f.member == nullptr || declared.count(f.member)) continue;
        const char* at = static_cast<const char*>(f.member);
        const bool named = std::any_of(undeclared.begin(), undeclared.end(), [at](const auto& u) {
            const char* first = static_cast<const char*>(u.first);
            return at >= first && at < first + u.size;
        });
        if (!named && f.bounded)
            missing.insert("the number at " + std::to_string(at - base) + " of the document");
    }
    for (const std::string& m : missing) ADD_FAILURE() << m << " is neither declared nor named";
}

}  // namespace
}  // namespace kordel::test
