#pragma once

#include "kit/data/PackageSettings.h"

namespace kavrel::Lanthorn::Internal::Settings {

struct TelvorBasicsSettings final : PackageSettings<TelvorBasicsSettings> {
    static void Describe(Type<TelvorBasicsSettings>& type) {
        type.Field("resetDataAtStartup", &TelvorBasicsSettings::resetDataAtStartup)
            .Field("maximizeFrameRate", &TelvorBasicsSettings::maximizeFrameRate);
    }

    bool resetDataAtStartup = false;
    bool maximizeFrameRate = true;
};

struct TelvorFeelSettings final : PackageSettings<TelvorFeelSettings> {
    static void Describe(Type<TelvorFeelSettings>& type) {
        type.Field("editorRemoteHapticEnabled", &TelvorFeelSettings::editorRemoteHapticEnabled);
    }

    bool editorRemoteHapticEnabled = false;
};

struct AppRatingSettings final : PackageSettings<AppRatingSettings> {
    static void Describe(Type<AppRatingSettings>& type) {
        type.Field("iOSAppStoreID", &AppRatingSettings::iOSAppStoreID)
            .Field("storeHost", &AppRatingSettings::storeHost);
    }

    std::string iOSAppStoreID;
    std::string storeHost = "store.example.com";
};

struct ShipSettings final : PackageSettings<ShipSettings> {
    static void Describe(Type<ShipSettings>& type) {
        type.Field("autoIncrementBuildNumber", &ShipSettings::autoIncrementBuildNumber);
    }

    bool autoIncrementBuildNumber = true;
};

}  // namespace kavrel::Lanthorn::Internal::Settings
