#include "report/load_table_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/text_format.h"

namespace kordel {
namespace {

/// Printout units (0.01 in) to a character of the text: the printout's 11-unit Arial sets some
/// 20 figures to the inch.
constexpr int kUnitsPerCharacter = 5;

/// Appends `text` to `line` so that it ends at column `column`'s right edge, one blank at least
/// after what the line holds already (a cell holds fewer characters than a column of the text
/// has, LoadTableCellChars, so only a heading could push the rest along).
void PlaceRight(std::string& line, int column, const std::string& text) {
    const int edge = kLoadTableColumns[column].offset / kUnitsPerCharacter;
    int pad = edge - static_cast<int>(line.size() + text.size());
    if (!line.empty()) pad = std::max(pad, 1);
    line.append(static_cast<size_t>(std::max(pad, 0)), ' ');
    line += text;
}

/// `mark` and then `v` as "%<width>.<precision>f" writes it, in a cell of column `column`: a value
/// whose text the column cannot hold with the mark takes fewer decimals or the short exponent
/// form (FormatCells).
std::string Cell(int column, const char* mark, double v, int width, int precision) {
    const int room = LoadTableCellChars(column) - static_cast<int>(std::strlen(mark));
    std::string number = FormatCells("%*.*f", room, precision, v);
    number.erase(0, number.find_first_not_of(' '));
    if (static_cast<int>(number.size()) < width)
        number.insert(0, static_cast<size_t>(width) - number.size(), ' ');
    return mark + number;
}

}  // namespace

std::array<std::string, kLoadTableTableCells> LoadTablePrintCells(const LoadTable& t) {
    return {Cell(0, "", t.m_dSpacing, 5, 2),     Cell(1, "", t.m_nGirders, 3, 0),
            Cell(2, "", t.m_dSlab, 5, 2),        Cell(3, "", t.m_dSlabLoad, 5, 3),
            Cell(4, "", t.m_dWearingLoad, 5, 3), Cell(5, "", t.m_dBarrierLoad, 5, 3)};
}

std::array<std::string, kLoadTableRowCells> LoadTablePrintRowCells(const LoadTable& t, int r) {
    const int mode = t.m_anMode[r];
    auto star = [&](int governing) { return mode == governing ? "*" : ""; };
    constexpr int c = kLoadTableTableCells;  // the first column of a row's own values
    return {Cell(c, "", t.m_adSpan[r], 4, 0),
            Cell(c + 1, "", t.m_anStrands[r], 3, 0),
            Cell(c + 2, t.m_anBondedSteel[r] == 1 ? "s" : "", t.m_adFci[r], 5, 3),
            Cell(c + 3, star(kLoadTableModeSagGoverned), t.m_adCamber[r], 5, 2),
            Cell(c + 4, star(kLoadTableModeStressGoverned), t.m_adFbMid[r], 5, 3),
            Cell(c + 5, "", t.m_adFtMid[r], 5, 3),
            Cell(c + 6, star(kLoadTableModeStrengthGoverned), t.m_adMuMid[r], 1, 0),
            Cell(c + 7, t.m_anOverReinforced[r] == 1 ? "a" : "", t.m_adMrMid[r], 1, 0)};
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

/// Why a span has no row, with the table's limit it missed and the check that stopped it.
std::string LeftOutWhy(int why, const std::string& check, const LoadTableLimits& limits) {
    const std::string by = check.empty() ? std::string() : ": " + check;
    switch (why) {
        case kLoadTableLeftFciBelowMin:
            return Format("required f'ci below the table's minimum of %.3f ksi", limits.fciMin);
        case kLoadTableLeftFciAboveMax:
            return Format("no f'ci up to the table's maximum of %.3f ksi passes", limits.fciMax) +
                   by;
        case kLoadTableLeftFciAboveFc:
            return Format("no f'ci up to the girder's f'c of %.3f ksi passes", limits.fc) + by;
        case kLoadTableLeftStrandsBelowMin:
            return Format("fewer strands than the table's minimum of %d", limits.strandsMin);
        case kLoadTableLeftStrandsAboveMax:
            return Format("more strands than the table's maximum of %d", limits.strandsMax);
        case kLoadTableLeftNoPattern:
            return "no strand pattern passes the checks" + by;
        case kLoadTableLeftNotDesigned:
            return "not designed: a shorter span had no strand pattern";
        case kLoadTableLeftMarked:
            return "the full analysis marks " + (check.empty() ? std::string("a check") : check);
        case kLoadTableLeftBreaksRule:
        case kLoadTableLeftNoPlaces:
            return check;
        default:
            return check;
    }
}

/// The checks the strands do not govern, as the notes name them (kLoadTableOther... bits).
struct OtherCheck {
    int bit;
    const char* name;
};
constexpr OtherCheck kOtherChecks[] = {
    {kLoadTableOtherStirrups, "the stirrups for vertical shear"},
    {kLoadTableOtherLongitudinal, "the longitudinal reinforcement for shear"},
    {kLoadTableOtherInterface, "the interface shear"},
    {kLoadTableOtherDeflection, "the live-load deflection"},
};

/// The spans `spans` (in the order walked) as a list: runs of three or more with nothing else
/// between them ("80 to 96"), else one by one.
template <class Between>
std::string SpanList(const std::vector<double>& spans, const Between& between) {
    std::string text;
    for (size_t first = 0; first < spans.size();) {
        size_t last = first;
        while (last + 1 < spans.size() && !between(spans[last], spans[last + 1])) ++last;
        if (!text.empty()) text += ", ";
        text += SpanText(spans[first]);
        // Two spans are two entries; three or more walked one after the other a range.
        if (last > first) text += (last == first + 1 ? ", " : " to ") + SpanText(spans[last]);
        first = last + 1;
    }
    return text;
}

}  // namespace

bool LoadTablesHaveRows(const LoadTableSet& set) {
    const int tables = std::clamp(set.m_nTables, 0, kMaxLoadTables);
    for (int t = 1; t <= tables; ++t)
        if (set.m_aTables[t].m_nRows > 0) return true;
    return false;
}

std::vector<std::string> LoadTableLegendLines(const LoadTableSet& set) {
    std::vector<std::string> lines;
    if (!LoadTablesHaveRows(set)) lines.emplace_back(kLoadTableNoRows);
    lines.emplace_back(kLoadTableLegend);
    bool steel = false;
    const int tables = std::clamp(set.m_nTables, 0, kMaxLoadTables);
    for (int t = 1; t <= tables; ++t) {
        const LoadTable& table = set.m_aTables[t];
        for (int r = 1; r <= std::clamp(table.m_nRows, 0, kMaxLoadTableRows); ++r)
            steel = steel || table.m_anBondedSteel[r] == 1;
    }
    if (steel) lines.emplace_back(kLoadTableBondedSteelLegend);
    return lines;
}

std::vector<LoadTableNote> LoadTableNotes(const LoadTableSet& set) {
    std::vector<LoadTableNote> notes;
    const int tables = std::clamp(set.m_nTables, 0, kMaxLoadTables);
    for (int t = 1; t <= tables; ++t) {
        const LoadTable& table = set.m_aTables[t];
        const int left = std::clamp(table.m_nLeftOut, 0, kMaxLoadTableRows);
        const int rows = std::clamp(table.m_nRows, 0, kMaxLoadTableRows);
        // Spans left out for the same reason by the same check go together.
        using Reason = std::pair<int, std::string>;
        const auto reasonOf = [&](int i) {
            return Reason{table.m_anLeftOutWhy[i], table.m_asLeftOutCheck[i]};
        };
        std::vector<Reason> reasons;
        for (int i = 1; i <= left; ++i) {
            if (std::find(reasons.begin(), reasons.end(), reasonOf(i)) == reasons.end())
                reasons.push_back(reasonOf(i));
        }
        for (const Reason& reason : reasons) {
            std::vector<double> spans;
            for (int i = 1; i <= left; ++i)
                if (reasonOf(i) == reason) spans.push_back(table.m_adLeftOutSpan[i]);
            // Whether a row or a span left out otherwise lies between spans a and b.
            const auto between = [&](double a, double b) {
                for (int r = 1; r <= rows; ++r)
                    if (a < table.m_adSpan[r] && table.m_adSpan[r] < b) return true;
                for (int i = 1; i <= left; ++i) {
                    const double s = table.m_adLeftOutSpan[i];
                    if (reasonOf(i) != reason && a < s && s < b) return true;
                }
                return false;
            };
            std::string text = SpanList(spans, between) + " ft left out";
            const std::string why = LeftOutWhy(reason.first, reason.second, set.m_limits);
            if (!why.empty()) text += " (" + why + ")";
            notes.push_back({t, text});
        }
        for (const OtherCheck& other : kOtherChecks) {
            std::vector<double> spans;
            for (int r = 1; r <= rows; ++r)
                if ((table.m_anOtherMarks[r] & other.bit) != 0) spans.push_back(table.m_adSpan[r]);
            if (spans.empty()) continue;
            // Whether a row without the mark, or a span left out, lies between spans a and b.
            const auto between = [&](double a, double b) {
                for (int r = 1; r <= rows; ++r) {
                    const double s = table.m_adSpan[r];
                    if ((table.m_anOtherMarks[r] & other.bit) == 0 && a < s && s < b) return true;
                }
                for (int i = 1; i <= left; ++i) {
                    const double s = table.m_adLeftOutSpan[i];
                    if (a < s && s < b) return true;
                }
                return false;
            };
            notes.push_back({t, SpanList(spans, between) + " ft: the full analysis also marks " +
                                    other.name + ", which the strands do not govern"});
        }
    }
    return notes;
}

std::string LoadTableNoteLine(const LoadTableSet& set, const LoadTableNote& note) {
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
    for (const std::string& line : LoadTableLegendLines(set)) emit(line);
    for (const LoadTableNote& note : LoadTableNotes(set)) emit(LoadTableNoteLine(set, note));
    if (!set.m_checks.stress) emit(LoadTableCheckNotMade("Stress"));
    if (!set.m_checks.strength) emit(LoadTableCheckNotMade("Strength"));
    return text;
}

}  // namespace kordel
