/*
 * Checks the framework's small tools one by one: easing, colours, timers, deferred calls, object
 * pools, slow motion, camera shake, water fog, coins, touch controls and frame rate figures. The
 * pure functions are called directly, and the rest run in the fixture's world, where a test sets
 * something going, lets frames or seconds pass and then reads the state. Several tools keep static
 * state, such as the master pool, the time scale and the joystick input, so the order of calls
 * within a test matters.
 */
#include "framework/debug/Performance.h"
#include "framework/economy/Coin.h"
#include "framework/effects/CameraShake.h"
#include "framework/effects/SlowmoManager.h"
#include "framework/effects/WaterManager.h"
#include "framework/helpers/Annotations.h"
#include "framework/helpers/ColorUtil.h"
#include "framework/helpers/Helpers.h"
#include "framework/input/Controls.h"
#include "framework/input/VirtualJoystick.h"
#include "framework/pools/MasterPool.h"
#include "framework/pools/Pool.h"
#include "framework/time/ComponentExt.h"
#include "framework/time/Timer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Rendering.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "tests/framework/FrameworkTest.h"

namespace kavrel {
namespace {

using ToolsTest = FrameworkTest;

TEST(Easing, CurvesRunFromZeroToOneThroughKnownPoints) {
    using enum EasingType;
    for (int i = 0; i <= 30; ++i) {
        const auto type = static_cast<EasingType>(i);
        // This curve does not quite meet its ends: it starts 2^-11, about 0.0005, below 0 and ends
        // as much above 1, which is more than the tolerance of 1e-5.
        const float miss = type == ELASITC_INOUT ? 0x1p-11f : 0;
        // Times outside 0 to 1 are clamped, so -1 gives the start of the curve and 2 its end.
        EXPECT_NEAR(Easing::Ease(type, -1), -miss, 1e-5) << i;
        EXPECT_NEAR(Easing::Ease(type, 2), 1 + miss, 1e-5) << i;
    }
    // Points worked out by hand, for example QUAD_INOUT at 0.75: 1 - 2 * 0.25^2 = 0.875. Elastic
    // and back curves may leave the range from 0 to 1 on the way.
    const std::tuple<EasingType, float, float> points[] = {
        {QUAD_INOUT, 0.75f, 0.875f},  {QUARTIC_OUT, 0.5f, 0.9375f},  {EXP_INOUT, 0.25f, 0.015625f},
        {CIRC_INOUT, 0.75f, 0.9330f}, {ELASTIC_OUT, 0.2f, 1.25f},    {BACK_IN, 0.5f, -0.0877f},
        {BACK_INOUT, 0.75f, 1.0997f}, {BOUNCE_INOUT, 0.25f, 0.1172f}};
    for (const auto& [type, time, value] : points)
        EXPECT_NEAR(Easing::Ease(type, time), value, 1e-4) << EnumName(type);
}

TEST(ColorUtil, HuesBlendTheShortWayRound) {
    // From 0.1 to 0.9 the short way is 0.2 down through 0, so a quarter of it gives 0.05. The next
    // line goes up through 1 and gets 0.95.
    EXPECT_NEAR(ColorUtil::LerpHSV({0.1f, 1, 1, 1}, {0.9f, 1, 1, 1}, 0.25f).h, 0.05f, 1e-5);
    EXPECT_NEAR(ColorUtil::LerpHSV({0.9f, 0, 1, 1}, {0.1f, 1, 1, 1}, 0.25f).h, 0.95f, 1e-5);
    const Color teal(0.2f, 0.6f, 0.7f, 0.5f);
    EXPECT_LT(Distance(Vector4(ColorHSV(teal).ToRGB()), Vector4(teal)), 1e-5);
    // With a value of 0 both are black, so differing hue and saturation do not count.
    EXPECT_TRUE(ColorHSV(0.1f, 1, 0, 1).Equals({0.7f, 0, 0, 1}));
    const Gradient redToGreen({{0, {1, 0, 0}}, {1, {0, 1, 0}}});
    // Time 1.5 reads as 0.5, not as the end. Halfway between the hues 0 and 0.333 is 0.167, at
    // full value, where a blend in RGB would be darker.
    EXPECT_EQ(ColorUtil::EvaluateHSV(redToGreen, 1.5f).ToString(), "HSVA: (0.167, 1.000, 1.000, 1.000)");
}

enum class Gauge { Plain, Bounded };
// Supplies the attributes that EnumHelper finds for a Gauge. Plain has none, which must give a
// null result and not an error.
Attributes AttributesOf(Gauge gauge) {
    Attributes attributes;
    if (gauge == Gauge::Bounded) attributes.Add(MinMaxAttribute{1, 5});
    return attributes;
}

TEST_F(ToolsTest, SmallHelpers) {
    int total = 0;
    for (int i = 0; i < 2000; ++i) total += RandomUtil::Poisson(3);
    // The mean of 2000 draws has a standard deviation of sqrt(3 / 2000), about 0.04, so 0.15
    // leaves room for nearly four of them.
    EXPECT_NEAR(total / 2000.0, 3, 0.15);
    EXPECT_EQ(RandomUtil::Poisson(0), 0);

    SceneObject& child = Spawn(R"({"position": [1, 2, 3], "scale": 4, "children": [{}]})")->Child(0);
    // The child sits at its parent's place, (1, 2, 3). Multiplying its world height gives 6,
    // whereas its local height of 0 would have stayed 0.
    TransformExt::MulY(child, 3);
    // The parent is scaled by 4, so the child needs a local scale of 0.5 to measure 2 in the
    // world.
    TransformExt::SetGlobalScale(child, Vector3(2));
    EXPECT_EQ(child.Position(), Vector3(1, 6, 3));
    EXPECT_EQ(child.WorldScale(), Vector3(2));

    EXPECT_EQ(EnumHelper::GetAttributeOfType<MinMaxAttribute>(Gauge::Bounded)->m_maxLimit, 5);
    EXPECT_FALSE(EnumHelper::GetAttributeOfType<MinMaxAttribute>(Gauge::Plain));
    EXPECT_EQ(ColorUtil::CreateTexture(Gradient(), 64)->Width(), 64);
}

TEST_F(ToolsTest, TimersEndNewestFirstAndSurviveTheirOwnCallbacks) {
    std::string ended;
    // Makes a timer without an owner that ends as soon as it is updated, and notes its name when
    // it does.
    const auto start = [&](char name, Delegate<> then = {}) {
        return std::make_shared<ScaledTimer>(
                   0, nullptr, [&ended, name, then] { ended += name, then(); }, false)
            ->Start();
    };
    const std::shared_ptr<Timer> paused = start('p');
    start('a');
    Timer* again = nullptr;
    // The callback captures the variable by reference, as it is filled in after Start returns. The
    // test keeps no shared pointer to this timer, so it must stay alive through its own callback
    // to be started again there.
    again = start('b', [&] {
                paused->Pause();
                // True the first time round, when just "b" has been noted, so the timer restarts
                // once and not forever.
                if (ended.size() == 1) again->Start();
            }).get();
    RunFrames();
    // The last one started ends first. It pauses 'p' before its turn comes, so 'p' is never noted,
    // and its own restart waits for a later frame.
    EXPECT_EQ(ended, "ba");
    RunFrames(3);
    EXPECT_EQ(ended, "bab");
}

TEST_F(ToolsTest, ATimerWaitsForItsOwnerAndDiesWithIt) {
    Component& owner = SceneObject::Create("Owner").AddComponent<GizmosHelper>();
    bool ended = false;
    const auto inner = RawTimerHelper::InstantiateTimer(
        RawTimerType::FIXED, 1, owner, [&] { ended = true; }, false);
    const auto eased = std::make_shared<EasingTimer>(inner, EasingType::QUAD_IN);
    int updates = 0;
    // The function timer wraps the easing timer, which wraps the plain one. None of the outer
    // handle is kept here, so a running timer does not depend on its maker to hold it.
    std::make_shared<FunctionTimer>(eased, [&] { ++updates; })->Start();
    RunFrames(25);
    owner.SetEnabled(false);
    RunFrames(50);
    // The 50 frames with the owner disabled brought no update.
    EXPECT_EQ(updates, 25);
    // After 25 updates the one-second timer is half done. Eased, that is 0.5^2 = 0.25, and a
    // quarter of the way from 10 to 20 is 12.5.
    EXPECT_NEAR(eased->ProgressionRemapped(10, 20), 12.5f, 1e-4);
    Destroy(owner);
    RunFrames(50);
    EXPECT_FALSE(ended);
}

TEST_F(ToolsTest, DeferredCallsKeepToTheirClocksAndEndWithTheirObject) {
    Component& host = SceneObject::Create("Host").AddComponent<GizmosHelper>();
    std::string calls;
    // With the scale at 0 game time stands still, so 'g' cannot come due while the real-time call
    // and the next-frame call do.
    Time::SetScale(0);
    ComponentExt::InvokeAfter(host, 0.1f, [&] { calls += 'g'; });
    ComponentExt::InvokeAfterRealtime(host, 0.1f, [&] { calls += 'r'; });
    ComponentExt::InvokeNextFrame(host, [&] { calls += 'n'; });
    RunSeconds(0.5f);
    // Switching the object off drops the call still waiting. Switching it on again must not bring
    // it back, even though game time then runs for long enough.
    host.Owner().SetActive(false);
    host.Owner().SetActive(true);
    Time::SetScale(1);
    RunSeconds(0.5f);
    EXPECT_EQ(calls, "nr");
}

TEST_F(ToolsTest, APoolNeverHandsOutOneCopyTwiceNorADestroyedOne) {
    const Ref<SceneObject> original = Spawn(R"({"name": "Bullet"})");
    MasterPool::RegisterObject(original, false, 2);
    // A second registration of the same original changes nothing: the pool keeps its 2 copies and
    // still grows instead of going round.
    MasterPool::RegisterObject(original, true, 9);
    const Ref<SceneObject> first = MasterPool::SpawnObject(original, kOne, kNoRotation);
    MasterPool::ReturnObject(original, first, true);
    // Returning a copy twice must not queue it twice, or two later callers would share it. The
    // original is no copy, so returning it must neither add it to the pool nor switch it off.
    MasterPool::ReturnObject(original, first, true);
    MasterPool::ReturnObject(original, original, true);
    const auto held = MasterPool::GetAllObjectsInPool(original);
    ASSERT_EQ(held.size(), 2u);
    // Destroyed behind the pool's back, so the pool has to skip it when it next hands out a copy.
    Destroy(held[0]);
    RunFrames();

    std::set<Ref<SceneObject>> out;
    for (int i = 0; i < 3; ++i) out.insert(*MasterPool::RetrieveObject(original));
    // One copy is left for three requests, so the pool had to make new ones, and no object came
    // out twice.
    EXPECT_EQ(out.size(), 3u);
    EXPECT_TRUE(original->IsActive());
    MasterPool::DestroyPool(original);
    EXPECT_THROW(MasterPool::RetrieveObject(original), std::out_of_range);
}

TEST_F(ToolsTest, CircularPoolsGoRoundAndGrowingOnesGrow) {
    const Ref<SceneObject> original = Spawn("{}");
    MasterPool::RegisterObject(original, true, 2);
    CircularPool circular(original, 2);
    circular.InitPool(false);
    Pool growing(original, 2, false);
    growing.InitPool();
    std::set<Ref<SceneObject>> fromMaster, fromCircular, fromGrowing;
    for (int i = 0; i < 5; ++i) {
        fromMaster.insert(MasterPool::RetrieveObject(original));
        fromCircular.insert(circular.SpawnObject(kZero, kNoRotation));
        fromGrowing.insert(growing.SpawnObject(kZero, kNoRotation));
    }
    // Five requests to a circular pool of 2 reuse the same two objects, while the growing pool
    // makes a new one whenever it runs out.
    EXPECT_EQ(fromMaster.size(), 2u);
    EXPECT_EQ(fromCircular.size(), 2u);
    EXPECT_EQ(fromGrowing.size(), 5u);
}

TEST_F(ToolsTest, SlowMotionYieldsByPriorityAndAHoldOutlastsARelease) {
    SlowmoManager& slowmo = The<SlowmoManager>();
    slowmo.SlowMo(0.2f, 0.1f, 0.5f, 0.1f, 300);
    // Its priority of 100 is below the 300 already running, so it is refused.
    slowmo.SlowMo(0.9f, 0, 0, 0, 100);
    RunSeconds(0.3f);
    // The three times of the first call add up to 0.7 seconds: at 0.3 it holds its full effect,
    // and at 0.9 it is over.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    RunSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 1);

    slowmo.ConstantAttackSlowMo(0.1f, 0.1f);
    slowmo.ConstantDecaySlowMo(0.3f);
    // A new hold takes over from the release that has just begun, so time settles at 0.5 and does
    // not return to 1.
    slowmo.ConstantAttackSlowMo(0.5f, 1);
    // Even a higher priority does not displace a hold.
    slowmo.SlowMo(0.9f, 0, 0, 0, 999);
    RunSeconds(1.5f);
    EXPECT_TRUE(slowmo.HasConstantSlowMo());
    EXPECT_EQ(Time::Scale(), 0.5f);
    slowmo.ConstantDecaySlowMo(0.1f);
    RunSeconds(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ToolsTest, TraumaShakesWithinItsBoundsAndWearsOff) {
    const Ref<SceneObject> pivot = Spawn(R"({"components": {"CameraShake": {}}})");
    The<CameraShake>().AddTrauma(0.5f);
    RunFrames();
    const float degrees = Length(Vector3(glm::eulerAngles(pivot->LocalRotation()))) * kRadToDeg;
    EXPECT_GT(degrees, 0);
    // Allows 0.25 degrees on each of the three axes. With all of them at the limit the length is
    // 0.25 * sqrt(3), about 0.43.
    EXPECT_LE(degrees, 0.25f * std::sqrt(3.f));
    RunSeconds(0.6f);
    EXPECT_EQ(pivot->LocalRotation(), kNoRotation);
}

TEST_F(ToolsTest, WaterFogFollowsHowMuchOfTheViewIsUnder) {
    const Ref<SceneObject> water = Spawn(R"({"components": {"Light": {}, "ParticleSystem": {}}})");
    Spawn(
        R"({"components": {"WaterManager": {"m_splashFX": "Splash"}}, "children": [{"name": "Splash", "components": {"ParticleSystem": {}}}]})");
    The<WaterManager>().WaterObject = water;
    // The fog grows in proportion: water at the camera's middle gives half of the 0.015 reached
    // when the view is wholly under.
    for (const auto& [height, fog] : {std::pair{-1.f, 0.f}, {0.f, 0.0075f}, {1.f, 0.015f}}) {
        water->SetPosition(kUp * height);
        RunFrames();
        EXPECT_NEAR(World::Get<Rendering>().atmosphere.fogDensity, fog, 1e-6) << height;
    }
}

TEST_F(ToolsTest, ThePlayerPicksUpACoinOnceAndOnlyInALevel) {
    WriteAsset("Glint.json", R"({"components": {"ParticleSystem": {}}})");
    const Ref<SceneObject> coin = Spawn(R"({"components": {"SphereCollider": {"isTrigger": true},
        "Coin": {"m_coinFX": "@Glint", "m_currency": "@items/Coin", "m_coinSound": "getmoney"}}})");
    // Drops a new body onto the coin. The tag text is put in front of the other components, so it
    // has to end with a comma.
    const auto touch = [&](std::string_view tag) {
        Spawn(fmt::format(R"({{"components": {{{} "SphereCollider": {{}}, "RigidBody": {{}}}}}})", tag));
        RunSeconds(0.3f);
    };
    touch(R"("PlayerTag": {},)");
    SetState(NEGameState::INGAME);
    touch("");
    EXPECT_EQ(Money(), 0);
    // Two colliders on one player touch the coin twice, but it pays once.
    touch(R"("PlayerTag": {}, "BoxCollider": {},)");
    EXPECT_EQ(Money(), 1);
    EXPECT_FALSE(coin->IsActive());
}

TEST_F(ToolsTest, TheJoystickDeflectsFromWhereTheFingerLanded) {
    Spawn(
        R"({"components": {"VirtualJoystick": {"m_joystickPreferredSize": {"size": 1, "unit": "INCH"}, "m_resetInputOnRelease": false}}})");
    Drag(kFreeSpace, {80, 0});
    // The input stays after the finger lifts, because m_resetInputOnRelease is off, so it can be
    // read once the drag is over. 80 pixels give half, so 160 give full deflection.
    EXPECT_NEAR(VirtualJoystick::JoyStickInput->x, 0.5f, 1e-4);
    Drag(kFreeSpace, {240, -240});
    EXPECT_NEAR(Length(*VirtualJoystick::JoyStickInput), 1, 1e-4);
    // On this diagonal y itself is about -0.71, but the relative value reads the full -1. The
    // unsigned one cuts negative input to 0.
    EXPECT_EQ(*VirtualJoystick::JoyStickVerticalInputRelative, -1);
    EXPECT_EQ(*VirtualJoystick::JoyStickVerticalUnsignedInputRelative, 0);
    Drag(LocateButton("OpenShop"), {0, 300});
    // The drag went up, so had it counted, y would now be positive. It still has the sign of the
    // drag before.
    EXPECT_LT(VirtualJoystick::JoyStickInput->y, 0) << "a touch on the UI does not start it";
}

TEST_F(ToolsTest, AToggleSlidesAndAMashedButtonClicksOnce) {
    Spawn(R"({"template": "templates/ui/Canvas", "children": [
        {"template": "templates/ui/Button", "name": "Mashed", "components": {"ButtonAntiMasher": {}}},
        {"template": "templates/ui/Image", "name": "Switch", "with": {"at": [0, 300]}, "components": {"MobileToggle": {"m_padding": 5}},
         "children": [{"template": "templates/ui/Image", "name": "Knob", "with": {"anchor": "Left", "size": 40}}]}]})");
    Tap("Switch");
    RunSeconds(0.2f);
    EXPECT_EQ(The<RectTransform>("Knob").AnchoredPosition(), Vector2(55, 0));
    EXPECT_EQ(The<Image>("Switch").GetColor(), Color(0, 1, 0));

    int clicks = 0;
    The<Button>("Mashed").onClick.Add([&] { ++clicks; });
    for (int i = 0; i < 12; ++i) Tap(Vector2(270, 480));
    // Twelve taps in a row give two clicks: the block after the first click ends before the taps
    // do.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ToolsTest, TheFrameRateToolsSeeAHitch) {
    PerformanceDebugger::DisplayFPS = true;
    The<PerformanceReporter>().StartRecording();
    // One slow frame of 0.1 seconds, a rate of 10, stands out among frames at 60.
    world->RunFrame(0.1f);
    RunFrames(60);
    PerformanceDebugger::DisplayFPS = false;
    const Json shown = ToJson(The<PerformanceDebugger>());
    EXPECT_EQ(shown.At("m_lastMinFPS"), Json("10.00"));
    // A mean of sixty single rates: (10 + 59 * 60) / 60 = 59.17. The reporter below divides frames
    // by time instead, 61 / 1.1 = 55.45, so a hitch weighs more there.
    EXPECT_EQ(shown.At("m_lastAvgFPS"), Json("59.17"));
    EXPECT_NEAR(The<PerformanceReporter>().StopRecording().avgFPS, 61 / 1.1f, 0.01f);
}

}  // namespace
}  // namespace kavrel
