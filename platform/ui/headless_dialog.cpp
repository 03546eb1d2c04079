// The headless backend's dialogs: the dialog peer that keeps every control's state, and the
// driver through which a test's script plays a user at the dialog.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/ui/headless_toolkit.h"

namespace platform::ui {

// ---- Dialogs --------------------------------------------------------------------------------

HeadlessDialog::HeadlessDialog(HeadlessToolkit& toolkit, Dialog& dialog, const DialogTemplate& tmpl)
    : m_toolkit(toolkit), m_dialog(dialog), m_template(tmpl) {
    // Each template control but the static id gets a state, so HasControl and State know nothing
    // of statics; kIdStatic also stands for "no focus" in m_focus. Combo and list boxes ignore the
    // template text because their contents come from AddString. A repeated id keeps the state of
    // its last entry.
    for (const ControlTemplate& c : tmpl.controls) {
        if (c.id == kIdStatic) continue;
        ControlState state;
        if (c.kind != ControlKind::ComboBox && c.kind != ControlKind::ListBox) state.text = c.text;
        state.enabled = !(c.style & kStyleDisabled);
        state.visible = !(c.style & kStyleHidden);
        m_controls[c.id] = state;
    }
    // Only the title bar is counted as decoration; the fixed buttons' pixel sizes follow in
    // FixedDialogButtons' order.
    DialogSizes sizes;
    sizes.client = DialogClientSize(tmpl);
    sizes.decorations = {0, HeadlessToolkit::kTitleBar};
    for (const int id : FixedDialogButtons(tmpl)) {
        const Rect r = DialogUnitsToPixels(tmpl.Control(id)->rect);
        sizes.buttons.push_back({r.Width(), r.Height()});
    }
    // The owner is the open modal dialog's window when it has a peer, else the frame's normal
    // placement, else an empty rect.
    Rect owner;
    if (const Dialog* outer = Dialog::ActiveModal(); outer && outer->Peer()) {
        owner = outer->Peer()->WindowRect();
    } else if (const HeadlessFrame* frame = toolkit.Frame()) {
        owner = frame->GetPlacement().normal;
    }
    m_place = PlaceDialog(sizes, owner, toolkit.WorkArea());
}

// The destroy callbacks capture this dialog, so they are cleared; a control window destroyed later
// would otherwise reach a dead dialog.
HeadlessDialog::~HeadlessDialog() {
    // The control windows outlive the dialog in their owners; they forget it.
    for (auto& [id, window] : m_windows) window->SetOnDestroyed(nullptr);
}

// The initial focus item is taken only when NotifyInit returns true, nothing called SetFocusItem
// (focus still kIdStatic) and init did not end the dialog.
int HeadlessDialog::RunModal() {
    // The focus goes where the dialog opens on, unless the dialog placed it.
    if (m_dialog.NotifyInit() && m_focus == kIdStatic && !m_ended)
        m_focus = m_dialog.InitialFocusItem();
    // The driver lives only for the script's call; a dialog ended during init runs no script.
    if (!m_ended) {
        if (auto script = m_toolkit.NextScript()) {
            DialogDriver driver(*this, m_dialog, m_template);
            (*script)(driver);
        }
    }
    // A dialog the script leaves open is closed with its close box.
    if (!m_ended) m_dialog.NotifyCommand(kIdCancel);
    // NotifyCommand first lets the dialog handle Cancel its own way, which may end it with another
    // result; only if it is still open is kIdCancel forced, so the method always returns with the
    // dialog ended.
    if (!m_ended) EndModal(kIdCancel);
    // The window goes, and the control with the focus hears that it lost it, as on the desktop.
    if (const int focus = std::exchange(m_focus, kIdStatic); focus != kIdStatic) {
        if (HeadlessControl* window = ControlWindow(focus)) window->LoseFocus();
        m_dialog.Notify(Notification::KillFocus, focus);
    }
    return m_result;
}

// Ending only records the result; a script keeps running, but every driver action that checks
// Ended or Usable fails from now on.
void HeadlessDialog::EndModal(int result) {
    m_ended = true;
    m_result = result;
}

// Unlike State, this lookup is not counted in the calls TakeCalls reports.
bool HeadlessDialog::HasControl(int id) const {
    return m_controls.count(id) != 0;
}

// Every lookup, even of an unknown id, counts one call for that id; the const overload changes
// m_calls too.
HeadlessDialog::ControlState* HeadlessDialog::State(int id) {
    ++m_calls[id];
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : &it->second;
}

const HeadlessDialog::ControlState* HeadlessDialog::State(int id) const {
    ++m_calls[id];
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : &it->second;
}

// The selection is left as it is, so a combo's text and selected item can differ.
void HeadlessDialog::SetItemText(int id, const std::string& text) {
    ControlState* c = State(id);
    if (!c) return;
    c->text = text;
    // An editable combo's field showing an item's text selects nothing by itself.
}

// The selection is either -1 or a valid index: SetCurSel turns anything out of range into -1,
// AddString shifts it past an insert and ResetContent clears it, so the index below needs no
// check.
std::string HeadlessDialog::GetItemText(int id) const {
    const ControlState* c = State(id);
    if (!c) return {};
    const ControlTemplate* t = m_template.Control(id);
    // A drop-down list shows its selected item.
    if (t && t->kind == ControlKind::ComboBox && !(t->style & kStyleComboEdit))
        return c->selection >= 0 ? c->items[static_cast<std::size_t>(c->selection)] : std::string();
    return c->text;
}

void HeadlessDialog::SetCheck(int id, bool checked) {
    if (ControlState* c = State(id)) c->checked = checked;
}

bool HeadlessDialog::GetCheck(int id) const {
    const ControlState* c = State(id);
    return c && c->checked;
}

void HeadlessDialog::EnableItem(int id, bool enabled) {
    if (ControlState* c = State(id)) c->enabled = enabled;
}

bool HeadlessDialog::IsItemEnabled(int id) const {
    const ControlState* c = State(id);
    return c && c->enabled;
}

void HeadlessDialog::ShowItem(int id, bool shown) {
    if (ControlState* c = State(id)) c->visible = shown;
}

bool HeadlessDialog::IsItemVisible(int id) const {
    const ControlState* c = State(id);
    return c && c->visible;
}

// Unknown ids and the current focus are ignored. The new focus is stored before the old window and
// the dialog hear KillFocus, then the new control window takes the focus; the dialog gets no
// notification for the gain.
void HeadlessDialog::SetFocusItem(int id) {
    if (!HasControl(id) || id == m_focus) return;
    const int previous = m_focus;
    m_focus = id;
    if (HeadlessControl* window = ControlWindow(previous)) window->LoseFocus();
    if (previous != kIdStatic) m_dialog.Notify(Notification::KillFocus, previous);
    if (HeadlessControl* window = ControlWindow(id)) window->SetFocus();
}

// A negative limit becomes 0, and 0 (also the answer for an unknown id) means no limit in
// DialogDriver::Type.
void HeadlessDialog::SetLimitText(int id, int maxChars) {
    if (ControlState* c = State(id)) c->limit = std::max(0, maxChars);
}

int HeadlessDialog::LimitText(int id) const {
    const ControlState* c = State(id);
    return c ? c->limit : 0;
}

// The client size is the whole item rect in pixels; no border is taken off.
Size HeadlessDialog::ItemClientSize(int id) const {
    const Rect r = ItemRect(id);
    return {r.Width(), r.Height()};
}

// Reads only the template, so it is not counted and gives an empty rect for an unknown id.
Rect HeadlessDialog::ItemRect(int id) const {
    const ControlTemplate* c = m_template.Control(id);
    return c ? DialogUnitsToPixels(c->rect) : Rect{};
}

void HeadlessDialog::ResetContent(int id) {
    if (ControlState* c = State(id)) {
        c->items.clear();
        c->selection = -1;
    }
}

// Sorted style inserts where SortedInsertIndex says, else at the end. Example: items {"a","c"}
// with "c" selected (1); adding "b" sorted inserts at 1 and the selection moves to 2, still "c".
// Returns -1 without state or template.
int HeadlessDialog::AddString(int id, const std::string& text) {
    ControlState* c = State(id);
    const ControlTemplate* t = m_template.Control(id);
    if (!c || !t) return -1;
    const int at = (t->style & kStyleSorted) ? SortedInsertIndex(c->items, text)
                                             : static_cast<int>(c->items.size());
    c->items.insert(c->items.begin() + at, text);
    if (c->selection >= at) ++c->selection;
    return at;
}

int HeadlessDialog::GetCount(int id) const {
    const ControlState* c = State(id);
    return c ? static_cast<int>(c->items.size()) : 0;
}

std::string HeadlessDialog::GetItemString(int id, int index) const {
    const ControlState* c = State(id);
    if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return {};
    return c->items[static_cast<std::size_t>(index)];
}

// Any index outside the items, -1 included, clears the selection. An editable combo's text follows
// a chosen item but keeps its text when the selection is cleared.
void HeadlessDialog::SetCurSel(int id, int index) {
    ControlState* c = State(id);
    if (!c) return;
    c->selection = index >= 0 && index < static_cast<int>(c->items.size()) ? index : -1;
    // An editable combo's field shows the item chosen.
    const ControlTemplate* t = m_template.Control(id);
    if (t && (t->style & kStyleComboEdit) && c->selection >= 0)
        c->text = c->items[static_cast<std::size_t>(c->selection)];
}

int HeadlessDialog::GetCurSel(int id) const {
    const ControlState* c = State(id);
    return c ? c->selection : -1;
}

std::vector<std::string> HeadlessDialog::Items(int id) const {
    const ControlState* c = State(id);
    return c ? c->items : std::vector<std::string>{};
}

void HeadlessDialog::SetTabStops(int id, const std::vector<int>& stops) {
    if (ControlState* c = State(id)) c->tabStops = stops;
}

std::vector<int> HeadlessDialog::TabStops(int id) const {
    const ControlState* c = State(id);
    return c ? c->tabStops : std::vector<int>{};
}

// The bounds are stored as given; lower may exceed upper, and Slide accepts either order.
void HeadlessDialog::SetSpinRange(int id, int lower, int upper) {
    if (ControlState* c = State(id)) {
        c->lower = lower;
        c->upper = upper;
    }
}

std::pair<int, int> HeadlessDialog::GetSpinRange(int id) const {
    const ControlState* c = State(id);
    return c ? std::pair{c->lower, c->upper} : std::pair{0, 0};
}

void HeadlessDialog::SetSpinPos(int id, int pos) {
    if (ControlState* c = State(id)) c->pos = pos;
}

int HeadlessDialog::GetSpinPos(int id) const {
    const ControlState* c = State(id);
    return c ? c->pos : 0;
}

void HeadlessDialog::SetItemBitmap(int id, const Bitmap& bitmap) {
    if (ControlState* c = State(id)) c->bitmap = bitmap;
}

// Only Custom controls get a window, placed at the item's pixel rect under kScreenOrigin. The
// caller owns the window; the dialog keeps a raw pointer until the window's destroy callback drops
// it.
std::unique_ptr<ControlPeer> HeadlessDialog::CreateControlWindow(int id, ControlHandler& handler) {
    const ControlTemplate* c = m_template.Control(id);
    if (!c || c->kind != ControlKind::Custom) return nullptr;
    auto window = std::make_unique<HeadlessControl>(handler, ItemRect(id), kScreenOrigin);
    HeadlessControl* made = window.get();
    // A second window in the same place replaces the first, as the dialog's own window would.
    if (HeadlessControl* old = ControlWindow(id)) old->SetOnDestroyed(nullptr);
    m_windows[id] = made;
    // The callback erases the entry only while it still names this window, so an old window
    // destroyed after its replacement leaves the new one registered.
    made->SetOnDestroyed([this, id, made] {
        if (ControlWindow(id) == made) m_windows.erase(id);
    });
    // A window made for the item that already has the focus is given it at once.
    if (m_focus == id) made->SetFocus();
    return window;
}

// The handler is recorded even when the toolkit has no GL factory, so PaintGl and MouseGl still
// reach it while the renderer is nullptr.
std::unique_ptr<GlRenderer> HeadlessDialog::CreateGlCanvas(int id, GlCanvasHandler& handler) {
    const ControlTemplate* c = m_template.Control(id);
    if (!c || c->kind != ControlKind::Custom || c->text != kGlCanvasClass) return nullptr;
    m_glCanvases[id] = &handler;
    const auto& factory = m_toolkit.GlFactory();
    return factory ? factory(ItemClientSize(id)) : nullptr;
}

GlCanvasHandler* HeadlessDialog::GlCanvas(int id) const {
    auto it = m_glCanvases.find(id);
    return it == m_glCanvases.end() ? nullptr : it->second;
}

HeadlessControl* HeadlessDialog::ControlWindow(int id) const {
    auto it = m_windows.find(id);
    return it == m_windows.end() ? nullptr : it->second;
}

Bitmap HeadlessDialog::Picture(int id) const {
    const ControlState* c = State(id);
    return c ? c->bitmap : Bitmap{};
}

// Snapshots every control's text at once. Example: after UpdateNow with text "1", then with "12",
// UpdatedTexts gives {"1","12"}.
void HeadlessDialog::UpdateNow() {
    std::map<int, std::string> texts;
    for (const auto& [id, state] : m_controls) texts[id] = state.text;
    m_updates.push_back(std::move(texts));
}

// One entry per snapshot, empty where the id had no state then.
std::vector<std::string> HeadlessDialog::UpdatedTexts(int id) const {
    std::vector<std::string> texts;
    for (const auto& update : m_updates) {
        auto it = update.find(id);
        texts.push_back(it == update.end() ? std::string() : it->second);
    }
    return texts;
}

int HeadlessDialog::Invalidations(int id) const {
    auto it = m_invalidations.find(id);
    return it == m_invalidations.end() ? 0 : it->second;
}

// The swap hands over the counted calls and starts a fresh count. Each live control window then
// adds its invalidations since the last take: 5 now and 3 taken before adds 2 and stores 5. Every
// live window's id appears, with 0 if nothing changed.
std::map<int, int> HeadlessDialog::TakeCalls() {
    std::map<int, int> calls;
    calls.swap(m_calls);
    for (const auto& [id, window] : m_windows) {
        int& taken = m_windowRepaintsTaken[window];
        calls[id] += window->Invalidations() - taken;
        taken = window->Invalidations();
    }
    return calls;
}

// A control is usable only while the dialog is open and the control is known, enabled and visible;
// these checks go through State, so they too count as calls.
const ControlTemplate* DialogDriver::Usable(int id) const {
    if (m_peer.Ended() || !m_peer.HasControl(id)) return nullptr;
    if (!m_peer.IsItemEnabled(id) || !m_peer.IsItemVisible(id)) return nullptr;
    return m_template.Control(id);
}

bool DialogDriver::Click(int id) {
    if (!Usable(id)) return false;
    return m_dialog.ClickItem(id);
}

// Only a writable edit or an editable combo takes typing. The focus moves to it first, then the
// whole text is replaced and one Change notification follows.
bool DialogDriver::Type(int id, const std::string& text) {
    const ControlTemplate* c = Usable(id);
    if (!c) return false;
    const bool edit = c->kind == ControlKind::Edit && !(c->style & kStyleReadOnly);
    const bool comboEdit = c->kind == ControlKind::ComboBox && (c->style & kStyleComboEdit);
    if (!edit && !comboEdit) return false;
    m_dialog.GotoDlgCtrl(id);
    std::string typed;
    for (char ch : text) {
        // Number style drops non-digits before the limit applies. Example: limit 3, "1a2b34"
        // becomes "1234", then "123".
        if ((c->style & kStyleNumber) && !std::isdigit(static_cast<unsigned char>(ch))) continue;
        typed += ch;
    }
    // The edit takes no more characters than its limit.
    if (const int limit = m_peer.LimitText(id); limit > 0 && static_cast<int>(typed.size()) > limit)
        typed.resize(static_cast<std::size_t>(limit));
    m_peer.SetItemText(id, typed);
    // Typing clears an editable combo's selection; clearing it leaves the typed text as it is.
    if (comboEdit) m_peer.SetCurSel(id, -1);
    m_dialog.Notify(Notification::Change, id);
    return true;
}

// SelChange is sent even when the same index is chosen again.
bool DialogDriver::Choose(int id, int index) {
    const ControlTemplate* c = Usable(id);
    if (!c || (c->kind != ControlKind::ComboBox && c->kind != ControlKind::ListBox)) return false;
    if (index < 0 || index >= m_peer.GetCount(id)) return false;
    m_dialog.GotoDlgCtrl(id);
    m_peer.SetCurSel(id, index);
    m_dialog.Notify(Notification::SelChange, id);
    return true;
}

// Takes the first equal item; the inner Choose does the usability checks.
bool DialogDriver::Choose(int id, const std::string& item) {
    const std::vector<std::string> items = m_peer.Items(id);
    auto it = std::find(items.begin(), items.end(), item);
    return it != items.end() && Choose(id, static_cast<int>(it - items.begin()));
}

// A double click first chooses the line, with its SelChange, then sends DblClick.
bool DialogDriver::DoubleClick(int id, int index) {
    const ControlTemplate* c = Usable(id);
    if (!c || c->kind != ControlKind::ListBox || !Choose(id, index)) return false;
    m_dialog.Notify(Notification::DblClick, id);
    return true;
}

// The position is left to the dialog's spin handler.
bool DialogDriver::Spin(int id, bool up) {
    const ControlTemplate* c = Usable(id);
    if (!c || c->kind != ControlKind::Spin) return false;
    m_dialog.NotifySpin(id, up);
    return true;
}

// Example: range (10, 0) and pos 15 store 10. Scroll is sent even when the position does not
// change.
bool DialogDriver::Slide(int id, int pos) {
    const ControlTemplate* c = Usable(id);
    if (!c || c->kind != ControlKind::Slider) return false;
    const auto [lower, upper] = m_peer.GetSpinRange(id);
    m_peer.SetSpinPos(id, std::clamp(pos, std::min(lower, upper), std::max(lower, upper)));
    m_dialog.Notify(Notification::Scroll, id);
    return true;
}

// Needs only an open dialog and a recorded canvas; a hidden or disabled canvas still paints.
bool DialogDriver::PaintGl(int id) {
    GlCanvasHandler* canvas = m_peer.Ended() ? nullptr : m_peer.GlCanvas(id);
    if (!canvas) return false;
    canvas->OnGlPaint(m_peer.ItemClientSize(id));
    return true;
}

bool DialogDriver::MouseGl(int id, MouseAction action, Point point, unsigned keys) {
    GlCanvasHandler* canvas = m_peer.Ended() ? nullptr : m_peer.GlCanvas(id);
    if (!canvas) return false;
    canvas->OnGlMouse(MouseEvent{action, point, keys});
    return true;
}

bool DialogDriver::Focus(int id) {
    const ControlTemplate* c = Usable(id);
    if (!c || !TakesFocus(c->kind)) return false;
    m_dialog.GotoDlgCtrl(id);
    return true;
}

// The order decides who gets a key: an open edit field of the focused control window, then the
// dialog's keys, spin buddies and mnemonics, then the control window itself. Return, Escape or F1
// with modifiers falls through to that window.
bool DialogDriver::PressKey(int key, unsigned modifiers) {
    if (m_peer.Ended()) return false;
    // An edit field a control window opened (a grid cell being edited) takes every key but
    // F1 and Alt's, Return, Tab and Escape among them, as on the desktop.
    if (HeadlessControl* window = m_peer.ControlWindow(m_peer.FocusItem())) {
        HeadlessEdit* field = window->Edit();
        const bool dialogKey = key == kKeyF1 || (modifiers & kModAlt);
        if (field && field->HasFocus() && !dialogKey) {
            field->Press(key, modifiers);
            return true;
        }
    }
    if (key == kKeyReturn && modifiers == kModNone) {
        m_dialog.NotifyReturn();
        return true;
    }
    if (key == kKeyEscape && modifiers == kModNone) {
        m_dialog.NotifyCommand(kIdCancel);
        return true;
    }
    if (key == kKeyF1 && modifiers == kModNone) {
        m_dialog.NotifyHelp();
        return true;
    }
    // Tab alone moves forward, Shift+Tab backward; any other modifier passes the key on.
    if (key == kKeyTab && (modifiers & ~kModShift) == 0)
        return m_dialog.NotifyTab(!(modifiers & kModShift));
    // The arrow keys in a spin's buddy step the spin.
    if ((key == kKeyUp || key == kKeyDown) && modifiers == kModNone) {
        // The first spin whose buddy holds the focus takes the arrow.
        for (const ControlTemplate& c : m_template.controls) {
            if (c.kind != ControlKind::Spin || SpinBuddy(m_template, c.id) != m_peer.FocusItem())
                continue;
            m_dialog.NotifySpin(c.id, key == kKeyUp);
            return true;
        }
    }
    // Keeping key between 1 and 127 keeps isalnum's argument in its valid range.
    if (modifiers == kModAlt && key > 0 && key < 128 && std::isalnum(key))
        return m_dialog.NotifyMnemonic(static_cast<char>(key));
    // Any other key goes to the control window with the focus.
    if (HeadlessControl* window = m_peer.ControlWindow(m_peer.FocusItem())) {
        window->KeyDown(key, modifiers);
        return true;
    }
    return false;
}

// These readers skip Usable, so they work on hidden or disabled controls and after the dialog
// ended; those that read state count calls.
std::string DialogDriver::Text(int id) const {
    return m_peer.GetItemText(id);
}

bool DialogDriver::IsChecked(int id) const {
    return m_peer.GetCheck(id);
}

bool DialogDriver::IsEnabled(int id) const {
    return m_peer.IsItemEnabled(id);
}

bool DialogDriver::IsVisible(int id) const {
    return m_peer.IsItemVisible(id);
}

int DialogDriver::FocusId() const {
    return m_peer.FocusItem();
}

std::vector<std::string> DialogDriver::Items(int id) const {
    return m_peer.Items(id);
}

int DialogDriver::Selection(int id) const {
    return m_peer.GetCurSel(id);
}

std::vector<int> DialogDriver::TabStops(int id) const {
    return m_peer.TabStops(id);
}

int DialogDriver::LimitText(int id) const {
    return m_peer.LimitText(id);
}

int DialogDriver::SpinPos(int id) const {
    return m_peer.GetSpinPos(id);
}

std::pair<int, int> DialogDriver::SpinRange(int id) const {
    return m_peer.GetSpinRange(id);
}

Bitmap DialogDriver::Picture(int id) const {
    return m_peer.Picture(id);
}

std::vector<std::string> DialogDriver::UpdatedTexts(int id) const {
    return m_peer.UpdatedTexts(id);
}

std::map<int, int> DialogDriver::TakeCalls() {
    return m_peer.TakeCalls();
}

// The control draws itself through NotifyDrawItem onto a fresh recording the size of its item
// rect, at screen DPI.
std::unique_ptr<RecordingDC> DialogDriver::Paint(int id) {
    Size size = m_peer.ItemClientSize(id);
    auto dc = std::make_unique<RecordingDC>(kScreenDpi, false, size);
    m_dialog.NotifyDrawItem(id, *dc, size);
    return dc;
}

HeadlessControl* DialogDriver::ControlWindow(int id) const {
    return m_peer.ControlWindow(id);
}

bool DialogDriver::Ended() const {
    return m_peer.Ended();
}

int DialogDriver::Result() const {
    return m_peer.Result();
}

}  // namespace platform::ui
