// Tests that print through the real PDF printer: the headless toolkit measuring with cairo as
// the desktop program does, and poppler's tools (pdftoppm, pdftotext, pdffonts, pdfinfo) to read
// the PDF files back.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/pdf_print.h"
#include "platform/draw/render.h"
#include "platform/ui/headless_toolkit.h"

namespace kordel::test {

/// The headless toolkit measuring as the desktop program does: the screen and the default
/// printer through cairo.
class CairoMeasuringToolkit : public platform::ui::HeadlessToolkit {
  public:
    using HeadlessToolkit::HeadlessToolkit;
    std::unique_ptr<platform::ui::DC> CreateScreenMeasureDC() override {
        return platform::draw::CreateScreenMeasureDC({1280, 1024});
    }
    std::unique_ptr<platform::ui::DC> CreatePrinterMeasureDC() override {
        return platform::draw::PdfPrintSurface::CreateMeasureDC(GetPageSetup());
    }
};

inline bool HasTool(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

/// Runs `command` and returns its standard output; empty when it fails.
inline std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

/// A word that pdftotext -bbox found: its page (from 1), its text and its box in points from
/// the sheet's top left corner.
struct PdfWord {
    int page = 0;
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

/// `text` of pdftotext's XML with its character references replaced.
inline std::string XmlText(const std::string& text) {
    static const std::pair<const char*, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        bool replaced = false;
        for (const auto& [entity, c] : kEntities) {
            const std::string e(entity);
            if (text.compare(i, e.size(), e) == 0) {
                out += c;
                i += e.size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i];
    }
    return out;
}

/// The words of the PDF file at `pdf` (pages `first` to `last`, 0: to the end) as pdftotext
/// -bbox finds them, page by page in its order; none when pdftotext fails.
inline std::vector<PdfWord> PdfWords(const std::string& pdf, int first = 1, int last = 0) {
    std::string command = "pdftotext -bbox -f " + std::to_string(first);
    if (last > 0) command += " -l " + std::to_string(last);
    const std::string bbox = Output(command + " '" + pdf + "' -");
    static const std::regex kItem(
        R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    int page = first - 1;
    for (std::sregex_iterator it(bbox.begin(), bbox.end(), kItem), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            ++page;
            continue;
        }
        words.push_back({page, XmlText(m[5].str()), std::stod(m[1].str()), std::stod(m[2].str()),
                         std::stod(m[3].str()), std::stod(m[4].str())});
    }
    return words;
}

/// `text` with every run of blanks made one blank, for comparing extracted text.
inline std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && (out.empty() || out.back() == ' ' || out.back() == '\n')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

/// A binary PGM picture (P5, 8 bits): its size and its pixels row by row; none (0 x 0) when the
/// file is not one.
struct GreyPicture {
    int width = 0;
    int height = 0;
    std::string pixels;
    bool Dark(int x, int y) const {
        return static_cast<unsigned char>(
                   pixels[static_cast<size_t>(y) * static_cast<size_t>(width) +
                          static_cast<size_t>(x)]) < 128;
    }
};
inline GreyPicture ReadGreyPicture(const std::string& pgmPath) {
    std::ifstream in(pgmPath, std::ios::binary);
    std::string magic;
    GreyPicture picture;
    int maxValue = 0;
    in >> magic >> picture.width >> picture.height >> maxValue;
    in.get();
    if (magic != "P5" || picture.width <= 0 || picture.height <= 0 || maxValue != 255) return {};
    picture.pixels.assign(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height),
                          '\0');
    in.read(picture.pixels.data(), static_cast<std::streamsize>(picture.pixels.size()));
    return picture;
}

/// The share of pixels darker than mid-grey in a binary PGM picture (P5, 8 bits).
inline double InkShare(const std::string& pgmPath) {
    const GreyPicture picture = ReadGreyPicture(pgmPath);
    if (picture.pixels.empty()) return 0.0;
    size_t dark = 0;
    for (char p : picture.pixels) dark += static_cast<unsigned char>(p) < 128 ? 1 : 0;
    return static_cast<double>(dark) / static_cast<double>(picture.pixels.size());
}

/// The pixels darker than mid-grey within `strip` pixels of the picture's edges (the sheet's
/// unprintable strips), of a binary PGM picture.
inline int InkInStrips(const std::string& pgmPath, int strip) {
    const GreyPicture picture = ReadGreyPicture(pgmPath);
    int dark = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool inStrip =
                x < strip || y < strip || x >= picture.width - strip || y >= picture.height - strip;
            dark += inStrip && picture.Dark(x, y) ? 1 : 0;
        }
    }
    return dark;
}

/// The frame of a printed sheet in a picture of its page, pixels: its outermost columns and rows
/// dark over three quarters of the picture's height and width (the sides, the top and the foot
/// of the title block's frame; the title area's rule lies within). All -1 when there is none.
struct PictureFrame {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool Found() const { return left >= 0 && top >= 0; }
};
inline PictureFrame FrameOf(const GreyPicture& picture) {
    PictureFrame frame;
    for (int x = 0; x < picture.width; ++x) {
        int dark = 0;
        for (int y = 0; y < picture.height; ++y) dark += picture.Dark(x, y) ? 1 : 0;
        if (dark * 4 < picture.height * 3) continue;
        if (frame.left < 0) frame.left = x;
        frame.right = x;
    }
    if (frame.left < 0) return {};
    const int width = frame.right - frame.left + 1;
    for (int y = 0; y < picture.height; ++y) {
        int dark = 0;
        for (int x = 0; x < picture.width; ++x) dark += picture.Dark(x, y) ? 1 : 0;
        if (dark * 4 < width * 3) continue;
        if (frame.top < 0) frame.top = y;
        frame.bottom = y;
    }
    return frame.top < 0 ? PictureFrame{} : frame;
}

/// The pixels of `picture` with any ink on them (not white) outside its sheet's frame `frame`,
/// the line's own pixel either side of it aside, and outside the strip `footDepth` pixels deep
/// under the frame that the program line stands in.
inline int InkOutsideFrame(const GreyPicture& picture, const PictureFrame& frame, int footDepth) {
    constexpr unsigned char kWhite = 250;
    int ink = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool across = x >= frame.left - 1 && x <= frame.right + 1;
            const bool inside = across && y >= frame.top - 1 && y <= frame.bottom + 1;
            const bool foot = across && y > frame.bottom && y <= frame.bottom + footDepth;
            const auto grey = static_cast<unsigned char>(
                picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) +
                               static_cast<size_t>(x)]);
            ink += !inside && !foot && grey < kWhite ? 1 : 0;
        }
    }
    return ink;
}

}  // namespace kordel::test
