// The refusal of a design whose analysis is no girder (girder_invariants.h): the line that names
// the invariant broken, the value in the design's units, the station and the inputs that feed it;
// and the analysis held to the invariants that the doors of the program run.
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/kordel_doc.h"
#include "document/screen_ways.h"
#include "document/unit_conversions.h"
#include "engine/checks/girder_invariants.h"
#include "engine/core/message_units.h"
#include "platform/declared_field.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {

namespace {

// The inputs each invariant follows from, each a sentence's end, with the dialogs that take them
// in braces: {geometry} stands for the way to it on the screen (kWayWords).
constexpr const char* kSpanInputs =
    "the design span, the girder length and the bearings ({geometry}, {span}).";
constexpr const char* kStationInputs =
    "the spans, the girder length and the points laid along it ({geometry}, {span}, "
    "{materials}, {pretensioning}, {handling}).";
constexpr const char* kTransferInputs =
    "the strands' transfer length ({materials}) and the girder length ({geometry}).";
constexpr const char* kCriticalInputs =
    "the bearings and the girder's depth with the deck ({geometry}, {section}).";
constexpr const char* kDrapeInputs = "the drape points ({pretensioning}).";
constexpr const char* kHandlingInputs = "the lifting and shipping supports ({handling}).";
constexpr const char* kSectionInputs = "the girder section ({section}).";
constexpr const char* kEndInputs = "the girder section and its end blocks ({section}, {geometry}).";
constexpr const char* kDeckInputs =
    "the deck, the haunch and the girder section ({geometry}, {section}, {materials}).";
constexpr const char* kStrandPlaceInputs =
    "the strand pattern and the strand template ({layout}, {template}).";
constexpr const char* kTendonPlaceInputs =
    "the tendons' profiles ({tendons}) and the girder section ({section}).";
constexpr const char* kJackingInputs =
    "the strands' jacking ({layout}) and their fpu ({materials}).";
constexpr const char* kLossInputs =
    "the loss method, the concrete and the loss parameters ({materials}, {parameters}), the "
    "specification edition ({settings}) and the strands and their jacking ({pretensioning}).";
constexpr const char* kStrandForceInputs =
    "the strands and their jacking force ({pretensioning}), their transfer length and the "
    "losses ({materials}, {parameters}, {settings}).";
constexpr const char* kTendonInputs =
    "the tendons and their jacking ({tendons}), their strand ({materials}) and their losses "
    "({parameters}, {settings}).";
constexpr const char* kAgeInputs =
    "the girder's ages ({materials}, {parameters}, {post-tensioning}).";
constexpr const char* kLoadInputs =
    "the loads ({loads}), the girder section and its unit weight ({section}, {materials}) and "
    "the spans and supports ({geometry}, {span}).";
constexpr const char* kLiveLoadInputs =
    "the live-load vehicles, their impact and the distribution factors ({loads}) and the spans "
    "({geometry}, {span}).";
constexpr const char* kStrengthInputs =
    "the materials ({materials}), the strands ({pretensioning}, {post-tensioning}) and the bars "
    "({longitudinal}).";
constexpr const char* kShearInputs =
    "the shear method ({options}), the stirrups ({transverse}) and the girder section "
    "({section}).";
constexpr const char* kShearWidthInputs =
    "the webs of the girder section ({section}) and the tendons' ducts ({tendons}).";
constexpr const char* kCamberInputs =
    "the camber multipliers ({camber}), the loads ({loads}) and the strands ({pretensioning}).";
constexpr const char* kAnyInputs = "the inputs of the design.";

/// The dialogs the inputs above name in braces.
constexpr std::pair<std::string_view, const DialogWay*> kWayWords[] = {
    {"{geometry}", &ways::kGeometry},
    {"{span}", &ways::kSpanLayout},
    {"{section}", &ways::kSectionProperties},
    {"{materials}", &ways::kMaterials},
    {"{parameters}", &ways::kLossParameters},
    {"{settings}", &ways::kProjectSettings},
    {"{loads}", &ways::kLoads},
    {"{pretensioning}", &ways::kPretensioning},
    {"{layout}", &ways::kLayoutAndPull},
    {"{template}", &ways::kStrandTemplate},
    {"{post-tensioning}", &ways::kPostTensioning},
    {"{tendons}", &ways::kTendons},
    {"{longitudinal}", &ways::kRebarLongitudinal},
    {"{transverse}", &ways::kRebarTransverse},
    {"{options}", &ways::kAnalysisOptions},
    {"{camber}", &ways::kCamberMultipliers},
    {"{handling}", &ways::kStrippingHandling},
};

/// `inputs` with each dialog named in braces in its way on the screen (WayText).
std::string WithWays(std::string_view inputs) {
    std::string text;
    while (!inputs.empty()) {
        const std::size_t open = inputs.find('{');
        text += inputs.substr(0, open);
        if (open == std::string_view::npos) break;
        const std::size_t close = inputs.find('}', open);
        const std::string_view word = inputs.substr(open, close + 1 - open);
        for (const auto& [name, way] : kWayWords) {
            if (name == word) text += WayText(*way);
        }
        inputs.remove_prefix(close + 1);
    }
    return text;
}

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
    {Match::Prefix, "net section ", kNone, kTendonPlaceInputs},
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
    {Match::Exact, "net section area above 0", kIn2, kTendonPlaceInputs},
    {Match::Exact, "net section inertia above 0", kIn4, kTendonPlaceInputs},
    {Match::Exact, "net section centroid within the girder", kIn, kTendonPlaceInputs},
    {Match::Exact, "net bottom section modulus above 0", kIn3, kTendonPlaceInputs},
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
        if (Matches(e, block))
            return {e.unit.us, e.unit.metric, e.unit.toMetric, WithWays(e.inputs)};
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
    return RefusalWhileHeld("", where);
}

std::optional<std::string> CKordelDoc::RefusalWhileHeld(const std::string& refused,
                                                        const std::string& where) const {
    if (HeldByRule()) return RuleBreaksLine(m_heldRules, m_nUnits == kUnitsMetric, where, refused);
    // An invariant's refusal names the dialogs of the inputs it follows from.
    const std::optional<std::string> reason = HoldReason();
    if (!reason) return std::nullopt;
    return (refused.empty() ? "The design" : refused + ": it") + " breaks a rule of a girder. " +
           *reason;
}

std::string CKordelDoc::RuleBreaksLine(const std::vector<RuleBreak>& breaks, bool metric,
                                       const std::string& where, const std::string& refused) {
    if (breaks.empty()) return {};
    std::string text = refused.empty() ? std::string("The design") : refused + ": it";
    text += " breaks ";
    text += breaks.size() == 1 ? std::string("a rule; mend it where named")
                               : std::to_string(breaks.size()) + " rules; mend each where named";
    text += where + ":";
    // Each on a line of its own, after the way to it on the screen.
    for (const RuleBreak& b : breaks) {
        const std::string way = b.Where(metric);
        text += "\n  " + (way.empty() ? "" : way + ": ") + b.reason;
    }
    return text;
}

bool CKordelDoc::RefusedWhileHeld(const std::string& refused, const std::string& where) const {
    const std::optional<std::string> line = RefusalWhileHeld(refused, where);
    if (line) platform::ShowMessage(*line, platform::MsgButtons::Ok, platform::MsgIcon::Error);
    return line.has_value();
}

}  // namespace kordel
