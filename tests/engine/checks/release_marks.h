// The release stresses a report marks, as the engine judges them (PrintedReleaseStresses) and as
// the report's marks name them, in one form: "<table>|PS+Bm t -0.256 at Lt (2.50 ft)", the table
// "release" or the stripping case ("Case B"), "R " before a reminder of bonded reinforcement.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/check_marks.h"
#include "engine/checks/release_stresses.h"
#include "test_support.h"

namespace kordel::test {

/// Which report a set of marks is of.
enum class ReportForm { Long, Short };

/// The marks of the short form of the report of `d`, every mark shown; `d` is left with its own
/// form and marks.
inline std::vector<MarkedCheck> ShortFormMarks(CKordelDoc& d) {
    const int own = d.m_nReportForm;
    const int shown = d.m_bShowAsterisks;
    d.m_bShowAsterisks = 1;
    d.SetReportForm(kReportShortForm);
    std::vector<MarkedCheck> marks = MarkedChecks(d.Report());
    d.m_bShowAsterisks = shown;
    d.SetReportForm(own);
    return marks;
}

/// The release stresses of `d` that `form` of its report marks, as PrintedReleaseStresses judges
/// them: the long form prints the stripping cases where they hold the stresses at release, else
/// the release table; the short form always the release table, with the long form's marks (its
/// reminders not told apart here) and two decimals in its narrow columns.
inline std::multiset<std::string> JudgedReleaseMarks(const CKordelDoc& d, ReportForm form) {
    const bool metric = d.m_nUnits == kUnitsMetric;
    const bool stripping = StrippingTableHoldsRelease(d);
    std::multiset<std::string> marks;
    for (const PrintedReleaseStress& c : PrintedReleaseStresses(d)) {
        if (c.mark == ReleaseMark::None) continue;
        const bool releaseTable = c.table == kReleaseTable;
        if (form == ReportForm::Short ? !releaseTable : releaseTable == stripping) continue;
        const bool narrow =
            c.station == 20 || c.station == 30 || c.station == 70 || c.station == 80;
        const int decimals = form == ReportForm::Short && narrow ? 2 : c.decimals;
        const std::string at =
            metric ? PrintfText("%.3f m", c.at * 0.3048) : PrintfText("%.2f ft", c.at);
        const std::string table =
            releaseTable ? std::string("release") : std::string("Case ") + char('A' + c.table);
        const bool reminder = form == ReportForm::Long && c.mark == ReleaseMark::BondedSteel;
        marks.insert(PrintfText("%s%s|PS+Bm %s %.*f at %s (%s)", reminder ? "R " : "",
                                table.c_str(), c.top ? "t" : "b", decimals,
                                metric ? c.stress * 6.8948 : c.stress, c.column, at.c_str()));
    }
    return marks;
}

/// The marks of `marks` (of one form of the report) on release stresses, in the form of
/// JudgedReleaseMarks: the release table's rows (long form "CONCRETE STRESSES AT RELEASE" or
/// "... AT POST-TENSIONING", short form "RELEASE STRESSES" or "POST-TENSIONING STRESSES") and the
/// stripping cases' totals.
inline std::multiset<std::string> ReportedReleaseMarks(const std::vector<MarkedCheck>& marks,
                                                       ReportForm form) {
    std::multiset<std::string> out;
    for (const MarkedCheck& m : marks) {
        const std::string row = m.check.substr(m.check.rfind(": ") + 2);
        if (row.rfind("PS+Bm ", 0) != 0) continue;
        std::string table;
        if (m.table.rfind("CONCRETE STRESSES AT RELEASE", 0) == 0 ||
            m.table.rfind("CONCRETE STRESSES AT POST-TENSIONING", 0) == 0 ||
            m.table.rfind("RELEASE STRESSES", 0) == 0 ||
            m.table.rfind("POST-TENSIONING STRESSES", 0) == 0)
            table = "release";
        else if (m.table == "STRIPPING ANALYSIS")
            table = m.caseName;
        else
            continue;
        std::string where = m.where;
        const std::size_t mark = where.find_first_of("*#");
        if (mark != std::string::npos) where.erase(mark, 1);
        const bool reminder = form == ReportForm::Long && m.answeredByBondedSteel;
        out.insert((reminder ? "R " : "") + table + "|" + row + " " + where);
    }
    return out;
}

}  // namespace kordel::test
