/*
 * Converts strand-group values, pattern rows and template rows between the units a design stores
 * and those a dialog shows, one value at a time. Each record kind has a function that maps a
 * value's index to its conversion, or to nullptr for counts and fractions. Three shared loops
 * apply that conversion inward, back into the stored record, or to US units, and copy every
 * unconverted value unchanged.
 */
#include "document/strand_units.h"

#include "document/unit_conversions.h"

namespace kordel {

namespace {

/// The conversion of value `v` of a record, nullptr for a value that is no length.
using ConversionOf = UnitConversion (*)(int v);

// Only the row's two elevations are lengths; its counts copy as they are.
UnitConversion PatternRowConversion(int v) {
    return v == kRowStraightElevation || v == kRowDrapedElevation ? ConvertInchesMeters : nullptr;
}

// The elevation and every value from kTemplateFirstLocation on are inch lengths; the other values
// copy unchanged.
UnitConversion TemplateConversion(int c) {
    return c == kTemplateElevation || c >= kTemplateFirstLocation ? ConvertInchesMeters : nullptr;
}

void ValuesIn(const UnitExchange& units, const double* stored, double* shown, int count,
              ConversionOf conversionOf) {
    for (int v = 0; v < count; ++v) {
        const UnitConversion convert = conversionOf(v);
        shown[v] = convert ? units.In(stored[v], convert) : stored[v];
    }
}

void ValuesBack(const UnitExchange& units, double* stored, const double* shown, int count,
                ConversionOf conversionOf) {
    for (int v = 0; v < count; ++v) {
        if (const UnitConversion convert = conversionOf(v))
            units.Back(stored[v], shown[v], convert);
        else
            stored[v] = shown[v];
    }
}

void ValuesInUs(const UnitExchange& units, const double* shown, double* us, int count,
                ConversionOf conversionOf) {
    for (int v = 0; v < count; ++v) {
        const UnitConversion convert = conversionOf(v);
        // Only a metric design's lengths change: convert(0, x) divides by the factor, so 0.0254 m
        // shown gives 1 in; US designs and non-length values pass through.
        us[v] = units.Metric() && convert ? convert(0, shown[v]) : shown[v];
    }
}

}  // namespace

// A debonded length of 3 ft shows as 0.9144 m; any index not listed, the strand count among them,
// gets nullptr.
UnitConversion GroupValueConversion(int v) {
    switch (v) {
        case kGroupElevationEnd:
        case kGroupElevationDrape:
        case kGroupLocation:
            return ConvertInchesMeters;
        case kGroupDebondEnd:
        case kGroupDebondMid:
            return ConvertFeetMeters;
        default:
            return nullptr;
    }
}

StrandGroup GroupIn(const UnitExchange& units, const StrandGroup& stored) {
    StrandGroup shown;
    ValuesIn(units, stored.m_adValue, shown.m_adValue, kStrandGroupValueCount,
             GroupValueConversion);
    return shown;
}

void GroupValueBack(const UnitExchange& units, StrandGroup& stored, const StrandGroup& shown,
                    int v) {
    // Only value v is written back; the group's other values are untouched.
    if (const UnitConversion convert = GroupValueConversion(v))
        units.Back(stored[v], shown[v], convert);
    else
        stored[v] = shown[v];
}

StrandPatternRow PatternRowIn(const UnitExchange& units, const StrandPatternRow& stored) {
    StrandPatternRow shown;
    ValuesIn(units, stored.m_adValue, shown.m_adValue, kPatternRowValueCount, PatternRowConversion);
    return shown;
}

void PatternRowBack(const UnitExchange& units, StrandPatternRow& stored,
                    const StrandPatternRow& shown) {
    ValuesBack(units, stored.m_adValue, shown.m_adValue, kPatternRowValueCount,
               PatternRowConversion);
}

StrandPatternRow PatternRowInUs(const UnitExchange& units, const StrandPatternRow& shown) {
    StrandPatternRow us;
    ValuesInUs(units, shown.m_adValue, us.m_adValue, kPatternRowValueCount, PatternRowConversion);
    return us;
}

// Template rows are kMaxPatternColumns values wide, so stored and shown must each hold that many.
void TemplateRowIn(const UnitExchange& units, const double* stored, double* shown) {
    ValuesIn(units, stored, shown, kMaxPatternColumns, TemplateConversion);
}

void TemplateRowBack(const UnitExchange& units, double* stored, const double* shown) {
    ValuesBack(units, stored, shown, kMaxPatternColumns, TemplateConversion);
}

void TemplateRowInUs(const UnitExchange& units, const double* shown, double* us) {
    ValuesInUs(units, shown, us, kMaxPatternColumns, TemplateConversion);
}

}  // namespace kordel
