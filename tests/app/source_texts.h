// The texts of the program's sources as it shows them: the string literals of a C++ source, for
// the tests that hold every text of the program (the guide's quotes, the blanks between words).
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kordel::test {

/// The string literals of a C++ source, adjacent literals joined as the compiler joins them,
/// escapes decoded (the text as the program shows it, Windows-1252, its line breaks and tabs
/// kept).
inline std::vector<std::string> StringLiterals(const std::string& src) {
    std::vector<std::string> literals;
    std::optional<std::string> joined;
    const auto end = [&] {
        if (joined) literals.push_back(*joined);
        joined.reset();
    };
    const auto isWord = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    size_t i = 0;
    while (i < src.size()) {
        const char c = src[i];
        if (src.compare(i, 2, "//") == 0) {
            i = std::min(src.find('\n', i), src.size());
        } else if (src.compare(i, 2, "/*") == 0) {
            i = std::min(src.find("*/", i + 2), src.size() - 2) + 2;
        } else if (c == '\'') {
            // A digit separator (1'000), else a character literal.
            if (i > 0 && std::isdigit(static_cast<unsigned char>(src[i - 1])) &&
                i + 1 < src.size() && std::isalnum(static_cast<unsigned char>(src[i + 1]))) {
                ++i;
                continue;
            }
            for (++i; i < src.size() && src[i] != '\''; i += src[i] == '\\' ? 2 : 1) {
            }
            ++i;
            end();
        } else if (c == 'R' && i + 1 < src.size() && src[i + 1] == '"' &&
                   (i == 0 || !isWord(src[i - 1]))) {
            const size_t open = src.find('(', i + 2);
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const size_t stop = src.find(close, open);
            joined = joined.value_or("") + src.substr(open + 1, stop - open - 1);
            i = stop + close.size();
        } else if (c == '"') {
            std::string text;
            for (++i; i < src.size() && src[i] != '"';) {
                if (src[i] != '\\') {
                    text += src[i++];
                    continue;
                }
                const char e = src[i + 1];
                i += 2;
                if (e == 'n' || e == 'r' || e == 't') {
                    text += e == 'n' ? '\n' : e == 'r' ? '\r' : '\t';
                } else if (e == 'x') {
                    size_t digits = 0;
                    while (digits < 2 && i + digits < src.size() &&
                           std::isxdigit(static_cast<unsigned char>(src[i + digits])))
                        ++digits;
                    text += static_cast<char>(std::stoi(src.substr(i, digits), nullptr, 16));
                    i += digits;
                } else if (e >= '0' && e <= '7') {
                    size_t digits = 1;
                    while (digits < 3 && src[i - 1 + digits] >= '0' && src[i - 1 + digits] <= '7')
                        ++digits;
                    text += static_cast<char>(std::stoi(src.substr(i - 1, digits), nullptr, 8));
                    i += digits - 1;
                } else {
                    text += e;
                }
            }
            ++i;
            joined = joined.value_or("") + text;
        } else {
            if (!std::isspace(static_cast<unsigned char>(c))) end();
            ++i;
        }
    }
    end();
    return literals;
}

/// The string literals of every C++ source (.cpp, .h) under `folder`, each with the file it
/// stands in.
struct SourceText {
    std::filesystem::path file;
    std::string text;
};
inline std::vector<SourceText> SourceTexts(const std::filesystem::path& folder) {
    std::vector<SourceText> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream src;
        src << in.rdbuf();
        for (std::string& literal : StringLiterals(src.str()))
            texts.push_back({entry.path(), std::move(literal)});
    }
    return texts;
}

}  // namespace kordel::test
