// Program text (Windows-1252) and UTF-8: the conversions at the toolkit's and cairo's edge, and
// file names (UTF-8 bytes from the system) shown as program text.
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TextEncoding, ConvertsWindows1252AndUtf8) {
    const std::string cp1252 =
        "f\xB4"
        "c \xB0"
        "F \x80 \x96";  // f´c °F € –
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    EXPECT_EQ(utf8,
              "f\xC2\xB4"
              "c \xC2\xB0"
              "F \xE2\x82\xAC \xE2\x80\x93");
    EXPECT_EQ(Utf8ToCp1252(utf8), cp1252);
    EXPECT_EQ(Utf8ToCp1252("\xE2\x88\x9A"), "?") << "a character Windows-1252 lacks";
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?") << "a cut sequence";
}

TEST(TextEncoding, ConvertsACharacterAtAnyPlaceOfALongText) {
    // The ASCII runs are taken eight bytes at a time: a character beyond ASCII at every place of
    // such a word, and at the text's ends, is converted where it stands.
    const std::string ascii = "Stresses at release (ksi): 0.125 f'c";
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
        const std::string text = ascii.substr(0, at) + "\xB0" + ascii.substr(at);
        EXPECT_EQ(Cp1252ToUtf8(text), ascii.substr(0, at) + "\xC2\xB0" + ascii.substr(at)) << at;
        EXPECT_EQ(Cp1252ToUtf8(text + text), Cp1252ToUtf8(text) + Cp1252ToUtf8(text)) << at;
    }
    EXPECT_EQ(Cp1252ToUtf8(ascii), ascii);
    EXPECT_EQ(Cp1252ToUtf8(""), "");
}

TEST(TextEncoding, PathTextShowsAFileNameAsProgramText) {
    struct Case {
        const char* what;
        std::string path;   // the system's bytes
        std::string shown;  // program text
    };
    const Case cases[] = {
        {"plain ASCII", "/home/al/Bridge 12.kdx", "/home/al/Bridge 12.kdx"},
        {"u umlaut (C3 BC) is Windows-1252 FC",
         "Br\xC3\xBC"
         "cke.kdx",
         "Br\xFC"
         "cke.kdx"},
        {"euro sign (E2 82 AC) is Windows-1252 80",
         "\xE2\x82\xAC"
         "5.kdx",
         "\x80"
         "5.kdx"},
        {"Cyrillic has no Windows-1252 code", "\xD0\x9C\xD0\xBE\xD1\x81\xD1\x82.kdx", "????.kdx"},
        {"a byte that is no UTF-8 (a Latin-1 name)",
         "Br\xFC"
         "cke.kdx",
         "Br?cke.kdx"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathText(c.path), c.shown) << c.what;
    }
    // What the window layer shows again.
    EXPECT_EQ(Cp1252ToUtf8(PathText("Br\xC3\xBC"
                                    "cke.kdx")),
              "Br\xC3\xBC"
              "cke.kdx");
}

// Text read from a file, quoted in a message: what no message can show (a NUL ends it, a line
// break splits it, a control character or an undefined code shows nothing) becomes an escape,
// and the rest stays as the file has it.
TEST(TextEncoding, EscapedTextShowsWhatAMessageCannotHoldAsEscapes) {
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"printable text as it is", "HL-93 Permit", "HL-93 Permit"},
        {"Windows-1252 letters as they are",
         "Br\xFC"
         "cke \x80",
         "Br\xFC"
         "cke \x80"},
        {"a NUL byte and the text after it", std::string("4.62\0x", 6), "4.62\\x00x"},
        {"line ends and tabs by name", "a\nb\r\tc", "a\\nb\\r\\tc"},
        {"other controls and DEL in hex", "\x1B[2J\x7F", "\\x1B[2J\\x7F"},
        {"codes Windows-1252 leaves undefined", "\x81\x8D\x8F\x90\x9D",
         "\\x81\\x8D\\x8F\\x90\\x9D"},
        {"a backslash doubled, so an escape reads one way", "a\\x00", "a\\\\x00"},
        {"an empty text", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(EscapedText(c.text), c.shown) << c.what;

    // A text longer than a message holds: its first characters, then "...".
    const std::string longText(kMaxShownFileTextChars + 1, 'v');
    EXPECT_EQ(EscapedText(longText), std::string(kMaxShownFileTextChars, 'v') + "...");
    EXPECT_EQ(EscapedText(longText.substr(1)), longText.substr(1)) << "exactly as many: all";
}

}  // namespace
}  // namespace platform
