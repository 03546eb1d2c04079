// The design file layout, written once and walked three ways: a save writes the values, a load
// reads them and a description lists them (design_file.h). The walk follows the file: header,
// groups 1 to 11 of the fields every file from 3.0 on holds, then the ten version gates. The
// load-only steps (the rewrites of a few members, the defaults of a missing gate) stand in the
// walk where a load applies them.
#include "document/design_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "document/agreement_rules.h"
#include "document/default_factors.h"
#include "document/field_declarations.h"
#include "document/fields_in_use.h"
#include "document/input_ranges.h"
#include "document/kordel_doc.h"
#include "document/main_frame_state.h"
#include "document/older_design_files.h"
#include "document/pattern_totals.h"
#include "document/quantity_bounds.h"
#include "document/rebar_layout.h"
#include "document/record_walker.h"
#include "document/stored_design.h"
#include "document/stored_numbers.h"
#include "document/strand_pattern_reset.h"
#include "platform/archive.h"
#include "platform/text_encoding.h"

namespace kordel {

namespace design_file {

using platform::Archive;
using platform::ArchiveError;

namespace {

// Values the load steps give or test (and those of stored_design.h, which the older layouts
// share).
constexpr double kRestrainingMomentFactorDefault = 0.5;

/// Files before 3.02 mark a force entry with this number in the elevation of the last template
/// row, the jacking force in its position count.
constexpr double kForceEntryMarker = 999.0;
constexpr int kForceEntryRow = kMaxPatternRows - 1;

// ---- Magnitudes ---------------------------------------------------------------------------------
// Every number the analysis uses is checked against the range of what it measures
// (quantity_bounds.h), and every integer against the values it can take; a refusal names the
// value in words.

/// One column of a table the file holds: what it measures and its name.
struct Column {
    Quantity quantity;
    const char* name;
};

/// The columns of the tables the file holds.
constexpr std::array<Column, kSpanSectionPropCount> kSpanSectionPropColumns = {
    {{Quantity::Section, "I (in4)"},
     {Quantity::Section, "A (in2)"},
     {Quantity::Dimension, "yb (in)"}}};
constexpr std::array<Column, kPatternRowValueCount> kPatternRowColumns = {
    {{Quantity::Length, "straight strand elevation (in)"},
     {Quantity::Count, "straight strands"},
     {Quantity::Length, "draped strand elevation (in)"},
     {Quantity::Count, "draped strands"}}};
constexpr std::array<Column, kStrandGroupValueCount> kStrandGroupColumns = {
    {{Quantity::Count, "strands"},
     {Quantity::Length, "elevation at the end (in)"},
     {Quantity::Length, "elevation at the drape point (in)"},
     {Quantity::Dimension, "debonded length at the end (ft)"},
     {Quantity::Dimension, "debonded length about midspan (ft)"},
     {Quantity::Factor, "pull fraction"},
     {Quantity::Length, "horizontal location (in)"}}};
constexpr std::array<Column, kRebarRowValueCount> kRebarRowColumns = {
    {{Quantity::Count, "bars"},
     {Quantity::Factor, "bar size"},  // checked against the bar table in the rows in use
     {Quantity::Length, "elevation (in)"},
     {Quantity::Length, "start (ft)"},
     {Quantity::Length, "end (ft)"},
     {Quantity::Section, "area (in2)"}}};
constexpr std::array<Column, kStirrupZoneValueCount> kStirrupZoneColumns = {
    {{Quantity::Length, "gap (ft)"},
     {Quantity::Factor, "bar size"},  // checked against the bar table in the zones in use
     {Quantity::Count, "spaces"},
     {Quantity::Length, "spacing (in)"},
     {Quantity::Length, "end (ft)"},
     {Quantity::Section, "area (in2/ft)"},
     {Quantity::Length, "length (ft)"}}};
constexpr std::array<Column, kAxleValueCount> kAxleColumns = {
    {{Quantity::Force, "weight (kip)"},
     {Quantity::Dimension, "smallest spacing (ft)"},
     {Quantity::Dimension, "largest spacing (ft)"}}};

/// The columns of a strand template row, by the quantities of kTemplateColumnQuantities.
constexpr std::array<Column, kMaxPatternColumns> kTemplateColumns = [] {
    std::array<Column, kMaxPatternColumns> columns{};
    for (int c = 0; c < kMaxPatternColumns; ++c) {
        columns[c] = {kTemplateColumnQuantities[c], "horizontal location (in)"};
    }
    columns[kTemplateElevation].name = "elevation (in)";
    columns[kTemplatePositions].name = "strand positions";
    columns[kTemplateDrapedPositions].name = "draped strand positions";
    return columns;
}();

// Largest values of the integers a design holds beyond its array sizes.
constexpr int kMaxStrandsInGroups = 2 * kMaxStrandGroups;  ///< groups of one strand or a pair
constexpr int kMaxStirrupLegs = 20;                        ///< stirrup legs across the girder

/// Walks the layout in one direction: the typed calls of RecordWalker, with the version gates,
/// the header texts and the design file's arrays and tables. A description lists every field it
/// passes.
class LayoutWalker : public RecordWalker {
  public:
    LayoutWalker(WalkDirection direction, Archive* ar, int version,
                 std::vector<LayoutField>* fields)
        : RecordWalker(direction, ar, nullptr), m_version(version), m_fields(fields) {
        if (m_fields != nullptr) Listen(&LayoutWalker::List, this);
        // A number in use beyond its bounds is refused by its field's range, in the design's
        // units (RequireDialogRanges); the bounds refuse what no field ranges.
        DeferBounds();
        StoredNumbersOnly();
    }

    using RecordWalker::Direction;
    using RecordWalker::Float64;

    /// A load that holds the rules between fields for the desktop program to show (RuleBreaks),
    /// rather than refusing the file for them.
    void HoldRules() { m_holdRules = true; }
    bool HoldsRules() const { return m_holdRules; }
    using RecordWalker::Index;

    /// Whether the file holds the fields of `gate`; the fields that follow belong to it.
    bool Reads(Gate gate) {
        m_gate = gate;
        return GateOpen(gate, m_version);
    }

    /// A flag stored as a whole int32: 0 is no, any other value yes, and the value is kept.
    void WholeFlag(int& v) { StoredInt32(v); }

    /// A yes-or-no stored as a whole int32: 0 is no, any other value yes, which a load reads as
    /// 1, so that every reader of the flag takes it alike (the report printed a vehicle flagged
    /// -1 as included, which the live loads, testing for 1, left out).
    void WholeYesNo(int& v) {
        StoredInt32(v);
        if (IsLoading() && v != 0) v = 1;
    }

    template <std::size_t N>
    void WholeFlag(int (&a)[N]) {
        for (int& v : a) WholeFlag(v);
    }

    /// A fixed array, entry i named by `pattern` with i + `first`.
    template <std::size_t N>
    void Float64(double (&a)[N], Quantity q, const char* pattern, int first = 0) {
        for (std::size_t i = 0; i < N; ++i) {
            Float64(a[i], q, FieldName{pattern, static_cast<int>(i) + first});
        }
    }

    /// A fixed table, entry [r][c] named by `pattern` with r + `first` and c + 1.
    template <std::size_t N, std::size_t M>
    void Float64(double (&a)[N][M], Quantity q, const char* pattern, int first = 1) {
        for (std::size_t r = 0; r < N; ++r) {
            for (std::size_t c = 0; c < M; ++c) {
                Float64(a[r][c], q,
                        FieldName{pattern, static_cast<int>(r) + first, static_cast<int>(c) + 1});
            }
        }
    }

    /// A row whose values measure different things, [column]; the row named by `pattern` with
    /// `row` (and `other`).
    template <std::size_t N>
    void Float64(double (&values)[N], const std::array<Column, N>& columns, const char* pattern,
                 int row, int other = 0) {
        for (std::size_t c = 0; c < N; ++c) {
            Float64(values[c], columns[c].quantity,
                    FieldName{pattern, row, other, columns[c].name});
        }
    }

    /// A table of such rows, row r named by `pattern` with r + `first`.
    template <std::size_t N, std::size_t M>
    void Float64(double (&a)[N][M], const std::array<Column, M>& columns, const char* pattern,
                 int first = 1) {
        for (std::size_t r = 0; r < N; ++r) {
            Float64(a[r], columns, pattern, static_cast<int>(r) + first);
        }
    }

    /// A header text (save and description only).
    void Header(std::string_view text) {
        if (Direction() == WalkDirection::Store) Ar()->WriteString(text);
        Note(ArchivedType::String, nullptr, text.size());
    }

    /// The first `count` names of `list`, "" for names the list lacks; a load empties the list
    /// and appends each name it reads.
    void StringList(std::vector<std::string>& list, int count) {
        if (IsLoading()) list.clear();
        for (int i = 0; i < count; ++i) {
            if (IsLoading()) {
                list.push_back(Ar()->ReadString());
                Note(ArchivedType::String, nullptr, list.back().size());
            } else if (static_cast<std::size_t>(i) < list.size()) {
                String(list[static_cast<std::size_t>(i)]);
            } else {
                Header("");
            }
        }
    }

    template <std::size_t N>
    void Index(int (&a)[N], int lo, int hi, const char* what) {
        for (std::size_t i = 0; i < N; ++i) Index(a[i], lo, hi, what, static_cast<int>(i) + 1);
    }

  private:
    static void List(void* walker, ArchivedType type, const void* member, std::size_t textLength,
                     bool bounded, const QuantityRange* held, const ChoiceNote* choice) {
        auto* self = static_cast<LayoutWalker*>(walker);
        self->m_fields->push_back({type, self->m_gate, member, textLength, bounded,
                                   held ? std::optional<QuantityRange>(*held) : std::nullopt,
                                   choice ? choice->codes : nullptr,
                                   choice ? choice->name.Text() : std::string()});
    }

    int m_version;
    std::vector<LayoutField>* m_fields;
    int m_gate = kGateBase;
    bool m_holdRules = false;
};

/// Whether `bound`, a number beyond the bounds of its kind, is one a load for the desktop program
/// holds to be mended: finite and of its kind's size, but of a sign no such quantity has (a
/// strength, a unit weight, a thickness or a count below 0), in a field the design's choices put
/// in use, whose dialog refuses it as it refuses any value outside its range. A number beyond
/// any bridge is damage.
template <class Design>
bool MendedInItsField(const Design& d, const RecordWalker::BoundFault& bound) {
    const QuantityRange kind = RangeOf(bound.quantity);
    return std::isfinite(bound.value) && bound.value < kind.min && -bound.value <= kind.max &&
           DeclaredFieldRefusal(d, bound.member, bound.value, RangeScope::InUse).has_value();
}

/// Refuses a design (save) or a file (load) holding a number in use that the dialog taking it
/// would refuse: what cannot be entered cannot be opened or saved either. A number beyond the
/// bounds of its kind that no field in use ranged is refused then, in the words of the field it
/// is declared as where it has one (a factor the code's factors stand in for), else in the
/// layout's. A load that holds the rules takes what is refused by its field alone, ranges and
/// numbers of the wrong sign in use (MendedInItsField), and refuses the rest.
template <class Design>
void RequireDialogRanges(const LayoutWalker& w, const Design& d) {
    if (w.Direction() == WalkDirection::Describe) return;
    if (!w.HoldsRules()) {
        const std::optional<std::string> fault = FirstValueOutOfRange(d);
        w.Require(!fault, [&] { return *fault; });
    }
    for (const RecordWalker::BoundFault& bound : w.DeferredBounds()) {
        if (w.HoldsRules() && MendedInItsField(d, bound)) continue;
        const std::optional<std::string> declared =
            DeclaredFieldRefusal(d, bound.member, bound.value);
        w.Require(false, [&] { return declared ? *declared : bound.message; });
    }
}

// ---- Records ------------------------------------------------------------------------------------

/// The values of an axle, [AxleValue].
constexpr double VehicleAxle::*kAxleValues[kAxleValueCount] = {
    &VehicleAxle::m_dWeight, &VehicleAxle::m_dMinSpacing, &VehicleAxle::m_dMaxSpacing};

/// The 100 axles of live-load vehicle `number` (1 or 2): weight, minimum and maximum spacing each.
void WalkAxles(LayoutWalker& w, VehicleAxle (&axles)[kMaxVehicleAxles], int number) {
    for (int a = 0; a < kMaxVehicleAxles; ++a) {
        for (int k = 0; k < kAxleValueCount; ++k) {
            w.Float64(axles[a].*kAxleValues[k], kAxleColumns[k].quantity,
                      FieldName{"Axle # of vehicle #", a + 1, number, kAxleColumns[k].name});
        }
    }
}

/// Lane loads, tandem, combination and multiplier of live-load vehicle `number` (1 or 2).
void WalkVehicleLoads(LayoutWalker& w, LiveLoadVehicle& v, int number) {
    w.Float64(v.m_dLaneLoad, Quantity::Force, FieldName{"Lane load of vehicle # (klf)", number});
    w.Float64(v.m_dLaneMomentLoad, Quantity::Force,
              FieldName{"Lane load for moment of vehicle # (kip)", number});
    w.Float64(v.m_dLaneShearLoad, Quantity::Force,
              FieldName{"Lane load for shear of vehicle # (kip)", number});
    w.Flag(v.m_bIncludeTandem);
    w.Float64(v.m_dTandemAxle1, Quantity::Force,
              FieldName{"First tandem axle of vehicle # (kip)", number});
    w.Float64(v.m_dTandemAxle2, Quantity::Force,
              FieldName{"Second tandem axle of vehicle # (kip)", number});
    w.Float64(v.m_dTandemSpacing, Quantity::Dimension,
              FieldName{"Tandem spacing of vehicle # (ft)", number});
    w.Choice(v.m_nCombination, kVehicleCombinationCodes,
             number == 1 ? "Load combination of vehicle 1" : "Load combination of vehicle 2");
    w.Float64(v.m_dMultiplier, Quantity::Factor, FieldName{"Multiplier of vehicle #", number});
}

/// Tendon `number` (from 1).
void WalkTendon(LayoutWalker& w, PostTensioningTendon& t, int number) {
    w.String(t.m_strName);
    w.Count(t.m_nStrands, kMaxTendonStrands, decl::kTendonStrands, {"Tendon #", number});
    w.Float32(t.m_fDuctDiameter, Quantity::Dimension,
              FieldName{"Duct diameter of tendon # (in)", number});
    static const char* const kProfileValues[kTendonProfileValueCount] = {
        "position (ft)", "centroid height (in)", "horizontal location (in)"};
    for (int p = 0; p < kTendonProfilePoints; ++p) {
        for (int k = 0; k < kTendonProfileValueCount; ++k) {
            w.Float64(t.m_adProfile[p][k], Quantity::Length,
                      FieldName{"Tendon #, profile point #", number, p + 1, kProfileValues[k]});
        }
    }
    w.Float32(t.m_fZ, Quantity::Length, FieldName{"Profile offset of tendon # (in)", number});
    w.String(t.m_strStressingEnd);
}

/// A counted list of individual bars; the names serve the messages.
void WalkBars(LayoutWalker& w, int& count, RebarBar (&bars)[kMaxRebarBars], const char* countName,
              const char* barName, const char* pointName) {
    w.Count(count, kMaxRebarBars, countName);
    for (int i = 0; i < count; ++i) {
        RebarBar& bar = bars[i];
        w.Index(bar.m_nBarSize, 0, kBarTableSlots - 1, barName, i + 1);
        for (int k = 0; k < kBarPointValueCount; ++k) {
            w.Float64(bar.m_adStart[k], Quantity::Length,
                      FieldName{pointName, i + 1, k + 1, "start"});
        }
        w.String(bar.m_strTag1);
        for (int k = 0; k < kBarPointValueCount; ++k) {
            w.Float64(bar.m_adEnd[k], Quantity::Length, FieldName{pointName, i + 1, k + 1, "end"});
        }
        w.String(bar.m_strTag2);
        w.String(bar.m_strTag3);
        w.String(bar.m_strTag4);
    }
}

/// Rating vehicle `number` (from 1).
void WalkRatingVehicle(LayoutWalker& w, VehicleRecord& v, int number) {
    w.Flag(v.m_bIncludeTandem);
    w.Float32(v.m_fTandemSpacing, Quantity::Dimension,
              FieldName{"Tandem spacing of rating vehicle # (ft)", number});
    w.Float32(v.m_fTandemAxle1, Quantity::Force,
              FieldName{"First tandem axle of rating vehicle # (kip)", number});
    w.Float32(v.m_fTandemAxle2, Quantity::Force,
              FieldName{"Second tandem axle of rating vehicle # (kip)", number});
    w.Count(v.m_nAxleCount, kMaxVehicleRecordAxles, decl::kAxleCount, {"Rating vehicle #", number},
            platform::Between(0, kMaxVehicleRecordAxles));
    for (int a = 0; a < v.m_nAxleCount; ++a) {
        for (int k = 0; k < kAxleValueCount; ++k) {
            w.Float32(v.m_afAxles[a][k], kAxleColumns[k].quantity,
                      FieldName{"Axle # of rating vehicle #", a + 1, number, kAxleColumns[k].name});
        }
    }
    w.Choice(v.m_nCombination, kVehicleCombinationCodes, "Load combination of rating vehicle",
             number);
    w.Float32(v.m_fLaneMomentLoad, Quantity::Force,
              FieldName{"Lane load for moment of rating vehicle # (kip)", number});
    w.Float32(v.m_fLaneShearLoad, Quantity::Force,
              FieldName{"Lane load for shear of rating vehicle # (kip)", number});
    w.Float32(v.m_fLaneLoad, Quantity::Force,
              FieldName{"Lane load of rating vehicle # (klf)", number});
    w.String(v.m_strName);
}

// ---- The layout ---------------------------------------------------------------------------------

/// Every field after the header, in file order. `Design` is the document (save, description)
/// or the copy a load reads into; both hold the same members.
template <class Design>
void WalkDesign(LayoutWalker& w, Design& d) {
    // ---- Group 1: project, specification and spans
    w.String(d.m_strDesigner);
    w.String(d.m_strProject);
    w.String(d.m_strTask);
    w.String(d.m_strClient);
    w.String(d.m_strJobNumber);
    w.Choice(d.m_nSpecification, kSpecificationCodes, "Specification");
    w.String(d.m_strSpecCode);
    w.StoredChoice(d.m_nUnits, kUnitCodes, "Units");
    // The units are US or metric. The constructor's design, which has neither units nor a
    // specification chosen, holds no girder yet: there is nothing to analyse, save or open.
    const std::optional<RuleFault> units = UnitsFault(d.m_nUnits, d.m_nSpecification);
    w.Require(!units, [&] { return units->reason; });
    w.Flag(d.m_bTransformPsStrand);
    w.Flag(d.m_bContinuous);
    w.Count(d.m_nSpans, kMaxSpans, decl::kSpans);
    w.StringList(d.m_saSpanSectionNames, d.m_nSpans);
    w.Float64(d.m_adSpanLength, Quantity::Dimension, "Length of span # (ft)");
    w.Float64(d.m_adSpanGirderLength, Quantity::Dimension, "Girder length of span # (ft)");
    w.Float64(d.m_adSpanSectionProps, kSpanSectionPropColumns, "Span #", 0);
    w.Float64(d.m_adGirderOffsetLeft, Quantity::Length, "Girder offset of span # (ft)");
    w.Float64(d.m_adPadOffsetLeft, Quantity::Length, "Left bearing offset of span # (ft)");
    w.Float64(d.m_adPadOffsetRight, Quantity::Length, "Right bearing offset of span # (ft)");
    w.Index(d.m_nCurrentSpan, 0, d.m_nSpans, "Current span");
    // Any number is read: the girder rule (CurrentGirderFault, with the other rules between
    // fields once the whole design is read) refuses a girder that is no beam of the bridge.
    w.StoredInt32(d.m_nCurrentGirder);

    // ---- Group 2: girder section
    w.StoredInt32(d.m_nSectionAuxValue);
    w.String(d.m_strSectionName);
    w.Float64(d.m_dSectionArea, Quantity::Section, "Section area (in2)");
    w.Float64(d.m_dSectionYb, Quantity::Dimension, "Section centroid height yb (in)");
    w.Float64(d.m_dTopFlangeThickness, Quantity::Dimension, "Top flange thickness (in)");
    w.Float64(d.m_dTopFlangeWidth, Quantity::Dimension, "Top flange width (in)");
    w.Float64(d.m_dSectionHeight, Quantity::Dimension, "Section height (in)");
    w.Float64(d.m_dSectionIxx, Quantity::Section, "Section moment of inertia Ixx (in4)");
    w.Float64(d.m_dTorsionConstant, Quantity::Section, "Torsion constant J (in4)");
    w.Float64(d.m_dVolumeToSurface, Quantity::Dimension, "Girder volume-to-surface ratio (in)");
    w.Float64(d.m_dBottomFlangeWidth, Quantity::Dimension, "Bottom flange width (in)");
    w.Float64(d.m_dBottomFlangeThickness, Quantity::Dimension, "Bottom flange thickness (in)");
    w.Float64(d.m_dBwo, Quantity::Dimension, "Web width bwo (in)");
    w.Index(d.m_nWebCount, 0, kMaxWebs, "Number of webs");
    w.Float64(d.m_dWebWidth, Quantity::Dimension, "Web width (in)");
    w.Count(d.m_nTemplateRowCount, kMaxPatternRows, decl::kTemplateRows, "Strand template");
    w.Choice(d.m_nTemplateLayout, kTemplateLayoutCodes, "Strand template layout");
    w.Count(d.m_nTemplateColumnCount, kMaxTemplateLocations, decl::kTemplateColumns,
            "Strand template");
    w.Float64(d.m_adStrandTemplate, kTemplateColumns, "Strand template row #");
    w.Choice(d.m_nSectionType, kSectionTypeCodes, "Section type");
    w.Float64(d.m_dWebLocation, Quantity::Length, "Web location (in)");
    w.Count(d.m_nOutlinePointCount, kMaxOutlinePoints, decl::kOutlinePoints);
    w.Float64(d.m_adOutline, Quantity::Length, "Outline point #, coordinate #");
    w.Count(d.m_nVoidPointCount, kMaxOutlinePoints, decl::kVoidPoints);
    w.Float64(d.m_adVoidOutline, Quantity::Length, "Void outline point #, coordinate #");
    w.Count(d.m_nCircularVoidCount, kMaxCircularVoids, decl::kCircularVoids);
    w.Float64(d.m_adCircularVoid, Quantity::Length, "Circular void #, value #");
    for (int i = 0; i < kSectionGeneratorSlots; ++i) {  // interleaved
        w.Float64(d.m_adGenWidth[i], Quantity::Length, FieldName{"Generator width B#", i});
        w.Float64(d.m_adGenDepth[i], Quantity::Length, FieldName{"Generator depth D#", i});
        w.Float64(d.m_adGenExtra[i], Quantity::Length, FieldName{"Generator value #", i});
    }
    w.Choice(d.m_nSuperstructureType, kCrossSectionTypeCodes, "Cross-section type");
    w.String(d.m_strSuperstructureType);
    w.Flag(d.m_bSufficientlyConnected);

    // ---- Group 3: girder, bridge geometry and deck
    w.Float64(d.m_dGirderLength, Quantity::Dimension, "Girder length (ft)");
    w.Float64(d.m_dDesignSpan, Quantity::Dimension, "Design span (ft)");
    w.Float64(d.m_dReleaseSpan, Quantity::Dimension, "Release span (ft)");
    w.Count(d.m_nSegments, kMaxSegmentSlots, decl::kSegments);
    w.Float64(d.m_adSegments, Quantity::Dimension, "Girder segment #, value #", 0);
    w.Float64(d.m_dBearingPadLength, Quantity::Dimension, "Bearing pad length (in)");
    w.Count(d.m_nBeams, kMaxBeams, decl::kBeams);
    w.Count(d.m_nLanes, kMaxLanes, decl::kLanes);
    w.Float64(d.m_dBeamSpacing, Quantity::Dimension, "Beam spacing (ft)");
    w.Float64(d.m_dSkewAngle, Quantity::Factor, "Skew angle (degrees)");
    w.Float64(d.m_dDe, Quantity::Length, "Distance de from the exterior web to the curb (ft)");
    w.Float64(d.m_dOverhang, Quantity::Length, "Deck overhang (ft)");
    w.Choice(d.m_nGirderLocation, kGirderLocationCodes, "Girder location");
    w.String(d.m_strGirderLocation);
    w.Float64(d.m_dBridgeWidth, Quantity::Dimension, "Bridge width (ft)");
    w.Float64(d.m_dCurbToCurb, Quantity::Dimension, "Curb-to-curb width (ft)");
    w.Flag(d.m_bCompositeDeck);
    w.Float64(d.m_dDeckThickness, Quantity::Dimension, "Deck thickness (in)");
    w.Float64(d.m_dHaunchThickness, Quantity::Length, "Haunch thickness (in)");
    // The overlay before the deck width.
    w.Float64(d.m_dOverlayThickness, Quantity::Dimension, "Overlay thickness (in)");
    w.Float64(d.m_dDeckWidth, Quantity::Dimension, "Deck width (in)");
    w.Float64(d.m_dHaunchWidth, Quantity::Dimension, "Haunch width (in)");

    // ---- Group 4: concrete, strands, losses and steel
    w.Float64(d.m_dBeamFc, Quantity::Strength, "Girder f'c (ksi)");
    w.Float64(d.m_dBeamFci, Quantity::Strength, "Girder f'ci (ksi)");
    w.Float64(d.m_dBeamDensity, Quantity::Density, "Girder concrete unit weight (kcf)");
    w.Float64(d.m_dSelfWeightMultiplier, Quantity::Factor, "Self-weight multiplier");
    if (w.IsLoading() && d.m_dSelfWeightMultiplier == 0.0) {
        d.m_dSelfWeightMultiplier = kSelfWeightMultiplierDefault;
    }
    w.Float64(d.m_dDeckFc, Quantity::Strength, "Deck f'c (ksi)");
    w.Float64(d.m_dDeckDensity, Quantity::Density, "Deck concrete unit weight (kcf)");
    w.StoredFloat64(d.m_dDeckAuxValue);
    w.Choice(d.m_nBeamConcreteType, kConcreteTypeCodes, "Girder concrete type");
    w.Choice(d.m_nInterfaceSurface, kInterfaceSurfaceCodes, "Interface surface");
    w.Float64(d.m_dEcFactor, Quantity::Factor, "Ec factor");
    w.Float64(d.m_dBeamEc, Quantity::Strength, "Girder Ec (ksi)");
    w.Float64(d.m_dBeamEci, Quantity::Strength, "Girder Eci (ksi)");
    w.Float64(d.m_dDeckEc, Quantity::Strength, "Deck Ec (ksi)");
    w.Float64(d.m_dRelativeHumidity, Quantity::Factor, "Relative humidity (percent)");
    w.Float64(d.m_dAgeAtContinuity, Quantity::Age, "Girder age at continuity (days)");
    w.Float64(d.m_dAgeAtDeckCasting, Quantity::Age, "Girder age at deck casting (days)");
    w.Float64(d.m_dUltimateCreep, Quantity::Factor, "Ultimate creep coefficient");
    w.Float64(d.m_dBeamUltimateShrinkage, Quantity::Factor,
              "Ultimate shrinkage of the girder (x 10^-6)");
    w.Float64(d.m_dDeckUltimateShrinkage, Quantity::Factor,
              "Ultimate shrinkage of the deck (x 10^-6)");
    w.Flag(d.m_bShrinkageAuxFlag);
    w.Choice(d.m_nStrandType, kStrandTypeCodes, "Strand type");
    w.String(d.m_strStrandName);
    w.Float64(d.m_dStrandUnitArea, Quantity::Section, "Strand area (in2)");
    w.Float64(d.m_dStrandDiameter, Quantity::Dimension, "Strand diameter (in)");
    w.Float64(d.m_dStrandFpu, Quantity::Strength, "Strand fpu (ksi)");
    w.Choice(d.m_nStrandKind, kStrandKindCodes, "Strand kind");
    w.String(d.m_strStrandKind);
    w.Choice(d.m_nLossMode, kLossModeCodes, "Loss mode");
    w.Float64(d.m_dSpecifiedReleaseLoss, Quantity::Factor, "Specified loss at release (percent)");
    w.Float64(d.m_dSpecifiedFinalLoss, Quantity::Factor, "Specified final loss (percent)");
    w.Choice(d.m_nLossMethod, kLossMethodCodes, "Loss method");
    w.WholeFlag(d.m_nDeckVolumeToSurfaceMode);
    w.Float64(d.m_dDeckVolumeToSurface, Quantity::Dimension, "Deck volume-to-surface ratio (in)");
    w.Float64(d.m_dDevLengthFactor, Quantity::Factor, "Development length factor");
    w.Float64(d.m_dTransferLengthFactor, Quantity::Factor,
              "Transfer length factor (strand diameters)");
    w.Float64(d.m_dStrandEp, Quantity::Strength, "Strand Ep (ksi)");
    w.Float64(d.m_dTransferAge, Quantity::Age, "Girder age at transfer (days)");
    w.Float64(d.m_dStrandK, Quantity::Factor, "Strand factor k");
    w.Float64(d.m_dStrandFpy, Quantity::Strength, "Strand fpy (ksi)");
    w.Choice(d.m_nStirrupGrade, kBarGradeCodes, "Stirrup grade");
    w.Float64(d.m_dStirrupFy, Quantity::Strength, "Stirrup fy (ksi)");
    w.Float64(d.m_dEcUnitWeight, Quantity::Density, "Unit weight of the Ec equation (kcf)");
    if (w.IsLoading()) {
        d.m_dSplittingSteelStress = kSplittingSteelStressDefault;
        if (d.m_dEcUnitWeight == kEcUnitWeightCode1 || d.m_dEcUnitWeight == kEcUnitWeightCode2) {
            d.m_dEcUnitWeight = kEcUnitWeightDefault;
        }
    }
    w.Float64(d.m_dRebarEs, Quantity::Strength, "Bar modulus Es (ksi)");
    if (w.IsLoading()) d.m_dRebarEs = kRebarEsDefault;
    w.Choice(d.m_nLongitudinalGrade, kBarGradeCodes, "Longitudinal bar grade");
    w.Float64(d.m_dLongitudinalFy, Quantity::Strength, "Longitudinal bar fy (ksi)");

    // ---- Group 5: impact, factors, stress limits, dead loads
    w.StoredFloat64(d.m_dPointImpact);
    w.StoredFloat64(d.m_dVehicle1Impact);
    w.StoredFloat64(d.m_dVehicle2Impact);
    // First copy of six factors; the second copy in group 6 is the one a load keeps.
    w.Float64(d.m_dPhiFlexure, Quantity::Factor, "Resistance factor for flexure");
    w.Float64(d.m_dPhiShear, Quantity::Factor, "Resistance factor for shear");
    w.Float64(d.m_dServiceIIILiveLoadFactor, Quantity::Factor, "Service III live-load factor");
    w.Float64(d.m_dStrengthIDeadLoadFactor, Quantity::Factor, "Strength I dead-load factor");
    w.Float64(d.m_dStrengthIWearingSurfaceFactor, Quantity::Factor,
              "Strength I wearing-surface factor");
    w.Float64(d.m_dStrengthILiveLoadFactor, Quantity::Factor, "Strength I live-load factor");
    w.Choice(d.m_nReleaseTensionLimit, kReleaseTensionLimitCodes, "Release tension limit");
    w.Float64(d.m_dReleaseTensionCoef, Quantity::Factor, "Release tension coefficient");
    w.Choice(d.m_nReleaseCompressionLimit, kCompressionLimitCodes, "Release compression limit");
    w.Float64(d.m_dReleaseCompressionCoef, Quantity::Factor, "Release compression coefficient");
    w.StoredFloat64(d.m_dAllowReleaseTension);
    w.StoredFloat64(d.m_dAllowReleaseCompression);
    w.Choice(d.m_nFinalTensionLimitAllLoads, kFinalTensionLimitCodes,
             "Final tension limit, all loads");
    w.Float64(d.m_dFinalTensionCoefAllLoads, Quantity::Factor,
              "Final tension coefficient, all loads");
    w.Choice(d.m_nFinalCompressionLimitPermanent, kCompressionLimitCodes,
             "Final compression limit, permanent loads");
    w.Float64(d.m_dFinalCompressionCoefPermanent, Quantity::Factor,
              "Final compression coefficient, permanent loads");
    w.Choice(d.m_nFinalCompressionLimitAllLoads, kCompressionLimitCodes,
             "Final compression limit, all loads");
    w.Float64(d.m_dFinalCompressionCoefAllLoads, Quantity::Factor,
              "Final compression coefficient, all loads");
    w.Choice(d.m_nFinalCompressionLimitHalfPermanentLL, kCompressionLimitCodes,
             "Final compression limit, live load and half the permanent loads");
    w.Float64(d.m_dFinalCompressionCoefHalfPermanentLL, Quantity::Factor,
              "Final compression coefficient, live load and half the permanent loads");
    w.StoredFloat64(d.m_dAllowFinalTensionAllLoads);
    w.StoredFloat64(d.m_dAllowFinalCompressionPermanent);
    w.StoredFloat64(d.m_dAllowFinalCompressionAllLoads);
    w.StoredFloat64(d.m_dAllowFinalCompressionHalfPermanentLL);
    w.StoredFloat64(d.m_dBeamWeight);
    w.StoredFloat64(d.m_dDeckWeight);
    w.StoredFloat64(d.m_dOverlayWeight);
    w.Flag(d.m_bDiaphragmAtHalf);
    w.String(d.m_strDiaphragmAtHalf);
    w.Flag(d.m_bDiaphragmAtThird);
    w.String(d.m_strDiaphragmAtThird);
    w.Flag(d.m_bDiaphragmAtQuarter);
    w.String(d.m_strDiaphragmAtQuarter);
    w.Flag(d.m_bDiaphragmAtUserLocation);
    w.Float64(d.m_dDiaphragmUserLocation, Quantity::Length, "Diaphragm location (ft)");
    w.Float64(d.m_dDiaphragmWeight, Quantity::Force, "Diaphragm weight (kip)");
    w.Float64(d.m_dOtherNonCompositeLoad, Quantity::Force, "Other non-composite dead load (klf)");
    w.Float64(d.m_dWearingSurfaceLoad, Quantity::Force, "Wearing surface load (klf)");
    w.Float64(d.m_dBarrierLoad, Quantity::Force, "Barrier load (klf)");
    w.Float64(d.m_dOtherCompositeLoad, Quantity::Force, "Other composite dead load (klf)");
    w.Choice(d.m_nPTJackingBasis, kJackingBasisCodes, "Jacking basis");

    // ---- Group 6: vehicle 1 (its axle count after its axles) and live-load options
    w.String(d.m_recVehicle1.m_strName);
    WalkAxles(w, d.m_recVehicle1.m_aAxles, 1);
    w.Count(d.m_recVehicle1.m_nAxleCount, kMaxVehicleAxles, decl::kAxleCount, {"Vehicle #", 1});
    WalkVehicleLoads(w, d.m_recVehicle1, 1);
    w.Flag(d.m_bCheckMilitary);
    w.Choice(d.m_nDistFactorMode, kValueModeCodes, "Distribution factor mode");
    w.Float64(d.m_dUserDfMoment, Quantity::Factor, "Specified distribution factor for moment");
    w.Float64(d.m_dUserDfShear, Quantity::Factor, "Specified distribution factor for shear");
    w.Float64(d.m_dUserDfFatigue, Quantity::Factor, "Specified distribution factor for fatigue");
    w.Float64(d.m_dPedestrianLoad, Quantity::Force, "Pedestrian load (klf)");
    w.Flag(d.m_bComputeRestraintMoments);
    w.Choice(d.m_nVehicle1ImpactMode, kValueModeCodes, "Impact mode of vehicle 1");
    w.Float64(d.m_dVehicle1ImpactSpecified, Quantity::Factor, "Specified impact of vehicle 1");
    w.WholeYesNo(d.m_bCheckSingleLane);
    w.Flag(d.m_bAutoFactors);
    w.Float64(d.m_dServiceIIILiveLoadFactor, Quantity::Factor, "Service III live-load factor");
    w.Float64(d.m_dServiceILiveLoadFactor, Quantity::Factor, "Service I live-load factor");
    w.Float64(d.m_dPhiFlexure, Quantity::Factor, "Resistance factor for flexure");
    w.Float64(d.m_dPhiShear, Quantity::Factor, "Resistance factor for shear");
    w.Float64(d.m_dStrengthILiveLoadFactor, Quantity::Factor, "Strength I live-load factor");
    w.Float64(d.m_dStrengthIDeadLoadFactor, Quantity::Factor, "Strength I dead-load factor");
    w.Float64(d.m_dStrengthIWearingSurfaceFactor, Quantity::Factor,
              "Strength I wearing-surface factor");
    w.Choice(d.m_nEcMethod, kEcMethodCodes, "Ec method");

    // ---- Group 7: strand pattern and strand groups
    w.Float64(d.m_dPullFraction, Quantity::Factor, "Pull fraction of the strands");
    w.Choice(d.m_nPatternType, kPatternTypeCodes, "Strand pattern type");
    w.Float64(d.m_dDrapeFraction, Quantity::Factor, "Drape point as a fraction of the span");
    w.Choice(d.m_nDrapePointMode, kDrapePointModeCodes, "Drape point mode");
    w.Float64(d.m_dDrapePointDistance, Quantity::Length, "Drape point distance (ft)");
    w.Flag(d.m_bDesignIncludeTopStrands);
    w.Float64(d.m_dDesignTopStrandCount, Quantity::Count, "Top strands of the strand design");
    w.Float64(d.m_dTopPullFraction, Quantity::Factor, "Pull fraction of the top strands");
    for (int r = 0; r < kMaxPatternRows; ++r) {  // interleaved, value by value
        for (int k = 0; k < kPatternRowValueCount; ++k) {
            const Column& column = kPatternRowColumns[k];
            w.Float64(d.m_aEndRows[r][k], column.quantity,
                      FieldName{"Strand pattern row # at the end", r + 1, 0, column.name});
            w.Float64(d.m_aDrapeRows[r][k], column.quantity,
                      FieldName{"Strand pattern row # at the drape point", r + 1, 0, column.name});
        }
    }
    w.Index(d.m_nStrandCount, 0, kMaxStrandsInGroups, "Number of strands");
    w.Index(d.m_nTopPullStrandCount, 0, kMaxStrandsInGroups, "Number of top strands");
    w.StoredFloat64(d.m_dStrandAuxValue);
    w.Float64(d.m_dStrandCgEnd, Quantity::Length, "Strand centroid at the girder end (in)");
    w.Float64(d.m_dStrandCgMid, Quantity::Length, "Strand centroid at midspan (in)");
    w.Flag(d.m_nDrapedStrandRows);
    for (int g = 0; g < kMaxStrandGroups; ++g) {
        w.Float64(d.m_aStrandGroup[g].m_adValue, kStrandGroupColumns, "Strand group #", g + 1);
    }
    w.Count(d.m_nStrandGroupCount, kMaxStrandGroups, "Number of strand groups");
    w.Float64(d.m_dDebondLengthStep, Quantity::Dimension, "Debonding length step (ft)");

    // ---- Group 8: reinforcement and camber
    w.Count(d.m_nGirderRebarRowCount, kMaxLongitRebarRows, decl::kGirderBarRows, "Girder Rebar");
    w.Float64(d.m_adGirderRebarRows, kRebarRowColumns, "Girder bar row #");
    w.Count(d.m_nDeckRebarRowCount, kMaxLongitRebarRows, decl::kDeckBarRows, "Deck Rebar");
    w.Float64(d.m_adDeckRebarRows, kRebarRowColumns, "Deck bar row #");
    w.Flag(d.m_bStirrupsSymmetric);
    w.Count(d.m_nStirrupZoneCount, kMaxStirrupZones, decl::kStirrupZones);
    w.Index(d.m_nStirrupLegs, 0, kMaxStirrupLegs, "Number of stirrup legs");
    for (int z = 0; z < kStirrupZonesBase; ++z)
        w.Float64(d.m_adStirrupZones[z], kStirrupZoneColumns, "Stirrup zone #", z + 1);
    w.Float64(d.m_adCamberMultiplierInput, Quantity::Factor, "Camber multiplier # as entered", 1);
    w.Float64(d.m_adCamberMultiplier, Quantity::Factor, "Camber multiplier #", 1);
    for (int i = 0; i < kCamberSummaryCount; ++i) {
        if (i < kCamberSummaryFirstUnstored || i > kCamberSummaryLastUnstored) {
            w.StoredFloat64(d.m_adCamberSummary[i]);
        }
    }
    w.Flag(d.m_bVcQuarterPtsReinforced);

    // ---- Group 9: other loads and load-table settings
    w.StoredFloat64(d.m_dWearingSurfaceAuxValue);
    w.Float64(d.m_dWearingSurfaceThickness, Quantity::Dimension, "Wearing surface thickness (in)");
    w.Choice(d.m_nBarrierLoadMode, kLoadModeCodes, "Barrier load mode");
    w.Choice(d.m_nBarrierDistribution, kBarrierDistributionCodes, "Barrier distribution");
    w.Count(d.m_nBarrierCount, kMaxBarriers, decl::kBarrierCount);
    w.Float64(d.m_dBarrierWeight, Quantity::Force, "Barrier weight (klf)");
    w.Choice(d.m_nFwsLoadMode, kLoadModeCodes, "Wearing surface load mode");
    w.Float64(d.m_dFwsPressure, Quantity::Force, "Wearing surface pressure (ksf)");
    w.Count(d.m_nLoadTableSpacingCount, kMaxLoadTableSpacings, "Number of load-table spacings");
    for (int i = 0; i < kLoadTableSpacingSlots; ++i) {  // interleaved
        w.Float64(d.m_adLoadTableSpacing[i], Quantity::Dimension,
                  FieldName{"Load-table spacing # (ft)", i});
        w.Float64(d.m_adLoadTableSlab[i], Quantity::Dimension,
                  FieldName{"Load-table slab thickness # (in)", i});
    }
    w.Float64(d.m_dLoadTableSpanMin, Quantity::Dimension, "Shortest load-table span (ft)");
    w.Float64(d.m_dLoadTableSpanMax, Quantity::Dimension, "Longest load-table span (ft)");
    w.Float64(d.m_dLoadTableSpanInc, Quantity::Dimension, "Load-table span step (ft)");
    w.Float64(d.m_dLoadTableFciMin, Quantity::Strength, "Lowest load-table f'ci (ksi)");
    w.Float64(d.m_dLoadTableFciMax, Quantity::Strength, "Highest load-table f'ci (ksi)");
    w.Float64(d.m_dLoadTableStrandsMin, Quantity::Count, "Fewest load-table strands");
    w.Float64(d.m_dLoadTableStrandsMax, Quantity::Count, "Most load-table strands");
    w.WholeFlag(d.m_anLoadTableModes);

    // ---- Group 10: post-tensioning and individual bars
    w.Choice(d.m_nPrestressType, kPrestressTypeCodes, "Prestressing type");
    w.Choice(d.m_nTendonLossMode, kLossModeCodes, "Tendon loss mode");
    w.Float64(d.m_dPTSpecifiedReleaseLoss, Quantity::Factor,
              "Specified tendon loss at release (percent)");
    w.Float64(d.m_dPTSpecifiedFinalLoss, Quantity::Factor, "Specified final tendon loss (percent)");
    w.Float64(d.m_dPtJackingFraction, Quantity::Factor, "Tendon jacking fraction");
    w.Float64(d.m_dPtAnchorSet, Quantity::Length, "Anchor set (in)");
    w.Float64(d.m_dPtFrictionMu, Quantity::Factor, "Friction coefficient mu");
    w.StoredFloat64(d.m_dPtAuxValue);
    w.Float64(d.m_dPtWobbleK, Quantity::Factor, "Wobble coefficient K (1/ft)");
    w.Count(d.m_nTendonCount, kMaxTendons, "Number of tendons");
    for (int t = 0; t < d.m_nTendonCount; ++t) WalkTendon(w, d.m_aTendons[t], t + 1);
    WalkBars(w, d.m_nGirderBarCount, d.m_aGirderBars, "Number of girder bars",
             "Bar size of girder bar", "Girder bar #, coordinate #");
    WalkBars(w, d.m_nDeckBarCount, d.m_aDeckBars, "Number of deck bars", "Bar size of deck bar",
             "Deck bar #, coordinate #");
    w.Choice(d.m_nTransformStrandsMode, kTransformStrandsCodes, "Strand transformation");
    w.Choice(d.m_nPTStrandType, kStrandTypeCodes, "Tendon strand type");
    w.String(d.m_strPTStrandName);
    w.Float64(d.m_dPTStrandUnitArea, Quantity::Section, "Tendon strand area (in2)");
    w.Float64(d.m_dPTStrandDiameter, Quantity::Dimension, "Tendon strand diameter (in)");
    w.Float64(d.m_dPTStrandFpu, Quantity::Strength, "Tendon strand fpu (ksi)");
    w.Choice(d.m_nPTStrandKind, kStrandKindCodes, "Tendon strand kind");
    w.String(d.m_strPTStrandKind);
    w.Float64(d.m_dPTStrandEp, Quantity::Strength, "Tendon strand Ep (ksi)");
    w.Float64(d.m_dPTStrandK, Quantity::Factor, "Tendon strand factor k");
    w.Float64(d.m_dPTStrandFpy, Quantity::Strength, "Tendon strand fpy (ksi)");

    // ---- Group 11: vehicle 2 (its axle count before its axles) and vehicle options
    w.String(d.m_recVehicle2.m_strName);
    w.Count(d.m_recVehicle2.m_nAxleCount, kMaxVehicleAxles, decl::kAxleCount, {"Vehicle #", 2});
    WalkAxles(w, d.m_recVehicle2.m_aAxles, 2);
    WalkVehicleLoads(w, d.m_recVehicle2, 2);
    w.WholeYesNo(d.m_recVehicle2.m_bIncluded);
    w.StoredInt32(d.m_recVehicle2.m_nAuxFlag);
    w.Choice(d.m_nVehicleCombineMode, kVehicleCombineModeCodes, "Vehicle combination");
    w.StoredInt32(d.m_nVehicleAuxOption);

    // ---- Gates: the fields added since 3.0, each with what a file without them gets
    if (w.Reads(kGatePretensionForce)) {
        w.Choice(d.m_nPretensionEntryMode, kEntryModeCodes, "Pretension entry mode");
        w.Float64(d.m_dPForceJacking, Quantity::Force, "Jacking force (kip)");
        w.Float64(d.m_dPForceCgEnd, Quantity::Length,
                  "Force entry strand centroid at the girder end (in)");  // end before mid
        w.Float64(d.m_dPForceCgMid, Quantity::Length,
                  "Force entry strand centroid at midspan (in)");
    } else if (w.IsLoading()) {
        DerivePretensionForce(d, d);
    }
    if (w.IsLoading()) {
        d.m_nShearMethod = d.DesignCode().IsLrfd() ? kShearLrfdSectional : kShearStandardVciVcw;
    }

    if (w.Reads(kGateAgencyOptions)) {
        w.Choice(d.m_nAgency, kAgencyCodes, "Agency");
        w.WholeYesNo(d.m_bIncludeStrengthII);
        w.WholeYesNo(d.m_bCheckLowboy);
        w.StoredInt32(d.m_nAnalysisAuxOption);
        w.Choice(d.m_nDeckConcreteType, kConcreteTypeCodes, "Deck concrete type");
        w.WholeYesNo(d.m_recVehicle1.m_bIncluded);
        w.Choice(d.m_nShearMethod, kShearMethodCodes, "Shear method");
        w.Float64(d.m_dStrengthIIDeadLoadFactor, Quantity::Factor, "Strength II dead-load factor");
        w.Float64(d.m_dStrengthIIWearingSurfaceFactor, Quantity::Factor,
                  "Strength II wearing-surface factor");
        w.Float64(d.m_dStrengthIILiveLoadFactor, Quantity::Factor, "Strength II live-load factor");
        w.Choice(d.m_nFinalTensionLimitPermanent, kFinalTensionLimitCodes,
                 "Final tension limit, permanent loads");
        w.Float64(d.m_dFinalTensionCoefPermanent, Quantity::Factor,
                  "Final tension coefficient, permanent loads");
        w.StoredFloat64(d.m_dAllowFinalTensionPermanent);
        w.Choice(d.m_nVehicle2ImpactMode, kValueModeCodes, "Impact mode of vehicle 2");
        w.Float64(d.m_dVehicle2ImpactSpecified, Quantity::Factor, "Specified impact of vehicle 2");
        // The debonding limits follow the agency (files from 3.1 on).
        if (w.IsLoading()) ApplyAgencyDebondLimits(d.m_nAgency, d);
    }

    if (w.Reads(kGateHandlingOptions)) {
        w.Flag(d.m_bCheckProduction);
        w.Float64(d.m_dLiftSupportLeft, Quantity::Length, "Left lifting point (ft)");
        w.Float64(d.m_dLiftSupportRight, Quantity::Length, "Right lifting point (ft)");
        w.Float64(d.m_dImpactFormSuction, Quantity::Factor, "Form suction (percent)");
        w.Float64(d.m_dImpactHandling, Quantity::Factor, "Handling impact (percent)");
        w.Float64(d.m_dShipSupportLeft, Quantity::Length, "Left truck support (ft)");
        w.Float64(d.m_dShipSupportRight, Quantity::Length, "Right truck support (ft)");
        w.Float64(d.m_dImpactShipping, Quantity::Factor, "Shipping impact (percent)");
        w.Index(d.m_anDetensionOrder, 0, kMaxStrandGroups, "Cutting order entry");
        w.Flag(d.m_bDetensionAuxFlag);
        w.Float64(d.m_dTransportStiffness, Quantity::Force,
                  "Transport stiffness (kip-in per radian)");
        w.Float64(d.m_dSuperElevation, Quantity::Factor, "Superelevation (radian)");
        w.Float64(d.m_dBeamCgAboveRoad, Quantity::Length, "Girder centroid above the road (in)");
        w.Float64(d.m_dRollCenterAboveRoad, Quantity::Length, "Roll centre above the road (in)");
        w.Float64(d.m_dDualTireDistance, Quantity::Length, "Dual tire distance (in)");
        w.WholeYesNo(d.m_bIncludeLoadRating);
        w.WholeYesNo(d.m_bRatingInventory);
        w.WholeYesNo(d.m_bRatingOperating);
        w.Choice(d.m_nEffWidthMethod, kEffWidthMethodCodes, "Effective width method");
        w.Float64(d.m_dUserEffWidth, Quantity::Dimension, "Specified effective width (in)");
        w.Flag(d.m_bIncludeEndBlocks);
        w.Float64(d.m_dEndBlockWidth, Quantity::Dimension, "End block width (in)");
        w.Float64(d.m_dEndBlockLength, Quantity::Dimension, "End block length (ft)");
        w.Float64(d.m_dEndBlockTransition, Quantity::Dimension, "End block transition (ft)");
        w.Flag(d.m_bShearAuxFlag);
        w.Choice(d.m_nFwsWidthBasis, kFwsWidthBasisCodes, "Wearing surface width basis");
        w.Float64(d.m_dConcreteUltimateStrain, Quantity::Factor, "Concrete ultimate strain");
        w.Float64(d.m_dLoadModDuctility, Quantity::Factor, "Load modifier for ductility");
        w.Float64(d.m_dLoadModRedundancy, Quantity::Factor, "Load modifier for redundancy");
        w.Float64(d.m_dLoadModImportance, Quantity::Factor, "Load modifier for importance");
        w.Flag(d.m_bInteriorPiersReinforced);
        w.Flag(d.m_bShipUseFc);
        w.Flag(d.m_bDvAllSteel);
        w.Flag(d.m_bStrainCompatibility);
        w.Flag(d.m_bServiceComboI);
        w.Flag(d.m_bSkewAdjustMomentDf);
        w.Flag(d.m_bRatingIgnoreFws);
        w.Flag(d.m_bIncreasedDoubleTruck);
        w.Float64(d.m_dSectionXbar, Quantity::Length, "Section centroid xbar (in)");
        w.Float64(d.m_dSectionIyy, Quantity::Section, "Section moment of inertia Iyy (in4)");
        w.Float64(d.m_dOutlineWidth, Quantity::Length, "Outline width (in)");
        w.Flag(d.m_bDetensioningAnalysis);
    }

    if (w.Reads(kGateElasticGain)) w.Flag(d.m_bOmitElasticGain);

    if (w.Reads(kGateFinalAge)) w.Float64(d.m_dFinalAge, Quantity::Age, "Final age (days)");

    if (w.Reads(kGateMoreStirrupZones)) {
        for (int z = kStirrupZonesBase; z < kMaxStirrupZones; ++z)
            w.Float64(d.m_adStirrupZones[z], kStirrupZoneColumns, "Stirrup zone #", z + 1);
    }

    if (w.Reads(kGateSectionFlags)) {
        w.Flag(d.m_bSectionFlag1);
        w.Flag(d.m_bSectionFlag2);
    }

    if (w.Reads(kGateDeckModulus)) {
        w.Float64(d.m_dDeflLimitRatio, Quantity::Factor, "Deflection limit ratio");
        w.Float64(d.m_dWct, Quantity::Density, "Unit weight of the deck Ec equation (kcf)");
        w.Float64(d.m_dEctFactor, Quantity::Factor, "Ect factor");
        w.Flag(d.m_bShowAsterisks);
    }

    if (w.Reads(kGateRatingVehicles)) {
        w.Flag(d.m_bSectionAuxFlag);
        w.Flag(d.m_bOptionAuxFlag);
        w.Flag(d.m_bShearAppendixB5);
        w.Count(d.m_nRatingVehicleCount, kMaxAdditionalVehicles, "Number of rating vehicles");
        for (int v = 0; v < d.m_nRatingVehicleCount; ++v)
            WalkRatingVehicle(w, d.m_aRatingVehicles[v], v + 1);
        w.Float32(d.m_fDbtTopFlangeThickness, Quantity::Dimension,
                  "Decked bulb-tee top flange thickness (in)");
        w.Flag(d.m_bStirrupLayout);
        w.Flag(d.m_nDetailedLossBasis);
        w.Float32(d.m_fDeckForcePercent, Quantity::Factor, "Deck force (percent)");
        w.Flag(d.m_bFatigueOneTruck);
        w.Float32(d.m_fMcrGamma1, Quantity::Factor, "Cracking moment factor gamma1");
        w.Float32(d.m_fMcrGamma2, Quantity::Factor, "Cracking moment factor gamma2");
        w.Float32(d.m_fMcrGamma3, Quantity::Factor, "Cracking moment factor gamma3");
        w.Float32(d.m_fFrGeneric, Quantity::Factor, "Rupture coefficient, normal weight");
        w.Float32(d.m_fFrMinReinf, Quantity::Factor, "Rupture coefficient, minimum reinforcement");
        w.Float32(d.m_fFrShear, Quantity::Factor, "Rupture coefficient, shear");
        w.Float32(d.m_fFrSandLightweight, Quantity::Factor,
                  "Rupture coefficient, sand-lightweight");
        w.Float32(d.m_fFrAllLightweight, Quantity::Factor, "Rupture coefficient, all-lightweight");
        // A position past the edition list names no edition: refused, as a save refuses it.
        w.Choice(d.m_nSpecEdition, kEditionCodes, "Specification edition");
    } else if (w.IsLoading()) {
        d.m_bSectionAuxFlag = d.m_bSectionFlag1;
        d.m_bShearAppendixB5 = d.m_bShearAuxFlag == 0 ? 1 : 0;
        if (d.m_nSpecification == kSpecLrfd) {
            d.m_nSpecEdition = kEditionLrfd5th;
        } else if (d.m_nSpecification == kSpecStandard) {
            d.m_nSpecEdition = kEditionStandardSpecs;
        }
    }

    if (w.Reads(kGateHandlingChecks)) {
        w.Flag(d.m_bCheckStripping);
        w.Flag(d.m_bCheckHandling);
        w.Float64(d.m_dRestrainingMomentFactor, Quantity::Factor, "Restraining moment factor");
    } else if (w.IsLoading()) {
        d.m_bCheckStripping = d.m_bCheckProduction;
        d.m_bCheckHandling = d.m_bCheckProduction;
        d.m_dRestrainingMomentFactor = kRestrainingMomentFactorDefault;
    }

    // The bar sizes of the rows and stirrup zones in use are sizes of the bar table, as their
    // dialogs take them (decl::kBarRowSize, decl::kZoneBarSize): ranged with every field.
    RequireDialogRanges(w, d);
}

/// Refuses a design whose strand pattern breaks its rules (StrandPatternFault), before its groups
/// are held to it: a pattern the dialogs would refuse is named as they name it.
template <class Design>
void RequireStrandPattern(const Design& d) {
    if (std::optional<std::string> why = StrandPatternFault(d, d)) throw ArchiveError(*why);
}

/// Refuses a file whose strand groups contradict its strand pattern. The groups of a file before
/// 3.0 are rebuilt from its pattern once read: they contradict nothing.
void RequireGroupsMatchPattern(const StoredDesign& d, const OlderFile& file) {
    if (file.layout == OlderLayout::Pre30) return;
    if (std::optional<std::string> why = GroupsContradictPattern(d, d, d.m_nUnits == kUnitsMetric))
        throw ArchiveError(*why);
}

/// Refuses a design whose values contradict one another as no dialog's OK lets them
/// (agreement_rules.h: a section that contradicts itself, segments that do not make the girder,
/// f'ci above f'c, ...), with the rule's reason. `Design` is the document (save) or the copy a
/// load reads into.
template <class Design>
void RequireAgreement(const Design& d) {
    if (const std::optional<std::string> why = DesignAgreementFault(d, d, d, d, d, d))
        throw ArchiveError(*why);
}

/// The save's own walk of `d` at `version`, into bytes that are thrown away: it refuses what a
/// save would, and writes nothing.
template <class Design>
void WalkIntoScratch(Design& d, int version) {
    Archive scratch;
    LayoutWalker w(WalkDirection::Store, &scratch, version, nullptr);
    WalkDesign(w, d);
}

/// The version of a file being written: a version from 3.0 on.
int RequireWritableVersion(std::string_view versionText) {
    const std::optional<int> version = ParseVersion(versionText);
    if (!version || *version < kFirstCurrentLayoutVersion) {
        throw ArchiveError("\"" + platform::EscapedText(versionText) +
                           "\" is no version of the current design file layout.");
    }
    return *version;
}

}  // namespace

void DerivePretensionForce(const SectionModel& section, PrestressModel& p) {
    const double* lastRow = section.m_adStrandTemplate[kForceEntryRow];
    if (std::trunc(lastRow[kTemplateElevation]) == kForceEntryMarker) {
        p.m_nPretensionEntryMode = kEntryPrestressForce;
        p.m_dPForceJacking = lastRow[kTemplatePositions];
        p.m_dPForceCgEnd = p.m_aEndRows[0][kRowDrapedElevation];
        p.m_dPForceCgMid = p.m_aDrapeRows[0][kRowDrapedElevation];
    } else {
        p.m_nPretensionEntryMode = kEntryStrandPattern;
        p.m_dPForceJacking = 0;
    }
}

void RequireStorable(StoredDesign& design) {
    WalkIntoScratch(design, kCurrentVersion);
}

namespace {

/// The whole digits a version has at most: its hundredths stay well inside an int.
constexpr std::size_t kMaxWholeDigits = 6;

/// Why `text`, which ParseVersion refuses, names no version: it is no number, or a number
/// beyond any version, or one with a third decimal that is not 0.
std::string NoVersionReason(std::string_view text) {
    const std::string version = "The version \"" + platform::EscapedText(text) + "\"";
    const auto digits = [](std::string_view s) {
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    if (!digits(whole) || (point != std::string_view::npos && !digits(text.substr(point + 1))))
        return version + " is not a number.";
    if (whole.size() > kMaxWholeDigits)
        return version + " is a number beyond any version: the file is damaged.";
    return version + " is a number but no version, which has at most two decimals.";
}

}  // namespace

std::optional<int> ParseVersion(std::string_view text) {
    std::size_t i = 0;
    int whole = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (i == kMaxWholeDigits) return std::nullopt;
        whole = whole * 10 + (text[i] - '0');
        ++i;
    }
    if (i == 0) return std::nullopt;
    int hundredths = whole * 100;
    if (i == text.size()) return hundredths;
    if (text[i] != '.' || i + 1 == text.size()) return std::nullopt;
    int scale = 10;
    for (++i; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        if (scale > 0) {
            hundredths += (c - '0') * scale;
            scale /= 10;
        } else if (c != '0') {
            return std::nullopt;  // a third decimal that is not 0 names no version
        }
    }
    return hundredths;
}

namespace {

/// Appends the design file of `doc` at `versionText` to the storing archive `ar`.
void StoreDesign(const CKordelDoc& doc, std::string_view versionText, Archive& ar) {
    const int version = RequireWritableVersion(versionText);
    // Before a byte is written, everything the reader checks, in the reader's order and with its
    // reasons: the values the walk checks (into bytes that are thrown away), the strand groups
    // against the pattern, the rules between fields. A design the program saves is one it opens.
    WalkIntoScratch(const_cast<CKordelDoc&>(doc), version);  // storing changes no member
    RequireStrandPattern(doc);
    if (std::optional<std::string> why =
            GroupsContradictPattern(doc, doc, doc.m_nUnits == kUnitsMetric))
        throw ArchiveError(*why);
    RequireAgreement(doc);
    LayoutWalker w(WalkDirection::Store, &ar, version, nullptr);
    w.Header(kDesignFileSignature);
    w.Header(versionText);
    // Storing reads the members and changes none of them.
    WalkDesign(w, const_cast<CKordelDoc&>(doc));
}

}  // namespace

std::vector<std::uint8_t> WriteDesign(const CKordelDoc& doc, std::string_view versionText) {
    Archive ar;
    StoreDesign(doc, versionText, ar);
    return ar.Bytes();
}

std::vector<LayoutField> DescribeLayout(const CKordelDoc& doc, std::string_view versionText) {
    const int version = RequireWritableVersion(versionText);
    std::vector<LayoutField> fields;
    LayoutWalker w(WalkDirection::Describe, nullptr, version, &fields);
    w.Header(kDesignFileSignature);
    w.Header(versionText);
    WalkDesign(w, const_cast<CKordelDoc&>(doc));  // listing changes nothing either
    return fields;
}

void ReadDesign(CKordelDoc& doc, Archive& ar, RuleBreaks rules) {
    const bool refuse = rules == RuleBreaks::Refuse;
    auto design = std::make_unique<StoredDesign>(doc);
    OlderFile older;
    if (ar.AtEnd()) throw ArchiveError("The file is empty.");
    std::string signature;
    try {
        signature = ar.ReadString();
    } catch (const ArchiveError&) {
        // Not even a text to start with: no signature, as in the headerless layouts.
    }
    if (signature != kDesignFileSignature) {
        // No signature: one of the headerless layouts, read again from the first byte.
        older = ReadHeaderlessDesign(ar, *design);
    } else {
        const std::string versionText = ar.ReadString();
        const std::optional<int> version = ParseVersion(versionText);
        if (!version) throw ArchiveError(NoVersionReason(versionText));
        // A newer program's file may hold fields this layout does not know.
        if (*version > kCurrentVersion)
            throw ArchiveError("The file is of version " + platform::EscapedText(versionText) +
                               ", newer than this program's " + kDesignFileVersion +
                               ": it may hold what this program cannot read.");
        if (*version < kFirstCurrentLayoutVersion) {
            older = ReadPre30Design(ar, *design);
        } else {
            LayoutWalker w(WalkDirection::Load, &ar, *version, nullptr);
            if (!refuse) w.HoldRules();
            WalkDesign(w, *design);
        }
        // A file of the layout this program writes ends with the design: bytes after it are no
        // part of it. Files of the older layouts are read up to their last field only, as the
        // programs that wrote them read them, whatever follows.
        if (*version == kCurrentVersion && !ar.AtEnd())
            throw ArchiveError("The file holds " +
                               Counted(static_cast<long long>(ar.Remaining()), "byte", "bytes") +
                               " after the design: it is damaged.");
    }

    ConvertOlderPattern(*design, older);
    // A design entered as a pattern again whose pattern is still the force's one strand, saved
    // before the strand was laid back at its level: the strand stands where the pattern's dialogs
    // show it (a file of an older layout keeps the pattern its program wrote).
    if (older.layout == OlderLayout::None && design->m_nPretensionEntryMode == kEntryStrandPattern &&
        HoldsForceStrandOnly(*design))
        LayForceStrandAtItsLevel(*design, *design);
    if (refuse) {
        RequireStrandPattern(*design);
        RequireGroupsMatchPattern(*design, older);
    }
    // What the design works out from its inputs replaces what the file holds there
    // (stored_numbers.h): a symmetric stirrup pattern's right half, for one, laid out again for
    // the girder's length, as the transverse-reinforcement dialog lays it out (a file saved after
    // the girder length changed by a program that did not lay it out again holds the old
    // girder's).
    DeriveStoredValues(*design, *design, *design);
    // The values agree with one another as the dialogs' OK has them agree.
    if (refuse) RequireAgreement(*design);

    // No layout holds the section's fillet options: a design read has none, whatever the
    // document held before.
    design->m_bCurvedWebFillets = 0;
    design->m_bCurvedFlangeFillets = 0;

    // Everything was read and checked: the document takes the design. The version text it
    // carries stays the program's own, but for a design from a headerless file.
    design->MoveInto(doc);
    doc.m_strFileSignature = kDesignFileSignature;
    // The moving loads the document kept are another design's: the next analysis works this
    // design's out.
    doc.m_bLoadEffectsDirty = 1;
    FinishOlderDesign(doc, older);
    DerivePatternTotals(doc, doc);
    // The file does not hold the Strength I factor on the restraint moments. A design opened
    // into a fresh document would otherwise factor its restraint moments by 0 and drop them
    // from the strength check; it takes its specification's factor instead.
    if (doc.m_dStrengthIRestraintFactor == 0) {
        doc.m_dStrengthIRestraintFactor = DefaultRestraintFactor(doc.DesignCode());
    }
    // Nor the stress of the bars that take the tension at release, which follows the
    // specification and the bars' yield stress and grade: a fresh document's is the LRFD
    // value whatever the design's specification. (A design with no specification chosen yet,
    // as the constructor makes it, keeps that value.)
    if (doc.m_nSpecification == kSpecLrfd || doc.m_nSpecification == kSpecStandard) {
        doc.m_dTensionTieSteelStress = TensionTieSteelStress(
            doc.DesignCode(), doc.m_dLongitudinalFy, doc.m_nLongitudinalGrade);
    }
    CMainFrameState& frame = GetMainFrame();
    frame.m_nStructureType = doc.m_bContinuous;
    frame.m_nPrestressType = doc.m_nPrestressType;
    frame.m_nUnits = doc.m_nUnits;
}

}  // namespace design_file

void CKordelDoc::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        // A save always writes the current layout, under the current version, whatever version
        // the design was read from.
        design_file::StoreDesign(*this, kDesignFileVersion, ar);
    } else {
        design_file::ReadDesign(
            *this, ar,
            m_bOpensToMend ? design_file::RuleBreaks::Hold : design_file::RuleBreaks::Refuse);
    }
}

}  // namespace kordel
