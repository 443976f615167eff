/*
 * The back key saves the game first and then asks whether to leave, in the platform's dialog if it
 * supports one and otherwise in the popup here. ExitDetector polls the key and hands the outcome
 * of the save to ExitView, which freezes time while it is open. Both answers go through Close, so
 * the freeze and the flag end in the same way whether the player leaves or stays.
 */
#include "monetization/exit/ExitView.h"

#include "framework/save/SaveManager.h"
#include "framework/text/TranslateTMP.h"
#include "kit/data/Data.h"
#include "meta/results/WinScreenTovin.h"
#include "meta/wheel/AlternativeLevelUI.h"
#include "monetization/ads/OmniAdsManager.h"
#include "monetization/exchange/ExchangeViews.h"
#include "monetization/redpackets/HongbaoWindows.h"
#include "monetization/sdk/PayManager.h"
#include "monetization/sdk/ToolManager.h"
#include "platform/input/Input.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Button.h"
#include "tuning/session/DosageUASetup.h"

namespace kavrel {

void ExitView::Describe(Type<ExitView>& type) {
    type.Base<PanelBase>()
        .Field("exitBtn", &ExitView::exitBtn)
        .Field("cancelBtn", &ExitView::cancelBtn)
        .Field("closeBtn", &ExitView::closeBtn)
        .Field("text", &ExitView::text);
}

bool ExitView::SaveData() {
    // Must exist before the first write, since the result joins what it saw with what the stores
    // themselves returned.
    const WriteWatch watch;
    Lanthorn::Internal::Dosage::DosageUASetup::Cache();
    // Comes ahead of the stores, so that what it pays is part of the data they write.
    WinScreenTovin::PayBeforeSaving();
    // Each store is written whatever became of the one before.
    bool saved = SingletonHelper::Get<SaveManager>()->OnApplicationPause_();
    saved &= Lanthorn::Data::Save();
    saved &= Preferences::Save();
    Log::Info("save");
    return saved && watch.AllReachedTheDisk();
}

void ExitView::Start() {
    exitBtn->onClick.Add(this, &ExitView::OnExitBtnClick);
    cancelBtn->onClick.Add(this, &ExitView::OnCanelBtnClick);
    if (closeBtn) closeBtn->onClick.Add(this, &ExitView::OnCanelBtnClick);
    // Start may run after Show, because ExitDetector activates the object and shows it straight
    // away; without this test the popup would vanish as it opened.
    if (!IsShowing) Hide();
}

void ExitView::TellWhetherSaved(bool saved) {
    if (text) text->SetText(TranslateTMP::GetI18nKey(saved ? "ui_exit_text" : "ui_exit_unsaved"));
}

// Frozen rather than set to 0, since a slow motion goes on writing the time scale in real time.
void ExitView::Show() {
    IsShowing = true;
    Time::SetFrozen(true);
    PanelBase::Show();
    OmniAdsManager::showInterstitial(OmniAdsManager::exit_game);
    OmniPushItem::HideCurrentOmniPushItem();
}

void ExitView::Close() {
    IsShowing = false;
    Time::SetFrozen(false);
    Hide();
    // The push item stays away while something else still covers the title, including the two
    // popups that IsTitleCovered does not count.
    if (!IsTitleCovered() && !ConfirmView::isShowing && !AlternativeLevelUI::isShowing)
        OmniPushItem::ShowCurrentOmniPushItem();
}

void ExitView::OnExitBtnClick() {
    Close();
    Omni::ToolManager::Instance()->ApplicationExit();
}

void ExitDetector::Describe(Type<ExitDetector>& type) { type.Field("exitPopup", &ExitDetector::exitPopup); }

void ExitDetector::Start() { Input::SetMultiTouch(false); }

void ExitDetector::Update() {
    if (Input::WasPressed(Key::M)) OmniAdsManager::isInternetReady = !OmniAdsManager::isInternetReady;
    // While a red packet window is up the key is ignored altogether, so nothing is saved either.
    if (!Input::WasPressed(Key::Back) || HongbaoStarter::HongbaoUIs::inst().isShowingAny()) return;
    const bool saved = ExitView::SaveData();
    if (Omni::PayManager::Instance()->IsSupportExit()) return Omni::PayManager::Instance()->OpenExitGame();
    if (!exitPopup) return;
    exitPopup->TellWhetherSaved(saved);
    exitPopup->Owner().SetActive(true);
    exitPopup->Show();
}

}  // namespace kavrel
