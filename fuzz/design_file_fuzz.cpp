// Feeds arbitrary bytes to the design loader, as opening a design file does: the current layout
// and, by the seeds without the signature or with a version below 3.0, the older layouts. Any
// outcome but a loaded design or ArchiveError is a finding. A design that loads holds a finite
// number in every field its file carries, and it must save, and its saved file must load back and
// save to the same bytes: what the program saves it always opens again. Bytes the loader refuses
// are read again as the desktop program reads them, holding a design that breaks only a rule
// between fields to be mended: one it takes holds a finite number in every field, and the rule
// it breaks is named (RuleBreakOf) without a fault. The bytes are
// read from memory, as the program reads a whole file before the loader sees it; nothing is
// analysed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "document/design_file.h"
#include "document/kordel_doc.h"
#include "fuzz/fuzz_host.h"
#include "platform/archive.h"

namespace {

std::vector<std::uint8_t> Save(kordel::CKordelDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

/// True when every number the design file carries for `doc` is finite.
bool AllNumbersFinite(const kordel::CKordelDoc& doc) {
    using kordel::design_file::FieldType;
    for (const kordel::design_file::LayoutField& f :
         kordel::design_file::DescribeLayout(doc, kordel::kDesignFileVersion)) {
        if (f.member == nullptr) continue;
        if (f.type == FieldType::Float64 && !std::isfinite(*static_cast<const double*>(f.member)))
            return false;
        if (f.type == FieldType::Float32 && !std::isfinite(*static_cast<const float*>(f.member)))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kordel::fuzz::InstallFuzzHost();  // a load may report (a strand pattern beyond the group table)
    auto doc = kordel::CKordelDoc::CreateObject();
    platform::Archive ar(std::vector<std::uint8_t>(data, data + size));
    try {
        doc->Serialize(ar);
    } catch (const platform::ArchiveError&) {
        auto held = kordel::CKordelDoc::CreateObject();
        held->OpenToMend();
        platform::Archive again(std::vector<std::uint8_t>(data, data + size));
        try {
            held->Serialize(again);
        } catch (const platform::ArchiveError&) {
            return 0;  // damaged: refused either way
        }
        if (!AllNumbersFinite(*held)) __builtin_trap();  // a number that is no number, held
        (void)held->RuleBreakOf();  // the rule it is held by, named without a fault
        return 0;
    }
    if (!AllNumbersFinite(*doc)) __builtin_trap();  // a number that is no number, taken
    // Loaded: the design saves, and the saved file loads to the same design.
    std::vector<std::uint8_t> saved;
    try {
        saved = Save(*doc);
    } catch (const platform::ArchiveError&) {
        __builtin_trap();  // a design the loader accepted that the save refuses
    }
    auto again = kordel::CKordelDoc::CreateObject();
    try {
        platform::Archive reload(saved);
        again->Serialize(reload);
    } catch (const platform::ArchiveError&) {
        __builtin_trap();  // a saved design that does not load
    }
    if (Save(*again) != saved) __builtin_trap();
    return 0;
}
