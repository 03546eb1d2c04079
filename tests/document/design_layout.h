// The design file's layout as bytes, for tests that change one value of a saved design in place:
// the width of a field from its encoding, where the field of a member starts, and a value written
// over the bytes there.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "document/design_file.h"

namespace kordel::test {

using design_file::FieldWidth;

/// Bytes of a whole layout.
inline std::size_t LayoutBytes(const std::vector<design_file::LayoutField>& fields) {
    std::size_t total = 0;
    for (const design_file::LayoutField& f : fields) total += FieldWidth(f);
    return total;
}

/// Byte offset of the field that writes `member`.
inline std::size_t OffsetOf(const std::vector<design_file::LayoutField>& fields,
                            const void* member) {
    std::size_t offset = 0;
    for (const design_file::LayoutField& f : fields) {
        if (f.member == member) return offset;
        offset += FieldWidth(f);
    }
    ADD_FAILURE() << "member not in the layout";
    return 0;
}

/// Writes `value` over the bytes at `offset` (the file is little-endian, as is the host).
template <class T>
void Poke(std::vector<std::uint8_t>& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

/// Writes `value` over the bytes at `offset` as a member of its kind holds it: an int32
/// (`integer`), a float (`single`) or a double.
inline void PokeNumber(std::vector<std::uint8_t>& bytes, std::size_t offset, double value,
                       bool integer, bool single) {
    if (integer) {
        Poke(bytes, offset, static_cast<std::int32_t>(value));
    } else if (single) {
        Poke(bytes, offset, static_cast<float>(value));
    } else {
        Poke(bytes, offset, value);
    }
}

}  // namespace kordel::test
