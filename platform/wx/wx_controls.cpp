// Control windows, their floating pop-ups and plain top-level tool windows on wxWidgets, and the
// desktop's look as the GTK theme gives it.
//
// A control window is a frame holding a drawing area and two native scroll bars that the
// control shows and hides itself, so its client area is always the window less the bars it
// asked for. A pop-up never takes the pointer from the control: while it "holds the capture"
// the control's own mouse messages are handed to it, and its own moves, presses and the pointer
// leaving it are reported as well.
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dnd.h>
#include <wx/popupwin.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw/render.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/control_window.h"
#include "platform/ui/menu.h"
#include "platform/wx/wx_support.h"
#include "platform/wx/wx_toolkit.h"

namespace platform::wx {

using namespace platform::ui;

namespace {

// Gathers the held mouse buttons and the Shift and Ctrl keys into the UI layer's key bits; Alt has
// no bit here. A wxMouseEvent is a wxMouseState, so this serves both mouse events and the live
// state read while dragging.
unsigned MouseKeysOf(const wxMouseState& m) {
    unsigned keys = 0;
    if (m.LeftIsDown()) keys |= kMouseLeft;
    if (m.RightIsDown()) keys |= kMouseRight;
    if (m.MiddleIsDown()) keys |= kMouseMiddle;
    if (m.ShiftDown()) keys |= kMouseShift;
    if (m.ControlDown()) keys |= kMouseCtrl;
    return keys;
}

// The bits combine. For example, Shift with Alt gives kModShift | kModAlt, and no key held gives
// kModNone.
unsigned ModifiersOf(const wxKeyboardState& k) {
    unsigned m = kModNone;
    if (k.ShiftDown()) m |= kModShift;
    if (k.ControlDown()) m |= kModCtrl;
    if (k.AltDown()) m |= kModAlt;
    return m;
}

/// The mouse action of a wxWidgets mouse event; false for events the UI layer has no name for.
bool ActionOf(const wxMouseEvent& e, MouseAction& action) {
    // Only the eight types in kMouseEvents have a name here. Any other type, such as a right
    // double click or a middle release, returns false and leaves `action` untouched.
    const wxEventType t = e.GetEventType();
    if (t == wxEVT_MOTION) {
        action = MouseAction::Move;
    } else if (t == wxEVT_LEFT_DOWN) {
        action = MouseAction::LeftDown;
    } else if (t == wxEVT_LEFT_UP) {
        action = MouseAction::LeftUp;
    } else if (t == wxEVT_LEFT_DCLICK) {
        action = MouseAction::LeftDoubleClick;
    } else if (t == wxEVT_RIGHT_DOWN) {
        action = MouseAction::RightDown;
    } else if (t == wxEVT_RIGHT_UP) {
        action = MouseAction::RightUp;
    } else if (t == wxEVT_MIDDLE_DOWN) {
        action = MouseAction::MiddleDown;
    } else if (t == wxEVT_LEAVE_WINDOW) {
        action = MouseAction::Leave;
    } else {
        return false;
    }
    return true;
}

// The drawing area of each control and each pop-up bind one handler to every type listed here.
// Each type has a name in ActionOf.
const wxEventTypeTag<wxMouseEvent> kMouseEvents[] = {
    wxEVT_MOTION,     wxEVT_LEFT_DOWN, wxEVT_LEFT_UP,     wxEVT_LEFT_DCLICK,
    wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,  wxEVT_MIDDLE_DOWN, wxEVT_LEAVE_WINDOW};

// ---- Edit fields over a control ---------------------------------------------------------------

/// The handler an edit field reports to, until the field's peer goes (the window may outlive
/// it by a moment: it is destroyed when the events of the moment are done).
struct EditLink {
    // ~EditPeerImpl sets this to null, and every handler bound to the field tests it before each
    // call. Events that reach the field after the peer is gone therefore call no handler.
    EditHandler* handler = nullptr;
};

/// A character of a key event in the program's 8-bit encoding; -1 when it has none.
int CharOf(const wxKeyEvent& e) {
    // Tab, Return, Escape and Backspace are mapped to the program's key codes before the Unicode
    // key is read. Their Unicode keys lie below space, and the test further down would drop them.
    switch (e.GetKeyCode()) {
        case WXK_TAB:
            return kKeyTab;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            return kKeyReturn;
        case WXK_ESCAPE:
            return kKeyEscape;
        case WXK_BACK:
            return kKeyBack;
        default:
            break;
    }
    // Control characters give -1. So does a character whose conversion is anything but a single
    // byte.
    const wxChar c = e.GetUnicodeKey();
    if (c == WXK_NONE || c < ' ') return -1;
    const std::string text = FromWx(wxString(c));
    return text.size() == 1 ? static_cast<unsigned char>(text[0]) : -1;
}

/// The font of `font` on the 96-dpi screen: a negative height is the em in pixels, a positive
/// one the cell height (taken as 1.15 em).
wxFont ToWxFont(const Font& font) {
    // For example, height -16 gives an em of 16 px, which is 12 points. Height 23 gives an em of
    // 23 / 1.15 = 20 px, which is 15 points. Height 0 falls back to an em of 12 px, which is 9
    // points.
    constexpr double kPointsPerPixel = 72.0 / 96.0;
    constexpr double kCellPerEm = 1.15;
    const double em = font.height < 0   ? -font.height
                      : font.height > 0 ? font.height / kCellPerEm
                                        : 12.0;
    wxFontInfo info(em * kPointsPerPixel);
    info.FaceName(ToWx(MapFontFace(font.face)));
    // Any weight from kFontWeightBold up is drawn bold; every lighter weight is normal.
    if (font.weight >= kFontWeightBold) info.Bold();
    if (font.italic) info.Italic();
    return wxFont(info);
}

// An edit field laid over a control's drawing area, either a native text entry or a combo box. Its
// events reach the EditHandler through the shared EditLink. The window is held weakly because wx
// may destroy it together with its parent.
class EditPeerImpl : public EditPeer {
  public:
    EditPeerImpl(wxWindow* parent, EditHandler& handler, const Rect& r, const EditSpec& spec)
        : m_link(std::make_shared<EditLink>(EditLink{&handler})), m_dropDown(spec.dropDown) {
        const wxPoint pos(r.left, r.top);
        if (spec.dropDown) {
            wxArrayString choices;
            for (const std::string& c : spec.choices) choices.Add(ToWx(c));
            // Height -1 lets the toolkit choose the combo box's height. With chooseOnly the combo
            // box is read-only, so only the listed choices can be picked.
            auto* combo = new wxComboBox(
                parent, wxID_ANY, wxString(), pos, wxSize(r.Width(), -1), choices,
                (spec.chooseOnly ? wxCB_READONLY : wxCB_DROPDOWN) | wxTE_PROCESS_ENTER);
            m_window = combo;
        } else {
            // wxTE_PROCESS_ENTER and wxTE_PROCESS_TAB keep Return and Tab with the field rather
            // than leaving them to the surrounding window.
            long style = wxBORDER_SIMPLE | wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB;
            if (spec.align & kDtRight) style |= wxTE_RIGHT;
            if (spec.align & kDtCenter) style |= wxTE_CENTRE;
            m_window = new wxTextCtrl(parent, wxID_ANY, wxString(), pos,
                                      wxSize(r.Width(), r.Height()), style);
        }
        if (spec.font) m_window->SetFont(ToWxFont(*spec.font));
        // Each bound handler captures its own copy of the link. The link therefore lives as long
        // as the window's handlers, even after the peer is gone.
        std::shared_ptr<EditLink> link = m_link;
        m_window->Bind(wxEVT_KEY_DOWN, [link](wxKeyEvent& e) {
            // When OnKeyDown returns true the key is consumed: the event is not skipped, so the
            // entry never sees it.
            if (link->handler && link->handler->OnKeyDown(ToKeyCode(e), ToModifiers(e))) return;
            // GTK's entry takes Return, Tab and Escape for itself (activation, focus moves)
            // and makes no character of them: they reach the handler as characters here.
            const int key = e.GetKeyCode();
            // Only the four ending keys, pressed without Alt or Ctrl, are offered to OnChar here.
            // Every other key is skipped on to the entry and to the wxEVT_CHAR handler below.
            const bool ends =
                key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_TAB || key == WXK_ESCAPE;
            if (ends && !e.AltDown() && !e.ControlDown() && link->handler &&
                link->handler->OnChar(CharOf(e), ToModifiers(e))) {
                return;
            }
            e.Skip();
        });
        m_window->Bind(wxEVT_KEY_UP, [link](wxKeyEvent& e) {
            if (link->handler && link->handler->OnKeyUp(ToKeyCode(e), ToModifiers(e))) return;
            e.Skip();
        });
        m_window->Bind(wxEVT_CHAR, [link](wxKeyEvent& e) {
            // Two kinds of key are skipped on to the entry, which inserts them: keys that CharOf
            // gives no character for (-1), and keys the handler declines.
            const int c = CharOf(e);
            if (c >= 0 && link->handler && link->handler->OnChar(c, ToModifiers(e))) return;
            e.Skip();
        });
        m_window->Bind(wxEVT_TEXT, [link](wxCommandEvent& e) {
            // This fires for the user's typing. SetText and SetListIndex use ChangeValue, which
            // sends no text event, so setting a value from code calls no OnChange.
            if (link->handler) link->handler->OnChange();
            e.Skip();
        });
        m_window->Bind(wxEVT_KILL_FOCUS, [link](wxFocusEvent& e) {
            // The event is skipped before OnKillFocus runs, because the handler may destroy this
            // peer. The window itself only goes later, through ScheduleForDestruction.
            e.Skip();
            if (link->handler) link->handler->OnKillFocus();
        });
    }
    ~EditPeerImpl() override {
        // The link is cleared first, so that no event from the window's remaining moment reaches
        // the handler.
        m_link->handler = nullptr;
        if (m_window) {
            // The window is hidden at once and destroyed once the pending events are handled. The
            // weak reference is already null if wx destroyed the window with its parent.
            m_window->Hide();
            wxTheApp->ScheduleForDestruction(m_window.get());
        }
    }
    void SetText(const std::string& text) override {
        if (wxTextEntry* e = Entry()) {
            e->ChangeValue(ToWx(text));
            e->SetInsertionPointEnd();
        }
    }
    std::string GetText() const override {
        const wxTextEntry* e = Entry();
        return e ? FromWx(e->GetValue()) : std::string();
    }
    // A negative bound means the end of the text. For example, (0, -1) selects everything, and
    // (-1, -1) puts the caret at the end.
    void SetSelection(int start, int end) override {
        wxTextEntry* e = Entry();
        if (!e) return;
        const long last = e->GetLastPosition();
        e->SetSelection(start < 0 ? last : start, end < 0 ? last : end);
    }
    // Both values stay 0 once the window is gone.
    void GetSelection(int& start, int& end) const override {
        long from = 0;
        long to = 0;
        if (const wxTextEntry* e = Entry()) e->GetSelection(&from, &to);
        start = static_cast<int>(from);
        end = static_cast<int>(to);
    }
    void SetRect(const Rect& r) override {
        // A drop-down keeps height -1, its own height. Only a plain field takes the rect's height.
        if (m_window) m_window->SetSize(r.left, r.top, r.Width(), m_dropDown ? -1 : r.Height());
    }
    Rect GetRect() const override {
        if (!m_window) return {};
        const wxRect r = m_window->GetRect();
        return {r.x, r.y, r.x + r.width, r.y + r.height};
    }
    void SetFocus() override {
        if (m_window) m_window->SetFocus();
    }
    bool HasFocus() const override {
        // The walk goes up from the focused window, so focus on a child of the combo box (its
        // inner entry) also counts.
        for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent()) {
            if (w == m_window) return true;
        }
        return false;
    }
    // Backspace with no selection removes the character before the caret: from 3,3 it removes
    // 2..3. At position 0 it removes nothing. With a selection, Backspace removes the selection.
    // Values below space or above 0xFF are ignored. Any other value is written as one byte through
    // ToWx.
    void TypeChar(int character) override {
        wxTextEntry* e = Entry();
        if (!e) return;
        if (character == kKeyBack) {
            long from = 0;
            long to = 0;
            e->GetSelection(&from, &to);
            if (from == to && from > 0) --from;
            e->Remove(from, to);
        } else if (character >= ' ' && character <= 0xFF) {
            e->WriteText(ToWx(std::string(1, static_cast<char>(character))));
        }
    }
    void Paste() override {
        if (wxTextEntry* e = Entry()) e->Paste();
    }
    int GetListIndex() const override {
        // Returns -1 for a plain text field. A combo box with nothing chosen also answers
        // wxNOT_FOUND, which is -1.
        auto* combo = dynamic_cast<wxComboBox*>(m_window.get());
        return combo ? combo->GetSelection() : -1;
    }
    void SetListIndex(int index) override {
        auto* combo = dynamic_cast<wxComboBox*>(m_window.get());
        if (!combo) return;
        // An index out of range clears the choice but leaves the text as it is. An index in range
        // sets the choice and the text to that item's string, without a text event.
        if (index < 0 || index >= static_cast<int>(combo->GetCount())) {
            combo->SetSelection(wxNOT_FOUND);
            return;
        }
        combo->SetSelection(index);
        combo->ChangeValue(combo->GetString(static_cast<unsigned>(index)));
    }

  private:
    // Both the text field and the combo box are wxTextEntry. The result is null once the window is
    // gone, and every caller tests for that.
    wxTextEntry* Entry() const { return dynamic_cast<wxTextEntry*>(m_window.get()); }

    std::shared_ptr<EditLink> m_link;
    wxWeakRef<wxWindow> m_window;
    bool m_dropDown;
};

// ---- Text dragged over a control -------------------------------------------------------------

DropEffect EffectOf(wxDragResult r) {
    // Copy and Move map across. Every other result, including a cancelled drag, maps to None.
    switch (r) {
        case wxDragCopy:
            return DropEffect::Copy;
        case wxDragMove:
            return DropEffect::Move;
        default:
            return DropEffect::None;
    }
}

wxDragResult ResultOf(DropEffect e) {
    switch (e) {
        case DropEffect::Copy:
            return wxDragCopy;
        case DropEffect::Move:
            return wxDragMove;
        case DropEffect::None:
            break;
    }
    return wxDragNone;
}

// Drop-target callbacks get no mouse event, so the buttons and keys are read from the live mouse
// state.
unsigned DragKeys() {
    const wxMouseState m = wxGetMouseState();
    return MouseKeysOf(m);
}

/// Hands text dragged over a control to its handler.
class TextDropTarget : public wxDropTarget {
  public:
    explicit TextDropTarget(ControlHandler& handler)
        : wxDropTarget(new wxTextDataObject), m_handler(handler) {}
    // The effect the handler returns becomes the feedback shown while dragging; None refuses a
    // drop at that point. The toolkit's suggested result is ignored here and in OnDragOver.
    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult) override {
        return ResultOf(m_handler.OnDragEnter(true, DragKeys(), {x, y}));
    }
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override {
        return ResultOf(m_handler.OnDragOver(true, DragKeys(), {x, y}));
    }
    void OnLeave() override { m_handler.OnDragLeave(); }
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override {
        // GetData fills the text object from the drag source. If that fails, or the handler
        // declines, the drop gives wxDragNone. Otherwise the drop gives the effect the toolkit
        // proposed.
        if (!GetData()) return wxDragNone;
        // The static_cast holds because the constructor gave this target a wxTextDataObject.
        const auto* text = static_cast<wxTextDataObject*>(GetDataObject());
        return m_handler.OnDrop(FromWx(text->GetText()), EffectOf(def), {x, y}) ? def : wxDragNone;
    }

  private:
    ControlHandler& m_handler;
};

// ---- Floating pop-ups -----------------------------------------------------------------------

class FloatWindow : public wxPopupWindow {
  public:
    // A borderless pop-up whose handler paints all of it. The wxBG_STYLE_PAINT style means no
    // background is erased first.
    FloatWindow(wxWindow* parent, FloatHandler& handler)
        : wxPopupWindow(parent, wxBORDER_NONE), m_handler(handler) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT,
             [this](wxPaintEvent&) { PaintWindow(this, [this](DC& dc) { m_handler.Paint(dc); }); });
        for (const auto& t : kMouseEvents) {
            Bind(t, [this](wxMouseEvent& e) {
                MouseAction action;
                if (!ActionOf(e, action)) return;
                // The pop-up tells double clicks apart itself.
                if (action == MouseAction::LeftDoubleClick) action = MouseAction::LeftDown;
                // The point is in the pop-up's own client coordinates, the same as the points
                // ControlWindow::Mouse forwards while this pop-up holds the capture.
                m_handler.OnMouse(MouseEvent{action, {e.GetX(), e.GetY()}, MouseKeysOf(e)});
            });
        }
    }
    FloatHandler& Handler() { return m_handler; }

  private:
    FloatHandler& m_handler;
};

class ControlWindow;

// Joins a pop-up window to its control. The control pointer is cleared by ForgetControl when the
// control dies. The window is held weakly.
class FloatPeerImpl : public FloatPeer {
  public:
    FloatPeerImpl(ControlWindow* control, FloatWindow* window)
        : m_control(control), m_window(window) {}
    ~FloatPeerImpl() override;
    void ShowAt(const Rect& screenRect) override {
        // The rect is recorded even when the window is gone, so ScreenRect keeps answering the
        // last place asked for. ControlWindow::Mouse converts screen points with it.
        m_rect = screenRect;
        if (!m_window) return;
        m_window->SetSize(screenRect.left, screenRect.top, screenRect.Width(), screenRect.Height());
        m_window->Show();
        m_window->Raise();
    }
    void Hide() override {
        if (m_window) m_window->Hide();
    }
    bool IsVisible() const override { return m_window && m_window->IsShown(); }
    Rect ScreenRect() const override { return m_rect; }
    // Capture here is only a mark in the control. No toolkit capture is taken; the control
    // forwards its drawing area's mouse messages to the holder.
    void CaptureMouse() override;
    void ReleaseMouse() override;
    bool HasCapture() const override;
    void Invalidate() override {
        if (m_window) m_window->Refresh(false);
    }
    FloatWindow* Window() const { return m_window; }
    // Called by the control's destructor, so later calls and this peer's destructor no longer
    // touch the dead control.
    void ForgetControl() { m_control = nullptr; }

  private:
    ControlWindow* m_control;
    wxWeakRef<FloatWindow> m_window;
    Rect m_rect;
};

// ---- Control windows ------------------------------------------------------------------------

class ControlWindow : public wxWindow {
  public:
    ControlWindow(wxWindow* parent, ControlHandler& handler, const Rect& rect)
        : wxWindow(parent, wxID_ANY, wxPoint(rect.left, rect.top),
                   wxSize(rect.Width(), rect.Height()), wxBORDER_THEME | wxTAB_TRAVERSAL),
          m_handler(handler) {
        // wxWANTS_CHARS lets the drawing area receive Tab and Return as keys, rather than leaving
        // them to navigation.
        m_canvas = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxWANTS_CHARS | wxBORDER_NONE);
        m_canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
        m_vbar = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
        m_hbar = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
        // The bars stay hidden until ShowBar. Their thickness is measured once, at least 1 pixel
        // each.
        m_vbar->Hide();
        m_hbar->Hide();
        m_barSizes = {std::max(1, m_vbar->GetBestSize().x), std::max(1, m_hbar->GetBestSize().y)};
        // The layout is done here, before any size event, so the drawing area fills the window
        // from the start.
        Relayout();

        m_canvas->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            // The control paints what lies in the clip box: the area to repaint.
            const wxRect update = m_canvas->GetUpdateClientRect();
            PaintWindow(m_canvas, [&](DC& dc) {
                if (!update.IsEmpty())
                    dc.IntersectClipRect(
                        {update.x, update.y, update.x + update.width, update.y + update.height});
                m_handler.Paint(dc);
            });
        });
        // Relayout runs first, so the size passed to OnSize already excludes the shown bars. The
        // whole drawing area is invalidated.
        Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
            Relayout();
            m_canvas->Refresh(false);
            m_handler.OnSize(ClientSize());
            e.Skip();
        });
        for (const auto& t : kMouseEvents) {
            m_canvas->Bind(t, [this](wxMouseEvent& e) {
                MouseAction action;
                // The event is skipped even when it is handled, so the toolkit's own processing
                // (such as focus on a click) still takes place.
                if (ActionOf(e, action)) Mouse(action, {e.GetX(), e.GetY()}, MouseKeysOf(e));
                e.Skip();
            });
        }
        m_canvas->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) {
            // The rotation is scaled to 120 per notch. For example, rotation 240 with delta 120
            // gives 240; rotation 60 with delta 60 gives 120. max(1, …) guards against a zero
            // delta. A horizontal wheel is dropped.
            const int delta = e.GetWheelRotation() * 120 / std::max(1, e.GetWheelDelta());
            if (e.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL)
                m_handler.OnMouseWheel(delta, MouseKeysOf(e), {e.GetX(), e.GetY()});
        });
        m_canvas->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
            // The handler's answer is ignored and the key is always skipped, so the character
            // event can still follow.
            m_handler.OnKeyDown(ToKeyCode(e), ModifiersOf(e));
            e.Skip();
        });
        m_canvas->Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
            // Keys with no Unicode character, or whose conversion is more than one byte, are
            // dropped. The event is not skipped, so it goes no further.
            const wxChar c = e.GetUnicodeKey();
            if (c != WXK_NONE) {
                const std::string text = FromWx(wxString(c));
                if (text.size() == 1)
                    m_handler.OnChar(static_cast<unsigned char>(text[0]), ModifiersOf(e));
            }
        });
        m_canvas->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
            m_handler.OnSetFocus();
            e.Skip();
        });
        m_canvas->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
            m_handler.OnKillFocus();
            e.Skip();
        });
        // CaptureMouse in ControlPeerImpl captures the drawing area, so the loss of capture is
        // reported here.
        m_canvas->Bind(wxEVT_MOUSE_CAPTURE_LOST,
                       [this](wxMouseCaptureLostEvent&) { m_handler.OnCaptureLost(); });
        BindScroll(m_vbar, true);
        BindScroll(m_hbar, false);
        // The focus given to the control (by a dialog, say) goes to its drawing area.
        Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { m_canvas->SetFocus(); });
    }
    ~ControlWindow() override {
        // Pop-ups may outlive their control. Clearing their control pointers keeps their
        // destructors and capture calls off this window.
        for (FloatPeerImpl* f : m_floats) f->ForgetControl();
    }

    // For example, a client of 200×100 with a 16-pixel vertical bar shown gives 184×100. Each side
    // is clamped at 0 when the window is smaller than its bars.
    Size ClientSize() const {
        const wxSize s = GetClientSize();
        return {std::max(0, s.x - (m_vbar->IsShown() ? m_barSizes.cx : 0)),
                std::max(0, s.y - (m_hbar->IsShown() ? m_barSizes.cy : 0))};
    }
    Size BarSizes() const { return m_barSizes; }
    ControlHandler& Handler() const { return m_handler; }
    wxScrollBar* Bar(bool vertical) const { return vertical ? m_vbar : m_hbar; }
    wxWindow* Canvas() const { return m_canvas; }

    // Showing or hiding a bar sends no size event to this window, so the handler's OnSize is not
    // called from here.
    void ShowBar(bool vertical, bool show) {
        Bar(vertical)->Show(show);
        Relayout();
    }
    // For example, with a client of 200×100 and both 16-pixel bars shown: the drawing area is
    // 184×84, the vertical bar sits at x=184 and is 84 high, and the horizontal bar sits at y=84
    // and is 184 wide. The 16×16 corner stays uncovered.
    void Relayout() {
        const Size client = ClientSize();
        m_canvas->SetSize(0, 0, client.cx, client.cy);
        if (m_vbar->IsShown()) m_vbar->SetSize(client.cx, 0, m_barSizes.cx, client.cy);
        if (m_hbar->IsShown()) m_hbar->SetSize(0, client.cy, client.cx, m_barSizes.cy);
    }

    void AddFloat(FloatPeerImpl* f) { m_floats.push_back(f); }
    // Removing a pop-up also drops its hold on the capture, so Mouse never forwards to a destroyed
    // pop-up.
    void RemoveFloat(FloatPeerImpl* f) {
        m_floats.erase(std::remove(m_floats.begin(), m_floats.end(), f), m_floats.end());
        if (m_captureHolder == f) m_captureHolder = nullptr;
    }
    void SetCaptureHolder(FloatPeerImpl* f) { m_captureHolder = f; }
    FloatPeerImpl* CaptureHolder() const { return m_captureHolder; }

  private:
    /// A mouse message of the drawing area: to the pop-up holding the capture, else the control.
    void Mouse(MouseAction action, Point p, unsigned keys) {
        // Forwarding also needs the pop-up's window to still exist; otherwise the message goes to
        // the control.
        if (m_captureHolder && m_captureHolder->Window()) {
            // The point goes from the drawing area to the screen, and then into the pop-up using
            // its recorded rect. For example, canvas point 10,10 is screen point 110,210; with the
            // pop-up at 100,200 it arrives as 10,10.
            const wxPoint screen = m_canvas->ClientToScreen(wxPoint(p.x, p.y));
            const Rect r = m_captureHolder->ScreenRect();
            // Leaving the control for the pop-up over it is no message for the pop-up.
            if (action == MouseAction::Leave) return;
            m_captureHolder->Window()->Handler().OnMouse(
                MouseEvent{action, {screen.x - r.left, screen.y - r.top}, keys});
            return;
        }
        // A Leave message never reaches the control's handler.
        if (action == MouseAction::Leave) return;
        m_handler.OnMouse(MouseEvent{action, p, keys});
    }

    void BindScroll(wxScrollBar* bar, bool vertical) {
        // One binding is made per scroll event type, capturing the bar's direction and the code.
        // The position passed on is the bar's thumb position.
        auto bind = [this, bar, vertical](const wxEventTypeTag<wxScrollEvent>& type,
                                          ScrollCode code) {
            bar->Bind(type, [this, vertical, code](wxScrollEvent& e) {
                m_handler.OnScroll(vertical, code, e.GetPosition());
            });
        };
        bind(wxEVT_SCROLL_LINEUP, ScrollCode::LineUp);
        bind(wxEVT_SCROLL_LINEDOWN, ScrollCode::LineDown);
        bind(wxEVT_SCROLL_PAGEUP, ScrollCode::PageUp);
        bind(wxEVT_SCROLL_PAGEDOWN, ScrollCode::PageDown);
        bind(wxEVT_SCROLL_TOP, ScrollCode::Top);
        bind(wxEVT_SCROLL_BOTTOM, ScrollCode::Bottom);
        bind(wxEVT_SCROLL_THUMBTRACK, ScrollCode::ThumbTrack);
        // The thumb's release is reported as ThumbTrack too, carrying the final position.
        bind(wxEVT_SCROLL_THUMBRELEASE, ScrollCode::ThumbTrack);
    }

    ControlHandler& m_handler;
    wxWindow* m_canvas = nullptr;
    wxScrollBar* m_vbar = nullptr;
    wxScrollBar* m_hbar = nullptr;
    Size m_barSizes;
    // The control does not own these pointers. Each FloatPeerImpl removes itself here when it is
    // destroyed.
    std::vector<FloatPeerImpl*> m_floats;
    FloatPeerImpl* m_captureHolder = nullptr;
};

// The pop-up unregisters from the control before its window is destroyed. Either step is skipped
// when its object is already gone.
FloatPeerImpl::~FloatPeerImpl() {
    if (m_control) m_control->RemoveFloat(this);
    if (m_window) m_window->Destroy();
}

// The new holder replaces any earlier one; only one pop-up holds the capture at a time.
void FloatPeerImpl::CaptureMouse() {
    if (m_control) m_control->SetCaptureHolder(this);
}

void FloatPeerImpl::ReleaseMouse() {
    // A pop-up that is not the holder leaves the current holder in place.
    if (m_control && m_control->CaptureHolder() == this) m_control->SetCaptureHolder(nullptr);
}

bool FloatPeerImpl::HasCapture() const {
    return m_control && m_control->CaptureHolder() == this;
}

// Owns the control window: destroying the peer destroys the window. The weak reference turns null
// if wx destroyed the window first, for example with its parent.
class ControlPeerImpl : public ControlPeer {
  public:
    explicit ControlPeerImpl(ControlWindow* window) : m_window(window) {}
    ~ControlPeerImpl() override {
        if (m_window) m_window->Destroy();
    }
    Size ClientSize() const override { return m_window ? m_window->ClientSize() : Size{}; }
    Size ScrollBarSizes() const override { return m_window ? m_window->BarSizes() : Size{}; }
    void ShowScrollBar(bool vertical, bool show) override {
        if (m_window) m_window->ShowBar(vertical, show);
    }
    bool IsScrollBarShown(bool vertical) const override {
        return m_window && m_window->Bar(vertical)->IsShown();
    }
    // For example, maximum 100, page 10 and position 40 give SetScrollbar(40, 10, 101, 10). A page
    // of 0 still gets a thumb of 1.
    void SetScrollBar(bool vertical, int maximum, int page, int position) override {
        if (!m_window) return;
        // Positions 0 to maximum with a thumb of a page: the bar's range counts them all.
        const int thumb = std::max(1, page);
        m_window->Bar(vertical)->SetScrollbar(position, thumb, maximum + 1, thumb);
    }
    void Invalidate() override {
        if (m_window) m_window->Canvas()->Refresh(false);
    }
    void InvalidateRect(const Rect& r) override {
        if (m_window)
            m_window->Canvas()->RefreshRect(wxRect(r.left, r.top, r.Width(), r.Height()), false);
    }
    // Paints the drawing area's pending invalid areas at once, instead of waiting for the event
    // loop.
    void Update() override {
        if (m_window) m_window->Canvas()->Update();
    }
    Point ClientToScreen(Point p) const override {
        if (!m_window) return p;
        const wxPoint s = m_window->Canvas()->ClientToScreen(wxPoint(p.x, p.y));
        return {s.x, s.y};
    }
    Point ScreenToClient(Point p) const override {
        if (!m_window) return p;
        const wxPoint c = m_window->Canvas()->ScreenToClient(wxPoint(p.x, p.y));
        return {c.x, c.y};
    }
    void SetFocus() override {
        if (m_window) m_window->Canvas()->SetFocus();
    }
    bool HasFocus() const override {
        // Only the drawing area itself counts. An edit field laid over it does not, unlike in
        // EditPeerImpl::HasFocus.
        return m_window && wxWindow::FindFocus() == m_window->Canvas();
    }
    // True when any window of this program has the focus.
    bool ApplicationHasFocus() const override { return wxWindow::FindFocus() != nullptr; }
    void CaptureMouse() override {
        // The capture is taken only when the drawing area does not hold it already, so repeated
        // calls need only one ReleaseMouse.
        if (m_window && !m_window->Canvas()->HasCapture()) m_window->Canvas()->CaptureMouse();
    }
    void ReleaseMouse() override {
        if (m_window && m_window->Canvas()->HasCapture()) m_window->Canvas()->ReleaseMouse();
    }
    bool HasCapture() const override { return m_window && m_window->Canvas()->HasCapture(); }
    void SetCursor(CursorShape shape) override {
        if (!m_window) return;
        // Any shape the switch does not name keeps the arrow.
        wxStockCursor id = wxCURSOR_ARROW;
        switch (shape) {
            case CursorShape::Arrow:
                id = wxCURSOR_ARROW;
                break;
            case CursorShape::SizeNS:
                id = wxCURSOR_SIZENS;
                break;
            case CursorShape::SizeWE:
                id = wxCURSOR_SIZEWE;
                break;
            case CursorShape::Wait:
                id = wxCURSOR_WAIT;
                break;
        }
        m_window->Canvas()->SetCursor(wxCursor(id));
    }
    std::unique_ptr<DC> CreateMeasureDC() const override {
        // Measuring needs no window: the device context is sized to the display.
        const wxSize screen = wxGetDisplaySize();
        return draw::CreateScreenMeasureDC({screen.x, screen.y});
    }
    std::unique_ptr<FloatPeer> CreateFloat(FloatHandler& handler) override {
        if (!m_window) return nullptr;
        // The pop-up is a child of the drawing area. Registering it with the control is what lets
        // capture forwarding and cleanup work. Destroying the returned peer destroys the pop-up's
        // window.
        auto* window = new FloatWindow(m_window->Canvas(), handler);
        auto peer = std::make_unique<FloatPeerImpl>(m_window.get(), window);
        m_window->AddFloat(peer.get());
        return peer;
    }
    void SetRect(const Rect& r) override {
        if (m_window) m_window->SetSize(r.left, r.top, r.Width(), r.Height());
    }
    std::unique_ptr<EditPeer> CreateEdit(EditHandler& handler, const Rect& rect,
                                         const EditSpec& spec) override {
        if (!m_window) return nullptr;
        auto edit = std::make_unique<EditPeerImpl>(m_window->Canvas(), handler, rect, spec);
        edit->SetRect(rect);
        return edit;
    }
    // DoDragDrop returns only when the drag ends. The source allows moving as well as copying, and
    // a cancelled drag gives None.
    DropEffect DragText(const std::string& text) override {
        if (!m_window) return DropEffect::None;
        wxTextDataObject data(ToWx(text));
        wxDropSource source(data, m_window->Canvas());
        return EffectOf(source.DoDragDrop(wxDrag_AllowMove));
    }
    void AcceptTextDrops(bool accept) override {
        if (!m_window) return;
        // The window owns its drop target.
        m_window->Canvas()->SetDropTarget(accept ? new TextDropTarget(m_window->Handler())
                                                 : nullptr);
    }
    // Returns true while the window exists, even when the pointer lies outside the client area,
    // where the point may be negative.
    bool PointerPosition(Point& client) const override {
        if (!m_window) return false;
        const wxPoint p = m_window->Canvas()->ScreenToClient(wxGetMousePosition());
        client = {p.x, p.y};
        return true;
    }
    // Returns the first non-empty label from the control's parent upward. Empty when no ancestor
    // has one.
    std::string AncestorText() const override {
        if (!m_window) return {};
        for (wxWindow* w = m_window->GetParent(); w; w = w->GetParent()) {
            const wxString text = w->GetLabel();
            if (!text.empty()) return FromWx(text);
        }
        return {};
    }

  private:
    wxWeakRef<ControlWindow> m_window;
};

// ---- Top-level tool windows -----------------------------------------------------------------

class ToolFrame : public wxFrame {
  public:
    // A frame owned by the main window, with one panel that the controls and labels are placed on.
    ToolFrame(TopWindowHandler& handler, const std::string& title, Size client)
        : wxFrame(MainWindow(), wxID_ANY, ToWx(title)), m_handler(handler) {
        m_panel = new wxPanel(this);
        SetClientSize(client.cx, client.cy);
        // A close that can be vetoed, such as the user closing the window, is refused and handed
        // to OnClose to decide. A close that cannot be vetoed destroys the frame.
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
            if (e.CanVeto()) {
                e.Veto();
                m_handler.OnClose();
            } else {
                Destroy();
            }
        });
        // The event is skipped so the frame still lays out its panel.
        Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
            const wxSize s = GetClientSize();
            m_handler.OnSize({s.x, s.y});
            e.Skip();
        });
    }
    wxPanel* Panel() const { return m_panel; }

  private:
    TopWindowHandler& m_handler;
    wxPanel* m_panel;
};

class TopWindowPeerImpl : public TopWindowPeer {
  public:
    explicit TopWindowPeerImpl(ToolFrame* frame) : m_frame(frame) {}
    ~TopWindowPeerImpl() override {
        if (m_frame) m_frame->Destroy();
    }
    std::unique_ptr<ControlPeer> CreateControl(ControlHandler& handler, const Rect& rect) override {
        // The control window is made on the frame's panel. The returned peer destroys it when the
        // peer is destroyed.
        if (!m_frame) return nullptr;
        return std::make_unique<ControlPeerImpl>(
            new ControlWindow(m_frame->Panel(), handler, rect));
    }
    void SetTitle(const std::string& title) override {
        if (m_frame) m_frame->SetTitle(ToWx(title));
    }
    void AddLabel(const std::string& text, const Rect& r) override {
        // The label belongs to the panel and is not tracked, so it cannot be changed or removed
        // through this peer.
        if (m_frame)
            new wxStaticText(m_frame->Panel(), wxID_ANY, ToWx(text), wxPoint(r.left, r.top),
                             wxSize(r.Width(), r.Height()));
    }
    Size ClientSize() const override {
        if (!m_frame) return {};
        const wxSize s = m_frame->GetClientSize();
        return {s.x, s.y};
    }
    void Show(bool show) override {
        if (m_frame) m_frame->Show(show);
    }
    bool IsVisible() const override { return m_frame && m_frame->IsShown(); }

  private:
    wxWeakRef<ToolFrame> m_frame;
};

// The alpha channel is dropped.
Colour FromWxColour(const wxColour& c) {
    return Rgb(c.Red(), c.Green(), c.Blue());
}

}  // namespace

// Besides the peer, the out parameters give the caller the control's window and its drawing area.
// The dialog uses the drawing area to bind focus events and to spot edit fields opened over it.
std::unique_ptr<ControlPeer> CreateControlWindowPeer(wxWindow* parent, ControlHandler& handler,
                                                     const Rect& rect, wxWindow*& window,
                                                     wxWindow*& canvas) {
    auto* control = new ControlWindow(parent, handler, rect);
    window = control;
    canvas = control->Canvas();
    return std::make_unique<ControlPeerImpl>(control);
}

std::unique_ptr<TopWindowPeer> WxToolkit::CreateTopWindow(TopWindowHandler& handler,
                                                          const std::string& title,
                                                          Size clientSize) {
    return std::make_unique<TopWindowPeerImpl>(new ToolFrame(handler, title, clientSize));
}

SystemLook WxToolkit::Look() const {
    // The classic look is the base. Each colour the theme answers with a valid value replaces its
    // entry, and the rest stay classic.
    SystemLook look = SystemLook::Classic();
    struct Pair {
        SysColour ours;
        wxSystemColour theirs;
    };
    static const Pair kColours[] = {
        {SysColour::Window, wxSYS_COLOUR_WINDOW},
        {SysColour::WindowText, wxSYS_COLOUR_WINDOWTEXT},
        {SysColour::ButtonFace, wxSYS_COLOUR_BTNFACE},
        {SysColour::ButtonShadow, wxSYS_COLOUR_BTNSHADOW},
        {SysColour::ButtonHighlight, wxSYS_COLOUR_BTNHIGHLIGHT},
        {SysColour::Light3D, wxSYS_COLOUR_3DLIGHT},
        // GTK themes have no darker 3-D shadow than their border colour (the toolkit answers
        // black, which no GTK widget draws): edges of headings take the border colour.
        {SysColour::DarkShadow3D, wxSYS_COLOUR_BTNSHADOW},
        {SysColour::Highlight, wxSYS_COLOUR_HIGHLIGHT},
        {SysColour::HighlightText, wxSYS_COLOUR_HIGHLIGHTTEXT},
        {SysColour::InfoBackground, wxSYS_COLOUR_INFOBK},
        {SysColour::InfoText, wxSYS_COLOUR_INFOTEXT},
    };
    for (const Pair& p : kColours) {
        const wxColour c = wxSystemSettings::GetColour(p.theirs);
        if (c.IsOk()) look.Set(p.ours, FromWxColour(c));
    }
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (font.IsOk()) {
        // Points to pixels of the screen the cairo device context draws at.
        const double pixels = font.GetFractionalPointSize() * draw::kScreenDpi / 72.0;
        look.messageFont =
            Font{FromWx(font.GetFaceName()), -static_cast<int>(std::lround(pixels)),
                 font.GetWeight() >= wxFONTWEIGHT_BOLD ? kFontWeightBold : kFontWeightNormal};
    }
    const int doubleClick = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    // A metric of 0 or less, which means unknown, keeps the classic double-click time.
    if (doubleClick > 0) look.doubleClickMs = doubleClick;
    return look;
}

// ---- The desktop's clipboard ------------------------------------------------------------------

bool WxClipboard::SetText(const std::string& text) {
    // The locker opens the clipboard and closes it when it leaves scope. If the clipboard cannot
    // be opened, this returns false.
    wxClipboardLocker lock;
    if (!lock) return false;
    // The clipboard takes ownership of the data object.
    const bool ok = wxTheClipboard->SetData(new wxTextDataObject(ToWx(text)));
    // The text stays for other programs after this one ends.
    wxTheClipboard->Flush();
    return ok;
}

bool WxClipboard::HasText() const {
    wxClipboardLocker lock;
    if (!lock) return false;
    // Only Unicode text counts.
    return wxTheClipboard->IsSupported(wxDF_UNICODETEXT);
}

std::optional<std::string> WxClipboard::GetText() const {
    wxClipboardLocker lock;
    // Returns nullopt when the clipboard cannot be opened, holds no text, or the read fails. An
    // empty string is a valid answer.
    if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) return std::nullopt;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return std::nullopt;
    return FromWx(data.GetText());
}

}  // namespace platform::wx
