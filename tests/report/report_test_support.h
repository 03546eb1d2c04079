// Report tests: a document analysed with a fixed clock and a settings file of the test's own,
// and golden files of report lines under tests/report/golden/.
//
// A golden file holds the lines of one report block exactly, one per line. To rewrite the
// goldens after a deliberate change, run the tests with KORDEL_UPDATE_GOLDEN=1 and review the
// difference line by line before committing it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "document/kordel_doc.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/platform_test_support.h"
#include "test_support.h"

namespace kordel::test {

/// EngineTest with HOME, XDG_CONFIG_HOME and XDG_DOCUMENTS_DIR in a temporary folder, so the
/// report switches come from a settings file of the test's own (missing: every switch on).
class ReportTest : public EngineTest {
  protected:
    ReportTest()
        : m_home("HOME", m_dir.path()),
          m_config("XDG_CONFIG_HOME", m_dir / ".config"),
          m_documents("XDG_DOCUMENTS_DIR", m_dir / "Documents") {
        platform::CreateFolders(platform::KordelUserFolder());
    }

    /// Writes `value` under `key` of section "Options" of the test's settings file.
    void SetOption(const char* key, const char* value) {
        platform::CIni ini;
        ini.SetUserFile(platform::kIniFileName);
        ini.WriteString(platform::kIniSectionOptions, key, value);
    }

    /// A new document holding example design `n`, analysed, in US (`units` 1) or metric (2)
    /// units and report form `form`.
    std::unique_ptr<CKordelDoc> AnalysedExample(int n, int units = 1, int form = kReportLongForm) {
        return Example(n, units, [form](CKordelDoc& d) { d.m_nReportForm = form; });
    }

    /// Example design 3, analysed in `units` and report form `form`, with its deck bar row made
    /// `bars` bars of size `size` (the example's own bars where `bars` is 0).
    std::unique_ptr<CKordelDoc> Example3WithDeckBars(int bars, int size, int units,
                                                     int form = kReportLongForm) {
        return Example(3, units, [=](CKordelDoc& d) {
            d.m_nReportForm = form;
            if (bars > 0) {
                d.m_adDeckRebarRows[0][kRebarRowBars] = bars;
                d.m_adDeckRebarRows[0][kRebarRowBarSize] = size;
            }
        });
    }

  private:
    platform_test::TempFolder m_dir;
    platform_test::ScopedEnv m_home;
    platform_test::ScopedEnv m_config;
    platform_test::ScopedEnv m_documents;
};

/// Path of golden file `name` (no extension) in the source tree, in tests/`folder`/golden/.
inline std::filesystem::path GoldenPath(const std::string& name,
                                        const std::string& folder = "report") {
    return std::filesystem::path(KORDEL_SOURCE_DIR) / "tests" / folder / "golden" / (name + ".txt");
}

/// Compares `lines` with golden file `name` of tests/`folder`/golden/, reporting the first
/// differing line; with KORDEL_UPDATE_GOLDEN=1 in the environment writes the file instead.
inline void ExpectMatchesGolden(const std::vector<std::string>& lines, const std::string& name,
                                const std::string& folder = "report") {
    const std::filesystem::path path = GoldenPath(name, folder);
    const char* update = std::getenv("KORDEL_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : lines) out << line << '\n';
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path << " (run with KORDEL_UPDATE_GOLDEN=1)";
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);) expected.push_back(line);
    const std::size_t n = std::min(expected.size(), lines.size());
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_EQ(lines[i], expected[i]) << name << ": line " << i + 1 << " differs";
    }
    ASSERT_EQ(lines.size(), expected.size()) << name << ": line count differs";
}

/// The lines of `lines` from the first equal to `first` up to (not including) the first after
/// it equal to `end` (or to the end); empty when `first` is missing.
inline std::vector<std::string> LinesBetween(const std::vector<std::string>& lines,
                                             const std::string& first, const std::string& end) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : lines) {
        if (!in && line == first)
            in = true;
        else if (in && line == end)
            break;
        if (in) out.push_back(line);
    }
    return out;
}

/// True when some line holds "nan" or "inf" as printf prints a non-finite number: the word
/// standing alone, not part of a longer word such as "Reinforcement".
inline bool HoldsNonFinite(const std::vector<std::string>& lines) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (const std::string& line : lines) {
        for (const char* word : {"nan", "inf", "NAN", "INF"}) {
            for (std::size_t at = line.find(word); at != std::string::npos;
                 at = line.find(word, at + 1)) {
                const bool before = at > 0 && letter(line[at - 1]);
                const bool after = at + 3 < line.size() && letter(line[at + 3]);
                if (!before && !after) return true;
            }
        }
    }
    return false;
}

/// Two lists of line shapes paired as their longest common run pairs them: each pair (index in
/// `a`, index in `b`) of equal shapes, in order. A test that lines up the US and the metric
/// report gives each line the shape that both forms of it share.
inline std::vector<std::pair<std::size_t, std::size_t>> PairedByShape(
    const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const std::size_t n = a.size(), m = b.size();
    // run[i][j]: the longest common run of a[i..] and b[j..].
    std::vector<std::vector<std::uint16_t>> run(n + 1, std::vector<std::uint16_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            run[i][j] = a[i] == b[j] ? static_cast<std::uint16_t>(run[i + 1][j + 1] + 1)
                                     : std::max(run[i + 1][j], run[i][j + 1]);
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (a[i] == b[j]) {
            pairs.emplace_back(i++, j++);
        } else if (run[i + 1][j] >= run[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return pairs;
}

/// A design read beside its long form by the tests of the shorter outputs: its name and how it is
/// made, analysed.
struct MarkedDesign {
    std::string name;
    std::function<std::unique_ptr<CKordelDoc>()> make;
};

/// Path of design file `name` of tests/report/cases/: designs that engineers reported, each with
/// checks the long form marks.
inline std::string CasePath(const std::string& name) {
    return (std::filesystem::path(KORDEL_SOURCE_DIR) / "tests" / "report" / "cases" / name)
        .string();
}

/// The four examples, every design file of tests/report/cases/ (null for one the rules refuse to
/// analyse: pforce_toggled_drape_level.kdx holds strands outside the girder) and a few designs
/// made to fail
/// checks the examples pass: the stirrups (their steel at a third of its strength), a web too
/// thin for its shear (f'c 2 ksi), the stripping cases and the handling at a low f'ci, and the
/// Standard Specifications over the pier of example 3. Each is analysed in US units with the
/// marks on.
inline std::vector<MarkedDesign> MarkedDesigns() {
    std::vector<MarkedDesign> designs;
    for (int n = 1; n <= 4; ++n)
        designs.push_back({"example " + std::to_string(n), [n] { return Example(n); }});
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CasePath(""))))
        if (entry.path().extension() == ".kdx") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        designs.push_back({file, [file] {
                               // A design whose rules refuse its analysis opens to no report.
                               auto doc = CKordelDoc::CreateObject();
                               if (!doc->OnOpenDocument(CasePath(file))) doc.reset();
                               if (!doc) return doc;
                               doc->m_nUnits = kUnitsUS;
                               doc->m_bShowAsterisks = 1;
                               doc->RunAnalysis();
                               return doc;
                           }});
    }
    const auto variant = [&designs](const char* name, int n, std::function<void(CKordelDoc&)> f) {
        designs.push_back({name, [n, f] { return Example(n, kUnitsUS, f); }});
    };
    variant("example 1, stirrups at fy 20 ksi", 1, [](CKordelDoc& d) { d.m_dStirrupFy = 20.0; });
    variant("example 2, f'c 2 ksi", 2, [](CKordelDoc& d) {
        d.m_dBeamFc = 2.0;
        d.m_dBeamFci = 1.8;
    });
    variant("example 1, stripping and handling at f'ci 2.5 ksi", 1, [](CKordelDoc& d) {
        d.m_bCheckStripping = 1;
        d.m_bCheckHandling = 1;
        d.m_dBeamFci = 2.5;
    });
    variant("example 2, handling", 2, [](CKordelDoc& d) {
        d.m_bCheckStripping = 1;
        d.m_bCheckHandling = 1;
    });
    variant("example 3, Standard Specifications", 3,
            [](CKordelDoc& d) { UseStandardSpecifications(d); });
    variant("example 4, strain compatibility", 4,
            [](CKordelDoc& d) { d.m_bStrainCompatibility = 1; });
    return designs;
}

}  // namespace kordel::test
