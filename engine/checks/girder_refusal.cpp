// The refusal of a design whose analysis is no girder (girder_invariants.h): the line that names
// the invariant broken, the value in the design's units, the station and the inputs that feed it;
// and the analysis held to the invariants that the doors of the program run.
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/kordel_doc.h"
#include "document/unit_conversions.h"
#include "engine/checks/girder_invariants.h"
#include "engine/core/message_units.h"
#include "platform/declared_field.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {

namespace {

// The inputs each invariant follows from, as the menus name the dialogs that take them, each a
// sentence's end.
constexpr const char* kSpanInputs =
    "the design span, the girder length and the bearings (Bridge Section Geometry, Span Layout).";
constexpr const char* kStationInputs =
    "the spans, the girder length and the points laid along it (Bridge Section Geometry, Span "
    "Layout, Materials, Prestressing (Pretensioning), Stripping and Handling).";
constexpr const char* kTransferInputs =
    "the strands' transfer length (Materials) and the girder length (Bridge Section Geometry).";
constexpr const char* kCriticalInputs =
    "the bearings and the girder's depth with the deck (Bridge Section Geometry).";
constexpr const char* kDrapeInputs = "the drape points (Prestressing (Pretensioning)).";
constexpr const char* kHandlingInputs =
    "the lifting and shipping supports (Stripping and Handling).";
constexpr const char* kSectionInputs = "the girder section (Bridge Section Geometry).";
constexpr const char* kEndInputs =
    "the girder section and its end blocks (Bridge Section Geometry).";
constexpr const char* kDeckInputs =
    "the deck, the haunch and the girder section (Bridge Section Geometry, Materials).";
constexpr const char* kStrandPlaceInputs =
    "the strand pattern and the strand template (Prestressing (Pretensioning)).";
constexpr const char* kTendonPlaceInputs =
    "the tendons' profiles (Prestressing (Post-Tensioning)) and the girder section (Bridge "
    "Section Geometry).";
constexpr const char* kJackingInputs =
    "the strands' jacking (Prestressing (Pretensioning)) and their fpu (Materials).";
constexpr const char* kLossInputs =
    "the loss method (Project Settings), the concrete and the loss parameters (Materials) and the "
    "strands and their jacking (Prestressing (Pretensioning)).";
constexpr const char* kStrandForceInputs =
    "the strands and their jacking force (Prestressing (Pretensioning)), their transfer length "
    "and the losses (Materials, Project Settings).";
constexpr const char* kTendonInputs =
    "the tendons and their jacking (Prestressing (Post-Tensioning)), their strand (Materials) and "
    "their losses (Project Settings).";
constexpr const char* kAgeInputs =
    "the girder's ages (Materials and its Parameters..., Prestressing (Post-Tensioning)).";
constexpr const char* kLoadInputs =
    "the loads (Loads), the girder section and its unit weight (Bridge Section Geometry, "
    "Materials) and the spans and supports (Bridge Section Geometry, Span Layout).";
constexpr const char* kLiveLoadInputs =
    "the live-load vehicles, their impact and the distribution factors (Loads) and the spans "
    "(Bridge Section Geometry, Span Layout).";
constexpr const char* kStrengthInputs =
    "the materials (Materials), the strands (Prestressing (Pretensioning), Prestressing "
    "(Post-Tensioning)) and the bars (Rebar - Longitudinal).";
constexpr const char* kShearInputs =
    "the shear method (Analysis Options), the stirrups (Rebar- Transverse) and the girder section "
    "(Bridge Section Geometry).";
constexpr const char* kShearWidthInputs =
    "the webs of the girder section (Bridge Section Geometry) and the tendons' ducts "
    "(Prestressing (Post-Tensioning)).";
constexpr const char* kCamberInputs =
    "the camber multipliers (Camber Multipliers), the loads (Loads) and the strands "
    "(Prestressing (Pretensioning)).";
constexpr const char* kAnyInputs = "the inputs of the design.";

/// The units of a value: US, metric, and the factor between them.
struct Unit {
    const char* us;
    const char* metric;
    double toMetric;
};
constexpr Unit kNone{"", "", 1};
constexpr Unit kFt{"ft", "m", kFtToM};
constexpr Unit kIn{"in", "mm", kInToMm};
constexpr Unit kIn2{"in2", "mm2", kSqInToSqMm};
constexpr Unit kIn3{"in3", "mm3", kInToMm* kInToMm* kInToMm};
constexpr Unit kIn4{"in4", "mm4", kSqInToSqMm* kSqInToSqMm};
constexpr Unit kKip{"kip", "kN", kKipToKn};
constexpr Unit kKsi{"ksi", "MPa", kKsiToMpa};
constexpr Unit kKlf{"klf", "kN/m", kKlfToKnPerM};
constexpr Unit kDay{"days", "days", 1};

/// How an entry names the invariants it covers.
enum class Match { Exact, Prefix, Suffix };

struct Entry {
    Match match;
    const char* text;
    Unit unit;
    const char* inputs;
};

// The blocks of results that "<block> finite" names (girder_invariants.cpp), by the inputs they
// follow from; the first entry that matches counts. A value that is no number takes no unit.
constexpr Entry kFiniteBlocks[] = {
    {Match::Exact, "station position", kNone, kStationInputs},
    {Match::Prefix, "section ", kNone, kDeckInputs},
    {Match::Exact, "web width", kNone, kSectionInputs},
    {Match::Exact, "moment", kNone, kLoadInputs},
    {Match::Exact, "shear", kNone, kLoadInputs},
    {Match::Exact, "support reaction", kNone, kLoadInputs},
    {Match::Exact, "load-case stress", kNone, kLoadInputs},
    {Match::Exact, "service stress", kNone, kLoadInputs},
    {Match::Prefix, "factored ", kNone, kLoadInputs},
    {Match::Prefix, "tendon", kNone, kTendonInputs},
    {Match::Prefix, "strand centroid", kNone, kStrandPlaceInputs},
    {Match::Prefix, "strand eccentricity", kNone, kStrandPlaceInputs},
    {Match::Suffix, "loss", kNone, kLossInputs},
    {Match::Exact, "elastic shortening", kNone, kLossInputs},
    {Match::Suffix, "flexural resistance", kNone, kStrengthInputs},
    {Match::Exact, "cracking moment", kNone, kStrengthInputs},
    {Match::Exact, "shear width bv", kNone, kShearWidthInputs},
    {Match::Exact, "shear depth dv", kNone, kShearInputs},
    {Match::Suffix, "shear resistance", kNone, kShearInputs},
    {Match::Exact, "camber summary", kNone, kCamberInputs},
    {Match::Exact, "deflection summary", kNone, kCamberInputs},
    {Match::Exact, "anchored jacking force", kNone, kStrandForceInputs},
    {Match::Exact, "force after release", kNone, kStrandForceInputs},
    {Match::Exact, "effective prestress", kNone, kStrandForceInputs},
    {Match::Exact, "prestress stress", kNone, kStrandForceInputs},
    {Match::Exact, "strand force summary", kNone, kStrandForceInputs},
    {Match::Exact, "final strand stress", kNone, kStrandForceInputs},
    {Match::Exact, "detensioning stress", kNone, kEndInputs},
};

// The other invariants as girder_invariants.cpp names them; the first entry that matches counts.
constexpr Entry kEntries[] = {
    {Match::Exact, "every result finite", kNone, kAnyInputs},
    // Stations.
    {Match::Exact, "hundredth points in order along the span", kFt, kSpanInputs},
    {Match::Exact, "station 100 at the right bearing", kFt, kSpanInputs},
    {Match::Suffix, "bearing on the girder", kFt, kSpanInputs},
    {Match::Exact, "station on the girder", kFt, kStationInputs},
    {Match::Exact, "bearing faces in order", kFt, kSpanInputs},
    {Match::Exact, "the bearing face within the span's left half", kFt, kSpanInputs},
    {Match::Exact, "transfer points in order", kFt, kTransferInputs},
    {Match::Exact, "critical sections for shear in order", kFt, kCriticalInputs},
    {Match::Exact, "drape points in order", kFt, kDrapeInputs},
    {Match::Exact, "lifting points in order", kFt, kHandlingInputs},
    {Match::Exact, "shipping supports in order", kFt, kHandlingInputs},
    // Sections.
    {Match::Exact, "girder height above 0", kIn, kSectionInputs},
    {Match::Exact, "girder area above 0", kIn2, kSectionInputs},
    {Match::Exact, "girder inertia above 0", kIn4, kSectionInputs},
    {Match::Exact, "weak-axis inertia Iyy above 0", kIn4, kSectionInputs},
    {Match::Exact, "height with the deck at least the girder's", kIn, kDeckInputs},
    {Match::Exact, "section area above 0", kIn2, kDeckInputs},
    {Match::Exact, "section inertia above 0", kIn4, kDeckInputs},
    {Match::Exact, "section centroid within its height", kIn, kDeckInputs},
    {Match::Suffix, "section modulus above 0", kIn3, kDeckInputs},
    {Match::Suffix, "section modulus of the sign of its fibre's distance", kIn3, kSectionInputs},
    // Strands and tendons in the section, their stresses and forces.
    {Match::Exact, "strand centroid within the girder's height", kIn, kStrandPlaceInputs},
    {Match::Prefix, "every strand in a place of its own", kNone, kStrandPlaceInputs},
    {Match::Suffix, "within the girder's height", kIn, kTendonPlaceInputs},
    {Match::Exact, "jacking stress of the strands above 0 and at most fpu", kKsi, kJackingInputs},
    {Match::Suffix, "of the strands from 0 to below fpj", kKsi, kLossInputs},
    {Match::Prefix, "strand force after release", kKip, kStrandForceInputs},
    {Match::Prefix, "effective strand force", kKip, kStrandForceInputs},
    {Match::Prefix, "jacking stress of the tendons", kKsi, kTendonInputs},
    {Match::Prefix, "tendon loss", kKsi, kTendonInputs},
    {Match::Prefix, "tendon force", kKip, kTendonInputs},
    {Match::Prefix, "tendon stress", kKsi, kTendonInputs},
    // Shear.
    {Match::Prefix, "shear width bv", kIn, kShearWidthInputs},
    {Match::Prefix, "shear depth dv", kIn, kShearInputs},
    {Match::Prefix, "concrete shear resistance Vc", kKip, kShearInputs},
    // Ages.
    {Match::Prefix, "age", kDay, kAgeInputs},
    // Reactions and the live load.
    {Match::Exact, "girder weight above 0", kKlf, kLoadInputs},
    {Match::Prefix, "the bearings carry", kKip, kLoadInputs},
    {Match::Prefix, "the supports of the chain carry", kKip, kLoadInputs},
    {Match::Suffix, "distribution factor above 0", kNone, kLiveLoadInputs},
    {Match::Suffix, "distribution factor at least 0", kNone, kLiveLoadInputs},
    {Match::Prefix, "live-load reaction", kKip, kLiveLoadInputs},
};

/// Holds back the messages shown while it stands in for the host (an OK box is answered OK; a
/// question is asked at once), to be shown after, or not at all.
class HeldMessages final : public platform::StandInHost {
  public:
    ~HeldMessages() override { Release(false); }

    /// Puts the host back; shows it the messages held when `show`.
    void Release(bool show) {
        Restore();
        if (show) {
            for (const Held& m : m_held) StoodIn().MessageBox(m.text, m.caption, m.buttons, m.icon);
        }
        m_held.clear();
    }

    platform::MsgResult MessageBox(const std::string& text, const std::string& caption,
                                   platform::MsgButtons buttons, platform::MsgIcon icon) override {
        if (buttons != platform::MsgButtons::Ok)
            return StoodIn().MessageBox(text, caption, buttons, icon);
        m_held.push_back({text, caption, buttons, icon});
        return platform::MsgResult::Ok;
    }

  private:
    struct Held {
        std::string text;
        std::string caption;
        platform::MsgButtons buttons;
        platform::MsgIcon icon;
    };
    std::vector<Held> m_held;
};

bool Matches(const Entry& e, std::string_view name) {
    const std::string_view text = e.text;
    switch (e.match) {
        case Match::Exact:
            return name == text;
        case Match::Prefix:
            return name.substr(0, text.size()) == text;
        case Match::Suffix:
            return name.size() >= text.size() && name.substr(name.size() - text.size()) == text;
    }
    return false;
}

}  // namespace

InvariantInputs InputsOfInvariant(const std::string& invariant) {
    constexpr std::string_view kFinite = " finite";
    const std::string_view name = invariant;
    const bool finite = name.size() > kFinite.size() &&
                        name.substr(name.size() - kFinite.size()) == kFinite &&
                        name != "every result finite";
    const std::string_view block = finite ? name.substr(0, name.size() - kFinite.size()) : name;
    for (const Entry& e :
         finite ? std::span<const Entry>(kFiniteBlocks) : std::span<const Entry>(kEntries)) {
        if (Matches(e, block)) return {e.unit.us, e.unit.metric, e.unit.toMetric, e.inputs};
    }
    return {kNone.us, kNone.metric, kNone.toMetric, kAnyInputs};
}

std::string BrokenInvariant::Text() const {
    const InvariantInputs in = InputsOfInvariant(invariant);
    // An invariant worded with the values that break it (the order of the ages) says it all.
    if (!invariant.empty() && invariant.back() == '.')
        return "No girder: " + invariant + " It follows from " + in.inputs;
    if (!message.empty())
        return "No girder: " + invariant + ", but the analysis showed \"" + message + "\".";
    const double shown = metric ? value * in.toMetric : value;
    std::string text =
        "No girder: " + invariant + ", but the analysis gives " + platform::HeldNumber(shown, {});
    const char* unit = metric ? in.metricUnit : in.usUnit;
    if (*unit != '\0' && std::isfinite(shown)) text += std::string(" ") + unit;
    if (station < 0) return text + "; it follows from " + in.inputs;
    return text + " at station " + std::to_string(station) + " (" + MessageUnits{metric}.Length(x) +
           " from the left bearing); it follows from " + in.inputs;
}

std::optional<std::string> GirderRefusal(const CKordelDoc& doc) {
    const std::optional<BrokenInvariant> broken = FirstBrokenInvariant(doc);
    if (!broken) return std::nullopt;
    return broken->Text();
}

std::optional<std::string> CKordelDoc::RunAnalysisAsGirder() {
    // What the analysis tells is told of a girder only: a design refused shows its refusal alone.
    HeldMessages held;
    RunAnalysis();
    std::optional<std::string> refusal = GirderRefusal(*this);
    held.Release(!refusal);
    return refusal;
}

std::optional<std::string> CKordelDoc::AnalyseOrHold(RulesAsked asked) {
    // A design that breaks a rule is not analysed: the analysis takes what the rules let in.
    if (asked == RulesAsked::Always || HeldByRule()) m_heldRules = RuleBreaksOf();
    std::optional<std::string> held = HeldByRule()
                                          ? std::optional<std::string>(m_heldRules.front().reason)
                                          : RunAnalysisAsGirder();
    // The status bar shows no result of a design held.
    if (held) ClearStatusResults();
    return held;
}

std::optional<std::string> CKordelDoc::HoldReason() const {
    if (HeldByRule()) return m_heldRules.front().reason;
    // The invariants of the last analysis, asked once for each analysis. A design not analysed
    // yet has no results to withhold, nor has the constructor's, with nothing entered.
    if (m_nAnalysisRuns == 0 || m_nUnits == kChoiceNotSet) return std::nullopt;
    if (m_nRefusalRun != m_nAnalysisRuns) {
        m_girderRefusal = GirderRefusal(*this);
        m_nRefusalRun = m_nAnalysisRuns;
    }
    return m_girderRefusal;
}

std::optional<std::string> CKordelDoc::HeldBy(const std::string& where) const {
    if (HeldByRule()) return RuleBreaksLine(m_heldRules, where);
    // An invariant's refusal names the dialogs of the inputs it follows from.
    const std::optional<std::string> reason = HoldReason();
    if (!reason) return std::nullopt;
    return "The design breaks a rule of a girder. " + *reason;
}

std::string CKordelDoc::RuleBreaksLine(const std::vector<RuleBreak>& breaks,
                                       const std::string& where) {
    if (breaks.empty()) return {};
    if (breaks.size() == 1) {
        const RuleBreak& b = breaks.front();
        const std::string in = b.dialog.empty() ? where : " in " + b.dialog + where;
        return "The design breaks a rule" + (in.empty() ? "" : "; mend it" + in) + ". " + b.reason;
    }
    std::string text = "The design breaks " + std::to_string(breaks.size()) +
                       " rules; mend each in the dialog named" + where + ":";
    for (const RuleBreak& b : breaks)
        text += "\n  " + (b.dialog.empty() ? "" : b.dialog + ": ") + b.reason;
    return text;
}

bool CKordelDoc::RefusedWhileHeld(const std::string& where) const {
    const std::optional<std::string> line = HeldBy(where);
    if (line) platform::ShowMessage(*line, platform::MsgButtons::Ok, platform::MsgIcon::Error);
    return line.has_value();
}

}  // namespace kordel
