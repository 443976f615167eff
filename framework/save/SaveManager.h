#pragma once

#include <optional>

#include "framework/save/SaveData.h"
#include "platform/scene/Component.h"
#include "platform/storage/SaveFile.h"

namespace kavrel::inline NarvLib {

class NarvLibSettings;

/// Loads the player's records before anything else wakes, and writes them at a pause, at the quit and on
/// request. A file that cannot be used is set aside, and the game starts afresh.
class SaveManager final : public Component {
public:
    static void Describe(Type<SaveManager>& type);

    SaveDataMainV1 MainData;
    SaveDataSettingsV1 SettingsData;
    int SaveVersion = 0;
    /// Real seconds of play that `TotalGameTime` does not hold yet.
    float TimeSinceResume = 0;
    /// Raised at a pause and at the quit, before the file is written.
    Event<> OnAboutToPause;

    /// What `TimeSinceResume` was when the latest pause or quit began.
    float LastSessionLength() const { return m_lastSessionLength; }

    /// Where the records go and how they are encrypted. Empty while saving is off.
    const std::optional<SaveFile>& GetSaveSettings() const { return m_file; }

    /// The steps of a pause and of the quit, without their event. True once the records are on disk.
    bool OnApplicationPause_();
    bool OnApplicationQuit_();

    // True once the records are on disk. A failed write is logged, and leaves the old file; so does one
    // while saving is off, since nothing then reaches the disk.
    bool SaveMainData();
    bool SaveSettingsData();
    bool SaveAll();
    /// Whoever listened to the old wallet and skins hears no more.
    void ResetData();

private:
    using Records = Pair<std::shared_ptr<ISaveData>, std::shared_ptr<ISaveData>>;
    /// The version of the record classes above, and so the only one that is ever written.
    static constexpr int kRecordVersion = 1;

    void Wake() override { Init(); }
    void Update() override { TimeSinceResume += Time::RealDelta(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Init();
    static SaveFile InitSettings(const NarvLibSettings& settings);
    void Load(int wantedVersion);
    Records LoadForVersion(int version) const;
    static Records UpgradeSaveFormat(const Records& oldFormat);
    void EndSession();
    bool Write(Json::Object entries);

    std::optional<SaveFile> m_file;
    float m_lastSessionLength = 0;
};

inline SaveDataMainV1& MainSaveData() { return SingletonHelper::Get<SaveManager>()->MainData; }

}  // namespace kavrel::inline NarvLib
