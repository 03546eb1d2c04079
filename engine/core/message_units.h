// A design's quantities as the analysis's messages show them, in the units the design shows:
// a length along the girder "12.50 ft" or "3.810 m", a height in its section "2.00 in" or
// "50.8 mm", a force "30.00 kip" or "133.45 kN", a stress, an area. The design holds US units.
#pragma once

#include <string>

#include "document/unit_conversions.h"
#include "platform/text_format.h"

namespace kordel {

/// The units of a design's messages: US, or metric (`metric`).
struct MessageUnits {
    bool metric = false;

    /// A length along the girder, ft: "%.2f ft" or "%.3f m".
    std::string Length(double ft) const {
        return metric ? Format("%.3f m", ft * kFtToM) : Format("%.2f ft", ft);
    }
    /// A height or a length in a section, in: "%.2f in" or "%.1f mm".
    std::string Height(double in) const {
        return metric ? Format("%.1f mm", in * kInToMm) : Format("%.2f in", in);
    }
    /// A force, kip: "%.2f kip" or "%.2f kN".
    std::string Force(double kip) const {
        return metric ? Format("%.2f kN", kip * kKipToKn) : Format("%.2f kip", kip);
    }
    /// A stress, ksi: "%.3f ksi" or "%.3f MPa".
    std::string Stress(double ksi) const {
        return metric ? Format("%.3f MPa", ksi * kKsiToMpa) : Format("%.3f ksi", ksi);
    }
    /// A strand's area, in2: "%.4f in2" or "%.2f mm2".
    std::string StrandArea(double in2) const {
        return metric ? Format("%.2f mm2", in2 * kSqInToSqMm) : Format("%.4f in2", in2);
    }
    /// The stress unit's name: "ksi" or "MPa".
    const char* StressUnit() const { return metric ? "MPa" : "ksi"; }
};

}  // namespace kordel
