// A bar of the design's bar table in its girder.
#include "engine/checks/bar_development.h"

#include <algorithm>

#include "document/kordel_doc.h"

namespace kordel {

BarDevelopmentInput DesignBar(const CKordelDoc& doc, double height, int barSize, int anchorage,
                              double fy, double fc, int concreteClass, double lambda) {
    BarDevelopmentInput in;
    in.barSize = barSize;
    if (barSize >= 0 && barSize < kBarTableSlots) {
        in.db = doc.m_adBarTable[barSize][kBarDiameter];
        in.Ab = doc.m_adBarTable[barSize][kBarArea];
    }
    in.topBar = height > doc.m_dSectionHeight / 2;
    in.anchorage = anchorage;
    in.fy = fy;
    in.fc = fc;
    in.concreteClass = concreteClass;
    in.lambda = lambda;
    in.designCode = doc.DesignCode();
    return in;
}

double DevelopedFraction(double distance, double ld) {
    if (!(distance > 0.0)) return 0.0;
    if (!(ld > 0.0)) return 1.0;
    return std::min(1.0, distance / ld);
}

double DevelopedFractionBetween(double start, double end, double x, double ld) {
    return std::min(DevelopedFraction(x - start, ld), DevelopedFraction(end - x, ld));
}

}  // namespace kordel
