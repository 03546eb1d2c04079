/*
 * Paints a view by preparing the device context and then drawing, and keeps a scrolling view's
 * position, page and line steps in screen pixels. SetScrollSizes converts the logical sizes once
 * with the toolkit's screen DPI. Every scroll bar, key and wheel change then goes through
 * ScrollToDevicePosition, which clamps the position, updates the peer's bars and repaints only
 * when the position moved. A resize recomputes the page steps that follow the window.
 */
#include "platform/ui/view.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/help.h"
#include "platform/ui/toolkit.h"

namespace platform::ui {

void View::Paint(DC& dc) {
    // Runs before OnDraw so that a ScrollView's mapping mode and viewport origin already hold when
    // it draws.
    OnPrepareDC(dc, nullptr);
    OnDraw(dc);
}

void View::OnLButtonDown(Point) {
    ContextHelp::TakeClick(HelpPage());
}

namespace {
constexpr double kLoEnglishUnitsPerInch = 100.0;

// Other modes count kLoEnglishUnitsPerInch units per inch: 250 units at 96 dpi give 240 pixels.
// The sign is dropped, so an upward extent still gives a positive size.
int ToDevice(int logical, MapMode mode, double dpi) {
    if (mode == MapMode::Text) return std::abs(logical);
    return static_cast<int>(std::lround(std::abs(logical) * dpi / kLoEnglishUnitsPerInch));
}
}  // namespace

void ScrollView::SetScrollSizes(MapMode mode, Size total, Size page, Size line) {
    const double dpi = GetToolkit().ScreenDpi();
    m_mapMode = mode;
    m_total = {ToDevice(total.cx, mode, dpi), ToDevice(total.cy, mode, dpi)};
    // A given step is kept at 1 pixel or more, so that rounding cannot turn it into 0, which means
    // "follow the window".
    m_pageGiven = {page.cx ? std::max(1, ToDevice(page.cx, mode, dpi)) : 0,
                   page.cy ? std::max(1, ToDevice(page.cy, mode, dpi)) : 0};
    // A line step of 0 takes a hundredth of the total (1500 gives 15), and the next lines keep it
    // at 1 or more so that a line scroll always moves.
    m_line = {line.cx ? ToDevice(line.cx, mode, dpi) : m_total.cx / 100,
              line.cy ? ToDevice(line.cy, mode, dpi) : m_total.cy / 100};
    m_line.cx = std::max(1, m_line.cx);
    m_line.cy = std::max(1, m_line.cy);
    UpdatePageSize();
    // Re-clamps the old position to the new total and page.
    ScrollToDevicePosition(m_position);
}

void ScrollView::UpdatePageSize() {
    const Size client = ClientSize();
    // A client 400 high with 15-pixel lines pages by 385; a window under two lines high still
    // pages by one line.
    m_page = {m_pageGiven.cx ? m_pageGiven.cx : std::max(m_line.cx, client.cx - m_line.cx),
              m_pageGiven.cy ? m_pageGiven.cy : std::max(m_line.cy, client.cy - m_line.cy)};
}

Size ScrollView::ClientSize() const {
    return Peer() ? Peer()->ClientSize() : Size{};
}

void ScrollView::ScrollToDevicePosition(Point p) {
    Size client = ClientSize();
    // The position stops where the last screenful ends; content no larger than the client pins it
    // to 0.
    p.x = std::clamp(p.x, 0, std::max(0, m_total.cx - client.cx));
    p.y = std::clamp(p.y, 0, std::max(0, m_total.cy - client.cy));
    bool moved = !(p == m_position);
    m_position = p;
    UpdateBars();
    if (moved) Invalidate();
}

void ScrollView::UpdateBars() {
    if (Peer()) Peer()->SetScrollBars(m_total, m_position, m_page);
}

void ScrollView::OnPrepareDC(DC& dc, PrintInfo* info) {
    dc.SetMapMode(m_mapMode);
    // On a printer the origin stays at the page's start; only the screen is shifted by the scroll
    // position.
    if (!info && !dc.IsPrinting()) dc.SetViewportOrg({-m_position.x, -m_position.y});
}

void ScrollView::OnScroll(bool vertical, ScrollCode code, int position) {
    Point p = m_position;
    int& v = vertical ? p.y : p.x;
    const int page = vertical ? m_page.cy : m_page.cx;
    const int line = vertical ? m_line.cy : m_line.cx;
    switch (code) {
        case ScrollCode::LineUp:
            v -= line;
            break;
        case ScrollCode::LineDown:
            v += line;
            break;
        case ScrollCode::PageUp:
            v -= page;
            break;
        case ScrollCode::PageDown:
            v += page;
            break;
        case ScrollCode::Top:
            v = 0;
            break;
        case ScrollCode::Bottom:
            // Set to the total here; ScrollToDevicePosition clamps it to the total less the
            // client.
            v = vertical ? m_total.cy : m_total.cx;
            break;
        case ScrollCode::ThumbTrack:
            v = position;
            break;
    }
    ScrollToDevicePosition(p);
}

void ScrollView::OnSize(Size) {
    UpdatePageSize();
    ScrollToDevicePosition(m_position);
}

bool ScrollView::OnKeyDown(int key, int repeat, unsigned modifiers) {
    auto scroll = [&](bool vertical, ScrollCode code) {
        // A repeat count of 0 still scrolls once.
        for (int i = 0; i < std::max(1, repeat); ++i) OnScroll(vertical, code, 0);
    };
    switch (key) {
        case kKeyUp:
            scroll(true, ScrollCode::LineUp);
            return true;
        case kKeyDown:
            scroll(true, ScrollCode::LineDown);
            return true;
        case kKeyLeft:
            scroll(false, ScrollCode::LineUp);
            return true;
        case kKeyRight:
            scroll(false, ScrollCode::LineDown);
            return true;
        case kKeyPageUp:
            scroll(true, ScrollCode::PageUp);
            return true;
        case kKeyPageDown:
            scroll(true, ScrollCode::PageDown);
            return true;
        case kKeyHome:
        case kKeyEnd: {
            Point p = m_position;
            p.y = key == kKeyHome ? 0 : m_total.cy;
            if (modifiers & kModCtrl) p.x = 0;
            ScrollToDevicePosition(p);
            return true;
        }
        default:
            return false;
    }
}

void ScrollView::OnMouseWheel(int lines) {
    // Positive wheel lines move towards the top, one line step each.
    ScrollToDevicePosition({m_position.x, m_position.y - lines * m_line.cy});
}

}  // namespace platform::ui
