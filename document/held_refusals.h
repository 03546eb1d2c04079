// What each door that reads a design's analysis says it refused while the design is held to be
// mended (CKordelDoc::RefusalWhileHeld): the start of the one sentence that goes on to say why,
// "The design cannot be printed until it is mended: it breaks 2 rules; mend each where named:".
#pragma once

namespace kordel::held {

inline constexpr const char* kPrinted = "The design cannot be printed until it is mended";
inline constexpr const char* kPreviewed = "The design cannot be previewed until it is mended";
inline constexpr const char* kExported = "The design cannot be exported until it is mended";
inline constexpr const char* kSaved = "The design cannot be saved until it is mended";
inline constexpr const char* kShownInResultsGrid =
    "The design cannot be shown in the results grid until it is mended";
inline constexpr const char* kLoadTablesMade =
    "The load tables cannot be made until the design is mended";
inline constexpr const char* kStrandsDesigned =
    "The strand pattern cannot be designed until the design is mended";
inline constexpr const char* kDebondingDesigned =
    "The debonding cannot be designed until the design is mended";
/// The batch front, which analyses the design before anything else it is asked.
inline constexpr const char* kAnalysed = "The design cannot be analysed until it is mended";

}  // namespace kordel::held
