#pragma once

#include "platform/scene/World.h"
#include "platform/ui/gui/Gui.h"

namespace kavrel::detail {

class GuiBackend;

/// One frame of the immediate-mode GUI. It opens with its first control. Lengths are in pixels from the top
/// left.
class GuiFrame : public System {
public:
    struct Group {
        Rect inside;
        float padding = 0;
        bool horizontal = false;
        /// In a row, the width of each control that has none of its own.
        float share = 0;
        /// Of an area: how far down its contents may reach.
        float bottom = 0;
        float used = 0;
        float tallest = 0;
        int count = 0;
        int flexibleCount = 0;
    };

    GuiFrame();
    ~GuiFrame() override;
    static GuiFrame& Open();

    /// Whether an area of the latest frame lies under that point of the screen.
    bool Covers(Vector2 screenPoint) const;

    std::unique_ptr<GuiBackend> backend;
    float scale = 1;
    GuiStyle style;
    std::vector<Group> groups;
    std::vector<Color> tints;
    std::vector<Rect> areas;
    std::map<std::string, float> areaHeights;
    std::vector<std::pair<std::string, Vector2>> controls;

private:
    void Render() override;
    void EndFrame() override;

    bool m_open = false;
    bool m_hasPicture = false;
};

}  // namespace kavrel::detail
