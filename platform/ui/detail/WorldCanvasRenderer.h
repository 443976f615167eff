#pragma once

#include "platform/render/Renderer.h"

namespace kavrel::detail {

/// Shows the world canvas beside it to the cameras.
class WorldCanvasRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;

private:
    void Submit(DrawList& list) override;
    void DrawCustom(const View& view) override;
};

}  // namespace kavrel::detail
