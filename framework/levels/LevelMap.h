#pragma once

#include "framework/levels/LevelSettings.h"
#include "platform/base/Color.h"

namespace kavrel {
class Image;
class LayoutElement;
class Text;
class UiView;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

/// One level on the map: a numbered face, or the icon of its tag.
class LevelMapSlot final : public Component {
public:
    static void Describe(Type<LevelMapSlot>& type);

    /// `hasPassedLevel` puts the player one level back, on a level that looks finished.
    void RefreshSlot(int levelIndex, bool hasPassedLevel);
    void SetSize(int size);
    bool IsCurrentLevel() const;

private:
    struct Look {
        Color color;
        Ref<Sprite> sprite;
        int size;
        bool hidesText;
        Ref<Sprite> LevelMapTagSettings::*icon;
    };

    void Wake() override;
    Look LookFor(bool hasPassedLevel) const;
    const LevelMapTagSettings* ShowTag();

    Ref<LayoutElement> m_layoutElement;
    Ref<Text> m_text;
    Ref<Image> m_foregroundImage;
    Ref<Image> m_marker;
    Ref<Image> m_icon;
    Color m_colorTodo = kWhite, m_colorFinished = kWhite, m_colorCurrent = kWhite;
    Ref<Sprite> m_spriteTodo, m_spriteFinished, m_spriteCurrent;
    bool m_hideTextTodo = false, m_hideTextFinished = false, m_hideTextCurrent = false;
    int m_sizeTodo = 0, m_sizeFinished = 0, m_sizeCurrent = 0;

    Ref<Image> m_background;
    int m_levelIndex = 0;
};

/// The block of levels that the player is in, with a bar up to them, and this block's theme and the next's.
class LevelMapUI final : public Component {
public:
    static void Describe(Type<LevelMapUI>& type);

    int GetStartLevel() const;
    void RefreshSlots();
    void UpdateThemeWidgets();
    /// The bar's pivot must be at its left end.
    void UpdateProgressBar();

private:
    void Wake() override { CreateSlots(); }
    void Start() override;
    void CreateSlots();

    Ref<UiView> m_parentView;
    Ref<LevelMapSlot> m_slotPrefab;
    Ref<SceneObject> m_spacerPrefab;
    Ref<SceneObject> m_slotLayout;
    Ref<Image> m_progressBar;
    Ref<SceneObject> m_currentThemeWidget;
    Ref<SceneObject> m_nextThemeWidget;
    bool m_hasLevelPassed = false;

    std::vector<Ref<LevelMapSlot>> m_levelSlots;
};

/// Follows the completion of the current level.
class LevelProgressBar final : public Component {
public:
    static void Describe(Type<LevelProgressBar>& type);

private:
    void Update() override;
    void MoveMarker(float fill);

    Ref<Image> m_progressMask;
    float m_smoothing = 0.1f;
    float m_minBarProgress = 0.16f;
    float m_maxBarProgress = 0.85f;
    Ref<SceneObject> m_marker;
    Vector3 m_currentVelocity{};
};

/// Writes the level's number in the text beside it whenever its view shows.
class LevelText final : public Component {
public:
    static void Describe(Type<LevelText>& type);

    void UpdateText();

private:
    void Start() override;

    Ref<UiView> m_uiView;
    int m_offset = 0;
    bool m_displayPrefix = true;
};

}  // namespace kavrel::inline NarvLib
