/*
 * Declares the call that registers the kit's types.
 */
#pragma once

namespace kavrel {

class TypeRegistry;

void AddKitTypes(TypeRegistry& types);

}  // namespace kavrel
