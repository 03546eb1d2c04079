// The layers' arrows run one way. The engine (document/, engine/, report/) includes only the
// platform core and itself, so the batch front and the tests can use it with no window code;
// within it the design document includes nothing of the analysis, the analysis core nothing of
// the live-load and checking stages, and neither the document nor the analysis anything of the
// reports, which are written from the results. The library files and the batch front sit on the
// engine with no window code either. The desktop program's parts (dialogs, views, controls, the
// library dialogs) are used by app/ and include nothing of it; the drawing module (drawing/) lies
// below the views and the dialogs, which both draw with it, and the dialogs include nothing of
// the views. The small programs of demo/ sit on top of the desktop program and the window
// backend. Only the backends include the headers of wxWidgets, cairo, GTK and OpenGL.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// What the files of some folders may include of the program's own folders. A pattern ending
/// in '/' is a folder with its subfolders ("engine/"); one ending in "/*" only the files directly
/// in the folder ("platform/*", the platform core without its backends and UI layer). Every rule
/// that names a folder holds for each file in it.
struct Layer {
    const char* rule;                   ///< the rule in words, printed with a breach
    std::vector<std::string> folders;   ///< the files the rule holds for
    std::vector<std::string> allowed;   ///< what they may include
    std::vector<std::string> except{};  ///< files of those folders under a rule of their own
};

/// The folders of the tree that a quoted include may name; every include names its file from
/// the repository root.
const std::vector<std::string> kSourceFolders = {
    "app",    "batch", "bench",     "controls", "demo",   "dialogs",   "document", "drawing",
    "engine", "fuzz",  "libraries", "platform", "report", "resources", "tests",    "views"};

bool Matches(const std::string& path, const std::string& pattern) {
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, "/*") == 0) {
        const std::string folder = pattern.substr(0, pattern.size() - 1);
        return path.rfind(folder, 0) == 0 && path.find('/', folder.size()) == std::string::npos;
    }
    return path.rfind(pattern, 0) == 0;
}

bool MatchesAny(const std::string& path, const std::vector<std::string>& patterns) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& p) { return Matches(path, p); });
}

/// Every C++ file under `root` outside the build trees and the tests, by its path from `root`.
std::vector<std::string> SourceFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string relative = fs::relative(it->path(), root).generic_string();
        const std::string top = relative.substr(0, relative.find('/'));
        if (top == "build" || top == "tests" || top == ".git") {
            it.disable_recursion_pending();
            continue;
        }
        const auto ext = it->path().extension();
        if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(relative);
    }
    std::sort(files.begin(), files.end());
    return files;
}

/// The quoted includes of the file at `path`.
std::vector<std::string> QuotedIncludes(const fs::path& path) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> names;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("include") == std::string::npos) continue;  // spares the regex
        std::smatch m;
        if (std::regex_search(line, m, include)) names.push_back(m[1].str());
    }
    return names;
}

/// Every include under `root` that a rule of `layers` forbids, and every quoted include that
/// does not name its file from the repository root (a relative path would slip past the rules):
/// "FILE includes NAME: RULE".
std::vector<std::string> Breaches(const fs::path& root, const std::vector<Layer>& layers) {
    std::vector<std::string> found;
    for (const std::string& file : SourceFiles(root)) {
        for (const std::string& name : QuotedIncludes(root / file)) {
            const std::string top = name.substr(0, name.find('/'));
            const bool rooted = name.find('/') != std::string::npos &&
                                name.find("..") == std::string::npos &&
                                std::find(kSourceFolders.begin(), kSourceFolders.end(), top) !=
                                    kSourceFolders.end();
            if (!rooted) {
                found.push_back(file + " includes " + name + ": not a path from the root");
                continue;
            }
            for (const Layer& layer : layers) {
                if (!MatchesAny(file, layer.folders) || MatchesAny(file, layer.except)) continue;
                if (!MatchesAny(name, layer.allowed))
                    found.push_back(file + " includes " + name + ": " + layer.rule);
            }
        }
    }
    return found;
}

/// The files under `root` that no rule of `layers` holds for, outside `unruled` (a new folder
/// gets its rule with it).
std::vector<std::string> Unruled(const fs::path& root, const std::vector<Layer>& layers,
                                 const std::vector<std::string>& unruled) {
    std::vector<std::string> found;
    for (const std::string& file : SourceFiles(root)) {
        if (MatchesAny(file, unruled)) continue;
        const bool ruled = std::any_of(layers.begin(), layers.end(), [&](const Layer& layer) {
            return MatchesAny(file, layer.folders) && !MatchesAny(file, layer.except);
        });
        if (!ruled) found.push_back(file);
    }
    return found;
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> lists) {
    std::vector<std::string> all;
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// The layers of docs/ARCHITECTURE.md, by what each may include.
const std::vector<std::string> kPlatformCore = {"platform/*"};
const std::vector<std::string> kEngine = {"document/", "engine/", "report/"};
const std::vector<std::string> kUiLayer = {"platform/ui/"};
const std::vector<std::string> kDesktopParts = {"libraries/", "resources/", "controls/",
                                                "drawing/",   "views/",     "dialogs/"};

const std::vector<Layer> kLayers = {
    {"the platform core includes only itself", {"platform/*"}, kPlatformCore},
    {"the engine includes only itself and the platform core", kEngine,
     Joined({kEngine, kPlatformCore})},
    // The analysis writes results; the reports read them. A document method whose body builds
    // report lines is called through the document.
    {"the analysis includes nothing of the reports",
     {"engine/"},
     Joined({{"document/", "engine/"}, kPlatformCore})},
    {"the design document includes nothing of the analysis or the reports",
     {"document/"},
     Joined({{"document/"}, kPlatformCore})},
    // What both the checks and the moving loads use (the handling statics of a girder on two
    // supports, say) lives in the core.
    {"the analysis core includes nothing of the checks or the moving loads",
     {"engine/core/"},
     Joined({{"document/", "engine/core/"}, kPlatformCore})},
    {"the library files include only the engine and the platform core",
     {"libraries/"},
     Joined({{"libraries/"}, kEngine, kPlatformCore})},
    {"the batch front includes only the engine and the platform core",
     {"batch/"},
     Joined({{"batch/"}, kEngine, kPlatformCore})},
    {"the UI layer includes only the platform core",
     {"platform/ui/"},
     Joined({kUiLayer, kPlatformCore})},
    {"the resources include only the UI layer",
     {"resources/"},
     Joined({{"resources/"}, kUiLayer, kPlatformCore})},
    // controls/ draws through the UI layer's device context and knows nothing of the design.
    {"the controls include only the UI layer",
     {"controls/"},
     Joined({{"controls/"}, kUiLayer, kPlatformCore})},
    // Pens, brushes, fonts, the sheet's drawing elements and the title block serve views and
    // dialogs alike, so they sit below both; they read the design and print no report.
    {"the drawing module includes only the design, the analysis and the UI layer",
     {"drawing/"},
     Joined({{"drawing/", "document/", "engine/"}, kUiLayer, kPlatformCore})},
    {"the desktop program includes no backend, nothing of the batch front or the demonstrations",
     {"app/", "views/", "dialogs/"},
     Joined({{"app/"}, kDesktopParts, kEngine, kUiLayer, kPlatformCore}),
     {"app/main.cpp"}},
    {"the views and the dialogs include nothing of app/",
     {"views/", "dialogs/"},
     Joined({kDesktopParts, kEngine, kUiLayer, kPlatformCore})},
    {"the dialogs include nothing of the views",
     {"dialogs/"},
     Joined({{"libraries/", "resources/", "controls/", "drawing/", "dialogs/"},
             kEngine,
             kUiLayer,
             kPlatformCore})},
    // The programs beside kordel (not installed): the demonstrations and the icon renderer
    // that the build runs.
    {"the small programs include the desktop program and the backends, not the batch front",
     {"demo/"},
     Joined({{"app/", "demo/", "platform/draw/", "platform/gl/", "platform/wx/"},
             kDesktopParts,
             kEngine,
             kUiLayer,
             kPlatformCore})},
    {"the drawing backend includes only the UI layer",
     {"platform/draw/"},
     Joined({{"platform/draw/"}, kUiLayer, kPlatformCore})},
    {"the OpenGL drawing includes only the UI layer",
     {"platform/gl/"},
     Joined({{"platform/gl/"}, kUiLayer, kPlatformCore})},
    {"the window backend includes only the drawing backends and the UI layer",
     {"platform/wx/"},
     Joined({{"platform/wx/", "platform/draw/", "platform/gl/"}, kUiLayer, kPlatformCore})},
    {"the program includes the batch front, the desktop program and the window backend",
     {"app/main.cpp"},
     {"batch/", "app/", "platform/wx/"}},
};

// The benchmarks and the fuzz targets drive whatever they measure or feed; the tests are not
// walked.
const std::vector<std::string> kUnruled = {"bench/", "fuzz/"};

TEST(Layering, EachLayerIncludesOnlyWhatItsRuleAllows) {
    EXPECT_EQ(Breaches(KORDEL_SOURCE_DIR, kLayers), std::vector<std::string>{});
    EXPECT_EQ(Unruled(KORDEL_SOURCE_DIR, kLayers, kUnruled), std::vector<std::string>{})
        << "each folder of the program has a rule";
}

/// A small tree of files in a scratch folder of its own, removed with the object.
class ScratchTree {
  public:
    ScratchTree() {
        std::string pattern = (fs::temp_directory_path() / "kordel_layering_XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) m_root = pattern;
    }
    ~ScratchTree() {
        std::error_code ec;
        if (!m_root.empty()) fs::remove_all(m_root, ec);
    }
    /// Writes `file` with a quoted include of each of `includes` and a system include.
    void Add(const std::string& file, const std::vector<std::string>& includes) {
        fs::create_directories((m_root / file).parent_path());
        std::ofstream out(m_root / file);
        for (const auto& name : includes) out << "#include \"" << name << "\"\n";
        out << "#include <vector>\n";
    }
    const fs::path& Root() const { return m_root; }

  private:
    fs::path m_root;
};

TEST(Layering, TheCheckerFindsEachKindOfWrongInclude) {
    ScratchTree tree;
    ASSERT_FALSE(tree.Root().empty()) << "no scratch folder";
    // Allowed: each of these follows its layers' rules.
    tree.Add("platform/file_io.h", {"platform/round_off.h"});
    tree.Add("document/kordel_doc.h", {"document/model_limits.h", "platform/file_io.h"});
    tree.Add("engine/checks/shear.cpp", {"engine/core/losses.h", "document/kordel_doc.h"});
    tree.Add("dialogs/input/job_dlg.cpp", {"drawing/title_block.h", "controls/grid_ctrl.h"});
    tree.Add("app/main.cpp", {"batch/batch_front.h", "platform/wx/wx_app.h"});
    tree.Add("demo/render_icons.cpp", {"platform/draw/render.h", "resources/resources.h"});
    tree.Add("bench/analysis_bench.cpp", {"engine/core/losses.h", "app/kordel_app.h"});
    tree.Add("tests/engine/x_test.cpp", {"app/kordel_app.h", "tests/test_support.h"});
    // Wrong: one breach each.
    tree.Add("engine/core/losses.h", {"engine/liveload/beam_formulas.h"});
    tree.Add("document/design_file.cpp", {"engine/liveload/aashto_distribution.h"});
    tree.Add("report/text_report.cpp", {"drawing/title_block.h"});
    tree.Add("resources/pictures.cpp", {"platform/draw/render.h"});
    tree.Add("views/graph_view.cpp", {"app/main_frame.h"});
    tree.Add("platform/wx/wx_app.cpp", {"../../app/kordel_app.h"});
    tree.Add("app/kordel_app.cpp", {"platform/wx/wx_app.h"});
    tree.Add("tools/icons.cpp", {"resources/resources.h"});

    const std::vector<std::string> expected = {
        "app/kordel_app.cpp includes platform/wx/wx_app.h: the desktop program includes no "
        "backend, nothing of the batch front or the demonstrations",
        "document/design_file.cpp includes engine/liveload/aashto_distribution.h: the design "
        "document includes nothing of the analysis or the reports",
        "engine/core/losses.h includes engine/liveload/beam_formulas.h: the analysis core "
        "includes nothing of the checks or the moving loads",
        "platform/wx/wx_app.cpp includes ../../app/kordel_app.h: not a path from the root",
        "report/text_report.cpp includes drawing/title_block.h: the engine includes only itself "
        "and the platform core",
        "resources/pictures.cpp includes platform/draw/render.h: the resources include only the "
        "UI layer",
        "views/graph_view.cpp includes app/main_frame.h: the views and the dialogs include "
        "nothing of app/",
    };
    EXPECT_EQ(Breaches(tree.Root(), kLayers), expected);
    EXPECT_EQ(Unruled(tree.Root(), kLayers, kUnruled), std::vector<std::string>{"tools/icons.cpp"});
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
    for (const std::string& path : SourceFiles(KORDEL_SOURCE_DIR)) {
        std::ifstream in(fs::path(KORDEL_SOURCE_DIR) / path);
        std::string line;
        while (std::getline(in, line)) {
            if (line.find("include") == std::string::npos) continue;  // spares the regexes
            for (const Library& library : libraries) {
                if (!std::regex_search(line, library.header)) continue;
                if (!MatchesAny(path, library.backends))
                    found.push_back(path + " includes " + library.name + ": " + line);
            }
        }
    }
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
