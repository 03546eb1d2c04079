// Long form: service stresses at release and final. The section opens with a page break and the
// stripping, handling, shipping and detensioning tables, then prints the release stresses (when
// stripping is not checked: the stripping tables cover release), the final stresses of every load
// case and the service combinations against their allowables. Marks compare the stored ksi values
// by one rule whatever the units, so a metric report marks exactly what the US one does.
#include <functional>
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/service_checks.h"
#include "platform/text_format.h"
#include "report/report_units.h"
#include "report/stress_cells.h"
#include "report/text_report.h"

namespace kordel {
namespace {

/// Each cell of a row is eight characters: a blank, the value in six and its mark (or a blank),
/// so that a value never runs into the label's colon or the mark of the cell before it.
constexpr int kValueWidth = 6;

/// A value of a row at one analysis station, ksi (or in2).
using StationValue = std::function<double(int station)>;

/// A stress table over its columns (StressColumns): the release table's, or the final tables'.
class StressTable {
  public:
    StressTable(ReportContext& ctx, const StressColumns& columns)
        : m_ctx(ctx),
          m_d(ctx.doc),
          m_columns(columns),
          m_ksi(ctx.metric ? kKsiToMpa : 1.0),
          m_showMarks(ctx.strAsteriskMark == "*") {}

    /// A stress or allowable in the report's units.
    double Stress(double ksi) const { return ksi * m_ksi; }
    std::string StressText(double ksi) const { return Num(Stress(ksi), 6, 3); }

    /// The column headings after the eight characters of `lead`: each name over its value.
    void HeadingRow(const char* lead) {
        std::string line = lead;
        for (const StressColumn& c : m_columns) {
            if (&c != m_columns.begin()) line += ' ';
            line += FormatCells("%*s", kValueWidth + 1, c.name);
        }
        m_ctx.Add(std::move(line));
    }

    /// "Loc(ft)" or "Loc(m)" row of the column stations.
    void LocationRow() {
        std::string line = m_ctx.metric ? "Loc(m)  " : "Loc(ft) ";
        for (const StressColumn& c : m_columns) {
            if (&c != m_columns.begin()) line += ' ';
            const double x = m_d.m_adStationX[c.station];
            line += m_ctx.metric ? SpacedNum(x * kFtToM, kValueWidth + 1, 3)
                                 : SpacedNum(x, kValueWidth + 1, 2);
        }
        m_ctx.Add(std::move(line));
    }

    /// Eight-character label, then the stresses of the columns, each cell a blank, the stress
    /// and a blank where the marked rows print the mark.
    void Plain(const char* label, const StationValue& value) {
        std::string line = label;
        line.reserve(RuleWidth());  // one allocation for the whole row
        for (const StressColumn& c : m_columns) {
            if (&c != m_columns.begin()) line += ' ';
            line += StressCell(value(c.station));
        }
        m_ctx.Add(std::move(line));
    }

    /// Eight-character label, then each stress of the judged row followed at once by its mark.
    void Marked(const char* label, const StressRowJudgement& row) {
        std::string line = label;
        line.reserve(RuleWidth());  // one allocation for the whole row
        for (int c = 0; c < m_columns.count; ++c) {
            line += StressCell(row.cell[c].stress);
            line += m_showMarks ? row.cell[c].mark : ' ';
        }
        m_ctx.Add(std::move(line));
    }

    /// The bonded reinforcement row "Astt,in2" (mm2) of the areas `area` gives, "--" where none
    /// is needed.
    void TensionSteelRow(const StationValue& area) {
        std::string line = m_ctx.metric ? "Astt,mm2" : "Astt,in2";
        for (const StressColumn& c : m_columns) {
            const double As = area(c.station);  // in2
            line += As > 0 ? SpacedNum(Out(As, m_ctx.metric ? kSqInToSqMm : 1.0), kValueWidth + 1,
                                       m_ctx.metric ? 1 : 3)
                           : FormatCells("%*s", kValueWidth + 1, "--");
            line += ' ';
        }
        m_ctx.Add(std::move(line));
    }

    /// The width of the table's rule: the label and every cell with its mark.
    std::size_t RuleWidth() const {
        return 8 + static_cast<std::size_t>(m_columns.count) * (kValueWidth + 2);
    }

    /// The two rows of a load case's girder stresses, top then bottom.
    void LoadCaseTopBottom(const char* topLabel, const char* bottomLabel, int stressCase) {
        Plain(topLabel,
              [&](int s) { return m_d.m_aLoadCaseStress[s][stressCase][kFibreGirderTop]; });
        Plain(bottomLabel,
              [&](int s) { return m_d.m_aLoadCaseStress[s][stressCase][kFibreGirderBottom]; });
    }

    /// The three rows of a load case on the composite section: deck top, girder top, bottom.
    void LoadCaseDeckTopBottom(const char* deckLabel, const char* topLabel, const char* bottomLabel,
                               int stressCase) {
        Plain(deckLabel,
              [&](int s) { return m_d.m_aLoadCaseStress[s][stressCase][kFibreDeckTop]; });
        LoadCaseTopBottom(topLabel, bottomLabel, stressCase);
    }

  private:
    std::string StressCell(double ksi) const { return SpacedNum(Stress(ksi), kValueWidth + 1, 3); }

    ReportContext& m_ctx;
    const CKordelDoc& m_d;
    StressColumns m_columns;
    double m_ksi;
    bool m_showMarks;
};

void WriteReleaseTable(ReportContext& ctx, StressTable& t, const ServiceStressJudgement& marks) {
    const CKordelDoc& d = ctx.doc;
    const bool postTensioning = d.m_nPrestressType == kPostTensioned;
    const char* title = FirstStressedAtPostTensioning(d) ? "CONCRETE STRESSES AT POST-TENSIONING"
                                                         : "CONCRETE STRESSES AT RELEASE ";
    ctx.Add(FormatCells("%s (Allowable: tens=%s/%s, comp=%s)", title,
                        t.StressText(d.m_dAllowReleaseTension).c_str(),
                        t.StressText(d.m_adAllowableStress[kAllowReleaseTensionWithSteel]).c_str(),
                        t.StressText(d.m_dAllowReleaseCompression).c_str()));
    t.HeadingRow("        ");
    t.LocationRow();

    t.Plain("P/S   t:", [&](int s) { return d.m_aPrestressStress[s][kPrestressReleaseTop]; });
    t.Plain("      b:", [&](int s) { return d.m_aPrestressStress[s][kPrestressReleaseBottom]; });
    ctx.Add(" ");
    if (postTensioning) {
        t.Plain("P/T   t:", [&](int s) { return d.m_aPtStress[s][kPtStressStageTop]; });
        t.Plain("      b:", [&](int s) { return d.m_aPtStress[s][kPtStressStageBottom]; });
        ctx.Add(" ");
    }
    t.LoadCaseTopBottom("Beam  t:", "      b:", kStressGirderRelease);
    ctx.Add(" ");

    // Outside the release range a stress is '#' where even bonded tension steel cannot carry it,
    // in either fibre.
    t.Marked(StressRowLabel(d, kRowReleaseTop), marks.row[kRowReleaseTop]);
    t.Marked(StressRowLabel(d, kRowReleaseBottom), marks.row[kRowReleaseBottom]);

    if (d.m_bReleaseTensionSteelRequired != 0) {
        ctx.Add(" ");
        t.TensionSteelRow([&](int s) { return d.m_adReleaseTensionSteel[s]; });
    }
    ctx.AddRule(t.RuleWidth());
}

void WriteFinalLoadCases(ReportContext& ctx, StressTable& t) {
    const CKordelDoc& d = ctx.doc;
    const bool composite = d.m_bCompositeDeck != 0;
    const bool detailedLosses = d.m_nLossMethod == kLossLrfd6thDetailed;
    const bool computedLosses = d.m_nLossMode == kLossesComputed;
    // The metric form prints the loss stresses of the composite girder whenever the detailed
    // method is chosen, the US form only when the losses are computed as well.
    const bool lossRows = detailedLosses && (ctx.metric || computedLosses);
    auto blank = [&] { ctx.Add(" "); };

    ctx.Add("CONCRETE STRESSES @ FINAL:");
    t.HeadingRow("(+M Env)");
    t.LocationRow();

    t.Plain("P/S   t:", [&](int s) { return d.m_aPrestressStress[s][kPrestressFinalTop]; });
    t.Plain("      b:", [&](int s) { return d.m_aPrestressStress[s][kPrestressFinalBottom]; });
    blank();
    if (d.m_nPrestressType == kPostTensioned) {
        t.Plain("P/T   t:", [&](int s) { return d.m_aPtStress[s][kPtStressFinalTop]; });
        t.Plain("      b:", [&](int s) { return d.m_aPtStress[s][kPtStressFinalBottom]; });
        blank();
    }
    t.LoadCaseTopBottom("Beam  t:", "      b:", kStressGirder);
    blank();
    if (composite) {
        t.LoadCaseTopBottom("Deck  t:", "      b:", kStressDeck);
        blank();
    }
    if (HasDiaphragms(d) && d.m_dDiaphragmWeight > 0) {
        t.LoadCaseTopBottom("Diaph t:", "      b:", kStressDiaphragms);
        blank();
    }
    if (d.m_dOtherNonCompositeLoad > 0) {
        t.LoadCaseTopBottom("ONC   t:", "      b:", kStressOtherNonComposite);
        blank();
    }
    if (lossRows) {
        t.Plain("PLoss t:",
                [&](int s) { return d.m_aPrestressLossStress[s][kLossStressToDeckTop]; });
        t.Plain("T->D  b:",
                [&](int s) { return d.m_aPrestressLossStress[s][kLossStressToDeckBottom]; });
        blank();
    }
    if (DeckOf(d).overlay > 0) {
        t.LoadCaseDeckTopBottom("Ovrly d:", "      t:", "      b:", kStressOverlay);
        blank();
    }
    if (composite) {
        if (d.m_dBarrierLoad > 0) {
            t.LoadCaseDeckTopBottom("Barrs d:", "      t:", "      b:", kStressBarriers);
            blank();
        }
        if (d.m_dWearingSurfaceLoad > 0) {
            t.LoadCaseDeckTopBottom("FWS   d:", "      t:", "      b:", kStressWearingSurface);
            blank();
        }
        if (lossRows) {
            t.Plain("PLoss d:",
                    [&](int s) { return d.m_aPrestressLossStress[s][kLossStressDeckToFinalDeck]; });
            t.Plain("D->F  t:",
                    [&](int s) { return d.m_aPrestressLossStress[s][kLossStressDeckToFinalTop]; });
            t.Plain("      b:", [&](int s) {
                return d.m_aPrestressLossStress[s][kLossStressDeckToFinalBottom];
            });
            blank();
            if (d.m_nDetailedLossBasis == kDeckShrinkagePciGuidelines) {
                t.LoadCaseDeckTopBottom("PDeck d:", "      t:", "      b:", kStressDeckShrinkage);
                blank();
            }
        }
    } else {
        if (d.m_dBarrierLoad > 0) {
            t.LoadCaseTopBottom("Barrs t:", "      b:", kStressBarriers);
            blank();
        }
        if (d.m_dWearingSurfaceLoad > 0) {
            t.LoadCaseTopBottom("FWS   t:", "      b:", kStressWearingSurface);
            blank();
        }
        if (detailedLosses && computedLosses) {
            t.Plain("PLoss t:",
                    [&](int s) { return d.m_aPrestressLossStress[s][kLossStressDeckToFinalTop]; });
            t.Plain("D->F  b:", [&](int s) {
                return d.m_aPrestressLossStress[s][kLossStressDeckToFinalBottom];
            });
            blank();
        }
    }
    if (DeckOf(d).otherComposite > 0) {
        t.LoadCaseDeckTopBottom("OC    d:", "      t:", "      b:", kStressOtherComposite);
        blank();
    }
    if (ComputesRestraintMoments(d)) {
        t.LoadCaseDeckTopBottom("+RM   d:", "      t:", "      b:", kStressRestraintPositive);
        t.LoadCaseDeckTopBottom("-RM   d:", "      t:", "      b:", kStressRestraintNegative);
        blank();
    }
    if (composite) {
        t.LoadCaseDeckTopBottom("Veh+  d:", "      t:", "      b:", kStressLiveLoad);
        if (d.m_bContinuous) {
            t.LoadCaseDeckTopBottom("Veh-  d:", "      t:", "      b:", kStressLiveLoadNegative);
        }
        if (d.m_dPedestrianLoad > 0) {
            t.LoadCaseDeckTopBottom("Pedst d:", "      t:", "      b:", kStressPedestrian);
        }
    } else {
        t.LoadCaseTopBottom("Veh   t:", "      b:", kStressLiveLoad);
        if (d.m_dPedestrianLoad > 0) t.LoadCaseTopBottom("Pedst t:", "      b:", kStressPedestrian);
    }
}

void WriteCombinations(ReportContext& ctx, StressTable& t, const ServiceStressJudgement& marks) {
    const CKordelDoc& d = ctx.doc;
    const bool composite = d.m_bCompositeDeck != 0;
    auto combo = [&](int g, int e) {
        return [&d, g, e](int s) { return d.m_aServiceStress[s][g][e]; };
    };
    const double tPerm = d.m_dAllowFinalTensionPermanent;
    const double tAll = d.m_dAllowFinalTensionAllLoads;
    const double cPerm = d.m_dAllowFinalCompressionPermanent;
    const double cHalf = d.m_dAllowFinalCompressionHalfPermanentLL;
    const double cAll = d.m_dAllowFinalCompressionAllLoads;
    // A marked row as the judgement of the service stresses marks it (the tension limit holds at
    // the girder bottom only, so a top row checks compression; the headings say so).
    auto marked = [&](int row) { t.Marked(StressRowLabel(d, row), marks.row[row]); };

    ctx.Add(" ");
    ctx.Add(FormatCells("STRESS COMBOS @ FINAL: Allowable tension :P+prm=%s,P+prm+LL=%s%s",
                        t.StressText(tPerm).c_str(), t.StressText(tAll).c_str(),
                        kFinalTensionNote));
    ctx.Add(FormatCells(
        "                       Allowable compress:P+prm=%s,.5(P+prm)+LL=%s,"
        "P+prm+LL=%s; Deck=%s",
        t.StressText(cPerm).c_str(), t.StressText(cHalf).c_str(), t.StressText(cAll).c_str(),
        t.StressText(IfInUse(HasCompositeDeck(d), d.m_dAllowDeckCompression)).c_str()));

    // Prestress and permanent loads.
    if (composite) t.Plain("P+Pm  d:", combo(kServicePermanent, kServiceDeckTop));
    marked(kRowPermanentTop);
    marked(kRowPermanentBottom);
    ctx.Add(" ");

    if (d.m_bContinuous) {
        ctx.Add(kNegativeEnvelopeHeading);
        marked(kRowHalfNegativeBottom);
        ctx.Add(" ");
        t.Plain("P+Pm  d:", combo(kServiceAllLoadsNegative, kServiceDeckTop));
        marked(kRowAllNegativeTop);
        marked(kRowAllNegativeBottom);
        ctx.Add(" ");
        ctx.Add("Positive Moment Envelope:");
    }

    if (composite) t.Plain(".5(P+ d:", combo(kServiceFatiguePositive, kServiceDeckTop));
    marked(kRowHalfPositiveTop);
    ctx.Add(" ");

    if (composite) t.Plain("P+Pm  d:", combo(kServiceAllLoadsPositive, kServiceDeckTop));
    marked(kRowAllPositiveTop);
    marked(kRowAllPositiveBottom);
}

}  // namespace

void WriteStressBlock(ReportContext& ctx) {
    ctx.PageBreak();
    WriteHandlingBlock(ctx);
    WriteServiceStressTables(ctx);
}

void WriteServiceStressTables(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const ServiceStressJudgement marks = JudgeServiceStresses(d);
    ctx.Add(ctx.metric ? "Service Limit State: Stresses (MPa)"
                       : "Service Limit State: Stresses (ksi)");
    ctx.AddRule(35);
    if (!StrippingTableHoldsRelease(d)) {
        StressTable release(ctx, marks.releaseColumns);
        WriteReleaseTable(ctx, release, marks);
    }
    StressTable table(ctx, marks.finalColumns);
    WriteFinalLoadCases(ctx, table);
    WriteCombinations(ctx, table, marks);
}

namespace {

/// The long form's label of marked stress row `row` of `d`, and the row as that label and the
/// labels over it name it.
struct StressRowWords {
    const char* label;
    const char* name;
};

StressRowWords WordsOfStressRow(const CKordelDoc& d, int row) {
    const bool composite = d.m_bCompositeDeck != 0;
    switch (row) {
        case kRowReleaseTop:
            return {"PS+Bm t:", "PS+Bm t"};
        case kRowReleaseBottom:
            return {"      b:", "PS+Bm b"};
        case kRowPermanentTop:
            return {composite ? "      t:" : "P+Pm  t:", "P+Pm t"};
        case kRowPermanentBottom:
            return {"      b:", "P+Pm b"};
        case kRowHalfNegativeBottom:
            return {".5PPmLb:", ".5PPmLb"};
        case kRowAllNegativeTop:
            return {" +L   t:", "P+Pm +L t"};
        case kRowAllNegativeBottom:
            return {"      b:", "P+Pm +L b"};
        case kRowHalfPositiveTop:
            return composite ? StressRowWords{"Pm)+L t:", ".5(P+Pm)+L t"}
                             : StressRowWords{".5PPmLt:", ".5PPmLt"};
        case kRowAllPositiveTop:
            return composite ? StressRowWords{" +L   t:", "P+Pm +L t"}
                             : StressRowWords{"P+Pm+Lt:", "P+Pm+Lt"};
        default:
            return d.m_bServiceComboI == 1 ? StressRowWords{"(S I) b:", "(S I) b"}
                                           : StressRowWords{"(SIII)b:", "(SIII)b"};
    }
}

}  // namespace

const char* StressRowLabel(const CKordelDoc& d, int row) {
    return WordsOfStressRow(d, row).label;
}

const char* StressRowName(const CKordelDoc& d, int row) {
    return WordsOfStressRow(d, row).name;
}

}  // namespace kordel
