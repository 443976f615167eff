#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace kavrel {

/// Pops in, rises and shrinks away each time its object is activated.
class KillPopup : public Component {
private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void PhysicsStep() override;

    Tween m_pseudoSequence;
    Tween m_scaleUp;
    Tween m_scaleDown;
};

class PlusOneFX final : public KillPopup {};
class HeadShotFX final : public KillPopup {};

/// Shows a popup over each zombie that dies, and books its money. Nothing else turns kills into money.
class PlusOneFXManager final : public Component {
public:
    static void Describe(Type<PlusOneFXManager>& type);
    void SpawnFXAtWorldPos(Vector3 position, bool isHeadshot);

private:
    void Wake() override;

    Ref<PlusOneFX> m_fxPrefab;
    Ref<HeadShotFX> m_headShotFXPrefab;
};

}  // namespace kavrel
