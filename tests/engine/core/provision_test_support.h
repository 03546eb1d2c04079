// Shared by the tests of the provision functions, which run with no document.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "document/code_edition.h"

namespace kordel::test {

/// A design code of each kind, for the provisions that ask only whether it is LRFD.
inline constexpr CodeEdition kLrfd = CodeEdition::OfEdition(Edition::Lrfd6th);
inline constexpr CodeEdition kStandard = CodeEdition::OfEdition(Edition::StandardSpecs);

/// Expects a value within `tolerance` of `expected`.
inline void ExpectValue(std::optional<double> actual, double expected, double tolerance,
                        const char* what) {
    ASSERT_TRUE(actual.has_value()) << what << ": no value, expected " << expected;
    EXPECT_NEAR(*actual, expected, tolerance)
        << what << ": actual " << *actual << ", expected " << expected;
}

}  // namespace kordel::test
