// Load-table generation over the spacings and spans of a request, with the design's inputs
// saved before and put back after.
#include "engine/checks/load_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "document/design_inputs.h"
#include "document/girder_length_fit.h"
#include "document/kordel_doc.h"
#include "document/results_stations.h"
#include "engine/checks/strand_design.h"
#include "engine/core/aashto_stress_limits.h"
#include "platform/host.h"

namespace kordel {
namespace {

/// Every input of the design model, as it stood before a generation.
struct SavedInputs {
    DesignInputs inputs;
    int loadTableStatus[kLoadTableStatusCount] = {};

    explicit SavedInputs(const CKordelDoc& d) : inputs(d) {
        for (int i = 0; i < kLoadTableStatusCount; ++i)
            loadTableStatus[i] = d.m_anLoadTableStatus[i];
    }
    void PutBack(CKordelDoc& d) const {
        inputs.PutBack(d);
        for (int i = 0; i < kLoadTableStatusCount; ++i)
            d.m_anLoadTableStatus[i] = loadTableStatus[i];
    }
    /// The prestressing and reinforcement at the span and girder length they were laid out on,
    /// so that every case fits them from there, as Set as Current Design does, and no case
    /// inherits what an earlier one fitted.
    void PutBackLayout(CKordelDoc& d) const {
        static_cast<PrestressModel&>(d) = inputs;
        d.m_dDesignSpan = inputs.m_dDesignSpan;
        d.m_adSpanLength[1] = inputs.m_adSpanLength[1];
        d.m_dGirderLength = inputs.m_dGirderLength;
        d.m_dReleaseSpan = inputs.m_dReleaseSpan;
        d.m_adSpanGirderLength[1] = inputs.m_adSpanGirderLength[1];
    }
};

// ---- Release strength of a row ------------------------------------------------------------------
//
// A row's f'ci is the least release strength at which its strand pattern passes the release
// checks at every station of the stress tables and the checks the tables were generated with,
// the design analysed at that strength: f'ci sets the release limits, Eci and so the losses.

/// Release strengths are found in steps of 0.001 ksi, the precision the tables show f'ci in
/// ("%5.3f"): the value a row shows is the one its design was analysed with, never one rounded
/// down from it.
constexpr double kFciStepsPerKsi = 1000.0;
/// A bound on the steps, far above any concrete (10^6 ksi): the steps stay ints.
constexpr double kMostFciSteps = 1e9;
/// Trials of the fixed-point search before a row is given up; it settles in a handful.
constexpr int kMaxFciTrials = 40;

double FciOfSteps(int steps) {
    return steps / kFciStepsPerKsi;  // ksi
}

/// Steps of `fci` (ksi) rounded up, within 0 to kMostFciSteps (the bound also for NaN).
int StepsAtLeast(double fci) {
    const double steps = std::ceil(fci * kFciStepsPerKsi);
    if (!(steps < kMostFciSteps)) return static_cast<int>(kMostFciSteps);
    return static_cast<int>(std::max(steps, 0.0));
}

/// Steps of `fci` (ksi) rounded down, within 0 to kMostFciSteps.
int StepsAtMost(double fci) {
    const double steps = std::floor(fci * kFciStepsPerKsi);
    if (!(steps < kMostFciSteps)) return static_cast<int>(kMostFciSteps);
    return static_cast<int>(std::max(steps, 0.0));
}

/// The least f'ci (ksi) at which the release stresses of the analysed design lie within the
/// release limits at every station of the stress tables, both fibres, at the stresses the design
/// has now; +infinity where no strength admits them.
double ReleaseStrengthNeeded(const CKordelDoc& d) {
    double fci = 0.0;  // ksi
    for (const int station : kStressStations) {
        for (const int fibre : {kServiceBottom, kServiceTop}) {
            const double f = d.m_aServiceStress[station][kServiceRelease][fibre];  // ksi
            fci = std::max({fci, ReleaseStrengthForCompression(f, d.m_dReleaseCompressionCoef),
                            ReleaseStrengthForTension(f, d.m_dReleaseTensionCoef, d.m_dLambdaGirder,
                                                      d.m_nReleaseTensionLimit)});
        }
    }
    return fci;
}

/// The release stresses of the analysed design within its allowable release tension and
/// compression at every station of the stress tables, both fibres.
bool ReleaseChecksPass(const CKordelDoc& d) {
    for (const int station : kStressStations) {
        for (const int fibre : {kServiceBottom, kServiceTop}) {
            const double f = d.m_aServiceStress[station][kServiceRelease][fibre];  // ksi
            if (!(d.m_dAllowReleaseTension <= f && f <= d.m_dAllowReleaseCompression)) return false;
        }
    }
    return true;
}

/// Sets the f'ci of the design, whose strand pattern the load-table design has just made and
/// analysed at the design's own f'ci, to the least release strength within the f'ci limits of
/// `request`, in whole steps, at which the design passes the release checks and the request's
/// checks, and leaves it fully analysed at that strength: 0. Otherwise why the row is left out:
/// kLoadTableLeftFciBelowMin when that least strength lies below the lowest (the row needs less
/// than the table asks for), kLoadTableLeftFciAboveMax when no strength up to the highest is
/// found.
int SettleReleaseStrength(CKordelDoc& d, const LoadTableRequest& request) {
    const int lowest = std::max(StepsAtLeast(request.fciMin), 1);
    const auto settledAt = [&](int steps) {
        return steps >= lowest ? 0 : kLoadTableLeftFciBelowMin;
    };
    int top = StepsAtMost(request.fciMax);  // the strongest step that may still pass
    if (lowest > top) return kLoadTableLeftFciAboveMax;
    const int own = StepsAtLeast(d.m_dBeamFci);
    int analysed = 0;  // steps of the f'ci the design was last analysed at; 0: its own f'ci
    const auto analyseAt = [&](int steps) {
        d.m_dBeamFci = FciOfSteps(steps);
        d.RunAnalysis();
        analysed = steps;
    };
    const auto passes = [&] {
        return ReleaseChecksPass(d) && LoadTableChecksPass(d, request.checks);
    };

    // A stronger girder loses less prestress at transfer, so its release stresses, and the
    // strength they need, grow with f'ci, smoothly and far more slowly than f'ci itself: a step
    // that admits the stresses it has is followed by stronger steps that do too, and the least
    // such step is where the need, as a function of the strength analysed, crosses f'ci. Each
    // trial analyses at the crossing of the line through the last two trials (the first through
    // the design's own f'ci), rounded up to a step and kept strictly between the steps known to
    // fail and to pass; the search ends when a step passes and the line puts the step below it
    // short. A tension past the bound of the tension limit admits no strength, and stronger
    // girders have more of it: the search goes on below that step.
    int fail = 0;              // the strongest step known not to admit its release stresses
    int pass = top + 1;        // the weakest step known to admit them; top + 1: none yet
    double f0 = d.m_dBeamFci;  // ksi, the previous trial
    double need0 = ReleaseStrengthNeeded(d);  // ksi, the strength its stresses need
    double crossing = need0;                  // ksi
    for (int trial = 0; pass - fail > 1; ++trial) {
        if (trial == kMaxFciTrials) return kLoadTableLeftFciAboveMax;
        // Past a few trials, or with no estimate, halve the steps left.
        const int middle = fail + (pass - fail) / 2;
        const int next = trial < 4 && std::isfinite(crossing)
                             ? std::clamp(StepsAtLeast(crossing), fail + 1, pass - 1)
                             : std::clamp(middle, fail + 1, pass - 1);
        analyseAt(next);
        const double f1 = FciOfSteps(next);             // ksi
        const double need1 = ReleaseStrengthNeeded(d);  // ksi
        if (!std::isfinite(need1)) {
            top = next - 1;
            pass = std::min(pass, top + 1);
            crossing = std::numeric_limits<double>::quiet_NaN();
            continue;
        }
        crossing = need1;
        if (std::isfinite(need0) && f1 != f0) {
            const double slope = (need1 - need0) / (f1 - f0);
            if (slope > -1.0 && slope < 0.9) crossing = (need1 - slope * f1) / (1.0 - slope);
        }
        f0 = f1;
        need0 = need1;
        if (StepsAtLeast(need1) <= next) {
            pass = next;
            if (StepsAtLeast(crossing) >= next) fail = next - 1;  // the line puts next - 1 short
        } else {
            fail = next;
        }
    }
    // No step within the limits admits the release stresses.
    if (pass > top) return kLoadTableLeftFciAboveMax;
    if (analysed != pass) analyseAt(pass);
    if (passes()) return settledAt(pass);

    // At a lower f'ci than its own the design loses more prestress, which can cost a final check
    // it passed there (and rounding can leave a release limit a hair short): the least strength
    // that passes everything lies above, found by bisection up to the design's own f'ci, which
    // passed the final checks, or else the highest.
    int lo = analysed;
    int hi = lo;
    for (const int candidate : {own, top}) {
        if (candidate <= lo || candidate > top) continue;
        analyseAt(candidate);
        if (passes()) {
            hi = candidate;
            break;
        }
    }
    if (hi == lo) return kLoadTableLeftFciAboveMax;
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        analyseAt(mid);
        if (passes())
            hi = mid;
        else
            lo = mid;
    }
    if (analysed != hi) analyseAt(hi);
    return settledAt(hi);
}

}  // namespace

LoadTableChecks LoadTableChecksOf(const OptionsModel& doc) {
    return {doc.m_anLoadTableModes[kLoadTableModeStress] == 1,
            doc.m_anLoadTableModes[kLoadTableModeStrength] == 1};
}

LoadTableRequest LoadTableRequestOf(const OptionsModel& doc) {
    LoadTableRequest r;
    for (int p = 1; p <= kMaxLoadTableSpacings; ++p) {
        r.spacing[p] = doc.m_adLoadTableSpacing[p];
        r.slab[p] = doc.m_adLoadTableSlab[p];
    }
    r.spanMin = doc.m_dLoadTableSpanMin;
    r.spanMax = doc.m_dLoadTableSpanMax;
    r.spanInc = doc.m_dLoadTableSpanInc;
    r.fciMin = doc.m_dLoadTableFciMin;
    r.fciMax = doc.m_dLoadTableFciMax;
    r.strandsMin = static_cast<int>(doc.m_dLoadTableStrandsMin);
    r.strandsMax = static_cast<int>(doc.m_dLoadTableStrandsMax);
    r.checks = LoadTableChecksOf(doc);
    return r;
}

int LoadTableSpanCount(const LoadTableRequest& request) {
    if (!(request.spanInc > 0.0)) return 0;
    int count = 0;
    for (double L = request.spanMin; L <= request.spanMax && count <= kMaxLoadTableRows;
         L += request.spanInc)
        ++count;
    return count;
}

std::optional<LoadTableSettingsFault> LoadTableSettingsError(const LoadTableRequest& request) {
    using S = LoadTableSetting;
    const auto fault = [](const char* why, S setting) {
        return std::optional<LoadTableSettingsFault>{LoadTableSettingsFault{why, setting}};
    };
    for (double v :
         {request.spanMin, request.spanMax, request.spanInc, request.fciMin, request.fciMax}) {
        if (!std::isfinite(v)) return fault("Enter a number in every field.", S::Numbers);
    }
    for (int p = 1; p <= kMaxLoadTableSpacings; ++p) {
        if (!std::isfinite(request.spacing[p]) || !std::isfinite(request.slab[p]))
            return fault("Enter a number in every field.", S::Numbers);
    }
    if (!request.checks.Any())
        return fault("Tick Stress, Strength or both under Modes to Chk before generating.",
                     S::Checks);
    if (!(request.spanInc > 0.0))
        return fault("The span increment must be greater than zero.", S::SpanInc);
    if (!(request.spanMin > 0.0))
        return fault("The shortest span must be greater than zero.", S::SpanMin);
    if (LoadTableSpanCount(request) > kMaxLoadTableRows)
        return fault(
            "The span range gives more than 100 spans; a load table holds at most 100 rows. "
            "Enter a larger increment or a shorter range.",
            S::SpanInc);
    return std::nullopt;
}

std::string LoadTableRequestError(const CKordelDoc& doc, const LoadTableRequest& request) {
    if (const auto fault = LoadTableSettingsError(request)) return fault->why;
    if (!(doc.m_dReleaseCompressionCoef > 0.0))
        return "The release compression coefficient of the stress limits must be greater than "
               "zero to find the required f'ci.";
    if (!(doc.m_dBridgeWidth > 0.0))
        return "The bridge width must be greater than zero to find the number of girders.";
    return {};
}

int LoadTableGirderCount(double width, double s) {
    return static_cast<int>((width - s) / s + 0.5) + 1;
}

double LoadTableOverhang(double width, double s) {
    return (width - (LoadTableGirderCount(width, s) - 1) * s) / 2.0;
}

void SetLoadTableSpacing(CKordelDoc& d, double s, double slab, bool anyDeck) {
    d.m_dBeamSpacing = s;
    if (anyDeck || d.m_bCompositeDeck != 0) d.m_dDeckWidth = 12.0 * s;  // in
    d.m_nBeams = LoadTableGirderCount(d.m_dBridgeWidth, s);
    d.m_dDeckThickness = slab;
    d.m_dOverhang = LoadTableOverhang(d.m_dBridgeWidth, s);
    d.m_bLoadEffectsDirty = 1;
}

std::vector<LayoutFitNote> SetLoadTableSpan(CKordelDoc& d, double L) {
    const GirderLengthChange change{d.m_dGirderLength, L + 1.0, d.m_dDesignSpan, L};
    d.m_dDesignSpan = d.m_adSpanLength[1] = L;
    d.m_dGirderLength = d.m_dReleaseSpan = d.m_adSpanGirderLength[1] = L + 1.0;
    d.m_bLoadEffectsDirty = 1;
    return FitLayoutToGirderLength(d, change);
}

LoadTableSet GenerateLoadTables(CKordelDoc& doc, const LoadTableRequest& request,
                                const LoadTableProgress& progress) {
    LoadTableSet set;
    if (!LoadTableRequestError(doc, request).empty()) return set;
    set.m_checks = request.checks;
    set.m_limits = {request.fciMin, request.fciMax, request.strandsMin, request.strandsMax};
    const auto saved = std::make_unique<SavedInputs>(doc);
    const double ownFci = doc.m_dBeamFci;  // ksi

    for (int p = 1; p <= kMaxLoadTableSpacings; ++p) {
        const double s = request.spacing[p];  // ft
        if (!(s > 0.0)) continue;
        LoadTable& table = set.m_aTables[++set.m_nTables];
        table.m_dSpacing = s;
        SetLoadTableSpacing(doc, s, request.slab[p]);
        table.m_nGirders = doc.m_nBeams;
        table.m_dSlab = doc.m_dDeckThickness;

        int r = 1;
        bool designing = true;  // false once a span had no strand pattern
        // A span of the range that gets no row, and why.
        const auto leaveOut = [&table](double L, int why) {
            if (table.m_nLeftOut >= kMaxLoadTableRows) return;
            ++table.m_nLeftOut;
            table.m_adLeftOutSpan[table.m_nLeftOut] = L;
            table.m_anLeftOutWhy[table.m_nLeftOut] = why;
        };
        for (double L = request.spanMin; L <= request.spanMax && r <= kMaxLoadTableRows;
             L += request.spanInc) {
            if (!designing) {
                leaveOut(L, kLoadTableLeftNotDesigned);
                continue;
            }
            if (progress) progress(s, L);
            saved->PutBackLayout(doc);
            SetLoadTableSpan(doc, L);
            // Every pattern is designed at the design's own f'ci, as "Set as Current Design"
            // designs it; the row's f'ci is then found for that pattern.
            doc.m_dBeamFci = ownFci;
            if (doc.DesignLoadTableStrands(request.checks) != 1) {
                leaveOut(L, kLoadTableLeftNoPattern);
                designing = false;
                continue;
            }
            const int strands = doc.m_nStrandCount;
            if (strands < request.strandsMin) {
                leaveOut(L, kLoadTableLeftStrandsBelowMin);
                continue;
            }
            if (strands > request.strandsMax) {
                leaveOut(L, kLoadTableLeftStrandsAboveMax);
                continue;
            }
            if (const int why = SettleReleaseStrength(doc, request); why != 0) {
                leaveOut(L, why);
                continue;
            }
            const double* final = doc.m_aServiceStress[kStationMidspan][kServiceAllLoadsPositive];
            table.m_adSpan[r] = L;
            table.m_anStrands[r] = strands;
            table.m_adCamber[r] = doc.m_adDeflectionSummary[kDeflSummaryFinalTotal];
            table.m_adFci[r] = doc.m_dBeamFci;
            table.m_adFbMid[r] = final[kServiceBottom];
            table.m_adFtMid[r] = final[kServiceTop];
            table.m_adMuMid[r] = doc.m_aMuFlexure[kStationMidspan][kStrengthIPositive];
            table.m_adMrMid[r] = doc.m_aFlexureMr[kStationMidspan][kFlexurePositive];
            table.m_anMode[r] = doc.m_anLoadTableStatus[kLoadTableGoverningCheck];
            table.m_anOverReinforced[r] = doc.m_anLoadTableStatus[kLoadTableDepthRatio];
            ++r;
        }
        table.m_dSlabLoad = doc.m_dDeckWeight;
        table.m_dWearingLoad = doc.m_dWearingSurfaceLoad;
        table.m_dBarrierLoad = doc.m_dBarrierLoad;
        table.m_nRows = r - 1;
    }

    saved->PutBack(doc);
    doc.m_bLoadEffectsDirty = 1;
    doc.RunAnalysis();
    return set;
}

void ApplyLoadTableCase(CKordelDoc& doc, double s, double L, double slab, LoadTableChecks checks) {
    const std::vector<LayoutFitNote> notes = SetLoadTableSpan(doc, L);
    SetLoadTableSpacing(doc, s, slab, true);
    // The same strand design, on the same checks, as the table's row, so the design gets the
    // strands it shows.
    doc.DesignLoadTableStrands(checks);
    bool found = false;
    std::string outcome = StrandDesignOutcome(doc, found);
    // The outcome checks everything; say which check alone set the strands.
    if (!checks.Both() && checks.Any())
        outcome += checks.stress
                       ? "\n\nThe strands were designed on the stress checks only, as the load "
                         "tables were."
                       : "\n\nThe strands were designed on the strength check only, as the load "
                         "tables were.";
    // The strand design lays a new pattern whose strands are all bonded, so what became of the
    // old debonding no longer matters.
    for (const LayoutFitNote& note : notes) {
        if (note.input != LayoutInput::Debonding) outcome += "\n\n" + note.text;
    }
    platform::ShowMessage(outcome, platform::MsgButtons::Ok,
                          found ? platform::MsgIcon::Information : platform::MsgIcon::Warning);
    doc.GetStrandCountAndCentroid(doc.m_aEndRows, doc.m_nStrandCount, doc.m_dStrandCgEnd);
    doc.GetStrandCountAndCentroid(doc.m_aDrapeRows, doc.m_nStrandCount, doc.m_dStrandCgMid);
}

}  // namespace kordel
