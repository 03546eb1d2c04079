// The design code of a design: the design code (AASHTO LRFD or the Standard Specifications) and
// the edition picked from the edition list, as the design stores them (m_nSpecification,
// m_nSpecEdition), with the questions the provisions ask of them. Every test of an edition goes
// through CodeEdition; the stored ints never change.
#pragma once

#include "document/model_limits.h"

namespace kordel {

/// The editions of the edition list, by their stored position ("Standard Specs", "LRFD 5th", ...).
enum class Edition : int {
    StandardSpecs = 0,
    Lrfd5th = 1,
    Lrfd6th = 2,
    Lrfd6th2013 = 3,  ///< "LRFD 6th w/ 2013 Interims"
    Lrfd7th = 4,
};

/// m_nSpecEdition: the stored positions of the named editions, for assignments and ranges.
inline constexpr int kEditionStandardSpecs = static_cast<int>(Edition::StandardSpecs);
inline constexpr int kEditionLrfd5th = static_cast<int>(Edition::Lrfd5th);
inline constexpr int kEditionLrfd6th = static_cast<int>(Edition::Lrfd6th);
inline constexpr int kEditionLrfd6th2013 = static_cast<int>(Edition::Lrfd6th2013);
inline constexpr int kEditionLrfd7th = static_cast<int>(Edition::Lrfd7th);
inline constexpr int kEditionCount = 5;
/// m_nSpecEdition: a position of the edition list.
inline constexpr ChoiceCodes kEditionCodes = ChoiceCodes::From(0, kEditionCount - 1);

/// A design's code and edition. The stored code decides LRFD or Standard Specifications
/// (every code other than kSpecLrfd is the Standard Specifications); the edition is the position
/// in the edition list. Project Settings keeps the two together ("Standard Specs" with the
/// Standard Specifications, every other edition with LRFD); a design file stores both.
class CodeEdition {
  public:
    /// The stored pair: `code` an m_nSpecification, `edition` an m_nSpecEdition.
    constexpr CodeEdition(int code, int edition) : m_nSpecification(code), m_nEdition(edition) {}

    /// The edition alone with the design code Project Settings gives it: "Standard Specs" the
    /// Standard Specifications, every other edition LRFD.
    static constexpr CodeEdition OfEdition(int edition) {
        return CodeEdition(edition == kEditionStandardSpecs ? kSpecStandard : kSpecLrfd, edition);
    }
    static constexpr CodeEdition OfEdition(Edition edition) {
        return OfEdition(static_cast<int>(edition));
    }

    /// AASHTO LRFD, or the Standard Specifications.
    constexpr bool IsLrfd() const { return kordel::IsLrfd(m_nSpecification); }
    constexpr bool IsStandard() const { return !IsLrfd(); }

    /// The edition list's entry is `edition`.
    constexpr bool Is(Edition edition) const { return m_nEdition == static_cast<int>(edition); }
    /// An edition of the list at or after `edition`.
    constexpr bool AtLeast(Edition edition) const {
        return m_nEdition >= static_cast<int>(edition) && m_nEdition < kEditionCount;
    }
    /// An edition of the list before `edition` ("Standard Specs" comes first).
    constexpr bool Before(Edition edition) const {
        return m_nEdition >= kEditionStandardSpecs && m_nEdition < static_cast<int>(edition);
    }
    /// The position names an edition of the list.
    constexpr bool IsKnown() const {
        return m_nEdition >= kEditionStandardSpecs && m_nEdition < kEditionCount;
    }

    /// The stored values, for the lists and files that hold them.
    constexpr int Specification() const { return m_nSpecification; }
    constexpr int Index() const { return m_nEdition; }

  private:
    int m_nSpecification;  ///< m_nSpecification: kSpecLrfd, else the Standard Specifications
    int m_nEdition;        ///< m_nSpecEdition: position in the edition list
};

}  // namespace kordel
