/*
 * Spins a coin until the player touches it, then pays one unit, plays a note and lifts the coin
 * before hiding it. The end of the lift calls OnUnspawn, which deactivates the coin and plays the
 * pooled effect. The combo is shared by the coins of a world, so picking up different coins climbs
 * one scale.
 */
#include "framework/economy/Coin.h"

#include "framework/core/NGameplayCore.h"
#include "framework/pools/MasterPool.h"
#include "framework/states/NGameManager.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/tween/Tween.h"

namespace kavrel::inline NarvLib {

namespace {

constexpr float ROTATION_SPEED = 300;
constexpr float UNSPAWN_ROTATION_SPEED = 900;
constexpr float kComboSeconds = 0.6f;
// In semitones from the sound's own pitch.
constexpr int kFirstNote = -2;
constexpr int kHighestNote = 8;

struct Combo {
    int coins = 0;
    double lastTime = 0;
};
WorldLocal<Combo> combo;

}  // namespace

void Coin::Describe(Type<Coin>& type) {
    type.Field("m_coinFX", &Coin::m_coinFX)
        .Field("m_hapticType", &Coin::m_hapticType)
        .Field("m_currency", &Coin::m_currency)
        .Field("m_coinSound", &Coin::m_coinSound);
}

void Coin::Reset() { *combo = {.lastTime = Time::Now()}; }

void Coin::Start() { MasterPool::RegisterObject(m_coinFX, true, 5); }

void Coin::Update() {
    Owner().Rotate(
        AngleAxis(Time::Delta() * (m_isUnspawning ? UNSPAWN_ROTATION_SPEED : ROTATION_SPEED), kUp));
}

void Coin::OnTriggerEnter(Collider& other) {
    if (m_isUnspawning || !other.Owner().GetComponent<PlayerTag>() || GameState() != NEGameState::INGAME)
        return;
    // Set before the payment, because the collider can be entered again during the lift and would
    // pay twice. It also speeds up the spin.
    m_isUnspawning = true;
    PlayerInventory().AddMoney(m_currency, 1);
    Haptics::Play(m_hapticType);
    PlayComboNote();
    Tween::LocalPosition(Owner(), Axis::Y, Owner().LocalPosition().y + 1.1f, 0.1f)
        .OnComplete(this, &Coin::OnUnspawn);
}

void Coin::PlayComboNote() const {
    // The exchange moves the time forward on each pickup, so the 0.6 seconds run from the last
    // coin and not from the start of the combo.
    const double elapsed = Time::Now() - std::exchange(combo->lastTime, Time::Now());
    if (elapsed > kComboSeconds) combo->coins = 0;
    // A coin taken at the same game time as the last one stays silent and does not climb the
    // scale.
    if (elapsed == 0) return;
    // The first coin sounds at -2 and the eleventh reaches 8, where the note stays until a pause
    // resets the count.
    const int note = std::min(kFirstNote + combo->coins++, kHighestNote);
    // Twelve semitones double the pitch, so -2 plays at about 0.89 times the speed and 8 at about
    // 1.59.
    Audio::PlayOnce(m_coinSound, 1, std::exp2(note / 12.f));
}

void Coin::OnUnspawn() {
    Owner().SetActive(false);
    MasterPool::SpawnObject(m_coinFX, Owner().Position(), Owner().Rotation())->Play();
}

}  // namespace kavrel::inline NarvLib
