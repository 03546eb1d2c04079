// "3D Rendering" from the Results menu, drawn off screen: the box beam of example 2 solid and in
// wireframe with and without its void, the arcball drag, the Ctrl-drag pan, the zoom slider and
// Reset View as a person at the mouse would use them, and a canvas without OpenGL that says so
// once and closes the dialog.
#include <gtest/gtest.h>

#include "dialogs/results/rendering_3d_dlg.h"
#include "platform/gl/osmesa_renderer.h"
#include "tests/app/desktop_test_support.h"
#include "tests/platform/gl/gl_test_support.h"

namespace kordel::test {
namespace {

using platform::gl::OsMesaRenderer;
using platform::gl::test::Drawn;
using platform::gl::test::SavePicture;
using platform::ui::Bitmap;
using platform::ui::DialogDriver;
using platform::ui::kMouseCtrl;
using platform::ui::kMouseLeft;
using platform::ui::kMouseShift;
using platform::ui::MouseAction;

class Rendering3DTest : public DesktopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        toolkit.SetGlRendererFactory([this](platform::ui::Size size) {
            auto renderer = std::make_unique<OsMesaRenderer>(size.cx, size.cy);
            m_renderer = renderer.get();
            return renderer;
        });
    }
    /// Results/3D Rendering with `script`.
    void Rendering3D(std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        ASSERT_TRUE(Choose(ID_RESULTS_3D_RENDERING));
    }
    /// The canvas painted, and what it shows.
    Bitmap Paint(DialogDriver& d) {
        EXPECT_TRUE(d.PaintGl(IDC_3D_CANVAS));
        return m_renderer ? m_renderer->Picture() : Bitmap{};
    }
    static void Drag(DialogDriver& d, platform::ui::Point from, platform::ui::Point to,
                     unsigned keys) {
        d.MouseGl(IDC_3D_CANVAS, MouseAction::LeftDown, from, keys);
        d.MouseGl(IDC_3D_CANVAS, MouseAction::Move, {(from.x + to.x) / 2, (from.y + to.y) / 2},
                  keys);
        d.MouseGl(IDC_3D_CANVAS, MouseAction::Move, to, keys);
        d.MouseGl(IDC_3D_CANVAS, MouseAction::LeftUp, to, keys & ~unsigned(kMouseLeft));
    }
    OsMesaRenderer* m_renderer = nullptr;
};

TEST_F(Rendering3DTest, TheBoxBeamSolidAndInWireframeWithItsVoid) {
    NewDesign(IDC_SEED_ADJACENT_BOX);
    ASSERT_EQ(Doc()->m_nVoidPointCount, 9) << "example 2, the box beam";
    const bool modified = Doc()->IsModified();
    Rendering3D([&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "3D Rendering");
        auto& dlg = static_cast<C3DViewDlg&>(d.Target());
        EXPECT_FALSE(dlg.m_model.voidQuads.empty());
        EXPECT_TRUE(d.IsChecked(IDC_3D_SOLID));
        EXPECT_TRUE(d.IsChecked(IDC_3D_VOID)) << "the model has a void";
        EXPECT_FALSE(d.IsEnabled(IDC_3D_VOID)) << "only the wireframe shows voids";
        EXPECT_EQ(d.SpinPos(IDC_3D_ZOOM), 25);

        const Bitmap solid = Paint(d);
        SavePicture(solid, "3d-example2-solid.png");
        const auto s = Drawn(solid);
        EXPECT_GT(s.count, solid.width * 10) << "the girder's side";

        d.Click(IDC_3D_WIREFRAME);
        EXPECT_TRUE(d.IsEnabled(IDC_3D_VOID));
        const Bitmap withVoid = Paint(d);
        SavePicture(withVoid, "3d-example2-wireframe.png");
        d.Click(IDC_3D_VOID);
        EXPECT_FALSE(dlg.View()->m_bShowVoids);
        const Bitmap lines = Paint(d);
        EXPECT_LT(Drawn(lines).count, Drawn(withVoid).count) << "the void's faces are gone";
        EXPECT_LT(Drawn(lines).count, s.count) << "lines only";

        d.Click(IDC_3D_SOLID);
        EXPECT_FALSE(d.IsEnabled(IDC_3D_VOID));
        EXPECT_EQ(Paint(d).pixels, solid.pixels) << "the same view, solid again";
        d.Ok();
    });
    EXPECT_EQ(Doc()->IsModified(), modified) << "nothing of the design changed";
    EXPECT_EQ(Doc()->m_model3D.voidQuads.size(), 20u) << "8 walls and 6 triangles at each end";
}

TEST_F(Rendering3DTest, DragsRotateCtrlDragsPanAndOtherDragsDoNothing) {
    NewDesign();
    Rendering3D([&](DialogDriver& d) {
        auto& dlg = static_cast<C3DViewDlg&>(d.Target());
        const Bitmap start = Paint(d);
        const platform::ui::Point centre{start.width / 2, start.height / 2};

        // Ctrl+Shift and the left button: neither pan nor turn.
        Drag(d, centre, {centre.x + 50, centre.y}, kMouseLeft | kMouseCtrl | kMouseShift);
        EXPECT_EQ(Paint(d).pixels, start.pixels);

        // Ctrl and the left button: 0.2 ft per pixel, the model unturned.
        Drag(d, centre, {centre.x + 50, centre.y - 20}, kMouseLeft | kMouseCtrl);
        EXPECT_DOUBLE_EQ(dlg.m_dPanTotalX, 10.0);
        EXPECT_DOUBLE_EQ(dlg.m_dPanTotalY, 4.0);
        EXPECT_EQ(d.Text(IDC_3D_PAN_X), "10");
        EXPECT_EQ(d.Text(IDC_3D_PAN_Y), "4");
        EXPECT_EQ(dlg.View()->m_afTransform[0], 1.0f) << "not turned";
        const auto panned = Drawn(Paint(d));
        EXPECT_GT(panned.left, Drawn(start).left);
        // A second pan goes on from the first.
        Drag(d, centre, {centre.x - 25, centre.y}, kMouseLeft | kMouseCtrl);
        EXPECT_DOUBLE_EQ(dlg.m_dPanTotalX, 5.0);

        // The left button alone turns the model.
        Drag(d, centre, {centre.x + 60, centre.y}, kMouseLeft);
        EXPECT_LT(dlg.View()->m_afTransform[0], 0.999f);
        EXPECT_FALSE(dlg.View()->m_bDragging) << "the drag ended with the button";

        // Reset View: the first picture again.
        d.Click(IDC_3D_RESET_VIEW);
        EXPECT_EQ(Paint(d).pixels, start.pixels);
        d.Cancel();
    });
}

TEST_F(Rendering3DTest, TheSliderZooms) {
    NewDesign();
    Rendering3D([&](DialogDriver& d) {
        auto& dlg = static_cast<C3DViewDlg&>(d.Target());
        const auto start = Drawn(Paint(d));
        const double first = dlg.m_dZoomDistance;
        EXPECT_LT(first, 0.0) << "the camera in front of the model";
        EXPECT_TRUE(d.Slide(IDC_3D_ZOOM, 50));
        EXPECT_DOUBLE_EQ(dlg.m_dZoomDistance, 2.0 * first) << "twice the first distance";
        const auto out = Drawn(Paint(d));
        EXPECT_NEAR(out.right - out.left, (start.right - start.left) / 2.0, 3);
        EXPECT_TRUE(d.Slide(IDC_3D_ZOOM, 500));
        EXPECT_EQ(d.SpinPos(IDC_3D_ZOOM), 100) << "kept within the range";
        EXPECT_DOUBLE_EQ(dlg.m_dZoomDistance, 4.0 * first);
        EXPECT_FALSE(Drawn(Paint(d)).Empty()) << "four times as far, still drawn";
        d.Click(IDC_3D_RESET_VIEW);
        EXPECT_EQ(d.SpinPos(IDC_3D_ZOOM), 25);
        d.Ok();
    });
}

/// Whether pixel (x, y) is a strand line's blue.
bool StrandBlue(const Bitmap& b, int x, int y) {
    const platform::ui::Colour c = b.At(x, y);
    return c.b > 200 && c.r < 60 && c.g < 60;
}

TEST_F(Rendering3DTest, TheWholeGirderFitsWithAMarginWhateverItsLength) {
    struct Case {
        const char* what;
        int seed;             // radio button of the new-design dialog, 0 for the first example
        double girderLength;  // ft, 0 to keep the example's
        const char* picture;
    };
    const Case cases[] = {
        {"example 1, 106 ft", 0, 0.0, "3d-example1-solid.png"},
        {"example 4, 193 ft", IDC_SEED_SPLICED, 0.0, "3d-example4-solid.png"},
        {"example 1 cut to a 12 ft girder, taller than it is long on the screen", 0, 12.0,
         "3d-short-girder-solid.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewDesign(c.seed);
        if (c.girderLength > 0) {
            Doc()->m_dGirderLength = c.girderLength;
            Doc()->m_dDesignSpan = c.girderLength - 1.0;
            Doc()->m_bLoadEffectsDirty = 1;
            Doc()->RunAnalysis();
        }
        Rendering3D([&](DialogDriver& d) {
            const Bitmap first = Paint(d);
            SavePicture(first, c.picture);
            const auto box = Drawn(first);
            ASSERT_FALSE(box.Empty());
            // A margin of at least 2 % of the canvas on every side, and the model not lost in it.
            const int mx = first.width / 50, my = first.height / 50;
            EXPECT_GE(box.left, mx);
            EXPECT_LE(box.right, first.width - 1 - mx);
            EXPECT_GE(box.top, my);
            EXPECT_LE(box.bottom, first.height - 1 - my);
            EXPECT_TRUE(box.right - box.left >= first.width / 2 ||
                        box.bottom - box.top >= first.height / 2)
                << "box " << box.left << "-" << box.right << " x " << box.top << "-" << box.bottom;
            // Zoomed in, panned and turned: Reset View brings the same first picture back.
            EXPECT_TRUE(d.Slide(IDC_3D_ZOOM, 5));
            Drag(d, {first.width / 2, first.height / 2}, {first.width / 2 + 40, first.height / 2},
                 kMouseLeft | kMouseCtrl);
            Drag(d, {first.width / 2, first.height / 2}, {first.width / 2 + 60, first.height / 3},
                 kMouseLeft);
            d.Click(IDC_3D_RESET_VIEW);
            EXPECT_EQ(Paint(d).pixels, first.pixels);
            d.Ok();
        });
    }
}

TEST_F(Rendering3DTest, StrandsStayWholeInTheWireframeAtEveryZoom) {
    NewDesign(IDC_SEED_SPLICED);  // example 4, 193 ft
    Rendering3D([&](DialogDriver& d) {
        d.Click(IDC_3D_WIREFRAME);
        for (const int zoom : {25, 60, 100}) {
            SCOPED_TRACE("zoom " + std::to_string(zoom));
            EXPECT_TRUE(d.Slide(IDC_3D_ZOOM, zoom));
            const Bitmap picture = Paint(d);
            SavePicture(picture, "3d-example4-wireframe-zoom" + std::to_string(zoom) + ".png");
            const auto box = Drawn(picture);
            ASSERT_FALSE(box.Empty()) << "the girder is drawn";
            // The strands run unbroken from one end of the girder to the other: every pixel
            // column between their first and their last holds some of a strand line's blue, and
            // those stand within the girder's end faces, which the perspective shows a few
            // pixels wide (over the strands' ends).
            constexpr int kEndFace = 3;
            int first = -1;
            int last = -1;
            int missing = 0;
            for (int x = box.left; x <= box.right; ++x) {
                bool blue = false;
                for (int y = box.top; y <= box.bottom && !blue; ++y)
                    blue = StrandBlue(picture, x, y);
                if (!blue) continue;
                if (first < 0) first = x;
                if (last >= 0) missing += x - last - 1;
                last = x;
            }
            ASSERT_GE(first, 0) << "strands are drawn";
            EXPECT_EQ(missing, 0) << "columns without a strand between " << first << " and "
                                  << last;
            EXPECT_LE(first - box.left, kEndFace) << "the strands reach the left end";
            EXPECT_LE(box.right - last, kEndFace) << "the strands reach the right end";
        }
        d.Ok();
    });
}

TEST_F(Rendering3DTest, AGirderWithoutVoidsHasNoVoidToShow) {
    NewDesign();
    Rendering3D([&](DialogDriver& d) {
        auto& dlg = static_cast<C3DViewDlg&>(d.Target());
        EXPECT_TRUE(dlg.m_model.voidQuads.empty());
        EXPECT_TRUE(dlg.m_model.cylinders.empty());
        EXPECT_FALSE(d.IsChecked(IDC_3D_VOID));
        d.Click(IDC_3D_WIREFRAME);
        EXPECT_FALSE(d.IsEnabled(IDC_3D_VOID));
        d.Ok();
    });
}

TEST_F(Rendering3DTest, WithoutOpenGlTheDialogSaysSoOnceAndCloses) {
    toolkit.SetGlRendererFactory(nullptr);
    NewDesign();
    bool ended = false;
    Rendering3D([&](DialogDriver& d) {
        EXPECT_TRUE(d.PaintGl(IDC_3D_CANVAS));
        ended = d.Ended();
        EXPECT_EQ(d.Result(), platform::ui::kIdCancel);
        EXPECT_FALSE(d.PaintGl(IDC_3D_CANVAS)) << "nothing more to paint";
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(Messages(), std::vector<std::string>{"SetPixelformat Failed!"});
}

}  // namespace
}  // namespace kordel::test
