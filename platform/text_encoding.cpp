/*
 * Converts text between Windows-1252 and UTF-8 and quotes file text for messages. The 32-entry
 * table of codes 0x80 to 0x9F serves all three directions: Cp1252ToUtf8 indexes it, ToCp1252
 * searches it, and EscapedText uses it to spot the undefined codes. Cp1252ToUtf8 copies whole
 * ASCII runs found by AsciiRunEnd and encodes each other byte with AppendUtf8. Utf8ToCp1252
 * decodes each sequence by its lead byte and maps the code point back with ToCp1252.
 */
#include "platform/text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// Windows-1252 codes 0x80 to 0x9F as Unicode code points (undefined codes keep their value).
const std::uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Writes one to three bytes, enough for every code point this file passes in: bytes below 0x100
// and table entries, all below 0x10000. Example: 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ToCp1252(std::uint32_t cp) {
    // Code points 0xA0 to 0xFF are the same byte in Windows-1252. C1 controls that are not table
    // entries, such as 0x80, fall through and become '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        // A linear search of 32 entries maps, for example, 0x2122 back to 0x99. Because the
        // undefined codes hold their own value, they round-trip.
        if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

/// The end of the run of ASCII bytes (below 0x80, the same in both encodings) of `text` from
/// `from`, looked at eight bytes at a time: a report is nearly all ASCII.
std::size_t AsciiRunEnd(const std::string& text, std::size_t from) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t i = from;
    // Whole words stop at the first word with any high bit set; the byte loop then finds the exact
    // byte. memcpy keeps the reads free of alignment rules.
    for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((word & kHighBits) != 0) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}

}  // namespace

std::string Cp1252ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = AsciiRunEnd(text, i);
        out.append(text, i, end - i);
        if (end == text.size()) break;
        const auto c = static_cast<unsigned char>(text[end]);
        // end points at a byte of 0x80 or more. Below 0xA0 it goes through the table; above that
        // its Latin-1 value is its code point, so 0xE9 becomes C3 A9.
        AppendUtf8(out, c < 0xA0 ? kHighControls[c - 0x80] : c);
        i = end + 1;
    }
    return out;
}

std::string Utf8ToCp1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = 0;
        size_t extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out += '?';
            ++i;
            continue;
        }
        bool valid = true;
        for (size_t k = 1; k <= extra; ++k) {
            // A sequence cut short by the end of the text is malformed.
            if (i + k >= text.size()) {
                valid = false;
                break;
            }
            auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!valid) {
            out += '?';
            // Only the lead byte is consumed. Each stray continuation byte after it then fails the
            // lead-byte tests and becomes its own '?'.
            ++i;
            continue;
        }
        // A four-byte sequence decodes above 0xFFFF, matches no table entry, and so becomes '?'.
        out += ToCp1252(cp);
        i += extra + 1;
    }
    return out;
}

std::string EscapedText(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(std::min(text.size(), kMaxShownFileTextChars) + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The limit counts input bytes, not output characters. "..." is added only when bytes
        // remain past the limit.
        if (i == kMaxShownFileTextChars) {
            shown += "...";
            break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\\':
                shown += "\\\\";
                // This continue moves to the next byte, not out of the switch.
                continue;
            case '\n':
                shown += "\\n";
                continue;
            case '\r':
                shown += "\\r";
                continue;
            case '\t':
                shown += "\\t";
                continue;
            default:
                break;
        }
        // The codes Windows-1252 leaves undefined keep their own value in the table.
        const bool undefined = c >= 0x80 && c < 0xA0 && kHighControls[c - 0x80] == c;
        if (c < 0x20 || c == 0x7F || undefined) {
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 0xF];
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

}  // namespace platform
