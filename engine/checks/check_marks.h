// The checks a report marks as failing: a value followed by "*" or "#", or the word "NG".
// A design routine compares the marks of the design before and after a change, so that a check
// the change breaks is named to the user even where the routine's own model did not look at it.
#pragma once

#include <string>
#include <vector>

namespace kordel {

/// One failing mark of a report.
struct MarkedCheck {
    /// Identifies the mark across two reports of the same design whatever the values: the
    /// block heading, the line's label and its occurrence in the block, and the place of the
    /// marked value among the line's numbers.
    std::string key;
    /// What the user reads: "<block heading>: <line label> <marked value>", and "at <location>"
    /// where the block has a "Location:" line.
    std::string name;
};

/// Every failing mark of `lines` (a text report or a girder summary), in the order of the lines.
std::vector<MarkedCheck> MarkedChecks(const std::vector<std::string>& lines);

/// The names of the marks of `after` whose key `before` does not have, each name once.
std::vector<std::string> NewlyMarked(const std::vector<MarkedCheck>& before,
                                     const std::vector<MarkedCheck>& after);

}  // namespace kordel
