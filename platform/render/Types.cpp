/*
 * Makes the render types known to the registry and ties three file extensions to one importer,
 * which stores just the path, so those files are opened at first use and not at import.
 */
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/Models.h"
#include "platform/render/Texture.h"
#include "platform/scene/TypeRegistry.h"

namespace kavrel {

void AddRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Light, Environment, MeshRenderer, LineRenderer, BlobShadow, Material, Mesh,
              RenderTexture>();
    for (const char* extension : {".svg", ".png", ".animMap"}) types.AddImporter(extension, Texture::Import);
    AddModelImporters(types);
}

}  // namespace kavrel
