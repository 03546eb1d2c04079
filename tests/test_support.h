// Shared fixture pieces: a headless host and a main frame installed for one test, and a
// temporary folder removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "document/main_frame_state.h"
#include "document/kordel_doc.h"
#include "platform/headless_host.h"

namespace kordel::test {

/// What printf writes for `format` and its arguments, however long: the text a message built
/// from that format must read.
inline std::string PrintfText(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string PrintfText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, copy);
    va_end(copy);
    return text;
}

/// A fresh headless host and main frame for each test, installed for its duration.
/// A pattern row at `elevation` (in) with `straight` and `draped` strands, both at that elevation.
inline StrandPatternRow PatternRow(double elevation, double straight, double draped = 0.0) {
    StrandPatternRow r{};
    r[kRowStraightElevation] = elevation;
    r[kRowStraightCount] = straight;
    r[kRowDrapedElevation] = elevation;
    r[kRowDrapedCount] = draped;
    return r;
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : m_hostGuard(host), m_frameGuard(frame) {
        frame.m_strProgramFolder = "/opt/kordel/";
        host.FixTime({2019, 4, 1, 9, 5, 0});
    }

    std::unique_ptr<CKordelDoc> NewDoc() { return CKordelDoc::CreateObject(); }

    platform::HeadlessHost host;
    CMainFrameState frame;

private:
    platform::ScopedHost m_hostGuard;
    ScopedMainFrame m_frameGuard;
};

/// A temporary folder, removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kordel-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        m_path = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Path(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& Root() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace kordel::test
