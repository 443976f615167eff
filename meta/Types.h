/*
 * Declares the call that adds the meta types; a reference needs only the registry's name.
 */
#pragma once

namespace kavrel {

class TypeRegistry;

void AddMetaTypes(TypeRegistry& types);

}  // namespace kavrel
