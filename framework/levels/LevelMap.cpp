/*
 * Shows the player's progress as a map of level slots with a bar and theme widgets, as a bar
 * inside the running level, and as a level number in text. It reads the level manager and settings
 * and never changes the progress itself. LevelMapUI creates its slots once on waking, and gives
 * them new level indexes whenever its view begins to show. Each slot then works out its look from
 * its index. The bar of the running level is instead polled on every update.
 */
#include "framework/levels/LevelMap.h"

#include "framework/levels/LevelManager.h"
#include "framework/text/I18n.h"
#include "framework/themes/Theme.h"
#include "framework/time/ComponentExt.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiView.h"

namespace kavrel::inline NarvLib {

namespace {

LevelManager& Levels() { return *SingletonHelper::Get<LevelManager>(); }
const LevelMapSettings& MapSettings() { return SingletonHelper::Get<LevelSettings>()->LevelMapSettings; }

// Without a widget or a theme, what is on display stays as it was.
void ShowTheme(Ref<SceneObject> widget, int levelIndex) {
    const Ref<Theme> theme = widget ? Levels().GetThemeForIndex(levelIndex) : nullptr;
    if (!theme) return;
    for (const Ref<ThemeHandler> handler : widget->GetComponentsInChildren<ThemeHandler>())
        handler->SetManualTheme(theme);
}

}  // namespace

void LevelMapSlot::Describe(Type<LevelMapSlot>& type) {
    type.Field("m_layoutElement", &LevelMapSlot::m_layoutElement)
        .Field("m_text", &LevelMapSlot::m_text)
        .Field("m_foregroundImage", &LevelMapSlot::m_foregroundImage)
        .Field("m_marker", &LevelMapSlot::m_marker)
        .Field("m_icon", &LevelMapSlot::m_icon)
        .Field("m_colorTodo", &LevelMapSlot::m_colorTodo)
        .Field("m_colorFinished", &LevelMapSlot::m_colorFinished)
        .Field("m_colorCurrent", &LevelMapSlot::m_colorCurrent)
        .Field("m_spriteTodo", &LevelMapSlot::m_spriteTodo)
        .Field("m_spriteFinished", &LevelMapSlot::m_spriteFinished)
        .Field("m_spriteCurrent", &LevelMapSlot::m_spriteCurrent)
        .Field("m_hideTextTodo", &LevelMapSlot::m_hideTextTodo)
        .Field("m_hideTextFinished", &LevelMapSlot::m_hideTextFinished)
        .Field("m_hideTextCurrent", &LevelMapSlot::m_hideTextCurrent)
        .Field("m_sizeTodo", &LevelMapSlot::m_sizeTodo)
        .Field("m_sizeFinished", &LevelMapSlot::m_sizeFinished)
        .Field("m_sizeCurrent", &LevelMapSlot::m_sizeCurrent);
}

// The background sits on the slot's own object, so it is not a described field. CreateSlots
// refreshes a slot right after instantiating it, and by then this must have run.
void LevelMapSlot::Wake() { m_background = Owner().GetComponent<Image>(); }

// Compares with the saved index alone, whatever `hasPassedLevel` was at the last refresh.
bool LevelMapSlot::IsCurrentLevel() const { return m_levelIndex == Levels().RealLevelIndex(); }

void LevelMapSlot::SetSize(int size) {
    RectTransform::Of(Owner()).SetSizeDelta(Vector2(size));
    m_layoutElement->SetPreferredSize(Vector2(size));
}

void LevelMapSlot::RefreshSlot(int levelIndex, bool hasPassedLevel) {
    // Stored first, because ShowTag and LookFor both read it.
    m_levelIndex = levelIndex;
    const LevelMapTagSettings* tag = ShowTag();
    const Look look = LookFor(hasPassedLevel);
    m_foregroundImage->SetColor(look.color);
    m_foregroundImage->SetSprite(look.sprite);
    if (tag) m_icon->SetSprite(tag->*look.icon);
    SetSize(look.size);
    // Indexes count from 0 and the shown numbers from 1. A tagged level has no number, as its icon
    // stands in for the face.
    m_text->SetText(look.hidesText || tag ? "" : std::to_string(levelIndex + 1));
}

// With the player at index 5, slot 4 is finished and slot 6 is still to do. Slot 5 is the current
// one, unless `hasPassedLevel` is set: then it counts as still to do, and no slot looks current.
LevelMapSlot::Look LevelMapSlot::LookFor(bool hasPassedLevel) const {
    using Tag = LevelMapTagSettings;
    if (m_levelIndex < Levels().RealLevelIndex()) {
        return {m_colorFinished, m_spriteFinished, m_sizeFinished, m_hideTextFinished, &Tag::IconFinished};
    }
    if (IsCurrentLevel() && !hasPassedLevel) {
        return {m_colorCurrent, m_spriteCurrent, m_sizeCurrent, m_hideTextCurrent, &Tag::IconInProgress};
    }
    return {m_colorTodo, m_spriteTodo, m_sizeTodo, m_hideTextTodo, &Tag::IconTodo};
}

/// Chooses between the icon and the face. Null for a level that shows no tag.
const LevelMapTagSettings* LevelMapSlot::ShowTag() {
    const Ref<GameLevel> level = Levels().GetLevelForIndex(m_levelIndex);
    // The images keep their previous state here, since nothing is switched before this point.
    if (!level) return nullptr;
    // A level without a tag of its own shows the tag of its alternative, if it has one.
    const bool borrows = level->LevelTag().empty() && level->AlternativeLevel();
    const std::string& tag = (borrows ? level->AlternativeLevel() : level)->LevelTag();
    // A banned tag, or one without icons in the settings, leaves the level with its numbered face.
    const bool tagged =
        MapSettings().TagDictionnary.contains(tag) && !std::ranges::count(Levels().BannedTags, tag);

    m_icon->SetEnabled(tagged);
    m_marker->SetEnabled(false);
    m_foregroundImage->SetEnabled(!tagged);
    m_background->SetEnabled(!tagged);
    // Points into the map of the settings, so it is meant for immediate use, as in RefreshSlot.
    return tagged ? &MapSettings().TagDictionnary.at(tag) : nullptr;
}

void LevelMapUI::Describe(Type<LevelMapUI>& type) {
    type.Field("m_parentView", &LevelMapUI::m_parentView)
        .Field("m_slotPrefab", &LevelMapUI::m_slotPrefab)
        .Field("m_spacerPrefab", &LevelMapUI::m_spacerPrefab)
        .Field("m_slotLayout", &LevelMapUI::m_slotLayout)
        .Field("m_progressBar", &LevelMapUI::m_progressBar)
        .Field("m_currentThemeWidget", &LevelMapUI::m_currentThemeWidget)
        .Field("m_nextThemeWidget", &LevelMapUI::m_nextThemeWidget)
        .Field("m_hasLevelPassed", &LevelMapUI::m_hasLevelPassed);
}

void LevelMapUI::CreateSlots() {
    for (int i = 0; i < MapSettings().LevelCount; ++i) {
        // Spacers go between slots only: 4 levels make 4 slots and 3 spacers, in alternation.
        if (i > 0) Instantiate(m_spacerPrefab, {.parent = m_slotLayout});
        m_levelSlots.push_back(Instantiate(m_slotPrefab, {.parent = m_slotLayout}));
        m_levelSlots.back()->RefreshSlot(GetStartLevel() + i, m_hasLevelPassed);
    }
}

void LevelMapUI::Start() {
    // RefreshSlots measures the bar right away, and this measures it once more a frame later.
    ComponentExt::InvokeNextFrame(this, {this, &LevelMapUI::UpdateProgressBar});
    RefreshSlots();
    m_parentView->onShowStarted.Add(this, &LevelMapUI::RefreshSlots);
}

int LevelMapUI::GetStartLevel() const {
    const int count = std::max(MapSettings().LevelCount, 1);
    // The division rounds down to the start of a block. With 4 levels a block and the player at
    // index 8, the block starts at 8, but at 4 if the level was just passed, so the finished block
    // stays in view. At index 0, -1 / 4 gives 0, so the start does not become negative.
    return (Levels().RealLevelIndex() - m_hasLevelPassed) / count * count;
}

void LevelMapUI::RefreshSlots() {
    int index = GetStartLevel();
    for (const Ref<LevelMapSlot> slot : m_levelSlots) slot->RefreshSlot(index++, m_hasLevelPassed);
    UpdateProgressBar();
    UpdateThemeWidgets();
}

void LevelMapUI::UpdateThemeWidgets() {
    ShowTheme(m_currentThemeWidget, GetStartLevel());
    // The first level after this block stands for the next block's theme.
    ShowTheme(m_nextThemeWidget, GetStartLevel() + MapSettings().LevelCount);
}

void LevelMapUI::UpdateProgressBar() {
    if (!m_progressBar) return;
    const auto current =
        std::ranges::find_if(m_levelSlots, [](Ref<LevelMapSlot> slot) { return slot->IsCurrentLevel(); });
    // After a pass, the player's index can lie just beyond the block, such as 8 when the slots
    // show 4 to 7, and the bar is then full. Otherwise it keeps its fill.
    if (current == m_levelSlots.end()) {
        if (m_hasLevelPassed) m_progressBar->SetFillAmount(1);
        return;
    }

    // A view that is scaled to nothing as it begins to show could not be measured.
    SceneObject& view = m_parentView->Owner();
    const Vector3 scale = view.LocalScale();
    view.SetLocalScale(kOne);
    // Layout has to be brought up to date at full scale before the positions are read, and the old
    // scale may return only after the last measurement.
    Ui::ForceUpdate();
    // Relative to the bar, the slot's x is its distance from the left end. At 150 on a bar 400
    // wide, the fill is 0.375.
    const float reach = m_progressBar->Owner().ToLocal((*current)->Owner().Position()).x;
    m_progressBar->SetFillAmount(InverseLerp(0, m_progressBar->GetRectTransform().Size().x, reach));
    view.SetLocalScale(scale);
}

void LevelProgressBar::Describe(Type<LevelProgressBar>& type) {
    type.Field("m_progressMask", &LevelProgressBar::m_progressMask)
        .Field("m_smoothing", &LevelProgressBar::m_smoothing)
        .Field("m_minBarProgress", &LevelProgressBar::m_minBarProgress)
        .Field("m_maxBarProgress", &LevelProgressBar::m_maxBarProgress)
        .Field("m_marker", &LevelProgressBar::m_marker);
}

void LevelProgressBar::Update() {
    const Ref<GameLevel> level = Levels().CurrentLevel;
    if (!level) return;
    // The smoothing works on vectors, so the fill travels in x alone. `m_currentVelocity` carries
    // the speed from one update to the next and must not be reset in between.
    const Vector3 fill =
        SmoothDamp(kRight * m_progressMask->FillAmount(), kRight * level->GetCompletionPercent(),
                   m_currentVelocity, m_smoothing, kInfinity, Time::Delta());
    m_progressMask->SetFillAmount(fill.x);
    MoveMarker(m_progressMask->FillAmount());
}

void LevelProgressBar::MoveMarker(float fill) {
    // The marker grows to full size strictly between the two limits and shrinks to nothing outside
    // them.
    const Vector3 wanted(fill > m_minBarProgress && fill < m_maxBarProgress ? 1 : 0);
    // A full change takes a tenth of a second: an update of 0.02 seconds moves the scale by at
    // most 0.2.
    const float step = 10 * Time::Delta();
    m_marker->SetLocalScale(m_marker->LocalScale() +
                            glm::clamp(wanted - m_marker->LocalScale(), -step, step));

    RectTransform& marker = RectTransform::Of(*m_marker);
    const float width = m_progressMask->GetRectTransform().Size().x;
    // The marker stops at the upper limit. With a width of 200 and a limit of 0.85, a fill of 0.9
    // puts it at 170, not 180.
    marker.SetAnchoredPosition({width * std::min(fill, m_maxBarProgress), marker.AnchoredPosition().y});
}

void LevelText::Describe(Type<LevelText>& type) {
    type.Field("m_uiView", &LevelText::m_uiView)
        .Field("m_offset", &LevelText::m_offset)
        .Field("m_displayPrefix", &LevelText::m_displayPrefix)
        .Method("UpdateText", &LevelText::UpdateText);
}

void LevelText::Start() {
    m_uiView->onShowStarted.Add(this, &LevelText::UpdateText);
    // A view that is already showing may have raised its event before this subscription, so the
    // text is written at once.
    if (!m_uiView->IsHidden()) UpdateText();
}

void LevelText::UpdateText() {
    // Added in 64 bits, so that a very large index or offset cannot overflow.
    const int64_t number = int64_t{Levels().RealLevelIndex()} + m_offset + 1;
    Owner().GetComponent<Text>()->SetText(m_displayPrefix ? I18n::GetString("ui_level", number)
                                                          : std::to_string(number));
}

}  // namespace kavrel::inline NarvLib
