#include "monetization/sdk/AndroidPlatforms.h"
#include "monetization/sdk/PayManager.h"
#include "monetization/sdk/TjManager.h"
#include "monetization/sdk/ToolManager.h"

namespace kavrel::Omni {

// Each takes the Android implementation when none was found by name.

void TjManager::init() {
    if (!mInterface) mInterface = std::make_unique<TjAndroid>();
}

void PayManager::init() {
    if (!mInterface) mInterface = std::make_unique<PayAndroid>();
}

void ToolManager::init() {
    if (!mInterface) mInterface = std::make_unique<ToolAndroid>();
}

}  // namespace kavrel::Omni
