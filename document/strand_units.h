// The strand pattern, its template and the strand groups in the units a dialog shows them in:
// the design keeps elevations and horizontal locations in inches and debonded lengths in feet, a
// metric design's dialogs show metres. Every value goes through UnitExchange, so that a value
// handed back as it was shown keeps the design's own to its last bit.
#pragma once

#include "document/model_limits.h"
#include "document/model_records.h"
#include "document/unit_exchange.h"

namespace kordel {

/// The conversion of value `v` (StrandGroupValue) of a strand group: elevations and location in
/// inches as metres, debonded lengths in feet as metres; nullptr for a count or a fraction.
UnitConversion GroupValueConversion(int v);

/// `stored` in the units shown: its elevations, location and debonded lengths converted.
StrandGroup GroupIn(const UnitExchange& units, const StrandGroup& stored);
/// Value `v` of the shown group back into `stored`.
void GroupValueBack(const UnitExchange& units, StrandGroup& stored, const StrandGroup& shown,
                    int v);

/// A pattern row in the units shown (its two elevations converted), and back with its counts.
StrandPatternRow PatternRowIn(const UnitExchange& units, const StrandPatternRow& stored);
void PatternRowBack(const UnitExchange& units, StrandPatternRow& stored,
                    const StrandPatternRow& shown);

/// A template row ([TemplateValue]) in the units shown (its elevation and locations
/// converted), and back with its position counts.
void TemplateRowIn(const UnitExchange& units, const double* stored, double* shown);
void TemplateRowBack(const UnitExchange& units, double* stored, const double* shown);

/// A pattern row and a template row as shown, in US units where no stored value is at hand
/// (the group builder's check of a pattern still being edited).
StrandPatternRow PatternRowInUs(const UnitExchange& units, const StrandPatternRow& shown);
void TemplateRowInUs(const UnitExchange& units, const double* shown, double* us);

}  // namespace kordel
