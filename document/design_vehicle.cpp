/*
 * Returns the HL-93 record through designated initializers; members it does not name take the
 * record's defaults.
 */
#include "document/design_vehicle.h"

#include "document/model_limits.h"

namespace kordel {

LiveLoadVehicle Hl93DesignVehicle() {
    // The middle axle's spacing to the rear runs from 14 to 30 ft; the rear axle has none.
    return {.m_strName = "HL-93",
            .m_nAxleCount = 3,
            .m_aAxles = {{8, 14, 14}, {32, 14, 30}, {32, 0, 0}},  // kip; spacing to the next, ft
            .m_dLaneLoad = 0.64,                                  // klf
            .m_dLaneMomentLoad = 0,
            .m_dLaneShearLoad = 0,
            .m_bIncludeTandem = 1,
            .m_dTandemAxle1 = 25,   // kip
            .m_dTandemAxle2 = 25,   // kip
            .m_dTandemSpacing = 4,  // ft
            .m_nCombination = kCombineTruckOrTandemPlusLane,
            .m_dMultiplier = 1.0,
            .m_bIncluded = 1};
}

}  // namespace kordel
