#pragma once

#include "platform/base/Geometry.h"

namespace kavrel {

/// The surface that the game is shown on, in pixels. The window, the driver or a test describes it.
class Screen {
public:
    struct Shape {
        int width = 540;
        int height = 960;
        float dpi = 160;
        /// What a notch and a gesture bar cover.
        float topInset = 0;
        float bottomInset = 0;
    };

    static int Width() { return s_shape.width; }
    static int Height() { return s_shape.height; }
    static Vector2 Size() { return {Width(), Height()}; }
    static float Dpi() { return s_shape.dpi; }
    static Rect SafeArea() {
        return {0, s_shape.bottomInset, Size().x, Size().y - s_shape.topInset - s_shape.bottomInset};
    }

    static void SetShape(const Shape& shape) { s_shape = shape; }

private:
    static Shape s_shape;
};

inline Screen::Shape Screen::s_shape;

}  // namespace kavrel
