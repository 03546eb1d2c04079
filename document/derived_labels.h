// Labels a choice of the design decides, as the reports and the sheet print them. Each follows
// the field that decides it: the text the design file stores beside the field is derived from it
// (DeriveStoredValues rewrites it when a design is read and at every analysis) and never read, so
// a file whose text says otherwise than its field prints what the field says.
#pragma once

#include "document/model_loads.h"
#include "document/model_project.h"

namespace kordel {

/// "Beam Loc" of the girder location code `girderLocation` (m_nGirderLocation): "Int" for an
/// interior girder, "Ext" for every other code, as the engine takes any code but
/// kGirderInterior for an exterior girder.
constexpr const char* GirderLocationLabel(int girderLocation) {
    return girderLocation == kGirderInterior ? "Int" : "Ext";
}

/// The standard diaphragm places ("Std:") of `loads`, each set flag's label in the order quarter
/// points, third points, mid-span, each with its trailing blank; "NONE" in the quarter points'
/// place where none of the three is set (a diaphragm at the user's location is no standard one).
struct DiaphragmLabels {
    const char* quarter = "";  ///< "L/4 ", "" or "NONE"
    const char* third = "";    ///< "L/3 " or ""
    const char* half = "";     ///< "L/2 " or ""
};

inline DiaphragmLabels StandardDiaphragmLabels(const LoadsModel& loads) {
    const bool quarter = loads.m_bDiaphragmAtQuarter != 0;
    const bool third = loads.m_bDiaphragmAtThird != 0;
    const bool half = loads.m_bDiaphragmAtHalf != 0;
    return {quarter ? "L/4 " : (third || half ? "" : "NONE"), third ? "L/3 " : "",
            half ? "L/2 " : ""};
}

}  // namespace kordel
