#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace kavrel {

class GuidFightScreen;
class Pawn;
class RectTransform;

/// Decides when each of the tutorial's five hints is shown, and what it points at.
class GuideManager final : public Component {
public:
    static void Describe(Type<GuideManager>& type);

    static inline WorldLocal<Ref<GuideManager>> instance;

    void ShowGuide(Ref<SceneObject> target, std::string_view info, float delay, Delegate<> clickAction = {});
    void ShowGuide(Ref<RectTransform> target, std::string_view info, float delay, Delegate<> clickAction);
    void HideGuide();

private:
    void Wake() override;
    void Start() override { HideGuide(); }

    void OnSpawnEnemyEvent(Ref<Pawn> pawn);
    void OnSpawnTeamEvent();
    void OnTitleScreenShowEvent();
    /// Once, the player having done unasked what the hint of that level would teach.
    void OnLessonLearnt(int levelIndex);
    /// False when the level has no marker.
    bool PointAtMarker(std::string_view info, float delay);
    template <class UpgradeButton>
    void OfferFreeUpgrade(std::string_view shownKey, std::string_view info);

    Ref<GuidFightScreen> guidFightScreen;
    /// The level has had its one chance of a hint.
    bool isShowedGuide = false;
    bool m_awaitsLesson = false;
};

}  // namespace kavrel
