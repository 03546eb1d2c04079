// The title block of every printed sheet of the drawing views: the sheet's frame, the job's
// identification (project, task, job number, client, file), a sheet and checking field, the
// designer, the date and time of printing, the span and girder, the page label, and below the
// frame the program line with the design file's version.
//
// Sheet p of a printout is the band of the drawing from top = -(p - 1) x 1060 down, 0.01 inch
// units with y up; the block's positions are relative to that top. PlaceSheet puts a sheet on
// the printable area of the paper it is printed on.
#pragma once

#include <string>

#include "platform/host.h"
#include "platform/ui/dc.h"

namespace kordel {

class CKordelDoc;

/// The pitch of the printed sheets in the drawing, and where a sheet's band begins.
inline constexpr int kSheetBandPitch = 1060;
inline int SheetBandTop(int page) {
    return -(page - 1) * kSheetBandPitch;
}

/// Where the job lines of the title area start, 0.01 inch from the block's left edge: the
/// project, task and job number lines at the left, the client and the file on the job number's
/// line, and the rule before the right column.
inline constexpr int kJobLineX = 4;
inline constexpr int kClientX = 200;
inline constexpr int kFileX = 375;
inline constexpr int kTitleRuleX = 601;
/// What a job line leaves free before the field after it, or before the rule.
inline constexpr int kFieldGap = 8;
/// The widths the job lines must stay below, 0.01 inch, measured as they are drawn (tabs
/// expanded) in the body font: each line ends before the next field begins.
inline constexpr int kProjectLineLimit = kTitleRuleX - kJobLineX - kFieldGap;
inline constexpr int kJobLineLimit = kClientX - kJobLineX - kFieldGap;
inline constexpr int kClientLineLimit = kFileX - kClientX - kFieldGap;
inline constexpr int kFileLineLimit = kTitleRuleX - kFileX - kFieldGap;

/// The right edge of the block's frame on a sheet, 0.01 inch from the block's left edge, and the
/// frame's width with its pen.
inline constexpr int kTitleFrameRight = 735;
inline constexpr int kTitleBlockWidth = kTitleFrameRight + 1;

/// The right column of the title area: its texts start at x = 605, its frame is at 735.
inline constexpr int kRightColumnX = 605;
/// A line of the right column at `y`, of a block whose left edge is at `left`. A line wider than
/// the column (a date of two-digit month and day, long initials) is drawn in the selected font
/// made smaller to fit, so it never crosses the frame.
void RightColumnText(platform::ui::DC& dc, int y, const std::string& text, int left = 0);

/// "%d" of `value`, with a "0" before a value below 10 (the time fields of the block).
std::string FormatTwoDigits(int value);

/// A job line of the title area, "Project\t: %s" or "Task\t: %s" (`label` the word before the
/// tab), its text cut from the end and closed with "..." until the line measures less than
/// `limit` (kProjectLineLimit on a sheet) on `dc` (in its selected font). The design file holds
/// any length.
std::string JobLine(const platform::ui::DC& dc, const char* label, const std::string& text,
                    int limit = kProjectLineLimit);
/// The job number line, "Job. No.\t: %s", shortened until it measures less than kJobLineLimit
/// on `dc` (in its selected font): the number keeps its first three characters, then "...",
/// then loses one more character after the ellipsis each time; a number with nothing left to
/// lose is printed as it then stands.
std::string JobNumberLine(const platform::ui::DC& dc, const std::string& jobNumber);
/// The client text, "Client: %s", cut from the end of the name and closed with "..." until it
/// measures less than kClientLineLimit (or the name is gone), so that it ends before "File:".
std::string ClientLine(const platform::ui::DC& dc, const std::string& client);
/// The file text, "File: %s", the name keeping its first seven characters and its end joined by
/// "..." until it measures less than `limit` (kFileLineLimit on a sheet), or nothing is left to
/// remove.
std::string FileLine(const platform::ui::DC& dc, const std::string& fileName,
                     int limit = kFileLineLimit);

/// Where a view's sheet frame ends below the band's top, the size and y of the program line
/// under it, and where the frame ends right of the block's left edge. A frame wider than a
/// sheet's (a page turned to landscape) keeps the title area's job lines where they are, gives
/// the project, task and file lines the room it adds, and sets the right column at its right
/// end.
struct TitleFrame {
    int bottom = 1015;
    int footHeight = 8;
    int footY = 1016;
    int right = kTitleFrameRight;
    friend bool operator==(const TitleFrame&, const TitleFrame&) = default;
};
inline constexpr TitleFrame kSheetTitleFrame{};
inline constexpr TitleFrame kGraphTitleFrame{1010, 10, 1011};
/// How deep the program line under a frame is on `dc` (in MapMode::LoEnglish at true size), in
/// its font of `footHeight`: 0.01 inch, rounded up. The font selected before stays selected.
int ProgramLineDepth(platform::ui::DC& dc, int footHeight);

/// Where a printed sheet goes on its page: its top-left corner 0.60 inch right of and 0.30 inch
/// below the printable area's corner when there is room, the offsets narrowed where the paper is
/// too small for them, and the whole sheet shrunk (`zoom` below 1) when it is larger than the
/// printable area itself.
inline constexpr int kSheetLeftOffset = 60;  ///< 0.01 inch
inline constexpr int kSheetTopOffset = 30;   ///< 0.01 inch
struct SheetPlacement {
    double zoom = 1.0;
    int left = kSheetLeftOffset;
    int top = kSheetTopOffset;
    friend bool operator==(const SheetPlacement&, const SheetPlacement&) = default;
};
/// The placement of a sheet of `sheet` (0.01 inch: the frame and the program line under it, from
/// the frame's top-left corner) on a printable area of `printable` (0.01 inch).
SheetPlacement PlaceSheet(platform::ui::Size sheet, platform::ui::Size printable);

/// The designer's line of the right column: "By: JRS, Ck:_____", or with no designer a blank to
/// sign like the checker's, "By: ____, Ck:_____".
std::string DesignerLine(const std::string& designer);
/// The date and time of printing, "7/4/19 @ 09:05:03" (month/day/two-digit year, 24-hour time).
std::string PrintedAtLine(const platform::LocalTime& now);

/// Draws a title block with its top left corner at `corner`: the frame, the job lines, the right
/// column (sheet, designer and checker, date and time of printing, `detail`, "Kordel p. %d of
/// %d") and the program line under the frame. Sets the background mode to transparent and left,
/// top text alignment; the font and pen selected before come back.
void DrawTitleBlock(platform::ui::DC& dc, const CKordelDoc& doc, platform::ui::Point corner,
                    int page, int pageCount, const std::string& detail,
                    const TitleFrame& frame = kSheetTitleFrame);

/// Draws the title block of sheet `page` of `pageCount`, its detail line the span and girder,
/// and returns the offset of the sheet's content: -110 - 55 x (page - 1).
int DrawPageTitleBlock(platform::ui::DC& dc, const CKordelDoc& doc, int page, int pageCount,
                       const TitleFrame& frame = kSheetTitleFrame);

}  // namespace kordel
