/*
 * Checks when components are created, woken, updated and destroyed, by having them write each
 * callback to a shared list that is then compared as a whole. The list is global, so the fixture
 * empties it before each test, and reading it empties it too. Further tests cover scene loading,
 * parenting, events, and routines that wait on scaled or real time. Frame counts matter
 * throughout: a frame lasts a sixtieth of a second, so half a second of real time is 30 frames.
 */
#include "platform/assets/Scenes.h"
#include "platform/scene/Time.h"
#include "tests/support/WorldTest.h"
#include "tools/bench/Allocations.h"

namespace kavrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> trace;

class Probe : public Component {
public:
    std::function<void()> onUpdate;

private:
    void Note(std::string_view what) { trace.push_back(Name() + ' ' + std::string(what)); }
    void OnCreated() override { Note("created"); }
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void PhysicsStep() override { Note("step"); }
    void Update() override {
        Note("update");
        // The hook is taken out before it is called, so it runs once even if it throws or destroys
        // its own component.
        if (const auto call = std::exchange(onUpdate, nullptr)) call();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

struct EarlyProbe : Probe {
    // A lower number comes first, so this probe gets ahead of plain ones that were created before
    // it.
    static void Describe(Type<EarlyProbe>& type) { type.Base<Probe>().WakeOrder(-5); }
};

struct Counter : Component {
    void Update() override { ++updates; }
    void Bump(int by) { total += by; }
    int updates = 0;
    int total = 0;
};

class LifeCycle : public WorldTest {
protected:
    LifeCycle() {
        types.Add<Probe, EarlyProbe>();
        trace.clear();
    }
    static std::vector<std::string> Trace() { return std::exchange(trace, {}); }
    static Counter& NewCounter() { return SceneObject::Create("Counter").AddComponent<Counter>(); }
};

TEST_F(LifeCycle, CallbacksComeInDeclaredOrder) {
    WriteAsset("scenes/Test.json", R"({"objects": [
        {"name": "a", "components": {"Probe": {}}},
        {"name": "b", "components": {"EarlyProbe": {}}},
        {"name": "off", "components": {"Probe": {"enabled": false}}},
        {"name": "hidden", "active": false, "components": {"Probe": {}}}]})");
    Scenes::LoadNow("Test");
    // All four are created first, in the order of the scene. Waking then goes by wake order, each
    // component being enabled right after it wakes. A disabled component still wakes, while one on
    // an inactive object does not.
    EXPECT_THAT(Trace(), ElementsAre("a created", "b created", "off created", "hidden created", "b wake",
                                     "b enable", "a wake", "a enable", "off wake"));
    // A frame of 0.03 s has room for one physics step, and Start has to come before it.
    world->RunFrame(0.03f);
    EXPECT_THAT(Trace(), ElementsAre("b start", "a start", "b step", "a step", "b update", "a update",
                                     "b late", "a late"));
    world->SetPaused(true);
    world->Quit();
    // Pause and quit reach each component that has woken, even the disabled one, but not the one
    // on the inactive object.
    EXPECT_THAT(Trace(), ElementsAre("b pause", "a pause", "off pause", "b quit", "a quit", "off quit"));
}

TEST_F(LifeCycle, ObjectsComeAndGoInMidFrame) {
    const Ref<Probe> old = SceneObject::Create("old").AddComponent<Probe>();
    old->onUpdate = [&] {
        // Destroying takes effect at the end of the frame, so "old" can still be used after this
        // line, and destroying it twice ends it once.
        Destroy(old->Owner());
        Destroy(old);
        SceneObject::Create("new").AddComponent<Probe>();
    };
    Trace();
    RunFrames();
    // The new object wakes within the call that makes it and starts in the same frame, but it gets
    // no update until the next one. The old one still gets its late update before it goes.
    EXPECT_THAT(Trace(), ElementsAre("old start", "old update", "new created", "new wake", "new enable",
                                     "new start", "old late", "new late", "old disable", "old destroy"));

    const Ref<Probe> reusingTheSlot = SceneObject::Create("next").AddComponent<Probe>();
    EXPECT_TRUE(old.IsDestroyed());
    // A reference has to tell its own object from a later one in the same place, or old references
    // would silently point at strangers.
    EXPECT_NE(old, reusingTheSlot);
    EXPECT_THROW(old->Name(), NullReference);
    EXPECT_THROW(Ref<Probe>()->Name(), NullReference);
}

TEST_F(LifeCycle, AFailingCallbackIsLoggedWithItsPathAndTheFrameGoesOn) {
    SceneObject::Create("Child", SceneObject::Create("Parent")).AddComponent<Probe>().onUpdate = [] {
        throw std::runtime_error("boom");
    };
    const Counter& counter = NewCounter();
    RunFrames();
    // The message starts with the path of the object, then names the component.
    EXPECT_THAT(errors.Take(), ElementsAre("Parent/Child:Probe: boom"));
    // The counter was made after the failing probe and still gets its update in that frame.
    EXPECT_EQ(counter.updates, 1);
}

TEST_F(LifeCycle, AHeldSceneWaitsAndThenReplacesAllButPersistentObjects) {
    const Ref<SceneObject> passing = SceneObject::Create("Passing");
    const Ref<SceneObject> lasting = SceneObject::Create("Lasting");
    lasting->MakePersistent();
    const auto load = Scenes::Load("Empty");
    load->allowActivation = false;
    RunFrames(3);
    // While activation is held back, loading stops at 0.9 and the old scene stays in place.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(passing);
    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone && lasting && !passing);
}

TEST_F(LifeCycle, AQuietFrameSkipsInactiveObjectsAndAllocatesNothing) {
    Counter& pooled = NewCounter();
    const Counter& awake = NewCounter();
    // The wait is far longer than the test, so a routine is pending all the time. The lambda
    // captures nothing, so its routine can outlive it.
    pooled.StartRoutine([]() -> Routine { co_await Wait::Seconds(100); }());
    RunFrames(2);
    pooled.Owner().SetActive(false);
    // The first two frames may still allocate, so counting starts after them.
    const uint64_t before = AllocationCount();
    RunFrames(10);
    EXPECT_EQ(AllocationCount(), before);
    // The pooled counter has the 2 updates from before it was deactivated, and the other has 2 +
    // 10 = 12.
    EXPECT_EQ(pooled.updates, 2);
    EXPECT_EQ(awake.updates, 12);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPose) {
    const auto parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    const auto child = Spawn(R"({"position": [1, 2, 1]})");
    child->SetParent(parent);
    // The child is (0, 0, -2) away from its parent. Halved by the scale of 2 and turned back by 90
    // degrees, that is (1, 0, 0).
    EXPECT_LT(Distance(child->LocalPosition(), Vector3(1, 0, 0)), 1e-5f);
    parent->SetPosition(kZero);
    EXPECT_LT(Distance(child->Position(), Vector3(0, 0, -2)), 1e-5f);
    EXPECT_EQ(child->WorldScale(), kOne);
    // A parent below its own child would close a loop, so this is refused.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(LifeCycle, AnEventCallsASnapshotAndForgetsDeadOwners) {
    Event<int> event;
    const Ref<Counter> first = NewCounter();
    Counter& second = NewCounter();
    // The first listener removes the second during the call. A call goes through the listeners as
    // they were when it began, so the second still gets the 1, but not the 10.
    event.Add(first.Get(), [&] { event.Remove(&second, &Counter::Bump); });
    event.Add(&second, &Counter::Bump);
    event(1);
    event(10);
    EXPECT_EQ(second.total, 1);

    event.Add(&second, &Counter::Bump);
    Destroy(first);
    RunFrames();
    event(100);
    event(100);
    // The first listener went with its owner, so both calls count: 1 + 100 + 100. Were it still
    // there, it would remove the second during the first call and the sum would be 101.
    EXPECT_EQ(second.total, 201);
}

Routine Pause(float seconds) {
    trace.push_back("inner");
    co_await Wait::Seconds(seconds);
}

// Waits in turn for another routine, for the end of a frame and for real time, and ends with an
// exception.
Routine Chain() {
    co_await Pause(0.5f);
    trace.push_back("scaled");
    co_await Wait::EndOfFrame();
    trace.push_back("end of frame");
    co_await Wait::RealSeconds(0.5f);
    throw std::runtime_error("done");
}

TEST_F(LifeCycle, RoutinesNestAndWaitOnTheirOwnClock) {
    Counter& owner = NewCounter();
    Time::SetScale(0.5f);
    const RoutineHandle handle = owner.StartRoutine(Chain());
    // Disabling the component alone does not stop its routines.
    owner.SetEnabled(false);
    // Half a second at half speed takes a full second, which is 60 frames, so after 59 the routine
    // is still waiting.
    RunFrames(59);
    EXPECT_THAT(Trace(), ElementsAre("inner"));
    RunFrames();
    EXPECT_THAT(Trace(), ElementsAre("scaled", "end of frame"));
    // Scaled time stands still now, so only the wait for real time can end, after 30 frames.
    Time::SetFrozen(true);
    RunFrames(30);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("done")));
    EXPECT_FALSE(handle.IsRunning());
}

Routine EndOwner(SceneObject* owner, bool destroy) {
    co_await Wait::NextFrame();
    destroy ? Destroy(owner) : owner->SetActive(false);
    // Switching the owner on again must not bring the routine back. The pointer is still good
    // after Destroy, which waits for the end of the frame.
    owner->SetActive(true);
    co_await Wait::NextFrame();
    trace.push_back("too late");
}

TEST_F(LifeCycle, ARoutineEndsWhenItDestroysOrDeactivatesItsOwner) {
    for (const bool destroy : {false, true}) {
        Counter& owner = NewCounter();
        owner.StartRoutine(EndOwner(&owner.Owner(), destroy));
        RunFrames(3);
        EXPECT_THAT(Trace(), IsEmpty());
    }
}

}  // namespace
}  // namespace kavrel
