#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files in the user folder. A failure is thrown as a std::system_error that names the file.
namespace kavrel::StoredFile {

/// Nothing when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Whatever happens meanwhile, a kill or a full disk included, the file holds the old bytes or the new. The
/// bytes go first to a file of a name that nothing else holds, "NAME.new-" and six letters, made afresh
/// beside it, which then takes the file's place. Nothing that stands under any other name is touched.
void Replace(const std::filesystem::path& path, std::string_view bytes);

/// Removes what writes cut short by a kill left beside `path`: the plain files named as Replace names them,
/// and "NAME.new" of older versions of the game. Anything else under those names, a folder, a link or a
/// pipe, was not made by the game: it stays as it is, and its paths are returned. A folder that cannot be
/// read and an entry that cannot be examined are left as they are, and throw nothing.
std::vector<std::filesystem::path> ClearLeftovers(const std::filesystem::path& path);

/// How many set-aside copies of one file are kept at most.
inline constexpr int kCopiesKeptAside = 4;

/// Renames a file, or whatever else is in its place, that cannot be used: "NAME.unusable" for the first,
/// then "NAME.unusable2" and so on, numbered from the oldest. Once there are enough, the oldest goes. Only
/// plain files under those names count as copies and are ever removed or renumbered: anything else there
/// keeps its name, which the copies skip. Returns the new name.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// For tests of what depends on a write: while one lives, Replace on its path fails as on a full disk.
class Refusal {
public:
    explicit Refusal(std::filesystem::path path);
    Refusal(const Refusal&) = delete;
    ~Refusal();

private:
    std::filesystem::path m_path;
};

}  // namespace kavrel::StoredFile
