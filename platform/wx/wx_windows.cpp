// The main frame, the child windows and their views, and the splash pop-up on wxWidgets.
#include <wx/dnd.h>
#include <wx/gauge.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/ui/help.h"
#include "platform/ui/mdi_layout.h"
#include "platform/ui/status_panes.h"
#include "platform/ui/window_placement.h"
#include "platform/wx/wx_support.h"
#include "platform/wx/wx_toolkit.h"

namespace platform::wx {

using namespace platform::ui;

namespace {

// The frame line is inset on every side by CaptionRect and PaneArea.
constexpr int kFrameWidth = 1;      ///< child window frame line, pixels
constexpr int kCaptionHeight = 22;  ///< child window caption strip, pixels
constexpr int kCloseBox = 16;       ///< its close box, pixels square
constexpr int kSplitterBar = 6;     ///< splitter bar between panes, pixels
// Both the client area's background and the empty room of a child's pane area.
const wxColour kWorkspace(171, 171, 171);
const wxColour kActiveCaption(0, 84, 147);
const wxColour kInactiveCaption(128, 128, 128);
const wxColour kChildFrame(64, 64, 64);

// Splash windows alive now: PopupPeerImpl adds each one when made and removes it in Destroy, and
// RaisePopups raises them.
std::vector<wxWindow*> g_splashes;

// ---- Views ----------------------------------------------------------------------------------

class ViewWindow : public wxWindow {
  public:
    // wxWANTS_CHARS makes Tab and the arrows arrive as key events instead of moving the focus, so
    // the key handler below can decide what they do.
    ViewWindow(wxWindow* parent, ViewHandler& handler, std::function<void()> onActivate)
        : wxWindow(
              parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
              wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE),
          m_handler(handler),
          m_onActivate(std::move(onActivate)) {
        // The paint handler covers the whole area itself, so the toolkit erases no background
        // first.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            PaintWindow(this, [this](DC& dc) {
                const Size s = dc.DeviceSize();
                // The view's handler draws over white, not over what was there before.
                dc.FillSolidRect({0, 0, s.cx, s.cy}, kWhite);
                m_handler.Paint(dc);
            });
        });
        Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
            // The handler learns the new size before the refresh, so the next paint uses it; Skip
            // lets the default size processing run too.
            m_handler.OnSize({e.GetSize().x, e.GetSize().y});
            Refresh();
            e.Skip();
        });
        Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
            const int key = ToKeyCode(e);
            const unsigned modifiers = ToModifiers(e);
            // The repeat count is always 1; a key the handler takes goes no further.
            if (m_handler.OnKeyDown(key, 1, modifiers)) return;
            // The keys the toolkit would move the focus with stay in the view; the others go on
            // to the accelerators (Ctrl+Tab among them).
            if (!(modifiers & kModCtrl) && IsFocusKey(key)) return;
            e.Skip();
        });
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
            // In the context help mode the click asks for the view's page, and does no more.
            if (ContextHelp::Active()) {
                m_handler.OnLButtonDown({e.GetX(), e.GetY()});
                return;
            }
            // Activating the child focuses its first pane: the pane clicked takes it after.
            if (m_onActivate) m_onActivate();
            SetFocus();
            m_handler.OnLButtonDown({e.GetX(), e.GetY()});
            e.Skip();
        });
        Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) {
            // Whole wheel notches only, e.g. rotation -240 with delta 120 gives -2, times 3 lines
            // per action gives -6. A half notch (60 of 120) gives 0. max(1, …) keeps a zero delta
            // from dividing by zero.
            const int lines = e.GetWheelRotation() / std::max(1, e.GetWheelDelta());
            m_handler.OnMouseWheel(lines * e.GetLinesPerAction());
        });
        // Makes one handler per scroll code; both thumb tracking and the thumb's release are
        // passed on as ThumbTrack with the event's position.
        auto scroll = [this](ScrollCode code) {
            return [this, code](wxScrollWinEvent& e) {
                m_handler.OnScroll(e.GetOrientation() == wxVERTICAL, code, e.GetPosition());
            };
        };
        Bind(wxEVT_SCROLLWIN_LINEUP, scroll(ScrollCode::LineUp));
        Bind(wxEVT_SCROLLWIN_LINEDOWN, scroll(ScrollCode::LineDown));
        Bind(wxEVT_SCROLLWIN_PAGEUP, scroll(ScrollCode::PageUp));
        Bind(wxEVT_SCROLLWIN_PAGEDOWN, scroll(ScrollCode::PageDown));
        Bind(wxEVT_SCROLLWIN_TOP, scroll(ScrollCode::Top));
        Bind(wxEVT_SCROLLWIN_BOTTOM, scroll(ScrollCode::Bottom));
        Bind(wxEVT_SCROLLWIN_THUMBTRACK, scroll(ScrollCode::ThumbTrack));
        Bind(wxEVT_SCROLLWIN_THUMBRELEASE, scroll(ScrollCode::ThumbTrack));
    }

  private:
    // The keys the toolkit would otherwise use to move the focus between windows.
    static bool IsFocusKey(int key) {
        switch (key) {
            case kKeyTab:
            case kKeyLeft:
            case kKeyRight:
            case kKeyUp:
            case kKeyDown:
            case kKeyHome:
            case kKeyEnd:
            case kKeyPageUp:
            case kKeyPageDown:
                return true;
            default:
                return false;
        }
    }

    ViewHandler& m_handler;
    std::function<void()> m_onActivate;
};

// Holds the window through a weak reference: once the toolkit has destroyed it (with its parent,
// say), every call here does nothing.
class ViewPeerImpl : public ViewPeer {
  public:
    explicit ViewPeerImpl(ViewWindow* window) : m_window(window) {}
    ~ViewPeerImpl() override {
        // Destroys the window only if it is still alive.
        if (m_window) m_window->Destroy();
    }
    void Invalidate() override {
        if (m_window) m_window->Refresh();
    }
    void Update() override {
        if (m_window) m_window->Update();
    }
    Size ClientSize() const override {
        if (!m_window) return {};
        const wxSize s = m_window->GetClientSize();
        return {s.x, s.y};
    }
    // The third argument is not used. A bar shows only when the content is larger than the client
    // area, e.g. total 1000, client 400, position 300 gives a 400-wide thumb at 300 of 1000. A
    // range of 0 takes the bar away.
    void SetScrollBars(Size total, Point position, Size) override {
        if (!m_window) return;
        const Size client = ClientSize();
        auto set = [&](int orient, int totalSize, int pos, int clientSize) {
            if (totalSize > clientSize) {
                m_window->SetScrollbar(orient, pos, clientSize, totalSize);
            } else {
                m_window->SetScrollbar(orient, 0, 0, 0);
            }
        };
        set(wxHORIZONTAL, total.cx, position.x, client.cx);
        set(wxVERTICAL, total.cy, position.y, client.cy);
    }
    void SetFocus() override {
        if (m_window) m_window->SetFocus();
    }
    wxWindow* Window() const { return m_window; }

  private:
    wxWeakRef<ViewWindow> m_window;
};

// ---- Child windows and the client area ------------------------------------------------------

class MdiClient;

/// A child window: a frame line round its edge, a caption strip with the title and a close box,
/// and the view panes. The window draws its frame itself, inside its own area, so a window in
/// front covers the windows behind it whole and nothing of theirs shows over it.
class ChildWindow : public wxWindow {
  public:
    ChildWindow(MdiClient* client, ChildHandler& handler, const std::string& title);

    ChildHandler& Handler() { return m_handler; }
    void SetTitleText(const std::string& title) {
        m_title = title;
        Refresh();
    }
    const std::string& TitleText() const { return m_title; }
    // Relayout reads both: normalRect is the child's place when nothing is maximised, by default
    // 400 by 300 at the origin.
    bool maximized = false;
    Rect normalRect{0, 0, 400, 300};

    // Every peer passed must be a ViewPeerImpl, since it is cast without a check.
    void LayoutPanes(int rows, int columns, const std::vector<ViewPeer*>& panes) {
        m_rows = rows;
        m_columns = columns;
        m_panes.clear();
        for (ViewPeer* p : panes) m_panes.push_back(static_cast<ViewPeerImpl*>(p)->Window());
        PlacePanes();
    }
    void PlacePanes() {
        const Rect inside = PaneArea();
        const Size area{inside.Width(), inside.Height()};
        // The splits start in the middle, e.g. a pane area 406 by 300 splits at 200 and 147,
        // leaving the 6-pixel bar between.
        const std::vector<Rect> rects = SplitterLayout(
            area, m_rows, m_columns, {(area.cx - kSplitterBar) / 2, (area.cy - kSplitterBar) / 2},
            kSplitterBar);
        for (size_t i = 0; i < m_panes.size(); ++i) {
            // A pane whose window has been destroyed is skipped.
            if (!m_panes[i]) continue;
            if (i < rects.size()) {
                const Rect& r = rects[i];
                m_panes[i]->SetSize(inside.left + r.left, inside.top + r.top, r.Width(),
                                    r.Height());
                m_panes[i]->Show();
            } else {
                // Panes beyond the rectangles the layout gives (more panes than rows times
                // columns) are hidden.
                m_panes[i]->Hide();
            }
        }
    }
    void Activate();
    bool IsActive() const;

  private:
    // A 400-wide child gives {1, 1, 399, 23}; the max keeps right at or past left in a window
    // narrower than its frame.
    Rect CaptionRect() const {
        const wxSize s = GetClientSize();
        return {kFrameWidth, kFrameWidth, std::max(kFrameWidth, s.x - kFrameWidth),
                kFrameWidth + kCaptionHeight};
    }
    // The room under the caption down to the bottom frame line, never of negative height.
    Rect PaneArea() const {
        const wxSize s = GetClientSize();
        const Rect caption = CaptionRect();
        return {caption.left, caption.bottom, caption.right,
                std::max(caption.bottom, s.y - kFrameWidth)};
    }
    // Centred in the caption with 4 pixels to its right, e.g. for a 400-wide child {379, 4, 395,
    // 20}.
    Rect CloseBoxRect() const {
        const Rect caption = CaptionRect();
        const int top = caption.top + (kCaptionHeight - kCloseBox) / 2;
        return {caption.right - kCloseBox - 4, top, caption.right - 4, top + kCloseBox};
    }

    // The parent window, which outlives its children.
    MdiClient* m_client;
    ChildHandler& m_handler;
    std::string m_title;
    int m_rows = 1;
    int m_columns = 1;
    // Weak references, so a pane destroyed since the last LayoutPanes is passed over.
    std::vector<wxWeakRef<wxWindow>> m_panes;
};

/// The main window's client area holding the child windows.
class MdiClient : public wxWindow {
  public:
    explicit MdiClient(wxWindow* parent)
        : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE) {
        SetBackgroundColour(kWorkspace);
        // A hidden zero-size child that PutOnTop moves a child through to restack it.
        m_shelf = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(0, 0));
        m_shelf->Hide();
        // The timer only runs PutOnTopWhenReleased; PutOnTopLater starts it.
        m_restack.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { PutOnTopWhenReleased(); });
        Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
            Relayout();
            e.Skip();
        });
        // The empty workspace has no page of its own: a click on it in the context help mode
        // opens the guide's contents.
        Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent& e) {
            // An empty page asks for the contents; outside the context help mode the click goes
            // on.
            if (!ContextHelp::TakeClick({})) e.Skip();
        });
    }

    void Add(ChildWindow* child) {
        // The new child becomes active without OnActivate or restacking; the caller must Relayout
        // next, as CreateChild does.
        m_children.push_back(child);
        m_active = child;
    }
    // If the active child goes, the last one left in the list becomes active and is raised later.
    // OnActivate is then called on whichever child is active, even when it did not change.
    void Remove(ChildWindow* child) {
        m_children.erase(std::remove(m_children.begin(), m_children.end(), child),
                         m_children.end());
        if (m_active == child) {
            m_active = m_children.empty() ? nullptr : m_children.back();
            if (m_active) PutOnTopLater(m_active);
        }
        if (m_active) m_active->Handler().OnActivate();
        Relayout();
    }
    void Activate(ChildWindow* child) {
        // Re-activating the active child does nothing: no OnActivate and no restack.
        if (m_active == child) return;
        m_active = child;
        // Every child repaints, since the caption colour of both the old and the new active child
        // changes.
        for (ChildWindow* c : m_children) c->Refresh();
        // With a maximised child only the active one shows, so which one fills the area changes
        // with the activation.
        Relayout();
        PutOnTopLater(child);
        child->Handler().OnActivate();
    }
    ChildWindow* Active() const { return m_active; }

    void Arrange(ChildArrangement how) {
        const wxSize s = GetClientSize();
        const Size client{s.x, s.y};
        // Every arrangement clears the children's maximised flags and gives each a new normal
        // place.
        const int count = static_cast<int>(m_children.size());
        std::vector<Rect> rects;
        std::vector<ChildWindow*> order = m_children;
        if (how == ChildArrangement::Cascade) {
            // Back to front, the active window in front: each window's frame and caption lie
            // over the windows behind it.
            rects = CascadeLayout(client, count);
            // Moves the active child to the end, keeping the others' order, e.g. A, B, C with B
            // active becomes A, C, B; B takes the last, frontmost cascade place.
            std::stable_partition(order.begin(), order.end(),
                                  [this](ChildWindow* c) { return c != m_active; });
        } else if (how == ChildArrangement::TileHorizontal ||
                   how == ChildArrangement::TileVertical) {
            rects = TileLayout(client, count, how == ChildArrangement::TileHorizontal);
        } else {
            return;  // no child window is ever minimised to an icon here
        }
        for (size_t i = 0; i < order.size(); ++i) {
            order[i]->maximized = false;
            // The layouts give one rectangle per child, indexed in the order above.
            order[i]->normalRect = rects[i];
        }
        Relayout();
        if (how == ChildArrangement::Cascade) {
            // Each child raised goes over those before it, so the active one ends on top.
            for (ChildWindow* c : order) PutOnTop(c);
        }
    }

    // When any child is maximised, the active child fills the client area and all others are
    // hidden, whichever child carries the flag. Panes are placed again in every child, the hidden
    // ones too.
    void Relayout() {
        const wxSize s = GetClientSize();
        const bool anyMaximized = std::any_of(m_children.begin(), m_children.end(),
                                              [](ChildWindow* c) { return c->maximized; });
        for (ChildWindow* c : m_children) {
            if (anyMaximized) {
                if (c == m_active) {
                    c->SetSize(0, 0, s.x, s.y);
                    c->Show();
                } else {
                    c->Hide();
                }
            } else {
                const Rect& r = c->normalRect;
                c->SetSize(r.left, r.top, r.Width(), r.Height());
                c->Show();
            }
            c->PlacePanes();
        }
    }

  private:
    /// Puts `child` over its siblings. The toolkit paints sibling windows in the order they
    /// were added, whatever they are raised to, so the child is taken out and put back last.
    void PutOnTop(ChildWindow* child) {
        const wxWindowList& siblings = GetChildren();
        // A child already last in the sibling list is already drawn on top.
        if (!siblings.empty() && siblings.GetLast()->GetData() == child) return;
        // The focus waits in the client area while the child is out: keys must not reach a
        // window the toolkit has not set up again yet.
        wxWindow* focus = wxWindow::FindFocus();
        const bool focusInside = focus && (focus == child || child->IsDescendant(focus));
        if (focusInside) SetFocus();
        // Taking the child out and putting it back puts it last in the sibling list, so it paints
        // over the others.
        child->Reparent(m_shelf);
        child->Reparent(this);
        if (focusInside) {
            // A weak reference, since the focused window may be destroyed before the deferred call
            // runs; CallAfter waits until the current event is over.
            wxWeakRef<wxWindow> ref(focus);
            CallAfter([ref] {
                if (ref) ref->SetFocus();
            });
        }
    }
    /// PutOnTop once the event being handled is over and no mouse button is held: a click on
    /// the child itself must find its window in place when the button is released.
    void PutOnTopLater(ChildWindow* child) {
        // Only one child waits at a time: a later request replaces an earlier one. A 1 ms one-shot
        // runs after the current event.
        m_pendingTop = child;
        m_restack.StartOnce(1);
    }
    void PutOnTopWhenReleased() {
        // A child destroyed while it waited leaves the weak reference null, and nothing happens.
        if (!m_pendingTop) return;
        // While a button is held, the timer checks again every 50 ms.
        if (wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY)) {
            m_restack.StartOnce(kRestackPollMs);
            return;
        }
        ChildWindow* child = m_pendingTop.get();
        m_pendingTop = nullptr;
        PutOnTop(child);
    }

    static constexpr int kRestackPollMs = 50;
    // In the order added; Remove picks the last one left as the new active child.
    std::vector<ChildWindow*> m_children;
    ChildWindow* m_active = nullptr;
    wxWindow* m_shelf = nullptr;  ///< hidden; children pass through it to be restacked
    wxTimer m_restack;
    wxWeakRef<ChildWindow> m_pendingTop;
};

ChildWindow::ChildWindow(MdiClient* client, ChildHandler& handler, const std::string& title)
    : wxWindow(client, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_client(client),
      m_handler(handler),
      m_title(title) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        PaintWindow(this, [this](DC& dc) {
            const Size s = dc.DeviceSize();
            auto rgb = [](const wxColour& c) { return Rgb(c.Red(), c.Green(), c.Blue()); };
            // The whole area gets the frame colour first; the caption and pane area drawn over it
            // leave a one-pixel frame line round the edge.
            dc.FillSolidRect({0, 0, s.cx, s.cy}, rgb(kChildFrame));
            const Rect caption = CaptionRect();
            dc.FillSolidRect(caption, rgb(IsActive() ? kActiveCaption : kInactiveCaption));
            dc.FillSolidRect(PaneArea(), rgb(kWorkspace));
            dc.SetBkMode(BkMode::Transparent);
            dc.SetTextColour(kWhite);
            dc.SelectFont({"Arial", -12, kFontWeightBold});
            // The title stops 6 pixels before the close box so the two never overlap.
            Rect text{caption.left + 6, caption.top, CloseBoxRect().left - 6, caption.bottom};
            dc.DrawText(m_title, text, kDtLeft | kDtVCenter | kDtSingleLine);
            const Rect box = CloseBoxRect();
            // Draws the close box's cross as two 2-pixel white diagonals, 4 pixels in from the
            // box's corners.
            dc.SelectPen({PenStyle::Solid, 2, kWhite});
            dc.MoveTo({box.left + 4, box.top + 4});
            dc.LineTo({box.right - 4, box.bottom - 4});
            dc.MoveTo({box.right - 4, box.top + 4});
            dc.LineTo({box.left + 4, box.bottom - 4});
        });
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        // A new size places the panes again and repaints the frame and caption.
        PlacePanes();
        Refresh();
        e.Skip();
    });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
        if (ContextHelp::TakeClick({})) return;  // the window's frame: the guide's contents
        // A click anywhere outside the panes activates the child, the close box too.
        Activate();
        if (CloseBoxRect().Contains({e.GetX(), e.GetY()})) {
            // Closing waits until the click has been handled, since OnClose may end in this window
            // being destroyed.
            CallAfter([this] { m_handler.OnClose(); });
        }
    });
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
        // A double click on the caption, outside the close box, toggles maximised; the first click
        // of it has already activated the child.
        if (CaptionRect().Contains({e.GetX(), e.GetY()}) &&
            !CloseBoxRect().Contains({e.GetX(), e.GetY()})) {
            maximized = !maximized;
            m_client->Relayout();
        }
    });
}

void ChildWindow::Activate() {
    m_client->Activate(this);
}

bool ChildWindow::IsActive() const {
    return m_client->Active() == this;
}

class ChildPeerImpl : public ChildPeer {
  public:
    ChildPeerImpl(MdiClient* client, ChildWindow* window) : m_client(client), m_window(window) {}
    // The child leaves the client's list before it is destroyed, so the list never holds a dead
    // window.
    ~ChildPeerImpl() override {
        if (m_window) {
            if (m_client) m_client->Remove(m_window.get());
            m_window->Destroy();
        }
    }
    void SetTitle(const std::string& title) override {
        if (m_window) m_window->SetTitleText(title);
    }
    std::string GetTitle() const override { return m_window ? m_window->TitleText() : ""; }
    std::unique_ptr<ViewPeer> CreateView(ViewHandler& handler) override {
        if (!m_window) return nullptr;
        ChildWindow* child = m_window.get();
        // The view's window is a child of the child window, and a click in it activates that
        // child.
        return std::make_unique<ViewPeerImpl>(
            new ViewWindow(child, handler, [child] { child->Activate(); }));
    }
    void LayoutPanes(int rows, int columns, const std::vector<ViewPeer*>& panes) override {
        if (m_window) m_window->LayoutPanes(rows, columns, panes);
    }
    // The flag is set first. Activate returns early when the child is already active, so Relayout
    // is called explicitly to apply it.
    void ActivateMaximized() override {
        if (!m_window || !m_client) return;
        m_window->maximized = true;
        m_client->Activate(m_window.get());
        m_client->Relayout();
    }
    void Activate() override {
        if (m_window && m_client) m_client->Activate(m_window.get());
    }
    bool IsMaximized() const override { return m_window && m_window->maximized; }

  private:
    wxWeakRef<MdiClient> m_client;
    wxWeakRef<ChildWindow> m_window;
};

// ---- The main frame -------------------------------------------------------------------------

class MainFrame : public wxFrame {
  public:
    // FirstRect is worked out twice, once for the position and once for the size.
    MainFrame(WxToolkit& toolkit, FrameHandler& handler, const FrameSpec& spec)
        : wxFrame(nullptr, wxID_ANY, ToWx(spec.title), FirstRect(toolkit).GetPosition(),
                  FirstRect(toolkit).GetSize()),
          m_handler(handler),
          m_spec(spec) {
        if (!spec.icon.IsNull()) {
            wxIcon icon;
            icon.CopyFromBitmap(ToWxBitmap(spec.icon));
            SetIcon(icon);
            // The toolkit keeps the icon for the dialogs that show it.
            toolkit.SetIcon(spec.icon);
        }
        // promptIds and menuPrompts are parallel lists; menuPrompts must be at least as long.
        for (size_t i = 0; i < spec.promptIds.size(); ++i) {
            m_prompts[spec.promptIds[i]] = spec.menuPrompts[i];
        }
        // The prompts are filled above before the bars and menus are built, since both read
        // m_prompts.
        m_client = new MdiClient(this);
        CreateBars();
        SetMenuModel(spec.menu);

        Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
            // CommandOf gives 0 for an id the frame never gave out. Such events, and those of
            // commands it does not handle, go on to other handlers.
            const int command = CommandOf(e.GetId());
            if (command && m_commandIds.count(command)) {
                m_handler.OnFrameCommand(command);
            } else {
                e.Skip();
            }
        });
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
            const int command = CommandOf(e.GetId());
            if (!command || !m_commandIds.count(command)) {
                e.Skip();
                return;
            }
            // The handler fills the enabled and checked states; the check mark is set only on
            // items made checkable.
            CmdUI ui;
            ui.id = command;
            m_handler.OnFrameUpdateCmdUI(ui);
            e.Enable(ui.enabled);
            if (m_checkable.count(command)) e.Check(ui.checked);
        });
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
            // A close that can be vetoed is refused here and left to the handler; one that cannot
            // is carried out at once.
            if (e.CanVeto()) {
                e.Veto();
                m_handler.OnFrameClose();
            } else {
                Destroy();
            }
        });
        // Escape ends the context help mode without asking for a page.
        Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& e) {
            if (e.GetKeyCode() == WXK_ESCAPE && ContextHelp::Active()) {
                ContextHelp::Leave();
                return;
            }
            e.Skip();
        });
        Bind(wxEVT_DROP_FILES, [this](wxDropFilesEvent& e) {
            std::vector<std::string> paths;
            for (int i = 0; i < e.GetNumberOfFiles(); ++i) {
                // The paths are passed on as UTF-8, not converted to Windows-1252.
                paths.emplace_back(e.GetFiles()[i].utf8_str());
            }
            m_handler.OnDropFiles(paths);
        });
        // The normal place is recorded only while the frame shows, neither maximised nor
        // minimised, so GetPlacement always gives the place to restore to.
        auto track = [this](wxEvent& e) {
            if (!IsMaximized() && !IsIconized() && IsShown()) {
                const wxRect r = GetRect();
                m_normal = {r.x, r.y, r.x + r.width, r.y + r.height};
            }
            e.Skip();
        };
        Bind(wxEVT_SIZE, track);
        Bind(wxEVT_MOVE, track);
        const wxRect r = GetRect();
        // Starts as the first place, before any size or move event comes.
        m_normal = {r.x, r.y, r.x + r.width, r.y + r.height};
    }

    /// The window's first place: kMainWindowSize in the middle of the work area, within it.
    static wxRect FirstRect(const WxToolkit& toolkit) {
        const Rect r = FirstWindowRect(toolkit.WorkArea());
        return {r.left, r.top, r.Width(), r.Height()};
    }

    void CreateBars() {
        m_toolBar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL | wxTB_NODIVIDER);
        m_toolBar->SetToolBitmapSize(wxSize(m_spec.toolBar.imageWidth, m_spec.toolBar.imageHeight));
        for (size_t i = 0; i < m_spec.toolBar.buttons.size(); ++i) {
            const int id = m_spec.toolBar.buttons[i];
            // An id of 0 stands for a separator.
            if (id == 0) {
                m_toolBar->AddSeparator();
                continue;
            }
            // Tips and images are indexed by button position, separators included; a missing one
            // gives an empty tip or a blank bitmap of the image size.
            const std::string tip = i < m_spec.toolTips.size() ? m_spec.toolTips[i] : "";
            wxBitmap bitmap =
                i < m_spec.toolImages.size() ? ToWxBitmap(m_spec.toolImages[i]) : wxBitmap();
            if (!bitmap.IsOk())
                bitmap = wxBitmap(m_spec.toolBar.imageWidth, m_spec.toolBar.imageHeight);
            m_toolBar->AddTool(WxId(id), ToWx(tip), bitmap, bitmap.ConvertToDisabled(),
                               wxITEM_NORMAL, ToWx(tip));
            m_commandIds.insert(id);
        }
        m_toolBar->Realize();
        // The long help (the status bar's prompt) is set after Realize, for the buttons whose
        // command has a prompt.
        for (int id : m_spec.toolBar.buttons) {
            if (id && m_prompts.count(id))
                m_toolBar->SetToolLongHelp(WxId(id), ToWx(m_prompts[id]));
        }

        // No size grip: the window manager's frame resizes the window, and a grip would take
        // the last pane's room.
        const int panes = static_cast<int>(m_spec.statusWidths.size());
        // At least one pane, even when the spec gives no widths.
        m_statusBar = CreateStatusBar(std::max(1, panes), wxSTB_DEFAULT_STYLE & ~wxSTB_SIZEGRIP);
        if (panes > 0) {
            m_statusBar->SetStatusWidths(panes, m_spec.statusWidths.data());
            std::vector<int> styles(static_cast<size_t>(panes), wxSB_SUNKEN);
            // The first pane, the message pane, is flat; the others are sunken.
            styles[0] = wxSB_FLAT;
            m_statusBar->SetStatusStyles(panes, styles.data());
        }
        // Menu and tool prompts show in the first pane.
        SetStatusBarPane(0);
        m_statusBar->SetStatusText(ToWx(m_spec.idleMessage), 0);
        m_statusWanted = m_spec.statusWidths;
        // A new bar size fits the panes again and moves the progress bar with them.
        m_statusBar->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
            FitStatusBar();
            PlaceProgress();
            e.Skip();
        });
    }

    /// A long task's progress: `line` in the first pane and a bar beside it (see
    /// ui::Toolkit::ShowTaskProgress); an empty line takes them away.
    void ShowTaskProgress(const std::string& line, double done) {
        if (!m_statusBar) return;
        if (line.empty()) {
            // Clearing when no task shows does nothing.
            if (!m_progress) return;
            m_progress->Destroy();
            m_progress = nullptr;
            m_taskLine.clear();
            // Puts back what the first pane showed before the task began.
            m_statusBar->SetStatusText(m_paneBeforeTask, 0);
            FitStatusBar();
            return;
        }
        if (!m_progress) {
            // The first pane's text is saved only when the bar first appears, not on each later
            // step.
            m_paneBeforeTask = m_statusBar->GetStatusText(0);
            m_progress = new wxGauge(m_statusBar, wxID_ANY, kProgressRange);
        }
        m_taskLine = line;
        FitStatusBar();
        PlaceProgress();
        // A negative fraction makes the bar pulse with no known end. Otherwise values over 1 count
        // as 1, e.g. 0.4567 gives lround(456.7) = 457 of 1000.
        if (done < 0.0) {
            m_progress->Pulse();
        } else {
            m_progress->SetValue(
                static_cast<int>(std::lround(std::min(done, 1.0) * kProgressRange)));
        }
    }

    /// The width in pixels a pane needs to show `text` whole.
    int StatusTextWidth(const std::string& text) const {
        if (!m_statusBar) return 0;
        // The bar draws a pane's text inside its borders, two pixels from each edge, and cuts
        // what does not fit; two pixels more each side keep the text off the edges.
        constexpr int kTextMargin = 2 + 2;
        // e.g. a 50-pixel text with a border of 2 needs 50 + 4 + 8 = 62 pixels.
        return m_statusBar->GetTextExtent(ToWx(text)).x + 2 * m_statusBar->GetBorderX() +
               2 * kTextMargin;
    }
    /// The panes' widths as the program wants them (-1 stretches), fitted to the bar.
    void SetStatusWanted(const std::vector<int>& widths) {
        m_statusWanted = widths;
        FitStatusBar();
    }
    /// Gives the panes their wanted widths, or in a window too narrow for them the widths that
    /// keep the texts they show whole (FitStatusPanes).
    void FitStatusBar() {
        if (!m_statusBar) return;
        const int panes = m_statusBar->GetFieldsCount();
        // Wanted widths that do not match the pane count change nothing.
        if (static_cast<int>(m_statusWanted.size()) != panes) return;
        std::vector<int> needed(static_cast<size_t>(panes));
        for (int i = 0; i < panes; ++i)
            needed[static_cast<size_t>(i)] = StatusTextWidth(FromWx(m_statusBar->GetStatusText(i)));
        // A long task's progress line keeps its room beside its bar.
        const int taskRoom = m_taskLine.empty() ? 0 : TaskProgressRoom(StatusTextWidth(m_taskLine));
        const std::vector<int> widths =
            FitStatusPanes(m_statusBar->GetClientSize().x, m_statusWanted, needed, taskRoom);
        // Unchanged widths are not set again, which also spares a repeat PlaceProgress.
        if (widths == m_statusFitted) return;
        m_statusFitted = widths;
        m_statusBar->SetStatusWidths(panes, widths.data());
        PlaceProgress();
    }
    /// A long task's line in the first pane and its bar beside it, in the middle of the pane's
    /// height, the line cut where the pane has no room for both (PlaceTaskProgress).
    void PlaceProgress() {
        wxRect field;
        // Nothing happens with no task bar, or when the bar gives no rectangle for the first pane.
        if (!m_progress || !m_statusBar->GetFieldRect(0, field)) return;
        // The width the pane was given holds its borders, as a text's width does
        // (StatusTextWidth); its field is the room inside them.
        int paneLeft = field.x;
        int paneWidth = field.width;
        // A pane given more than its field is widened by half the difference each side, e.g.
        // fitted 200, field 192 moves the left edge 4 pixels and makes it 200 wide.
        if (!m_statusFitted.empty() && m_statusFitted[0] > field.width) {
            paneLeft -= (m_statusFitted[0] - field.width) / 2;
            paneWidth = m_statusFitted[0];
        }
        const TaskProgressPlace place = PlaceTaskProgress(
            paneWidth, m_taskLine, [this](const std::string& text) { return StatusTextWidth(text); });
        const wxString line = ToWx(place.line);
        // The text is set only when it differs, so each progress step does not redraw the pane.
        if (m_statusBar->GetStatusText(0) != line) m_statusBar->SetStatusText(line, 0);
        m_progress->Show(place.barWidth > 0);
        // The gauge keeps its best height, but no more than the field's, and is centred in it.
        const int height = std::min(m_progress->GetBestSize().y, field.height);
        m_progress->SetSize(paneLeft + place.barLeft, field.y + (field.height - height) / 2,
                            std::max(place.barWidth, 1), height);
    }

    void SetMenuModel(const Menu& menu) {
        m_menu = menu;
        m_checkable.clear();
        auto* bar = new wxMenuBar();
        // Shortcut strings that the menu items show in their labels, gathered by BuildMenu.
        std::set<std::string> labelShortcuts;
        for (const MenuItem& popup : menu.items) {
            bar->Append(BuildMenu(popup.items, labelShortcuts), ToWx(popup.text));
        }
        wxMenuBar* old = GetMenuBar();
        SetMenuBar(bar);
        // The old bar is deleted only after the new one is in place.
        delete old;
        // Keys of the accelerator table that no menu item of this bar carries.
        std::vector<wxAcceleratorEntry> entries;
        for (const Accelerator& a : m_spec.accelerators.entries) {
            int flags = wxACCEL_NORMAL;
            if (a.modifiers & kModCtrl) flags |= wxACCEL_CTRL;
            if (a.modifiers & kModShift) flags |= wxACCEL_SHIFT;
            if (a.modifiers & kModAlt) flags |= wxACCEL_ALT;
            const int key = WxKey(a.key);
            wxAcceleratorEntry entry(flags, key, WxId(a.command));
            // A key some menu item already shows as its shortcut is left out of the table, since
            // the item itself already answers to it.
            if (labelShortcuts.count(std::string(entry.ToString().utf8_str()))) continue;
            entries.push_back(entry);
            m_commandIds.insert(a.command);
        }
        // The table holds only the accelerators no menu item carries.
        SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
    }

    const Menu& MenuModel() {
        // The model as shown: enabled states and check marks read back from the bar.
        wxMenuBar* bar = GetMenuBar();
        // Recurses through submenus, so items at any depth are read back.
        std::function<void(std::vector<MenuItem>&)> sync = [&](std::vector<MenuItem>& items) {
            for (MenuItem& item : items) {
                if (item.IsPopup()) {
                    sync(item.items);
                } else if (!item.separator && bar) {
                    if (wxMenuItem* w = bar->FindItem(WxId(item.id))) {
                        item.enabled = w->IsEnabled();
                        item.checked = w->IsCheckable() && w->IsChecked();
                    }
                }
            }
        };
        sync(m_menu.items);
        return m_menu;
    }

    void SetCheck(int id, bool checked) {
        if (wxMenuBar* bar = GetMenuBar()) {
            // The check is set only on an item the bar made checkable; the model is updated either
            // way.
            if (wxMenuItem* w = bar->FindItem(WxId(id)); w && w->IsCheckable()) w->Check(checked);
        }
        if (MenuItem* item = m_menu.Find(id)) item->checked = checked;
    }

    MdiClient* Client() const { return m_client; }
    wxToolBar* Tools() const { return m_toolBar; }
    wxStatusBar* Status() const { return m_statusBar; }
    Rect NormalRect() const { return m_normal; }
    void SetNormalRect(const Rect& r) { m_normal = r; }
    FrameHandler& Handler() { return m_handler; }

  private:
    // Only Backspace, Insert, Delete and the function keys are translated; any other code, e.g.
    // 'A', is passed through as it is.
    static int WxKey(int key) {
        switch (key) {
            case kKeyBack:
                return WXK_BACK;
            case kKeyInsert:
                return WXK_INSERT;
            case kKeyDelete:
                return WXK_DELETE;
            default:
                break;
        }
        // kKeyF1 to kKeyF1 + 23 map onto WXK_F1 to WXK_F24.
        if (key >= kKeyF1 && key < kKeyF1 + 24) return WXK_F1 + (key - kKeyF1);
        return key;
    }

    wxMenu* BuildMenu(const std::vector<MenuItem>& items, std::set<std::string>& shortcuts) {
        auto* menu = new wxMenu();
        for (const MenuItem& item : items) {
            if (item.separator) {
                menu->AppendSeparator();
            } else if (item.IsPopup()) {
                menu->AppendSubMenu(BuildMenu(item.items, shortcuts), ToWx(item.text));
            } else {
                const auto prompt = m_prompts.find(item.id);
                const wxString help = prompt == m_prompts.end() ? wxString() : ToWx(prompt->second);
                wxMenuItem* w = menu->Append(WxId(item.id), ToWx(item.text), help,
                                             item.checkable ? wxITEM_CHECK : wxITEM_NORMAL);
                if (item.checkable) {
                    m_checkable.insert(item.id);
                    w->Check(item.checked);
                }
                if (!item.enabled) w->Enable(false);
                m_commandIds.insert(item.id);
                // GetAccel hands back a new entry of its own, which is deleted once its string is
                // noted.
                if (wxAcceleratorEntry* accel = w->GetAccel()) {
                    shortcuts.insert(std::string(accel->ToString().utf8_str()));
                    delete accel;
                }
            }
        }
        return menu;
    }

    /// The toolkit's id of a command (the toolkit takes ids below 0x7FFF only).
    int WxId(int command) {
        auto it = m_toWx.find(command);
        if (it != m_toWx.end()) return it->second;
        // Ids are given out in turn from wxID_HIGHEST + 1 and never taken back, so a command keeps
        // the same id across menu rebuilds.
        const int id = wxID_HIGHEST + 1 + static_cast<int>(m_toWx.size());
        m_toWx[command] = id;
        m_fromWx[id] = command;
        return id;
    }
    int CommandOf(int wxId) const {
        auto it = m_fromWx.find(wxId);
        // 0 means the id was never given out by WxId.
        return it == m_fromWx.end() ? 0 : it->second;
    }

    FrameHandler& m_handler;
    FrameSpec m_spec;
    Menu m_menu;
    std::map<int, int> m_toWx;
    std::map<int, int> m_fromWx;
    std::map<int, std::string> m_prompts;
    // Commands this frame answers: menu and update events for any others are passed on.
    std::set<int> m_commandIds;
    std::set<int> m_checkable;
    MdiClient* m_client = nullptr;
    wxToolBar* m_toolBar = nullptr;
    wxStatusBar* m_statusBar = nullptr;
    /// The bar of a long task's progress while one shows and its steps, the task's line whole,
    /// and what the first pane showed before.
    wxGauge* m_progress = nullptr;
    static constexpr int kProgressRange = 1000;
    std::string m_taskLine;
    wxString m_paneBeforeTask;
    std::vector<int> m_statusWanted;  ///< the panes' widths as the program wants them
    std::vector<int> m_statusFitted;  ///< the widths the bar was given last
    Rect m_normal;
};

class FramePeerImpl : public FramePeer {
  public:
    // The new frame becomes the main window and this peer the main frame peer at once.
    explicit FramePeerImpl(MainFrame* frame) : m_frame(frame) {
        SetMainWindow(frame);
        SetMainFramePeer(this);
    }
    ~FramePeerImpl() override {
        // Each global is cleared only if it still names this peer or its frame.
        if (MainFramePeer() == this) SetMainFramePeer(nullptr);
        if (m_frame) {
            if (MainWindow() == m_frame.get()) SetMainWindow(nullptr);
            m_frame->Destroy();
        }
    }
    void SetTitle(const std::string& title) override {
        if (m_frame) m_frame->SetTitle(ToWx(title));
    }
    std::string GetTitle() const override { return m_frame ? FromWx(m_frame->GetTitle()) : ""; }
    void SetMenu(const Menu& menu) override {
        if (m_frame) m_frame->SetMenuModel(menu);
        // The copy answers GetMenu once the frame is gone.
        m_menu = menu;
    }
    const Menu& GetMenu() const override { return m_frame ? m_frame->MenuModel() : m_menu; }
    void SetMenuItemCheck(int id, bool checked) override {
        if (m_frame) m_frame->SetCheck(id, checked);
    }
    void ShowControlBar(ControlBar bar, bool show) override {
        if (!m_frame) return;
        wxWindow* w = bar == ControlBar::ToolBar ? static_cast<wxWindow*>(m_frame->Tools())
                                                 : static_cast<wxWindow*>(m_frame->Status());
        if (w) w->Show(show);
        // Makes the frame lay out its client area again around the bar shown or hidden.
        m_frame->SendSizeEvent();
    }
    bool IsControlBarVisible(ControlBar bar) const override {
        if (!m_frame) return false;
        wxWindow* w = bar == ControlBar::ToolBar ? static_cast<wxWindow*>(m_frame->Tools())
                                                 : static_cast<wxWindow*>(m_frame->Status());
        return w && w->IsShown();
    }
    void SetStatusText(int pane, const std::string& text) override {
        if (!m_frame || !m_frame->Status()) return;
        // A pane number out of range is ignored.
        if (pane < 0 || pane >= m_frame->Status()->GetFieldsCount()) return;
        m_frame->Status()->SetStatusText(ToWx(text), pane);
        // A window too narrow for every pane's widest text gives the new text its room.
        if (pane > 0) m_frame->FitStatusBar();
        // Repaints the bar now, so the text shows even during a long task.
        m_frame->Status()->Update();
    }
    std::string GetStatusText(int pane) const override {
        if (!m_frame || !m_frame->Status()) return "";
        if (pane < 0 || pane >= m_frame->Status()->GetFieldsCount()) return "";
        return FromWx(m_frame->Status()->GetStatusText(pane));
    }
    int StatusPaneWidth(const std::string& text) const override {
        return m_frame ? m_frame->StatusTextWidth(text) : 0;
    }
    void SetStatusWidths(const std::vector<int>& widths) override {
        if (!m_frame || !m_frame->Status()) return;
        if (static_cast<int>(widths.size()) != m_frame->Status()->GetFieldsCount()) return;
        m_frame->SetStatusWanted(widths);
    }
    WindowPlacement GetPlacement() const override {
        WindowPlacement p;
        if (!m_frame) return p;
        // Maximised is reported before minimised.
        p.showCommand = m_frame->IsMaximized()  ? kShowMaximized
                        : m_frame->IsIconized() ? kShowMinimized
                                                : kShowNormal;
        p.normal = m_frame->NormalRect();
        return p;
    }
    void SetPlacement(const WindowPlacement& p) override {
        if (!m_frame) return;
        const Rect& r = p.normal;
        // A place is applied only when both sides are over 100 pixels; e.g. one 80 wide leaves the
        // frame's size as it is.
        if (r.Width() > 100 && r.Height() > 100) {
            m_frame->SetSize(r.left, r.top, r.Width(), r.Height());
            m_frame->SetNormalRect(r);
        }
        // A window closed while minimised comes back as a normal one.
        m_maximize = p.showCommand == kShowMaximized;
        // A hidden frame keeps the flag for Show to apply.
        if (m_frame->IsShown()) m_frame->Maximize(m_maximize);
    }
    void Show(int showCommand) override {
        if (!m_frame) return;
        const bool show = showCommand != kShowHide;
        // The handler is told before the change, with the frame's visibility before it.
        m_frame->Handler().OnFrameShowWindow(show, m_frame->IsShown());
        m_frame->Show(show);
        if (show && (m_maximize || showCommand == kShowMaximized)) m_frame->Maximize(true);
        // Splash windows are raised again so the main window does not cover them.
        if (show) RaisePopups();
    }
    bool IsVisible() const override { return m_frame && m_frame->IsShown(); }
    void Invalidate() override {
        if (m_frame) m_frame->Refresh();
    }
    void Update() override {
        if (m_frame) m_frame->Update();
    }
    void DragAcceptFiles(bool accept) override {
        if (m_frame) m_frame->DragAcceptFiles(accept);
    }
    std::unique_ptr<ChildPeer> CreateChild(ChildHandler& handler,
                                           const std::string& title) override {
        if (!m_frame) return nullptr;
        MdiClient* client = m_frame->Client();
        auto* window = new ChildWindow(client, handler, title);
        client->Add(window);
        // Places the new child and its panes now, since Add only lists it.
        client->Relayout();
        return std::make_unique<ChildPeerImpl>(client, window);
    }
    void ArrangeChildren(ChildArrangement how) override {
        if (m_frame) m_frame->Client()->Arrange(how);
    }
    // After this every call does nothing. Unlike the destructor, it leaves the main frame peer
    // pointer as it is.
    void Destroy() override {
        if (!m_frame) return;
        if (MainWindow() == m_frame.get()) SetMainWindow(nullptr);
        m_frame->Destroy();
        m_frame = nullptr;
    }

  private:
    wxWeakRef<MainFrame> m_frame;
    Menu m_menu;
    bool m_maximize = false;
};

// ---- The splash pop-up ----------------------------------------------------------------------

class PopupWindow : public wxFrame {
  public:
    // A borderless, always-on-top window with no taskbar entry.
    PopupWindow(PopupHandler& handler, const wxRect& rect)
        : wxFrame(nullptr, wxID_ANY, wxEmptyString, rect.GetPosition(), rect.GetSize(),
                  wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxBORDER_NONE | wxFRAME_TOOL_WINDOW),
          m_handler(handler) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        // The arrow pointer is set explicitly for this window.
        SetCursor(wxCursor(wxCURSOR_ARROW));
        Bind(wxEVT_PAINT,
             [this](wxPaintEvent&) { PaintWindow(this, [this](DC& dc) { m_handler.Paint(dc); }); });
    }

  private:
    PopupHandler& m_handler;
};

class PopupPeerImpl : public PopupPeer {
  public:
    PopupPeerImpl(PopupHandler& handler, PopupWindow* window)
        : m_handler(handler), m_window(window) {
        g_splashes.push_back(window);
    }
    // Destroy returns early once the window is gone, so OnDestroyed is called at most once from
    // here, and only while the window still exists.
    ~PopupPeerImpl() override { Destroy(); }
    void Update() override {
        if (m_window) m_window->Update();
    }
    void Destroy() override {
        if (!m_window) return;
        wxWindow* w = m_window.get();
        // The window leaves the splash list before it is destroyed, so RaisePopups never reaches
        // it.
        g_splashes.erase(std::remove(g_splashes.begin(), g_splashes.end(), w), g_splashes.end());
        m_window->Destroy();
        m_window = nullptr;
        m_handler.OnDestroyed();
    }
    Rect WindowRect() const override {
        if (!m_window) return {};
        const wxRect r = m_window->GetScreenRect();
        return {r.x, r.y, r.x + r.width, r.y + r.height};
    }

  private:
    PopupHandler& m_handler;
    wxWeakRef<PopupWindow> m_window;
};

}  // namespace

// Nothing happens when there is no main window or it is not a MainFrame.
void ShowMainWindowProgress(const std::string& line, double done) {
    if (auto* frame = dynamic_cast<MainFrame*>(MainWindow())) frame->ShowTaskProgress(line, done);
}

void RaisePopups() {
    for (wxWindow* w : g_splashes) w->Raise();
}

std::unique_ptr<FramePeer> CreateFramePeer(WxToolkit& toolkit, FrameHandler& handler,
                                           const FrameSpec& spec) {
    auto* frame = new MainFrame(toolkit, handler, spec);
    // The frame becomes the application's top window.
    wxTheApp->SetTopWindow(frame);
    return std::make_unique<FramePeerImpl>(frame);
}

std::unique_ptr<PopupPeer> CreatePopupPeer(WxToolkit&, PopupHandler& handler, FramePeer* owner,
                                           Size size) {
    // The splash is centred on the owner's normal place when it has a non-empty one, otherwise on
    // the display's client area.
    wxRect area = wxGetClientDisplayRect();
    if (owner) {
        const Rect r = owner->GetPlacement().normal;
        if (r.Width() > 0 && r.Height() > 0) area = wxRect(r.left, r.top, r.Width(), r.Height());
    }
    // e.g. an area at 0,0 of 1920 by 1040 with a 400 by 300 splash puts it at 760, 370.
    const wxRect rect(area.x + (area.width - size.cx) / 2, area.y + (area.height - size.cy) / 2,
                      size.cx, size.cy);
    auto* window = new PopupWindow(handler, rect);
    window->Show();
    return std::make_unique<PopupPeerImpl>(handler, window);
}

}  // namespace platform::wx
