// Tests of the drawing views on the recording device context: its primitives written out one a
// line, for golden files of whole drawings and for comparing two drawings, and the comparison of
// a drawing with a golden one as a picture, whatever order the primitives that do not cover each
// other come in.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "drawing/drawing_style.h"
#include "platform/ui/print.h"
#include "platform/ui/recording_dc.h"
#include "platform/ui/recording_print.h"
#include "tests/platform/ui/recording_ink.h"
#include "tests/report/report_test_support.h"

namespace kordel::test {

inline std::string HashColour(const platform::ui::Colour& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

/// One recorded primitive as a line: its kind, its points (device pixels, two decimals), then
/// its pen, fill, text and font.
inline std::string Describe(const platform::ui::RecordingDC::Op& op) {
    using Kind = platform::ui::RecordingDC::OpKind;
    static const char* const kKinds[] = {"line", "polygon", "rect",  "ellipse",
                                         "text", "clip",    "bitmap"};
    std::string line = kKinds[static_cast<int>(op.kind)];
    char number[64];
    for (const platform::ui::PointD& p : op.points) {
        std::snprintf(number, sizeof number, " %.2f,%.2f", p.x, p.y);
        line += number;
    }
    if (op.kind == Kind::Clip && op.clipRemoved) line += " none";
    if (op.hasPen) {
        static const char* const kStyles[] = {"solid", "dash", "dot", "dashdot", "null"};
        std::snprintf(number, sizeof number, " pen %s %.2f ",
                      kStyles[static_cast<int>(op.penStyle)], op.penWidth);
        line += number + HashColour(op.penColour);
    }
    if (op.hasFill) line += " fill " + HashColour(op.fill);
    if (op.kind == Kind::Text) {
        std::snprintf(number, sizeof number, " %s %.2f ", op.family.c_str(), op.fontSize);
        line += " \"" + op.text + "\"" + number + HashColour(op.textColour);
    }
    return line;
}

/// Every primitive of `dc`, one a line.
inline std::vector<std::string> Describe(const platform::ui::RecordingDC& dc) {
    std::vector<std::string> lines;
    for (const auto& op : dc.Ops()) lines.push_back(Describe(op));
    return lines;
}

/// The title block's frame of every printed sheet of `printed` and the program line under it lie
/// in the printable area of `page`. (The recording holds the whole drawing, the other sheets'
/// bands among it, which the sheet's clip keeps off the paper: what starts outside the clip is
/// theirs.)
inline void ExpectTitleBlocksOnThePrintableArea(const platform::ui::RecordingPrintSurface& printed,
                                                const platform::ui::PageGeometry& page) {
    using Kind = platform::ui::RecordingDC::OpKind;
    const double width = page.printableSize.cx;
    const double depth = page.printableSize.cy;
    for (int p = 0; p < printed.PageCount(); ++p) {
        SCOPED_TRACE("sheet " + std::to_string(p + 1));
        const std::vector<platform::ui::RecordingDC::Op> clips = printed.Page(p).OpsOf(Kind::Clip);
        ASSERT_FALSE(clips.empty()) << "the sheet's band is clipped to";
        const platform::ui::PointD a = clips.front().points[0], b = clips.front().points[1];
        const auto inBand = [&](const platform::ui::PointD& pt) {
            return pt.x >= std::min(a.x, b.x) - 1 && pt.x <= std::max(a.x, b.x) + 1 &&
                   pt.y >= std::min(a.y, b.y) - 1 && pt.y <= std::max(a.y, b.y) + 1;
        };
        // The frame: the widest rectangle of the band (filled white on the sheets, over nothing
        // on the load tables).
        const platform::ui::RecordingDC::Op* frame = nullptr;
        const auto wide = [](const platform::ui::RecordingDC::Op& op) {
            return std::abs(op.points[1].x - op.points[0].x);
        };
        std::vector<const platform::ui::RecordingDC::Op*> checked;
        for (const auto& op : printed.Page(p).Ops()) {
            if (!inBand(op.points.empty() ? platform::ui::PointD{-1e9, -1e9} : op.points[0]))
                continue;
            if (op.kind == Kind::Rectangle && op.hasPen && (!frame || wide(op) > wide(*frame)))
                frame = &op;
            if (op.kind == Kind::Text && op.text.starts_with("Kordel - ")) checked.push_back(&op);
        }
        ASSERT_NE(frame, nullptr) << "no frame";
        checked.push_back(frame);
        for (const platform::ui::RecordingDC::Op* op : checked) {
            for (const auto& pt : op->points) {
                EXPECT_GE(pt.x, 0.0) << op->text;
                EXPECT_LE(pt.x, width) << op->text;
                EXPECT_GE(pt.y, 0.0) << op->text;
                EXPECT_LE(pt.y, depth) << op->text;
            }
        }
        ASSERT_GE(checked.size(), 2u) << "no program line";
        const platform::ui::RecordingDC::Op& programLine = *checked.front();
        EXPECT_GE(programLine.points[0].y -
                      platform::ui::RecordingDC::kAscentPerEm * programLine.fontSize,
                  frame->points[1].y)
            << "the program line under the frame";
        EXPECT_LE(programLine.points[0].y +
                      platform::ui::RecordingDC::kDescentPerEm * programLine.fontSize,
                  depth)
            << "program line cut off";
    }
}

/// The parts of a printed sheet of the recording `page`: the primitives of its band, that is of
/// its clip, which holds their first point's height wherever they lie across (the recording holds
/// the whole drawing, the other sheets' bands above and below it); its frame, the widest
/// rectangle of the band; its drawing boxes, the rectangles in the boxes' grey pen; and its table
/// frames, the other rectangles outlined on no box. No frame where the page has no clip.
struct SheetParts {
    std::vector<const platform::ui::RecordingDC::Op*> ops;
    const platform::ui::RecordingDC::Op* frame = nullptr;
    std::vector<InkBox> boxes, tables;
};
inline SheetParts PartsOf(const platform::ui::RecordingDC& page) {
    using Kind = platform::ui::RecordingDC::OpKind;
    using Op = platform::ui::RecordingDC::Op;
    SheetParts parts;
    const std::vector<Op> clips = page.OpsOf(Kind::Clip);
    if (clips.empty()) return parts;
    const InkBox band = BoxOf(clips.front());
    for (const Op& op : page.Ops()) {
        if (op.kind == Kind::Clip || op.points.empty()) continue;
        const double y = op.points[0].y;
        if (y >= band.top && y <= band.bottom) parts.ops.push_back(&op);
    }
    const auto rectangle = [](const Op* op) { return op->kind == Kind::Rectangle && op->hasPen; };
    const auto width = [](const Op* op) { return BoxOf(*op).right - BoxOf(*op).left; };
    for (const Op* op : parts.ops) {
        if (rectangle(op) && (!parts.frame || width(op) > width(parts.frame))) parts.frame = op;
    }
    for (const Op* op : parts.ops) {
        if (rectangle(op) && op != parts.frame && op->penColour == drawing::kGreyPen.colour)
            parts.boxes.push_back(BoxOf(*op));
    }
    for (const Op* op : parts.ops) {
        if (!rectangle(op) || op == parts.frame || op->penColour == drawing::kGreyPen.colour)
            continue;
        const InkBox box = BoxOf(*op);
        if (std::none_of(parts.boxes.begin(), parts.boxes.end(),
                         [&](const InkBox& b) { return b.Meets(box); }))
            parts.tables.push_back(box);
    }
    return parts;
}

/// Calls `check` with the parts of each sheet of `printed` (a print surface of recorded pages),
/// under the sheet's number.
template <class Printed, class Check>
void ForEachSheet(const Printed& printed, Check check) {
    for (int p = 0; p < printed.PageCount(); ++p) {
        SCOPED_TRACE("sheet " + std::to_string(p + 1));
        const SheetParts parts = PartsOf(printed.Page(p));
        ASSERT_NE(parts.frame, nullptr) << "no band clipped to, or no frame";
        check(parts);
    }
}

/// Every drawing of every sheet of `printed` keeps within its box and the sheet's frame: a
/// primitive other than a text lies wholly within the title block's frame and within a drawing
/// box (a rectangle in the boxes' grey pen) or a table frame (a rectangle outlined on no box),
/// unless it is one of the title block's own, in the title area at the frame's top; a text whose
/// middle lies in a box (a caption, a debonding symbol) lies wholly within that box. (The
/// recording measures a text wider than the printer's font does: where the texts end on paper
/// is for the printed PDF to tell.) The sheet's parts are those PartsOf finds.
inline void ExpectDrawingsWithinTheirBoxes(const platform::ui::RecordingPrintSurface& printed) {
    using Kind = platform::ui::RecordingDC::OpKind;
    using Op = platform::ui::RecordingDC::Op;
    constexpr double kTolerance = 0.01;  // device pixels
    ForEachSheet(printed, [&](const SheetParts& parts) {
        const std::vector<const Op*>& ops = parts.ops;
        const Op* frame = parts.frame;
        const std::vector<InkBox>& boxes = parts.boxes;
        const std::vector<InkBox>& tables = parts.tables;
        // The title area: above the rule across the frame.
        const InkBox sheet = BoxOf(*frame);
        InkBox title = sheet;
        title.bottom = sheet.top;
        for (const Op* op : ops) {
            const InkBox box = BoxOf(*op);
            if (op->kind == Kind::Polyline && box.top == box.bottom &&
                std::abs(box.left - sheet.left) < 1.0 && std::abs(box.right - sheet.right) < 1.0)
                title.bottom = std::max(title.bottom, box.bottom);
        }
        std::vector<std::string> astray;
        const auto within = [&](const InkBox& box, const std::vector<InkBox>& places) {
            return std::any_of(places.begin(), places.end(),
                               [&](const InkBox& place) { return box.Within(place, kTolerance); });
        };
        for (const Op* op : ops) {
            if (op == frame) continue;
            const InkBox box = BoxOf(*op);
            if (op->kind != Kind::Text && !box.Within(sheet, kTolerance)) {
                astray.push_back("outside the frame: " + Describe(*op));
                continue;
            }
            if (box.Within(title, kTolerance)) continue;
            if (op->kind == Kind::Text) {
                const double x = (box.left + box.right) / 2.0, y = (box.top + box.bottom) / 2.0;
                for (const InkBox& b : boxes) {
                    if (b.Holds(x, y) && !box.Within(b, kTolerance))
                        astray.push_back("out of its box: " + Describe(*op));
                }
                continue;
            }
            if (!within(box, boxes) && !within(box, tables))
                astray.push_back("in no box: " + Describe(*op));
        }
        std::string shown;
        for (std::size_t i = 0; i < astray.size() && i < 5; ++i) shown += "\n  " + astray[i];
        EXPECT_TRUE(astray.empty()) << astray.size() << " primitives astray" << shown;
    });
}

// ---- The same picture -------------------------------------------------------------------------
//
// A drawing's primitives may come in another order without changing what is seen: two that
// share no pixel, or two of one colour, may trade places. Two that overlap and differ in colour
// (a fill and the text on it, a curve and the grid line it crosses) must keep their order, and a
// primitive drawn under a clip must stay under that clip.

/// A primitive's device-pixel box, grown by its pen and a pixel of antialiasing, so that two
/// primitives whose boxes do not meet share no pixel.
struct PixelBox {
    double left, top, right, bottom;
    bool Meets(const PixelBox& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

inline PixelBox PixelBoxOf(const platform::ui::RecordingDC::Op& op) {
    using platform::ui::RecordingDC;
    constexpr double kHuge = 1e12;
    if (op.points.empty() || op.kind == RecordingDC::OpKind::Clip)
        return {-kHuge, -kHuge, kHuge, kHuge};
    if (op.kind == RecordingDC::OpKind::Text) {
        const double em = op.fontSize;
        const double width = RecordingDC::kAdvancePerEm * em * static_cast<double>(op.text.size());
        const platform::ui::PointD o = op.points[0];
        if (op.angle != 0.0) {
            // Turned text: whatever the angle, it stays within its length and height of its
            // origin.
            const double reach = width + em + 1.0;
            return {o.x - reach, o.y - reach, o.x + reach, o.y + reach};
        }
        return {o.x - 1.0, o.y - RecordingDC::kAscentPerEm * em - 1.0, o.x + width + 1.0,
                o.y + RecordingDC::kDescentPerEm * em + 1.0};
    }
    PixelBox box{kHuge, kHuge, -kHuge, -kHuge};
    for (const platform::ui::PointD& p : op.points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    const double grow = (op.hasPen ? std::max(op.penWidth, 1.0) : 0.0) + 1.0;
    return {box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
}

/// The colours a primitive puts on the page (none for a bitmap, whose colours are unknown here:
/// an empty answer with `known` false).
inline std::vector<platform::ui::Colour> InksOf(const platform::ui::RecordingDC::Op& op,
                                                bool& known) {
    using Kind = platform::ui::RecordingDC::OpKind;
    known = op.kind != Kind::Bitmap;
    std::vector<platform::ui::Colour> inks;
    auto add = [&](const platform::ui::Colour& c) {
        if (std::find(inks.begin(), inks.end(), c) == inks.end()) inks.push_back(c);
    };
    if (op.kind == Kind::Text) {
        add(op.textColour);
    } else if (op.hasPen && op.penStyle != platform::ui::PenStyle::Null) {
        add(op.penColour);
    }
    if (op.hasFill) add(op.fill);
    return inks;
}

/// Whether drawing `a` and `b` in either order gives the same pixels: they share none, or each
/// lays down one and the same colour (blending one colour over itself is the same either way).
inline bool MayTradePlaces(const platform::ui::RecordingDC::Op& a,
                           const platform::ui::RecordingDC::Op& b) {
    if (!PixelBoxOf(a).Meets(PixelBoxOf(b))) return true;
    bool knownA = false, knownB = false;
    const auto inksA = InksOf(a, knownA), inksB = InksOf(b, knownB);
    if (!knownA || !knownB) return false;
    if (inksA.empty() || inksB.empty()) return true;  // one of them puts nothing down
    return inksA.size() == 1 && inksB.size() == 1 && inksA[0] == inksB[0];
}

/// The lines of a drawing's description with each primitive's clip written behind it (" | " and
/// the clip line in force, nothing before the first clip) and the clip lines themselves left out.
inline std::vector<std::string> WithTheirClips(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    std::string clip;
    for (const std::string& line : lines) {
        if (line.rfind("clip", 0) == 0) {
            clip = line;
            continue;
        }
        out.push_back(clip.empty() ? line : line + " | " + clip);
    }
    return out;
}

/// Empty when the primitives `actual` make the same picture as the drawing described by
/// `expected` (lines as Describe writes them, in drawing order): the same primitives, each under
/// the same clip, and every two that overlap in different colours in the same order. Otherwise
/// what differs.
inline std::string PictureDifference(const std::vector<platform::ui::RecordingDC::Op>& actual,
                                     const std::vector<std::string>& expected) {
    std::vector<std::string> described;
    for (const auto& op : actual) described.push_back(Describe(op));
    const std::vector<std::string> mine = WithTheirClips(described);
    const std::vector<std::string> theirs = WithTheirClips(expected);
    std::vector<platform::ui::RecordingDC::Op> drawn;
    for (const auto& op : actual)
        if (op.kind != platform::ui::RecordingDC::OpKind::Clip) drawn.push_back(op);

    // The same primitives, as many times each.
    std::vector<std::string> sortedMine = mine, sortedTheirs = theirs;
    std::sort(sortedMine.begin(), sortedMine.end());
    std::sort(sortedTheirs.begin(), sortedTheirs.end());
    if (sortedMine != sortedTheirs) {
        std::vector<std::string> extra, missing;
        std::set_difference(sortedMine.begin(), sortedMine.end(), sortedTheirs.begin(),
                            sortedTheirs.end(), std::back_inserter(extra));
        std::set_difference(sortedTheirs.begin(), sortedTheirs.end(), sortedMine.begin(),
                            sortedMine.end(), std::back_inserter(missing));
        std::string text = std::to_string(mine.size()) + " primitives drawn, " +
                           std::to_string(theirs.size()) + " expected";
        for (std::size_t i = 0; i < missing.size() && i < 5; ++i)
            text += "\n  missing: " + missing[i];
        for (std::size_t i = 0; i < extra.size() && i < 5; ++i)
            text += "\n  not expected: " + extra[i];
        return text;
    }

    // Each drawn primitive's place in the expected drawing: the k-th of equal lines takes the
    // k-th place of that line.
    std::map<std::string, std::vector<std::size_t>> places;
    for (std::size_t i = theirs.size(); i-- > 0;) places[theirs[i]].push_back(i);
    std::vector<std::size_t> place(mine.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        place[i] = places[mine[i]].back();
        places[mine[i]].pop_back();
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            if (place[i] < place[j] || MayTradePlaces(drawn[i], drawn[j])) continue;
            return "drawn in the other order over each other:\n  first: " + mine[i] +
                   "\n  then:  " + mine[j];
        }
    }
    return "";
}

/// Compares the picture `dc` recorded with golden file `name` of tests/`folder`/golden/ (its
/// primitives one a line, in drawing order); with KORDEL_UPDATE_GOLDEN=1 in the environment
/// writes the file instead.
inline void ExpectSamePictureAsGolden(const platform::ui::RecordingDC& dc, const std::string& name,
                                      const std::string& folder = "views") {
    const std::filesystem::path path = GoldenPath(name, folder);
    const char* update = std::getenv("KORDEL_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        ExpectMatchesGolden(Describe(dc), name, folder);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path << " (run with KORDEL_UPDATE_GOLDEN=1)";
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);) expected.push_back(line);
    EXPECT_EQ(PictureDifference(dc.Ops(), expected), "") << name;
}

}  // namespace kordel::test
