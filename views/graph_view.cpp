/*
 * Draws the three-page graph view: release and handling stresses, then final service stresses,
 * then flexural and shear strength. Each page is a run of headings, text lines and graph blocks
 * from the graph painters. Each DrawPage function moves a y cursor down from its page top by a
 * heading's height, a text line's height, or kGraphStep for each graph. Series copies document
 * values, one per station through a callable, into the GraphSeries the painters take. OnDraw
 * stacks the pages with dotted break lines on the screen, and on paper puts each page below its
 * title block.
 */
#include "views/graph_view.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <span>
#include <vector>

#include "document/default_factors.h"
#include "document/kordel_doc.h"
#include "document/main_frame_state.h"
#include "document/results_stations.h"
#include "document/unit_conversions.h"
#include "drawing/drawing_style.h"
#include "drawing/sheet_elements.h"
#include "drawing/title_block.h"
#include "platform/text_format.h"
#include "resources/resource_ids.h"
#include "views/graph_painters.h"
#include "views/kordel_view.h"
#include "views/view_paging.h"

namespace kordel {

using namespace platform::ui;

namespace {

const Font kHeadingFont{"Arial", -17, kFontWeightBold};
/// Texts start here; graph blocks too.
constexpr int kLeft = 5;
/// The height a graph block takes on its page.
constexpr int kGraphStep = 265;
/// The y of the dotted page lines on the screen.
constexpr int kPageLines[] = {-1000, -2000};

/// A percentage as printed: a share that is not a finite number prints as 0.0.
double Shown(double percent) {
    // A NaN or infinite percentage prints as 0.0 instead of as the format's text for it.
    return std::isfinite(percent) ? percent : 0.0;
}

/// A series of the document copied for a painter.
struct Series {
    // The array is zero-filled first, then each station is filled from read(i) in order.
    GraphSeries v = {};
    template <typename Read>
    explicit Series(Read read) {
        for (int i = 0; i < kStationCount; ++i) v[i] = read(i);
    }
};

/// The two fibres of service combination `combination`.
Series ServiceSeries(const CKordelDoc& doc, int combination, int fibre) {
    // Reads one fibre's stress at every station for the given service combination.
    return Series([&](int i) { return doc.m_aServiceStress[i][combination][fibre]; });
}

Series HandlingSeries(const HandlingStrengthArrays& arrays, bool top, int direction) {
    // Both fibres read the slot HandlingStressSlot gives for the direction with the total stress;
    // only the array, top or bottom, differs.
    const int slot = HandlingStressSlot(direction, kHandlingStressTotal);
    return Series([&](int i) {
        return top ? arrays.m_adStressTop[i][slot] : arrays.m_adStressBottom[i][slot];
    });
}

/// Writes a heading at `y` and returns the step to the line below it: at least `step`, and never
/// less than the heading's own height, so that the next line keeps clear of its descenders.
int Heading(DC& dc, int y, const std::string& text, int step) {
    dc.SelectFont(kHeadingFont);
    dc.TextOut({kLeft, y}, text);
    // The height is measured while the heading font is still selected, so a tall bold heading
    // pushes the next line down by its own height.
    const int height = MeasureLineHeight(dc);
    dc.SelectFont(drawing::kBodyFont);
    return std::max(step, height);
}

}  // namespace

double LossPercent(double loss, double divisor) {
    // A zero divisor gives 0 rather than an infinity; otherwise a loss of 20 against 200 gives
    // 10.0.
    if (divisor == 0.0) return 0.0;
    return Shown(100.0 * loss / divisor);
}

// Page 1 reports losses up to release or tendon stressing, page 2 losses to the final state. Any
// prestress type other than pretension only gets the pretension and tendon totals with
// percentages. Pretension-only girders get the separate ES and RE terms, plus SH and CR on page 2,
// unless the detailed method is in use. Stresses are multiplied by k; percentages are not.
std::string GraphLossLine(const CKordelDoc& doc, int page) {
    const bool metric = doc.m_nUnits != kUnitsUS;
    const bool postTensioned = doc.m_nPrestressType != kPretensionOnly;
    const bool detailed = doc.m_nLossMethod == kLossLrfd6thDetailed;
    const double k = metric ? kKsiToMpa : 1.0;
    const double* total = doc.m_adTotalLoss;
    const double* pt = doc.m_adPtTotalLoss;
    std::string line;
    if (postTensioned) {
        const double pretension = page == 1 ? total[kTotalLossRelease] : total[kTotalLossFinal];
        const double pretensionPercent =
            Shown(page == 1 ? total[kTotalLossReleasePercent] : total[kTotalLossFinalPercent]);
        const double tendon = page == 1 ? pt[kPtLossStage] : pt[kPtLossFinal];
        // The tendon percentage is taken against the jacking stress through LossPercent, so a zero
        // jacking stress prints 0.0.
        const double tendonPercent = LossPercent(tendon, pt[kPtJackingStress]);
        line = metric ? Format(
                            "Prestress Losses: Total Pretension=%7.3f MPa (%4.1f%%), "
                            "Total Post-Tension=%7.3f MPa (%4.1f%%)",
                            k * pretension, pretensionPercent, k * tendon, tendonPercent)
                      : Format(
                            "Prestress Losses: Total Pretension=%7.3f ksi (%4.1f%%), "
                            "Total Post-Tension=%7.3f ksi (%4.1f%%)",
                            pretension, pretensionPercent, tendon, tendonPercent);
    } else if (page == 1) {
        // Under the detailed method page 1 has no loss line; DrawPage1 then writes nothing and
        // keeps its y.
        if (detailed) return {};
        const double es = k * doc.m_adLossElasticShortening[kElasticLoss];
        const double re = k * doc.m_adLossRelaxation[kRelaxationBeforeTransfer];
        const double all = k * total[kTotalLossRelease];
        const double percent = Shown(total[kTotalLossReleasePercent]);
        line = metric ? Format(
                            "Release Losses: ES=%7.3f MPa, RE=%7.3f MPa, Total=%7.3f MPa "
                            "(%4.1f%%)",
                            es, re, all, percent)
                      : Format(
                            "Prestress Losses: ES=%7.3f ksi, RE=%7.3f ksi, Total=%7.3f ksi "
                            "(%4.1f%%)",
                            es, re, all, percent);
    } else if (!detailed) {
        const double es = k * doc.m_adLossElasticShortening[kElasticLoss];
        const double re = k * doc.m_adLossRelaxation[kRelaxationAfterTransfer];
        const double sh = k * doc.m_dLossShrinkage;
        const double cr = k * doc.m_adLossCreep[kCreepLoss];
        const double all = k * total[kTotalLossFinal];
        const double percent = Shown(total[kTotalLossFinalPercent]);
        const char* unit = metric ? "MPa" : "ksi";
        line = Format(
            "Final losses: ES=%7.3f %s, RE=%7.3f %s, SH=%7.3f %s, CR=%7.3f %s, "
            "Total=%7.3f %s (%4.1f%%)",
            es, unit, re, unit, sh, unit, cr, unit, all, unit, percent);
    } else {
        // The detailed method gives two intervals; the middle point is labelled Deck with a
        // composite deck and SDL without one.
        const double toDeck = k * doc.m_adLossDetailed[kDetailedToDeck];
        const double toFinal = k * doc.m_adLossDetailed[kDetailedDeckToFinal];
        const double toDeckPercent = Shown(total[kTotalLossToDeckPercent]);
        const double toFinalPercent = Shown(total[kTotalLossDeckToFinalPercent]);
        const char* unit = metric ? "MPa" : "ksi";
        line = doc.m_bCompositeDeck
                   ? Format(
                         "Total Losses: Transfer->Deck=%7.3f %s (%4.1f%%), "
                         "Deck->Final=%7.3f %s (%4.1f%%)",
                         toDeck, unit, toDeckPercent, toFinal, unit, toFinalPercent)
                   : Format(
                         "Total Losses: Transfer->SDL=%7.3f %s (%4.1f%%), "
                         "SDL->Final=%7.3f %s (%4.1f%%)",
                         toDeck, unit, toDeckPercent, toFinal, unit, toFinalPercent);
    }
    return line;
}

CGraphView::CGraphView() {
    // While this view is active, Graphs shows checked and Code Compliance unchecked; both text
    // printouts show enabled and unchecked.
    m_commands.OnUpdate(ID_RESULTS_GRAPHS, [](CmdUI& ui) { ui.SetCheck(true); });
    // A second graph view is not opened.
    m_commands.On(ID_RESULTS_GRAPHS, [] {});
    m_commands.OnUpdate(ID_RESULTS_CODE_COMPLIANCE, [](CmdUI& ui) { ui.SetCheck(false); });
    auto textPrintout = [](CmdUI& ui) {
        ui.Enable(true);
        ui.SetCheck(false);
    };
    m_commands.OnUpdate(ID_RESULTS_TEXT_SHORT, textPrintout);
    m_commands.OnUpdate(ID_RESULTS_TEXT_LONG, textPrintout);
}

CKordelDoc* CGraphView::GetDocument() const {
    // dynamic_cast yields null when the document is not a CKordelDoc; OnDraw stops in that case.
    return dynamic_cast<CKordelDoc*>(View::GetDocument());
}

void CGraphView::OnInitialUpdate() {
    // Page Up and Page Down move by the window's height less a line, as in the other views; the
    // arrow keys by a line of text.
    SetScrollSizes(MapMode::LoEnglish, kExtent, {}, {8, 17});
    ScrollView::OnInitialUpdate();
}

void CGraphView::OnDestroy() {
    GetMainFrame().m_bGraphViewOpen = 0;
}

void CGraphView::OnDraw(DC& dc) {
    const CKordelDoc* doc = GetDocument();
    // Nothing else is drawn when there is no document or when DrawHeldLine returns true.
    if (!doc || DrawHeldLine(dc, *doc)) return;
    const bool printing = dc.IsPrinting();
    // The previous font and pen are reselected at the end, leaving the DC as it was for whatever
    // draws next.
    const Font previousFont = dc.SelectFont(drawing::kBodyFont);
    const Pen previousPen = dc.SelectPen(drawing::kBlackPen);
    dc.SetTextAlign(kAlignLeft | kAlignTop);

    // On paper each page starts below its title block; on the screen the pages are 1005 units
    // apart with a dotted line between them.
    auto pageTop = [&](int page) {
        // The title block may change the font and pen, so the body font and black pen are
        // reselected before the page's contents.
        const int offset =
            printing ? DrawPageTitleBlock(dc, *doc, page, kPageCount, kGraphTitleFrame) : 0;
        dc.SelectFont(drawing::kBodyFont);
        dc.SelectPen(drawing::kBlackPen);
        // Each earlier page moves this page's top down by kPagePitch; on paper the title block's
        // offset is added to it.
        return offset - kPagePitch * (page - 1);
    };
    DrawPage1(dc, *doc, pageTop(1));
    // The break lines sit at -1000 and -2000, between the pages, and only on the screen.
    if (!printing) DrawPageBreakLine(dc, kPageLines[0]);
    DrawPage2(dc, *doc, pageTop(2));
    if (!printing) DrawPageBreakLine(dc, kPageLines[1]);
    DrawPage3(dc, *doc, pageTop(3));

    dc.SelectPen(previousPen);
    dc.SelectFont(previousFont);
}

void CGraphView::DrawPage1(DC& dc, const CKordelDoc& doc, int y) {
    const bool metric = doc.m_nUnits != kUnitsUS;
    // The body font's line height, the step for one line of text.
    int c = MeasureLineHeight(dc);
    y -= Heading(dc, y,
                 doc.m_nPrestressType == kPretensionOnly ? "Release Stresses"
                                                         : "Stresses at Tendon Stressing",
                 c);
    const std::string loss = GraphLossLine(doc, 1);
    if (!loss.empty()) {
        dc.TextOut({kLeft, y}, loss);
        y -= c;
    }
    const Series bottom = ServiceSeries(doc, kServiceRelease, kServiceBottom);
    const Series top = ServiceSeries(doc, kServiceRelease, kServiceTop);
    // The release graph checks the release allowables at kStressStations.
    DrawStressGraph(dc, kLeft, y,
                    metric ? "Combo: Prestress + Girder Self-Weight (MPa)"
                           : "Combo: Prestress + Girder Self-Weight (ksi)",
                    bottom.v, top.v, doc.m_adStationX, kStressStations, doc.m_nUnits,
                    doc.m_dAllowReleaseTension, doc.m_dAllowReleaseCompression);
    y -= kGraphStep;
    // With neither flag set, page 1 ends after the release graph; with either one set, both the
    // lifting and the shipping blocks follow.
    if (!doc.m_bCheckStripping && !doc.m_bCheckHandling) return;

    // One handling block's data. Lifting uses f'ci and the release allowables; shipping uses f'c
    // and its own allowables. `arrays` refers into the document, which outlives the loop.
    struct Handling {
        const char* heading;
        bool lifting;
        double left, right, strength;
        const HandlingStrengthArrays& arrays;
        std::span<const int> checked;  ///< the columns of the report's table
        double tension, compression;

        // Support locations in ft (m when metric) and the concrete strength in ksi (MPa when
        // metric).
        std::string Line(bool metric) const {
            if (lifting) {
                return metric ? Format("Lift Locs: L: %6.2f m, R: %6.2f m   f'ci: %6.2f MPa",
                                       kFtToM * left, kFtToM * right, kKsiToMpa * strength)
                              : Format("Lift Locs: L: %6.2f ft, R: %6.2f ft   f'ci: %5.2f ksi",
                                       left, right, strength);
            }
            return metric ? Format("Bunk Locs: L: %6.2f m, R: %6.2f m   f'c: %6.2f MPa",
                                   kFtToM * left, kFtToM * right, kKsiToMpa * strength)
                          : Format("Bunk Locs: L: %6.2f ft, R: %6.2f ft   f'c: %5.2f ksi", left,
                                   right, strength);
        }
    };
    const Handling blocks[] = {
        {"Handling Stresses", true, doc.m_dLiftSupportLeft, doc.m_dLiftSupportRight, doc.m_dBeamFci,
         doc.m_LiftingArrays, kHandlingStations, doc.m_dAllowReleaseTension,
         doc.m_dAllowReleaseCompression},
        {"Shipping Stresses", false, doc.m_dShipSupportLeft, doc.m_dShipSupportRight, doc.m_dBeamFc,
         doc.m_ShippingArrays, kShippingStations, doc.m_dShipTensionAllowable,
         doc.m_dShipCompressionAllowable},
    };
    for (const Handling& block : blocks) {
        c = MeasureLineHeight(dc);
        // The heading step is a quarter line more than the body step, setting each block off from
        // the graph above.
        y -= Heading(dc, y, block.heading, static_cast<int>(1.25 * c));
        dc.TextOut({kLeft, y}, block.Line(metric));
        y -= c;
        // The combo line goes at the graph's own top y, where the untitled handling graph would
        // put a title, so y is not moved before the graph.
        dc.TextOut({kLeft, y}, "Combo: Prestress + Self-Weight +/- Impact");
        const Series topDown = HandlingSeries(block.arrays, true, kImpactDown);
        const Series bottomDown = HandlingSeries(block.arrays, false, kImpactDown);
        const Series topUp = HandlingSeries(block.arrays, true, kImpactUp);
        const Series bottomUp = HandlingSeries(block.arrays, false, kImpactUp);
        DrawHandlingStressGraph(dc, kLeft, y, topDown.v, bottomDown.v, topUp.v, bottomUp.v,
                                doc.m_adStationX, block.checked, doc.m_nUnits, block.tension,
                                block.compression);
        y -= kGraphStep;
    }
}

void CGraphView::DrawPage2(DC& dc, const CKordelDoc& doc, int y) {
    const char* unit = doc.m_nUnits != kUnitsUS ? "(MPa)" : "(ksi)";
    const int c = MeasureLineHeight(dc);
    // A blank line comes before the heading.
    y -= c;
    y -= Heading(dc, y, "Final Stresses", c);
    dc.TextOut({kLeft, y}, GraphLossLine(doc, 2));
    y -= c;

    // Each graph is drawn at the current y and then moves y down by kGraphStep, so the call order
    // is the order on the page.
    auto graph = [&](const char* combo, int combination, double tension, double compression) {
        const Series bottom = ServiceSeries(doc, combination, kServiceBottom);
        const Series top = ServiceSeries(doc, combination, kServiceTop);
        DrawStressGraph(dc, kLeft, y, std::string("Combo: ") + combo + " " + unit, bottom.v, top.v,
                        doc.m_adStationX, kStressStations, doc.m_nUnits, tension, compression);
        y -= kGraphStep;
    };
    // The -M envelope graph comes first and only for continuous girders. Both all-loads graphs use
    // the all-loads allowables; the permanent-loads graph has its own.
    if (doc.m_bContinuous) {
        graph("Prestress + Permanent Loads + Live Load (-M envelope)", kServiceAllLoadsNegative,
              doc.m_dAllowFinalTensionAllLoads, doc.m_dAllowFinalCompressionAllLoads);
    }
    graph("Prestress + Permanent Loads + Live Load (+M envelope)", kServiceAllLoadsPositive,
          doc.m_dAllowFinalTensionAllLoads, doc.m_dAllowFinalCompressionAllLoads);
    graph("Prestress + Permanent Loads (+M envelope)", kServicePermanent,
          doc.m_dAllowFinalTensionPermanent, doc.m_dAllowFinalCompressionPermanent);
}

void CGraphView::DrawPage3(DC& dc, const CKordelDoc& doc, int y) {
    const bool metric = doc.m_nUnits != kUnitsUS;
    const bool strengthII = doc.m_bIncludeStrengthII != 0;
    const int c = MeasureLineHeight(dc);
    // Flexure and shear headings take at least two body lines.
    y -= Heading(dc, y, "Flexural Strength", 2 * c);
    if (doc.m_bContinuous) {
        const Series mu(
            [&](int i) { return doc.m_aFactoredMomentEnvelope[i][kStrengthINegative]; });
        // The negative-moment resistance is read with its sign flipped; the positive one below is
        // read as stored.
        const Series mr([&](int i) { return -doc.m_aFlexureMr[i][kFlexureNegative]; });
        const Series mu2([&](int i) {
            // Without Strength II the series stays zero, and the painter neither scales to it nor
            // draws it.
            return strengthII ? doc.m_aMuStrengthIIEnd[i][kStrengthMomentNegativeComposite] : 0.0;
        });
        DrawMomentGraph(dc, kLeft, y,
                        metric ? "Combo: Flexural strength (-M envelope) (kN-m)"
                               : "Combo: Flexural strength (-M envelope) (k-ft)",
                        mu.v, mr.v, mu2.v, doc.m_adStationX, doc.m_nUnits, doc.m_dDesignSpan,
                        strengthII);
        y -= kGraphStep;
    }
    const Series mu([&](int i) { return doc.m_aMuStrengthI[i][kStrengthMomentPositive]; });
    const Series mr([&](int i) { return doc.m_aFlexureMr[i][kFlexurePositive]; });
    const Series mu2(
        [&](int i) { return strengthII ? doc.m_aMuStrengthII[i][kStrengthMomentPositive] : 0.0; });
    DrawMomentGraph(dc, kLeft, y,
                    metric ? "Combo: Flexural strength (+M envelope) (kN-m)"
                           : "Combo: Flexural strength (+M envelope) (k-ft)",
                    mu.v, mr.v, mu2.v, doc.m_adStationX, doc.m_nUnits, doc.m_dDesignSpan,
                    strengthII);
    // One more body line separates the flexure graphs from the shear heading.
    y -= kGraphStep + c;

    y -= Heading(dc, y, "Vertical Shear Strength", 2 * c);
    // phiShear multiplies the stored resistances Vr and Vr max only; the Vu series are read as
    // stored.
    const double phiV = FactorsInUse(doc).phiShear;
    const Series provided([&](int i) { return phiV * doc.m_adShearVr[i]; });
    const Series vu([&](int i) { return doc.m_adVuStrengthI[i]; });
    const Series maximum([&](int i) { return phiV * doc.m_adShearVrMax[i]; });
    const Series vu2([&](int i) { return strengthII ? doc.m_adVuStrengthII[i] : 0.0; });
    // The columns of both halves of the report's shear tables.
    std::vector<int> shearStations(std::begin(kShearStationsLeft), std::end(kShearStationsLeft));
    // A station listed in both halves is drawn once, because GraphPoints skips repeats.
    shearStations.insert(shearStations.end(), std::begin(kShearStationsRight),
                         std::end(kShearStationsRight));
    DrawShearGraph(dc, kLeft, y, metric ? "Vr=phi*Vn vs. Vu (kN)" : "Vr=phi*Vn vs. Vu (kip)",
                   provided.v, vu.v, maximum.v, vu2.v, doc.m_adStationX, shearStations,
                   doc.m_nUnits, doc.m_dDesignSpan, strengthII);
}

// ---- Printing -------------------------------------------------------------------------------

bool CGraphView::OnPreparePrinting(PrintInfo& info) {
    // The page count is fixed at kPageCount whatever the document holds, even when page 1 has no
    // handling blocks or page 3 has no -M graph.
    info.SetMaxPage(kPageCount);
    info.previewPages = 1;
    return true;
}

void CGraphView::OnPrint(DC& dc, PrintInfo& info) {
    // Printing reuses OnDraw, which draws every page below its title block;
    // CKordelView::PrintSheetBand is given info.curPage together with that drawing call.
    CKordelView::PrintSheetBand(dc, info.curPage, [&] { OnDraw(dc); });
}

}  // namespace kordel
