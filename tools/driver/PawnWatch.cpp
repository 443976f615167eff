#include "tools/driver/PawnWatch.h"

#include <fmt/format.h>

#include "framework/levels/LevelManager.h"
#include "framework/states/NGameManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/pawns/Pawn.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"

namespace kavrel {
namespace {

/// What a pawn cannot pass: the world, and the walls that only pawns meet.
constexpr LayerMask kSolid = LayerMask::Of({PhysicsLayer::World, PhysicsLayer::PawnWalls});
/// Half a pawn's height, at scale 1.
constexpr float kHalfHeight = 0.65f;
/// Over its feet, at scale 1, where a move must cross nothing solid: its knees, under the top of a parapet,
/// and its middle.
constexpr std::array kProbeHeights{0.3f, kHalfHeight};
/// A pawn that moved less than this in that much game time while it meant to move is stuck.
constexpr float kStillReach = 0.5f;
constexpr float kStuckSeconds = 4;
/// How far under its feet a floor counts as the one it stands on.
constexpr float kFooting = 0.3f;
/// How far over the surface it stood on a pawn that sank is looked for from.
constexpr float kHeadroom = 1;
constexpr int kFramesPerLook = 4;
/// A move longer than this from one look to the next is not a walk.
constexpr float kLongestStride = 3;

Vector3 CenterOf(const Pawn& pawn) {
    const SceneObject& body = pawn.Owner();
    return body.Position() + kUp * kHalfHeight * body.LocalScale().y;
}

/// A body that the simulation does not move, or that a tween carries: a climber, or one in the helicopter.
bool IsCarried(const Pawn& pawn) {
    const Ref<RigidBody> body = pawn.Owner().GetComponent<RigidBody>();
    return body->IsKinematic() || body->Frozen() == Freeze::All || pawn.SpawnType == SpawnType::CLIMB;
}

bool IsWatching() {
    if (!SingletonHelper::IsSingletonSet<NGameManager>() || GameState() != NEGameState::INGAME) return false;
    return SingletonHelper::Get<CameraController>() && !CameraRig().IsEndGameCameraActive;
}

std::string LevelName() {
    const Ref<LevelManager> levels = SingletonHelper::Get<LevelManager>();
    return levels && levels->CurrentLevel ? levels->CurrentLevel->Path() : "no level";
}

}  // namespace

void PawnWatch::Look() {
    if (!IsWatching()) {
        m_sinceLook = 0;
        return m_tracks.clear();
    }
    // Every few frames is enough to see either fault, and each look casts a few rays for every pawn.
    m_sinceLook += Time::Delta();
    if (++m_frame % kFramesPerLook != 0) return;
    ++m_look;
    for (const Team team : {Team::SURVIVOR, Team::ZOMBIE}) {
        for (const Ref<Pawn> pawn : Crowd().GetPawnsInTeam(team)) {
            if (!pawn || !pawn->Owner().IsActive() || pawn->InRagdoll()) continue;
            const Vector3 center = CenterOf(*pawn);
            const auto [entry, isNew] = m_tracks.try_emplace(pawn);
            Track& track = entry->second;
            // A long leap is a pawn that went back to its pool and came out elsewhere within one frame.
            const bool sameLife =
                !isNew && track.lastLook == m_look - 1 && Distance(track.center, center) < kLongestStride;
            if (!sameLife) track = Track{.center = center, .anchor = center};
            track.lastLook = m_look;
            Follow(*pawn, track);
        }
    }
    std::erase_if(m_tracks, [&](const auto& entry) { return entry.second.lastLook != m_look; });
    m_sinceLook = 0;
}

void PawnWatch::Follow(const Pawn& pawn, Track& track) {
    const Vector3 center = CenterOf(pawn);
    if (!IsCarried(pawn)) {
        CheckPassage(pawn, track, center);
        CheckFooting(pawn, track, center);
    }
    track.center = center;
    CheckStill(pawn, track);
}

void PawnWatch::CheckStill(const Pawn& pawn, Track& track) {
    if (!pawn.IsSteering() || Distance(track.center, track.anchor) > kStillReach) {
        track.anchor = track.center;
        track.stillSeconds = 0;
        return;
    }
    track.stillSeconds += m_sinceLook;
    if (track.stillSeconds > kStuckSeconds) Report(pawn, "stuck", track.reportedStuck, StuckCount);
}

void PawnWatch::CheckPassage(const Pawn& pawn, Track& track, Vector3 center) {
    const Vector3 move = center - track.center;
    const float stride = Length(move);
    if (stride == 0) return;
    const float scale = pawn.Owner().LocalScale().y;
    for (const float height : kProbeHeights) {
        const Vector3 from = track.center + kUp * (height - kHalfHeight) * scale;
        if (const auto hit = Physics::Raycast({from, move / stride}, stride, kSolid)) {
            return Report(pawn, "through " + hit->collider->Owner().Path(), track.reportedFallen,
                          FallenCount);
        }
    }
}

void PawnWatch::CheckFooting(const Pawn& pawn, Track& track, Vector3 center) {
    const float scale = pawn.Owner().LocalScale().y;
    if (const auto under = Physics::Raycast({center, -kUp}, (kHalfHeight + kFooting) * scale, kSolid)) {
        track.floor = under->collider;
        track.footing = under->point.y;
        return;
    }
    const float feet = pawn.Owner().Position().y;
    if (!track.floor || feet > track.footing - kFooting) return;
    // Looks down from over the surface it stood on, which is still there if the pawn went through it.
    const Vector3 over{center.x, track.footing + kHeadroom, center.z};
    const auto roof = Physics::Raycast({over, -kUp}, over.y - feet, kSolid);
    if (roof && roof->collider == track.floor)
        Report(pawn, "under the floor " + track.floor->Owner().Path(), track.reportedFallen, FallenCount);
}

void PawnWatch::Report(const Pawn& pawn, std::string_view what, bool& reported, int& count) {
    if (std::exchange(reported, true)) return;
    ++count;
    // To the tenth, plus zero, so that a height a hair under 0 reads 0.0 and not -0.0.
    const Vector3 at = glm::round(pawn.Owner().Position() * 10.0f) / 10.0f + kZero;
    const float seconds = SingletonHelper::Get<NGameManager>()->GetTimeSinceStateEnter(NEGameState::INGAME);
    Reports.push_back(fmt::format("{} {} {} at ({:.1f}, {:.1f}, {:.1f}) in {}, {:.1f} s into it",
                                  EnumName(pawn.GetTeam()), pawn.Owner().Path(), what, at.x, at.y, at.z,
                                  LevelName(), seconds));
    Log::Info("{}", Reports.back());
}

}  // namespace kavrel
