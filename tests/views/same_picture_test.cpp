// The comparison of a recorded drawing with a golden one as a picture: primitives that share no
// pixel, or lay down one colour, may come in any order; those that overlap in other colours keep
// theirs, each stays under its clip, and every primitive is there as often as in the golden one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/recording_dc.h"
#include "tests/views/sheet_test_support.h"

namespace kordel::test {
namespace {

using platform::ui::Colour;
using platform::ui::Rgb;
using Op = platform::ui::RecordingDC::Op;
using Kind = platform::ui::RecordingDC::OpKind;

const Colour kBlack = Rgb(0, 0, 0);
const Colour kRed = Rgb(255, 0, 0);
const Colour kGrey = Rgb(232, 232, 232);

Op Line(double x0, double y0, double x1, double y1, Colour pen = kBlack) {
    Op op;
    op.kind = Kind::Polyline;
    op.points = {{x0, y0}, {x1, y1}};
    op.hasPen = true;
    op.penWidth = 1.0;
    op.penColour = pen;
    return op;
}

Op Filled(double left, double top, double right, double bottom, Colour fill = kGrey) {
    Op op;
    op.kind = Kind::Rectangle;
    op.points = {{left, top}, {right, bottom}};
    op.hasFill = true;
    op.fill = fill;
    return op;
}

/// Text of 10-pixel em: 6 pixels a character, from 8 above the baseline to 2 below it.
Op Text(double x, double y, const std::string& text, double angle = 0.0) {
    Op op;
    op.kind = Kind::Text;
    op.points = {{x, y}};
    op.text = text;
    op.family = "Liberation Sans";
    op.fontSize = 10.0;
    op.angle = angle;
    op.textColour = kBlack;
    return op;
}

Op Clip(double left, double top, double right, double bottom) {
    Op op;
    op.kind = Kind::Clip;
    op.points = {{left, top}, {right, bottom}};
    return op;
}

Op NoClip() {
    Op op;
    op.kind = Kind::Clip;
    op.clipRemoved = true;
    return op;
}

Op Picture(double x, double y) {
    Op op;
    op.kind = Kind::Bitmap;
    op.points = {{x, y}, {x + 16, y + 16}};
    return op;
}

std::vector<std::string> Described(const std::vector<Op>& ops) {
    std::vector<std::string> lines;
    for (const Op& op : ops) lines.push_back(Describe(op));
    return lines;
}

TEST(SamePicture, OnlyOrdersThatChangeThePixelsCount) {
    struct Case {
        const char* what;
        std::vector<Op> golden;
        std::vector<Op> drawn;
        bool same;
    };
    const Case cases[] = {
        {"the same drawing",
         {Filled(0, 0, 100, 50), Text(10, 20, "0.1L"), Line(0, 40, 100, 40)},
         {Filled(0, 0, 100, 50), Text(10, 20, "0.1L"), Line(0, 40, 100, 40)},
         true},
        {"labels apart from each other in another order",
         {Text(10, 20, "0.1L"), Text(60, 20, "0.2L"), Line(10, 30, 10, 34)},
         {Line(10, 30, 10, 34), Text(60, 20, "0.2L"), Text(10, 20, "0.1L")},
         true},
        {"crossing lines of one colour in another order",
         {Line(0, 0, 100, 100), Line(0, 100, 100, 0)},
         {Line(0, 100, 100, 0), Line(0, 0, 100, 100)},
         true},
        {"a fill drawn over the text it should carry",
         {Filled(0, 0, 100, 50), Text(10, 20, "0.1L")},
         {Text(10, 20, "0.1L"), Filled(0, 0, 100, 50)},
         false},
        {"a red curve under the black grid line it crosses",
         {Line(0, 50, 100, 50), Line(0, 0, 100, 100, kRed)},
         {Line(0, 0, 100, 100, kRed), Line(0, 50, 100, 50)},
         false},
        {"a line a pixel from a fill still keeps its order",
         {Filled(0, 0, 100, 50), Line(0, 51, 100, 51)},
         {Line(0, 51, 100, 51), Filled(0, 0, 100, 50)},
         false},
        {"a picture over a label",
         {Text(10, 20, "0.1L"), Picture(12, 10)},
         {Picture(12, 10), Text(10, 20, "0.1L")},
         false},
        // Turned a quarter round, the text rises from its origin over the line left of it.
        {"turned text reaches the line beside it",
         {Line(15, 0, 15, 100, kRed), Text(20, 60, "Stress (ksi)", 90.0)},
         {Text(20, 60, "Stress (ksi)", 90.0), Line(15, 0, 15, 100, kRed)},
         false},
        {"a line taken out of its clip",
         {Clip(0, 0, 50, 50), Line(0, 0, 100, 100), NoClip(), Text(60, 90, "A")},
         {Clip(0, 0, 50, 50), NoClip(), Line(0, 0, 100, 100), Text(60, 90, "A")},
         false},
        {"the clip's own primitives in another order",
         {Clip(0, 0, 50, 50), Text(5, 10, "A"), Text(5, 40, "B"), NoClip()},
         {Clip(0, 0, 50, 50), Text(5, 40, "B"), Text(5, 10, "A"), NoClip()},
         true},
        {"a line a pixel off", {Line(0, 40, 100, 40)}, {Line(0, 41, 100, 40)}, false},
        {"a primitive drawn twice where once is expected",
         {Text(10, 20, "0.1L")},
         {Text(10, 20, "0.1L"), Text(10, 20, "0.1L")},
         false},
        {"one of two equal primitives missing",
         {Text(10, 20, "0.1L"), Text(10, 20, "0.1L")},
         {Text(10, 20, "0.1L")},
         false},
        // The second fill of the golden drawing lies over the text; drawn text-fill-fill the
        // text is under both.
        {"equal fills around a text, both before it",
         {Filled(0, 0, 100, 50), Text(10, 20, "0.1L"), Filled(0, 0, 100, 50)},
         {Filled(0, 0, 100, 50), Filled(0, 0, 100, 50), Text(10, 20, "0.1L")},
         false},
    };
    for (const Case& c : cases) {
        const std::string difference = PictureDifference(c.drawn, Described(c.golden));
        EXPECT_EQ(difference.empty(), c.same) << c.what << "\n" << difference;
    }
}

}  // namespace
}  // namespace kordel::test
