#pragma once

#include <cstdlib>
#include <filesystem>

namespace kavrel {

/// A fresh folder that goes away, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string path = std::filesystem::temp_directory_path() / "kavrel-XXXXXX";
        if (!mkdtemp(path.data())) throw std::runtime_error("no temporary folder can be made");
        m_path = path;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace kavrel
