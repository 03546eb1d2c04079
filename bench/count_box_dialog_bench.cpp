// Time of a dialog taking the largest count typed into a count box (then Tab), the lists or the
// grid refilled and the grid painted, and of a paste of the largest table into a grid, on the
// headless toolkit: the dialog's and the grid's own work. It has to fit a frame of 16.7 ms.
// (The window system's own cost of the refill is timed on a virtual display.)
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "dialogs/input/transverse_rebar_dlg.h"
#include "dialogs/libraries/section_coords_dlg.h"
#include "dialogs/libraries/truck_prop_dlg.h"
#include "dialogs/prestress/strand_template_dlg.h"
#include "platform/headless_host.h"
#include "platform/ui/headless_toolkit.h"
#include "platform/ui/recording_dc.h"

namespace {

using platform::ui::DialogDriver;

struct DialogSession {
    DialogSession() : hostGuard(host), toolkitGuard(toolkit) {}
    /// Runs `dialog` with `script` played in it, then cancels it.
    void Run(platform::ui::Dialog& dialog, std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        dialog.DoModal();
    }
    platform::HeadlessHost host;
    platform::ScopedHost hostGuard;
    platform::ui::HeadlessToolkit toolkit{host};
    platform::ui::ScopedToolkit toolkitGuard;
};

/// Times `largest` typed into `box` and taken with Tab, and the painting of grid `grid` (none:
/// 0) after it; `small` is typed back, untimed, before the next.
void TypedCount(benchmark::State& state, DialogSession& session, platform::ui::Dialog& dialog,
                int box, int grid, int largest, int small) {
    session.Run(dialog, [&](DialogDriver& d) {
        for (auto _ : state) {
            d.Type(box, std::to_string(largest));
            d.PressKey(platform::ui::kKeyTab);
            if (grid) benchmark::DoNotOptimize(d.ControlWindow(grid)->PaintNow());
            state.PauseTiming();
            d.Type(box, std::to_string(small));
            d.PressKey(platform::ui::kKeyTab);
            state.ResumeTiming();
        }
    });
}

void BM_TypedAxleCount(benchmark::State& state) {
    DialogSession session;
    kordel::CTruckPropDlg dialog;
    dialog.SetVehicle(kordel::StandardVehicle(), kordel::kUnitsUS);
    dialog.m_bHideLibraryButtons = 1;
    TypedCount(state, session, dialog, kordel::IDC_AXLE_COUNT, 0, 100, 3);
}

void BM_TypedOutlinePointCount(benchmark::State& state) {
    DialogSession session;
    kordel::CSectionCoordsDlg dialog;
    TypedCount(state, session, dialog, kordel::IDC_COORDS_OUTLINE_COUNT,
               kordel::IDC_COORDS_OUTLINE_GRID, 99, 4);
}

void BM_TypedTemplateRowCount(benchmark::State& state) {
    DialogSession session;
    kordel::CStrandTemplateDlgV3 dialog;
    TypedCount(state, session, dialog, kordel::IDC_TEMPLATE_ROWS, kordel::IDC_TEMPLATE_GRID, 49, 1);
}

void BM_TypedStirrupZoneCount(benchmark::State& state) {
    DialogSession session;
    kordel::CTransverseRebarPatDlg dialog;
    dialog.m_dGirderLength = 100;
    TypedCount(state, session, dialog, kordel::IDC_TRANSVERSE_ZONES, kordel::IDC_TRANSVERSE_GRID,
               20, 1);
}

/// 99 points pasted into the outline grid of 99 rows, the grid painted after.
void BM_PasteOutlinePoints(benchmark::State& state) {
    DialogSession session;
    kordel::CSectionCoordsDlg dialog;
    std::string block;
    for (int i = 0; i < 99; ++i)
        block += std::to_string(i) + ".125\t" + std::to_string(2 * i) + ".5\n";
    session.Run(dialog, [&](DialogDriver& d) {
        d.Type(kordel::IDC_COORDS_OUTLINE_COUNT, "99");
        d.PressKey(platform::ui::kKeyTab);
        for (auto _ : state) {
            state.PauseTiming();
            d.Type(kordel::IDC_COORDS_OUTLINE_COUNT, "0");
            d.PressKey(platform::ui::kKeyTab);
            d.Type(kordel::IDC_COORDS_OUTLINE_COUNT, "99");
            d.PressKey(platform::ui::kKeyTab);
            state.ResumeTiming();
            dialog.m_gridOutline.PasteText({1, 1}, block, true);
            benchmark::DoNotOptimize(d.ControlWindow(kordel::IDC_COORDS_OUTLINE_GRID)->PaintNow());
        }
    });
}

}  // namespace

BENCHMARK(BM_TypedAxleCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypedOutlinePointCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypedTemplateRowCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypedStirrupZoneCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PasteOutlinePoints)->Unit(benchmark::kMicrosecond);
