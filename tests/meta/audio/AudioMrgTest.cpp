/*
 * Plays music and shots through the shared audio manager, and checks that its sources are reused
 * and that the stored sound switch mutes the listener.
 */
#include "meta/audio/AudioMrg.h"
#include "tests/support/YardTest.h"

namespace kavrel {
namespace {

using AudioMrgTest = YardTest;

TEST_F(AudioMrgTest, SourcesAreReusedAndTheMusicNeverDoubles) {
    AudioMrg& audio = **AudioMrg::instance;
    for (int i = 0; i < 5; ++i) {
        audio.PlayBgm();
        audio.PlaySound(AudioClipPath::shoot, false);
        RunSeconds(1);
    }
    // Five rounds leave two children, one for the music and one reused by the shots.
    EXPECT_EQ(audio.Owner().Children().size(), 2u);
    EXPECT_TRUE(audio.IsPlaying(AudioClipPath::bgm));
    audio.StopBgm();
    EXPECT_FALSE(audio.IsPlaying(AudioClipPath::bgm));
}

TEST_F(AudioMrgTest, TheSoundSwitchSilencesTheListenerAndIsRemembered) {
    AudioMrg::ToggleSound(false);
    Restart();
    // Set against the stored choice, so the silence after launch must come from storage.
    AudioMrg::isSoundActive = true;
    world->Launch("MainScene");
    AudioMrg::instance->PlayBgm();
    EXPECT_TRUE(AudioMrg::instance->IsPlaying(AudioClipPath::bgm));
    EXPECT_EQ(Audio::Volume(), 0);
}

}  // namespace
}  // namespace kavrel
