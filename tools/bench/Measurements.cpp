/*
 * Measures the running game: moving a crowd, drawing one, a blast in one, loading levels and
 * starting up. The crowd, drawing and blast measurements set up a Stage, pack zombies in front of
 * its fixed camera, run some frames untimed and then time the rest. Before they give a figure they
 * check that the scene did what it was meant to, and throw otherwise. The keys of the results
 * differ between measurements, so that they can be merged into one object.
 */
#include "tools/bench/Measurements.h"

#include <sys/resource.h>

#include "framework/levels/LevelManager.h"
#include "framework/states/NGameManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/elements/Interactible.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/WayPoint.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Scenes.h"
#include "platform/render/Rendering.h"
#include "platform/render/gl/Context.h"
#include "platform/scene/Time.h"
#include "platform/spline/Spline.h"
#include "tools/bench/Allocations.h"
#include "tools/driver/Driver.h"

namespace kavrel::bench {
namespace {

// The time is averaged over all of these, the allocations over the second half only.
constexpr int kCrowdSteps = 500;
constexpr int kDrawnFrames = 40;
constexpr int kBlastVictims = 60;
// The distance between neighbours in a pack, along both axes.
constexpr float kPacking = 0.5f;

/// Well to the side of the level: open ground with a waypoint every 8 units.
constexpr Vector3 kLane{150, 0, 0};
// The position repeats kLane and has to match it. The box is 1 high and centred at -0.5, so its
// top lies at height 0, where the zombies are put.
constexpr std::string_view kLaneJson = R"({
    "name": "Lane", "position": [150, 0, 0],
    "components": { "BoxCollider": { "size": [40, 1, 400], "center": [0, -0.5, 0] } },
    "children": [
        { "repeat": 16, "name": "Post$i", "template": "templates/level/Waypoint", "position": [0, 0, "=8 * $i - 48"],
          "with": { "radius": 1 } }
    ]})";

/// Level 1, launched, with the camera held before its route has opened any house.
class Stage {
public:
    Stage(Vector3 eye, Vector3 lookAt) : m_driver({.level = 1, .quality = "high"}) {
        m_driver.Run("lobby");
        m_driver.Run("autoplay idle 0");
        // The follower would go on moving the camera along the level's route.
        CameraRig().Owner().GetComponent<SplineFollower>()->SetEnabled(false);
        SceneObject& tripod = SceneObject::Create("Tripod");
        tripod.SetPose(eye, LookRotation(lookAt - eye));
        CameraRig().SetOverrideTarget(tripod);
    }

    // Steps the world directly, not through the driver.
    void Frame(float seconds) { World::Current().RunFrame(seconds); }
    void Finish() { m_driver.Finish(); }

private:
    Driver m_driver;
};

// Links each waypoint to the next one; the last leads nowhere. Pack takes the first match in this
// list, so its order has to run towards +z.
std::vector<Ref<WayPoint>> BuildLane() {
    auto posts = Scenes::Add(Json::Parse(kLaneJson))->GetComponentsInChildren<WayPoint>();
    for (size_t i = 0; i + 1 < posts.size(); ++i) posts[i]->SetNextPoints({posts[i + 1]});
    return posts;
}

/// Rows that reach back along -z from `front`, each zombie sent to the first waypoint well ahead of it.
void Pack(int count, int columns, Vector3 front, std::span<const Ref<WayPoint>> path) {
    for (int i = 0; i < count; ++i) {
        // The columns are centred on `front`. With 10 columns, zombie 23 stands in column 3 of row
        // 2, at x (3 - 4.5) * 0.5 = -0.75 and z -2 * 0.5 = -1.
        const Vector3 position =
            front + Vector3(i % columns - (columns - 1) / 2.0f, 0, -(i / columns)) * kPacking;
        // A zombie at z 0 of the lane skips the waypoint at 0 and heads for the one at 8. The path
        // must hold a waypoint more than 4 units ahead of each zombie, since the one found is
        // dereferenced.
        const auto ahead = [&](Ref<WayPoint> point) { return point->Owner().Position().z > position.z + 4; };
        Pawn::Spawn(Team::ZOMBIE, position, *std::ranges::find_if(path, ahead));
    }
}

// Turns a scene that went wrong into a failed run, so that its time is not taken for a result.
void Require(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(std::string("the measurement is void: ") + what);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the highest value since the process began, so it
    // includes starting up and loading, and never falls.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

Json MeasureCrowd(int zombies) {
    Stage stage(kLane + Vector3(0, 12, 60), kLane + Vector3(0, 0, 20));
    Pack(zombies, 10, kLane, BuildLane());
    // The first frame after the spawning stays out of the figures.
    stage.Frame(Time::kStep);

    double total = 0;
    uint64_t allocationsWhenWarm = 0;
    for (int step = 0; step < kCrowdSteps; ++step) {
        // By the second half, buffers that grow with the crowd have had 250 steps to reach their
        // size. The count covers this thread alone.
        if (step == kCrowdSteps / 2) allocationsWhenWarm = AllocationCount();
        total += MillisecondsOf([&] { stage.Frame(Time::kStep); });
    }
    const double allocations =
        static_cast<double>(AllocationCount() - allocationsWhenWarm) / (kCrowdSteps / 2);
    const CrowdManager::PawnSet& horde = Crowd().GetPawnsInTeam(Team::ZOMBIE);
    // Zombies that died or got stuck would make the steps cheaper. The pack starts at z 0 and
    // behind, so z 30 shows that it moved.
    Require(std::ssize(horde) == zombies && horde.front()->Owner().Position().z > 30,
            "the horde did not run");
    stage.Finish();

    Json result;
    result["crowd_ms_" + std::to_string(zombies)] = total / kCrowdSteps;
    // Given for one size only, because the runs for other sizes would overwrite the same key in
    // the summary.
    if (zombies == 500) result["crowd_allocations"] = allocations;
    return result;
}

Json MeasureDrawing(int pawns) {
    Stage stage({0, 10, 60}, {0, 0, 38});
    Pack(pawns, 12, {0, 0, 41}, World::FindAll<WayPoint>());
    World::Get<Rendering>().drawsEveryFrame = true;
    const auto draw = [&] {
        stage.Frame(Driver::kFrameSeconds);
        // Part of the timed work, so the figure covers this call as well as the frame.
        gl::Context::Finish();
    };
    // Keeps the one-off work of the first frames out of both the time and the count of draw calls.
    for (int warmUp = 0; warmUp < 5; ++warmUp) draw();

    const int64_t callsBefore = gl::DrawCallCount();
    const double total = MillisecondsOf([&] {
        for (int frame = 0; frame < kDrawnFrames; ++frame) draw();
    });
    const auto inView = [](Ref<Pawn> pawn) {
        return Intersects(CameraRig().FrustumPlanes, {pawn->Owner().Position(), kOne});
    };
    // Pawns out of view might not be drawn, and the figure would then stand for a smaller crowd.
    Require(std::ranges::count_if(Crowd().GetPawnsInTeam(Team::ZOMBIE), inView) == pawns,
            "not all pawns are in view");
    stage.Finish();

    Json result;
    result["draw_ms_" + std::to_string(pawns)] = total / kDrawnFrames;
    if (pawns == 500) result["draw_calls_500"] = (gl::DrawCallCount() - callsBefore) / kDrawnFrames;
    if (pawns == 500) result["peak_mb"] = PeakMegabytes();
    return result;
}

// Gives the slowest single frame, as an average over 300 would hide the spike. The frame that sets
// off the barrel is among them.
Json MeasureBlast() {
    Stage stage(kLane + Vector3(0, 8, 16), kLane);
    Pack(kBlastVictims, 10, kLane, BuildLane());
    // Two units in front of the pack, whose six rows reach back 2.5 units.
    const auto barrel = Instantiate(Assets::Load<Interactible>("templates/level/Barrel"),
                                    {.position = kLane + kForward * 2.0f});
    for (int frame = 0; frame < 10; ++frame) stage.Frame(Driver::kFrameSeconds);

    double worst = 0;
    for (int frame = 0; frame < 300; ++frame) {
        worst = std::max(worst, MillisecondsOf([&] {
                             if (frame == 0) barrel->Use(kForward);
                             stage.Frame(Driver::kFrameSeconds);
                         }));
    }
    Require(Crowd().KilledZombie == kBlastVictims, "the barrel spared some");
    stage.Finish();
    return Json::Object{{"blast_worst_ms", worst}};
}

// Gives the slowest change of level, which takes in unloading the one before, loading, and the
// first frame. Alternative levels count as well, where there are any.
Json MeasureLevelLoads() {
    Driver driver({.quality = "high"});
    driver.Run("lobby");
    LevelManager& levels = *SingletonHelper::Get<LevelManager>();
    double worst = 0;
    for (const Ref<GameLevel> regular : levels.GetLevelList()->Levels) {
        for (const Ref<GameLevel> level : {regular, regular->AlternativeLevel()}) {
            if (!level) continue;
            worst = std::max(worst, MillisecondsOf([&] {
                                 levels.UnloadLevel();
                                 levels.LoadLevel(level);
                                 driver.RunFrame();
                             }));
        }
    }
    return Json::Object{{"level_load_ms", worst}};
}

void StartUp(void (*onLobby)()) {
    Driver driver({.quality = "high"});
    World::Get<Rendering>().drawsEveryFrame = true;
    driver.Run("until LOBBY 30");
    gl::Context::Finish();
    // Called while the driver still lives, so a caller that stops its clock here does not time the
    // shutdown.
    onLobby();
}

}  // namespace kavrel::bench
