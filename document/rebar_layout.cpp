/*
 * Expands longitudinal layout rows into individual bars, looks up bar areas in the default model's
 * bar table, and does the stirrup-zone arithmetic. A zone's end is a running sum that
 * StirrupZoneEnd recomputes from zone 0 each time. Mirroring copies the left half into the right
 * half in reverse order, then fits the gap between the halves (or an offset) to the girder length.
 * That step reads the left half's last end, so left-half ends must be worked out first, as
 * WorkOutZoneEnds and MirrorStirrupZones do. StirrupZonesOf works on a copy of the model's zones;
 * DeriveStirrupZoneEnds rewrites the model's own.
 */
#include "document/rebar_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/fields_in_use.h"
#include "document/model_prestress.h"
#include "document/unit_conversions.h"

namespace kordel {

namespace {

/// Works the ends of `count` zones out from the rest of their values, and where `mirrored` the
/// right half from the left half on a girder of `length` ft; US units.
void WorkOutZoneEnds(double (*zones)[kStirrupZoneValueCount], int count, bool stirrups,
                     bool mirrored, double length) {
    // Only the entered half gets its ends here, because MirrorRightHalf reads zones[count / 2 -
    // 1][kZoneEnd] and fills the rest.
    const int entered = mirrored ? count / 2 : count;
    for (int k = 0; k < entered; ++k)
        zones[k][kZoneEnd] = StirrupZoneEnd(zones, k, stirrups, false);
    if (mirrored) MirrorRightHalf(zones, count / 2, stirrups, false, length);
}

/// Feet in a spacing unit's worth of zone length: 12 in a foot, 1000 mm in a metre.
double SpacingsPerLength(bool metric) {
    // Dividing spaces x spacing by this turns inches into feet or millimetres into metres: 10
    // spaces at 6 in give 60 / 12 = 5 ft.
    return metric ? 1000.0 : 12.0;
}

}  // namespace

double RebarRowBarCount(const double (*rows)[kRebarRowValueCount], int rowCount) {
    double total = 0.0;
    for (int r = 0; r < rowCount; ++r) {
        const double quantity = rows[r][kRebarRowBars];
        // A NaN or non-positive quantity adds nothing; 3.7 counts as 3.
        if (quantity > 0) total += std::trunc(quantity);
    }
    return total;
}

int ExpandRebarRows(const double (*rows)[kRebarRowValueCount], int rowCount, double inch,
                    double spacing, double raise, RebarBar* bars) {
    int i = 0;
    for (int r = 0; r < rowCount; ++r) {
        const double* row = rows[r];
        if (!(row[kRebarRowBars] > 0)) continue;
        const double whole = std::trunc(row[kRebarRowBars]);
        // Capping before the cast keeps huge quantities inside int; one above the limit is enough
        // because add stops at kMaxRebarBars anyway.
        const double n = whole < kMaxRebarBars ? whole : kMaxRebarBars + 1.0;
        const int count = static_cast<int>(n);
        const double y = row[kRebarRowElevation] + raise;
        auto add = [&](double z) {
            // Bars beyond kMaxRebarBars are dropped, and i stays at the limit.
            if (i >= kMaxRebarBars) return;
            RebarBar& bar = bars[i++];
            bar.m_nBarSize = static_cast<int>(row[kRebarRowBarSize]);
            bar.m_adStart[kBarX] = row[kRebarRowStart];
            bar.m_adStart[kBarY] = y;
            bar.m_adStart[kBarZ] = z;
            bar.m_strTag1.assign(1, kExpandedBarTags[0]);
            bar.m_adEnd[kBarX] = row[kRebarRowEnd];
            bar.m_adEnd[kBarY] = y;
            bar.m_adEnd[kBarZ] = z;
            bar.m_strTag2.assign(1, kExpandedBarTags[1]);
            bar.m_strTag3.assign(1, kExpandedBarTags[2]);
            bar.m_strTag4.assign(1, kExpandedBarTags[3]);
        };
        // With inch 1 and spacing 4, three bars lie at 0, +4 and -4, and four bars at ±1 and ±5.
        double c = inch * kEvenRowFirstOffset;
        if (count % 2 != 0) {
            add(0.0);  // the odd bar on the centreline
            c = inch * spacing;
        }
        for (int pair = 0; pair < count / 2; ++pair, c += inch * spacing) {
            add(c);
            add(-c);
        }
    }
    return i;
}

double StandardBarArea(int size) {
    // Built once, on the first call; areas come from its default table, not from a design's.
    static const PrestressModel defaults;
    if (size < 0 || size >= kBarTableSlots) return 0.0;
    return defaults.m_adBarTable[size][kBarArea];
}

std::span<const int> StandardBarSizes() {
    return kBarTableSizes;
}

double RebarRowArea(double quantity, double size, bool metric) {
    // Whole bars of a whole size; a size too large for an int has no bar either.
    const double q = std::trunc(quantity);
    // Testing the magnitude before the cast keeps it in int range; NaN fails the test and maps to
    // -1, which has area 0.
    const int s = std::fabs(size) < kBarTableSlots ? static_cast<int>(size) : -1;
    // An infinite or NaN quantity counts as no bars instead of spreading a non-finite area.
    const double area = (std::isfinite(q) ? q : 0.0) * StandardBarArea(s);  // in2
    return metric ? area * kSqInToSqMm : area;
}

double StirrupAreaPerLength(int size, double spacing, int legs, bool metric) {
    const double a = StandardBarArea(size);  // in2
    if (spacing == 0) return 0.0;
    // In US units, 2 legs of a 0.20 in2 bar at 6 in give 2 x 0.20 x 12 / 6 = 0.8 in2/ft.
    const double area = metric ? kSqInToSqMm * a * legs / spacing : legs * a * 12.0 / spacing;
    // Catches a NaN spacing, or a size whose area is not finite.
    return std::isfinite(area) ? area : 0.0;
}

double StirrupZoneArea(const double* zone, bool laidOut, int legs) {
    if (!laidOut) return zone[kZoneArea];
    // The negated test also gives 0 for a NaN count of spaces.
    if (!(zone[kZoneSpaces] > 0)) return 0.0;
    return StirrupAreaPerLength(static_cast<int>(zone[kZoneBarSize]), zone[kZoneSpacing], legs,
                                false);
}

double StirrupZoneEnd(const double (*zones)[kStirrupZoneValueCount], int k, bool stirrups,
                      bool metric) {
    double end = 0.0;
    for (int i = 0; i <= k; ++i) {
        const double* z = zones[i];
        // A gap of 0.5 ft with 10 spaces at 6 in adds 0.5 + 60 / 12 = 5.5 ft.
        end += stirrups ? z[kZoneGap] + z[kZoneSpaces] * z[kZoneSpacing] / SpacingsPerLength(metric)
                        : z[kZoneLength];
    }
    return end;
}

double StirrupZoneStart(const double (*zones)[kStirrupZoneValueCount], int k) {
    double start = 0.0;
    for (int i = 0; i < k; ++i) start += zones[i][kZoneLength];
    return start;
}

void MirrorStirrupZones(double (*zones)[kStirrupZoneValueCount], int& count, int legs,
                        bool stirrups, bool metric, double length) {
    const int n = count;
    // When the whole pattern would not fit, nothing changes and count is left as it is.
    if (n <= 0 || 2 * n > kMaxStirrupZones) return;
    for (int i = 0; i < n; ++i) {
        zones[i][kZoneEnd] = StirrupZoneEnd(zones, i, stirrups, metric);
        if (stirrups)
            zones[i][kZoneArea] = StirrupAreaPerLength(static_cast<int>(zones[i][kZoneBarSize]),
                                                       zones[i][kZoneSpacing], legs, metric);
    }
    MirrorRightHalf(zones, n, stirrups, metric, length);
    count = 2 * n;
}

void MirrorRightHalf(double (*zones)[kStirrupZoneValueCount], int n, bool stirrups, bool metric,
                     double length) {
    if (n <= 0 || 2 * n > kMaxStirrupZones) return;
    const double D = SpacingsPerLength(metric);
    double sum = 0.0;
    if (stirrups) {
        for (int i = 0; i < n; ++i) {
            // Zone i lands at the mirror position: with n = 3, zones 0, 1 and 2 go to 5, 4 and 3.
            const int j = 2 * n - 1 - i;
            if (i < n - 1) {
                // Walking the right half left to right, zone j is preceded by what followed zone
                // i, which is zone i + 1's gap. Zone n's gap is set below.
                zones[j][kZoneGap] = zones[i + 1][kZoneGap];
                sum += zones[j][kZoneGap];
            }
            zones[j][kZoneBarSize] = zones[i][kZoneBarSize];
            zones[j][kZoneSpaces] = zones[i][kZoneSpaces];
            zones[j][kZoneSpacing] = zones[i][kZoneSpacing];
            zones[j][kZoneArea] = zones[i][kZoneArea];
            sum += zones[j][kZoneSpaces] * zones[j][kZoneSpacing] / D;
        }
        // The gap between the halves puts the last stirrup as far from the right end as the
        // first lies from the left end.
        zones[n][kZoneGap] = length - zones[n - 1][kZoneEnd] - zones[0][kZoneGap] - sum;
        for (int j = n; j < 2 * n; ++j) zones[j][kZoneEnd] = StirrupZoneEnd(zones, j, true, metric);
    } else {
        for (int i = 0; i < n; ++i) {
            const int j = 2 * n - 1 - i;
            zones[j][kZoneLength] = zones[i][kZoneLength];
            zones[j][kZoneArea] = zones[i][kZoneArea];
            sum += zones[j][kZoneLength];
        }
        // The right half is pushed along to end exactly at the girder's end.
        const double offset = length - zones[n - 1][kZoneEnd] - sum;
        for (int j = n; j < 2 * n; ++j)
            zones[j][kZoneEnd] = StirrupZoneEnd(zones, j, false, metric) + offset;
    }
}

StirrupZonesInUse StirrupZonesOf(const PrestressModel& p, double girderLength) {
    StirrupZonesInUse in;
    // Clamping keeps an out-of-range stored count from reading past the table or going negative.
    in.count = std::clamp(p.m_nStirrupZoneCount, 0, kMaxStirrupZones);
    std::copy(&p.m_adStirrupZones[0][0],
              &p.m_adStirrupZones[0][0] + in.count * kStirrupZoneValueCount, &in.zones[0][0]);
    const bool stirrups = StirrupsLaidOut(p);
    WorkOutZoneEnds(in.zones, in.count, stirrups, MirroredStirrupZones(p), girderLength);
    for (int k = 0; k < in.count; ++k)
        in.zones[k][kZoneArea] = StirrupZoneArea(in.zones[k], stirrups, p.m_nStirrupLegs);
    return in;
}

void DeriveStirrupZoneEnds(PrestressModel& p, double girderLength) {
    // The same clamp as StirrupZonesOf, but the model's own zones are rewritten in place.
    WorkOutZoneEnds(p.m_adStirrupZones, std::clamp(p.m_nStirrupZoneCount, 0, kMaxStirrupZones),
                    StirrupsLaidOut(p), MirroredStirrupZones(p), girderLength);
}

}  // namespace kordel
