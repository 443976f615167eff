/*
 * Declares the single entry point for registering the gameplay types.
 */
#pragma once

namespace kavrel {

class TypeRegistry;

void AddGameplayTypes(TypeRegistry& types);

}  // namespace kavrel
