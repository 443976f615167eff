#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kavrel::builder {

using Path = std::filesystem::path;

/// Both throw a DataError that names the file.
std::string ReadFile(const Path& path);
/// Replaces the file whole, making its folders first.
void WriteFile(const Path& path, std::string_view bytes);

}  // namespace kavrel::builder
