#pragma once

#include "platform/scene/Component.h"

namespace kavrel {

class UiView;

/// Tells the player, for a few seconds and without taking a touch, that their progress no longer reaches the
/// disk: once each time it stops (WriteOutcomes::ProgressStops), never once per write. What stops while the
/// game is away is told as it comes back, and the leaving popup, which says it itself, tells it instead.
class SaveFailedNotice final : public Component {
private:
    static constexpr float kShownSeconds = 4;

    void Wake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { m_away = paused; }

    /// The view beside it.
    Ref<UiView> m_view;
    int m_told = 0;
    float m_shownFor = 0;
    bool m_away = false;
};

}  // namespace kavrel
