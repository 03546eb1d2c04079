#include "report/load_table_text.h"

#include <algorithm>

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
    if (!set.m_checks.stress) emit(LoadTableCheckNotMade("Stress"));
    if (!set.m_checks.strength) emit(LoadTableCheckNotMade("Strength"));
    return text;
}

}  // namespace kordel
