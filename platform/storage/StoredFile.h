#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files in the user folder. A failure is thrown as a std::system_error that names the file.
namespace kavrel::StoredFile {

/// Nothing when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Whatever happens meanwhile, a kill or a full disk included, the file holds the old bytes or the new. The
/// bytes go first to "NAME.new", made afresh: whatever stood under that name is removed, never followed or
/// opened; a folder there makes the write fail.
void Replace(const std::filesystem::path& path, std::string_view bytes);

/// How many set-aside copies of one file are kept at most.
inline constexpr int kCopiesKeptAside = 4;

/// Renames a file, or whatever else is in its place, that cannot be used: "NAME.unusable" for the first,
/// then "NAME.unusable2" and so on, numbered from the oldest. Once there are enough, the oldest goes. Only
/// plain files under those names count as copies and are ever removed or renumbered: anything else there
/// keeps its name, which the copies skip. Returns the new name.
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace kavrel::StoredFile
