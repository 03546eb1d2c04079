/*
 * The main window of the desktop program. It builds its menus, tool bar, status bar and icon from
 * resources, keeps its placement and bar visibility in the user's ini file, and passes every menu,
 * tool-bar, key and dialog command to the application's routing chain once that chain reports it
 * enabled. The constructor registers the handlers and enable rules on m_commands once, and most
 * rules read flags kept on this frame: design open, structure type, prestress type, units and one
 * flag per open results view. The results views open as new child frames of the application's
 * templates. The recent-file entries and the window list are rebuilt into the installed menu
 * whenever they change. LoadFrame must run first, because InstallMenu, the first showing and
 * DestroyWindow all need the native peer it creates.
 */
#include "app/main_frame.h"

#include <algorithm>
#include <array>

#include "app/child_frame.h"
#include "app/doc_template.h"
#include "app/help_topics.h"
#include "app/kordel_app.h"
#include "app/splash_wnd.h"
#include "dialogs/results/rendering_3d_dlg.h"
#include "document/held_refusals.h"
#include "document/kordel_doc.h"
#include "engine/checks/design_status.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/host.h"
#include "platform/ini.h"
#include "platform/text_format.h"
#include "platform/ui/help.h"
#include "platform/ui/toolkit.h"
#include "report/results_export.h"
#include "resources/resources.h"
#include "views/text_view.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// The text the first-run test reads when the placement has never been saved.
constexpr const char* kNoPlacement = "No File";

/// Commands enabled whenever a design is open.
constexpr int kDesignCommands[] = {
    ID_INPUT_WIZARD,
    ID_INPUT_JOB_INFO,
    ID_INPUT_PROJECT_SETTINGS,
    ID_INPUT_GEOMETRY,
    ID_INPUT_MATERIALS,
    ID_INPUT_LOADS,
    ID_INPUT_LOAD_RESIST_FACTORS,
    ID_INPUT_PRETENSIONING,
    ID_INPUT_DEBONDING,
    ID_INPUT_REBAR_LONGITUDINAL,
    ID_INPUT_REBAR_TRANSVERSE,
    ID_INPUT_ANALYSIS_OPTIONS,
    ID_INPUT_STRIPPING_HANDLING,
    ID_INPUT_STRESS_LIMITS,
    ID_INPUT_CAMBER_MULTIPLIERS,
    ID_RESULTS_TEXT_LONG,
    ID_RESULTS_TEXT_SHORT,
    ID_RESULTS_CODE_COMPLIANCE,
    ID_RESULTS_3D_RENDERING,
    ID_RESULTS_GRID,
    ID_LIBRARIES_BEAM_SECTIONS,
    ID_FILE_OPTIONS,
    ID_INPUT_PRELIM_STRAND_DESIGN,
    ID_INPUT_PRELIM_DEBOND_DESIGN,
    ID_INPUT_STRAND_PATTERN,
    ID_INPUT_UNUSED_32835,
};

/// Every command id of the menus and the tool bar, for the status-bar prompts.
void CollectIds(const std::vector<MenuItem>& items, std::vector<int>& ids) {
    // Popups contribute only their own items, found recursively, and separators contribute
    // nothing, so the list holds command ids alone; an id that appears in several menus is added
    // once for each appearance.
    for (const MenuItem& item : items) {
        if (item.IsPopup()) {
            CollectIds(item.items, ids);
        } else if (!item.separator) {
            ids.push_back(item.id);
        }
    }
}

}  // namespace

// The frame starts with no design and no results view open, and with the structure, prestress and
// units choices at these values until a design sets them; the enable rules registered below read
// all of these flags.
CMainFrame::CMainFrame(CKordelApp& app) : m_app(app) {
    m_bGraphViewOpen = 0;
    m_bDocumentOpen = 0;
    m_nStructureType = kStructureContinuous;
    m_nPrestressType = kPretensionOnly;
    m_nUnits = kUnitsUS;
    m_bShortTextViewOpen = 0;
    m_bLongTextViewOpen = 0;
    m_bComplianceViewOpen = 0;

    m_strProgramFolder = platform::ProgramFolder();

    // First run for this user (the placement has never been saved): make the program's folders.
    platform::CIni ini;
    ini.SetUserFile(platform::kIniFileName);
    // The placement key is read with the sentinel as its default, so the comparison holds only
    // while the key is absent, which lasts until DestroyWindow first writes the placement.
    if (ini.GetString(platform::kIniSectionWindowState, platform::kIniKeyWindowPlacement,
                      kNoPlacement) == kNoPlacement) {
        const std::string company =
            platform::JoinPath(platform::UserDocumentsFolder(), "Dravnick Technologies");
        const std::string program = platform::JoinPath(company, "Kordel V4");
        platform::CreateFolders(company);
        platform::CreateFolders(program);
        platform::CreateFolders(platform::JoinPath(program, "Section Library"));
        platform::CreateFolders(platform::JoinPath(program, "Vehicle Library"));
    }
    RegisterCommands();
    // A dialog's button that carries a command of this window sends it here, as a menu would.
    m_previousDialogRoute = SetDialogCommandRoute([this](int id) { OnFrameCommand(id); });
}

CMainFrame::~CMainFrame() {
    // The dialog route that was installed before the constructor is put back, so dialog buttons no
    // longer call into this frame once it is gone.
    SetDialogCommandRoute(std::move(m_previousDialogRoute));
}

void CMainFrame::RegisterCommands() {
    m_commands.On(ID_VIEW_TOOLBAR, [this] { OnViewToolbar(); });
    m_commands.On(ID_VIEW_STATUS_BAR, [this] { OnViewStatusBar(); });
    // The check marks are taken from the shown flags, which ShowBar keeps in step with the bars.
    m_commands.OnUpdate(ID_VIEW_TOOLBAR, [this](CmdUI& ui) { ui.SetCheck(m_bToolBarShown != 0); });
    m_commands.OnUpdate(ID_VIEW_STATUS_BAR,
                        [this](CmdUI& ui) { ui.SetCheck(m_bStatusBarShown != 0); });

    // Each listed command is enabled exactly while m_bDocumentOpen is non-zero, whatever the
    // design's type.
    for (int id : kDesignCommands) {
        m_commands.OnUpdate(id, [this](CmdUI& ui) { ui.Enable(m_bDocumentOpen != 0); });
    }
    // Span layout is offered only for an open design whose structure is not a simple span.
    m_commands.OnUpdate(ID_INPUT_SPAN_LAYOUT, [this](CmdUI& ui) {
        ui.Enable(m_bDocumentOpen != 0 && m_nStructureType != kStructureSimpleSpan);
    });
    m_commands.OnUpdate(ID_INPUT_POST_TENSIONING, [this](CmdUI& ui) {
        ui.Enable(m_nPrestressType == kPostTensioned && m_bDocumentOpen != 0);
    });
    // Load tables need all four conditions at once: an open design that is a simple span,
    // pretensioned only, and in US units.
    m_commands.OnUpdate(ID_TOOLS_LOAD_TABLES, [this](CmdUI& ui) {
        ui.Enable(m_bDocumentOpen != 0 && m_nStructureType == kStructureSimpleSpan &&
                  m_nPrestressType == kPretensionOnly && m_nUnits == kUnitsUS);
    });
    m_commands.OnUpdate(ID_RESULTS_GRAPHS, [this](CmdUI& ui) { ui.Enable(m_bGraphViewOpen != 0); });
    // Live load vehicles stay enabled with or without a design.
    m_commands.OnUpdate(ID_LIBRARIES_LIVE_LOAD_VEHICLES, [](CmdUI& ui) { ui.Enable(true); });
    // Saving needs a design: the tool bar shows Save while none is open.
    for (int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS}) {
        m_commands.OnUpdate(id, [this](CmdUI& ui) { ui.Enable(m_bDocumentOpen != 0); });
    }

    // The extra results views, each kept single by its flag.
    m_commands.On(ID_RESULTS_GRAPHS, [this] {
        // The third argument says whether the view is already open; when it is, the existing frame
        // is brought to the front and no second one is made.
        OnOpenResultsView(m_app.m_pGraphTemplate, m_bGraphViewOpen, m_bGraphViewOpen != 0);
    });
    // Both report forms share one text view and one template, so OnResultsText decides whether to
    // open a view or switch the form of the open one.
    m_commands.On(ID_RESULTS_TEXT_SHORT, [this] { OnResultsText(kReportShortForm); });
    m_commands.On(ID_RESULTS_TEXT_LONG, [this] { OnResultsText(kReportLongForm); });
    m_commands.On(ID_RESULTS_CODE_COMPLIANCE, [this] {
        OnOpenResultsView(m_app.m_pComplianceTemplate, m_bComplianceViewOpen,
                          m_bComplianceViewOpen != 0);
    });

    m_commands.On(ID_FILE_EXPORT_RESULTS, [this] { OnFileExportResults(); });
    m_commands.On(ID_RESULTS_3D_RENDERING, [this] { OnResults3DRendering(); });

    m_commands.On(ID_WINDOW_CASCADE, [this] { OnWindowArrange(ChildArrangement::Cascade); });
    m_commands.On(ID_WINDOW_TILE_HORZ,
                  [this] { OnWindowArrange(ChildArrangement::TileHorizontal); });
    m_commands.On(ID_WINDOW_SPLIT, [this] { OnWindowSplit(); });
    // Each id in the range maps to a frame index by subtracting ID_WINDOW_CHILD1; for example,
    // ID_WINDOW_CHILD1 + 2 activates the third frame in the application's list.
    m_commands.OnRange(ID_WINDOW_CHILD1, ID_WINDOW_CHILD1 + kWindowListCount - 1,
                       [this](int id) { OnWindowActivate(id - ID_WINDOW_CHILD1); });
    m_commands.OnUpdateRange(
        ID_WINDOW_CHILD1, ID_WINDOW_CHILD1 + kWindowListCount - 1, [this](CmdUI& ui) {
            const auto& frames = m_app.Frames();
            // Slots beyond the number of open frames are disabled, and only the slot of the active
            // frame is checked.
            const size_t index = static_cast<size_t>(ui.id - ID_WINDOW_CHILD1);
            ui.Enable(index < frames.size());
            ui.SetCheck(index < frames.size() && frames[index].get() == MDIGetActive());
        });
    m_commands.On(ID_WINDOW_NEXT, [this] { OnWindowNext(); });
    // Next window needs at least two frames; with a single frame there is nowhere to move.
    m_commands.OnUpdate(ID_WINDOW_NEXT,
                        [this](CmdUI& ui) { ui.Enable(m_app.Frames().size() > 1); });
    for (int id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_SPLIT}) {
        // Cascade, tile and split act on child windows, so each needs an active child frame.
        m_commands.OnUpdate(id, [this](CmdUI& ui) { ui.Enable(MDIGetActive() != nullptr); });
    }
    // No child window is ever minimised to an icon, so there are never icons to arrange.
    m_commands.OnUpdate(ID_WINDOW_ARRANGE, [](CmdUI& ui) { ui.Enable(false); });
    RegisterInputCommands();
    m_commands.On(ID_FILE_OPTIONS, [this] { OnFileOptions(); });
}

// Builds the frame spec from the IDR_MAINFRAME resources and creates the native window; when the
// toolkit cannot create it, false is returned and nothing after that point is set up.
bool CMainFrame::LoadFrame() {
    Toolkit& toolkit = GetToolkit();
    FrameSpec spec;
    spec.title = res::LoadString(IDR_MAINFRAME);
    spec.menu = res::LoadMenu(IDR_MAINFRAME);
    spec.accelerators = res::LoadAccelerators(IDR_MAINFRAME);
    spec.toolBar = res::LoadToolBar(IDR_MAINFRAME);
    const Size image{spec.toolBar.imageWidth, spec.toolBar.imageHeight};
    // A button id of 0 is a separator; it gets an empty bitmap and an empty tip, so the images and
    // tips stay index-aligned with the buttons.
    for (int id : spec.toolBar.buttons) {
        spec.toolImages.push_back(
            id ? toolkit.RenderBitmap(
                     image, [id](DC& dc) { res::DrawToolButton(id, dc); }, true)
               : Bitmap{});
        spec.toolTips.push_back(id ? res::CommandTip(id) : std::string());
    }
    std::vector<int> ids;
    // Prompts are gathered from both menus, so the status bar has a prompt whichever menu is
    // installed.
    CollectIds(res::LoadMenu(IDR_MAINFRAME).items, ids);
    CollectIds(res::LoadMenu(IDR_KORDELTYPE).items, ids);
    for (int id : ids) {
        spec.promptIds.push_back(id);
        spec.menuPrompts.push_back(res::CommandPrompt(id));
    }
    // Every window-list slot gets the same prompt, the one written for the first slot.
    for (int k = 0; k < kWindowListCount; ++k) {
        spec.promptIds.push_back(ID_WINDOW_CHILD1 + k);
        spec.menuPrompts.push_back(res::CommandPrompt(ID_WINDOW_CHILD1));
    }
    // Pane 0 gets -1 instead of a measured width and is skipped by the measuring loop below; the
    // other panes start at 0 and grow to fit their widest text.
    spec.statusWidths.assign(kStatusPaneCount, 0);  // sized from their texts below
    spec.statusWidths[0] = -1;
    spec.idleMessage = res::LoadString(IDS_IDLE_MESSAGE);
    spec.icon = toolkit.RenderBitmap(res::PictureSize(IDR_MAINFRAME),
                                     [](DC& dc) { res::DrawPicture(IDR_MAINFRAME, dc); });

    m_peer = toolkit.CreateFrame(*this, spec);
    if (!m_peer) return false;
    // Each pane as wide as the widest text it shows, measured in the bar's own font.
    const std::vector<std::vector<std::string>> paneTexts = StatusPaneTexts();
    for (size_t pane = 1; pane < paneTexts.size(); ++pane) {
        for (const std::string& text : paneTexts[pane]) {
            spec.statusWidths[pane] =
                std::max(spec.statusWidths[pane], m_peer->StatusPaneWidth(text));
        }
    }
    m_peer->SetStatusWidths(spec.statusWidths);
    InstallMenu(IDR_MAINFRAME);
    // The splash shows only once the window and its menu are in place.
    CSplashWnd::ShowOnce(m_peer.get());
    return true;
}

// The menu is rebuilt from its resource on every call, so the recent files and the window list
// always show the current state; nothing happens before LoadFrame has made the peer.
void CMainFrame::InstallMenu(int resourceId) {
    if (!m_peer) return;
    Menu menu = res::LoadMenu(resourceId);
    // The recent files take the place of the "Recent File" item.
    for (MenuItem& popup : menu.items) {
        for (size_t i = 0; i < popup.items.size(); ++i) {
            if (popup.items[i].id != ID_FILE_MRU_FILE1) continue;
            const auto& mru = m_app.RecentFiles();
            // With no recent files the placeholder item stays in the menu but is greyed out.
            if (mru.IsEmpty()) {
                popup.items[i].enabled = false;
                break;
            }
            std::vector<MenuItem> entries;
            const char* home = std::getenv("HOME");
            // Entry k gets id ID_FILE_MRU_FILE1 + k, the id that reaches the recent-file command;
            // HOME is passed to MenuText, or an empty string when HOME is unset.
            for (int k = 0; k < mru.Count(); ++k) {
                entries.push_back(
                    MenuItem::Command(ID_FILE_MRU_FILE1 + k, mru.MenuText(k, home ? home : "")));
            }
            // The placeholder is replaced in place by the entries, in list order; the break ends
            // the search within this popup only, so the first placeholder of every popup is
            // replaced.
            popup.items.erase(popup.items.begin() + static_cast<long>(i));
            popup.items.insert(popup.items.begin() + static_cast<long>(i), entries.begin(),
                               entries.end());
            break;
        }
    }
    // The open windows at the foot of the Window menu.
    m_windowList = WindowListTexts();
    for (MenuItem& popup : menu.items) {
        // The Window menu is recognised as whichever popup holds Cascade.
        if (std::none_of(popup.items.begin(), popup.items.end(),
                         [](const MenuItem& item) { return item.id == ID_WINDOW_CASCADE; }))
            continue;
        // The separator is added only when there are windows to list after it.
        if (!m_windowList.empty()) popup.items.push_back(MenuItem::Separator());
        for (size_t k = 0; k < m_windowList.size(); ++k) {
            popup.items.push_back(
                MenuItem::CheckCommand(ID_WINDOW_CHILD1 + static_cast<int>(k), m_windowList[k]));
        }
    }
    if (MenuItem* item = menu.Find(ID_VIEW_TOOLBAR)) item->checked = m_bToolBarShown != 0;
    if (MenuItem* item = menu.Find(ID_VIEW_STATUS_BAR)) item->checked = m_bStatusBarShown != 0;
    // The resource id is remembered so the refresh methods reinstall the same menu; while it is 0,
    // no menu has been installed and both refresh methods do nothing.
    m_nMenu = resourceId;
    m_peer->SetMenu(menu);
}

void CMainFrame::RefreshRecentFileMenu() {
    if (m_nMenu) InstallMenu(m_nMenu);
}

void CMainFrame::RefreshWindowMenu() {
    // The menu is reinstalled only when the window titles differ from the listed ones, so calls
    // that change nothing leave the menu alone.
    if (m_nMenu && WindowListTexts() != m_windowList) InstallMenu(m_nMenu);
}

std::vector<std::string> CMainFrame::WindowListTexts() const {
    std::vector<std::string> texts;
    for (const auto& frame : m_app.Frames()) {
        // The list stops at kWindowListCount entries, the size of the registered command range.
        if (texts.size() == static_cast<size_t>(kWindowListCount)) break;
        // A '&' of the title is doubled so it does not mark a mnemonic.
        std::string title;
        for (char c : frame->GetTitle()) title += c == '&' ? std::string("&&") : std::string(1, c);
        // The '&' before the number makes the number the mnemonic; for example, the second window
        // reads "&2 Title" and is chosen with the key 2.
        texts.push_back(Format("&%zu %s", texts.size() + 1, title.c_str()));
    }
    return texts;
}

// Returns true only for the four results commands, and only when their template is absent or
// cannot create a view; every other id gives false.
bool CMainFrame::OpensMissingView(int id) const {
    const CDocTemplate* tmpl = nullptr;
    if (id == ID_RESULTS_GRAPHS) tmpl = m_app.m_pGraphTemplate;
    if (id == ID_RESULTS_TEXT_SHORT || id == ID_RESULTS_TEXT_LONG) tmpl = m_app.m_pTextTemplate;
    if (id == ID_RESULTS_CODE_COMPLIANCE) tmpl = m_app.m_pComplianceTemplate;
    if (id != ID_RESULTS_GRAPHS && id != ID_RESULTS_TEXT_SHORT && id != ID_RESULTS_TEXT_LONG &&
        id != ID_RESULTS_CODE_COMPLIANCE) {
        return false;
    }
    return !tmpl || !tmpl->CanCreateView();
}

// Lists, for each pane, every text it may show, so LoadFrame can size each pane to its widest;
// panes left unfilled keep width 0.
std::vector<std::vector<std::string>> CMainFrame::StatusPaneTexts() {
    std::vector<std::vector<std::string>> texts(kStatusPaneCount);
    // The progress pane is measured with the text for its last step and the text for no progress.
    texts[kPaneProgress] = {CKordelDoc::ProgressText(true, kMaxProgressStep),
                            CKordelDoc::ProgressText(false, 0)};
    // The two units systems crossed with the two design codes give four candidate texts for each
    // design-status pane.
    for (int units : {kUnitsUS, kUnitsMetric}) {
        for (int code : {kSpecLrfd, kSpecStandard}) {
            const DesignStatusTexts widest = WidestDesignStatus(units, code);
            texts[kPaneStress].push_back(widest.stress);
            texts[kPaneStrands].push_back(widest.strands);
            texts[kPaneConcrete].push_back(widest.concrete);
            texts[kPaneDesignCode].push_back(widest.code);
        }
    }
    return texts;
}

CChildFrame* CMainFrame::MDIGetActive() const {
    return m_app.ActiveFrame();
}

void CMainFrame::SetStatusText(int pane, const std::string& text) {
    if (m_peer) {
        m_peer->SetStatusText(pane, text);
    } else {
        // Before the native window exists, the text is kept by the base state instead of being
        // shown.
        CMainFrameState::SetStatusText(pane, text);
    }
}

// ---- First showing and destruction -------------------------------------------------------

void CMainFrame::OnFrameShowWindow(bool show, bool wasVisible) {
    // Only the first showing acts here; a hide, or a show of a window that is already visible,
    // leaves the placement and the bars alone.
    if (!show || wasVisible || !m_peer) return;
    platform::CIni ini;
    ini.SetUserFile(platform::kIniFileName);

    // The window opens within the work area of its screen: as first placed, or as it was kept,
    // brought within the work area of the screen it stood on (of the main screen where that is
    // gone), however large the screen it was kept on.
    const platform::ui::Toolkit& toolkit = platform::ui::GetToolkit();
    WindowPlacement placement = m_peer->GetPlacement();
    placement.normal = platform::ui::FirstWindowRect(toolkit.WorkArea());
    std::array<std::uint8_t, kPlacementRecordBytes> bytes{};
    const std::size_t read =
        ini.GetDataBlock(platform::kIniSectionWindowState, platform::kIniKeyWindowPlacement,
                         bytes.data(), bytes.size());
    // Bytes a short record does not reach keep the first placement.
    if (read > 0) placement = DecodePlacement(bytes.data(), read, placement);
    // A rectangle too small to be a window's is none: the first placement stands.
    constexpr int kLeastSide = 100;
    // A saved rectangle that is narrow or short, for example 80 by 600, fails this test and is
    // replaced by the first placement.
    if (placement.normal.Width() < kLeastSide || placement.normal.Height() < kLeastSide) {
        placement.normal = platform::ui::FirstWindowRect(toolkit.WorkArea());
    }
    placement.normal =
        platform::ui::WithinWorkArea(placement.normal, toolkit.WorkArea(placement.normal));
    m_peer->SetPlacement(placement);

    // The default of 1 shows both bars when no choice has ever been saved.
    ShowBar(ControlBar::ToolBar, ID_VIEW_TOOLBAR, m_bToolBarShown,
            ini.GetBool(platform::kIniSectionWindowState, platform::kIniKeyToolbar, 1) != 0);
    ShowBar(ControlBar::StatusBar, ID_VIEW_STATUS_BAR, m_bStatusBarShown,
            ini.GetBool(platform::kIniSectionWindowState, platform::kIniKeyStatusBar, 1) != 0);
}

// Saves the placement and the two bar flags, then destroys the native window; because the peer is
// reset, any later call returns at once.
void CMainFrame::DestroyWindow() {
    if (!m_peer) return;
    if (CSplashWnd::Instance()) CSplashWnd::Instance()->Hide();

    platform::CIni ini;
    ini.SetUserFile(platform::kIniFileName);
    WindowPlacement placement = m_peer->GetPlacement();
    // The record's length field is set to the full record size before it is encoded.
    placement.length = static_cast<std::int32_t>(kPlacementRecordBytes);
    const auto bytes = EncodePlacement(placement);
    ini.WriteDataBlock(platform::kIniSectionWindowState, platform::kIniKeyWindowPlacement,
                       bytes.data(), bytes.size());

    ini.WriteBool(platform::kIniSectionWindowState, platform::kIniKeyToolbar, m_bToolBarShown);
    ini.WriteBool(platform::kIniSectionWindowState, platform::kIniKeyStatusBar, m_bStatusBarShown);
    // The placement is read from the peer, so it has to be saved before the peer is destroyed.
    m_peer->Destroy();
    m_peer.reset();
}

// ---- FrameHandler -------------------------------------------------------------------------

void CMainFrame::OnFrameCommand(int id) {
    // Commands from keys and dialog buttons pass the same enable rules as menu items, so a
    // disabled command is dropped whatever sent it.
    if (!m_app.RouteUpdate(id).enabled) return;
    // In the context help mode a menu item, tool bar button or key asks for its page instead.
    if (ContextHelp::TakeClick(HelpPageOfCommand(id))) return;
    m_app.RouteCommand(id);
}

void CMainFrame::OnFrameUpdateCmdUI(CmdUI& ui) {
    // The whole CmdUI is replaced by the routed state: enabled, checked and the rest.
    ui = m_app.RouteUpdate(ui.id);
}

void CMainFrame::OnFrameClose() {
    CKordelDoc* doc = m_app.GetDocument();
    // A Cancel at the save prompt leaves everything open; otherwise the designs close before the
    // window, so its placement is still saved, and the event loop then ends with status 0.
    if (doc && !doc->SaveModified()) return;
    m_app.CloseAllDocuments();
    DestroyWindow();
    GetToolkit().Quit(0);
}

void CMainFrame::OnDropFiles(const std::vector<std::string>& paths) {
    m_app.OnDropFiles(paths);
}

// ---- Commands -------------------------------------------------------------------------------

// The bar's own flag says whether it shows: a menu may already have flipped the item's check
// mark by the time the command arrives, so the mark is only ever set from the flag.
void CMainFrame::OnViewToolbar() {
    // Toggles the bar: a flag of 0 means it is hidden, so the call shows it.
    ShowBar(ControlBar::ToolBar, ID_VIEW_TOOLBAR, m_bToolBarShown, m_bToolBarShown == 0);
}

void CMainFrame::OnViewStatusBar() {
    ShowBar(ControlBar::StatusBar, ID_VIEW_STATUS_BAR, m_bStatusBarShown, m_bStatusBarShown == 0);
}

void CMainFrame::ShowBar(ControlBar bar, int commandId, int& shownFlag, bool show) {
    // The check mark, the bar and the flag are set together, so none of them can disagree with the
    // others.
    m_peer->SetMenuItemCheck(commandId, show);
    m_peer->ShowControlBar(bar, show);
    shownFlag = show ? 1 : 0;
}

CChildFrame* CMainFrame::FrameOf(const CDocTemplate* tmpl) const {
    for (const auto& frame : m_app.Frames()) {
        // Frames are matched by template address and the first match is returned; a null tmpl
        // matches no frame and gives nullptr.
        if (&frame->Template() == tmpl) return frame.get();
    }
    return nullptr;
}

void CMainFrame::OnOpenResultsView(CDocTemplate* tmpl, int& openFlag, bool refused) {
    // An already open view is brought to the front if its frame is still found, and nothing new is
    // made.
    if (refused) {
        if (CChildFrame* open = FrameOf(tmpl)) open->BringToFront();
        return;
    }
    CChildFrame* active = MDIGetActive();
    // A new view needs an active child with a document to attach to, and a template; without them
    // the failure message is shown.
    if (!active || !active->GetActiveDocument() || !tmpl) {
        platform::ShowMessage(res::LoadString(IDS_COMMAND_FAILED));
        return;
    }
    CChildFrame* frame = m_app.CreateNewFrame(*tmpl);
    if (!frame) {
        platform::ShowMessage(res::LoadString(IDS_COMMAND_FAILED));
        return;
    }
    frame->InitialUpdateFrame();
    // The flag is set only after the frame exists, and all the child windows are then tiled
    // horizontally.
    openFlag = 1;
    m_peer->ArrangeChildren(ChildArrangement::TileHorizontal);
}

void CMainFrame::OnResultsText(int form) {
    // The short and long forms share a single text view, so either flag means it is open.
    const bool open = m_bShortTextViewOpen != 0 || m_bLongTextViewOpen != 0;
    int& flag = form == kReportShortForm ? m_bShortTextViewOpen : m_bLongTextViewOpen;
    if (!open) {
        // The new view shows the form the user asked for, not whichever the design last held.
        CChildFrame* active = MDIGetActive();
        CKordelDoc* doc = active ? active->GetActiveDocument() : nullptr;
        if (doc && doc->m_nReportForm != form) {
            doc->m_nReportForm = form;
            // When the design holds the other form, the form is switched, AnalyseOrHold runs and
            // every view is told, all before the view is made.
            doc->AnalyseOrHold();
            m_app.UpdateAllViews();
        }
        OnOpenResultsView(m_app.m_pTextTemplate, flag, false);
        return;
    }
    // The open text view comes to the front and, if it shows the other form, switches to the
    // one chosen as its own command would.
    OnOpenResultsView(m_app.m_pTextTemplate, flag, true);
    CChildFrame* frame = FrameOf(m_app.m_pTextTemplate);
    if (!frame) return;
    for (platform::ui::View* view : frame->Views()) {
        auto* text = dynamic_cast<CTextView*>(view);
        const CKordelDoc* doc = text ? text->GetDocument() : nullptr;
        // Only the text views whose design shows the other form are switched.
        if (doc && doc->m_nReportForm != form) text->OnResultsTextForm(form);
    }
}

void CMainFrame::OnFileExportResults() {
    CChildFrame* active = MDIGetActive();
    CKordelDoc* doc = active ? active->GetActiveDocument() : nullptr;
    // Nothing happens without an active design, or when RefusedWhileHeld reports that export is
    // refused.
    if (!doc || doc->RefusedWhileHeld(held::kExported)) return;
    platform::FileDialogRequest request;
    request.title = "Export Results";
    request.defaultExtension = "txt";
    request.initialName = "*.txt";
    request.promptOverwrite = true;
    auto path = platform::GetHost().GetSaveFileName(request);
    // A cancelled dialog or an empty name writes nothing.
    if (!path || path->empty()) return;
    try {
        platform::WriteFileAtomically(*path, ResultsExportFile(*doc));
    } catch (const platform::FileError& e) {
        // A FileError is shown as an error message; any other exception passes on to the caller.
        platform::ShowMessage(e.what(), platform::MsgButtons::Ok, platform::MsgIcon::Error);
    }
}

void CMainFrame::OnResults3DRendering() {
    CChildFrame* active = MDIGetActive();
    CKordelDoc* doc = active ? active->GetActiveDocument() : nullptr;
    if (!doc) return;
    // The colours are reset and the model rebuilt on every call, before the dialog receives the
    // model.
    doc->SetDefaultModelColors();
    doc->BuildModel3D();
    C3DViewDlg dlg;
    dlg.m_model = doc->m_model3D;
    if (dlg.DoModal() != kIdOk) return;
    // Nothing of the design changed: no analysis, no modified mark.
    RepaintDesign();
}

void CMainFrame::OnWindowArrange(ChildArrangement how) {
    if (m_peer) m_peer->ArrangeChildren(how);
}

void CMainFrame::OnWindowActivate(int index) {
    const auto& frames = m_app.Frames();
    // An index outside the open frames is ignored.
    if (index >= 0 && static_cast<size_t>(index) < frames.size())
        frames[static_cast<size_t>(index)]->BringToFront();
}

void CMainFrame::OnWindowNext() {
    const auto& frames = m_app.Frames();
    if (frames.empty()) return;
    size_t next = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        // The next frame follows the active one and wraps around; with three frames and the third
        // active, the next is frame 0. When no frame is active, the first frame comes forward.
        if (frames[i].get() == MDIGetActive()) next = (i + 1) % frames.size();
    }
    frames[next]->BringToFront();
}

void CMainFrame::OnWindowSplit() {
    // Split toggles on the active child only, and does nothing when there is none.
    if (CChildFrame* child = MDIGetActive()) child->ToggleSplit();
}

}  // namespace kordel
