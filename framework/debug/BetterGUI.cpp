/*
 * Scales and styles the debug GUI for as long as a BetterGUI lives.
 */
#include "framework/debug/BetterGUI.h"

#include "framework/core/NarvLibSettings.h"
#include "platform/input/Screen.h"
#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

void DebugSkin::Describe(Type<DebugSkin>& type) {
    type.Field("fontSize", &DebugSkin::fontSize)
        .Field("controlHeight", &DebugSkin::controlHeight)
        .Field("text", &DebugSkin::text)
        .Field("box", &DebugSkin::box)
        .Field("button", &DebugSkin::button)
        .Field("field", &DebugSkin::field);
}

void BetterGUI::BeginBetter() {
    // A screen 1080 pixels wide gives a scale of 3.375.
    Gui::SetScale(Screen::Size().x / SCREEN_WIDTH);
    if (const Ref<DebugSkin> skin = NarvLibSettings::Load()->m_debugSkin) Gui::SetStyle(*skin);
}

void BetterGUI::EndBetter() {
    // Resets to the defaults rather than to the earlier state, so a nested BetterGUI would end the
    // outer one's look too.
    Gui::SetScale(1);
    Gui::SetStyle({});
}

void BetterGUI::Label(Rect rect, std::string_view text) {
    // Drawn first, so that the text covers its shadow.
    Gui::Label({rect.x + 1, rect.y + 1, rect.width, rect.height}, text, {.color = kBlack});
    Gui::Label(rect, text);
}

}  // namespace kavrel::inline NarvLib
