// The drawing conventions the printed sheets, the graphs and the dialogs' pictures share: the
// colour each part of a girder is drawn in, and the pens, brushes and fonts they draw with.
//
// A pen of width 0 draws one device pixel at any mapping (the dialogs' pictures, the load-table
// chart); a pen of width 1 on a drawing in MapMode::LoEnglish draws 0.01 inch (the sheets, the
// graphs, the title block).
#pragma once

#include "platform/ui/dc.h"
#include "platform/ui/picture.h"

namespace kordel::drawing {

// ---- Colours ------------------------------------------------------------------------------------

/// Strands in a section.
inline constexpr platform::ui::Colour kStrandBlue = platform::ui::Rgb(0, 0, 255);
/// Post-tensioning ducts in a section.
inline constexpr platform::ui::Colour kDuctCyan = platform::ui::Rgb(0, 255, 255);
/// The path of the prestress centroid along the girder (the strands' or a tendon's), dotted.
inline constexpr platform::ui::Colour kCentroidRed = platform::ui::Rgb(255, 0, 0);
/// Reinforcing bars on the sheets.
inline constexpr platform::ui::Colour kRebarTeal = platform::ui::Rgb(55, 155, 155);
/// The frame of a drawing box on the sheets.
inline constexpr platform::ui::Colour kBoxGrey = platform::ui::Rgb(200, 200, 200);

/// Grid cells the program fills and the user cannot type into (a reinforcement grid's computed
/// columns, the strand list's strands and elevations, a tendon's area and jacking force).
inline constexpr platform::ui::Colour kComputedCellGrey = platform::ui::Rgb(204, 204, 204);
/// Grid cells the layout fixes (the levels of a strand pattern or template, the last girder
/// segment's closure pour).
inline constexpr platform::ui::Colour kReadOnlyCellGrey = platform::ui::Rgb(230, 230, 230);

// ---- Pens ---------------------------------------------------------------------------------------

/// The black line of a dialog's picture and of the load-table chart: one pixel.
inline const platform::ui::Pen kInkPen{platform::ui::PenStyle::Solid, 0, platform::ui::kPictureInk};
/// The black line of the sheets, the graphs and the title block: 0.01 inch.
inline const platform::ui::Pen kBlackPen{platform::ui::PenStyle::Solid, 1, platform::ui::kBlack};
/// A drawing box's frame on the sheets.
inline const platform::ui::Pen kGreyPen{platform::ui::PenStyle::Solid, 1, kBoxGrey};
/// The prestress centroid's path on the sheets.
inline const platform::ui::Pen kCentroidPen{platform::ui::PenStyle::Dot, 1, kCentroidRed};
/// Reinforcing bars on the sheets.
inline const platform::ui::Pen kRebarPen{platform::ui::PenStyle::Solid, 1, kRebarTeal};

// ---- Brushes ------------------------------------------------------------------------------------

/// The ground of a drawing, a table or a picture, and an open void in a section.
inline const platform::ui::Brush kWhiteBrush{platform::ui::BrushStyle::Solid,
                                             platform::ui::kPictureGround};
/// Filled parts: a girder, a deck, a haunch, a closure pour.
inline const platform::ui::Brush kGreyBrush{platform::ui::BrushStyle::Solid,
                                            platform::ui::kPictureGrey};
inline const platform::ui::Brush kStrandBrush{platform::ui::BrushStyle::Solid, kStrandBlue};
inline const platform::ui::Brush kDuctBrush{platform::ui::BrushStyle::Solid, kDuctCyan};

// ---- Fonts --------------------------------------------------------------------------------------

/// The sheets' text unless said otherwise; its line height is the sheets' line step.
inline const platform::ui::Font kLargeFont{"Arial", -13};
/// The sheets' table headings.
inline const platform::ui::Font kMiddleFont{"Arial", -10};
/// The debonding symbols in the sheets' section views.
inline const platform::ui::Font kSmallFont{"Arial", -8};
/// The text of the graph pages and of the title block, the graphs' titles among it.
inline const platform::ui::Font kBodyFont{"Arial", -14};
/// The labels along the axes of a graph or a chart.
inline const platform::ui::Font kAxisFont{"Arial", -11};

}  // namespace kordel::drawing
