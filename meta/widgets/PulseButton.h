/*
 * Adds to LivelyButton a switch, off by default, that is read once in Start, so changing it later
 * does not start or stop the pulse.
 */
#pragma once

#include "kit/effects/UiEffects.h"
#include "platform/scene/Type.h"

namespace kavrel {

/// A button whose scale breathes.
class PulseButton final : public Lanthorn::LivelyButton {
public:
    static void Describe(Type<PulseButton>& type) {
        type.Base<LivelyButton>().Field("autoPulse", &PulseButton::autoPulse);
    }

private:
    void Start() override {
        if (autoPulse) SetPulsing(true);
    }

    bool autoPulse = false;
};

}  // namespace kavrel
