#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kavrel {

/// One of the files that the game keeps in the user folder, under the rule that all of them follow. A file
/// that exists but cannot be read, is not a file, or holds what its reader refuses, is logged once with its
/// path and set aside (StoredFile::SetAside), and the game goes on with its defaults. Nothing is ever written
/// over a file that the game could not read: should it not move, it is left alone for the rest of the run.
class UserFile {
public:
    explicit UserFile(std::filesystem::path path) : m_path(std::move(path)) {}

    const std::filesystem::path& Path() const { return m_path; }

    /// What `read` makes of the file's bytes, throwing on what it refuses. Nothing when there is no file, or
    /// when it was refused and set aside.
    template <class Read>
    auto Load(Read&& read)
        -> std::optional<std::remove_cvref_t<std::invoke_result_t<Read&, const std::string&>>> {
        try {
            if (const std::optional<std::string> bytes = ReadBytes()) return read(*bytes);
        } catch (const std::exception& failure) {
            Refuse(failure.what());
        }
        return std::nullopt;
    }

    /// Replaces the file whole, and throws as StoredFile::Replace does. Does nothing while a file that could
    /// not be read is in the way.
    void Write(std::string_view bytes) const;

private:
    std::optional<std::string> ReadBytes() const;
    void Refuse(std::string_view reason);

    std::filesystem::path m_path;
    bool m_inTheWay = false;
};

}  // namespace kavrel
