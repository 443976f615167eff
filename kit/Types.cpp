/*
 * Registers the kit's settings and components, and queues its boot setups.
 */
#include "kit/Types.h"

#include "kit/core/Boot.h"
#include "kit/data/KitSettings.h"
#include "kit/effects/LivingText.h"
#include "kit/effects/SceneEffects.h"
#include "kit/effects/UiEffects.h"

namespace kavrel {

void AddKitTypes(TypeRegistry& types) {
    using namespace Lanthorn;
    using namespace Lanthorn::Internal::Settings;
    types.Add<TelvorBasicsSettings, TelvorFeelSettings, AppRatingSettings, ShipSettings>();
    types.Add<LivingText, JuicyButton, SmoothOutline, Text3D, AlwaysFaceCamera, Marker>();
    // Only stored here: the setups run when the list is called, not during registration.
    types.beforeFirstScene.push_back([] { Internal::Quillwork::BootManager::PerformBootSetups(); });
}

}  // namespace kavrel
