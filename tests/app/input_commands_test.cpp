// The input commands of the main frame, driven through the Input menu as a user would: what
// Project Settings does to the design after OK, Span Layout's girder of the designed span and
// what follows its length, Cancel leaving the design as it was to the last byte, the Input
// Wizard's order, results after a change equal to a fresh analysis, a metric design through every
// dialog unchanged (OK or Return in any box), a count typed costing one arrow step, and a
// dialog's button that runs a menu command.
#include "app/input_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "dialogs/input/add_vehicles_dlg.h"
#include "dialogs/input/analysis_options_dlg.h"
#include "dialogs/input/design_options_dlg.h"
#include "dialogs/input/geometry_dlg.h"
#include "dialogs/input/job_dlg.h"
#include "dialogs/input/loads_dlg.h"
#include "dialogs/input/longit_rebar_dlg.h"
#include "dialogs/input/materials_dlg.h"
#include "dialogs/input/span_layout_dlg.h"
#include "dialogs/libraries/section_prop_dlg.h"
#include "dialogs/prestress/debonding_dlg.h"
#include "dialogs/prestress/post_tensioning_dlg.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_layout_dlg.h"
#include "document/design_file.h"
#include "document/design_inputs.h"
#include "document/filled_design.h"
#include "document/rebar_layout.h"
#include "libraries/truck_lib_doc.h"
#include "platform/file_io.h"
#include "platform/text_format.h"
#include "tests/app/desktop_test_support.h"
#include "tests/app/girder_length_checks.h"
#include "tests/document/design_layout.h"
#include "tests/document/unsound_girders.h"

namespace kordel::test {
namespace {

using platform::MsgResult;
using platform::ui::DialogDriver;

class InputCommandTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    /// Input/Project Settings with `choose` played in the dialog, then OK.
    void ProjectSettings(const std::function<void(DialogDriver&)>& choose = {}) {
        toolkit.QueueDialog([choose](DialogDriver& d) {
            if (choose) choose(d);
            d.Ok();
        });
        ASSERT_TRUE(Choose(ID_INPUT_PROJECT_SETTINGS));
    }
    std::unique_ptr<StoredGroups> Model() { return std::make_unique<StoredGroups>(*Doc()); }
    /// File/New Design with example `radio`, the open design closed without saving.
    void FreshDesign(int radio = 0) {
        if (Doc()) Doc()->SetModifiedFlag(false);
        NewDesign(radio);
        ASSERT_NE(Doc(), nullptr);
        ASSERT_FALSE(Doc()->IsModified());
    }
};

/// The Caltrans permit vehicle as the preset writes it.
void ExpectCaltransVehicle(const LiveLoadVehicle& v, int combination) {
    EXPECT_EQ(v.m_strName, "CA_LongDeck_P15");
    EXPECT_EQ(v.m_bIncluded, 1);
    EXPECT_EQ(v.m_nAuxFlag, 1);
    EXPECT_EQ(v.m_dMultiplier, 1.0);
    ASSERT_EQ(v.m_nAxleCount, 8);
    const double weights[] = {26, 54, 54, 54, 54, 54, 54, 54};    // kip
    const double maxSpacing[] = {18, 18, 18, 60, 18, 18, 18, 0};  // ft, after each axle
    for (int a = 0; a < 8; ++a) {
        EXPECT_EQ(v.m_aAxles[a].m_dWeight, weights[a]) << "axle " << a + 1;
        EXPECT_EQ(v.m_aAxles[a].m_dMinSpacing, a == 7 ? 0.0 : 18.0) << "axle " << a + 1;
        EXPECT_EQ(v.m_aAxles[a].m_dMaxSpacing, maxSpacing[a]) << "axle " << a + 1;
    }
    EXPECT_EQ(v.m_aAxles[8], VehicleAxle{}) << "the rows after the last axle are cleared";
    EXPECT_EQ(v.m_dLaneLoad + v.m_dLaneMomentLoad + v.m_dLaneShearLoad, 0.0);
    EXPECT_EQ(v.m_bIncludeTandem, 0);
    EXPECT_EQ(v.m_dTandemAxle1 + v.m_dTandemAxle2 + v.m_dTandemSpacing, 0.0);
    EXPECT_EQ(v.m_nCombination, combination) << "the combination code is kept";
}

TEST_F(InputCommandTest, ProjectSettingsAppliesWhatFollowsFromEachChoice) {
    using Before = const StoredGroups&;
    struct Case {
        const char* what;
        int example;                                // radio of "Initialize New Design"
        std::function<void(CKordelDoc&)> prepare;   // before the dialog opens
        std::function<void(DialogDriver&)> choose;  // in the dialog, before OK
        std::function<void(const CKordelDoc&, Before)> expect;
    };
    auto pick = [](int combo, const char* item) {
        return [combo, item](DialogDriver& d) { EXPECT_TRUE(d.Choose(combo, item)) << item; };
    };
    auto click = [](int radio) {
        return [radio](DialogDriver& d) { EXPECT_TRUE(d.Click(radio)); };
    };
    const Case cases[] = {
        {"OK without a change changes nothing",
         IDC_SEED_SIMPLE_SPAN,
         {},
         {},
         [](const CKordelDoc& d, Before b) { EXPECT_TRUE(SameGroups(StoredGroups(d), b)); }},
        {"Standard Specs: the design code, its number, no cross-section type, its factors",
         IDC_SEED_SIMPLE_SPAN,
         {},
         pick(IDC_SPEC_EDITION, "Standard Specs"),
         [](const CKordelDoc& d, Before) {
             EXPECT_EQ(d.m_nSpecEdition, kEditionStandardSpecs);
             EXPECT_EQ(d.m_nSpecification, kSpecStandard);
             EXPECT_EQ(d.m_strSpecCode, "STND");
             EXPECT_EQ(d.m_nSuperstructureType, 99);
             EXPECT_EQ(d.m_dStrengthILiveLoadFactor, 2.171) << "1.3 x 1.67, automatic factors";
             EXPECT_EQ(d.m_nShearMethod, kShearStandardVciVcw);
         }},
        {"another LRFD edition resets the cross-section type and the factors", IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) { d.m_dStrengthILiveLoadFactor = 1.9; },
         pick(IDC_SPEC_EDITION, "LRFD 5th"),
         [](const CKordelDoc& d, Before) {
             EXPECT_EQ(d.m_nSpecification, kSpecLrfd);
             EXPECT_EQ(d.m_strSpecCode, "LRFD");
             EXPECT_EQ(d.m_nSuperstructureType, 99);
             EXPECT_EQ(d.m_dStrengthILiveLoadFactor, 1.75);
         }},
        {"LRFD 7th on a sand-lightweight design", IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) { d.m_nBeamConcreteType = d.m_nDeckConcreteType = 2; },
         pick(IDC_SPEC_EDITION, "LRFD 7th"),
         [](const CKordelDoc& d, Before) {
             EXPECT_EQ(d.m_nBeamConcreteType, kConcreteLightweight);
             EXPECT_EQ(d.m_nDeckConcreteType, kConcreteLightweight);
             EXPECT_EQ(d.m_dEcFactor, 120.0);
             EXPECT_EQ(d.m_dEctFactor, 120.0);
             EXPECT_EQ(d.m_dReleaseCompressionCoef, 0.65);
         }},
        {"from LRFD 7th back to LRFD 6th", IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) {
             d.m_nSpecEdition = kEditionLrfd7th;
             d.m_nBeamConcreteType = d.m_nDeckConcreteType = kConcreteLightweight;
         },
         pick(IDC_SPEC_EDITION, "LRFD 6th"),
         [](const CKordelDoc& d, Before) {
             EXPECT_EQ(d.m_nBeamConcreteType, kConcreteAllLightweight);
             EXPECT_EQ(d.m_nDeckConcreteType, kConcreteAllLightweight);
             EXPECT_EQ(d.m_dEcFactor, 33.0);
             EXPECT_EQ(d.m_dEctFactor, 33.0);
             EXPECT_EQ(d.m_dReleaseCompressionCoef, 0.6);
         }},
        {"metric units: the design and the frame's copy",
         IDC_SEED_SIMPLE_SPAN,
         {},
         click(IDC_UNITS_METRIC),
         [this](const CKordelDoc& d, Before b) {
             EXPECT_EQ(d.m_nUnits, kUnitsMetric);
             EXPECT_EQ(Main().m_nUnits, kUnitsMetric);
             EXPECT_EQ(d.m_dDesignSpan, b.m_dDesignSpan) << "the design keeps US units";
         }},
        {"simple span made continuous: two equal spans",
         IDC_SEED_SIMPLE_SPAN,
         {},
         click(IDC_CONTINUOUS),
         [this](const CKordelDoc& d, Before) {
             EXPECT_EQ(d.m_bContinuous, 1);
             EXPECT_EQ(Main().m_nStructureType, 1);
             ASSERT_EQ(d.m_nSpans, 2);
             EXPECT_EQ(d.m_adSpanLength[2], d.m_adSpanLength[1]);
             EXPECT_EQ(d.m_adSpanGirderLength[2], d.m_adSpanGirderLength[1]);
             EXPECT_EQ(d.m_adGirderOffsetLeft[2], d.m_adGirderOffsetLeft[1]);
             EXPECT_EQ(d.m_adPadOffsetLeft[2], d.m_adPadOffsetLeft[1]);
             EXPECT_EQ(d.m_adPadOffsetRight[2], d.m_adPadOffsetRight[1]);
             EXPECT_EQ(d.m_saSpanSectionNames,
                       (std::vector<std::string>{"PCI_BT_72", "PCI_BT_72"}));
         }},
        {"continuous made simple: one span as the girder's", IDC_SEED_CONTINUOUS,
         [](CKordelDoc& d) { d.m_nCurrentSpan = 2; }, click(IDC_SIMPLE_SPAN),
         [this](const CKordelDoc& d, Before) {
             EXPECT_EQ(d.m_bContinuous, 0);
             EXPECT_EQ(Main().m_nStructureType, 0);
             EXPECT_EQ(d.m_nSpans, 1);
             EXPECT_EQ(d.m_nCurrentSpan, 1);
             EXPECT_EQ(d.m_adSpanLength[1], 105.0);        // the design span
             EXPECT_EQ(d.m_adSpanGirderLength[1], 106.0);  // the girder length
             EXPECT_EQ(d.m_adGirderOffsetLeft[1], -0.5);   // (105 - 106) / 2
             EXPECT_EQ(d.m_adPadOffsetLeft[1], 0.5);       // (106 - 105) / 2
             EXPECT_EQ(d.m_adPadOffsetRight[1], 0.5);
         }},
        {"post-tensioning of a draped design: straight strands, LRFD losses",
         IDC_SEED_SIMPLE_SPAN,
         {},
         click(IDC_POST_TENSIONING),
         [this](const CKordelDoc& d, Before b) {
             EXPECT_EQ(d.m_nPrestressType, kPostTensioned);
             EXPECT_EQ(Main().m_nPrestressType, kPostTensioned);
             EXPECT_EQ(d.m_nLossMethod, kLossLrfd3rd);
             EXPECT_EQ(d.m_nPatternType, kPatternStraight);
             int draped = 0;
             for (int r = 0; r < b.m_nTemplateRowCount; ++r) {
                 draped += static_cast<int>(b.m_aEndRows[r][kRowDrapedCount]);
                 EXPECT_EQ(d.m_aEndRows[r][kRowDrapedCount], 0.0) << "row " << r;
                 EXPECT_EQ(d.m_aDrapeRows[r][kRowDrapedCount], 0.0) << "row " << r;
             }
             EXPECT_GT(draped, 0);
             EXPECT_EQ(d.m_nStrandCount, b.m_nStrandCount - draped);
         }},
        {"post-tensioning under the Standard Specifications: its losses",
         IDC_SEED_SIMPLE_SPAN,
         {},
         [](DialogDriver& d) {
             d.Choose(IDC_SPEC_EDITION, "Standard Specs");
             d.Click(IDC_POST_TENSIONING);
         },
         [](const CKordelDoc& d, Before) { EXPECT_EQ(d.m_nLossMethod, kLossStandardSpecs); }},
        {"Caltrans picked",
         IDC_SEED_SIMPLE_SPAN,
         {},
         pick(IDC_AGENCY, "Caltrans"),
         [](const CKordelDoc& d, Before b) {
             EXPECT_EQ(d.m_nAgency, kAgencyCaltrans);
             EXPECT_EQ(d.m_nSpecification, kSpecLrfd);
             EXPECT_EQ(d.m_nSpecEdition, kEditionLrfd6th);
             EXPECT_EQ(d.m_nEffWidthMethod, 1);
             EXPECT_EQ(d.m_bIncludeStrengthII, 1);
             EXPECT_EQ(d.m_bCheckLowboy, 1);
             EXPECT_EQ(d.m_nReleaseTensionLimit, 2);
             EXPECT_EQ(d.m_dReleaseTensionCoef, -0.24);
             EXPECT_EQ(d.m_nFinalTensionLimitPermanent, 1);
             EXPECT_EQ(d.m_dFinalTensionCoefPermanent, 0.0);
             EXPECT_EQ(d.m_nLossMethod, kLossLrfd6thDetailed);
             EXPECT_EQ(d.m_nShearMethod, kShearLrfdSectional);
             EXPECT_EQ(d.m_bShearAppendixB5, 1);
             EXPECT_EQ(d.m_nVehicle2ImpactMode, 2);
             EXPECT_EQ(d.m_dVehicle2ImpactSpecified, 0.25);
             EXPECT_EQ(d.m_nVehicleCombineMode, 2);
             ExpectCaltransVehicle(d.m_recVehicle2, b.m_recVehicle2.m_nCombination);
             EXPECT_EQ(d.m_adDebondSummary[kDebondLimitPattern], 33.0);
             EXPECT_EQ(d.m_adDebondSummary[kDebondLimitRow], 50.0);
             EXPECT_EQ(d.m_nPTJackingBasis, kJackingOfFpu);
             EXPECT_EQ(d.m_dPtJackingFraction, 0.75);
             EXPECT_EQ(d.m_nSuperstructureType, b.m_nSuperstructureType) << "same edition";
         }},
        {"Caltrans kept without being picked again presets nothing",
         IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) {
             d.m_nAgency = kAgencyCaltrans;
             d.m_bCheckLowboy = 0;
         },
         {},
         [](const CKordelDoc& d, Before) { EXPECT_EQ(d.m_bCheckLowboy, 0); }},
        {"Caltrans picked again, the item already chosen, presets again", IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) {
             d.m_nAgency = kAgencyCaltrans;
             d.m_bCheckLowboy = 0;
         },
         pick(IDC_AGENCY, "Caltrans"),
         [](const CKordelDoc& d, Before) { EXPECT_EQ(d.m_bCheckLowboy, 1); }},
        // Caltrans designs by LRFD: with "Standard Specs" chosen in the same dialog the
        // specification still follows the edition, an LRFD one.
        {"Standard Specs with Caltrans: LRFD 6th, its specification and its factors",
         IDC_SEED_SIMPLE_SPAN, [](CKordelDoc& d) { d.m_nShearMethod = kShearLrfdSimplified; },
         [](DialogDriver& d) {
             d.Choose(IDC_SPEC_EDITION, "Standard Specs");
             d.Choose(IDC_AGENCY, "Caltrans");
         },
         [](const CKordelDoc& d, Before b) {
             EXPECT_EQ(d.m_nSpecEdition, kEditionLrfd6th);
             EXPECT_EQ(d.m_nSpecification, kSpecLrfd);
             EXPECT_EQ(d.m_strSpecCode, "LRFD");
             EXPECT_EQ(d.m_dStrengthILiveLoadFactor, 1.75) << "LRFD factors";
             EXPECT_EQ(d.m_nShearMethod, kShearLrfdSectional) << "Caltrans's, after the reset";
             EXPECT_EQ(d.m_nSuperstructureType, b.m_nSuperstructureType)
                 << "the edition did not change in the end";
         }},
        {"Caltrans on a Standard design: LRFD 6th with the resets of a new design code",
         IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) {
             d.m_nSpecEdition = kEditionStandardSpecs;
             d.m_nSpecification = kSpecStandard;
             d.m_strSpecCode = "STND";
             d.SetDefaultFactors();
         },
         pick(IDC_AGENCY, "Caltrans"),
         [](const CKordelDoc& d, Before) {
             EXPECT_EQ(d.m_nSpecEdition, kEditionLrfd6th);
             EXPECT_EQ(d.m_nSpecification, kSpecLrfd);
             EXPECT_EQ(d.m_strSpecCode, "LRFD");
             EXPECT_EQ(d.m_nSuperstructureType, 99);
             EXPECT_EQ(d.m_dStrengthILiveLoadFactor, 1.75);
             EXPECT_EQ(d.m_nShearMethod, kShearLrfdSectional);
             EXPECT_EQ(d.m_nLossMethod, kLossLrfd6thDetailed);
         }},
        {"MN picked",
         IDC_SEED_SIMPLE_SPAN,
         {},
         pick(IDC_AGENCY, "MN"),
         [](const CKordelDoc& d, Before b) {
             EXPECT_EQ(d.m_nLossMethod, kLossLrfd6thApproximate);
             EXPECT_EQ(d.m_nTransformStrandsMode, 0);
             EXPECT_EQ(d.m_bRatingIgnoreFws, 1);
             EXPECT_EQ(d.m_bSkewAdjustMomentDf, 0);
             EXPECT_EQ(d.m_bIncreasedDoubleTruck, 1);
             EXPECT_EQ(d.m_dBeamDensity, 0.155);
             for (int k = 0; k < 4; ++k) EXPECT_EQ(d.m_adCamberMultiplierInput[k], 1.5) << k;
             EXPECT_EQ(d.m_adCamberMultiplierInput[4], b.m_adCamberMultiplierInput[4]);
             EXPECT_EQ(d.m_dRelativeHumidity, 73.0);
             EXPECT_EQ(d.m_nEcMethod, 2);
             EXPECT_EQ(d.m_dEcUnitWeight, 0.145);
             EXPECT_EQ(d.m_nStrandType, 4);
             EXPECT_EQ(d.m_strStrandName, "0.6in 270 LR");
             EXPECT_EQ(d.m_dStrandUnitArea, 0.217);
             EXPECT_EQ(d.m_dStrandDiameter, 0.6);
             EXPECT_EQ(d.m_dStrandFpu, 270.0);
             EXPECT_EQ(d.m_nStrandKind, 1);
             EXPECT_EQ(d.m_strStrandKind, "Low-Relaxation");
             EXPECT_EQ(d.m_recVehicle2, b.m_recVehicle2);
         }},
        {"MT picked",
         IDC_SEED_SIMPLE_SPAN,
         {},
         pick(IDC_AGENCY, "MT"),
         [](const CKordelDoc& d, Before) { EXPECT_EQ(d.m_bDvAllSteel, 1); }},
        {"ND picked",
         IDC_SEED_SIMPLE_SPAN,
         {},
         pick(IDC_AGENCY, "ND"),
         [](const CKordelDoc& d, Before) { EXPECT_EQ(d.m_bInteriorPiersReinforced, 1); }},
        {"ODOT picked",
         IDC_SEED_SIMPLE_SPAN,
         {},
         pick(IDC_AGENCY, "ODOT"),
         [](const CKordelDoc& d, Before) { EXPECT_EQ(d.m_bOmitElasticGain, 1); }},
        {"FDOT picked",
         IDC_SEED_SIMPLE_SPAN,
         {},
         pick(IDC_AGENCY, "FDOT"),
         [](const CKordelDoc& d, Before) {
             EXPECT_EQ(d.m_nBarrierLoadMode, 1);
             EXPECT_EQ(d.m_nBarrierDistribution, 2);
         }},
        // A design file does not hold the debonding limits: a design opens with those of its
        // agency, 25 % and 40 % for every agency but Caltrans. MN picked after Caltrans takes
        // them, so the report of the design is the same after a save and an open.
        {"MN picked after Caltrans: the debonding limits a design of MN opens with",
         IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) {
             d.m_nAgency = kAgencyCaltrans;
             d.m_adDebondSummary[kDebondLimitPattern] = 33;
             d.m_adDebondSummary[kDebondLimitRow] = 50;
         },
         pick(IDC_AGENCY, "MN"),
         [](const CKordelDoc& d, Before) {
             EXPECT_EQ(d.m_nAgency, kAgencyMN);
             EXPECT_EQ(d.m_adDebondSummary[kDebondLimitPattern], 25.0);
             EXPECT_EQ(d.m_adDebondSummary[kDebondLimitRow], 40.0);
         }},
        {"None picked takes the agency settings back", IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) {
             d.m_nAgency = kAgencyCaltrans;
             d.m_nEffWidthMethod = 1;
             d.m_bIncludeStrengthII = d.m_bCheckLowboy = d.m_bOmitElasticGain = 1;
             d.m_adDebondSummary[kDebondLimitPattern] = 33;
             d.m_adDebondSummary[kDebondLimitRow] = 50;
         },
         pick(IDC_AGENCY, "None"),
         [](const CKordelDoc& d, Before) {
             EXPECT_EQ(d.m_nAgency, kAgencyNone);
             EXPECT_EQ(d.m_nEffWidthMethod, 0);
             EXPECT_EQ(d.m_bIncludeStrengthII + d.m_bCheckLowboy + d.m_bOmitElasticGain, 0);
             EXPECT_EQ(d.m_adDebondSummary[kDebondLimitPattern], 25.0);
             EXPECT_EQ(d.m_adDebondSummary[kDebondLimitRow], 40.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshDesign(c.example);
        if (c.prepare) c.prepare(*Doc());
        const std::unique_ptr<StoredGroups> before = Model();
        ProjectSettings(c.choose);
        c.expect(*Doc(), *before);
    }
}

// The presets of Caltrans and MN set an LRFD 6th edition loss method, which Materials greys out
// for a post-tensioned girder and the design file reader refuses for it: on a post-tensioned
// design every agency leaves the loss method the post-tensioning takes, a design Materials
// accepts as it is and that saves and opens.
TEST_F(InputCommandTest, EveryAgencyOnAPostTensionedDesignLeavesADesignMaterialsAccepts) {
    for (const char* agency : {"None", "Caltrans", "MN", "MT", "ND", "ODOT", "FDOT"}) {
        SCOPED_TRACE(agency);
        FreshDesign(IDC_SEED_SPLICED);
        ASSERT_EQ(Doc()->m_nPrestressType, kPostTensioned);
        // The agency picked, then picked again after another one: its presets are written.
        ProjectSettings([agency](DialogDriver& d) {
            d.Choose(IDC_AGENCY, std::string(agency) == "None" ? "MT" : "None");
        });
        ProjectSettings([agency](DialogDriver& d) { d.Choose(IDC_AGENCY, agency); });
        EXPECT_EQ(Doc()->m_nLossMethod, kLossLrfd3rd);
        host.ClearMessages();
        toolkit.QueueDialog([this](DialogDriver& d) {
            d.Ok();
            EXPECT_TRUE(d.Ended()) << (Messages().empty() ? "" : Messages().back());
            if (!d.Ended()) d.Cancel();
        });
        ASSERT_TRUE(Choose(ID_INPUT_MATERIALS));
        EXPECT_TRUE(Messages().empty());
        const std::string path = temp / "agency.kdx";
        host.QueueFileName(path);
        Choose(ID_FILE_SAVE_AS);
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_TRUE(std::filesystem::exists(path));
    }
}

// "Pretensioning only" chosen in Project Settings on example 4 keeps its six tendons, which
// nothing reads then: the report is that of the same girder without tendons (no tendon, no
// post-tensioning loss), and the design saves and opens with it.
TEST_F(InputCommandTest, PretensioningOnlyLeavesTheTendonsOutOfUse) {
    FreshDesign(IDC_SEED_SPLICED);
    ProjectSettings([](DialogDriver& d) { d.Click(IDC_PRETENSIONING_ONLY); });
    ASSERT_EQ(Doc()->m_nPrestressType, kPretensionOnly);
    ASSERT_EQ(Doc()->m_nTendonCount, 6);
    Doc()->SetReportForm(kReportLongForm);
    const std::vector<std::string> report = Doc()->Report();
    const std::string path = temp / "pretensioned.kdx";
    host.QueueFileName(path);
    Choose(ID_FILE_SAVE_AS);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    // The same girder without tendons, analysed in the same document (the same page headers).
    Doc()->m_nTendonCount = 0;
    Doc()->RunAnalysis();
    EXPECT_EQ(Doc()->Report(), report);
    auto opened = CKordelDoc::CreateObject();
    ASSERT_TRUE(opened->OnOpenDocument(path));
    EXPECT_EQ(opened->m_nTendonCount, 6);
}

TEST_F(InputCommandTest, CancelLeavesTheDesignAsItWasToTheLastByte) {
    const std::string path = SavedDesign("cancel.kdx");
    Doc()->m_nAgency = kAgencyCaltrans;  // a design that is not the example's any more
    Choose(ID_FILE_SAVE);
    const std::string bytes = ReadFileBytes(path);
    const std::unique_ptr<StoredGroups> before = Model();
    const double restraintFactor = Doc()->m_dStrengthIRestraintFactor;  // not in the groups
    const std::vector<std::string> report = Doc()->Report();            // the results
    const int loadEffectsDirty = Doc()->m_bLoadEffectsDirty;
    // Each dialog with every kind of change made in it, then cancelled; the wizard with each
    // of its steps cancelled.
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Type(IDC_JOB_PROJECT, "Another bridge");
        d.Cancel();
    });
    Choose(ID_INPUT_JOB_INFO);
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Choose(IDC_SPEC_EDITION, "Standard Specs");
        d.Choose(IDC_AGENCY, "MN");
        d.Click(IDC_UNITS_METRIC);
        d.Click(IDC_CONTINUOUS);
        d.Click(IDC_POST_TENSIONING);
        d.PressKey(platform::ui::kKeyEscape);
    });
    Choose(ID_INPUT_PROJECT_SETTINGS);
    toolkit.QueueDialog([](DialogDriver& d) { d.Cancel(); });
    toolkit.QueueDialog([](DialogDriver& d) { d.Cancel(); });
    toolkit.QueueDialog([](DialogDriver& d) { d.Cancel(); });
    Choose(ID_INPUT_WIZARD);

    EXPECT_TRUE(SameGroups(StoredGroups(*Doc()), *before));
    EXPECT_EQ(Doc()->m_dStrengthIRestraintFactor, restraintFactor);
    EXPECT_EQ(Doc()->Report(), report);
    EXPECT_EQ(Doc()->m_bLoadEffectsDirty, loadEffectsDirty);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Main().m_nUnits, kUnitsUS);
    EXPECT_EQ(Main().m_nStructureType, 0);
    EXPECT_EQ(Main().m_nPrestressType, kPretensionOnly);
    Choose(ID_FILE_SAVE);
    EXPECT_TRUE(ReadFileBytes(path) == bytes) << "the file saved again is the same";
}

TEST_F(InputCommandTest, OkAnalysesMarksTheDesignModifiedAndRepaints) {
    NewDesign();
    const int repaints = Frame().Invalidations();
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Type(IDC_JOB_PROJECT, "Bridge 7");
        d.Ok();
    });
    Choose(ID_INPUT_JOB_INFO);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_GT(Frame().Invalidations(), repaints);
    EXPECT_EQ(Doc()->m_strProject, PadToWidth("Bridge 7", 30));
}

TEST_F(InputCommandTest, OkRedoesTheMovingLoadsWhateverTheDialogChanged) {
    // The design keeps its moving-load results between analyses. Heavier truck axles written
    // straight into the design, analysed without asking for the moving loads again, leave
    // results of the lighter truck; an input command confirmed without an edit must bring
    // the heavier truck's results.
    struct Case {
        const char* what;
        int command;
    };
    const Case cases[] = {
        {"Job Information", ID_INPUT_JOB_INFO},
        {"Project Settings", ID_INPUT_PROJECT_SETTINGS},
        {"Bridge Section Geometry", ID_INPUT_GEOMETRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewDesign();
        CKordelDoc& doc = *Doc();
        ASSERT_EQ(doc.m_bLoadEffectsDirty, 0) << "the moving loads are kept after an analysis";
        for (VehicleAxle& axle : doc.m_recVehicle1.m_aAxles) axle.m_dWeight *= 1.5;
        doc.RunAnalysis();
        const std::vector<std::string> stale = doc.Report();

        toolkit.QueueDialog([](DialogDriver& d) { d.Ok(); });
        ASSERT_TRUE(Choose(c.command));
        const std::vector<std::string> afterOk = doc.Report();
        doc.m_bLoadEffectsDirty = 1;
        doc.RunAnalysis();
        EXPECT_TRUE(afterOk == doc.Report()) << "the results are those of a fresh analysis";
        EXPECT_FALSE(afterOk == stale) << "the heavier truck shows in the results";
    }
}

TEST_F(InputCommandTest, TheWizardRunsItsStepsInOrderWhateverEachReturns) {
    NewDesign();
    // Job Information cancelled, Project Settings made continuous: the steps after it come
    // all the same; those whose dialogs the program has not yet are passed over.
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Job Information");
        d.Cancel();
    });
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Project Settings");
        d.Click(IDC_CONTINUOUS);
        d.Ok();
    });
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Span Layout");
        d.Cancel();
    });
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Bridge Section Geometry");
        d.Cancel();
    });
    const std::size_t shown = toolkit.DialogsShown().size();
    ASSERT_TRUE(Choose(ID_INPUT_WIZARD));
    const std::vector<int> dialogs(toolkit.DialogsShown().begin() + static_cast<long>(shown),
                                   toolkit.DialogsShown().end());
    EXPECT_EQ(dialogs, (std::vector<int>{IDD_JOB_INFO, IDD_PROJECT_SETTINGS, 165, 135,
                                         IDD_MATERIALS, IDD_LOADS, 196}));
    EXPECT_EQ(Doc()->m_bContinuous, 1) << "the second step took effect after the first's Cancel";
}

// Span Layout on example 3 (span 1 designed): a new girder in span 1 is the designed girder, on
// its bearings, released on its ends, with its stirrups and bars fitted to it; a girder of
// another span is not.
TEST_F(InputCommandTest, SpanLayoutGivesTheDesignedGirderItsSpansGirderAndWhatLiesAlongItFollows) {
    FreshDesign(IDC_SEED_CONTINUOUS);
    CKordelDoc& doc = *Doc();
    const auto before = std::make_unique<DesignInputs>(doc);
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Span Layout");
        EXPECT_EQ(d.Text(IDC_SPAN_NUMBER), " 1");
        d.Type(IDC_SPAN_GIRDER_LENGTH, "102");
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    ASSERT_TRUE(Choose(ID_INPUT_SPAN_LAYOUT));
    EXPECT_EQ(doc.m_adSpanGirderLength[1], 102.0);
    EXPECT_EQ(doc.m_dGirderLength, 102.0);
    EXPECT_EQ(doc.m_dDesignSpan, 101.0) << "on bearings 0.5 ft from its ends";
    EXPECT_EQ(doc.m_dReleaseSpan, 102.0) << "released on its ends, as the 106-ft girder was";
    ExpectStirrupsOnTheWholeGirder(doc, *before, before->m_dGirderLength);
    // The deck bars from 0 to 109 ft end 3 ft beyond the right end still.
    EXPECT_EQ(doc.m_adDeckRebarRows[0][kRebarRowEnd], 105.0);
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_GEOM_GIRDER_LENGTH), "102");
        EXPECT_EQ(d.Text(IDC_GEOM_DESIGN_SPAN), "101");
        d.Cancel();
    });
    ASSERT_TRUE(Choose(ID_INPUT_GEOMETRY));

    // Span 2's girder: the design's girder stays.
    const auto fitted = std::make_unique<DesignInputs>(doc);
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_TRUE(d.Choose(IDC_SPAN_LIST, 1));
        EXPECT_EQ(d.Text(IDC_SPAN_NUMBER), " 2");
        d.Type(IDC_SPAN_GIRDER_LENGTH, "118");
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    ASSERT_TRUE(Choose(ID_INPUT_SPAN_LAYOUT));
    EXPECT_EQ(doc.m_adSpanGirderLength[2], 118.0);
    EXPECT_EQ(doc.m_dGirderLength, 102.0);
    EXPECT_TRUE(static_cast<PrestressModel&>(doc) == static_cast<PrestressModel&>(*fitted));
}

// Span 1's girder made shorter than the stirrup zones example 3 keeps from its ends: OK refuses,
// naming them; the dialog stays open and the design is as it was.
TEST_F(InputCommandTest, SpanLayoutRefusesAGirderWhatLiesAlongItCannotFollow) {
    FreshDesign(IDC_SEED_CONTINUOUS);
    // (The span made 30 ft long with it, so that the girder bears at its supports.)
    ExpectRefused(ID_INPUT_SPAN_LAYOUT,
                  {"span 1's girder 30 ft", IDC_SPAN_GIRDER_LENGTH, "30",
                   "The girder cannot be made 30.00 ft long on a design span of 29.00 ft:\n\n"
                   "The stirrup zones could not follow the new length: the 30.00-ft girder is too "
                   "short for the zones kept from its ends (44.00 ft).",
                   [](DialogDriver& d) { EXPECT_TRUE(d.Type(IDC_SPAN_LENGTH, "30")); }});
    // A girder that would bear far short of its pier: the rule's words, with the focus on the
    // girder's length.
    ExpectRefused(ID_INPUT_SPAN_LAYOUT,
                  {"span 1's girder 30 ft in its 106 ft span", IDC_SPAN_GIRDER_LENGTH, "30",
                   "Span 1: the girder of 30 ft bears 77 ft short of the span's right support "
                   "line, more than 5.3 ft (the span's end twentieth): it bears at its support."});
}

/// The report of the open design once saved, and that of the same file opened afresh.
class FreshAnalysisTest : public InputCommandTest {
  protected:
    std::pair<std::vector<std::string>, std::vector<std::string>> ReportAndFresh(
        const std::string& name) {
        const std::string path = temp / name;
        host.QueueFileName(path);
        Choose(ID_FILE_SAVE_AS);
        // The report again with the file's name in its header; an analysis reuses the live-load
        // results the design holds.
        Doc()->RunAnalysis();
        std::vector<std::string> report = Doc()->Report();
        Choose(ID_FILE_CLOSE);
        host.QueueFileName(path);
        Choose(ID_FILE_OPEN);
        return {report, Doc()->Report()};
    }
};

TEST_F(FreshAnalysisTest, ResultsAfterAProjectSettingsChangeAreThoseOfAFreshAnalysis) {
    struct Case {
        const char* what;
        std::function<void(DialogDriver&)> choose;
    };
    const Case cases[] = {
        {"made continuous", [](DialogDriver& d) { d.Click(IDC_CONTINUOUS); }},
        {"Caltrans with its permit vehicle",
         [](DialogDriver& d) { d.Choose(IDC_AGENCY, "Caltrans"); }},
        {"Standard Specs", [](DialogDriver& d) { d.Choose(IDC_SPEC_EDITION, "Standard Specs"); }},
        {"metric", [](DialogDriver& d) { d.Click(IDC_UNITS_METRIC); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshDesign();
        const std::vector<std::string> initial = Doc()->Report();
        ProjectSettings(c.choose);
        auto [report, fresh] = ReportAndFresh("fresh.kdx");
        EXPECT_EQ(report, fresh);
        EXPECT_NE(report, initial) << "the change shows in the report";
    }
}

TEST_F(InputCommandTest, AMetricDesignComesBackUnchangedThroughEveryDialogConfirmedAsShown) {
    NewDesign(IDC_SEED_SPLICED);
    ProjectSettings([](DialogDriver& d) { d.Click(IDC_UNITS_METRIC); });
    const std::string path = temp / "metric.kdx";
    host.QueueFileName(path);
    Choose(ID_FILE_SAVE_AS);
    Choose(ID_FILE_CLOSE);
    host.QueueFileName(path);
    Choose(ID_FILE_OPEN);
    ASSERT_EQ(Doc()->m_nUnits, kUnitsMetric);
    const std::string bytes = ReadFileBytes(path);
    const std::unique_ptr<StoredGroups> before = Model();

    // Every step confirmed as shown.
    for (const char* caption : {"Job Information", "Project Settings", "Bridge Section Geometry",
                                "Materials", "Loads", "Prestressing (Pretensioning)"}) {
        toolkit.QueueDialog([caption](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), caption);
            d.Ok();
        });
    }
    ASSERT_TRUE(Choose(ID_INPUT_WIZARD));
    EXPECT_EQ(toolkit.DialogsShown().back(), 196) << "Prestressing (Pretensioning) last";
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(SameGroups(StoredGroups(*Doc()), *before));
    Choose(ID_FILE_SAVE);
    EXPECT_TRUE(ReadFileBytes(path) == bytes) << "the file saved again is the same";
}

/// An input command and the buttons pressed on the way to the dialog confirmed: the first in
/// the command's dialog, each next one in the dialog the one before opened. Every dialog on
/// the way is confirmed with OK as it was shown, the innermost first.
struct OkRow {
    const char* what;
    int command;
    std::vector<int> buttons;
};

/// Every dialog of the Input menu, and those its buttons open, confirmed without an edit.
const std::vector<OkRow>& EveryInputDialog() {
    static const std::vector<OkRow> rows = {
        {"Job Information", ID_INPUT_JOB_INFO, {}},
        {"Project Settings", ID_INPUT_PROJECT_SETTINGS, {}},
        {"Span Layout", ID_INPUT_SPAN_LAYOUT, {}},
        {"Geometry", ID_INPUT_GEOMETRY, {}},
        {"Geometry, Properties...", ID_INPUT_GEOMETRY, {IDC_GEOM_PROPERTIES}},
        {"Geometry, Properties..., Template...",
         ID_INPUT_GEOMETRY,
         {IDC_GEOM_PROPERTIES, IDC_SECTION_TEMPLATE}},
        {"Geometry, Properties..., Coordinates...",
         ID_INPUT_GEOMETRY,
         {IDC_GEOM_PROPERTIES, IDC_SECTION_COORDINATES}},
        {"Geometry, Segments...", ID_INPUT_GEOMETRY, {IDC_GEOM_SEGMENTS}},
        {"Materials", ID_INPUT_MATERIALS, {}},
        {"Materials, Parameters...", ID_INPUT_MATERIALS, {IDC_MAT_PARAMETERS}},
        {"Materials, Mcr factors", ID_INPUT_MATERIALS, {IDC_MAT_MCR_FACTORS}},
        {"Materials, fr factors", ID_INPUT_MATERIALS, {IDC_MAT_FR_FACTORS}},
        {"Loads", ID_INPUT_LOADS, {}},
        {"Loads, vehicle 1 Properties...", ID_INPUT_LOADS, {IDC_LOADS_V1_PROPERTIES}},
        {"Loads, vehicle 2 Properties...", ID_INPUT_LOADS, {IDC_LOADS_V2_PROPERTIES}},
        {"Load & Resistance Factors", ID_INPUT_LOAD_RESIST_FACTORS, {}},
        {"Stress Limits", ID_INPUT_STRESS_LIMITS, {}},
        {"Camber Multipliers", ID_INPUT_CAMBER_MULTIPLIERS, {}},
        {"Analysis Options", ID_INPUT_ANALYSIS_OPTIONS, {}},
        {"Analysis Options, Additional Vehicles...",
         ID_INPUT_ANALYSIS_OPTIONS,
         {IDC_ADDITIONAL_VEHICLES}},
        {"Stripping and Handling", ID_INPUT_STRIPPING_HANDLING, {}},
        {"Pretensioning", ID_INPUT_PRETENSIONING, {}},
        {"Pretensioning, Layout and Pull...", ID_INPUT_PRETENSIONING, {IDC_PRETENSION_LAYOUT}},
        {"Pretensioning, Layout and Pull..., template",
         ID_INPUT_PRETENSIONING,
         {IDC_PRETENSION_LAYOUT, IDC_LAYOUT_EDIT_TEMPLATE}},
        {"Pretensioning, Strand List...", ID_INPUT_PRETENSIONING, {IDC_PRETENSION_STRAND_LIST}},
        {"Debonding", ID_INPUT_DEBONDING, {}},
        {"Debonding, sequence", ID_INPUT_DEBONDING, {IDC_DEBOND_SEQUENCE}},
        {"Post-Tensioning", ID_INPUT_POST_TENSIONING, {}},
        {"Post-Tensioning, tendon layout", ID_INPUT_POST_TENSIONING, {IDC_PT_EDIT_PATTERN}},
        {"Longitudinal Rebar", ID_INPUT_REBAR_LONGITUDINAL, {}},
        {"Longitudinal Rebar, girder layout",
         ID_INPUT_REBAR_LONGITUDINAL,
         {IDC_LONGIT_GIRDER_LAYOUT}},
        {"Longitudinal Rebar, deck layout", ID_INPUT_REBAR_LONGITUDINAL, {IDC_LONGIT_DECK_LAYOUT}},
        {"Longitudinal Rebar, girder bar list",
         ID_INPUT_REBAR_LONGITUDINAL,
         {IDC_LONGIT_GIRDER_BAR_LIST}},
        {"Longitudinal Rebar, deck bar list",
         ID_INPUT_REBAR_LONGITUDINAL,
         {IDC_LONGIT_DECK_BAR_LIST}},
        {"Transverse Rebar", ID_INPUT_REBAR_TRANSVERSE, {}},
    };
    return rows;
}

/// Where two files first differ, for a failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
           ", first difference at byte " + std::to_string(ia - a.begin());
}

/// The edit boxes a user can type into in a dialog as it opens.
std::vector<int> TypableBoxes(DialogDriver& d) {
    std::vector<int> boxes;
    for (const platform::ui::ControlTemplate& c : d.Target().Template().controls) {
        if (c.kind == platform::ui::ControlKind::Edit &&
            !(c.style & platform::ui::kStyleReadOnly) && d.IsEnabled(c.id) && d.IsVisible(c.id))
            boxes.push_back(c.id);
    }
    return boxes;
}

class OkChangesNothingTest : public InputCommandTest {
  protected:
    /// The script of the dialog at `depth` of `row`: the next button pressed (its dialog then
    /// plays the next script), then OK. A button the dialog does not offer cancels the row. The
    /// innermost dialog is closed by Return in box m_returnIn when one is set, and it tells its
    /// boxes.
    std::function<void(DialogDriver&)> Script(const OkRow& row, std::size_t depth) {
        return [this, &row, depth](DialogDriver& d) {
            m_captions.push_back(d.Caption());
            if (depth < row.buttons.size()) {
                const int button = row.buttons[depth];
                if (!d.IsEnabled(button) || !d.IsVisible(button)) {
                    m_offered = false;
                    d.Cancel();
                    return;
                }
                toolkit.QueueDialog(Script(row, depth + 1));
                const std::size_t shown = toolkit.DialogsShown().size();
                EXPECT_TRUE(d.Click(button));
                EXPECT_GT(toolkit.DialogsShown().size(), shown) << "the button opens a dialog";
            } else {
                m_boxes = TypableBoxes(d);
                if (m_returnIn != platform::ui::kIdStatic) {
                    // With nothing typed, Return presses OK in a count box too.
                    EXPECT_TRUE(d.Focus(m_returnIn));
                    EXPECT_TRUE(d.PressKey(platform::ui::kKeyReturn));
                    EXPECT_TRUE(d.Ended()) << d.Caption() << " took Return as OK";
                    return;
                }
            }
            EXPECT_TRUE(d.Ok());
            if (m_cancelRefused && !d.Ended()) {
                m_refused = true;
                d.Cancel();
                return;
            }
            EXPECT_TRUE(d.Ended()) << d.Caption() << " took its OK";
        };
    }
    std::vector<std::string> m_captions;
    bool m_offered = true;
    bool m_cancelRefused = false;  ///< a dialog that refuses OK is cancelled, and m_refused set
    bool m_refused = false;
    int m_returnIn = platform::ui::kIdStatic;
    std::vector<int> m_boxes;  ///< the typable boxes of the innermost dialog shown last
};

TEST_F(OkChangesNothingTest, EveryInputDialogConfirmedAsShownByOkOrReturnInAnyBoxSavesTheSameFile) {
    struct Example {
        const char* what;
        int radio;
        std::function<void(CKordelDoc&)> prepare;  // before the design is saved
    };
    const Example examples[] = {
        {"example 1", IDC_SEED_SIMPLE_SPAN, {}},
        {"example 2", IDC_SEED_ADJACENT_BOX, {}},
        {"example 3", IDC_SEED_CONTINUOUS, {}},
        {"example 4", IDC_SEED_SPLICED, {}},
        {"example 1 rated, with a permit truck", IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) {
             ApplyAgencyPresets(d, kAgencyCaltrans);  // the permit truck as vehicle 2
             d.m_bIncludeLoadRating = 1;
             d.m_nRatingVehicleCount = 1;
             d.m_aRatingVehicles[0] = VehicleRecordOf(StandardVehicle());
         }},
        // A force entry as Pretensioning leaves it (its pattern the force's one strand), and as
        // the files of earlier builds hold it, keeping the pattern it was made from.
        {"example 1 entered as a force of 800 kip", IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) { EnterAsJackingForce(d, 800); }},
        {"example 1 entered as a force of 800 kip, its pattern kept", IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) { EnterForceKeepingPattern(d, 800); }},
    };
    const std::string base = temp / "base.kdx";
    const std::string again = temp / "again.kdx";
    std::set<std::string> confirmed;  // the rows some example offers
    for (const Example& example : examples) {
        for (const bool metric : {false, true}) {
            FreshDesign(example.radio);
            if (example.prepare) {
                example.prepare(*Doc());
                Doc()->m_bLoadEffectsDirty = 1;
                Doc()->RunAnalysis();
            }
            if (metric) ProjectSettings([](DialogDriver& d) { d.Click(IDC_UNITS_METRIC); });
            host.QueueFileName(base);
            Choose(ID_FILE_SAVE_AS);
            const std::string bytes = ReadFileBytes(base);
            ASSERT_FALSE(bytes.empty());
            for (const OkRow& row : EveryInputDialog()) {
                // Closed by OK, then once by Return in each box of the innermost dialog. The
                // design is opened again only after a closing that changed it.
                m_returnIn = platform::ui::kIdStatic;
                m_boxes.clear();
                std::vector<int> closings{platform::ui::kIdStatic};
                bool reopen = true;
                std::vector<std::string> report;
                for (std::size_t k = 0; k < closings.size(); ++k) {
                    m_returnIn = closings[k];
                    SCOPED_TRACE(std::string(example.what) + (metric ? ", metric: " : ", US: ") +
                                 row.what +
                                 (k ? ", Return in box " + std::to_string(m_returnIn) : ""));
                    if (reopen) {
                        Doc()->SetModifiedFlag(false);
                        host.QueueFileName(base);
                        ASSERT_TRUE(Choose(ID_FILE_OPEN));
                        report = Doc()->Report();
                    }
                    Doc()->SetModifiedFlag(false);
                    if (!Query(row.command).enabled) break;
                    m_captions.clear();
                    m_offered = true;
                    toolkit.QueueDialog(Script(row, 0));
                    ASSERT_TRUE(Choose(row.command));
                    if (!m_offered) break;
                    if (k == 0) closings.insert(closings.end(), m_boxes.begin(), m_boxes.end());
                    confirmed.insert(row.what);
                    EXPECT_EQ(m_captions.size(), row.buttons.size() + 1)
                        << "every dialog on the way";
                    EXPECT_TRUE(Doc()->IsModified()) << "OK marks the design modified";
                    const std::vector<std::string> after = Doc()->Report();
                    EXPECT_EQ(after.size(), report.size()) << "report lines";
                    int shown = 0;
                    for (std::size_t i = 0; i < std::min(after.size(), report.size()); ++i) {
                        if (after[i] != report[i] && shown++ < 3) {
                            ADD_FAILURE() << "report line " << i << ":\n  " << after[i]
                                          << "\nwas\n  " << report[i];
                        }
                    }
                    // The file saved after OK; the design as it would be saved after Return.
                    std::string saved;
                    if (k == 0) {
                        host.QueueFileName(again);
                        Choose(ID_FILE_SAVE_AS);
                        saved = ReadFileBytes(again);
                    } else {
                        const std::vector<std::uint8_t> held = DesignBytes();
                        saved.assign(held.begin(), held.end());
                    }
                    reopen = saved != bytes || after != report;
                    EXPECT_TRUE(saved == bytes)
                        << "the file saved is the same: " << FirstDifference(saved, bytes);
                }
            }
        }
    }
    for (const OkRow& row : EveryInputDialog())
        EXPECT_TRUE(confirmed.count(row.what)) << row.what << " is offered by some example";
}

/// `points` (a closed outline, its last point repeating its first) with a point put in halfway
/// along its longest side until it holds `count`: the same shape, of more points.
void AddPointsAlongSides(double (*points)[kPointValueCount], int& n, int count) {
    const auto length = [points](int k) {  // of the side from point k
        return std::hypot(points[k + 1][kPointX] - points[k][kPointX],
                          points[k + 1][kPointY] - points[k][kPointY]);
    };
    for (; n < count; ++n) {
        int longest = 0;
        for (int i = 1; i + 1 < n; ++i) {
            if (length(i) > length(longest)) longest = i;
        }
        double* side = points[longest];
        std::copy_backward(side + kPointValueCount, points[n], points[n + 1]);
        for (int k = 0; k < kPointValueCount; ++k)
            side[kPointValueCount + k] = (side[k] + side[2 * kPointValueCount + k]) / 2;
    }
}

// A design may hold more than a dialog's count offers, as its file may: 20 spans (Span Layout
// offers 10), 101 points of the outline and of the void and 11 circular voids (Section
// Coordinates offers 99 and 9), 20 tendons (the arrows give 6), 11 rows of girder and of deck bars
// (the arrows give 10 and 6); and as many as the file holds where a dialog offers that many: 49
// strand template rows, 100 axles. Every dialog on the way to them, confirmed as it opened, keeps
// them all: the file saved is the same. Section Coordinates cut the section to 99 points and 9
// circles as it opened, and its OK saved the cut section; Span Layout refused its own OK.
TEST_F(OkChangesNothingTest, ADesignHoldingMoreThanADialogsCountOffersSavesTheSameFile) {
    struct Case {
        const char* what;  // what the design holds
        int example;       // radio of "Initialize New Design"
        std::function<void(CKordelDoc&)> fill;
        std::vector<std::string> rows;  // of EveryInputDialog
    };
    const Case cases[] = {
        {"20 spans",
         IDC_SEED_CONTINUOUS,
         [](CKordelDoc& d) {
             // Spans 4 to 20 as the example's last.
             const int last = d.m_nSpans;
             for (int s = last + 1; s <= kMaxSpans; ++s) {
                 for (double* table :
                      {d.m_adSpanLength, d.m_adSpanGirderLength, d.m_adGirderOffsetLeft,
                       d.m_adPadOffsetLeft, d.m_adPadOffsetRight})
                     table[s] = table[last];
                 std::copy_n(d.m_adSpanSectionProps[last], kSpanSectionPropCount,
                             d.m_adSpanSectionProps[s]);
             }
             d.m_nSpans = kMaxSpans;
             d.m_saSpanSectionNames.resize(kMaxSpans, d.m_saSpanSectionNames.back());
         },
         {"Span Layout"}},
        {"101 outline and void points, 11 circular voids",
         IDC_SEED_ADJACENT_BOX,
         [](CKordelDoc& d) {
             AddPointsAlongSides(d.m_adOutline, d.m_nOutlinePointCount, kMaxOutlinePoints);
             AddPointsAlongSides(d.m_adVoidOutline, d.m_nVoidPointCount, kMaxOutlinePoints);
             // A row of voids of 0.5 in radius along the top flange, 4 in apart: small enough
             // to leave the centroid the example gives within what the outline gives.
             d.m_nCircularVoidCount = kMaxCircularVoids;
             for (int i = 0; i < kMaxCircularVoids; ++i) {
                 d.m_adCircularVoid[i][kVoidCentreX] = 4.0 * (i - 5);
                 d.m_adCircularVoid[i][kVoidCentreY] = 36.25;
                 d.m_adCircularVoid[i][kVoidRadius] = 0.5;
             }
         },
         {"Geometry", "Geometry, Properties...", "Geometry, Properties..., Coordinates..."}},
        {"20 tendons",
         IDC_SEED_SPLICED,
         [](CKordelDoc& d) {
             for (int t = d.m_nTendonCount; t < kMaxTendons; ++t) {
                 d.m_aTendons[t] = d.m_aTendons[t % d.m_nTendonCount];
                 d.m_aTendons[t].m_strName = FormatCount("Tendon%2d", t + 1);
             }
             d.m_nTendonCount = kMaxTendons;
         },
         {"Post-Tensioning", "Post-Tensioning, tendon layout"}},
        {"11 rows of girder bars and of deck bars",
         IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) {
             // Two #5 bars every 6 in up the girder over its length, four #4 bars 4 in up the
             // deck.
             for (int r = 0; r < kMaxLongitRebarRows; ++r) {
                 const double girder[] = {2, 5, 2.0 + 6 * r, 0, d.m_dGirderLength, 0};
                 const double deck[] = {4, 4, 4, 0, d.m_dGirderLength, 0};
                 std::copy_n(girder, kRebarRowValueCount, d.m_adGirderRebarRows[r]);
                 std::copy_n(deck, kRebarRowValueCount, d.m_adDeckRebarRows[r]);
             }
             d.m_nGirderRebarRowCount = d.m_nDeckRebarRowCount = kMaxLongitRebarRows;
             d.m_nGirderBarCount = ExpandRebarRows(d.m_adGirderRebarRows, kMaxLongitRebarRows, 1,
                                                   d.m_dBarSpacing, 0, d.m_aGirderBars);
             d.m_nDeckBarCount =
                 ExpandRebarRows(d.m_adDeckRebarRows, kMaxLongitRebarRows, 1, d.m_dBarSpacing,
                                 d.m_dSectionHeight + d.m_dHaunchThickness, d.m_aDeckBars);
         },
         {"Longitudinal Rebar", "Longitudinal Rebar, girder layout",
          "Longitudinal Rebar, deck layout"}},
        {"49 strand template rows",
         IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) {
             // Rows of one pair at 1 in, each halfway between two of the example's rows (2 in
             // apart from 2 in up).
             const int rows = d.m_nTemplateRowCount;
             for (int r = rows; r < kMaxTemplateRows; ++r) {
                 double* row = d.m_adStrandTemplate[r];
                 std::fill_n(row, kMaxPatternColumns, 0.0);
                 row[kTemplateElevation] = d.m_adStrandTemplate[r - rows][kTemplateElevation] + 1;
                 row[kTemplatePositions] = 2;
                 row[kTemplateFirstLocation] = 1;
             }
             d.m_nTemplateRowCount = kMaxTemplateRows;
         },
         {"Geometry, Properties..., Template...", "Pretensioning",
          "Pretensioning, Layout and Pull...", "Pretensioning, Layout and Pull..., template"}},
        {"a vehicle of 100 axles",
         IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) {
             LiveLoadVehicle& v = d.m_recVehicle1;
             v.m_nAxleCount = kMaxVehicleAxles;
             for (int a = 0; a < kMaxVehicleAxles; ++a) {
                 const double spacing = a + 1 < kMaxVehicleAxles ? 4 : 0;  // ft
                 v.m_aAxles[a] = {
                     .m_dWeight = 8, .m_dMinSpacing = spacing, .m_dMaxSpacing = spacing};
             }
         },
         {"Loads", "Loads, vehicle 1 Properties..."}},
    };
    const std::string base = temp / "base.kdx";
    const std::string again = temp / "again.kdx";
    for (const Case& c : cases) {
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (metric ? ", metric" : ", US"));
            FreshDesign(c.example);
            c.fill(*Doc());
            Doc()->m_bLoadEffectsDirty = 1;
            Doc()->RunAnalysis();
            if (metric) ProjectSettings([](DialogDriver& d) { d.Click(IDC_UNITS_METRIC); });
            std::filesystem::remove(base);
            host.ClearMessages();
            host.QueueFileName(base);
            Choose(ID_FILE_SAVE_AS);
            const std::string bytes = ReadFileBytes(base);
            ASSERT_FALSE(bytes.empty()) << "a design the program saves: " << Messages().front();
            for (const std::string& what : c.rows) {
                SCOPED_TRACE(what);
                const auto row = std::find_if(EveryInputDialog().begin(), EveryInputDialog().end(),
                                              [&](const OkRow& r) { return r.what == what; });
                ASSERT_NE(row, EveryInputDialog().end());
                Open(base);
                host.ClearMessages();
                m_captions.clear();
                m_offered = true;
                toolkit.QueueDialog(Script(*row, 0));
                ASSERT_TRUE(Choose(row->command));
                ASSERT_TRUE(m_offered);
                EXPECT_EQ(m_captions.size(), row->buttons.size() + 1) << "every dialog on the way";
                EXPECT_TRUE(Messages().empty()) << Messages().front();
                host.QueueFileName(again);
                Choose(ID_FILE_SAVE_AS);
                const std::string saved = ReadFileBytes(again);
                EXPECT_TRUE(saved == bytes)
                    << "the file saved is the same: " << FirstDifference(saved, bytes);
            }
        }
    }
}

// A design held to be mended, confirmed in any input dialog by OK with nothing edited, is as it
// was: no "*" in the title, held by the same line, and Close asks nothing. (OK marked it
// modified, and Close then asked to discard changes "that cannot be saved until the design is
// mended".) The dialog that shows a value breaking a rule refuses OK with its own message, and
// Cancel leaves the design as it was; an OK that edits the design is marked as on any design
// (HeldDesignTest). US and metric units; the files are written from the designs analysed, as the
// program saves them.
TEST_F(OkChangesNothingTest, EveryInputDialogConfirmedUneditedLeavesAHeldDesignUnmarked) {
    struct Held {
        const char* what;
        int example;
        bool metric;
        void (*change)(CKordelDoc&);
        std::set<std::string> refusing;  ///< the rows whose dialogs refuse OK as shown
    };
    const auto tendons = [](CKordelDoc& d) {
        PutTendonEnds(d, 0, 0.01);  // in, below tendon 1's band
        d.m_aTendons[5].m_fZ = 12;  // in, tendon 6 through the top
    };
    const auto fciAboveFc = [](CKordelDoc& d) { d.m_dBeamFci = d.m_dBeamFc + 1; };
    const std::set<std::string> materials = {"Materials", "Materials, Parameters...",
                                             "Materials, Mcr factors", "Materials, fr factors"};
    const Held designs[] = {
        {"example 4, tendons 1 and 6 out of their band",
         4,
         false,
         tendons,
         {"Post-Tensioning, tendon layout"}},
        {"example 4, f'ci above f'c, metric", 4, true, fciAboveFc, materials},
        {"example 1 rated, with a permit truck, f'ci above f'c", 1, false,
         [](CKordelDoc& d) {
             ApplyAgencyPresets(d, kAgencyCaltrans);  // the permit truck as vehicle 2
             d.m_bIncludeLoadRating = 1;
             d.m_nRatingVehicleCount = 1;
             d.m_aRatingVehicles[0] = VehicleRecordOf(StandardVehicle());
             d.m_dBeamFci = d.m_dBeamFc + 1;
         },
         materials},
        {"example 2, f'ci above f'c, metric", 2, true, fciAboveFc, materials},
        {"example 3, f'ci above f'c", 3, false, fciAboveFc, materials},
    };
    m_cancelRefused = true;
    std::set<std::string> confirmed;  // the rows some held design offers and takes OK in
    int n = 0;
    for (const Held& held : designs) {
        SCOPED_TRACE(held.what);
        // (The design goes before the file opens: a design closing resets the frame.)
        const std::vector<std::uint8_t> bytes = [&held] {
            return UncheckedDesignFile(
                *Example(held.example, held.metric ? kUnitsMetric : kUnitsUS, held.change));
        }();
        const std::string path = temp / ("held-" + std::to_string(n++) + ".kdx");
        platform::WriteFileAtomically(path, bytes);
        const auto open = [&] {
            if (Doc()) Doc()->SetModifiedFlag(false);
            host.QueueFileName(path);
            Choose(ID_FILE_OPEN);
        };
        open();
        ASSERT_NE(Doc(), nullptr);
        const std::optional<std::string> line = Doc()->HeldBy();
        ASSERT_TRUE(line) << "held";
        const std::string title = Frame().GetTitle();
        EXPECT_EQ(title.find('*'), std::string::npos) << title;
        std::set<std::string> refused;
        for (const OkRow& row : EveryInputDialog()) {
            SCOPED_TRACE(row.what);
            if (!Query(row.command).enabled) continue;
            m_returnIn = platform::ui::kIdStatic;
            m_captions.clear();
            m_offered = true;
            m_refused = false;
            toolkit.QueueDialog(Script(row, 0));
            ASSERT_TRUE(Choose(row.command));
            if (!m_offered) continue;
            (m_refused ? refused : confirmed).insert(row.what);
            EXPECT_EQ(m_captions.size(), row.buttons.size() + 1) << "every dialog on the way";
            EXPECT_FALSE(Doc()->IsModified());
            EXPECT_EQ(Frame().GetTitle(), title);
            EXPECT_EQ(Doc()->HeldBy(), line);
            if (Doc()->IsModified()) open();
        }
        EXPECT_EQ(refused, held.refusing);
        host.ClearMessages();
        ASSERT_TRUE(Choose(ID_FILE_CLOSE));
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        EXPECT_EQ(Doc(), nullptr) << "closed without a question";
    }
    for (const OkRow& row : EveryInputDialog())
        EXPECT_TRUE(confirmed.count(row.what)) << row.what << " is taken by some held design";
}

class TypedCountTest : public InputCommandTest {
  protected:
    /// Runs `row`'s command, reaches its innermost dialog through its buttons, plays `inner`
    /// there and cancels every dialog on the way. False when a button on the way is not offered.
    bool Reach(const OkRow& row, const std::function<void(DialogDriver&)>& inner) {
        bool offered = true;
        std::function<std::function<void(DialogDriver&)>(std::size_t)> script;
        script = [&](std::size_t depth) {
            return [&, depth](DialogDriver& d) {
                if (depth == row.buttons.size()) {
                    inner(d);
                } else if (const int button = row.buttons[depth];
                           d.IsEnabled(button) && d.IsVisible(button)) {
                    toolkit.QueueDialog(script(depth + 1));
                    d.Click(button);
                } else {
                    offered = false;
                }
                if (!d.Ended()) d.Cancel();
            };
        };
        toolkit.QueueDialog(script(0));
        EXPECT_TRUE(Choose(row.command));
        return offered;
    }
};

// A count typed costs what one step of the arrow costs: the dialog reads its controls, refills
// its lists or grid and redraws its pictures once, whatever the count. Counted on every count
// box of every dialog the Input menu opens, with the largest count each takes: what the dialog
// does with each control (reads, writes, repaints) as it takes the count from the one it opened
// with, against what one arrow step to that count does.
TEST_F(TypedCountTest, TheLargestCountTypedCostsOneArrowStep) {
    std::set<std::string> dialogs;  // those with a count box, on some example
    for (const int example :
         {IDC_SEED_SIMPLE_SPAN, IDC_SEED_ADJACENT_BOX, IDC_SEED_CONTINUOUS, IDC_SEED_SPLICED}) {
        FreshDesign(example);
        for (const OkRow& row : EveryInputDialog()) {
            if (!Query(row.command).enabled) continue;
            std::vector<std::pair<int, int>> boxes;  // box, spin
            const bool offered = Reach(row, [&boxes](DialogDriver& d) {
                for (const int box : TypableBoxes(d)) {
                    if (const int spin = d.Target().CountBoxSpin(box);
                        spin != platform::ui::kIdStatic)
                        boxes.emplace_back(box, spin);
                }
            });
            if (!offered || boxes.empty()) continue;
            dialogs.insert(row.what);
            for (const std::pair<int, int>& boxAndSpin : boxes) {
                // Named: clang before version 16 cannot capture a structured binding.
                const int box = boxAndSpin.first;
                const int spin = boxAndSpin.second;
                SCOPED_TRACE(std::string(row.what) + ", count box " + std::to_string(box) +
                             ", example " + std::to_string(example));
                int largest = 0;
                std::map<int, int> typed;
                std::map<int, int> stepped;
                Reach(row, [&](DialogDriver& d) {
                    const auto [a, b] = d.SpinRange(spin);
                    largest = std::max(a, b);
                    EXPECT_NE(d.SpinPos(spin), largest) << "the dialog opens below the largest";
                    d.Type(box, std::to_string(largest));
                    d.TakeCalls();
                    EXPECT_TRUE(d.PressKey(platform::ui::kKeyTab));
                    typed = d.TakeCalls();
                    EXPECT_EQ(d.SpinPos(spin), largest) << "taken";
                    EXPECT_NE(d.FocusId(), box) << "Tab went on";
                });
                Reach(row, [&](DialogDriver& d) {
                    const auto [a, b] = d.SpinRange(spin);
                    d.Type(box, std::to_string(largest - 1));
                    d.PressKey(platform::ui::kKeyTab);
                    d.Focus(box);
                    d.TakeCalls();
                    d.Spin(spin, b >= a);
                    d.PressKey(platform::ui::kKeyTab);
                    stepped = d.TakeCalls();
                    EXPECT_EQ(d.SpinPos(spin), largest) << "one step up";
                });
                EXPECT_TRUE(Messages().empty()) << Messages().front();
                // The box and its spin are read a few times more as the count is taken, and a
                // field or two once more where the state the count left differs.
                for (const auto& [id, calls] : typed) {
                    const int slack = id == box || id == spin ? 4 : 2;
                    EXPECT_LE(calls, stepped[id] + slack) << "control " << id;
                }
            }
        }
    }
    EXPECT_EQ(dialogs, (std::set<std::string>{
                           "Span Layout",
                           "Geometry",
                           "Geometry, Properties..., Template...",
                           "Geometry, Properties..., Coordinates...",
                           "Geometry, Segments...",
                           "Loads, vehicle 1 Properties...",
                           "Pretensioning, Layout and Pull..., template",
                           "Longitudinal Rebar, girder layout",
                           "Longitudinal Rebar, deck layout",
                           "Transverse Rebar",
                       }));
}

// Every number a user can type into a dialog is refused, when it must be, by a message that names
// its field; none is taken by a data exchange that names nothing ("Enter a number.") or ignored.
// Walked over every box a user can type into, in every dialog of the Input menu and those its
// buttons open, the section generator and the load tables, on the four examples in US and metric
// units: a text that is no number (digits too many for a box of digits only) is typed into the
// box and the dialog takes its fields in (a count box as Tab takes its count). A box that takes
// the text (a name, a note) shows it again when its dialog writes its fields back; no count box
// takes it.
TEST_F(TypedCountTest, EveryNumberTypedIsRefusedNamingItsFieldOrTakenAsTyped) {
    std::vector<OkRow> rows = EveryInputDialog();
    rows.push_back({"Geometry, Properties..., Generate New...",
                    ID_INPUT_GEOMETRY,
                    {IDC_GEOM_PROPERTIES, IDC_SECTION_GENERATE}});
    rows.push_back({"Load Tables", ID_TOOLS_LOAD_TABLES, {}});
    const std::regex named(R"(^.+: enter a (whole number|number|plain number) )");
    std::set<std::string> walked;  // the dialogs some example offers, with a box refused
    int refused = 0;
    for (const int example :
         {IDC_SEED_SIMPLE_SPAN, IDC_SEED_ADJACENT_BOX, IDC_SEED_CONTINUOUS, IDC_SEED_SPLICED}) {
        for (const bool metric : {false, true}) {
            FreshDesign(example);
            if (metric) ProjectSettings([](DialogDriver& d) { d.Click(IDC_UNITS_METRIC); });
            for (const OkRow& row : rows) {
                if (!Query(row.command).enabled) continue;
                Reach(row, [&](DialogDriver& d) {
                    for (const int box : TypableBoxes(d)) {
                        SCOPED_TRACE(std::string(row.what) + ", box " + std::to_string(box) +
                                     ", example " + std::to_string(example) +
                                     (metric ? ", metric" : ", US"));
                        const std::string before = d.Text(box);
                        const platform::ui::ControlTemplate* c = d.Target().Template().Control(box);
                        const bool digitsOnly = c->style & platform::ui::kStyleNumber;
                        const std::string typed = digitsOnly ? "99999999" : "x";
                        host.ClearMessages();
                        d.Focus(box);
                        d.Type(box, typed);
                        const bool countBox =
                            d.Target().CountBoxSpin(box) != platform::ui::kIdStatic;
                        bool taken = countBox
                                         ? d.PressKey(platform::ui::kKeyTab) && d.FocusId() != box
                                         : d.Target().UpdateData(true);
                        if (countBox && taken) taken = d.Target().UpdateData(true);
                        for (const std::string& m : Messages()) {
                            EXPECT_TRUE(std::regex_search(m, named))
                                << "a refusal naming no field: " << m;
                        }
                        if (!taken) {
                            ++refused;
                            walked.insert(row.what);
                            EXPECT_FALSE(Messages().empty()) << "refused without a word";
                        } else if (countBox) {
                            ADD_FAILURE() << "a count of \"" << typed << "\" taken";
                        } else {
                            d.Target().UpdateData(false);
                            EXPECT_EQ(d.Text(box), typed) << "taken, but not as typed";
                        }
                        d.Type(box, before);
                        if (countBox) d.PressKey(platform::ui::kKeyTab);
                        d.Target().UpdateData(true);
                        host.ClearMessages();
                    }
                });
            }
        }
    }
    EXPECT_GT(refused, 200) << "the number boxes were not found";
    for (const char* dialog :
         {"Span Layout", "Geometry, Properties..., Coordinates...",
          "Geometry, Properties..., Generate New...", "Materials", "Load Tables"})
        EXPECT_TRUE(walked.count(dialog)) << dialog;
}

TEST_F(InputCommandTest, ProjectSettingsRefusesChoicesThatLeaveADesignNoSaveTakes) {
    // A value kept out of use (a tendon of a girder pretensioned only, the rows of spans a simple
    // span keeps) comes into use with the choice: OK names it, and the design stays as it was.
    struct Case {
        const char* what;
        int example;
        std::function<void(CKordelDoc&)> prepare;
        int radio;
        const char* reason;  ///< the rule's reason, after the message's first line
    };
    const Case cases[] = {
        {"a tendon beyond the girder, post-tensioning chosen again", IDC_SEED_SPLICED,
         [](CKordelDoc& d) {
             d.m_nPrestressType = kPretensionOnly;
             d.m_aTendons[0].m_adProfile[kProfileEnd][kProfileX] = 1000.0;  // ft
         },
         IDC_POST_TENSIONING,
         "Tendon 1 runs from 0 ft to 1000 ft on the 193 ft girder: the analysis takes a tendon "
         "from the girder's left end (0 ft) to its right end (193 ft)."},
        {"a girder longer than its span in the row of span 2, continuous chosen",
         IDC_SEED_SIMPLE_SPAN,
         [](CKordelDoc& d) {
             d.m_nSpans = 2;
             d.m_adSpanLength[2] = 50.0;  // ft
             d.m_adSpanGirderLength[2] = 100.0;
             d.m_adPadOffsetLeft[2] = d.m_adPadOffsetRight[2] = 0.5;
         },
         IDC_CONTINUOUS,
         "Span 2: the girder of 100 ft bears 49.5 ft beyond the span's right support line: with "
         "its offset and bearings it is at most 50.5 ft long in a span of 50 ft."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshDesign(c.example);
        c.prepare(*Doc());
        ASSERT_NO_THROW(design_file::WriteDesign(*Doc(), kDesignFileVersion))
            << "the value out of use is saved as it is";
        const std::vector<std::uint8_t> before = DesignBytes();
        host.ClearMessages();
        toolkit.QueueDialog([&](DialogDriver& d) {
            EXPECT_TRUE(d.Click(c.radio));
            d.Ok();
            EXPECT_FALSE(d.Ended()) << "OK refused";
            ASSERT_EQ(Messages().size(), 1u);
            const std::string text = Messages().back();
            EXPECT_EQ(text,
                      std::string("These settings would leave a design that cannot be saved:\n\n") +
                          c.reason);
            d.Cancel();
        });
        ASSERT_TRUE(Choose(ID_INPUT_PROJECT_SETTINGS));
        EXPECT_TRUE(DesignBytes() == before) << "the design unchanged";
    }

    // Every switch of prestressing and structure type of each example leaves a design that saves.
    for (int example :
         {IDC_SEED_SIMPLE_SPAN, IDC_SEED_ADJACENT_BOX, IDC_SEED_CONTINUOUS, IDC_SEED_SPLICED}) {
        for (int prestressing : {IDC_PRETENSIONING_ONLY, IDC_POST_TENSIONING}) {
            for (int structure : {IDC_SIMPLE_SPAN, IDC_CONTINUOUS}) {
                SCOPED_TRACE(testing::Message() << "example " << example << ", radios "
                                                << prestressing << " and " << structure);
                FreshDesign(example);
                host.ClearMessages();
                ProjectSettings([&](DialogDriver& d) {
                    d.Click(prestressing);
                    d.Click(structure);
                });
                EXPECT_TRUE(Messages().empty());
                EXPECT_NO_THROW(design_file::WriteDesign(*Doc(), kDesignFileVersion));
            }
        }
    }
}

/// A dialog whose one button carries the About command of the main window.
const platform::ui::DialogTemplate& CommandButtonTemplate() {
    using namespace platform::ui;
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = 903;
        d.caption = "With a command button";
        d.size = {120, 40};
        d.controls = {
            MakeControl(ControlKind::PushButton, ID_APP_ABOUT, "&About...", 5, 5, 50, 14),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 65, 20, 50, 14),
        };
        return d;
    }();
    return t;
}

TEST_F(InputCommandTest, AButtonCarryingAMenuCommandRunsItOverTheDialog) {
    platform::ui::Dialog dlg(CommandButtonTemplate());
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_TRUE(d.Click(ID_APP_ABOUT));
        EXPECT_FALSE(d.Ended());
        d.Ok();
    });
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "About Kordel");
        d.Ok();
    });
    EXPECT_EQ(dlg.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(toolkit.DialogsShown(), (std::vector<int>{903, IDD_ABOUTBOX}));
}

}  // namespace
}  // namespace kordel::test
