/*
 * Gathers the type registration of the gameplay folders into one call that hands the same registry
 * to each folder's function in turn. A new folder needs a declaration and a call here, or its
 * types stay unregistered.
 */
#include "gameplay/Types.h"

namespace kavrel {

// Each is defined in its folder's Types.cpp.
void AddCrowdTypes(TypeRegistry& types);
void AddPawnTypes(TypeRegistry& types);
void AddCameraTypes(TypeRegistry& types);
void AddLevelTypes(TypeRegistry& types);
void AddSpawningTypes(TypeRegistry& types);
void AddElementTypes(TypeRegistry& types);
void AddGunTypes(TypeRegistry& types);
void AddHudTypes(TypeRegistry& types);
void AddEffectTypes(TypeRegistry& types);

void AddGameplayTypes(TypeRegistry& types) {
    AddCrowdTypes(types);
    AddPawnTypes(types);
    AddCameraTypes(types);
    AddLevelTypes(types);
    AddSpawningTypes(types);
    AddElementTypes(types);
    AddGunTypes(types);
    AddHudTypes(types);
    AddEffectTypes(types);
}

}  // namespace kavrel
