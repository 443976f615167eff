/*
 * Describes the settings' fields to the type system and finds the settings for callers. Loading
 * the asset puts it in the singleton slot through OnLoaded, and Load looks there before it turns
 * to the asset folder.
 */
#include "framework/core/NarvLibSettings.h"

#include "framework/debug/BetterGUI.h"
#include "platform/assets/Assets.h"

namespace kavrel::inline NarvLib {

void NarvLibSettings::Describe(Type<NarvLibSettings>& type) {
    // These strings are the names the fields are known by, so renaming a member doesn't require
    // changing its string.
    type.Field("m_encryptionType", &NarvLibSettings::m_encryptionType)
        .Field("m_encryptionKey", &NarvLibSettings::m_encryptionKey)
        .Field("m_saveLocation", &NarvLibSettings::m_saveLocation)
        .Field("m_saveFileName", &NarvLibSettings::m_saveFileName)
        .Field("m_saveVersion", &NarvLibSettings::m_saveVersion)
        .Field("m_canSaveData", &NarvLibSettings::m_canSaveData)
        .Field("m_targetFPS", &NarvLibSettings::m_targetFPS)
        .Field("TranslationFile", &NarvLibSettings::TranslationFile)
        .Field("m_debugSkin", &NarvLibSettings::m_debugSkin)
        .Field("m_cheatManagerPassword", &NarvLibSettings::m_cheatManagerPassword);
}

Ref<NarvLibSettings> NarvLibSettings::Load() {
    const auto registered = SingletonHelper::Get<NarvLibSettings>();
    return registered ? registered : Assets::Find<NarvLibSettings>("settings/NarvLibSettings");
}

}  // namespace kavrel::inline NarvLib
