/*
 * Shows a screen marker over the first zombie spawned in a level. The spawn event starts it, each
 * update moves it to the zombie's screen position, and a timer hides it. The end of a game allows
 * it to show again.
 */
#include "gameplay/spawning/EnemyBubble.h"

#include "framework/time/ComponentExt.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/spawning/SpawnZone.h"
#include "platform/render/Camera.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

constexpr float kShownSeconds = 2;

}  // namespace

void EnemyBubble::Describe(Type<EnemyBubble>& type) {
    type.Field("bubbleObj", &EnemyBubble::bubbleObj).Method("Hide", &EnemyBubble::Hide);
}

void EnemyBubble::Wake() {
    CrowdManager::OnGameEnd.Add(this, [this] { isShownThisLevel = false; });
}

void EnemyBubble::Start() {
    SpawnZone::OnSpawnEnemyEvent.Add(this, [this](Ref<Pawn> pawn) { OnFirstZombie(pawn->Owner()); });
}

void EnemyBubble::OnFirstZombie(Ref<SceneObject> zombie) {
    // Later zombies of the same level stop here, as the flag is already set.
    if (std::exchange(isShownThisLevel, true)) return;
    target = zombie;
    Show();
}

void EnemyBubble::Show() {
    isFollowing = true;
    bubbleObj->SetActive(true);
    // It is shown after this frame's update, and would flash at its last place.
    Update();
    ComponentExt::InvokeAfter(this, kShownSeconds, {this, &EnemyBubble::Hide});
}

void EnemyBubble::Hide() {
    isFollowing = false;
    bubbleObj->SetActive(false);
}

void EnemyBubble::Update() {
    // If the zombie is gone, the marker stays at its last place until it is hidden.
    if (isFollowing && target) bubbleObj->SetPosition(Camera::Main()->WorldToScreen(target->Position()));
}

}  // namespace kavrel
