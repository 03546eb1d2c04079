// The grid's in-place editors and its drop-down cell.
#include "controls/in_place_edit.h"

#include <algorithm>
#include <cctype>

#include "controls/grid_ctrl.h"
#include "platform/ui/menu.h"

namespace kordel {

using platform::ui::DC;
using platform::ui::EditSpec;
using platform::ui::Point;
using platform::ui::Rect;
using platform::ui::Size;
namespace ui = platform::ui;

namespace {

// Treats the key codes from PageUp through Down as one run, so it relies on the platform numbering
// them that way; End and Home are left out so that they move the caret inside the field instead of
// ending the edit.
bool IsArrowOrPagingKey(int key) {
    return key >= ui::kKeyPageUp && key <= ui::kKeyDown && key != ui::kKeyEnd &&
           key != ui::kKeyHome;
}

/// Scroll-bar sizes of the grid's window (the classic 17 pixels without one).
Size BarSizes(const CGridCtrl& grid) {
    // Used for the combo cell's drop button, for the room the cell asks for, and for the scroll
    // bar of the open list; without a window there is nothing to ask, so both sizes fall back to
    // 17.
    constexpr int kClassicBar = 17;
    return grid.GetPeer() ? grid.GetPeer()->ScrollBarSizes() : Size{kClassicBar, kClassicBar};
}

/// The grid's font for an edit field.
std::optional<ui::Font> FontOf(const CGridCtrl& grid) {
    const ui::Font* font = grid.GetFont();
    // When the grid has no font, the spec carries none and the platform chooses the field's font.
    return font ? std::optional<ui::Font>(*font) : std::nullopt;
}

}  // namespace

// ---- The editors' common part ------------------------------------------------------------

CInPlaceEditorBase::CInPlaceEditorBase(CGridCtrl& grid, int row, int col, std::string initialText)
    : m_grid(grid), m_nRow(row), m_nCol(col), m_sInitialText(std::move(initialText)) {}

CInPlaceEditorBase::~CInPlaceEditorBase() = default;

// The scope tells the grid that an editor call is running, so a commit that closes this editor or
// opens the next one does not free this object mid-call.
bool CInPlaceEditorBase::Finish(bool tell) {
    CGridCtrl::EditorCallScope scope(m_grid);
    if (!m_peer || m_bFinishing) return true;
    // The commit may move the focus, which comes back through OnKillFocus and LeaveQuietly; this
    // flag turns that nested end into a no-op.
    m_bFinishing = true;
    const bool taken = m_grid.OnEditorNotify(m_nRow, m_nCol, m_peer->GetText(), m_nExitKey,
                                             m_nExitModifiers, tell);
    m_bFinishing = false;
    if (taken) {
        // The commit may have opened the next cell's editor; this field closes all the same.
        m_peer.reset();
        return true;
    }
    // Refused: the field stays as typed, and the next end starts from no key.
    m_nExitKey = 0;
    m_nExitModifiers = 0;
    // The peer is checked again because it is only certain to exist before the commit runs.
    if (tell && m_peer) m_peer->SetFocus();
    return false;
}

// Always answers true, even when the grid refuses the text, so the key is consumed and never
// reaches the field.
bool CInPlaceEditorBase::LeaveBy(int key, unsigned modifiers) {
    m_nExitKey = key;
    m_nExitModifiers = modifiers;
    Finish(true);
    return true;
}

void CInPlaceEditorBase::LeaveQuietly() {
    // Focus lost because of our own commit, for example to the next cell's editor or to the
    // refusal message, must not start a second commit.
    if (m_bFinishing) return;
    m_nExitKey = 0;
    m_nExitModifiers = 0;
    Finish(false);
}

void CInPlaceEditorBase::StartWith(int character, bool typesBlanks) {
    switch (character) {
        case kGridEditByMouse:
        case ui::kKeyReturn:
            // Mouse, F2 and Enter keep the text and place the caret without selecting; Backspace
            // then removes the last character.
            m_peer->SetSelection(-1, -1);
            break;
        case ui::kKeyBack:
            m_peer->SetSelection(-1, -1);
            m_peer->TypeChar(character);
            break;
        default:
            m_peer->SetSelection(0, -1);
            // The navigation keys only select the text; a typed character replaces it.
            if (character >= ui::kKeyPageUp && character <= ui::kKeyDown) break;
            // The plain field passes false, so Tab or Space that starts an edit selects the text
            // but does not type a blank; the list passes true.
            if (!typesBlanks && (character == ui::kKeyTab || character == ' ')) break;
            m_peer->TypeChar(character);
            break;
    }
}

// ---- The edit field ----------------------------------------------------------------------

CInPlaceEdit::CInPlaceEdit(CGridCtrl& grid, const Rect& rect, unsigned align, int row, int col,
                           const std::string& initialText, int character)
    : CInPlaceEditorBase(grid, row, col, initialText), m_bArrowsEnd(character != kGridEditByMouse) {
    // The cell's rectangle includes its right and bottom edges; the field's does not.
    m_rcEdit = {rect.left, rect.top, rect.right + 1, rect.bottom + 1};
    // Without a parent window, or when the field cannot be created, m_peer stays null and IsOpen
    // reports false; CGridCell::Edit then undoes its editing state.
    ui::ControlPeer* parent = grid.GetPeer();
    if (!parent) return;
    EditSpec spec;
    spec.align = align;
    spec.font = FontOf(grid);
    m_peer = parent->CreateEdit(*this, m_rcEdit, spec);
    if (!m_peer) return;
    // The text is set before StartWith, so that its selection and typing act on the cell's text.
    m_peer->SetText(initialText);
    m_peer->SetFocus();
    StartWith(character, false);
}

void CInPlaceEdit::EndEdit() {
    Finish(true);
}

bool CInPlaceEdit::OnKeyDown(int key, unsigned modifiers) {
    CGridCtrl::EditorCallScope scope(m_grid);
    // An edit started by a key ends on arrows and paging keys, while one opened by the mouse or F2
    // lets them move the caret; Ctrl always leaves.
    if (IsArrowOrPagingKey(key) && (m_bArrowsEnd || (modifiers & ui::kModCtrl)))
        return LeaveBy(key, modifiers);
    return false;
}

bool CInPlaceEdit::OnChar(int character, unsigned modifiers) {
    CGridCtrl::EditorCallScope scope(m_grid);
    if (character == ui::kKeyTab || character == ui::kKeyReturn)
        return LeaveBy(character, modifiers);
    if (character == ui::kKeyEscape) {
        // Escape restores the original text and still goes through the commit, so the grid gets
        // the old text back together with the Escape key.
        if (m_peer) m_peer->SetText(m_sInitialText);
        return LeaveBy(character, modifiers);
    }
    return false;
}

void CInPlaceEdit::OnChange() {
    CGridCtrl::EditorCallScope scope(m_grid);
    if (!m_peer) return;
    // The field grows to the right to show what is typed, up to the grid's edge; it never
    // shrinks.
    std::unique_ptr<DC> dc = m_grid.CreateMeasureDC();
    if (!dc) return;
    if (const ui::Font* font = m_grid.GetFont()) dc->SelectFont(*font);
    // Two spaces of slack are measured with the text: a field 80 wide whose text plus slack
    // measures 95 grows to left+95, capped at the grid's client width.
    const int width = dc->GetTextExtent(m_peer->GetText() + "  ").cx;
    if (width <= m_rcEdit.Width()) return;
    const int clientRight = m_grid.GetPeer() ? m_grid.GetPeer()->ClientSize().cx : 0;
    const int right = std::min(m_rcEdit.left + width, clientRight);
    // Also stops growth once the cap is reached, and when there is no window, since a clientRight
    // of 0 never lies beyond the field.
    if (right <= m_rcEdit.right) return;
    m_rcEdit.right = right;
    m_peer->SetRect(m_rcEdit);
}

void CInPlaceEdit::OnKillFocus() {
    LeaveQuietly();
}

// ---- The drop-down list ------------------------------------------------------------------

CInPlaceList::CInPlaceList(CGridCtrl& grid, Rect& rect, bool chooseOnly, int row, int col,
                           const std::vector<std::string>& choices, const std::string& initialText,
                           int character)
    : CInPlaceEditorBase(grid, row, col, initialText),
      m_choices(choices),
      m_bChooseOnly(chooseOnly) {
    // Both edges are inclusive, so a cell with top 100 and bottom 119 is 20 high; four lines plus
    // a 17-pixel bar move the caller's bottom to 216, and the field's to 217.
    const int h = rect.bottom - rect.top + 1;
    rect.bottom += kInPlaceListDropLines * h + BarSizes(grid).cy;
    m_rcEdit = {rect.left, rect.top, rect.right + 1, rect.bottom + 1};
    ui::ControlPeer* parent = grid.GetPeer();
    if (!parent) return;
    EditSpec spec;
    spec.font = FontOf(grid);
    spec.dropDown = true;
    spec.chooseOnly = chooseOnly;
    spec.fieldHeight = h;
    spec.choices = m_choices;
    spec.listWidth = GetDropWidth();
    m_peer = parent->CreateEdit(*this, m_rcEdit, spec);
    if (!m_peer) return;

    // The first choice that begins with the cell's text, whatever the case.
    auto begins = [&](const std::string& choice) {
        if (choice.size() < initialText.size()) return false;
        for (size_t i = 0; i < initialText.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(choice[i])) !=
                std::tolower(static_cast<unsigned char>(initialText[i])))
                return false;
        }
        return true;
    };
    // An empty cell text is a prefix of every choice, so it selects the first choice; text that no
    // choice begins with is shown as typed.
    const auto found = std::find_if(m_choices.begin(), m_choices.end(), begins);
    if (found != m_choices.end())
        m_peer->SetListIndex(static_cast<int>(found - m_choices.begin()));
    else
        m_peer->SetText(initialText);
    m_peer->SetFocus();
    // A choose-only list does not type the starting key and leaves the selection as found.
    if (!chooseOnly) StartWith(character, true);
}

int CInPlaceList::GetDropWidth() const {
    std::unique_ptr<DC> dc = m_grid.CreateMeasureDC();
    // With no measuring context the width is 0 and the drop width is left to the platform.
    if (!dc) return 0;
    if (const ui::Font* font = m_grid.GetFont()) dc->SelectFont(*font);
    const int bar = BarSizes(m_grid).cx;
    int width = 0;
    for (const std::string& choice : m_choices)
        width = std::max(width, dc->GetTextExtent(choice).cx + bar);
    // For example, a widest choice of 150, a 17-pixel bar and a "0" of 8 give 175, while 190 would
    // give 215 and be capped at 200. With no choices the width is just the "0".
    width += dc->GetTextExtent("0").cx;
    return std::min(width, kInPlaceListMaxDropWidth);
}

void CInPlaceList::EndEdit() {
    Finish(true);
}

bool CInPlaceList::OnKeyDown(int key, unsigned modifiers) {
    CGridCtrl::EditorCallScope scope(m_grid);
    // Without Ctrl the arrows move through the choices.
    if (IsArrowOrPagingKey(key) && (modifiers & ui::kModCtrl)) return LeaveBy(key, modifiers);
    return false;
}

bool CInPlaceList::OnChar(int character, unsigned modifiers) {
    CGridCtrl::EditorCallScope scope(m_grid);
    // Restores the text before LeaveBy, so that Escape commits the cell's original text.
    if (character == ui::kKeyEscape && m_peer) m_peer->SetText(m_sInitialText);
    if (character == ui::kKeyTab || character == ui::kKeyReturn || character == ui::kKeyEscape)
        return LeaveBy(character, modifiers);
    return false;
}

void CInPlaceList::OnKillFocus() {
    LeaveQuietly();
}

// ---- Cells that edit -----------------------------------------------------------------------

bool CGridCell::Edit(int row, int col, Rect rect, Point, int, int character) {
    CGridCtrl* grid = GetOwnerGrid();
    if (!grid) return false;
    if (m_bInEdit) {
        // A key for the editor that runs.
        if (m_pEditor && m_pEditor->Peer() && !m_pEditor->OnChar(character, 0) && m_pEditor->Peer())
            m_pEditor->Peer()->TypeChar(character);
        return true;
    }
    const unsigned format = GetFormat();
    // A right flag wins over a centre flag; otherwise the text is left-aligned.
    const unsigned align = (format & ui::kDtRight)    ? ui::kDtRight
                           : (format & ui::kDtCenter) ? ui::kDtCenter
                                                      : ui::kDtLeft;
    m_bInEdit = true;
    auto editor =
        std::make_unique<CInPlaceEdit>(*grid, rect, align, row, col, GetText(), character);
    if (!editor->IsOpen()) {
        // No field could be made: the cell is not editing after all.
        m_bInEdit = false;
        return false;
    }
    // The grid takes the editor; the cell keeps only the pointer the grid returns.
    m_pEditor = grid->AdoptEditor(std::move(editor));
    return true;
}

void CGridCell::EndEdit() {
    if (m_pEditor) m_pEditor->EndEdit();
}

bool CGridCellCombo::Edit(int row, int col, Rect rect, Point, int, int character) {
    CGridCtrl* grid = GetOwnerGrid();
    if (!grid) return false;
    m_bInEdit = true;
    auto editor = std::make_unique<CInPlaceList>(*grid, rect, m_bChooseOnly, row, col, m_saChoices,
                                                 GetText(), character);
    // A list that could not be opened leaves the cell not editing, just as for the plain field.
    if (!editor->IsOpen()) {
        m_bInEdit = false;
        return false;
    }
    m_pEditor = grid->AdoptEditor(std::move(editor));
    return true;
}

Size CGridCellCombo::GetCellExtent(DC* dc) const {
    Size size = CGridCell::GetCellExtent(dc);
    if (const CGridCtrl* grid = GetOwnerGrid()) {
        // Both bar sizes are added, making room for the bar-sized drop button.
        const Size bars = BarSizes(*grid);
        size.cx += bars.cx;
        size.cy += bars.cy;
    }
    return size;
}

bool CGridCellCombo::Draw(DC& dc, int row, int col, Rect rect, bool erase) {
    CGridCtrl* grid = GetOwnerGrid();
    if (grid && grid->IsCellEditable(row, col) && !IsEditing()) {
        const Size bars = BarSizes(*grid);
        const int bw = bars.cx;
        const int bh = bars.cy;
        // The button is drawn only when the bar's height is smaller than both the cell's width and
        // its height; the cell's text is then cut at the button's left edge.
        if (bh < rect.Width() && bh < rect.Height()) {
            // The drop button in the top-right corner: a raised face with a down arrow.
            const Rect button{rect.right - bw, rect.top, rect.right, rect.top + bh};
            dc.FillSolidRect(button, grid->SysColour(ui::SysColour::ButtonFace));
            // Saving the context restores the pen and brush that the shadow and the arrow select.
            const int saved = dc.SaveDC();
            dc.SelectPen({ui::PenStyle::Solid, 0, grid->SysColour(ui::SysColour::ButtonShadow)});
            dc.MoveTo({button.left, button.bottom - 1});
            dc.LineTo({button.right - 1, button.bottom - 1});
            dc.LineTo({button.right - 1, button.top - 1});
            const ui::Colour text = grid->SysColour(ui::SysColour::WindowText);
            dc.SelectPen({ui::PenStyle::Solid, 0, text});
            dc.SelectBrush({ui::BrushStyle::Solid, text});
            const int cx = (button.left + button.right) / 2;
            const int cy = (button.top + button.bottom) / 2;
            // A button from 100 to 117 across and from 0 to 17 down gives a centre of (108, 8) and
            // an arrow through (105, 7), (111, 7) and (108, 10).
            dc.Polygon({{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}});
            dc.RestoreDC(saved);
            rect.right = button.left;
        }
    }
    if (!IsEditing()) return CGridCell::Draw(dc, row, col, rect, erase);
    // Under the open list the cell shows no text.
    std::string text;
    // The text is emptied only for the base Draw call and swapped back afterwards, so the stored
    // text is unchanged.
    std::swap(text, m_sText);
    const bool drawn = CGridCell::Draw(dc, row, col, rect, erase);
    std::swap(text, m_sText);
    return drawn;
}

}  // namespace kordel
