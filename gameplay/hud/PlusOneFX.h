#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace kavrel {

class Text;

/// Pops in, rises and shrinks away each time its object is activated. Kills that land on one while it shows
/// join it, and its amount counts them, so that popups never pile up into an unreadable heap.
class KillPopup : public Component {
public:
    /// Whether a popup placed at this point of the screen, in pixels, would overlap it.
    bool Overlaps(Vector3 screenPosition) const;
    /// Counts one kill more, and shows for a while longer.
    void Join();
    int Kills() const { return m_kills; }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void PhysicsStep() override;
    void ShowAmount();

    Tween m_pseudoSequence;
    Tween m_scaleUp;
    Tween m_scaleDown;
    Tween m_punch;
    Ref<Text> m_amount;
    /// The text as authored, for one kill: a prefix and a number, as in "+1".
    std::string m_oneKill;
    Vector3 m_riseEnd{};
    int m_kills = 1;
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
    void ShowPopup(Ref<KillPopup> kind, Vector3 screenPosition);

    Ref<PlusOneFX> m_fxPrefab;
    Ref<HeadShotFX> m_headShotFXPrefab;
};

}  // namespace kavrel
