// The .ksl file against records written byte by byte from the layout table: every format version
// with the defaults of what it lacks, the size and bytes of a saved record, files refused whole
// (damaged, or holding a section that contradicts itself), and the mirror of the design's
// girder-section block.
#include "libraries/section_lib_doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "document/input_ranges.h"
#include "document/model_section.h"
#include "libraries/library_fixtures.h"
#include "libraries/outline_properties.h"
#include "platform/declared_field.h"
#include "platform/file_io.h"
#include "platform/text_format.h"
#include "test_support.h"
#include "tests/libraries/i_shape_listings.h"
#include "tests/libraries/traced_outlines.h"

namespace kordel::test {
namespace {

/// The record the fixture holds when its file carries the items up to format `items`; the
/// items of later formats keep the defaults of a new record.
SectionLibRecord Expected(const std::string& name, double items) {
    SectionLibRecord r;
    r.m_strName = name;
    r.m_dArea = 767;
    r.m_dCentroid = 36.6;
    r.m_dInertia = 545894;
    r.m_dTopFlangeThickness = 3.5;
    r.m_dTopFlangeWidth = 42;
    r.m_dHeight = 72;
    r.m_nWebCount = 1;
    r.m_dWebWidth = 6;
    r.m_dBottomFlangeWidth = 26;
    r.m_dBottomFlangeThickness = 6;
    r.m_dBwo = 6.5;
    r.m_dTorsionConstant = 14827;
    r.m_dVolumeToSurface = 3.01;
    r.m_nTemplateRowCount = 35;
    for (int row = 0; row < kMaxPatternRows; ++row) {
        for (int c = 0; c < kMaxPatternColumns; ++c) {
            r.m_adStrandTemplate[row][c] = FixtureTemplateValue(row, c);
        }
    }
    r.m_nSectionType = 1;
    r.m_dWebLocation = 0.5;
    r.m_nOutlinePointCount = 15;
    r.m_nVoidPointCount = 9;
    r.m_nCircularVoidCount = 3;
    for (int i = 0; i < kMaxOutlinePoints; ++i) {
        for (int c = 0; c < kPointValueCount; ++c) {
            r.m_adOutline[i][c] = FixtureOutlineValue(i, c);
            r.m_adVoidOutline[i][c] = VoidValue(i, c);
        }
    }
    for (int k = 0; k < kMaxCircularVoids; ++k) {
        for (int c = 0; c < kCircularVoidValueCount; ++c)
            r.m_adCircularVoid[k][c] = CircleValue(k, c);
    }
    for (int k = 0; k < kSectionGeneratorSlots; ++k) {
        r.m_adGenWidth[k] = GenValue(k, 0);
        r.m_adGenDepth[k] = GenValue(k, 1);
        r.m_adGenExtra[k] = GenValue(k, 2);
    }
    r.m_nTemplateColumnCount = 6;
    r.m_nTemplateLayout = 1;
    r.m_dAuxProperty1 = 11.5;
    r.m_dInertiaY = 37634;
    r.m_dAuxProperty2 = 22.5;
    if (items > 1.00) {
        r.m_bSectionFlag1 = 1;
        r.m_bSectionFlag2 = 1;  // the byte 2
    }
    if (items > 1.01) {
        r.m_bCurvedWebFillets = 1;
        r.m_bCurvedFlangeFillets = 1;  // the byte 0x80
    }
    if (items > 1.02) r.m_dDeckingThickness = 4.0;
    return r;
}

/// Points of a record, so that a failing comparison says which member differs.
void ExpectRecord(const SectionLibRecord& actual, const SectionLibRecord& expected) {
    EXPECT_EQ(actual.m_strName, expected.m_strName);
    EXPECT_EQ(actual.m_bSectionFlag1, expected.m_bSectionFlag1) << "first section flag";
    EXPECT_EQ(actual.m_bSectionFlag2, expected.m_bSectionFlag2) << "second section flag";
    EXPECT_EQ(actual.m_bCurvedWebFillets, expected.m_bCurvedWebFillets) << "web fillets";
    EXPECT_EQ(actual.m_bCurvedFlangeFillets, expected.m_bCurvedFlangeFillets) << "flange fillets";
    EXPECT_EQ(actual.m_dDeckingThickness, expected.m_dDeckingThickness) << "decking";
    EXPECT_TRUE(actual == expected) << "the whole record";
}

class SectionLibDocTest : public EngineTest {
  protected:
    std::string Write(const std::string& file, const ByteVector& bytes) {
        const std::string path = folder.Path(file);
        platform::WriteFileAtomically(path, bytes);
        return path;
    }
    /// A record object that last held another section: a 1.03 record with every later item set.
    void Prime(CSectionLibDoc& doc) {
        ASSERT_TRUE(doc.OnOpenDocument(Write("primed.ksl", KslFixture(1.03, "Primed", 1.03))));
        doc.m_dDeckingThickness = 9.0;
    }
    /// The one message of opening `bytes` into a record object that held another section,
    /// which the refusal leaves as it was.
    std::string Refusal(const ByteVector& bytes) {
        CSectionLibDoc doc;
        Prime(doc);
        const SectionLibRecord before = doc;
        host.ClearMessages();
        EXPECT_FALSE(doc.OnOpenDocument(Write("bad.ksl", bytes)));
        EXPECT_TRUE(static_cast<const SectionLibRecord&>(doc) == before) << "record untouched";
        EXPECT_EQ(host.Messages().size(), 1u);
        return host.Messages().empty() ? std::string() : host.Messages()[0].text;
    }
    TempFolder folder;
};

TEST_F(SectionLibDocTest, EveryFormatLoadsWithTheDefaultsOfWhatItLacks) {
    const std::string name = "PCI_BT_72";  // n = 9
    struct Case {
        const char* what;
        double version;    // in the version field
        double items;      // the format whose items the file holds
        std::size_t size;  // the layout table's size for n = 9
    };
    const Case cases[] = {
        {"format 1.00", 1.00, 1.00, 15929 + 9},
        {"format 1.01", 1.01, 1.01, 15931 + 9},
        {"format 1.02", 1.02, 1.02, 15933 + 9},
        {"format 1.03", 1.03, 1.03, 15941 + 9},
        // Newer than 1.00 by the strict comparison: the reader takes the 1.01 flags.
        {"version 1.005", 1.005, 1.01, 15931 + 9},
        // Read like 1.03; bytes after the decking are not read.
        {"version 2.0 with more bytes", 2.0, 1.03, 15941 + 9},
        {"version 0.5", 0.5, 1.00, 15929 + 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteVector bytes = KslFixture(c.version, name, c.items);
        ASSERT_EQ(bytes.size(), c.size);
        if (c.version > 1.03) bytes.insert(bytes.end(), {1, 2, 3, 4});
        // The object held another section: the items this file lacks still come back with the
        // defaults of a new record, not that section's.
        CSectionLibDoc doc;
        Prime(doc);
        ASSERT_TRUE(doc.OnOpenDocument(Write("section.ksl", bytes)));
        ExpectRecord(doc, Expected(name, c.items));
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(SectionLibDocTest, ASavedRecordIsTheLayoutsSizeAndBytes) {
    CSectionLibDoc doc;
    const ByteVector fixture = KslFixture(1.03, "PCI_BT_72", 1.03);
    ASSERT_TRUE(doc.OnOpenDocument(Write("in.ksl", fixture)));
    ASSERT_TRUE(doc.OnSaveDocument(folder.Path("out.ksl")));
    const ByteVector saved = platform::ReadWholeFile(folder.Path("out.ksl"));
    ASSERT_EQ(saved.size(), 15941u + 9u);
    // The same bytes as the fixture but for the flags read as true from 2 and 0x80, written 1.
    ByteVector expected = fixture;
    expected[15929 + 9 + 1] = 1;
    expected[15931 + 9 + 1] = 1;
    EXPECT_TRUE(saved == expected);
    EXPECT_EQ(F64At(saved, 0), 1.03) << "version first";
    // Point i lies interleaved: outline x, void x, outline y, void y (point 2 here).
    const std::size_t point2 = 12137 + 9 + 2 * 32;
    EXPECT_EQ(F64At(saved, point2), FixtureOutlineValue(2, 0));
    EXPECT_EQ(F64At(saved, point2 + 8), VoidValue(2, 0));
    EXPECT_EQ(F64At(saved, point2 + 16), FixtureOutlineValue(2, 1));
    EXPECT_EQ(F64At(saved, point2 + 24), VoidValue(2, 1));

    // An older record saved again is written whole, as 1.03.
    CSectionLibDoc old;
    ASSERT_TRUE(old.OnOpenDocument(Write("old.ksl", KslFixture(1.00, "PCI_BT_72", 1.00))));
    ASSERT_TRUE(old.OnSaveDocument(folder.Path("old-saved.ksl")));
    const ByteVector resaved = platform::ReadWholeFile(folder.Path("old-saved.ksl"));
    EXPECT_EQ(resaved.size(), 15941u + 9u);
    EXPECT_EQ(F64At(resaved, 0), 1.03);

    // A name of the 20 characters a section's name may have comes back; one of 21 is refused,
    // and nothing is written.
    CSectionLibDoc named;
    named.m_strName = std::string(20, 'N');
    ASSERT_TRUE(named.OnSaveDocument(folder.Path("named.ksl")));
    CSectionLibDoc back;
    ASSERT_TRUE(back.OnOpenDocument(folder.Path("named.ksl")));
    EXPECT_TRUE(static_cast<const SectionLibRecord&>(back) ==
                static_cast<const SectionLibRecord&>(named));
    named.m_strName = std::string(21, 'N');
    EXPECT_FALSE(named.OnSaveDocument(folder.Path("long.ksl")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("long.ksl")));
}

TEST_F(SectionLibDocTest, AFileRefusedLeavesTheRecordAsItWas) {
    const std::string name = "Bad";  // n = 3
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::size_t offset;  // of the value replaced; npos to cut the file at `cut`
        bool isInt;
        double value;
        std::size_t cut;
    };
    constexpr std::size_t n = 3;
    constexpr std::size_t keep = std::string::npos;
    const Case cases[] = {
        {"outline count 102", 12125 + n, true, 102, keep},
        {"outline count -1", 12125 + n, true, -1, keep},
        {"void count 102", 12129 + n, true, 102, keep},
        {"circle count 12", 12133 + n, true, 12, keep},
        {"template rows 51", 109 + n, true, 51, keep},
        {"template locations 28", 15897 + n, true, 28, keep},
        {"area not a number", 9 + n, false, nan, keep},
        {"an infinite outline point", 12137 + n + 16, false, inf, keep},
        {"a template elevation of 1e300", 113 + n, false, 1e300, keep},
        {"Iyy not a number", 15913 + n, false, nan, keep},
        {"decking not a number", 15933 + n, false, nan, keep},
        {"version not a number", 0, false, nan, keep},
        {"an empty file", keep, false, 0, 0},
        {"the version alone", keep, false, 0, 8},
        {"cut inside the template", keep, false, 0, 5000},
        {"cut inside the decking", keep, false, 0, 15940 + n},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteVector bytes = KslFixture(1.03, name, 1.03);
        if (c.offset == keep) {
            bytes.resize(c.cut);
        } else if (c.isInt) {
            PokeI32(bytes, c.offset, static_cast<int>(c.value));
        } else {
            PokeF64(bytes, c.offset, c.value);
        }
        const std::string message = Refusal(bytes);
        EXPECT_TRUE(message.starts_with("Unexpected file format.\n")) << message;
    }
}

// A section that contradicts itself is one no design could take (SectionFault): the reader
// refuses it, naming the section, the field and the value, and the record keeps what it held.
TEST_F(SectionLibDocTest, ASectionThatContradictsItselfIsRefusedWithItsReason) {
    const std::string name = "Bad";  // n = 3
    constexpr std::size_t n = 3;
    constexpr std::size_t row0 = 113 + n;  // the template, 30 values a row
    struct Case {
        const char* what;
        std::size_t offset;  // of the double replaced
        double value;
        const char* reason;
    };
    const Case cases[] = {
        {"the centroid above the top", 9 + n + 8, 108,
         "cg is 108 in: enter a number greater than 0 and less than 72 in."},
        {"an area more than the height times the width", 9 + n, 4000,
         "The area of 4000 in2 does not fit the section's height of 72 in and width of 45.5 in "
         "(at most 3276 in2)."},
        {"a top flange wider than the outline", 9 + n + 32, 60, kContradictingKslReason},
        {"an inertia the area cannot have", 9 + n + 16, 2e6,
         "Ixx of 2e+06 in4 is more than an area of 767 in2 with its cg 36.6 in above the bottom "
         "of a section 72 in high can have: at most 993756 in4."},
        {"a template row above the top", row0 + 3 * 30 * 8, 80,
         "Template row 4 lies at 80 in, outside the section height of 72 in: a row lies between 0 "
         "and 72 in."},
        {"a template location below 0", row0 + (kTemplateFirstLocation + 5) * 8, -0.526,
         "Strand template row 1, location 6 is -0.526 in: enter a number between 0 and 1000 in."},
        {"strand positions not whole", row0 + (30 + kTemplatePositions) * 8, 2.5,
         "Strand template row 2, total positions is 2.5: enter a whole number between 0 and 54."},
        {"an outline point out of reach", 12137 + n + 3 * 32, -1500,
         "Outline point 4, x' is -1500 in: enter a number between -1000 and 1000 in."},
        // A section no design takes, which the library used to list: it had no V/S, or its
        // shape gave a negative Iyy.
        {"a V/S of 0", 9 + n + 92, 0,
         "V/S is 0 in: enter a number greater than 0 and at most 1000 in."},
        {"an outline that crosses itself", 12137 + n + 1 * 32, -21,
         "The outline crosses itself: its edge from point 1 crosses its edge from point 7: an "
         "outline goes round once."},
        {"a void point outside the outline", 12137 + n + 8, 100,
         "Void point 1 at (100 in, 15 in) lies outside the outline: a void lies within the "
         "outline."},
        {"a circular void outside the outline", 12137 + n + 101 * 32, 100,
         "Circular void 1 at (100 in, 50 in), radius 3 in, reaches outside the outline: a void "
         "lies within the outline."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteVector bytes = KslFixture(1.03, name, 1.03);
        PokeF64(bytes, c.offset, c.value);
        EXPECT_EQ(Refusal(bytes), std::string("Unexpected file format.\nSection Bad: ") + c.reason);
    }
}

/// The .ksl bytes of `r`, written as a save writes them.
ByteVector StoredSectionRecord(SectionLibRecord r) {
    platform::Archive ar;
    SerializeSectionLibRecord(ar, r);
    return ar.Bytes();
}

/// Where the .ksl bytes `good` of `r` hold the number `v` of its section's `part` enters: the
/// one place where `good` holds that number and the bytes of `r` with it the next larger number
/// it takes hold the larger number.
std::size_t OffsetInSectionRecord(const SectionLibRecord& r, SectionInputGroup part,
                                  const RangedValue& v, const ByteVector& good) {
    SectionModel section;
    CopySectionToDesign(r, section);
    const std::vector<RangedValue> values = RangedValues(section, part, RangeScope::Every);
    const auto same = std::find_if(values.begin(), values.end(), [&](const RangedValue& w) {
        return w.field == v.field && w.Name() == v.Name();
    });
    const double inf = std::numeric_limits<double>::infinity();
    // The next number a field takes: a count one more.
    const double larger = v.whole()  ? v.value + 1
                          : v.single ? static_cast<double>(std::nextafter(
                                           static_cast<float>(v.value), static_cast<float>(inf)))
                                     : std::nextafter(v.value, inf);
    same->Set(larger);
    SectionLibRecord changed = r;
    CopySectionFromDesign(section, changed);
    const ByteVector other = StoredSectionRecord(changed);
    const auto holds = [](const ByteVector& bytes, std::size_t at, double value) {
        return std::memcmp(bytes.data() + at, &value, sizeof value) == 0;
    };
    for (std::size_t at = 0; at + sizeof(double) <= good.size(); ++at) {
        if (holds(good, at, v.value) && holds(other, at, larger)) return at;
    }
    ADD_FAILURE() << v.Name() << " is nowhere in the file";
    return 0;
}

// Each number of a library section that a dialog takes, in a .ksl file just outside its range at
// either end, not a number or infinite, is refused naming the field as its dialog does, with the
// range it takes there, as the design file's reader words it ("Section Bad: cg is -1 in: enter a
// number greater than 0 and less than 72 in."), not in the words of the file's layout
// ("Centroid height yb (in) of the section is -1, outside 0 to 100000.").
TEST_F(SectionLibDocTest, EachFieldOutsideItsRangeIsRefusedByItsDeclaredName) {
    const ByteVector good = KslFixture(1.03, "Bad", 1.03);
    CSectionLibDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(Write("good.ksl", good)));
    const SectionLibRecord sound = opened;
    SectionModel section;
    CopySectionToDesign(sound, section);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    int refused = 0;
    for (const SectionInputGroup part : {SectionInputGroup::Properties, SectionInputGroup::Template,
                                         SectionInputGroup::Coordinates}) {
        std::set<const platform::DeclaredField*> seen;
        for (const RangedValue& v : RangedValues(section, part, RangeScope::InUse)) {
            // The counts are read as the fields they are at once; the first value of each field.
            if (v.integer || !seen.insert(v.field).second) continue;
            const std::size_t at = OffsetInSectionRecord(sound, part, v, good);
            const platform::NumberRange& r = v.range;
            const double step = std::max(std::fabs(r.max), 1.0) * (v.single ? 1e-4 : 1e-6);
            for (const double outside : {r.maxOpen ? r.max : r.max + step,
                                         r.minOpen ? r.min : r.min - step, -1e300, nan, inf}) {
                SCOPED_TRACE(v.Name() + " at " + platform::Format("%.17g", outside));
                ByteVector bytes = good;
                PokeF64(bytes, at, outside);
                // As the section holds it: a float's value for a float.
                const double held =
                    v.single ? static_cast<double>(static_cast<float>(outside)) : outside;
                platform::Archive ar(bytes);
                SectionLibRecord read;
                std::string refusal;
                try {
                    SerializeSectionLibRecord(ar, read);
                } catch (const platform::ArchiveError& e) {
                    refusal = e.what();
                }
                EXPECT_EQ(refusal, "Section Bad: " + platform::HeldValueRefusal(
                                                         *v.field, r, v.Name(), held, false));
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 100) << "the section's fields in use";
}

// An outline listed twice or three times over crosses nothing but goes round as many times, and
// gave twice or three times its area (A 1534 in2 for the stored 767): the file is refused with
// what is wrong, the void's position not in question, and a save writes none.
TEST_F(SectionLibDocTest, AnOutlineThatGoesRoundMoreThanOnceIsRefused) {
    for (const TracedOutline& c : kTracedOutlines) {
        SCOPED_TRACE("example " + std::to_string(c.example) + ", " + std::to_string(c.times) +
                     " times round");
        auto design = CKordelDoc::CreateObject();
        ASSERT_TRUE(design->BuildExampleDesign(c.example));
        CSectionLibDoc doc;
        CopySectionFromDesign(*design, doc);
        const std::string path = folder.Path("example.ksl");
        ASSERT_TRUE(doc.OnSaveDocument(path)) << "the section as the example holds it";

        // The file with the outline's points written over again after its own.
        ByteVector bytes = platform::ReadWholeFile(path);
        const std::size_t n = doc.m_strName.size();
        const int count = doc.m_nOutlinePointCount;
        PokeI32(bytes, 12125 + n, count * c.times);
        for (int i = count; i < count * c.times; ++i) {
            doc.m_adOutline[i][kPointX] = doc.m_adOutline[i % count][kPointX];
            doc.m_adOutline[i][kPointY] = doc.m_adOutline[i % count][kPointY];
            PokeF64(bytes, 12137 + n + static_cast<std::size_t>(i) * 32, doc.m_adOutline[i][0]);
            PokeF64(bytes, 12137 + n + static_cast<std::size_t>(i) * 32 + 16,
                    doc.m_adOutline[i][1]);
        }
        EXPECT_EQ(Refusal(bytes),
                  "Unexpected file format.\nSection " + doc.m_strName + ": " + c.reason);

        doc.m_nOutlinePointCount = count * c.times;
        host.ClearMessages();
        const std::string refused = folder.Path("refused.ksl");
        EXPECT_FALSE(doc.OnSaveDocument(refused));
        EXPECT_FALSE(std::filesystem::exists(refused)) << "nothing written";
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text,
                  "Failed to save document. Section " + doc.m_strName + ": " + c.reason);
    }
}

// The I typed from any of three corners, with or without its first point repeated, is the same
// section in a library file: the file saves and opens, and its outline gives the I's area,
// centroids, inertias and V/S.
TEST_F(SectionLibDocTest, AnOutlineListedFromAnyCornerIsTheSameSection) {
    using I = IShapeProperties;
    for (const IShapeListing& listing : IShapeListings()) {
        SCOPED_TRACE(listing.name);
        CSectionLibDoc doc;
        doc.m_strName = "I 40";
        doc.m_nSectionType = kSectionIGirder;
        doc.m_dArea = 468;
        doc.m_dCentroid = 22.18;
        doc.m_dInertia = 96353;
        doc.m_dInertiaY = 18004;
        doc.m_dHeight = 40;
        doc.m_dTopFlangeWidth = 30;
        doc.m_dTopFlangeThickness = 6;
        doc.m_dBottomFlangeWidth = 20;
        doc.m_dBottomFlangeThickness = 6;
        doc.m_nWebCount = 1;
        doc.m_dWebWidth = 6;
        doc.m_dBwo = 6;
        doc.m_dTorsionConstant = 1;
        doc.m_dVolumeToSurface = 2.79;
        doc.m_nOutlinePointCount = static_cast<int>(listing.points.size());
        for (std::size_t i = 0; i < listing.points.size(); ++i) {
            doc.m_adOutline[i][kPointX] = listing.points[i][0];
            doc.m_adOutline[i][kPointY] = listing.points[i][1];
        }
        const std::string path = folder.Path("i40.ksl");
        ASSERT_TRUE(doc.OnSaveDocument(path));
        CSectionLibDoc read;
        ASSERT_TRUE(read.OnOpenDocument(path));
        const auto r = ComputeSectionProperties(read.m_nOutlinePointCount, read.m_adOutline, 0,
                                                nullptr, 0, nullptr, false);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->area, I::A, 1e-9) << "A, in2";
        EXPECT_NEAR(r->centroid, I::ybxx, 1e-9) << "ybxx, in";
        EXPECT_NEAR(r->inertia, I::Ixx, 1e-6) << "Ixx, in4";
        EXPECT_NEAR(r->centroidX, I::ybyy, 1e-9) << "ybyy, in";
        EXPECT_NEAR(r->inertiaY, I::Iyy, 1e-6) << "Iyy, in4";
        EXPECT_NEAR(r->volumeToSurface, I::VS, 1e-12) << "V/S, in";
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(SectionLibDocTest, TheFurtherValuesAreCarriedBitForBit) {
    // Read by nothing: a not-a-number there is carried, not refused.
    ByteVector bytes = KslFixture(1.03, "Aux", 1.03);
    PokeF64(bytes, 15905 + 3, std::numeric_limits<double>::quiet_NaN());
    bytes[15929 + 3 + 1] = 1;  // flags as a save writes them
    bytes[15931 + 3 + 1] = 1;
    CSectionLibDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Write("aux.ksl", bytes)));
    EXPECT_TRUE(std::isnan(doc.m_dAuxProperty1));
    ASSERT_TRUE(doc.OnSaveDocument(folder.Path("aux-saved.ksl")));
    EXPECT_TRUE(platform::ReadWholeFile(folder.Path("aux-saved.ksl")) == bytes);
}

TEST_F(SectionLibDocTest, ASaveRefusesWhatALoadWouldRefuse) {
    struct Case {
        const char* what;
        void (*spoil)(SectionLibRecord&);
    };
    const Case cases[] = {
        {"outline count 102", [](SectionLibRecord& r) { r.m_nOutlinePointCount = 102; }},
        {"template locations 28", [](SectionLibRecord& r) { r.m_nTemplateColumnCount = 28; }},
        {"area not a number",
         [](SectionLibRecord& r) { r.m_dArea = std::numeric_limits<double>::quiet_NaN(); }},
        {"a centroid above the top",
         [](SectionLibRecord& r) {
             r.m_dHeight = 72;
             r.m_dArea = 767;
             r.m_dInertia = 545894;
             r.m_dCentroid = 108;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSectionLibDoc doc;
        c.spoil(doc);
        host.ClearMessages();
        const std::string path = folder.Path("refused.ksl");
        EXPECT_FALSE(doc.OnSaveDocument(path));
        EXPECT_FALSE(std::filesystem::exists(path)) << "nothing written";
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text.rfind("Failed to save document.", 0), 0u);
    }
}

TEST_F(SectionLibDocTest, TheDesignsSectionBlockMirrorsTheRecord) {
    const SectionLibRecord record = Expected("PCI_BT_72", 1.03);
    auto doc = NewDoc();
    SectionModel& design = *doc;
    design.m_dSectionXbar = 5;  // of the section before
    design.m_dOutlineWidth = 30;
    CopySectionToDesign(record, design);
    EXPECT_EQ(design.m_strSectionName, "PCI_BT_72");
    EXPECT_EQ(design.m_dSectionArea, 767);
    EXPECT_EQ(design.m_dSectionYb, 36.6);
    EXPECT_EQ(design.m_dSectionIxx, 545894);
    EXPECT_EQ(design.m_dSectionHeight, 72);
    EXPECT_EQ(design.m_dSectionIyy, 37634);
    EXPECT_EQ(design.m_fDbtTopFlangeThickness, 4.0f);
    EXPECT_EQ(design.m_adOutline[14][kPointY], FixtureOutlineValue(14, 1));
    EXPECT_EQ(design.m_adStrandTemplate[49][29], FixtureTemplateValue(49, 29));
    // Computed again by the analysis for the new outline, not kept from the old one.
    EXPECT_EQ(design.m_dSectionXbar, 0);
    EXPECT_EQ(design.m_dOutlineWidth, 0);

    // The generator's fillet options go with the section into the design.
    EXPECT_EQ(design.m_bCurvedWebFillets, 1);
    EXPECT_EQ(design.m_bCurvedFlangeFillets, 1);

    // Back into a record that holds the further values (the design has none): they stay, and
    // everything else, the fillet options too, comes back as it went.
    SectionLibRecord again;
    again.m_dAuxProperty1 = 11.5;
    again.m_dAuxProperty2 = 22.5;
    CopySectionFromDesign(design, again);
    ExpectRecord(again, record);
}

}  // namespace
}  // namespace kordel::test
