#pragma once

#include "framework/core/Singleton.h"

namespace kavrel::inline NarvLib {

class DebugSkin;

enum class EncryptionType { None, AES };
enum class SaveLocation { File, Preferences, Memory, Resources, Cache };

class NarvLibSettings final : public SettingsAssetSingleton<NarvLibSettings> {
public:
    static void Describe(Type<NarvLibSettings>& type);
    /// The registered settings. Before a scene has brought any, loads those of assets/settings.
    static Ref<NarvLibSettings> Load();

    EncryptionType m_encryptionType = EncryptionType::AES;
    std::string m_encryptionKey;
    /// Not consulted: the save is always a file.
    SaveLocation m_saveLocation = SaveLocation::File;
    std::string m_saveFileName = "SaveData";
    int m_saveVersion = 1;
    bool m_canSaveData = true;
    int m_targetFPS = 60;
    Ref<TextAsset> TranslationFile;
    Ref<DebugSkin> m_debugSkin;
    std::string m_cheatManagerPassword;
};

}  // namespace kavrel::inline NarvLib
