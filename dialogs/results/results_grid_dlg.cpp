/*
 * Tabulates one stored result of the design at evenly spaced points of the span in a read-only
 * grid. OfferedResultTypes fills the dialog's list from the design's options. Each list text goes
 * through ResultColumns, which matches it against kResultTypeNames and builds ResultColumn
 * descriptors whose lambdas read the document's result arrays by station. FillGrid then sizes the
 * grid, writes the two heading rows and, for each point, turns its x/L into a station and asks
 * every column for its value. The column lambdas hold a reference to the document, so the document
 * must outlive any columns built from it.
 */
#include "dialogs/results/results_grid_dlg.h"

#include <utility>

#include "document/default_factors.h"
#include "document/kordel_doc.h"
#include "document/unit_conversions.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

// The index of each name is also its case in ResultColumns and its slot in OfferedResultTypes'
// flags, so an entry can only be inserted or moved if all three change together.
const char* const kResultTypeNames[24] = {
    "Camber & Deflections: Release",
    "Camber & Deflections: Erection",
    "Release Stresses",
    "Final Stresses: P + Pm",
    "Final Stresses: .5(P + Pm) + L",
    "Final Stresses: P + Pm + L",
    "Final Stresses: Beam",
    "Final Stresses: P/S",
    "Final Stresses: Deck",
    "Final Stresses: Diaph",
    "Final Stresses: ONC",
    "Final Stresses: Barrs",
    "Final Stresses: FWS",
    "Final Stresses: Veh+",
    "Final Stresses: Veh-",
    "Final Stresses: Veh",
    "Final Stresses: Pedst",
    "Vertical Shear",
    "Flexural Strength",
    "Interface Shear",
    "Handling Stresses",
    "Shipping Stresses",
    "Inventory Load Ratings",
    "Operating Load Ratings",
};

namespace {

/// AutoSizeColumn's style: the heading rows (1) and the data rows (2).
constexpr int kHeadingsAndValues = 3;

// Fixed formats for forces, areas per length, moments and ratios; a column built with nullptr
// instead takes FillGrid's general format (US "%7.3f", metric "%6.3f").
constexpr const char* kForceFormat = "%7.1f";
constexpr const char* kAreaPerLengthFormat = "%7.3f";
constexpr const char* kMomentFormat = "%7.0f";
constexpr const char* kRatioFormat = "%6.3f";

// The first name also picks the length FillGrid measures locations along: this text alone uses the
// girder length, and every other type, including the erection camber, uses the design span.
const char* const kCamberType = kResultTypeNames[0];

// Exact text match, so a list text only finds its columns if it is character for character a name
// in the table.
bool IsType(const std::string& type, int index) {
    return type == kResultTypeNames[index];
}

// Cambers and stresses pass nullptr as the format, so they print in the general format.
ResultColumn Camber(const char* name, std::function<double(int)> value) {
    return {name, "(in)", "(m)", kInToM, nullptr, std::move(value)};
}
ResultColumn Stress(std::string name, std::function<double(int)> value) {
    return {std::move(name), "(ksi)", "(MPa)", kKsiToMpa, nullptr, std::move(value)};
}
ResultColumn Force(std::string name, std::function<double(int)> value) {
    return {std::move(name), "(kip)", "(kN)", kKipToKn, kForceFormat, std::move(value)};
}
ResultColumn ForcePerLength(std::string name, std::function<double(int)> value) {
    return {std::move(name), "(klf)", "(kN/m)", kKlfToKnPerM, kForceFormat, std::move(value)};
}
ResultColumn AreaPerLength(std::string name, std::function<double(int)> value) {
    return {std::move(name),       "(in2/ft)",           "(mm2/mm)",
            kSqInPerFtToSqMmPerMm, kAreaPerLengthFormat, std::move(value)};
}
ResultColumn Moment(std::string name, std::function<double(int)> value) {
    return {std::move(name), "(k-ft)", "(kN-m)", kKipFtToKnM, kMomentFormat, std::move(value)};
}
// A ratio has no unit and a factor of 1, so it reads the same in both unit systems.
ResultColumn Ratio(std::string name, const char* format, std::function<double(int)> value) {
    return {std::move(name), "", "", 1.0, format, std::move(value)};
}

/// Girder top, girder bottom and (when asked) deck top of one service combination.
void ServiceColumns(std::vector<ResultColumn>& cols, const CKordelDoc& d, int combination,
                    const char* suffix, bool deck) {
    // Held as a std::string so that the literal column names can be joined to it with +.
    const std::string s = suffix;
    cols.push_back(Stress("Top of Beam" + s, [&d, combination](int i) {
        return d.m_aServiceStress[i][combination][kServiceTop];
    }));
    cols.push_back(Stress("Bottom of Beam" + s, [&d, combination](int i) {
        return d.m_aServiceStress[i][combination][kServiceBottom];
    }));
    if (deck) {
        cols.push_back(Stress("Top of Deck" + s, [&d, combination](int i) {
            return d.m_aServiceStress[i][combination][kServiceDeckTop];
        }));
    }
}

/// The fibre stresses of one load case.
void LoadCaseColumns(std::vector<ResultColumn>& cols, const CKordelDoc& d, int stressCase,
                     bool deck) {
    cols.push_back(Stress("Top of Beam", [&d, stressCase](int i) {
        return d.m_aLoadCaseStress[i][stressCase][kFibreGirderTop];
    }));
    cols.push_back(Stress("Bottom of Beam", [&d, stressCase](int i) {
        return d.m_aLoadCaseStress[i][stressCase][kFibreGirderBottom];
    }));
    if (deck) {
        cols.push_back(Stress("Top of Deck", [&d, stressCase](int i) {
            return d.m_aLoadCaseStress[i][stressCase][kFibreDeckTop];
        }));
    }
}

/// Totals with positive and negative impact at the top and bottom of the girder.
void HandlingColumns(std::vector<ResultColumn>& cols, const HandlingStrengthArrays& a) {
    // The total-stress slot of each impact direction: the "+Impact" columns read the kImpactDown
    // slot and the "-Impact" columns the kImpactUp slot.
    constexpr int down = HandlingStressSlot(kImpactDown, kHandlingStressTotal);
    constexpr int up = HandlingStressSlot(kImpactUp, kHandlingStressTotal);
    cols.push_back(Stress("+Impact Ft", [&a](int i) { return a.m_adStressTop[i][down]; }));
    cols.push_back(Stress("+Impact Fb", [&a](int i) { return a.m_adStressBottom[i][down]; }));
    cols.push_back(Stress("-Impact Ft", [&a](int i) { return a.m_adStressTop[i][up]; }));
    cols.push_back(Stress("-Impact Fb", [&a](int i) { return a.m_adStressBottom[i][up]; }));
}

ResultColumn Rating(const char* name, const CKordelDoc& d, int row) {
    // The rating arrays are indexed row first and station second, the reverse of the other result
    // arrays read here.
    return Ratio(name, nullptr, [&d, row](int i) { return d.m_aRatingFactor[row][i]; });
}

/// The flexural block of one moment sign.
void FlexureColumns(std::vector<ResultColumn>& cols, const CKordelDoc& d, int sign) {
    // The negative-moment block reads the end-region arrays (their negative composite slot), or,
    // without Strength II, the factored moment envelope; the positive block reads the midspan
    // arrays.
    const bool negative = sign == kFlexureNegative;
    const bool strengthII = d.m_bIncludeStrengthII != 0;
    const std::string s = negative ? "(-M)" : "(+M)";
    if (strengthII) {
        cols.push_back(Moment("Mu StrengthI" + s, [&d, negative](int i) {
            return negative ? d.m_aMuStrengthIEnd[i][kStrengthMomentNegativeComposite]
                            : d.m_aMuStrengthI[i][kStrengthMomentPositive];
        }));
        cols.push_back(Moment("Mu StrengthII" + s, [&d, negative](int i) {
            return negative ? d.m_aMuStrengthIIEnd[i][kStrengthMomentNegativeComposite]
                            : d.m_aMuStrengthII[i][kStrengthMomentPositive];
        }));
    } else {
        cols.push_back(Moment("Mu" + s, [&d, negative](int i) {
            return negative ? d.m_aFactoredMomentEnvelope[i][kStrengthINegative]
                            : d.m_aMuFlexure[i][kStrengthIPositive];
        }));
    }
    cols.push_back(Moment("Mr" + s, [&d, sign](int i) { return d.m_aFlexureMr[i][sign]; }));
    cols.push_back(Moment("Mcr" + s, [&d, sign](int i) { return d.m_aFlexureMcr[i][sign]; }));
    // The last column is phi under LRFD and c/d otherwise; both use the ratio format.
    if (d.DesignCode().IsLrfd()) {
        cols.push_back(
            Ratio("phi" + s, kRatioFormat, [&d, sign](int i) { return d.m_aFlexurePhi[i][sign]; }));
    } else {
        cols.push_back(Ratio("c/d" + s, kRatioFormat,
                             [&d, sign](int i) { return d.m_aFlexureDepthRatio[i][sign]; }));
    }
}

}  // namespace

float PointFraction(int i, int points) {
    return static_cast<float>(i) / static_cast<float>(points);
}

int ResultStation(int i, int points) {
    return static_cast<int>((PointFraction(i, points) + kResultIndexBias) * 100.0f);
}

// Only the first eight result types and the shear and flexure types are offered for every design;
// the rest depend on the deck, the loads given and the checks asked for.
std::vector<std::string> OfferedResultTypes(const CKordelDoc& d) {
    const bool composite = d.m_bCompositeDeck != 0;
    const bool handling = d.m_bCheckStripping != 0 || d.m_bCheckHandling != 0;
    const bool rating = d.m_bIncludeLoadRating != 0;
    // Slot 0 is always true, so the list's first entry is always the Release camber, which
    // OnInitDialog shows first.
    const bool offered[24] = {
        true,
        true,
        true,
        true,
        true,
        true,
        true,
        true,
        composite,
        d.m_dDiaphragmWeight > 0,
        d.m_dOtherNonCompositeLoad > 0,
        d.m_dBarrierLoad > 0,
        d.m_dWearingSurfaceLoad > 0,
        composite,
        composite && d.m_bContinuous != 0,
        !composite,
        d.m_dPedestrianLoad > 0,
        true,
        true,
        composite,
        handling,
        handling,
        rating && d.m_bRatingInventory != 0,
        rating && d.m_bRatingOperating != 0,
    };
    std::vector<std::string> types;
    for (int t = 0; t < 24; ++t)
        if (offered[t]) types.emplace_back(kResultTypeNames[t]);
    return types;
}

// For a text that matches no name the search below ends at t = 24, the switch takes default and
// the empty vector makes FillGrid leave the grid alone.
std::vector<ResultColumn> ResultColumns(const CKordelDoc& d, const std::string& type) {
    const bool composite = d.m_bCompositeDeck != 0;
    const bool continuous = d.m_bContinuous != 0;
    std::vector<ResultColumn> cols;
    // Builds a column reader for one deflection table, capturing the table number by value so each
    // column keeps its own.
    auto deflection = [&d](int table) {
        return [&d, table](int i) { return d.m_adDeflectionResults[table][i]; };
    };
    int t = 0;
    while (t < 24 && !IsType(type, t)) ++t;
    switch (t) {
        case 0:
            cols.push_back(Camber("Prestress", deflection(kDeflPretension)));
            cols.push_back(Camber("Girder", deflection(kDeflGirder)));
            break;
        case 1:
            // Erection camber scales the release prestress and girder deflections by their
            // erection multipliers; the later loads' deflections are shown as stored.
            cols.push_back(Camber("Prestress", [&d](int i) {
                return d.m_adCamberMultiplier[kWPrestressErection] *
                       d.m_adDeflectionResults[kDeflPretension][i];
            }));
            cols.push_back(Camber("Girder", [&d](int i) {
                return d.m_adCamberMultiplier[kWGirderErection] *
                       d.m_adDeflectionResults[kDeflGirder][i];
            }));
            cols.push_back(Camber("Deck", deflection(kDeflDeck)));
            cols.push_back(Camber("Overlay", deflection(kDeflOverlay)));
            cols.push_back(Camber("Diaphs", deflection(kDeflDiaphragms)));
            cols.push_back(Camber("UDL NC", deflection(kDeflOtherNonComposite)));
            cols.push_back(Camber("Barriers", deflection(kDeflBarriers)));
            cols.push_back(Camber("FWS", deflection(kDeflWearingSurface)));
            cols.push_back(Camber("UDL C", deflection(kDeflOtherComposite)));
            break;
        case 2:
            ServiceColumns(cols, d, kServiceRelease, "", false);
            // The Astt column is added only when the release check found tension steel is needed.
            if (d.m_bReleaseTensionSteelRequired) {
                cols.push_back({"Astt", "(in2)", "(mm2)", kSqInToSqMm, nullptr,
                                [&d](int i) { return d.m_adReleaseTensionSteel[i]; }});
            }
            break;
        case 3:
            ServiceColumns(cols, d, kServicePermanent, "", composite);
            break;
        case 4:
        case 5: {
            // Case 4 is ".5(P + Pm) + L", which reads the fatigue combinations; case 5 reads the
            // all-loads ones. A negative-moment set follows only for a continuous girder.
            const bool half = t == 4;
            ServiceColumns(cols, d, half ? kServiceFatiguePositive : kServiceAllLoadsPositive,
                           "(+M)", composite);
            if (continuous) {
                ServiceColumns(cols, d, half ? kServiceFatigueNegative : kServiceAllLoadsNegative,
                               "(-M)", composite);
            }
            break;
        }
        case 6:
            LoadCaseColumns(cols, d, kStressGirder, false);
            break;
        case 7:
            cols.push_back(Stress("Top of Beam", [&d](int i) {
                return d.m_aPrestressStress[i][kPrestressFinalTop];
            }));
            cols.push_back(Stress("Bottom of Beam", [&d](int i) {
                return d.m_aPrestressStress[i][kPrestressFinalBottom];
            }));
            break;
        case 8:
            LoadCaseColumns(cols, d, kStressDeck, false);
            break;
        case 9:
            LoadCaseColumns(cols, d, kStressDiaphragms, false);
            break;
        case 10:
            LoadCaseColumns(cols, d, kStressOtherNonComposite, false);
            break;
        case 11:
            LoadCaseColumns(cols, d, kStressBarriers, composite);
            break;
        case 12:
            LoadCaseColumns(cols, d, kStressWearingSurface, composite);
            break;
        case 13:
            // Veh+ and Veh- always show the deck top; the non-composite Veh type reads the same
            // live-load case without it.
            LoadCaseColumns(cols, d, kStressLiveLoad, true);
            break;
        case 14:
            LoadCaseColumns(cols, d, kStressLiveLoadNegative, true);
            break;
        case 15:
            LoadCaseColumns(cols, d, kStressLiveLoad, false);
            break;
        case 16:
            LoadCaseColumns(cols, d, kStressPedestrian, composite);
            break;
        case 17: {
            const bool strengthII = d.m_bIncludeStrengthII != 0;
            // phi is applied here only to the resistances Vr and Vr max; the demands and Vc and Vs
            // are shown as stored.
            const double phiV = FactorsInUse(d).phiShear;
            cols.push_back(
                Force("Provided Vr", [&d, phiV](int i) { return phiV * d.m_adShearVr[i]; }));
            cols.push_back(
                Force("Max Allow Vr", [&d, phiV](int i) { return phiV * d.m_adShearVrMax[i]; }));
            cols.push_back(Force(strengthII ? "Vu StrengthI" : "Vu",
                                 [&d](int i) { return d.m_adVuStrengthI[i]; }));
            if (strengthII)
                cols.push_back(
                    Force("Vu StrengthII", [&d](int i) { return d.m_adVuStrengthII[i]; }));
            cols.push_back(Force("Vc,adopt", [&d](int i) { return d.m_adShearVc[i]; }));
            cols.push_back(Force("Vs,req", [&d](int i) { return d.m_adShearVs[i]; }));
            cols.push_back(Force("Vs,prov", [&d](int i) { return d.m_adShearVsProvided[i]; }));
            cols.push_back(
                AreaPerLength("Av,adopt", [&d](int i) { return d.m_adShearAvDesign[i]; }));
            cols.push_back(AreaPerLength("Av,prov", [&d](int i) { return d.m_adAvProvided[i]; }));
            break;
        }
        case 18:
            FlexureColumns(cols, d, kFlexurePositive);
            // A continuous girder gets a second flexure block for negative moment after the
            // positive one.
            if (continuous) FlexureColumns(cols, d, kFlexureNegative);
            break;
        case 19: {
            // The resistance required: under LRFD per length of interface (vui Acv / phi, Acv in
            // in2 per foot), under the Standard Specifications the force Vu / phi.
            const auto vnhr = [&d](int i) { return d.m_adInterfaceVnh[i]; };
            cols.push_back(Force("Vu", [&d](int i) { return d.m_adVu[i]; }));
            if (d.DesignCode().IsLrfd()) {
                cols.push_back(Stress("vuh", [&d](int i) { return d.m_adInterfaceVuh[i]; }));
                cols.push_back(ForcePerLength("Vnhr", vnhr));
                cols.push_back(
                    AreaPerLength("Avfc", [&d](int i) { return d.m_adInterfaceAvfc[i]; }));
                cols.push_back(AreaPerLength("Avf", [&d](int i) { return d.m_adInterfaceAvf[i]; }));
                break;
            }
            // The Standard Specifications size ties, not shear friction: the ties of each surface
            // as the long printout gives them (no vuh, Avfc or Avf is computed, and columns of 0
            // would read as an interface that needs no steel).
            cols.push_back(Force("Vnhr", vnhr));
            cols.push_back(
                AreaPerLength("Avh,nr", [&d](int i) { return d.m_adInterfaceAvhNotRough[i]; }));
            cols.push_back(
                AreaPerLength("Avh,r", [&d](int i) { return d.m_adInterfaceAvhRough[i]; }));
            break;
        }
        case 20:
            HandlingColumns(cols, d.m_LiftingArrays);
            break;
        case 21:
            HandlingColumns(cols, d.m_ShippingArrays);
            break;
        case 22:
            cols.push_back(Rating("Tension", d, kRatingInvTension));
            cols.push_back(Rating("Compression", d, kRatingInvCompression));
            // A continuous girder rates flexure at both positive and negative moment; a simple one
            // has a single flexure column from the positive row.
            if (continuous) {
                cols.push_back(Rating("Flexure (+)", d, kRatingInvFlexurePos));
                cols.push_back(Rating("Flexure (-)", d, kRatingInvFlexureNeg));
            } else {
                cols.push_back(Rating("Flexure", d, kRatingInvFlexurePos));
            }
            cols.push_back(Rating("Shear", d, kRatingInvShear));
            break;
        case 23:
            if (continuous) {
                cols.push_back(Rating("Flexure (+)", d, kRatingOprFlexurePos));
                cols.push_back(Rating("Flexure (-)", d, kRatingOprFlexureNeg));
            } else {
                cols.push_back(Rating("Flexure", d, kRatingOprFlexurePos));
            }
            cols.push_back(Rating("Shear", d, kRatingOprShear));
            break;
        default:
            break;
    }
    return cols;
}

const DialogTemplate& CResultsGridDlg::Template() {
    // Built once on first call and kept for the program's life; every dialog shares this template.
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_RESULTS_GRID;
        d.caption = "Results Grid";
        d.size = {504, 329};
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "Result Type:", 7, 9, 41, 8),
            MakeControl(ControlKind::ComboBox, IDC_RESULT_TYPE, "", 7, 19, 134, 104,
                        kStyleComboEdit),
            MakeControl(ControlKind::Label, kIdStatic, "Number of Points:", 147, 9, 60, 8),
            MakeControl(ControlKind::RadioButton, IDC_POINTS_4, "4", 147, 22, 22, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_POINTS_10, "10", 173, 22, 24, 10),
            MakeControl(ControlKind::RadioButton, IDC_POINTS_20, "20", 201, 22, 25, 10),
            MakeControl(ControlKind::RadioButton, IDC_POINTS_100, "100", 230, 22, 28, 10),
            MakeControl(ControlKind::Custom, IDC_RESULTS_GRID, "MFCGridCtrl", 7, 35, 490, 266,
                        kStyleGroup),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 391, 308, 50, 14),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 447, 308, 50, 14),
        };
        return d;
    }();
    return t;
}

// Each radio button passes both its own id, so OnPoints can check it, and its point count.
CResultsGridDlg::CResultsGridDlg(const CKordelDoc& doc) : Dialog(Template()), m_doc(doc) {
    m_commands.On(IDC_POINTS_4, [this] { OnPoints(IDC_POINTS_4, 4); });
    m_commands.On(IDC_POINTS_10, [this] { OnPoints(IDC_POINTS_10, 10); });
    m_commands.On(IDC_POINTS_20, [this] { OnPoints(IDC_POINTS_20, 20); });
    m_commands.On(IDC_POINTS_100, [this] { OnPoints(IDC_POINTS_100, 100); });
    OnNotify(Notification::SelChange, IDC_RESULT_TYPE, [this] { OnSelchangeResultType(); });
}

void CResultsGridDlg::DoDataExchange(DataExchange&) {}

bool CResultsGridDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    m_grid.Attach(CreateControlWindow(IDC_RESULTS_GRID, m_grid), IDC_RESULTS_GRID);
    // Values copied out keep their column names and units.
    m_grid.m_bCopyWithHeadings = true;
    m_nResultType = 0;
    ResetContent(IDC_RESULT_TYPE);
    for (const std::string& type : OfferedResultTypes(m_doc)) AddString(IDC_RESULT_TYPE, type);
    // Selecting entry 0 matches the Camber type shown below, because OfferedResultTypes always
    // offers it first.
    SetCurSel(IDC_RESULT_TYPE, 0);
    m_nPoints = 4;
    CheckRadioButton(IDC_POINTS_4);
    m_strResultType = kCamberType;
    FillGrid(m_strResultType);
    return true;
}

void CResultsGridDlg::OnPoints(int radioId, int points) {
    m_nPoints = points;
    CheckRadioButton(radioId);
    FillGrid(m_strResultType);
}

void CResultsGridDlg::OnSelchangeResultType() {
    const int index = GetCurSel(IDC_RESULT_TYPE);
    // No selection gives a negative index; the grid and the stored type stay as they are.
    if (index < 0) return;
    m_nResultType = index;
    m_strResultType = GetItemString(IDC_RESULT_TYPE, index);
    FillGrid(m_strResultType);
    InvalidateItem();
}

// The columns are built before anything is resized, so a text naming no type returns with the
// previous table still shown.
void CResultsGridDlg::FillGrid(const std::string& type) {
    const std::vector<ResultColumn> cols = ResultColumns(m_doc, type);
    if (cols.empty()) return;
    const bool us = m_doc.m_nUnits == kUnitsUS;
    const char* general = us ? "%7.3f" : "%6.3f";
    // Stored lengths are in feet; under metric units the location column is converted to metres.
    const double lengthFactor = us ? 1.0 : kFtToM;
    const double length = type == kCamberType ? m_doc.m_dGirderLength : m_doc.m_dDesignSpan;

    // Two leading columns (point and location) before the value columns, and one row per point
    // plus the endpoint. With 4 points: 5 data rows, 7 rows in all.
    m_nCols = 2 + static_cast<int>(cols.size());
    m_nRows = m_nPoints + 1 + kGridHeadingRows;
    m_grid.SetColumnCount(m_nCols);
    m_grid.SetRowCount(m_nRows);
    m_grid.SetFixedRowCount(kGridHeadingRows);

    // Each point as a fraction of the length ("0.25L"), then as its distance.
    m_grid.SetCellText(0, 0, "Point");
    // The point column is a fraction of L and has no unit, so its unit cell is blank.
    m_grid.SetCellText(1, 0, "");
    m_grid.SetCellText(0, 1, "Loc");
    m_grid.SetCellText(1, 1, us ? "(ft)" : "(m)");
    for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
        m_grid.SetCellText(0, c + 2, cols[c].name);
        m_grid.SetCellText(1, c + 2, us ? cols[c].usUnit : cols[c].metricUnit);
    }
    // Only the data rows are marked read-only; the heading rows are the grid's fixed rows.
    for (int r = kGridHeadingRows; r < m_nRows; ++r)
        for (int c = 0; c < m_nCols; ++c)
            m_grid.SetCellState(r, c, m_grid.GetCellState(r, c) | kGridCellStateReadOnly);

    for (int i = 0; i <= m_nPoints; ++i) {
        const int row = kGridHeadingRows + i;
        const double fraction = static_cast<double>(PointFraction(i, m_nPoints));
        // Values are fetched by station (0 to 100), not by point index. With 10 points, i = 7
        // gives 0.7 in single precision, which after the bias is station 70; with 4 points, i = 3
        // gives 0.7501 × 100, truncated to station 75.
        const int station = ResultStation(i, m_nPoints);
        // For example, i = 1 of 4 prints "0.25L".
        m_grid.SetCellText(row, 0, Format("%4.2fL", fraction));
        m_grid.SetCellText(
            row, 1, WithoutNegativeZeros(FormatValue(general, fraction * length * lengthFactor)));
        for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
            const ResultColumn& col = cols[c];
            // Stored values are in US units, so the column's metric factor is applied only when
            // the design is metric.
            const double factor = us ? 1.0 : col.metricFactor;
            m_grid.SetCellText(row, c + 2,
                               WithoutNegativeZeros(FormatValue(col.format ? col.format : general,
                                                                col.value(station) * factor)));
        }
    }
    // Every column as wide as its widest heading or value, and the grid's whole width used.
    for (int c = 0; c < m_nCols; ++c) m_grid.AutoSizeColumn(c, kHeadingsAndValues, false);
    m_grid.ExpandColumnsToFit();
}

}  // namespace kordel
