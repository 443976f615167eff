#include "tuning/session/DosageUASetup.h"

#include "platform/scene/World.h"
#include "platform/storage/UserFile.h"
#include "platform/storage/UserFolder.h"
#include "tuning/session/DosageBinaryFormatter.h"

namespace kavrel::Lanthorn::Internal::Dosage {
namespace {

std::filesystem::path CachePath() { return UserFolder::Path() / "dosage_ua_setup.bin"; }

std::optional<DosedValuesSetup> LoadSetup(UserFile& file) {
    return file.Load([](const std::string& stream) {
        DosedValuesSetup restored(DosageBinaryFormatter::Deserialize(stream));
        for (DosedValueSnapshot& snapshot : restored) snapshot.Apply();
        return restored;
    });
}

struct Session : System {
    UserFile file{CachePath()};
    std::optional<DosedValuesSetup> setup = LoadSetup(file);
};

}  // namespace

DosedValuesSetup& DosageUASetup::setup() {
    std::optional<DosedValuesSetup>& session = World::Get<Session>().setup;
    return session ? *session : session.emplace();
}

bool DosageUASetup::Cache() {
    return World::Get<Session>().file.WriteMade(
        [] { return DosageBinaryFormatter::Serialize(setup().Serialize()); });
}

}  // namespace kavrel::Lanthorn::Internal::Dosage
