// The grid control's interaction: the end of an in-place edit and the guarded text change,
// selection by keys and mouse, the key map, the mouse modes (selecting, editing on release,
// dragging, resizing rows and columns), the right button and the auto-scroll timer.
#include <algorithm>

#include "controls/grid_ctrl.h"
#include "platform/host.h"
#include "platform/ui/menu.h"
#include "platform/ui/toolkit.h"

namespace kordel {

using platform::ui::Point;
using platform::ui::Rect;
using platform::ui::Size;
namespace ui = platform::ui;

// ---- In-place editors -------------------------------------------------------------------------

CGridCtrl::EditorCallScope::~EditorCallScope() {
    // Each scope that closes takes one off the count of editor calls in progress. Only the last to
    // close reaps, so no editor is destroyed while a scoped call is still running.
    if (--m_grid.m_nEditorCalls == 0) m_grid.ReapEditors();
}

// While any EditorCallScope is open this does nothing. Otherwise it destroys every editor whose
// IsOpen is false; open editors stay in m_editors in their order.
void CGridCtrl::ReapEditors() {
    if (m_nEditorCalls != 0) return;
    std::erase_if(m_editors,
                  [](const std::unique_ptr<CInPlaceEditorBase>& e) { return !e->IsOpen(); });
}

// Closed editors are reaped before the new one is added, so the list does not grow with finished
// ones. The returned pointer is owned by m_editors and lasts until a reap after the editor closes.
CInPlaceEditorBase* CGridCtrl::AdoptEditor(std::unique_ptr<CInPlaceEditorBase> editor) {
    ReapEditors();
    m_editors.push_back(std::move(editor));
    return m_editors.back().get();
}

// This returns the first open editor in adoption order, or nullptr when none is open.
CInPlaceEditorBase* CGridCtrl::GetOpenEditor() const {
    for (const auto& e : m_editors) {
        if (e->IsOpen()) return e.get();
    }
    return nullptr;
}

// Without a peer the text is accepted unstored and true is returned. A refused text returns false
// before anything is stored, and the refusal is shown only when `tell` is set. For an accepted
// text, a Tab exit moves the focus with OnKeyDown and then opens the editor on the new focus cell,
// passing the exit key on. The move-on test takes every key code from kKeyPageUp to kKeyDown, so
// it relies on their order in ui.
bool CGridCtrl::OnEditorNotify(int row, int col, const std::string& text, int exitKey,
                               unsigned modifiers, bool tell) {
    if (!m_peer) return true;
    if (const std::optional<std::string> refusal = CellRefusal(row, col, text)) {
        if (tell) TellRefusal(row, col, *refusal);
        return false;
    }
    // The keyboard comes back to the grid from a field that a key ended.
    if (exitKey != 0 && !m_peer->HasFocus()) m_peer->SetFocus();
    OnEndEditCell(row, col, text);
    // Tab, the arrows and the paging keys go on to the next cell and edit it at once.
    const bool movesOn =
        exitKey == ui::kKeyTab || (exitKey >= ui::kKeyPageUp && exitKey <= ui::kKeyDown);
    if (!movesOn) return true;
    OnKeyDown(exitKey, modifiers);
    // A key-started edit passes {-1, -1} where a mouse edit passes a point inside the cell.
    OnEditCell(m_idFocusCell.row, m_idFocusCell.col, {-1, -1}, exitKey);
    return true;
}

// nullopt means the text may be stored. Any refusal comes from m_cellCheck, which runs only when
// the cell exists and the text differs from the one shown.
std::optional<std::string> CGridCtrl::CellRefusal(int row, int col, const std::string& text) const {
    // A cell that goes on showing its text (Escape, a click away) keeps its value as it is.
    if (!m_cellCheck || !GetCell(row, col) || text == GetCellText(row, col)) return std::nullopt;
    return m_cellCheck(row, col, text);
}

// The focus moves to the refused cell first, when it is elsewhere, so the warning belongs to the
// cell that has the focus.
void CGridCtrl::TellRefusal(int row, int col, const std::string& refusal) {
    if (!(m_idFocusCell == CCellID{row, col})) SetFocusCell(row, col);
    platform::ShowMessage(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
}

// Cells and texts pair by index up to the shorter list. The first refusal is shown, and false is
// returned without checking the rest; nothing is stored here.
bool CGridCtrl::CheckTexts(const std::vector<CCellID>& cells,
                           const std::vector<std::string>& texts) {
    for (size_t i = 0; i < cells.size() && i < texts.size(); ++i) {
        if (const std::optional<std::string> refusal =
                CellRefusal(cells[i].row, cells[i].col, texts[i])) {
            TellRefusal(cells[i].row, cells[i].col, *refusal);
            return false;
        }
    }
    return true;
}

// With no open editor this returns true. Otherwise the result is the editor's own Finish, which
// can refuse and keep it open.
bool CGridCtrl::EndEditing(bool tell) {
    CInPlaceEditorBase* editor = GetOpenEditor();
    return !editor || editor->Finish(tell);
}

// When the grid gets the keyboard while an editor is open and not finishing, the focus is handed
// on to the editor's peer. The scope keeps editors from being reaped during that SetFocus call.
void CGridCtrl::OnSetFocus() {
    CInPlaceEditorBase* editor = GetOpenEditor();
    if (!editor || editor->IsFinishing() || !editor->Peer() || editor->Peer()->HasFocus()) return;
    CGridCtrl::EditorCallScope scope(*this);
    editor->Peer()->SetFocus();
}

// This returns true only when the text was stored and accepted. A missing cell or an unchanged
// text returns false at once, before SetCellText runs.
bool CGridCtrl::StoreCheckedText(int row, int col, const std::string& text) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell) return false;
    const std::string old = cell->GetText();
    if (text == old) return false;
    // A rejected text leaves the cell, and the grid, as they were.
    const unsigned oldState = cell->GetState();
    const bool oldModified = m_bModified;
    const int oldSortColumn = m_nSortColumn;
    SetCellText(row, col, text);
    // ValidateEdit runs first. The owner's OnGridEndEdit is asked only when validation passed, and
    // an owner that is missing accepts.
    if (ValidateEdit(row, col, text) && (!m_pOwner || m_pOwner->OnGridEndEdit(*this, {row, col}))) {
        SetModified(true, row, col);
        // An owner writes the cells that follow from the text taken (a row's bar area, a zone's
        // end): they show with it, whatever ended the edit (a paste repaints no more than its
        // own cells, a key no more than the cell edited).
        if (m_pOwner) {
            RefreshGrid();
        } else {
            RepaintCell(row, col);
        }
        return true;
    }
    // The cell is looked up again after the owner's call. If no cell is there any more, nothing is
    // restored.
    if (CGridCellBase* same = GetCell(row, col)) {
        same->SetText(old);
        same->SetState(oldState);
        m_bModified = oldModified;
        if (m_nSortColumn != oldSortColumn) SetSortColumn(oldSortColumn);
    }
    return false;
}

// The cell's OnEndEdit runs whether or not the text was stored. Nothing is done for a cell that
// does not exist.
void CGridCtrl::OnEndEditCell(int row, int col, const std::string& text) {
    if (!GetCell(row, col)) return;
    StoreCheckedText(row, col, text);
    if (CGridCellBase* same = GetCell(row, col)) same->OnEndEdit();
}

// The steps run in order: editability, then the check (a refusal is shown), then the owner's
// OnGridBeginEdit, then the store. Any one failing returns false with the cell untouched.
bool CGridCtrl::SetCellTextChecked(int row, int col, const std::string& text) {
    if (!IsCellEditable(row, col)) return false;
    if (!CheckTexts({{row, col}}, {text})) return false;
    if (m_pOwner && !m_pOwner->OnGridBeginEdit(*this, {row, col})) return false;
    return StoreCheckedText(row, col, text);
}

// This returns -1 when a text is refused, 0 when the owner rejects the batch, and otherwise the
// number of texts stored. Non-editable cells are dropped silently, as are cells the owner will not
// begin, unchanged ones and ones ValidateEdit rejects; none of these count. For example, three
// cells with one not editable and one unchanged return 1.
int CGridCtrl::SetCellTextsChecked(const std::vector<CCellID>& cells,
                                   const std::vector<std::string>& texts) {
    // The cells the change may touch, every text checked before any is stored.
    std::vector<CCellID> editable;
    std::vector<std::string> taken;
    for (size_t i = 0; i < cells.size() && i < texts.size(); ++i) {
        if (!IsCellEditable(cells[i])) continue;
        editable.push_back(cells[i]);
        taken.push_back(texts[i]);
    }
    if (!CheckTexts(editable, taken)) return -1;
    struct Old {
        CCellID cell;
        std::string text;
        unsigned state;
    };
    std::vector<Old> stored;
    const bool oldModified = m_bModified;
    const int oldSortColumn = m_nSortColumn;
    // The restore lambda puts back only a cell's text and state. The modified flag and the sort
    // column are restored once, for the whole batch.
    const auto restore = [this](const Old& old) {
        if (CGridCellBase* cell = GetCell(old.cell.row, old.cell.col)) {
            cell->SetText(old.text);
            cell->SetState(old.state);
        }
    };
    for (size_t i = 0; i < editable.size(); ++i) {
        const auto [row, col] = editable[i];
        if (m_pOwner && !m_pOwner->OnGridBeginEdit(*this, {row, col})) continue;
        CGridCellBase* cell = GetCell(row, col);
        if (!cell || cell->GetText() == taken[i]) continue;
        Old old{{row, col}, cell->GetText(), cell->GetState()};
        SetCellText(row, col, taken[i]);
        // A cell ValidateEdit rejects goes back to its old text alone, and the batch goes on with
        // the next cell.
        if (!ValidateEdit(row, col, taken[i])) {
            restore(old);
            continue;
        }
        stored.push_back(std::move(old));
    }
    // The owner takes the cells at once: it reads and refills its table once, whatever the
    // number of cells. A change it rejects leaves every cell, and the grid, as they were.
    if (!stored.empty() && m_pOwner && !m_pOwner->OnGridEndEdit(*this, stored.front().cell)) {
        // The restore runs in reverse order so a cell listed twice ends with its text from before
        // the batch. The second Old entry holds the first new text, and the first entry, restored
        // last, holds the original.
        for (auto it = stored.rbegin(); it != stored.rend(); ++it) restore(*it);
        m_bModified = oldModified;
        if (m_nSortColumn != oldSortColumn) SetSortColumn(oldSortColumn);
        return 0;
    }
    // Cells are marked modified only once the owner has taken the batch. Without an owner each
    // cell is repainted on its own.
    for (const Old& old : stored) {
        SetModified(true, old.cell.row, old.cell.col);
        if (!m_pOwner) RepaintCell(old.cell.row, old.cell.col);
    }
    // The owner writes the cells that follow from the texts taken: they show with them.
    if (m_pOwner && !stored.empty()) RefreshGrid();
    return static_cast<int>(stored.size());
}

// ---- Selection steps --------------------------------------------------------------------------

void CGridCtrl::SelectColumnRange(CCellID cell, bool forceRepaint, bool select) {
    // The selection spans whole columns, from the first scrollable row to the last row, between
    // the anchor's column and the cell's. With anchor column 2 and cell column 5, it takes columns
    // 2 to 5. With m_bOneColumnOnly set, only the cell's column is taken.
    if (!m_bSelectable || !IsValid(cell) || cell.col < m_nFixedCols) return;
    const int first = m_bOneColumnOnly ? cell.col : std::min(m_idSelectionStart.col, cell.col);
    const int last = m_bOneColumnOnly ? cell.col : std::max(m_idSelectionStart.col, cell.col);
    SetSelection(m_nFixedRows, first, m_nRows - 1, last, forceRepaint, select);
}

// The selection spans whole rows across the scrollable columns. Only one row is taken when both
// row-select mode and m_bOneRowOnly are set.
void CGridCtrl::SelectRowRange(CCellID cell, bool forceRepaint, bool select) {
    if (!m_bSelectable || !IsValid(cell) || cell.row < m_nFixedRows) return;
    const bool one = m_bRowSelectMode && m_bOneRowOnly;
    const int first = one ? cell.row : std::min(m_idSelectionStart.row, cell.row);
    const int last = one ? cell.row : std::max(m_idSelectionStart.row, cell.row);
    SetSelection(first, m_nFixedCols, last, m_nCols - 1, forceRepaint, select);
}

// The cell must lie outside the fixed rows and columns; the anchor is not checked. The selection
// is the rectangle between them. With the anchor at (3,4) and the cell at (1,6), it takes rows 1
// to 3 and columns 4 to 6.
void CGridCtrl::SelectCellRange(CCellID cell, bool forceRepaint, bool select) {
    if (!m_bSelectable || !IsValid(cell) || cell.row < m_nFixedRows || cell.col < m_nFixedCols)
        return;
    SetSelection(std::min(m_idSelectionStart.row, cell.row),
                 std::min(m_idSelectionStart.col, cell.col),
                 std::max(m_idSelectionStart.row, cell.row),
                 std::max(m_idSelectionStart.col, cell.col), forceRepaint, select);
}

// The current pointer mode decides the shape of the selection. Modes that are not selection modes
// select nothing.
void CGridCtrl::SelectToCell(CCellID cell) {
    if (!m_bSelectable) return;
    switch (m_nPointerMode) {
        case kGridMouseSelectAll:
            SelectAll();
            break;
        case kGridMouseSelectCols:
            SelectColumnRange(cell, false, true);
            break;
        case kGridMouseSelectRows:
            SelectRowRange(cell, false, true);
            break;
        case kGridMouseSelectCells:
            SelectCellRange(cell, false, true);
            break;
        default:
            break;
    }
}

// A second click on the sorted column reverses the direction, and a click on any other column
// sorts ascending. A heading in the fixed columns selects everything; any other heading selects
// its column.
void CGridCtrl::OnFixedRowClick(CCellID cell) {
    if (!IsValid(cell)) return;
    if (m_bHeadingClickSorts) {
        SortByColumn(cell.col, cell.col == m_nSortColumn ? !m_bSortAscending : true);
        RefreshGrid();
    }
    if (m_bHeadingRowSelects) {
        m_nPointerMode = cell.col < m_nFixedCols ? kGridMouseSelectAll : kGridMouseSelectCols;
        SelectToCell(cell);
    }
}

// A click in the corner, above the first scrollable row, selects everything. Lower down it selects
// the cell's row.
void CGridCtrl::OnFixedColumnClick(CCellID cell) {
    if (!IsValid(cell) || !m_bHeadingColumnSelects) return;
    m_nPointerMode = cell.row < m_nFixedRows ? kGridMouseSelectAll : kGridMouseSelectRows;
    SelectToCell(cell);
}

// ---- Keys -------------------------------------------------------------------------------------

bool CGridCtrl::WantsTab(unsigned modifiers) const {
    // Tab moves the focus out of the grid only when m_bTabMovesFocus is set and Ctrl is not held.
    return m_bTabMovesFocus && !(modifiers & ui::kModCtrl);
}

// The clipboard shortcuts run first. The focus is checked again after them, so the moves below
// always start from a valid focus cell. A shortcut letter then falls to the final else and
// returns.
void CGridCtrl::OnKeyDown(int key, unsigned modifiers) {
    if (!IsValid(m_idFocusCell)) return;
    const bool ctrl = (modifiers & ui::kModCtrl) != 0;
    const bool shift = (modifiers & ui::kModShift) != 0;
    if (ctrl && (key == 'C' || key == ui::kKeyInsert)) {
        OnEditCopy();
    } else if (ctrl && key == 'X') {
        OnEditCut();
    } else if ((ctrl && key == 'V') || (shift && key == ui::kKeyInsert)) {
        OnEditPaste();
    } else if (ctrl && key == 'A') {
        OnEditSelectAll();
    }
    if (!IsValid(m_idFocusCell)) return;

    // A row or column of size 0 is hidden, and the moves below skip it.
    auto rowShown = [&](int r) { return m_aRowHeight[static_cast<size_t>(r)] > 0; };
    auto colShown = [&](int c) { return m_aColumnWidth[static_cast<size_t>(c)] > 0; };
    /// The nearest shown row (column) from `from` in steps of `step` within [low, high]; -1.
    auto nearest = [](int from, int step, int low, int high, auto shown) {
        for (int i = from; i >= low && i <= high; i += step) {
            if (shown(i)) return i;
        }
        return -1;
    };
    const CCellID focus = m_idFocusCell;
    CCellID target = focus;
    bool wrapped = false;
    const bool tab = key == ui::kKeyTab;

    // Delete cuts the selected text. The target stays the focus, so the method ends at the no-move
    // check.
    if (key == ui::kKeyDelete) {
        CutSelectedText();
    } else if (key == ui::kKeyDown) {
        // Down searches from row 0 and can leave a fixed row, while Up stops at the first
        // scrollable row. Hidden rows are skipped: from row 5 with rows 6 and 7 hidden, Down lands
        // on row 8. With no shown row below, the focus stays.
        const int r = nearest(focus.row + 1, 1, 0, m_nRows - 1, rowShown);
        if (r >= 0) target.row = r;
    } else if (key == ui::kKeyUp) {
        const int r = nearest(focus.row - 1, -1, m_nFixedRows, m_nRows - 1, rowShown);
        if (r >= 0) target.row = r;
    } else if (key == ui::kKeyRight || (tab && !shift)) {
        // Right and Left mirror Down and Up: Right searches up to the last column, and Left stops
        // at the first scrollable column.
        const int c = nearest(focus.col + 1, 1, 0, m_nCols - 1, colShown);
        if (c >= 0) {
            target.col = c;
        } else if (tab) {
            // Tab at the end of a row goes to the start of the next shown row; with none
            // below, the focus stays.
            const int r = nearest(focus.row + 1, 1, 0, m_nRows - 1, rowShown);
            const int first = nearest(m_nFixedCols, 1, 0, m_nCols - 1, colShown);
            if (r >= 0 && first >= 0) {
                target = {r, first};
                wrapped = true;
            }
        }
    } else if (key == ui::kKeyLeft || (tab && shift)) {
        const int c = nearest(focus.col - 1, -1, m_nFixedCols, m_nCols - 1, colShown);
        if (c >= 0) {
            target.col = c;
        } else if (tab) {
            // Shift+Tab at the start of a row goes to the end of the shown row above.
            const int r = nearest(focus.row - 1, -1, m_nFixedRows, m_nRows - 1, rowShown);
            const int last = nearest(m_nCols - 1, -1, m_nFixedCols, m_nCols - 1, colShown);
            if (r >= 0 && last >= 0) {
                target = {r, last};
                wrapped = true;
            }
        }
    } else if (key == ui::kKeyPageDown || key == ui::kKeyPageUp) {
        const bool down = key == ui::kKeyPageDown;
        // The focus moves as far as the page scroll moved the first visible row. When the first
        // visible row goes from 10 to 30, a focus on row 15 goes to row 35, capped at the last
        // row. When nothing scrolled, the focus jumps to the last row, or to the first scrollable
        // row for Page Up.
        const int before = GetFirstVisibleCell(true).row;
        OnVScroll(down ? GridScroll::PageDown : GridScroll::PageUp);
        const int moved = GetFirstVisibleCell(true).row - before;
        if (down) {
            target.row = moved != 0 ? std::min(focus.row + moved, m_nRows - 1) : m_nRows - 1;
        } else {
            target.row = moved != 0 ? std::max(focus.row + moved, m_nFixedRows) : m_nFixedRows;
        }
    } else if (key == ui::kKeyHome) {
        // Home goes to the first scrollable column, and Ctrl+Home also to the first scrollable
        // row. The target then steps forward past hidden ones but stops at the last index, shown
        // or not.
        OnHScroll(GridScroll::Top);
        target.col = m_nFixedCols;
        if (ctrl) {
            OnVScroll(GridScroll::Top);
            target.row = m_nFixedRows;
        }
        while (target.col < m_nCols - 1 && !colShown(target.col)) ++target.col;
        while (target.row < m_nRows - 1 && !rowShown(target.row)) ++target.row;
    } else if (key == ui::kKeyEnd) {
        // End mirrors Home, from the last column, and with Ctrl from the last row, stepping back
        // past hidden ones.
        OnHScroll(GridScroll::Bottom);
        target.col = m_nCols - 1;
        if (ctrl) {
            OnVScroll(GridScroll::Bottom);
            target.row = m_nRows - 1;
        }
        while (target.col > m_nFixedCols + 1 && !colShown(target.col)) --target.col;
        while (target.row > m_nFixedRows + 1 && !rowShown(target.row)) --target.row;
    } else if (key == ui::kKeyF1 + 1) {
        // The key after kKeyF1 opens the focus cell's editor as a mouse edit does. The target is
        // unchanged, so the method returns after this.
        OnEditCell(focus.row, focus.col, {-1, -1}, kGridEditByMouse);
    } else {
        // Any other key leaves the focus and the selection as they are.
        return;
    }
    if (target == focus || !IsValid(target)) return;

    // The selection moves with the focus only while no mouse mode is active. During a mouse
    // selection, for example from the auto-scroll timer, only the focus moves here, and the
    // selection is left to the mouse code.
    if (m_nPointerMode == kGridMouseNone) {
        // One selection step: Shift extends from the anchor, else the target is the anchor.
        m_mapSelectionAtPress.clear();
        m_nPointerMode = m_bRowSelectMode ? kGridMouseSelectRows : kGridMouseSelectCells;
        // Tab always resets the anchor, so Shift+Tab moves back without extending the selection.
        if (!shift || tab) m_idSelectionStart = target;
        if (m_pOwner) m_pOwner->OnGridSelectionChanging(*this, target);
        SelectToCell(target);
        if (m_pOwner) m_pOwner->OnGridSelectionChanged(*this, target);
        m_nPointerMode = kGridMouseNone;
    }
    SetFocusCell(target);
    // For a target off screen, the grid scrolls a line in the key's direction first. A wrapped Tab
    // scrolls a row and jumps to the start, or for Shift+Tab the end, of the horizontal range. The
    // whole client area is repainted afterwards.
    if (!IsCellVisible(target)) {
        if (key == ui::kKeyLeft) {
            OnHScroll(GridScroll::LineUp);
        } else if (key == ui::kKeyRight) {
            OnHScroll(GridScroll::LineDown);
        } else if (key == ui::kKeyUp) {
            OnVScroll(GridScroll::LineUp);
        } else if (key == ui::kKeyDown) {
            OnVScroll(GridScroll::LineDown);
        } else if (tab && wrapped) {
            OnVScroll(shift ? GridScroll::LineUp : GridScroll::LineDown);
            SetScrollPosition(false, shift ? m_nHorzScrollRange : 0);
        } else if (tab) {
            OnHScroll(shift ? GridScroll::LineUp : GridScroll::LineDown);
        }
        ScrollCellIntoView(target.row, target.col);
        if (m_peer && m_bPaintEnabled) m_peer->Invalidate();
    }
    // This runs on every move, whether or not the target was visible before.
    ScrollCellIntoView(target.row, target.col);
}

void CGridCtrl::OnChar(int character, unsigned modifiers) {
    // Ctrl combinations are left to OnKeyDown, and no editor opens while a mouse mode is active.
    if (modifiers & ui::kModCtrl) return;
    if (m_nPointerMode != kGridMouseNone) return;
    // Escape, Delete and (where Tab moves the focus) Tab open no editor.
    if (character == ui::kKeyEscape || character == 0x7F) return;
    if (character == ui::kKeyTab && m_bTabMovesFocus) return;
    // Any other character opens the focus cell's editor with that character.
    OnEditCell(m_idFocusCell.row, m_idFocusCell.col, {-1, -1}, character);
}

// ---- The mouse --------------------------------------------------------------------------------

bool CGridCtrl::HitsCellText(CCellID id, Point p) const {
    // The cell's rectangle is narrowed to its text rectangle, and every edge counts as inside.
    // This returns false when there is no cell or either rectangle cannot be had.
    const CGridCellBase* cell = GetCell(id.row, id.col);
    Rect rect;
    if (!cell || !GetCellRect(id.row, id.col, rect) || !cell->GetTextRect(rect)) return false;
    return p.x >= rect.left && p.x <= rect.right && p.y >= rect.top && p.y <= rect.bottom;
}

void CGridCtrl::StartAutoScroll() {
    // Any running timer is stopped first, so only one auto-scroll timer exists at a time. Without
    // a toolkit no timer starts, and the id stays 0.
    StopAutoScroll();
    if (ui::Toolkit* toolkit = ui::FindToolkit())
        m_nAutoScrollTimer =
            toolkit->SetTimer(m_nAutoScrollPeriod, [this] { OnAutoScrollTimer(); });
}

void CGridCtrl::StopAutoScroll() {
    // A timer id of 0 means no timer is running.
    if (m_nAutoScrollTimer == 0) return;
    if (ui::Toolkit* toolkit = ui::FindToolkit()) toolkit->KillTimer(m_nAutoScrollTimer);
    m_nAutoScrollTimer = 0;
}

// Each tick steps the focus one line toward a pointer that is below the client area or over the
// fixed rows, and one column toward one right of it or over the fixed columns. Both axes can move
// in the same tick. The selection then extends to the cell at the nearest edge. With a client 400
// pixels high and the pointer at y = 450, the focus moves down, and the selection reaches the cell
// at y = 399.
void CGridCtrl::OnAutoScrollTimer() {
    Point p;
    if (!m_peer || !m_peer->PointerPosition(p)) return;
    const Size client = ClientSize();
    const int fixedHeight = GetFixedRowsHeight();
    const int fixedWidth = GetFixedColumnsWidth();
    const int x = std::clamp(p.x, 0, std::max(0, client.cx - 1));
    const int y = std::clamp(p.y, 0, std::max(0, client.cy - 1));
    if (p.y >= client.cy) {
        OnKeyDown(ui::kKeyDown, 0);
        SelectToCell(CellFromPoint({x, client.cy - 1}, true));
    } else if (p.y < fixedHeight) {
        OnKeyDown(ui::kKeyUp, 0);
        SelectToCell(CellFromPoint({x, fixedHeight + 1}, true));
    }
    if (p.x >= client.cx) {
        OnKeyDown(ui::kKeyRight, 0);
        SelectToCell(CellFromPoint({client.cx - 1, y}, true));
    } else if (p.x < fixedWidth) {
        OnKeyDown(ui::kKeyLeft, 0);
        SelectToCell(CellFromPoint({fixedWidth + 1, y}, true));
    }
}

// Only a drag is ended by losing the capture; other pointer modes stay as they were.
void CGridCtrl::OnCaptureLost() {
    StopAutoScroll();
    if (m_nPointerMode == kGridMouseDragging) m_nPointerMode = kGridMouseNone;
}

// Nothing is drawn here. The 2-pixel band at the old line and the band at the new one are
// invalidated, and a position of -1 removes the line.
void CGridCtrl::DrawTrackingLine(bool column, int pos) {
    if (!m_peer || !m_bPaintEnabled) return;
    const Size client = ClientSize();
    auto band = [&](int v) {
        return column ? Rect{v, 0, v + 2, client.cy} : Rect{0, v, client.cx, v + 2};
    };
    if (m_nTrackingLine >= 0) m_peer->InvalidateRect(band(m_nTrackingLine));
    m_nTrackingLine = pos;
    if (pos >= 0) m_peer->InvalidateRect(band(pos));
}

// The pressed row or column is adjusted to the one whose far divider was grabbed, and the tracking
// line is drawn at the press. With a grab width of 3 and column 4 starting at x = 100, a press at
// x = 102 sizes column 3.
void CGridCtrl::StartResize(bool column, Point p) {
    const int grab = m_nDividerGrabWidth;
    int index = column ? m_idLeftClickDown.col : m_idLeftClickDown.row;
    const int count = column ? m_nCols : m_nRows;
    const int fixed = column ? m_nFixedCols : m_nFixedRows;
    const std::vector<int>& sizes = column ? m_aColumnWidth : m_aRowHeight;
    auto size = [&](int i) { return sizes[static_cast<size_t>(i)]; };
    const int pv = column ? p.x : p.y;
    m_nPointerMode = column ? kGridMouseSizingCol : kGridMouseSizingRow;

    // A (nearly) closed last one is pulled open from the end of the cells.
    Rect cells;
    GetVisibleCellRange(&cells);
    const int cellsEnd = column ? cells.right : cells.bottom;
    // When the last row or column is narrower than the grab width and the press lies within the
    // grab width of the cells' end, the last one is sized, and the step back below is skipped.
    if (size(count - 1) < grab && pv < cellsEnd + grab && pv >= cellsEnd - grab) index = count - 1;
    Point topLeft;
    if (!GetCellTopLeft(column ? 0 : index, column ? index : 0, topLeft)) return;
    int start = column ? topLeft.x : topLeft.y;
    const bool lastClosed = index == count - 1 && size(count - 1) < grab;
    // A press just after a divider belongs to the one before.
    if (pv - start < grab && !lastClosed && index > 0) {
        --index;
        // With unhide-by-drag off, the index steps back past zero-size ones, so the one sized is
        // the nearest shown one before the divider.
        if (!m_bColumnUnhideByDrag && column) {
            while (index > 0 && size(index) == 0) --index;
        }
        if (!m_bRowUnhideByDrag && !column) {
            while (index > 0 && size(index) == 0) --index;
        }
        if (!GetCellTopLeft(column ? 0 : index, column ? index : 0, topLeft)) return;
        start = column ? topLeft.x : topLeft.y;
    }
    if (column)
        m_idLeftClickDown.col = index;
    else
        m_idLeftClickDown.row = index;
    // The new size lies between a pixel and the scrollable part of the client area.
    const Size client = ClientSize();
    // The limit runs from one pixel past the start to the start plus the scrollable room, which is
    // at least 1. With a start of 120, a client 600 wide and fixed columns 50 wide, the limit is
    // 121 to 670.
    const int room = column ? client.cx - GetFixedColumnsWidth() : client.cy - GetFixedRowsHeight();
    m_rcResizeLimit = column ? Rect{start + 1, 0, start + std::max(1, room), client.cy}
                             : Rect{0, start + 1, client.cx, start + std::max(1, room)};
    (void)fixed;
    DrawTrackingLine(column, pv);
}

// Any open editor is finished before the press is recorded. With Shift held, the anchor is kept,
// or taken from the focus cell when it is invalid.
void CGridCtrl::OnLButtonDown(unsigned keys, Point p) {
    if (m_peer) m_peer->SetFocus();
    // A cell whose text was refused keeps its editor open: the click goes no further.
    if (!EndEditing()) return;
    m_bLeftButtonHeld = true;
    m_posLeftClickDown = p;
    m_idLeftClickDown = CellFromPoint(p, true);
    if (!IsValid(m_idLeftClickDown)) return;
    const bool shift = (keys & ui::kMouseShift) != 0;
    const bool ctrl = (keys & ui::kMouseCtrl) != 0;
    const CCellID pressed = m_idLeftClickDown;
    if (!shift)
        m_idSelectionStart = pressed;
    else if (!IsValid(m_idSelectionStart))
        m_idSelectionStart = m_idFocusCell;

    if (CGridCellBase* cell = GetCell(pressed.row, pressed.col))
        cell->OnLeftButtonDown(PointInCell(pressed.row, pressed.col, p));

    // A press on the focus cell's text, without Ctrl, on an editable cell defers everything to the
    // release, which opens the editor.
    if (pressed == m_idFocusCell && !ctrl && HitsCellText(pressed, p) && IsCellEditable(pressed)) {
        m_nPointerMode = kGridMouseEditOnRelease;  // the release opens the editor
        m_posLastMouse = p;
        return;
    }
    const bool fixed = pressed.row < m_nFixedRows || pressed.col < m_nFixedCols;
    // Without Ctrl, a press on a selected cell only arms a drag when drag and drop is allowed. A
    // press on a cell not selected moves the focus to it, and a fixed cell gets the default
    // CCellID.
    if (IsCellSelected(pressed.row, pressed.col)) {
        if (ctrl) {
            // Ctrl+click on a selected cell takes it out of the selection.
            SetFocusCell(pressed);
            if (m_bRowSelectMode)
                SelectRowRange(pressed, true, false);
            else
                SelectCellRange(pressed, true, false);
            m_posLastMouse = p;
            return;
        }
        if (m_bAllowDragDrop) m_nPointerMode = kGridMouseDragPending;
    } else if (m_nPointerMode != kGridMouseOverColDivider &&
               m_nPointerMode != kGridMouseOverRowDivider) {
        SetFocusCell(fixed ? CCellID{} : pressed);
    }
    // The mouse is captured from here on; every path below returns through the end of this method.
    if (m_peer) m_peer->CaptureMouse();

    // A divider is checked here only when the hover code has not already set a divider mode.
    if (m_nPointerMode == kGridMouseNone) {
        if (m_bColumnsResizable && IsOnColumnDivider(p)) {
            m_nPointerMode = kGridMouseOverColDivider;
            if (m_peer) m_peer->SetCursor(ui::CursorShape::SizeWE);
        } else if (m_bRowsResizable && IsOnRowDivider(p)) {
            m_nPointerMode = kGridMouseOverRowDivider;
            if (m_peer) m_peer->SetCursor(ui::CursorShape::SizeNS);
        }
    }
    if (m_nPointerMode == kGridMouseOverColDivider) {
        StartResize(true, p);
    } else if (m_nPointerMode == kGridMouseOverRowDivider) {
        StartResize(false, p);
    } else if (m_nPointerMode != kGridMouseDragPending) {
        if (m_pOwner) m_pOwner->OnGridSelectionChanging(*this, pressed);
        m_mapSelectionAtPress.clear();
        // The selection at the press is copied only with Ctrl held; otherwise it is emptied.
        if (ctrl) m_mapSelectionAtPress = m_mapSelectedCells;
        if (pressed.row < m_nFixedRows) {
            OnFixedRowClick(pressed);
        } else if (pressed.col < m_nFixedCols) {
            OnFixedColumnClick(pressed);
        } else {
            m_nPointerMode = m_bRowSelectMode ? kGridMouseSelectRows : kGridMouseSelectCells;
            SelectToCell(pressed);
            // The auto-scroll timer starts only for a press among the scrollable cells.
            StartAutoScroll();
        }
    }
    m_posLastMouse = p;
}

void CGridCtrl::OnMouseMove(unsigned keys, Point p) {
    const Size client = ClientSize();
    const bool inside = p.x >= 0 && p.y >= 0 && p.x < client.cx && p.y < client.cy;
    // Moves outside the client area are ignored, except during a drag.
    if (!inside && m_nPointerMode != kGridMouseDragging) return;
    // The button counts as held while the move says so (a release elsewhere is missed).
    const bool held = m_bLeftButtonHeld && (keys & ui::kMouseLeft);
    // Hovering, or a press that set no mode, only updates the divider modes, the cell's mouse-over
    // and the title tip. Leaving a divider resets the cursor to the arrow.
    if (!held || m_nPointerMode == kGridMouseNone) {
        // Hovering: over a divider the pointer offers to resize.
        if (m_bColumnsResizable && IsOnColumnDivider(p)) {
            m_nPointerMode = kGridMouseOverColDivider;
        } else if (m_bRowsResizable && IsOnRowDivider(p)) {
            m_nPointerMode = kGridMouseOverRowDivider;
        } else if (m_nPointerMode != kGridMouseNone) {
            m_nPointerMode = kGridMouseNone;
            if (m_peer) m_peer->SetCursor(ui::CursorShape::Arrow);
        }
        if (m_nPointerMode == kGridMouseNone) {
            const CCellID id = CellFromPoint(p, true);
            // In virtual mode cells get OnMouseMoveOver only when title tips are shown.
            if (!m_bVirtualMode || m_bShowTitleTips) {
                if (CGridCellBase* cell = GetCell(id.row, id.col)) cell->OnMouseMoveOver();
            }
            if (m_bShowTitleTips) ShowTitleTipFor(id);
        }
    } else if (IsValid(m_idLeftClickDown)) {
        switch (m_nPointerMode) {
            case kGridMouseSelectCols:
            case kGridMouseSelectRows:
            case kGridMouseSelectCells: {
                const CCellID cell = CellFromPoint(p, true);
                // Moves that stay on the focus cell change nothing.
                if (!IsValid(cell) || cell == m_idFocusCell) break;
                SelectToCell(cell);
                const bool fixed = cell.row < m_nFixedRows || cell.col < m_nFixedCols;
                // In cell-select mode a fixed cell extends the selection but takes no focus. Row
                // and column modes give it the focus.
                if (!fixed || m_nPointerMode != kGridMouseSelectCells) SetFocusCell(cell);
                break;
            }
            case kGridMouseSizingRow:
                DrawTrackingLine(false,
                                 std::clamp(p.y, m_rcResizeLimit.top, m_rcResizeLimit.bottom));
                break;
            case kGridMouseSizingCol:
                DrawTrackingLine(true,
                                 std::clamp(p.x, m_rcResizeLimit.left, m_rcResizeLimit.right));
                break;
            // Any move with the button held turns an edit-on-release press into a drag, so the
            // release opens no editor. OnBeginDrag then runs on every further move while the mode
            // is still a pending drag.
            case kGridMouseEditOnRelease:
            case kGridMouseDragPending:
                m_nPointerMode = kGridMouseDragPending;
                OnBeginDrag();
                break;
            default:
                break;
        }
    }
    m_posLastMouse = p;
}

// The capture is released and the auto-scroll timer stopped before the mode decides what the
// release does.
void CGridCtrl::OnLButtonUp(unsigned, Point p) {
    m_bLeftButtonHeld = false;
    if (m_peer && m_peer->HasCapture()) m_peer->ReleaseMouse();
    StopAutoScroll();
    const Point inFocus = PointInCell(m_idFocusCell.row, m_idFocusCell.col, p);
    CGridCellBase* focusCell = GetCell(m_idFocusCell.row, m_idFocusCell.col);
    switch (m_nPointerMode) {
        case kGridMouseEditOnRelease:
            OnEditCell(m_idFocusCell.row, m_idFocusCell.col, inFocus, kGridEditByMouse);
            break;
        case kGridMouseDragPending:
            // A selected cell was pressed and released without a drag: nothing is selected.
            if (focusCell) focusCell->OnLeftButtonUp(inFocus);
            // The owner hears of the click and the change with the pressed cell, but of the
            // finished change with the focus cell.
            if (m_pOwner) {
                m_pOwner->OnGridClick(*this, m_idLeftClickDown);
                m_pOwner->OnGridSelectionChanging(*this, m_idLeftClickDown);
            }
            ClearSelection();
            if (m_pOwner) m_pOwner->OnGridSelectionChanged(*this, m_idFocusCell);
            break;
        case kGridMouseSizingCol:
        case kGridMouseSizingRow: {
            const bool column = m_nPointerMode == kGridMouseSizingCol;
            DrawTrackingLine(column, -1);
            // No size is set when the release is at the press point or at (0,0). Otherwise the
            // size is the clamped release position less the divider's start, so a release at x =
            // 160 on a column starting at 100 sets a width of 60. It is at least 1 unless hiding
            // is allowed.
            if (!(p == m_posLeftClickDown) && !(p == Point{0, 0})) {
                Point topLeft;
                if (!GetCellTopLeft(column ? 0 : m_idLeftClickDown.row,
                                    column ? m_idLeftClickDown.col : 0, topLeft))
                    return;  // the divider scrolled away
                const int v = column ? std::clamp(p.x, m_rcResizeLimit.left, m_rcResizeLimit.right)
                                     : std::clamp(p.y, m_rcResizeLimit.top, m_rcResizeLimit.bottom);
                const bool mayHide = column ? m_bColumnsMayHide : m_bRowsMayHide;
                const int size = std::max(v - (column ? topLeft.x : topLeft.y), mayHide ? 0 : 1);
                if (column)
                    SetColumnWidth(m_idLeftClickDown.col, size);
                else
                    SetRowHeight(m_idLeftClickDown.row, size);
                UpdateScrollBars();
                if (m_peer && m_bPaintEnabled) m_peer->Invalidate();
            }
            break;
        }
        default:
            // A plain click or selection tells the owner of the finished selection change, then
            // the focus cell of the release, then the owner's click.
            if (m_pOwner) m_pOwner->OnGridSelectionChanged(*this, m_idFocusCell);
            if (focusCell) focusCell->OnLeftButtonUp(inFocus);
            if (m_pOwner) m_pOwner->OnGridClick(*this, m_idLeftClickDown);
            break;
    }
    // The mode and cursor reset here for every case that reaches the end of the switch. The
    // owner's command follows only when the press was on a cell.
    m_nPointerMode = kGridMouseNone;
    if (m_peer) m_peer->SetCursor(ui::CursorShape::Arrow);
    if (IsValid(m_idLeftClickDown) && m_pOwner) m_pOwner->OnGridCommand(*this);
}

// A double click on a divider auto-sizes the nearest shown row or column before it. Just right of
// a divider, the one before is taken: column 4 starts at 100 and the click is at 101, so column 3,
// or an earlier one if 3 is hidden.
void CGridCtrl::OnLButtonDblClk(unsigned, Point p) {
    const CCellID cell = CellFromPoint(p, true);
    if (!IsValid(cell)) return;
    const int grab = m_nDividerGrabWidth;
    if (m_nPointerMode == kGridMouseOverColDivider) {
        Point topLeft;
        if (!GetCellTopLeft(0, cell.col, topLeft)) return;
        int col = cell.col;
        if (p.x - topLeft.x < grab) --col;  // just right of a divider: the column before
        while (col >= 0 && m_aColumnWidth[static_cast<size_t>(col)] == 0) --col;
        if (col < 0) return;
        AutoSizeColumn(col, m_nAutoSizeStyle, true);
        if (m_peer && m_bPaintEnabled) m_peer->Invalidate();
    } else if (m_nPointerMode == kGridMouseOverRowDivider) {
        Point topLeft;
        if (!GetCellTopLeft(cell.row, 0, topLeft)) return;
        int row = cell.row;
        if (p.y - topLeft.y < grab) --row;
        while (row >= 0 && m_aRowHeight[static_cast<size_t>(row)] == 0) --row;
        if (row < 0) return;
        AutoSizeRow(row, true);
        if (m_peer && m_bPaintEnabled) m_peer->Invalidate();
    } else if (m_nPointerMode == kGridMouseNone) {
        const Point inCell = PointInCell(cell.row, cell.col, p);
        const bool fixed = cell.row < m_nFixedRows || cell.col < m_nFixedCols;
        // The editor opens only for a non-fixed cell's text, and only when the last press was on a
        // cell or row-select mode is on.
        if (!fixed && HitsCellText(cell, p) && (IsValid(m_idLeftClickDown) || m_bRowSelectMode))
            OnEditCell(cell.row, cell.col, inCell, kGridEditByMouse);
        if (CGridCellBase* c = GetCell(cell.row, cell.col)) c->OnLeftDoubleClick(inCell);
        if (m_pOwner) m_pOwner->OnGridDoubleClick(*this, cell);
    }
}

// Any open editor is finished first, and a refusal ends the click. A click outside every cell
// reaches the owner with a default CCellID.
void CGridCtrl::OnRButtonUp(unsigned, Point p) {
    const CCellID cell = CellFromPoint(p, true);
    if (!EndEditing()) return;
    if (!IsValid(cell)) {
        if (m_pOwner) m_pOwner->OnGridRightClick(*this, {});
        return;
    }
    // The focus moves to the cell; the selection stays as it is.
    SetFocusCell(-1, -1);
    // The focus is cleared and then set, moved out of the fixed rows and columns. With one fixed
    // row, a click on row 0, column 3 focuses (1,3), while the cell clicked still gets
    // OnRightButtonUp.
    SetFocusCell(std::max(cell.row, m_nFixedRows), std::max(cell.col, m_nFixedCols));
    if (CGridCellBase* c = GetCell(cell.row, cell.col))
        c->OnRightButtonUp(PointInCell(cell.row, cell.col, p));
    if (m_pOwner) m_pOwner->OnGridRightClick(*this, cell);
}

}  // namespace kordel
