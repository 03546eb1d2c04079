// The .ksl layout, walked once for both directions (section_lib_doc.h lists it).
#include "libraries/section_lib_doc.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "document/agreement_rules.h"
#include "document/input_ranges.h"
#include "document/model_section.h"
#include "document/record_walker.h"
#include "libraries/section_record_layout.h"
#include "platform/text_encoding.h"

namespace kordel {

namespace {

/// The versions from which the items behind each gate are in the file (strictly newer than).
constexpr double kFlagsAfter = 1.00;
constexpr double kFilletsAfter = 1.01;
constexpr double kDeckingAfter = 1.02;

/// Every item after the version, gated by the version a load read (a store writes them all).
void WalkRecord(RecordWalker& w, SectionLibRecord& r, double version) {
    // These calls run in file order, so reordering them changes the layout for stores and loads
    // alike.
    WalkSectionRecordCore(w, r, kMaxPatternColumns);
    WalkGeneratorAndLayout(w, r);
    // Unlike Iyy, the two further values are walked with no quantity or label, so no bound check
    // can name them.
    w.StoredFloat64(r.m_dAuxProperty1);
    w.Float64(r.m_dInertiaY, Quantity::Section, "Moment of inertia Iyy (in4)");
    w.StoredFloat64(r.m_dAuxProperty2);
    // The gates compare strictly. A 1.01 file passes only the first, so it reads the two section
    // flags, and its fillet options and decking thickness keep the fresh record's zeros. A store
    // passes kSectionLibVersion, which opens every gate.
    if (version > kFlagsAfter) {
        w.Flag(r.m_bSectionFlag1);
        w.Flag(r.m_bSectionFlag2);
    }
    if (version > kFilletsAfter) {
        w.Flag(r.m_bCurvedWebFillets);
        w.Flag(r.m_bCurvedFlangeFillets);
    }
    if (version > kDeckingAfter)
        w.Float64(r.m_dDeckingThickness, Quantity::Dimension, "Decking thickness (in)");
}

/// `reason` headed by the section's name: "Section PCI_BT_72: ...".
std::string OfSection(const SectionLibRecord& r, const std::string& reason) {
    // An empty name gives "The section: ..."; any other name is passed through EscapedText before
    // it heads the reason.
    return (r.m_strName.empty() ? std::string("The section")
                                : "Section " + platform::EscapedText(r.m_strName)) +
           ": " + reason;
}

}  // namespace

std::optional<std::string> SectionRecordFault(const SectionLibRecord& r) {
    // The record is turned into a design block so that it is held to the same SectionFault rules a
    // design applies to its section.
    SectionModel section;
    CopySectionToDesign(r, section);
    // The record holds inches, and its reader words the values so.
    const std::optional<RuleFault> fault = SectionFault(section, false);
    if (!fault) return std::nullopt;
    // A name too long to be a section's is named by the reason itself.
    if (fault->field == kSectionRuleName) return fault->reason;
    return OfSection(r, fault->reason);
}

void RequireSectionRules(const SectionLibRecord& r) {
    // This is used on both directions of SerializeSectionLibRecord: before a store writes
    // anything, and after a load before `r` is replaced.
    if (std::optional<std::string> why = SectionRecordFault(r)) throw platform::ArchiveError(*why);
}

void RequireSectionBounds(const RecordWalker& w, const SectionLibRecord& r) {
    // When the walk kept no number beyond its bound, there is nothing to report.
    if (!w.DeferredBound()) return;
    SectionModel section;
    CopySectionToDesign(r, section);
    // In the order the record holds them: the properties, the template, the coordinates.
    for (const SectionInputGroup part : {SectionInputGroup::Properties, SectionInputGroup::Template,
                                         SectionInputGroup::Coordinates}) {
        // The first group holding an out-of-range value throws, with the reason headed by the
        // section's name; later groups are not looked at.
        if (std::optional<std::string> why = FirstSectionValueOutOfRange(section, part, false))
            throw platform::ArchiveError(OfSection(r, *why));
    }
    // This is reached only when no dialog field names the deferred value, so the walker reports it
    // in the layout's own words.
    w.RequireBounds();
}

void SerializeSectionLibRecord(platform::Archive& ar, SectionLibRecord& r) {
    RecordWalker w(ar, "section");
    if (ar.IsStoring()) {
        // The rules are checked before the version is written, so a refused record leaves the
        // archive untouched.
        RequireSectionRules(r);
        double version = kSectionLibVersion;
        ar.Float64(version);
        WalkRecord(w, r, kSectionLibVersion);
        return;
    }
    // The version is read straight from the archive, outside the walker. Any finite value is
    // accepted, and it only decides which gated items are read.
    const double version = ar.ReadFloat64();
    if (!std::isfinite(version)) throw platform::ArchiveError("The section has no format version.");
    // Reading into a fresh record lets the items an older format lacks keep their defaults, and
    // leaves `r` unchanged when a check throws.
    SectionLibRecord read;
    // Deferring lets the walk finish despite numbers out of range, so RequireSectionBounds can
    // word the first of them as a dialog field would.
    w.DeferBounds();
    WalkRecord(w, read, version);
    // Bounds come before rules, so a value out of its range is reported before any rule that
    // depends on it.
    RequireSectionBounds(w, read);
    RequireSectionRules(read);
    r = std::move(read);
}

void CopySectionToDesign(const SectionLibRecord& r, SectionModel& d) {
    d.m_strSectionName = r.m_strName;
    d.m_dSectionArea = r.m_dArea;
    d.m_dSectionYb = r.m_dCentroid;
    d.m_dSectionIxx = r.m_dInertia;
    d.m_dTopFlangeThickness = r.m_dTopFlangeThickness;
    d.m_dTopFlangeWidth = r.m_dTopFlangeWidth;
    d.m_dSectionHeight = r.m_dHeight;
    d.m_nWebCount = r.m_nWebCount;
    d.m_dWebWidth = r.m_dWebWidth;
    d.m_dBottomFlangeWidth = r.m_dBottomFlangeWidth;
    d.m_dBottomFlangeThickness = r.m_dBottomFlangeThickness;
    d.m_dBwo = r.m_dBwo;
    d.m_dTorsionConstant = r.m_dTorsionConstant;
    d.m_dVolumeToSurface = r.m_dVolumeToSurface;
    d.m_dSectionIyy = r.m_dInertiaY;
    // The centroid across and the width belong to the outline that came before: the analysis
    // computes them again for the new one.
    d.m_dSectionXbar = 0;
    d.m_dOutlineWidth = 0;
    d.m_nTemplateRowCount = r.m_nTemplateRowCount;
    // Arrays are copied whole, past the used counts, just as the file holds them.
    std::memcpy(d.m_adStrandTemplate, r.m_adStrandTemplate, sizeof d.m_adStrandTemplate);
    d.m_nTemplateColumnCount = r.m_nTemplateColumnCount;
    d.m_nTemplateLayout = r.m_nTemplateLayout;
    d.m_nSectionType = r.m_nSectionType;
    d.m_dWebLocation = r.m_dWebLocation;
    d.m_nOutlinePointCount = r.m_nOutlinePointCount;
    std::memcpy(d.m_adOutline, r.m_adOutline, sizeof d.m_adOutline);
    d.m_nVoidPointCount = r.m_nVoidPointCount;
    std::memcpy(d.m_adVoidOutline, r.m_adVoidOutline, sizeof d.m_adVoidOutline);
    d.m_nCircularVoidCount = r.m_nCircularVoidCount;
    std::memcpy(d.m_adCircularVoid, r.m_adCircularVoid, sizeof d.m_adCircularVoid);
    std::memcpy(d.m_adGenWidth, r.m_adGenWidth, sizeof d.m_adGenWidth);
    std::memcpy(d.m_adGenDepth, r.m_adGenDepth, sizeof d.m_adGenDepth);
    std::memcpy(d.m_adGenExtra, r.m_adGenExtra, sizeof d.m_adGenExtra);
    d.m_bSectionFlag1 = r.m_bSectionFlag1;
    d.m_bSectionFlag2 = r.m_bSectionFlag2;
    d.m_bCurvedWebFillets = r.m_bCurvedWebFillets;
    d.m_bCurvedFlangeFillets = r.m_bCurvedFlangeFillets;
    // The design keeps the decking thickness as a float, so it loses precision here. For example,
    // 0.1 comes back through CopySectionFromDesign as about 0.100000001490116.
    d.m_fDbtTopFlangeThickness = static_cast<float>(r.m_dDeckingThickness);
}

// Xbar and the outline width are not carried back, and the two further values of `r` are left as
// they were.
void CopySectionFromDesign(const SectionModel& d, SectionLibRecord& r) {
    r.m_strName = d.m_strSectionName;
    r.m_dArea = d.m_dSectionArea;
    r.m_dCentroid = d.m_dSectionYb;
    r.m_dInertia = d.m_dSectionIxx;
    r.m_dTopFlangeThickness = d.m_dTopFlangeThickness;
    r.m_dTopFlangeWidth = d.m_dTopFlangeWidth;
    r.m_dHeight = d.m_dSectionHeight;
    r.m_nWebCount = d.m_nWebCount;
    r.m_dWebWidth = d.m_dWebWidth;
    r.m_dBottomFlangeWidth = d.m_dBottomFlangeWidth;
    r.m_dBottomFlangeThickness = d.m_dBottomFlangeThickness;
    r.m_dBwo = d.m_dBwo;
    r.m_dTorsionConstant = d.m_dTorsionConstant;
    r.m_dVolumeToSurface = d.m_dVolumeToSurface;
    r.m_dInertiaY = d.m_dSectionIyy;
    r.m_nTemplateRowCount = d.m_nTemplateRowCount;
    std::memcpy(r.m_adStrandTemplate, d.m_adStrandTemplate, sizeof r.m_adStrandTemplate);
    r.m_nTemplateColumnCount = d.m_nTemplateColumnCount;
    r.m_nTemplateLayout = d.m_nTemplateLayout;
    r.m_nSectionType = d.m_nSectionType;
    r.m_dWebLocation = d.m_dWebLocation;
    r.m_nOutlinePointCount = d.m_nOutlinePointCount;
    std::memcpy(r.m_adOutline, d.m_adOutline, sizeof r.m_adOutline);
    r.m_nVoidPointCount = d.m_nVoidPointCount;
    std::memcpy(r.m_adVoidOutline, d.m_adVoidOutline, sizeof r.m_adVoidOutline);
    r.m_nCircularVoidCount = d.m_nCircularVoidCount;
    std::memcpy(r.m_adCircularVoid, d.m_adCircularVoid, sizeof r.m_adCircularVoid);
    std::memcpy(r.m_adGenWidth, d.m_adGenWidth, sizeof r.m_adGenWidth);
    std::memcpy(r.m_adGenDepth, d.m_adGenDepth, sizeof r.m_adGenDepth);
    std::memcpy(r.m_adGenExtra, d.m_adGenExtra, sizeof r.m_adGenExtra);
    r.m_bSectionFlag1 = d.m_bSectionFlag1;
    r.m_bSectionFlag2 = d.m_bSectionFlag2;
    r.m_bCurvedWebFillets = d.m_bCurvedWebFillets;
    r.m_bCurvedFlangeFillets = d.m_bCurvedFlangeFillets;
    r.m_dDeckingThickness = static_cast<double>(d.m_fDbtTopFlangeThickness);
}

}  // namespace kordel
