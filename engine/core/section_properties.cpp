// The section-property stage: kern points and modular ratios, the developed strand area at every
// station, the effective deck widths, the seven section cases with their section moduli at every
// station, the sections net of the tendons' open ducts for the stages before grouting, and the net
// section about its vertical axis for the handling checks. Lengths in inches, areas in2, moduli of
// elasticity ksi; the span and the girder spacing in ft.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/core/aashto_section.h"
#include "engine/core/composite_deck.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

/// Share of the pull stress taken as the strands' effective stress in the transformed sections
/// (an allowance for the losses before the stresses are known).
constexpr double kEffectiveStressShare = 0.8;
/// Margin that puts the development length just beyond the transfer length, ft, and the full
/// stress just above the effective stress, ksi: every strand counts in proportion to its bond over
/// the transfer length and practically in full beyond it.
constexpr double kDevelopmentMargin = 0.01;

/// Kinds of message of the stage; each is shown at most once a run, for its first occurrence.
enum class SectionMessage {
    Kern,
    TransformRelease,
    TransformFinal,
    DeckRatio,
    CaltransSpan,
    NoArea,
    NetNoArea,
    Modulus,
    Count,
};

/// The messages of one run. A design with no girder section yet (the blank design of File New)
/// has nothing to report: its results take their neutral values silently.
class StageMessages {
  public:
    explicit StageMessages(bool quiet) : m_quiet(quiet) {}

    void Show(SectionMessage kind, const std::string& text) {
        bool& shown = m_shown[static_cast<int>(kind)];
        if (m_quiet || shown) return;
        shown = true;
        platform::ShowMessage(text);
    }

  private:
    bool m_quiet;
    std::array<bool, static_cast<int>(SectionMessage::Count)> m_shown{};
};

/// True while a weak-axis property still asks to be computed: 1 or less, or not a number.
bool NeedsComputing(double v) {
    return !(v > 1.0 && std::isfinite(v));
}

/// Heights of the girder and its deck, in, and the deck's modular ratio.
struct SectionGeometry {
    double h;   ///< girder height
    double ts;  ///< structural deck (without the wearing surface)
    double t2;  ///< deck and overlay
    double th;  ///< haunch
    double hc;  ///< composite height
    double nd;  ///< deck modular ratio
};

/// The layers over the girder, in girder concrete: the deck and overlay layers are
/// m_dEffFlangeWidth x t_s and m_dEffFlangeWidth2 x t_2 (the overlay taken with the deck as one
/// layer).
struct DeckLayers {
    SectionPart haunch;
    SectionPart deck;
    SectionPart overlay;
};

/// The heights of the design, once the deck modular ratio is known.
SectionGeometry SectionGeometryOf(const CKordelDoc& d) {
    const DeckInUse deck = DeckOf(d);
    const double ts = deck.Structural();  // structural deck, in
    return {d.m_dSectionHeight,   ts, ts + deck.overlay, deck.haunch, d.m_dCompositeHeight,
            d.m_dDeckModularRatio};
}

/// The haunch on the girder top and the deck (or the deck with the overlay) on the haunch, at
/// the effective widths.
DeckLayers DeckLayersOf(const CKordelDoc& d, const SectionGeometry& g) {
    return {TransformedLayer(DeckOf(d).haunchWidth, g.th, g.h, g.nd),
            TransformedLayer(d.m_dEffFlangeWidth, g.ts, g.h + g.th, g.nd),
            TransformedLayer(d.m_dEffFlangeWidth2, g.t2, g.h + g.th, g.nd)};
}

void StoreKernPoints(CKordelDoc& d, StageMessages& messages) {
    const double h = d.m_dSectionHeight;  // in
    if (const auto k = KernPointsOf(d.m_dSectionArea, d.m_dSectionYb, d.m_dSectionIxx, h)) {
        d.m_dKernLower = k->lower;
        d.m_dKernUpper = k->upper;
    } else {
        messages.Show(SectionMessage::Kern,
                      Format("The kern points cannot be computed for a girder area of %g in2, a "
                             "centroid %g in above the bottom and a height of %g in; they are "
                             "taken at the centroid.",
                             d.m_dSectionArea, d.m_dSectionYb, h));
        d.m_dKernLower = d.m_dSectionYb;
        d.m_dKernUpper = d.m_dSectionYb;
    }
}

void StoreModularRatios(CKordelDoc& d, StageMessages& messages) {
    if (const auto f = StrandTransformFactor(d.m_dStrandEp, d.m_dBeamEci)) {
        d.m_dTransformFactorRelease = *f;
    } else {
        messages.Show(SectionMessage::TransformRelease,
                      Format("Ep/Eci - 1 cannot be computed for Eci = %g ksi; the strands are not "
                             "transformed into the girder at release.",
                             d.m_dBeamEci));
        d.m_dTransformFactorRelease = 0.0;
    }
    if (const auto f = StrandTransformFactor(d.m_dStrandEp, d.m_dBeamEc)) {
        d.m_dTransformFactorFinal = *f;
    } else {
        messages.Show(SectionMessage::TransformFinal,
                      Format("Ep/Ec - 1 cannot be computed for Ec = %g ksi; the strands are not "
                             "transformed into the girder at final.",
                             d.m_dBeamEc));
        d.m_dTransformFactorFinal = 0.0;
    }
    if (const auto n = DeckModularRatio(d.m_dDeckEc, d.m_dBeamEc, HasCompositeDeck(d))) {
        d.m_dDeckModularRatio = *n;
    } else {
        messages.Show(SectionMessage::DeckRatio,
                      Format("The deck modular ratio Ec,deck/Ec cannot be computed for a girder "
                             "Ec of %g ksi; it is taken as 1.",
                             d.m_dBeamEc));
        d.m_dDeckModularRatio = 1.0;
    }
}

/// Developed strand area and centroid at every station, the strands taken at the effective stress
/// 0.8 x pull stress.
void StoreDevelopedStrandArea(CKordelDoc& d) {
    const double lt = d.m_dTransferLength;                                          // ft
    const double fe0 = kEffectiveStressShare * d.m_dPullFraction * d.m_dStrandFpu;  // ksi
    d.ComputeStrandDevelopment(d.m_dSectionHeight, d.m_aStrandGroup, d.m_adDevelopedStrandArea,
                               d.m_adDevelopedStrandCg, lt, fe0, lt + kDevelopmentMargin,
                               lt + kDevelopmentMargin, fe0 + kDevelopmentMargin);
}

/// The effective deck widths by the chosen method (none without a deck); an unknown method leaves
/// them as they were.
void StoreEffectiveWidths(CKordelDoc& d, const SectionGeometry& g, StageMessages& messages) {
    if (!HasCompositeDeck(d)) {
        d.m_dEffFlangeWidth = d.m_dEffFlangeWidth2 = 0.0;
        return;
    }
    bool spanless = false;
    const std::optional<EffectiveWidths> w = EffectiveDeckWidths(d, d, d, g.ts, g.t2, spanless);
    if (!w) return;
    if (spanless) {
        messages.Show(SectionMessage::CaltransSpan,
                      Format("The Caltrans effective deck width needs a design span; the deck "
                             "width of %g in is taken.",
                             d.m_dDeckWidth));
    }
    d.m_dEffFlangeWidth = w->deck;
    d.m_dEffFlangeWidth2 = w->overlay;
}

/// The section cases of one station: their area, centroid and inertia, and the section moduli of
/// their fibres.
class StationSections {
  public:
    StationSections(CKordelDoc& d, int station, const SectionGeometry& g, StageMessages& messages)
        : m_station(station),
          m_g(g),
          m_messages(messages),
          m_area(d.m_adAreaAtStation[station]),
          m_centroid(d.m_adCentroidAtStation[station]),
          m_inertia(d.m_adInertiaAtStation[station]),
          m_modulus(d.m_adSectionModulusAtStation[station]) {}

    void Store(int k, const SectionPart& s) {
        m_area[k] = s.A;
        m_centroid[k] = s.y;
        m_inertia[k] = s.I;
    }
    SectionPart Part(int k) const { return SectionPart{m_area[k], m_centroid[k], m_inertia[k]}; }

    /// Stores case k, or, when it has no area, the section it is built on.
    void StoreOrBase(const std::optional<SectionPart>& s, int k, int base) {
        if (s) {
            Store(k, *s);
            return;
        }
        m_messages.Show(SectionMessage::NoArea,
                        Format("Section case %d at station %d has no area; it is given the "
                               "properties of section case %d.",
                               k, m_station, base));
        Store(k, Part(base));
    }

    /// Section modulus of fibre `fibre` of case k, the fibre at distance c from the centroid in
    /// concrete of modular ratio n.
    void SetModulus(int k, int fibre, double c, double n) {
        const std::optional<double> S = SectionModulus(m_inertia[k], c, n);
        if (!S) {
            m_messages.Show(SectionMessage::Modulus,
                            Format("A section modulus of section case %d at station %d cannot "
                                   "be computed (I = %g in4, the fibre %g in from the "
                                   "centroid); it is taken as 0.",
                                   k, m_station, m_inertia[k], c * n));
        }
        m_modulus[SectionModulusSlot(k, fibre)] = S.value_or(0.0);
    }

    /// The moduli of the girder's bottom and top fibres of case k, and of the deck top.
    void SetModuli(int k, bool deckFibres) {
        const double yb = m_centroid[k];
        SetModulus(k, kFibreGirderBottom, yb, 1.0);
        SetModulus(k, kFibreGirderTop, m_g.h - yb, 1.0);
        if (!deckFibres) return;
        SetModulus(k, kFibreDeckTop, m_g.h + m_g.th + m_g.ts - yb, m_g.nd);
    }

    /// The modulus of the overlay top of case k.
    void SetOverlayModulus(int k) {
        SetModulus(k, kFibreOverlayTop, m_g.hc - m_centroid[k], m_g.nd);
    }

  private:
    int m_station;
    const SectionGeometry& m_g;
    StageMessages& m_messages;
    double* m_area;
    double* m_centroid;
    double* m_inertia;
    double* m_modulus;
};

/// The duct of tendon `t` where it is open: its diameter D, in, above 0.
bool DuctOpen(const CKordelDoc& d, int t) {
    return static_cast<double>(d.m_aTendons[t].m_fDuctDiameter) > 0.0;
}

/// Whether any tendon in use has an open duct, which takes the stages before grouting off the
/// section cases onto net sections of their own.
bool HasOpenDucts(const CKordelDoc& d) {
    for (int t = 0; t < TendonsInUse(d); ++t) {
        if (DuctOpen(d, t)) return true;
    }
    return false;
}

/// The girder and the ducts of the tendons in use at station i as holes in it, in `parts`: each
/// duct a circle of its diameter D centred on its tendon where the analysis lays it
/// (m_adTendonElevation), area pi D^2 / 4, own inertia pi D^4 / 64. Returns the parts written.
int GirderLessDucts(const CKordelDoc& d, int i, const SectionPart& girder,
                    std::array<SectionPart, 1 + kMaxTendons>& parts) {
    int n = 0;
    parts[n++] = girder;
    for (int t = 0; t < TendonsInUse(d); ++t) {
        if (!DuctOpen(d, t)) continue;
        const double D = static_cast<double>(d.m_aTendons[t].m_fDuctDiameter);  // in
        const double a = std::numbers::pi * D * D / 4.0;                        // in2
        parts[n++] = {-a, d.m_adTendonElevation[t][i], -a * D * D / 16.0};
    }
    return n;
}

/// The sections of the stages before grouting at station i of a girder with open ducts: the
/// girder less its open ducts, and that with the developed pretensioned strands `strands`
/// transformed at release (their tendons, unbonded, are no part of it). A girder its ducts leave
/// no area or inertia keeps cases 0 and 3, after one message for the run.
// AASHTO LRFD 6th ed. Art. 5.9.1.4 (section properties before the tendons are bonded)
void StoreNetSections(CKordelDoc& d, int i, std::span<const SectionPart> strands,
                      StageMessages& messages) {
    const auto store = [&](int k, const SectionPart& s) {
        d.m_adNetAreaAtStation[i][k] = s.A;
        d.m_adNetCentroidAtStation[i][k] = s.y;
        d.m_adNetInertiaAtStation[i][k] = s.I;
    };
    const auto storeCase = [&](int k) {
        const int c = NetSectionSourceCase(k);
        store(k, {d.m_adAreaAtStation[i][c], d.m_adCentroidAtStation[i][c],
                  d.m_adInertiaAtStation[i][c]});
        for (int fibre : {kFibreGirderBottom, kFibreGirderTop}) {
            d.m_adNetModulusAtStation[i][NetModulusSlot(k, fibre)] =
                d.m_adSectionModulusAtStation[i][SectionModulusSlot(c, fibre)];
        }
    };

    const SectionPart girder{d.m_adAreaAtStation[i][kSectionCaseGirder],
                             d.m_adCentroidAtStation[i][kSectionCaseGirder],
                             d.m_adInertiaAtStation[i][kSectionCaseGirder]};
    std::array<SectionPart, 1 + kMaxTendons> parts{};
    const int nParts = GirderLessDucts(d, i, girder, parts);
    std::optional<SectionPart> net = ComposeSection(std::span(parts.data(), nParts));
    // Ducts that take the whole girder, or more, leave it no section.
    if (net && !(net->A > 0.0 && net->I > 0.0)) net.reset();
    if (!net) {
        messages.Show(SectionMessage::NetNoArea,
                      Format("The girder less its open ducts has no area at station %d; the "
                             "stresses before the tendons are grouted take the section without "
                             "the ducts there.",
                             i));
        for (int k = 0; k < kNetSectionCaseCount; ++k) storeCase(k);
        return;
    }

    double As = 0.0;   // in2, developed pretensioned strands
    double Asy = 0.0;  // in3
    for (const SectionPart& s : strands) {
        As += s.A;
        Asy += s.A * s.y;
    }
    const double ys = As != 0.0 ? Asy / As : 0.0;  // in
    const std::optional<SectionPart> transformed =
        TransformStrands(*net, d.m_dTransformFactorRelease, As, ys, strands);
    store(kNetSectionGirder, *net);
    store(kNetSectionRelease, transformed.value_or(*net));

    const double h = d.m_dSectionHeight;  // in
    for (int k = 0; k < kNetSectionCaseCount; ++k) {
        const double I = d.m_adNetInertiaAtStation[i][k];
        const double yb = d.m_adNetCentroidAtStation[i][k];
        d.m_adNetModulusAtStation[i][NetModulusSlot(k, kFibreGirderBottom)] =
            SectionModulus(I, yb).value_or(0.0);
        d.m_adNetModulusAtStation[i][NetModulusSlot(k, kFibreGirderTop)] =
            SectionModulus(I, h - yb).value_or(0.0);
    }
}

/// The seven section cases at station i, and its net sections where the girder has open ducts
/// (`openDucts`). `steel` is room for the strand groups and tendons.
void ComputeStationSections(CKordelDoc& d, int i, const SectionGeometry& g,
                            const DeckLayers& layers,
                            std::array<SectionPart, kMaxStrandGroups + kMaxTendons>& steel,
                            bool openDucts, StageMessages& messages) {
    StationSections sections(d, i, g, messages);

    // Case 0: the girder alone.
    double A0 = 0.0;  // in2
    double y0 = 0.0;  // in
    double I0 = 0.0;  // in4
    double bw = 0.0;  // in
    d.GetStationSectionProps(i, 0, A0, y0, I0, bw);
    sections.Store(kSectionCaseGirder, {A0, y0, I0});
    d.m_adWebWidthAtStation[i] = bw;
    sections.SetModuli(kSectionCaseGirder, false);

    // Cases 1 and 2: the girder with the deck, without and with the overlay.
    const SectionPart girder = sections.Part(kSectionCaseGirder);
    const SectionPart withDeck[] = {girder, layers.haunch, layers.deck};
    const SectionPart withOverlay[] = {girder, layers.haunch, layers.overlay};
    sections.StoreOrBase(ComposeSection(withDeck), kSectionCaseDeck, kSectionCaseGirder);
    sections.StoreOrBase(ComposeSection(withOverlay), kSectionCaseOverlay, kSectionCaseGirder);
    sections.SetModuli(kSectionCaseDeck, true);
    sections.SetModuli(kSectionCaseOverlay, true);
    sections.SetOverlayModulus(kSectionCaseOverlay);

    // Cases 3 and 4: the strand groups and tendons transformed into the girder.
    const int nGroups = StrandGroupsDeveloped(d);
    const int nTendons = TendonsInUse(d);
    int nSteel = 0;
    for (int gr = 0; gr < nGroups; ++gr) {
        const StrandDevelopment& r = d.m_aStrandRowDevelopment[gr];
        steel[nSteel++] = {r[kDevArea + i], r[kDevElevation + i], 0.0};
    }
    for (int t = 0; t < nTendons; ++t) {
        const StrandDevelopment& r = d.m_aTendonDevelopment[t];
        steel[nSteel++] = {r[kDevArea + i], r[kDevElevation + i], 0.0};
    }
    const std::span<const SectionPart> bars(steel.data(), nSteel);
    const double As = d.m_adDevelopedStrandArea[i];  // in2
    const double ys = d.m_adDevelopedStrandCg[i];    // in
    sections.StoreOrBase(TransformStrands(girder, d.m_dTransformFactorRelease, As, ys, bars),
                         kSectionCaseRelease, kSectionCaseGirder);
    sections.StoreOrBase(TransformStrands(girder, d.m_dTransformFactorFinal, As, ys, bars),
                         kSectionCaseFinal, kSectionCaseGirder);
    sections.SetModuli(kSectionCaseRelease, false);
    sections.SetModuli(kSectionCaseFinal, false);
    if (openDucts) StoreNetSections(d, i, bars.first(nGroups), messages);

    // Cases 5 and 6: the transformed girder with the deck, without and with the overlay.
    const SectionPart transformed = sections.Part(kSectionCaseFinal);
    const SectionPart transformedDeck[] = {transformed, layers.haunch, layers.deck};
    const SectionPart transformedOverlay[] = {transformed, layers.haunch, layers.overlay};
    sections.StoreOrBase(ComposeSection(transformedDeck), kSectionCaseTransformedDeck,
                         kSectionCaseFinal);
    sections.StoreOrBase(ComposeSection(transformedOverlay), kSectionCaseTransformedOverlay,
                         kSectionCaseFinal);
    sections.SetModuli(kSectionCaseTransformedDeck, true);
    sections.SetModuli(kSectionCaseTransformedOverlay, true);
    sections.SetOverlayModulus(kSectionCaseTransformedOverlay);
}

/// The net section about its vertical axis, while it is not given; Iyy to the nearest whole in4,
/// halves going up, whether computed or given. The outline's width is the outline's, every time:
/// what a file holds there is read by nothing. A section given by its properties alone has no
/// outline to take the weak axis from: its Iyy stays 0 unless given, as the report prints it,
/// and the handling checks, the only ones that read it, say so where they need it.
void StoreWeakAxisSection(CKordelDoc& d) {
    const WeakAxisParts weak =
        WeakAxisPartsOf(d.m_nOutlinePointCount, d.m_adOutline, d.m_nVoidPointCount,
                        d.m_adVoidOutline, d.m_nCircularVoidCount, d.m_adCircularVoid);
    d.m_dOutlineWidth = weak.width;
    bool haveXbar = true;
    if (NeedsComputing(d.m_dSectionXbar)) {
        const std::optional<double> xbar = WeakAxisCentroid(weak);
        haveXbar = xbar.has_value();
        d.m_dSectionXbar = xbar.value_or(0.0);
    }
    if (NeedsComputing(d.m_dSectionIyy)) {
        d.m_dSectionIyy = haveXbar ? WeakAxisInertia(weak, d.m_dSectionXbar) : 0.0;
    }
    d.m_dSectionIyy = std::floor(d.m_dSectionIyy + 0.5);
}

}  // namespace

void CKordelDoc::ComputeSectionProperties() {
    StageMessages messages(m_dSectionArea == 0.0 && m_nOutlinePointCount == 0);
    StoreKernPoints(*this, messages);
    StoreModularRatios(*this, messages);
    StoreDevelopedStrandArea(*this);

    const SectionGeometry g = SectionGeometryOf(*this);
    StoreEffectiveWidths(*this, g, messages);
    const DeckLayers layers = DeckLayersOf(*this, g);
    std::array<SectionPart, kMaxStrandGroups + kMaxTendons> steel{};
    // A girder without open ducts has no net section to compute: its net sections are cases 0
    // and 3 (NetSectionSourceCase). The net arrays a girder with ducts filled are cleared.
    const bool openDucts = HasOpenDucts(*this);
    if (!openDucts && m_bOpenDucts != 0) {
        for (int i = 0; i < kStationCount; ++i) {
            for (int k = 0; k < kNetSectionCaseCount; ++k) {
                m_adNetAreaAtStation[i][k] = m_adNetCentroidAtStation[i][k] =
                    m_adNetInertiaAtStation[i][k] = 0.0;
            }
            for (double& S : m_adNetModulusAtStation[i]) S = 0.0;
        }
    }
    m_bOpenDucts = openDucts ? 1 : 0;
    for (int i = 0; i < kStationCount; ++i)
        ComputeStationSections(*this, i, g, layers, steel, openDucts, messages);

    StoreWeakAxisSection(*this);
}

}  // namespace kordel
