/*
 * Tests CIni against a settings file kept in a throwaway home folder, so every read and write goes
 * through the real file code. The fixture points HOME and the XDG variables into a temporary
 * folder, makes the per-user program folder, and aims its CIni at the user file there. Reads are
 * checked for defaults, name matching, trimming, first-match rules and the number, bool and
 * hex-block conversions. Writes are checked for where new keys and sections land, which line ends
 * they keep, which text they refuse, and that the rest of the file survives byte for byte. No test
 * reloads the CIni, because each read looks at the file as it is stored at that moment.
 */
#include "platform/ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/folders.h"
#include "platform/platform_test_support.h"

namespace platform {
namespace {

/// A home folder of its own for each test, with the per-user program folder made, and a CIni
/// pointed at "private.ini" there. The real home folder is never touched.
class IniTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, not in the order of this list. m_dir therefore
    // exists before the three ScopedEnv members take paths from it, and m_ini is built last, after
    // the environment is redirected.
    IniTest()
        : m_home("HOME", m_dir.path()),
          m_config("XDG_CONFIG_HOME", m_dir / ".config"),
          m_documents("XDG_DOCUMENTS_DIR", m_dir / "Documents") {
        // Writes never create a folder (see FirstWriteCreatesTheFileButNeverAFolder). Without this
        // step, every write test would fail on a missing folder rather than on what it checks.
        EXPECT_TRUE(CreateFolders(KordelUserFolder()));
        // The name is resolved against the per-user program folder under the redirected documents
        // variable. That is why this call must come after the ScopedEnv members are built.
        m_ini.SetUserFile(kIniFileName);
    }

    // The path is asked of m_ini on each call, so the helpers below always follow the file the
    // CIni itself uses.
    std::string Path() const { return m_ini.GetPathName(); }
    // This writes the exact bytes given, bypassing CIni. Tests use it to set up layouts, line ends
    // and damaged content that CIni would never write itself.
    void Store(const std::string& text) const { platform_test::WriteText(Path(), text); }
    std::string Stored() const { return platform_test::ReadText(Path()); }
    /// A file with one "Options" key holding `value`.
    void StoreOption(const char* key, const std::string& value) const {
        // For example, StoreOption("Name", "abcdef") leaves the file holding
        // "[Options]\nName=abcdef\n" and nothing else.
        Store("[Options]\n" + std::string(key) + "=" + value + "\n");
    }

    // Declared first because the ScopedEnv members below take their paths from it. Since members
    // are destroyed in reverse order, the environment is restored before this folder is destroyed.
    platform_test::TempFolder m_dir;
    platform_test::ScopedEnv m_home;
    platform_test::ScopedEnv m_config;
    platform_test::ScopedEnv m_documents;
    // Default-constructed with no path. It only gets the user file in the constructor body, once
    // the variables point into m_dir.
    CIni m_ini;
};

// ---------------------------------------------------------------------------------------------
// Location

TEST_F(IniTest, UserFileIsInThePerUserProgramFolder) {
    // The user file is placed under the documents folder, not under HOME or XDG_CONFIG_HOME, even
    // though both are redirected too.
    EXPECT_EQ(Path(), m_dir / "Documents/Dravnick Technologies/Kordel V4/private.ini");

    // A CIni built without a path reports an empty path. Setting nullptr later clears the path
    // back to empty instead of failing.
    CIni other;
    EXPECT_EQ(other.GetPathName(), "");
    other.SetPathName("/some/where.ini");
    EXPECT_EQ(other.GetPathName(), "/some/where.ini");
    other.SetPathName(nullptr);
    EXPECT_EQ(other.GetPathName(), "");
}

// Without a path there is no file to consult. Reads return their defaults, and the write reports
// failure.
TEST_F(IniTest, NoPathReadsDefaultsAndWritesNothing) {
    CIni none;
    EXPECT_EQ(none.GetString(kIniSectionOptions, kIniKeyLibraryFolder, "null"), "null");
    EXPECT_EQ(none.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 3), 3);
    EXPECT_FALSE(none.WriteString(kIniSectionOptions, kIniKeyLibraryFolder, "null"));
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST_F(IniTest, NoFileGivesEveryDefaultAndCreatesNothing) {
    // kIniDefaultFolder reads back as the text "null". That is the marker the other tests look for
    // when a folder setting was never stored.
    EXPECT_EQ(m_ini.GetString(kIniSectionOptions, kIniKeyLibraryFolder, kIniDefaultFolder), "null");
    EXPECT_EQ(m_ini.GetString(kIniSectionOptions, kIniKeyTruckLibraryFolder, kIniDefaultFolder),
              "null");
    // The fourth argument is the number base. A missing file gives the default, whatever the base.
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 0, 10), 0);
    // Every report switch falls back to the default passed here, 1, when the file does not exist.
    for (const char* key :
         {kIniKeyShowInputData, kIniKeyShowAnalysisResults, kIniKeyShowContinuityAnalysis,
          kIniKeyShowStresses, kIniKeyShowVerticalShear, kIniKeyShowCamberAndDeflection,
          kIniKeyShowInterfaceShear, kIniKeyShowFlexure})
        EXPECT_EQ(m_ini.GetBool(kIniSectionOptions, key, 1), 1) << key;
    EXPECT_EQ(m_ini.GetString(kIniSectionWindowState, kIniKeyWindowPlacement, "No File"),
              "No File");
    EXPECT_EQ(m_ini.GetBool(kIniSectionWindowState, kIniKeyToolbar, 1), 1);
    EXPECT_EQ(m_ini.GetBool(kIniSectionWindowState, kIniKeyStatusBar, 1), 1);
    // The buffer is sized for a whole placement record. A missing key decodes to zero bytes and
    // leaves the buffer as it was.
    std::array<std::uint8_t, kWindowPlacementBytes> placement{};
    EXPECT_EQ(m_ini.GetDataBlock(kIniSectionWindowState, kIniKeyWindowPlacement, placement.data(),
                                 placement.size()),
              0u);
    // None of the reads above created the file, so reading alone has no side effect on disk.
    EXPECT_FALSE(platform_test::Exists(Path()));
}

// A wrong section or key falls back to the default, and so does a null name. GetString without a
// default argument returns "".
TEST_F(IniTest, MissingSectionOrKeyOrNullNameGivesTheDefault) {
    Store("[Options]\nText Report Font=2\n");
    EXPECT_EQ(m_ini.GetInt("Other", kIniKeyTextReportFont, 9), 9);
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, "Other", 9), 9);
    EXPECT_EQ(m_ini.GetString(nullptr, kIniKeyTextReportFont, "d"), "d");
    EXPECT_EQ(m_ini.GetString(kIniSectionOptions, nullptr, "d"), "d");
    EXPECT_EQ(m_ini.GetString(kIniSectionOptions, "Other"), "");
    // Trailing blanks of the default go, as they do when the file is asked.
    EXPECT_EQ(m_ini.GetString(kIniSectionOptions, "Other", "No File  "), "No File");
}

TEST_F(IniTest, NamesMatchWithoutCaseAndValuesLoseBlanksAndQuotes) {
    // This file uses blanks around the section name, the key and the value, and mixed case in both
    // names. Quotes are stripped only when the same quote mark closes the value, whether double or
    // single.
    Store(
        "[ options ]\n"
        "  text report FONT  =  2  \n"
        "Library File Location=\"/data/Section Library/\"\n"
        "Truck Library File Location='/data/trucks/'\n"
        "Quoted=\"only one side\n");
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 0), 2);
    EXPECT_EQ(m_ini.GetString("OPTIONS", kIniKeyLibraryFolder), "/data/Section Library/");
    EXPECT_EQ(m_ini.GetString(kIniSectionOptions, kIniKeyTruckLibraryFolder), "/data/trucks/");
    // With only an opening quote, the quote stays part of the value.
    EXPECT_EQ(m_ini.GetString(kIniSectionOptions, "Quoted"), "\"only one side");
}

TEST_F(IniTest, FirstOfTwoEqualKeysOrSectionsWins) {
    // Both duplicate forms stay in the file. The second [Options] is never searched, so its
    // Library File Location is invisible and the default "null" comes back.
    Store(
        "[Options]\nText Report Font=1\nTEXT REPORT FONT=2\n[Window State]\nToolbar=0\n"
        "[Options]\nText Report Font=3\nLibrary File Location=/second/\n");
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 0), 1);
    EXPECT_EQ(m_ini.GetString(kIniSectionOptions, kIniKeyLibraryFolder, "null"), "null");
}

TEST_F(IniTest, EveryReadSeesTheFileAsItIsNow) {
    StoreOption(kIniKeyTextReportFont, "1");
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 0), 1);
    StoreOption(kIniKeyTextReportFont, "2");
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 0), 2);
    // Once the file is removed, the next read falls back to the default. This shows that no
    // earlier value was cached.
    ASSERT_EQ(std::remove(Path().c_str()), 0);
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 0), 0);
}

TEST_F(IniTest, GetStringToBufferCutsAndReportsTheLength) {
    StoreOption("Name", "abcdef");
    struct Case {
        std::size_t size;
        std::size_t returned;
        const char* text;
    };
    // Each row gives the buffer size passed, the count returned, and the text the buffer must hold
    // afterwards.
    const Case cases[] = {
        {10, 6, "abcdef"},  // room enough: the value's length
        {7, 6, "abcdef"},   // exactly enough for the terminator
        {4, 4, "abc"},      // cut: size - 1 characters, the return capped at size
        {1, 1, ""},
    };
    for (const Case& c : cases) {
        char buffer[16];
        // The '#' fill means a missing terminator would make EXPECT_STREQ run into '#' bytes and
        // fail.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(m_ini.GetStringToBuffer(kIniSectionOptions, "Name", buffer, c.size), c.returned)
            << "size " << c.size;
        EXPECT_STREQ(buffer, c.text) << "size " << c.size;
    }
    char buffer[8] = "old";
    // A missing key copies the default into the buffer, replacing "old", and returns the default's
    // length, 1.
    EXPECT_EQ(m_ini.GetStringToBuffer(kIniSectionOptions, "Missing", buffer, sizeof buffer, "d"),
              1u);
    EXPECT_STREQ(buffer, "d");
    // A null buffer only reports the value's length. With size 0 the call reports 0.
    EXPECT_EQ(m_ini.GetStringToBuffer(kIniSectionOptions, "Name", nullptr, 100), 6u);
    EXPECT_EQ(m_ini.GetStringToBuffer(kIniSectionOptions, "Name", nullptr, 0), 0u);
}

// Shared by reading and writing tests. For GetInt, `stored` is the file text and `expected` the
// value read. For WriteInt, `expected` is the value written and `stored` the text it must produce.
struct IntCase {
    const char* stored;
    int base;
    int expected;
    const char* why;
};

// The value is parsed as unsigned 32 bits and then reinterpreted as int. For example, "-1" wraps
// to 0xFFFFFFFF and reads as -1, and "-4294967295" wraps to 2^32 - 4294967295 = 1. Too many digits
// saturate to all ones, which is again -1. Bases other than 2, 8, 10 and 16 behave as 10. Empty
// text or blanks alone give the default, 77.
TEST_F(IniTest, GetIntConvertsLikeAThirtyTwoBitStrtoul) {
    const std::string sixtyThreeZeros(63, '0');
    const IntCase cases[] = {
        {"2", 10, 2, "plain"},
        {"abc", 10, 0, "no digits"},
        {"12abc", 10, 12, "leading digits only"},
        {"+5", 10, 5, "plus sign"},
        {"-1", 10, -1, "minus wraps: 0xFFFFFFFF"},
        {"-4294967295", 10, 1, "minus wraps: 2^32 - 4294967295"},
        {"4294967295", 10, -1, "largest 32-bit value"},
        {"4294967296", 10, -1, "beyond 32 bits saturates"},
        {"99999999999999999999999", 10, -1, "far beyond 64 bits saturates"},
        {"1F", 16, 31, "upper-case hex"},
        {"1f", 16, 31, "lower-case hex"},
        {"0x1F", 16, 31, "0x prefix in base 16"},
        {"0x", 16, 0, "0x prefix without digits reads the 0"},
        {"0x1F", 10, 0, "no prefix in base 10"},
        {"101", 2, 5, "binary"},
        {"102", 2, 2, "binary stops at 2"},
        {"17", 8, 15, "octal"},
        {"9", 8, 0, "octal has no 9"},
        {"19", 7, 19, "base 7 is taken as 10"},
        {"1F", 0, 1, "base 0 is taken as 10"},
        {"", 10, 77, "empty gives the default"},
        {"   ", 10, 77, "blanks only give the default"},
    };
    // Each case overwrites the whole file before reading, so no case sees an earlier one's value.
    for (const IntCase& c : cases) {
        StoreOption(kIniKeyTextReportFont, c.stored);
        EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 77, c.base), c.expected)
            << "\"" << c.stored << "\" base " << c.base << ": " << c.why;
    }

    // The value is read through a 64-character buffer: a digit at position 64 is cut off.
    StoreOption(kIniKeyTextReportFont, sixtyThreeZeros + "1");
    // This value is 63 zeros and a "1", 64 characters in all. The 64-byte buffer keeps only 63
    // characters plus the terminator, so only zeros are parsed.
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 77), 0);
    StoreOption(kIniKeyTextReportFont, sixtyThreeZeros.substr(1) + "1");
    // With 62 zeros and a "1" the value is 63 characters, which just fits, so the 1 is read.
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 77), 1);
}

// Only "yes" or "true", in any case, count as words. Anything else is judged by its leading
// integer, so "on" and "yes sir" read 0 while "2abc" and " 7" read 1. Empty text gives the
// default.
TEST_F(IniTest, GetBoolReadsWordsAndLeadingNumbers) {
    struct Case {
        const char* stored;
        int expected;
    };
    const Case cases[] = {
        {"yes", 1},  {"Yes", 1}, {"TRUE", 1}, {"true", 1},    {"1", 1},   {"-3", 1},
        {"2abc", 1}, {" 7", 1},  {"0", 0},    {"no", 0},      {"off", 0}, {"false", 0},
        {"on", 0},   {"-0", 0},  {"000", 0},  {"yes sir", 0}, {"", 1},
    };
    for (const Case& c : cases) {
        StoreOption(kIniKeyShowFlexure, c.stored);
        EXPECT_EQ(m_ini.GetBool(kIniSectionOptions, kIniKeyShowFlexure, 1), c.expected)
            << "\"" << c.stored << "\"";
    }
    // The default comes back as it was given, also when it is neither 0 nor 1.
    StoreOption(kIniKeyShowFlexure, "");
    EXPECT_EQ(m_ini.GetBool(kIniSectionOptions, kIniKeyShowFlexure, 0), 0);
    // The default is passed through unchanged rather than normalised to 0 or 1.
    EXPECT_EQ(m_ini.GetBool(kIniSectionOptions, kIniKeyShowFlexure, 5), 5);
    // Cut at 63 characters like GetInt.
    StoreOption(kIniKeyShowFlexure, std::string(63, '0') + "1");
    // The same 63-character cut as GetInt applies: the trailing 1 is lost and the zeros read as
    // false.
    EXPECT_EQ(m_ini.GetBool(kIniSectionOptions, kIniKeyShowFlexure, 1), 0);
}

// The conversion is static and needs no CIni. Null text gives the default, and an integer too
// large to hold still counts as nonzero.
TEST(IniConversions, StringToBoolWithoutAFile) {
    EXPECT_EQ(CIni::StringToBool(nullptr, 1), 1);
    EXPECT_EQ(CIni::StringToBool(nullptr, 0), 0);
    EXPECT_EQ(CIni::StringToBool("", 0), 0);
    EXPECT_EQ(CIni::StringToBool("YeS", 0), 1);
    EXPECT_EQ(CIni::StringToBool("99999999999999999999", 0), 1);
}

// ---------------------------------------------------------------------------------------------
// Data blocks

TEST_F(IniTest, GetDataBlockDecodesHexDigitsOrNothing) {
    // Two hex digits make one byte, and a trailing odd digit is dropped. Any other character makes
    // the whole block decode to nothing. The offset counts bytes, not digits: offset 3 of
    // "0102030405" skips three pairs and leaves 04 and 05.
    struct Case {
        const char* stored;
        std::size_t offset;
        std::vector<std::uint8_t> expected;
        const char* why;
    };
    const Case cases[] = {
        {"2C000000", 0, {0x2C, 0, 0, 0}, "four bytes"},
        {"2c0aFf", 0, {0x2C, 0x0A, 0xFF}, "either case"},
        {"ABC", 0, {0xAB}, "odd digit ignored"},
        {"A", 0, {}, "a single digit is no byte"},
        {"2C 00", 0, {}, "a space inside"},
        {"2C0G", 0, {}, "a non-hex character"},
        {"2C000-", 0, {}, "a sign"},
        {"", 0, {}, "empty"},
        {"0102030405", 3, {0x04, 0x05}, "from an offset"},
        {"0102030405", 5, {}, "offset at the end"},
        {"0102030405", 9, {}, "offset past the end"},
        {"010203ZZ", 4, {}, "offset checked before the digits"},
    };
    for (const Case& c : cases) {
        StoreOption("Block", c.stored);
        // A null buffer with size 0 asks only how many bytes the block would give.
        EXPECT_EQ(m_ini.GetDataBlock(kIniSectionOptions, "Block", nullptr, 0, c.offset),
                  c.expected.size())
            << c.why;
        // The 0xEE fill shows whether the call wrote beyond the count it returned.
        std::vector<std::uint8_t> buffer(16, 0xEE);
        const std::size_t n =
            m_ini.GetDataBlock(kIniSectionOptions, "Block", buffer.data(), buffer.size(), c.offset);
        ASSERT_EQ(n, c.expected.size()) << c.why;
        EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + n), c.expected)
            << c.why;
        EXPECT_EQ(buffer[n], 0xEE) << c.why << ": wrote past the count";
    }

    // A buffer smaller than the block takes only what fits.
    StoreOption("Block", "0102030405");
    std::array<std::uint8_t, 3> small{};
    std::array<std::uint8_t, 4> guarded{};
    // The size passed is 3 while the array holds 4. Only three bytes are written, and the fourth
    // stays zero.
    EXPECT_EQ(m_ini.GetDataBlock(kIniSectionOptions, "Block", guarded.data(), small.size()), 3u);
    EXPECT_EQ(guarded, (std::array<std::uint8_t, 4>{1, 2, 3, 0}));
}

/// The window placement record: eleven 32-bit little-endian fields.
std::array<std::uint8_t, kWindowPlacementBytes> PlacementRecord() {
    // Each field is cast to unsigned and split into four bytes, low byte first, so -1 becomes FF
    // FF FF FF. Eleven fields fill 44 bytes.
    const std::int32_t fields[11] = {44, 0, 1, -1, -1, -1, -1, 10, 20, 810, 620};
    std::array<std::uint8_t, kWindowPlacementBytes> record{};
    for (std::size_t i = 0; i < 11; ++i)
        for (std::size_t b = 0; b < 4; ++b)
            record[4 * i + b] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(fields[i]) >> (8 * b));
    return record;
}

// Each byte becomes two upper-case hex digits, so 44 bytes give 88 characters. For example, 44 is
// 0x2C, which stores as "2C000000".
TEST_F(IniTest, PlacementRecordIsStoredAsEightyEightUpperCaseDigits) {
    const auto record = PlacementRecord();
    ASSERT_TRUE(m_ini.WriteDataBlock(kIniSectionWindowState, kIniKeyWindowPlacement, record.data(),
                                     record.size()));
    const std::string stored = m_ini.GetString(kIniSectionWindowState, kIniKeyWindowPlacement);
    ASSERT_EQ(stored.size(), 88u);
    EXPECT_EQ(stored.substr(0, 8), "2C000000");            // the record length 44, low byte first
    EXPECT_EQ(stored.substr(16, 16), "01000000FFFFFFFF");  // show command 1, minimised x -1
    EXPECT_EQ(stored.find_first_not_of("0123456789ABCDEF"), std::string::npos) << stored;

    std::array<std::uint8_t, kWindowPlacementBytes> back{};
    // Asked with no buffer, the stored block reports all 44 bytes.
    EXPECT_EQ(m_ini.GetDataBlock(kIniSectionWindowState, kIniKeyWindowPlacement, nullptr, 0), 44u);
    EXPECT_EQ(m_ini.GetDataBlock(kIniSectionWindowState, kIniKeyWindowPlacement, back.data(),
                                 back.size()),
              44u);
    // The decoded bytes equal the record written, so the block survives the round trip through the
    // file.
    EXPECT_EQ(back, record);
}

TEST_F(IniTest, DataBlockEdgeCases) {
    // Null data with a nonzero length is refused before anything is written, so the file is not
    // created.
    EXPECT_FALSE(m_ini.WriteDataBlock(kIniSectionWindowState, kIniKeyWindowPlacement, nullptr, 4));
    EXPECT_FALSE(platform_test::Exists(Path()));
    const std::uint8_t bytes[] = {0x00, 0x0F, 0xF0, 0xFF};
    ASSERT_TRUE(m_ini.WriteDataBlock(kIniSectionWindowState, "Block", bytes, sizeof bytes));
    EXPECT_EQ(m_ini.GetString(kIniSectionWindowState, "Block"), "000FF0FF");
    // A zero-length block still writes the key with an empty value. The read then gives "" and not
    // the default "gone".
    ASSERT_TRUE(m_ini.WriteDataBlock(kIniSectionWindowState, "Block", bytes, 0));
    EXPECT_EQ(m_ini.GetString(kIniSectionWindowState, "Block", "gone"), "");
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST_F(IniTest, FirstWriteCreatesTheFileButNeverAFolder) {
    // A reader that finds "null" writes it back, so the key exists afterwards.
    ASSERT_EQ(m_ini.GetString(kIniSectionOptions, kIniKeyLibraryFolder, kIniDefaultFolder), "null");
    // The first write creates the file with a new section and key, using plain LF line ends.
    ASSERT_TRUE(m_ini.WriteString(kIniSectionOptions, kIniKeyLibraryFolder, kIniDefaultFolder));
    EXPECT_EQ(Stored(), "[Options]\nLibrary File Location=null\n");

    CIni elsewhere;
    // The folder in this path does not exist. The write fails and leaves it uncreated.
    elsewhere.SetPathName((m_dir / "no such folder/private.ini").c_str());
    EXPECT_FALSE(elsewhere.WriteString(kIniSectionOptions, kIniKeyLibraryFolder, "null"));
    EXPECT_FALSE(platform_test::Exists(m_dir / "no such folder"));
}

// Base 16 is written upper-case without a prefix. Bases 2 and 8 show the 32-bit unsigned pattern,
// and base 10 is signed. Any other base is written as base 10. Each value is read back with the
// same base.
TEST_F(IniTest, WriteIntFormatsInItsBase) {
    const IntCase cases[] = {
        {"1F", 16, 31, "upper case, no prefix"},
        {"101", 2, 5, "binary"},
        {"0", 2, 0, "binary zero"},
        {"17", 8, 15, "octal"},
        {"FFFFFFFF", 16, -1, "negative as unsigned"},
        {"37777777777", 8, -1, "negative as unsigned"},
        {"11111111111111111111111111111111", 2, -1, "32 binary digits"},
        {"-5", 10, -5, "base 10 is signed"},
        {"-5", 7, -5, "other bases are base 10"},
    };
    for (const IntCase& c : cases) {
        ASSERT_TRUE(m_ini.WriteInt(kIniSectionOptions, "Number", c.expected, c.base)) << c.why;
        EXPECT_EQ(Stored(), std::string("[Options]\nNumber=") + c.stored + "\n") << c.why;
        EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, "Number", 77, c.base), c.expected) << c.why;
    }
    // Worked case: 5 is 101 in binary, and a size of 2 keeps only "10".
    EXPECT_EQ(CIni::FormatBinary(5, 2), "10");  // at most `size` digits, the leading ones
    // The full unsigned range is formatted without turning into a negative value.
    EXPECT_EQ(CIni::FormatInBase(4294967295u, 10), "4294967295");
}

// Any nonzero value, such as -8, is stored as 1.
TEST_F(IniTest, WriteBoolStoresOneOrZero) {
    ASSERT_TRUE(m_ini.WriteBool(kIniSectionWindowState, kIniKeyToolbar, 0));
    ASSERT_TRUE(m_ini.WriteBool(kIniSectionWindowState, kIniKeyStatusBar, -8));
    EXPECT_EQ(Stored(), "[Window State]\nToolbar=0\nStatus Bar=1\n");
    EXPECT_EQ(m_ini.GetBool(kIniSectionWindowState, kIniKeyToolbar, 1), 0);
    EXPECT_EQ(m_ini.GetBool(kIniSectionWindowState, kIniKeyStatusBar, 0), 1);
}

// An existing key is rewritten in place and keeps the spelling used in the file. A new key goes
// after the section's last non-blank line. Lines without '=' and comment lines stay as they are. A
// new section is appended at the end, and the unterminated last line gets a line end first.
TEST_F(IniTest, WriteKeepsEverythingElseOfTheFile) {
    Store(
        "; settings\n"
        "[Window State]\n"
        "Toolbar=0\n"
        "\n"
        "[options]\n"
        "library file location = /old/\n"
        "odd line without equals\n"
        "Text Report Font=1\n"
        "\n"
        "[Last]\n"
        "x=y");  // no line end at the very end
    // "[options]" in the file matches kIniSectionOptions, so no second section is created.
    ASSERT_TRUE(m_ini.WriteString(kIniSectionOptions, kIniKeyLibraryFolder, "/new/"));
    ASSERT_TRUE(m_ini.WriteInt(kIniSectionOptions, kIniKeyTextReportFont, 2));
    ASSERT_TRUE(m_ini.WriteBool(kIniSectionOptions, kIniKeyShowFlexure, 0));
    ASSERT_TRUE(m_ini.WriteString(kIniSectionWindowState, kIniKeyStatusBar, "1"));
    ASSERT_TRUE(m_ini.WriteString("New", "k", "v"));
    EXPECT_EQ(Stored(),
              "; settings\n"
              "[Window State]\n"
              "Toolbar=0\n"
              "Status Bar=1\n"
              "\n"
              "[options]\n"
              "library file location=/new/\n"
              "odd line without equals\n"
              "Text Report Font=2\n"
              "Text Report Show Flexure=0\n"
              "\n"
              "[Last]\n"
              "x=y\n"
              "[New]\n"
              "k=v\n");
}

TEST_F(IniTest, WritePlacesKeysAndSectionsAtTheirEdges) {
    struct Case {
        const char* before;
        const char* section;
        const char* value;
        const char* after;
        const char* why;
    };
    // Each row gives the file before the write, the section and value written to key "k", the
    // expected file after, and the reason for the case.
    const Case cases[] = {
        {"[A]\nx=1", "A", "v", "[A]\nx=1\nk=v\n", "added after an unterminated last line"},
        {"[A]", "A", "v", "[A]\nk=v\n", "added after a lone unterminated header"},
        {"[A]\n\n\n[B]\n", "A", "v", "[A]\nk=v\n\n\n[B]\n", "added before the blank lines"},
        {"", "A", "v", "[A]\nk=v\n", "empty file"},
        {"x", "A", "v", "x\n[A]\nk=v\n", "new section after an unterminated line"},
        {"[A]\nk=1", "A", "2", "[A]\nk=2", "replaced: the missing line end stays missing"},
        {"[A]\r\nk=1\r\n", "A", "2", "[A]\r\nk=2\r\n", "replaced: CRLF kept"},
        {"[A]\nK=1\n[a]\nk=1\n", "a", "2", "[A]\nK=2\n[a]\nk=1\n", "first of two sections"},
        {"[A]\n  k = 1 ; note\n", "A", "2", "[A]\nk=2\n", "replaced line rewritten plainly"},
    };
    // After each write the key is read back, so placement is checked both on disk and through
    // GetString.
    for (const Case& c : cases) {
        Store(c.before);
        ASSERT_TRUE(m_ini.WriteString(c.section, "k", c.value)) << c.why;
        EXPECT_EQ(Stored(), c.after) << c.why;
        EXPECT_EQ(m_ini.GetString(c.section, "k"), c.value) << c.why;
    }
}

// The line end is taken from the file. Both the replaced line and the new section use CRLF, and a
// read afterwards still parses the value.
TEST_F(IniTest, WriteKeepsWindowsLineEnds) {
    Store("[Options]\r\nText Report Font=1\r\n");
    ASSERT_TRUE(m_ini.WriteInt(kIniSectionOptions, kIniKeyTextReportFont, 2));
    ASSERT_TRUE(m_ini.WriteString("New", "k", "v"));
    EXPECT_EQ(Stored(), "[Options]\r\nText Report Font=2\r\n[New]\r\nk=v\r\n");
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 0), 2);
}

// A null value writes the key with an empty value instead of removing it. A null section or key
// writes nothing and reports failure.
TEST_F(IniTest, NullValueWritesAnEmptyValueAndNullNamesWriteNothing) {
    StoreOption(kIniKeyLibraryFolder, "/old/");
    ASSERT_TRUE(m_ini.WriteString(kIniSectionOptions, kIniKeyLibraryFolder, nullptr));
    EXPECT_EQ(Stored(), "[Options]\nLibrary File Location=\n");
    EXPECT_EQ(m_ini.GetString(kIniSectionOptions, kIniKeyLibraryFolder, "null"), "");

    EXPECT_FALSE(m_ini.WriteString(nullptr, kIniKeyLibraryFolder, "x"));
    EXPECT_FALSE(m_ini.WriteString(kIniSectionOptions, nullptr, "x"));
    EXPECT_EQ(Stored(), "[Options]\nLibrary File Location=\n");
}

// Refused: values with CR or LF, section names with ']' or a line break, and keys with '=' or a
// leading '['. Such text would break the file's line structure, so after each refused write the
// file is unchanged.
TEST_F(IniTest, TextThatWouldBreakTheLinesIsRefused) {
    StoreOption(kIniKeyLibraryFolder, "/old/");
    const std::array<std::array<const char*, 3>, 6> cases = {{
        {"Options", kIniKeyLibraryFolder, "/a/\n[Window State]"},
        {"Options", kIniKeyLibraryFolder, "/a/\r"},
        {"Opt]ions", "k", "v"},
        {"Opt\nions", "k", "v"},
        {"Options", "k=v", "w"},
        {"Options", "[k", "v"},
    }};
    for (const auto& c : cases) {
        EXPECT_FALSE(m_ini.WriteString(c[0], c[1], c[2])) << c[0] << " / " << c[1];
        EXPECT_EQ(Stored(), "[Options]\nLibrary File Location=/old/\n");
    }
}

// A file larger than kIniMaxFileBytes is not parsed at all. Reads give defaults and writes fail,
// so the large file keeps its size.
TEST_F(IniTest, UnreadableOrOversizedFileIsLeftAlone) {
    // Too large to be a settings file: reads give defaults, writes fail, nothing is lost.
    const std::string big = "[Options]\nText Report Font=2\n" + std::string(kIniMaxFileBytes, 'x');
    Store(big);
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 0), 0);
    EXPECT_FALSE(m_ini.WriteInt(kIniSectionOptions, kIniKeyTextReportFont, 1));
    EXPECT_EQ(Stored().size(), big.size());

    // A folder in the file's place.
    ASSERT_EQ(std::remove(Path().c_str()), 0);
    // A folder at the file's path gives defaults on read and fails on write.
    ASSERT_EQ(::mkdir(Path().c_str(), 0700), 0);
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 4), 4);
    EXPECT_FALSE(m_ini.WriteInt(kIniSectionOptions, kIniKeyTextReportFont, 1));

    // A socket or a named pipe (no writer is waited for): defaults, and left as they are.
    ASSERT_EQ(::rmdir(Path().c_str()), 0);
    {
        // The bound socket sits at the path for this block only. Reads give the default and writes
        // fail.
        const platform_test::BoundSocket socket(Path());
        EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 4), 4);
        EXPECT_FALSE(m_ini.WriteInt(kIniSectionOptions, kIniKeyTextReportFont, 1));
    }
    ASSERT_EQ(std::remove(Path().c_str()), 0);
    // A named pipe at the path must not block the read. The read returns the default.
    ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 4), 4);
    struct stat st {};
    // The read left the pipe in place rather than replacing it with a regular file.
    EXPECT_TRUE(::stat(Path().c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
}

// These files are damaged in different ways. Reads must return without harm, and a later write
// must keep the old bytes as a prefix of the new file.
TEST_F(IniTest, DamagedFilesReadAndRewriteWithoutLoss) {
    std::string binary;
    // All 256 byte values, including zero and control bytes, appear twice.
    for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
    const std::string cases[] = {
        binary + binary,
        "[Options]\nText Report Font=" + std::string(1 << 20, '7'),  // huge line, no line end
        "[Options\nText Report Font=2\n",                            // unclosed section name
        "\xEF\xBB\xBF[Options]\nText Report Font=2\n",               // byte-order mark
        "[Options]\nText Report Font\n=2\n==\n[\n]\n",               // lines without keys
        "\r\r\r\n\n\r\n",
        std::string("[Options]\nText Report Font=3\0\n", 30),  // zero byte inside the value
        "Text Report Font=5\n[Options]\n",                     // key before any section
    };
    for (const std::string& damaged : cases) {
        Store(damaged);
        // The results are ignored here. These calls only have to return on damaged input.
        m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 9);
        m_ini.GetString(kIniSectionOptions, kIniKeyLibraryFolder, "null");
        m_ini.GetBool(kIniSectionOptions, kIniKeyShowFlexure, 1);
        m_ini.GetDataBlock(kIniSectionWindowState, kIniKeyWindowPlacement, nullptr, 0);

        // Adding a new section writes at the end, so the damaged text before it can be compared
        // unchanged.
        ASSERT_TRUE(m_ini.WriteString("Added", "key", "value"));
        const std::string rewritten = Stored();
        // What was there is still there, byte for byte (a last line gets its line end).
        EXPECT_EQ(rewritten.compare(0, damaged.size(), damaged), 0);
        EXPECT_EQ(m_ini.GetString("Added", "key"), "value");
    }

    Store("\xEF\xBB\xBF[Options]\nText Report Font=2\n");
    // A UTF-8 byte-order mark before the first section does not hide that section.
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 9), 2);
    Store(std::string("[Options]\nText Report Font=3\0\n", 30));
    // The zero byte ends the value, so "3" is read.
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 9), 3);
}

// A block written among other keys decodes back exactly. The neighbouring keys in both sections
// keep their values.
TEST_F(IniTest, DataBlockRoundTripsThroughTheFileWithOtherKeys) {
    Store("[Window State]\nToolbar=1\n[Options]\nText Report Font=1\n");
    // Six bytes, including a zero and a high byte, so both ends of the digit range are written.
    const std::uint8_t block[] = {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x7F};
    ASSERT_TRUE(m_ini.WriteDataBlock(kIniSectionWindowState, "Block", block, sizeof block));
    std::uint8_t back[sizeof block] = {};
    EXPECT_EQ(m_ini.GetDataBlock(kIniSectionWindowState, "Block", back, sizeof back), sizeof block);
    EXPECT_EQ(std::memcmp(back, block, sizeof block), 0);
    EXPECT_EQ(m_ini.GetBool(kIniSectionWindowState, kIniKeyToolbar, 0), 1);
    EXPECT_EQ(m_ini.GetInt(kIniSectionOptions, kIniKeyTextReportFont, 0), 1);
}

}  // namespace
}  // namespace platform
