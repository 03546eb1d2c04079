// The tour of every dialog of the program, as a user reaches each: File/New Design with the
// examples that enable them, the menu commands that open them, and the buttons that open a
// dialog over another. The tests of the user guide take the tour headless
// (tests/app/help_topics_test.cpp); kordel_dialog_tour_demo takes it on the desktop, where
// scripts/dialog_tour_smoke.sh holds that the toolkit shows every dialog as it expects.
#pragma once

#include <vector>

#include "app/user_options_dlg.h"
#include "dialogs/input/analysis_options_dlg.h"
#include "dialogs/input/geometry_dlg.h"
#include "dialogs/input/loads_dlg.h"
#include "dialogs/input/longit_rebar_dlg.h"
#include "dialogs/input/materials_dlg.h"
#include "dialogs/libraries/section_coords_dlg.h"
#include "dialogs/libraries/section_lib_dlg.h"
#include "dialogs/libraries/section_prop_dlg.h"
#include "dialogs/libraries/truck_lib_maint_dlg.h"
#include "dialogs/libraries/truck_prop_dlg.h"
#include "dialogs/prestress/debonding_dlg.h"
#include "dialogs/prestress/post_tensioning_dlg.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_layout_dlg.h"
#include "dialogs/tools/load_tables_dlg.h"
#include "resources/resource_ids.h"

namespace kordel {

/// A button of a dialog that opens another (after pressing `first` where the button is
/// disabled).
struct SubDialog {
    int dialog;
    int button;
    int first = 0;
};

/// The buttons that open sub-dialogs, each pressed whenever its dialog runs and it is enabled.
inline constexpr SubDialog kSubDialogs[] = {
    {IDD_USER_OPTIONS, IDC_OPTIONS_BROWSE_SECTION},
    {IDD_GEOMETRY, IDC_GEOM_PROPERTIES},
    {IDD_GEOMETRY, IDC_GEOM_SEGMENTS},
    {IDD_MATERIALS, IDC_MAT_PARAMETERS},
    {IDD_MATERIALS, IDC_MAT_MCR_FACTORS},
    {IDD_MATERIALS, IDC_MAT_FR_FACTORS},
    {IDD_LOADS, IDC_LOADS_V1_PROPERTIES},
    {IDD_ANALYSIS_OPTIONS, IDC_ADDITIONAL_VEHICLES, IDC_INCLUDE_LOAD_RATING},
    {IDD_PRETENSIONING, IDC_PRETENSION_DESIGN},
    {IDD_PRETENSIONING, IDC_PRETENSION_LAYOUT},
    {IDD_PRETENSIONING, IDC_PRETENSION_STRAND_LIST},
    {IDD_STRAND_LAYOUT_PULL_FRACTION, IDC_LAYOUT_EDIT_TEMPLATE},
    {IDD_DEBONDING_DETENSIONING, IDC_DEBOND_DESIGN},
    {IDD_DEBONDING_DETENSIONING, IDC_DEBOND_SEQUENCE},
    {IDD_POST_TENSIONING, IDC_PT_EDIT_PATTERN},
    {IDD_LONGITUDINAL_REBAR, IDC_LONGIT_GIRDER_LAYOUT},
    {IDD_LONGITUDINAL_REBAR, IDC_LONGIT_DECK_LAYOUT},
    {IDD_LONGITUDINAL_REBAR, IDC_LONGIT_GIRDER_BAR_LIST},
    {IDD_LOAD_TABLES, IDC_LT_RESULTS, IDC_LT_GENERATE},
    {IDD_SECTION_LIBRARY, IDC_SECLIB_NEW},
    {IDD_SECTION_PROPERTIES, IDC_SECTION_TEMPLATE},
    {IDD_SECTION_PROPERTIES, IDC_SECTION_COORDINATES},
    {IDD_SECTION_PROPERTIES, IDC_SECTION_GENERATE},
    {IDD_SECTION_COORDS, IDC_COORDS_CALC},
    {IDD_TRUCK_LIBRARY_MAINTENANCE, IDC_TRUCK_NEW},
    {IDD_VEHICLE_PROPERTIES, IDC_TRUCK_LIBRARY},
};

/// One leg of the tour: File/New Design with the example of the seed dialog's radio button
/// `example` (0: the first, example 1), then each command in turn.
struct TourRoute {
    int example;
    std::vector<int> commands;
};

/// The legs of the tour, which together open every dialog with their sub-dialogs.
inline const std::vector<TourRoute>& DialogTourRoutes() {
    static const std::vector<TourRoute> kRoutes = {
        {0,
         {ID_FILE_OPTIONS,
          ID_FILE_PRINT_SETUP,
          ID_INPUT_JOB_INFO,
          ID_INPUT_PROJECT_SETTINGS,
          ID_INPUT_GEOMETRY,
          ID_INPUT_MATERIALS,
          ID_INPUT_LOADS,
          ID_INPUT_LOAD_RESIST_FACTORS,
          ID_INPUT_STRESS_LIMITS,
          ID_INPUT_CAMBER_MULTIPLIERS,
          ID_INPUT_ANALYSIS_OPTIONS,
          ID_INPUT_STRIPPING_HANDLING,
          ID_INPUT_PRETENSIONING,
          ID_INPUT_DEBONDING,
          ID_INPUT_REBAR_LONGITUDINAL,
          ID_INPUT_REBAR_TRANSVERSE,
          ID_INPUT_STRAND_PATTERN,
          ID_RESULTS_3D_RENDERING,
          ID_RESULTS_GRID,
          ID_TOOLS_LOAD_TABLES,
          ID_LIBRARIES_BEAM_SECTIONS,
          ID_LIBRARIES_LIVE_LOAD_VEHICLES}},
        {IDC_SEED_CONTINUOUS, {ID_INPUT_SPAN_LAYOUT}},
        {IDC_SEED_SPLICED, {ID_INPUT_GEOMETRY, ID_INPUT_POST_TENSIONING}},
    };
    return kRoutes;
}

}  // namespace kordel
