/*
 * Drops bodies, triggers and joints into a small world built from JSON, lets simulated time pass,
 * and compares positions, velocities and contacts with values worked out by hand. The fixture lays
 * a wide slab whose top is at height 0 and offers two ready objects: a capsule that can run and a
 * trigger box to run through. Contacts are gathered as short texts by a component that sits on
 * these objects, and taking the texts empties the list, so a check covers what happened since the
 * one before. Queries are also made without running a frame, right after objects have moved.
 */
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Turns contact callbacks into texts such as "in Gate", so that one list shows both which contacts
// came and in which order.
struct Feeler : Component {
    void OnTriggerEnter(Collider& other) override { Note("in " + other.Name()); }
    void OnTriggerExit(Collider& other) override { Note("out " + other.Name()); }
    void OnCollisionEnter(const Collision& hit) override { Note("hit " + hit.other.Name()); }
    void OnCollisionExit(const Collision& hit) override { Note("left " + hit.other.Name()); }
    void Note(std::string what) {
        heard.push_back(std::move(what));
        // The hook runs inside the physics callback, after the text is stored, so a test can
        // change the world while contacts are still being handed out.
        if (then) then();
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::function<void()> then;
};

class Bodies : public WorldTest {
protected:
    Bodies() {
        types.Add<Feeler>();
        // The box is 2 high and centred at -1, so its top lies at height 0 and a runner placed at
        // height 0 stands on it.
        Spawn(
            R"({"name": "Roof", "position": [0, -1, 0], "components": {"BoxCollider": {"size": [100, 2, 100]}}})");
    }

    // The capsule is 1.3 high and centred 0.65 up, so the object's position is at its feet.
    // Without friction it keeps the speed it is given, and with its rotation frozen it stays
    // upright.
    Ref<RigidBody> Runner(Vector3 position, int layer = 9) {
        const auto object = Spawn(R"({"name": "Runner", "components": {"Feeler": {},
            "RigidBody": {"frozen": ["Rotation"], "canSleep": false},
            "CapsuleCollider": {"center": [0, 0.65, 0], "radius": 0.22, "height": 1.3, "friction": 0}}})");
        object->SetPosition(position);
        object->SetLayer(layer);
        return object->GetComponent<RigidBody>();
    }
    // The trigger covers x from -2 to 2, y from 0 to 2 and z from 4 to 6.
    Ref<Feeler> Gate() {
        return Spawn(R"({"name": "Gate", "layer": 14, "position": [0, 1, 5], "components": {"Feeler": {},
            "BoxCollider": {"size": [4, 2, 2], "isTrigger": true}}})")
            ->GetComponent<Feeler>();
    }
    static Feeler& FeelerOf(Ref<RigidBody> body) { return *body->Owner().GetComponent<Feeler>(); }
};

TEST_F(Bodies, ARunnerLandsSlidesThroughATriggerAndHearsEachContactOnce) {
    const auto gate = Gate();
    const auto runner = Runner({0, 0.3f, 0});
    runner->velocity = {0, 0, 3};
    RunSeconds(3);
    // At speed 3 for 3 seconds the runner gets to z = 9, past the gate that ends at 6, and it has
    // dropped the 0.3 to the slab.
    EXPECT_LT(Distance(runner->Position(), Vector3(0, 0, 9)), 0.08f);
    EXPECT_THAT(FeelerOf(runner).Take(), ElementsAre("hit Roof", "in Gate", "out Gate"));
    EXPECT_THAT(gate->Take(), ElementsAre("in Runner", "out Runner"));
    runner->AddForce({0, 5, 0}, ForceMode::Impulse);
    RunSeconds(0.2f);
    // The gate is well behind by now, so the jump may end the contact with the slab and nothing
    // else.
    EXPECT_THAT(FeelerOf(runner).Take(), ElementsAre("left Roof"));
}

TEST_F(Bodies, SwitchingOffRaisesNoExitAndSwitchingOnEntersAnew) {
    const auto gate = Gate();
    // The runner starts on the slab in the middle of the gate, so both contacts begin together and
    // their order is left open below.
    const auto runner = Runner({0, 0, 5});
    const auto capsule = runner->Owner().GetComponent<CapsuleCollider>();
    RunSeconds(0.2f);
    EXPECT_THAT(FeelerOf(runner).Take(), UnorderedElementsAre("hit Roof", "in Gate"));

    // A change of layer, radius or frozen axes must not make a contact that goes on look like a
    // new one.
    runner->Owner().SetLayer(10);
    capsule->SetRadius(0.4f);
    runner->SetFrozen(Freeze::Rotation | Freeze::X);
    RunSeconds(0.2f);
    EXPECT_THAT(FeelerOf(runner).Take(), IsEmpty());

    // No step runs between the two calls, and still the contacts count as new: they are entered
    // again without an exit.
    capsule->SetEnabled(false);
    capsule->SetEnabled(true);
    RunSeconds(0.2f);
    EXPECT_THAT(FeelerOf(runner).Take(), UnorderedElementsAre("hit Roof", "in Gate"));
    runner->Owner().SetActive(false);
    RunSeconds(0.2f);
    // The gate heard two enters and no exit, neither for the collider that was switched off nor
    // for the object that was deactivated.
    EXPECT_THAT(gate->Take(), ElementsAre("in Runner", "in Runner"));
}

TEST_F(Bodies, ContactsSkipOtherLayersAndWhatWasDeactivatedMeanwhile) {
    const auto gate = Gate();
    // This runner stands inside the gate as well, but on layer 12, so the gate must not hear of
    // it.
    Runner({-1, 0, 5}, 12);
    Runner({0, 0, 5});
    const auto second = Runner({1, 0, 5});
    // Runs within the first enter that the gate hears. The contact of the second runner is found
    // in the same step and has to be dropped, as its object is inactive by then.
    gate->then = [&] { second->Owner().SetActive(false); };
    RunSeconds(0.2f);
    EXPECT_THAT(gate->Take(), ElementsAre("in Runner"));
}

TEST_F(Bodies, QueriesSeeThisFramesMovesAndIgnoreTriggers) {
    Gate();
    const auto runner = Runner({0, 0, 10});
    const auto target =
        Spawn(R"({"layer": 20, "position": [0, 1, 30], "components": {"SphereCollider": {}}})");
    const Ray ray{{0, 1, 0}, kForward};
    // The runner's near side is at 10 - 0.22 = 9.78. The ray passes through the gate at z = 4 to 6
    // first, and skips it as a trigger.
    EXPECT_NEAR(Physics::Raycast(ray, 100)->distance, 9.78f, 0.02f);
    // No frame runs from here on, so the queries below have to take up the new position and scale
    // by themselves.
    runner->Owner().SetPosition({3, 0, 30});
    target->SetLocalScale(Vector3(4));
    // The sphere's radius of 0.5 grows to 2 at scale 4, so its near side is at 30 - 2 = 28.
    EXPECT_NEAR(Physics::Raycast(ray, 100)->point.z, 28, 0.02f);
    // The mask leaves out the sphere's layer 20, the runner stands 3 to the side, and the ray runs
    // level above the slab.
    EXPECT_FALSE(Physics::Raycast(ray, 100, LayerMask::Of({0, 9})));

    std::array<Ref<Collider>, 2> found;
    // The runner's axis is 3 away and its radius is 0.22, so its surface is 2.78 from the centre:
    // 2.7 falls short and 2.9 reaches it.
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 30}, 2.7f, found, LayerMask::Of({9})).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 30}, 2.9f, found, LayerMask::Of({9})).size(), 1u);
    // The slab, the runner and the sphere are all in reach, but the result is cut to the two
    // places of the buffer.
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 30}, 50, found).size(), 2u);
}

TEST_F(Bodies, AnExplosionFallsOffAndActsForOneStep) {
    const auto runner = Runner({3, 20, 0});
    runner->useGravity = false;
    runner->AddExplosionForce(1000, {0, 20, 0}, 6, 4);
    RunSeconds(0.5f);
    // The push points from 4 below the centre to the runner, along (3, 4, 0) / 5. At distance 3 of
    // 6 half of the force is left, and 500 on a mass of 1 for a step of 0.02 s gives speed 10,
    // hence (6, 8, 0). Were the force kept for more steps, the speed would be a multiple of that.
    EXPECT_LT(Distance(runner->velocity, Vector3(6, 8, 0)), 1e-3f);
}

TEST_F(Bodies, SlowMotionIsDrawnSmoothlyBetweenSteps) {
    const auto runner = Runner({0, 0, 0});
    runner->velocity = {0, 0, 6};
    RunSeconds(0.5f);
    Time::SetScale(0.1f);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = runner->Owner().Position().z;
        RunFrames();
        // One frame moves 6 * 0.1 / 60 = 0.01. Frames are now much shorter than physics steps, so
        // without blending between steps the object would stand still for some frames and then
        // jump.
        EXPECT_NEAR(runner->Owner().Position().z - before, 0.01f, 1e-4f);
    }
}

TEST_F(Bodies, AJointedLoadHangsUntilItsHookIsReleased) {
    // The load starts 2 to the side of the hook, and its anchor at -2 lies right at the hook. It
    // swings down, its drag brings it to rest, and it ends 2 below the hook, at height 4.
    const auto hook = Spawn(R"({"name": "Hook", "position": [0, 6, 0],
        "components": {"RigidBody": {"frozen": ["All"]}, "SphereCollider": {"radius": 0.1}},
        "children": [{"name": "Load", "position": [2, 0, 0],
            "components": {"RigidBody": {"drag": 2}, "BallJoint": {"connectedBody": "Hook", "anchor": [-2, 0, 0]}, "Feeler": {}},
            "children": [{"position": [0.3, 0, 0], "components": {"BoxCollider": {"size": 0.6}}},
                         {"position": [-0.3, 0, 0], "components": {"BoxCollider": {"size": 0.6}}}]}]})");
    const auto load = hook->Child(0).GetComponent<RigidBody>();
    RunSeconds(8);
    EXPECT_LT(Distance(load->Owner().Position(), Vector3(0, 4, 0)), 0.3f);
    hook->GetComponent<RigidBody>()->SetFrozen(Freeze::None);
    RunSeconds(5);
    // The two boxes make a bar of 1.2 by 0.6, whose centre rests at 0.3 when it lies and at 0.6
    // when it stands on end, so 0.7 allows for both.
    EXPECT_LT(load->Owner().Position().y, 0.7f);
    // The colliders belong to the load's children, yet the contact is told to the object that
    // carries the body.
    EXPECT_THAT(FeelerOf(load).Take(), testing::Contains("hit Roof"));
}

TEST_F(Bodies, AMeshHoldsABodyUntilItIsTakenAway) {
    const auto shelf = Spawn(
        R"({"position": [0, 2, 0], "scale": [4, 1, 4], "components": {"MeshCollider": {"mesh": "@meshes/cube"}}})");
    const auto ball =
        Spawn(R"({"position": [1, 4, 0], "components": {"RigidBody": {}, "SphereCollider": {}}})");
    RunSeconds(5);
    // The cube is 1 high around height 2, so its top is at 2.5 and the ball of radius 0.5 rests at
    // 3.
    EXPECT_NEAR(ball->Position().y, 3, 0.05f);
    Destroy(shelf);
    RunSeconds(2);
    // With the shelf gone the ball must fall on to the slab. One left asleep in the air would
    // still be at 3.
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace kavrel
