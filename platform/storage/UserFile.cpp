#include "platform/storage/UserFile.h"

#include <utility>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/StoredFile.h"

namespace kavrel {

namespace fs = std::filesystem;

std::optional<std::string> UserFile::ReadBytes() const {
    ClearLeftovers();
    std::error_code error;
    const fs::file_status status = fs::status(m_path, error);
    if (status.type() == fs::file_type::not_found) {
        if (fs::is_symlink(fs::symlink_status(m_path, error))) {
            Log::Warning("{} is a link to {}, where there is nothing; the game starts that file afresh",
                         m_path.string(), fs::read_symlink(m_path, error).string());
        }
        return std::nullopt;
    }
    if (error) throw fs::filesystem_error("cannot be examined", m_path, error);
    if (status.type() != fs::file_type::regular) throw DataError("it is not a file");
    return StoredFile::Read(m_path);
}

void UserFile::Refuse(std::string_view reason) {
    try {
        const fs::path aside = StoredFile::SetAside(m_path);
        Log::Error("{} cannot be used, and the game goes on without it ({}). It is kept as {}",
                   m_path.string(), reason, aside.filename().string());
    } catch (const std::exception& failure) {
        m_inTheWay = true;
        Log::Error(
            "{} cannot be used, and the game goes on without it ({}). It cannot be moved aside either ({}), "
            "so nothing will be written there",
            m_path.string(), reason, failure.what());
    }
}

void UserFile::ClearLeftovers() const {
    if (std::exchange(m_cleared, true)) return;
    for (const fs::path& foreign : StoredFile::ClearLeftovers(m_path)) {
        Log::Warning("{} was not made by the game, and is left as it is; {} is written beside it",
                     foreign.string(), m_path.filename().string());
    }
}

bool UserFile::Fail(const std::exception* failure) const {
    ++s_failedWrites;
    if (failure) Log::Exception(*failure);
    return false;
}

bool UserFile::FailToMake(const std::exception& failure) const {
    ++s_failedWrites;
    Log::Error("Cannot write {}: {}", m_path.string(), failure.what());
    return false;
}

bool UserFile::Write(std::string_view bytes) const {
    // Why nothing is written here was said when the file was found in the way.
    if (m_inTheWay) return Fail(nullptr);
    ClearLeftovers();
    try {
        StoredFile::Replace(m_path, bytes);
        return true;
    } catch (const std::exception& failure) {
        return Fail(&failure);
    }
}

}  // namespace kavrel
