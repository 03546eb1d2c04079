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

using PictureOp = platform::ui::RecordingDC::Op;
using PictureOpKind = platform::ui::RecordingDC::OpKind;

// The pen black is also the text colour set in DrawnText, so black lines and texts lay down one
// colour, while red lines and grey fills differ from both.
const platform::ui::Colour kPenBlack = platform::ui::Rgb(0, 0, 0);
const platform::ui::Colour kPenRed = platform::ui::Rgb(255, 0, 0);
const platform::ui::Colour kFillGrey = platform::ui::Rgb(232, 232, 232);

// A two-point polyline with a 1-pixel pen and no fill, so only its pen colour and the pixels along
// it count when it is compared with other primitives.
PictureOp DrawnLine(double x0, double y0, double x1, double y1,
                    platform::ui::Colour pen = kPenBlack) {
    PictureOp op;
    op.kind = PictureOpKind::Polyline;
    op.points = {{x0, y0}, {x1, y1}};
    op.hasPen = true;
    op.penWidth = 1.0;
    op.penColour = pen;
    return op;
}

// A rectangle given by two corners with a fill and no pen, so the pixels it covers take only the
// fill colour.
PictureOp DrawnFill(double left, double top, double right, double bottom,
                    platform::ui::Colour fill = kFillGrey) {
    PictureOp op;
    op.kind = PictureOpKind::Rectangle;
    op.points = {{left, top}, {right, bottom}};
    op.hasFill = true;
    op.fill = fill;
    return op;
}

/// Text of 10-pixel em: 6 pixels a character, from 8 above the baseline to 2 below it.
PictureOp DrawnText(double x, double y, const std::string& text, double angle = 0.0) {
    PictureOp op;
    op.kind = PictureOpKind::Text;
    op.points = {{x, y}};
    op.text = text;
    // Every text gets the same family, size and colour, so two texts differ only in place, wording
    // and angle.
    op.family = "Liberation Sans";
    op.fontSize = 10.0;
    // Degrees: at 90 the text runs upward from its origin instead of to the right.
    op.angle = angle;
    op.textColour = kPenBlack;
    return op;
}

// Primitives recorded after this clip and before the next DrawnNoClip lie under it, and the
// comparison holds each to the clip it was drawn under.
PictureOp DrawnClip(double left, double top, double right, double bottom) {
    PictureOp op;
    op.kind = PictureOpKind::Clip;
    op.points = {{left, top}, {right, bottom}};
    return op;
}

// A clip op with clipRemoved set and no points ends the clip in force.
PictureOp DrawnNoClip() {
    PictureOp op;
    op.kind = PictureOpKind::Clip;
    op.clipRemoved = true;
    return op;
}

// A 16 by 16 bitmap from (x, y). At (12, 10) it covers 12 to 28 across and 10 to 26 down, which
// meets the text "0.1L" at (10, 20), 24 pixels wide from y 12 to 22, so their order counts.
PictureOp DrawnPicture(double x, double y) {
    PictureOp op;
    op.kind = PictureOpKind::Bitmap;
    op.points = {{x, y}, {x + 16, y + 16}};
    return op;
}

// The golden drawing is given as Describe lines, so these ops go through the same Describe as the
// ones a recording makes.
std::vector<std::string> DescribedOps(const std::vector<PictureOp>& ops) {
    std::vector<std::string> lines;
    for (const PictureOp& op : ops) lines.push_back(Describe(op));
    return lines;
}

TEST(SamePicture, OnlyOrdersThatChangeThePixelsCount) {
    struct Case {
        const char* what;
        std::vector<PictureOp> golden;
        std::vector<PictureOp> drawn;
        bool same;
    };
    // Each case pairs a golden and a drawn list with the expected verdict. For example, the fill
    // ends at y 50 and the line lies at 51, and that case still expects swapping them to give a
    // different picture.
    const Case cases[] = {
        {"the same drawing",
         {DrawnFill(0, 0, 100, 50), DrawnText(10, 20, "0.1L"), DrawnLine(0, 40, 100, 40)},
         {DrawnFill(0, 0, 100, 50), DrawnText(10, 20, "0.1L"), DrawnLine(0, 40, 100, 40)},
         true},
        {"labels apart from each other in another order",
         {DrawnText(10, 20, "0.1L"), DrawnText(60, 20, "0.2L"), DrawnLine(10, 30, 10, 34)},
         {DrawnLine(10, 30, 10, 34), DrawnText(60, 20, "0.2L"), DrawnText(10, 20, "0.1L")},
         true},
        {"crossing lines of one colour in another order",
         {DrawnLine(0, 0, 100, 100), DrawnLine(0, 100, 100, 0)},
         {DrawnLine(0, 100, 100, 0), DrawnLine(0, 0, 100, 100)},
         true},
        {"a fill drawn over the text it should carry",
         {DrawnFill(0, 0, 100, 50), DrawnText(10, 20, "0.1L")},
         {DrawnText(10, 20, "0.1L"), DrawnFill(0, 0, 100, 50)},
         false},
        {"a red curve under the black grid line it crosses",
         {DrawnLine(0, 50, 100, 50), DrawnLine(0, 0, 100, 100, kPenRed)},
         {DrawnLine(0, 0, 100, 100, kPenRed), DrawnLine(0, 50, 100, 50)},
         false},
        {"a line a pixel from a fill still keeps its order",
         {DrawnFill(0, 0, 100, 50), DrawnLine(0, 51, 100, 51)},
         {DrawnLine(0, 51, 100, 51), DrawnFill(0, 0, 100, 50)},
         false},
        {"a picture over a label",
         {DrawnText(10, 20, "0.1L"), DrawnPicture(12, 10)},
         {DrawnPicture(12, 10), DrawnText(10, 20, "0.1L")},
         false},
        // Turned a quarter round, the text rises from its origin over the line left of it.
        {"turned text reaches the line beside it",
         {DrawnLine(15, 0, 15, 100, kPenRed), DrawnText(20, 60, "Stress (ksi)", 90.0)},
         {DrawnText(20, 60, "Stress (ksi)", 90.0), DrawnLine(15, 0, 15, 100, kPenRed)},
         false},
        {"a line taken out of its clip",
         {DrawnClip(0, 0, 50, 50), DrawnLine(0, 0, 100, 100), DrawnNoClip(),
          DrawnText(60, 90, "A")},
         {DrawnClip(0, 0, 50, 50), DrawnNoClip(), DrawnLine(0, 0, 100, 100),
          DrawnText(60, 90, "A")},
         false},
        {"the clip's own primitives in another order",
         {DrawnClip(0, 0, 50, 50), DrawnText(5, 10, "A"), DrawnText(5, 40, "B"), DrawnNoClip()},
         {DrawnClip(0, 0, 50, 50), DrawnText(5, 40, "B"), DrawnText(5, 10, "A"), DrawnNoClip()},
         true},
        {"a line a pixel off", {DrawnLine(0, 40, 100, 40)}, {DrawnLine(0, 41, 100, 40)}, false},
        {"a primitive drawn twice where once is expected",
         {DrawnText(10, 20, "0.1L")},
         {DrawnText(10, 20, "0.1L"), DrawnText(10, 20, "0.1L")},
         false},
        {"one of two equal primitives missing",
         {DrawnText(10, 20, "0.1L"), DrawnText(10, 20, "0.1L")},
         {DrawnText(10, 20, "0.1L")},
         false},
        // The second fill of the golden drawing lies over the text; drawn text-fill-fill the
        // text is under both.
        {"equal fills around a text, both before it",
         {DrawnFill(0, 0, 100, 50), DrawnText(10, 20, "0.1L"), DrawnFill(0, 0, 100, 50)},
         {DrawnFill(0, 0, 100, 50), DrawnFill(0, 0, 100, 50), DrawnText(10, 20, "0.1L")},
         false},
    };
    // The drawn list is compared with the golden one, which goes in described.
    for (const Case& c : cases) {
        const std::string difference = PictureDifference(c.drawn, DescribedOps(c.golden));
        // An empty difference means the same picture; otherwise the difference text is shown under
        // the case's name.
        EXPECT_EQ(difference.empty(), c.same) << c.what << "\n" << difference;
    }
}

}  // namespace
}  // namespace kordel::test
