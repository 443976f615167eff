#pragma once

#include "platform/base/Random.h"
#include "platform/scene/Component.h"

namespace kavrel::inline NarvLib {

/// Turns trauma into a noisy rotation. It owns its object's local rotation, so give it a pivot of its own.
class CameraShake final : public Component {
public:
    static void Describe(Type<CameraShake>& type);

    void AddTrauma(float trauma) { m_trauma = Clamp(m_trauma + trauma, 0, m_maxTrauma); }

private:
    void Start() override;
    void LateUpdate() override;

    float m_traumaDecreaseSpeed = 1;
    float m_traumaPower = 2;
    float m_frequency = 0.3f;
    float m_maxPitch = 1;
    float m_maxYaw = 1;
    float m_maxRoll = 1;
    float m_maxTrauma = 1;
    float m_trauma = 0;
    ValueNoise m_noise{0};
};

}  // namespace kavrel::inline NarvLib
