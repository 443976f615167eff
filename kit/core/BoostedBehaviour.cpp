#include "kit/core/BoostedBehaviour.h"

#include "platform/scene/World.h"

namespace kavrel::Lanthorn {

struct BoostedBehaviour::Batch {
    static constexpr SpawnStep stepsOrder[] = {SpawnStep::Setup, SpawnStep::Load, SpawnStep::Ready};

    SpawnStep currentSpawnStep = SpawnStep::None;
    std::map<SpawnStep, std::vector<Ref<BoostedBehaviour>>> pending;
};

BoostedBehaviour::Batch& BoostedBehaviour::TheBatch() {
    static WorldLocal<Batch> batch;
    return *batch;
}

// What is made during a batch joins it for the steps to come, and catches up on the others as it wakes.
void BoostedBehaviour::OnCreated() {
    for (const SpawnStep step : Batch::stepsOrder) {
        if (step > TheBatch().currentSpawnStep) TheBatch().pending[step].emplace_back(this);
    }
}

void BoostedBehaviour::Wake() {
    if (TheBatch().currentSpawnStep == SpawnStep::None) return RunBatch();
    for (const SpawnStep step : Batch::stepsOrder) {
        if (step <= TheBatch().currentSpawnStep) Run(step);
    }
}

void BoostedBehaviour::RunBatch() {
    Batch& batch = TheBatch();
    for (const SpawnStep step : Batch::stepsOrder) {
        batch.currentSpawnStep = step;
        for (const Ref<BoostedBehaviour> member : std::exchange(batch.pending[step], {})) {
            if (member && !IsDoomed(member) && !IsDoomed(member->Owner()))
                Guarded(*member, [&] { member->Run(step); });
        }
    }
    batch.currentSpawnStep = SpawnStep::None;
}

void BoostedBehaviour::Run(SpawnStep step) {
    if (step <= m_lastStepRun) return;
    m_lastStepRun = step;
    if (step == SpawnStep::Setup) OnSetup();
    if (step == SpawnStep::Load) OnLoad();
    if (step == SpawnStep::Ready) OnReady();
}

}  // namespace kavrel::Lanthorn
