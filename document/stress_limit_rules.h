// The seven concrete stress limits of the girder (tension and compression at release; at final
// two tension and three compression limits): each a rule of the design code, whose coefficient
// and bound the code gives, or a coefficient the user specifies. The stress-limit dialog offers
// the rules and the analysis applies them by these functions, so that a rule has one coefficient
// and one bound wherever it is read. The coefficient a design stores beside a rule is what the
// dialog last showed; the analysis and the dialog take the rule's own, for the design's edition
// and for how the girder is stressed, every time.
#pragma once

#include <optional>

#include "document/code_edition.h"
#include "document/model_loads.h"
#include "document/model_prestress.h"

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

/// How the girder is stressed at the stage a temporary limit (before losses) is read for. A
/// girder whose tendons are stressed takes its first stresses at post-tensioning
/// (FirstStressedAtPostTensioning), a post-tensioned member then; its segments, handled before
/// the tendons are stressed, and every other girder are pretensioned members.
enum class Stressing { Pretensioned, PostTensioned };

/// How `p` is stressed at its first stresses, those of the release (or post-tensioning) table.
inline Stressing FirstStressingOf(const PrestressModel& p) {
    return FirstStressedAtPostTensioning(p) ? Stressing::PostTensioned : Stressing::Pretensioned;
}

/// What a stored (ksi) tension coefficient of `limit` is multiplied by to be shown for a metric
/// design (MPa); 1 for the compression limits, which are fractions of f'c.
double StressLimitTensionFactor(int limit);

/// The coefficient that fixed rule `code` of `limit` sets, in the units shown (`metric`: MPa for
/// the tension rules), under the design code `designCode`, for a girder stressed as `stressing`
/// at the stage the limit is read for (the release compression of a post-tensioned member under
/// the Standard Specifications); none for "Specify:" and for codes the limit does not have. A
/// fixed rule has one value in each unit system: the metric one is the rule as written for MPa,
/// not the US one converted.
std::optional<double> StressLimitRuleCoefficient(int limit, int code, bool metric,
                                                 CodeEdition designCode, Stressing stressing);

/// The most tension (ksi, positive) tension limit `limit` allows under `code` and `designCode`,
/// where the code bounds it; none where it is not bounded (a compression limit, and a tension
/// rule of an edition whose table sets no bound). Release: the 0.0948 sqrt(f'ci) rule, at most
/// 0.2 ksi, in every edition and the Standard Specifications ("200 psi or 3 sqrt(f'ci)"). Final,
/// the LRFD 7th edition only: the severe-corrosion rule 0.0948 lambda sqrt(f'c) at most 0.3 ksi,
/// the moderate one 0.19 lambda sqrt(f'c) at most 0.6 ksi, and a coefficient entered at most the
/// 0.6 ksi no row of the table passes; the earlier editions and the Standard Specifications
/// (Art. 9.15.2.2: 6 and 3 sqrt(f'c) psi) bound no final tension.
std::optional<double> StressLimitTensionBound(int limit, int code, CodeEdition designCode);

/// Whether the coefficient stored for `limit` is the one the limit takes under `code`: a
/// coefficient specified, or one a file kept with no rule chosen (code 0). Under a rule of the
/// design code the rule's coefficient stands in for it, and the stored one is read by nothing.
bool StressLimitCoefficientEntered(int limit, int code);

/// The rule code and the stored coefficient of `limit` of a design.
int StressLimitCode(const LoadsModel& loads, int limit);
int& StressLimitCode(LoadsModel& loads, int limit);
const double& StoredStressLimitCoefficient(const LoadsModel& loads, int limit);
double& StoredStressLimitCoefficient(LoadsModel& loads, int limit);

/// The coefficient that `limit` of a design takes under the design code `designCode`, for a girder
/// stressed as `stressing` at the stage it is read for, in the units the design holds (a tension
/// coefficient of sqrt(f'c) in ksi): the stored one where it is entered
/// (StressLimitCoefficientEntered), else the rule's, as the dialog sets it.
double StressLimitCoefficient(const LoadsModel& loads, int limit, CodeEdition designCode,
                              Stressing stressing);

/// The bound of tension limit `limit` of a design (StressLimitTensionBound of its rule).
std::optional<double> StressLimitTensionBound(const LoadsModel& loads, int limit,
                                              CodeEdition designCode);

}  // namespace kordel
