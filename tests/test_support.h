// Shared fixture pieces: a headless host and a main frame installed for one test, a temporary
// folder removed afterwards, and the example designs and their files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/kordel_doc.h"
#include "document/main_frame_state.h"
#include "document/stress_limit_rules.h"
#include "platform/archive.h"
#include "platform/headless_host.h"
#include "tests/platform/platform_test_support.h"

namespace kordel::test {

using platform_test::kUnderSanitizers;
using platform_test::PrintfText;

/// Example design `n` (1 to 4) as its builder writes it, not analysed.
inline std::unique_ptr<CKordelDoc> BuiltExample(int n) {
    auto doc = CKordelDoc::CreateObject();
    EXPECT_TRUE(doc->BuildExampleDesign(n)) << "example " << n;
    return doc;
}

/// Example design `n` (1 to 4) analysed as File/New Design analyses it, shown in `units`, with
/// `change` (when given) made to its input before the analysis.
inline std::unique_ptr<CKordelDoc> Example(int n, int units = kUnitsUS,
                                           const std::function<void(CKordelDoc&)>& change = {}) {
    auto doc = BuiltExample(n);
    doc->m_nUnits = units;
    if (change) change(*doc);
    doc->RunAnalysis();
    return doc;
}

/// Span 1 of example 3 (`doc`, not analysed) placed with its girder 10 ft past its left bearing
/// and 0.5 ft past its right: girder 115.5 ft over the design span of 105 ft.
inline void PlaceSpanOneWithUnequalEnds(CKordelDoc& doc) {
    doc.m_dGirderLength = 115.5;
    doc.m_adSpanGirderLength[1] = 115.5;
    doc.m_adGirderOffsetLeft[1] = -10.0;
    doc.m_adPadOffsetLeft[1] = 10.0;
    doc.m_adPadOffsetRight[1] = 0.5;
}

/// `doc` (not analysed) as the exterior girder of `beams` girders at `spacing` ft with `overhang`
/// ft overhangs, the bridge as wide as they make it, the deck over the girder half the spacing and
/// the overhang wide, its web on its centre line; `lanes` lanes on a roadway `curbToCurb` ft wide
/// whose curb on the girder's side stands `de` ft outside the web.
inline void FrameAsExteriorGirder(CKordelDoc& doc, int beams, double spacing, double overhang,
                                  int lanes, double curbToCurb, double de) {
    doc.m_nCurrentGirder = 1;
    doc.m_nGirderLocation = kGirderExterior;
    doc.m_strGirderLocation = "Ext";
    doc.m_nBeams = beams;
    doc.m_dBeamSpacing = spacing;
    doc.m_dOverhang = overhang;
    doc.m_dBridgeWidth = 2.0 * overhang + (beams - 1) * spacing;
    doc.m_dDeckWidth = 12.0 * (spacing / 2.0 + overhang);  // in
    doc.m_nLanes = lanes;
    doc.m_dCurbToCurb = curbToCurb;
    doc.m_dDe = de;
}

/// Example 1 (`doc`, not analysed) as the exterior girder of a bridge 27 ft wide under a wide
/// sidewalk: five girders at 6 ft, 1.5 ft overhangs (2 x 1.5 + 4 x 6 = 27), the deck 4.5 ft wide
/// over the girder. With one lane the roadway is 17 ft, the girder's curb 10 ft in from its edge
/// and the other at its edge: de = 1.5 - 10 = -8.5 ft; with two, 20 ft, the girder's curb 6 ft in
/// and the other 1 ft: de = 1.5 - 6 = -4.5 ft.
inline void GirderUnderASidewalk(CKordelDoc& doc, int lanes) {
    FrameAsExteriorGirder(doc, 5, 6.0, 1.5, lanes, lanes == 1 ? 17.0 : 20.0,
                          lanes == 1 ? -8.5 : -4.5);
}

/// Example 1 (`doc`, not analysed) as the exterior girder of its own framing: five girders at
/// 9 ft, 3 ft overhangs, 42 ft wide, the deck 7.5 ft wide over the girder; two lanes on a 27 ft
/// roadway, the curb on the girder's side `de` ft outside its web and the other 12 + de ft in from
/// the deck's other edge: with de 0 a barrier over the web on one side, a sidewalk on the other.
inline void ExteriorGirderOfExampleOne(CKordelDoc& doc, double de) {
    FrameAsExteriorGirder(doc, 5, 9.0, 3.0, 2, 27.0, de);
}

/// `doc` switched to the Standard Specifications as Project Settings switches it: the edition,
/// the design code and its text, and the code's default factors.
inline void UseStandardSpecifications(CKordelDoc& doc) {
    doc.m_nSpecEdition = kEditionStandardSpecs;
    doc.m_nSpecification = kSpecStandard;
    doc.m_strSpecCode = "STND";
    doc.SetDefaultFactors();
}

/// The stirrup zones of `d` (a stirrup layout) given as steel areas over the lengths the layout
/// gave them, as "Use shear steel area" of Transverse Rebar takes a zone of no length.
inline void StirrupsAsSteelAreas(CKordelDoc& d) {
    double start = 0;  // ft
    for (int z = 0; z < d.m_nStirrupZoneCount; ++z) {
        double* zone = d.m_adStirrupZones[z];
        zone[kZoneLength] = zone[kZoneEnd] - start;
        start = zone[kZoneEnd];
    }
    d.m_bStirrupLayout = 0;
}

/// `coefficient` specified for stress limit `limit` (a StressLimit) of `doc`, as "Specify:" of
/// the Stress Limits dialog leaves it: the coefficient the analysis then takes.
inline void SpecifyStressLimit(CKordelDoc& doc, int limit, double coefficient) {
    StressLimitCode(doc, limit) = kStressLimitSpecifyCode[limit];
    StoredStressLimitCoefficient(doc, limit) = coefficient;
}

/// The design as its file holds it: the bytes a save writes.
inline std::vector<std::uint8_t> Save(CKordelDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

/// A fresh headless host and main frame for each test, installed for its duration.
/// A pattern row at `elevation` (in) with `straight` and `draped` strands, both at that elevation.
inline StrandPatternRow PatternRow(double elevation, double straight, double draped = 0.0) {
    StrandPatternRow r{};
    r[kRowStraightElevation] = elevation;
    r[kRowStraightCount] = straight;
    r[kRowDrapedElevation] = elevation;
    r[kRowDrapedCount] = draped;
    return r;
}

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() : m_hostGuard(host), m_frameGuard(frame) {
        frame.m_strProgramFolder = "/opt/kordel/";
        host.FixTime({2019, 4, 1, 9, 5, 0});
    }

    std::unique_ptr<CKordelDoc> NewDoc() { return CKordelDoc::CreateObject(); }

    platform::HeadlessHost host;
    CMainFrameState frame;

  private:
    platform::ScopedHost m_hostGuard;
    ScopedMainFrame m_frameGuard;
};

/// A temporary folder, removed with everything in it when the object goes.
class TempFolder {
  public:
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kordel-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        m_path = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Path(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& Root() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

}  // namespace kordel::test
