/*
 * Declares the one call that adds the tuning types to a TypeRegistry.
 */
#pragma once

namespace kavrel {

class TypeRegistry;

void AddTuningTypes(TypeRegistry& types);

}  // namespace kavrel
