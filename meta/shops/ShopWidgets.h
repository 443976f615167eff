#pragma once

#include "framework/shop/ShopUIItemSlot.h"
#include "platform/scene/World.h"

namespace kavrel {

class RewardedAdButton;
class Text;
class UiView;

/// A pawn skin's slot. It names the level that earns the skin, and then offers it for a video.
class ShopSkinSlot final : public ShopUIItemSlot3D {
public:
    static void Describe(Type<ShopSkinSlot>& type);

    void RefreshSlot() override;
    void OnClickOverride();
    void OnReward();

private:
    /// Earned, and waiting for its video.
    bool IsUnclaimed() const;
    int LevelThatEarnsIt() const;

    Ref<SceneObject> m_rvPanel;
    Ref<Text> m_levelText;
    /// For a skin that has no model yet.
    Ref<Text> m_soonText;
    Ref<RewardedAdButton> m_adButton;
};

/// A short message that fades away.
class GameTip final : public Component {
public:
    static void Describe(Type<GameTip>& type);
    static inline WorldLocal<Ref<GameTip>> instance;

    void ShowTip(std::string_view info);

private:
    void Wake() override;
    void Start() override;
    void OnNoMoneyEvent() { ShowTip("钞票不足！"); }

    Ref<Text> infoText;
};

// The lobby's shop buttons. Data opens the shops; these add what one store asks for on the way in.
class GunShopButton final : public Component {
public:
    static void Describe(Type<GunShopButton>& type);
};

class SkinShopButton final : public Component {
public:
    static void Describe(Type<SkinShopButton>& type);

private:
    void Start() override;
    void OnShow();

    Ref<UiView> m_uiView;
};

}  // namespace kavrel
