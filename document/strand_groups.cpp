// The strand-group builder and the document's rebuild of its strand groups from the pattern.
#include "document/strand_groups.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "document/kordel_doc.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

/// Strands of the next group from a row holding `left` strands: a pair, or the last single
/// strand. `left` drops by the group's count.
int TakeStrands(int& left) {
    const int n = left == 1 ? 1 : 2;
    left -= n;
    return n;
}

/// Uses up a strand of the drape-point pattern for a draped group: the first row with strands
/// left in the order given (lowest first when `fromTop` is false) drops by 1 when it holds one
/// strand, else by 2. Returns that row, -1 when no row has strands left.
int TakeDrapePointRow(int (&M)[kMaxPatternRows], bool fromTop) {
    for (int i = 0; i < kMaxPatternRows; ++i) {
        const int r = fromTop ? kMaxPatternRows - 1 - i : i;
        if (M[r] > 0) {
            M[r] -= M[r] == 1 ? 1 : 2;
            return r;
        }
    }
    return -1;
}

int LowestRowWith(const int (&counts)[kMaxPatternRows]) {
    for (int r = 0; r < kMaxPatternRows; ++r) {
        if (counts[r] > 0) return r;
    }
    return -1;
}

}  // namespace

int WholeCount(double v) {
    constexpr double kLargest = 1.0e6;
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -kLargest, kLargest));
}

void PatternOfOneStrand(const StrandTemplate& strandTemplate, int rowCount,
                        StrandPatternRow* endRows, StrandPatternRow* drapeRows) {
    // The lowest row with a position: rows go up the section from row 0.
    const int used = std::clamp(rowCount, 0, kMaxPatternRows);
    int first = 0;
    while (first < used && !(strandTemplate[first][kTemplatePositions] >= 1)) ++first;
    for (int r = 0; r < kMaxPatternRows; ++r) {
        const double elevation = strandTemplate[r][kTemplateElevation];  // in
        for (StrandPatternRow* rows : {endRows, drapeRows}) {
            rows[r][kRowStraightCount] = r == first && first < used ? 1 : 0;
            rows[r][kRowDrapedCount] = 0;
            rows[r][kRowStraightElevation] = elevation;
            rows[r][kRowDrapedElevation] = elevation;
        }
    }
}

int LayLocationsInward(double webLocation, double pitch, int pairs, double* locations) {
    int laid = 0;
    for (; laid < pairs; ++laid) {
        const double location = webLocation - laid * pitch;
        if (!(location > 0.0)) break;
        locations[laid] = location;
    }
    return laid;
}

void CountPatternStrands(const StrandPatternRow* rows, int rowCount, int& count, double& centroid) {
    count = 0;
    double moment = 0.0;  // strand-in
    const int n = std::clamp(rowCount, 0, kMaxPatternRows);
    for (int r = 0; r < n; ++r) {
        const StrandPatternRow& row = rows[r];
        count += WholeCount(row[kRowStraightCount]) + WholeCount(row[kRowDrapedCount]);
        moment += row[kRowStraightCount] * row[kRowStraightElevation] +
                  row[kRowDrapedCount] * row[kRowDrapedElevation];
    }
    centroid = count != 0 ? moment / count : 0.0;
}

namespace {

/// True when a group's end elevation is that of a row of the end pattern.
bool InRow(const StrandGroup& g, const StrandPatternRow& row) {
    return std::fabs(g[kGroupElevationEnd] - row[kRowStraightElevation]) <= kRowElevationTolerance;
}

/// True when a group of `n` strands at `location` has a place across the girder: a single strand
/// stands at its location, a pair at plus and minus its location (0 where none is given).
bool PlaceGiven(double n, double location) {
    return n == 1.0 || location != 0.0;
}

}  // namespace

DebondedRow WorstDebondedRow(const StrandGroup* groups, int groupCount,
                             const StrandPatternRow* endRows, int rowCount) {
    groupCount = std::clamp(groupCount, 0, kMaxStrandGroups);
    rowCount = std::clamp(rowCount, 0, kMaxPatternRows);
    DebondedRow worst;
    for (int r = 0; r < rowCount; ++r) {
        double sum = 0.0;
        for (int g = 0; g < groupCount; ++g) {
            const StrandGroup& G = groups[g];
            if (G[kGroupDebondEnd] > 0.0 && InRow(G, endRows[r])) sum += G[kGroupStrands];
        }
        if (!(sum > 0.0)) continue;
        const double rowStrands = endRows[r][kRowStraightCount] + endRows[r][kRowDrapedCount];
        // The share multiplied out first: 2 of 5 strands are 40 % exactly, on a limit of 40 %.
        const double percent = rowStrands > 0.0 ? sum * 100.0 / rowStrands : 0.0;
        if (percent > worst.percent || (percent == worst.percent && sum > worst.strands))
            worst = {sum, percent};
    }
    return worst;
}

EndDebonding JudgeEndDebonding(const StrandGroup* groups, int groupCount,
                               const StrandPatternRow* endRows, int rowCount, double totalLimit,
                               double rowLimit) {
    groupCount = std::clamp(groupCount, 0, kMaxStrandGroups);
    rowCount = std::clamp(rowCount, 0, kMaxPatternRows);
    EndDebonding e;
    const auto debonded = [](const StrandGroup& g) { return g[kGroupDebondEnd] > 0.0; };
    for (int g = 0; g < groupCount; ++g)
        if (debonded(groups[g])) e.strands += groups[g][kGroupStrands];
    const int all = StrandsInGroups(groups, groupCount);
    e.percent = all > 0 ? e.strands * 100.0 / all : 0.0;
    e.worstRow = WorstDebondedRow(groups, groupCount, endRows, rowCount);
    if (DebondedSharePastLimit(e.percent, totalLimit)) e.broken |= kDebondRuleTotal;
    if (DebondedSharePastLimit(e.worstRow.percent, rowLimit)) e.broken |= kDebondRuleRow;

    // The exterior strands of each row: those of its strands farthest from the centreline. A row
    // with a pair whose place is not given has none that can be told.
    for (int r = 0; r < rowCount; ++r) {
        double outermost = -1.0;  // in; none in the row
        for (int g = 0; g < groupCount; ++g) {
            const StrandGroup& G = groups[g];
            if (!(G[kGroupStrands] > 0.0) || !InRow(G, endRows[r])) continue;
            if (!PlaceGiven(G[kGroupStrands], G[kGroupLocation])) {
                outermost = -1.0;
                break;
            }
            outermost = std::max(outermost, std::fabs(G[kGroupLocation]));
        }
        if (outermost < 0.0) continue;
        for (int g = 0; g < groupCount; ++g) {
            const StrandGroup& G = groups[g];
            if (debonded(G) && InRow(G, endRows[r]) &&
                std::fabs(G[kGroupLocation]) >= outermost - kRowElevationTolerance)
                e.exterior += G[kGroupStrands];
        }
    }
    if (e.exterior > 0.0) e.broken |= kDebondRuleExterior;

    // Each debonded single strand off the centreline has a debonded single strand opposite it,
    // debonded alike; a pair is its own mirror.
    for (int g = 0; g < groupCount; ++g) {
        const StrandGroup& G = groups[g];
        if (!debonded(G) || G[kGroupStrands] != 1.0 ||
            std::fabs(G[kGroupLocation]) <= kRowElevationTolerance)
            continue;
        bool mirrored = false;
        for (int h = 0; h < groupCount && !mirrored; ++h) {
            const StrandGroup& H = groups[h];
            mirrored = h != g && H[kGroupStrands] == 1.0 &&
                       H[kGroupDebondEnd] == G[kGroupDebondEnd] &&
                       std::fabs(H[kGroupElevationEnd] - G[kGroupElevationEnd]) <=
                           kRowElevationTolerance &&
                       std::fabs(H[kGroupLocation] + G[kGroupLocation]) <= kRowElevationTolerance;
        }
        if (!mirrored) e.unsymmetric += G[kGroupStrands];
    }
    if (e.unsymmetric > 0.0) e.broken |= kDebondRuleSymmetric;
    return e;
}

int StrandGroups::UsedRows() const {
    return std::clamp(m_nRowCount, 0, kMaxPatternRows);
}

int StrandGroups::UsedColumns() const {
    return std::clamp(m_nColumnCount, 0, kMaxTemplateLocations);
}

double StrandGroups::TakeNextLocation(int row, int /*layout*/, double strands) {
    if (strands == 1.0 || row < 0 || row >= kMaxPatternRows) return 0.0;
    double* work = m_adTemplateWork[row];
    for (int c = kTemplateFirstLocation; c < kTemplateFirstLocation + UsedColumns(); ++c) {
        if (work[c] != 0.0) {
            const double location = work[c];
            work[c] = 0.0;
            return location;
        }
    }
    return 0.0;
}

double StrandGroups::TakeLastLocation(int row, int /*layout*/) {
    if (row < 0 || row >= kMaxPatternRows) return 0.0;
    double* work = m_adTemplateWork[row];
    int c = kTemplateFirstLocation + 1;
    while (c < kTemplateFirstLocation + UsedColumns() && work[c] != 0.0) ++c;
    const double location = work[c - 1];
    work[c - 1] = 0.0;
    return location;
}

void StrandGroups::ClearDrapedLocations(double yLow, double yHigh) {
    for (int r = 0; r < UsedRows(); ++r) {
        const double y = m_aEndRows[r][kRowStraightElevation];  // in
        if (y < yLow - kRowElevationTolerance || y > yHigh + kRowElevationTolerance) continue;
        const float draped = static_cast<float>(m_adTemplateWork[r][kTemplateDrapedPositions]);
        const int n = std::clamp(WholeCount(static_cast<double>(draped / 2.0f + 0.5f)), 0,
                                 kMaxTemplateLocations);
        for (int c = kTemplateFirstLocation; c < kTemplateFirstLocation + n; ++c) {
            m_adTemplateWork[r][c] = 0.0;
        }
    }
}

bool StrandGroups::HasRoomFor(int& left) {
    if (m_nGroupCount < kMaxStrandGroups) return true;
    m_bGroupLimitReached = 1;
    m_nStrandsLeftOut += left;
    left = 0;
    return false;
}

bool StrandGroups::Occupied(const StrandGroup& g, double location) const {
    const double x = std::fabs(location);  // in
    for (int i = 0; i < m_nGroupCount; ++i) {
        const StrandGroup& h = m_aGroups[i];
        if (!(h[kGroupStrands] > 0.0)) continue;
        if (!(std::fabs(std::fabs(h[kGroupLocation]) - x) <= kRowElevationTolerance)) continue;
        if (std::fabs(h[kGroupElevationEnd] - g[kGroupElevationEnd]) <= kRowElevationTolerance)
            return true;
    }
    return false;
}

bool StrandGroups::Locate(StrandGroup& g, int row, bool outermost) {
    if (g[kGroupStrands] == 1.0) {
        if (Occupied(g, 0.0)) return false;
        g[kGroupLocation] = 0.0;
        return true;
    }
    if (row < 0 || row >= kMaxPatternRows || UsedColumns() == 0) return false;
    double* work = m_adTemplateWork[row];
    const int first = kTemplateFirstLocation;
    const int end = first + UsedColumns();
    // A location on the centreline (or a used-up one, 0) holds no pair.
    auto usable = [&](int c) {
        return std::fabs(work[c]) > kRowElevationTolerance && !Occupied(g, work[c]);
    };
    int at = -1;
    if (outermost) {
        int c = first + 1;
        while (c < end && work[c] != 0.0) ++c;
        if (usable(c - 1)) at = c - 1;
    }
    for (int c = first; at < 0 && c < end; ++c) {
        if (usable(c)) at = c;
    }
    if (at < 0) return false;
    g[kGroupLocation] = work[at];
    work[at] = 0.0;
    return true;
}

bool StrandGroups::Add(StrandGroup& g, int row, UnplacedKind kind, int& left) {
    if (Locate(g, row, false)) {
        m_aGroups[m_nGroupCount++] = g;
        return true;
    }
    // The row's other pairs stand at the same elevation and find no more room: only a last single
    // strand may still stand on the centreline.
    int n = static_cast<int>(g[kGroupStrands]);
    if (n == 2) {
        n += left / 2 * 2;
        left %= 2;
    }
    m_anUnplaced[row][kind] += n;
    m_nStrandsUnplaced += n;
    return false;
}

void StrandGroups::Build() {
    // No build writes a group past the count it leaves: those of the last build are cleared, and
    // every group past them holds zeros already.
    for (int g = 0; g < std::clamp(m_nGroupCount, 0, kMaxStrandGroups); ++g)
        m_aGroups[g] = StrandGroup{};
    m_nGroupCount = 0;
    m_nTopPullStrandCount = 0;
    m_bHasDraped = 0;
    m_bGroupLimitReached = 0;
    m_nStrandsLeftOut = 0;
    for (auto& row : m_anUnplaced) row[kUnplacedStraight] = row[kUnplacedDraped] = 0;
    m_nStrandsUnplaced = 0;

    // Strands left to place per row: straight (S) and draped (D) at the girder end, draped at the
    // drape point (M).
    int S[kMaxPatternRows] = {};
    int D[kMaxPatternRows] = {};
    int M[kMaxPatternRows] = {};
    for (int r = 0; r < UsedRows(); ++r) {
        S[r] = WholeCount(m_aEndRows[r][kRowStraightCount]);
        D[r] = WholeCount(m_aEndRows[r][kRowDrapedCount]);
        M[r] = WholeCount(m_aDrapeRows[r][kRowDrapedCount]);
    }
    std::memcpy(m_adTemplateWork, m_adTemplate, sizeof m_adTemplateWork);

    // Group 0, always counted: the lowest straight strands, or with none the lowest draped ones,
    // at the outermost location of their row.
    StrandGroup first;
    int firstRow = -1;
    UnplacedKind firstKind = kUnplacedStraight;
    if (const int r = LowestRowWith(S); r >= 0) {
        firstRow = r;
        first[kGroupStrands] = TakeStrands(S[r]);
        first[kGroupElevationEnd] = m_aEndRows[r][kRowStraightElevation];
        first[kGroupElevationDrape] = m_aDrapeRows[r][kRowStraightElevation];
    } else if (const int rd = LowestRowWith(D); rd >= 0) {
        firstRow = rd;
        firstKind = kUnplacedDraped;
        first[kGroupStrands] = TakeStrands(D[rd]);
        first[kGroupElevationEnd] = m_aEndRows[rd][kRowDrapedElevation];
        if (const int r2 = TakeDrapePointRow(M, false); r2 >= 0) {
            first[kGroupElevationDrape] = m_aDrapeRows[r2][kRowDrapedElevation];
        }
    }
    if (firstRow >= 0) {
        first[kGroupPullFraction] = m_dPullFraction;
        if (Locate(first, firstRow, true)) {
            m_aGroups[0] = first;
        } else {
            const int n = static_cast<int>(first[kGroupStrands]);
            m_anUnplaced[firstRow][firstKind] += n;
            m_nStrandsUnplaced += n;
        }
    }
    m_nGroupCount = 1;

    // Draped groups from the top row down.
    if (m_nPatternType == kPatternDraped) {
        for (int r = kMaxPatternRows - 1; r >= 0; --r) {
            if (D[r] <= 0) continue;
            m_bHasDraped = 1;
            while (D[r] > 0) {
                if (!HasRoomFor(D[r])) break;
                StrandGroup g;
                g[kGroupStrands] = TakeStrands(D[r]);
                g[kGroupElevationEnd] = m_aEndRows[r][kRowDrapedElevation];
                if (const int r2 = TakeDrapePointRow(M, true); r2 >= 0) {
                    g[kGroupElevationDrape] = m_aDrapeRows[r2][kRowDrapedElevation];
                }
                g[kGroupPullFraction] = m_dPullFraction;
                Add(g, r, kUnplacedDraped, D[r]);
            }
        }
        // A straight strand at a draped strand's location would meet it where the draped strand
        // passes the straight one's elevation: the draped positions are kept free in every row
        // from the lowest to the highest elevation the draped strands reach.
        double yLow = std::numeric_limits<double>::infinity();  // in
        double yHigh = -yLow;                                   // in
        for (int g = 0; g < m_nGroupCount; ++g) {
            const StrandGroup& h = m_aGroups[g];
            if (!(h[kGroupStrands] > 0.0) || (g == 0 && firstKind != kUnplacedDraped)) continue;
            yLow = std::min({yLow, h[kGroupElevationEnd], h[kGroupElevationDrape]});
            yHigh = std::max({yHigh, h[kGroupElevationEnd], h[kGroupElevationDrape]});
        }
        if (yLow <= yHigh) ClearDrapedLocations(yLow, yHigh);
    }

    // Straight groups from the top row down; the highest row is pulled at the top fraction.
    bool topRow = true;
    for (int r = kMaxPatternRows - 1; r >= 0; --r) {
        if (S[r] <= 0) continue;
        while (S[r] > 0) {
            if (!HasRoomFor(S[r])) break;
            StrandGroup g;
            const int n = TakeStrands(S[r]);
            g[kGroupStrands] = n;
            g[kGroupElevationEnd] = m_aEndRows[r][kRowStraightElevation];
            g[kGroupElevationDrape] = m_aDrapeRows[r][kRowStraightElevation];
            g[kGroupPullFraction] = topRow ? m_dTopPullFraction : m_dPullFraction;
            if (Add(g, r, kUnplacedStraight, S[r]) && topRow &&
                m_dPullFraction != m_dTopPullFraction)
                m_nTopPullStrandCount += n;
        }
        topRow = false;
    }
}

int StrandsInGroups(const StrandGroup* groups, int groupCount) {
    // WholeCount holds a group at a million at most: the table's sum stays far inside an int.
    int strands = 0;
    for (int g = 0; g < std::clamp(groupCount, 0, kMaxStrandGroups); ++g)
        strands += WholeCount(groups[g][kGroupStrands]);
    return strands;
}

void BuildStrandGroups(StrandGroups& work, const GroupLayout& layout,
                       const StrandPatternRow* endRows, const StrandPatternRow* drapeRows,
                       const StrandTemplate& strandTemplate) {
    work.m_dPullFraction = layout.pullFraction;
    work.m_dTopPullFraction = layout.topPullFraction;
    work.m_nRowCount = layout.rowCount;
    work.m_nColumnCount = layout.columnCount;
    work.m_nTemplateLayout = layout.templateLayout;
    work.m_nPatternType = layout.patternType;
    std::copy(endRows, endRows + kMaxPatternRows, work.m_aEndRows);
    std::copy(drapeRows, drapeRows + kMaxPatternRows, work.m_aDrapeRows);
    std::memcpy(work.m_adTemplate, strandTemplate, sizeof work.m_adTemplate);
    work.Build();
}

std::unique_ptr<StrandGroups> BuildStrandGroups(const GroupLayout& layout,
                                                const StrandPatternRow* endRows,
                                                const StrandPatternRow* drapeRows,
                                                const StrandTemplate& strandTemplate) {
    auto work = std::make_unique<StrandGroups>();
    BuildStrandGroups(*work, layout, endRows, drapeRows, strandTemplate);
    return work;
}

GroupLayout GroupLayoutOf(const SectionModel& section, const PrestressModel& p) {
    GroupLayout layout;
    layout.pullFraction = p.m_dPullFraction;
    layout.topPullFraction = p.m_dTopPullFraction;
    layout.rowCount = section.m_nTemplateRowCount;
    layout.columnCount = section.m_nTemplateColumnCount;
    layout.templateLayout = section.m_nTemplateLayout;
    layout.patternType = p.m_nPatternType;
    return layout;
}

std::unique_ptr<StrandGroups> BuildStrandGroups(const SectionModel& section,
                                                const PrestressModel& p) {
    return BuildStrandGroups(GroupLayoutOf(section, p), p.m_aEndRows, p.m_aDrapeRows,
                             section.m_adStrandTemplate);
}

void CKordelDoc::RebuildStrandGroups() {
    // The design tools rebuild the groups at every step of a pattern's growth: one builder a
    // thread, loaded afresh each time (a build leaves nothing of the last one), spares clearing a
    // new one. All it says is read from it before a message is shown.
    thread_local StrandGroups work;
    BuildStrandGroups(work, GroupLayoutOf(*this, *this), m_aEndRows, m_aDrapeRows,
                      m_adStrandTemplate);

    std::copy(std::begin(work.m_aGroups), std::end(work.m_aGroups), m_aStrandGroup);
    m_nStrandGroupCount = work.m_nGroupCount;
    m_nTopPullStrandCount = work.m_nTopPullStrandCount;
    m_nDrapedStrandRows = work.m_bHasDraped;

    // A pattern beyond the group table, or with strands the template has no place for, is
    // analysed with the groups built; say so, since the prestress of the analysis then falls
    // short of the pattern's.
    m_bStrandGroupsTruncated = work.m_bGroupLimitReached != 0 || work.m_nStrandsUnplaced > 0;
    m_nStrandsLeftOut = work.m_nStrandsLeftOut + work.m_nStrandsUnplaced;
    const bool limitReached = work.m_bGroupLimitReached != 0;
    const int leftAtLimit = work.m_nStrandsLeftOut;
    const std::string unplaced = UnplacedStrandsText(work);
    if (limitReached) {
        platform::ShowMessage(
            Format("The strand pattern needs more than %d strand groups. Only the first %d "
                   "groups are analysed: %s of the pattern %s left out.",
                   kMaxStrandGroups, kMaxStrandGroups, Counted(leftAtLimit, "strand").c_str(),
                   leftAtLimit == 1 ? "is" : "are"),
            platform::MsgButtons::Ok);
    }
    if (!unplaced.empty())
        platform::ShowMessage(unplaced, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
}

std::string UnplacedStrandsText(const StrandGroups& b) {
    for (int r = 0; r < kMaxPatternRows; ++r) {
        for (const UnplacedKind kind : {kUnplacedStraight, kUnplacedDraped}) {
            const int n = b.m_anUnplaced[r][kind];
            if (n == 0) continue;
            const bool one = n == 1;
            return Format(
                "Level %d: %s of the pattern %s in the strand template. %s left out "
                "of the analysis.",
                r + 1,
                Counted(n, kind == kUnplacedStraight ? "straight strand" : "draped strand").c_str(),
                one ? "finds no place of its own" : "find no place of their own",
                one ? "It is" : "They are");
        }
    }
    return {};
}

}  // namespace kordel
