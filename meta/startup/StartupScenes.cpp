/*
 * Runs the splash screen and the wait before the main scene. The splash loads the next scene in
 * the background behind a made-up progress bar, and LoadingScene_ holds back the main scene until
 * a device verdict is stored.
 */
#include "meta/startup/StartupScenes.h"

#include "meta/startup/CheckDevice.h"
#include "monetization/ads/OmniAdsManager.h"
#include "platform/assets/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tuning/Dosage.h"

namespace kavrel {

void SplashScreen::Describe(Type<SplashScreen>& type) {
    type.Field("progressBar", &SplashScreen::progressBar).Field("progressText", &SplashScreen::progressText);
}

void SplashScreen::SetProgress(float progress) {
    // The fill is the part still to go: at 0.25 it is 0.75 and the text reads 25%.
    progressBar->SetFillAmount(1 - progress);
    progressText->SetText(fmt::format("{}%", RoundToInt(progress * 100)));
}

void SplashScreen::Start() {
    if (Dosage::LoadingScreenActive) {
        // The splash has to outlive its own scene, because Load goes on running after the next one
        // is activated.
        Owner().MakePersistent();
        StartRoutine(Load());
    } else {
        Destroy(Owner());
        Scenes::Load(Scenes::ActiveIndex() + 1);
    }
}

// The bar is for show: it fills at its own uneven pace, however fast the scene loads.
Routine SplashScreen::Load() {
    progressBar->SetFillAmount(0);
    co_await Wait::NextFrame();
    const std::shared_ptr<SceneLoad> op = Scenes::Load(Scenes::ActiveIndex() + 1);
    // Keeps the new scene from appearing before the bar is full.
    op->allowActivation = false;
    for (float fakeProg = 0; fakeProg < 1;) {
        SetProgress(fakeProg);
        const float t = Random::Value() * 0.05f;
        co_await Wait::Seconds(t);
        // A wait of 0.04 seconds with a 0.02 second frame adds 0.04 * 0.706, about 2.8%.
        fakeProg += t * (0.7f + 0.3f * Time::Delta());
    }
    SetProgress(1);
    co_await Wait::Seconds(0.5f);
    while (op->progress < 0.9f) co_await Wait::NextFrame();
    op->allowActivation = true;
    while (!op->isDone) co_await Wait::NextFrame();
    co_await Wait::EndOfFrame();
    Destroy(Owner());
}

void LoadingScene_::Start() {
    StartRoutine(WaitCheckDevice());
    OmniAdsManager::OnLoading();
}

Routine LoadingScene_::WaitCheckDevice() {
    // Passes at once if an earlier run stored a verdict.
    co_await Wait::Until(CheckDevice::IsInitialized);
    Scenes::Load("MainScene");
}

}  // namespace kavrel
