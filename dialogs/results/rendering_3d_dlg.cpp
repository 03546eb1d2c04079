/*
 * Shows the model in a 3D canvas owned by a CGlView that OnInitDialog creates. The left button
 * rotates, Ctrl with the left button pans, and the slider sets the zoom distance as a multiple of
 * a base distance that fits the model to the canvas. Each pan drag keeps its own offset, which is
 * added to a running total when the button is released. The radio buttons switch between solid and
 * wireframe, and the Void box shows or hides voids. The view is released on OK and Cancel, and the
 * event handlers return early once it is gone.
 */
#include "dialogs/results/rendering_3d_dlg.h"

#include <algorithm>
#include <utility>

namespace kordel {

using namespace platform::ui;

// The template is built once, on the first call, and shared by every dialog.
const DialogTemplate& C3DViewDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_3D_VIEW;
        d.caption = "3D Rendering";
        d.size = {420, 268};
        d.controls = {
            MakeControl(ControlKind::Custom, IDC_3D_CANVAS, kGlCanvasClass, 7, 7, 320, 240),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Zoom (z)", 334, 4, 78, 112),
            MakeControl(ControlKind::Label, kIdStatic, "In", 342, 16, 20, 9),
            MakeControl(ControlKind::Slider, IDC_3D_ZOOM, "", 364, 14, 20, 96),
            MakeControl(ControlKind::Label, kIdStatic, "Out", 342, 101, 20, 9),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Render Mode", 334, 120, 78, 56),
            MakeControl(ControlKind::RadioButton, IDC_3D_SOLID, "Solid", 342, 132, 62, 10,
                        kStyleGroup),
            MakeControl(ControlKind::RadioButton, IDC_3D_WIREFRAME, "Wireframe", 342, 146, 62, 10),
            MakeControl(ControlKind::CheckBox, IDC_3D_VOID, "Void", 342, 160, 62, 10,
                        kStyleGroup | kStyleDisabled),
            MakeControl(ControlKind::PushButton, IDC_3D_RESET_VIEW, "Reset View", 334, 182, 78, 14,
                        kStyleGroup),
            MakeControl(ControlKind::Edit, IDC_3D_PAN_X, "", 334, 202, 37, 12, kStyleReadOnly),
            MakeControl(ControlKind::Edit, IDC_3D_PAN_Y, "", 375, 202, 37, 12, kStyleReadOnly),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 334, 228, 78, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 334, 246, 78, 14),
            MakeControl(ControlKind::Label, kIdStatic,
                        "Operations: Left Mouse Button to Rotate, Ctrl + Left Mouse Button to Pan",
                        7, 252, 320, 9),
        };
        return d;
    }();
    return t;
}

C3DViewDlg::C3DViewDlg() : Dialog(Template()) {
    m_commands.On(IDC_3D_RESET_VIEW, [this] { OnResetView(); });
    m_commands.On(IDC_3D_SOLID, [this] { OnSolid(); });
    m_commands.On(IDC_3D_WIREFRAME, [this] { OnWireframe(); });
    m_commands.On(IDC_3D_VOID, [this] { OnVoid(); });
    // The zoom slider's scroll notification drives the zoom distance.
    OnNotify(Notification::Scroll, IDC_3D_ZOOM, [this] { OnVScroll(); });
}

C3DViewDlg::~C3DViewDlg() = default;

void C3DViewDlg::DoDataExchange(DataExchange& dx) {
    dx.Readout(IDC_3D_PAN_X, m_fPanReadoutX);
    dx.Readout(IDC_3D_PAN_Y, m_fPanReadoutY);
    dx.Check(IDC_3D_VOID, m_bShowVoids);
}

// Returns the fit distance negated, for use as the z translation. The larger of the scene's length
// and height is passed in; both are 0 when the model's box is empty.
float C3DViewDlg::StartDistance() const {
    // Far enough for the whole model and its margin, whatever its length and proportions.
    return -static_cast<float>(
        FitDistance(m_pGlView->Box(), m_dCanvasAspect,
                    static_cast<double>(std::max(m_fSceneLength, m_fSceneHeight))));
}

void C3DViewDlg::FitCanvas(Size client) {
    // Each side is floored at 1 pixel, so a client of zero height gives a finite aspect.
    const double aspect = static_cast<double>(std::max(client.cx, 1)) / std::max(client.cy, 1);
    // Repaints at an unchanged shape return here, so the base distance is recomputed only when the
    // canvas's shape changes.
    if (aspect == m_dCanvasAspect) return;
    // The first view follows the canvas's shape; zoom and pan keep their settings.
    m_dCanvasAspect = aspect;
    m_dBaseZoomDistance = static_cast<double>(StartDistance());
    // The zoom keeps its slider ratio: at kZoomSliderStart the distance equals the new base, and
    // at twice that position it is twice the base. Only z is written, so the pan stays where it
    // was.
    m_dZoomDistance = m_nZoomPos / static_cast<double>(kZoomSliderStart) * m_dBaseZoomDistance;
    m_pGlView->m_afTranslation[2] = static_cast<float>(m_dZoomDistance);
}

bool C3DViewDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // The view is created only after the base initialisation, and the model is set before Box is
    // read for the scene size.
    m_pGlView = std::make_unique<CGlView>(CreateGlCanvas(IDC_3D_CANVAS, *this));
    m_pGlView->SetModel(m_model);
    const ModelBox& box = m_pGlView->Box();
    if (!box.empty) {
        m_fSceneLength = box.high[0] - box.low[0];
        m_fSceneHeight = box.high[1] - box.low[1];
    }
    const Size canvas = GetItemClientSize(IDC_3D_CANVAS);
    // The aspect is measured before StartDistance, which depends on it; a canvas with no size
    // keeps the aspect it had.
    if (canvas.cx > 0 && canvas.cy > 0)
        m_dCanvasAspect = static_cast<double>(canvas.cx) / canvas.cy;
    m_pGlView->ResetTransform();
    m_pGlView->SetTranslation(0, 0, StartDistance());

    SetSpinRange(IDC_3D_ZOOM, 0, kZoomSliderMax);
    SetSpinPos(IDC_3D_ZOOM, kZoomSliderStart);
    m_nZoomPos = kZoomSliderStart;

    m_ptDown = {0, 0};
    m_dBaseZoomDistance = m_dZoomDistance = static_cast<double>(StartDistance());
    m_dPanX = m_dPanY = m_dPanTotalX = m_dPanTotalY = 0;
    m_bPanning = false;
    m_nRenderMode = kRenderSolid;
    m_pGlView->m_nRenderMode = kRenderSolid;
    CheckRadioButton(IDC_3D_SOLID);
    // Voids start shown when the model has any void quads or cylinders. The checkbox itself stays
    // disabled, as the template makes it, until Wireframe is chosen.
    if (!m_model.voidQuads.empty() || !m_model.cylinders.empty()) {
        m_bShowVoids = 1;
        m_pGlView->m_bShowVoids = true;
    }
    UpdateData(false);
    return true;
}

void C3DViewDlg::OnGlPaint(Size client) {
    if (!m_pGlView) return;
    // A nonzero result means there is no drawing context, so the dialog ends as if cancelled.
    if (m_pGlView->CreateContext() != 0) {
        // The message has been shown; the dialog has nothing to draw with.
        EndDialog(kIdCancel);
        return;
    }
    // The canvas is fitted before Resize and Render, so the first frame at a new size already uses
    // the new distance.
    FitCanvas(client);
    m_pGlView->Resize(client.cx, client.cy);
    m_pGlView->Render();
}

void C3DViewDlg::OnGlMouse(const MouseEvent& event) {
    switch (event.action) {
        case MouseAction::LeftDown:
            OnLButtonDown(event.point, event.keys);
            break;
        case MouseAction::LeftUp:
            OnLButtonUp();
            break;
        case MouseAction::Move:
            OnMouseMove(event.point, event.keys);
            break;
        default:
            break;
    }
}

void C3DViewDlg::OnLButtonDown(Point point, unsigned keys) {
    if (!m_pGlView) return;
    // Rotation starts only without Ctrl. The press point is kept as the origin of a pan.
    if ((keys & kMouseCtrl) == 0) m_pGlView->m_bRotating = true;
    m_ptDown = point;
}

void C3DViewDlg::OnMouseMove(Point point, unsigned keys) {
    if (!m_pGlView) return;
    m_pGlView->m_afMousePoint[0] = static_cast<float>(point.x);
    m_pGlView->m_afMousePoint[1] = static_cast<float>(point.y);
    // Every move passes the pointer to the view and redraws it, whether or not a button is down.
    m_pGlView->DragRotate();
    m_pGlView->Render();
    // A pan takes the left button with Ctrl and nothing else.
    if (keys != (kMouseLeft | kMouseCtrl)) return;
    // The offset is measured from the press point, with y reversed for screen coordinates. A move
    // 10 px right and 10 px down gives a pan of 10 and -10 times kPanPerPixel, added to the
    // committed total.
    m_dPanX = static_cast<double>(kPanPerPixel * static_cast<float>(point.x - m_ptDown.x));
    m_dPanY = static_cast<double>(kPanPerPixel * static_cast<float>(m_ptDown.y - point.y));
    m_fPanReadoutX = static_cast<float>(m_dPanX + m_dPanTotalX);
    m_fPanReadoutY = static_cast<float>(m_dPanY + m_dPanTotalY);
    UpdateData(false);
    m_pGlView->SetTranslation(static_cast<float>(m_dPanX + m_dPanTotalX),
                              static_cast<float>(m_dPanY + m_dPanTotalY),
                              static_cast<float>(m_dZoomDistance));
    m_bPanning = true;
}

void C3DViewDlg::OnLButtonUp() {
    if (!m_pGlView) return;
    m_pGlView->m_bRotating = false;
    // The rotation flag is cleared first, so this call closes the drag rather than continuing it.
    m_pGlView->DragRotate();  // ends a drag under way
    if (m_bPanning) {
        // The drag's offset is committed to the total, so the next drag starts from where this one
        // ended.
        m_dPanTotalX += m_dPanX;
        m_dPanTotalY += m_dPanY;
        m_dPanX = m_dPanY = 0;
        m_bPanning = false;
    }
    UpdateData(false);
}

void C3DViewDlg::OnVScroll() {
    if (!m_pGlView) return;
    m_nZoomPos = GetSpinPos(IDC_3D_ZOOM);
    m_dZoomDistance = m_nZoomPos / static_cast<double>(kZoomSliderStart) * m_dBaseZoomDistance;
    // The pan stays at the committed total; only the distance follows the slider.
    m_pGlView->SetTranslation(static_cast<float>(m_dPanTotalX), static_cast<float>(m_dPanTotalY),
                              static_cast<float>(m_dZoomDistance));
}

void C3DViewDlg::OnResetView() {
    if (!m_pGlView) return;
    SetSpinPos(IDC_3D_ZOOM, kZoomSliderStart);
    m_nZoomPos = kZoomSliderStart;
    m_ptDown = {0, 0};
    // The base distance is recomputed, so a reset fits the canvas as it is now.
    m_dBaseZoomDistance = m_dZoomDistance = static_cast<double>(StartDistance());
    m_dPanX = m_dPanY = m_dPanTotalX = m_dPanTotalY = 0;
    m_fPanReadoutX = m_fPanReadoutY = 0;
    UpdateData(false);
    m_pGlView->ResetTransform();
    m_pGlView->SetRotation(0, 0, 1, 0);
    m_pGlView->SetTranslation(0, 0, StartDistance());
}

void C3DViewDlg::Rebuild() {
    m_pGlView->BuildDisplayList();
    m_pGlView->Render();
}

void C3DViewDlg::OnSolid() {
    if (!m_pGlView) return;
    m_nRenderMode = kRenderSolid;
    // Voids can be toggled only in wireframe; the Void flag keeps its value across the switch.
    EnableItem(IDC_3D_VOID, false);
    m_pGlView->m_nRenderMode = kRenderSolid;
    Rebuild();
}

void C3DViewDlg::OnWireframe() {
    if (!m_pGlView) return;
    m_nRenderMode = kRenderWireframe;
    // The box is enabled only when the model has voids to show.
    if (!m_model.voidQuads.empty() || !m_model.cylinders.empty()) EnableItem(IDC_3D_VOID, true);
    m_pGlView->m_nRenderMode = kRenderWireframe;
    Rebuild();
}

void C3DViewDlg::OnVoid() {
    // The checkbox is read into m_bShowVoids first; if reading fails, nothing changes.
    if (!m_pGlView || !UpdateData(true)) return;
    m_pGlView->m_bShowVoids = m_bShowVoids != 0;
    Rebuild();
}

void C3DViewDlg::ReleaseView() {
    m_pGlView.reset();
}

void C3DViewDlg::OnOK() {
    // The view is released only after the base OnOK; from then on the guarded handlers do nothing.
    Dialog::OnOK();
    ReleaseView();
}

void C3DViewDlg::OnCancel() {
    Dialog::OnCancel();
    ReleaseView();
}

}  // namespace kordel
