/*
 * Moves live coin particles toward the counter's icon and plays a row of win effects. Each
 * LateUpdate edits the coins in place, finds the icon if it is not yet known, and starts the money
 * sound once per burst. A coin's random seed doubles as its mark of having been counted, so each
 * arrival punches the counter a single time.
 */
#include "gameplay/effects/RewardEffects.h"

#include "framework/economy/MoneyTexts.h"
#include "meta/audio/AudioMrg.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/phone/Haptics.h"
#include "platform/scene/Type.h"
#include "platform/ui/Image.h"

namespace kavrel {
namespace {

/// The random seed of a coin that has been counted.
constexpr uint32_t kArrived = 1;
constexpr float kArrivalSquaredDistance = 0.0001f;

}  // namespace

void DolarFX::Describe(Type<DolarFX>& type) {
    type.Field("m_easingType", &DolarFX::m_easingType)
        .Field("m_startLifetime", &DolarFX::m_startLifetime)
        .Field("m_endLifetime", &DolarFX::m_endLifetime)
        .Field("m_speedFactor", &DolarFX::m_speedFactor)
        .Field("m_lastParticleAmount", &DolarFX::m_lastParticleAmount)
        .Method("HandleParticleChange", &DolarFX::HandleParticleChange);
}

void DolarFX::InitIfNecessary() {
    if (!m_system) m_system = Owner().GetComponent<ParticleSystem>();
}

DolarFX::Move DolarFX::SmartMoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const glm::dvec3 gap = target - current;
    const auto squared = static_cast<float>(glm::dot(gap, gap));
    // A zero gap returns here, before the division by its length. For a gap of (3, 4, 0), a step
    // of 5 or more lands on the target, while a step of 1 moves by (0.6, 0.8, 0).
    if (squared == 0 || (maxDistanceDelta >= 0 && maxDistanceDelta * maxDistanceDelta >= squared))
        return {target, squared};
    return {current + (target - current) / std::sqrt(squared) * maxDistanceDelta, squared};
}

bool DolarFX::FindCounter() {
    if (m_posToReach) return true;
    if (const Ref<CoinText> counter = CoinText::CurrentCoinText)
        m_posToReach = counter->CurrencyIcon()->Owner();
    return bool(m_posToReach);
}

void DolarFX::LateUpdate() {
    const std::span<Particle> coins = m_system->Particles();
    m_lastParticleAmount = static_cast<int>(coins.size());
    // The sound is armed again only when no coin is left.
    if (coins.empty()) isPlayedSound = false;
    if (coins.empty() || !FindCounter()) return;

    for (Particle& coin : coins) Pull(coin);
    // If the clip is already playing, the flag stays unset and the next frame tries again.
    if (isPlayedSound || AudioMrg::instance->IsPlaying(AudioClipPath::getmoney)) return;
    AudioMrg::instance->PlaySound(AudioClipPath::getmoney, false);
    isPlayedSound = true;
}

void DolarFX::Pull(Particle& coin) {
    // With the default settings, a coin halfway through its life moves 0.04 units in this frame.
    const float step =
        Easing::Ease(m_easingType, InverseLerp(m_startLifetime, m_endLifetime, coin.Age())) * m_speedFactor;
    const Move move = SmartMoveTowards(coin.position, m_posToReach->Position(), step);
    coin.position = move.position;
    // Its own motion would carry a coin off the icon again before it could be counted.
    if (coin.position == m_posToReach->Position()) coin.velocity = kZero;
    // The distance is the one before the move, so a coin that lands from farther off is counted on
    // a later frame. The exchange marks it and tells whether it was marked already.
    if (move.squaredDistance <= kArrivalSquaredDistance &&
        std::exchange(coin.randomSeed, kArrived) != kArrived)
        PunchCounter();
}

void DolarFX::PunchCounter() {
    Haptics::Play(HapticType::LightImpact);
    m_lastPunchTween.Kill();
    // Punches can overlap when coins arrive close together, so the scale is restored first;
    // otherwise the next punch would start from a half-finished one.
    m_posToReach->Parent()->SetLocalScale(kOne);
    m_lastPunchTween = Tween::PunchScale(m_posToReach->Parent(), Vector3(0.3f), 0.08f, 1, 1);
}

void WinParticles::Describe(Type<WinParticles>& type) {
    type.Field("particles", &WinParticles::particles).Method("Play", &WinParticles::Play);
}

Routine WinParticles::PlayInTurn() {
    for (const Ref<ParticleSystem> effect : particles) {
        effect->Play();
        // Effects start 0.2 seconds apart, whether or not the previous one has finished.
        co_await Wait::Seconds(0.2f);
    }
}

}  // namespace kavrel
