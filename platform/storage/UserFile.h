#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

private:
    std::optional<std::string> ReadBytes() const;
    void Refuse(std::string_view reason);
    /// Once for each file: clears what a write cut short left beside it, and warns of what it may not clear.
    void ClearLeftovers() const;
    /// Record a failed write, and give false.
    bool Fail(const std::exception* failure) const;
    bool FailToMake(const std::exception& failure) const;

    std::filesystem::path m_path;
    bool m_inTheWay = false;
    mutable bool m_cleared = false;
};

/// Tells whether every user file written while it lives reached the disk, and which did not. Whatever depends
/// on what is written meanwhile goes on only when it did.
class WriteWatch {
public:
    WriteWatch();
    WriteWatch(const WriteWatch&) = delete;
    ~WriteWatch();

    bool AllReachedTheDisk() const { return m_failed.empty(); }
    /// The files whose writes failed, each once, in the order of their first failure.
    const std::vector<std::filesystem::path>& Failed() const { return m_failed; }

private:
    friend class WriteOutcomes;
    std::vector<std::filesystem::path> m_failed;
};

/// What the writes of the user files have come to in this world, file by file: so that the player is told
/// when their progress stops reaching the disk, and what depends on a file can wait until it is written.
class WriteOutcomes {
public:
    /// Names a file that holds the player's progress, whose failures the player is told of. Named once it is
    /// made, before its first write.
    static void HoldsProgress(const std::filesystem::path& path);
    /// How many times in this world the progress has stopped reaching the disk. A failed write of a file of
    /// progress counts when that file's last write reached the disk, or when it was not written yet and no
    /// other file of progress is failing. So a file that fails at every write counts once until it is written
    /// again, and so does a folder that can never be written.
    static int ProgressStops();
    /// Calls `then` once, right after the next write of `path` that reaches the disk. Nothing is called for a
    /// write that is still to come when the world ends.
    static void AfterNextWrite(const std::filesystem::path& path, std::function<void()> then);

private:
    friend class UserFile;
    static void Record(const std::filesystem::path& path, bool reached);
};

}  // namespace kavrel
