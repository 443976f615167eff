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

/// Little-endian, as every format written here wants it.
template <class Int>
void AppendBytes(std::string& file, Int value) {
    for (size_t i = 0; i < sizeof(Int); ++i) file += static_cast<char>(value >> 8 * i);
}

}  // namespace kavrel::builder
