/*
 * Keeps the 3D view's camera and arcball state and hands every OpenGL call to a GlRenderer.
 * SetModel stores the model with its bounding box; Render derives the near and far planes from
 * that box, and FitDistance uses a box to find how far back the model must stand to fit the
 * canvas. InitGL, BuildDisplayList and Render do nothing, and Resize skips the renderer, until
 * CreateContext has succeeded. DragRotate runs once per mouse step: the first step with
 * m_bRotating set starts a drag, and each later step composes the arcball's turn onto the rotation
 * saved at that start.
 */
#include "platform/ui/gl_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/host.h"

namespace platform::ui {

namespace {

// An empty box takes the point as both its corners; after that each axis only widens.
void Extend(ModelBox& box, const float (&p)[3]) {
    for (int k = 0; k < 3; ++k) {
        box.low[k] = box.empty ? p[k] : std::min(box.low[k], p[k]);
        box.high[k] = box.empty ? p[k] : std::max(box.high[k], p[k]);
    }
    box.empty = false;
}

}  // namespace

// Takes on each axis the face farther from the origin, so the result bounds every corner's
// distance: low (-3, 0, 0) and high (1, 4, 0) give sqrt(9 + 16) = 5.
float ModelBox::Radius() const {
    if (empty) return 0.0f;
    float sum = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const float far = std::max(std::fabs(low[k]), std::fabs(high[k]));
        sum += far * far;
    }
    return std::sqrt(sum);
}

ModelBox BoxOf(const Model3D& model) {
    ModelBox box;
    // The three quad lists are walked through pointers, so faces, voids and strand lines all
    // count.
    for (const auto* quads : {&model.sideQuads, &model.voidQuads, &model.strandQuads}) {
        for (const ModelQuad& q : *quads)
            for (const auto& v : q.vertex) Extend(box, v);
    }
    for (const ModelEdge& e : model.edges)
        for (const auto& v : e.vertex) Extend(box, v);
    // A cylinder counts by two corners: x to x + length along its length, and its radius either
    // side in y and z.
    for (const ModelCylinder& c : model.cylinders) {
        Extend(box, {c.x, c.y - c.radius, c.z - c.radius});
        Extend(box, {c.x + c.length, c.y + c.radius, c.z + c.radius});
    }
    return box;
}

double FitDistance(const ModelBox& box, double aspect, double fallback) {
    if (box.empty) return fallback;
    // Half the vertical field of view in radians (acos(-1) is pi): 45 degrees gives tan(22.5°) ≈
    // 0.414.
    const double tanY = std::tan(kGlFieldOfView / 2.0 * std::acos(-1.0) / 180.0);
    // An aspect of zero or less counts as square.
    const double tanX = tanY * (aspect > 0.0 ? aspect : 1.0);
    // A corner at depth z (towards the camera) shows at x / (d - z) of the view's half-width
    // tan(fov / 2): the nearest corners set the distance.
    double d = 0.0;
    for (const double x : {static_cast<double>(box.low[0]), static_cast<double>(box.high[0])}) {
        for (const double y : {static_cast<double>(box.low[1]), static_cast<double>(box.high[1])}) {
            for (const double z :
                 {static_cast<double>(box.low[2]), static_cast<double>(box.high[2])}) {
                // With aspect 1, a corner at x = 10, z = 2 needs 2 + 10 / (0.414 × 0.9) ≈ 28.8.
                // Since d starts at 0, the result is never negative.
                d = std::max({d, z + std::fabs(x) / (tanX * kGlFitShare),
                              z + std::fabs(y) / (tanY * kGlFitShare)});
            }
        }
    }
    return d;
}

CGlView::CGlView(std::unique_ptr<GlRenderer> renderer) : m_renderer(std::move(renderer)) {
    // m_afTransform starts zeroed; this makes it the identity before anything is drawn.
    ResetTransform();
}

void CGlView::SetModel(const Model3D& model) {
    m_model = model;
    m_box = BoxOf(model);
}

CGlView::~CGlView() = default;

// A view that has a context returns 0 without asking the renderer; after a failure it returns -1
// without showing the box again. With no renderer the failure is kGlNoContext.
int CGlView::CreateContext() {
    if (m_bContext) return 0;
    if (m_bFailed) return -1;
    std::string failure = kGlNoContext;
    if (m_renderer) failure = m_renderer->CreateContext();
    if (!failure.empty()) {
        m_bFailed = true;
        GetHost().MessageBox(failure, "Error", MsgButtons::Ok, MsgIcon::Error);
        return -1;
    }
    m_bContext = true;
    // m_bContext must be set first, or InitGL returns at once.
    InitGL();
    return 0;
}

void CGlView::Resize(int width, int height) {
    // Sizes below 1 become 1, so the arcball never gets zero bounds.
    width = std::max(width, 1);
    height = std::max(height, 1);
    m_arcBall.SetBounds(static_cast<float>(width), static_cast<float>(height));
    // The arcball is sized even without a context; the renderer only once one exists.
    if (m_bContext) m_renderer->Resize(width, height);
}

void CGlView::InitGL() {
    if (!m_bContext) return;
    m_renderer->InitGL();
    BuildDisplayList();
}

void CGlView::BuildDisplayList() {
    if (m_bContext) m_renderer->BuildDisplayList(m_model, m_nRenderMode, m_bShowVoids);
}

void CGlView::Render() {
    if (!m_bContext) return;
    GlCamera camera;
    std::copy(std::begin(m_afTranslation), std::end(m_afTranslation), camera.translation);
    camera.angle = m_fRotationAngle;
    std::copy(std::begin(m_afRotationAxis), std::end(m_afRotationAxis), camera.axis);
    std::copy(std::begin(m_afTransform), std::end(m_afTransform), camera.transform);
    // The depth drawn: the model's sphere about the point it turns about, wherever the camera
    // stands, so that no zoom cuts it off; the near plane as far out as that allows, for the
    // depth buffer's sake.
    const float distance = std::fabs(m_afTranslation[2]);
    // The radius is at least 1, so an empty model (radius 0) still gets a depth range.
    const float radius = std::max(m_box.Radius(), 1.0f);
    // With the camera 30 away and radius 5: near = 0.5 × 25 = 12.5 and far = max(25, 1.1 × 35) =
    // 38.5.
    camera.nearPlane = std::max(0.1f, 0.5f * (distance - radius));
    camera.farPlane = std::max(2.0f * camera.nearPlane, 1.1f * (distance + radius));
    m_renderer->Render(camera);
}

void CGlView::SetRotation(float angle, float x, float y, float z) {
    m_fRotationAngle = angle;
    m_afRotationAxis[0] = x, m_afRotationAxis[1] = y, m_afRotationAxis[2] = z;
    Render();
}

void CGlView::SetTranslation(float x, float y, float z) {
    m_afTranslation[0] = x, m_afTranslation[1] = y, m_afTranslation[2] = z;
    Render();
}

void CGlView::DragRotate() {
    const float x = m_afMousePoint[0], y = m_afMousePoint[1];
    // A drag that is under way goes on while m_bRotating holds. Once m_bRotating is cleared, the
    // next call ends the drag, and m_afTransform keeps the last turn.
    if (m_bDragging) {
        if (m_bRotating) {
            const Quaternion q = m_arcBall.Drag(x, y);
            float turn[9];
            Matrix3FromQuaternion(q, turn);
            // The new turn multiplies the rotation saved at the drag's start, so each drag carries
            // on from where the last one left the model.
            Matrix3Multiply(turn, m_afLastRotation, m_afThisRotation);
            Matrix4SetRotation(m_afThisRotation, m_afTransform);
        } else {
            m_bDragging = false;
        }
    } else if (m_bRotating) {
        m_bDragging = true;
        // The rotation so far is saved before the arcball's click point is set.
        std::copy(std::begin(m_afThisRotation), std::end(m_afThisRotation), m_afLastRotation);
        m_arcBall.Click(x, y);
    }
}

// Only the model's turn is reset: the camera's translation, angle and axis stay.
void CGlView::ResetTransform() {
    Matrix4SetIdentity(m_afTransform);
    Matrix3SetIdentity(m_afLastRotation);
    Matrix3SetIdentity(m_afThisRotation);
}

}  // namespace platform::ui
