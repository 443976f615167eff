#include "tools/driver/Marksman.h"

#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/elements/BlockingElements.h"
#include "gameplay/guns/InputController.h"
#include "gameplay/pawns/Pawn.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

constexpr float kReactionSeconds = 0.25f;
constexpr float kScreenWidthsPerSecond = 1.5f;
constexpr float kAimPerFingerPixel = 1.1875f;
constexpr float kSightRange = 40;
/// A trap is worth a shot with this many zombies this near it, once the survivors are this far past.
constexpr int kTrapVictims = 5;
constexpr float kTrapReach = 4.5f;
constexpr float kTrapClearance = 4;
constexpr LayerMask kObstructions = LayerMask::Of({0, 8, 15});

Camera& Eye() { return *CameraRig().GetCamera(); }

bool IsOnScreen(Vector3 point) {
    const Vector3 at = Eye().WorldToScreen(point);
    return at.z > 0 && at.z < kSightRange && Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(at);
}

std::optional<RayHit> ObstructionBefore(Vector3 point) {
    const Vector3 eye = Eye().Owner().Position();
    return Physics::Raycast({eye, Normalized(point - eye)}, Distance(point, eye), kObstructions);
}

float GroundDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

bool WouldCrushTheHorde(Vector3 trap) {
    const auto isClear = [&](Ref<Pawn> survivor) {
        return survivor->Owner().Position().z > trap.z + kTrapClearance;
    };
    const auto isUnder = [&](Ref<Pawn> zombie) {
        return GroundDistance(zombie->Owner().Position(), trap) < kTrapReach;
    };
    return std::ranges::count_if(Crowd().GetPawnsInTeam(Team::ZOMBIE), isUnder) >= kTrapVictims &&
           std::ranges::all_of(Crowd().GetPawnsInTeam(Team::SURVIVOR), isClear);
}

bool IsInTheWay(Interactible& element) {
    const Ref<BlockingElement> gate = element.Owner().GetComponentInParent<BlockingElement>();
    const Ref<Interactible> awaited = CameraRig().CurrentBlocker();
    return (gate && gate->UseCount == 0) || (awaited && element.Owner().IsUnder(awaited->Owner()));
}

}  // namespace

void Marksman::Play() {
    if (!m_elements) m_elements = World::FindAll<Interactible>();
    m_sightings.push_back(Look());
    if (std::ssize(m_sightings) <= RoundToInt(kReactionSeconds / Driver::kFrameSeconds)) return;
    const std::optional<Sighting> seen = m_sightings.front();
    m_sightings.pop_front();
    if (!seen) return LetGo();
    DragTowards(Eye().WorldToScreen(seen->position + seen->velocity * kReactionSeconds * Time::Scale()));
}

void Marksman::LetGo() {
    if (std::exchange(m_finger, std::nullopt)) InputFeed::Release();
}

std::optional<Marksman::Sighting> Marksman::Look() const {
    if (CameraRig().IsEndGameCameraActive) return {};
    const std::optional<Sighting> element = ElementToShoot();
    return element ? element : ClosestThreat();
}

std::optional<Marksman::Sighting> Marksman::ElementToShoot() const {
    for (const Ref<Interactible> element : *m_elements) {
        if (!element || element->UseCount > 0 || !element->ShouldDisplayHitMark()) continue;
        const Ref<Collider> collider = element->Owner().GetComponent<Collider>();
        if (!collider || !collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
        const Vector3 center = collider->Center();
        if (!IsOnScreen(center) || !(IsInTheWay(*element) || WouldCrushTheHorde(center))) continue;
        const std::optional<RayHit> hit = ObstructionBefore(center);
        if (!hit || hit->collider->Owner().GetComponent<Interactible>()) return Sighting{center};
    }
    return {};
}

std::optional<Marksman::Sighting> Marksman::ClosestThreat() {
    std::optional<Sighting> threat;
    float least = kInfinity;
    for (const Ref<Pawn> zombie : Crowd().GetPawnsInTeam(Team::ZOMBIE)) {
        const Vector3 chest = zombie->Owner().Position() + kUp * 0.5f * zombie->Owner().LocalScale().y;
        float gap = kInfinity;
        for (const Ref<Pawn> survivor : Crowd().GetPawnsInTeam(Team::SURVIVOR)) {
            gap = std::min(gap, Distance(chest, survivor->Owner().Position()));
        }
        if (gap >= least || !IsOnScreen(chest) || ObstructionBefore(chest)) continue;
        least = gap;
        threat = {chest, zombie->Owner().GetComponent<RigidBody>()->velocity};
    }
    return threat;
}

void Marksman::DragTowards(Vector2 aimPoint) {
    const Vector2 screen = Screen::Size();
    const Vector2 crosshair = SingletonHelper::Get<InputController>()->ShootPos();
    if (m_finger) {
        const Vector2 wanted = (glm::clamp(aimPoint, Vector2(0), screen) - crosshair) / kAimPerFingerPixel;
        *m_finger += ClampLength(wanted, kScreenWidthsPerSecond * screen.x * Driver::kFrameSeconds);
    } else {
        // Lands where it will have room to drag the crosshair to any edge.
        m_finger = screen / 2.0f + (crosshair - screen / 2.0f) / kAimPerFingerPixel;
    }
    InputFeed::Put(*m_finger);
}

}  // namespace kavrel
