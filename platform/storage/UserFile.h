#pragma once

#include <exception>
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
/// A link that points at nothing is said once, and the file starts afresh in its place.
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

    /// Replaces the file whole, as StoredFile::Replace does. True once the bytes are on disk. A failure is
    /// logged as one error naming the file, and the old file then stands. While a file that could not be
    /// read is in the way, nothing is written, and that is a failure too.
    bool Write(std::string_view bytes) const;
    /// As Write, with the bytes that `make` gives; should it throw, that is a failed write too.
    template <class Make>
    bool WriteMade(Make&& make) const {
        try {
            return Write(make());
        } catch (const std::exception& failure) {
            return FailToMake(failure);
        }
    }

    /// Writes that failed since the process started, of every user file.
    static int FailedWrites() { return s_failedWrites; }

private:
    std::optional<std::string> ReadBytes() const;
    void Refuse(std::string_view reason);
    /// Once for each file: clears what a write cut short left beside it, and warns of what it may not clear.
    void ClearLeftovers() const;
    /// Count a failed write, and give false.
    bool Fail(const std::exception* failure) const;
    bool FailToMake(const std::exception& failure) const;

    static inline int s_failedWrites = 0;

    std::filesystem::path m_path;
    bool m_inTheWay = false;
    mutable bool m_cleared = false;
};

/// Tells whether every user file written while it lives reached the disk. Whatever depends on what is written
/// meanwhile goes on only when it did.
class WriteWatch {
public:
    WriteWatch() = default;
    WriteWatch(const WriteWatch&) = delete;

    bool AllReachedTheDisk() const { return UserFile::FailedWrites() == m_failedBefore; }

private:
    int m_failedBefore = UserFile::FailedWrites();
};

}  // namespace kavrel
