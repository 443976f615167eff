/*
 * Checks the kit's shared services: the boot, the start-up steps of objects, stimuli, stored data,
 * animated values, haptics, notifications, the rating prompt and the text and scene effects. Each
 * test begins with a booted kit and a recording of the calls made to Java. Order is proved with
 * the global trace, to which probes and listeners add a word as they run. What must outlast the
 * process is checked by starting again with Reboot and reading it back. Errors that a test
 * provokes on purpose are collected with errors.Take().
 */
#include <fstream>

#include "kit/animation/AnimatedValues.h"
#include "kit/core/Boot.h"
#include "kit/core/Multiton.h"
#include "kit/data/Data.h"
#include "kit/effects/LivingText.h"
#include "kit/effects/SceneEffects.h"
#include "kit/effects/UiEffects.h"
#include "kit/phone/AppRating.h"
#include "kit/phone/NotificationCenter.h"
#include "platform/java/InProcessJava.h"
#include "platform/java/Java.h"
#include "platform/phone/Device.h"
#include "platform/phone/LocalNotifications.h"
#include "platform/render/Camera.h"
#include "platform/storage/StoredFile.h"
#include "platform/ui/TextMesh.h"
#include "tests/support/Damage.h"
#include "tests/support/WorldTest.h"

namespace kavrel::Lanthorn {
namespace {

using Internal::Quillwork::BootManager;
using Internal::Telvor::HapticEngine;
using testing::ElementsAre;
using testing::HasSubstr;

// Shared by every test in the file, so the fixture clears it before each one.
std::string trace;

/// Notes each step under its object's name, and misbehaves as that name says.
struct Probe final : Multiton<Probe> {
    using Neuron::GetStimulusData;
    using Neuron::Listen;
    using Neuron::ListenWithRoutine;

    // The base step runs first and the note is written before any misbehaviour, so the trace shows
    // that a step began even when it then throws. The digit tells the steps apart: 1 for OnSetup,
    // 3 for OnReady.
    void OnSetup() override {
        Multiton::OnSetup();
        trace += Name() + "1 ";
        if (Name() == "maker") SceneObject::Create("made").AddComponent<Probe>();
        if (Name() == "killer") Destroy(SceneObject::Find("victim"));
        if (Name() == "shy") SetActive(false);
        if (Name() == "waker") Owner().Parent()->FindChild("sleeper")->SetActive(true);
        if (Name() == "faulty") throw std::runtime_error("fault");
    }
    void OnReady() override { trace += Name() + "3 "; }
};

class KitTest : public WorldTest {
protected:
    // Probe has to be registered before a test can name it as a component in JSON. Recording
    // starts after the boot, so calls made while booting do not turn up in a test's first list.
    KitTest() {
        trace.clear();
        types.Add<Probe>();
        BootManager::PerformBootSetups();
        Java::StandIns()->StartRecording();
    }
    // Tests that swap the data file call Restart alone and write the file before anything asks for
    // data.
    void Reboot() {
        Restart();
        BootManager::PerformBootSetups();
    }
    /// The vibrator's calls since the last time: "10/64" for a vibration, "x" for a cancel.
    static std::vector<std::string> Vibrations() {
        std::vector<std::string> calls;
        const Json recorded = Java::StandIns()->TakeCalls();
        for (const Json& call : recorded.AsArray()) {
            const Json::Array& args = call.At("args").AsArray();
            if (call.At("method") == "createOneShot") calls.push_back(args[0].Dump() + '/' + args[1].Dump());
            if (call.At("method") == "cancel") calls.push_back("x");
        }
        return calls;
    }
};

TEST_F(KitTest, TheBootMakesThePrimesAndStopsAtAFailure) {
    std::vector<std::string> names;
    for (const SceneObject* root : World::Roots()) names.push_back(root->Name());
    EXPECT_THAT(names,
                ElementsAre("PRIME_Lanthorn.UniversalUpdater", "PRIME_Lanthorn.Data",
                            "PRIME_Lanthorn.AppRating", "PRIME_Lanthorn.Internal.Dosage.DosageUAPanel"));
    // Steps run by their number, not by their place in the list: -5 first, then 0, which throws.
    // The one at 5 must never run, and the exception has to reach the caller.
    EXPECT_ANY_THROW(BootManager::PerformBootSetups({{[] { trace += "late"; }, 5},
                                                     {[] { throw std::runtime_error(""); }, 0},
                                                     {[] { trace += "early"; }, -5}}));
    EXPECT_EQ(trace, "early");
}

TEST_F(KitTest, StartUpStepsRunInBatches) {
    const auto root = Spawn(R"({"children": [
        {"name": "faulty", "components": {"Probe": {}}}, {"name": "maker", "components": {"Probe": {}}},
        {"name": "off", "active": false, "components": {"Probe": {}}}, {"name": "shy", "components": {"Probe": {}}}]})");
    root->FindChild("off")->SetActive(true);
    // All the first steps come before any of the second. The object that maker creates is set up
    // in the middle of maker's own step, but becomes ready only after those spawned together.
    // Neither the one that threw nor the one that switched itself off misses its second step.
    EXPECT_EQ(trace, "faulty1 maker1 made1 off1 shy1 faulty3 maker3 off3 shy3 made3 ");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("fault")));
    EXPECT_FALSE(root->FindChild("shy")->IsActiveSelf());

    EXPECT_FALSE(Probe::Get(""));
    // The two found are maker and made. The second was created outside the root, so it alone is
    // left after the root is destroyed.
    EXPECT_EQ(Probe::SearchAll("ma").size(), 2u);
    Destroy(root);
    RunFrames();
    EXPECT_EQ(Probe::Search()->Name(), "made");
}

TEST_F(KitTest, OneWokenByAnotherInTheBatchRunsEachStepOnce) {
    Spawn(R"({"children": [{"name": "waker", "components": {"Probe": {}}},
        {"name": "sleeper", "active": false, "components": {"Probe": {}}}]})");
    // The sleeper is switched on during the waker's first step, while the batch is still being
    // worked through. A second entry for it here would mean it had been taken up twice.
    EXPECT_EQ(trace, "waker1 sleeper1 waker3 sleeper3 ");
}

TEST_F(KitTest, OneThatIsDestroyedBeforeItsTurnRunsNoStep) {
    Spawn(R"({"children": [{"name": "killer", "components": {"Probe": {}}},
                                             {"name": "victim", "components": {"Probe": {}}}]})");
    EXPECT_EQ(trace, "killer1 killer3 ");
}

// The data is read before the first wait. The routine keeps a bare pointer, so the trigger must
// live until the routine has resumed.
Routine AwaitTrigger(WaitForTrigger* wait) {
    trace += std::any_cast<std::string>(Probe::GetStimulusData("0"));
    co_await wait->Triggered();
    trace += " resumed";
}

TEST_F(KitTest, StimuliReachListenersInOrder) {
    Probe& probe = SceneObject::Create("p").AddComponent<Probe>();
    WaitForTrigger wait(0.5f);
    trace.clear();
    probe.ListenWithRoutine(
        Stimulus::Break, [&] { return AwaitTrigger(&wait); }, -9);
    probe.Listen(Stimulus::Break, [] { trace += "a "; });
    probe.Listen(Stimulus::Break, [] { throw std::runtime_error("fault"); });
    probe.Listen(Stimulus::Break, [] { trace += "b "; });
    probe.Listen(
        Stimulus::Break, [] { trace += "first "; }, -1);
    // Switching the object off must not stop its listeners: the trace below is filled all the
    // same.
    probe.Owner().SetActive(false);

    EXPECT_FALSE(Neuron::IsLatestStimulus(Stimulus::Break));
    const std::any values[] = {std::string("data")};
    Neuron::SendStimulus(Stimulus::Break, values);
    EXPECT_TRUE(Neuron::IsLatestStimulus(Stimulus::Break));
    // The listener that throws sits between b and a in the order. One error is reported, and a
    // still gets its turn.
    EXPECT_EQ(errors.Take().size(), 1u);
    // Data can be read only while a stimulus is being delivered; outside of that it is an error to
    // ask.
    EXPECT_THROW(Probe::GetStimulusData(0), std::logic_error);
    // Nothing here saves explicitly, so it is the Break stimulus that has the data written.
    EXPECT_TRUE(std::filesystem::exists(UserFolderPath() / "_.data"));
    RunFrames(3);
    // Lower numbers go first, so -1 leads. Among equals the one added last is called first, hence
    // b before a. The routine's text follows the plain listeners in spite of its -9.
    EXPECT_EQ(trace, "first b a data");
    wait.Trigger();
    RunFrames();
    EXPECT_EQ(trace, "first b a data resumed");
}

TEST_F(KitTest, DataOutlastsTheProcess) {
    // One key takes six values, because each type has entries of its own and none overwrites
    // another.
    Data::Set("key", true);
    Data::Set("key", 5);
    Data::Set("key", int64_t{1} << 40);
    Data::Set("key", 0.1);
    Data::Set("key", unlimited(1.5f, 7));
    Data::Set<std::string>("key", "文本");
    Reboot();
    EXPECT_EQ(Data::Get("key", false), true);
    EXPECT_EQ(Data::Get("key", 0), 5);
    EXPECT_EQ(Data::Get("key", int64_t{0}), int64_t{1} << 40);
    // No float was ever stored under the key, so the default comes back, although a double of the
    // same name exists.
    EXPECT_EQ(Data::Get("key", 0.5f), 0.5f);
    EXPECT_EQ(Data::Get("key", 0.0), 0.1);
    EXPECT_EQ(Data::Get("key", unlimited()), unlimited(1.5f, 7));
    EXPECT_EQ(Data::Get<std::string>("key", ""), "文本");

    // The setting must be in place before the restart that is meant to obey it.
    WriteAsset("resources/TelvorBasicsSettings.json",
               R"({"type": "TelvorBasicsSettings", "resetDataAtStartup": true})");
    Reboot();
    EXPECT_EQ(Data::Get("key", 0), 0);
}

TEST_F(KitTest, ADamagedDataFileIsReportedAndGivesAnEmptyStore) {
    Data::Set("key", 5);
    Data::Save();
    const std::filesystem::path path = UserFolderPath() / "_.data";
    const std::string good = *StoredFile::Read(path);
    for (const std::string& damaged : DamagedCopies(good, good.size() / 40)) {
        // The file is replaced while no data is loaded; the Get that follows is what reads it.
        Restart();
        std::ofstream(path, std::ios::binary) << damaged;
        const int value = Data::Get("key", 0);
        const size_t reports = errors.Take().size();
        // Some damage cannot be noticed, so silence is accepted, but not for a copy that has
        // become shorter than the good file. Otherwise there must be exactly one report, and the
        // value must be the default, 0, instead of the stored 5.
        EXPECT_TRUE(reports == 0 ? damaged.size() >= good.size() : reports == 1 && value == 0);
    }
}

/// What StandardWriter.cs puts in every kit data file that it writes.
void ExpectTheStandardValues() {
    // Each default differs from the value expected, so an entry that is missing cannot pass.
    // Several names, such as "most", occur once for each type and must not be mixed up.
    EXPECT_TRUE(Data::Get("on", false));
    EXPECT_FALSE(Data::Get("off", true));
    EXPECT_EQ(Data::Get("zero", 1), 0);
    EXPECT_EQ(Data::Get("least", 0), INT32_MIN);
    EXPECT_EQ(Data::Get("most", 0), INT32_MAX);
    EXPECT_EQ(Data::Get("least", int64_t{0}), INT64_MIN);
    EXPECT_EQ(Data::Get("most", int64_t{0}), INT64_MAX);
    EXPECT_EQ(Data::Get("far", int64_t{0}), int64_t{1} << 40);
    EXPECT_EQ(Data::Get("tenth", 0.0f), 0.1f);
    EXPECT_EQ(Data::Get("most", 0.0f), FLT_MAX);
    EXPECT_EQ(Data::Get("tiniest", 0.0f), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Data::Get("below", 0.0f), -INFINITY);
    // NaN is unequal even to itself and -0 equals 0, so neither this value nor the next can be
    // checked by comparing.
    EXPECT_TRUE(std::isnan(Data::Get("nothing", 0.0f)));
    EXPECT_TRUE(std::signbit(Data::Get("negative zero", 1.0f)));
    EXPECT_EQ(Data::Get("tenth", 0.0), 0.1);
    EXPECT_EQ(Data::Get("most", 0.0), DBL_MAX);
    EXPECT_EQ(Data::Get("tiniest", 0.0), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(Data::Get("above", 0.0), INFINITY);
    EXPECT_EQ(Data::Get("coins", unlimited()), unlimited(1.5f, 7));
    EXPECT_EQ(Data::Get("most", unlimited()), unlimited(9.99f, INT32_MAX));
    EXPECT_EQ(Data::Get<std::string>("文本", ""), "僵尸 🧟 Zombie");
    EXPECT_EQ(Data::Get<std::string>("", "?"), "");
    EXPECT_EQ(Data::Get<std::string>("long", ""), std::string(300, 'x'));
}

// kit_data.bin was written by .NET's own serialiser, from tests/fixtures/stored/StandardWriter.cs (see
// there); it spells every library in full, the game's own files by its bare name.
TEST_F(KitTest, DataWrittenByTheStandardWriterReadsExactly) {
    const std::filesystem::path path = UserFolderPath() / "_.data";
    const std::string standard = *StoredFile::Read(FixtureFolder() / "stored/kit_data.bin");
    Restart();
    std::ofstream(path, std::ios::binary) << standard;
    ExpectTheStandardValues();

    // What the game writes back, it reads again.
    Data::Save();
    Reboot();
    EXPECT_EQ(Data::Get("least", int64_t{0}), INT64_MIN);
    EXPECT_EQ(Data::Get<std::string>("文本", ""), "僵尸 🧟 Zombie");

    // A record of another class, or of another library, or a system class of a library that is not the
    // system's, empties the store with a report that names the file.
    for (const auto& [from, to] : {std::pair("Lanthorn.unlimited", "Lanthorn.Unlimited"),
                                   {"Kavrel, Version", "Kavrem, Version"},
                                   {"Lanthorn.Data+Wrapper", "Lanthorn.Data+Wrappen"},
                                   {"[System.Int64, mscorlib", "[System.Int64, mscorlic"}}) {
        // Each replacement is as long as the original, so the rest of the file keeps its place and
        // only the name is wrong.
        std::string foreign = standard;
        // The position is not moved past the replacement. The search still goes on, because none
        // of the new names contains the old one.
        for (size_t at = 0; (at = foreign.find(from, at)) != std::string::npos;)
            foreign.replace(at, strlen(to), to);
        Restart();
        std::ofstream(path, std::ios::binary) << foreign;
        // The intact file holds 0 under this name; getting the default, 1, means that the store is
        // empty.
        EXPECT_EQ(Data::Get("zero", 1), 1) << to;
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("_.data cannot be used"))) << to;
    }
}

// kit_data_null.bin was written so too: it holds a null text, "nothing", among the same values.
TEST_F(KitTest, ANullTextFromTheStandardWriterCostsOnlyItsEntry) {
    const std::filesystem::path path = UserFolderPath() / "_.data";
    Restart();
    std::ofstream(path, std::ios::binary) << *StoredFile::Read(FixtureFolder() / "stored/kit_data_null.bin");
    std::vector<std::string> warnings;
    // The listener must be in place before the first Get, which loads the file and gives the
    // warning.
    const Log::Listener hear([&](Severity severity, std::string_view text) {
        if (severity == Severity::Warning) warnings.emplace_back(text);
    });
    ExpectTheStandardValues();
    EXPECT_EQ(Data::Get("session_index", 0), 41);
    // This entry and the other values must be kept. Only the null one falls back to its default,
    // with a single warning that names both the file and the entry.
    EXPECT_EQ(Data::Get<std::string>("after", ""), "kept");
    EXPECT_EQ(Data::Get<std::string>("nothing", "absent"), "absent");
    EXPECT_THAT(warnings, ElementsAre(testing::AllOf(HasSubstr(path.string()), HasSubstr("\"nothing\""))));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST_F(KitTest, AnAnimatedValueReportsEachStepAndLandsOnItsTarget) {
    std::vector<int> seen;
    AnimatedInt value(10, CurveShape::Linear, 4, {[&](int now) { seen.push_back(now); }});
    value.SetTarget(10);
    value.SetTarget(0);
    // At a speed of 4, a frame of 0.0625 seconds covers a quarter of the way. The first report is
    // still 10, then come 7.5, 5, 2.5 and 0, with the halves rounded up to 8 and 3.
    for (int frame = 0; frame < 5; ++frame) world->RunFrame(0.0625f);
    EXPECT_THAT(seen, ElementsAre(10, 8, 5, 3, 0));
    // A value that has arrived leaves the updater, so it costs nothing while it rests.
    EXPECT_FALSE(UniversalUpdater::update->HasSubscribers());

    AnimatedBool flag(4.0f);
    AnimatedColor color(Color(1, 0, 0));
    AnimatedQuaternion turn;
    flag.SetTarget(true);
    color.SetTarget({0, 0, 1});
    // The negated quaternion is the same rotation with the opposite sign. The turn must still take
    // the short way, which puts it at 45 degrees when halfway.
    turn.SetTarget(-Euler(0, 90, 0));
    for (int frame = 0; frame < 4; ++frame) world->RunFrame(0.0625f);
    // The flag itself is true at once and only its faded value lags: the first of the four frames
    // does not advance it, so it stands at three quarters.
    EXPECT_TRUE(flag);
    EXPECT_EQ(flag.faded(), 0.75f);
    // Halfway from red to blue is a full magenta. Mixing the channels directly would give a darker
    // (0.5, 0, 0.5).
    EXPECT_LT(Distance(Vector4(color.value()), Vector4(1, 0, 1, 1)), 1e-4f);
    EXPECT_NEAR(EulerAngles(turn).y, 45, 0.01f);
}

TEST_F(KitTest, AnAnimatedValueDestroyedInMidRoundIsNotCalled) {
    auto doomed = std::make_unique<AnimatedFloat>(0);
    AnimatedFloat killer(0);
    // The killer gets its target first and so is called first in each round. Its callback destroys
    // the other value while the updater is still going through its subscribers. Later calls reset
    // an empty pointer, which does nothing.
    killer.SetTarget(1);
    doomed->SetTarget(1);
    killer.onValueChanged.Add([&] { doomed.reset(); });
    doomed->onValueChanged.Add([] { trace += "called"; });
    RunSeconds(1);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(UniversalUpdater::update->HasSubscribers());
}

TEST_F(KitTest, HapticsAreMixedAndCanBeSilenced) {
    ContinuousHaptic engine(1);
    ContinuousHaptic rumble(0);
    engine.Play();
    rumble.Play();
    for (const float intensity : {0.2f, 7.0f, 0.5f}) rumble.SetIntensity(intensity);
    RunFrames(2);
    // Three changes of intensity lead to one new vibration, with the last value, 0.5; the 7 in
    // between is never felt. The old vibration is cancelled before the mix of both starts.
    EXPECT_THAT(Vibrations(), ElementsAre("30000/128", "x", "30000/160"));

    HapticEngine::SetSilent(true);
    Haptic{1}.Play();
    HapticEngine::SetSilent(false);
    engine.Stop();
    rumble.SetIntensity(0);
    // Going silent cancels the vibration, and leaving silence brings the same mix back. The haptic
    // played in between adds no call, and the last "x" comes once nothing is left to play.
    EXPECT_THAT(Vibrations(), ElementsAre("x", "30000/160", "x"));

    // The choice is stored: it has to hold after a new start.
    HapticEngine::SetSilent(true);
    Reboot();
    EXPECT_TRUE(HapticEngine::IsSilent());
}

TEST_F(KitTest, NotificationsAreScheduledAndCancelledById) {
    const std::string id = NotificationCenter::Schedule("a", "b", "icon", TimeSpan::FromHours(2), true);
    // An id that is not a number is reported and must leave the scheduled notification alone, as
    // the next lines check.
    NotificationCenter::Cancel("dummy_notif");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("it is not an int")));
    // Two hours ahead gives noon, so the test's clock stands at 10:00. The final true of the call
    // makes it repeat daily.
    EXPECT_EQ(LocalNotifications::Scheduled().at(0).fireTime, DateTime(2030, 1, 15, 12));
    EXPECT_EQ(LocalNotifications::Scheduled().at(0).repeatInterval, TimeSpan::FromDays(1));
    NotificationCenter::Cancel(id);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(KitTest, TheRatingPromptComesAtItsThresholdsAndAlwaysAnswers) {
    const auto answers = [&](int occasions) {
        std::string text;
        for (int i = 0; i < occasions; ++i) {
            AppRating::GetInstance()->TryRateNative(
                [&](NativeRatingResponse answer) { text += ".FS"[int(answer)]; });
            RunFrames();
        }
        return text;
    };
    // The prompt comes on the fourth occasion and again seven later, on the eleventh.
    EXPECT_EQ(answers(13), "...S......S..");
    world->SetPaused(true);
    Calendar::Advance(TimeSpan::FromMinutes(15));
    world->SetPaused(false);
    EXPECT_EQ(answers(4), "...S");

    Reboot();
    Device::Facts().isOnline = false;
    // Without a connection the prompt that falls due on the seventh occasion fails. The caller is
    // told so, and one error is logged.
    EXPECT_EQ(answers(7), "......F");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("[RATING] Could not prepare")));
    AppRating::GetInstance()->RateOnStorePage();
    EXPECT_EQ(Device::LastOpenedLink(), "https://store.example.com/store/apps/details?id=com.kavrel.game");
    // After a visit to the store page no more prompts come; eight occasions are more than the
    // longest gap seen above.
    EXPECT_EQ(answers(8), "........");
}

TEST_F(KitTest, MeshEffectsRewriteTheLetters) {
    const auto label = Spawn(R"({"components": {"Text": {"text": "ABCDE FGHIJ"},
        "LivingText": {"properties": [{"name": "Alpha", "curveModifier": "Linear"}]},
        "SmoothOutline": {"enabled": false, "resolution": 4, "effectDistance": [2, 1]}}})");
    const auto vertices = [&] { return label->GetComponent<Graphic>()->GetMesh().vertices; };
    for (const auto& [rate, first, last] :
         {std::tuple(0.5f, 242, 13), {1.5f, 13, 242}, {3, 0, 0}, {1, 255, 255}}) {
        label->GetComponent<LivingText>()->SetRate(rate);
        EXPECT_EQ(vertices().front().color.a, first) << rate;
        EXPECT_EQ(vertices().back().color.a, last) << rate;
    }
    label->GetComponent<SmoothOutline>()->SetEnabled(true);
    // Ten letters have 40 vertices. The outline adds four copies, a quarter turn apart, in front
    // of the letters themselves. Vertex 80 begins the third copy, half a turn round, so it lies 2
    // units to the left of vertex 160, where the letters begin.
    ASSERT_EQ(vertices().size(), 5u * 40);
    EXPECT_LT(Distance(vertices()[80].position - vertices()[160].position, Vector3(-2, 0, 0)), 1e-4f);
}

TEST_F(KitTest, AJuicyButtonIsFeltAndPulsesRoundItsScale) {
    const auto button = Spawn(R"({"components": {"JuicyButton": {}}})")->GetComponent<JuicyButton>();
    button->Click();
    EXPECT_THAT(Vibrations(), ElementsAre("10/64"));
    button->SetPulsing(true);
    RunSeconds(0.5f);
    EXPECT_NEAR(button->Owner().LocalScale().x, 1.05f, 1e-3f);
    // The scale is changed from outside in mid-pulse, and the pulse has to take it over as its new
    // middle. It swings by 5 percent: up to 1.05 after half a second, and down to 2 × 0.95 = 1.9
    // one second later.
    button->Owner().SetLocalScale(Vector3(2));
    RunSeconds(1);
    EXPECT_NEAR(button->Owner().LocalScale().x, 1.9f, 1e-3f);
}

TEST_F(KitTest, SceneEffectsFitFaceAndRecycle) {
    const auto sign = Spawn(R"({"position": [0, 0, 5],
        "components": {"TextMesh": {"text": "WIDE"}, "Text3D": {"_minFontSize": 0.1}, "AlwaysFaceCamera": {}}})");
    const auto mesh = sign->GetComponent<TextMesh>();
    float advances = 0;
    for (const char letter : mesh->GetText()) advances += TextLayout::Advance(letter);
    // The character size has been chosen so that the whole word is one unit wide.
    EXPECT_NEAR(advances * mesh->characterSize * mesh->fontSize / 10, 1, 1e-4f);

    const auto camera = Spawn(R"({"rotation": [0, 10, 0], "components": {"Camera": {}}})");
    float drawnAt = 0;
    // The sign is turned to the camera only for drawing. The angle therefore has to be caught
    // inside this event, because the object has its own rotation back when the frame is over.
    mesh->Watch().OnWillRender.Add([&] { drawnAt = EulerAngles(sign->Rotation()).y; });
    RunFrames();
    EXPECT_NEAR(drawnAt, 10, 0.01f);
    EXPECT_EQ(sign->Rotation(), kNoRotation);
    // The camera now looks away from the sign, and the rotation given to the sign must still be
    // there after the frame.
    camera->SetRotation(Euler(0, 180, 0));
    sign->SetRotation(Euler(0, 30, 0));
    RunFrames();
    EXPECT_EQ(sign->Rotation(), Euler(0, 30, 0));

    for (int i = 0; i < 2; ++i) Marker::Spot(kZero, 1, kWhite);
    Marker::Clear();
    Marker::Spot(kUp, 1, kBlack);
    EXPECT_EQ(Marker::GetActiveCount(), 1);
    // Three marks were made but only two objects exist: Clear keeps the old ones switched off, and
    // the next mark uses one of them again.
    EXPECT_EQ(World::FindAll<Marker>().size(), 2u);
}

}  // namespace
}  // namespace kavrel::Lanthorn
