#pragma once

#include <array>

#include "framework/debug/ICheatUI.h"

namespace kavrel::inline NarvLib {

/// The hidden menu. Nine taps in the screen's quarters, or the D key, open it; it asks for its password once
/// a run.
class CheatManager final : public Component {
public:
    static void Describe(Type<CheatManager>& type);

    /// The taps, in order: -1 is the left or the lower half, 1 the right or the upper.
    static constexpr std::array<Vector2, 9> s_touchCorners{
        {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}, {-1, 1}, {1, -1}, {1, -1}, {1, 1}}};

    bool IsOpen() const { return m_cheatManagerOpen; }
    bool IsLocked() const { return m_locked; }

private:
    void Start() override;
    void Update() override;
    void DrawDebugGui() override;
    void DrawLock();
    void DrawHeader();
    void DrawPageButtons();

    std::vector<std::unique_ptr<ICheatUI>> m_pages;
    ICheatUI* m_currentCheatUI = nullptr;
    bool m_cheatManagerOpen = false;
    size_t m_openStep = 0;
    bool m_locked = true;
    std::string m_password = "?";
};

class I18nCheat final : public ICheatUI {
    std::string GetUIName() const override { return "Language"; }
    void OnCheatGUI() override;
    void DrawOverrideRow();

    bool m_needReboot = false;
};

class LevelCheat final : public ICheatUI {
    std::string GetUIName() const override { return "Level System"; }
    void OnCheatGUI() override;
    void DrawLevelRow();

    std::string m_levelToLoadText = "0";
};

class SaveManagerCheat final : public ICheatUI {
    std::string GetUIName() const override { return "Save"; }
    void OnCheatGUI() override;
};

class PerformanceCheatUI final : public ICheatUI {
    std::string GetUIName() const override { return "Performance"; }
    void OnCheatGUI() override;
};

}  // namespace kavrel::inline NarvLib
