// The strand and debonding designs as the desktop runs them, from a command or a dialog's
// button: the program shows that it is at work while the design analyses the girder again and
// again (platform/ui/busy_work.h), and the design's own message tells its outcome after.
#pragma once

namespace kordel {

class CKordelDoc;

/// What the status bar's progress line names each design.
inline constexpr const char* kStrandDesignTask = "Designing the strand pattern";
inline constexpr const char* kDebondingDesignTask = "Designing the debonding pattern";

/// CKordelDoc::DesignStrandPattern, the program at work on kStrandDesignTask.
bool StrandDesignAtWork(CKordelDoc& doc);
/// CKordelDoc::DesignDebonding, the program at work on kDebondingDesignTask.
bool DebondingDesignAtWork(CKordelDoc& doc);

}  // namespace kordel
