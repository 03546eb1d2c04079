// Reads a refusal of a value held back into what it prints: the value after " is " and the range
// after ": enter", as numbers. A test of a refusal asks of it what a user reading it would: that
// the value printed lies outside the range printed beside it, so that the refusal shows why.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/number_range.h"

namespace kordel::test {

/// What a refusal ("Design span is 1000.001 ft: enter a number greater than 0 and at most 1000
/// ft.") prints.
struct PrintedRefusal {
    std::string name;   ///< "Design span"
    std::string value;  ///< "1000.001 ft", "not a number", "infinite"
    platform::NumberRange range;
    bool whole = false;  ///< "a whole number"
    /// The choices of a code from a table ("a size of the bar table: 3 to 11 or 14"); empty:
    /// any value of the range.
    std::vector<int> choices;

    /// Whether the value printed is outside the range printed (no number is outside every range).
    bool ValueOutsideRange() const {
        if (value == "not a number" || value == "infinite" || value == "negative and infinite")
            return true;
        char* end = nullptr;
        const double v = std::strtod(value.c_str(), &end);
        if (end == value.c_str()) return false;  // no number where one is printed
        if (!choices.empty()) return std::find(choices.begin(), choices.end(), v) == choices.end();
        return !range.Holds(v) || (whole && v != std::floor(v));
    }
};

/// `refusal` read back, or nullopt when it is not of the form "<name> is <value>: enter a
/// [whole ]number <range> [unit]."
inline std::optional<PrintedRefusal> ReadRefusal(const std::string& refusal) {
    const std::size_t enter = refusal.find(": enter ");
    if (enter == std::string::npos) return std::nullopt;
    const std::size_t is = refusal.rfind(" is ", enter);
    if (is == std::string::npos) return std::nullopt;
    PrintedRefusal p;
    p.name = refusal.substr(0, is);
    p.value = refusal.substr(is + 4, enter - is - 4);
    std::string rest = refusal.substr(enter + 8);
    // A choice from a table: "<what the choices are>: 3 to 11 or 14."
    if (const std::size_t list = rest.find(": "); list != std::string::npos) {
        std::string choices = rest.substr(list + 2);
        for (const char* words : {" to ", " or ", ", "}) {
            for (std::size_t at; (at = choices.find(words)) != std::string::npos;)
                choices.replace(at, std::string(words).size(),
                                std::string(words) == " to " ? "-" : " ");
        }
        std::istringstream runs(choices);
        for (std::string run; runs >> run;) {
            const int first = std::atoi(run.c_str());
            const std::size_t dash = run.find('-', 1);
            const int last = dash == std::string::npos ? first : std::atoi(run.c_str() + dash + 1);
            for (int c = first; c <= last; ++c) p.choices.push_back(c);
        }
        if (p.choices.empty()) return std::nullopt;
        p.whole = true;
        p.range = platform::Between(p.choices.front(), p.choices.back());
        return p;
    }
    for (const char* what :
         {"a whole number ", "a number ", "a plain number (digits with at most one point) ",
          "a plain number (digits with at most one point, and a leading minus for a value below "
          "0) "}) {
        if (rest.starts_with(what)) {
            p.whole = std::string(what) == "a whole number ";
            rest = rest.substr(std::string(what).size());
            break;
        }
    }
    // "between A and B", "greater than A and at most B", "at least A and less than B", ...
    const auto number = [&rest](const char* words) -> std::optional<double> {
        if (!rest.starts_with(words)) return std::nullopt;
        const char* start = rest.c_str() + std::string(words).size();
        char* end = nullptr;
        const double v = std::strtod(start, &end);
        if (end == start) return std::nullopt;
        rest = end;
        return v;
    };
    std::optional<double> lo;
    if ((lo = number("between "))) {
        p.range.minOpen = false;
    } else if ((lo = number("greater than "))) {
        p.range.minOpen = true;
    } else if ((lo = number("at least "))) {
        p.range.minOpen = false;
    } else {
        return std::nullopt;
    }
    std::optional<double> hi;
    if ((hi = number(" and at most ")) || (hi = number(" and "))) {
        p.range.maxOpen = false;
    } else if ((hi = number(" and less than "))) {
        p.range.maxOpen = true;
    } else {
        return std::nullopt;
    }
    p.range.min = *lo;
    p.range.max = *hi;
    return p;
}

}  // namespace kordel::test
