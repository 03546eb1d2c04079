// A number of the design file that nothing may read is read by nothing (document/stored_numbers.h:
// an input the design's choices put out of use, fields_in_use.h and the factors and stress limits
// the design code gives; a derived value; a result): each, set in a file to 0, -1, a huge number
// and no number (a field a dialog takes also to a small negative number and to one just beyond
// its range), leaves the long and short reports of the design as they were, or the file is
// refused with one line; the design tools (strand design, debonding design, load tables) on a
// fixed sample of those files propose what they propose for the design as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "document/design_file.h"
#include "document/design_layout.h"
#include "document/field_declarations.h"
#include "document/input_ranges.h"
#include "document/stored_numbers.h"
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
    // Its tendons, their losses and their strand out of use, as Project Settings leaves them.
    {"example 4, pretensioning only", SeedSpliced, kUnitsUS,
     [](CKordelDoc& d) { d.m_nPrestressType = kPretensionOnly; }},
    // Its deck bars out of use with the deck.
    {"example 3 without a composite deck", SeedContinuous, kUnitsMetric,
     [](CKordelDoc& d) { d.m_bCompositeDeck = 0; }},
    // The pattern, its groups and its debonding out of use: the force and its centroids stand
    // for them.
    {"example 1 by a force entry, in metric units", SeedSimpleSpan, kUnitsMetric,
     [](CKordelDoc& d) {
         d.RunAnalysis();
         d.m_dPForceJacking = d.m_adStrandForceSummary[kSummaryJackingForce];
         d.m_dPForceCgEnd = d.m_dStrandCgEnd;
         d.m_dPForceCgMid = d.m_dStrandCgMid;
         d.m_nPretensionEntryMode = kEntryPrestressForce;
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

/// One number of a design file that nothing may read: an input the design's choices put out of
/// use, a derived value or a result, with every place the layout writes it (a few factors are
/// written twice).
struct Target {
    const StoredNumber* number;
    const design_file::LayoutField* field;
    const RangedValue* ranged;  ///< the field a dialog takes it as, or nullptr
    bool rangedInUse;           ///< the walk of ranges ranges it in this design
    std::vector<std::size_t> offsets;

    bool integer() const { return field->type == design_file::FieldType::Int32; }
    bool flag() const { return field->type == design_file::FieldType::Byte; }
    bool single() const { return field->type == design_file::FieldType::Float32; }

    /// Where it stands, for a failure message.
    std::string What() const {
        const char* kinds[] = {"an input out of use", "a derived value", "a result"};
        std::string text = ranged ? ranged->Name() : "the number";
        return text + " at byte " + std::to_string(offsets.front()) + ", " +
               kinds[static_cast<int>(number->kind)] +
               " (stored_numbers.cpp:" + std::to_string(number->line) + ")";
    }
};

/// The kinds of value put into such a number.
enum class Put { Zero, MinusOne, Huge, NotANumber, JustNegative, JustBeyond };
constexpr Put kPuts[] = {Put::Zero,       Put::MinusOne,     Put::Huge,
                         Put::NotANumber, Put::JustNegative, Put::JustBeyond};

/// The value of kind `put` for `t`: 0, -1, 1e6 and no number for every number (a count or a code
/// takes no NaN, a flag only 0 and 1), and for a field a dialog takes a small negative number and
/// one just beyond its range; nullopt where the kind does not apply.
std::optional<double> ValueFor(const Target& t, Put put) {
    if (t.flag()) {
        if (put == Put::Zero) return 0.0;
        if (put == Put::MinusOne) return 1.0;  // a byte of 0xFF reads as set
        return std::nullopt;
    }
    switch (put) {
        case Put::Zero:
            return 0.0;
        case Put::MinusOne:
            return -1.0;
        case Put::Huge:
            return 1e6;
        case Put::NotANumber:
            if (t.integer()) return std::nullopt;
            return std::numeric_limits<double>::quiet_NaN();
        case Put::JustNegative:
            if (!t.ranged || t.integer()) return std::nullopt;
            return -0.001;
        case Put::JustBeyond: {
            if (!t.ranged) return std::nullopt;
            const platform::NumberRange& r = t.ranged->range;
            if (t.integer()) return r.max + 1;
            return r.max + std::max(std::fabs(r.max), 1.0) * (t.single() ? 1e-4 : 1e-6);
        }
    }
    return std::nullopt;
}

/// Whether the reader refuses `value` in `t` whatever the rest of the file holds: a number beyond
/// the bounds of what it measures, an index or a count beyond its values (the layout walk), a
/// value outside the range of a field the walk of ranges ranges in the design (a few fields out
/// of use are ranged, as their dialog ranges them whatever the choices).
bool RefusedAlways(const Target& t, double value) {
    const double held = t.single() ? static_cast<double>(static_cast<float>(value)) : value;
    if (t.field->held && !(held >= t.field->held->min && held <= t.field->held->max)) return true;
    if (!t.rangedInUse) return false;
    RangedValue v = *t.ranged;
    v.value = held;
    return !v.InRange();
}

/// `bytes` with `value` written over every place of every target of `group`.
Bytes Poked(Bytes bytes, const std::vector<const Target*>& group, Put put) {
    for (const Target* t : group) {
        const double value = *ValueFor(*t, put);
        for (std::size_t offset : t->offsets) {
            if (t->flag()) {
                bytes[offset] = value != 0 ? 0xFF : 0x00;
            } else {
                PokeNumber(bytes, offset, value, t->integer(), t->single());
            }
        }
    }
    return bytes;
}

/// The numbers of the design `layout` describes that nothing may read, by the inventory.
std::vector<Target> TargetsOf(const CKordelDoc& doc, const std::vector<StoredNumber>& numbers,
                              const std::vector<design_file::LayoutField>& layout,
                              const std::vector<RangedValue>& ranged) {
    std::map<const void*, const StoredNumber*> byMember;
    for (const StoredNumber& n : numbers) byMember[n.member] = &n;
    std::map<const void*, const RangedValue*> rangedByMember;
    for (const RangedValue& v : ranged) rangedByMember[v.member] = &v;
    std::set<const void*> rangedInUse;
    for (const RangedValue& v : RangedValues(doc, RangeScope::InUse)) rangedInUse.insert(v.member);
    std::map<const void*, Target> targets;
    std::vector<const void*> order;
    std::size_t offset = 0;
    for (const design_file::LayoutField& f : layout) {
        const auto n = byMember.find(f.member);
        if (f.type != design_file::FieldType::String && n != byMember.end() &&
            !(n->second->kind == StoredClass::Input && n->second->inUse)) {
            auto [at, added] = targets.try_emplace(f.member);
            if (added) {
                const auto r = rangedByMember.find(f.member);
                at->second = {n->second,
                              &f,
                              r != rangedByMember.end() ? r->second : nullptr,
                              rangedInUse.count(f.member) != 0,
                              {}};
                order.push_back(f.member);
            }
            at->second.offsets.push_back(offset);
        }
        offset += FieldWidth(f);
    }
    std::vector<Target> list;
    for (const void* member : order) list.push_back(targets[member]);
    return list;
}

/// A design file out of whose numbers some that nothing may read hold other values.
struct Mutation {
    const Variant* variant;
    std::string what;  ///< the numbers and the value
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
    std::map<StoredClass, int> poked;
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

        const std::vector<StoredNumber> numbers = StoredNumbers(*doc);
        const std::vector<RangedValue> ranged = RangedValues(*doc, RangeScope::Every);
        const std::vector<Target> targets = TargetsOf(*doc, numbers, layout, ranged);
        for (const Target& t : targets) {
            ++poked[t.number->kind];
            if (t.ranged) walked.insert(t.ranged->field);
        }

        // One document reads every file of the variant, as a design opened after another; the
        // analysis gives the report of a fresh document. The numbers go in together: a group the
        // reader refuses is halved until each number it refuses stands alone, refused in one
        // line; the rest together are analysed, and where they change a report, halved until the
        // number that does it stands alone.
        auto mutated = NewDoc();
        using Group = std::vector<const Target*>;
        const auto valueText = [](const Group& group, Put put) {
            return platform::Format("%g", *ValueFor(*group.front(), put));
        };
        const auto halves = [](const Group& group) {
            const auto half = group.begin() + static_cast<std::ptrdiff_t>(group.size() / 2);
            return std::pair<Group, Group>{{group.begin(), half}, {half, group.end()}};
        };
        const std::function<void(const Group&, Put, Group&)> read = [&](const Group& group, Put put,
                                                                        Group& taken) {
            ++files;
            if (Read(Poked(saved, group, put), *mutated, refusal)) {
                taken.insert(taken.end(), group.begin(), group.end());
            } else if (group.size() == 1) {
                EXPECT_EQ(refusal.find('\n'), std::string::npos)
                    << group.front()->What() << " at " << valueText(group, put) << ": " << refusal;
                EXPECT_FALSE(refusal.empty());
            } else {
                const auto [left, right] = halves(group);
                read(left, put, taken);
                read(right, put, taken);
            }
        };
        const std::function<void(const Group&, Put)> analyse = [&](const Group& group, Put put) {
            Bytes bytes = Poked(saved, group, put);
            ++files;
            if (!Read(bytes, *mutated, refusal)) {
                // Taken alone, refused together: each half on its own.
                ASSERT_GT(group.size(), 1u) << refusal;
            } else {
                const Reports after = ReportsOf(*mutated);
                if (after == before) {
                    accepted.push_back(
                        {&variant, std::to_string(group.size()) + " numbers", std::move(bytes)});
                    return;
                }
                if (group.size() == 1) {
                    SCOPED_TRACE(group.front()->What() + " at " + valueText(group, put));
                    EXPECT_TRUE(after.longForm == before.longForm)
                        << "long form" << Difference(before.longForm, after.longForm);
                    EXPECT_TRUE(after.shortForm == before.shortForm)
                        << "short form" << Difference(before.shortForm, after.shortForm);
                    return;
                }
            }
            const auto [left, right] = halves(group);
            analyse(left, put);
            analyse(right, put);
        };
        for (const Put put : kPuts) {
            // A value the reader refuses whatever else the file holds: all such at once, refused
            // in one line.
            Group refused, free;
            for (const Target& t : targets) {
                const std::optional<double> value = ValueFor(t, put);
                if (!value) continue;
                (RefusedAlways(t, *value) ? refused : free).push_back(&t);
            }
            if (!refused.empty()) {
                ++files;
                EXPECT_FALSE(Read(Poked(saved, refused, put), *mutated, refusal));
                EXPECT_EQ(refusal.find('\n'), std::string::npos) << refusal;
            }
            Group taken;
            if (!free.empty()) read(free, put, taken);
            if (!taken.empty()) analyse(taken, put);
        }
    }
    // The choices above leave the deck, the drape point, the stirrup areas, the factors and the
    // stress limits out of use somewhere.
    for (const platform::DeclaredField* f :
         {&decl::kDeckThickness, &decl::kDeckFc, &decl::kOtherCompositeLoad, &decl::kDrapeFraction,
          &decl::kZoneArea, &decl::kZoneSpacing, &decl::kPhiShear, &decl::kStrengthILiveLoadFactor,
          &decl::kReleaseCompressionCoef, &decl::kFinalTensionCoefPermanent, &decl::kDe,
          &decl::kDiaphragmWeight, &decl::kEcFactor, &decl::kBarrierLoad, &decl::kTendonZ}) {
        EXPECT_TRUE(walked.count(f)) << f->name << " is in use in every design walked";
    }
    for (const StoredClass kind : {StoredClass::Input, StoredClass::Derived, StoredClass::Result})
        EXPECT_GT(poked[kind], 0);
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
