/*
 * Checks how many particles an emitter holds as time passes, and how one particle moves. The scene
 * tests add a ParticleSystem to an object, run frames or seconds, and compare its count with what
 * rate, life and duration predict. The flight test needs no scene: it drives a ParticleCloud
 * directly and compares it with a numerical integration.
 */
#include "engine/Core/Random.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/Camera.h"
#include "tests/Support/EngineTest.h"

using namespace Engine;

namespace
{
using Particles = EngineTest;

TEST_F(Particles, ABurstDiesOutAndAFlowLastsItsDuration)
{
    auto& emitter =
        NewObject().Add<ParticleSystem>(ParticleEffect{.Burst = 8, .Rate = 10, .Duration = 2, .Life = {1, 1}});
    RunSeconds(0.5);
    EXPECT_FALSE(emitter.IsPlaying());

    emitter.Play();
    EXPECT_EQ(emitter.ParticleCount(), 8u);
    RunSeconds(1.5);
    // At 1.5 s the burst has died at age 1, and the flow keeps 10 a second times 1 s of life.
    EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 10, 1);
    RunSeconds(1.6);
    // Emission ended at 2 s and its last particle died at 3 s; the clock now stands at 3.1 s.
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(Particles, LayersPlayTogetherUnlessHiddenAndHidingClearsThem)
{
    auto& root = AddParticles(Scene(), "Splash", {{.Burst = 1}, {.Burst = 2}, {.Burst = 3}});
    auto& shown = root.Object().Children()[0]->Get<ParticleSystem>();
    auto& hidden = root.Object().Children()[1]->Get<ParticleSystem>();
    hidden.Object().SetActive(false);

    root.Play();
    EXPECT_EQ(shown.ParticleCount(), 2u);
    EXPECT_EQ(hidden.ParticleCount(), 0u);

    root.Object().SetActive(false);
    EXPECT_FALSE(shown.IsPlaying());
}

TEST_F(Particles, ALongEmitterFillsOnlyWhatIsInViewAtItsOwnDensity)
{
    NewObject().Add<Camera>().Distance.End = 50;
    for (const float length : {200.0f, 20000.0f})
    {
        // Rate times life over length is 0.4 particles a unit for both lengths, so the 50 units in
        // view hold 20, where the whole box would hold 80 or 8000.
        auto& emitter = NewObject().Add<ParticleSystem>(ParticleEffect{
            .Rate = length / 5, .Life = {2, 2}, .Box = {0, 0, length}, .Prewarm = true, .PlayOnEnable = true});
        RunFrames();
        EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 20, 1) << length;

        emitter.Object().Local.Position.z = -length;
        // The box now lies behind the camera, and 2.1 s outlasts the 2 s life of the particles
        // already out.
        RunSeconds(2.1);
        EXPECT_EQ(emitter.ParticleCount(), 0u);
    }
}

TEST_F(Particles, LeaveTheGamesRandomnessAlone)
{
    // A copy taken before the emitter exists, so it still gives the number the game would have
    // drawn next.
    Random expected = Use<Random>();
    NewObject().Add<ParticleSystem>(ParticleEffect{.Burst = 20, .Rate = 30, .PlayOnEnable = true});
    RunSeconds(0.5);
    EXPECT_EQ(Use<Random>().Next(), expected.Next());
}

TEST(ParticleFlight, MatchesAFineIntegrationOfGravityAndDrag)
{
    // The exact solution divides by the drag, so zero is a case of its own.
    for (const float drag : {0.0f, 3.0f})
    {
        const ParticleEffect effect{.Burst = 1,
                                    .Life = {2, 2},
                                    .Speed = {6, 6},
                                    .Direction = {2, 0, 0},
                                    .Spread = 0,
                                    .Gravity = {0, -9, 0},
                                    .Drag = drag};
        ParticleCloud cloud;
        cloud.Play(effect, {});
        cloud.Advance(effect, {}, 1);

        Vec3 position{0};
        Vec3 velocity{6, 0, 0};
        for (int step = 0; step < 2000; ++step)
        {
            velocity += (effect.Gravity - drag * velocity) / 2000.0f;
            position += velocity / 2000.0f;
        }
        const Vec3 actual = cloud.PoseOf(effect, cloud.Particles().front()).Position;
        EXPECT_NEAR(actual.x, position.x, 0.01f);
        EXPECT_NEAR(actual.y, position.y, 0.01f);
    }
}
} // namespace
