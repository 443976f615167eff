#include "platform/storage/UserFile.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/StoredFile.h"

namespace kavrel {

namespace fs = std::filesystem;

std::optional<std::string> UserFile::ReadBytes() const {
    std::error_code error;
    const fs::file_status status = fs::status(m_path, error);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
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

void UserFile::Write(std::string_view bytes) const {
    if (!m_inTheWay) StoredFile::Replace(m_path, bytes);
}

}  // namespace kavrel
