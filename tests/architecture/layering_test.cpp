// The layers' arrows run one way. The engine (document/, engine/, report/) includes only the
// platform core and itself, so the batch front and the tests can use it with no window code;
// within it the reports are written from the results, so the design document and the analysis
// include nothing of report/. The library files and the batch front sit on the engine with no
// window code either. The desktop program's parts (dialogs, views, controls, the library
// dialogs) are used by app/ and include nothing of it; the drawing module (drawing/) lies below
// the views and the dialogs, which both draw with it, and the dialogs include nothing of the
// views. Only the backends include the headers of wxWidgets, cairo, GTK and OpenGL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Every `#include "..."` of a file under `folder` (with its subfolders when `recursive`) whose
/// path starts with one of `banned`.
std::vector<std::string> BannedIncludes(const std::string& folder,
                                        const std::vector<std::string>& banned,
                                        bool recursive = true) {
    std::vector<std::string> found;
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    auto check = [&](const fs::directory_entry& entry) {
        if (!entry.is_regular_file()) return;
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") return;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (line.find("include") == std::string::npos) continue;  // spares the regex
            if (!std::regex_search(line, m, include)) continue;
            for (const auto& prefix : banned)
                if (m[1].str().rfind(prefix, 0) == 0)
                    found.push_back(fs::relative(entry.path(), KORDEL_SOURCE_DIR).string() +
                                    " includes " + m[1].str());
        }
    };
    const fs::path root = fs::path(KORDEL_SOURCE_DIR) / folder;
    if (recursive) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) check(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(root)) check(entry);
    }
    return found;
}

// What each layer may not include: everything above it.
const std::vector<std::string> kWindowBackends = {"platform/draw/", "platform/gl/", "platform/wx/"};
const std::vector<std::string> kTopOfTheProgram = {"app/", "batch/", "demo/"};
const std::vector<std::string> kDesktopParts = {"dialogs/",  "views/",     "drawing/",
                                                "controls/", "resources/", "platform/ui/"};

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> lists) {
    std::vector<std::string> all;
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

TEST(Layering, EachLayerIncludesNothingAboveIt) {
    struct Rule {
        const char* layer;
        std::vector<const char*> folders;
        std::vector<std::string> banned;
        bool recursive = true;
    };
    const Rule rules[] = {
        {"the engine: nothing of the library files, the batch front or the desktop program",
         {"document", "engine", "report"},
         Joined({{"libraries/"}, kTopOfTheProgram, kDesktopParts, kWindowBackends})},
        // What the engine prints with (the formatter, the round-off test) is the platform
        // core's; a document method whose body builds report lines is called through the
        // document.
        {"the design document and the analysis: nothing of the reports",
         {"document", "engine"},
         {"report/"}},
        {"the library files: no window code, nothing of the batch front",
         {"libraries"},
         Joined({kTopOfTheProgram, kDesktopParts, kWindowBackends})},
        {"the batch front: the engine and the platform core only",
         {"batch"},
         Joined({{"libraries/", "app/", "demo/"}, kDesktopParts, kWindowBackends})},
        {"the desktop program's parts: nothing of app/ (or the batch front)",
         {"dialogs", "views", "controls", "resources", "drawing"},
         kTopOfTheProgram},
        // Pens, brushes, fonts, the sheet's drawing elements and the title block serve views and
        // dialogs alike, so they sit below both.
        {"the drawing module: the engine, the UI layer and the platform core only",
         {"drawing"},
         Joined({{"report/", "libraries/", "dialogs/", "views/", "controls/", "resources/"},
                 kTopOfTheProgram,
                 kWindowBackends})},
        {"the dialogs: nothing of the views", {"dialogs"}, {"views/"}},
        // controls/ draws through the UI layer's device context and knows nothing of the
        // design.
        {"the controls: the UI layer and the platform core only",
         {"controls"},
         Joined({{"document/", "engine/", "report/", "libraries/", "dialogs/", "views/", "drawing/",
                  "resources/"},
                 kTopOfTheProgram,
                 kWindowBackends})},
        {"the UI layer: the platform core only",
         {"platform/ui"},
         Joined({{"document/", "engine/", "report/", "libraries/", "dialogs/", "views/", "drawing/",
                  "controls/", "resources/"},
                 kTopOfTheProgram,
                 kWindowBackends})},
        {"the backends: nothing of the engine or the program",
         {"platform/draw", "platform/gl", "platform/wx"},
         Joined({{"document/", "engine/", "report/", "libraries/", "dialogs/", "views/", "drawing/",
                  "controls/", "resources/"},
                 kTopOfTheProgram})},
        {"the platform core (platform/ itself): nothing above it",
         {"platform"},
         Joined({{"document/", "engine/", "report/", "libraries/"},
                 kTopOfTheProgram,
                 kDesktopParts,
                 kWindowBackends}),
         false},
    };
    for (const Rule& rule : rules) {
        for (const char* folder : rule.folders) {
            const auto found = BannedIncludes(folder, rule.banned, rule.recursive);
            EXPECT_TRUE(found.empty()) << rule.layer << ": " << ::testing::PrintToString(found);
        }
    }
}

TEST(Layering, OnlyTheBackendsIncludeTheGuiLibraries) {
    // wxWidgets belongs to platform/wx/, cairo (with pango and fontconfig) to platform/draw/ and
    // the window backend that paints through it, OpenGL to platform/gl/ and the window
    // backend's GL canvas; the 3D view's state, the dialogs, the views and the model are
    // written without them.
    struct Library {
        const char* name;
        std::regex header;
        std::vector<std::string> backends;
    };
    const Library libraries[] = {
        {"wxWidgets", std::regex(R"(^\s*#\s*include\s*<wx/)"), {"platform/wx/"}},
        {"GTK", std::regex(R"(^\s*#\s*include\s*<(gtk|gdk)/)"), {"platform/wx/"}},
        {"cairo",
         std::regex(R"(^\s*#\s*include\s*<(cairo|pango|fontconfig))"),
         {"platform/draw/", "platform/wx/"}},
        {"OpenGL", std::regex(R"(^\s*#\s*include\s*<GL/)"), {"platform/gl/", "platform/wx/"}},
    };
    std::vector<std::string> found;
    for (auto it = fs::recursive_directory_iterator(KORDEL_SOURCE_DIR);
         it != fs::recursive_directory_iterator(); ++it) {
        const fs::directory_entry& entry = *it;
        const fs::path relative = fs::relative(entry.path(), KORDEL_SOURCE_DIR);
        const std::string top = relative.begin()->string();
        if (top == "build" || top == "tests" || top == ".git") {
            it.disable_recursion_pending();
            continue;
        }
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string path = relative.string();
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.find("include") == std::string::npos) continue;  // spares the regexes
            for (const Library& library : libraries) {
                if (!std::regex_search(line, library.header)) continue;
                bool backend = false;
                for (const auto& folder : library.backends)
                    backend = backend || path.rfind(folder, 0) == 0;
                if (!backend) found.push_back(path + " includes " + library.name + ": " + line);
            }
        }
    }
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
