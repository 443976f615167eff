/*
 * Reads and writes one user file and keeps account of how the writes went. A read clears
 * leftovers, examines the path and gives the bytes; a file that is refused is moved aside or, if
 * it will not move, blocks later writes through m_inTheWay. A write ends in WriteOutcomes::Record,
 * which tells the living watches of a failure and updates the outcomes of the world, where
 * callbacks wait for the next good write of their path.
 */
#include "platform/storage/UserFile.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "platform/storage/StoredFile.h"

namespace kavrel {

namespace fs = std::filesystem;

namespace {

// Holds plain pointers, which stay valid because a WriteWatch adds itself when made and removes
// itself when destroyed.
std::vector<WriteWatch*>& Watches() {
    static std::vector<WriteWatch*> watches;
    return watches;
}

enum class LastWrite { None, Reached, Failed };

struct Outcomes {
    std::set<fs::path> progress;
    std::map<fs::path, LastWrite> last;
    int progressStops = 0;
    std::vector<std::pair<fs::path, std::function<void()>>> waiting;

    LastWrite Of(const fs::path& path) const {
        const auto found = last.find(path);
        return found == last.end() ? LastWrite::None : found->second;
    }
    bool ProgressFailing() const {
        return std::ranges::any_of(progress,
                                   [&](const fs::path& path) { return Of(path) == LastWrite::Failed; });
    }
    void Record(const fs::path& path, bool reached) { reached ? Reached(path) : Failed(path); }
    void Failed(const fs::path& path) {
        const LastWrite before = Of(path);
        // Decided before the new result is stored, as it depends on the old ones. With two files
        // of progress in a folder that cannot be written, the first failure counts 1; the second
        // file was never written but another is failing, so it stays 1. Once the first is written
        // and fails again, it is 2.
        const bool stops = before == LastWrite::Reached || (before == LastWrite::None && !ProgressFailing());
        if (progress.contains(path) && stops) ++progressStops;
        last[path] = LastWrite::Failed;
    }
    void Reached(const fs::path& path) {
        last[path] = LastWrite::Reached;
        // Those called may write, and wait, in their turn.
        std::vector<std::function<void()>> due;
        // All due callbacks are moved out before the first is called, since one that adds to
        // `waiting` would upset this walk. What it adds waits for a later write.
        std::erase_if(waiting, [&](auto& waits) {
            if (waits.first != path) return false;
            due.push_back(std::move(waits.second));
            return true;
        });
        for (const std::function<void()>& then : due) then();
    }
};

Outcomes& TheOutcomes() {
    static WorldLocal<Outcomes> outcomes;
    return outcomes;
}

}  // namespace

WriteWatch::WriteWatch() { Watches().push_back(this); }

WriteWatch::~WriteWatch() { std::erase(Watches(), this); }

void WriteOutcomes::HoldsProgress(const fs::path& path) { TheOutcomes().progress.insert(path); }

int WriteOutcomes::ProgressStops() { return TheOutcomes().progressStops; }

void WriteOutcomes::AfterNextWrite(const fs::path& path, std::function<void()> then) {
    TheOutcomes().waiting.emplace_back(path, std::move(then));
}

void WriteOutcomes::Record(const fs::path& path, bool reached) {
    if (!reached) {
        for (WriteWatch* watch : Watches()) {
            if (!std::ranges::count(watch->m_failed, path)) watch->m_failed.push_back(path);
        }
    }
    TheOutcomes().Record(path, reached);
}

std::optional<std::string> UserFile::ReadBytes() const {
    ClearLeftovers();
    std::error_code error;
    const fs::file_status status = fs::status(m_path, error);
    // Tested before `error`, which may be set for a missing file as well. The status follows
    // links, so a link to nothing also ends up here.
    if (status.type() == fs::file_type::not_found) {
        if (fs::is_symlink(fs::symlink_status(m_path, error))) {
            Log::Warning("{} is a link to {}, where there is nothing; the game starts that file afresh",
                         m_path.string(), fs::read_symlink(m_path, error).string());
        }
        return std::nullopt;
    }
    if (error) throw fs::filesystem_error("cannot be examined", m_path, error);
    // Refused before it is opened: opening a pipe for reading could wait without end.
    if (status.type() != fs::file_type::regular) throw DataError("it is not a file");
    return StoredFile::Read(m_path);
}

void UserFile::Refuse(std::string_view reason) {
    try {
        const fs::path aside = StoredFile::SetAside(m_path);
        Log::Error("{} cannot be used, and the game goes on without it ({}). It is kept as {}",
                   m_path.string(), reason, aside.filename().string());
    } catch (const std::exception& failure) {
        // From here on Write refuses for as long as this object lives, so the unread file is not
        // replaced.
        m_inTheWay = true;
        Log::Error(
            "{} cannot be used, and the game goes on without it ({}). It cannot be moved aside either ({}), "
            "so nothing will be written there",
            m_path.string(), reason, failure.what());
    }
}

void UserFile::ClearLeftovers() const {
    // The flag is set before the work, so even a clearing that throws is not tried again.
    if (std::exchange(m_cleared, true)) return;
    for (const fs::path& foreign : StoredFile::ClearLeftovers(m_path)) {
        Log::Warning("{} was not made by the game, and is left as it is; {} is written beside it",
                     foreign.string(), m_path.filename().string());
    }
}

bool UserFile::Fail(const std::exception* failure) const {
    // Null means that the reason was logged earlier; the failure is still recorded.
    if (failure) Log::Exception(*failure);
    WriteOutcomes::Record(m_path, false);
    return false;
}

bool UserFile::FailToMake(const std::exception& failure) const {
    // What `make` throws need not name the file, so the path is added here.
    Log::Error("Cannot write {}: {}", m_path.string(), failure.what());
    WriteOutcomes::Record(m_path, false);
    return false;
}

bool UserFile::Write(std::string_view bytes) const {
    // Why nothing is written here was said when the file was found in the way.
    if (m_inTheWay) return Fail(nullptr);
    ClearLeftovers();
    try {
        StoredFile::Replace(m_path, bytes);
    } catch (const std::exception& failure) {
        return Fail(&failure);
    }
    WriteOutcomes::Record(m_path, true);
    return true;
}

}  // namespace kavrel
