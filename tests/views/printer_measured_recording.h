// A printout recorded as the PDF printer lays it out: every text measured in the printer's fonts
// through cairo, so that a right-aligned or centred text starts, and each line of a sheet steps,
// where it does on paper; and the check that holds every text of a sheet's tables within its
// table's frame and every text clear of every other, glyph by glyph.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "drawing/drawing_style.h"
#include "platform/draw/pdf_print.h"
#include "platform/ui/print.h"
#include "platform/ui/recording_dc.h"
#include "tests/platform/ui/recording_ink.h"
#include "tests/views/sheet_test_support.h"

namespace kordel::test {

/// Widths and metrics of text in the fonts of the PDF printer, device pixels of a font of `size`
/// pixels: cairo measures the font at a hundred times the size, for the fraction of a pixel.
class PrinterFontMeasure {
  public:
    explicit PrinterFontMeasure(const platform::ui::PageSetup& setup)
        : m_dc(platform::draw::PdfPrintSurface::CreateMeasureDC(setup)) {
        m_dc->SetMapMode(platform::ui::MapMode::Text);
    }
    double Width(const std::string& family, double size, bool bold, const std::string& text) const {
        const auto key = std::make_tuple(family, size, bold, text);
        if (const auto it = m_widths.find(key); it != m_widths.end()) return it->second;
        Select(family, size, bold);
        return m_widths[key] = m_dc->GetTextExtent(text).cx / kScale;
    }
    platform::ui::TextMetrics Metrics(const std::string& family, double size, bool bold) const {
        Select(family, size, bold);
        return m_dc->GetTextMetrics();
    }
    static constexpr double kScale = 100.0;

  private:
    void Select(const std::string& family, double size, bool bold) const {
        platform::ui::Font font;
        font.face = family;
        font.height = -static_cast<int>(std::lround(size * kScale));
        font.weight = bold ? platform::ui::kFontWeightBold : platform::ui::kFontWeightNormal;
        m_dc->SelectFont(font);
    }
    std::unique_ptr<platform::ui::DC> m_dc;
    mutable std::map<std::tuple<std::string, double, bool, std::string>, double> m_widths;
};

/// A recording whose texts are measured in the printer's fonts.
class PrinterMeasuredRecordingDC : public platform::ui::RecordingDC {
  public:
    PrinterMeasuredRecordingDC(const PrinterFontMeasure& measure, double dpi,
                               platform::ui::Size deviceSize)
        : RecordingDC(dpi, true, deviceSize), m_measure(measure) {}

  protected:
    double DevTextWidth(const std::string& text, const DevFont& font) const override {
        return m_measure.Width(font.family, font.size, font.bold, text);
    }
    DevFontMetrics DevMetrics(const DevFont& font) const override {
        const platform::ui::TextMetrics t = m_measure.Metrics(font.family, font.size, font.bold);
        constexpr double k = PrinterFontMeasure::kScale;
        return {t.ascent / k, t.descent / k, t.externalLeading / k, t.aveCharWidth / k,
                t.maxCharWidth / k};
    }

  private:
    const PrinterFontMeasure& m_measure;
};

/// A print job recorded page by page on recordings measured as the PDF printer on `setup`'s
/// paper measures, at 100 px/in.
class PrinterMeasuredPrintSurface : public platform::ui::PrintSurface {
  public:
    explicit PrinterMeasuredPrintSurface(const platform::ui::PageSetup& setup)
        : m_measure(setup),
          m_geometry(platform::ui::PageGeometry::ForPaper(setup, 100.0)),
          m_attribute(MakeDC()) {}
    platform::ui::DC* StartPage() override {
        m_pages.push_back(MakeDC());
        return m_pages.back().get();
    }
    void EndPage() override {}
    bool Finish() override { return true; }
    platform::ui::DC& AttributeDC() override { return *m_attribute; }
    platform::ui::Rect PrintableArea() const override {
        return {0, 0, m_geometry.printableSize.cx, m_geometry.printableSize.cy};
    }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    const platform::ui::RecordingDC& Page(int index) const {
        return *m_pages.at(static_cast<size_t>(index));
    }
    const PrinterFontMeasure& Measure() const { return m_measure; }

  private:
    std::unique_ptr<PrinterMeasuredRecordingDC> MakeDC() const {
        auto dc = std::make_unique<PrinterMeasuredRecordingDC>(m_measure, m_geometry.dpi,
                                                               m_geometry.printableSize);
        m_geometry.ApplyTo(*dc);
        return dc;
    }
    PrinterFontMeasure m_measure;
    platform::ui::PageGeometry m_geometry;
    std::unique_ptr<PrinterMeasuredRecordingDC> m_attribute;
    std::vector<std::unique_ptr<PrinterMeasuredRecordingDC>> m_pages;
};

/// The ink of each character of a recorded text that is not turned, device pixels: across, its
/// advance in the printer's font; up, from the baseline to the top of its kind of glyph (the
/// lower-case letters without ascenders to their x-height, the full stop and the comma near the
/// baseline, the others to the capitals' height) and down below it to the descenders of those
/// that have one.
inline std::vector<InkBox> GlyphBoxes(const platform::ui::RecordingDC::Op& op,
                                      const PrinterFontMeasure& measure) {
    std::vector<InkBox> glyphs;
    const double em = op.fontSize;
    const auto width = [&](size_t n) {
        return measure.Width(op.family, em, op.bold, op.text.substr(0, n));
    };
    const std::string xHeight = "acemnorsuvwxzgpqy:;";
    const std::string descends = "gjpqy(),;@[]{}|/_$";
    const double x = op.points[0].x, baseline = op.points[0].y;
    for (size_t i = 0; i < op.text.size(); ++i) {
        const char c = op.text[i];
        if (c == ' ') continue;
        const double up = c == '.' || c == ','                   ? 0.11
                          : c == '-'                             ? 0.32
                          : xHeight.find(c) != std::string::npos ? 0.52
                                                                 : 0.73;
        const double down = descends.find(c) != std::string::npos ? 0.21 : 0.0;
        InkBox glyph;
        glyph.Add(x + width(i), baseline - up * em);
        glyph.Add(x + width(i + 1), baseline + down * em);
        glyphs.push_back(glyph);
    }
    return glyphs;
}

/// Every text of every table of every sheet of `printed` lies within the table's frame, and no
/// two texts of a sheet outside its drawings share ink, glyph by glyph. A text belongs to the
/// table frame (or the drawing box, whose texts are the drawing's: PartsOf) that holds the
/// middle of its first glyph; one under a table's top and across it
/// that starts or ends where texts of the table in its font do, and is about as wide as they
/// are, is a row run out of the table. Two glyphs are over each other where they share more
/// than the half pixel to which GlyphBoxes knows them (a sheet shrunk to fit the paper sets its
/// rows on whole pixels, a pixel closer than its scale here and there).
inline void ExpectTablesHoldTheirTextsApart(const PrinterMeasuredPrintSurface& printed) {
    using Kind = platform::ui::RecordingDC::OpKind;
    using Op = platform::ui::RecordingDC::Op;
    static constexpr double kTolerance = 0.01;    // device pixels
    static constexpr double kInkPrecision = 0.5;  // device pixels
    ForEachSheet(printed, [&](const SheetParts& parts) {
        const std::vector<InkBox>& boxes = parts.boxes;
        const std::vector<InkBox>& tables = parts.tables;
        struct Placed {
            const Op* op;
            std::vector<InkBox> glyphs;
            InkBox ink;
            double start = 0.0, end = 0.0;  // where its run starts and ends along the baseline
            const InkBox* table = nullptr;  // the table frame it belongs to
        };
        const auto holds = [](const std::vector<InkBox>& places, const InkBox& glyph) {
            const double x = (glyph.left + glyph.right) / 2.0, y = (glyph.top + glyph.bottom) / 2.0;
            const auto it = std::find_if(places.begin(), places.end(),
                                         [&](const InkBox& place) { return place.Holds(x, y); });
            return it == places.end() ? nullptr : &*it;
        };
        std::vector<Placed> all;
        for (const Op* op : parts.ops) {
            if (op->kind != Kind::Text || op->angle != 0.0) continue;
            Placed t{op, GlyphBoxes(*op, printed.Measure()), {}};
            if (t.glyphs.empty() || holds(boxes, t.glyphs.front())) continue;  // a drawing's
            for (const InkBox& g : t.glyphs) {
                t.ink.Add(g.left, g.top);
                t.ink.Add(g.right, g.bottom);
            }
            t.start = op->points[0].x;
            t.end = t.start + printed.Measure().Width(op->family, op->fontSize, op->bold, op->text);
            t.table = holds(tables, t.glyphs.front());
            all.push_back(std::move(t));
        }
        std::vector<std::string> faults;
        for (const Placed& t : all) {
            if (t.table && !t.ink.Within(*t.table, kTolerance))
                faults.push_back("out of its table: " + Describe(*t.op));
            if (t.table) continue;
            // A row that ran out of its table: a text under a table's top, across it, that
            // starts or ends where texts of the table in its font do and is no wider than half
            // as wide again as the widest of them (a column's next row).
            for (const InkBox& table : tables) {
                const double middle = (t.ink.left + t.ink.right) / 2.0;
                if (middle < table.left || middle > table.right || t.ink.top < table.top) continue;
                double widest = 0.0;
                for (const Placed& row : all) {
                    if (row.table != &table || row.op->fontSize != t.op->fontSize) continue;
                    if (std::abs(row.start - t.start) < kInkPrecision ||
                        std::abs(row.end - t.end) < kInkPrecision)
                        widest = std::max(widest, row.end - row.start);
                }
                if (widest > 0.0 && t.end - t.start <= 1.5 * widest)
                    faults.push_back("a row out of its table: " + Describe(*t.op));
            }
        }
        // Every two texts (all but the drawings').
        for (size_t i = 0; i < all.size(); ++i) {
            for (size_t j = i + 1; j < all.size(); ++j) {
                if (!all[i].ink.Meets(all[j].ink)) continue;
                const auto overlap = [](const InkBox& a, const InkBox& b) {
                    return std::min(a.right, b.right) - std::max(a.left, b.left) > kInkPrecision &&
                           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kInkPrecision;
                };
                bool meet = false;
                for (const InkBox& a : all[i].glyphs) {
                    for (const InkBox& b : all[j].glyphs) meet = meet || overlap(a, b);
                }
                if (meet) {
                    faults.push_back("over each other: " + Describe(*all[i].op) + "\n    and " +
                                     Describe(*all[j].op));
                }
            }
        }
        std::string shown;
        for (size_t i = 0; i < faults.size() && i < 5; ++i) shown += "\n  " + faults[i];
        EXPECT_TRUE(faults.empty()) << faults.size() << " texts astray" << shown;
        EXPECT_FALSE(tables.empty()) << "no tables";
    });
}

}  // namespace kordel::test
