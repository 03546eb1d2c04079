// The new-design road: a built-in example design, a seed design file, or the constructor's
// design, handed to the main frame and analysed once.
#include "document/kordel_doc.h"
#include "document/main_frame_state.h"
#include "platform/file_io.h"
#include "platform/host.h"

namespace kordel {

bool CKordelDoc::OnNewDocument() {
    if (!Document::OnNewDocument()) return false;

    CMainFrameState& frame = GetMainFrame();
    const int choice = frame.m_nSeedChoice;
    if (choice == SeedFromFile) {
        // The seed is read like an opened design, and only read: a read-only seed file serves.
        // Errors leave here before the main frame copies and the analysis, and the caller
        // discards this document. The document keeps no path, so the first save asks for one.
        // A seed that breaks a rule or the invariants of a girder is read as an opened design
        // is: held to be mended where the desktop program asks (OpenToMend), else refused.
        platform::Archive ar(platform::ReadWholeFile(frame.m_strSeedName));
        Serialize(ar);
    }
    // Examples 1 to 4; any other choice keeps the constructor's design, with nothing entered.
    const bool built = choice == SeedFromFile || BuildExampleDesign(choice);

    frame.m_nStructureType = m_bContinuous;
    frame.m_nPrestressType = m_nPrestressType;
    frame.m_nUnits = m_nUnits;
    if (!built) {
        RunAnalysis();
        return true;
    }
    // A seed held opens as an opened design does; a built-in example that is no girder is
    // refused.
    const std::optional<std::string> held = AnalyseOrHold(RulesAsked::Always);
    if (held && choice != SeedFromFile) {
        platform::ShowMessage(*held, platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return false;
    }
    return !RefusedAsUnreadable(held);
}

}  // namespace kordel
