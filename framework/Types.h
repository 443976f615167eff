#pragma once

namespace kavrel {

class TypeRegistry;

/// The framework's components, assets, cheat pages and start-up hooks.
void AddFrameworkTypes(TypeRegistry& types);

}  // namespace kavrel
