#pragma once

#include "platform/scene/Type.h"

namespace kavrel {

/// Something in a level that a shot can use. Most act on their first use, and only count the later ones.
class Interactible : public Component {
public:
    static void Describe(Type<Interactible>& type) { type.Method("Use", &Interactible::Use); }

    /// `direction` is the way the gun points, or zero for a fuse.
    void Use(Vector3 direction) {
        OnUsed(direction);
        ++UseCount;
    }

    virtual void OnExplosionReceived(Vector3 /*explosionPosition*/) {}
    virtual bool ShouldDisplayImpactFX() const { return true; }
    virtual bool ShouldDisplayHitMark() const { return UseCount == 0; }
    virtual bool ShallPlayInternalHaptic() const { return UseCount == 0; }
    /// True keeps a shot on the element; false lets aim assistance move it to a pawn nearby.
    virtual bool ShouldUseAimAssist() const { return UseCount == 0; }
    /// While true, a camera rig that waits for it stays put.
    virtual bool IsBlockerActive() const { return UseCount == 0; }

    int UseCount = 0;

protected:
    virtual void OnUsed(Vector3 direction) = 0;
};

}  // namespace kavrel
