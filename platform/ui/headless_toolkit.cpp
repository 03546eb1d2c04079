/*
 * Headless peers for the UI layer: views, child windows, the main frame, pop-ups and the toolkit
 * that makes them, all keeping their state in memory for tests to read. A view points to its
 * child, a child to its frame, a frame to the toolkit, and each side holds only raw pointers. So
 * the view, child, frame and pop-up destructors unlink themselves from the other side, and the
 * frame clears its focus when its focused view goes. The toolkit runs timers on a virtual clock
 * that only AdvanceTime and the clock pace move. It plays queued scripts for modal dialogs, print
 * dialogs and previews, and keeps every print recording after its job ends. Widths are measured on
 * throwaway recording DCs, so status panes and message boxes lay out without a display.
 */
#include "platform/ui/headless_toolkit.h"

#include <algorithm>

#include "platform/ui/status_panes.h"

namespace platform::ui {

namespace {

// The number of status panes the frame keeps; SetStatusText ignores, and GetStatusText answers
// empty for, any pane outside 0 to 5.
constexpr int kStatusPanes = 6;

/// Lends a kept recording surface to a print job.
class LentPrintSurface : public PrintSurface {
  public:
    // Holds only a reference: the toolkit owns the recording in m_keptJobs, so the job may destroy
    // this wrapper while PrintJobs still reads its pages.
    explicit LentPrintSurface(RecordingPrintSurface& surface) : m_surface(surface) {}
    DC* StartPage() override { return m_surface.StartPage(); }
    void EndPage() override { m_surface.EndPage(); }
    bool Finish() override { return m_surface.Finish(); }
    DC& AttributeDC() override { return m_surface.AttributeDC(); }
    Rect PrintableArea() const override { return m_surface.PrintableArea(); }

  private:
    RecordingPrintSurface& m_surface;
};

}  // namespace

// ---- Views ----------------------------------------------------------------------------------

HeadlessView::~HeadlessView() {
    // A view standing alone has no child or frame to unlink from.
    if (!m_child) return;
    // Clears the frame's focus first, so PressKey never reaches a destroyed view through
    // FocusedView.
    if (HeadlessFrame* frame = m_child->Frame(); frame && frame->FocusedView() == this)
        frame->SetFocusedView(nullptr);
    m_child->ForgetView(this);
}

// The page size is dropped; only the total and position are kept for ScrollTotal and
// ScrollPosition.
void HeadlessView::SetScrollBars(Size total, Point position, Size) {
    m_scrollTotal = total;
    m_scrollPosition = position;
}

void HeadlessView::SetFocus() {
    // Does nothing for a view without a child or whose child has lost its frame.
    if (m_child && m_child->Frame()) m_child->Frame()->SetFocusedView(this);
}

bool HeadlessView::HasFocus() const {
    return m_child && m_child->Frame() && m_child->Frame()->FocusedView() == this;
}

void HeadlessView::Resize(Size client) {
    // The size is stored before OnSize, so a handler that reads ClientSize sees the new size.
    m_client = client;
    m_handler.OnSize(client);
}

std::unique_ptr<RecordingDC> HeadlessView::PaintNow() {
    // The recording is sized to the client area as it stands, 800 x 600 until Resize.
    auto dc = std::make_unique<RecordingDC>(kScreenDpi, false, m_client);
    m_handler.Paint(*dc);
    return dc;
}

// ---- Child frames ---------------------------------------------------------------------------

HeadlessChild::~HeadlessChild() {
    // Views may outlive their child, so each one drops its pointer here rather than calling into a
    // destroyed child later.
    for (HeadlessView* view : m_views) view->ForgetChild();
    if (m_frame) m_frame->ForgetChild(this);
}

std::unique_ptr<ViewPeer> HeadlessChild::CreateView(ViewHandler& handler) {
    // The caller owns the view; the child keeps a raw pointer, which the view's destructor removes
    // through ForgetView.
    auto view = std::make_unique<HeadlessView>(handler, this);
    m_views.push_back(view.get());
    return view;
}

// Only the grid's shape is kept; the panes passed in are not.
void HeadlessChild::LayoutPanes(int rows, int columns, const std::vector<ViewPeer*>&) {
    m_rows = rows;
    m_columns = columns;
}

void HeadlessChild::ActivateMaximized() {
    // The flag is set before activation, so the frame's active child is already maximized when it
    // comes to the front.
    m_maximized = true;
    Activate();
}

void HeadlessChild::Activate() {
    if (m_frame) m_frame->SetActiveChild(this);
}

void HeadlessChild::ForgetView(HeadlessView* view) {
    // Removes every copy of the pointer; a view not listed leaves the list unchanged.
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

// ---- The main frame -------------------------------------------------------------------------

HeadlessFrame::HeadlessFrame(FrameHandler& handler, const FrameSpec& spec)
    : m_handler(handler),
      m_spec(spec),
      m_title(spec.title),
      m_menu(spec.menu),
      m_status(kStatusPanes),
      m_statusWidths(spec.statusWidths) {
    // Pane 0 starts with the idle message and the other five panes start empty.
    m_status[0] = spec.idleMessage;
}

HeadlessFrame::~HeadlessFrame() {
    // Children and the toolkit may outlive the frame, so each drops its pointer to it.
    for (HeadlessChild* child : m_children) child->ForgetFrame();
    if (m_toolkit) m_toolkit->ForgetFrame(this);
}

void HeadlessFrame::SetMenuItemCheck(int id, bool checked) {
    // An id missing from the menu is ignored.
    if (MenuItem* item = m_menu.Find(id)) item->checked = checked;
}

void HeadlessFrame::ShowControlBar(ControlBar bar, bool show) {
    (bar == ControlBar::ToolBar ? m_toolBar : m_statusBar) = show;
}

bool HeadlessFrame::IsControlBarVisible(ControlBar bar) const {
    return bar == ControlBar::ToolBar ? m_toolBar : m_statusBar;
}

void HeadlessFrame::SetStatusText(int pane, const std::string& text) {
    // A pane out of range changes nothing and is not added to the history.
    if (pane < 0 || pane >= kStatusPanes) return;
    m_status[static_cast<size_t>(pane)] = text;
    // Every call is recorded, including one that repeats the text already shown.
    m_statusShown.emplace_back(pane, text);
}

std::vector<std::string> HeadlessFrame::StatusTextsShown(int pane) const {
    std::vector<std::string> texts;
    for (const auto& [p, text] : m_statusShown) {
        if (p == pane) texts.push_back(text);
    }
    return texts;
}

int HeadlessFrame::StatusPaneWidth(const std::string& text) const {
    // The recording is only a measuring surface; its 1280 x 1024 size does not limit the width
    // returned.
    RecordingDC dc(kScreenDpi, false, {1280, 1024});
    dc.SelectFont(kStatusFont);
    return dc.GetTextExtent(text).cx + kStatusPaneMargins;
}

std::vector<int> HeadlessFrame::StatusPanesAt(int barWidth) const {
    std::vector<int> needed;
    for (const std::string& text : m_status) needed.push_back(StatusPaneWidth(text));
    // No task line reserves no room; otherwise TaskProgressRoom turns the line's pane width into
    // the room the progress needs.
    const int taskRoom = m_taskLine.empty() ? 0 : TaskProgressRoom(StatusPaneWidth(m_taskLine));
    return FitStatusPanes(barWidth, m_statusWidths, needed, taskRoom);
}

std::optional<TaskProgressPlace> HeadlessFrame::TaskProgressAt(int barWidth) const {
    if (m_taskLine.empty()) return std::nullopt;
    // The line and bar are placed in pane 0 at its fitted width, measured with the same
    // StatusPaneWidth as the panes themselves.
    return PlaceTaskProgress(StatusPanesAt(barWidth)[0], m_taskLine,
                             [this](const std::string& text) { return StatusPaneWidth(text); });
}

std::string HeadlessFrame::GetStatusText(int pane) const {
    return pane >= 0 && pane < kStatusPanes ? m_status[static_cast<size_t>(pane)] : std::string();
}

void HeadlessFrame::Show(int showCommand) {
    // Any show command but kShowHide makes the frame visible.
    const bool show = showCommand != kShowHide;
    // The handler hears the new and the old visibility before m_visible changes.
    m_handler.OnFrameShowWindow(show, m_visible);
    m_visible = show;
    m_showCommand = showCommand;
}

std::unique_ptr<ChildPeer> HeadlessFrame::CreateChild(ChildHandler& handler,
                                                      const std::string& title) {
    auto child = std::make_unique<HeadlessChild>(handler, title, this);
    m_children.push_back(child.get());
    return child;
}

void HeadlessFrame::ArrangeChildren(ChildArrangement how) {
    // Every arrangement is recorded; only tiling and cascading clear the children's maximized
    // flags.
    m_arrangements.push_back(how);
    if (how == ChildArrangement::TileHorizontal || how == ChildArrangement::TileVertical ||
        how == ChildArrangement::Cascade) {
        for (HeadlessChild* child : m_children) child->SetNotMaximized();
    }
}

void HeadlessFrame::ForgetChild(HeadlessChild* child) {
    // Removes the child wherever it stood, keeping the rest in the order they were made.
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
    // The newest child left comes to the front, as the window backend does.
    if (m_active == child) m_active = m_children.empty() ? nullptr : m_children.back();
}

bool HeadlessFrame::PressKey(int key, unsigned modifiers) {
    // The focused view sees the key first, with a repeat count of 1; whatever it takes goes no
    // further.
    if (m_focus && m_focus->Handler().OnKeyDown(key, 1, modifiers)) return true;
    // The first accelerator with this exact key and modifier set wins, and the key counts as taken
    // even when Choose refuses a disabled command.
    for (const Accelerator& a : m_spec.accelerators.entries) {
        if (a.key == key && a.modifiers == modifiers) {
            Choose(a.command);
            return true;
        }
    }
    return false;
}

CmdUI HeadlessFrame::Query(int id) {
    // Only the id is set here; the frame handler's update fills in enabled and checked.
    CmdUI ui;
    ui.id = id;
    m_handler.OnFrameUpdateCmdUI(ui);
    return ui;
}

bool HeadlessFrame::Choose(int id) {
    // A disabled command is refused before any check mark flips.
    if (!Query(id).enabled) return false;
    // A check item of a real menu flips its own mark before the command arrives.
    if (MenuItem* item = m_menu.Find(id); item && item->checkable) item->checked = !item->checked;
    m_handler.OnFrameCommand(id);
    return true;
}

// Pop-ups recurse into their items, separators are skipped, and every other item takes its state
// from Query.
void HeadlessFrame::RefreshItems(std::vector<MenuItem>& items) {
    for (MenuItem& item : items) {
        if (item.IsPopup()) {
            RefreshItems(item.items);
        } else if (!item.separator) {
            CmdUI ui = Query(item.id);
            item.enabled = ui.enabled;
            item.checked = ui.checked;
        }
    }
}

void HeadlessFrame::RefreshMenu() {
    RefreshItems(m_menu.items);
}

// ---- Pop-ups --------------------------------------------------------------------------------

HeadlessPopup::~HeadlessPopup() {
    // The toolkit must outlive the pop-up, which removes itself from the toolkit's list here.
    m_toolkit.ForgetPopup(this);
}

void HeadlessPopup::Destroy() {
    // Destroying twice is harmless: the handler hears OnDestroyed once.
    if (m_destroyed) return;
    m_destroyed = true;
    m_handler.OnDestroyed();
}

std::unique_ptr<RecordingDC> HeadlessPopup::PaintNow() {
    // The recording is the size of the pop-up's window rectangle.
    auto dc =
        std::make_unique<RecordingDC>(kScreenDpi, false, Size{m_rect.Width(), m_rect.Height()});
    m_handler.Paint(*dc);
    return dc;
}

// ---- The toolkit ----------------------------------------------------------------------------

HeadlessToolkit::HeadlessToolkit(HeadlessHost& host) : m_host(host) {
    m_host.SetOwnerSource([] {
        // Read at the moment the host raises a box, so the modal dialog running then decides the
        // owner.
        const Dialog* dialog = Dialog::ActiveModal();
        return dialog ? dialog->Template().caption : std::string();
    });
}

HeadlessToolkit::~HeadlessToolkit() {
    // Removes the owner source set in the constructor.
    m_host.SetOwnerSource(nullptr);
}

std::unique_ptr<FramePeer> HeadlessToolkit::CreateFrame(FrameHandler& handler,
                                                        const FrameSpec& spec) {
    // The failure is for one frame only; the flag clears so the next CreateFrame succeeds.
    if (m_failFrame) {
        m_failFrame = false;
        return nullptr;
    }
    auto frame = std::make_unique<HeadlessFrame>(handler, spec);
    // Lets the frame's destructor clear m_frame.
    frame->SetToolkit(this);
    // The main window's first place, as the windowed toolkit makes it.
    WindowPlacement placement = frame->GetPlacement();
    // Only the normal rectangle is replaced; the rest of the placement stays as the frame made it.
    placement.normal = FirstWindowRect(m_workArea);
    frame->SetPlacement(placement);
    // A later frame replaces this one as Frame().
    m_frame = frame.get();
    return frame;
}

void HeadlessToolkit::ForgetFrame(HeadlessFrame* frame) {
    if (m_frame == frame) m_frame = nullptr;
}

std::unique_ptr<DialogPeer> HeadlessToolkit::CreateDialog(Dialog& dialog,
                                                          const DialogTemplate& tmpl) {
    // The template id is recorded when the peer is made, before the dialog runs.
    m_dialogsShown.push_back(tmpl.id);
    return std::make_unique<HeadlessDialog>(*this, dialog, tmpl);
}

std::unique_ptr<HeadlessToolkit::DialogScript> HeadlessToolkit::NextScript() {
    // Scripts run first in, first out; nullptr when none is queued.
    if (m_scripts.empty()) return nullptr;
    auto script = std::make_unique<DialogScript>(std::move(m_scripts.front()));
    m_scripts.pop_front();
    return script;
}

std::unique_ptr<PopupPeer> HeadlessToolkit::CreatePopup(PopupHandler& handler, FramePeer* owner,
                                                        Size size) {
    // Without an owner the pop-up is centred on a 1024 x 768 area at the origin: a 200 x 100
    // pop-up lands at left (1024 - 200) / 2 = 412, top (768 - 100) / 2 = 334.
    Rect area{0, 0, 1024, 768};
    if (owner) area = owner->GetPlacement().normal;
    const int left = area.left + (area.Width() - size.cx) / 2;
    const int top = area.top + (area.Height() - size.cy) / 2;
    auto popup = std::make_unique<HeadlessPopup>(*this, handler,
                                                 Rect{left, top, left + size.cx, top + size.cy});
    m_popups.push_back(popup.get());
    return popup;
}

void HeadlessToolkit::ForgetPopup(HeadlessPopup* popup) {
    m_popups.erase(std::remove(m_popups.begin(), m_popups.end(), popup), m_popups.end());
}

int HeadlessToolkit::SetTimer(int milliseconds, std::function<void()> onTimer) {
    // Ids start at 1 and only grow, so a killed timer's id is never handed out again.
    const int id = m_nextTimer++;
    // The interval is held to at least 1 ms, so a timer of 0 or less cannot make AdvanceTime loop
    // without end; it falls due one interval after now.
    m_timers[id] =
        Timer{std::max(1, milliseconds), m_now + std::max(1, milliseconds), std::move(onTimer)};
    return id;
}

void HeadlessToolkit::KillTimer(int timerId) {
    // Killing an unknown or already killed id does nothing.
    m_timers.erase(timerId);
}

long long HeadlessToolkit::Milliseconds() {
    // Returns the time before adding the pace: with a pace of 5 from time 0, reads give 0, 5, 10.
    // The paced time adds on top of every AdvanceTime.
    const long long now = m_now + m_paced;
    m_paced += m_pace;
    return now;
}

void HeadlessToolkit::SetBusyPointer(bool on) {
    m_busyPointer = on;
    m_busyPointerChanges.push_back(on);
}

void HeadlessToolkit::ShowTaskProgress(const std::string& line, double done) {
    // Records whether the busy pointer shows at this moment beside the line and fraction.
    m_progressShown.push_back({line, done, m_busyPointer});
    if (m_frame) m_frame->ShowTaskProgress(line);
}

void HeadlessToolkit::AdvanceTime(int milliseconds) {
    // The end is fixed up front, so timers that a handler sets fall due only within this same
    // span.
    const long long end = m_now + milliseconds;
    for (;;) {
        // The timer that falls due first; ties go to the older timer.
        auto next = m_timers.end();
        // The strict comparison keeps the first of equal due times, and the map runs in id order,
        // so the older timer goes first.
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            if (it->second.due <= end &&
                (next == m_timers.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_timers.end()) break;
        // The clock stands at the timer's due time while its handler runs, so Milliseconds there
        // reads that time.
        m_now = next->second.due;
        // Rescheduled before the call, so one timer may run several times in one advance: interval
        // 100, advance 250 from 0 runs it at 100 and 200.
        next->second.due += next->second.interval;
        std::function<void()> fn = next->second.fn;  // the handler may kill its own timer
        fn();
    }
    m_now = end;
}

Bitmap HeadlessToolkit::RenderBitmap(Size size, const std::function<void(DC&)>& paint, bool) {
    // Paints on a recording and returns only the size; no pixels are kept and the transparent flag
    // is ignored.
    ++m_bitmapsRendered;
    RecordingDC dc(kScreenDpi, false, size);
    if (paint) paint(dc);
    Bitmap b;
    b.width = size.cx;
    b.height = size.cy;
    return b;
}

PageGeometry HeadlessToolkit::PrinterPage() const {
    // With no printer, the pages take the Print Setup paper at 100 pixels per inch.
    return m_printer.value_or(PageGeometry::ForPaper(GetPageSetup(), 100.0));
}

std::unique_ptr<PrintSurface> HeadlessToolkit::CreatePrintSurface(const std::string& path) {
    // The toolkit owns each recording through a unique_ptr, so the pointers PrintJobs lists stay
    // valid as the vector grows.
    m_keptJobs.push_back(std::make_unique<RecordingPrintSurface>(path, PrinterPage()));
    m_printJobs.push_back(m_keptJobs.back().get());
    return std::make_unique<LentPrintSurface>(*m_keptJobs.back());
}

void HeadlessToolkit::SetPageSetup(const PageSetup& setup) {
    Toolkit::SetPageSetup(setup);
    // A printer that is set takes the new paper and keeps its own resolution; with none,
    // PrinterPage reads the new setup anyway.
    if (m_printer) m_printer = PageGeometry::ForPaper(setup, m_printer->dpi);
}

PrintOutcome HeadlessToolkit::Print(Printable& printable, PrintInfo& info, const PrintJob& job) {
    HeadlessPrintRequest request;
    request.job = job;
    PrintDialogChoice& choice = request.choice;
    choice.minPage = info.minPage;
    choice.maxPage = info.maxPage;
    choice.fromPage = info.fromPage;
    choice.toPage = info.LastPage();
    // With no printer installed, the dialog's choice starts on Print to File.
    choice.printToFile = !m_printer;
    choice.fileName = job.fileName;
    if (job.prompt) {
        // With no script left, the prompted dialog keeps its defaults and prints the offered
        // range.
        if (!m_printScripts.empty()) {
            PrintDialogScript script = std::move(m_printScripts.front());
            m_printScripts.pop_front();
            script(choice);
        }
        if (choice.cancel) request.outcome.status = PrintOutcome::Status::Cancelled;
    } else if (!m_printer) {
        request.outcome = PrintOutcome::Failed(kNoDefaultPrinter);
    }
    // Pages print only when the outcome was neither cancelled nor failed above; the chosen range
    // goes back into info first.
    if (request.outcome.status == PrintOutcome::Status::Printed) {
        info.fromPage = choice.fromPage;
        info.toPage = choice.toPage;
        // An empty path sends the job to the default printer rather than a file.
        const std::string path = choice.printToFile ? choice.fileName : std::string();
        // The wrapper dies after PrintToSurface, but its recording stays in m_keptJobs.
        std::unique_ptr<PrintSurface> surface = CreatePrintSurface(path);
        request.outcome = PrintToSurface(printable, info, surface.get(), path);
    }
    // Every request is recorded, cancelled and failed ones included.
    m_printRequests.push_back(request);
    return request.outcome;
}

std::vector<std::unique_ptr<RecordingDC>> PreviewDriver::Paint() {
    std::vector<std::unique_ptr<RecordingDC>> pages;
    const PageGeometry& page = m_preview.Page();
    for (int i = 0; i < m_preview.PagesShown(); ++i) {
        // Each page gets a recording of the printable area at the printer's resolution, and
        // ApplyTo sets up the page before the preview draws on it.
        auto dc = std::make_unique<RecordingDC>(page.dpi, true, page.printableSize);
        page.ApplyTo(*dc);
        // Pages are numbered from the preview's first page shown.
        m_preview.DrawPage(m_preview.FirstPage() + i, *dc);
        pages.push_back(std::move(dc));
    }
    return pages;
}

PrintPreview::Result HeadlessToolkit::RunPrintPreview(Printable& printable, const PrintInfo& info) {
    // Counted before the script runs, so a preview the script ends still counts.
    ++m_previewsShown;
    PrintPreview preview(printable, info, PrinterPage());
    PreviewDriver driver(preview);
    // With no script, the driver's result stays Closed.
    if (!m_previewScripts.empty()) {
        PreviewScript script = std::move(m_previewScripts.front());
        m_previewScripts.pop_front();
        script(driver);
    }
    return driver.Result();
}

std::unique_ptr<DC> HeadlessToolkit::CreateScreenMeasureDC() {
    return std::make_unique<RecordingDC>(kScreenDpi, false, Size{1280, 1024});
}

HeadlessMessageBox HeadlessToolkit::LayOutMessageBox(const HeadlessHost::Message& message) const {
    using Spacing = MessageSpacing;
    RecordingDC dc(kScreenDpi, false, Size{1280, 1024});
    dc.SelectFont(kMessageFont);
    const auto widthOf = [&dc](const std::string& s) { return dc.GetTextExtent(s).cx; };
    const auto widest = [&widthOf](const std::vector<std::string>& lines) {
        int width = 0;
        for (const std::string& line : lines) width = std::max(width, widthOf(line));
        return width;
    };
    const int lineHeight = kMessageLineHeight;
    HeadlessMessageBox box;
    // The text wraps at kWrapWidth, measured in the message font on the recording above.
    box.blocks = MessageBlocksOf(message.text, Spacing::kWrapWidth, widthOf);
    for (std::size_t b = 0; b < box.blocks.size(); ++b) {
        const MessageBlock& block = box.blocks[b];
        Size size;
        if (block.kind == MessageBlock::Kind::Columns) {
            const int rows = static_cast<int>(block.labels.size());
            // Columns take the indent, the widest label, the gap and the widest value; three rows
            // stand 3 x 17 plus two row gaps high.
            size = {Spacing::kTableIndent + widest(block.labels) + Spacing::kColumnGap +
                        widest(block.values),
                    rows * lineHeight + (rows - 1) * Spacing::kRowGap};
        } else {
            size = {widest(block.lines), static_cast<int>(block.lines.size()) * lineHeight};
        }
        // The first block has no gap above it; a later one gets the paragraph gap after a blank
        // line, else the block gap.
        const int gap =
            b == 0 ? 0 : (block.afterBlankLine ? Spacing::kParagraphGap : Spacing::kBlockGap);
        // The text grows to its widest block, and its height adds each block with the gap before
        // it.
        box.text = {std::max(box.text.cx, size.cx), box.text.cy + gap + size.cy};
    }
    // The icon and the text side by side, each in its margins; the buttons below, in theirs.
    const int icon = message.icon == MsgIcon::None ? 0 : kMessageIcon + 2 * Spacing::kMargin;
    MessageBoxSizes sizes;
    sizes.buttons = Spacing::kMargin + kMessageButton + Spacing::kMargin;
    // The height is the title bar plus the taller of the icon's column and the text with its
    // margins, plus the button row.
    sizes.whole = {icon + box.text.cx + 2 * Spacing::kMargin,
                   kTitleBar + std::max(icon, box.text.cy + 2 * Spacing::kMargin) + sizes.buttons};
    sizes.text = box.text.cy;
    sizes.scrollBar = kMessageScrollBar;
    sizes.leastText = Spacing::kLeastTextLines * lineHeight;
    // Only a box with no owner that appears while a frame exists is placed over the main window;
    // any other gets an empty owner rectangle.
    const Rect owner = message.owner.empty() && m_frame ? m_frame->GetPlacement().normal : Rect{};
    box.place = PlaceMessageBox(sizes, owner, m_workArea);
    return box;
}

std::unique_ptr<DC> HeadlessToolkit::CreatePrinterMeasureDC() {
    // Without a printer there is nothing to measure, so the caller gets nullptr.
    if (!m_printer) return nullptr;
    auto dc = std::make_unique<RecordingDC>(m_printer->dpi, true, m_printer->printableSize);
    m_printer->ApplyTo(*dc);
    return dc;
}

}  // namespace platform::ui
