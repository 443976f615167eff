#include "app/Game.h"

#include "platform/Types.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

const TypeRegistry& GameTypes() {
    static const TypeRegistry registry = [] {
        TypeRegistry types;
        AddPlatformTypes(types);
        return types;
    }();
    return registry;
}

std::unique_ptr<World> CreateGameWorld(const GameOptions& options, const TypeRegistry& types) {
    auto world = std::make_unique<World>(types, options.world);
    return world;
}

}  // namespace kavrel
