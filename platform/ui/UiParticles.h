#pragma once

#include "platform/ui/Graphic.h"

namespace kavrel {

class ParticleSystem;

/// Shows the particle system beside it on a canvas: the graphic is repeated once for each particle, whose
/// size is then a factor.
class UiParticles final : public MeshEffect {
public:
    void ModifyMesh(UiMesh& mesh) override;

private:
    void Wake() override;
    void LateUpdate() override { SetDirty(); }

    Ref<ParticleSystem> m_system;
    std::vector<UiVertex> m_stamp;
};

}  // namespace kavrel
