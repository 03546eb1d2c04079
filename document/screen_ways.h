// The way to each field of a design on the screen, as the desktop program shows it: the menu item
// that opens its dialog, the buttons that open the dialogs within it, and the label the field
// shows there, in US and in metric units. Every message that sends the user to a field or a
// dialog (the line a design held is held by, wherever it is shown; a dialog's refusal of a field
// whose range waits on a field of another dialog; the inputs a girder's broken invariant follows
// from) words the way from here, and tests/app/screen_ways_test.cpp holds the table to the menus
// and the dialogs themselves: each item in its menu, each button in the dialog it opens from, each
// title, and each label in its dialog, in both unit systems.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/declared_field.h"

namespace kordel {

/// A dialog of the design, as a person opens it: a menu's item, or a button of another dialog.
struct DialogWay {
    const char* item;  ///< the menu item that opens it, as the menu shows it; "" for a button's
    const DialogWay* from;  ///< the dialog whose button opens it; nullptr for a menu item's
    const char* button;     ///< that button's text, "Properties..."
    const char* beside;     ///< the group the button stands in, where two show its text; ""
    const char* caption;    ///< the dialog's title, "Section Properties"
};

namespace ways {

// The menus' items (Input; Load Tables in Tools).
inline constexpr DialogWay kProjectSettings{"Project Settings...", nullptr, "", "",
                                            "Project Settings"};
inline constexpr DialogWay kSpanLayout{"Span Layout...", nullptr, "", "", "Span Layout"};
inline constexpr DialogWay kGeometry{"Bridge Section Geometry...", nullptr, "", "",
                                     "Bridge Section Geometry"};
inline constexpr DialogWay kMaterials{"Materials...", nullptr, "", "", "Materials"};
inline constexpr DialogWay kLoads{"Loads...", nullptr, "", "", "Loads"};
inline constexpr DialogWay kLoadResistFactors{"Load & Resistance Factors...", nullptr, "", "",
                                              "Load & Resistance Factors"};
inline constexpr DialogWay kStressLimits{"Stress Limits...", nullptr, "", "", "Stress Limits"};
inline constexpr DialogWay kCamberMultipliers{"Camber Multipliers...", nullptr, "", "",
                                              "Camber Multipliers"};
inline constexpr DialogWay kAnalysisOptions{"Analysis Options...", nullptr, "", "",
                                            "Analysis Options"};
inline constexpr DialogWay kStrippingHandling{"Stripping and Handling...", nullptr, "", "",
                                              "Stripping and Handling"};
inline constexpr DialogWay kPretensioning{"Prestressing (Pretensioning)...", nullptr, "", "",
                                          "Prestressing (Pretensioning)"};
inline constexpr DialogWay kDebonding{"Debonding Pattern and Detensioning...", nullptr, "", "",
                                      "Debonding Pattern and Detensioning"};
inline constexpr DialogWay kPostTensioning{"Prestressing (Post-Tensioning)...", nullptr, "", "",
                                           "Prestressing (Post-Tensioning)"};
inline constexpr DialogWay kRebarLongitudinal{"Longitudinal Rebar...", nullptr, "", "",
                                              "Longitudinal Rebar"};
inline constexpr DialogWay kRebarTransverse{"Transverse Rebar...", nullptr, "", "",
                                            "Transverse Rebar"};
inline constexpr DialogWay kLoadTables{"Load Tables...", nullptr, "", "", "Generate Load Tables"};

// The dialogs their buttons open.
inline constexpr DialogWay kSectionProperties{"", &kGeometry, "Properties...", "",
                                              "Section Properties"};
inline constexpr DialogWay kSectionCoordinates{"", &kSectionProperties, "Coordinates...", "",
                                               "Girder Section Coordinates"};
inline constexpr DialogWay kSegments{"", &kGeometry, "Segments...", "", "Girder Segment Details"};
inline constexpr DialogWay kLossParameters{"", &kMaterials, "Parameters...", "",
                                           "Prestress Loss Parameters"};
inline constexpr DialogWay kMcrFactors{"", &kMaterials, "Mcr Factors...", "", "Mcr Factors"};
inline constexpr DialogWay kFrFactors{"", &kMaterials, "Fr Factors...", "",
                                      "Modulus of Rupture Factors"};
inline constexpr DialogWay kVehicle1{"", &kLoads, "Properties...", "Vehicle 1",
                                     "Vehicle Properties"};
inline constexpr DialogWay kVehicle2{"", &kLoads, "Properties...", "Vehicle 2",
                                     "Vehicle Properties"};
inline constexpr DialogWay kRatingVehicles{"", &kAnalysisOptions, "Additional Vehicles...", "",
                                           "Add Additional Vehicles"};
inline constexpr DialogWay kStrandConstraints{"", &kPretensioning, "Design...", "",
                                              "Strand Pattern Design Constraints"};
inline constexpr DialogWay kLayoutAndPull{"", &kPretensioning, "Layout and Pull...", "",
                                          "Strand Pattern Layout and Pull Fraction"};
inline constexpr DialogWay kStrandTemplate{"", &kLayoutAndPull, "Edit Template...", "",
                                           "Strand Template"};
inline constexpr DialogWay kStrandList{"", &kPretensioning, "Strand List...", "", "Strand List"};
inline constexpr DialogWay kDebondingConstraints{"", &kDebonding, "Design...", "",
                                                 "Debonding Design Constraints"};
inline constexpr DialogWay kTendons{"", &kPostTensioning, "Edit Post-Tensioning Pattern...", "",
                                    "Post-Tensioning Tendons"};
inline constexpr DialogWay kGirderRebar{"", &kRebarLongitudinal, "Layout...", "Girder Rebar",
                                        "Girder Rebar"};
inline constexpr DialogWay kDeckRebar{"", &kRebarLongitudinal, "Layout...", "Deck Rebar",
                                      "Deck Rebar"};
inline constexpr DialogWay kGirderBarList{"", &kRebarLongitudinal, "Bar List...", "Girder Rebar",
                                          "Edit Rebar List"};
inline constexpr DialogWay kDeckBarList{"", &kRebarLongitudinal, "Bar List...", "Deck Rebar",
                                        "Edit Rebar List"};

}  // namespace ways

/// Every dialog way above, the menus' first.
std::span<const DialogWay* const> DialogWays();

/// Whether `way` is `dialog` or one of the dialogs its buttons open, which edit its copy of the
/// design: the values they show are `dialog`'s own.
bool OpensWithin(const DialogWay& way, const DialogWay& dialog);

/// `way` as the screen shows it, from the menu item through each button: "Bridge Section
/// Geometry... > Properties...", "Loads... > Properties... of Vehicle 1".
std::string WayText(const DialogWay& way);

/// A field's label in the dialog that shows it, as a US and a metric design show it: its own
/// label ("Beam Spac,ft:", "Beam Spac,m:"), or the heading of its column in a table ("Elev,in";
/// "HLoc#" for the numbered columns "HLoc1", "HLoc2"...), with the labels of the row or group it
/// stands in where that label alone is another field's too ("Width" of "Deck").
struct FieldLabel {
    const platform::DeclaredField* field;
    const DialogWay* way;  ///< the dialog that shows it
    const char* us;
    const char* metric;
    const char* of = "";             ///< the row's or group's labels, '|' between two
    const char* ofMetric = nullptr;  ///< as a metric design shows them; nullptr: `of`

    const char* Label(bool inMetric) const { return inMetric ? metric : us; }
    const char* Of(bool inMetric) const { return inMetric && ofMetric ? ofMetric : of; }
};

/// The label of every declared field a dialog shows.
std::span<const FieldLabel> FieldLabels();
/// The label of `field`; nullptr for a field no dialog shows.
const FieldLabel* LabelOf(const platform::DeclaredField& field);
/// The dialog that shows `field` (nullptr for none).
const DialogWay* WayOf(const platform::DeclaredField& field);

/// `label` as a design in `metric` units shows it, quoted and without its colon, with the row or
/// group it stands in, each label in quotes: "Height,in"; "Width" of "Deck".
std::string QuotedLabel(const FieldLabel& label, bool metric);

/// The way to `fields` on the screen, all shown by `way` (the dialog of the first where `way` is
/// nullptr): the way, then their labels ("Bridge Section Geometry... > Properties... >
/// "Height,in"), the last after "or" where `orLast` (any one of them mends what is named), else
/// after a comma; the way alone with no field named.
std::string FieldWayText(const DialogWay* way,
                         std::span<const platform::DeclaredField* const> fields, bool metric,
                         bool orLast = true);

/// The ways of several dialogs, any of which mends a rule: "Materials... or Bridge Section
/// Geometry... > Properties...".
std::string WaysText(std::initializer_list<const DialogWay*> ways);

}  // namespace kordel
