#pragma once

#include "kit/core/Singleton.h"
#include "kit/data/PackageSettings.h"

namespace kavrel::Lanthorn::Internal::Dosage {

class DosedValueSnapshot;

enum class Corner { TopLeft, TopRight, BottomRight, BottomLeft };

class DosageSettings final : public Settings::PackageSettings<DosageSettings> {
public:
    static void Describe(Type<DosageSettings>& type) {
        type.Field("panelCorners", &DosageSettings::panelCorners);
    }

    /// The quarters of the screen whose quick taps open the panel.
    std::array<Corner, 4> panelCorners{Corner::TopLeft, Corner::TopRight, Corner::BottomRight,
                                       Corner::BottomLeft};
};

/// The hidden panel of debug builds that edits every tuned value live.
class DosageUAPanel final : public Prime<DosageUAPanel> {
public:
    /// The cheat menu also draws it, as one of its pages.
    void Draw();

private:
    static constexpr float UI_SCALE = 750;

    void OnSetup() override { SetEnabled(Application::IsDebugBuild()); }
    void Update() override;
    void DrawDebugGui() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

    void DrawTitle();
    void DrawSearchRow();
    void DrawValues() const;

    bool hasBeenShown = false;
    std::string inputSearchString;
    Vector2 scrollPosition{};
    bool showing = false;
    double timer = 0;
    int step = 0;
};

/// One tuned value's block of the panel.
class DosedValueDrawerUA {
public:
    static void DrawValue(DosedValueSnapshot& snapshot);
};

}  // namespace kavrel::Lanthorn::Internal::Dosage
