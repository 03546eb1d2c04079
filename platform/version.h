// The program's version text, its one home: the design files a save writes and the report header
// carry it, and the batch front's --version, the About box and the splash picture show it.
#pragma once

namespace platform {

inline constexpr const char* kProgramVersion = "4.62";

}  // namespace platform
