#pragma once

#include "monetization/ads/OmniAdsManager.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {

/// Removes its object from any build but a test build.
class DestroyOnRelease final : public Component {
    void Start() override {
        if (!OmniAdsManager::IsTest()) Destroy(Owner());
    }
};

/// Marks an object that is there only to help in debugging.
class DebugHelper final : public Component {};

}  // namespace kavrel
