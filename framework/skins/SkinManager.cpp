/*
 * Decides whose skins an object shows and keeps its appliers up to date. SkinManager fills the
 * main save with the defaults, and a SkinProvider hands out either its own set or the player's.
 * Each SkinApplier asks the provider beside it once, in Start, then follows that set's event. A
 * set of its own must therefore be given to the provider before the appliers start, as
 * BotRandomSkin does in Wake.
 */
#include "framework/skins/SkinManager.h"

#include "framework/helpers/Annotations.h"
#include "framework/save/SaveManager.h"
#include "platform/base/Random.h"

namespace kavrel::inline NarvLib {

void SkinManager::Describe(Type<SkinManager>& type) { type.WakeOrder(-9997); }

void SkinManager::Wake() {
    SaveDataMainV1& save = MainSaveData();
    for (const Ref<SkinItem> skin : SingletonHelper::Get<SkinSettings>()->DefaultSkins) {
        if (!skin) continue;
        // One unit of a pawn skin means earned; two mean claimed.
        save.Inventory.AddItem(skin, skin->Category() == SkinCategory::PAWN_SKIN ? 2 : 1);
        // Of two defaults in one category the first is equipped, since the second then finds the
        // place taken. A skin the player chose earlier is kept.
        if (!save.EquippedSkin.GetCurrentSkin(skin->Category())) skin->Use(1);
    }
}

void SkinProvider::Describe(Type<SkinProvider>& type) {
    type.WakeOrder(-1).Field("m_isPlayerSkin", &SkinProvider::m_isPlayerSkin);
}

SkinInventory* SkinProvider::EquippedSkin() {
    // A set of its own takes precedence, even when m_isPlayerSkin is on.
    if (m_ownSkins) return &*m_ownSkins;
    return m_isPlayerSkin ? &MainSaveData().EquippedSkin : nullptr;
}

Ref<SkinItem> SkinProvider::GetCurrentSkin(SkinCategory category) {
    const SkinInventory* skins = EquippedSkin();
    return skins ? skins->GetCurrentSkin(category) : nullptr;
}

void SkinList::Describe(Type<SkinList>& type) { type.Field("Skins", &SkinList::Skins); }

void BotRandomSkin::Describe(Type<BotRandomSkin>& type) {
    type.Field("m_skinToUnlock", &BotRandomSkin::m_skinToUnlock).Attribute(EnumNamedArrayAttribute());
}

void BotRandomSkin::Wake() {
    SkinInventory skins;
    for (size_t category = 0; category < m_skinToUnlock.size(); ++category) {
        const std::vector<Ref<SkinItem>>& choices = m_skinToUnlock[category].Skins;
        // A category with no choices gets no entry, so its appliers leave the object as it is.
        if (choices.empty()) continue;
        // The position in the list is the category's enum value: entry 0 is for GUN, entry 2 for
        // HELICO.
        skins.EquipSkin(static_cast<SkinCategory>(category),
                        choices[Random::Range(0, static_cast<int>(choices.size()))]);
    }
    Owner().GetComponent<SkinProvider>()->SetEquippedSkin(std::move(skins));
}

void SkinApplier::Describe(Type<SkinApplier>& type) {
    type.Field("m_skinCategory", &SkinApplier::m_skinCategory);
}

void SkinApplier::Start() {
    SkinInventory* skins = Owner().GetComponent<SkinProvider>()->EquippedSkin();
    // Without a set nothing is subscribed, and the object keeps its own look.
    if (!skins) return;
    skins->OnSkinChanged.Add(this, &SkinApplier::OnSkinChanged);
    // The event reports only later changes, so the skin equipped before this moment is applied by
    // hand.
    OnSkinChanged(m_skinCategory, skins->GetCurrentSkin(m_skinCategory));
}

void SkinApplier::OnSkinChanged(SkinCategory category, Ref<SkinItem> skin) {
    // Every applier on the set hears every change, so other categories are filtered out here. A
    // null skin leaves the last look in place.
    if (category == m_skinCategory && skin) OnSkinUpdate(skin);
}

void SkinPrefabApplier::Describe(Type<SkinPrefabApplier>& type) {
    type.Base<SkinApplier>()
        .Field("m_prefabSpawnParent", &SkinPrefabApplier::m_prefabSpawnParent)
        .Field("m_forceIdentity", &SkinPrefabApplier::m_forceIdentity);
}

void SkinPrefabApplier::OnSkinUpdate(Ref<SkinItem> skin) {
    // The previous instance goes first, so that changing skins does not stack models under the
    // parent.
    Destroy(m_lastHat);
    m_lastHat = Instantiate(skin->Prefab, {.parent = m_prefabSpawnParent});
    if (!m_forceIdentity) return;
    m_lastHat->SetLocalPose(kZero, kNoRotation);
    m_lastHat->SetLocalScale(kOne);
}

}  // namespace kavrel::inline NarvLib
