/*
 * Gives each effect that pawns play a pool of copies, and hands those copies out at a given place.
 * Waking publishes the singleton that `PawnEffects()` reads and registers the pools, which must
 * happen before a pawn asks for an effect. Starting then hooks the end of the game, where the
 * bubbles still over the pawns' heads are wiped.
 */
#include "gameplay/pawns/PawnFXManager.h"

#include "framework/pools/MasterPool.h"
#include "framework/states/NGameManager.h"
#include "gameplay/effects/PawnEffects.h"
#include "gameplay/hud/HealthBarUI.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Type.h"

namespace kavrel {

void PawnFXManager::Describe(Type<PawnFXManager>& type) {
    type.Field("TurnIntoZombieFX", &PawnFXManager::TurnIntoZombieFX)
        .Field("TurnIntoSurvivorFX", &PawnFXManager::TurnIntoSurvivorFX)
        .Field("EnterHelicoFX", &PawnFXManager::EnterHelicoFX)
        .Field("HelpFX", &PawnFXManager::HelpFX)
        .Field("SleepFX", &PawnFXManager::SleepFX)
        .Field("WakeUpFX", &PawnFXManager::WakeUpFX)
        .Field("HelpFXMirror", &PawnFXManager::HelpFXMirror)
        .Field("SleepFXMirror", &PawnFXManager::SleepFXMirror)
        .Field("WakeUpFXMirror", &PawnFXManager::WakeUpFXMirror)
        .Field("InFireFX", &PawnFXManager::InFireFX)
        .Field("BalloonFX", &PawnFXManager::BalloonFX)
        .Field("HealthBarUI", &PawnFXManager::HealthBarUI);
}

void PawnFXManager::Play(Ref<ParticleSystem> effect, Vector3 position) {
    MasterPool::SpawnObject(effect, position, kNoRotation)->Play();
}

void PawnFXManager::Wake() {
    SingletonHelper::InitSingleton<PawnFXManager>(this);
    // The flames get by far the largest pool, since a whole crowd can burn at once.
    const std::pair<Ref<Object>, int> circular[] = {
        {TurnIntoZombieFX, 20}, {TurnIntoSurvivorFX, 10}, {EnterHelicoFX, 10}, {HelpFX, 10},
        {SleepFX, 10},          {WakeUpFX, 15},           {HelpFXMirror, 10},  {SleepFXMirror, 10},
        {WakeUpFXMirror, 15},   {InFireFX, 100}};
    for (const auto& [effect, count] : circular) MasterPool::RegisterObject(effect, true, count);
    MasterPool::RegisterObject(BalloonFX, false, 30);
    MasterPool::RegisterObject(HealthBarUI, false, 10);
}

void PawnFXManager::Start() {
    // The game manager's singleton must be set by now, as the result is used unchecked.
    NGameManager& game = *SingletonHelper::Get<NGameManager>();
    for (const NEGameState end : {NEGameState::GAMEOVER, NEGameState::VICTORY})
        game.RegisterOnEnterState(end, {this, &PawnFXManager::ClearBubbles});
}

void PawnFXManager::ClearBubbles() {
    // Goes through whole pools, because nobody keeps track of which copies are playing. Both
    // letterings are covered, whichever the level used. New bubbles are held back by
    // `Pawn::PlayOverHead`, which does nothing in these two states.
    for (const Ref<ParticleSystem> kind :
         {HelpFX, HelpFXMirror, SleepFX, SleepFXMirror, WakeUpFX, WakeUpFXMirror}) {
        for (const Ref<ParticleSystem> bubble : MasterPool::GetAllObjectsInPool(kind)) bubble->Clear();
    }
}

}  // namespace kavrel
