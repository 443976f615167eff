#include "tuning/session/DosageUASetup.h"

#include "platform/scene/World.h"
#include "platform/storage/StoredFile.h"
#include "platform/storage/UserFolder.h"
#include "tuning/session/DosageBinaryFormatter.h"

namespace kavrel::Lanthorn::Internal::Dosage {
namespace {

std::filesystem::path CachePath() { return UserFolder::Path() / "dosage_ua_setup.bin"; }

std::optional<DosedValuesSetup> LoadSetup() {
    try {
        const std::optional<std::string> stream = StoredFile::Read(CachePath());
        if (!stream) return std::nullopt;
        std::optional<DosedValuesSetup> restored(std::in_place, DosageBinaryFormatter::Deserialize(*stream));
        for (DosedValueSnapshot& snapshot : *restored) snapshot.Apply();
        return restored;
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", CachePath().string(), failure.what());
        return std::nullopt;
    }
}

struct Session : System {
    std::optional<DosedValuesSetup> setup = LoadSetup();
};

}  // namespace

DosedValuesSetup& DosageUASetup::setup() {
    std::optional<DosedValuesSetup>& session = World::Get<Session>().setup;
    return session ? *session : session.emplace();
}

void DosageUASetup::Cache() {
    try {
        StoredFile::Replace(CachePath(), DosageBinaryFormatter::Serialize(setup().Serialize()));
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

}  // namespace kavrel::Lanthorn::Internal::Dosage
