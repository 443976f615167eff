/*
 * Plays a generated tone through the audio classes and checks timing, loudness and errors without
 * a sound card. Some tests only watch whether a source still plays as frames pass, while the
 * mixing test renders samples through a loopback mixer and measures them. Others cut the tone's
 * header short or ask for a sound that does not exist.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/detail/Mixer.h"
#include "platform/scene/Time.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

using namespace std::string_literals;

class AudioTest : public WorldTest {
protected:
    /// Half a second of 441 Hz at half of full scale.
    static std::string Tone() {
        // The s suffix makes this a std::string that keeps its embedded zero bytes; a plain
        // literal would end at the first one.
        std::string file =
            "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\0\0\0\0\2\0\x10\0data\x44\xac\0\0"s;
        for (int i = 0; i < 22050; ++i) {
            // One wave takes 100 samples, so the 22050 samples hold 220.5 waves.
            const auto sample = ToInt<int16_t>(16384 * std::sin(i * 2 * kPi / 100));
            file.append(reinterpret_cast<const char*>(&sample), 2);
        }
        return file;
    }
    AudioSource& MakeSource() {
        WriteAsset("sounds/tone.wav", Tone());
        return *Spawn(R"({"components": {"AudioSource": {"clip": "@sounds/tone.wav"}}})")
                    ->GetComponent<AudioSource>();
    }
};

struct Heard {
    float peak = 0;
    int waves = 0;
};

/// A tenth of a second, once the mixer's own short fades are over.
Heard Listen(Mixer& mixer) {
    std::vector<float> samples(Mixer::kLoopbackRate / 10);
    mixer.Render(samples);
    // Overwrites the first tenth of a second, so only the second one is measured.
    mixer.Render(samples);
    Heard heard;
    for (size_t i = 1; i < samples.size(); ++i) {
        heard.peak = std::max(heard.peak, std::abs(samples[i]));
        // Counts each rise from below zero once per wave: 441 Hz over a tenth of a second gives
        // about 44.
        heard.waves += samples[i - 1] < 0 && samples[i] >= 0;
    }
    return heard;
}

TEST_F(AudioTest, PlayingFollowsRealFrameTimeWithoutADevice) {
    AudioSource& source = MakeSource();
    Time::SetScale(0);
    // At double pitch the half-second clip lasts 0.25 s. It has played 0.2 s before the pause, the
    // paused second must not count, and 0.1 s more takes it past its end.
    source.pitch = 2;
    source.Play();
    RunSeconds(0.2f);
    Audio::SetPaused(true);
    RunSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    Audio::SetPaused(false);
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunSeconds(2);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheMixObeysVolumePitchPauseAndStop) {
    Mixer& mixer = Audio::OpenLoopback();
    AudioSource& source = MakeSource();
    source.loop = true;
    source.Play();
    const Heard plain = Listen(mixer);
    EXPECT_GT(plain.peak, 0.2f);
    EXPECT_NEAR(plain.waves, 44, 1);

    source.pitch = 2;
    Audio::SetVolume(0.5f);
    // Frames run between the new pitch and volume and the listening, whereas the pause and stop
    // below are heard with no frame between.
    RunFrames();
    const Heard changed = Listen(mixer);
    EXPECT_NEAR(changed.peak, plain.peak / 2, 0.01f);
    EXPECT_NEAR(changed.waves, 88, 1);

    world->SetPaused(true);
    EXPECT_LT(Listen(mixer).peak, 0.001f);
    world->SetPaused(false);
    EXPECT_GT(Listen(mixer).peak, 0.1f);
    source.Stop();
    EXPECT_LT(Listen(mixer).peak, 0.001f);
    // The volume is still half, so the peak is held against 0.1 rather than the 0.2 used at full
    // volume.
    Audio::PlayOnce("tone");
    EXPECT_GT(Listen(mixer).peak, 0.1f);
}

TEST_F(AudioTest, ASoundCutOffInItsHeaderIsRefused) {
    // Every length from 0 to 43 bytes ends inside the 44-byte header and must throw.
    for (size_t size = 0; size < 44; ++size)
        EXPECT_THROW(Wave::Decode(Tone().substr(0, size)), DataError) << size;
}

TEST_F(AudioTest, ARequiredSoundThatIsNotAClipIsAnError) {
    WriteAsset("sounds/tone.wav", Tone());
    EXPECT_TRUE(AudioClip::Require("tone", "Speaker"));
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
    EXPECT_FALSE(AudioClip::Require("tones", "Speaker"));
    EXPECT_THAT(errors.Take(),
                testing::ElementsAre("Speaker: there is no sound \"tones\" (sounds/tones.wav)"));
}

}  // namespace
}  // namespace kavrel
