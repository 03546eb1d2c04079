// Long form: camber and deflection, and interface shear.
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "document/kordel_doc.h"
#include "platform/text_format.h"
#include "report/report_units.h"
#include "report/text_report.h"

namespace kordel {

namespace {

/// `label` padded with blanks to `width` characters.
/// The pieces joined into one text: the row templates below. (Reserve and append rather than
/// operator+ on literals: GCC 12 at -O2 warns falsely of -Warray-bounds inside std::string for
/// the latter.)
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces) text.append(piece);
    return text;
}

/// One interface-shear row: `label` padded to `width`, then eleven cells of `cell` joined by one
/// blank, values of `values` at the interface stations (kInterfaceTableStations) times `factor`.
/// Where `beyond` is given and the marks are on, a cell whose station it flags is followed by "*"
/// in place of the blank after it, so that every cell keeps its column.
void AddInterfaceRow(ReportContext& ctx, const char* label, std::size_t width, const char* cell,
                     const double* values, double factor, const int* beyond = nullptr) {
    std::string line = PaddedLabel(label, width);
    const bool marks = beyond != nullptr && ctx.strAsteriskMark == "*";
    bool marked = false;  // the cell before
    for (int i = 0; i < 11; ++i) {
        if (i > 0) line += marked ? '*' : ' ';
        const int s = kInterfaceTableStations[i];
        AppendRowCell(line, cell, Out(values[s], factor));
        marked = marks && beyond[s] != 0;
    }
    if (marked) line += '*';
    ctx.Add(std::move(line));
}

/// The location row of the interface-shear table: `head` then "%6.2f" cells joined by two blanks
/// (the metric LRFD and Standard rows print the first location to 0.001 m).
void AddInterfaceLocations(ReportContext& ctx, const char* head) {
    const double f = ctx.metric ? kFtToM : 1.0;
    std::string line = head;
    for (int i = 0; i < 11; ++i) {
        if (i > 0) line += "  ";
        AppendFormatCells(line, i == 0 && ctx.metric ? "%6.3f" : "%6.2f",
                          Out(ctx.doc.m_adStationX[kInterfaceTableStations[i]], f));
    }
    ctx.Add(std::move(line));
}

}  // namespace

void WriteCamberBlock(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool metric = ctx.metric;
    const bool lrfd = d.DesignCode().IsLrfd();
    const double f = metric ? kInToM : 1.0;
    const double* q = d.m_adDeflectionSummary;  // quarter point
    const double* m = d.m_adCamberSummary;      // midspan
    const double* k = d.m_adCamberMultiplier;
    // Metric deflections are metres: three decimals keep millimetres visible. The post-tensioning
    // and live-load rows print three decimals as well, so a deflection of a few millimetres does
    // not show as 0.00.
    const char* c = metric ? "%6.3f" : "%6.2f";

    ctx.Add("Service Limit State: Camber & Deflections");
    ctx.Add("-----------------------------------------");
    ctx.Add(metric ? "              |--- Deflection @ Qtr Pt (m, +=up) ---|    |--- Deflection @ "
                     "Midspan (m, +=up) --|"
                   : "              |--- Deflection @ Qtr Pt (in, +=up) ---|    |--- Deflection @ "
                     "Midspan (in, +=up) --|");
    ctx.Add(
        "              Initial  Mult  Erection  Mult    Final    Initial  Mult  Erection  Mult    "
        "Final");
    ctx.Add(
        "              -------  ----  --------  ----    -----    -------  ----  --------  ----    "
        "----- ");

    const std::string threeStage = Joined(
        {c, "   %4.2f   ", c, "   %4.2f   ", c, "     ", c, "   %4.2f   ", c, "  %4.2f   ", c});
    auto threeStageRow = [&](const char* label, int qi, int mi, int ke, int kf) {
        ctx.Add(PaddedLabel(label, 14) +
                FormatCellsOf(threeStage, {Out(q[qi], f), Out(k[ke]), Out(q[qi + 1], f), Out(k[kf]),
                                           Out(q[qi + 2], f), Out(m[mi], f), Out(k[ke]),
                                           Out(m[mi + 1], f), Out(k[kf]), Out(m[mi + 2], f)}));
    };
    threeStageRow("Pretension", 4, 0, 0, 1);
    if (d.m_nPrestressType == kPostTensioned) threeStageRow("P/T", 7, 3, 0, 1);
    threeStageRow("Beam", 10, 6, 2, 3);

    ctx.Add("               -----           -----                      -----           -----");
    const std::string sums =
        Joined({"  Beam+P/S=   ", c, "          ", c, "                     ", c, "          ", c});
    ctx.Add(FormatCellsOf(sums, {Out(q[4] + q[7] + q[10], f), Out(q[5] + q[8] + q[11], f),
                                 Out(m[0] + m[3] + m[6], f), Out(m[1] + m[4] + m[7], f)}));
    ctx.Add(" ");

    const std::string twoStage =
        Joined({c, "   %4.2f   ", c, "                     ", c, "  %4.2f   ", c});
    auto twoStageRow = [&](const char* label, int qi, int mi, int ki) {
        ctx.Add(PaddedLabel(label, 30) +
                FormatCellsOf(twoStage, {Out(q[qi], f), Out(k[ki]), Out(q[qi + 1], f),
                                         Out(m[mi], f), Out(k[ki]), Out(m[mi + 1], f)}));
    };
    if (d.m_bCompositeDeck) {
        twoStageRow("Deck", 13, 9, 4);
        twoStageRow("Overlay", 15, 11, 5);
    }
    twoStageRow("Diaphragms", 17, 13, 6);
    twoStageRow("Uniform NC", 19, 15, 7);
    twoStageRow("Barriers", 21, 17, 8);
    twoStageRow("FWS", 23, 19, 9);
    if (d.m_bCompositeDeck) twoStageRow("Uniform C", 25, 21, 10);

    if (lrfd) {
        const std::string lane = Joined({"Lane LL                                       ", c,
                                         "                                    ", c});
        const std::string truck = Joined({"Truck LL                                      ", c,
                                          "                                    ", c});
        ctx.Add(FormatCellsOf(lane, {Out(q[28], f), Out(d.m_adDeflectionSummary[2], f)}));
        ctx.Add(FormatCellsOf(truck, {Out(q[27], f), Out(d.m_adDeflectionSummary[0], f)}));
    }
    ctx.Add(
        "                                               -----                                     "
        "-----");
    double totalQ = q[6] + q[9] + q[12] + q[14] + q[16] + q[18] + q[20] + q[22] + q[24] + q[26];
    double totalM = m[2] + m[5] + m[8] + m[10] + m[12] + m[14] + m[16] + m[18] + m[20] + m[22];
    if (lrfd) {
        totalQ += q[28] + q[27];
        totalM += d.m_adDeflectionSummary[2] + d.m_adDeflectionSummary[0];
    }
    const std::string total = Joined({"  Total Deflection=                           ", c,
                                      "                                    ", c});
    ctx.Add(FormatCellsOf(total, {Out(totalQ, f), Out(totalM, f)}));
    ctx.Add(" ");
    // The deflection check and its verdict stand in either unit system.
    d.AddLiveLoadDeflectionLines(ctx.lines, metric);
    ctx.Add(" ");
    ctx.Add(" ");
}

void WriteInterfaceShearBlock(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool metric = ctx.metric;
    const double* p = d.m_adInterfaceParams;
    ctx.Add("Strength Limit State: Interface Shear");
    ctx.Add("-------------------------------------");
    if (d.DesignCode().IsLrfd()) {
        if (metric) {
            ctx.Add(FormatCells("Surface: %s, c= %5.2f MPa,  mu= %3.1f,  K1=%3.1f, K2=%5.2f MPa",
                                d.m_strInterfaceSurface.c_str(), Out(p[3], kKsiToMpa), Out(p[2]),
                                Out(p[8]), Out(p[9], kKsiToMpa)));
            ctx.Add(FormatCells("bf= %6.3f m, Acv= %7.1f mm2/mm, Avf-min= %6.3f mm2/mm",
                                Out(d.m_dTopFlangeWidth, kInToM),
                                Out(p[0], kSqInPerFtToSqMmPerMmShort),
                                Out(p[5], kSqInPerFtToSqMmPerMmShort)));
            // The limits, as the resistance Vnhr below, are forces per length of interface: a
            // limit of some hundreds of klf is some thousands of kN/m, in one more digit.
            ctx.Add(FormatCells(
                "Vnh_max= %7.1f kN/m (based on K1), Vnh_max= %7.1f kN/m (based on K2), Vnh_max= "
                "%7.1f kN/m (Adopted)",
                Out(p[6], kKlfToKnPerM), Out(p[7], kKlfToKnPerM), Out(p[4], kKlfToKnPerM)));
        } else {
            ctx.Add(FormatCells("Surface: %s, c= %5.3f ksi,  mu= %3.1f,  K1=%3.1f, K2=%4.2f ksi",
                                d.m_strInterfaceSurface.c_str(), Out(p[3]), Out(p[2]), Out(p[8]),
                                Out(p[9])));
            ctx.Add(FormatCells("bf= %6.2f in, Acv= %7.2f in2/ft, Avf-min= %6.3f in2/ft",
                                Out(d.m_dTopFlangeWidth), Out(p[0]), Out(p[5])));
            ctx.Add(
                FormatCells("Vnh_max= %6.1f klf (based on K1), Vnh_max= %6.1f klf (based on "
                            "K2), Vnh_max= %6.1f klf (Adopted)",
                            Out(p[6]), Out(p[7]), Out(p[4])));
        }
        ctx.Add(
            "             CritV    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L    0.7L    0.8L    "
            "0.9L   CritV");
        AddInterfaceLocations(ctx, metric ? "Loc (m)     " : "Loc (ft)    ");
        AddInterfaceRow(ctx, metric ? "Vu,kN" : "Vu,kip", 11, "%7.1f", d.m_adVu,
                        metric ? kKipToKn : 1.0);
        AddInterfaceRow(ctx, metric ? "dv,m" : "dv,in", 11, "%7.3f", d.m_adShearDv,
                        metric ? kInToM : 1.0);
        AddInterfaceRow(ctx, metric ? "vuh,MPa" : "vuh,ksi", 11, "%7.3f", d.m_adInterfaceVuh,
                        metric ? kKsiToMpa : 1.0);
        // The required resistance per length of interface, marked where it exceeds the adopted
        // Vnh_max.
        AddInterfaceRow(ctx, metric ? "Vnhr,kN/m" : "Vnhr,klf", 11, "%7.1f", d.m_adInterfaceVnh,
                        metric ? kKlfToKnPerM : 1.0, d.m_abInterfaceBeyondLimit);
        AddInterfaceRow(ctx, metric ? "Avfc,mm2/mm" : "Avfc,in2/ft", 11, "%7.3f",
                        d.m_adInterfaceAvfc, metric ? kSqInPerFtToSqMmPerMmShort : 1.0);
        AddInterfaceRow(ctx, metric ? "Avf,mm2/mm" : "Avf,in2/ft", 11, "%7.3f", d.m_adInterfaceAvf,
                        metric ? kSqInPerFtToSqMmPerMmShort : 1.0);
        ctx.Add(" ");
        return;
    }
    if (metric) {
        // bv is stored in inches: metres are inches x 0.0254.
        ctx.Add(
            FormatCells("bv=%6.3f m, Asurf=%7.1f mm2/mm, Avh,min=%6.3f mm2/mm, Max Spac=%6.1f mm",
                        Out(p[10], kInToM), Out(p[11], kSqInPerFtToSqMmPerMmShort),
                        Out(p[12], kSqInPerFtToSqMmPerMmShort), Out(p[13], kInToMm)));
    } else {
        ctx.Add(
            FormatCells("bv=%6.2f in, Asurf=%7.2f in2/ft, Avh,min=%6.3f in2/ft, Max Spac=%6.3f in",
                        Out(p[10]), Out(p[11]), Out(p[12]), Out(p[13])));
    }
    ctx.Add(kStandardInterfaceHeading);
    AddInterfaceLocations(ctx, metric ? "Loc (m)       " : "Loc (ft)      ");
    const std::size_t w = kStandardInterfaceLabelWidth;
    if (metric) {
        AddInterfaceRow(ctx, "Vu,kN", w, "%7.1f", d.m_adVu, kKipToKn);
        AddInterfaceRow(ctx, "Vnh,req,kN", w, "%7.1f", d.m_adInterfaceVnh, kKipToKn);
        // The depth row prints its first cell to 0.001 m.
        std::string line = PaddedLabel("d,m", w);
        for (int i = 0; i < 11; ++i) {
            if (i > 0) line += ' ';
            AppendFormatCells(line, i == 0 ? "%7.3f" : "%7.2f",
                              Out(d.m_adShearD[kInterfaceTableStations[i]], kInToM));
        }
        ctx.Add(std::move(line));
        AddInterfaceRow(ctx, "Vnh-1%,kN", w, "%7.1f", d.m_adInterfaceVnh1, kKipToKn);
        AddInterfaceRow(ctx, "Vnh,nr,kN", w, "%7.1f", d.m_adInterfaceVnhNotRough, kKipToKn);
        AddInterfaceRow(ctx, "Avh,nr,mm2/mm", w, "%7.3f", d.m_adInterfaceAvhNotRough,
                        kSqInPerFtToSqMmPerMmShort);
        AddInterfaceRow(ctx, "Vnh,r,kN", w, "%7.1f", d.m_adInterfaceVnhRough, kKipToKn);
        AddInterfaceRow(ctx, "Avh,r,mm2/mm", w, "%7.3f", d.m_adInterfaceAvhRough,
                        kSqInPerFtToSqMmPerMmShort);
    } else {
        AddInterfaceRow(ctx, "Vu,kip", w, "%7.1f", d.m_adVu, 1.0);
        AddInterfaceRow(ctx, "Vnh,req,kip", w, "%7.1f", d.m_adInterfaceVnh, 1.0);
        AddInterfaceRow(ctx, "d,in", w, "%7.2f", d.m_adShearD, 1.0);
        AddInterfaceRow(ctx, "Vnh-1%,kip", w, "%7.1f", d.m_adInterfaceVnh1, 1.0);
        AddInterfaceRow(ctx, "Vnh,nr,kip", w, "%7.1f", d.m_adInterfaceVnhNotRough, 1.0);
        AddInterfaceRow(ctx, "Avh,nr,in2/ft", w, "%7.3f", d.m_adInterfaceAvhNotRough, 1.0);
        AddInterfaceRow(ctx, "Vnh,r,kip", w, "%7.1f", d.m_adInterfaceVnhRough, 1.0);
        AddInterfaceRow(ctx, "Avh,r,in2/ft", w, "%7.3f", d.m_adInterfaceAvhRough, 1.0);
    }
    ctx.Add(" ");
}

}  // namespace kordel
