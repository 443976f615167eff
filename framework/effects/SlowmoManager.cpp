/*
 * Bends the global time scale with tweens and brings it back to 1. Timed slow motions compete by
 * priority, while a constant one holds until released and shuts the timed ones out. Both go
 * through MoveTimeScale, so a new move replaces the running one.
 */
#include "framework/effects/SlowmoManager.h"

#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

void SlowMoParameters::Describe(Type<SlowMoParameters>& type) {
    type.Field("TimeScale", &SlowMoParameters::TimeScale)
        .Field("Attack", &SlowMoParameters::Attack)
        .Field("Sustain", &SlowMoParameters::Sustain)
        .Field("Decay", &SlowMoParameters::Decay)
        .Field("Priority", &SlowMoParameters::Priority);
}

void SlowmoManager::Describe(Type<SlowmoManager>& type) {
    type.Property("HasConstantSlowMo", &SlowmoManager::HasConstantSlowMo);
}

Tween SlowmoManager::MoveTimeScale(float scale, float seconds, Ease ease) {
    m_previousTweener.Kill();
    // It runs in real time because it changes the very clock it would otherwise follow: at a scale
    // of 0 it would stand still.
    return m_previousTweener =
               Tween::Value(this, Time::Scale, Time::SetScale, scale, seconds).SetEase(ease).SetRealTime();
}

void SlowmoManager::SlowMo(float targetTimescale, float attack, float sustain, float decay, int priority) {
    if (priority < m_lastSlowmoPriority || m_hasConstantSlowMo) return;
    m_lastSlowmoPriority = priority;
    MoveTimeScale(targetTimescale, attack, Ease::OutCubic).OnComplete([this, sustain, decay] {
        // The priority is given back only once time is at 1 again, so a lower one is still refused
        // during sustain and decay.
        MoveTimeScale(1, decay, Ease::InCubic).SetDelay(sustain).OnComplete([this] {
            m_lastSlowmoPriority = kNoPriority;
        });
    });
}

void SlowmoManager::ConstantAttackSlowMo(float timeScale, float attack) {
    m_hasConstantSlowMo = true;
    MoveTimeScale(timeScale, attack, Ease::OutCubic);
}

void SlowmoManager::ConstantDecaySlowMo(float decay) {
    if (!m_hasConstantSlowMo) return;
    MoveTimeScale(1, decay, Ease::InCubic).OnComplete([this] { m_hasConstantSlowMo = false; });
}

}  // namespace kavrel::inline NarvLib
