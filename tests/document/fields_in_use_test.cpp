// A number the design's choices put out of use is read by nothing (document/fields_in_use.h, and
// the factors and stress limits the design code gives): each declared field that the walk of
// ranges takes only under a choice, set in a design whose choices leave it out of use to 0, a
// negative number, just beyond its range, a huge number and no number, leaves the long and short
// reports of the design as they were, or its file is refused with one line; the design tools
// (strand design, debonding design, load tables) on a fixed sample of those files propose what
// they propose for the design as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "document/design_file.h"
#include "document/design_layout.h"
#include "document/field_declarations.h"
#include "document/input_ranges.h"
#include "engine/checks/load_tables.h"
#include "platform/text_format.h"
#include "report/load_table_text.h"
#include "test_support.h"

namespace kordel::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

/// A design whose fields out of use are walked: an example, its units and choices made on it
/// that put more fields out of use.
struct Variant {
    const char* name;
    int example;
    int units = kUnitsUS;
    void (*choices)(CKordelDoc&) = nullptr;
};

/// Example 1's stirrup zones given as steel areas over the lengths the layout gave them.
void StirrupsAsSteelAreas(CKordelDoc& d) {
    double start = 0;  // ft
    for (int z = 0; z < d.m_nStirrupZoneCount; ++z) {
        double* zone = d.m_adStirrupZones[z];
        zone[kZoneLength] = zone[kZoneEnd] - start;
        start = zone[kZoneEnd];
    }
    d.m_bStirrupLayout = 0;
}

// Between them every choice the walk of ranges asks puts a field out of use: a girder without a
// composite deck, of one piece, pretensioned only, on a simple span; straight strands, a drape
// point by its distance; the code's factors and stress limits; moduli, losses and impact
// computed; a stirrup layout and steel areas; interior and exterior girders; constant and
// variable barrier and wearing-surface loads; both unit systems and design codes.
const Variant kVariants[] = {
    {"example 1", SeedSimpleSpan},
    {"example 2", SeedAdjacentBox},
    {"example 3", SeedContinuous},
    {"example 4", SeedSpliced},
    {"example 1 under the Standard Specifications", SeedSimpleSpan, kUnitsUS,
     [](CKordelDoc& d) { UseStandardSpecifications(d); }},
    {"example 3 in metric units", SeedContinuous, kUnitsMetric},
    {"example 1 without a composite deck", SeedSimpleSpan, kUnitsUS,
     [](CKordelDoc& d) { d.m_bCompositeDeck = 0; }},
    {"example 1, drape point by distance, stirrups as steel areas, moduli entered", SeedSimpleSpan,
     kUnitsUS,
     [](CKordelDoc& d) {
         d.m_nDrapePointMode = kDrapeByDistance;
         d.m_dDrapePointDistance = 0.45 * d.m_dDesignSpan;
         StirrupsAsSteelAreas(d);
         d.RunAnalysis();  // the moduli the code gives, now entered
         d.m_nEcMethod = kEcSpecified;
     }},
    {"example 2, exterior girder, loads by barriers and pressure", SeedAdjacentBox, kUnitsUS,
     [](CKordelDoc& d) {
         d.m_nGirderLocation = kGirderExterior;
         d.m_nBarrierLoadMode = kLoadVariable;
         d.m_nFwsLoadMode = kLoadVariable;
     }},
};

/// The long and short reports of a design.
struct Reports {
    Lines longForm;
    Lines shortForm;
    bool operator==(const Reports&) const = default;
};

Reports ReportsOf(CKordelDoc& doc) {
    Reports r;
    doc.SetReportForm(kReportLongForm);
    r.longForm = doc.Report();
    doc.SetReportForm(kReportShortForm);
    r.shortForm = doc.Report();
    return r;
}

/// The first lines where `now` differs from `was`, for a failure message.
std::string Difference(const Lines& was, const Lines& now) {
    std::string text;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(was.size(), now.size()) && shown < 3; ++i) {
        const std::string a = i < was.size() ? was[i] : "(none)";
        const std::string b = i < now.size() ? now[i] : "(none)";
        if (a == b) continue;
        text += "\n  line " + std::to_string(i + 1) + " was \"" + a + "\"\n    now \"" + b + "\"";
        ++shown;
    }
    return text;
}

/// The values put into a field out of use: 0, a negative number, one just beyond its range, a
/// huge one and, for a number that is no count, one that is no number.
std::vector<double> ValuesFor(const RangedValue& v) {
    const platform::NumberRange& r = v.range;
    if (v.integer) return {0, -1, r.max + 1, 1e6};
    const double step = std::max(std::fabs(r.max), 1.0) * (v.single ? 1e-4 : 1e-6);
    return {0, -0.001, r.max + step, 1e6, std::numeric_limits<double>::quiet_NaN()};
}

/// `bytes` with `value` written, as `v`'s member holds it, wherever the layout writes the member
/// (a few factors are written twice).
Bytes PokedAs(const RangedValue& v, const std::vector<design_file::LayoutField>& layout,
              Bytes bytes, double value) {
    std::size_t offset = 0;
    for (const design_file::LayoutField& f : layout) {
        if (f.member == v.member) PokeNumber(bytes, offset, value, v.integer, v.single);
        offset += FieldWidth(f);
    }
    return bytes;
}

/// A design file out of whose fields one holds a value it does not use.
struct Mutation {
    const Variant* variant;
    std::string what;  ///< the field at its place and the value
    Bytes bytes;
};

/// What a design tool leaves: its messages and the long report of the design it leaves.
struct ToolOutcome {
    std::vector<std::string> messages;
    Lines report;
    bool operator==(const ToolOutcome&) const = default;
};

class FieldsInUseTest : public EngineTest {
  protected:
    /// `bytes` read into `doc` as a file is opened, and analysed: true, or false with the
    /// reader's refusal in `refusal` (and `doc` as it was).
    static bool Read(const Bytes& bytes, CKordelDoc& doc, std::string& refusal) {
        try {
            platform::Archive ar(bytes);
            doc.Serialize(ar);
        } catch (const platform::ArchiveError& e) {
            refusal = e.what();
            return false;
        }
        doc.RunAnalysis();
        return true;
    }

    /// The same into a fresh document: the design, or nullptr.
    std::unique_ptr<CKordelDoc> Read(const Bytes& bytes, std::string& refusal) {
        auto doc = NewDoc();
        return Read(bytes, *doc, refusal) ? std::move(doc) : nullptr;
    }

    /// The strand design, then the debonding design, on the design `bytes` hold.
    ToolOutcome DesignTools(const Bytes& bytes) {
        std::string refusal;
        auto doc = Read(bytes, refusal);
        EXPECT_NE(doc, nullptr) << refusal;
        if (!doc) return {};
        host.ClearMessages();
        doc->DesignStrandPattern();
        doc->DesignDebonding();
        ToolOutcome o;
        for (const auto& m : host.Messages()) o.messages.push_back(m.text);
        doc->SetReportForm(kReportLongForm);
        o.report = doc->Report();
        return o;
    }

    /// The load tables of two spans at two spacings that the design `bytes` hold gives.
    std::string LoadTables(const Bytes& bytes) {
        std::string refusal;
        auto doc = Read(bytes, refusal);
        EXPECT_NE(doc, nullptr) << refusal;
        if (!doc) return {};
        LoadTableRequest request = LoadTableRequestOf(*doc);
        request.spanMin = doc->m_dDesignSpan - 10;
        request.spanMax = doc->m_dDesignSpan;
        request.spanInc = 10;
        for (int s = 3; s < kLoadTableSpacingSlots; ++s) request.spacing[s] = 0;
        EXPECT_EQ(LoadTableRequestError(*doc, request), "");
        return FormatLoadTablesText(GenerateLoadTables(*doc, request));
    }
};

TEST_F(FieldsInUseTest, ANumberItsChoicesLeaveOutOfUseChangesNoReportAndNoProposal) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<Mutation> accepted;
    int files = 0;  // read, refused or not
    std::set<const platform::DeclaredField*> walked;
    std::map<const Variant*, Bytes> good;
    for (const Variant& variant : kVariants) {
        SCOPED_TRACE(variant.name);
        auto doc = Example(variant.example, variant.units, variant.choices);
        const Bytes saved = Save(*doc);
        good[&variant] = saved;
        const auto layout = design_file::DescribeLayout(*doc, kDesignFileVersion);
        std::string refusal;
        auto opened = Read(saved, refusal);
        ASSERT_NE(opened, nullptr) << refusal;
        const Reports before = ReportsOf(*opened);

        // One document reads every file of the variant, as a design opened after another; the
        // analysis gives the report of a fresh document.
        auto mutated = NewDoc();
        std::set<const void*> inUse;
        for (const RangedValue& v : RangedValues(*doc, RangeScope::InUse)) inUse.insert(v.member);
        for (const RangedValue& v : RangedValues(*doc, RangeScope::Every)) {
            if (inUse.count(v.member)) continue;
            walked.insert(v.field);
            for (const double value : ValuesFor(v)) {
                const std::string what = v.Name() + " at " + platform::Format("%g", value);
                SCOPED_TRACE(what);
                Bytes bytes = PokedAs(v, layout, saved, value);
                ++files;
                if (!Read(bytes, *mutated, refusal)) {
                    EXPECT_EQ(refusal.find('\n'), std::string::npos) << refusal;
                    EXPECT_FALSE(refusal.empty());
                    continue;
                }
                const Reports after = ReportsOf(*mutated);
                EXPECT_TRUE(after.longForm == before.longForm)
                    << "long form" << Difference(before.longForm, after.longForm);
                EXPECT_TRUE(after.shortForm == before.shortForm)
                    << "short form" << Difference(before.shortForm, after.shortForm);
                if (after == before) accepted.push_back({&variant, what, std::move(bytes)});
            }
        }
    }
    // The choices above leave the deck, the drape point, the stirrup areas, the factors and the
    // stress limits out of use somewhere.
    for (const platform::DeclaredField* f :
         {&decl::kDeckThickness, &decl::kDeckFc, &decl::kOtherCompositeLoad, &decl::kDrapeFraction,
          &decl::kZoneArea, &decl::kZoneSpacing, &decl::kPhiShear, &decl::kStrengthILiveLoadFactor,
          &decl::kReleaseCompressionCoef, &decl::kFinalTensionCoefPermanent, &decl::kDe,
          &decl::kDiaphragmWeight, &decl::kEcFactor, &decl::kBarrierLoad}) {
        EXPECT_TRUE(walked.count(f)) << f->name << " is in use in every design walked";
    }
    const auto walkedAt = std::chrono::steady_clock::now();

    // The design tools on a fixed sample of the files: the strand and debonding designs on six,
    // the load tables of the simple spans on two.
    std::mt19937 pick(94);
    std::shuffle(accepted.begin(), accepted.end(), pick);
    int tools = 0, tables = 0;
    std::map<const Variant*, ToolOutcome> toolBaseline;
    std::map<const Variant*, std::string> tableBaseline;
    for (const Mutation& m : accepted) {
        SCOPED_TRACE(std::string(m.variant->name) + ", " + m.what);
        if (tools < 6) {
            ++tools;
            if (!toolBaseline.count(m.variant))
                toolBaseline[m.variant] = DesignTools(good[m.variant]);
            const ToolOutcome after = DesignTools(m.bytes);
            EXPECT_EQ(after.messages, toolBaseline[m.variant].messages);
            EXPECT_TRUE(after.report == toolBaseline[m.variant].report)
                << Difference(toolBaseline[m.variant].report, after.report);
        }
        if (tables < 2 && m.variant->example != SeedContinuous &&
            m.variant->example != SeedSpliced) {
            ++tables;
            if (!tableBaseline.count(m.variant))
                tableBaseline[m.variant] = LoadTables(good[m.variant]);
            EXPECT_EQ(LoadTables(m.bytes), tableBaseline[m.variant]);
        }
        if (tools == 6 && tables == 2) break;
    }
    EXPECT_EQ(tools, 6);
    EXPECT_EQ(tables, 2);
    const auto done = std::chrono::steady_clock::now();
    using ms = std::chrono::milliseconds;
    std::cout << "walk " << std::chrono::duration_cast<ms>(walkedAt - started).count()
              << " ms over " << files << " files, " << accepted.size() << " opened; tools "
              << std::chrono::duration_cast<ms>(done - walkedAt).count() << " ms\n";
}

// Two numbers the design file carries that no dialog takes: the concrete's usable strain, a
// constant of the code (0.003), and the outline's width, which the section stage derives from the
// outline every time. Whatever a file holds there (example 2's anchor zone takes the width of its
// box, 48 in; example 4's strain compatibility the strain), the reports are those of the design.
TEST_F(FieldsInUseTest, ANumberTheCodeGivesOrTheOutlineGivesIsTakenFromNoFile) {
    for (const int example : {SeedAdjacentBox, SeedSpliced}) {
        SCOPED_TRACE(example);
        auto doc = Example(example, kUnitsUS, [](CKordelDoc& d) { d.m_bStrainCompatibility = 1; });
        const Bytes saved = Save(*doc);
        const auto layout = design_file::DescribeLayout(*doc, kDesignFileVersion);
        std::string refusal;
        auto opened = Read(saved, refusal);
        ASSERT_NE(opened, nullptr) << refusal;
        const Reports before = ReportsOf(*opened);
        for (const double* member : {&doc->m_dConcreteUltimateStrain, &doc->m_dOutlineWidth}) {
            for (const double value : {0.0, -0.001, 5.0, 1e6}) {
                SCOPED_TRACE(value);
                Bytes bytes = saved;
                Poke(bytes, OffsetOf(layout, member), value);
                auto mutated = Read(bytes, refusal);
                if (!mutated) {
                    EXPECT_EQ(refusal.find('\n'), std::string::npos) << refusal;
                    continue;
                }
                const Reports after = ReportsOf(*mutated);
                EXPECT_TRUE(after.longForm == before.longForm)
                    << Difference(before.longForm, after.longForm);
                EXPECT_TRUE(after.shortForm == before.shortForm)
                    << Difference(before.shortForm, after.shortForm);
            }
        }
    }
}

}  // namespace
}  // namespace kordel::test
