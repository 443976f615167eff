#pragma once

#include "platform/assets/Asset.h"
#include "platform/ui/gui/Gui.h"

namespace kavrel::inline NarvLib {

/// The look of the framework's debug panels.
class DebugSkin final : public Asset, public GuiStyle {
public:
    static void Describe(Type<DebugSkin>& type);
};

/// While one lives, the debug GUI is SCREEN_WIDTH units wide on any screen, and wears the debug skin.
class BetterGUI {
public:
    static constexpr float SCREEN_WIDTH = 320;

    BetterGUI() { BeginBetter(); }
    BetterGUI(const BetterGUI&) = delete;
    ~BetterGUI() { EndBetter(); }

    static void BeginBetter();
    static void EndBetter();
    /// With a shadow, to be legible over the game.
    static void Label(Rect rect, std::string_view text);
};

}  // namespace kavrel::inline NarvLib
