#pragma once

#include "platform/scene/Component.h"

namespace kavrel {

/// A marker on the screen that follows each level's first zombie for a moment.
class EnemyBubble final : public Component {
public:
    static void Describe(Type<EnemyBubble>& type);

    void Show();
    void Hide();

private:
    void Wake() override;
    void Start() override;
    void Update() override;
    void OnFirstZombie(Ref<SceneObject> zombie);

    Ref<SceneObject> bubbleObj;
    bool isFollowing = false;
    bool isShownThisLevel = false;
    Ref<SceneObject> target;
};

}  // namespace kavrel
