/*
 * Makes the OpenGL canvas for the 3D view and the renderer that draws on it. CreateGlCanvas builds
 * a GlCanvas only when the display supports the attributes, and hands it to a WxGlRenderer that
 * holds it by weak reference, so the pointer becomes null once wxWidgets destroys the window. The
 * canvas passes paints and mouse input to the shared handler. The renderer makes its context on
 * CreateContext, makes it current before drawing and swaps buffers to show each frame.
 */
#include "platform/wx/wx_gl.h"

#include <wx/glcanvas.h>
#include <wx/weakref.h>

#include "platform/gl/gl_renderer.h"

namespace platform::wx {
namespace {

/// The attributes the 3D view asks for: RGBA, double-buffered, with a depth buffer.
wxGLAttributes CanvasAttributes() {
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
    return attributes;
}

class GlCanvas : public wxGLCanvas {
  public:
    GlCanvas(wxWindow* parent, const wxGLAttributes& attributes, const wxRect& place,
             std::shared_ptr<ui::GlCanvasHandler> handler)
        : wxGLCanvas(parent, attributes, wxID_ANY, place.GetPosition(), place.GetSize(),
                     wxFULL_REPAINT_ON_RESIZE),
          m_handler(std::move(handler)) {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);  // validates the area, whatever OpenGL draws
            const wxSize size = GetClientSize();
            m_handler->OnGlPaint({size.x, size.y});
        });
        // The empty handler keeps wxWidgets from clearing the background before OpenGL repaints
        // the whole area, which would flicker.
        Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
            // Capturing keeps drag moves and the release coming to this canvas after the pointer
            // leaves it.
            if (!HasCapture()) CaptureMouse();
            Report(ui::MouseAction::LeftDown, e);
        });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
            if (HasCapture()) ReleaseMouse();
            Report(ui::MouseAction::LeftUp, e);
        });
        Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { Report(ui::MouseAction::Move, e); });
        // Handled, even though it does nothing, because wxWidgets requires a window that captures
        // the mouse to handle losing it.
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    }

  private:
    void Report(ui::MouseAction action, const wxMouseEvent& e) {
        ui::MouseEvent event;
        event.action = action;
        event.point = {e.GetX(), e.GetY()};
        // The button state may not yet show the press on LeftDown, or may still show it on LeftUp,
        // so the action decides. For example, a LeftUp always reports keys without kMouseLeft.
        if (e.LeftIsDown() || action == ui::MouseAction::LeftDown) event.keys |= ui::kMouseLeft;
        if (action == ui::MouseAction::LeftUp) event.keys &= ~unsigned(ui::kMouseLeft);
        if (e.RightIsDown()) event.keys |= ui::kMouseRight;
        if (e.MiddleIsDown()) event.keys |= ui::kMouseMiddle;
        if (e.ShiftDown()) event.keys |= ui::kMouseShift;
        if (e.ControlDown()) event.keys |= ui::kMouseCtrl;
        m_handler->OnGlMouse(event);
    }

    std::shared_ptr<ui::GlCanvasHandler> m_handler;
};

class WxGlRenderer : public gl::GlModelRenderer {
  public:
    WxGlRenderer(GlCanvas* canvas, bool supported) : m_canvas(canvas), m_bSupported(supported) {}
    ~WxGlRenderer() override { ReleaseGl(); }

    std::string CreateContext() override {
        // A second call keeps the existing context and reports success with an empty string.
        if (m_context) return {};
        if (!m_canvas || !m_bSupported) return ui::kGlNoPixelFormat;
        m_context = std::make_unique<wxGLContext>(m_canvas.get());
        // A context that cannot be made current is dropped, so a later call tries again.
        if (!m_context->IsOK() || !MakeCurrent()) {
            m_context.reset();
            return ui::kGlCannotSetPixelFormat;
        }
        return {};
    }

  protected:
    bool MakeCurrent() override {
        // A canvas that is not shown on screen cannot take the context, so drawing is skipped
        // until it is shown.
        return m_canvas && m_context && m_canvas->IsShownOnScreen() &&
               m_canvas->SetCurrent(*m_context);
    }
    void ShowFrame() override {
        if (m_canvas) m_canvas->SwapBuffers();
    }

  private:
    wxWeakRef<GlCanvas> m_canvas;
    bool m_bSupported;
    std::unique_ptr<wxGLContext> m_context;
};

}  // namespace

std::unique_ptr<ui::GlRenderer> CreateGlCanvas(wxWindow* parent, const wxRect& place,
                                               std::shared_ptr<ui::GlCanvasHandler> handler) {
    const wxGLAttributes attributes = CanvasAttributes();
    const bool supported = wxGLCanvas::IsDisplaySupported(attributes);
    GlCanvas* canvas = nullptr;
    // On an unsupported display no canvas is made and the handler is dropped. CreateContext then
    // returns kGlNoPixelFormat.
    if (supported) canvas = new GlCanvas(parent, attributes, place, std::move(handler));
    return std::make_unique<WxGlRenderer>(canvas, supported);
}

}  // namespace platform::wx
