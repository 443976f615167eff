/*
 * Lays out and draws the debug controls on top of ImGui, which supplies windows, input and draw
 * lists but not the placing. A control asks the innermost open group for its place through
 * Reserve, then draws itself there and, if it can be pressed, puts an ImGui widget on the same
 * spot. Groups form a stack in GuiFrame, pushed by the Scope constructors and popped by their
 * close functions, so scopes must end in reverse order of opening. PopGroup measures what a group
 * held and stores it for the next frame's layout. Callers give units; everything inside is in
 * pixels from the top left.
 */
#include "platform/ui/gui/Gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/input/Screen.h"
#include "platform/ui/detail/GuiBackend.h"
#include "platform/ui/detail/GuiFrame.h"

namespace kavrel {
namespace {

using detail::GuiFrame;
using Group = GuiFrame::Group;

// These are in units, and go through Pixels before use.
constexpr float kGap = 3;
constexpr float kPadding = 4;
constexpr float kRounding = 3;

ImVec2 Im(Vector2 v) { return {v.x, v.y}; }
// GetColorU32 multiplies in the alpha of ImGui's style, which BeginDisabled lowers, so shapes
// drawn by hand fade along with disabled widgets.
ImU32 Im(Color c) { return ImGui::GetColorU32(ImVec4(c.r, c.g, c.b, c.a)); }
float Pixels(float units) { return units * GuiFrame::Open().scale; }

Color Tinted(Color background) {
    const std::vector<Color>& tints = GuiFrame::Open().tints;
    if (tints.empty() || tints.back() == kWhite) return background;
    return Lerp(background, tints.back() * 0.6f, 0.65f).WithAlpha(background.a);
}

// A group learns its size as it is filled, so it lays itself out by what it was in the frame before.
float Recall(const char* key, float fallback) {
    // GetID mixes the key with the ImGui ID stack, so each group has its own slot under the same
    // word, provided that its own ID is pushed at the time.
    return ImGui::GetStateStorage()->GetFloat(ImGui::GetID(key), fallback);
}
void Remember(const char* key, float value) { ImGui::GetStateStorage()->SetFloat(ImGui::GetID(key), value); }

// The reference points into the vector of groups, so it must not be kept across the opening or
// closing of a group.
Group& Innermost() {
    std::vector<Group>& groups = GuiFrame::Open().groups;
    if (groups.empty()) throw std::logic_error("A GUI control needs a Gui::Area around it.");
    return groups.back();
}

/// The room for the next control of the innermost group, in pixels.
Rect NextPlace(float width, float height) {
    const Group& group = Innermost();
    if (!group.horizontal)
        return {group.inside.x, group.inside.y + group.used, width > 0 ? width : group.inside.width, height};
    // A row centres the control in the height remembered from the frame before: 15 pixels in a row
    // of 22 start 3.5 down. One taller than the row starts at its top.
    return {group.inside.x + group.used, group.inside.y + std::max(group.inside.height - height, 0.0f) / 2,
            width > 0 ? width : group.share, height};
}

// `used` includes a gap after each control, which PopGroup takes off the last one. `count` also
// serves as the ID of controls and groups, so a control's identity is its position: adding one
// before it shifts the state that ImGui holds.
void Occupy(Rect place, bool flexible) {
    Group& group = Innermost();
    group.used += (group.horizontal ? place.width : place.height) + Pixels(kGap);
    group.tallest = std::max(group.tallest, place.height);
    group.flexibleCount += flexible;
    ++group.count;
}

Rect Reserve(GuiSize size) {
    const Rect place = NextPlace(
        Pixels(size.width), Pixels(size.height > 0 ? size.height : GuiFrame::Open().style.controlHeight));
    Occupy(place, size.width <= 0);
    return place;
}

void Fill(Rect place, Color color) {
    ImGui::GetWindowDrawList()->AddRectFilled(Im(place.Min()), Im(place.Max()), Im(color), Pixels(kRounding));
}

// ImGui measures a font by the height of its line, so the size given is enlarged to match.
float FontPixels(float fontSize) {
    constexpr float kLinePerEm = 1.2f;
    return Pixels(fontSize > 0 ? fontSize : GuiFrame::Open().style.fontSize) * kLinePerEm;
}

Vector2 TextSize(std::string_view text, const GuiText& look, float wrapWidth) {
    const ImVec2 size = ImGui::GetFont()->CalcTextSizeA(FontPixels(look.fontSize), FLT_MAX, wrapWidth,
                                                        text.data(), text.data() + text.size());
    return {size.x, size.y};
}

void Write(ImDrawList& list, Rect place, std::string_view text, GuiText look, float wrapWidth = 0) {
    if (text.starts_with("<b>") && text.ends_with("</b>")) {
        // The two tags take 3 + 4 = 7 characters, so "<b>Hi</b>" leaves the 2 in the middle.
        text = text.substr(3, text.size() - 7);
        look.bold = true;
    }
    if (text.empty()) return;
    GuiFrame& frame = GuiFrame::Open();
    frame.backend->Learn(text);
    // The vertical fraction is turned over because places here run downwards.
    const Vector2 fraction(FractionOf(look.alignment).x, 1 - FractionOf(look.alignment).y);
    // The spare room is split by the fraction: a text 40 wide in a place of 100, at a fraction of
    // 0.5, starts 30 in.
    const Vector2 corner = place.Min() + (place.Size() - TextSize(text, look, wrapWidth)) * fraction;
    // Bold is the same text drawn a second time, one pixel to the right.
    for (int strike = 0; strike <= look.bold; ++strike) {
        list.AddText(ImGui::GetFont(), FontPixels(look.fontSize), Im(corner + Vector2(strike, 0)),
                     Im(look.color.value_or(frame.style.text)), text.data(), text.data() + text.size(),
                     wrapWidth);
    }
}

/// Makes the next ImGui widget the control at `place`.
struct Widget {
    // The widgets here have empty labels, so the pushed ID is what tells them apart. The cursor
    // must be set before IsRectVisible, which tests from there; controls scrolled out of view are
    // not listed for Locate.
    Widget(Rect place, std::string_view name) {
        ImGui::PushID(Innermost().count);
        ImGui::SetCursorScreenPos(Im(place.Min()));
        if (ImGui::IsRectVisible(Im(place.Size())))
            GuiFrame::Open().controls.emplace_back(name, place.Center());
    }
    ~Widget() { ImGui::PopID(); }
};

bool Press(Rect place, std::string_view name) {
    const Widget widget(place, name);
    // ImGui does not accept a button of size zero. The button stays ImGui's last item on return,
    // so callers can ask IsItemActive about it.
    return ImGui::InvisibleButton("", Im(glm::max(place.Size(), 1.0f)));
}

// A negative amount grows the place, as PopGroup does to add the padding back.
Rect Inset(Rect place, float by) {
    return {place.x + by, place.y + by, place.width - 2 * by, place.height - 2 * by};
}

void OpenGroup(bool horizontal, bool boxed) {
    ImGui::PushID(Innermost().count);
    // Nothing is occupied yet, since the size is known only at the close. The ID pushed above must
    // come first, for Recall to find this group's own values.
    const Rect place = NextPlace(0, Recall("height", 0));
    const float padding = boxed ? Pixels(kPadding) : 0;
    // The box has to be drawn before its contents to lie beneath them, so it uses the remembered
    // height.
    if (boxed) Fill(place, Tinted(Lerp(GuiFrame::Open().style.box, GuiFrame::Open().style.button, 0.3f)));
    GuiFrame::Open().groups.push_back(
        {Inset(place, padding), padding, horizontal, Recall("share", Pixels(60))});
}

/// Ends the innermost group, and returns the room that it took.
Rect PopGroup() {
    const Group group = Innermost();
    GuiFrame::Open().groups.pop_back();
    // A boxed column of two 22-unit controls has used 50 units; without the last gap that is 47,
    // and with the padding 55.
    const float length = std::max(group.used - Pixels(kGap), 0.0f);
    Rect taken = group.inside;
    taken.height = group.horizontal ? group.tallest : length;
    taken = Inset(taken, -group.padding);
    Remember("height", taken.height);
    if (group.horizontal && group.flexibleCount > 0) {
        // Spreads the row's spare width over its flexible controls. In a row of 300 with one
        // control of 110 and two at a share of 60, the length is 236, so each share grows by 64 /
        // 2 to 92, which fills the row in the next frame.
        Remember("share", std::max(group.share + (group.inside.width - length) / group.flexibleCount, 1.0f));
    }
    return taken;
}

void CloseGroup() {
    // PopGroup stores sizes under this group's ID, so it runs before PopID; only then does the
    // parent, innermost again, take up the room.
    const Rect taken = PopGroup();
    ImGui::PopID();
    Occupy(taken, true);
}

void CloseArea() {
    const Rect taken = PopGroup();
    // An area without a fixed height takes this as its height in the next frame. The name is the
    // key, so such areas need different names.
    GuiFrame::Open().areaHeights[ImGui::GetCurrentWindow()->Name] = taken.height;
    ImGui::End();
}

void CloseScrollView() {
    const Rect content = PopGroup();
    // The contents were placed by hand, so moving the cursor to their end tells ImGui how far the
    // view can scroll.
    ImGui::SetCursorScreenPos(Im(content.Max()));
    const ImGuiWindow& window = *ImGui::GetCurrentWindow();
    // The outer group is charged for the visible window and not for the content, which may be much
    // longer.
    const Rect place{window.Pos.x, window.Pos.y, window.Size.x, window.Size.y};
    ImGui::EndChild();
    Occupy(place, true);
}

/// The room left below `top`: to the bottom of an area of fixed height, or else of the screen.
float RoomBelow(float top) {
    const std::vector<Group>& groups = GuiFrame::Open().groups;
    // The search runs from the innermost group outwards, so a nested area's bottom comes before
    // that of the area around it.
    const auto area =
        std::find_if(groups.rbegin(), groups.rend(), [](const Group& group) { return group.bottom > 0; });
    return std::max(area->bottom - top, 1.0f);
}

int FilterCharacter(ImGuiInputTextCallbackData* data) {
    const std::string_view allowed = *static_cast<std::string_view*>(data->UserData);
    // Returning 1 drops the character. The range test comes before the cast, which keeps only the
    // low byte: U+0130 would otherwise pass as '0'.
    return !allowed.empty() &&
           (data->EventChar > '~' || allowed.find(static_cast<char>(data->EventChar)) == allowed.npos);
}

void DrawTrack(Rect groove, std::span<const Color> track) {
    if (track.size() < 2) return Fill(groove, GuiFrame::Open().style.button);
    // Each pair of neighbours makes one strip, so 3 colours on a groove of 120 give 2 strips of
    // 60. The corners go clockwise from the top left.
    const float step = groove.width / static_cast<float>(track.size() - 1);
    for (size_t i = 0; i + 1 < track.size(); ++i) {
        const float left = groove.x + step * static_cast<float>(i);
        ImGui::GetWindowDrawList()->AddRectFilledMultiColor({left, groove.y}, {left + step, groove.Max().y},
                                                            Im(track[i]), Im(track[i + 1]), Im(track[i + 1]),
                                                            Im(track[i]));
    }
}

}  // namespace

// Sizes become pixels as each call is made, so the scale should be set before an area opens and
// left alone until it closes.
void Gui::SetScale(float scale) { World::Get<GuiFrame>().scale = scale; }
void Gui::SetStyle(const GuiStyle& style) { World::Get<GuiFrame>().style = style; }

Gui::Area::Area(const char* name, Rect place) : Scope(CloseArea) {
    GuiFrame& frame = GuiFrame::Open();
    Rect box{Pixels(place.x), Pixels(place.y), Pixels(place.width), Pixels(place.height)};
    const float bottom = place.height > 0 ? box.Max().y : Screen::Size().y;
    if (!frame.groups.empty()) box.y = std::max(box.y, NextPlace(0, 0).y + Pixels(kPadding));
    // Pushing a fixed area down keeps its bottom, so it shrinks: one from 0 to 100 moved to 30 is
    // 70 high. Otherwise the height is last frame's.
    box.height = place.height > 0 ? bottom - box.y : frame.areaHeights[name];
    frame.areas.push_back(box);

    ImGui::SetNextWindowPos(Im(box.Min()));
    // ImGui would fit an axis of size 0 to its contents by itself, hence the minimum of 1.
    ImGui::SetNextWindowSize(Im(glm::max(box.Size(), 1.0f)));
    ImGui::Begin(name, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoScrollWithMouse);
    Fill(box, frame.style.box);
    frame.groups.push_back({.inside = Inset(box, Pixels(kPadding)),
                            .padding = Pixels(kPadding),
                            .bottom = bottom - Pixels(kPadding)});
}

Gui::Row::Row() : Scope(CloseGroup) { OpenGroup(true, false); }
Gui::Column::Column(bool boxed) : Scope(CloseGroup) { OpenGroup(false, boxed); }

Gui::ScrollView::ScrollView(Vector2& position) : Scope(CloseScrollView) {
    Rect place = NextPlace(0, 0);
    place.height = RoomBelow(place.y);
    ImGui::GetStyle().ScrollbarSize = Pixels(12);
    ImGui::SetCursorScreenPos(Im(place.Min()));
    // ImGui requires a child ID other than 0, and the count of an empty group is 0.
    ImGui::BeginChild(Innermost().count + 1, Im(place.Size()), false,
                      ImGuiWindowFlags_AlwaysVerticalScrollbar);

    const ImGuiWindow& window = *ImGui::GetCurrentWindow();
    // A drag that began on a button or slider belongs to that control and does not scroll the
    // list.
    const bool dragged = ImGui::IsWindowHovered() && ImGui::IsMouseDragging(0) && !ImGui::IsAnyItemActive();
    if (dragged) ImGui::SetScrollY(window.Scroll.y - ImGui::GetIO().MouseDelta.y);
    // The caller's position is applied when the view appears and follows the scrolling afterwards.
    // It is kept in units, so it holds across a change of scale.
    if (window.Appearing) {
        ImGui::SetScrollY(Pixels(position.y));
    } else {
        position.y = window.Scroll.y / Pixels(1);
    }
    const float width = place.width - ImGui::GetStyle().ScrollbarSize - Pixels(kGap);
    // Starting the contents above the window by the scrolled distance is what moves them.
    GuiFrame::Open().groups.push_back({.inside = {place.x, place.y - window.Scroll.y, width, 0}});
}

Gui::Tint::Tint(Color color) : Scope([] { GuiFrame::Open().tints.pop_back(); }) {
    GuiFrame::Open().tints.push_back(color);
}

Gui::Enabled::Enabled(bool enabled) : Scope(ImGui::EndDisabled) {
    GuiFrame::Open();
    // ImGui lets an inner scope only add to the disabling, so Enabled(true) inside Enabled(false)
    // stays disabled.
    ImGui::BeginDisabled(!enabled);
}

void Gui::Label(std::string_view text, GuiSize size, GuiText look) {
    const float wrapWidth = Innermost().horizontal ? 0 : NextPlace(Pixels(size.width), 0).width;
    // In a column the text wraps and the label grows to hold it; in a row it stays on one line.
    // The height goes back to units because Reserve scales it again.
    if (size.height <= 0) size.height = TextSize(text, look, wrapWidth).y / Pixels(1) + kGap;
    Write(*ImGui::GetWindowDrawList(), Reserve(size), text, look, wrapWidth);
}

void Gui::Label(Rect place, std::string_view text, GuiText look) {
    const Rect pixels{Pixels(place.x), Pixels(place.y), Pixels(place.width), Pixels(place.height)};
    Write(*ImGui::GetForegroundDrawList(), pixels, text, look);
}

void Gui::Box(std::string_view text, GuiSize size, GuiText look) {
    const Rect place = Reserve(size);
    Fill(place, Tinted(GuiFrame::Open().style.field));
    Write(*ImGui::GetWindowDrawList(), place, text, look);
}

void Gui::Swatch(Color color, GuiSize size) { Fill(Reserve(size), color); }

// Adds no gap of its own: 10 units after a button leave 13.
void Gui::Space(float length) { Innermost().used += Pixels(length); }

// In a row this takes a share of the width and pushes later controls along. In a column it adds
// just a gap.
void Gui::FlexibleSpace() { Occupy(NextPlace(0, 0), true); }

bool Gui::Button(std::string_view text, GuiSize size) {
    const Rect place = Reserve(size);
    const bool pressed = Press(place, text);
    // Press has to come first, so that IsItemActive speaks of this button and the highlight shows
    // in the same frame.
    Fill(place, Lerp(Tinted(GuiFrame::Open().style.button), kWhite, ImGui::IsItemActive() ? 0.25f : 0));
    Write(*ImGui::GetWindowDrawList(), place, text, {.alignment = Alignment::Center});
    return pressed;
}

bool Gui::Toggle(bool& value, std::string_view text) {
    const Rect place = Reserve({});
    const bool pressed = Press(place, text);
    value ^= pressed;
    const Rect box = Inset({place.x, place.y, place.height, place.height}, Pixels(2));
    Fill(box, GuiFrame::Open().style.button);
    if (value) Fill(Inset(box, Pixels(4)), GuiFrame::Open().style.text);
    Write(*ImGui::GetWindowDrawList(), {box.Max().x + Pixels(kPadding), place.y, 0, place.height}, text, {});
    return pressed;
}

static bool EditText(std::string& text, GuiSize size, std::string_view allowed, bool masked) {
    constexpr size_t kRoomToType = 256;
    const Rect place = Reserve(size);
    const Widget widget(place, masked ? "password" : text.c_str());
    GuiFrame& frame = GuiFrame::Open();
    frame.backend->Learn(text);
    // InputText edits in place and cannot grow the string, so each call offers spare room at the
    // end.
    std::string typed = text + std::string(kRoomToType, '\0');

    // The scale left by an earlier field in the window would distort GetFontSize. With a base of
    // 13 and 26 wanted the factor is 2; without the reset, the next field would read 26 and get 1.
    ImGui::SetWindowFontScale(1);
    ImGui::SetWindowFontScale(FontPixels(0) / ImGui::GetFontSize());
    // The vertical padding makes up the difference between the line and the place, so the frame is
    // as high as the place.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {Pixels(kPadding), (place.height - FontPixels(0)) / 2});
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, Pixels(kRounding));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, Im(Tinted(frame.style.field)));
    ImGui::SetNextItemWidth(place.width);
    const int flags = ImGuiInputTextFlags_CallbackCharFilter | (masked ? ImGuiInputTextFlags_Password : 0);
    const bool changed = ImGui::InputText("", typed.data(), typed.size(), flags, FilterCharacter, &allowed);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
    // Reading up to the first zero drops the unused room.
    if (changed) text = typed.c_str();
    return changed;
}

bool Gui::TextField(std::string& text, GuiSize size, std::string_view allowed) {
    return EditText(text, size, allowed, false);
}

bool Gui::PasswordField(std::string& text) { return EditText(text, {}, {}, true); }

bool Gui::Slider(float& value, float min, float max, std::span<const Color> track) {
    const Rect place = Reserve({0, 15});
    // At scale 1 the groove is inset by 5 on each side and the thumb is 10 wide, so at either end
    // the thumb stays within the place.
    const Rect groove = Inset(place, place.height / 3);
    const float before = value;
    Press(place, "");
    // An active slider follows the pointer even when it leaves the control.
    if (ImGui::IsItemActive())
        value = Lerp(min, max, InverseLerp(groove.x, groove.Max().x, ImGui::GetMousePos().x));
    DrawTrack(groove, track);
    const float thumb = Lerp(groove.x, groove.Max().x, InverseLerp(min, max, value));
    Fill({thumb - place.height / 3, place.y, place.height * 2 / 3, place.height},
         GuiFrame::Open().style.text);
    // Holding the thumb still is no change, so Press's answer is not used.
    return value != before;
}

void Gui::ClearFocus() {
    GuiFrame::Open();
    ImGui::ClearActiveID();
}

std::optional<Vector2> Gui::Locate(std::string_view text) {
    // When several controls share a text, the first one drawn is found.
    for (const auto& [name, middle] : World::Get<GuiFrame>().controls) {
        if (name == text) return Vector2(middle.x, Screen::Size().y - middle.y);
    }
    return std::nullopt;
}

}  // namespace kavrel
