#include "framework/save/SaveManager.h"

#include "framework/core/NarvLibSettings.h"
#include "framework/save/StoredNumbers.h"
#include "platform/base/Log.h"
#include "platform/scene/Type.h"
#include "platform/storage/UserFolder.h"

namespace kavrel::inline NarvLib {

namespace {

/// A date that cannot be read costs only itself: it is read as absent, with one warning naming it, and the
/// rest of the record stands. A save can be made by hand, or by a phone whose clock went astray.
Json WithoutUnreadableDates(const SaveFile& file, std::string_view key, const TypeInfo& type, Json entry) {
    if (!entry.IsObject()) return entry;
    std::erase_if(entry.AsObject(), [&](const std::pair<std::string, Json>& member) {
        const FieldInfo* field = type.FindField(member.first);
        if (!field || field->IsProperty() || *field->value->type != typeid(DateTime)) return false;
        try {
            FromJson<DateTime>(member.second);
            return false;
        } catch (const DataError& error) {
            Log::Warning("{}: {}.{} cannot be read, and is read as absent ({})", file.Path().string(), key,
                         member.first, error.what());
            return true;
        }
    });
    return entry;
}

template <class Record>
std::shared_ptr<Record> ReadRecord(const SaveFile& file, std::string_view key) {
    auto record = std::make_shared<Record>();
    if (const Json* found = file.Find(key)) {
        const Json entry = WithoutUnreadableDates(file, key, TypeOf<Record>(), *found);
        Within(key, [&] {
            ReadJson(entry, *record);
            KeepInStoredRange(TypeOf<Record>(), entry, record.get());
        });
    }
    return record;
}

}  // namespace

void SaveManager::Describe(Type<SaveManager>& type) {
    type.WakeOrder(-9999)
        .Field("MainData", &SaveManager::MainData)
        .Field("SettingsData", &SaveManager::SettingsData)
        .Field("SaveVersion", &SaveManager::SaveVersion)
        .Field("TimeSinceResume", &SaveManager::TimeSinceResume);
}

void SaveManager::Init() {
    const NarvLibSettings& settings = *NarvLibSettings::Load();
    if (!settings.m_canSaveData) return SetEnabled(false);

    m_file = InitSettings(settings);
    WriteOutcomes::HoldsProgress(m_file->Path());
    // A file that cannot be used is logged and set aside, and the records stay new.
    bool read = false;
    const bool usable = m_file->LoadWith([&] {
        read = true;
        Load(settings.m_saveVersion);
    });
    if (usable && !read) {
        // No file: the records are new ones of the wanted version, if that is one the game knows.
        try {
            Load(settings.m_saveVersion);
        } catch (const std::exception& failure) {
            Log::Error("{}: {}", m_file->Path().string(), failure.what());
        }
    }
    SaveVersion = kRecordVersion;
    if (m_file && (!m_file->Find("Version") || *m_file->Find("Version") != Json(kRecordVersion))) SaveAll();
}

SaveFile SaveManager::InitSettings(const NarvLibSettings& settings) {
    const bool encrypts = settings.m_encryptionType == EncryptionType::AES;
    return {UserFolder::Path() / settings.m_saveFileName,
            encrypts ? std::optional(settings.m_encryptionKey) : std::nullopt};
}

/// Changes the records only once the whole file has proved good.
void SaveManager::Load(int wantedVersion) {
    const Json* version = m_file->Find("Version");
    const int stored = version ? FromJson<int>(*version) : wantedVersion;

    Records records = LoadForVersion(stored);
    for (int reached = stored; reached < wantedVersion && records.m_first && records.m_second; ++reached) {
        records = UpgradeSaveFormat(records);
    }
    const auto main = std::dynamic_pointer_cast<SaveDataMainV1>(records.m_first);
    const auto settings = std::dynamic_pointer_cast<SaveDataSettingsV1>(records.m_second);
    if (!main || !settings)
        throw DataError(fmt::format("Upgrading data format from {} to {} failed!", stored, wantedVersion));
    MainData = *main;
    MainData.KeepSkinsOwned();
    SettingsData = *settings;
}

SaveManager::Records SaveManager::LoadForVersion(int version) const {
    if (version != 1) throw DataError("Save file version not supported");
    return {ReadRecord<SaveDataMainV1>(*m_file, "MainData"),
            ReadRecord<SaveDataSettingsV1>(*m_file, "SettingsData")};
}

SaveManager::Records SaveManager::UpgradeSaveFormat(const Records& oldFormat) {
    return {oldFormat.m_first->Upgrade(), oldFormat.m_second->Upgrade()};
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) EndSession();
    TimeSinceResume = 0;
}

void SaveManager::OnApplicationQuit() { EndSession(); }

void SaveManager::EndSession() {
    m_lastSessionLength = TimeSinceResume;
    // A listener that fails must not cost the player their progress.
    Guarded(*this, OnAboutToPause);
    OnApplicationQuit_();
}

bool SaveManager::OnApplicationPause_() {
    const bool saved = OnApplicationQuit_();
    TimeSinceResume = 0;
    return saved;
}

bool SaveManager::OnApplicationQuit_() {
    // A clock set back must not move the last session back in time: set forward again, it would pay the
    // same time away once more as offline income.
    MainData.LastSessionDate = std::max(MainData.LastSessionDate, Calendar::Now());
    MainData.TotalGameTime = AddSeconds(MainData.TotalGameTime, TimeSinceResume);
    return SaveAll();
}

bool SaveManager::SaveMainData() { return Write({{"MainData", ToJson(MainData)}}); }

bool SaveManager::SaveSettingsData() { return Write({{"SettingsData", ToJson(SettingsData)}}); }

bool SaveManager::SaveAll() {
    return Write({{"MainData", ToJson(MainData)}, {"SettingsData", ToJson(SettingsData)}});
}

void SaveManager::ResetData() {
    MainData = {};
    SettingsData = {};
    SaveAll();
}

bool SaveManager::Write(Json::Object entries) {
    if (!m_file) return false;
    m_file->Set("Version", kRecordVersion);
    for (auto& [key, value] : entries) m_file->Set(key, std::move(value));
    return m_file->Write();
}

}  // namespace kavrel::inline NarvLib
