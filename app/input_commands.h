// The input commands of the main frame around their dialogs (the commands themselves are
// CMainFrame members, in input_commands.cpp): the conversion of a metric design's values at the
// dialog boundary (document/unit_exchange.h), and the work of Job Information and Project
// Settings after OK.
#pragma once

#include <optional>
#include <string>

#include "document/unit_exchange.h"

namespace kordel {

class CDesignOptionsDlg;
class CKordelDoc;
class CMainFrameState;

/// A job string as its field shows it: cut to the field's width, without the blanks that pad
/// it there (OK pads it again, so a field left alone gives back the same string).
std::string JobFieldText(const std::string& stored, int width);
/// The field's text `shown` (as OK padded it) back into `stored`: a field left as it was shown
/// keeps the stored string to the last blank, whatever its length or padding.
void JobFieldBack(std::string& stored, const std::string& shown, int width);

/// What "Project Settings" changes in the design after OK, in order: the 7th-edition switch,
/// the edition with the design code it decides, the units and structure type (with the
/// frame's copies), the spans of the new structure type, the resets of a new design code,
/// the prestressing type with its loss method and straight strands for post-tensioning, and
/// the presets of an agency picked. Caltrans designs by LRFD: picked together with "Standard
/// Specs" it takes the edition "LRFD 6th", so that the design code still follows the edition.
void ApplyProjectSettings(CKordelDoc& doc, const CDesignOptionsDlg& dlg, CMainFrameState& frame);

/// Why the design could not be saved were `dlg`'s choices applied to it (the reason a save
/// would give), or nothing: the choices are tried on the design and its input put back as it was.
std::optional<std::string> ProjectSettingsFault(CKordelDoc& doc, const CDesignOptionsDlg& dlg);

/// Writes the presets of agency `agency` (m_nAgency) into the design; every member the
/// agency does not preset keeps its value. Caltrans's LRFD is left to the edition.
void ApplyAgencyPresets(CKordelDoc& doc, int agency);

}  // namespace kordel
