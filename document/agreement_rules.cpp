// The rules of the whole design: units and a design code that agree, then each part of the design
// in turn, each part's rules in a file of its own (agreement_rules_parts.h lists them).
#include "document/agreement_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "document/agreement_rules_parts.h"
#include "document/code_edition.h"
#include "document/field_declarations.h"
#include "document/field_ranges.h"
#include "document/input_ranges.h"
#include "document/model_loads.h"
#include "document/model_materials.h"
#include "document/model_options.h"
#include "document/model_prestress.h"
#include "document/model_project.h"
#include "document/model_section.h"
#include "document/outline_rules.h"
#include "document/pattern_totals.h"
#include "document/plane_geometry.h"
#include "document/polygon.h"
#include "document/quantity_bounds.h"
#include "document/rebar_layout.h"
#include "document/screen_ways.h"
#include "document/strand_groups.h"
#include "document/unit_conversions.h"
#include "platform/text_encoding.h"
#include "platform/text_format.h"

namespace kordel {

using namespace agreement;

// Groups the labelled fields by dialog in first-seen order, using a field's own way if set and
// otherwise WayOf its declaration. Example: fields x and y in dialog P and z in dialog Q give P's
// text for x and y, then " or ", then Q's text for z. Fields that have no declaration or no label
// are skipped.
std::string RuleBreak::Where(bool metric) const {
    // The fields it names, by the dialogs that show them: any one of them mends it.
    std::vector<std::pair<const DialogWay*, std::vector<const platform::DeclaredField*>>> shown;
    for (const BrokenField& f : fields) {
        if (!f.field || !LabelOf(*f.field)) continue;
        const DialogWay* way = f.way ? f.way : WayOf(*f.field);
        const auto at = std::find_if(shown.begin(), shown.end(),
                                     [way](const auto& s) { return s.first == way; });
        if (at == shown.end()) {
            shown.push_back({way, {f.field}});
        } else {
            at->second.push_back(f.field);
        }
    }
    std::string text;
    // With no labelled field, the break's ways are listed instead.
    if (shown.empty()) {
        // Example: ways A, B and C give "A, B or C"; a single way gives just its text.
        for (std::size_t i = 0; i < ways.size(); ++i)
            text += (i == 0 ? "" : i + 1 == ways.size() ? " or " : ", ") + WayText(*ways[i]);
        return text;
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        text += (i == 0 ? "" : " or ") +
                FieldWayText(shown[i].first, shown[i].second, metric, shown.size() == 1);
    }
    return text;
}

// Builds the clause saying a field's range waits on an earlier broken source. When the source has
// a way and that way is not the asking dialog, the clause names the source's dialog and ends with
// "mend it there first." Otherwise it quotes the source's label if it has one. The middle part
// says whether the source is out of range or breaks a rule.
std::string WaitOn(const BrokenField& source, const DialogWay* dialog, bool metric) {
    const bool elsewhere = source.way && source.way != dialog;
    // A one-element array gives FieldWayText the span it takes.
    const platform::DeclaredField* const field[] = {source.field};
    const FieldLabel* label = source.field ? LabelOf(*source.field) : nullptr;
    const std::string where = elsewhere ? FieldWayText(source.way, field, metric)
                              : label   ? QuotedLabel(*label, metric)
                                        : "";
    return "its range waits on " + source.name + (where.empty() ? "" : " (" + where + ")") +
           (source.outOfRange ? ", which is itself out of its range"
                              : ", which itself breaks a rule") +
           (elsewhere ? ": mend it there first." : ".");
}

platform::NumberRange WaitingOn(platform::NumberRange range, const BrokenField& source,
                                const DialogWay* dialog, bool metric) {
    // Only the range's none text changes; the returned copy keeps every other member.
    range.none = platform::KeptText(WaitOn(source, dialog, metric));
    return range;
}

namespace agreement {

// Records one break over the given fields, each placed in the dialog WayOf finds for it, or else
// First(). When any field is given, the break's ways narrow to the first field's dialog; with
// none, it keeps the part's ways. Every field is also appended to broken so later rules can find
// it through BrokenOf.
void DesignParts::Break(std::string reason, std::span<const RuleField> fields) const {
    RuleBreak b{std::move(reason), ways};
    for (const RuleField& f : fields) {
        const DialogWay* way = WayOf(f.field);
        b.fields.push_back({f.member, f.field.name, &f.field, way ? way : First(), false});
    }
    if (!b.fields.empty()) b.ways = {b.fields.front().way};
    broken.insert(broken.end(), b.fields.begin(), b.fields.end());
    breaks.push_back(std::move(b));
}

// Searches in the order of follows, not of broken, so the first listed member that has broken
// wins. Returns null when none has broken.
const BrokenField* DesignParts::BrokenOf(std::initializer_list<const void*> follows) const {
    for (const void* member : follows) {
        for (const BrokenField& f : broken) {
            if (f.member == member) return &f;
        }
    }
    return nullptr;
}

// Works like Break for a single field. When a member in follows has already broken, the reason
// becomes the field's name and held value followed by WaitOn for that earlier break. The name
// defaults to the declared field's name, and the dialog to in, then WayOf, then First().
void DesignParts::BreakAfter(std::string reason, RuleField field, double us,
                             std::initializer_list<const void*> follows, const std::string& name,
                             const DialogWay* in) const {
    const std::string named = name.empty() ? std::string(field.field.name) : name;
    const DialogWay* way = in ? in : WayOf(field.field);
    if (!way) way = First();
    if (const BrokenField* source = BrokenOf(follows))
        reason =
            named + " is " + Held(field.field, us, metric) + ": " + WaitOn(*source, way, metric);
    RuleBreak b{
        std::move(reason), {way}, {BrokenField{field.member, named, &field.field, way, false}}};
    // Adding this field to broken lets a later rule wait on it.
    broken.push_back(b.fields.front());
    breaks.push_back(std::move(b));
}

}  // namespace agreement

std::optional<RuleFault> FaultBrought(std::optional<RuleFault> now,
                                      const std::optional<RuleFault>& before) {
    // Returns a fault only when it is new: one whose reason matches the earlier fault is dropped,
    // and any fault with no earlier one passes through.
    if (now && before && now->reason == before->reason) return std::nullopt;
    return now;
}

std::optional<RuleFault> UnitsFault(int units, int specification) {
    // Only US or metric passes. When both units and specification are unset, the fault is the
    // nothing-entered one; otherwise it reports the stored number.
    if (units == kUnitsUS || units == kUnitsMetric) return std::nullopt;
    if (units == kChoiceNotSet && specification == kChoiceNotSet) return Fault(kNothingEntered, 0);
    return Fault(
        "The units are " + std::to_string(units) + "; a design holds 1 (US) or 2 (metric).", 0);
}

std::optional<RuleFault> DesignCodeFault(int codeFamily, const std::string& code, int edition) {
    // The constructor's design, before the new-design road chose a code.
    if (codeFamily == kChoiceNotSet && code.empty()) return std::nullopt;
    const CodeEdition design(codeFamily, edition);
    // The edition must be known first, then the family and the edition must agree on LRFD, and
    // last the stored code must match.
    if (!design.IsKnown())
        return Fault("The specification edition is " + std::to_string(edition) +
                         "; the edition list holds 0 (Standard Specs) to " +
                         std::to_string(kEditionCount - 1) + ".",
                     0);
    const CodeEdition edited = CodeEdition::OfEdition(edition);
    if (design.IsLrfd() != edited.IsLrfd())
        return Fault("The specification is " + std::to_string(codeFamily) +
                         (design.IsLrfd() ? " (AASHTO LRFD)" : " (the Standard Specifications)") +
                         " and the edition " + std::to_string(edition) +
                         (edited.IsLrfd() ? ", an LRFD edition" : " (Standard Specs)") +
                         ": the Standard Specs edition goes with the Standard Specifications (2), "
                         "every other edition with AASHTO LRFD (1).",
                     0);
    // Example: an LRFD design whose code reads "STND" fails here, naming "LRFD" as expected.
    const char* expected = design.IsLrfd() ? "LRFD" : "STND";
    if (code != expected)
        return Fault("The specification code is \"" + code + "\" for specification " +
                         std::to_string(codeFamily) + "; its code is \"" + expected + "\".",
                     0);
    return std::nullopt;
}

std::optional<std::string> DesignAgreementFault(
    const ProjectModel& project, const SectionModel& section, const MaterialsModel& materials,
    const LoadsModel& loads, const PrestressModel& prestress, const OptionsModel& options) {
    // Only the first break's reason is returned.
    if (std::optional<RuleBreak> b =
            DesignAgreementBreak(project, section, materials, loads, prestress, options))
        return std::move(b->reason);
    return std::nullopt;
}

std::optional<RuleBreak> DesignAgreementBreak(
    const ProjectModel& project, const SectionModel& section, const MaterialsModel& materials,
    const LoadsModel& loads, const PrestressModel& prestress, const OptionsModel& options) {
    std::vector<RuleBreak> breaks =
        DesignAgreementBreaks(project, section, materials, loads, prestress, options);
    // Returns the first break that DesignAgreementBreaks produced.
    if (breaks.empty()) return std::nullopt;
    return std::move(breaks.front());
}

std::vector<RuleBreak> DesignAgreementBreaks(
    const ProjectModel& project, const SectionModel& section, const MaterialsModel& materials,
    const LoadsModel& loads, const PrestressModel& prestress, const OptionsModel& options,
    const std::vector<RuleBreak>& before) {
    // The rules weigh lengths in the units the design shows, as its dialogs do (a metric
    // design's segments agree within a thousandth of a metre), and say them so.
    // Units or a design code the program does not know leave nothing else to weigh.
    if (auto f = UnitsFault(project.m_nUnits, project.m_nSpecification))
        return {RuleBreak{f->reason, {&ways::kProjectSettings}}};
    if (auto f = DesignCodeFault(project.m_nSpecification, project.m_strSpecCode,
                                 project.m_nSpecEdition))
        return {RuleBreak{f->reason, {&ways::kProjectSettings}}};
    // The metric flag comes from the units. Broken starts with the fields of the earlier breaks,
    // so a rule can wait on a field that broke before.
    const agreement::DesignParts d{
        project, section, materials, loads, prestress, options, project.m_nUnits == kUnitsMetric,
        {},      {},      {}};
    for (const RuleBreak& b : before)
        d.broken.insert(d.broken.end(), b.fields.begin(), b.fields.end());
    using PartWalk = void (*)(const agreement::DesignParts&);
    // Each part with the dialog that takes most of its values; a part's walk names another
    // where its rules pass to that dialog's values.
    constexpr std::pair<PartWalk, const DialogWay*> kParts[] = {
        {agreement::SectionPartBreaks, &ways::kSectionProperties},
        {agreement::GeometryPartBreaks, &ways::kGeometry},
        {agreement::MaterialsPartBreaks, &ways::kMaterials},
        {agreement::PrestressPartBreaks, &ways::kPretensioning},
        {agreement::LoadsPartBreaks, &ways::kLoads}};
    // The parts run in a fixed order (section, geometry, materials, prestress, loads), each after
    // Mend with its dialog, so a later part can wait on fields an earlier part broke.
    for (const auto& [part, dialog] : kParts) {
        d.Mend(dialog);
        part(d);
    }
    return std::move(d.breaks);
}

}  // namespace kordel
