/*
 * Moves whole files between the disk and byte strings, without translating line ends.
 */
#include "tools/asset_builder/Files.h"

#include <fstream>

#include "platform/base/Json.h"

namespace kavrel::builder {

std::string ReadFile(const Path& path) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(path, missing);
    std::string bytes(missing ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (missing || !file.read(bytes.data(), std::ssize(bytes)))
        throw DataError("cannot read " + path.string());
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The bytes go to a neighbour first, so a failed write leaves the old file as it was.
    const Path sibling = path.string() + ".new";
    std::ofstream file(sibling, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so the check below also catches a write that fails only now.
    file.close();
    if (!file) throw DataError("cannot write " + path.string());
    std::filesystem::rename(sibling, path);
}

}  // namespace kavrel::builder
