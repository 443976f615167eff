#pragma once

#include "platform/scene/Component.h"

namespace kavrel::Lanthorn {

/// A component with three start-up steps. Of the components that come into being together, inactive ones too,
/// the first to wake runs every `OnSetup`, then every `OnLoad`, then every `OnReady`.
class BoostedBehaviour : public Component {
protected:
    virtual void OnSetup() {}
    virtual void OnLoad() {}
    virtual void OnReady() {}

    /// An override of either calls this one first.
    void OnCreated() override;
    void Wake() override;

private:
    enum class SpawnStep { None, Setup, Load, Ready };
    struct Batch;

    static Batch& TheBatch();
    static void RunBatch();
    /// Each step runs once, though one that wakes in mid-batch could meet it both in the batch and in its own
    /// waking.
    void Run(SpawnStep step);

    SpawnStep m_lastStepRun = SpawnStep::None;
};

}  // namespace kavrel::Lanthorn
