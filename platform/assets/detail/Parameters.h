#pragma once

#include <map>

#include "platform/base/Json.h"

namespace kavrel {

/// The values that "$name" stands for within one template.
using Parameters = std::map<std::string, Json, std::less<>>;

/// `value` with every "$name" replaced and every "=..." worked out.
Json Substitute(const Json& value, const Parameters& parameters);

}  // namespace kavrel
