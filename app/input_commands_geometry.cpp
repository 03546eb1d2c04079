// Input/Bridge Section Geometry: the "Bridge Section Geometry" dialog on the active design. Lengths
// (the segments of a spliced girder too) go in as metres and millimetres for a metric design and
// come back in feet and inches; the section record goes both ways in inches. After OK a new
// strand template resets the strand pattern to one strand, a simple span's bearing pads follow
// the girder and design span, and what lies along the girder follows a new girder length (OK
// refuses a length it cannot follow).
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "app/input_commands.h"
#include "app/main_frame.h"
#include "dialogs/input/geometry_dlg.h"
#include "document/girder_length_fit.h"
#include "document/kordel_doc.h"
#include "document/strand_pattern_reset.h"
#include "document/unit_conversions.h"

namespace kordel {

namespace {

/// Whether two tables of doubles hold the same values.
template <std::size_t Rows, std::size_t Columns>
bool SameTable(const double (&a)[Rows][Columns], const double (&b)[Rows][Columns]) {
    return std::equal(&a[0][0], &a[0][0] + Rows * Columns, &b[0][0]);
}

/// The section record of the design handed back from the dialog: every member of the block
/// but the end blocks (the dialog's own) and the template rows past the rows used. A new
/// outline has its width and horizontal centroid worked out again by the analysis.
void TakeSectionBack(const SectionModel& shown, SectionModel& design) {
    const bool sameShape = shown.m_nOutlinePointCount == design.m_nOutlinePointCount &&
                           shown.m_nVoidPointCount == design.m_nVoidPointCount &&
                           shown.m_nCircularVoidCount == design.m_nCircularVoidCount &&
                           SameTable(shown.m_adOutline, design.m_adOutline) &&
                           SameTable(shown.m_adVoidOutline, design.m_adVoidOutline) &&
                           SameTable(shown.m_adCircularVoid, design.m_adCircularVoid);
    SectionModel back = shown;
    back.m_bIncludeEndBlocks = design.m_bIncludeEndBlocks;
    back.m_dEndBlockWidth = design.m_dEndBlockWidth;
    back.m_dEndBlockLength = design.m_dEndBlockLength;
    back.m_dEndBlockTransition = design.m_dEndBlockTransition;
    const int rows = std::clamp(shown.m_nTemplateRowCount, 0, kMaxPatternRows);
    for (int r = rows; r < kMaxPatternRows; ++r) {
        std::copy(std::begin(design.m_adStrandTemplate[r]), std::end(design.m_adStrandTemplate[r]),
                  back.m_adStrandTemplate[r]);
    }
    if (sameShape) {
        back.m_dSectionXbar = design.m_dSectionXbar;
        back.m_dOutlineWidth = design.m_dOutlineWidth;
    } else {
        back.m_dSectionXbar = 0;
        back.m_dOutlineWidth = 0;
    }
    design = back;
}

/// A length of the dialog, the design's member it stands for and how it is shown.
struct Length {
    double* shown;
    double* stored;
    UnitConversion convert;
};

/// What the dialog hands back that places the designed girder, into `p`: its lengths, the span
/// it stands in and the segments of a spliced girder.
void GirderLengthsBack(const CGeometryDlg& dlg, ProjectModel& p, const UnitExchange& units) {
    units.Back(p.m_dGirderLength, dlg.m_dGirderLength, ConvertFeetMeters);
    units.Back(p.m_dDesignSpan, dlg.m_dDesignSpan, ConvertFeetMeters);
    units.Back(p.m_dReleaseSpan, dlg.m_dReleaseSpan, ConvertFeetMeters);
    p.m_nCurrentSpan = dlg.m_nCurrentSpan;
    p.m_nSegments = dlg.m_nSegments;
    const int segments = std::clamp(dlg.m_nSegments, 0, kMaxSegmentSlots);
    for (int i = 0; i < segments; ++i) {
        for (int c : {kSegmentLength, kSegmentClosure})
            units.Back(p.m_adSegments[i][c], dlg.m_adSegments[i][c], ConvertFeetMeters);
    }
}

}  // namespace

void CMainFrame::OnInputGeometry() {
    CGeometryDlg dlg;
    CKordelDoc* design = ActiveDesign();
    if (!design) return;
    const UnitExchange units(design->m_nUnits);
    // The number fields go through the dialog's table; the deck thickness, which the
    // dialog shows as a decked bulb-tee's flange when it is one, goes here.
    const auto lengths = [](CGeometryDlg& shown, CKordelDoc& stored) {
        return std::array{
            Length{&shown.m_dDeckThickness, &stored.m_dDeckThickness, ConvertInchesMillimeters},
        };
    };
    RunInputDialog(
        dlg,
        [&](CKordelDoc& doc) {
            platform::ui::CopyFieldsIn(dlg, doc, CGeometryDlg::Fields(), units.Metric());
            for (auto [shown, stored, convert] : lengths(dlg, doc))
                *shown = units.In(*stored, convert);
            dlg.m_nBeams = doc.m_nBeams;
            dlg.m_nLanes = doc.m_nLanes;
            dlg.m_nGirderLocation = doc.m_nGirderLocation;
            dlg.m_nCurrentSpan = doc.m_nCurrentSpan;
            dlg.m_nCurrentGirder = doc.m_nCurrentGirder;
            dlg.m_nSuperstructureType = doc.m_nSuperstructureType;
            dlg.m_bSufficientlyConnected = doc.m_bSufficientlyConnected;
            dlg.m_bCompositeDeck = doc.m_bCompositeDeck;
            dlg.m_bIncludeEndBlocks = doc.m_bIncludeEndBlocks;
            dlg.m_nUnits = doc.m_nUnits;
            dlg.m_designCode = doc.DesignCode();
            dlg.m_nPrestressType = doc.m_nPrestressType;
            dlg.m_nSpans = doc.m_nSpans;
            std::copy_n(doc.m_adSpanGirderLength, kMaxSpanSlots, dlg.m_adSpanGirderLength);
            std::copy_n(doc.m_adPadOffsetLeft, kMaxSpanSlots, dlg.m_adPadOffsetLeft);
            std::copy_n(doc.m_adPadOffsetRight, kMaxSpanSlots, dlg.m_adPadOffsetRight);
            dlg.m_pDoc = &doc;
            dlg.m_dUserEffWidth = doc.m_nEffWidthMethod == kEffWidthUser ? doc.m_dUserEffWidth : 0;
            dlg.m_strProgramFolder = doc.m_strProgramFolder;
            dlg.m_strSectionLibraryFile = doc.m_strSectionLibraryFile;
            dlg.m_strSectionLibraryTag = doc.m_strSectionLibraryTag;
            dlg.m_strSectionLibraryVersion = doc.m_strSectionLibraryVersion;
            dlg.m_section = static_cast<const SectionModel&>(doc);
            dlg.m_bTemplateChanged = 0;
            dlg.m_nSegments = doc.m_nSegments;
            for (int i = 0; i < kMaxSegmentSlots; ++i) {
                for (int c : {kSegmentLength, kSegmentClosure})
                    dlg.m_adSegments[i][c] = units.In(doc.m_adSegments[i][c], ConvertFeetMeters);
            }
            // OK refuses a girder length that what lies along the girder cannot follow.
            dlg.m_checkLengths = [&dlg, &doc, &units] {
                ProjectModel proposed = doc;
                GirderLengthsBack(dlg, proposed, units);
                return GirderLengthChangeFault(doc, proposed);
            };
        },
        [&](CKordelDoc& doc) {
            const ProjectModel before = doc;
            platform::ui::CopyFieldsBack(dlg, doc, CGeometryDlg::Fields(), units.Metric());
            for (auto [shown, stored, convert] : lengths(dlg, doc))
                units.Back(*stored, *shown, convert);
            doc.m_nBeams = dlg.m_nBeams;
            doc.m_nLanes = dlg.m_nLanes;
            doc.m_nGirderLocation = dlg.m_nGirderLocation;
            doc.m_nCurrentGirder = dlg.m_nCurrentGirder;
            doc.m_nSuperstructureType = dlg.m_nSuperstructureType;
            doc.m_bSufficientlyConnected = dlg.m_bSufficientlyConnected;
            doc.m_bCompositeDeck = dlg.m_bCompositeDeck;
            doc.m_bIncludeEndBlocks = dlg.m_bIncludeEndBlocks;
            TakeSectionBack(dlg.m_section, doc);
            GirderLengthsBack(dlg, doc, units);

            if (dlg.m_bTemplateChanged) ResetStrandPatternToOneStrand(doc);
            if (!doc.m_bContinuous) {
                const int last = std::clamp(doc.m_nSpans, 1, kMaxSpans);
                const double pads = (doc.m_dGirderLength - doc.m_dDesignSpan) / 2.0;  // ft
                doc.m_adPadOffsetLeft[last] = pads;
                doc.m_adPadOffsetRight[last] = pads;
            }
            // What lies along the girder follows a new length (OK refused what cannot).
            FollowGirderLength(before, LengthDependents(doc));
            doc.m_bLoadEffectsDirty = 1;
        });
}

}  // namespace kordel
