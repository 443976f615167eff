/*
 * Raises the current trauma to a power, scales three noise samples by it and writes the result as
 * the owner's local rotation. AddTrauma feeds the trauma and LateUpdate drains it to zero, using
 * the noise that Start has seeded.
 */
#include "framework/effects/CameraShake.h"

#include "framework/core/Singleton.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

void CameraShake::Describe(Type<CameraShake>& type) {
    type.Field("m_traumaDecreaseSpeed", &CameraShake::m_traumaDecreaseSpeed)
        .Field("m_traumaPower", &CameraShake::m_traumaPower)
        .Field("m_frequency", &CameraShake::m_frequency)
        .Field("m_maxPitch", &CameraShake::m_maxPitch)
        .Field("m_maxYaw", &CameraShake::m_maxYaw)
        .Field("m_maxRoll", &CameraShake::m_maxRoll)
        .Field("m_maxTrauma", &CameraShake::m_maxTrauma)
        .Method("AddTrauma", &CameraShake::AddTrauma);
}

void CameraShake::Start() {
    SingletonHelper::InitSingleton<CameraShake>(this);
    m_noise = ValueNoise(Random::Range(0, 10000), m_frequency);
}

void CameraShake::LateUpdate() {
    const float along = 100 * static_cast<float>(Time::Now());
    const Vector3 noise(m_noise.Sample(0, along), m_noise.Sample(100, along), m_noise.Sample(200, along));
    // With the default power of 2, trauma 0.5 shakes at 0.25 of the limits and trauma 1 in full,
    // so small hits stay faint.
    const float shake = std::pow(m_trauma, m_traumaPower);
    Owner().SetLocalRotation(Euler(Vector3(m_maxPitch, m_maxYaw, m_maxRoll) * shake * noise));
    m_trauma = std::max(m_trauma - Time::Delta() * m_traumaDecreaseSpeed, 0.0f);
}

}  // namespace kavrel::inline NarvLib
