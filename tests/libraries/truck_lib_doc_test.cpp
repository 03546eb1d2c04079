// The .ktl file against vehicles written byte by byte from the layout table, the standard HL-93
// vehicle, and files refused whole.
#include "libraries/truck_lib_doc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "document/unit_conversions.h"
#include "libraries/library_fixtures.h"
#include "platform/file_io.h"
#include "test_support.h"

namespace kordel::test {
namespace {

class TruckLibDocTest : public EngineTest {
  protected:
    std::string Write(const std::string& file, const ByteVector& bytes) {
        const std::string path = folder.Path(file);
        platform::WriteFileAtomically(path, bytes);
        return path;
    }
    TempFolder folder;
};

TEST_F(TruckLibDocTest, Hl93IsTheStandardVehicleAndSavesAs143Bytes) {
    // AASHTO LRFD Art. 3.6.1.2: axles of 8, 32 and 32 kip, 14 ft and 14 to 30 ft apart, 0.64 klf
    // lane load, two 25-kip tandem axles 4 ft apart; truck or tandem, each with the lane load.
    CTruckLibDoc doc;
    static_cast<TruckLibRecord&>(doc) = StandardVehicle();
    ASSERT_TRUE(doc.OnSaveDocument(folder.Path("HL-93.ktl")));
    const ByteVector saved = platform::ReadWholeFile(folder.Path("HL-93.ktl"));
    ASSERT_EQ(saved.size(), 143u) << "66 + 5 + 24 x 3";

    ByteWriter expected;
    expected.F64(1.0).Str("HL-93").I32(3);
    expected.F64(8).F64(14).F64(14).F64(32).F64(14).F64(30).F64(32).F64(0).F64(0);
    expected.F64(0.64).F64(0).F64(0).Byte(1).F64(25).F64(25).F64(4).I32(1);
    EXPECT_TRUE(saved == expected.Data());

    CTruckLibDoc back;
    ASSERT_TRUE(back.OnOpenDocument(folder.Path("HL-93.ktl")));
    EXPECT_TRUE(static_cast<const TruckLibRecord&>(back) == StandardVehicle());
    for (int i = 3; i < kMaxVehicleAxles; ++i) {
        EXPECT_EQ(back.m_aAxles[i], VehicleAxle{}) << "row " << i;
    }
}

TEST_F(TruckLibDocTest, TheStandardVehicleIsTheExampleDesignsHl93) {
    // A vehicle named HL-93 carries the design truck's axles: a new library vehicle is the one
    // the example designs analyse as their vehicle 1.
    const TruckLibRecord library = StandardVehicle();
    for (int example = SeedSimpleSpan; example <= SeedSpliced; ++example) {
        SCOPED_TRACE(example);
        const auto doc = BuiltExample(example);
        const LiveLoadVehicle& v = doc->m_recVehicle1;
        EXPECT_EQ(library.m_strName, v.m_strName);
        ASSERT_EQ(library.m_nAxleCount, v.m_nAxleCount);
        for (int a = 0; a < kMaxVehicleAxles; ++a)
            EXPECT_EQ(library.m_aAxles[a], v.m_aAxles[a]) << "axle row " << a;
        EXPECT_EQ(library.m_dLaneLoad, v.m_dLaneLoad);
        EXPECT_EQ(library.m_dLaneMomentLoad, v.m_dLaneMomentLoad);
        EXPECT_EQ(library.m_dLaneShearLoad, v.m_dLaneShearLoad);
        EXPECT_EQ(library.m_bIncludeTandem, v.m_bIncludeTandem);
        EXPECT_EQ(library.m_dTandemAxle1, v.m_dTandemAxle1);
        EXPECT_EQ(library.m_dTandemAxle2, v.m_dTandemAxle2);
        EXPECT_EQ(library.m_dTandemSpacing, v.m_dTandemSpacing);
        EXPECT_EQ(library.m_nCombination, v.m_nCombination);
    }
}

TEST_F(TruckLibDocTest, HandWrittenFilesLoad) {
    struct Case {
        const char* what;
        double version;
        int axles;
        std::uint8_t tandem;
        int tandemRead;
    };
    const Case cases[] = {
        {"two axles", 1.0, 2, 1, 1},
        {"no axles: 66 + n bytes", 1.0, 0, 0, 0},
        {"any non-zero tandem byte is true", 1.0, 1, 0x80, 1},
        {"the most axles", 1.0, 100, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ByteVector bytes = KtlFixture(c.version, "Permit", c.axles, c.tandem);
        ASSERT_EQ(bytes.size(), 66u + 6u + 24u * static_cast<unsigned>(c.axles));
        // The object held HL-93: rows beyond N come back 0, not HL-93's.
        CTruckLibDoc doc;
        static_cast<TruckLibRecord&>(doc) = StandardVehicle();
        ASSERT_TRUE(doc.OnOpenDocument(Write("permit.ktl", bytes)));
        TruckLibRecord expected;
        expected.m_strName = "Permit";
        expected.m_nAxleCount = c.axles;
        for (int i = 0; i < c.axles; ++i) expected.m_aAxles[i] = {10.0 + i, 14.0 + i, 28.0 + i};
        expected.m_dLaneLoad = 0.64;
        expected.m_dLaneMomentLoad = 18;
        expected.m_dLaneShearLoad = 26;
        expected.m_bIncludeTandem = c.tandemRead;
        expected.m_dTandemAxle1 = 25;
        expected.m_dTandemAxle2 = 24;
        expected.m_dTandemSpacing = 4;
        expected.m_nCombination = 2;
        EXPECT_TRUE(static_cast<const TruckLibRecord&>(doc) == expected);
        // Saved again: version 1.0, and the tandem flag as the byte 1.
        ASSERT_TRUE(doc.OnSaveDocument(folder.Path("again.ktl")));
        EXPECT_TRUE(platform::ReadWholeFile(folder.Path("again.ktl")) ==
                    KtlFixture(1.0, "Permit", c.axles, c.tandemRead ? 1 : 0));
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(TruckLibDocTest, ATandemFlagOfFiveIsWrittenAsOne) {
    CTruckLibDoc doc;
    static_cast<TruckLibRecord&>(doc) = StandardVehicle();
    doc.m_bIncludeTandem = 5;
    ASSERT_TRUE(doc.OnSaveDocument(folder.Path("five.ktl")));
    EXPECT_EQ(platform::ReadWholeFile(folder.Path("five.ktl")).at(37 + 5 + 72), 1);

    // A name of 255 characters or more: 0xFF and a 16-bit length, read back equal.
    doc.m_strName = std::string(255, 'V');
    ASSERT_TRUE(doc.OnSaveDocument(folder.Path("long.ktl")));
    const ByteVector bytes = platform::ReadWholeFile(folder.Path("long.ktl"));
    EXPECT_EQ(bytes.size(), 66u + 255u + 2u + 72u);
    CTruckLibDoc back;
    ASSERT_TRUE(back.OnOpenDocument(folder.Path("long.ktl")));
    EXPECT_EQ(back.m_strName, doc.m_strName);
}

// A value no vehicle holds is refused, and the message says which value and its limits.
TEST_F(TruckLibDocTest, AValueNoVehicleHoldsIsRefusedNamingIt) {
    struct Case {
        std::size_t offset;  ///< in a file named "Bad" (n = 3) of 2 axles
        void (*write)(ByteWriter&);
        const char* message;
    };
    const Case cases[] = {
        {62 + 3 + 48, [](ByteWriter& v) { v.I32(7); },
         "Load combination of the vehicle is 7, outside 0 to 2."},
        {54 + 3 + 48, [](ByteWriter& v) { v.F64(-4.0); },
         "Tandem axle spacing of the vehicle is -4 ft: enter a number between 0 and 1000 ft."},
        {13 + 3 + 24 + 8, [](ByteWriter& v) { v.F64(-14.0); },
         "Axle 2, minimum axle spacing of the vehicle is -14 ft: enter a number between 0 and "
         "1000 ft."},
        // Within the bounds of a force, but no axle a vehicle has: the Vehicle Properties
        // dialog's ranges hold for what a file brings (this one gave a truck moment of 3.4e6
        // kip-ft).
        {13 + 3, [](ByteWriter& v) { v.F64(131072.0); },
         "Axle 1, axle weight of the vehicle is 131072 kip: enter a number between 0 and 500 "
         "kip."},
        {13 + 3 + 16, [](ByteWriter& v) { v.F64(1200.0); },
         "Axle 1, maximum axle spacing of the vehicle is 1200 ft: enter a number between 0 and "
         "1000 ft."},
        {13 + 3 + 48, [](ByteWriter& v) { v.F64(-0.64); },
         "Uniform lane load of the vehicle is -0.64 klf: enter a number between 0 and 20 klf."},
        {38 + 3 + 48, [](ByteWriter& v) { v.F64(600.0); },
         "Tandem axle 1 of the vehicle is 600 kip: enter a number between 0 and 500 kip."},
    };
    for (const Case& c : cases) {
        ByteVector bytes = KtlFixture(1.0, "Bad", 2);
        ByteWriter v;
        c.write(v);
        std::copy(v.Data().begin(), v.Data().end(), bytes.begin() + static_cast<long>(c.offset));
        CTruckLibDoc doc;
        host.ClearMessages();
        EXPECT_FALSE(doc.OnOpenDocument(Write("bad.ktl", bytes))) << c.message;
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, std::string("Unexpected file format.\n") + c.message);
    }
}

// A vehicle file holds one vehicle in the one layout: bytes after it, or a format newer than the
// program's (which may hold what it cannot read), are refused.
TEST_F(TruckLibDocTest, BytesAfterTheVehicleAndANewerFormatAreRefused) {
    ByteVector after = KtlFixture(1.0, "Bad", 2);
    after.push_back(0);
    const struct {
        ByteVector bytes;
        const char* message;
    } cases[] = {
        {after, "The file holds 1 byte after the vehicle: it is damaged."},
        {KtlFixture(9.99, "Bad", 2), "The vehicle is of format 9.99, newer than this program's 1."},
    };
    for (const auto& c : cases) {
        CTruckLibDoc doc;
        host.ClearMessages();
        EXPECT_FALSE(doc.OnOpenDocument(Write("bad.ktl", c.bytes)));
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, std::string("Unexpected file format.\n") + c.message);
    }
}

// Spacings each within their range but against each other, as the Vehicle Properties dialog
// refuses them: refused on a load, and on a save, with the rule's reason. The reason names the
// vehicle as the file does, with a byte no message can show escaped: a NUL used to end the
// message at the name.
TEST_F(TruckLibDocTest, SpacingsThatContradictEachOtherAreRefusedOnLoadAndSave) {
    const struct {
        std::string name;  // three characters, as the offsets take it
        std::size_t offset;
        double value;
        const char* reason;
    } cases[] = {
        {"Bad", 13 + 3 + 8, 900.0, "Vehicle Bad: the minimum spacing of axles 1-2, 900"},
        {"Bad", 54 + 3 + 48, 0.0,
         "Vehicle Bad: the tandem's axle spacing is 0; the two axles of a "
         "tandem stand apart (a spacing above 0)."},
        {std::string("B\0\n", 3), 13 + 3 + 8, 900.0,
         "Vehicle B\\x00\\n: the minimum spacing of axles 1-2, 900"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        ByteVector bytes = KtlFixture(1.0, c.name, 2);
        ByteWriter v;
        v.F64(c.value);
        std::copy(v.Data().begin(), v.Data().end(), bytes.begin() + static_cast<long>(c.offset));
        CTruckLibDoc doc;
        host.ClearMessages();
        EXPECT_FALSE(doc.OnOpenDocument(Write("bad.ktl", bytes)));
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_TRUE(host.Messages()[0].text.starts_with(std::string("Unexpected file format.\n") +
                                                        c.reason))
            << host.Messages()[0].text;
    }
    CTruckLibDoc doc;
    static_cast<TruckLibRecord&>(doc) = StandardVehicle();
    doc.m_aAxles[1].m_dMinSpacing = doc.m_aAxles[1].m_dMaxSpacing + 1.0;
    EXPECT_FALSE(doc.OnSaveDocument(folder.Path("refused.ktl")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("refused.ktl")));
}

TEST_F(TruckLibDocTest, AFileRefusedLeavesTheVehicleAsItWas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        ByteVector bytes;
    };
    auto withValue = [](std::size_t offset, auto write) {
        ByteVector b = KtlFixture(1.0, "Bad", 2);  // n = 3
        ByteWriter v;
        write(v);
        std::copy(v.Data().begin(), v.Data().end(), b.begin() + static_cast<long>(offset));
        return b;
    };
    auto cut = [](std::size_t size) {
        ByteVector b = KtlFixture(1.0, "Bad", 2);
        b.resize(size);
        return b;
    };
    const Case cases[] = {
        {"an empty file", {}},
        {"axle count -1", withValue(12, [](ByteWriter& v) { v.I32(-1); })},
        {"axle count 101", withValue(12, [](ByteWriter& v) { v.I32(101); })},
        {"an axle weight not a number", withValue(16, [&](ByteWriter& v) { v.F64(nan); })},
        {"a lane load of 1e300", withValue(16 + 48, [](ByteWriter& v) { v.F64(1e300); })},
        {"cut before the combination code", cut(66 + 3 + 48 - 1)},
        {"cut inside the axles", cut(30)},
        {"the version alone", cut(8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTruckLibDoc doc;
        static_cast<TruckLibRecord&>(doc) = StandardVehicle();
        host.ClearMessages();
        EXPECT_FALSE(doc.OnOpenDocument(Write("bad.ktl", c.bytes)));
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_TRUE(host.Messages()[0].text.starts_with("Unexpected file format.\n"))
            << host.Messages()[0].text;
        EXPECT_TRUE(static_cast<const TruckLibRecord&>(doc) == StandardVehicle());
    }
}

TEST_F(TruckLibDocTest, ASaveRefusesWhatALoadWouldRefuse) {
    CTruckLibDoc doc;
    doc.m_nAxleCount = 101;
    EXPECT_FALSE(doc.OnSaveDocument(folder.Path("refused.ktl")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("refused.ktl")));
    doc.m_nAxleCount = 1;
    doc.m_aAxles[0].m_dWeight = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(doc.OnSaveDocument(folder.Path("refused.ktl")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("refused.ktl")));
    doc.m_aAxles[0].m_dWeight = 131072.0;
    EXPECT_FALSE(doc.OnSaveDocument(folder.Path("refused.ktl")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("refused.ktl")));
}

TEST(TruckLibRecord, ANewRecordIsAllZero) {
    // Nothing is left undefined before the first load or copy.
    const TruckLibRecord r;
    EXPECT_EQ(r.m_nAxleCount, 0);
    EXPECT_EQ(r.m_dLaneLoad, 0.0);
    EXPECT_EQ(r.m_bIncludeTandem, 0);
    EXPECT_EQ(r.m_nCombination, 0);
    for (const VehicleAxle& a : r.m_aAxles) EXPECT_EQ(a, VehicleAxle{});
}

TEST(VehicleInUnits, AMetricVehicleComesBackWithTheValueEditedConvertedOnceAndTheRestToTheBit) {
    const TruckLibRecord hl93 = StandardVehicle();
    // 14 ft shown as 4.2672 m does not come back as 14 ft: only a value left alone keeps its bits.
    ASSERT_NE(ConvertFeetMeters(0, ConvertFeetMeters(1, 14.0)), 14.0);
    using Reach = double& (*)(TruckLibRecord&);
    struct Case {
        const char* what;
        Reach member;
        double typed;   // kN, m or kN/m
        double factor;  // to metric
    };
    const Case cases[] = {
        {"axle 1 weight", [](TruckLibRecord& v) -> double& { return v.m_aAxles[0].m_dWeight; },
         40.0, kKipToKn},
        {"axle 2 minimum spacing",
         [](TruckLibRecord& v) -> double& { return v.m_aAxles[1].m_dMinSpacing; }, 4.0, kFtToM},
        {"axle 1 maximum spacing",
         [](TruckLibRecord& v) -> double& { return v.m_aAxles[0].m_dMaxSpacing; }, 9.0, kFtToM},
        {"lane load", [](TruckLibRecord& v) -> double& { return v.m_dLaneLoad; }, 9.5,
         kKlfToKnPerM},
        {"lane load for moment", [](TruckLibRecord& v) -> double& { return v.m_dLaneMomentLoad; },
         80.0, kKipToKn},
        {"lane load for shear", [](TruckLibRecord& v) -> double& { return v.m_dLaneShearLoad; },
         115.0, kKipToKn},
        {"tandem axle 1", [](TruckLibRecord& v) -> double& { return v.m_dTandemAxle1; }, 110.0,
         kKipToKn},
        {"tandem axle 2", [](TruckLibRecord& v) -> double& { return v.m_dTandemAxle2; }, 111.0,
         kKipToKn},
        {"tandem spacing", [](TruckLibRecord& v) -> double& { return v.m_dTandemSpacing; }, 1.2,
         kFtToM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TruckLibRecord shown = VehicleInUnits(hl93, kUnitsMetric);
        c.member(shown) = c.typed;
        TruckLibRecord back = VehicleFromUnits(shown, hl93, kUnitsMetric);
        EXPECT_EQ(c.member(back), c.typed / c.factor) << "converted once";
        TruckLibRecord expected = hl93;
        c.member(expected) = c.member(back);
        EXPECT_EQ(back, expected) << "every other value as handed in, to its last bit";
    }
    // In US units the dialog shows the vehicle itself.
    EXPECT_EQ(VehicleInUnits(hl93, kUnitsUS), hl93);
    EXPECT_EQ(VehicleFromUnits(hl93, StandardVehicle(), kUnitsUS), hl93);
}

}  // namespace
}  // namespace kordel::test
