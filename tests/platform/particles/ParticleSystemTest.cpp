/*
 * Builds particle systems from JSON fields, runs frames and checks how many particles live, where
 * they are and when a system counts as playing. Make spawns one system, and its doubled braces are
 * format escapes for the braces of the JSON.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

class ParticleSystemTest : public WorldTest {
protected:
    Ref<ParticleSystem> Make(std::string_view fields) {
        return Spawn(fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", fields))
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ABurstPlaysUntilItsLastParticleDiesAndTakesItsChildrenAlong) {
    const auto parent = Make(R"("playOnEnable": false, "burst": 5, "lifetime": 0.5)");
    // The child does not start by itself, so its particles can only come from the parent's Play.
    // Its burst at 0.3 s falls before the check at 0.4 s.
    const auto child = Make(R"("playOnEnable": false, "bursts": [{"time": 0.3, "count": 2}])");
    child->Owner().SetParent(parent->Owner());
    parent->Play();
    RunSeconds(0.4f);
    EXPECT_EQ(parent->Particles().size(), 5);
    EXPECT_EQ(child->Particles().size(), 2);
    EXPECT_TRUE(parent->IsPlaying());
    // Now 0.6 s have passed and the parent's particles, which live 0.5 s, are gone.
    RunSeconds(0.2f);
    EXPECT_FALSE(parent->IsPlaying());
}

TEST_F(ParticleSystemTest, AStreamKeepsItsRateInRealTimeAndDrainsWhenStopped) {
    Time::SetScale(0);
    const auto stream = Make(R"("loop": true, "rate": 20, "lifetime": 2, "realTime": true)");
    RunSeconds(1);
    // No particle has reached its lifetime of 2 s yet, so one second at 20 per second leaves about
    // 20 alive.
    EXPECT_NEAR(stream->Particles().size(), 20, 1);
    stream->Stop();
    // Stopping ends the playing state at once, but living particles stay until their time runs
    // out.
    EXPECT_FALSE(stream->IsPlaying());
    RunSeconds(2.1f);
    EXPECT_TRUE(stream->Particles().empty());
}

TEST_F(ParticleSystemTest, WorldParticlesLeaveAlongTheEmitterAndFall) {
    const auto jet =
        Make(R"("burst": 1, "shape": "Point", "speed": 2, "gravity": 1, "lifetime": 5, "worldSpace": true)");
    // A yaw of 90 turns forward to +x. After about one second the particle has moved 2 along x and
    // fallen 9.81 / 2, which puts it near (2, 5.1, 0).
    jet->Owner().SetPose({0, 10, 0}, Euler(0, 90, 0));
    RunFrames(61);
    EXPECT_LT(Distance(jet->Particles()[0].position, Vector3(2, 10 - 9.81f / 2, 0)), 0.1f);
}

TEST_F(ParticleSystemTest, ParticlesWrittenByHandStay) {
    // With no fields given, nothing is emitted, so the two particles written below are the only
    // ones.
    const auto rod = Make("");
    const Particle particles[] = {{.position = {0, 0, 2}}, {.position = {0, 0, 4}}};
    rod->SetParticles(particles);
    RunSeconds(3);
    ASSERT_EQ(rod->Particles().size(), 2);
    EXPECT_EQ(rod->Particles()[1].position, Vector3(0, 0, 4));
}

}  // namespace
}  // namespace kavrel
