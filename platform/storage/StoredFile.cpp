#include "platform/storage/StoredFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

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
    fs::path aside = path.string() + ".unusable";
    for (int number = 2; fs::exists(aside); ++number)
        aside = fmt::format("{}.unusable{}", path.string(), number);
    fs::rename(path, aside);
    return aside;
}

}  // namespace kavrel::StoredFile
