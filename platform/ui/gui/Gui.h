#pragma once

#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/ui/TextLayout.h"

namespace kavrel {

/// The look of the immediate-mode GUI.
struct GuiStyle {
    float fontSize = 12;
    float controlHeight = 22;
    Color text = kWhite;
    Color box{0.08f, 0.1f, 0.17f, 0.96f};
    Color button{0.25f, 0.31f, 0.48f};
    Color field{0.03f, 0.04f, 0.08f};
};

/// A control's size. A width of 0 fills a column or takes an equal share of a row; a height of 0 is the
/// usual.
struct GuiSize {
    float width = 0;
    float height = 0;
};

struct GuiText {
    float fontSize = 0;  ///< 0 is the style's.
    bool bold = false;
    Alignment alignment = Alignment::Left;
    std::optional<Color> color;
};

/// The immediate-mode GUI of the debug panels, for use in `Component::DrawDebugGui`. Its origin is the top
/// left of the screen. Controls line up inside an `Area`; groups end with their scope. A frame that draws
/// none costs nothing.
class Gui {
public:
    /// Pixels per unit. Every frame starts at 1, with the default style.
    static void SetScale(float scale);
    static void SetStyle(const GuiStyle& style);

    class Scope {
    public:
        Scope(const Scope&) = delete;
        ~Scope() { m_close(); }

    protected:
        explicit Scope(void (*close)()) : m_close(close) {}

    private:
        void (*m_close)();
    };
    /// A box that takes the touches on it. With a height of 0 it grows to hold its controls. Opened inside
    /// another area, it starts below what that one holds so far.
    struct Area : Scope {
        Area(const char* name, Rect place);
    };
    struct Row : Scope {
        Row();
    };
    struct Column : Scope {
        explicit Column(bool boxed = false);
    };
    /// Takes the rest of the area, or of the screen.
    struct ScrollView : Scope {
        explicit ScrollView(Vector2& position);
    };
    /// Colours the backgrounds of boxes, buttons and fields.
    struct Tint : Scope {
        explicit Tint(Color color);
    };
    struct Enabled : Scope {
        explicit Enabled(bool enabled);
    };

    /// A text wrapped whole in <b> and </b> is bold.
    static void Label(std::string_view text, GuiSize size = {}, GuiText look = {});
    /// Anywhere on the screen, without an area.
    static void Label(Rect place, std::string_view text, GuiText look = {});
    static void Box(std::string_view text, GuiSize size = {}, GuiText look = {});
    static void Swatch(Color color, GuiSize size);
    static void Space(float length);
    static void FlexibleSpace();

    /// These answer whether the control was pressed or its value changed.
    static bool Button(std::string_view text, GuiSize size = {});
    static bool Toggle(bool& value, std::string_view text);
    /// While it has the keyboard, the field shows what was typed whatever `text` becomes.
    /// When `allowed` is given, other characters cannot be typed.
    static bool TextField(std::string& text, GuiSize size = {}, std::string_view allowed = {});
    /// Shows stars. `Locate` knows it as "password".
    static bool PasswordField(std::string& text);
    /// `track` colours the groove from left to right.
    static bool Slider(float& value, float min, float max, std::span<const Color> track = {});

    static void ClearFocus();

    /// Where the latest frame drew a button or a field with that text, in screen pixels from the bottom left.
    static std::optional<Vector2> Locate(std::string_view text);
};

}  // namespace kavrel
