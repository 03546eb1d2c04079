// The grid control's picture and coordinates: where each cell lies for the row heights, the
// column widths, the fixed rows and columns and the two scroll positions; which cell is under a
// point; painting in passes; the scroll bars and their messages; the mouse over the cells.
//
// Scroll positions are pixels of the scrollable content (0: the first scrollable row or column
// at the edge of the fixed area), but the picture always starts at a whole row and column: the
// first scrollable row shown is the first whose top lies at or beyond the vertical position.
// Rows of height 0 and columns of width 0 are hidden: they take no room and are never painted.
#include <algorithm>
#include <climits>

#include "controls/grid_ctrl.h"

namespace kordel {

using platform::ui::DC;
using platform::ui::Point;
using platform::ui::Rect;
using platform::ui::Size;
using platform::ui::SysColour;

namespace {

// Saturates a 64-bit sum at the int limits instead of wrapping. Example: INT_MAX + 10 gives
// INT_MAX. Sizes are summed in long long so that many large rows or columns cannot overflow before
// this narrowing.
int Clamp(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

}  // namespace

// ---- Geometry -------------------------------------------------------------------------------

CCellID CGridCtrl::GetFirstVisibleCell(bool force) const {
    // The cached first cell is reused unless `force` is set, and only while both its row and
    // column are non-negative. SetScrollPosition and UpdateScrollBars set the cached row to -1,
    // which makes the next call walk the sizes again.
    if (!force && m_idFirstVisibleCache.row >= 0 && m_idFirstVisibleCache.col >= 0)
        return m_idFirstVisibleCache;
    CCellID first{m_nFixedRows, m_nFixedCols};
    long long sum = 0;
    // Adds the widths of scrollable columns until the sum reaches the horizontal position,
    // stopping at the last column. Example: widths 50, 50, 50 after the fixed columns and a
    // position of 60. After one step the sum is 50 < 60; after two steps it is 100, so the first
    // column shown is the third, whose left edge lies at 100 ≥ 60. Hidden columns add nothing and
    // are passed over.
    while (sum < m_nHorzScrollPos && first.col < m_nCols - 1) {
        sum += m_aColumnWidth[static_cast<size_t>(first.col)];
        ++first.col;
    }
    sum = 0;
    // Same walk for rows against the vertical position; it never moves past the last row.
    while (sum < m_nVertScrollPos && first.row < m_nRows - 1) {
        sum += m_aRowHeight[static_cast<size_t>(first.row)];
        ++first.row;
    }
    m_idFirstVisibleCache = first;
    return first;
}

// Returns the rows and columns from the first visible cell to the one that reaches or crosses the
// client edge. Optionally it also returns the rectangle the content covers, cut at the client
// size.
CCellRange CGridCtrl::GetVisibleCellRange(Rect* rect, bool force) const {
    const Size client = ClientSize();
    const CCellID first = GetFirstVisibleCell(force);

    long long y = GetFixedRowsHeight();
    int row = first.row;
    for (; row < m_nRows; ++row) {
        y += m_aRowHeight[static_cast<size_t>(row)];
        // The row that reaches the bottom edge is the last one shown, even if only partly. Its
        // bottom is cut to the client height so the rectangle never passes the client area.
        if (y >= client.cy) {
            y = client.cy;
            break;
        }
    }
    long long x = GetFixedColumnsWidth();
    int col = first.col;
    for (; col < m_nCols; ++col) {
        x += m_aColumnWidth[static_cast<size_t>(col)];
        if (x >= client.cx) {
            x = client.cx;
            break;
        }
    }
    if (rect) *rect = {0, 0, Clamp(x), Clamp(y)};
    // When every row fits, the loop ends with row == m_nRows. Example: 10 rows all fitting leave
    // row at 10, and the min brings it back to the last index, 9.
    return {first.row, first.col, std::min(row, m_nRows - 1), std::min(col, m_nCols - 1)};
}

// Fixed rows and columns are measured from the client origin. Scrollable ones are measured from
// the end of the fixed area plus the sizes from the first visible cell. The first visible cell is
// only looked up when the cell is not fully fixed.
bool CGridCtrl::GetCellTopLeft(int row, int col, Point& p) const {
    if (!IsValid(row, col)) return false;
    CCellID first;
    if (row >= m_nFixedRows || col >= m_nFixedCols) first = GetFirstVisibleCell();
    if (col < m_nFixedCols) {
        p.x = SumWidths(0, col);
    } else {
        // A scrollable column before the first shown one is scrolled out of view and has no
        // position.
        if (col < first.col) return false;
        p.x = Clamp(static_cast<long long>(GetFixedColumnsWidth()) + SumWidths(first.col, col));
    }
    if (row < m_nFixedRows) {
        p.y = SumHeights(0, row);
    } else {
        if (row < first.row) return false;
        p.y = Clamp(static_cast<long long>(GetFixedRowsHeight()) + SumHeights(first.row, row));
    }
    return true;
}

bool CGridCtrl::GetCellRect(int row, int col, Rect& rect) const {
    Point p;
    if (!GetCellTopLeft(row, col, p)) return false;
    // Right and bottom are inclusive. Example: a left edge of 100 and width 40 give right 139. A
    // hidden cell (size 0) gets right = left - 1.
    rect = {p.x, p.y, Clamp(static_cast<long long>(p.x) + GetColumnWidth(col) - 1),
            Clamp(static_cast<long long>(p.y) + GetRowHeight(row) - 1)};
    return true;
}

CCellID CGridCtrl::CellFromPoint(Point p, bool allowFixed) const {
    const CCellID first = GetFirstVisibleCell();
    // Without fixed cells allowed and with no valid first scrollable cell, no cell can be hit.
    if (!allowFixed && !IsValid(first)) return {};
    // One coordinate: the index among fixed or scrollable sizes whose span holds v, or -1.
    auto find = [&](int v, const std::vector<int>& sizes, int fixed, int fixedSize,
                    int firstScrollable, int count) {
        // Negative coordinates miss, and so does the fixed band when fixed cells are not allowed.
        // Both loops pick the first index whose running end lies beyond v. Example: fixed heights
        // 20 and 20 with v = 25 give row 1. A hidden entry never matches because it does not move
        // the running end. A point past the last shown entry gives -1.
        if (v < 0 || (!allowFixed && v < fixedSize)) return -1;
        if (v < fixedSize) {
            long long sum = 0;
            for (int i = 0; i < fixed; ++i) {
                sum += sizes[static_cast<size_t>(i)];
                if (sum > v) return i;
            }
            return -1;
        }
        long long sum = fixedSize;
        for (int i = firstScrollable; i < count; ++i) {
            sum += sizes[static_cast<size_t>(i)];
            if (v < sum) return i;
        }
        return -1;
    };
    return {find(p.y, m_aRowHeight, m_nFixedRows, GetFixedRowsHeight(), first.row, m_nRows),
            find(p.x, m_aColumnWidth, m_nFixedCols, GetFixedColumnsWidth(), first.col, m_nCols)};
}

bool CGridCtrl::IsCellVisible(int row, int col) const {
    // Without a peer there is no client area, so nothing counts as visible.
    if (!m_peer || !IsValid(row, col)) return false;
    const Size client = ClientSize();
    CCellID first;
    if (row >= m_nFixedRows || col >= m_nFixedCols) {
        first = GetFirstVisibleCell();
        // Scrollable cells before the first shown row or column are scrolled away.
        if (col >= m_nFixedCols && col < first.col) return false;
        if (row >= m_nFixedRows && row < first.row) return false;
    }
    // The cell's left (top) edge must lie inside the client area.
    auto edgeInside = [](const std::vector<int>& sizes, int from, int to, long long start,
                         int limit) {
        // Checks each start before adding its size, so the last check is the cell's own left or
        // top edge. A partly shown cell counts as visible. Example: fixed width 50, client width
        // 220, first column 3, columns 3 and 4 both 100 wide. Column 4 is checked at 50 and then
        // 150, so it is visible.
        long long v = start;
        for (int i = from; i <= to; ++i) {
            if (v >= limit) return false;
            v += sizes[static_cast<size_t>(i)];
        }
        return true;
    };
    const bool fixedCol = col < m_nFixedCols;
    const bool fixedRow = row < m_nFixedRows;
    return edgeInside(m_aColumnWidth, fixedCol ? 0 : first.col, col,
                      fixedCol ? 0 : GetFixedColumnsWidth(), client.cx) &&
           edgeInside(m_aRowHeight, fixedRow ? 0 : first.row, row,
                      fixedRow ? 0 : GetFixedRowsHeight(), client.cy);
}

bool CGridCtrl::IsOnColumnDivider(Point p) const {
    // Column dividers are only grabbed in the band of fixed rows.
    if (p.y >= GetFixedRowsHeight()) return false;
    const CCellID cell = CellFromPoint(p, true);
    Point topLeft;
    if (!IsValid(cell) || !GetCellTopLeft(cell.row, cell.col, topLeft)) return false;
    const int r = m_nDividerGrabWidth;
    // The grab zone is m_nDividerGrabWidth pixels inside either edge. Example: grab width 3, left
    // edge 100, width 40. The zone covers x 100–102, which is not used for column 0, and x
    // 138–139. At x 137 the distance to the right edge is 140 - 137 = 3, which is not less than 3,
    // so it misses.
    return (p.x - topLeft.x < r && cell.col != 0) ||
           (static_cast<long long>(topLeft.x) + GetColumnWidth(cell.col) - p.x < r);
}

bool CGridCtrl::IsOnRowDivider(Point p) const {
    // Row dividers are only grabbed in the band of fixed columns. The zone rule mirrors the column
    // case, with row 0 having no top zone.
    if (p.x >= GetFixedColumnsWidth()) return false;
    const CCellID cell = CellFromPoint(p, true);
    Point topLeft;
    if (!IsValid(cell) || !GetCellTopLeft(cell.row, cell.col, topLeft)) return false;
    const int r = m_nDividerGrabWidth;
    return (p.y - topLeft.y < r && cell.row != 0) ||
           (static_cast<long long>(topLeft.y) + GetRowHeight(cell.row) - p.y < r);
}

Point CGridCtrl::PointInCell(int row, int col, Point p) const {
    Point topLeft;
    // A cell with no place on screen gives the default point.
    if (!GetCellTopLeft(row, col, topLeft)) return {};
    return {p.x - topLeft.x, p.y - topLeft.y};
}

// ---- Painting -------------------------------------------------------------------------------

void CGridCtrl::FillBackground(DC& dc) {
    // Fills four areas: the fixed corner, the fixed-column band, the fixed-row band and the
    // scrollable cell area. Each uses its default cell's back colour, or a system colour when that
    // is unset. Client area beyond the content gets m_crBackground. Each fill happens only where
    // the clip box touches it.
    const Rect k = dc.GetClipBox().Normalized();
    Rect r;
    GetVisibleCellRange(&r);
    const int w = GetFixedColumnsWidth();
    const int h = GetFixedRowsHeight();
    auto back = [&](const CGridDefaultCell& cell, platform::ui::SysColour fallback) {
        return cell.GetBackColor().value_or(m_look.Get(fallback));
    };
    if (k.left < w && k.top < h)
        dc.FillSolidRect({k.left, k.top, w, h}, back(m_cellFixedCorner, SysColour::ButtonFace));
    if (k.left < w && k.top < r.bottom)
        dc.FillSolidRect({k.left, k.top, w, r.bottom}, back(m_cellFixedCol, SysColour::ButtonFace));
    if (k.top < h && k.right > w && k.left < r.right)
        dc.FillSolidRect({w - 1, k.top, r.right, h}, back(m_cellFixedRow, SysColour::ButtonFace));
    const Rect i = platform::ui::Intersect(r, k);
    if (!i.IsEmpty()) {
        // Starts at the fixed extents even when the clip box begins inside the fixed bands, so
        // this fill never paints over them.
        dc.FillSolidRect({std::max(w, i.left), std::max(h, i.top), i.right, i.bottom},
                         back(m_cellDefault, SysColour::Window));
    }
    if (r.right < k.right) dc.FillSolidRect({r.right, k.top, k.right, k.bottom}, m_crBackground);
    // The strip below the content stops at the content's right edge, since the strip to its right
    // was already filled over the full clip height.
    if (r.bottom < k.bottom && k.left < r.right)
        dc.FillSolidRect({k.left, r.bottom, r.right, k.bottom}, m_crBackground);
}

void CGridCtrl::OnDraw(DC& dc) {
    if (!m_bPaintEnabled) return;
    const Rect clip = dc.GetClipBox().Normalized();
    // The background goes first; the cells are then drawn over it.
    FillBackground(dc);

    const int fixedHeight = GetFixedRowsHeight();
    const int fixedWidth = GetFixedColumnsWidth();
    Rect visibleRect;
    const CCellRange visible = GetVisibleCellRange(&visibleRect);
    // The visible range is announced before any cell is drawn. An empty range is announced at the
    // end of the paint.
    SendCacheHint(visible);

    // Draws the cells of rows [firstRow, lastRow] x columns [firstCol, lastCol], the running
    // rectangles starting at (left, top); `clipped` skips what lies outside the clip box.
    auto pass = [&](int firstRow, int lastRow, int top, int firstCol, int lastCol, int left,
                    bool clipped) {
        Rect rect;
        // The running rectangle starts one pixel above `top`, so the first drawn row begins at
        // `top`. Hidden rows are skipped without taking any room.
        rect.bottom = top - 1;
        for (int row = firstRow; row <= lastRow; ++row) {
            const int height = m_aRowHeight[static_cast<size_t>(row)];
            if (height <= 0) continue;
            rect.top = rect.bottom + 1;
            rect.bottom = rect.top + height - 1;
            // Rows only grow downwards, so once one starts below the clip box none of the later
            // rows can be inside it.
            if (clipped && rect.top > clip.bottom) break;
            if (clipped && rect.bottom < clip.top) continue;
            rect.right = left - 1;
            for (int col = firstCol; col <= lastCol; ++col) {
                const int width = m_aColumnWidth[static_cast<size_t>(col)];
                if (width <= 0) continue;
                rect.left = rect.right + 1;
                rect.right = rect.left + width - 1;
                // Likewise, columns only grow rightwards, so the first one past the clip box ends
                // the row.
                if (clipped && rect.left > clip.right) break;
                if (clipped && rect.right < clip.left) continue;
                if (CGridCellBase* cell = GetCell(row, col)) {
                    cell->SetPosition(row, col);
                    cell->Draw(dc, row, col, rect, false);
                }
            }
        }
    };
    // Drawing order: the fixed corner (never clipped), the fixed columns of the visible rows, the
    // fixed rows of the visible columns, then the scrollable cells.
    pass(0, m_nFixedRows - 1, 0, 0, m_nFixedCols - 1, 0, false);
    pass(visible.minRow, visible.maxRow, fixedHeight, 0, m_nFixedCols - 1, 0, true);
    pass(0, m_nFixedRows - 1, 0, visible.minCol, visible.maxCol, fixedWidth, true);
    pass(visible.minRow, visible.maxRow, fixedHeight, visible.minCol, visible.maxCol, fixedWidth,
         true);

    // Grid lines between the scrollable cells; fixed cells draw their own edges.
    const platform::ui::Pen oldPen =
        dc.SelectPen({platform::ui::PenStyle::Solid, 0, m_crGridLines});
    // Each vertical line lies on a column's inclusive right edge. Example: fixed width 50 and a
    // column 40 wide give a line at x 89, the last pixel of the span 50..89.
    if (m_nLineMode == kGridLinesVertical || m_nLineMode == kGridLinesBoth) {
        long long x = fixedWidth;
        for (int col = visible.minCol; col <= visible.maxCol; ++col) {
            const int width = m_aColumnWidth[static_cast<size_t>(col)];
            if (width <= 0) continue;
            x += width;
            dc.MoveTo({Clamp(x - 1), fixedHeight});
            dc.LineTo({Clamp(x - 1), visibleRect.bottom});
        }
    }
    if (m_nLineMode == kGridLinesHorizontal || m_nLineMode == kGridLinesBoth) {
        long long y = fixedHeight;
        for (int row = visible.minRow; row <= visible.maxRow; ++row) {
            const int height = m_aRowHeight[static_cast<size_t>(row)];
            if (height <= 0) continue;
            y += height;
            dc.MoveTo({fixedWidth, Clamp(y - 1)});
            dc.LineTo({visibleRect.right, Clamp(y - 1)});
        }
    }
    dc.SelectPen(oldPen);
    // The tracking line of a divider being dragged.
    if (m_nTrackingLine >= 0) {
        const Size client = ClientSize();
        const int v = m_nTrackingLine;
        // A 2-pixel bar at m_nTrackingLine: vertical while sizing a column, otherwise horizontal.
        dc.FillSolidRect(m_nPointerMode == kGridMouseSizingCol ? Rect{v, 0, v + 2, client.cy}
                                                               : Rect{0, v, client.cx, v + 2},
                         platform::ui::kBlack);
    }
    SendCacheHint({});
}

bool CGridCtrl::RepaintCell(int row, int col, DC* dc) {
    Rect rect;
    // Drawing only happens for a cell that is visible, has a rectangle, and while painting is
    // enabled.
    if (!m_bPaintEnabled || !IsCellVisible(row, col) || !GetCellRect(row, col, rect)) return false;
    if (!dc) {
        // The toolkit draws only when it paints: mark the cell and paint now.
        m_peer->InvalidateRect({rect.left, rect.top, rect.right + 1, rect.bottom + 1});
        m_peer->Update();
        return true;
    }
    CGridCellBase* cell = GetCell(row, col);
    // An empty cell slot has nothing to draw but still counts as handled.
    if (!cell) return true;
    cell->SetPosition(row, col);
    // Fixed cells draw their own edges, so only scrollable cells get their bottom and right grid
    // lines redrawn below.
    if (row < m_nFixedRows || col < m_nFixedCols) return cell->Draw(*dc, row, col, rect, true);
    const bool drawn = cell->Draw(*dc, row, col, rect, true);
    const platform::ui::Pen oldPen =
        dc->SelectPen({platform::ui::PenStyle::Solid, 0, m_crGridLines});
    if (m_nLineMode == kGridLinesHorizontal || m_nLineMode == kGridLinesBoth) {
        dc->MoveTo({rect.left, rect.bottom});
        dc->LineTo({rect.right + 1, rect.bottom});
    }
    if (m_nLineMode == kGridLinesVertical || m_nLineMode == kGridLinesBoth) {
        dc->MoveTo({rect.right, rect.top});
        dc->LineTo({rect.right, rect.bottom + 1});
    }
    dc->SelectPen(oldPen);
    return drawn;
}

bool CGridCtrl::InvalidateCell(int row, int col) {
    Rect rect;
    // Unlike RepaintCell, this only marks the area; nothing is drawn until the next paint.
    if (!m_peer || !m_bPaintEnabled || !IsCellVisible(row, col) || !GetCellRect(row, col, rect))
        return false;
    m_peer->InvalidateRect({rect.left, rect.top, rect.right + 1, rect.bottom + 1});
    return true;
}

void CGridCtrl::RefreshGrid() {
    if (m_peer && m_bPaintEnabled) m_peer->Invalidate();
}

// ---- Scroll bars ----------------------------------------------------------------------------

int CGridCtrl::GetScrollPosition(bool vertical) const {
    return vertical ? m_nVertScrollPos : m_nHorzScrollPos;
}

void CGridCtrl::SetScrollPosition(bool vertical, int position) {
    // The first-visible cache is cleared even when there is no peer, because the stored position
    // may change below.
    m_idFirstVisibleCache.row = -1;
    if (!m_peer) return;
    const int maximum = vertical ? m_nVertScrollRange : m_nHorzScrollRange;
    const int page = vertical ? m_nVertScrollPage : m_nHorzScrollPage;
    // The highest position leaves a page of the range showing.
    const int highest = std::max(0, page > 0 ? maximum - page + 1 : maximum);
    int& pos = vertical ? m_nVertScrollPos : m_nHorzScrollPos;
    pos = std::clamp(position, 0, highest);
    m_peer->SetScrollBar(vertical, maximum, page, pos);
}

void CGridCtrl::ShowScrollBars(bool vertical, bool show) {
    if (!m_peer) return;
    // Bit 1 of m_nScrollBarsShown records the horizontal bar and bit 2 the vertical one. The call
    // is skipped when the bar is already in the wanted state, so the toggle below keeps the bits
    // matching the peer.
    const int bit = vertical ? 2 : 1;
    if (((m_nScrollBarsShown & bit) != 0) == show) return;
    m_peer->ShowScrollBar(vertical, show);
    m_nScrollBarsShown ^= bit;
}

void CGridCtrl::UpdateScrollBars() {
    m_idFirstVisibleCache.row = -1;
    if (!m_bPaintEnabled || !m_peer) return;
    const Size client = ClientSize();
    if (client.cx <= 0 || client.cy <= 0) return;

    // The client area as it would be without this grid's bars.
    const Size bars = m_peer->ScrollBarSizes();
    Rect rect{0, 0, client.cx, client.cy};
    // Shown bars are added back to the client size, so the decision is made as if neither bar were
    // present.
    if (m_nScrollBarsShown & 2) rect.right += bars.cx;
    if (m_nScrollBarsShown & 1) rect.bottom += bars.cy;

    const int fixedWidth = GetFixedColumnsWidth();
    const int fixedHeight = GetFixedRowsHeight();
    // When the fixed area alone fills the space there is nothing left to scroll into, so both bars
    // are hidden.
    if (fixedWidth >= rect.right || fixedHeight >= rect.bottom) {
        ShowScrollBars(true, false);
        ShowScrollBars(false, false);
        return;
    }
    Rect visible{fixedWidth, fixedHeight, rect.right, rect.bottom};
    const int totalWidth = GetTotalWidth();
    const int totalHeight = GetTotalHeight();
    // The vertical bar is decided first and narrows the width. That narrowing can then require a
    // horizontal bar. Example: space 400×300, bars 16 pixels, content 390×500. The height needs a
    // bar, leaving width 384, and 390 > 384, so both bars appear.
    if (totalHeight > visible.bottom) visible.right -= bars.cx;
    if (totalWidth > visible.right) visible.bottom -= bars.cy;

    const bool vertical = totalHeight > visible.bottom;
    ShowScrollBars(true, vertical);
    // The range is the index of the last pixel of scrollable content. Example: total height 1000
    // and fixed height 100 give 899.
    m_nVertScrollRange = vertical ? totalHeight - fixedHeight - 1 : 0;
    const bool horizontal = totalWidth > visible.right;
    ShowScrollBars(false, horizontal);
    m_nHorzScrollRange = horizontal ? totalWidth - fixedWidth - 1 : 0;

    m_nHorzScrollPage = m_nHorzScrollRange > 0 ? visible.Width() : 0;
    // Old positions are clamped again to the new ranges and pages, and the peer's bars are
    // updated.
    SetScrollPosition(false, m_nHorzScrollPos);
    m_nVertScrollPage = m_nVertScrollRange > 0 ? visible.Height() : 0;
    SetScrollPosition(true, m_nVertScrollPos);
}

void CGridCtrl::OnHScroll(GridScroll code, int trackPosition) {
    Scroll(false, code, trackPosition);
}

void CGridCtrl::OnVScroll(GridScroll code, int trackPosition) {
    Scroll(true, code, trackPosition);
}

void CGridCtrl::Scroll(bool vertical, GridScroll code, int trackPosition) {
    // An editor holding a refused text stays over its cell: the grid does not scroll away.
    if (!EndEditing(false)) return;
    m_wndTitleTip.Hide();
    if (!m_peer) return;
    const int p = GetScrollPosition(vertical);
    const CCellID first = GetFirstVisibleCell();
    const Size client = ClientSize();
    const int fixed = vertical ? GetFixedRowsHeight() : GetFixedColumnsWidth();
    const int maximum = vertical ? m_nVertScrollRange : m_nHorzScrollRange;
    const int count = vertical ? m_nRows : m_nCols;
    const int fixedCount = vertical ? m_nFixedRows : m_nFixedCols;
    const int firstIndex = vertical ? first.row : first.col;
    // One page is the client extent minus the fixed band.
    const int page = (vertical ? client.cy : client.cx) - fixed;
    const std::vector<int>& sizes = vertical ? m_aRowHeight : m_aColumnWidth;
    auto repaint = [&] {
        if (!m_bPaintEnabled) return;
        // Only the part that moves is invalidated. For vertical scrolling that is everything below
        // the fixed rows, fixed columns included.
        m_peer->InvalidateRect(vertical ? Rect{0, fixed, client.cx, client.cy}
                                        : Rect{fixed, 0, client.cx, client.cy});
    };

    switch (code) {
        case GridScroll::LineUp:
            if (p > 0 && firstIndex > fixedCount) {
                int i = firstIndex - 1;
                while (i > fixedCount && sizes[static_cast<size_t>(i)] <= 0) --i;
                SetScrollPosition(vertical, std::max(0, p - sizes[static_cast<size_t>(i)]));
                repaint();
            }
            break;
        case GridScroll::LineDown:
            if (p < maximum && firstIndex < count) {
                int i = firstIndex;
                while (i < count - 1 && sizes[static_cast<size_t>(i)] <= 0) ++i;
                SetScrollPosition(vertical,
                                  Clamp(static_cast<long long>(p) + sizes[static_cast<size_t>(i)]));
                // Clamping at the highest position can leave the position unchanged; then nothing
                // is repainted.
                if (GetScrollPosition(vertical) != p) repaint();
            }
            break;
        case GridScroll::PageUp:
            if (p > 0) {
                SetScrollPosition(vertical, std::max(0, p - page));
                repaint();
            }
            break;
        case GridScroll::PageDown:
            if (p < maximum) {
                SetScrollPosition(vertical, Clamp(std::min<long long>(
                                                maximum, static_cast<long long>(p) + page)));
                repaint();
            }
            break;
        case GridScroll::ThumbPosition:
        case GridScroll::ThumbTrack:
            SetScrollPosition(vertical, trackPosition);
            // The picture starts at whole rows and columns, so a thumb move is repainted only when
            // it changes the first cell shown.
            if (!(GetFirstVisibleCell() == first)) repaint();
            break;
        case GridScroll::Top:
            if (p > 0) {
                SetScrollPosition(vertical, 0);
                RefreshGrid();
            }
            break;
        case GridScroll::Bottom:
            if (p < maximum) {
                // The maximum is clamped down to the highest position that still shows a full
                // page.
                SetScrollPosition(vertical, maximum);
                RefreshGrid();
            }
            break;
        case GridScroll::EndScroll:
            break;
    }
}

void CGridCtrl::ScrollCellIntoView(int row, int col) {
    // Scrolls one shown row or column at a time until the cell is inside the visible range. If
    // focus was lost on the way, it is given back at the end.
    if (!m_bPaintEnabled || !m_peer || !IsValid(row, col)) return;
    const bool hadFocus = m_peer->HasFocus();
    const CCellRange visible = GetVisibleCellRange();
    if (col >= m_nFixedCols) {
        // The counts come from the visible range measured once at the start. Hidden columns are
        // not counted because a line step passes over them.
        for (int c = visible.maxCol + 1; c <= col; ++c) {
            if (m_aColumnWidth[static_cast<size_t>(c)] > 0) OnHScroll(GridScroll::LineDown);
        }
        for (int c = col; c < visible.minCol; ++c) {
            if (m_aColumnWidth[static_cast<size_t>(c)] > 0) OnHScroll(GridScroll::LineUp);
        }
    }
    if (row >= m_nFixedRows) {
        for (int r = visible.maxRow + 1; r <= row; ++r) {
            if (m_aRowHeight[static_cast<size_t>(r)] > 0) OnVScroll(GridScroll::LineDown);
        }
        for (int r = row; r < visible.minRow; ++r) {
            if (m_aRowHeight[static_cast<size_t>(r)] > 0) OnVScroll(GridScroll::LineUp);
        }
    }
    // A cell still cut off at the right or the bottom: one more line while that helps.
    const Size client = ClientSize();
    Rect rect;
    if (GetCellRect(row, col, rect)) {
        // Once the cell is the first scrollable column, stepping further would push its left part
        // out of view. The loops also stop when a step no longer moves the position.
        while (rect.right > client.cx && rect.left > GetFixedColumnsWidth()) {
            const int before = GetScrollPosition(false);
            OnHScroll(GridScroll::LineDown);
            if (GetScrollPosition(false) == before || !GetCellRect(row, col, rect)) break;
        }
        while (rect.bottom > client.cy && rect.top > GetFixedRowsHeight()) {
            const int before = GetScrollPosition(true);
            OnVScroll(GridScroll::LineDown);
            if (GetScrollPosition(true) == before || !GetCellRect(row, col, rect)) break;
        }
    }
    if (hadFocus && !m_peer->HasFocus()) m_peer->SetFocus();
}

// ---- Window messages that touch the picture -------------------------------------------------

void CGridCtrl::OnSize(Size) {
    // One size change at a time for every grid: the bars that showing bars brings are not
    // another resize to answer.
    static bool s_inOnSize = false;
    // The flag is static inside the function, so it is shared by every grid. It only stops
    // re-entry while one resize is being handled.
    if (s_inOnSize || !m_peer) return;
    s_inOnSize = true;
    // Editing ends, whatever the editor's answer, before the bars are worked out again for the new
    // size.
    EndEditing(false);
    UpdateScrollBars();
    s_inOnSize = false;
}

void CGridCtrl::OnScroll(bool vertical, platform::ui::ScrollCode code, int trackPosition) {
    using platform::ui::ScrollCode;
    // Any code not listed stays EndScroll, which does nothing in Scroll beyond ending editing and
    // hiding the tip.
    GridScroll grid = GridScroll::EndScroll;
    switch (code) {
        case ScrollCode::LineUp:
            grid = GridScroll::LineUp;
            break;
        case ScrollCode::LineDown:
            grid = GridScroll::LineDown;
            break;
        case ScrollCode::PageUp:
            grid = GridScroll::PageUp;
            break;
        case ScrollCode::PageDown:
            grid = GridScroll::PageDown;
            break;
        case ScrollCode::Top:
            grid = GridScroll::Top;
            break;
        case ScrollCode::Bottom:
            grid = GridScroll::Bottom;
            break;
        case ScrollCode::ThumbTrack:
            grid = GridScroll::ThumbTrack;
            break;
    }
    Scroll(vertical, grid, trackPosition);
}

// Only colours still equal to the old system colour follow the new look, so colours set by the
// program are kept. A back colour that was never set stays unset and keeps following m_look
// through the fallback in FillBackground.
void CGridCtrl::OnSysColorChange() {
    const platform::ui::SystemLook old = m_look;
    m_look = platform::ui::CurrentLook();
    for (CGridDefaultCell* cell :
         {&m_cellDefault, &m_cellFixedRow, &m_cellFixedCol, &m_cellFixedCorner}) {
        if (cell->GetTextColor() == old.Get(SysColour::WindowText))
            cell->SetTextColor(m_look.Get(SysColour::WindowText));
        if (cell->GetBackColor() == old.Get(SysColour::Window))
            cell->SetBackColor(m_look.Get(SysColour::Window));
    }
    if (m_crBackground == old.Get(SysColour::ButtonShadow))
        m_crBackground = m_look.Get(SysColour::ButtonShadow);
}

void CGridCtrl::SetFont(const platform::ui::Font& font) {
    // All four default cells get the font. GetFont reports the one held by the normal default
    // cell.
    for (CGridDefaultCell* cell :
         {&m_cellDefault, &m_cellFixedCol, &m_cellFixedRow, &m_cellFixedCorner})
        cell->SetFont(&font);
    RefreshGrid();
}

const platform::ui::Font* CGridCtrl::GetFont() const {
    return m_cellDefault.GetFont();
}

void CGridCtrl::OnSetCursor(Point p) {
    if (!m_peer) return;
    // The resize cursors are shown while the pointer is over a divider. During a drag the cursor
    // is left as it is.
    switch (m_nPointerMode) {
        case kGridMouseOverRowDivider:
            m_peer->SetCursor(platform::ui::CursorShape::SizeNS);
            return;
        case kGridMouseOverColDivider:
            m_peer->SetCursor(platform::ui::CursorShape::SizeWE);
            return;
        case kGridMouseDragging:
            return;
        default:
            break;
    }
    // Outside virtual mode, the cell under the pointer sets the cursor. Otherwise, or where there
    // is no cell, the arrow is shown.
    if (!m_bVirtualMode) {
        const CCellID id = CellFromPoint(p, true);
        if (CGridCellBase* cell = GetCell(id.row, id.col)) {
            cell->OnSetCursor();
            return;
        }
    }
    m_peer->SetCursor(platform::ui::CursorShape::Arrow);
}

// ---- The mouse ------------------------------------------------------------------------------

void CGridCtrl::OnMouse(const platform::ui::MouseEvent& e) {
    using platform::ui::MouseAction;
    // A move sets the cursor before the move is handled. Actions not listed are ignored.
    switch (e.action) {
        case MouseAction::Move:
            OnSetCursor(e.point);
            OnMouseMove(e.keys, e.point);
            break;
        case MouseAction::LeftDown:
            OnLButtonDown(e.keys, e.point);
            break;
        case MouseAction::LeftUp:
            OnLButtonUp(e.keys, e.point);
            break;
        case MouseAction::LeftDoubleClick:
            OnLButtonDblClk(e.keys, e.point);
            break;
        case MouseAction::RightUp:
            OnRButtonUp(e.keys, e.point);
            break;
        default:
            break;
    }
}

void CGridCtrl::ShowTitleTipFor(CCellID id) {
    CGridCellBase* cell = GetCell(id.row, id.col);
    // No tip is shown for a cell without tip text, or for one being edited.
    if (!cell || cell->GetTipText().empty() || cell->IsEditing()) return;
    Rect cellRect;
    if (!GetCellRect(id.row, id.col, cellRect)) return;
    Rect textRect = cellRect;
    // GetTipTextRect can change the text rectangle, starting from the cell's rectangle. If it
    // returns false, no tip is shown.
    if (!cell->GetTipTextRect(textRect)) return;
    m_wndTitleTip.Show(textRect, cell->GetTipText(), 0, &cellRect, cell->GetFont(),
                       m_crTitleTipText, m_crTitleTipBack);
}

void CGridCtrl::OnMouseWheel(int delta, unsigned, Point) {
    // A setting of -1 means whole pages: one page per full wheel step, and a positive delta
    // scrolls up. Integer division means less than a full step scrolls nothing.
    if (m_nWheelScrollLines == -1) {
        const int pages = delta / kGridWheelDelta;
        for (int i = 0; i < std::abs(pages); ++i)
            OnVScroll(pages > 0 ? GridScroll::PageUp : GridScroll::PageDown);
    } else {
        // The product is taken before the division, so partial steps still count. Example: half a
        // step (kGridWheelDelta / 2) with 3 lines per step gives 3 / 2 = 1 line up.
        const long long lines =
            static_cast<long long>(delta) * m_nWheelScrollLines / kGridWheelDelta;
        for (long long i = 0; i < std::abs(lines); ++i)
            OnVScroll(lines > 0 ? GridScroll::LineUp : GridScroll::LineDown);
    }
}

}  // namespace kordel
