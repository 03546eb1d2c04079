// The grid control's data model: construction, the window, counts, cells, sizes, modification,
// sorting, editing, the selection and virtual mode. Painting and scrolling are in grid_paint.cpp.
#include "controls/grid_ctrl.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "platform/ui/toolkit.h"

namespace kordel {

using platform::ui::DC;
using platform::ui::Point;
using platform::ui::Rect;
using platform::ui::Size;
using platform::ui::SysColour;

bool GridImageList::ImageRect(int index, Rect& rect) const {
    if (index < 0 || index >= static_cast<int>(images.size())) return false;
    const platform::ui::Bitmap& b = images[static_cast<size_t>(index)];
    if (b.IsNull()) return false;
    rect = {0, 0, b.width, b.height};
    return true;
}

// ---- Construction and the window ------------------------------------------------------------

CGridCtrl::CGridCtrl(int rows, int cols, int fixedRows, int fixedCols)
    : m_look(platform::ui::CurrentLook()) {
    // The look is read in the member initialiser, so the default cells can take its colours before
    // any cell exists. The counts come after that: rows, then columns, then the fixed counts, so
    // each fixed count finds the cells it must mark. New rows take the ordinary default cell's
    // height.
    m_nWheelScrollLines = m_look.wheelScrollLines;
    InitDefaultCells();
    m_crBackground = m_look.Get(SysColour::ButtonShadow);
    SetRowCount(rows);
    SetColumnCount(cols);
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedCols);
}

// The owner and the virtual callback are cleared first. That way DeleteAllCells, through
// ClearSelection and GetCell, asks nobody for display data. With painting off, SetSelection calls
// no Update. Editors go before the cells they edit, and the title tip, which is parented to the
// peer, goes before the peer.
CGridCtrl::~CGridCtrl() {
    // The owner and the callback may be gone already; nothing is painted any more.
    m_pOwner = nullptr;
    m_pfnVirtualCallback = nullptr;
    m_bPaintEnabled = false;
    StopAutoScroll();
    // Open editors close without a word: there is nobody left to hear.
    m_editors.clear();
    DeleteAllCells();
    m_wndTitleTip.DestroyWindow();
    m_peer.reset();
}

void CGridCtrl::InitDefaultCells() {
    // All four kinds start with window text on a button-face background. The ordinary kind then
    // gets the window colour instead, so only the three fixed kinds keep the button face.
    for (CGridDefaultCell* cell :
         {&m_cellDefault, &m_cellFixedRow, &m_cellFixedCol, &m_cellFixedCorner}) {
        cell->SetOwnerGrid(this);
        cell->SetTextColor(m_look.Get(SysColour::WindowText));
        cell->SetBackColor(m_look.Get(SysColour::ButtonFace));
    }
    m_cellDefault.SetBackColor(m_look.Get(SysColour::Window));
}

bool CGridCtrl::Create(platform::ui::ControlParent& parent, const Rect& rect, int controlId) {
    // When the parent can make no peer, nothing changes and the grid stays without a window.
    std::unique_ptr<platform::ui::ControlPeer> peer = parent.CreateControl(*this, rect);
    if (!peer) return false;
    Attach(std::move(peer), controlId);
    return true;
}

void CGridCtrl::Attach(std::unique_ptr<platform::ui::ControlPeer> peer, int controlId) {
    // The title tip belongs to the old peer, so it is destroyed before that peer is replaced and
    // then parented to the new one, which may be null. The first-visible cache is dropped because
    // the new window may differ in size.
    m_wndTitleTip.DestroyWindow();
    m_peer = std::move(peer);
    m_nID = controlId;
    m_wndTitleTip.SetParent(m_peer.get(), this);
    if (m_peer) m_peer->AcceptTextDrops(true);
    m_idFirstVisibleCache = {};
    UpdateScrollBars();
}

std::unique_ptr<DC> CGridCtrl::CreateMeasureDC() const {
    // Falls back to the screen's measuring context when there is no window, and returns nullptr
    // when there is no toolkit either. AutoSizeColumn and AutoSizeRow then return false.
    if (m_peer) return m_peer->CreateMeasureDC();
    platform::ui::Toolkit* toolkit = platform::ui::FindToolkit();
    return toolkit ? toolkit->CreateScreenMeasureDC() : nullptr;
}

Size CGridCtrl::ClientSize() const {
    // Without a window the client size is zero.
    return m_peer ? m_peer->ClientSize() : Size{};
}

// ---- Counts ---------------------------------------------------------------------------------

bool CGridCtrl::SetRowCount(int rows) {
    if (rows < 0) return false;
    // An unchanged count returns at once and leaves the modified flag alone. Setting the cached
    // first-visible column to -1 marks that cache stale.
    if (rows == m_nRows) return true;
    m_idFirstVisibleCache.col = -1;
    if (m_nFixedRows > rows) m_nFixedRows = rows;
    if (m_idFocusCell.row >= rows) SetFocusCell(-1, -1);

    bool ok = true;
    if (rows < m_nRows) {
        // In ordinary mode DestroyCell sets each dropped cell's state to 0, which takes it out of
        // the selection set. Virtual mode has no cell objects, so the set is trimmed directly.
        if (!m_bVirtualMode) {
            for (int r = rows; r < m_nRows; ++r) {
                for (int c = 0; c < m_nCols; ++c) DestroyCell(r, c);
            }
            m_aCellRows.resize(static_cast<size_t>(rows));
        } else {
            std::erase_if(m_mapSelectedCells, [rows](const CCellID& c) { return c.row >= rows; });
        }
        m_aRowHeight.resize(static_cast<size_t>(rows));
        m_nRows = rows;
    } else {
        // The reserves make the later push_backs unable to throw, so the row vector and the height
        // vector stay in step. When CreateCell fails partway, say at row 15 of a growth from 10 to
        // 20, the grid keeps 15 rows and returns false.
        try {
            m_aRowHeight.reserve(static_cast<size_t>(rows));
            if (!m_bVirtualMode) m_aCellRows.reserve(static_cast<size_t>(rows));
            // Row by row: a row is stored whole or not at all, and the count says how many.
            while (m_nRows < rows) {
                const int r = m_nRows;
                CellRow row;
                if (!m_bVirtualMode) {
                    row.reserve(static_cast<size_t>(m_nCols));
                    for (int c = 0; c < m_nCols; ++c) row.push_back(CreateCell(r, c));
                    m_aCellRows.push_back(std::move(row));
                }
                m_aRowHeight.push_back(m_cellDefault.GetHeight());
                ++m_nRows;
            }
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    // Any change in count marks the whole grid modified. Through SetModified with col -1, this
    // also ends the sort column.
    SetModified(true);
    UpdateScrollBars();
    RefreshGrid();
    return ok;
}

bool CGridCtrl::SetColumnCount(int cols) {
    if (cols < 0) return false;
    if (cols == m_nCols) return true;
    m_idFirstVisibleCache.col = -1;
    if (m_idFocusCell.col >= cols) SetFocusCell(-1, -1);

    bool ok = true;
    if (cols < m_nCols) {
        // The fixed-column count is clipped only when shrinking; growth leaves it alone.
        if (m_nFixedCols > cols) m_nFixedCols = cols;
        if (!m_bVirtualMode) {
            for (int r = 0; r < m_nRows; ++r) {
                for (int c = cols; c < m_nCols; ++c) DestroyCell(r, c);
                m_aCellRows[static_cast<size_t>(r)].resize(static_cast<size_t>(cols));
            }
        } else {
            std::erase_if(m_mapSelectedCells, [cols](const CCellID& c) { return c.col >= cols; });
        }
        m_aColumnWidth.resize(static_cast<size_t>(cols));
        m_nCols = cols;
    } else {
        // All or nothing: every row gets its new cells, or none does and the count stays.
        try {
            m_aColumnWidth.reserve(static_cast<size_t>(cols));
            std::vector<CellRow> added;
            if (!m_bVirtualMode) {
                for (CellRow& row : m_aCellRows) row.reserve(static_cast<size_t>(cols));
                added.resize(static_cast<size_t>(m_nRows));
                for (int r = 0; r < m_nRows; ++r) {
                    CellRow& cells = added[static_cast<size_t>(r)];
                    cells.reserve(static_cast<size_t>(cols - m_nCols));
                    for (int c = m_nCols; c < cols; ++c) cells.push_back(CreateCell(r, c));
                }
            }
            for (size_t r = 0; r < added.size(); ++r) {
                for (auto& cell : added[r]) m_aCellRows[r].push_back(std::move(cell));
            }
            m_aColumnWidth.resize(static_cast<size_t>(cols), m_cellFixedCol.GetWidth());
            m_nCols = cols;
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    SetModified(true);
    UpdateScrollBars();
    RefreshGrid();
    return ok;
}

void CGridCtrl::MarkFixed(bool rows, int first, int last, bool fixed) {
    // The band of rows (or columns) first..last, across the whole grid.
    const unsigned band = rows ? kGridCellStateFixedRow : kGridCellStateFixedCol;
    const int rowFirst = rows ? first : 0;
    const int rowLast = rows ? last : m_nRows - 1;
    const int colFirst = rows ? 0 : first;
    const int colLast = rows ? m_nCols - 1 : last;
    for (int r = rowFirst; r <= rowLast; ++r) {
        for (int c = colFirst; c <= colLast; ++c) {
            CGridCellBase* cell = GetCell(r, c);
            if (!cell) continue;
            const unsigned state = cell->GetState();
            if (!fixed && (rows ? c < m_nFixedCols : r < m_nFixedRows)) {
                cell->SetState(state & ~band);  // still fixed the other way
                continue;
            }
            cell->SetState(fixed ? state | kGridCellStateFixed | band
                                 : state & ~(kGridCellStateFixed | band));
            // Resetting both colours to the use-the-default value lets the cell take its new
            // kind's default colours.
            cell->SetBackColor(kGridDefaultColour);
            cell->SetTextColor(kGridDefaultColour);
        }
    }
}

bool CGridCtrl::SetFixedRowCount(int fixedRows) {
    return SetFixedCount(true, fixedRows);
}

bool CGridCtrl::SetFixedColumnCount(int fixedCols) {
    return SetFixedCount(false, fixedCols);
}

bool CGridCtrl::SetFixedCount(bool rows, int fixed) {
    // `current` refers to m_nFixedRows or m_nFixedCols, so the assignment at the end updates the
    // right one. A fixed count above the row or column count grows that count first. For example,
    // 3 rows with 5 fixed gives 5 rows, all fixed. If that growth fails, the count and the fixed
    // count stay as they were.
    int& current = rows ? m_nFixedRows : m_nFixedCols;
    if (fixed < 0) return false;
    if (fixed == current) return true;
    ClearSelection();  // the focus too
    m_idFirstVisibleCache.col = -1;
    const int count = rows ? m_nRows : m_nCols;
    if (fixed > count && !(rows ? SetRowCount(fixed) : SetColumnCount(fixed))) return false;
    // In virtual mode nothing is marked: GetCell derives the fixed bits from the counts on each
    // call.
    if (!m_bVirtualMode) {
        if (fixed > current) {
            MarkFixed(rows, current, fixed - 1, true);
        } else {
            MarkFixed(rows, fixed, current - 1, false);
        }
    }
    current = fixed;
    RefreshGrid();
    return true;
}

bool CGridCtrl::DeleteAllCells() {
    // The selection is cleared while the cells still exist. DestroyCell checks positions against
    // m_nRows and m_nCols, not against the size vectors, so clearing those vectors first does not
    // stop it.
    ClearSelection();
    m_aRowHeight.clear();
    m_aColumnWidth.clear();
    if (!m_bVirtualMode) {
        for (int r = 0; r < m_nRows; ++r) {
            for (int c = 0; c < m_nCols; ++c) DestroyCell(r, c);
        }
        m_aCellRows.clear();
    }
    m_mapSelectedCells.clear();
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    m_idFocusCell = {};
    m_idFirstVisibleCache = {};
    UpdateScrollBars();
    SetModified(true);
    return true;
}

// ---- Cells ----------------------------------------------------------------------------------

CGridDefaultCell* CGridCtrl::DefaultCellFor(bool fixedRow, bool fixedCol) const {
    // A cell in both a fixed row and a fixed column takes the corner's defaults.
    if (fixedRow && fixedCol) return &m_cellFixedCorner;
    if (fixedRow) return &m_cellFixedRow;
    if (fixedCol) return &m_cellFixedCol;
    return &m_cellDefault;
}

bool CGridCtrl::IsValid(const CCellRange& range) const {
    return range.IsValid() && range.maxRow < m_nRows && range.maxCol < m_nCols;
}

CGridCellBase* CGridCtrl::GetCell(int row, int col) const {
    // In ordinary mode this is the stored pointer, which may be null after DestroyCell. In virtual
    // mode a GridItem is seeded with the defaults of the cell's kind and with state bits taken
    // from the selection set, the fixed counts and the focus. The callback, or failing that the
    // owner, fills it in.
    if (!IsValid(row, col)) return nullptr;
    if (!m_bVirtualMode)
        return m_aCellRows[static_cast<size_t>(row)][static_cast<size_t>(col)].get();

    const bool fixedRow = row < m_nFixedRows;
    const bool fixedCol = col < m_nFixedCols;
    const CGridDefaultCell* def = DefaultCellFor(fixedRow, fixedCol);
    GridItem item;
    item.row = row;
    item.col = col;
    item.format = def->GetFormat();
    item.image = def->GetImageIndex();
    item.backColour = def->GetBackColor();
    item.textColour = def->GetTextColor();
    item.userData = def->GetUserData();
    if (const platform::ui::Font* font = def->GetFont()) item.font = *font;
    item.margin = def->GetMargin();
    if (IsSelectedKey({row, col})) item.state |= kGridCellStateSelected;
    if (fixedRow) item.state |= kGridCellStateFixed | kGridCellStateFixedRow;
    if (fixedCol) item.state |= kGridCellStateFixed | kGridCellStateFixedCol;
    if (m_idFocusCell == CCellID{row, col}) item.state |= kGridCellStateFocused;
    if (m_pfnVirtualCallback) {
        m_pfnVirtualCallback(item);
    } else if (m_pOwner) {
        m_pOwner->OnGridGetDisplayInfo(const_cast<CGridCtrl&>(*this), item);
    }

    // One cell object serves every virtual lookup: each call overwrites it, so a pointer from an
    // earlier call shows the values of the latest cell asked for.
    if (!m_pVirtualCell) m_pVirtualCell = std::make_unique<CGridCell>();
    CGridCell& cell = *m_pVirtualCell;
    cell.SetOwnerGrid(const_cast<CGridCtrl*>(this));
    cell.SetState(item.state);
    cell.SetFormat(item.format);
    cell.SetImageIndex(item.image);
    cell.SetBackColor(item.backColour);
    cell.SetTextColor(item.textColour);
    cell.SetUserData(item.userData);
    cell.SetFont(item.font ? &*item.font : nullptr);
    cell.SetMargin(item.margin);
    cell.SetText(item.text);
    return &cell;
}

bool CGridCtrl::SetCellText(int row, int col, const std::string& text) {
    // Virtual mode refuses, since the text lives with the owner. A successful set marks the cell
    // modified, which ends the sort when this is the sort column.
    if (m_bVirtualMode) return false;
    CGridCellBase* cell = GetCell(row, col);
    if (!cell) return false;
    cell->SetText(text);
    SetModified(true, row, col);
    return true;
}

std::string CGridCtrl::GetCellText(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetText() : std::string();
}

bool CGridCtrl::SetCellState(int row, int col, unsigned state) {
    if (!IsValid(row, col)) return false;
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(row, col);
    if (!m_bVirtualMode && !cell) return false;
    // The selection set holds a cell exactly when its state has the selected bit.
    if (state & kGridCellStateSelected) {
        m_mapSelectedCells.insert({row, col});
    } else {
        m_mapSelectedCells.erase({row, col});
    }
    if (!cell) return false;
    cell->SetState(state);
    return true;
}

unsigned CGridCtrl::GetCellState(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetState() : 0;
}

bool CGridCtrl::SetCellBackColor(int row, int col, GridColour colour) {
    if (m_bVirtualMode) return false;
    CGridCellBase* cell = GetCell(row, col);
    if (!cell) return false;
    cell->SetBackColor(colour);
    return true;
}

bool CGridCtrl::SetCellTextColor(int row, int col, GridColour colour) {
    if (m_bVirtualMode) return false;
    CGridCellBase* cell = GetCell(row, col);
    if (!cell) return false;
    cell->SetTextColor(colour);
    return true;
}

bool CGridCtrl::IsCellEditing(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell && cell->IsEditing();
}

bool CGridCtrl::SetCellClass(int row, int col, const GridCellFactory& factory) {
    // The new cell takes the old one's properties through CopyFrom. The old cell, which SetCell
    // hands back, is dropped at the end of the statement. When allocation fails or the factory
    // yields nothing, the grid is unchanged.
    if (m_bVirtualMode || !IsValid(row, col) || !factory) return false;
    std::unique_ptr<CGridCellBase> cell;
    try {
        cell = factory();
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!cell) return false;
    if (const CGridCellBase* old = GetCell(row, col)) {
        cell->CopyFrom(*old);
    } else {
        cell->SetOwnerGrid(this);
    }
    SetCell(row, col, std::move(cell));  // the old cell goes
    return true;
}

std::unique_ptr<CGridCellBase> CGridCtrl::SetCell(int row, int col,
                                                  std::unique_ptr<CGridCellBase> cell) {
    // The cell's previous occupant is returned to the caller. In virtual mode, or for an invalid
    // address, the caller gets its own cell back untouched.
    if (m_bVirtualMode || !IsValid(row, col)) return cell;
    if (cell) cell->SetPosition(row, col);
    std::swap(m_aCellRows[static_cast<size_t>(row)][static_cast<size_t>(col)], cell);
    return cell;
}

std::unique_ptr<CGridCellBase> CGridCtrl::CreateCell(int row, int col) {
    std::unique_ptr<CGridCellBase> cell =
        m_pDefaultCellClass ? m_pDefaultCellClass() : std::make_unique<CGridCell>();
    if (!cell) return nullptr;
    cell->SetOwnerGrid(this);
    cell->SetPosition(row, col);
    // The fixed bits go on before GetDefaultCell, because the default cell chosen follows the
    // state. For example, with one fixed row and one fixed column, cell (0,0) takes the corner
    // default's format.
    if (col < m_nFixedCols)
        cell->SetState(cell->GetState() | kGridCellStateFixed | kGridCellStateFixedCol);
    if (row < m_nFixedRows)
        cell->SetState(cell->GetState() | kGridCellStateFixed | kGridCellStateFixedRow);
    if (const CGridDefaultCell* def = cell->GetDefaultCell()) cell->SetFormat(def->GetFormat());
    return cell;
}

void CGridCtrl::DestroyCell(int row, int col) {
    if (m_bVirtualMode || !IsValid(row, col)) return;
    // Setting state 0 first removes the cell from the selection set before the cell is freed.
    SetCellState(row, col, 0);
    m_aCellRows[static_cast<size_t>(row)][static_cast<size_t>(col)].reset();
}

CCellID CGridCtrl::SetFocusCell(int row, int col) {
    const CCellID previous = m_idFocusCell;
    // A row or column inside the fixed band moves to the first non-fixed one, while -1 stays -1
    // and clears the focus. For example, with 1 fixed row, (0,4) becomes (1,4). If every row is
    // fixed, the moved address is invalid and the focus is cleared.
    if (row >= 0 && row < m_nFixedRows) row = m_nFixedRows;
    if (col >= 0 && col < m_nFixedCols) col = m_nFixedCols;
    CCellID focus{row, col};
    if (!IsValid(focus)) focus = {};
    if (focus == previous) return previous;

    if (IsValid(previous)) {
        SetCellState(previous.row, previous.col,
                     GetCellState(previous.row, previous.col) & ~kGridCellStateFocused);
    }
    m_idFocusCell = focus;
    if (IsValid(focus)) {
        SetCellState(focus.row, focus.col,
                     GetCellState(focus.row, focus.col) | kGridCellStateFocused);
    }
    if (IsValid(previous)) RepaintCell(previous.row, previous.col);
    if (IsValid(focus)) RepaintCell(focus.row, focus.col);
    // When headings are highlighted, the fixed cells of the old and new focus column and row are
    // repainted too.
    if (m_bHighlightFocusHeadings) {
        if (previous.col != focus.col) {
            for (int r = 0; r < m_nFixedRows; ++r) {
                if (previous.col >= 0) RepaintCell(r, previous.col);
                if (focus.col >= 0) RepaintCell(r, focus.col);
            }
        }
        if (previous.row != focus.row) {
            for (int c = 0; c < m_nFixedCols; ++c) {
                if (previous.row >= 0) RepaintCell(previous.row, c);
                if (focus.row >= 0) RepaintCell(focus.row, c);
            }
        }
    }
    return previous;
}

// ---- Sizes ----------------------------------------------------------------------------------

int CGridCtrl::GetRowHeight(int row) const {
    // Returns -1 for a row outside the grid.
    if (row < 0 || row >= m_nRows) return -1;
    return m_aRowHeight[static_cast<size_t>(row)];
}

int CGridCtrl::GetColumnWidth(int col) const {
    if (col < 0 || col >= m_nCols) return -1;
    return m_aColumnWidth[static_cast<size_t>(col)];
}

bool CGridCtrl::SetRowHeight(int row, int height) {
    // A height of 0 hides the row; copying, pasting and row autosizing skip such rows.
    if (row < 0 || row >= m_nRows || height < 0) return false;
    m_aRowHeight[static_cast<size_t>(row)] = height;
    UpdateScrollBars();
    return true;
}

bool CGridCtrl::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= m_nCols || width < 0) return false;
    m_aColumnWidth[static_cast<size_t>(col)] = width;
    UpdateScrollBars();
    return true;
}

namespace {
/// The sum of sizes[first..last), held at INT_MAX.
int SumSizes(const std::vector<int>& sizes, int first, int last) {
    // The sum is kept in 64 bits and capped at INT_MAX. A negative `first` starts at 0, and a
    // `last` past the vector stops at its end.
    long long sum = 0;
    for (int i = std::max(0, first); i < last && i < static_cast<int>(sizes.size()); ++i)
        sum += sizes[static_cast<size_t>(i)];
    return static_cast<int>(std::min<long long>(sum, INT_MAX));
}
}  // namespace

int CGridCtrl::SumHeights(int first, int last) const {
    return SumSizes(m_aRowHeight, first, last);
}

int CGridCtrl::SumWidths(int first, int last) const {
    return SumSizes(m_aColumnWidth, first, last);
}

int CGridCtrl::GetFixedRowsHeight() const {
    return SumHeights(0, m_nFixedRows);
}

int CGridCtrl::GetFixedColumnsWidth() const {
    return SumWidths(0, m_nFixedCols);
}

int CGridCtrl::GetTotalHeight() const {
    return SumHeights(0, m_nRows);
}

int CGridCtrl::GetTotalWidth() const {
    return SumWidths(0, m_nCols);
}

bool CGridCtrl::AutoSizeColumn(int col, int style, bool resetScrollBars) {
    // A hidden column is not measured, so autosizing never makes it visible again. Bit 1 of the
    // style takes the fixed rows and bit 2 the others. For example, style 2 with 1 fixed row
    // measures rows 1..rows-1, and style 3 measures all. Style 0 takes the grid's stored style,
    // and a column with no cells to measure becomes 0 wide.
    if (col < 0 || col >= m_nCols || m_aColumnWidth[static_cast<size_t>(col)] == 0) return false;
    std::unique_ptr<DC> dc = CreateMeasureDC();
    if (!dc) return false;
    if (style == 0) style = m_nAutoSizeStyle;
    const int first = (style & 1) ? 0 : m_nFixedRows;
    const int last = (style & 2) ? m_nRows - 1 : m_nFixedRows - 1;
    SendCacheHint({first, col, last, col});
    int width = 0;
    for (int r = first; r <= last; ++r) {
        if (const CGridCellBase* cell = GetCell(r, col))
            width = std::max(width, cell->GetCellExtent(dc.get()).cx);
    }
    SendCacheHint({});
    m_aColumnWidth[static_cast<size_t>(col)] = width;
    if (resetScrollBars) UpdateScrollBars();
    return true;
}

bool CGridCtrl::AutoSizeRow(int row, bool resetScrollBars) {
    // Each column, fixed ones included, is measured; the row takes the tallest extent.
    if (row < 0 || row >= m_nRows || m_aRowHeight[static_cast<size_t>(row)] == 0) return false;
    std::unique_ptr<DC> dc = CreateMeasureDC();
    if (!dc) return false;
    SendCacheHint({row, 0, row, m_nCols - 1});
    int height = 0;
    for (int c = 0; c < m_nCols; ++c) {
        if (const CGridCellBase* cell = GetCell(row, c))
            height = std::max(height, cell->GetCellExtent(dc.get()).cy);
    }
    SendCacheHint({});
    m_aRowHeight[static_cast<size_t>(row)] = height;
    if (resetScrollBars) UpdateScrollBars();
    return true;
}

void CGridCtrl::FitColumnsToWidth(bool includeFixed) {
    const int first = includeFixed ? 0 : m_nFixedCols;
    if (first >= m_nCols || !m_peer) return;
    // The bars are hidden first so that the client width is the full width. The spare width may be
    // negative, and then the columns shrink.
    ShowScrollBars(false, false);
    SpreadWidth(first, static_cast<long long>(ClientSize().cx) - GetTotalWidth());
    RefreshGrid();
    UpdateScrollBars();
}

void CGridCtrl::ExpandColumnsToFit() {
    if (m_nCols == 0 || !m_peer) return;
    // The client area without this grid's bars, less the vertical bar when the rows need it.
    const Size bars = m_peer->ScrollBarSizes();
    Size client = ClientSize();
    if (m_nScrollBarsShown & 2) client.cx += bars.cx;
    if (m_nScrollBarsShown & 1) client.cy += bars.cy;
    const int width = client.cx - (GetTotalHeight() > client.cy ? bars.cx : 0);
    const long long spare = static_cast<long long>(width) - GetTotalWidth();
    if (spare > 0) SpreadWidth(0, spare);
    RefreshGrid();
    UpdateScrollBars();
}

void CGridCtrl::SpreadWidth(int first, long long spare) {
    int n = 0;
    for (int c = first; c < m_nCols; ++c) {
        if (m_aColumnWidth[static_cast<size_t>(c)] != 0) ++n;
    }
    if (n == 0) return;
    // The spare width is divided evenly among the visible columns, and the remainder goes one
    // pixel at a time to the first columns from `first`. For example, a spare of -10 over 3
    // columns gives -3 each, because division truncates toward zero, and the remainder 1 takes one
    // more pixel from the first column.
    const long long each = spare / n;
    const long long rest = (spare > 0 ? spare : -spare) % n;
    // A column given room keeps at least one pixel: only hidden columns are 0 wide.
    auto adjust = [](int width, long long change) {
        return static_cast<int>(std::clamp<long long>(width + change, 1, INT_MAX));
    };
    for (int c = first; c < m_nCols; ++c) {
        int& width = m_aColumnWidth[static_cast<size_t>(c)];
        if (width == 0) continue;
        width = adjust(width, each);
    }
    for (int c = first; c < first + rest && c < m_nCols; ++c) {
        int& width = m_aColumnWidth[static_cast<size_t>(c)];
        if (width == 0) continue;  // a hidden column takes its turn and stays hidden
        width = adjust(width, spare > 0 ? 1 : -1);
    }
}

// ---- Modification and sorting ---------------------------------------------------------------

void CGridCtrl::SetModified(bool modified, int row, int col) {
    // A change to the whole grid, or to a cell in the sort column, ends the sort marker. While the
    // grid flag is false, every cell's modified bit is cleared, so clearing the grid flag clears
    // them all. In virtual mode a cell change sets only the grid flag.
    if (col < 0 || col == m_nSortColumn) SetSortColumn(-1);
    if (row < 0 || col < 0) {
        m_bModified = modified;
    } else if (CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(row, col)) {
        if (modified) {
            cell->SetState(cell->GetState() | kGridCellStateModified);
            m_bModified = true;
        } else {
            cell->SetState(cell->GetState() & ~kGridCellStateModified);
        }
    } else if (modified) {
        m_bModified = true;
    }
    if (!m_bModified && !m_bVirtualMode) {
        for (CellRow& cells : m_aCellRows) {
            for (auto& cell : cells) {
                if (cell) cell->SetState(cell->GetState() & ~kGridCellStateModified);
            }
        }
    }
}

void CGridCtrl::SetSortColumn(int col) {
    // Only row 0 of the old and new columns is invalidated, where the sort mark is painted.
    if (m_nSortColumn >= 0) InvalidateCell(0, m_nSortColumn);
    m_nSortColumn = col;
    if (col >= 0) InvalidateCell(0, col);
}

int CGridCtrl::CompareCellText(const CGridCellBase* first, const CGridCellBase* second,
                               std::intptr_t) {
    // Missing cells compare equal. strcmp compares bytes, so the order is case-sensitive and a
    // text ends at its first NUL; the result is reduced to -1, 0 or 1.
    if (!first || !second) return 0;
    const int c = std::strcmp(first->GetText().c_str(), second->GetText().c_str());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool CGridCtrl::SortByColumn(int col, bool ascending, std::intptr_t data) {
    if (m_pfnSortCompare) return SortByColumnWith(m_pfnSortCompare, col, ascending, data);
    return SortByColumnWith(&CGridCtrl::CompareCellText, col, ascending, data);
}

bool CGridCtrl::SortByColumnWith(const GridCompareFunction& compare, int col, bool ascending,
                                 std::intptr_t data) {
    // The selection and the focus are cleared because rows move under them. Sorting starts below
    // the fixed rows, so the headings stay in place.
    if (m_bVirtualMode || col < 0 || col >= m_nCols || !compare) return false;
    SetSortColumn(col);
    m_bSortAscending = ascending;
    ClearSelection();
    SetFocusCell(-1, -1);
    // Fewer than two rows to sort is sorted already.
    if (m_nRows - m_nFixedRows >= 2) SortRowRange(compare, col, ascending, data, m_nFixedRows);
    return true;
}

bool CGridCtrl::SortRowRange(const GridCompareFunction& compare, int col, bool ascending,
                             std::intptr_t data, int low, int high) {
    if (m_bVirtualMode || !compare || col < 0 || col >= m_nCols) return false;
    // A high of -1 means the last row. An empty or one-row range, or a range outside the grid,
    // returns false without sorting.
    if (high == -1) high = m_nRows - 1;
    if (low < 0 || high >= m_nRows || high <= low) return false;

    auto cell = [&](int r) { return GetCell(r, col); };
    // Before / after the pivot in the order asked for.
    auto before = [&](int r, const CGridCellBase* pivot) {
        const int c = compare(cell(r), pivot, data);
        return ascending ? c < 0 : c > 0;
    };
    auto after = [&](int r, const CGridCellBase* pivot) {
        const int c = compare(cell(r), pivot, data);
        return ascending ? c > 0 : c < 0;
    };
    // The pivot is the cell object itself, wherever its row moves.
    const CGridCellBase* pivot = cell((low + high) / 2);
    int i = low;
    int j = high;
    while (i <= j) {
        while (i < high && before(i, pivot)) ++i;
        while (j > low && after(j, pivot)) --j;
        if (i <= j) {
            if (compare(cell(i), cell(j), data) != 0) {
                std::swap(m_aCellRows[static_cast<size_t>(i)], m_aCellRows[static_cast<size_t>(j)]);
                std::swap(m_aRowHeight[static_cast<size_t>(i)],
                          m_aRowHeight[static_cast<size_t>(j)]);
                for (int c = 0; c < m_nCols; ++c) {
                    if (CGridCellBase* a = GetCell(i, c)) a->SetPosition(i, c);
                    if (CGridCellBase* b = GetCell(j, c)) b->SetPosition(j, c);
                }
            }
            ++i;
            --j;
        }
    }
    if (low < j) SortRowRange(compare, col, ascending, data, low, j);
    if (i < high) SortRowRange(compare, col, ascending, data, i, high);
    return true;
}

// ---- Editing --------------------------------------------------------------------------------

bool CGridCtrl::IsCellEditable(int row, int col) const {
    // Both the grid-wide editable flag and the cell's read-only bit must allow editing. A default
    // cell always reports read-only.
    return IsValid(row, col) && m_bEditable && !(GetCellState(row, col) & kGridCellStateReadOnly);
}

void CGridCtrl::OnEditCell(int row, int col, Point point, int character) {
    // The title tip is hidden first. Another open editor must end before a new one opens. The cell
    // is scrolled into view before its rectangle is read, because only a visible cell gets one,
    // and the owner may then veto the edit.
    m_wndTitleTip.Hide();
    if (!IsCellEditable(row, col)) return;
    // An editor still open over another cell (a text refused) ends first; refused again, it
    // stays, and no second editor opens.
    if (CInPlaceEditorBase* open = GetOpenEditor();
        open && !open->IsFinishing() && !(open->Row() == row && open->Col() == col)) {
        if (!EndEditing()) return;
    }
    ScrollCellIntoView(row, col);
    Rect rect;
    if (!IsCellVisible(row, col) || !GetCellRect(row, col, rect)) return;
    if (m_pOwner && !m_pOwner->OnGridBeginEdit(*this, {row, col})) return;
    if (CGridCellBase* cell = GetCell(row, col))
        cell->Edit(row, col, rect, point, kGridInPlaceEditId, character);
}

bool CGridCtrl::ValidateEdit(int row, int col, const std::string& text) {
    CGridCellBase* cell = GetCell(row, col);
    // A missing cell accepts any text.
    return cell ? cell->ValidateEdit(text) : true;
}

// ---- Selection ------------------------------------------------------------------------------

void CGridCtrl::RepaintSelected(CCellID cell, const CCellRange& visible) {
    // Only cells inside the visible range are invalidated; the others are painted when they scroll
    // in.
    if (visible.Contains(cell)) InvalidateCell(cell.row, cell.col);
}

void CGridCtrl::SetSelection(int minRow, int minCol, int maxRow, int maxCol, bool forceRepaint,
                             bool select) {
    // Addresses inside the fixed band are raised out of it, while -1 is left alone and means no
    // range. With select true the old selection is replaced: every selected cell is cleared, the
    // cells in m_mapSelectionAtPress are selected again, and then the range is selected. With
    // select false only the range is deselected. ClearSelection passes -1 everywhere, so it only
    // clears.
    if (!m_bSelectable) return;
    const CCellRange visible = m_peer ? GetVisibleCellRange() : CCellRange{};
    auto raise = [](int& v, int fixed) {
        if (v >= 0 && v < fixed) v = fixed;
    };
    raise(minRow, m_nFixedRows);
    raise(maxRow, m_nFixedRows);
    raise(minCol, m_nFixedCols);
    raise(maxCol, m_nFixedCols);
    const CCellRange range{minRow, minCol, maxRow, maxCol};
    const bool allSet = minRow >= 0 && minCol >= 0 && maxRow >= 0 && maxCol >= 0;

    if (select) {
        // The loop runs over a copy because SetCellState erases entries from m_mapSelectedCells
        // while it runs.
        const std::set<CCellID> selected = m_mapSelectedCells;
        for (const CCellID& cell : selected) {
            if (!IsValid(cell)) {
                m_mapSelectedCells.erase(cell);
                continue;
            }
            SetCellState(cell.row, cell.col,
                         GetCellState(cell.row, cell.col) & ~kGridCellStateSelected);
            if (!range.Contains(cell)) RepaintSelected(cell, visible);
        }
        if (!(m_bRowSelectMode && m_bOneRowOnly) && allSet) {
            for (const CCellID& cell : m_mapSelectionAtPress) {
                if (!IsValid(cell)) continue;
                SetCellState(cell.row, cell.col,
                             GetCellState(cell.row, cell.col) | kGridCellStateSelected);
                RepaintSelected(cell, visible);
            }
        }
    }
    if (allSet && maxRow < m_nRows && maxCol < m_nCols && minRow <= maxRow && minCol <= maxCol) {
        for (int r = minRow; r <= maxRow; ++r) {
            for (int c = minCol; c <= maxCol; ++c) {
                // Cells already in the wanted state are skipped, so they are neither touched nor
                // repainted.
                if (IsCellSelected(r, c) == select) continue;
                const unsigned state = GetCellState(r, c);
                SetCellState(
                    r, c,
                    select ? state | kGridCellStateSelected : state & ~kGridCellStateSelected);
                RepaintSelected({r, c}, visible);
            }
        }
    }
    if (forceRepaint && m_peer && m_bPaintEnabled) m_peer->Update();
}

void CGridCtrl::SelectAll() {
    if (!m_bSelectable) return;
    // No immediate repaint is forced: the invalidated cells are painted with the next paint.
    SetSelection(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1, false, true);
}

void CGridCtrl::ClearSelection() {
    // The press set is emptied first, so SetSelection restores nothing, and then the focus goes
    // too.
    m_mapSelectionAtPress.clear();
    SetSelection(-1, -1, -1, -1, false, true);
    SetFocusCell(-1, -1);
}

bool CGridCtrl::IsCellSelected(int row, int col) const {
    if (!m_bSelectable || !IsValid(row, col)) return false;
    // In virtual mode the selection set is read directly, without building the cell through the
    // callback.
    if (m_bVirtualMode) return IsSelectedKey({row, col});
    return (GetCellState(row, col) & kGridCellStateSelected) != 0;
}

CCellRange CGridCtrl::GetSelectionBounds() const {
    // With nothing selected the result is inverted: the minimums sit at the counts and the
    // maximums at -1.
    if (m_mapSelectedCells.empty()) return {m_nRows, m_nCols, -1, -1};
    CCellRange r{INT_MAX, INT_MAX, -1, -1};
    for (const CCellID& cell : m_mapSelectedCells) {
        r.minRow = std::min(r.minRow, cell.row);
        r.minCol = std::min(r.minCol, cell.col);
        r.maxRow = std::max(r.maxRow, cell.row);
        r.maxCol = std::max(r.maxCol, cell.col);
    }
    return r;
}

void CGridCtrl::OnEditSelectAll() {
    // The owner hears of the change before and after the select-all.
    if (m_pOwner) m_pOwner->OnGridSelectionChanging(*this, m_idLeftClickDown);
    SelectAll();
    if (m_pOwner) m_pOwner->OnGridSelectionChanged(*this, m_idFocusCell);
}

// ---- Virtual mode ---------------------------------------------------------------------------

void CGridCtrl::SetVirtualMode(bool on) {
    // Switching modes empties the grid. DeleteAllCells still runs in the old mode, so real cells
    // are destroyed before virtual mode begins, and the counts must be set again afterwards.
    if (on == m_bVirtualMode) return;
    DeleteAllCells();
    m_bVirtualMode = on;
}

void CGridCtrl::SendCacheHint(const CCellRange& range) {
    // An empty range follows each run of lookups to mark its end; only a virtual grid with an
    // owner is told.
    if (m_bVirtualMode && m_pOwner) m_pOwner->OnGridCacheHint(*this, range);
}

}  // namespace kordel
