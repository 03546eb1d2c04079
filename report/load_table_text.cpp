#include "report/load_table_text.h"

#include <algorithm>
#include <cmath>

#include "platform/text_format.h"

namespace kordel {
namespace {

/// Printout units (0.01 in) to a character of the text: the printout's 11-unit Arial sets some
/// 20 figures to the inch.
constexpr int kUnitsPerCharacter = 5;

/// Appends `text` to `line` so that it ends at column `column`'s right edge, one blank at least
/// after what the line holds already (a value too wide for its column pushes the rest along).
void PlaceRight(std::string& line, int column, const std::string& text) {
    const int edge = kLoadTableColumns[column].offset / kUnitsPerCharacter;
    int pad = edge - static_cast<int>(line.size() + text.size());
    if (!line.empty()) pad = std::max(pad, 1);
    line.append(static_cast<size_t>(std::max(pad, 0)), ' ');
    line += text;
}

}  // namespace

std::array<std::string, kLoadTableTableCells> LoadTablePrintCells(const LoadTable& t) {
    return {Format("%5.2f", t.m_dSpacing),     Format("%3d", t.m_nGirders),
            Format("%5.2f", t.m_dSlab),        Format("%5.3f", t.m_dSlabLoad),
            Format("%5.3f", t.m_dWearingLoad), Format("%5.3f", t.m_dBarrierLoad)};
}

std::array<std::string, kLoadTableRowCells> LoadTablePrintRowCells(const LoadTable& t, int r) {
    const int mode = t.m_anMode[r];
    auto star = [&](int governing) { return mode == governing ? "*" : ""; };
    return {Format("%4.0f", t.m_adSpan[r]),
            Format("%3d", t.m_anStrands[r]),
            Format("%5.3f", t.m_adFci[r]),
            Format("%s%5.2f", star(kLoadTableModeSagGoverned), t.m_adCamber[r]),
            Format("%s%5.3f", star(kLoadTableModeStressGoverned), t.m_adFbMid[r]),
            Format("%5.3f", t.m_adFtMid[r]),
            Format("%s%1.0f", star(kLoadTableModeStrengthGoverned), t.m_adMuMid[r]),
            Format("%s%1.0f", t.m_anOverReinforced[r] == 1 ? "a" : "", t.m_adMrMid[r])};
}

std::string LoadTableCheckNotMade(const char* check) {
    return Format("%s not checked", check);
}

namespace {

/// A span as an engineer writes it: whole feet without decimals, else to 0.01 ft.
std::string SpanText(double span) {
    if (span == std::floor(span) && std::abs(span) < 1e9) return Format("%.0f", span);
    std::string text = Format("%.2f", span);
    while (text.back() == '0') text.pop_back();
    return text;
}

/// Why a span has no row, with the table's limit it missed.
std::string LeftOutWhy(int why, const LoadTableLimits& limits) {
    switch (why) {
        case kLoadTableLeftFciBelowMin:
            return Format("required f'ci below the table's minimum of %.3f ksi", limits.fciMin);
        case kLoadTableLeftFciAboveMax:
            return Format("no f'ci up to the table's maximum of %.3f ksi passes", limits.fciMax);
        case kLoadTableLeftStrandsBelowMin:
            return Format("fewer strands than the table's minimum of %d", limits.strandsMin);
        case kLoadTableLeftStrandsAboveMax:
            return Format("more strands than the table's maximum of %d", limits.strandsMax);
        case kLoadTableLeftNoPattern:
            return "no strand pattern passes the checks";
        case kLoadTableLeftNotDesigned:
            return "not designed: a shorter span had no strand pattern";
        default:
            return {};
    }
}

}  // namespace

std::vector<LoadTableLeftOutNote> LoadTableLeftOutNotes(const LoadTableSet& set) {
    std::vector<LoadTableLeftOutNote> notes;
    const int tables = std::clamp(set.m_nTables, 0, kMaxLoadTables);
    for (int t = 1; t <= tables; ++t) {
        const LoadTable& table = set.m_aTables[t];
        const int left = std::clamp(table.m_nLeftOut, 0, kMaxLoadTableRows);
        const int rows = std::clamp(table.m_nRows, 0, kMaxLoadTableRows);
        // Whether a row or a span left out for another reason lies between spans a and b.
        const auto between = [&](double a, double b, int why) {
            for (int r = 1; r <= rows; ++r)
                if (a < table.m_adSpan[r] && table.m_adSpan[r] < b) return true;
            for (int i = 1; i <= left; ++i) {
                const double s = table.m_adLeftOutSpan[i];
                if (table.m_anLeftOutWhy[i] != why && a < s && s < b) return true;
            }
            return false;
        };
        std::vector<int> reasons;
        for (int i = 1; i <= left; ++i) {
            const int why = table.m_anLeftOutWhy[i];
            if (std::find(reasons.begin(), reasons.end(), why) == reasons.end())
                reasons.push_back(why);
        }
        for (const int why : reasons) {
            std::vector<double> spans;
            for (int i = 1; i <= left; ++i)
                if (table.m_anLeftOutWhy[i] == why) spans.push_back(table.m_adLeftOutSpan[i]);
            std::string text;
            for (size_t first = 0; first < spans.size();) {
                size_t last = first;
                while (last + 1 < spans.size() && !between(spans[last], spans[last + 1], why))
                    ++last;
                if (!text.empty()) text += ", ";
                text += SpanText(spans[first]);
                // Two spans are two entries; three or more walked one after the other a range.
                if (last > first)
                    text += (last == first + 1 ? ", " : " to ") + SpanText(spans[last]);
                first = last + 1;
            }
            text += " ft left out";
            const std::string reason = LeftOutWhy(why, set.m_limits);
            if (!reason.empty()) text += " (" + reason + ")";
            notes.push_back({t, text});
        }
    }
    return notes;
}

std::string LoadTableLeftOutLine(const LoadTableSet& set, const LoadTableLeftOutNote& note) {
    const int t = std::clamp(note.table, 1, kMaxLoadTables);
    return Format("Spacing %5.2f ft: %s", set.m_aTables[t].m_dSpacing, note.text.c_str());
}

std::string FormatLoadTablesText(const LoadTableSet& set) {
    std::string text;
    auto emit = [&text](const std::string& line) { text += line + "\r\n"; };

    std::string names, units;
    for (int c = 0; c < kLoadTableColumnCount; ++c) {
        PlaceRight(names, c, kLoadTableColumns[c].name);
        PlaceRight(units, c, kLoadTableColumns[c].unit);
    }
    emit(names);
    emit(units);
    emit(std::string(kLoadTableRuleLength / kUnitsPerCharacter, '-'));

    const int tables = std::clamp(set.m_nTables, 0, kMaxLoadTables);
    for (int t = 1; t <= tables; ++t) {
        if (t > 1 && set.m_aTables[t - 1].m_nRows > 0) emit({});
        const LoadTable& table = set.m_aTables[t];
        const int rows = std::clamp(table.m_nRows, 0, kMaxLoadTableRows);
        // A table's own values share the line of its first row.
        std::string line;
        const auto own = LoadTablePrintCells(table);
        for (int c = 0; c < kLoadTableTableCells; ++c) PlaceRight(line, c, own[c]);
        for (int r = 1; r <= std::max(rows, 1); ++r) {
            if (r <= rows) {
                const auto cells = LoadTablePrintRowCells(table, r);
                for (int c = 0; c < kLoadTableRowCells; ++c)
                    PlaceRight(line, kLoadTableTableCells + c, cells[c]);
            }
            emit(line);
            line.clear();
        }
    }
    emit(kLoadTableLegend);
    for (const LoadTableLeftOutNote& note : LoadTableLeftOutNotes(set))
        emit(LoadTableLeftOutLine(set, note));
    if (!set.m_checks.stress) emit(LoadTableCheckNotMade("Stress"));
    if (!set.m_checks.strength) emit(LoadTableCheckNotMade("Strength"));
    return text;
}

}  // namespace kordel
