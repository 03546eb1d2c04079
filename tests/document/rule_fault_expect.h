// What a test of a rule between fields asks of its answer: no fault, or a fault of the field to
// mend.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "document/agreement_rules.h"

namespace kordel::test {

/// `fault` is none when `field` is -1, else a fault of that field; `what` names the case.
inline void ExpectFault(const std::optional<RuleFault>& fault, int field, const std::string& what) {
    if (field < 0) {
        EXPECT_FALSE(fault) << what << ": " << fault->reason;
    } else if (!fault) {
        ADD_FAILURE() << what << ": accepted";
    } else {
        EXPECT_EQ(fault->field, field) << what << ": " << fault->reason;
    }
}

}  // namespace kordel::test
