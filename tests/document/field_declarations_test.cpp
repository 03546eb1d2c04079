// Every number field declared in document/field_declarations.h is applied at a door of the
// program's files: the table below lists each declaration with the doors that read it, and the
// test holds the table to the header (a declaration added there is a row here) and each row to
// the doors themselves:
//   - the design file: the walk of a design's ranged values, which the reader of every layout
//     (the older ones through the checks of a save) and the save apply;
//   - the section library: the rules of a section (SectionRecordFault), which the .ksl reader and
//     writer and the import of the older section archive apply;
//   - the vehicle library: the walk of a vehicle record, which the .ktl reader and writer and the
//     import of the older vehicle archive apply.
// A door reads a declaration when a value outside its range there is refused naming the field
// as the declaration names it.
#include "document/field_declarations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>

#include "document/input_ranges.h"
#include "libraries/section_lib_doc.h"
#include "libraries/truck_lib_doc.h"
#include "platform/declared_field.h"
#include "test_support.h"

namespace kordel::test {
namespace {

using platform::DeclaredField;

/// The doors of the files, as bits.
enum Door : unsigned {
    kDesignFile = 1,
    kSectionLibrary = 2,
    kVehicleLibrary = 4,
};

/// A declaration of the header, by its name there, with its fields (an array declares several)
/// and the doors that read it.
struct Declared {
    const char* name;
    std::span<const DeclaredField> fields;
    unsigned doors;
};

std::span<const DeclaredField> Fields(const DeclaredField& field) {
    return {&field, 1};
}
template <std::size_t N>
std::span<const DeclaredField> Fields(const DeclaredField (&fields)[N]) {
    return fields;
}

// One row: the declaration's name as the header spells it, and its fields.
// clang-format off
#define DECLARED(name, doors) Declared{#name, Fields(decl::name), doors}
// clang-format on

const std::vector<Declared>& Declarations() {
    constexpr unsigned D = kDesignFile;
    constexpr unsigned S = kSectionLibrary;
    constexpr unsigned V = kVehicleLibrary;
    static const std::vector<Declared> rows = {
        // Project: Span Layout, Geometry, Girder Segment Details
        DECLARED(kSpans, D),
        DECLARED(kSpanLength, D),
        DECLARED(kSpanGirderLength, D),
        DECLARED(kGirderOffsetLeft, D),
        DECLARED(kPadOffsetLeft, D),
        DECLARED(kPadOffsetRight, D),
        DECLARED(kDesignSpan, D),
        DECLARED(kBeamSpacing, D),
        DECLARED(kReleaseSpan, D),
        DECLARED(kSkewAngle, D),
        DECLARED(kDeckThickness, D),
        DECLARED(kHaunchThickness, D),
        DECLARED(kDeckWidth, D),
        DECLARED(kHaunchWidth, D),
        DECLARED(kOverlayThickness, D),
        DECLARED(kGirderLength, D),
        DECLARED(kDe, D),
        DECLARED(kBearingPadLength, D),
        DECLARED(kBridgeWidth, D),
        DECLARED(kCurbToCurb, D),
        DECLARED(kOverhang, D),
        DECLARED(kWearingSurfaceThickness, D),
        DECLARED(kEndBlockLength, D),
        DECLARED(kEndBlockWidth, D),
        DECLARED(kEndBlockTransition, D),
        DECLARED(kBeams, D),
        DECLARED(kLanes, D),
        DECLARED(kSegments, D),
        DECLARED(kSegmentLength, D),
        DECLARED(kClosureLength, D),
        // The girder section: coordinates, strand template, properties (a library section's
        // V/S is its own; a design's is the one Loss Parameters shows)
        DECLARED(kCoordinateX, D | S),
        DECLARED(kCoordinateY, D | S),
        DECLARED(kCircleRadius, D | S),
        DECLARED(kOutlinePoints, D | S),
        DECLARED(kVoidPoints, D | S),
        DECLARED(kCircularVoids, D | S),
        DECLARED(kTemplatePositions, D | S),
        DECLARED(kTemplateDrapedPositions, D | S),
        DECLARED(kTemplateElevation, D | S),
        DECLARED(kTemplateLocation, D | S),
        DECLARED(kTemplateRows, D | S),
        DECLARED(kTemplateColumns, D | S),
        DECLARED(kSectionHeight, D | S),
        DECLARED(kSectionCentroid, D | S),
        DECLARED(kSectionArea, D | S),
        DECLARED(kSectionInertia, D | S),
        DECLARED(kTorsionConstant, D | S),
        DECLARED(kBwo, D | S),
        DECLARED(kSectionVolumeToSurface, S),
        DECLARED(kDeckingThickness, D | S),
        DECLARED(kTopFlangeWidth, D | S),
        DECLARED(kTopFlangeThickness, D | S),
        DECLARED(kBottomFlangeWidth, D | S),
        DECLARED(kBottomFlangeThickness, D | S),
        DECLARED(kWebWidth, D | S),
        DECLARED(kWebLocation, D | S),
        DECLARED(kSectionIyy, D | S),
        // Materials, Loss Parameters, the factors of the cracking moment and of rupture
        DECLARED(kBeamFc, D),
        DECLARED(kBeamFci, D),
        DECLARED(kBeamDensity, D),
        DECLARED(kDeckFc, D),
        DECLARED(kDeckDensity, D),
        DECLARED(kEcFactor, D),
        DECLARED(kEcUnitWeight, D),
        DECLARED(kEctFactor, D),
        DECLARED(kWct, D),
        DECLARED(kBeamEci, D),
        DECLARED(kBeamEc, D),
        DECLARED(kDeckEc, D),
        DECLARED(kAgeAtContinuity, D),
        DECLARED(kAgeAtDeckCasting, D),
        DECLARED(kBeamUltimateShrinkage, D),
        DECLARED(kUltimateCreep, D),
        DECLARED(kDeckUltimateShrinkage, D),
        DECLARED(kSpecifiedReleaseLoss, D),
        DECLARED(kSpecifiedFinalLoss, D),
        DECLARED(kDevLengthFactor, D),
        DECLARED(kTransferLengthFactor, D),
        DECLARED(kPTSpecifiedReleaseLoss, D),
        DECLARED(kPTSpecifiedFinalLoss, D),
        DECLARED(kStirrupFy, D),
        DECLARED(kLongitudinalFy, D),
        DECLARED(kStrandArea, D),
        DECLARED(kStrandDiameter, D),
        DECLARED(kStrandFpu, D),
        DECLARED(kStrandFpy, D),
        DECLARED(kStrandEp, D),
        DECLARED(kTendonStrandArea, D),
        DECLARED(kTendonStrandDiameter, D),
        DECLARED(kTendonStrandFpu, D),
        DECLARED(kTendonStrandFpy, D),
        DECLARED(kTendonStrandEp, D),
        DECLARED(kVolumeToSurface, D),
        DECLARED(kDeckVolumeToSurface, D),
        DECLARED(kRelativeHumidity, D),
        DECLARED(kTransferAge, D),
        DECLARED(kFinalAge, D),
        DECLARED(kAnchorSet, D),
        DECLARED(kWobble, D),
        DECLARED(kFriction, D),
        DECLARED(kDeckForcePercent, D),
        DECLARED(kMcrGamma1, D),
        DECLARED(kMcrGamma2, D),
        DECLARED(kMcrGamma3, D),
        DECLARED(kFrGeneric, D),
        DECLARED(kFrMinReinf, D),
        DECLARED(kFrShear, D),
        DECLARED(kFrSandLightweight, D),
        DECLARED(kFrAllLightweight, D),
        // Loads
        DECLARED(kSelfWeightMultiplier, D),
        DECLARED(kDiaphragmLocation, D),
        DECLARED(kDiaphragmWeight, D),
        DECLARED(kOtherNonCompositeLoad, D),
        DECLARED(kBarrierLoad, D),
        DECLARED(kBarrierWeight, D),
        DECLARED(kWearingSurfaceLoad, D),
        DECLARED(kFwsPressure, D),
        DECLARED(kOtherCompositeLoad, D),
        DECLARED(kVehicle1Multiplier, D),
        DECLARED(kVehicle1Impact, D),
        DECLARED(kVehicle2Multiplier, D),
        DECLARED(kVehicle2Impact, D),
        DECLARED(kPedestrianLoad, D),
        DECLARED(kDeflLimitRatio, D),
        DECLARED(kUserDfMoment, D),
        DECLARED(kUserDfShear, D),
        DECLARED(kUserDfFatigue, D),
        DECLARED(kBarrierCount, D),
        // Vehicle Properties: a design's vehicles and rating vehicles, and the library's
        DECLARED(kAxleCount, D | V),
        DECLARED(kAxleWeight, D | V),
        DECLARED(kAxleMinSpacing, D | V),
        DECLARED(kAxleMaxSpacing, D | V),
        DECLARED(kTandemAxle1, D | V),
        DECLARED(kTandemAxle2, D | V),
        DECLARED(kTandemSpacing, D | V),
        DECLARED(kLaneLoad, D | V),
        DECLARED(kLaneMomentLoad, D | V),
        DECLARED(kLaneShearLoad, D | V),
        // Prestressing and reinforcement
        DECLARED(kTopPullFraction, D),
        DECLARED(kBalancePullFraction, D),
        DECLARED(kDrapeFraction, D),
        DECLARED(kDrapeDistance, D),
        DECLARED(kJackingForce, D),
        DECLARED(kForceCgEnd, D),
        DECLARED(kForceCgMid, D),
        DECLARED(kDesignTopStrands, D),
        DECLARED(kStraightStrands, D),
        DECLARED(kDrapedStrandsAtEnd, D),
        DECLARED(kDrapedStrandsAtDrapePoint, D),
        DECLARED(kDrapePointElevation, D),
        DECLARED(kDebondIncrement, D),
        DECLARED(kDebondEnd, D),
        DECLARED(kDebondMid, D),
        DECLARED(kGroupPullFraction, D),
        DECLARED(kGroupLocation, D),
        DECLARED(kJackingFraction, D),
        DECLARED(kTendonStrands, D),
        DECLARED(kDuctDiameter, D),
        DECLARED(kTendonCgEnd, D),
        DECLARED(kTendonCgMid, D),
        DECLARED(kTendonLocation, D),
        DECLARED(kTendonZ, D),
        DECLARED(kGirderBarRows, D),
        DECLARED(kDeckBarRows, D),
        DECLARED(kBarsInRow, D),
        DECLARED(kBarRowSize, D),
        DECLARED(kBarRowHeight, D),
        DECLARED(kBarRowStart, D),
        DECLARED(kBarRowEnd, D),
        DECLARED(kBarTransverseLocation, D),
        DECLARED(kStirrupZones, D),
        DECLARED(kStirrupLegs, D),
        DECLARED(kZoneGap, D),
        DECLARED(kZoneBarSize, D),
        DECLARED(kZoneSpaces, D),
        DECLARED(kZoneSpacing, D),
        DECLARED(kZoneArea, D),
        DECLARED(kZoneLength, D),
        // Options, factors, limits, handling and the load tables
        DECLARED(kCamberMultipliers, D),
        DECLARED(kReleaseTensionCoef, D),
        DECLARED(kReleaseCompressionCoef, D),
        DECLARED(kFinalTensionCoefPermanent, D),
        DECLARED(kFinalTensionCoefAllLoads, D),
        DECLARED(kFinalCompressionCoefPermanent, D),
        DECLARED(kFinalCompressionCoefAllLoads, D),
        DECLARED(kFinalCompressionCoefHalfPermanentLL, D),
        DECLARED(kServiceILiveLoadFactor, D),
        DECLARED(kServiceIIILiveLoadFactor, D),
        DECLARED(kStrengthIDeadLoadFactor, D),
        DECLARED(kStrengthIWearingSurfaceFactor, D),
        DECLARED(kStrengthILiveLoadFactor, D),
        DECLARED(kStrengthIIDeadLoadFactor, D),
        DECLARED(kStrengthIIWearingSurfaceFactor, D),
        DECLARED(kStrengthIILiveLoadFactor, D),
        DECLARED(kPhiShear, D),
        DECLARED(kPhiFlexure, D),
        DECLARED(kLoadModDuctility, D),
        DECLARED(kLoadModRedundancy, D),
        DECLARED(kLoadModImportance, D),
        DECLARED(kUserEffWidth, D),
        DECLARED(kRestrainingMomentFactor, D),
        DECLARED(kLiftSupportLeft, D),
        DECLARED(kLiftSupportRight, D),
        DECLARED(kShipSupportLeft, D),
        DECLARED(kShipSupportRight, D),
        DECLARED(kImpactFormSuction, D),
        DECLARED(kImpactHandling, D),
        DECLARED(kImpactShipping, D),
        DECLARED(kTransportStiffness, D),
        DECLARED(kSuperElevation, D),
        DECLARED(kBeamCgAboveRoad, D),
        DECLARED(kRollCenterAboveRoad, D),
        DECLARED(kDualTireDistance, D),
        DECLARED(kLoadTableSpacings, D),
        DECLARED(kLoadTableSlabs, D),
        DECLARED(kLoadTableFciMin, D),
        DECLARED(kLoadTableFciMax, D),
        DECLARED(kLoadTableStrandsMin, D),
        DECLARED(kLoadTableStrandsMax, D),
        DECLARED(kLoadTableSpanMin, D),
        DECLARED(kLoadTableSpanMax, D),
        DECLARED(kLoadTableSpanInc, D),
    };
    return rows;
}

#undef DECLARED

/// The names of the declarations of document/field_declarations.h, as its text spells them.
std::set<std::string> NamesInTheHeader() {
    std::ifstream in(std::string(KORDEL_SOURCE_DIR) + "/document/field_declarations.h");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex declaration(R"(inline\s+constexpr\s+DeclaredField\s+(k\w+))");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration);
         it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    return names;
}

/// The value a test puts in a field to take it out of its range: no number, or for a count one
/// past the largest.
double Outside(const RangedValue& v) {
    return v.integer ? v.range.max + 1 : std::numeric_limits<double>::quiet_NaN();
}

/// The declared fields the design file's walk meets, on a design with every entry of every table
/// in use (its choices do not matter to this walk).
std::set<const DeclaredField*> ReadByTheDesignFile() {
    auto doc = Example(SeedSpliced);
    CKordelDoc& d = *doc;
    d.m_bContinuous = 1;
    d.m_nSpans = kMaxSpanSlots - 1;
    d.m_nSegments = kMaxSegments;
    d.m_nOutlinePointCount = d.m_nVoidPointCount = kMaxOutlinePoints;
    d.m_nCircularVoidCount = kMaxCircularVoids;
    d.m_nStrandGroupCount = kMaxStrandGroups;
    d.m_nGirderRebarRowCount = d.m_nDeckRebarRowCount = kMaxLongitRebarRows;
    d.m_nGirderBarCount = kMaxRebarBars;
    d.m_nStirrupZoneCount = kMaxStirrupZones;
    d.m_nTendonCount = kMaxTendons;
    d.m_recVehicle1.m_nAxleCount = d.m_recVehicle2.m_nAxleCount = kMaxVehicleAxles;
    d.m_nRatingVehicleCount = kMaxAdditionalVehicles;
    std::set<const DeclaredField*> read;
    for (const RangedValue& v : RangedValues(d, RangeScope::Every)) read.insert(v.field);
    return read;
}

/// The declared fields the rules of a library section refuse a value of, naming the field: each
/// met by the section's walk, taken out of its range in example 1's section.
std::set<const DeclaredField*> ReadByTheSectionLibrary() {
    SectionLibRecord sound;
    CopySectionFromDesign(*BuiltExample(SeedSimpleSpan), sound);
    sound.m_nCircularVoidCount = 1;  // a circle, whose values the walk meets
    std::set<const DeclaredField*> read;
    for (const SectionInputGroup part :
         {SectionInputGroup::Properties, SectionInputGroup::Coordinates,
          SectionInputGroup::Template}) {
        SectionModel section;
        CopySectionToDesign(sound, section);
        for (const RangedValue& v : RangedValues(section, part, RangeScope::Every)) {
            if (read.count(v.field)) continue;
            SectionModel spoilt = section;
            const auto values = RangedValues(spoilt, part, RangeScope::Every);
            const auto same = std::find_if(values.begin(), values.end(), [&](const RangedValue& w) {
                return w.field == v.field && w.Name() == v.Name();
            });
            same->Set(Outside(v));
            SectionLibRecord record;
            CopySectionFromDesign(spoilt, record);
            const std::optional<std::string> fault = SectionRecordFault(record);
            if (fault && fault->find(": " + v.Name() + " is ") != std::string::npos)
                read.insert(v.field);
        }
    }
    return read;
}

/// The declared fields the vehicle library's walk refuses a value of, naming the field: each
/// number of the HL-93 record taken out of its range in turn, and the record written.
std::set<const DeclaredField*> ReadByTheVehicleLibrary() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::function<void(TruckLibRecord&)>> spoils = {
        [](TruckLibRecord& r) { r.m_nAxleCount = kMaxLibraryVehicleAxles + 1; },
        [nan](TruckLibRecord& r) { r.m_aAxles[1].m_dWeight = nan; },
        [nan](TruckLibRecord& r) { r.m_aAxles[1].m_dMinSpacing = nan; },
        [nan](TruckLibRecord& r) { r.m_aAxles[1].m_dMaxSpacing = nan; },
        [nan](TruckLibRecord& r) { r.m_dTandemAxle1 = nan; },
        [nan](TruckLibRecord& r) { r.m_dTandemAxle2 = nan; },
        [nan](TruckLibRecord& r) { r.m_dTandemSpacing = nan; },
        [nan](TruckLibRecord& r) { r.m_dLaneLoad = nan; },
        [nan](TruckLibRecord& r) { r.m_dLaneMomentLoad = nan; },
        [nan](TruckLibRecord& r) { r.m_dLaneShearLoad = nan; },
    };
    std::vector<std::string> refusals;
    for (const auto& spoil : spoils) {
        TruckLibRecord r = StandardVehicle();
        spoil(r);
        platform::Archive ar;
        try {
            SerializeTruckLibRecord(ar, r);
            ADD_FAILURE() << "a vehicle out of its ranges was written";
        } catch (const platform::ArchiveError& e) {
            refusals.push_back(e.what());
        }
    }
    // A refusal of a declared field names it as the dialog does, at its place: "Axle 2, axle
    // weight of the vehicle is not a number: ...".
    std::set<const DeclaredField*> read;
    for (const Declared& d : Declarations()) {
        for (const DeclaredField& f : d.fields) {
            for (const std::string& refusal : refusals) {
                if (refusal.starts_with(platform::NameAtPlace("", f.name) +
                                        " of the vehicle is ") ||
                    refusal.starts_with(platform::NameAtPlace("Axle 2", f.name) +
                                        " of the vehicle is "))
                    read.insert(&f);
            }
        }
    }
    return read;
}

// The table lists every declaration of the header, once, each with the doors that read it; and
// each door reads what the table says, no more and no less. A declaration that no door applies
// fails here, as does a row that claims a door the declaration does not pass.
TEST(FieldDeclarations, EachIsAppliedByTheDoorsThatReadItsFiles) {
    std::set<std::string> listed;
    for (const Declared& d : Declarations()) {
        EXPECT_TRUE(listed.insert(d.name).second) << d.name << " is listed twice";
        EXPECT_NE(d.doors, 0u) << d.name << " is read by no door";
    }
    EXPECT_EQ(listed, NamesInTheHeader()) << "the table and the header list other declarations";

    const std::map<unsigned, std::pair<const char*, std::set<const DeclaredField*>>> doors = {
        {kDesignFile, {"the design file", ReadByTheDesignFile()}},
        {kSectionLibrary, {"the section library", ReadByTheSectionLibrary()}},
        {kVehicleLibrary, {"the vehicle library", ReadByTheVehicleLibrary()}},
    };
    for (const Declared& d : Declarations()) {
        for (const DeclaredField& f : d.fields) {
            for (const auto& [door, read] : doors) {
                EXPECT_EQ(read.second.count(&f) == 1, (d.doors & door) != 0)
                    << d.name << " (\"" << f.name << "\") is "
                    << (read.second.count(&f) ? "" : "not ") << "applied by " << read.first;
            }
        }
    }
}

}  // namespace
}  // namespace kordel::test
