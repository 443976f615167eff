#pragma once

namespace kavrel {

class TypeRegistry;

/// The platform's components, assets and importers.
void AddPlatformTypes(TypeRegistry& types);

}  // namespace kavrel
