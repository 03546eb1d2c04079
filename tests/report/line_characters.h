// The characters of a report line, as the tests that read numbers and words out of the lines
// class them.
#pragma once

#include <cctype>

namespace kordel::test {

inline bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// A letter, a digit or an underscore: a character that goes on a word.
inline bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace kordel::test
