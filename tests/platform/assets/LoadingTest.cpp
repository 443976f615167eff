/*
 * Writes small JSON assets and checks how loading turns them into objects, components and shared
 * assets. The two described types map JSON keys to their members, and the fixture registers them
 * and writes a plain asset, one based on it and a template that uses the latter. The first test
 * spawns that template twice with different parameters, the second loads it once and copies the
 * result. The last test feeds in faulty files and compares the message of each error.
 */
#include "platform/scene/DataEvent.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { CALM, ANGRY };

struct Paint : Asset {
    static void Describe(Type<Paint>& type) {
        type.Field("gloss", &Paint::gloss).Field("mood", &Paint::mood);
    }
    float gloss = 0;
    Mood mood = Mood::CALM;
};

struct Lamp : Component {
    static void Describe(Type<Lamp>& type) {
        type.Field("power", &Lamp::power)
            .Field("paint", &Lamp::paint)
            .Field("aims", &Lamp::aims)
            .Field("onLit", &Lamp::onLit)
            .Method("Aim", &Lamp::Aim);
    }
    // Replaces the whole list, so after a call the target sits at index 0 whatever was there
    // before.
    void Aim(Ref<SceneObject> target) { aims = {target}; }
    // Records where the object stood at the moment of waking. An empty wokeAt therefore means Wake
    // has not run, which is how a loaded original is told from a live copy.
    void Wake() override { wokeAt = Owner().Position(); }

    int power = 1;
    Ref<Paint> paint;
    std::vector<Ref<SceneObject>> aims;
    DataEvent<> onLit;
    std::optional<Vector3> wokeAt;
};

class Loading : public WorldTest {
protected:
    Loading() {
        types.Add<Paint, Lamp>();
        WriteAsset("Plain.json", R"({"type": "Paint", "gloss": 0.5})");
        WriteAsset("Red.json", R"({"base": "Plain", "mood": "ANGRY"})");
        // The default height of 2 gives a power of 20, and a height of 5 gives 50. The repeated
        // child becomes Foot0 at x = -0.5 and Foot1 at x = 0.5, since $i counts from 0.
        WriteAsset("Post.json", R"({
            "parameters": {"height": 2, "power": "=$height * 10"},
            "components": {"Lamp": {"power": "$power", "paint": "@Red", "aims": ["Bulb"],
                                    "onLit": {"call": ".:Lamp.Aim", "with": "Foot1"}}},
            "children": [{"name": "Bulb", "position": [0, "$height", 0]},
                         {"name": "Foot$i", "repeat": 2, "position": ["=$i - 0.5", 0, 0]}]})");
    }
};

TEST_F(Loading, TemplatesNestWithParametersAndOverrides) {
    // Short keeps the default height, while Tall changes it and replaces the template's list of
    // aims. "Bulb" exists under both posts: Tall must find its own at y = 5, and the path
    // "Short/Bulb" must reach its neighbour's at y = 2.
    const auto street = Spawn(R"({"children": [
        {"template": "Post", "name": "Short"},
        {"template": "Post", "name": "Tall", "with": {"height": 5},
         "components": {"Lamp": {"aims": ["Bulb", "Short/Bulb"]}}, "overrides": {"Foot0": {"active": false}}}]})");
    const auto tall = street->FindChild("Tall")->GetComponent<Lamp>();
    EXPECT_EQ(tall->power, 50);
    EXPECT_EQ(tall->aims.at(0)->Position().y, 5);
    EXPECT_EQ(tall->aims.at(1)->Position().y, 2);
    EXPECT_FALSE(street->FindChild("Tall/Foot0")->IsActive());
    EXPECT_EQ(street->FindChild("Tall/Foot1")->Position().x, 0.5f);
    // Compares references, so "@Red" in the template and "Red.json" here must lead to one shared
    // asset. Its gloss is inherited from Plain and its mood is its own.
    EXPECT_EQ(tall->paint, Assets::Load<Paint>("Red.json"));
    EXPECT_EQ(tall->paint->gloss, 0.5f);
    EXPECT_EQ(tall->paint->mood, Mood::ANGRY);
}

TEST_F(Loading, ACopyRemapsInnerReferencesKeepsOuterOnesAndWakesInPlace) {
    const auto original = Assets::Load<Lamp>("Post");
    const Ref<SceneObject> outside = SceneObject::Create("Moon");
    // The original now aims at one object inside its own tree and one outside it, the two cases
    // the copy must treat differently.
    original->aims.push_back(outside);

    // The position has to be set before Wake runs, or wokeAt would hold another place than x = 7.
    const Ref<Lamp> copy = Instantiate(original, {.parent = outside, .position = Vector3(7, 0, 0)});
    EXPECT_FALSE(original->wokeAt);
    EXPECT_EQ(copy->wokeAt, Vector3(7, 0, 0));
    EXPECT_EQ(copy->aims, (std::vector{copy->Owner().FindChild("Bulb"), outside}));
    // The leading "." in the template's call stands for the object that holds the event. The
    // copy's event must therefore aim the copy at its own Foot1 and leave the original with its
    // two targets.
    copy->onLit();
    EXPECT_EQ(copy->aims.at(0), copy->Owner().FindChild("Foot1"));
    EXPECT_EQ(original->aims.size(), 2u);
}

TEST_F(Loading, BadDataNamesTheFileAndThePlace) {
    // Pairs a file's text with a part of the expected message. The order matters for the template
    // that contains itself: it is entry 12 counting from 0, so it is written as Bad12.json and
    // refers to its own name. A case inserted above it would break that link.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "A", )", "line 1"},
        {R"({"postion": 0})", "postion"},
        {R"({"children": [{"name": "A", "components": {"Lump": {}}}]})", "A: there is no type \"Lump\""},
        {R"({"components": {"Lamp": {"powr": 1}}})", "no field \"powr\""},
        {R"({"components": {"Lamp": {"power": 1.5}}})", "Lamp: power: expected a whole number"},
        {R"({"components": {"Lamp": {"aims": [".", "Nobody"]}}})", "aims: 1: there is no object \"Nobody\""},
        {R"({"components": {"Lamp": {"aims": ["X"]}}, "children": [{"name": "X", "repeat": 2}]})",
         "could be"},
        {R"({"components": {"Lamp": {"paint": "@../Red"}}})", "no asset"},
        {R"({"components": {"Lamp": {"paint": "@Post"}}})", "has no Paint"},
        {R"({"components": {"Lamp": {"onLit": ".:Lamp.Fly"}}})", "no method"},
        {R"({"template": "Post", "with": {"width": 1}})", "no parameter \"width\""},
        {R"({"template": "Post", "overrides": {"Hat": {}}})", "Hat"},
        {R"({"template": "Bad12"})", "contains itself"},
        {R"({"base": "Red", "mood": "SAD"})", "none of CALM, ANGRY"},
        {R"({"components": {"Lamp": {"power": "=2 * (1"}}})",
         "components: Lamp: power: \"=2 * (1\": expected \")\" at character 8"},
        {R"({"children": [{"name": "A", "position": [0, "=1 +", 0]}]})",
         "A: position: 1: \"=1 +\": expected a number"},
        {R"({"parameters": {"h": "=$w"}, "children": [{"name": "A", "position": [0, "$h", 0]}]})",
         "parameters: h: \"=$w\": there is no parameter \"w\" at character 2"},
        {R"~({"template": "Post", "with": {"height": "=min()"}})~",
         "with: height: \"=min()\": expected a number"},
    };
    int number = 0;
    for (const auto& [text, complaint] : cases) {
        const std::string file = "Bad" + std::to_string(number++) + ".json";
        WriteAsset(file, text);
        // The message must hold both the file name and the complaint, so an error that does not
        // say which file is at fault fails too.
        EXPECT_THAT([&] { Assets::Load<Object>(file); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(file), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace kavrel
