/*
 * Finds the two font files on disk through the assets, anew on each call.
 */
#pragma once

#include "platform/assets/Assets.h"

namespace kavrel::detail {

inline std::string MainFontFile() { return Assets::Locate("fonts/main.otf").onDisk; }
inline std::string ChineseFontFile() { return Assets::Locate("fonts/chinese.ttc").onDisk; }

}  // namespace kavrel::detail
