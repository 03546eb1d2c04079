// Code provisions of the handling checks that build on the stress limits and the tensile force
// of stripping.h: the area of the tension-tie steel. Pure functions in US units (ksi, in, kip).
#pragma once

namespace kordel {

/// Area (in2) of bonded steel that carries the tensile force of the concrete above the neutral
/// axis at the stress `fs` (ksi): T / fs with T of TensionTieForce(fb, ft, h, tf, btf, bw) (top
/// fibre in tension `ft`, bottom fibre in compression `fb`, ksi; depth `h`, top flange `tf` thick
/// and `btf` wide, web `bw` wide, in), `fs` positive. 0 where the section has no such tension.
// AASHTO LRFD 6th ed. Art. 5.9.4.1.2, Table 5.9.4.1.2-1 (bonded reinforcement sufficient to
// resist the tensile force in the concrete)
double TensionTieSteelArea(double fb, double ft, double h, double tf, double btf, double bw,
                           double fs);

}  // namespace kordel
