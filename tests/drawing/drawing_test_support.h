// Tests of what draws the sheets (the drawing module and the views on it) on the recording device
// context. On a recording of 100 px/in in MapMode::LoEnglish one 0.01-inch unit is one pixel
// with y flipped; recorded fonts have ascent 0.8 em and descent 0.2 em and advance 0.6 em a
// character, so the large font (13 units) makes 13-unit lines.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "document/kordel_doc.h"
#include "drawing/drawing_style.h"
#include "drawing/sheet_elements.h"
#include "platform/ui/recording_dc.h"
#include "tests/test_support.h"
#include "tests/text_lists.h"

namespace kordel::test {

/// An example design, analysed, with the clock at 4 July 2019, 09:05:03.
class DrawingTest : public EngineTest {
  protected:
    DrawingTest() { host.FixTime({2019, 7, 4, 9, 5, 3}); }

    /// Example design `n`, analysed, in `units`: the design the test draws.
    CKordelDoc& Example(int n, int units = kUnitsUS) {
        m_doc = test::Example(n, units);
        return *m_doc;
    }

    /// A recording of 100 px/in in MapMode::LoEnglish, the large font selected as the sheet
    /// selects it.
    static std::unique_ptr<platform::ui::RecordingDC> LoEnglish(bool printing = false) {
        auto dc = std::make_unique<platform::ui::RecordingDC>(100.0, printing,
                                                              platform::ui::Size{850, 1400});
        dc->SetMapMode(platform::ui::MapMode::LoEnglish);
        dc->SelectFont(drawing::kLargeFont);
        return dc;
    }

    /// The sheet drawing of the design, as the main view prepares it on `dc`.
    SheetDrawing Prepared(platform::ui::DC& dc) {
        FillUnitTable(m_doc->m_nUnits, m_factors, m_labels);
        SheetDrawing sheet(*m_doc, m_factors, m_labels);
        sheet.h = MeasureLineHeight(dc);
        return sheet;
    }

    std::unique_ptr<CKordelDoc> m_doc;
    double m_factors[kUnitSlotCount] = {};
    std::string m_labels[kUnitSlotCount];
};

}  // namespace kordel::test
