// Every dialog template of the program, for the tests that hold for all of them (each has its
// page of the user guide; Return where each opens presses OK).
#pragma once

#include <vector>

#include "app/about_dlg.h"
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
#include "platform/ui/dialog_template.h"
#include "platform/ui/print_setup.h"
#include "resources/resources.h"

namespace kordel::test {

/// Every dialog template of the program.
inline std::vector<const platform::ui::DialogTemplate*> AllDialogTemplates() {
    // Two templates come from the resource table by their ids and the rest from each dialog
    // class's own Template(); the list holds their addresses. The DialogDefaults,
    // DialogReturnTest, DialogScreenTest and DialogTemplates tests loop over this list: they check
    // the default button, Return where a dialog opens, fitting whole on a 1024 x 768 screen, and
    // controls lying within the client area. A template left off the list is never checked by
    // them, so a new dialog needs its header included above and an entry here. The order is only
    // the order the loops visit.
    return {&res::LoadDialog(IDD_ABOUTBOX),
            &res::LoadDialog(IDD_SEED_FILE),
            &CUserOptionsDlg::Template(),
            &CFilePickCtrl::Template(),
            &platform::ui::PrintSetupDialog::Template(),
            &CJobDlg::Template(),
            &CDesignOptionsDlg::Template(),
            &CSpanLayoutDlg::Template(),
            &CGeometryDlg::Template(),
            &CGirderSegementDetailsDlg::Template(),
            &CMaterialsDlg::Template(),
            &CLossParamsPreDlg::Template(),
            &CMCRFactorsDlg::Template(),
            &CFRFactorsDlg::Template(),
            &CLoadsDlg::Template(),
            &CAddVehiclesDlg::Template(),
            &CLoadResistFactorsDlg::Template(),
            &CStressLimDlg::Template(),
            &CCamberMultDlg::Template(),
            &CAnalysisOptionsDlg::Template(),
            &CShippingAndHandlingDlg::Template(),
            &CStrandPatDlgV3::Template(),
            &CStrandPatParamDlg::Template(),
            &CStrandPatternLayoutDlg::Template(),
            &CStrandTemplateDlgV3::Template(),
            &CEditStrandCoordsDlg::Template(),
            &CStrandPatDlg::Template(),
            &CDebondingDlg::Template(),
            &CDebondingConstraintsDlg::Template(),
            &CDetensionSequenceDlg::Template(),
            &CPostTensioningDlg::Template(),
            &CGirderTendonLayoutDlg::Template(),
            &CLongitRebarPat::Template(),
            &CGirderRebarDlg::Template(),
            &CDeckRebarDlg::Template(),
            &CEditRebarListDlg::Template(),
            &CTransverseRebarPatDlg::Template(),
            &C3DViewDlg::Template(),
            &CResultsGridDlg::Template(),
            &CLoadTablesDlg::Template(),
            &CLoadTableTabularResultsDlg::Template(),
            &CSectionLibDlg::Template(),
            &CSectionPropDlg::Template(),
            &CSectionPropGenDlg::Template(),
            &CSectionCoordsDlg::Template(),
            &CCalcSectionPropsDlg::Template(),
            &CTruckLibDlg::Template(),
            &CTruckLibMaintDlg::Template(),
            &CTruckPropDlg::Template()};
}

}  // namespace kordel::test
