// The HL-93 design vehicle, as the program gives it wherever it makes a vehicle of that name:
// vehicle 1 of the example designs, the standard vehicle every new library vehicle starts from,
// and vehicle 1 of an older design file that held none. A vehicle named "HL-93" carries the
// design truck's axles.
#pragma once

#include "document/model_records.h"

namespace kordel {

/// The HL-93 design vehicle: the design truck of 8, 32 and 32 kip, 14 ft from the front axle to
/// the second and 14 to 30 ft from there to the rear axle; the design tandem, two 25-kip axles
/// 4 ft apart; the design lane load, 0.64 klf; truck or tandem, each with the lane load. In the
/// analysis, with a live-load multiplier of 1.
// AASHTO LRFD 6th ed. Art. 3.6.1.2.2 (truck), 3.6.1.2.3 (tandem), 3.6.1.2.4 (lane)
LiveLoadVehicle Hl93DesignVehicle();

}  // namespace kordel
