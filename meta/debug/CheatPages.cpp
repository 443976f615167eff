/*
 * Draws the debug pages and applies edits directly to the live settings, camera and materials. The
 * pages are built anew on each draw, and the branch of a button runs in the draw that sees the
 * click. UACheatUI first remembers the skin's colours, then draws its switches, background and
 * colour editors, so that the revert buttons have something to go back to.
 */
#include "meta/debug/CheatPages.h"

#include "framework/core/NGameplayCore.h"
#include "gameplay/crowd/CrowdManager.h"
#include "kit/effects/ShaderProperties.h"
#include "meta/debug/DebugOptions.h"
#include "meta/debug/UAWndow.h"
#include "meta/settings/GameSettings.h"
#include "meta/settings/QSkinItem.h"
#include "meta/settings/TovinTheme.h"
#include "monetization/ads/AdUnits.h"
#include "platform/render/Rendering.h"
#include "tuning/panel/DosageUAField.h"
#include "tuning/panel/DosageUAPanel.h"

namespace kavrel {
namespace {

using Lanthorn::Internal::Dosage::DosageUAField;
using Lanthorn::Internal::Dosage::DosageUAPanel;

constexpr float kFurthestZoom = 30;

// The team's number is the index, so PawnMaterials must follow the order of Team. The reference is
// to the skin's own material, so an edit shows wherever that material is used.
Material& MaterialOf(const QSkinItem& skin, Team team) {
    return *skin.PawnMaterials[static_cast<size_t>(team)];
}

/// A revert button and an editor. Gives the colour that the material then has.
Color EditColor(Material& material, std::string_view revertText, Color original) {
    // Reverting comes before the field reads the colour, so the editor starts from the restored
    // one in the same draw.
    if (Gui::Button(revertText)) material.SetColor(original);
    material.SetColor(DosageUAField::ColorField(material.GetColor()));
    return material.GetColor();
}

}  // namespace

void MoneyCheatUI::OnCheatGUI() {
    if (Gui::Button("Add 10000 money"))
        PlayerInventory().AddMoney(SingletonHelper::Get<GameSettings>()->ZombieCurrency, 10000);
    if (Gui::Button("Unlock All")) DebugOptions::UnlockAll();
}

void AdCheatUI::OnCheatGUI() {
    // Taken by reference, so the button flips the flag itself and the page keeps no copy.
    bool& disabled = InterstitialAd::AdsDisabled;
    if (Gui::Button(disabled ? "EnableAds" : "DisableAds")) disabled = !disabled;
}

void DosageCheatUI::OnCheatGUI() { DosageUAPanel::GetInstance()->Draw(); }

void UACheatUI::OnCheatGUI() {
    const QSkinItem& skin = *Crowd().GetCurrentSkin();
    // Done once and before DrawColors, because a later reading would take edited colours for the
    // originals.
    if (!std::exchange(m_isInitialized, true)) RememberColors(skin);
    // Held by name so that it lasts until all three sections are drawn.
    const Gui::ScrollView scroll(m_scrollPos);
    DrawSwitches();
    DrawBackground();
    DrawColors(skin);
}

void UACheatUI::RememberColors(const QSkinItem& skin) {
    m_survivorColor = MaterialOf(skin, Team::SURVIVOR).GetColor();
    m_zombieColor = MaterialOf(skin, Team::ZOMBIE).GetColor();
    m_neutralColor = MaterialOf(skin, Team::STUCK_SURVIVOR).GetColor();
    m_deadColor = skin.DeadPawnMaterial->GetColor();
}

void UACheatUI::DrawSwitches() {
    UAWndow& capture = *SingletonHelper::Get<UAWndow>();
    if (const bool shown = capture.UICamera->IsEnabled(); Gui::Button(shown ? "Disable UI" : "Enable UI")) {
        capture.UICamera->SetEnabled(!shown);
        capture.CanvasPlusOne->SetActive(!shown);
    }
    if (const bool shown = capture.CrossHairCanvas->IsEnabled();
        Gui::Button(shown ? "Disable CrossHair" : "Enable CrossHair")) {
        capture.CrossHairCanvas->SetEnabled(!shown);
        // Hiding the cross hair turns mouse aim on, and showing it turns mouse aim off.
        SingletonHelper::Get<InputController>()->UseMouseAim = shown;
    }
    if (Gui::Button(capture.DisablePawnFX ? "Enable NPC FX" : "Disable NPC FX"))
        capture.DisablePawnFX = !capture.DisablePawnFX;
    Gui::Label("Zoom: ");
    Gui::Slider(capture.Zoom, -kFurthestZoom, kFurthestZoom);
}

void UACheatUI::DrawBackground() {
    Camera& camera = *Camera::Main();
    Color bottom;
    if (camera.clear == Camera::Clear::Sky) {
        if (Gui::Button("Set solid background")) camera.clear = Camera::Clear::Color;
        bottom = SingletonHelper::Get<ThemeManager>()->CurrentTheme.As<TovinTheme>()->BottomColor;
    } else {
        if (Gui::Button("Revert background")) camera.clear = Camera::Clear::Sky;
        bottom = camera.background = DosageUAField::ColorField(camera.background);
    }
    // Written on each draw, so after a return to the sky the next draw puts the theme's colour
    // back.
    World::Get<Rendering>().globals.SetColor(ShaderGlobals::BottomColor, bottom);
}

void UACheatUI::DrawColors(const QSkinItem& skin) const {
    // The dissolve material takes the zombie colour here and the dead colour as its burnt one
    // below, so it follows both edits.
    skin.DissolveMaterial->SetColor(
        EditColor(MaterialOf(skin, Team::ZOMBIE), "Revert zombie color", m_zombieColor));
    // No other material here follows this colour, so the result is dropped.
    EditColor(MaterialOf(skin, Team::SURVIVOR), "Revert survivor color", m_survivorColor);
    EditColor(MaterialOf(skin, Team::STUCK_SURVIVOR), "Revert frightened color", m_neutralColor);
    skin.DissolveMaterial->SetColor(ShaderProperties::BurntColor,
                                    EditColor(*skin.DeadPawnMaterial, "Revert deads color", m_deadColor));
}

}  // namespace kavrel
