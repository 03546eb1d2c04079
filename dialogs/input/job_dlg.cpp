/*
 * Collects five lines of job information (project, task, client, job number and designer) and, on
 * OK, passes each through PadToWidth before closing. The template also has Back and Next buttons,
 * created hidden.
 */
#include "dialogs/input/job_dlg.h"

#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

// Built once on the first call. The Back and Next buttons carry kStyleHidden, so a plain open
// shows OK and Cancel.
const DialogTemplate& CJobDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_JOB_INFO;
        d.caption = "Job Information";
        d.size = {236, 118};
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "&Project Name:", 8, 10, 58, 9),
            MakeControl(ControlKind::Edit, IDC_JOB_PROJECT, "", 70, 8, 158, 13),
            MakeControl(ControlKind::Label, kIdStatic, "&Task:", 8, 27, 58, 9),
            MakeControl(ControlKind::Edit, IDC_JOB_TASK, "", 70, 25, 158, 13),
            MakeControl(ControlKind::Label, kIdStatic, "&Client:", 8, 44, 58, 9),
            MakeControl(ControlKind::Edit, IDC_JOB_CLIENT, "", 70, 42, 158, 13),
            MakeControl(ControlKind::Label, kIdStatic, "&Job No:", 8, 61, 58, 9),
            MakeControl(ControlKind::Edit, IDC_JOB_NUMBER, "", 70, 59, 158, 13),
            MakeControl(ControlKind::Label, kIdStatic, "&Designer:", 8, 78, 58, 9),
            MakeControl(ControlKind::Edit, IDC_JOB_DESIGNER, "", 70, 76, 40, 13),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 122, 98, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 178, 98, 50, 14),
            MakeControl(ControlKind::PushButton, IDC_WIZARD_BACK, "< Back", 8, 98, 50, 14,
                        kStyleHidden),
            MakeControl(ControlKind::PushButton, IDC_WIZARD_NEXT, "Next >", 62, 98, 50, 14,
                        kStyleHidden),
        };
        return d;
    }();
    return t;
}

CJobDlg::CJobDlg() : Dialog(Template()) {}

// Four fields exchange at kJobFieldWidth and the designer at kDesignerWidth; OnOK uses the same
// widths.
void CJobDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_JOB_PROJECT, m_strProject, kJobFieldWidth);
    dx.Text(IDC_JOB_TASK, m_strTask, kJobFieldWidth);
    dx.Text(IDC_JOB_CLIENT, m_strClient, kJobFieldWidth);
    dx.Text(IDC_JOB_NUMBER, m_strJobNumber, kJobFieldWidth);
    dx.Text(IDC_JOB_DESIGNER, m_strDesigner, kDesignerWidth);
}

// Nothing is changed unless the exchange succeeds. Each string then goes through PadToWidth with
// the width it was exchanged at, so the width is the same on the way in and the way out.
void CJobDlg::OnOK() {
    if (!UpdateData(true)) return;
    m_strProject = PadToWidth(m_strProject, kJobFieldWidth);
    m_strTask = PadToWidth(m_strTask, kJobFieldWidth);
    m_strClient = PadToWidth(m_strClient, kJobFieldWidth);
    m_strJobNumber = PadToWidth(m_strJobNumber, kJobFieldWidth);
    m_strDesigner = PadToWidth(m_strDesigner, kDesignerWidth);
    EndDialog(kIdOk);
}

}  // namespace kordel
