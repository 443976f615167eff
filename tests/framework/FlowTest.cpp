/*
 * Takes the game from the lobby through a level to victory or defeat and back, and checks what
 * listeners, screens, levels, themes, map, analytics and texts make of it. A test attaches its
 * listeners first, then changes the state or taps, and then lets seconds or frames pass, because
 * several reactions come only after a delay. Tests about levels put their own list in place before
 * they ask for one.
 */
#include "framework/analytics/AnalyticManager.h"
#include "framework/levels/LevelMap.h"
#include "framework/screens/ResultScreens.h"
#include "framework/screens/TitleScreen.h"
#include "framework/text/I18n.h"
#include "framework/themes/Theme.h"
#include "platform/assets/Scenes.h"
#include "platform/render/Rendering.h"
#include "platform/storage/UserFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiView.h"
#include "tests/framework/FrameworkTest.h"

namespace kavrel {
namespace {

using enum NEGameState;
using testing::ElementsAre;
using FlowTest = FrameworkTest;

// A theme whose fields are found by name, which is how the handlers ask for them. One number fills
// both: Palette(0.5f) has Tint (0.5, 0, 0) and Haze 0.5, so a single value tells which theme was
// applied.
struct Palette final : Theme {
    static void Describe(Type<Palette>& type) {
        type.Field("Tint", &Palette::Tint).Field("Haze", &Palette::Haze);
    }
    explicit Palette(float haze = 0) : Tint(haze, 0, 0), Haze(haze) {}
    Color Tint;
    float Haze;
};

TEST_F(FlowTest, AChangeCallsItsListenersInOrderAndIsStoredLast) {
    NGameManager& game = The<NGameManager>();
    std::vector<std::string> heard;
    const auto note = [&](std::string what) {
        // Reads the state when the event arrives, not when the listener is registered. All three
        // lines still say LOBBY, which shows that the new state is stored after the last listener.
        return [&, what] { heard.push_back(what + std::string(EnumName(game.State()))); };
    };
    game.RegisterOnEnterState(VICTORY, note("enter "));
    game.RegisterOnExitState(LOBBY, note("exit "));
    game.OnStateChanged.Add(note("changed "));
    UiEvents::OnSent().Add([&](std::string_view name) { heard.emplace_back(name); });

    // With the time scale at 0, ShowVictory must still come between 1.9 and 2.1 seconds, so its
    // delay does not follow the scale. The repeated SetState adds nothing to the list.
    Time::SetScale(0);
    game.SetState(VICTORY);
    game.SetState(VICTORY);
    RunSeconds(1.9f);
    EXPECT_THAT(heard, ElementsAre("changed LOBBY", "exit LOBBY", "enter LOBBY"));
    RunSeconds(0.2f);
    EXPECT_EQ(heard.back(), "ShowVictory");
}

TEST_F(FlowTest, ATapRunsTheChecksInTurnAndThenLaunches) {
    TitleScreen& title = The<TitleScreen>();
    std::string checks;
    // True holds the launch and false lets it go on: the tap stops after a, and NextStep resumes
    // at b instead of starting over.
    title.RegisterOnAboutToStartCallback([&] { return checks += 'a', true; });
    title.RegisterOnAboutToStartCallback([&] { return checks += 'b', false; });
    TitleScreen::OnClickLaunchGameEvent.Add(&title, [](Delegate<> launch) { launch(); });

    Tap(kFreeSpace);
    EXPECT_EQ(checks, "") << "too early";
    RunSeconds(0.5f);
    Tap(kFreeSpace);
    EXPECT_EQ(checks, "a");
    EXPECT_EQ(GameState(), LOBBY);
    title.NextStep();
    EXPECT_EQ(checks, "ab");
    EXPECT_EQ(GameState(), INGAME);
}

// A popup that holds the launch, as the wheel does, may still call its step after a tap has run the checks
// again, or after the level has begun.
TEST_F(FlowTest, ALevelStartsOnceAndOnlyByTheLatestAskingForIt) {
    TitleScreen& title = The<TitleScreen>();
    bool offered = false;
    // Holds the first asking only, since the exchange returns the old false once and true from
    // then on.
    title.RegisterOnAboutToStartCallback([&] { return !std::exchange(offered, true); });
    std::vector<Delegate<>> held;
    TitleScreen::OnClickLaunchGameEvent.Add(&title, [&](Delegate<> launch) { held.push_back(launch); });
    int launches = 0;
    UiEvents::OnSent().Add([&](std::string_view name) { launches += name == "LaunchGame"; });
    int starts = 0;
    TitleScreen::OnHideEvent.Add(&title, [&] { ++starts; });

    // The first asking passes the offer by and leaves its step in held[0]. The second is stopped
    // by the offer, which makes that older step void. NextStep then hands out held[1], the step
    // that may start the level.
    title.OnInput(false);
    title.OnInput(true);
    ASSERT_EQ(held.size(), 1u) << "the offer holds the second asking";
    held[0]();
    EXPECT_EQ(GameState(), LOBBY) << "under the open offer";

    title.NextStep();
    ASSERT_EQ(held.size(), 2u);
    held[1]();
    EXPECT_EQ(GameState(), INGAME);
    // From here on the level has begun, and four more ways of starting it must leave the counts at
    // one.
    held[1]();
    title.ChangeState();
    title.LaunchGame();
    title.OnInput(true);
    EXPECT_EQ(held.size(), 2u) << "nothing is asked for in the level";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(launches, 1);
}

TEST_F(FlowTest, AVictoryCountsItsMoneyAndLeadsOnceToTheNextLevel) {
    const auto levels = UseLevels(3);
    int continued = 0;
    WinScreen::OnNextLevel.Add(&The<WinScreen>(), [&] { ++continued; });
    EXPECT_FALSE(The<Text>("Number").Owner().IsActive());
    The<TitleScreen>().ChangeState();
    The<LevelManager>().AddZombieMoney(1234);
    SetState(VICTORY);
    // The button cannot be tapped yet at 2.3 seconds. A second later the reward has counted up to
    // 3 * 1234 = 3702.
    RunSeconds(2.3f);
    EXPECT_FALSE(CanTap("Continue"));
    RunSeconds(1);
    EXPECT_EQ(The<Text>("Reward").GetText(), "x 3702");

    // Two requests before the fade is done must count as one, or the player would skip a level.
    Tap("Continue");
    The<WinScreen>().OnNextLevelClicked(false);
    EXPECT_EQ(GameState(), VICTORY) << "not before the fade covers the screen";
    RunSeconds(1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(The<LevelManager>().CurrentLevel, levels[1]);
    EXPECT_EQ(The<Text>("Number").GetText(), "LEVEL 2");
    EXPECT_TRUE(CanTap("OpenShop"));
}

TEST_F(FlowTest, ADefeatHearsOneTapUntilItIsEnded) {
    GameOverScreen& screen = The<GameOverScreen>();
    int skips = 0;
    screen.OnGameOverSkip.Add([&] { ++skips; });
    SetState(GAMEOVER);
    RunSeconds(1.5f);
    Tap(kFreeSpace);
    Tap(kFreeSpace);
    EXPECT_EQ(skips, 1);
    screen.EndGameOver();
    EXPECT_EQ(GameState(), LOBBY);
}

TEST_F(FlowTest, LevelsLoopFromTheirIndexHoweverFarThePlayerGets) {
    const auto levels = UseLevels(10);
    const auto at = [&](int loop, int index) {
        SingletonHelper::Get<LevelSettings>()->LoopLevelIndex = loop;
        return The<LevelManager>().GetLevelForIndex(index);
    };
    // A row is the loop start, the asked index and the expected position among ten levels. An
    // index below 10 is used as it is. From 10 on, the levels after the loop start repeat: start 3
    // leaves 7 of them, so 16 gives 3 + (16 - 10) % 7 = 9, and 17 gives 3 again.
    for (const auto [loop, index, position] :
         {std::array{3, 9, 9}, {3, 10, 3}, {3, 16, 9}, {3, 17, 3}, {0, 25, 5}, {9, 5000, 9}}) {
        EXPECT_EQ(at(loop, index), levels[position]) << loop << ' ' << index;
    }
    // A loop that starts at 10 has no level to repeat, so the first level is given and an error is
    // logged.
    EXPECT_EQ(at(10, 10), levels[0]);
    EXPECT_THAT(errors.Take(), ElementsAre("Infinite loop in LevelManager.GetLevelToLoad() fix data"));
}

TEST_F(FlowTest, ThemesAndMirroringCycleAndReachTheHandlers) {
    const auto levels = UseLevels(10);
    LevelSettings& settings = *SingletonHelper::Get<LevelSettings>();
    settings.Themes = {Assets::Create<Palette>("A", 0.25f), Assets::Create<Palette>("B", 0.5f)};
    settings.OverrideThemes = settings.OverrideMirror = true;
    // Two levels in a row share a theme: index 3 gives 3 / 2 = 1, which is B with 0.5, and index 4
    // gives 2, which wraps round to A.
    settings.ThemeLevelIteration = 2;
    // The keys of a JSON object must differ, so #2 marks a second handler of the same type. Its
    // unknown name costs one error and leaves the colour that the first handler set.
    const Ref<SceneObject> painted = Spawn(R"({"components": {"Image": {},
        "UIGraphicColorThemeHandler": {"m_graphic": ".", "m_color": "Tint"},
        "UIGraphicColorThemeHandler#2": {"m_graphic": ".", "m_color": "Missing"},
        "UIMaterialPropertyThemeHandler": {"m_graphic": ".", "m_copyMaterial": true,
                                           "m_propertyName": "_Haze", "m_propertyValue": "Haze"},
        "UniformPropertyThemeHandler": {"m_propertyName": "_Haze", "m_propertyValue": "Haze"}}})");

    LevelManager& manager = The<LevelManager>();
    manager.SetRealLevelIndex(3);
    manager.LoadCurrentLevel();
    EXPECT_TRUE(levels[3]->IsMirror);
    EXPECT_EQ(painted->GetComponent<Image>()->GetColor(), Color(0.5f, 0, 0));
    EXPECT_EQ(painted->GetComponent<Image>()->material->GetFloat("_Haze"), 0.5f);
    EXPECT_EQ(World::Get<Rendering>().globals.GetFloat("_Haze"), 0.5f);
    EXPECT_THAT(errors.Take(), ElementsAre("Theme property Missing not found!"));

    EXPECT_EQ(manager.GetThemeForIndex(4), settings.Themes[0]);
    EXPECT_FALSE(levels[4]->LevelTheme) << "looking must not write";
}

TEST_F(FlowTest, TheLevelMapShowsThePlayersBlock) {
    ReadFields(Json::Parse(R"({"m_levelTag": "boss"})"), *UseLevels(10)[7]);
    The<LevelManager>().SetRealLevelIndex(6);
    WriteAsset("Gap.json", "{}");
    WriteAsset("MapSlot.json",
               R"({"template": "templates/ui/Image", "components": {"LayoutElement": {}, "LevelMapSlot": {
        "m_layoutElement": ".", "m_text": "Text", "m_foregroundImage": "Face", "m_marker": "Marker", "m_icon": "Icon",
        "m_sizeFinished": 40, "m_sizeCurrent": 80, "m_sizeTodo": 20}},
        "children": [{"name": "Text", "components": {"Text": {}}}, {"name": "Face", "components": {"Image": {}}},
                     {"name": "Marker", "components": {"Image": {}}}, {"name": "Icon", "components": {"Image": {}}}]})");
    Spawn(R"({"template": "templates/ui/Canvas", "children": [{"template": "templates/ui/View", "children": [
        {"template": "templates/ui/Row", "name": "Map", "with": {"anchor": "Left", "size": [180, 80], "spacing": 0},
         "components": {"Image": {}, "LevelMapUI": {"m_parentView": "..", "m_slotPrefab": "@MapSlot", "m_spacerPrefab": "@Gap",
                                                    "m_slotLayout": ".", "m_progressBar": "."}}}]}]})");
    RunFrames(3);

    std::vector<std::string> texts;
    for (const Ref<Text> text : The<LevelMapUI>().Owner().GetComponentsInChildren<Text>())
        texts.push_back(text->GetText());
    // Numbers count from 1, so index 6 shows as 7. The tagged level at index 7 ends the block, and
    // its slot has no number.
    EXPECT_THAT(texts, ElementsAre("5", "6", "7", ""));
    // The bar ends in the middle of the current slot: two finished slots of 40 and half of 80 make
    // 120, out of 40 + 40 + 80 + 20 = 180.
    EXPECT_NEAR(The<Image>("Map").FillAmount(), 120 / 180.f, 0.001f);
}

TEST_F(FlowTest, AnalyticsReportTriesTimesAndOneEndForEachSession) {
    std::vector<std::string> lines;
    const Log::Listener listener([&](Severity, std::string_view line) {
        if (line.starts_with("Level ") || line.starts_with("Session ")) lines.emplace_back(line);
    });
    Spawn(R"({"components": {"AnalyticsDebugHandler": {}}})");
    for (const NEGameState end : {GAMEOVER, VICTORY}) {
        SetState(INGAME);
        RunSeconds(2);
        SetState(end);
        SetState(LOBBY);
    }
    world->SetPaused(true);
    world->Quit();
    // The try number, tgt and tlt run on after the failed try, to 2s and then 4s. The pause and
    // the quit together give a single session end.
    EXPECT_THAT(
        lines,
        ElementsAre("Level start: 1 try #1 tgt:0s", "Level failed: 1 try #1 duration: 2s tgt:2s tlt:2s",
                    "Level start: 1 try #2 tgt:2s", "Level completed: 1 try #2 duration: 2s tgt:4s tlt:4s",
                    "Session end: 1 Length: 4.05s"));
    EXPECT_EQ(MainSaveData().LevelTryAmount, 0);
    EXPECT_EQ(MainSaveData().TotalGameTime, 4);
}

TEST_F(FlowTest, TheLaunchIsASessionEvenWhenAnotherSceneCameFirst) {
    // The fixture's launch was the first session. Passing through another scene must neither lose
    // the second nor count it twice.
    Restart();
    world->Launch("Empty");
    Scenes::Load("Framework");
    RunFrames(2);
    EXPECT_EQ(MainSaveData().SessionAmount, 2);
}

TEST_F(FlowTest, TextsComeFromTheChosenColumn) {
    Restart();
    WriteAsset("translations/texts.tsv",
               "key\tEnglish\tFrench\r\nhi\tHi {0}\tSalut\\n{0}\r\nshort\tonly\r\n");
    Device::Facts().language = SystemLanguage::German;
    EXPECT_EQ(I18n::GetString("hi", 5), "Hi 5");

    Preferences::SetString(I18n::kOverrideKey, "french");
    // Drops what the first lookup settled, so that the new preference takes effect. It matches the
    // French column in spite of its small letter.
    I18n::Reset();
    EXPECT_EQ(I18n::GetString("hi", 5), "Salut\n5");
    const auto label = Spawn(
        R"({"components": {"Text": {}, "TranslateTMP": {"m_text": "a <i18n=\"short\"> <i18n=\"hi\">"}}})");
    // A key without a French cell shows as {short} and does not fall back to English; {0} stays
    // because the tag passes no argument.
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "a {short} Salut\n{0}");
}

}  // namespace
}  // namespace kavrel
