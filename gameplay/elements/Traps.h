#pragma once

#include "gameplay/elements/Interactible.h"
#include "platform/base/Color.h"
#include "platform/scene/DataEvent.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {

class LineRenderer;
class RigidBody;

/// A cable that lets its load fall when it is shot.
class SuspendedTrap final : public Interactible {
public:
    static void Describe(Type<SuspendedTrap>& type);

    /// After any cable is cut.
    static inline Event<> SuspendedTrapEvent;

private:
    void OnUsed(Vector3 direction) override;

    Ref<SceneObject> m_suspendedObject;
    Ref<RigidBody> m_pointToDetach;
    Ref<LineRenderer> m_lineRenderer;
    Color m_usedColor;
    DataEvent<> m_onUsed;
};

/// Passes a shot on to the elements of another object, and answers for them. One that is gone counts as used.
class AuxiliaryTrapTrigger final : public Interactible {
public:
    static void Describe(Type<AuxiliaryTrapTrigger>& type);

    bool ShouldDisplayHitMark() const override { return AnyLinked(&Interactible::ShouldDisplayHitMark); }
    bool IsBlockerActive() const override { return AnyLinked(&Interactible::IsBlockerActive); }

private:
    void Wake() override;
    void OnUsed(Vector3 direction) override;
    bool AnyLinked(bool (Interactible::*question)() const) const;

    Ref<SceneObject> m_linkedTrap;
    std::vector<Ref<Interactible>> m_interables;
};

inline namespace LD_Elements {

/// Loses its support and tips over towards its +x.
class BillboardTrap final : public Interactible {
public:
    static void Describe(Type<BillboardTrap>& type);

private:
    void Wake() override { m_killerObject->SetActive(false); }
    void OnUsed(Vector3 direction) override;

    Ref<SceneObject> m_support;
    Ref<SceneObject> m_killerObject;
};

/// Sends its logs down a plank.
class LogTrap final : public Interactible {
public:
    static void Describe(Type<LogTrap>& type);

private:
    void OnUsed(Vector3) override;

    Ref<SceneObject> m_logs;
    Ref<SceneObject> m_plank;
};

/// Swings its block to its right, and lets go of it.
class TelescopicCrane final : public Interactible {
public:
    static void Describe(Type<TelescopicCrane>& type);

private:
    void OnUsed(Vector3) override;
    void ReleaseBlock();

    Ref<RigidBody> m_pointToDetach;
    Ref<LineRenderer> m_lineRenderer;
    Color m_usedColor;
    Ref<SceneObject> m_concreteBlock;
    Ref<SceneObject> m_hook;
    Ref<SceneObject> m_ring;
};

/// Keeps a crane's hook in line with its cable, and the block on it level.
class CraneBlockCorrector final : public Component {
public:
    static void Describe(Type<CraneBlockCorrector>& type);

private:
    void Start() override { m_originalRotation = m_concreteBlock->Rotation(); }
    void PhysicsStep() override;

    Ref<SceneObject> m_pointToLookAt;
    Ref<SceneObject> m_concreteBlock;
    Quaternion m_originalRotation = kNoRotation;
};

}  // namespace LD_Elements

}  // namespace kavrel
