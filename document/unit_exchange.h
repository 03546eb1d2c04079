// The exchange of a design's values with a dialog that shows them in the design's units: the
// design keeps US units, a metric design's dialogs show metric ones.
#pragma once

#include "document/model_limits.h"

namespace kordel {

/// One conversion routine of document/unit_conversions.h.
using UnitConversion = double (*)(int toMetric, double value);

/// The units a command's dialog works in: the design's own US units, or metric units for a
/// metric design. A value handed back exactly as it was handed in keeps the stored value to
/// its last bit, so that opening and confirming a dialog without an edit changes nothing even
/// where converting there and back would not give the same number.
class UnitExchange {
  public:
    explicit UnitExchange(int units) : m_metric(units == kUnitsMetric) {}
    bool Metric() const { return m_metric; }

    /// `stored` (US units) as the dialog shows it.
    double In(double stored, UnitConversion convert) const {
        return m_metric ? convert(1, stored) : stored;
    }
    float In(float stored, UnitConversion convert) const {
        return m_metric ? static_cast<float>(convert(1, static_cast<double>(stored))) : stored;
    }
    /// The dialog's `shown` value back into `stored`.
    void Back(double& stored, double shown, UnitConversion convert) const {
        if (!m_metric) {
            stored = shown;
        } else if (shown != In(stored, convert)) {
            stored = convert(0, shown);
        }
    }
    void Back(float& stored, float shown, UnitConversion convert) const {
        if (!m_metric) {
            stored = shown;
        } else if (shown != In(stored, convert)) {
            stored = static_cast<float>(convert(0, static_cast<double>(shown)));
        }
    }

  private:
    bool m_metric;
};

}  // namespace kordel
