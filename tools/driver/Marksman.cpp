/*
 * Picks a target each frame, remembers it, and drags a finger towards the target seen one reaction
 * time ago. Elements worth shooting come before zombies, and among zombies the one nearest to a
 * survivor wins. Traps are judged by where the pawns will be when they strike. The queue of
 * sightings provides the delay, so Play has to run once for every frame.
 */
#include "tools/driver/Marksman.h"

#include "gameplay/camera/CameraController.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/elements/BlockingElements.h"
#include "gameplay/elements/Breakables.h"
#include "gameplay/elements/ExplosiveBarrel.h"
#include "gameplay/elements/Traps.h"
#include "gameplay/guns/InputController.h"
#include "gameplay/pawns/Pawn.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

/// A pawn's width: its body is 0.22 round.
constexpr float kPawnWidth = 0.44f;
/// How far across its reach a wandering aim drifts in a second.
constexpr float kStrayPerSecond = 0.8f;
// Crosshair pixels for each pixel of finger travel: an error of 95 pixels takes 80 of finger.
constexpr float kAimPerFingerPixel = 1.1875f;
constexpr float kSightRange = 40;
/// A trap is worth a shot when this many zombies will be under it as it strikes, and every survivor this far
/// past.
constexpr int kTrapVictims = 6;
constexpr float kTrapClearance = 5;
/// Barrels this close together light each other.
constexpr float kFuseReach = 5.5f;
constexpr LayerMask kObstructions =
    LayerMask::Of({PhysicsLayer::World, PhysicsLayer::Targets, PhysicsLayer::Loads});

Camera& Eye() { return *CameraRig().GetCamera(); }

bool IsOnScreen(Vector3 point) {
    const Vector3 at = Eye().WorldToScreen(point);
    return at.z > 0 && at.z < kSightRange && Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(at);
}

// The ray ends at the point, so nothing behind it counts, but the collider around the point itself
// may be hit.
std::optional<RayHit> ObstructionBefore(Vector3 point) {
    const Vector3 eye = Eye().Owner().Position();
    return Physics::Raycast({eye, Normalized(point - eye)}, Distance(point, eye), kObstructions);
}

float GroundDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// Where a trap strikes, how far round that it is sure to kill, and how long after the shot: what a player
/// has learnt from seeing it go off once.
struct Strike {
    Vector3 point;
    float reach;
    float seconds;
};

// The first matching component decides. Offsets are in the trap's own space, so they turn with it.
Strike StrikeOf(SceneObject& trap, Vector3 center) {
    if (trap.GetComponent<TelescopicCrane>()) return {trap.ToWorld({13, 0, 0}), 3.5f, 1.3f};
    if (trap.GetComponent<LogTrap>()) return {trap.ToWorld({0, 0, 2}), 3.5f, 1};
    if (trap.GetComponent<BreakableBridge>()) return {center, 3, 0};
    if (trap.GetComponent<ExplosiveBarrel>()) return {center, 4, 0};
    if (trap.GetComponentInChildren<BillboardTrap>()) return {trap.ToWorld({4.2f, 0, 0}), 3, 0.4f};
    return {center, 3, 0.8f};
}

Vector3 PositionIn(float seconds, Pawn& pawn) {
    return pawn.Owner().Position() + pawn.Owner().GetComponent<RigidBody>()->velocity * seconds;
}

// Both tests must hold: with a strike at z 20, a survivor straight ahead at z 24 is too close, and
// one at z 26 is spared. No survivors at all also passes.
bool SparesTheSurvivors(const Strike& strike) {
    return std::ranges::all_of(Crowd().GetPawnsInTeam(Team::SURVIVOR), [&](Ref<Pawn> survivor) {
        const Vector3 then = PositionIn(strike.seconds, *survivor);
        return then.z > strike.point.z && GroundDistance(then, strike.point) > kTrapClearance;
    });
}

// Follows the fire from barrel to barrel. With barrels at 0, 5 and 10 along a line, the first
// lights the second and that one the third, though the third is out of the first's reach. Each
// barrel leaves `unlit` as it is lit, so the search ends.
bool ChainSparesTheSurvivors(Vector3 firstBarrel) {
    auto unlit = World::FindAll<ExplosiveBarrel>();
    for (std::vector<Vector3> lit{firstBarrel}; !lit.empty();) {
        const Vector3 blast = lit.back();
        lit.pop_back();
        if (!SparesTheSurvivors({blast, 0, 0})) return false;
        std::erase_if(unlit, [&](Ref<ExplosiveBarrel> barrel) {
            const bool catches = Distance(barrel->Owner().Position(), blast) < kFuseReach;
            if (catches) lit.push_back(barrel->Owner().Position());
            return catches;
        });
    }
    return true;
}

bool WouldCrushTheHorde(SceneObject& trap, Vector3 center) {
    const Strike strike = StrikeOf(trap, center);
    const auto isUnder = [&](Ref<Pawn> zombie) {
        return GroundDistance(PositionIn(strike.seconds, *zombie), strike.point) < strike.reach;
    };
    return std::ranges::count_if(Crowd().GetPawnsInTeam(Team::ZOMBIE), isUnder) >= kTrapVictims &&
           SparesTheSurvivors(strike) &&
           (!trap.GetComponent<ExplosiveBarrel>() || ChainSparesTheSurvivors(center));
}

// True for an element under a gate not yet used, or under the blocker that the camera now waits
// at.
bool IsInTheWay(Interactible& element) {
    const Ref<BlockingElement> gate = element.Owner().GetComponentInParent<BlockingElement>();
    const Ref<Interactible> awaited = CameraRig().CurrentBlocker();
    return (gate && gate->UseCount == 0) || (awaited && element.Owner().IsUnder(awaited->Owner()));
}

}  // namespace

const Skill Skill::kAim{.reactionSeconds = 0.25f, .screenWidthsPerSecond = 1.5f, .wander = 0};
const Skill Skill::kNovice{.reactionSeconds = 0.6f, .screenWidthsPerSecond = 1, .wander = kPawnWidth};

Marksman::Marksman(const Skill& skill, RandomSource& random) : m_skill(skill), m_random(random) {}

void Marksman::Play() {
    if (!m_elements) m_elements = World::FindAll<Interactible>();
    m_sightings.push_back(Look());
    // At 0.25 s this waits until 15 sightings are queued; the 16th call acts on the first, 15
    // frames old. Empty sightings are queued too, so losing a target is noticed equally late.
    if (std::ssize(m_sightings) <= RoundToInt(m_skill.reactionSeconds / Driver::kFrameSeconds)) return;
    const std::optional<Sighting> seen = m_sightings.front();
    m_sightings.pop_front();
    if (!seen) return LetGo();
    // Makes up for the delay by leading the target. The delay is in real time and velocity in game
    // time, hence the scale: 4 units a second at half speed gives a lead of 0.5.
    const Vector3 expected = seen->position + seen->velocity * m_skill.reactionSeconds * Time::Scale();
    DragTowards(Eye().WorldToScreen(m_skill.wander > 0 ? expected + Stray() : expected));
}

Vector3 Marksman::Stray() {
    // Drifts towards one point of the disc after another, as an unsteady hand does.
    const Vector2 way = m_strayGoal - m_stray;
    const float step = kStrayPerSecond * Driver::kFrameSeconds;
    // Snapping to a goal within one step prevents overshoot, and a division by zero when the two
    // points coincide, as they do at the start.
    if (Length(way) <= step) {
        m_stray = m_strayGoal;
        m_strayGoal = m_random.InUnitCircle();
    } else {
        m_stray += way * (step / Length(way));
    }
    const SceneObject& eye = Eye().Owner();
    return (eye.Right() * m_stray.x + eye.Up() * m_stray.y) * m_skill.wander;
}

void Marksman::LetGo() {
    // Releases only if a finger was down, so repeated calls do nothing more.
    if (std::exchange(m_finger, std::nullopt)) InputFeed::Release();
}

std::optional<Marksman::Sighting> Marksman::Look() const {
    if (CameraRig().IsEndGameCameraActive) return {};
    const std::optional<Sighting> element = ElementToShoot();
    return element ? element : ClosestThreat();
}

std::optional<Marksman::Sighting> Marksman::ElementToShoot() const {
    for (const Ref<Interactible> element : *m_elements) {
        // The list is made once, so elements destroyed since then show up as null.
        if (!element || element->UseCount > 0 || !element->ShouldDisplayHitMark()) continue;
        const Ref<Collider> collider = element->Owner().GetComponent<Collider>();
        if (!collider || !collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
        const Vector3 center = collider->Center();
        if (!IsOnScreen(center) || element->Owner().GetComponent<PopBox>()) continue;
        if (!IsInTheWay(*element) && !WouldCrushTheHorde(element->Owner(), center)) continue;
        const std::optional<RayHit> hit = ObstructionBefore(center);
        // The element's own collider usually stops the ray, so a hit on an Interactible still
        // counts as a clear shot. The velocity stays zero, so there is no lead.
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
        // Without survivors the gap stays infinite and no zombie is chosen. The raycast comes
        // last, for candidates that pass the cheaper tests.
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
        // An aim point off the screen is pulled to its edge. The move is then capped: at 1.5
        // widths a second on a 540-pixel screen, 13.5 pixels a frame.
        const Vector2 wanted = (glm::clamp(aimPoint, Vector2(0), screen) - crosshair) / kAimPerFingerPixel;
        *m_finger += ClampLength(wanted, m_skill.screenWidthsPerSecond * screen.x * Driver::kFrameSeconds);
    } else {
        // Lands where it will have room to drag the crosshair to any edge.
        m_finger = screen / 2.0f + (crosshair - screen / 2.0f) / kAimPerFingerPixel;
    }
    InputFeed::Put(*m_finger);
}

}  // namespace kavrel
