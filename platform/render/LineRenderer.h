#pragma once

#include "platform/base/Curve.h"
#include "platform/render/Renderer.h"

namespace kavrel {

/// A ribbon through points that turns to face the camera. Its texture's u runs from 0 to 1 along it.
class LineRenderer final : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);
    ~LineRenderer() override;
    Bounds WorldBounds() const override;

    std::vector<Vector3> points{kZero, kForward};
    bool worldSpace = true;
    float width = 0.2f;
    /// Both from 0 at the first point to 1 at the last.
    Curve widthAlong{{{0, 1}}};
    Gradient colorAlong;

private:
    void Submit(DrawList& list) override;
    Vector3 WorldPoint(size_t index) const;

    Ref<Mesh> m_ribbon;
};

}  // namespace kavrel
