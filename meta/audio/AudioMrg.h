#pragma once

#include <algorithm>
#include <array>

#include "meta/audio/AudioSourcePool.h"
#include "platform/scene/World.h"

namespace kavrel {

/// The names of the game's sounds.
namespace AudioClipPath {
inline constexpr std::string_view bgm = "bgm", multiaward = "multiaward", win = "win", fail = "fail",
                                  getmoney = "getmoney", explosion = "explosion", split = "split",
                                  door = "door", chooseing = "chooseing", unlockskin = "unlockskin",
                                  shoot = "shoot", laser = "laser", fire_shot = "fire_shot",
                                  fire_loop = "fire_loop", balloon = "balloon", spin = "spin",
                                  getpower = "getpower";
inline constexpr std::array kAll{bgm,       multiaward, win,       fail,       getmoney, explosion,
                                 split,     door,       chooseing, unlockskin, shoot,    laser,
                                 fire_shot, fire_loop,  balloon,   spin,       getpower};
/// Whether the name is one of the above.
constexpr bool IsKnown(std::string_view name) { return std::ranges::count(kAll, name) > 0; }
}

/// Plays sounds by name, and keeps the player's sound and vibration switches. With the sound off, clips still
/// play, unheard.
class AudioMrg final : public Component {
public:
    static inline WorldLocal<Ref<AudioMrg>> instance;
    static inline WorldLocal<bool> isSoundActive{true};
    static inline WorldLocal<bool> isVibrateActive{true};

    static void ToggleSound(bool soundOn);
    static void ToggleVibrate(bool vibrateOn);

    void PlaySound(std::string_view path, bool loop);
    void StopSound(std::string_view path) { AudioSourcePool::Stop(AudioClip::Find(path)); }
    bool IsPlaying(std::string_view path) const { return audioSourcePool.IsPlaying(AudioClip::Find(path)); }
    bool IsMute(std::string_view path) const { return audioSourcePool.IsMute(AudioClip::Find(path)); }

    void PlayBgm();
    void StopBgm() { StopSound(AudioClipPath::bgm); }
    void PlayWinSound();
    void ShopUIItemSlotOnFlash() { PlaySound(AudioClipPath::chooseing, false); }
    // Hooks that have no sound at present.
    void PlayButtonClick() {}
    void OnPlayMoneyFX() {}

    void MuteSound() { SetAllMuted(true); }
    void UnMuteSound() { SetAllMuted(false); }
    void StopAllSound();
    void PhoneShock();

private:
    void Wake() override;
    void Start() override;
    static void PreLoadSound();
    /// Each of the game's sounds has to be there: a missing one is an error at once, not when it is played.
    void RequireSounds() const;
    static void UpdateSoundState();
    static void SetAllMuted(bool muted);

    AudioSourcePool audioSourcePool;
};

/// Tells the audio manager when the button beside it is clicked.
class ButtonSoundBehaviour final : public Component {
public:
    static void Describe(Type<ButtonSoundBehaviour>& type);

private:
    void Wake() override;

    bool allow = true;
};

}  // namespace kavrel
