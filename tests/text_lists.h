// Lists of texts (the texts drawn on a page, the lines of a printout) as the tests look in them.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace kordel::test {

/// Whether `texts` holds `text` as one of its entries, whole.
inline bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

/// The words of `text`, as the blanks part them: what a text wrapped onto lines keeps.
inline std::vector<std::string> WordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace kordel::test
