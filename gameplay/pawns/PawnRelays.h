#pragma once

#include "platform/scene/SceneObject.h"

namespace kavrel {

class Pawn;

/// Sits beside a pawn's animator, and passes the events of its clips on to the pawn.
class PawnAnimationCallback final : public Component {
public:
    static void Describe(Type<PawnAnimationCallback>& type);

private:
    Ref<Pawn> m_pawn;
};

/// Sits beside a pawn's renderer, and tells the pawn when cameras lose or find it.
class PawnVisibilityHandler final : public Component {
public:
    static void Describe(Type<PawnVisibilityHandler>& type);

private:
    void Wake() override;

    Ref<Pawn> m_pawn;
};

}  // namespace kavrel
