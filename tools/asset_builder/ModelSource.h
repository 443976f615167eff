#pragma once

#include <map>

#include "tools/asset_builder/Model.h"
#include "tools/asset_builder/Scope.h"

namespace kavrel::builder {

/// The source of each variant that a model's source lists, by the ending of its file's name.
std::map<std::string, Json> ExpandVariants(const Json& source, const Scope& library);

std::vector<std::string> ClipNames(const Json& variant, const Scope& library);

/// With `onlyClip`, the other clips are left out.
Model BuildModel(const Json& variant, const Scope& library, std::string_view onlyClip = {});

}  // namespace kavrel::builder
