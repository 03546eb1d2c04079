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
#include "document/kordel_doc.h"
#include "document/main_frame_state.h"
#include "platform/archive.h"
#include "platform/headless_host.h"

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

/// `bytes`, a design file of the present layout, with values written over its fields by
/// `write(doc, fields, bytes)`: `doc` is the design read from it (under a host and a main frame
/// of its own, so that the reading shows nothing), `fields` its layout, whose offsets name where
/// each member stands in `bytes`.
template <class Write>
std::vector<std::uint8_t> WrittenOver(std::vector<std::uint8_t> bytes, Write write) {
    platform::HeadlessHost host;
    platform::ScopedHost hostGuard(host);
    CMainFrameState frame;
    ScopedMainFrame frameGuard(frame);
    auto doc = CKordelDoc::CreateObject();
    platform::Archive ar(bytes);
    doc->Serialize(ar);
    write(*doc, design_file::DescribeLayout(*doc, kDesignFileVersion), bytes);
    return bytes;
}

/// The design file of `doc` in the current layout (or the layout of `version`, from 3.0 on) as its
/// members stand, written value by value as the layout lists them, without the checks a save
/// makes first: a file holding what no save writes (the constructor's design, a value a rule
/// refuses), as a damaged or hand-made file can.
inline std::vector<std::uint8_t> UncheckedDesignFile(const CKordelDoc& doc,
                                                     const char* version = kDesignFileVersion) {
    platform::Archive ar;
    int headers = 0;
    for (const design_file::LayoutField& f : design_file::DescribeLayout(doc, version)) {
        switch (f.type) {
            case design_file::FieldType::Int32:
                ar.WriteInt32(*static_cast<const int*>(f.member));
                break;
            case design_file::FieldType::Byte:
                ar.WriteBool(*static_cast<const int*>(f.member));
                break;
            case design_file::FieldType::Float32:
                ar.WriteFloat32(*static_cast<const float*>(f.member));
                break;
            case design_file::FieldType::Float64:
                ar.WriteFloat64(*static_cast<const double*>(f.member));
                break;
            case design_file::FieldType::String:
                // The signature and the version, then the names of spans without one.
                if (f.member == nullptr) {
                    ar.WriteString(headers == 0   ? kDesignFileSignature
                                   : headers == 1 ? version
                                                  : "");
                    ++headers;
                } else {
                    ar.WriteString(*static_cast<const std::string*>(f.member));
                }
                break;
        }
    }
    return ar.Bytes();
}

}  // namespace kordel::test
