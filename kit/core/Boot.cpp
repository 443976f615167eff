#include "kit/core/Boot.h"

#include "kit/core/UniversalUpdater.h"
#include "kit/data/Data.h"
#include "kit/data/KitSettings.h"
#include "kit/phone/AppRating.h"
#include "kit/phone/Haptics.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "tuning/panel/DosageUAPanel.h"

namespace kavrel::Lanthorn::Internal {
namespace {

template <class T>
void InstantiatePrime() {
    const std::string& name = TypeOf<T>().FullName();
    try {
        SceneObject& holder = SceneObject::Create("PRIME_" + name);
        holder.MakePersistent();
        holder.AddComponent<T>();
    } catch (const std::exception&) {
        Log::Error("The prime {} failed to initialize, aborting.", name);
    }
}

}  // namespace

namespace Quillwork {

std::vector<BootManager::ScheduledMethod> BootManager::KitEvents() {
    constexpr int kFirst = std::numeric_limits<int>::min();
    return {{Data::Load, kFirst},
            {Telvor::TelvorBasicsSetup::OptimizeFrameRate, kFirst + 1},
            {Telvor::HapticEngine::Setup, kFirst + 10},
            {PrimeGenerator::InstantiatePrimes, kFirst + 100}};
}

void BootManager::PerformBootSetups(std::vector<ScheduledMethod> events) {
    std::ranges::stable_sort(events, {}, &ScheduledMethod::order);
    for (const ScheduledMethod& event : events) event.method();
}

void PrimeGenerator::InstantiatePrimes() {
    InstantiatePrime<UniversalUpdater>();
    InstantiatePrime<Data>();
    InstantiatePrime<AppRating>();
    InstantiatePrime<Dosage::DosageUAPanel>();
}

}  // namespace Quillwork

void Telvor::TelvorBasicsSetup::OptimizeFrameRate() {
    if (!Settings::TelvorBasicsSettings::Get()->maximizeFrameRate) return;
    Time::SetVerticalSync(false);
    Time::SetTargetFrameRate(60);
}

}  // namespace kavrel::Lanthorn::Internal
