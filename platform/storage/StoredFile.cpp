#include "platform/storage/StoredFile.h"

#include <algorithm>
#include <cerrno>
#include <random>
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
    explicit Descriptor(int number) : m_number(number) {}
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

constexpr std::string_view kSiblingMark = ".new";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kSiblingLetters = 6;

std::vector<fs::path>& Refused() {
    static std::vector<fs::path> refused;
    return refused;
}

/// "NAME.new-" and six letters, or "NAME.new" alone, which older versions of the game wrote through.
bool IsSiblingName(std::string_view name, std::string_view of) {
    if (!name.starts_with(of)) return false;
    name.remove_prefix(of.size());
    if (!name.starts_with(kSiblingMark)) return false;
    name.remove_prefix(kSiblingMark.size());
    if (name.empty()) return true;
    return name.size() == kSiblingLetters + 1 && name.front() == '-' &&
           name.find_first_not_of(kLetters, 1) == name.npos;
}

fs::path SiblingPath(const fs::path& path) {
    std::random_device entropy;
    std::string name = path.filename().string() + std::string(kSiblingMark) + '-';
    for (size_t letter = 0; letter < kSiblingLetters; ++letter) name += kLetters[entropy() % kLetters.size()];
    return path.parent_path() / name;
}

/// A fresh file beside `path`, under a name that nothing held: made with O_EXCL and O_NOFOLLOW, so that no
/// link, pipe or device is ever written through nor waited on.
std::pair<fs::path, int> MakeSibling(const fs::path& path) {
    constexpr int kTries = 32;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        fs::path sibling = SiblingPath(path);
        const int file = open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file >= 0) return {std::move(sibling), file};
        if (errno != EEXIST) Fail("write", path);
    }
    Fail("write", path, EEXIST);
}

void WriteAll(int file, std::string_view bytes, const fs::path& path) {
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
    if (std::ranges::count(Refused(), path)) Fail("write", path, ENOSPC);
    // A folder that cannot be made stops this file: that is what the error names.
    std::error_code folderless;
    fs::create_directories(path.parent_path(), folderless);
    if (folderless) Fail("write", path, folderless.value());
    const auto [sibling, number] = MakeSibling(path);
    const Descriptor file(number);
    try {
        WriteAll(file, bytes, path);
        if (rename(sibling.c_str(), path.c_str()) != 0) Fail("write", path);
    } catch (const std::system_error&) {
        // The sibling is this call's own: nothing else can have come to stand under its name.
        unlink(sibling.c_str());
        throw;
    }
    // The rename is in place; this only hurries it to the disk, so a refusal is no failure.
    if (const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder >= 0) fsync(folder);
}

// Clearing is only tidying: a folder that cannot be read, or an entry that cannot be examined, is left as it
// is, and the store is read and written as if nothing were beside it.
std::vector<fs::path> ClearLeftovers(const fs::path& path) {
    std::vector<fs::path> foreign;
    const std::string name = path.filename().string();
    std::error_code unreadable;
    for (fs::directory_iterator entry(path.parent_path(), unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        if (!IsSiblingName(entry->path().filename().string(), name)) continue;
        std::error_code unexamined;
        const fs::file_type type = entry->symlink_status(unexamined).type();
        if (unexamined) {
            Log::Warning("{} cannot be examined ({}), and is left as it is", entry->path().string(),
                         unexamined.message());
        } else if (type != fs::file_type::regular) {
            foreign.push_back(entry->path());
        } else if (unlink(entry->path().c_str()) == 0) {
            Log::Info("{}, left by a write that was cut short, is removed", entry->path().string());
        }
    }
    std::ranges::sort(foreign);
    return foreign;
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
        // What cannot even be examined is not known to be a copy either.
        std::error_code unexamined;
        if (entry.symlink_status(unexamined).type() == fs::file_type::regular) {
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

Refusal::Refusal(fs::path path) : m_path(std::move(path)) { Refused().push_back(m_path); }

Refusal::~Refusal() { Refused().erase(std::ranges::find(Refused(), m_path)); }

}  // namespace kavrel::StoredFile
