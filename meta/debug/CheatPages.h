#pragma once

#include "framework/debug/ICheatUI.h"
#include "platform/base/Color.h"

// The game's pages of the hidden cheat menu.
namespace kavrel {

class QSkinItem;

class MoneyCheatUI final : public ICheatUI {
public:
    std::string GetUIName() const override { return "Shop"; }
    void OnCheatGUI() override;
};

class AdCheatUI final : public ICheatUI {
public:
    std::string GetUIName() const override { return "Advertising"; }
    void OnCheatGUI() override;
};

class DosageCheatUI final : public ICheatUI {
public:
    std::string GetUIName() const override { return "Dosage"; }
    void OnCheatGUI() override;
};

/// Tools for taking clean screenshots and videos.
class UACheatUI final : public ICheatUI {
public:
    std::string GetUIName() const override { return "Appearance"; }
    void OnCheatGUI() override;

private:
    void RememberColors(const QSkinItem& skin);
    static void DrawSwitches();
    static void DrawBackground();
    void DrawColors(const QSkinItem& skin) const;

    Vector2 m_scrollPos{};
    // Of the skin that was worn when the page was first drawn.
    Color m_zombieColor;
    Color m_survivorColor;
    Color m_neutralColor;
    Color m_deadColor;
    bool m_isInitialized = false;
};

}  // namespace kavrel
