#pragma once

#include <map>
#include <set>
#include <string>

#include "tools/asset_builder/Files.h"

namespace kavrel::builder {

struct BuildOptions {
    Path sources;
    /// The builder owns this folder: whatever no source accounts for is removed from it.
    Path products;
    /// Files from outside the sources, by their path among the products.
    std::map<Path, Path> extras;
    /// When the converters last changed. What they made before that is made again.
    std::filesystem::file_time_type toolTime = std::filesystem::file_time_type::min();
};

struct BuildReport {
    int written = 0;
    int removed = 0;
    /// One line for each source that failed, starting with its path.
    std::set<std::string> errors;
};

/// Brings the products up to date with the sources, doing only the work that changed.
BuildReport BuildAssets(const BuildOptions& options);

}  // namespace kavrel::builder
