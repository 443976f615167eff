/*
 * Draws the panel that edits the tuned values and watches for the taps that open it. Update
 * follows the corner sequence while the panel is closed; once it is open, DrawDebugGui draws it.
 * Edits go straight into the snapshots that DosageUASetup holds, and its Cache is called on
 * closing, pausing and quitting. Gui objects held in locals, such as rows and tints, last until
 * their scope ends, so their place in a function matters.
 */
#include "tuning/panel/DosageUAPanel.h"

#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/Time.h"
#include "platform/storage/UserFolder.h"
#include "tuning/panel/DosageUAField.h"
#include "tuning/session/DosageUASetup.h"
#include "tuning/session/DosedValueSnapshot.h"

namespace kavrel::Lanthorn::Internal::Dosage {
namespace {

constexpr const char* kSearchKey = "dosage_search";
constexpr double kSecondsBetweenTaps = 0.3;

constexpr GuiText titleStyle{.fontSize = 15, .bold = true, .alignment = Alignment::Center};
constexpr GuiText messageBoxStyle{.fontSize = 10, .alignment = Alignment::Center};
constexpr GuiText valueNameStyle{.fontSize = 10, .bold = true, .alignment = Alignment::Top};
constexpr Color kDirtyTint{1, 0.92f, 0.016f};
constexpr Color kRemoveTint{1, 0, 0};
constexpr Color kAddTint{0, 1, 0};
constexpr Color kTickTint{0.7f, 0.85f, 1};
constexpr GuiSize kSmallButton{20};
constexpr GuiSize kTickField{50};

std::optional<Corner> CornerAt(Vector2 point) {
    // The middle of the screen becomes zero, with y growing upwards. On 800 by 600, the point
    // (200, 450) gives (-0.25, 0.25), the top left; a point on a middle line belongs to no corner.
    const Vector2 side = point / Screen::Size() - 0.5f;
    if (side.x == 0 || side.y == 0) return std::nullopt;
    if (side.y > 0) return side.x < 0 ? Corner::TopLeft : Corner::TopRight;
    return side.x < 0 ? Corner::BottomLeft : Corner::BottomRight;
}

bool Passes(std::string_view name, std::string_view filter) {
    // "speed" finds any name containing it, "=speed" just that name, both without regard to case.
    // A blank filter, or "=" alone, lets every name pass.
    const bool exact = filter.starts_with('=');
    if (exact) filter.remove_prefix(1);
    if (Trim(filter).empty()) return true;
    return exact ? EqualsIgnoreCase(name, filter) : ToLower(name).find(ToLower(filter)) != std::string::npos;
}

bool TintedButton(const char* text, Color color) {
    const Gui::Tint tint(color);
    return Gui::Button(text, kSmallButton);
}

void DrawClearChanges() {
    DosedValuesSetup& setup = DosageUASetup::setup();
    const Gui::Enabled enabled(std::ranges::any_of(setup, &DosedValueSnapshot::IsDirty));
    if (!Gui::Button("Clear Changes", {100})) return;
    Gui::ClearFocus();
    for (DosedValueSnapshot& snapshot : setup) {
        if (snapshot.IsDirty()) snapshot.Revert();
    }
}

void DrawHeading(DosedValueSnapshot& snapshot) {
    const Gui::Row row;
    const bool dirty = snapshot.IsDirty();
    if (dirty && Gui::Button("↩", {20, 15})) {
        Gui::ClearFocus();
        snapshot.Revert();
    }
    Gui::Label(snapshot.name(), {0, 15}, valueNameStyle);
    // Makes up for the revert button on the left, to keep the name near the middle.
    if (dirty) Gui::Space(23);
}

/// Entries are added and removed only after all the rows have been drawn.
struct Marks {
    std::optional<int> removal;
    std::optional<int> insertion;
};

void DrawEntry(DosedValueSnapshot& snapshot, int index, Marks& marks) {
    const Gui::Row row;
    Gui::Space(4);
    // A lone entry gets a gap instead of a remove button, since DrawValues reads entry 0 without
    // asking whether there is one.
    if (snapshot.GetValueCount() < 2) {
        Gui::Space(24);
    } else if (TintedButton("✖", kRemoveTint)) {
        marks.removal = index;
    }
    if (TintedButton("✚", kAddTint)) marks.insertion = index;
    if (snapshot.GetDosedValueType() == DosedValueType::Function) {
        const Gui::Tint tint(kTickTint);
        snapshot.SetTick(index, DosageUAField::FloatField(snapshot.GetTick(index), kTickField));
    }
    snapshot.SetValue(index, DosageUAField::DrawValueField(snapshot.GetValue(index)));
}

void DrawAppendRow(const DosedValueSnapshot& snapshot, Marks& marks) {
    const Gui::Row row;
    Gui::Space(28);
    // The count is the index one past the last entry, so the new one goes at the end.
    if (TintedButton("✚", kAddTint)) marks.insertion = snapshot.GetValueCount();
    // The fields below are empty and disabled, there to line up with the entries above.
    const Gui::Enabled enabled(false);
    std::string placeholder;
    if (snapshot.GetDosedValueType() == DosedValueType::Function) Gui::TextField(placeholder, kTickField);
    Gui::TextField(placeholder);
}

}  // namespace

void DosedValueDrawerUA::DrawValue(DosedValueSnapshot& snapshot) {
    DrawHeading(snapshot);
    if (snapshot.GetDosedValueType() == DosedValueType::Single) {
        const Gui::Row row;
        return snapshot.SetValue(0, DosageUAField::DrawValueField(snapshot.GetValue(0)));
    }
    if (snapshot.GetDosedValueType() == DosedValueType::Function) {
        if (bool on = snapshot.GetInterpolate(); Gui::Toggle(on, "Interpolate")) snapshot.SetInterpolate(on);
    }
    Marks marks;
    for (int index = 0; index < snapshot.GetValueCount(); ++index) DrawEntry(snapshot, index, marks);
    DrawAppendRow(snapshot, marks);
    if (marks.removal) snapshot.RemoveValue(*marks.removal);
    if (marks.insertion) snapshot.AddValue(*marks.insertion);
}

void DosageUAPanel::Update() {
    if (showing || Input::TouchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return;
    // Taps must follow within 0.3 seconds of one another: after one at 10.0 s, one at 10.2 goes
    // on, while one at 10.5 starts again at the first corner. A tap in a wrong corner moves the
    // deadline too, but leaves `step` as it was.
    if (Time::Now() > timer) step = 0;
    timer = Time::Now() + kSecondsBetweenTaps;
    const auto& corners = DosageSettings::Get()->panelCorners;
    if (CornerAt(Input::GetTouch(0).position) != corners[step]) return;
    // `step` does not advance past the last corner, so it remains a valid index after the panel
    // opens.
    showing = step + 1 == std::ssize(corners);
    if (!showing) ++step;
}

void DosageUAPanel::DrawDebugGui() {
    if (showing) Draw();
}

void DosageUAPanel::OnApplicationPause(bool paused) {
    // Until the panel has been drawn it has edited nothing that needs keeping.
    if (paused && hasBeenShown) DosageUASetup::Cache();
}

void DosageUAPanel::Draw() {
    // The saved search is read on the first draw, whichever way the panel was opened.
    if (!std::exchange(hasBeenShown, true)) inputSearchString = Preferences::GetString(kSearchKey, "");
    // Lays the panel out as if the screen were 750 units high: 1500 pixels give a scale of 2, and
    // a width of 3000 pixels then becomes 1500 units, less 8 for the margins.
    const float scale = Screen::Size().y / UI_SCALE;
    Gui::SetScale(scale);
    const Gui::Area area("Dosage", {4, 4, Screen::Size().x / scale - 8, UI_SCALE - 8});
    DrawTitle();
    Gui::Space(10);
    DrawSearchRow();
    Gui::Space(10);
    const Gui::ScrollView list(scrollPosition);
    DrawValues();
}

void DosageUAPanel::DrawTitle() {
    const Gui::Row row;
    if (Gui::Button("✖", {24, 24})) {
        showing = false;
        DosageUASetup::Cache();
    }
    Gui::Box("Dosage", {0, 32}, titleStyle);
}

void DosageUAPanel::DrawSearchRow() {
    const Gui::Row row;
    DrawClearChanges();
    // Typing and the clear button both work on a copy, so one comparison below decides whether the
    // preference is written.
    std::string text = inputSearchString;
    Gui::TextField(text);
    if (Gui::Button("✖", kSmallButton)) {
        Gui::ClearFocus();
        text.clear();
    }
    if (text == inputSearchString) return;
    inputSearchString = text;
    Preferences::SetString(kSearchKey, text);
}

void DosageUAPanel::DrawValues() const {
    DosedValuesSetup& setup = DosageUASetup::setup();
    bool anyDrawn = false;
    for (DosedValueSnapshot& snapshot : setup) {
        if (snapshot.GetValue(0).Is<ObjectReference>() || !Passes(snapshot.name(), inputSearchString))
            continue;
        const Gui::Tint tint(snapshot.IsDirty() ? kDirtyTint : kWhite);
        const Gui::Column block(true);
        DosedValueDrawerUA::DrawValue(snapshot);
        anyDrawn = true;
    }
    if (!anyDrawn) Gui::Box(setup.Count() == 0 ? "No Dosed Values" : "No Results", {0, 60}, messageBoxStyle);
}

}  // namespace kavrel::Lanthorn::Internal::Dosage
