/*
 * Ties game events to sounds and keeps the sound and vibration switches in the preferences. Wake
 * reads the switches and subscribes to the screens and the shop; Start fetches clips and sets the
 * volume. Playing goes through the source pool, while muting and stopping everything act on the
 * audio sources found in the world.
 */
#include "meta/audio/AudioMrg.h"

#include "framework/screens/ResultScreens.h"
#include "framework/screens/TitleScreen.h"
#include "framework/shop/ShopUIItemSlot.h"
#include "meta/settings/SettingsBar.h"
#include "monetization/sdk/ToolManager.h"
#include "platform/base/Log.h"
#include "platform/phone/Haptics.h"
#include "platform/scene/Type.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Button.h"

namespace kavrel {
namespace {

// The player's choices are stored under these names; under a new name the old choice would not be
// found, and the switch would read as on.
constexpr std::string_view isSoundActive_ = "isSoundActive";
constexpr std::string_view isVibrateActive_ = "isVibrateActive";

}  // namespace

void AudioMrg::Wake() {
    RequireSounds();
    instance = this;
    // Until here the pool has no parent object; sources made from now on are created under this
    // one.
    audioSourcePool = AudioSourcePool(Owner());
    isSoundActive = Preferences::GetInt(isSoundActive_, 1) == 1;
    isVibrateActive = Preferences::GetInt(isVibrateActive_, 1) == 1;
    ShopUIItemSlot::OnFlash.Add(this, &AudioMrg::ShopUIItemSlotOnFlash);
    TitleScreen::OnHideEvent.Add(this, &AudioMrg::PlayBgm);
    WinScreen::OnShowEvent.Add(this, &AudioMrg::PlayWinSound);
    // Vibration needs both the player's switch and the haptics setting.
    Haptics::SetEnabled(isVibrateActive && HapticsSettings::hapticsEnabled());
}

void AudioMrg::Start() {
    PreLoadSound();
    UpdateSoundState();
}

void AudioMrg::PreLoadSound() {
    using namespace AudioClipPath;
    for (const std::string_view name :
         {bgm, multiaward, win, fail, getmoney, explosion, split, door, chooseing, unlockskin, shoot}) {
        // The result is dropped, as only the early lookup matters. Eleven of the seventeen known
        // sounds are fetched here.
        AudioClip::Find(name);
    }
}

void AudioMrg::RequireSounds() const {
    for (const std::string_view name : AudioClipPath::kAll) AudioClip::Require(name, Path());
}

void AudioMrg::UpdateSoundState() { Audio::SetVolume(isSoundActive ? 1 : 0); }

void AudioMrg::ToggleSound(bool soundOn) {
    isSoundActive = soundOn;
    UpdateSoundState();
    // The bool is stored as 1 or 0, and Wake takes only 1 for on.
    Preferences::SetInt(isSoundActive_, soundOn);
}

void AudioMrg::ToggleVibrate(bool vibrateOn) {
    Haptics::SetEnabled(vibrateOn);
    isVibrateActive = vibrateOn;
    Preferences::SetInt(isVibrateActive_, vibrateOn);
}

void AudioMrg::PlaySound(std::string_view path, bool loop) {
    audioSourcePool.Play(AudioClip::Find(path), loop);
    UpdateSoundState();
}

void AudioMrg::PlayBgm() {
    // Without the test, a title screen that hides again would start a second looping copy.
    if (!IsPlaying(AudioClipPath::bgm)) PlaySound(AudioClipPath::bgm, true);
}

void AudioMrg::PlayWinSound() {
    if (!IsPlaying(AudioClipPath::win)) PlaySound(AudioClipPath::win, false);
}

void AudioMrg::SetAllMuted(bool muted) {
    // Acts on the sources that exist now, and leaves the volume and the saved switch alone.
    for (const Ref<AudioSource> source : World::FindAll<AudioSource>()) source->mute = muted;
}

void AudioMrg::PhoneShock() {
    if (isVibrateActive) Omni::ToolManager::Instance()->ShockPhone();
}

void AudioMrg::StopAllSound() {
    for (const Ref<AudioSource> source : World::FindAll<AudioSource>()) {
        source->Stop();
        if (source->clip && source->clip->Name() == AudioClipPath::bgm) Log::Info("0stop Sound bgm");
    }
}

void ButtonSoundBehaviour::Describe(Type<ButtonSoundBehaviour>& type) {
    type.Field("allow", &ButtonSoundBehaviour::allow);
}

void ButtonSoundBehaviour::Wake() {
    Owner().GetComponent<Button>()->onClick.Add(this, [this] {
        // The flag is read at each click, not when the handler is added.
        if (allow) AudioMrg::instance->PlayButtonClick();
    });
}

}  // namespace kavrel
