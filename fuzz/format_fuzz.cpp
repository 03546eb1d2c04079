// Formats one conversion built from the input (conversion, flags, width and precision, given
// or taken from '*' arguments, the value's bits, literal text around it) through Format,
// AppendFormat and the C library's snprintf; any difference aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text_format.h"

namespace {

// The format is built from the input on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
template <typename... Args>
void Check(const std::string& format, Args... args) {
    // Measuring with a null buffer and size 0 gives the full length snprintf would write; a result
    // of 0 or below leaves the expected text empty.
    const int n = std::snprintf(nullptr, 0, format.c_str(), args...);
    std::string expected;
    if (n > 0) {
        // One byte more than the length, for the terminating NUL that snprintf always writes.
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::snprintf(buffer.data(), buffer.size(), format.c_str(), args...);
        expected.assign(buffer.data(), static_cast<size_t>(n));
    }
    const std::string actual = kordel::Format(format.c_str(), args...);
    // A leading "x" shows whether AppendFormat adds to the string or replaces what it held.
    std::string appended = "x";
    kordel::AppendFormat(appended, format.c_str(), args...);
    if (actual != expected || appended != "x" + expected) {
        std::fprintf(stderr, "format \"%s\"\nprintf: \"%s\"\nFormat: \"%s\"\n", format.c_str(),
                     expected.c_str(), actual.c_str());
        std::abort();
    }
}
#pragma GCC diagnostic pop

// Passes the '*' arguments the format asks for, then the value.
template <typename T>
void CheckWithStars(const std::string& format, bool starWidth, bool starPrecision, int width,
                    int precision, T value) {
    if (starWidth && starPrecision) {
        Check(format, width, precision, value);
    } else if (starWidth) {
        Check(format, width, value);
    } else if (starPrecision) {
        Check(format, precision, value);
    } else {
        Check(format, value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first 13 bytes are fixed fields: conversion, flags, width, precision, field mode and
    // eight bytes of value bits.
    if (size < 13) return 0;
    static const char* const kConversions[] = {"d",   "i",  "u",   "x",  "X", "o", "ld",
                                               "lld", "hd", "hhu", "zu", "f", "F", "e",
                                               "E",   "g",  "G",   "lf", "s", "c", "%"};
    constexpr size_t kConversionCount = sizeof kConversions / sizeof kConversions[0];
    // The byte is taken modulo the 21 conversions, so 25 selects index 4, "X".
    const char* conversion = kConversions[data[0] % kConversionCount];
    const std::uint8_t flags = data[1];
    const auto widthByte = static_cast<std::int8_t>(data[2]);
    const auto precisionByte = static_cast<std::int8_t>(data[3]);
    const std::uint8_t fieldMode = data[4];
    std::uint64_t bits = 0;
    std::memcpy(&bits, data + 5, sizeof bits);
    // Literal text: the rest, without '%' and NUL; also the text of "%s".
    std::string text;
    // Bytes from 13 on become literal text; dropping '%' keeps the text from adding conversions,
    // and dropping NUL keeps c_str from cutting it short.
    for (size_t i = 13; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c != '%' && c != '\0') text += c;
    }

    // The first half of the text precedes the conversion and the second half follows it: with text
    // "abcd", "ab" comes before and "cd" after.
    std::string format = text.substr(0, text.size() / 2) + "%";
    if (flags & 1) format += '-';
    if (flags & 2) format += '+';
    if (flags & 4) format += ' ';
    if (flags & 8) format += '0';
    if (flags & 16) format += '#';
    // Bits 0-1 choose the width: 1 is '*', 2 is a written number, 0 and 3 give none.
    const bool starWidth = (fieldMode & 3) == 1;
    // Bits 2-3 choose the precision: 4 is ".*", 8 is a written number, 12 a bare '.', which printf
    // reads as precision 0.
    const bool starPrecision = (fieldMode & 12) == 4;
    if (starWidth) {
        format += '*';
    } else if ((fieldMode & 3) == 2) {
        // The signed byte is widened to int before negation, so -128 is written as 128.
        format += std::to_string(widthByte < 0 ? -widthByte : widthByte);
    }
    if (starPrecision) {
        format += ".*";
    } else if ((fieldMode & 12) == 8) {
        format += '.' + std::to_string(precisionByte < 0 ? -precisionByte : precisionByte);
    } else if ((fieldMode & 12) == 12) {
        format += '.';
    }
    format += conversion;
    format += text.substr(text.size() / 2);

    // A '*' width runs from -512 to 508; a negative one left-justifies as the '-' flag does.
    const int width = widthByte * 4;  // negative widths mean '-'
    const int precision = precisionByte;
    const std::string c = conversion;
    if (c == "%") {
        // "%%" takes no argument, so flags, width and precision are dropped and only the text
        // around it is checked.
        Check(text.substr(0, text.size() / 2) + "%%" + text.substr(text.size() / 2));
    } else if (c == "d" || c == "i" || c == "hd" || c == "c") {
        // "hd" and "c" get an int because variadic arguments are promoted; each routine converts
        // it back itself.
        CheckWithStars(format, starWidth, starPrecision, width, precision, static_cast<int>(bits));
    } else if (c == "u" || c == "x" || c == "X" || c == "o" || c == "hhu") {
        CheckWithStars(format, starWidth, starPrecision, width, precision,
                       static_cast<unsigned>(bits));
    } else if (c == "ld") {
        CheckWithStars(format, starWidth, starPrecision, width, precision, static_cast<long>(bits));
    } else if (c == "lld") {
        CheckWithStars(format, starWidth, starPrecision, width, precision,
                       static_cast<long long>(bits));
    } else if (c == "zu") {
        CheckWithStars(format, starWidth, starPrecision, width, precision,
                       static_cast<size_t>(bits));
    } else if (c == "s") {
        // "%s" prints the whole literal text, the same text split around the conversion.
        CheckWithStars(format, starWidth, starPrecision, width, precision, text.c_str());
    } else {
        double value = 0;
        // The eight value bytes are read as a double, so NaN, infinities and subnormals all reach
        // the floating conversions.
        std::memcpy(&value, &bits, sizeof value);
        CheckWithStars(format, starWidth, starPrecision, width, precision, value);
    }
    return 0;
}
