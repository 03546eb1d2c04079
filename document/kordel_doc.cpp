#include "document/kordel_doc.h"

#include <algorithm>

#include "document/design_file.h"
#include "document/held_refusals.h"
#include "document/input_ranges.h"
#include "document/main_frame_state.h"
#include "document/pattern_totals.h"
#include "document/screen_ways.h"
#include "platform/archive.h"
#include "platform/folders.h"
#include "platform/headless_host.h"
#include "platform/host.h"
#include "platform/text_encoding.h"
#include "platform/zeroed_pages.h"

namespace kordel {

namespace {

/// Stands in for the main frame while a design file is read only to check it: it starts as a
/// copy of the frame, takes everything the scratch design writes into it (the open flags, the
/// copies of its settings, the reset when it goes) and shows no status text.
class ScratchMainFrame : public CMainFrameState {
  public:
    explicit ScratchMainFrame(const CMainFrameState& frame) : CMainFrameState(frame) {}
    void SetStatusText(int, const std::string&) override {}
};

}  // namespace

std::unique_ptr<CKordelDoc> CKordelDoc::CreateObject() {
    return std::unique_ptr<CKordelDoc>(new CKordelDoc());
}

void* CKordelDoc::operator new(std::size_t size) {
    return platform::AllocateZeroedPages(size);
}

void CKordelDoc::operator delete(void* memory, std::size_t size) noexcept {
    platform::FreeZeroedPages(memory, size);
}

CKordelDoc::CKordelDoc() {
    CMainFrameState& frame = GetMainFrame();
    frame.m_bDocumentOpen = 1;
    frame.m_bNoDocument = 0;

    m_strProgramFolder = frame.m_strProgramFolder;
    m_strFileSignature = kDesignFileSignature;
    m_strFileVersion = kDesignFileVersion;
    m_strDesigner.clear();

    m_strSectionLibraryFile = platform::JoinPath(m_strProgramFolder, "SectionLib.dat");
    m_strVehicleLibraryFile = platform::JoinPath(m_strProgramFolder, "TruckLib.dat");

    m_nReportForm = kReportLongForm;
    m_bGraphViewOpen = 0;
    m_bReportViewOpen = 0;
    m_strSectionLibraryTag = "SectionLib.dat";
    m_strSectionLibraryVersion = "2.00";

    m_bLoadEffectsDirty = 1;
    ResetDetensionOrder();  // the rest of the design model's defaults are member initializers
    m_bAnalyzing = 0;
    m_strJobFileName = "Untitled.kdx";

    m_saAgencies = {"None", "Caltrans", "MN", "MT", "ND", "ODOT", "FDOT"};
    m_nAgency = kAgencyNone;
    m_saSpecEditions = {"Standard Specs", "LRFD 5th", "LRFD 6th", "LRFD 6th w/ 2013 Interims",
                        "LRFD 7th"};
    m_nSpecEdition = kEditionLrfd6th;
}

CKordelDoc::~CKordelDoc() {
    CMainFrameState& frame = GetMainFrame();
    frame.m_bGraphViewOpen = 0;
    frame.m_bDocumentOpen = 0;
    frame.m_bNoDocument = 1;
    frame.m_bShortTextViewOpen = 0;
    frame.m_bLongTextViewOpen = 0;
    frame.m_bComplianceViewOpen = 0;
    frame.m_nStructureType = kStructureContinuous;
    frame.m_nPrestressType = kPretensionOnly;
    frame.m_nUnits = kUnitsUS;

    frame.SetStatusText(kPaneProgress, "    ");
    ClearStatusResults();
}

void CKordelDoc::ClearStatusResults() const {
    CMainFrameState& frame = GetMainFrame();
    frame.SetStatusText(kPaneStress, "fb:      Mr/Mu:");
    frame.SetStatusText(kPaneStrands, "s:     d:  ");
    frame.SetStatusText(kPaneConcrete, "f'c:    f'ci:");
    frame.SetStatusText(kPaneDesignCode, "   ");
}

std::string CKordelDoc::ExtractFileName(const std::string& path) {
    auto sep = path.find_last_of("\\/");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string CKordelDoc::CodeEditionName() const {
    const int k = m_nSpecEdition;
    if (k < 0 || k >= static_cast<int>(m_saSpecEditions.size())) return "";
    return m_saSpecEditions[static_cast<std::size_t>(k)];
}

bool CKordelDoc::CanReadDesignFile(const std::string& path) {
    ScratchMainFrame scratch(GetMainFrame());
    ScopedMainFrame scratchGuard(scratch);
    // The document's own read and its messages: a design that breaks a rule is read, to be
    // mended. The scratch design goes while the scratch frame is still installed.
    std::unique_ptr<CKordelDoc> doc = CreateObject();
    doc->OpenToMend();
    return doc->Document::OnOpenDocument(path);
}

std::string CKordelDoc::HeldOnOpeningMessage(const std::string& line) {
    return line +
           "\n\nThe design opens to be mended: until then it shows no results, and it is not "
           "printed, exported or saved.";
}

std::vector<RuleBreak> CKordelDoc::RuleBreaksOf() const {
    try {
        design_file::WriteDesign(*this, kDesignFileVersion);
        return {};
    } catch (const platform::ArchiveError& e) {
        // As the save walks them: the ranges, then the strand pattern and its groups, then the
        // rules between fields; each rule asked whatever the ones before it found.
        std::vector<RuleBreak> breaks = RangeBreaksOf(*this);
        const auto add = [&breaks](RuleBreak b) {
            const bool listed = std::any_of(breaks.begin(), breaks.end(), [&b](const RuleBreak& l) {
                return l.reason == b.reason;
            });
            if (!listed) breaks.push_back(std::move(b));
        };
        // The groups are held to a pattern in range that keeps its own rules: the pattern is
        // laid out in Layout and Pull, the groups built from it as Prestressing
        // (Pretensioning)'s OK takes it.
        if (std::optional<std::string> why = StrandPatternFault(*this, *this)) {
            add({*why, {&ways::kLayoutAndPull}});
        } else if (breaks.empty()) {
            if (std::optional<std::string> groups =
                    design_file::GroupsContradictPattern(*this, *this, m_nUnits == kUnitsMetric))
                add({*groups, {&ways::kPretensioning}});
        }
        // The rules built on a number out of its range wait on it.
        const std::vector<RuleBreak> ranges = breaks;
        for (RuleBreak& b : DesignAgreementBreaks(*this, *this, *this, *this, *this, *this, ranges))
            add(std::move(b));
        // The save's reason first, with the dialogs of the first rule listed.
        if (!breaks.empty() && breaks.front().reason == e.what()) return breaks;
        breaks.insert(breaks.begin(),
                      RuleBreak{e.what(), breaks.empty() ? std::vector<const DialogWay*>{}
                                                         : breaks.front().ways});
        return breaks;
    }
}

std::optional<RuleBreak> CKordelDoc::RuleBreakOf() const {
    std::vector<RuleBreak> breaks = RuleBreaksOf();
    if (breaks.empty()) return std::nullopt;
    return std::move(breaks.front());
}

std::optional<std::string> CKordelDoc::BreakNotStanding(const std::vector<RuleBreak>& standing,
                                                        int units) {
    const int shown = m_nUnits;
    m_nUnits = units;
    const std::vector<RuleBreak> worded = RuleBreaksOf();
    m_nUnits = shown;
    const std::vector<RuleBreak> breaks = units == shown ? worded : RuleBreaksOf();
    for (std::size_t i = 0; i < worded.size(); ++i) {
        const bool stood = std::any_of(standing.begin(), standing.end(), [&](const RuleBreak& s) {
            return s.reason == worded[i].reason;
        });
        if (stood) continue;
        // The same rules in either units, in one order.
        return breaks.size() == worded.size() ? breaks[i].reason : worded[i].reason;
    }
    return std::nullopt;
}

bool CKordelDoc::OnOpenDocument(const std::string& path) {
    if (!Document::OnOpenDocument(path)) return false;
    m_strJobFileName = platform::PathText(ExtractFileName(path));
    BuildPageHeader();
    // A design that breaks a rule or the invariants of a girder opens held (HeldBy) where the
    // desktop program asks (OpenToMend), and tells its line there; else it is refused as a file
    // that cannot be read.
    return !RefusedAsUnreadable(AnalyseOrHold(RulesAsked::Always));
}

bool CKordelDoc::RefusedAsUnreadable(const std::optional<std::string>& held) const {
    if (!held || m_bOpensToMend) return false;
    ShowUnreadable(*held);
    return true;
}

void CKordelDoc::ShowUnreadable(const std::string& reason) {
    platform::ShowMessage(platform::UnexpectedFormatMessage(platform::ArchiveError(reason)),
                          platform::MsgButtons::Ok, platform::MsgIcon::Error);
}

bool CKordelDoc::OnSaveDocument(const std::string& path) {
    // The desktop program's design held is saved only once mended: the file keeps what it held.
    // (Elsewhere the save refuses what breaks a rule, with the rule's reason.)
    if (m_bOpensToMend && RefusedWhileHeld(held::kSaved)) return false;
    m_strJobFileName = platform::PathText(ExtractFileName(path));
    BuildPageHeader();
    return Document::OnSaveDocument(path);
}

bool CKordelDoc::SaveModified() {
    const std::optional<std::string> held =
        m_bOpensToMend && IsModified() ? HeldBy() : std::nullopt;
    if (!held) return Document::SaveModified();
    // Its changes cannot be saved while it is held: they go, or the design stays open.
    return platform::ShowMessage(*held + "\n\nThe changes to " + GetTitle() +
                                     " cannot be saved until the design is mended. Discard them?",
                                 platform::MsgButtons::YesNo,
                                 platform::MsgIcon::Warning) == platform::MsgResult::Yes;
}

void CKordelDoc::OnCloseDocument() {
    Document::OnCloseDocument();
}

void CKordelDoc::CloseJob() {
    if (!SaveModified()) return;
    OnCloseDocument();
}

}  // namespace kordel
