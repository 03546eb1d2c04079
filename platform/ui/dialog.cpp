#include "platform/ui/dialog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/ui/field_table.h"
#include "platform/ui/gl_view.h"
#include "platform/ui/help.h"
#include "platform/ui/toolkit.h"

namespace platform::ui {

namespace {

DialogCommandRoute& CommandRoute() {
    static DialogCommandRoute route;
    return route;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

/// `text` without the blanks around it.
std::string_view Trimmed(const std::string& text) {
    std::string_view s(text);
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

/// Roughly the power of ten of a well-formed unsigned decimal number: above 0 for a number of
/// 1 or more, 0 or below for a smaller one. It tells a value too large for a double from one
/// too small.
long DecimalMagnitude(std::string_view s) {
    long magnitude = 0;
    bool point = false;
    bool significant = false;
    for (char c : s) {
        if (c == '.') {
            point = true;
        } else if (c != '0' || significant) {
            significant = true;
            if (!point) ++magnitude;
        } else if (point) {
            --magnitude;  // a zero after the point and before the first significant digit
        }
    }
    return significant ? magnitude : -1;
}

/// "%1" and "%2" of `pattern` replaced by `a` and `b`.
std::string FormatMessage(std::string pattern, const std::string& a, const std::string& b = {}) {
    for (auto [mark, value] : {std::pair<const char*, const std::string*>{"%1", &a}, {"%2", &b}}) {
        if (auto at = pattern.find(mark); at != std::string::npos) pattern.replace(at, 2, *value);
    }
    return pattern;
}

std::string Format(float value) {
    return FormatFloat(value);
}
std::string Format(int value) {
    return std::to_string(value);
}

/// The text of a number member in its field: a double to at most `digits` significant digits,
/// cut to those that fit the field.
std::string Shown(const Dialog& dialog, int id, double value, int digits = 15) {
    const ControlTemplate* control = dialog.Template().Control(id);
    return FormatDoubleToFit(value, control ? control->rect.right - control->rect.left : 1000,
                             digits);
}
template <class T>
std::string Shown(const Dialog&, int, T value) {
    return Format(value);
}
/// The text of a table field's member: in its format when it has one.
std::string Shown(const Dialog& dialog, int id, double value, const char* format, int digits) {
    if (!format) return Shown(dialog, id, value, digits);
    char text[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The formats are the field tables' own constants, each of one double.
    std::snprintf(text, sizeof text, format, value);
#pragma GCC diagnostic pop
    return text;
}

/// The number in `text` as the member's type, or nothing.
std::optional<double> Parse(const std::string& text, double*) {
    return ParseNumber(text);
}
std::optional<float> Parse(const std::string& text, float*) {
    std::optional<double> d = ParseNumber(text);
    // A value beyond single precision is not a number the field can hold.
    if (!d || std::abs(*d) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*d);
}
std::optional<int> Parse(const std::string& text, int*) {
    return ParseInteger(text);
}

/// The dialogs whose modal runs are under way, outermost first.
std::vector<Dialog*>& RunningDialogs() {
    static std::vector<Dialog*> running;
    return running;
}

/// Keeps a dialog on the running list for the length of its modal run.
class ModalRun {
  public:
    explicit ModalRun(Dialog* dialog) : m_dialog(dialog) { RunningDialogs().push_back(dialog); }
    ~ModalRun() {
        auto& running = RunningDialogs();
        running.erase(std::remove(running.begin(), running.end(), m_dialog), running.end());
    }
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

  private:
    Dialog* m_dialog;
};

}  // namespace

Dialog* Dialog::ActiveModal() {
    return RunningDialogs().empty() ? nullptr : RunningDialogs().back();
}

// ---- Numbers ------------------------------------------------------------------------------------

namespace {

/// `value` to at most `digits` significant digits, as the general format writes it, but a value
/// below 1e-4 in fixed notation ("0.000000416231", not "4.16231e-07"): no field reads an exponent
/// back, and a small value shows in the digits of its neighbours.
template <class Number>
std::string FormatDigits(Number value, int digits) {
    char buffer[512];
    auto r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    std::string text(buffer, r.ptr);
    const std::size_t e = text.find('e');
    if (e == std::string::npos || text[e + 1] != '-') return text;
    // The exponent of the leading digit, rounded as the general format rounded it: the zeros
    // after the point and then the digits.
    const int exponent = std::atoi(text.c_str() + e + 1);
    r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                      digits - 1 - exponent);
    text.assign(buffer, r.ptr);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string FormatDoubleDigits(double value, int digits) {
    return FormatDigits(value, digits);
}

}  // namespace

std::string FormatDouble(double value) {
    return FormatDoubleDigits(value, 15);
}

std::string FormatDoubleToFit(double value, int widthDlu, int digits) {
    // A digit of the dialog font is about as wide as the average character, 4 dialog units;
    // the edit's frame and inner padding take about 10 (as measured on GTK's entries).
    constexpr int kDigitDlu = 4;
    constexpr int kFrameDlu = 10;
    constexpr int kFewestDigits = 5;
    constexpr int kMostDigits = 15;
    const int fits = (widthDlu - kFrameDlu) / kDigitDlu;
    std::string text = FormatDouble(value);
    if (!std::isfinite(value)) return text;
    const double magnitude = std::abs(value);
    const int whole =
        magnitude >= 1.0 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
    // Beyond 15 whole digits the full text has an exponent already; leave it.
    if (whole > kMostDigits) return text;
    // The digits asked for, but never fewer than the whole ones, nor so few that rounding up
    // carries into one more whole digit, which the general format writes with an exponent
    // (999999.96 to "1e+06").
    int most = std::clamp(digits, std::max(kFewestDigits, whole), kMostDigits);
    for (; most < kMostDigits; ++most) {
        std::string shorter = FormatDoubleDigits(value, most);
        if (shorter.find('e') == std::string::npos) {
            text = std::move(shorter);
            break;
        }
    }
    if (static_cast<int>(text.size()) <= fits) return text;
    for (int shown = most - 1; shown >= std::max(kFewestDigits, whole); --shown) {
        std::string shorter = FormatDoubleDigits(value, shown);
        // Rounding up can carry into one more whole digit, which the general format then
        // writes with an exponent (999999.96 to "1e+06"): keep the last text without one.
        if (shorter.find('e') != std::string::npos) break;
        text = std::move(shorter);
        if (static_cast<int>(text.size()) <= fits) break;
    }
    return text;
}

std::string FormatFloat(float value) {
    return FormatDigits(value, 6);
}

std::optional<double> ParseNumber(const std::string& text) {
    std::string_view s = Trimmed(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Digits with at most one point and nothing else: checked here because the conversion
    // below would also take an exponent, "inf" and "nan".
    int digits = 0;
    bool point = false;
    for (char c : s) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;

    double value = 0.0;
    auto [end, ec] =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    if (end != s.data() + s.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small to tell from 0 is 0; too large is no number at all.
        if (DecimalMagnitude(s) > 0) return std::nullopt;
        value = 0.0;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    // A zero has no sign: "-0" and "-0.000" are 0, never the -0 that prints as "-0.00".
    return negative && value != 0.0 ? -value : value;
}

std::optional<int> ParseInteger(const std::string& text) {
    std::string_view s = Trimmed(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

int SortedInsertIndex(const std::vector<std::string>& items, const std::string& text) {
    auto lower = [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) {
                                                return std::tolower(static_cast<unsigned char>(x)) <
                                                       std::tolower(static_cast<unsigned char>(y));
                                            });
    };
    return static_cast<int>(std::upper_bound(items.begin(), items.end(), text, lower) -
                            items.begin());
}

char MnemonicOf(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

bool TakesFocus(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
        case ControlKind::Edit:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::Custom:
        case ControlKind::Slider:
            return true;
        default:
            return false;
    }
}

DialogCommandRoute SetDialogCommandRoute(DialogCommandRoute route) {
    return std::exchange(CommandRoute(), std::move(route));
}

// ---- Data exchange ------------------------------------------------------------------------------

void DataExchange::Fail(int id, const std::string& message) {
    m_refused = true;
    if (m_quiet) return;
    m_failed = true;
    m_dialog.MessageBox(message, MsgButtons::Ok, MsgIcon::Warning);
    m_dialog.GotoDlgCtrl(id);
}

void DataExchange::Text(int id, std::string& value) {
    if (Skip()) return;
    if (m_saving) {
        value = m_dialog.GetDlgItemText(id);
    } else {
        m_dialog.SetDlgItemText(id, value);
    }
}

void DataExchange::Text(int id, std::string& value, int maxChars) {
    if (Skip()) return;
    if (m_saving) {
        std::string text = m_dialog.GetDlgItemText(id);
        // The edit refuses longer typing; a text set by the program may still be longer.
        if (static_cast<int>(text.size()) > maxChars) {
            Fail(id, FormatMessage(kEnterNoMoreThan, std::to_string(maxChars)));
            return;
        }
        value = std::move(text);
    } else {
        m_dialog.SetLimitText(id, maxChars);
        m_dialog.SetDlgItemText(id, value);
    }
}

template <class T>
void DataExchange::ShowNumber(int id, T value) {
    if (Skip() || m_saving) return;
    m_dialog.SetDlgItemText(id, Shown(m_dialog, id, value));
}

template <class T>
void DataExchange::NamedNumber(int id, T& value, const FieldSpec& spec) {
    if (Skip()) return;
    const auto shown = [&](T v) {
        if (spec.format || std::is_same_v<T, double>)
            return Shown(m_dialog, id, static_cast<double>(v), spec.format, spec.digits);
        return Shown(m_dialog, id, v);
    };
    if (!m_saving) {
        m_dialog.SetDlgItemText(id, shown(value));
        return;
    }
    const std::string text = m_dialog.GetDlgItemText(id);
    const bool whole = std::is_integral_v<T> || spec.whole;
    const std::string refusal =
        RangeRefusal(spec.name, spec.range, spec.unit, whole, spec.decimals);
    T parsed = value;
    // The member's own text unchanged keeps the member to its last bit.
    if (text != shown(value)) {
        std::optional<T> number = Parse(text, static_cast<T*>(nullptr));
        if (!number) {
            // A text that is no number at all: what is wrong is its form ("1e5", "2,5"), which
            // a whole-number field's refusal already names. (Digits beyond what a
            // single-precision field holds are a number out of range.)
            const bool plainForm = std::is_integral_v<T> || ParseNumber(text).has_value();
            Fail(id, plainForm
                         ? refusal
                         : PlainNumberRefusal(spec.name, spec.range, spec.unit, spec.decimals));
            return;
        }
        parsed = *number;
    }
    // A field the user cannot edit now (disabled or hidden) passes what it holds: its value
    // does not apply, and a refusal there could not be mended.
    const bool editable = m_dialog.IsItemEnabled(id) && m_dialog.IsItemVisible(id);
    const double number = static_cast<double>(parsed);
    if (editable && (!spec.range.Holds(number) || (whole && number != std::floor(number)))) {
        Fail(id, refusal);
        return;
    }
    value = parsed;
}

void DataExchange::Field(int id, double& value, const FieldSpec& spec) {
    NamedNumber(id, value, spec);
}
void DataExchange::Field(int id, float& value, const FieldSpec& spec) {
    NamedNumber(id, value, spec);
}
void DataExchange::Field(int id, int& value, const FieldSpec& spec) {
    NamedNumber(id, value, spec);
}

void DataExchange::Readout(int id, double value) {
    ShowNumber(id, value);
}
void DataExchange::Readout(int id, float value) {
    ShowNumber(id, value);
}
void DataExchange::Readout(int id, int value) {
    ShowNumber(id, value);
}

void DataExchange::Check(int id, int& value) {
    if (Skip()) return;
    if (m_saving) {
        value = m_dialog.IsDlgButtonChecked(id) ? 1 : 0;
    } else {
        m_dialog.CheckDlgButton(id, value != 0);
    }
}

void DataExchange::ComboIndex(int id, int& index) {
    if (Skip()) return;
    if (m_saving) {
        index = m_dialog.GetCurSel(id);
    } else {
        m_dialog.SetCurSel(id, index);
    }
}

void DataExchange::ListIndex(int id, int& index) {
    ComboIndex(id, index);
}

void DataExchange::ComboText(int id, std::string& value) {
    if (Skip()) return;
    const ControlTemplate* c = m_dialog.Template().Control(id);
    const bool editField = c && (c->style & kStyleComboEdit);
    if (m_saving) {
        const int sel = m_dialog.GetCurSel(id);
        value = editField  ? m_dialog.GetDlgItemText(id)
                : sel >= 0 ? m_dialog.GetItemString(id, sel)
                           : std::string();
        return;
    }
    auto startsWith = [&value](const std::string& item) {
        return item.size() >= value.size() &&
               std::equal(value.begin(), value.end(), item.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (int i = 0, n = m_dialog.GetCount(id); i < n; ++i) {
        if (startsWith(m_dialog.GetItemString(id, i))) {
            m_dialog.SetCurSel(id, i);
            if (editField) m_dialog.SetDlgItemText(id, m_dialog.GetItemString(id, i));
            return;
        }
    }
    m_dialog.SetCurSel(id, -1);
    if (editField) m_dialog.SetDlgItemText(id, value);
}

// ---- The dialog ---------------------------------------------------------------------------------

int Dialog::DoModal() {
    std::unique_ptr<DialogPeer> peer = GetToolkit().CreateDialog(*this, m_template);
    if (!peer) return kIdCancel;
    m_peer = peer.get();
    m_ended = false;
    m_edited.clear();
    m_result = kIdCancel;
    int result = kIdCancel;
    {
        ModalRun run(this);
        result = peer->RunModal();
    }
    m_peer = nullptr;
    m_controlWindows.clear();
    return m_ended ? m_result : result;
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    if (!UpdateData(true)) return;
    EndDialog(kIdOk);
}

void Dialog::OnCancel() {
    EndDialog(kIdCancel);
}

bool Dialog::NotifyInit() {
    return OnInitDialog();
}

void Dialog::NotifyCommand(int id) {
    // A button acts on what the dialog holds: a cell still being typed into is ended (and
    // checked) first. Cancel takes nothing, so it ends nothing.
    const ControlTemplate* c = m_template.Control(id);
    const bool button =
        id == kIdOk ||
        (c && (c->kind == ControlKind::PushButton || c->kind == ControlKind::DefPushButton));
    if (button && id != kIdCancel && (!CommitControlWindows() || !TakeTypedCounts())) return;
    if (m_commands.Dispatch(id)) return;
    if (id == kIdOk) {
        OnOK();
    } else if (id == kIdCancel) {
        OnCancel();
    } else if (IsCommandId(id) && CommandRoute()) {
        // A copy: the command may open a dialog that installs a route of its own.
        DialogCommandRoute route = CommandRoute();
        route(id);
    }
}

void Dialog::Notify(Notification what, int id) {
    // An ended dialog's members are what it closed on: the focus leaving a control as the
    // window goes changes none of them.
    if (m_ended) return;
    if (what == Notification::Change) m_edited.insert(id);
    // A count typed into a box the focus leaves is taken, or kept as typed for a later check.
    if (what == Notification::KillFocus) {
        if (const int spin = CountBoxSpin(id); spin != kIdStatic) TakeTypedCount(spin, false);
    }
    auto it = m_notifications.find({what, id});
    if (it == m_notifications.end()) return;
    std::function<void()> handler = it->second;
    handler();
}

void Dialog::OnNotify(Notification what, int id, std::function<void()> handler) {
    m_notifications[{what, id}] = std::move(handler);
}

void Dialog::OnSpin(int id, std::function<bool(int, int)> handler) {
    m_spins[id] = std::move(handler);
}

void Dialog::NameCountBox(int spinId, const DeclaredField& field) {
    m_countNames[spinId] = field.name;
}

int Dialog::CountBoxSpin(int id) const {
    const ControlTemplate* box = m_template.Control(id);
    if (id == kIdStatic || !box || box->kind != ControlKind::Edit || (box->style & kStyleReadOnly))
        return kIdStatic;
    for (const ControlTemplate& c : m_template.controls) {
        if (c.kind != ControlKind::Spin || SpinBuddy(m_template, c.id) != id) continue;
        // A box of digits, or one the spin writes its count into; an edit of another number
        // (a length the arrows lengthen) is no count.
        const bool count = (box->style & kStyleNumber) || (c.style & kStyleBuddyInt);
        return count ? c.id : kIdStatic;
    }
    return kIdStatic;
}

bool Dialog::StepSpin(int id, int pos, int delta) {
    const ControlTemplate* c = m_template.Control(id);
    if (!c) return false;
    if (auto it = m_spins.find(id); it != m_spins.end()) {
        std::function<bool(int, int)> handler = it->second;
        if (!handler(pos, delta)) return false;
    }
    const auto [lower, upper] = GetSpinRange(id);
    const long long next = static_cast<long long>(pos) + delta;
    if (next < std::min(lower, upper) || next > std::max(lower, upper)) return false;
    SetSpinPos(id, static_cast<int>(next));
    const int buddy = SpinBuddy(m_template, id);
    if ((c->style & kStyleBuddyInt) && buddy != kIdStatic)
        SetDlgItemText(buddy, std::to_string(next));
    return true;
}

bool Dialog::TakeTypedCount(int spinId, bool tell) {
    const int box = SpinBuddy(m_template, spinId);
    if (!m_peer || m_takingCount || CountBoxSpin(box) != spinId) return true;
    // A box the user cannot type into now holds what the dialog put there.
    if (!IsItemEnabled(box) || !IsItemVisible(box)) return true;
    const std::string text = GetDlgItemText(box);
    const std::optional<int> typed = ParseInteger(text);
    const int held = GetSpinPos(spinId);
    if (typed && *typed == held) return true;
    const auto [a, b] = GetSpinRange(spinId);
    const int lower = std::min(a, b);
    const int upper = std::max(a, b);
    if (typed && *typed >= lower && *typed <= upper) {
        // The whole change in one step, whatever the count: the dialog reads its controls once,
        // starts every row coming into use as its arrow would, refills and redraws once.
        m_takingCount = true;
        const bool moved = StepSpin(spinId, held, *typed - held);
        m_takingCount = false;
        if (moved && GetSpinPos(spinId) == *typed) {
            if (ParseInteger(GetDlgItemText(box)) != *typed)
                SetDlgItemText(box, std::to_string(*typed));
            return true;
        }
        // The dialog refused the change (and said why): the box keeps the count typed, for the
        // next try.
        SetDlgItemText(box, text);
        if (tell) GotoDlgCtrl(box);
        return false;
    }
    const auto name = m_countNames.find(spinId);
    if (name == m_countNames.end()) return true;
    if (tell) {
        MessageBox(RangeRefusal(name->second, Between(lower, upper), "", true), MsgButtons::Ok,
                   MsgIcon::Warning);
        GotoDlgCtrl(box);
    }
    return false;
}

bool Dialog::CountPending(int spinId) const {
    const int box = SpinBuddy(m_template, spinId);
    if (!m_peer || m_takingCount || !IsItemEnabled(box) || !IsItemVisible(box)) return false;
    const std::optional<int> typed = ParseInteger(GetDlgItemText(box));
    if (typed && *typed == GetSpinPos(spinId)) return false;
    // A named box refuses any other text itself; another takes what its spin reaches.
    if (m_countNames.count(spinId) != 0) return true;
    const auto [a, b] = GetSpinRange(spinId);
    return typed && *typed >= std::min(a, b) && *typed <= std::max(a, b);
}

bool Dialog::TakeTypedCounts() {
    for (const ControlTemplate& c : m_template.controls) {
        if (c.kind == ControlKind::Spin && !TakeTypedCount(c.id, true)) return false;
    }
    return true;
}

void Dialog::NotifySpin(int id, bool up) {
    if (!m_peer) return;
    const ControlTemplate* c = m_template.Control(id);
    if (!c || c->kind != ControlKind::Spin) return;
    if (!CommitControlWindows() || !TakeTypedCount(id, true)) return;
    const int buddy = SpinBuddy(m_template, id);
    const bool buddyInt = (c->style & kStyleBuddyInt) && buddy != kIdStatic;
    int pos = GetSpinPos(id);
    // A number typed into the buddy is where the spin steps from.
    if (buddyInt) {
        if (std::optional<int> typed = ParseInteger(GetDlgItemText(buddy))) pos = *typed;
    }
    const auto [lower, upper] = GetSpinRange(id);
    const int towardsUpper = upper >= lower ? 1 : -1;
    StepSpin(id, pos, up ? towardsUpper : -towardsUpper);
}

bool Dialog::NotifyTab(bool forward) {
    if (!m_peer) return false;
    const int focus = GetFocusItem();
    if (const int spin = CountBoxSpin(focus); spin != kIdStatic && !TakeTypedCount(spin, true))
        return false;
    const int next = NextTabItem(focus, forward);
    if (next == kIdStatic) return false;
    GotoDlgCtrl(next);
    return true;
}

std::vector<int> Dialog::RadioGroupOf(int id) const {
    // A group runs from a control with kStyleGroup to the control before the next one.
    std::vector<std::vector<int>> groups(1);
    for (const ControlTemplate& c : m_template.controls) {
        if (c.style & kStyleGroup) groups.emplace_back();
        if (c.kind == ControlKind::RadioButton && c.id != kIdStatic) groups.back().push_back(c.id);
    }
    for (const auto& g : groups) {
        if (std::find(g.begin(), g.end(), id) != g.end()) return g;
    }
    return {};
}

bool Dialog::ClickItem(int id) {
    const ControlTemplate* c = m_template.Control(id);
    if (!m_peer || !c || !IsItemEnabled(id) || !IsItemVisible(id)) return false;
    if (c->kind == ControlKind::RadioButton) {
        CheckRadioButton(id);
    } else if (c->kind == ControlKind::CheckBox) {
        CheckDlgButton(id, !IsDlgButtonChecked(id));
    }
    if (TakesFocus(c->kind)) GotoDlgCtrl(id);
    NotifyCommand(id);
    return true;
}

void Dialog::NotifyReturn() {
    // Return in a count box takes the count typed there, as Tab does, and stays in the dialog:
    // the rows it brings are looked at before the dialog is closed on them (by the next Return).
    if (const int spin = CountBoxSpin(GetFocusItem()); spin != kIdStatic && CountPending(spin)) {
        TakeTypedCount(spin, true);
        return;
    }
    // The button is pressed where it is: the focus stays in the field, so that a refused OK
    // gives it back to the control the user was in.
    auto press = [this](int id) {
        if (IsItemEnabled(id) && IsItemVisible(id)) NotifyCommand(id);
    };
    const ControlTemplate* focus = m_template.Control(GetFocusItem());
    if (focus &&
        (focus->kind == ControlKind::PushButton || focus->kind == ControlKind::DefPushButton)) {
        press(focus->id);
        return;
    }
    for (const ControlTemplate& c : m_template.controls) {
        if (c.kind == ControlKind::DefPushButton) {
            press(c.id);
            return;
        }
    }
    NotifyCommand(kIdOk);
}

int Dialog::NextTabItem(int id, bool forward) const {
    const auto& controls = m_template.controls;
    const int n = static_cast<int>(controls.size());
    int start = -1;
    for (int i = 0; i < n; ++i) {
        if (controls[static_cast<std::size_t>(i)].id == id && id != kIdStatic) start = i;
    }
    for (int step = 1; step <= n; ++step) {
        const int k = ((start + (forward ? step : -step)) % n + n) % n;
        const ControlTemplate& c = controls[static_cast<std::size_t>(k)];
        if (c.id == kIdStatic || !TakesFocus(c.kind)) continue;
        if (!IsItemEnabled(c.id) || !IsItemVisible(c.id)) continue;
        // A radio group is one stop: its checked button, or its first when none is.
        if (c.kind == ControlKind::RadioButton) {
            const std::vector<int> group = RadioGroupOf(c.id);
            const auto checked = std::find_if(group.begin(), group.end(),
                                              [this](int r) { return IsDlgButtonChecked(r); });
            const int stop = checked != group.end() ? *checked : group.front();
            if (c.id != stop) continue;
        }
        return c.id;
    }
    return kIdStatic;
}

int Dialog::InitialFocusItem() const {
    const int first = NextTabItem(kIdStatic);
    int id = first;
    do {
        const ControlTemplate* c = m_template.Control(id);
        if (c && c->kind != ControlKind::PushButton) return id;
        id = NextTabItem(id);
    } while (id != first && id != kIdStatic);
    return first;
}

void Dialog::NotifyHelp() {
    ShowHelpPage(DialogHelpPage(m_template));
}

bool Dialog::NotifyMnemonic(char letter) {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto& controls = m_template.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& c = controls[i];
        if (MnemonicOf(c.text) != letter) continue;
        if (c.kind == ControlKind::Label || c.kind == ControlKind::GroupBox) {
            // The control that follows the label in the template.
            for (std::size_t k = i + 1; k < controls.size(); ++k) {
                const ControlTemplate& next = controls[k];
                if (next.id == kIdStatic || !TakesFocus(next.kind)) continue;
                if (!IsItemEnabled(next.id) || !IsItemVisible(next.id)) return false;
                GotoDlgCtrl(next.id);
                return true;
            }
            return false;
        }
        if (c.id != kIdStatic && ClickItem(c.id)) return true;
    }
    return false;
}

bool Dialog::UpdateData(bool save) {
    if (!m_peer) return false;
    DataExchange dx(*this, save);
    DoDataExchange(dx);
    return !dx.Failed();
}

bool Dialog::ReadTyped() {
    if (!m_peer) return false;
    DataExchange dx = DataExchange::Quiet(*this);
    DoDataExchange(dx);
    return !dx.Refused();
}

void Dialog::EndDialog(int result) {
    if (result == kIdOk && m_peer && !m_ended && m_lastOkCheck) {
        if (const std::optional<std::string> why = m_lastOkCheck()) {
            MessageBox(*why, MsgButtons::Ok, MsgIcon::Error);
            return;
        }
    }
    m_result = result;
    m_ended = true;
    if (m_peer) m_peer->EndModal(result);
}

void Dialog::SetDlgItemText(int id, const std::string& text) {
    m_edited.erase(id);
    if (m_peer) m_peer->SetItemText(id, text);
}

std::string Dialog::GetDlgItemText(int id) const {
    return m_peer ? m_peer->GetItemText(id) : std::string();
}

void Dialog::CheckDlgButton(int id, bool checked) {
    if (m_peer) m_peer->SetCheck(id, checked);
}

bool Dialog::IsDlgButtonChecked(int id) const {
    return m_peer && m_peer->GetCheck(id);
}

void Dialog::CheckRadioButton(int id) {
    for (int other : RadioGroupOf(id)) CheckDlgButton(other, other == id);
}

void Dialog::EnableItem(int id, bool enabled) {
    if (m_peer) m_peer->EnableItem(id, enabled);
}

bool Dialog::IsItemEnabled(int id) const {
    return m_peer && m_peer->IsItemEnabled(id);
}

void Dialog::ShowItem(int id, bool shown) {
    if (m_peer) m_peer->ShowItem(id, shown);
}

bool Dialog::IsItemVisible(int id) const {
    return m_peer && m_peer->IsItemVisible(id);
}

void Dialog::GotoDlgCtrl(int id) {
    if (m_peer) m_peer->SetFocusItem(id);
}

int Dialog::GetFocusItem() const {
    return m_peer ? m_peer->FocusItem() : kIdStatic;
}

void Dialog::SetLimitText(int id, int maxChars) {
    if (m_peer) m_peer->SetLimitText(id, maxChars);
}

void Dialog::InvalidateItem(int id) {
    if (m_peer) m_peer->InvalidateItem(id);
}

Size Dialog::GetItemClientSize(int id) const {
    return m_peer ? m_peer->ItemClientSize(id) : Size{};
}

Rect Dialog::GetItemRect(int id) const {
    return m_peer ? m_peer->ItemRect(id) : Rect{};
}

void Dialog::ResetContent(int id) {
    if (m_peer) m_peer->ResetContent(id);
}

int Dialog::AddString(int id, const std::string& text) {
    return m_peer ? m_peer->AddString(id, text) : -1;
}

int Dialog::GetCount(int id) const {
    return m_peer ? m_peer->GetCount(id) : 0;
}

std::string Dialog::GetItemString(int id, int index) const {
    return m_peer ? m_peer->GetItemString(id, index) : std::string();
}

void Dialog::SetCurSel(int id, int index) {
    if (m_peer) m_peer->SetCurSel(id, index);
}

int Dialog::GetCurSel(int id) const {
    return m_peer ? m_peer->GetCurSel(id) : -1;
}

void Dialog::SetTabStops(int id, const std::vector<int>& stops) {
    if (m_peer) m_peer->SetTabStops(id, stops);
}

void Dialog::SetSpinRange(int id, int lower, int upper) {
    if (m_peer) m_peer->SetSpinRange(id, lower, upper);
}

std::pair<int, int> Dialog::GetSpinRange(int id) const {
    return m_peer ? m_peer->GetSpinRange(id) : std::pair{0, 0};
}

void Dialog::SetSpinPos(int id, int pos) {
    if (m_peer) m_peer->SetSpinPos(id, pos);
}

int Dialog::GetSpinPos(int id) const {
    return m_peer ? m_peer->GetSpinPos(id) : 0;
}

void Dialog::SetItemBitmap(int id, const Bitmap& bitmap) {
    if (m_peer) m_peer->SetItemBitmap(id, bitmap);
}

std::unique_ptr<ControlPeer> Dialog::CreateControlWindow(int id, ControlHandler& handler) {
    if (!m_peer) return nullptr;
    std::unique_ptr<ControlPeer> window = m_peer->CreateControlWindow(id, handler);
    if (window) m_controlWindows[id] = &handler;
    return window;
}

bool Dialog::CommitControlWindows() {
    if (!m_peer) return true;
    for (const auto& [id, handler] : m_controlWindows) {
        if (handler->OnCommit()) continue;
        if (GetFocusItem() != id) GotoDlgCtrl(id);
        return false;
    }
    return true;
}

void Dialog::UpdateNow() {
    if (m_peer) m_peer->UpdateNow();
}

std::unique_ptr<GlRenderer> Dialog::CreateGlCanvas(int id, GlCanvasHandler& handler) {
    return m_peer ? m_peer->CreateGlCanvas(id, handler) : nullptr;
}

MsgResult Dialog::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon) {
    return ShowMessage(text, buttons, icon);
}

bool Dialog::AskYesNo(const std::string& text, MsgIcon icon) {
    return MessageBox(text, MsgButtons::YesNo, icon) == MsgResult::Yes;
}

bool Dialog::PassChecks(std::span<const OkCheck> checks) {
    for (const OkCheck& check : checks) {
        if (!check.fails || !check.fails()) continue;
        const MsgResult answer = MessageBox(check.message, check.buttons, check.icon);
        const bool question =
            check.buttons == MsgButtons::YesNo || check.buttons == MsgButtons::YesNoCancel;
        if (question && answer == MsgResult::Yes) continue;
        if (check.focusId != kIdStatic) GotoDlgCtrl(check.focusId);
        return false;
    }
    return true;
}

}  // namespace platform::ui
