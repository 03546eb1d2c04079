// Text wrapped at the blanks between words, measured on the recording device context (every
// character 0.6 em wide: in a 10-pixel font, 6 pixels a character, so a width of n characters is
// 6n pixels).
#include "platform/ui/text_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/recording_dc.h"

namespace platform::ui {
namespace {

constexpr int kCharPixels = 6;  // 0.6 em of the 10-pixel font

TEST(TextWrap, BreaksOnlyAtBlanksAndKeepsEveryWordWhole) {
    struct Case {
        const char* what;
        std::string text;
        int chars;  ///< the width, in characters of the font
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // "at CL-brng" is 10 characters, with " (0.00" 16 > 14: the line ends before "(0.00",
        // never after the hyphen of a bearing's name; "Fc-brng (0.50" is 13.
        {"names of stations stay whole",
         "at CL-brng (0.00 ft), 295.5* at Fc-brng (0.50 ft)",
         14,
         {"at CL-brng", "(0.00 ft),", "295.5* at", "Fc-brng (0.50", "ft)"}},
        // "Fl-prov,k" is 9 characters, wider than 5: alone on its line, whole.
        {"a word wider than the width stands alone", "a Fl-prov,k b", 5, {"a", "Fl-prov,k", "b"}},
        // A line of exactly the width fits: "one two" is 7.
        {"a line as wide as the width fits", "one two three", 7, {"one two", "three"}},
        // The indent leads the first piece only; the blanks at a break go; blanks within a line
        // stay; a line feed ends a line and an empty line stays.
        {"indent, line feeds and empty lines",
         "Checks:\n\n  one  two three",
         10,
         {"Checks:", "", "  one  two", "three"}},
        {"no text is one empty line", "", 10, {""}},
    };
    RecordingDC dc;
    dc.SelectFont(Font{"Arial", -10});
    for (const Case& c : cases) {
        const std::vector<std::string> lines = WrapAtBlanks(dc, c.text, c.chars * kCharPixels);
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

TEST(TextWrap, MeasuresInTheSelectedFont) {
    // 20 pixels: 12 a character. "Legend: UDLs=slab" is 17 characters, 204 pixels: too wide for
    // 180 in this font, within it in the 10-pixel one (102 pixels).
    RecordingDC dc;
    const std::string text = "Legend: UDLs=slab wt";
    dc.SelectFont(Font{"Arial", -20});
    EXPECT_EQ(WrapAtBlanks(dc, text, 180), (std::vector<std::string>{"Legend:", "UDLs=slab wt"}));
    dc.SelectFont(Font{"Arial", -10});
    EXPECT_EQ(WrapAtBlanks(dc, text, 180), std::vector<std::string>{text});
}

}  // namespace
}  // namespace platform::ui
