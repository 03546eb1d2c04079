#include "document/stress_limit_rules.h"

#include "document/unit_conversions.h"

namespace kordel {
namespace {

/// The coefficient of a fixed rule in each unit system.
struct Rule {
    double us;
    double metric;
};

// AASHTO LRFD 6th ed. Table 5.9.4.1.2-1 (release tension 0.0948 sqrt(f'ci) <= 0.2 ksi, or 0.24
// sqrt(f'ci) with bonded reinforcement; in MPa 0.25 and 0.63), Art. 5.9.4.1.1 (release
// compression 0.60 f'ci of pretensioned and post-tensioned members alike, as in the 5th
// edition; LRFD 7th ed. 0.65 f'ci, alike again), Table 5.9.4.2.2-1 (final tension 0.0948 and
// 0.19 sqrt(f'c); in MPa 0.25 and 0.50), Table 5.9.4.2.1-1 (final compression 0.45, 0.60 and
// 0.40 f'c); AASHTO Standard Specifications 17th ed. Art. 9.15.2.1 (release compression 0.60
// f'ci pretensioned, 0.55 f'ci post-tensioned), Art. 9.15.2.2 (0.40 f'c permanent).
constexpr Rule kReleaseTension[] = {{-0.0948, -0.25}, {-0.24, -0.63}};
constexpr Rule kFinalTension[] = {{0, 0}, {-0.0948, -0.25}, {-0.19, -0.5}};

// AASHTO LRFD 6th ed. Table 5.9.4.1.2-1 (0.0948 lambda sqrt(f'ci) <= 0.2 ksi); AASHTO Standard
// Specifications 17th ed. Art. 9.15.2.1 (200 psi or 3 sqrt(f'ci)), ksi.
constexpr double kReleaseTensionBound = 0.2;
// AASHTO LRFD 7th ed. Table 5.9.4.2.2-1: 0.0948 lambda sqrt(f'c) <= 0.3 ksi (severe corrosive
// conditions), 0.19 lambda sqrt(f'c) <= 0.6 ksi (not worse than moderate), ksi. The 5th and
// 6th editions' table bounds neither.
constexpr double kSevereFinalTensionBound = 0.3;
constexpr double kFinalTensionBound = 0.6;

/// The members that hold each limit's code and coefficient [StressLimit].
struct LimitMembers {
    int LoadsModel::*code;
    double LoadsModel::*coefficient;
};
constexpr LimitMembers kLimitMembers[kStressLimitCount] = {
    {&LoadsModel::m_nReleaseTensionLimit, &LoadsModel::m_dReleaseTensionCoef},
    {&LoadsModel::m_nReleaseCompressionLimit, &LoadsModel::m_dReleaseCompressionCoef},
    {&LoadsModel::m_nFinalTensionLimitPermanent, &LoadsModel::m_dFinalTensionCoefPermanent},
    {&LoadsModel::m_nFinalTensionLimitAllLoads, &LoadsModel::m_dFinalTensionCoefAllLoads},
    {&LoadsModel::m_nFinalCompressionLimitPermanent, &LoadsModel::m_dFinalCompressionCoefPermanent},
    {&LoadsModel::m_nFinalCompressionLimitAllLoads, &LoadsModel::m_dFinalCompressionCoefAllLoads},
    {&LoadsModel::m_nFinalCompressionLimitHalfPermanentLL,
     &LoadsModel::m_dFinalCompressionCoefHalfPermanentLL},
};

}  // namespace

double StressLimitTensionFactor(int limit) {
    switch (limit) {
        case kLimitReleaseTension:
            return kReleaseTensionKsiToMpa;
        case kLimitFinalTensionPermanent:
        case kLimitFinalTensionAllLoads:
            return kFinalTensionKsiToMpa;
        default:
            return 1.0;
    }
}

std::optional<double> StressLimitRuleCoefficient(int limit, int code, bool metric,
                                                 CodeEdition designCode, Stressing stressing) {
    if (limit < 0 || limit >= kStressLimitCount || code < kLimitFirstCode ||
        code >= kStressLimitSpecifyCode[limit])
        return std::nullopt;
    const auto pick = [metric](const Rule& r) { return metric ? r.metric : r.us; };
    switch (limit) {
        case kLimitReleaseTension:
            return pick(kReleaseTension[code - kLimitFirstCode]);
        case kLimitReleaseCompression:
            if (designCode.IsStandard() && stressing == Stressing::PostTensioned) return 0.55;
            return designCode.Is(Edition::Lrfd7th) ? 0.65 : 0.6;
        case kLimitFinalTensionPermanent:
        case kLimitFinalTensionAllLoads:
            return pick(kFinalTension[code - kLimitFirstCode]);
        case kLimitFinalCompressionPermanent:
            return designCode.IsLrfd() ? 0.45 : 0.40;
        case kLimitFinalCompressionAllLoads:
            return 0.6;
        default:
            return 0.4;
    }
}

std::optional<double> StressLimitTensionBound(int limit, int code, CodeEdition designCode) {
    switch (limit) {
        case kLimitReleaseTension:
            if (code == kReleaseTensionCapped) return kReleaseTensionBound;
            return std::nullopt;
        case kLimitFinalTensionPermanent:
        case kLimitFinalTensionAllLoads:
            if (!designCode.Is(Edition::Lrfd7th)) return std::nullopt;
            if (code == kFinalTensionSevereCorrosion) return kSevereFinalTensionBound;
            return kFinalTensionBound;
        default:
            return std::nullopt;
    }
}

bool StressLimitCoefficientEntered(int limit, int code) {
    return code < kLimitFirstCode || code >= kStressLimitSpecifyCode[limit];
}

int& StressLimitCode(LoadsModel& loads, int limit) {
    return loads.*kLimitMembers[limit].code;
}

int StressLimitCode(const LoadsModel& loads, int limit) {
    return loads.*kLimitMembers[limit].code;
}

double& StoredStressLimitCoefficient(LoadsModel& loads, int limit) {
    return loads.*kLimitMembers[limit].coefficient;
}

const double& StoredStressLimitCoefficient(const LoadsModel& loads, int limit) {
    return loads.*kLimitMembers[limit].coefficient;
}

double StressLimitCoefficient(const LoadsModel& loads, int limit, CodeEdition designCode,
                              Stressing stressing) {
    const int code = StressLimitCode(loads, limit);
    // The dialog stores a rule's US coefficient whatever the units it was chosen in.
    const std::optional<double> rule =
        StressLimitRuleCoefficient(limit, code, false, designCode, stressing);
    return rule ? *rule : StoredStressLimitCoefficient(loads, limit);
}

std::optional<double> StressLimitTensionBound(const LoadsModel& loads, int limit,
                                              CodeEdition designCode) {
    return StressLimitTensionBound(limit, StressLimitCode(loads, limit), designCode);
}

}  // namespace kordel
