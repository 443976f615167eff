#include "platform/storage/StoredFile.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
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

void WriteToDisk(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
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
        unlink(sibling.c_str());
        throw;
    }
    // The rename is in place; this only hurries it to the disk, so a refusal is no failure.
    if (const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder >= 0) fsync(folder);
}

fs::path SetAside(const fs::path& path) {
    const std::string stem = path.filename().string() + ".unusable";
    const auto copy = [&](int number) {
        return path.parent_path() / (number == 1 ? stem : fmt::format("{}{}", stem, number));
    };
    // The copies already there, oldest first.
    std::vector<std::pair<int, fs::path>> kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(stem)) continue;
        const std::string_view suffix = std::string_view(name).substr(stem.size());
        const bool digits = std::ranges::all_of(suffix, [](char c) { return c >= '0' && c <= '9'; });
        const int number = suffix.empty() ? 1 : digits ? ParseNumber<int>(suffix).value_or(0) : 0;
        if (number == 1 ? suffix.empty() : number >= 2 && !suffix.starts_with('0'))
            kept.emplace_back(number, entry.path());
    }
    std::ranges::sort(kept);
    while (kept.size() >= kCopiesKeptAside) {
        Log::Info("The oldest unusable copy, {}, is dropped", kept.front().second.string());
        fs::remove_all(kept.front().second);
        kept.erase(kept.begin());
    }
    for (size_t index = 0; index < kept.size(); ++index) {
        if (kept[index].first != static_cast<int>(index) + 1) fs::rename(kept[index].second, copy(index + 1));
    }
    const fs::path aside = copy(static_cast<int>(kept.size()) + 1);
    fs::rename(path, aside);
    return aside;
}

}  // namespace kavrel::StoredFile
