/*
 * Maps dialog template ids and menu or tool bar command ids to pages of the user guide, and finds
 * the guide's project file on disk. Both lookups scan a static table of id and page-name pairs
 * from the top, so the first matching row wins and an id with no row gives an empty string.
 * HelpPageOfCommand first folds the later recent-file command ids onto the first one's id, since
 * only that one has a row. FindUserGuide joins two candidate folders to the program folder in turn
 * and returns the first path that stat reports as a regular file.
 */
#include "app/help_topics.h"

#include <sys/stat.h>

#include "app/user_options_dlg.h"
#include "controls/file_pick_ctrl.h"
#include "dialogs/input/add_vehicles_dlg.h"
#include "dialogs/input/analysis_options_dlg.h"
#include "dialogs/input/camber_mult_dlg.h"
#include "dialogs/input/design_options_dlg.h"
#include "dialogs/input/edit_rebar_list_dlg.h"
#include "dialogs/input/fr_factors_dlg.h"
#include "dialogs/input/geometry_dlg.h"
#include "dialogs/input/girder_segment_dlg.h"
#include "dialogs/input/job_dlg.h"
#include "dialogs/input/load_resist_factors_dlg.h"
#include "dialogs/input/loads_dlg.h"
#include "dialogs/input/longit_rebar_dlg.h"
#include "dialogs/input/loss_params_pre_dlg.h"
#include "dialogs/input/materials_dlg.h"
#include "dialogs/input/mcr_factors_dlg.h"
#include "dialogs/input/rebar_layout_dlg.h"
#include "dialogs/input/shipping_handling_dlg.h"
#include "dialogs/input/span_layout_dlg.h"
#include "dialogs/input/stress_lim_dlg.h"
#include "dialogs/input/transverse_rebar_dlg.h"
#include "dialogs/libraries/calc_section_props_dlg.h"
#include "dialogs/libraries/section_coords_dlg.h"
#include "dialogs/libraries/section_lib_dlg.h"
#include "dialogs/libraries/section_prop_dlg.h"
#include "dialogs/libraries/section_prop_gen_dlg.h"
#include "dialogs/libraries/truck_lib_dlg.h"
#include "dialogs/libraries/truck_lib_maint_dlg.h"
#include "dialogs/libraries/truck_prop_dlg.h"
#include "dialogs/prestress/debonding_dlg.h"
#include "dialogs/prestress/detension_sequence_dlg.h"
#include "dialogs/prestress/post_tensioning_dlg.h"
#include "dialogs/prestress/pretensioning_dlg.h"
#include "dialogs/prestress/strand_constraints_dlg.h"
#include "dialogs/prestress/strand_layout_dlg.h"
#include "dialogs/prestress/strand_levels_dlg.h"
#include "dialogs/prestress/strand_list_dlg.h"
#include "dialogs/prestress/strand_template_dlg.h"
#include "dialogs/prestress/tendon_layout_dlg.h"
#include "dialogs/results/rendering_3d_dlg.h"
#include "dialogs/results/results_grid_dlg.h"
#include "dialogs/tools/load_table_results_dlg.h"
#include "dialogs/tools/load_tables_dlg.h"
#include "platform/folders.h"
#include "platform/ui/print_setup.h"
#include "resources/resource_ids.h"

namespace kordel {

namespace {

// One row of a lookup table; the page is a pointer to a string literal, so the tables own no page
// storage.
struct TopicPage {
    int id;            ///< dialog template id or command id
    const char* page;  ///< file name of the page in the guide's folder
};

// The dialogs, by template id; a sub-dialog has its own page unless it only lists what its
// parent's page describes.
static const TopicPage kDialogPages[] = {
    {IDD_SEED_FILE, "new_design.html"},
    {IDD_USER_OPTIONS, "options.html"},
    {IDD_FILE_PICK, "options.html"},
    {platform::ui::PrintSetupDialog::kTemplateId, "printing.html"},
    {IDD_JOB_INFO, "job_information.html"},
    {IDD_PROJECT_SETTINGS, "project_settings.html"},
    {IDD_SPAN_LAYOUT, "span_layout.html"},
    {IDD_GEOMETRY, "geometry.html"},
    {IDD_GIRDER_SEGMENTS, "girder_segments.html"},
    {IDD_MATERIALS, "materials.html"},
    {IDD_LOSS_PARAMETERS, "loss_parameters.html"},
    {IDD_MCR_FACTORS, "materials.html"},
    {IDD_FR_FACTORS, "materials.html"},
    {IDD_LOADS, "loads.html"},
    {IDD_LOAD_RESIST_FACTORS, "load_resistance_factors.html"},
    {IDD_STRESS_LIMITS, "stress_limits.html"},
    {IDD_CAMBER_MULTIPLIERS, "camber_multipliers.html"},
    {IDD_ANALYSIS_OPTIONS, "analysis_options.html"},
    {IDD_ADD_VEHICLES, "analysis_options.html"},
    {IDD_STRIPPING_HANDLING, "stripping_handling.html"},
    {IDD_PRETENSIONING, "pretensioning.html"},
    {IDD_STRAND_PATTERN_DESIGN_CONSTRAINTS, "strand_design_constraints.html"},
    {IDD_STRAND_LAYOUT_PULL_FRACTION, "strand_layout.html"},
    {IDD_STRAND_TEMPLATE, "strand_template.html"},
    {IDD_STRAND_LIST, "strand_list.html"},
    {IDD_STRAND_PATTERN, "strand_levels.html"},
    {IDD_DEBONDING_DETENSIONING, "debonding.html"},
    {IDD_DEBONDING_DESIGN_CONSTRAINTS, "debonding.html"},
    {IDD_DETENSION_SEQUENCE, "debonding.html"},
    {IDD_POST_TENSIONING, "post_tensioning.html"},
    {IDD_POST_TENSIONING_TENDONS, "post_tensioning.html"},
    {IDD_LONGITUDINAL_REBAR, "longitudinal_rebar.html"},
    {IDD_GIRDER_REBAR, "longitudinal_rebar.html"},
    {IDD_DECK_REBAR, "longitudinal_rebar.html"},
    {IDD_EDIT_REBAR_LIST, "longitudinal_rebar.html"},
    {IDD_TRANSVERSE_REBAR, "transverse_rebar.html"},
    {IDD_3D_VIEW, "rendering_3d.html"},
    {IDD_RESULTS_GRID, "results_grid.html"},
    {IDD_LOAD_TABLES, "load_tables.html"},
    {IDD_LOAD_TABLE_RESULTS, "load_table_results.html"},
    {IDD_SECTION_LIBRARY, "section_library.html"},
    {IDD_SECTION_PROPERTIES, "section_library.html"},
    {IDD_SECTION_GENERATOR, "section_library.html"},
    {IDD_SECTION_COORDS, "section_library.html"},
    {IDD_CALC_SECTION_PROPS, "section_library.html"},
    {IDD_TRUCK_LIBRARY, "vehicle_library.html"},
    {IDD_TRUCK_LIBRARY_MAINTENANCE, "vehicle_library.html"},
    {IDD_VEHICLE_PROPERTIES, "vehicle_library.html"},
};

// The menu commands and tool bar buttons; the input commands open their dialog's page.
static const TopicPage kCommandPages[] = {
    {ID_FILE_NEW, "new_design.html"},
    {ID_FILE_OPEN, "design_file.html"},
    {ID_FILE_CLOSE, "design_file.html"},
    {ID_FILE_SAVE, "design_file.html"},
    {ID_FILE_SAVE_AS, "design_file.html"},
    {ID_FILE_MRU_FILE1, "design_file.html"},
    {ID_FILE_PRINT, "printing.html"},
    {ID_FILE_PRINT_DIRECT, "printing.html"},
    {ID_FILE_PRINT_PREVIEW, "printing.html"},
    {ID_FILE_PRINT_SETUP, "printing.html"},
    {ID_FILE_OPTIONS, "options.html"},
    {ID_FILE_EXPORT_RESULTS, "text_report.html"},
    {ID_APP_EXIT, "design_file.html"},
    {ID_APP_ABOUT, "using_help.html"},
    {ID_HELP_FINDER, "using_help.html"},
    {ID_HELP, "using_help.html"},
    {ID_CONTEXT_HELP, "using_help.html"},
    {ID_VIEW_TOOLBAR, "main_window.html"},
    {ID_VIEW_STATUS_BAR, "main_window.html"},
    {ID_WINDOW_CASCADE, "main_window.html"},
    {ID_WINDOW_TILE_HORZ, "main_window.html"},
    {ID_WINDOW_ARRANGE, "main_window.html"},
    {ID_WINDOW_SPLIT, "main_window.html"},
    {ID_WINDOW_NEXT, "main_window.html"},
    {ID_INPUT_WIZARD, "input_wizard.html"},
    {ID_INPUT_JOB_INFO, "job_information.html"},
    {ID_INPUT_PROJECT_SETTINGS, "project_settings.html"},
    {ID_INPUT_SPAN_LAYOUT, "span_layout.html"},
    {ID_INPUT_GEOMETRY, "geometry.html"},
    {ID_INPUT_MATERIALS, "materials.html"},
    {ID_INPUT_LOADS, "loads.html"},
    {ID_INPUT_LOAD_RESIST_FACTORS, "load_resistance_factors.html"},
    {ID_INPUT_STRESS_LIMITS, "stress_limits.html"},
    {ID_INPUT_CAMBER_MULTIPLIERS, "camber_multipliers.html"},
    {ID_INPUT_ANALYSIS_OPTIONS, "analysis_options.html"},
    {ID_INPUT_STRIPPING_HANDLING, "stripping_handling.html"},
    {ID_INPUT_PRETENSIONING, "pretensioning.html"},
    {ID_INPUT_DEBONDING, "debonding.html"},
    {ID_INPUT_POST_TENSIONING, "post_tensioning.html"},
    {ID_INPUT_REBAR_LONGITUDINAL, "longitudinal_rebar.html"},
    {ID_INPUT_REBAR_TRANSVERSE, "transverse_rebar.html"},
    {ID_RESULTS_GRAPHS, "graphs.html"},
    {ID_RESULTS_TEXT_LONG, "text_report.html"},
    {ID_RESULTS_TEXT_SHORT, "text_report.html"},
    {ID_RESULTS_CODE_COMPLIANCE, "code_compliance.html"},
    {ID_RESULTS_3D_RENDERING, "rendering_3d.html"},
    {ID_RESULTS_GRID, "results_grid.html"},
    {ID_LIBRARIES_BEAM_SECTIONS, "section_library.html"},
    {ID_LIBRARIES_LIVE_LOAD_VEHICLES, "vehicle_library.html"},
    {ID_TOOLS_LOAD_TABLES, "load_tables.html"},
};

// Linear search from the first row; taking the table as a reference to an array lets N be deduced,
// so the range-for covers every row without a separate count. The first row whose id matches gives
// the page, copied into the returned string.
template <size_t N>
std::string PageOf(const TopicPage (&table)[N], int id) {
    for (const TopicPage& t : table) {
        if (t.id == id) return t.page;
    }
    // No row matched: the empty string is how callers learn the guide has no page for this id.
    return {};
}

// True only when stat succeeds and the entry is a regular file; a missing path, one stat cannot
// reach, or a directory of that name all give false.
bool IsFile(const std::string& path) {
    // Zero-initialised; the && stops before st_mode is read whenever stat fails, so its contents
    // matter only after a successful call.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// Searches kDialogPages only; several templates share a page, for example IDD_MCR_FACTORS and
// IDD_FR_FACTORS both give materials.html.
std::string HelpPageOfDialog(int templateId) {
    return PageOf(kDialogPages, templateId);
}

std::string HelpPageOfCommand(int commandId) {
    // The recent files share the first one's page.
    if (commandId > ID_FILE_MRU_FILE1 && commandId <= ID_FILE_MRU_FILE6)
        commandId = ID_FILE_MRU_FILE1;
    // By now an id above ID_FILE_MRU_FILE1 and no greater than ID_FILE_MRU_FILE6 has become
    // ID_FILE_MRU_FILE1, so ID_FILE_MRU_FILE6 gives design_file.html; every other id,
    // ID_FILE_MRU_FILE1 included, is looked up as it came.
    return PageOf(kCommandPages, commandId);
}

// The build layout's help folder is tried before the installed share path, so when both hold the
// project file the one beside the build wins.
std::string FindUserGuide(const std::string& programFolder) {
    // The order of this list is the search order; the second entry climbs one folder above the
    // program folder before descending into share.
    for (const char* folder : {"help", "../share/kordel/help"}) {
        const std::string path =
            platform::JoinPath(platform::JoinPath(programFolder, folder), kUserGuideProject);
        // Only a regular file counts: a folder that carries the project file's name is passed over
        // and the next candidate tried.
        if (IsFile(path)) return path;
    }
    // Neither candidate holds the project file; the empty string tells the caller no guide was
    // found.
    return {};
}

}  // namespace kordel
