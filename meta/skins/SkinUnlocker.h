#pragma once

#include "framework/core/Singleton.h"
#include "platform/animation/ObjectPoser.h"
#include "platform/scene/Component.h"

namespace kavrel {

class QSkinItem;
using QSkinList = std::vector<Ref<QSkinItem>>;

class SkinUnlockerSettings final : public SettingsAssetSingleton<SkinUnlockerSettings> {
public:
    static void Describe(Type<SkinUnlockerSettings>& type);

    /// In the order in which they are earned.
    QSkinList SkinsToUnlock;
};

/// Counts victories towards the next pawn skin. A skin is held once it is earned, claimed or not.
class SkinUnlocker final : public Component {
public:
    Ref<QSkinItem> GetCurrentSkinToUnlock() const;
    int GetUnlockedItemAmount() const;
    int GetGameNeeded() const;
    /// 1 when the current skin is earned, and more if the player has won since.
    float GetUnlockPercent() const;
    int GetRemainingGamesNeeded() const;
    bool CanUnlockSkin() const;

    /// False, and nothing changes, unless the current skin is earned. The caller then gives it to the player.
    bool TryToGoOnNextSkin();
    /// The first skin that is not held, `currentSkinToUnlock` only as a last resort; -1 when all are.
    int GetFirstNonUnlockedSkin(Ref<QSkinItem> currentSkinToUnlock) const;

private:
    void Wake() override;
};

/// Plays a clip on a preview model, a frame's worth each time the model is switched on to be drawn.
class QSkinPreview final : public Component {
public:
    static void Describe(Type<QSkinPreview>& type);

private:
    void OnEnable() override;

    Ref<AnimationClip> clip;
    double m_passes = 0;
    ObjectPoser m_poser;
};

}  // namespace kavrel
