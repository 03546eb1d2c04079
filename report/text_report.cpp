// The report frame: switches and shared words, dispatch by units and form, the order and gates
// of the long-form blocks, the pagination pass, and the two operations several blocks use.
#include "report/text_report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/service_checks.h"
#include "engine/liveload/aashto_distribution.h"
#include "platform/host.h"
#include "platform/ini.h"
#include "platform/text_format.h"
#include "report/report_units.h"

namespace kordel {

// The three-line shape is what PaginateReport assumes after a break of its own: the break line
// resets its count, and the blank after it is the first line of the new page.
void ReportContext::PageBreak() {
    Add(" ");
    Add(kPageBreakLine);
    Add(" ");
}

// Each key is read with a default of 1, so a key missing from the settings file leaves its block
// on; any stored value other than 1 turns it off.
ReportSwitches ReadReportSwitches() {
    platform::CIni ini;
    ini.SetUserFile(platform::kIniFileName);
    auto on = [&](const char* key) {
        return ini.GetBool(platform::kIniSectionOptions, key, 1) == 1;
    };
    ReportSwitches s;
    s.inputData = on(platform::kIniKeyShowInputData);
    s.analysisResults = on(platform::kIniKeyShowAnalysisResults);
    s.continuityAnalysis = on(platform::kIniKeyShowContinuityAnalysis);
    s.stresses = on(platform::kIniKeyShowStresses);
    s.verticalShear = on(platform::kIniKeyShowVerticalShear);
    s.camberAndDeflection = on(platform::kIniKeyShowCamberAndDeflection);
    s.interfaceShear = on(platform::kIniKeyShowInterfaceShear);
    s.flexure = on(platform::kIniKeyShowFlexure);
    return s;
}

std::string SkewBeyondRangeNote(const CKordelDoc& doc) {
    const double skew = std::fabs(Fin(doc.m_dSkewAngle));
    // The test is written as !(skew > kMaxSkewAngle), so a skew that compares false with
    // everything also gives no note rather than a line.
    if (doc.DesignCode().IsStandard() || doc.m_nDistFactorMode != kValueComputed ||
        !(skew > kMaxSkewAngle))
        return {};
    return FormatCells(
        "   Skew %5.2f deg exceeds the %2.0f deg range of applicability; skew "
        "corrections use %2.0f deg",
        skew, kMaxSkewAngle, kMaxSkewAngle);
}

const char* StaticsRuleNote(const CKordelDoc& doc, int family) {
    // A family flagged both ways reports the rigid section, because that flag is tested first.
    if (doc.m_anDfRigidSectionFlags[family] != 0) return " (rigid section)";
    if (doc.m_anDfLeverRuleFlags[family] != 0) return " (lever rule)";
    return nullptr;
}

std::string DeBeyondENote(const CKordelDoc& doc, bool metric) {
    const int kind = doc.m_nDfDeBeyondE;
    if (kind == kDfELimitsNone || doc.DesignCode().IsStandard() ||
        doc.m_nDistFactorMode != kValueComputed)
        return {};
    const ELimits& limits = ELimitsOf(kind);
    const double toShown = metric ? kFtToM : 1.0;
    // The rule named for both M and V comes from the moment family's rigid-section flag alone.
    const char* rule =
        doc.m_anDfRigidSectionFlags[kDfFamilyMoment] != 0 ? "rigid section" : "lever rule";
    // The adjacent-box limits are reported by their upper bound only; every other kind prints both
    // ends of the range. Metric output scales each length in feet by kFtToM.
    if (kind == kDfELimitsAdjacentBox) {
        return FormatCells(
            metric ? "   de %6.3f m is beyond the %5.3f m limit of e; M and V by the %s"
                   : "   de %6.2f ft is beyond the %4.2f ft limit of e; M and V by the %s",
            Fin(doc.m_dDe) * toShown, limits.max * toShown, rule);
    }
    return FormatCells(
        metric ? "   de %6.3f m is outside the %6.3f to %5.3f m range of e; M and V by the %s"
               : "   de %6.2f ft is outside the %5.2f to %4.2f ft range of e; M and V by the %s",
        Fin(doc.m_dDe) * toShown, limits.min * toShown, limits.max * toShown, rule);
}

std::string PaddedLabel(const std::string& label, std::size_t width) {
    std::string s = label;
    // A label longer than `width` is returned whole, never cut.
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

void AppendRowCell(std::string& line, int width, int precision, double value) {
    std::string cell = FormatCells("%*.*f", width, precision, value);
    // A cell whose value fills its width would touch a label that ends in a letter. For example,
    // "%7.1f" of 17797.0 fills all seven places after "...,kN", so it is rewritten as a blank plus
    // a six-wide cell, which keeps the row's column ends unchanged.
    const bool afterWord = !line.empty() && line.back() != ' ' && line.back() != ':';
    if (afterWord && !cell.empty() && cell.front() != ' ')
        cell = ' ' + FormatCells("%*.*f", width - 1, precision, value);
    line += cell;
}

namespace {

/// The digits at `p` as a number, `p` moved past them; nullopt where no digit stands at `p` or
/// they run past what a cell's width can be.
std::optional<int> CellDigits(const char*& p) {
    // A format needs at least one digit here, so "%.2f" (no width) is refused and left to the
    // slower parse.
    if (*p < '0' || *p > '9') return std::nullopt;
    int n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // The bound is checked before each new digit is added, so five digits (up to 99999) pass
        // and a sixth returns nullopt; n never overflows int.
        if (n > 9999) return std::nullopt;
        n = 10 * n + (*p - '0');
    }
    return n;
}

/// The width and precision of a cell's format "%<width>.<precision>f" of digits alone, which
/// every table's cell is: read with no scan of the C library, which a table row would pay for
/// once a cell.
bool PlainCellFormat(const char* format, int& width, int& precision) {
    const char* p = format;
    // Only the exact shape "%W.Pf" is taken. Flags, a length modifier or text after the 'f' return
    // false, and `width` and `precision` are written only on success.
    if (*p++ != '%') return false;
    const std::optional<int> w = CellDigits(p);
    if (!w || *p++ != '.') return false;
    const std::optional<int> d = CellDigits(p);
    if (!d || *p++ != 'f' || *p != '\0') return false;
    width = *w;
    precision = *d;
    return true;
}

}  // namespace

void AppendRowCell(std::string& line, const char* format, double value) {
    int width = 0;
    int precision = 0;
    int length = 0;
    if (PlainCellFormat(format, width, precision)) {
        AppendRowCell(line, width, precision, value);
    } else if (std::sscanf(format, "%%%d.%df%n", &width, &precision, &length) == 2 &&
               format[length] == '\0') {
        AppendRowCell(line, width, precision, value);
    } else {
        // A format with text around its number is applied as written, without the
        // blank-before-a-word rule.
        line += FormatCellsOf(format, {value});
    }
}

// Every word is seven characters wide, so the density columns line up. An unknown code gives "",
// which prints as nothing.
std::string ConcreteDensityWord(int concreteType) {
    switch (concreteType) {
        case kConcreteNormalWeight:
            return " Normal";
        case kConcreteSandLightweight:
            return "Sand LW";
        case kConcreteAllLightweight:
            return " All LW";
        case kConcreteLightweight:
            return "LightWt";
        default:
            return "";
    }
}

void PaginateReport(std::vector<std::string>& lines) {
    int count = 0;
    // The count includes the current line. When it reaches kReportPageLines (88) on line i, the
    // break goes in before that line, so the page ends with 87 lines.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ++count;
        // An existing break line is counted and then reset to 0, so the blank after it counts as
        // 1.
        if (lines[i] == kPageBreakLine) count = 0;
        if (count >= kReportPageLines) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i),
                         {" ", kPageBreakLine, " "});
            i += 3;     // back on the line that did not fit, now first of the new page
            count = 2;  // the blank after the break, then this line
        }
    }
}

namespace {

void WriteOpeningProjectLines(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    ctx.Add(" ");
    // A continuous girder prints one field per line followed by a blank; a simple span pairs two
    // fields per line. %-30s pads short fields but does not cut long ones.
    if (d.m_bContinuous) {
        ctx.Add(FormatCells("Project: %-30s", d.m_strProject.c_str()));
        ctx.Add(FormatCells("Task   : %-30s", d.m_strTask.c_str()));
        ctx.Add(FormatCells("Job No.: %-30s", d.m_strJobNumber.c_str()));
        ctx.Add(FormatCells("Client : %-30s", d.m_strClient.c_str()));
        ctx.Add(" ");
    } else {
        ctx.Add(FormatCells("Project: %-30s  Task  : %-30s", d.m_strProject.c_str(),
                            d.m_strTask.c_str()));
        ctx.Add(FormatCells("Job No.: %-30s  Client: %-30s", d.m_strJobNumber.c_str(),
                            d.m_strClient.c_str()));
    }
}

void WriteLongForm(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const ReportSwitches& sw = ctx.switches;
    WriteOpeningProjectLines(ctx);
    // The continuity block is written only for a continuous girder and only when its switch is on.
    if (d.m_bContinuous && sw.continuityAnalysis)
        WriteContinuityBlock(ctx);  // ends with its own break
    if (d.m_bContinuous) {
        ctx.Add(" ");
        ctx.Add("GIRDER DESIGN");
    }
    WriteInputDataBlock(ctx);  // gated inside: the metric form keeps its opening blank line
    if (sw.inputData) WritePrestressInputBlock(ctx);
    if (sw.analysisResults) WriteAnalysisResultsBlock(ctx);
    if (sw.stresses) {
        WriteStressBlock(ctx);  // opens with a page break, then the handling tables
        // Pagination runs only in the US form, over every line written up to this point. Lines
        // added by the later blocks are not paginated here.
        if (!ctx.metric) PaginateReport(ctx.lines);
    }
    if (sw.verticalShear) WriteVerticalShearBlock(ctx);
    // One page break precedes the closing blocks whenever any of their three switches is on, even
    // if the interface-shear block is then skipped for lack of a composite deck.
    if (sw.camberAndDeflection || sw.interfaceShear || sw.flexure) ctx.PageBreak();
    if (sw.camberAndDeflection) WriteCamberBlock(ctx);
    if (sw.interfaceShear && d.m_bCompositeDeck) WriteInterfaceShearBlock(ctx);
    if (sw.flexure) WriteFlexureBlock(ctx);
    // Load rating ignores the report switches; it depends only on the document's rating flags.
    if (d.m_bIncludeLoadRating && (d.m_bRatingInventory == 1 || d.m_bRatingOperating == 1)) {
        WriteLoadRatingBlock(ctx);
    }
    ctx.Add(" ");
}

}  // namespace

void CKordelDoc::BuildTextReport() {
    m_bTextReportDue = 0;
    // The context writes straight into m_saReport, which is cleared below, before any block adds a
    // line.
    ReportContext ctx{*this, m_saReport, false, {}, {}, {}, {}, {}};
    // With m_bReportAllSections set, the settings file is not read, and every switch keeps its
    // default of on.
    ctx.switches = m_bReportAllSections != 0 ? ReportSwitches{} : ReadReportSwitches();
    ctx.strAsteriskMark.assign(1, m_bShowAsterisks ? '*' : ' ');
    m_saReport.clear();
    if (m_bCheckSingleLane) {
        // Entry 0 of the governing lane counts chooses the wording: exactly 1 reads "1", and any
        // other value reads "2 or more".
        ctx.strGoverningLanes = m_anDfGoverningLaneCount[0] == 1 ? ", Governing # lanes: 1"
                                                                 : ", Governing # lanes: 2 or more";
    }
    ctx.strBeamDensity = ConcreteDensityWord(m_nBeamConcreteType);
    // A girder without a composite deck has no deck concrete: its type shows "--" as its f'c does.
    ctx.strDeckDensity = HasCompositeDeck(*this) ? ConcreteDensityWord(m_nDeckConcreteType) : "--";

    // For any other unit code the function returns with the report empty, because it was cleared
    // above.
    if (m_nUnits != kUnitsUS && m_nUnits != kUnitsMetric) return;
    ctx.metric = m_nUnits == kUnitsMetric;
    if (m_nReportForm == kReportShortForm) {
        WriteShortFormInput(ctx);
        WriteShortFormResults(ctx);
    } else if (m_nReportForm == kReportLongForm) {
        WriteLongForm(ctx);
    } else {
        // When neither form is selected, nothing is written and the report stays empty.
        platform::ShowMessage("No output form selected.");
    }
}

void CKordelDoc::AddLiveLoadDeflectionLines(std::vector<std::string>& lines, bool metric) const {
    for (const JudgedDeflection& v : JudgeLiveLoadDeflection(*this).vehicle) {
        // Vehicles that were not judged print nothing. Each judged vehicle gets a blank line, the
        // heading, its label line and one line of values.
        if (!v.judged) continue;
        const char* status = v.fails ? "NG" : "OK";
        lines.emplace_back(" ");
        lines.emplace_back("Live Load Deflection Ratio (LRFD 2.5.2.6.2):");
        lines.push_back(FormatCells(" %s: %s", v.label, v.name.c_str()));
        if (metric) {
            // The metric line converts inches to mm and shows two decimals, against three for
            // inches. %% prints a literal percent sign, and the ratio and its limit print as 1/N
            // with no decimals.
            lines.push_back(
                FormatCells(" Truck:%7.2f mm   Lane + 25%% Truck:%7.2f mm   Controlling:%7.2f mm"
                            "   1/%4.0f  (Limit 1/%4.0f) %s",
                            v.truck * kInToMm, v.lane25 * kInToMm, v.controlling * kInToMm, v.ratio,
                            v.limit, status));
        } else {
            lines.push_back(
                FormatCells(" Truck:%7.3f in   Lane + 25%% Truck:%7.3f in   Controlling:%7.3f in"
                            "   1/%4.0f  (Limit 1/%4.0f) %s",
                            v.truck, v.lane25, v.controlling, v.ratio, v.limit, status));
        }
    }
}

}  // namespace kordel
