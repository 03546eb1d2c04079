// The seven concrete stress limits of the girder (tension and compression at release; at final
// two tension and three compression limits): each a rule of the design code, whose coefficient
// the code gives, or a coefficient the user specifies. The stress-limit dialog offers the rules
// and the analysis applies them by these functions, so that a rule has one coefficient wherever
// it is read. The coefficient a design stores beside a rule is what the dialog shows; the
// analysis takes the rule's own, for the design's edition, every time it runs.
#pragma once

#include <optional>

#include "document/code_edition.h"
#include "document/model_loads.h"

namespace kordel {

/// The seven limits.
enum StressLimit : int {
    kLimitReleaseTension,
    kLimitReleaseCompression,
    kLimitFinalTensionPermanent,
    kLimitFinalTensionAllLoads,
    kLimitFinalCompressionPermanent,
    kLimitFinalCompressionAllLoads,
    kLimitFinalCompressionHalfPermanentLL,
    kStressLimitCount,
};

/// The "Specify:" code of each limit [StressLimit], its last: the coefficient entered.
inline constexpr int kStressLimitSpecifyCode[kStressLimitCount] = {
    kReleaseTensionSpecified, kCompressionSpecified, kFinalTensionSpecified, kFinalTensionSpecified,
    kCompressionSpecified,    kCompressionSpecified, kCompressionSpecified};

/// What a stored (ksi) tension coefficient of `limit` is multiplied by to be shown for a metric
/// design (MPa); 1 for the compression limits, which are fractions of f'c.
double StressLimitTensionFactor(int limit);

/// The coefficient that fixed rule `code` of `limit` sets, in the units shown (`metric`: MPa for
/// the tension rules), under the design code `designCode`; none for "Specify:" and for codes the
/// limit does not have. A fixed rule has one value in each unit system: the metric one is the
/// rule as written for MPa, not the US one converted.
std::optional<double> StressLimitRuleCoefficient(int limit, int code, bool metric,
                                                 CodeEdition designCode);

/// Whether the coefficient stored for `limit` is the one the limit takes under `code`: a
/// coefficient specified, or one a file kept with no rule chosen (code 0). Under a rule of the
/// design code the rule's coefficient stands in for it, and the stored one is read by nothing.
bool StressLimitCoefficientEntered(int limit, int code);

/// The rule code and the stored coefficient of `limit` of a design.
int StressLimitCode(const LoadsModel& loads, int limit);
int& StressLimitCode(LoadsModel& loads, int limit);
const double& StoredStressLimitCoefficient(const LoadsModel& loads, int limit);
double& StoredStressLimitCoefficient(LoadsModel& loads, int limit);

/// The coefficient that `limit` of a design takes under the design code `designCode`, in the
/// units the design holds (a tension coefficient of sqrt(f'c) in ksi): the stored one where it
/// is entered (StressLimitCoefficientEntered), else the rule's, as the dialog sets it.
double StressLimitCoefficient(const LoadsModel& loads, int limit, CodeEdition designCode);

}  // namespace kordel
