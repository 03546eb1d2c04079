// A bar of the design's bar table in its girder.
#include "engine/checks/bar_development.h"

#include <algorithm>
#include <limits>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"

namespace kordel {

// Turns the document's bar table and rebar rows into the bar rows the girder checks count.
// DesignBar gathers one bar's inputs for BarDevelopmentLength. GirderBarRowOf and DeckBarRowOf
// build a row's area (bar count times table area), height and development lengths. Each row's
// Developed scales that area by the fraction developed from its nearer anchored end. Deck rows
// take their reach from DeckBarReach, which opens an end over a continuous pier to infinity, so
// the row counts in full there.
BarDevelopmentInput DesignBar(const CKordelDoc& doc, bool topBar, int barSize, int anchorage,
                              double fy, double fc, int concreteClass, double lambda) {
    BarDevelopmentInput in;
    in.barSize = barSize;
    // A size outside the table leaves db and Ab as BarDevelopmentInput's defaults hold them.
    if (barSize >= 0 && barSize < kBarTableSlots) {
        in.db = doc.m_adBarTable[barSize][kBarDiameter];
        in.Ab = doc.m_adBarTable[barSize][kBarArea];
    }
    in.topBar = topBar;
    in.anchorage = anchorage;
    in.fy = fy;
    in.fc = fc;
    in.concreteClass = concreteClass;
    in.lambda = lambda;
    in.designCode = doc.DesignCode();
    return in;
}

double DevelopedFraction(double distance, double ld) {
    // The negated tests also send NaN to the first branch. For example, distance 1.5 ft over ld 3
    // ft gives 0.5, and 4 ft gives 1.
    if (!(distance > 0.0)) return 0.0;
    if (!(ld > 0.0)) return 1.0;
    return std::min(1.0, distance / ld);
}

GirderEndsOverPiers DeckRunsOnAtEnds(const CKordelDoc& doc) {
    if (doc.m_bContinuous == 0) return {};
    // With 3 spans, slot 2 has piers at both ends, slot 1 only at its right end and slot 3 only at
    // its left end.
    const int s = doc.CurrentSpanSlot();  // 0 outside the chain: no pier known
    if (s == 0) return {};
    return {s > 1, s < doc.m_nSpans};
}

DeckBarRowReach DeckBarReach(const CKordelDoc& doc, const double (&row)[kRebarRowValueCount]) {
    // An infinite end makes end minus x infinite, so DevelopedFraction returns 1 at every point of
    // such a row.
    constexpr double kRunsOn = std::numeric_limits<double>::infinity();
    const GirderEndsOverPiers piers = DeckRunsOnAtEnds(doc);
    DeckBarRowReach reach{row[kRebarRowStart], row[kRebarRowEnd]};
    // A row reaching the girder end (within round-off) over a pier continues in the next deck.
    if (piers.left && !PositionBeyond(reach.start, 0.0)) reach.start = -kRunsOn;
    if (piers.right && !PositionBefore(reach.end, doc.m_dGirderLength)) reach.end = kRunsOn;
    return reach;
}

double DevelopedFractionBetween(double start, double end, double x, double ld) {
    // The nearer end governs. With start 0, end 10, x 2 and ld 4, this gives min(0.5, 1) = 0.5.
    return std::min(DevelopedFraction(x - start, ld), DevelopedFraction(end - x, ld));
}

double BarTableArea(const CKordelDoc& doc, double size) {
    // The negated test also rejects a NaN size; the cast then truncates a fractional size.
    if (!(size >= 0 && size < kBarTableSlots)) return 0.0;
    return doc.m_adBarTable[static_cast<int>(size)][kBarArea];
}

double DeckBarRow::Developed(double x, bool tension) const {
    if (!Reaches(x)) return 0.0;
    return area * DevelopedFractionBetween(reach.start, reach.end, x,
                                           tension ? ld.tension : ld.compression);
}

double GirderBarRow::Developed(double x, bool tension) const {
    if (!Reaches(x)) return 0.0;
    // Reaches is strict here, so the exact ends of a girder row develop nothing.
    return area * DevelopedFractionBetween(start, end, x, tension ? ld.tension : ld.compression);
}

GirderBarRow GirderBarRowOf(const CKordelDoc& doc, const double (&row)[kRebarRowValueCount],
                            double fc) {
    GirderBarRow r;
    r.start = row[kRebarRowStart];
    r.end = row[kRebarRowEnd];
    r.area = row[kRebarRowBars] * BarTableArea(doc, row[kRebarRowBarSize]);
    r.height = row[kRebarRowElevation];
    r.ld = BarDevelopmentLength(DesignBar(doc, IsGirderTopBar(r.height, doc.m_dSectionHeight),
                                          static_cast<int>(row[kRebarRowBarSize]), kBarStraight,
                                          doc.m_dLongitudinalFy, fc, doc.m_nBeamConcreteType,
                                          doc.m_dLambdaGirder));
    return r;
}

int GirderBarRowsOf(const CKordelDoc& doc, double fc, GirderBarRow (&rows)[kMaxLongitRebarRows]) {
    // Clamping keeps a negative or oversized count from writing past `rows`.
    const int count = std::clamp(doc.m_nGirderRebarRowCount, 0, kMaxLongitRebarRows);
    for (int r = 0; r < count; ++r) rows[r] = GirderBarRowOf(doc, doc.m_adGirderRebarRows[r], fc);
    return count;
}

DeckBarRow DeckBarRowOf(const CKordelDoc& doc, const double (&row)[kRebarRowValueCount]) {
    const DeckInUse deck = DeckOf(doc);
    DeckBarRow r;
    r.reach = DeckBarReach(doc, row);
    r.area = row[kRebarRowBars] * BarTableArea(doc, row[kRebarRowBarSize]);
    r.heightInDeck = row[kRebarRowElevation];
    // A deck bar 4 in up in the deck, over a 54 in girder and a 2 in haunch, lies 60 in above the
    // girder bottom.
    r.height = r.heightInDeck + doc.m_dSectionHeight + deck.haunch;
    // Deck bars are taken as top bars wherever they lie in the deck.
    r.ld = BarDevelopmentLength(DesignBar(doc, true, static_cast<int>(row[kRebarRowBarSize]),
                                          kBarStraight, doc.m_dLongitudinalFy, deck.fc,
                                          doc.m_nDeckConcreteType, doc.m_dLambdaDeck));
    return r;
}

}  // namespace kordel
