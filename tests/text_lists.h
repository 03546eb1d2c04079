// Lists of texts (the texts drawn on a page, the lines of a printout) as the tests look in them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace kordel::test {

/// Whether `texts` holds `text` as one of its entries, whole.
inline bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace kordel::test
