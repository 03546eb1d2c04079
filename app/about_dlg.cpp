/*
 * Shows the about box, whose IDC_VERSION field is filled from a version string shared by every
 * instance.
 */
#include "app/about_dlg.h"

#include "platform/version.h"
#include "resources/resources.h"

namespace kordel {

std::string CAboutDlg::s_strVersion = platform::kProgramVersion;

CAboutDlg::CAboutDlg() : Dialog(res::LoadDialog(IDD_ABOUTBOX)) {}

void CAboutDlg::DoDataExchange(platform::ui::DataExchange& dx) {
    dx.Text(IDC_VERSION, s_strVersion);
}

}  // namespace kordel
