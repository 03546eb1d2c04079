// The desktop program on the headless backend: a fresh settings folder, host and toolkit for
// each test, and the application started and driven through its menus as a user would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kordel_app.h"
#include "app/main_frame.h"
#include "document/design_inputs.h"
#include "document/kordel_doc.h"
#include "platform/archive.h"
#include "platform/file_io.h"
#include "platform/headless_host.h"
#include "platform/ini.h"
#include "platform/ui/headless_toolkit.h"
#include "resources/resource_ids.h"
#include "tests/platform/platform_test_support.h"
#include "tests/test_support.h"

namespace kordel::test {

/// The bytes of the file at `path` (a saved design), empty when it cannot be read.
inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Holds the design file fixture at `path` to `bytes`, the design it stands for as the test builds
/// it; with KORDEL_UPDATE_GOLDEN=1 in the environment writes the fixture instead.
inline void ExpectFixtureIsDesign(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const char* update = std::getenv("KORDEL_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") platform::WriteFileAtomically(path, bytes);
    EXPECT_TRUE(ReadFileBytes(path) == std::string(bytes.begin(), bytes.end()))
        << path << " is not the design it stands for (run with KORDEL_UPDATE_GOLDEN=1)";
}

/// `parts`, the lines a view folds a held design's line into (FoldedLines), joined as the text
/// they fold: a part indented two blanks (a rule of a list) starts a line of its own, and one
/// indented four (what folds off it) goes on with the line before it, as does an unindented part
/// after the first.
inline std::string UnfoldedText(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (text.empty()) {
            text = part;
        } else if (part.rfind("    ", 0) == 0) {
            text += " " + part.substr(4);
        } else if (part.rfind("  ", 0) == 0) {
            text += "\n" + part;
        } else {
            text += " " + part;
        }
    }
    return text;
}

/// The held design a user meets in the screenshots (scripts/mainview_smoke.sh) and on the command
/// line: example 4 with tendon 1's centroid 0.01 in above the bottom and tendon 6 raised by a Z
/// of 12 in, both out of their band (HeldDesignTest writes it with KORDEL_UPDATE_GOLDEN=1).
inline std::string HeldDesignFixture() {
    return std::string(KORDEL_SOURCE_DIR) + "/tests/app/golden/held_two_tendons.kdx";
}

/// The held design of the screenshots in metric units: example 1 shown in metric units, its
/// section of no height (HeldDesignTest writes it with KORDEL_UPDATE_GOLDEN=1).
inline std::string NoHeightFixture() {
    return std::string(KORDEL_SOURCE_DIR) + "/tests/app/golden/held_no_height_metric.kdx";
}

class DesktopTest : public ::testing::Test {
  protected:
    DesktopTest()
        : m_docs("XDG_DOCUMENTS_DIR", temp / "Documents"),
          m_config("XDG_CONFIG_HOME", temp / "config"),
          m_hostGuard(host),
          m_toolkitGuard(toolkit) {
        host.FixTime({2019, 7, 4, 9, 5, 3});
    }
    ~DesktopTest() override { app.reset(); }

    /// Starts a new application object with `args`; returns InitInstance's answer.
    bool Start(const std::vector<std::string>& args = {}) {
        app.reset();
        app = std::make_unique<CKordelApp>();
        return app->InitInstance(args);
    }
    /// Ends the program as File/Exit does and drops the application object.
    void Exit() {
        Frame().Choose(ID_APP_EXIT);
        app->ExitInstance();
        app.reset();
    }

    platform::ui::HeadlessFrame& Frame() { return *toolkit.Frame(); }
    CMainFrame& Main() { return *app->GetMainWnd(); }
    CKordelDoc* Doc() { return app->GetDocument(); }
    platform::ui::CmdUI Query(int id) { return Frame().Query(id); }
    bool Choose(int id) { return Frame().Choose(id); }

    /// File/New Design with the dialog's first choice (or the radio button given) and OK.
    void NewDesign(int radio = 0) {
        toolkit.QueueDialog([radio](platform::ui::DialogDriver& d) {
            if (radio) d.Click(radio);
            d.Ok();
        });
        Choose(ID_FILE_NEW);
    }
    /// File/New Design of example `example`'s seed (1 to 4), shown in metric units when `metric`.
    void NewExampleDesign(int example, bool metric = false) {
        const int seeds[] = {0, IDC_SEED_ADJACENT_BOX, IDC_SEED_CONTINUOUS, IDC_SEED_SPLICED};
        NewDesign(seeds[example - 1]);
        if (metric) {
            Doc()->m_nUnits = kUnitsMetric;
            Main().m_nUnits = kUnitsMetric;
        }
    }
    /// A new design saved as `name` in the test folder; returns its path (the design stays
    /// open).
    std::string SavedDesign(const std::string& name, const std::string& project = "Bridge 12") {
        NewDesign();
        Doc()->m_strProject = project;
        const std::string path = temp / name;
        host.QueueFileName(path);
        Choose(ID_FILE_SAVE_AS);
        return path;
    }
    /// File/Save As of the open design to `name` in the test folder; returns the file's bytes.
    std::string SaveAs(const std::string& name) {
        const std::string path = temp / name;
        host.QueueFileName(path);
        Choose(ID_FILE_SAVE_AS);
        return ReadFileBytes(path);
    }
    /// `design` written to the file `name` of the test's folder as a save writes it; its path.
    std::string WriteDesignFile(CKordelDoc& design, const std::string& name) {
        const std::string path = temp / name;
        const std::vector<std::uint8_t> bytes = Save(design);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    /// File/Open of `path`, the open design first marked unmodified so that nothing asks to save
    /// it.
    void Open(const std::string& path) {
        Doc()->SetModifiedFlag(false);
        host.QueueFileName(path);
        ASSERT_TRUE(Choose(ID_FILE_OPEN));
    }
    std::string Ini(const char* section, const char* key) {
        platform::CIni ini;
        ini.SetUserFile(platform::kIniFileName);
        return ini.GetString(section, key, "(missing)");
    }
    /// The whole design as its file holds it.
    std::vector<std::uint8_t> DesignBytes() { return Save(*Doc()); }

    /// A number typed where a dialog refuses it: `typed` into `field` (after `prepare` set the
    /// dialog up, when given), then OK.
    struct Refusal {
        const char* what;
        int field;
        const char* typed;
        const char* message;  ///< the one message OK shows
        std::function<void(platform::ui::DialogDriver&)> prepare = {};
    };
    /// Runs menu command `command` and plays `r` in its dialog (or, given `button`, in the
    /// sub-dialog that button of the command's dialog opens): OK shows the message, the dialog
    /// stays open with the focus on the field and its text as typed; after Cancel the design is
    /// the same to its last byte.
    void ExpectRefused(int command, const Refusal& r, int button = 0) {
        SCOPED_TRACE(r.what);
        const std::vector<std::uint8_t> before = DesignBytes();
        host.ClearMessages();
        if (button) {
            toolkit.QueueDialog([button](platform::ui::DialogDriver& d) {
                EXPECT_TRUE(d.Click(button)) << "the button opens its dialog";
                d.Cancel();
            });
        }
        toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
            if (r.prepare) r.prepare(d);
            EXPECT_TRUE(d.Type(r.field, r.typed)) << "the field takes typing";
            const std::size_t shown = host.Messages().size();
            d.Ok();
            EXPECT_FALSE(d.Ended()) << "OK refused";
            EXPECT_EQ(host.Messages().size(), shown + 1) << "one message";
            if (host.Messages().size() > shown) {
                EXPECT_EQ(host.Messages().back().text, r.message);
            }
            EXPECT_EQ(d.FocusId(), r.field) << "the focus on the field refused";
            EXPECT_EQ(d.Text(r.field), r.typed) << "the entry as typed";
            d.Cancel();
        });
        ASSERT_TRUE(Choose(command));
        EXPECT_TRUE(DesignBytes() == before) << "the design unchanged";
    }

    /// The texts of every message box shown, in order.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : host.Messages()) texts.push_back(m.text);
        return texts;
    }

    /// File/Save As of the open design, which breaks a rule: the one message gives `reason`, and
    /// no file is made.
    void ExpectSaveAsRefused(const std::string& reason) {
        const std::string path = temp / "refused.kdx";
        host.ClearMessages();
        host.QueueFileName(path);
        Choose(ID_FILE_SAVE_AS);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Failed to save document. " + reason});
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    /// Runs menu command `command` on the open design, which breaks a rule, and presses OK in its
    /// dialog (or in the one the `buttons` of it open in turn, each cancelled after): OK shows the
    /// one message `message` and, `focus` given, puts the focus there; after Cancel the design
    /// holds the same inputs.
    void ExpectHeldValuesRefused(int command, const std::vector<int>& buttons,
                                 const std::string& message, int focus = 0) {
        OkOnHeldValues(command, buttons, [&](platform::ui::DialogDriver& d) {
            EXPECT_FALSE(d.Ended()) << "OK refused";
            EXPECT_EQ(Messages(), std::vector<std::string>{message});
            if (focus != 0) {
                EXPECT_EQ(d.FocusId(), focus);
            }
            d.Cancel();
        });
    }
    /// The same on the open design held by the rule it breaks, as it opens from its file, where
    /// the dialog judges only what its OK changes: OK is taken, the design holds the same inputs
    /// and stays held by the same line.
    void ExpectHeldValuesTaken(int command, const std::vector<int>& buttons) {
        Doc()->AnalyseOrHold(CKordelDoc::RulesAsked::Always);
        const std::optional<std::string> line = Doc()->HeldBy();
        ASSERT_TRUE(line) << "held";
        OkOnHeldValues(command, buttons, [&](platform::ui::DialogDriver& d) {
            EXPECT_TRUE(d.Ended()) << "OK taken";
            EXPECT_TRUE(Messages().empty()) << Messages().front();
            if (!d.Ended()) d.Cancel();
        });
        EXPECT_EQ(Doc()->HeldBy(), line);
    }
    platform_test::TempFolder temp;

  private:
    /// Runs menu command `command`, presses OK in its dialog (or in the one its `buttons` open in
    /// turn, each cancelled after) and `then` there; the design holds the same inputs after.
    void OkOnHeldValues(int command, const std::vector<int>& buttons,
                        const std::function<void(platform::ui::DialogDriver&)>& then) {
        const auto before = std::make_unique<DesignInputs>(*Doc());
        host.ClearMessages();
        for (int button : buttons) {
            toolkit.QueueDialog([button](platform::ui::DialogDriver& d) {
                d.Click(button);
                if (!d.Ended()) d.Cancel();
            });
        }
        toolkit.QueueDialog([&](platform::ui::DialogDriver& d) {
            d.Ok();
            then(d);
        });
        ASSERT_TRUE(Choose(command));
        EXPECT_TRUE(DesignInputs(*Doc()) == *before) << "the design changed";
    }

    platform_test::ScopedEnv m_docs;
    platform_test::ScopedEnv m_config;

  protected:
    platform::HeadlessHost host;
    platform::ui::HeadlessToolkit toolkit{host};

  private:
    platform::ScopedHost m_hostGuard;
    platform::ui::ScopedToolkit m_toolkitGuard;

  protected:
    std::unique_ptr<CKordelApp> app;
};

}  // namespace kordel::test
