/*
 * Fills the singleton slots of the services on the anchor's own object, then has NGameplayCore
 * register itself.
 */
#include "framework/core/NarvLibAnchor.h"

#include "framework/core/NGameplayCore.h"
#include "framework/debug/Performance.h"
#include "framework/save/SaveManager.h"
#include "framework/time/Timer.h"
#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

void NarvLibAnchor::Describe(Type<NarvLibAnchor>& type) { type.WakeOrder(-10000); }

template <class... Services>
void NarvLibAnchor::Register() {
    (SingletonHelper::InitSingleton<Services>(Owner().GetComponent<Services>(), true), ...);
}

void NarvLibAnchor::OnEnable() {
    SingletonHelper::InitSingleton<NarvLibAnchor>(this, true);
    Register<TimerManager, PerformanceReporter, PerformanceDebugger, SaveManager, GizmosHelper>();
    // Dereferenced at once, so the object must carry an NGameplayCore.
    Owner().GetComponent<NGameplayCore>()->InitGameplayCore();
}

}  // namespace kavrel::inline NarvLib
