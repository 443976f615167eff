#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files in the user folder. A failure is thrown as a std::system_error that names the file.
namespace kavrel::StoredFile {

/// Nothing when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Whatever happens meanwhile, a kill or a full disk included, the file holds the old bytes or the new.
void Replace(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file that cannot be used to a name that nothing has yet, and returns that name.
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace kavrel::StoredFile
