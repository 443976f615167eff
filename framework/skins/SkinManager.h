#pragma once

#include <optional>

#include "framework/skins/SkinItem.h"
#include "platform/scene/Component.h"

namespace kavrel::inline NarvLib {

/// Gives the player the default skins at every start, and equips them where nothing is.
class SkinManager final : public Component {
public:
    static void Describe(Type<SkinManager>& type);

private:
    void Wake() override;
};

/// Tells the appliers on its object whose skins they show.
class SkinProvider final : public Component {
public:
    static void Describe(Type<SkinProvider>& type);

    /// The set it was given, else the player's if it shows those, else null.
    SkinInventory* EquippedSkin();
    void SetEquippedSkin(SkinInventory skins) { m_ownSkins = std::move(skins); }
    Ref<SkinItem> GetCurrentSkin(SkinCategory category);

private:
    bool m_isPlayerSkin = false;
    std::optional<SkinInventory> m_ownSkins;
};

struct SkinList {
    static void Describe(Type<SkinList>& type);

    std::vector<Ref<SkinItem>> Skins;
};

/// Gives the provider on its object a random skin of each category.
class BotRandomSkin final : public Component {
public:
    static void Describe(Type<BotRandomSkin>& type);

private:
    void Wake() override;

    /// By SkinCategory.
    std::vector<SkinList> m_skinToUnlock;
};

/// Shows the skin of one category, at its start and after every change. Needs a SkinProvider beside it.
class SkinApplier : public Component {
public:
    static void Describe(Type<SkinApplier>& type);

protected:
    void Start() override;
    virtual void OnSkinUpdate(Ref<SkinItem> skin) = 0;

private:
    void OnSkinChanged(SkinCategory category, Ref<SkinItem> skin);

    SkinCategory m_skinCategory = SkinCategory::GUN;
};

class SkinPrefabApplier final : public SkinApplier {
public:
    static void Describe(Type<SkinPrefabApplier>& type);

private:
    void OnSkinUpdate(Ref<SkinItem> skin) override;

    Ref<SceneObject> m_prefabSpawnParent;
    bool m_forceIdentity = false;
    Ref<SceneObject> m_lastHat;
};

}  // namespace kavrel::inline NarvLib
