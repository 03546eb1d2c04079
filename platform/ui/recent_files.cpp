/*
 * Keeps recently used files newest first, at most m_size and without duplicates, loads and saves
 * them as keys File1, File2 and so on in one settings section, and turns an entry into numbered
 * menu text with its home folder shortened, its length cut and its ampersands doubled.
 */
#include "platform/ui/recent_files.h"

#include <algorithm>

#include "platform/text_encoding.h"
#include "platform/text_format.h"
#include "platform/ui/settings_store.h"

namespace platform::ui {

void RecentFileList::Add(const std::string& path) {
    if (path.empty()) return;
    // A path already listed moves to the front instead of standing twice; resize then drops the
    // oldest.
    m_files.erase(std::remove(m_files.begin(), m_files.end(), path), m_files.end());
    m_files.insert(m_files.begin(), path);
    if (static_cast<int>(m_files.size()) > m_size) m_files.resize(static_cast<size_t>(m_size));
}

void RecentFileList::Remove(int index) {
    // An index out of range does nothing.
    if (index < 0 || index >= Count()) return;
    m_files.erase(m_files.begin() + index);
}

void RecentFileList::Load(const SettingsStore& store) {
    m_files.clear();
    for (int i = 1; i <= m_size; ++i) {
        std::string path = store.GetString(kSection, "File" + std::to_string(i));
        // Empty and repeated keys are skipped, so the list closes up: File1 empty and File2
        // "a.kdx" put "a.kdx" first.
        if (path.empty()) continue;
        if (std::find(m_files.begin(), m_files.end(), path) != m_files.end()) continue;
        m_files.push_back(path);
    }
}

void RecentFileList::Save(SettingsStore& store) const {
    // Every slot up to m_size is written, blank past Count, so keys left from a longer list are
    // cleared.
    for (int i = 0; i < m_size; ++i) {
        store.WriteString(kSection, "File" + std::to_string(i + 1),
                          i < Count() ? m_files[static_cast<size_t>(i)] : std::string());
    }
}

std::string RecentFileList::MenuText(int index, const std::string& homeFolder,
                                     size_t maxLength) const {
    std::string path = (*this)[index];
    // The prefix counts only before a '/', so "/home/u" shortens "/home/u/a.kdx" to "~/a.kdx" but
    // not "/home/u2/a.kdx".
    if (!homeFolder.empty() && path.size() > homeFolder.size() &&
        path.compare(0, homeFolder.size(), homeFolder) == 0 && path[homeFolder.size()] == '/') {
        path = Format("~%s", path.c_str() + homeFolder.size());
    }
    // Program text from here on, so that a cut never splits a character.
    path = PathText(path);
    if (path.size() > maxLength) {
        // Keep the start up to the first folder and as much of the end as fits.
        auto firstSlash = path.find('/', 1);
        std::string head =
            firstSlash == std::string::npos ? std::string() : path.substr(0, firstSlash + 1);
        // Three characters are left for the ellipsis; a head too long for them leaves no tail, and
        // the text may then exceed maxLength.
        size_t room = maxLength > head.size() + 3 ? maxLength - head.size() - 3 : 0;
        std::string tail = path.substr(path.size() - std::min(room, path.size()));
        path = head + "..." + tail;
    }
    // A literal '&' in a path must not become a mnemonic.
    std::string escaped;
    for (char c : path) {
        escaped += c;
        if (c == '&') escaped += '&';
    }
    // Entries are numbered from 1 with a mnemonic, as "&1 ~/a.kdx".
    return Format("&%d %s", index + 1, escaped.c_str());
}

}  // namespace platform::ui
