#pragma once

#include "platform/scene/Component.h"

namespace kavrel {

class SkinnedMeshRenderer;

/// Gives the default skin's materials the tuned colours of the teams, now and whenever those change.
class MaterialABTest final : public Component {
public:
    static void Reset();

private:
    void Start() override;
    void Refresh() { Reset(); }
};

/// Puts another renderer's mesh on the skeleton under this object, matching bones by name.
class SkinnedMeshUpdater final : public Component {
public:
    static void Describe(Type<SkinnedMeshUpdater>& type);
    void UpdateMeshRenderer();

    Ref<SkinnedMeshRenderer> original;
};

}  // namespace kavrel
