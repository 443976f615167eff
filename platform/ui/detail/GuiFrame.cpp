/*
 * Ties the immediate-mode GUI to the frame. The first Open of a frame creates the backend if need
 * be and begins its frame, later ones just return it, and EndFrame closes it for the renderer's
 * debug overlay to draw.
 */
#include "platform/ui/detail/GuiFrame.h"

#include "platform/input/Screen.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Time.h"
#include "platform/ui/detail/GuiBackend.h"

namespace kavrel::detail {

// Its frame has to end before the renderer's does.
GuiFrame::GuiFrame() : System(std::numeric_limits<int>::min()) {
    World::Get<Rendering>().OnDrawDebugOverlay.Add(this, [this] {
        if (m_hasPicture) backend->Draw();
    });
}

// Defined here, where GuiBackend is complete, as the unique_ptr needs that to delete it.
GuiFrame::~GuiFrame() = default;

GuiFrame& GuiFrame::Open() {
    GuiFrame& frame = World::Get<GuiFrame>();
    if (std::exchange(frame.m_open, true)) return frame;
    if (!frame.backend) frame.backend = std::make_unique<GuiBackend>();
    frame.backend->BeginFrame(Time::RealDelta());
    return frame;
}

bool GuiFrame::Covers(Vector2 screenPoint) const {
    const Vector2 point(screenPoint.x, Screen::Size().y - screenPoint.y);
    return std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(point); });
}

void GuiFrame::Render() {
    // The areas outlive EndFrame, so Covers can still answer from them until this point.
    areas.clear();
    controls.clear();
}

void GuiFrame::EndFrame() {
    scale = 1;
    style = {};
    // A frame that opened no control has no picture, so the previous one is not drawn again.
    m_hasPicture = std::exchange(m_open, false);
    if (m_hasPicture) backend->EndFrame();
}

}  // namespace kavrel::detail
