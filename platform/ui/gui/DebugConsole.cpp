/*
 * Gathers options from callers by category and draws them as a panel with the immediate-mode GUI.
 * Each Add method wraps the caller's callbacks in one function that draws the control, passes on a
 * change and answers whether there was one; a value is asked for anew at each draw. Update counts
 * the taps that open the panel, and DrawDebugGui then lays it out and leaves each category to
 * DrawCategory, which raises the change event.
 */
#include "platform/ui/gui/DebugConsole.h"

#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/ui/gui/Gui.h"

namespace kavrel {
namespace {

constexpr float kWidth = 360;
constexpr float kValueWidth = 110;
constexpr float kCornerFraction = 0.15f;
constexpr int kTapsToOpen = 3;
constexpr double kSecondsBetweenTaps = 0.5;

}  // namespace

DebugConsole& DebugConsole::Get() {
    static Ref<DebugConsole> console;
    if (!console) {
        SceneObject& holder = SceneObject::Create("DebugConsole");
        holder.MakePersistent();
        console = holder.AddComponent<DebugConsole>();
        // Outside a debug build the component still exists, so callers can add options without a
        // check of their own.
        console->SetEnabled(Application::IsDebugBuild());
    }
    return *console;
}

void DebugConsole::Add(const Caption& caption, std::function<bool()> draw) {
    auto found = std::ranges::find(m_categories, caption.category, &Category::name);
    // A new category goes to the end, so the panel keeps the order in which categories were first
    // named.
    if (found == m_categories.end()) found = m_categories.insert(found, {caption.category});
    found->options.push_back({caption.name, std::move(draw)});
}

void DebugConsole::AddAction(Caption caption, std::function<void()> run) {
    Add(caption, [=] {
        if (Gui::Button(caption.name)) run();
        // An action has no value, so pressing it does not raise the change event.
        return false;
    });
}

void DebugConsole::AddBool(Caption caption, std::function<bool()> get, std::function<void(bool)> set) {
    Add(caption, [=] {
        bool value = get();
        const bool changed = Gui::Toggle(value, caption.name);
        if (changed) set(value);
        return changed;
    });
}

void DebugConsole::AddInt(Caption caption, std::function<int()> get, std::function<void(int)> set) {
    Add(caption, [=] {
        Gui::Label(caption.name);
        std::string text = std::to_string(get());
        // Text that does not parse as a number reaches neither the setter nor the event.
        const auto value =
            Gui::TextField(text, {kValueWidth}, "0123456789-") ? ParseNumber<int>(text) : std::nullopt;
        if (value) set(*value);
        return value.has_value();
    });
}

void DebugConsole::AddSlider(Caption caption, float min, float max, std::function<float()> get,
                             std::function<void(float)> set) {
    Add(caption, [=] {
        float value = get();
        Gui::Label(caption.name);
        Gui::Label(fmt::format("{:.3f}", value), {36});
        const bool changed = Gui::Slider(value, min, max);
        if (changed) set(value);
        return changed;
    });
}

void DebugConsole::AddChoice(Caption caption, std::vector<std::string> choices, std::function<int()> get,
                             std::function<void(int)> set) {
    Add(caption, [=] {
        const int count = static_cast<int>(choices.size());
        // A value outside the list shows as the nearest choice. The list must not be empty,
        // because `at` throws then.
        const int current = Clamp(get(), 0, count - 1);
        Gui::Label(caption.name);
        const bool changed = Gui::Button(choices.at(current), {kValueWidth});
        // Steps round the list: with 3 choices, position 2 goes to (2 + 1) % 3 = 0.
        if (changed) set((current + 1) % count);
        return changed;
    });
}

void DebugConsole::Update() {
    if (isOpen || Input::TouchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return;
    const Vector2 point = Input::GetTouch(0).position;
    // Touches count y from the bottom, hence the subtraction. The corner is a square: on a screen
    // 1000 wide its side is 150.
    const bool inCorner = std::max(point.x, Screen::Size().y - point.y) < Screen::Size().x * kCornerFraction;
    const bool quick = Time::RealNow() - std::exchange(m_lastTapTime, Time::RealNow()) <= kSecondsBetweenTaps;
    // A tap elsewhere clears the count, and a slow one in the corner starts it again at 1.
    m_taps = !inCorner ? 0 : quick ? m_taps + 1 : 1;
    isOpen = m_taps == kTapsToOpen;
}

void DebugConsole::DrawDebugGui() {
    if (!isOpen) return;
    // Keeps the panel 360 units wide on any screen: 1080 by 1920 pixels gives a scale of 3 and a
    // height of 640 units.
    const float scale = Screen::Size().x / kWidth;
    Gui::SetScale(scale);
    const Gui::Area area("Debug console", {0, 0, kWidth, Screen::Size().y / scale});
    {
        const Gui::Row header;
        Gui::Label("Options", {}, {.fontSize = 15, .bold = true});
        if (Gui::Button("✖", {32, 28})) isOpen = false;
    }
    const Gui::ScrollView list(m_scroll);
    for (const Category& category : m_categories) DrawCategory(category);
}

void DebugConsole::DrawCategory(const Category& category) const {
    const Gui::Column box(true);
    Gui::Label(category.name, {}, {.bold = true, .color = Color(1, 0.85f, 0.3f)});
    for (const Option& option : category.options) {
        const Gui::Row row;
        if (option.draw()) onOptionChanged(option.name);
    }
}

}  // namespace kavrel
