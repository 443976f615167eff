#include "platform/storage/StoredFile.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace kavrel::StoredFile {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxSize = 64 << 20;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_number >= 0) close(m_number);
    }
    operator int() const { return m_number; }

private:
    int m_number;
};

[[noreturn]] void Fail(const char* action, const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(),
                            fmt::format("Cannot {} {}", action, path.string()));
}

/// Clears the way for a fresh file at `path`, never following what stands there. A folder is left alone.
void ClearWay(const fs::path& path) {
    struct stat found {};
    if (lstat(path.c_str(), &found) != 0) {
        if (errno == ENOENT) return;
        Fail("create", path);
    }
    if (S_ISDIR(found.st_mode)) Fail("create", path, EISDIR);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("create", path);
}

/// Makes `path` anew. Whatever stands there is removed first, not opened, so that a link, a pipe or a device
/// planted under that name is never written through nor waited on.
void WriteToDisk(const fs::path& path, std::string_view bytes) {
    ClearWay(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (file < 0) Fail("create", path);
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) bytes.remove_prefix(written);
    }
    if (fsync(file) != 0) Fail("write", path);
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (file < 0 && errno == ENOENT) return std::nullopt;
    if (file < 0) Fail("open", path);

    std::string bytes;
    char block[16384];
    while (const ssize_t count = read(file, block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(block, count);
        if (bytes.size() > kMaxSize) Fail("read", path, EFBIG);
    }
    return bytes;
}

void Replace(const fs::path& path, std::string_view bytes) {
    const fs::path sibling = path.string() + ".new";
    try {
        fs::create_directories(path.parent_path());
        WriteToDisk(sibling, bytes);
        fs::rename(sibling, path);
    } catch (const std::system_error&) {
        // Nothing but a file can have been made there: a folder makes ClearWay fail, and unlink leaves it.
        unlink(sibling.c_str());
        throw;
    }
    // The rename is in place; this only hurries it to the disk, so a refusal is no failure.
    if (const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder >= 0) fsync(folder);
}

fs::path SetAside(const fs::path& path) {
    const std::string stem = path.filename().string() + ".unusable";
    const auto name = [&](int number) {
        return path.parent_path() / (number == 1 ? stem : fmt::format("{}{}", stem, number));
    };
    // The copies already there, oldest first. Only plain files count as copies: anything else under such a
    // name (a folder, a link) was not made so by the game, and its number is left to it.
    std::vector<std::pair<int, fs::path>> kept;
    std::set<int> taken;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path())) {
        const std::string found = entry.path().filename().string();
        if (!found.starts_with(stem)) continue;
        const std::string_view suffix = std::string_view(found).substr(stem.size());
        const bool digits = std::ranges::all_of(suffix, [](char c) { return c >= '0' && c <= '9'; });
        const int number = suffix.empty() ? 1 : digits ? ParseNumber<int>(suffix).value_or(0) : 0;
        if (number == 1 ? !suffix.empty() : number < 2 || suffix.starts_with('0')) continue;
        if (entry.symlink_status().type() == fs::file_type::regular) {
            kept.emplace_back(number, entry.path());
        } else {
            taken.insert(number);
        }
    }
    std::ranges::sort(kept);
    while (kept.size() >= kCopiesKeptAside) {
        Log::Info("The oldest unusable copy, {}, is dropped", kept.front().second.string());
        if (unlink(kept.front().second.c_str()) != 0 && errno != ENOENT) Fail("remove", kept.front().second);
        kept.erase(kept.begin());
    }
    // The copies move down to the lowest free numbers, in their order, and the new one comes after them.
    int number = 0;
    const auto next = [&] {
        do ++number;
        while (taken.contains(number));
        return number;
    };
    for (const auto& [old, copy] : kept) {
        if (const int now = next(); now != old) fs::rename(copy, name(now));
    }
    const fs::path aside = name(next());
    fs::rename(path, aside);
    return aside;
}

}  // namespace kavrel::StoredFile
