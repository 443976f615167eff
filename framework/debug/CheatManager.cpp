/*
 * Runs the hidden cheat menu and its pages. Start builds the pages from the type registry, Update
 * watches for the opening taps or key, and DrawDebugGui shows the lock, the list of pages or the
 * chosen page. The pages act directly on the preferences, the level manager, the game state and
 * the save.
 */
#include "framework/debug/CheatManager.h"

#include "framework/core/NarvLibSettings.h"
#include "framework/debug/BetterGUI.h"
#include "framework/debug/Performance.h"
#include "framework/input/InputHelper.h"
#include "framework/levels/LevelManager.h"
#include "framework/save/SaveManager.h"
#include "framework/text/I18n.h"
#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/storage/UserFolder.h"

namespace kavrel::inline NarvLib {

namespace {

constexpr GuiSize kSmallButton{32};

// Step gives 0 below the middle and 1 from it on, which becomes -1 or 1. On a 1080 by 1920 screen
// the point (100, 1800) gives (0, 1) and so (-1, 1).
Vector2 QuarterOf(Vector2 point) { return glm::step(Screen::Size() / 2.0f, point) * 2.0f - 1.0f; }

}  // namespace

void CheatManager::Describe(Type<CheatManager>& type) {
    type.Property("IsOpen", &CheatManager::IsOpen).Property("IsLocked", &CheatManager::IsLocked);
}

void CheatManager::Start() {
    for (const TypeInfo* type : World::Types().All()) {
        if (const auto* page = type->GetAttributes().Find<CheatPageFactory>())
            m_pages.push_back(page->make());
    }
    Owner().MakePersistent();
}

void CheatManager::Update() {
    // The bound keeps the index below valid once all nine taps are in.
    if (m_openStep < s_touchCorners.size() && InputHelper::IsTouchDown()) {
        // A wrong tap returns to step 0 and isn't itself counted as a first tap.
        m_openStep =
            QuarterOf(InputHelper::GetTouchPosition()) == s_touchCorners[m_openStep] ? m_openStep + 1 : 0;
    }
    if (Input::WasPressed(Key::D) || m_openStep == s_touchCorners.size()) m_cheatManagerOpen = true;
}

void CheatManager::DrawDebugGui() {
    if (!m_cheatManagerOpen) return;
    // Must live until the drawing is done, since its destructor resets scale and style.
    const BetterGUI scaled;
    const Gui::Area area("Cheats", {0, 0, BetterGUI::SCREEN_WIDTH, 0});
    if (m_locked) return DrawLock();
    DrawHeader();
    m_currentCheatUI ? m_currentCheatUI->OnCheatGUI() : DrawPageButtons();
}

void CheatManager::DrawLock() {
    Gui::PasswordField(m_password);
    // Compared on every draw, so the menu unlocks without a confirming button.
    if (m_password != NarvLibSettings::Load()->m_cheatManagerPassword) return;
    m_locked = false;
    m_password.clear();
    Gui::ClearFocus();
}

void CheatManager::DrawHeader() {
    const Gui::Row row;
    // Read before the back button can clear the page, so the title is still the old page's in that
    // draw.
    const std::string title = m_currentCheatUI ? m_currentCheatUI->GetUIName() : "Cheat Manager";
    if (m_currentCheatUI && Gui::Button("<", kSmallButton)) m_currentCheatUI = nullptr;
    Gui::Label("<b>" + title + ":</b>");
    if (!Gui::Button("X", kSmallButton)) return;
    m_cheatManagerOpen = false;
    // Without this the step would stay at nine, and the next Update would open the menu again. The
    // current page is kept and shows on reopening.
    m_openStep = 0;
}

void CheatManager::DrawPageButtons() {
    for (size_t first = 0; first < m_pages.size(); first += 2) {
        const Gui::Row row;
        // Two buttons to a row. With five pages the last row starts at 4, and the minimum stops it
        // from reading index 5.
        for (size_t i = first; i < std::min(first + 2, m_pages.size()); ++i) {
            // A plain pointer is enough, because m_pages owns the pages and doesn't change after
            // Start.
            if (Gui::Button(m_pages[i]->GetUIName())) m_currentCheatUI = m_pages[i].get();
        }
    }
}

void I18nCheat::OnCheatGUI() {
    Gui::Label("Current Language: " + I18n::CurrentLang());
    DrawOverrideRow();
    for (const std::string& language : I18n::SupportedLanguages()) {
        const bool isChosen = Preferences::GetString(I18n::kOverrideKey) == language;
        if (!Gui::Button((isChosen ? "> Set " : "Set ") + language)) continue;
        Preferences::SetString(I18n::kOverrideKey, language);
        Preferences::Save();
        m_needReboot = true;
    }
    if (m_needReboot) Gui::Label("Change will be applied after reboot!");
}

void I18nCheat::DrawOverrideRow() {
    const Gui::Row row;
    Gui::Label("Override Language:");
    // The button is drawn only while an override exists, as the first test cuts the second short.
    if (!Preferences::Has(I18n::kOverrideKey) || !Gui::Button("Reset override")) return;
    Preferences::Delete(I18n::kOverrideKey);
    Preferences::Save();
    m_needReboot = true;
}

void LevelCheat::OnCheatGUI() {
    Gui::Label("Current Level " + std::to_string(SingletonHelper::Get<LevelManager>()->RealLevelIndex()));
    DrawLevelRow();
    Gui::Label("Game Over will reload level. You can trigger it manually.");
    const bool isPlaying = GameState() == NEGameState::INGAME;
    // The button comes first in the condition, so it is drawn in either state, though a press acts
    // only during play.
    if (Gui::Button(isPlaying ? "Trigger Game Over" : "Launch level to trigger game over") && isPlaying) {
        SingletonHelper::Get<NGameManager>()->SetState(NEGameState::GAMEOVER);
    }
}

void LevelCheat::DrawLevelRow() {
    const Gui::Row row;
    Gui::TextField(m_levelToLoadText);
    if (!Gui::Button("Set Level")) return;
    // Text that is no number is ignored, and a negative such as -3 becomes 0.
    if (const auto index = ParseNumber<int>(m_levelToLoadText)) {
        SingletonHelper::Get<LevelManager>()->SetRealLevelIndex(std::max(*index, 0));
    }
}

void SaveManagerCheat::OnCheatGUI() {
    Gui::Label("App will stop if save data is modified");
    if (!Gui::Button("Reset save data")) return;
    SingletonHelper::Get<SaveManager>()->ResetData();
    Application::Quit();
}

// The toggle edits the shared setting in place, so there is nothing to apply afterwards.
void PerformanceCheatUI::OnCheatGUI() { Gui::Toggle(PerformanceDebugger::DisplayFPS, "Display FPS"); }

}  // namespace kavrel::inline NarvLib
