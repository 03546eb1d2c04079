/*
 * Runs each design on the document while a BusyWork object naming its task lives, and returns the
 * design's own result.
 */
#include "dialogs/prestress/design_tools_at_work.h"

#include "document/kordel_doc.h"
#include "platform/ui/busy_work.h"

namespace kordel {

bool StrandDesignAtWork(CKordelDoc& doc) {
    const platform::ui::BusyWork work(kStrandDesignTask);
    return doc.DesignStrandPattern();
}

bool DebondingDesignAtWork(CKordelDoc& doc) {
    const platform::ui::BusyWork work(kDebondingDesignTask);
    return doc.DesignDebonding();
}

}  // namespace kordel
