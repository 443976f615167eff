#pragma once

#include <functional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace kavrel {

/// A panel of options for testers, grouped by category. In a debug build, three quick taps on the top left
/// corner of the screen open it.
class DebugConsole final : public Component {
public:
    struct Caption {
        std::string category;
        std::string name;
    };

    /// The one console, made at the first call on an object that outlives the scenes.
    static DebugConsole& Get();

    bool isOpen = false;
    /// Raised with the option's name after the console has changed it.
    Event<std::string_view> onOptionChanged;

    void AddAction(Caption caption, std::function<void()> run);
    void AddBool(Caption caption, std::function<bool()> get, std::function<void(bool)> set);
    void AddInt(Caption caption, std::function<int()> get, std::function<void(int)> set);
    void AddSlider(Caption caption, float min, float max, std::function<float()> get,
                   std::function<void(float)> set);
    /// The value is a position in `choices`.
    void AddChoice(Caption caption, std::vector<std::string> choices, std::function<int()> get,
                   std::function<void(int)> set);

private:
    struct Option {
        std::string name;
        /// Answers whether it changed the value.
        std::function<bool()> draw;
    };
    struct Category {
        std::string name;
        std::vector<Option> options;
    };

    void Update() override;
    void DrawDebugGui() override;
    void DrawCategory(const Category& category) const;
    void Add(const Caption& caption, std::function<bool()> draw);

    std::vector<Category> m_categories;
    Vector2 m_scroll{};
    int m_taps = 0;
    double m_lastTapTime = 0;
};

}  // namespace kavrel
