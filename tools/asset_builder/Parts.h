#pragma once

#include "tools/asset_builder/Model.h"
#include "tools/asset_builder/Scope.h"

namespace kavrel::builder {

/// The nodes and meshes that the `parts` of a model's source describe.
std::vector<Node> BuildNodes(const Json& source, const Scope& scope);

}  // namespace kavrel::builder
