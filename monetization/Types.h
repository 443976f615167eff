/*
 * Declares the one call that registers the monetization types.
 */
#pragma once

namespace kavrel {

class TypeRegistry;

void AddMonetizationTypes(TypeRegistry& types);

}  // namespace kavrel
