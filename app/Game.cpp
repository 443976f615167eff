/*
 * Builds the table of types and a world equipped for one run. CreateGameWorld makes the world,
 * gives it a save folder and a screen shape, and then chooses between the desktop SDK and a Java
 * machine.
 */
#include "app/Game.h"

#include "framework/Types.h"
#include "gameplay/Types.h"
#include "kit/Types.h"
#include "meta/Types.h"
#include "monetization/Types.h"
#include "monetization/desktop/DesktopSdk.h"
#include "platform/Types.h"
#include "platform/input/Screen.h"
#include "platform/java/Java.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/storage/UserFolder.h"
#include "tuning/Types.h"

namespace kavrel {

const TypeRegistry& GameTypes() {
    // Filled once, on the first call, and kept until the program ends, so worlds may hold a
    // reference to it.
    static const TypeRegistry registry = [] {
        TypeRegistry types;
        AddPlatformTypes(types);
        AddKitTypes(types);
        AddTuningTypes(types);
        AddFrameworkTypes(types);
        AddGameplayTypes(types);
        AddMetaTypes(types);
        AddMonetizationTypes(types);
        return types;
    }();
    return registry;
}

std::unique_ptr<World> CreateGameWorld(const GameOptions& options, const TypeRegistry& types) {
    auto world = std::make_unique<World>(types, options.world);
    // Provide names no world, so the new one is made before this call.
    World::Provide(std::make_unique<UserFolder>(options.dataFolder.empty() ? UserFolder::SystemPath()
                                                                           : options.dataFolder));
    // A zero on either side leaves the shape alone.
    if (options.width > 0 && options.height > 0) Screen::SetShape({options.width, options.height});
    if (options.javaClassPath.empty()) {
        World::Provide(std::make_unique<DesktopSdk>(options.sdkFile));
    } else {
        World::Provide(std::make_unique<Java>(StartJavaMachine(options.javaClassPath)));
    }
    return world;
}

}  // namespace kavrel
