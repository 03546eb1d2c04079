// What a design loop leaves in the document, kept bit for bit, so that two ways of running the
// loop can be shown to leave the same design: the strand pattern and its groups, the status
// codes, the stresses, forces, losses, strength and camber of the final analysis, the reports and
// the messages; a fresh analysis of a copy of the design a loop proposed, the examples whose
// proposals only the full analysis confirms, the draped strands of every level stacked at the
// drape point, so that a growth can fill the whole template, and what the next strands of a
// growth would break.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/checks/strand_design.h"
#include "platform/archive.h"
#include "test_support.h"

namespace kordel::test {

class DesignLoopSnapshot {
  public:
    /// The document after a design loop that returned `result`, with the messages of the loop.
    DesignLoopSnapshot(const CKordelDoc& d, int result,
                       const std::vector<platform::HeadlessHost::Message>& messages) {
        Add("result", result);
        Add("m_aEndRows", d.m_aEndRows);
        Add("m_aDrapeRows", d.m_aDrapeRows);
        Add("m_nStrandGroupCount", d.m_nStrandGroupCount);
        Add("m_aStrandGroup", d.m_aStrandGroup);
        Add("m_nStrandCount", d.m_nStrandCount);
        Add("m_anLoadTableStatus", d.m_anLoadTableStatus);
        Add("m_aServiceStress", d.m_aServiceStress);
        Add("m_aPrestressStress", d.m_aPrestressStress);
        Add("m_adPrestressForceRelease", d.m_adPrestressForceRelease);
        Add("m_adEffectivePrestress", d.m_adEffectivePrestress);
        Add("m_adStrandEccentricity", d.m_adStrandEccentricity);
        Add("m_adTotalLoss", d.m_adTotalLoss);
        Add("m_aMuFlexure", d.m_aMuFlexure);
        Add("m_aFlexureMr", d.m_aFlexureMr);
        Add("m_aFlexureC", d.m_aFlexureC);
        Add("m_adMinFlexureRatio", d.m_adMinFlexureRatio);
        Add("m_adDeflectionSummary", d.m_adDeflectionSummary);
        m_report = d.Report();
        m_summary = d.GirderSummary();
        for (const auto& m : messages) m_messages.push_back(m.text);
    }

    /// Adds a failure naming the first value, report line or message that differs from `other`.
    void ExpectSameAs(const DesignLoopSnapshot& other) const {
        ASSERT_EQ(m_fields.size(), other.m_fields.size());
        for (size_t f = 0; f < m_fields.size(); ++f) {
            const Field& a = m_fields[f];
            const Field& b = other.m_fields[f];
            ASSERT_EQ(a.bytes.size(), b.bytes.size()) << a.name;
            if (a.bytes == b.bytes) continue;
            for (size_t i = 0; i + 8 <= a.bytes.size(); i += 8) {
                if (std::memcmp(&a.bytes[i], &b.bytes[i], 8) == 0) continue;
                ADD_FAILURE() << a.name << ": differs at value " << i / 8 << " (as doubles "
                              << Double(a, i) << " and " << Double(b, i) << ")";
                return;
            }
            ADD_FAILURE() << a.name << " differs";
            return;
        }
        ExpectSameLines("report", m_report, other.m_report);
        ExpectSameLines("girder summary", m_summary, other.m_summary);
        ExpectSameLines("messages", m_messages, other.m_messages);
    }

  private:
    struct Field {
        std::string name;
        std::vector<unsigned char> bytes;
    };

    template <class T>
    void Add(const char* name, const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Field f{name, std::vector<unsigned char>(sizeof(T))};
        std::memcpy(f.bytes.data(), &value, sizeof(T));
        m_fields.push_back(std::move(f));
    }

    static double Double(const Field& f, size_t at) {
        double v = 0;
        std::memcpy(&v, &f.bytes[at], sizeof v);
        return v;
    }

    static void ExpectSameLines(const char* what, const std::vector<std::string>& a,
                                const std::vector<std::string>& b) {
        ASSERT_EQ(a.size(), b.size()) << what << ": line counts";
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) {
                ADD_FAILURE() << what << " line " << i << ":\n  " << a[i] << "\n  " << b[i];
                return;
            }
        }
    }

    std::vector<Field> m_fields;
    std::vector<std::string> m_report, m_summary, m_messages;
};

/// An example whose shortened design analyses keep what the full analysis of the starting
/// pattern computed (restraint moments, post-tensioning) and pass too few strands, and the
/// strands the strand designs end with once the full analysis confirms them.
struct ConfirmedProposal {
    const char* name;
    int example;
    int strands;
};
inline constexpr ConfirmedProposal kConfirmedProposals[] = {
    // 28 strands pass the shortened analyses; the full one fails the final bottom tension.
    {"example 3, continuous", SeedContinuous, 30},
    // 4 strands pass the shortened analyses; the full one fails the final bottom tension.
    {"example 4, spliced and post-tensioned", SeedSpliced, 6},
};

/// Stacks the draped strands of every level of the template at the drape point one strand
/// diameter apart, from the lowest level's elevation up, as the strand design's spacing
/// "Touching" stacks them (example 1 holds those of its levels 16 to 35, which its pattern leaves
/// without draped strands, at 0, on the girder's bottom face): the growth of a strand design can
/// then fill the whole template.
inline void StackDrapedStrandsTouching(CKordelDoc& d) {
    double e = d.m_aDrapeRows[0][kRowDrapedElevation];  // in
    for (int r = 0; r < d.m_nTemplateRowCount; ++r) {
        d.m_aDrapeRows[r][kRowDrapedElevation] = e;
        e += d.m_dStrandDiameter;
    }
}

/// A copy of `d` through its design file, with a full analysis of its own: what the design gives
/// with nothing kept from the analyses that `d` has run.
inline std::unique_ptr<CKordelDoc> FreshlyAnalysedCopy(CKordelDoc& d) {
    platform::Archive out;
    d.Serialize(out);
    auto copy = CKordelDoc::CreateObject();
    platform::Archive in(out.Bytes());
    copy->Serialize(in);
    copy->RunAnalysis();
    return copy;
}

/// What the strands the growth would add next to the pattern `proposal` leaves (its draped
/// strands lowered, as the growth grew them) would break, where they have no place of their own:
/// what the message of a strand design that ended there says (StrandDesignMessage).
inline std::optional<std::string> NextStrandsBreak(CKordelDoc& proposal) {
    auto next = FreshlyAnalysedCopy(proposal);
    StrandPatternGrowth growth(*next);
    growth.LowerDrapedStrands();
    growth.AddStrands(false);
    return growth.PastTemplate();
}

}  // namespace kordel::test
