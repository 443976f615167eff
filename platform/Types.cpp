/*
 * Gathers the platform's type registrations into one call: the folders' own functions, the spline
 * components and the importers for plain text.
 */
#include "platform/Types.h"

#include "platform/assets/Assets.h"
#include "platform/spline/Spline.h"

namespace kavrel {

// Each is defined in its folder's Types.cpp.
void AddPhysicsTypes(TypeRegistry& types);
void AddAudioTypes(TypeRegistry& types);
void AddAnimationTypes(TypeRegistry& types);
void AddParticleTypes(TypeRegistry& types);
void AddRenderTypes(TypeRegistry& types);
void AddUiTypes(TypeRegistry& types);

namespace {

// Keeps the file's content as it is; a .tsv file is not split into columns here.
void ImportText(TextAsset& asset, const AssetFile& file) { asset.text = file.ReadAll(); }

}  // namespace

void AddPlatformTypes(TypeRegistry& types) {
    AddAudioTypes(types);
    AddPhysicsTypes(types);
    types.Add<Spline, SplineFollower>();
    types.AddImporter(".txt", ImportText);
    types.AddImporter(".tsv", ImportText);
    AddRenderTypes(types);
    AddAnimationTypes(types);
    AddParticleTypes(types);
    AddUiTypes(types);
}

}  // namespace kavrel
