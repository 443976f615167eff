/*
 * Declares the controls for turning shop pages: arrows step by one, and a list makes dots that
 * jump straight to their page. All of them act through ShopUIManager.
 */
#pragma once

#include "platform/tween/Tween.h"

namespace kavrel {
class Image;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

class ShopUIDotList;
class ShopUIManager;

/// Turns the page, and shrinks away when there is none to turn to.
class ShopUIArrow final : public Component {
public:
    static void Describe(Type<ShopUIArrow>& type);

    void ChangePage();
    void OnNewPage(int newPage);

private:
    void Start() override;

    Ref<ShopUIManager> m_shopUIManager;
    // Picks both the step, -1 or +1, and the edge at which the arrow hides, the first page or the
    // last.
    bool m_isPreviousArrow = false;
    // Holds the click's punch as well as the showing and hiding, so that starting one stops the
    // other.
    Tween m_lastTween;
};

class ShopUIDot final : public Component {
public:
    static void Describe(Type<ShopUIDot>& type);

    void Init(Ref<ShopUIDotList> list, int pageNum);
    void OnClick();
    void SetActive() { MoveTo(m_activeScale, m_activeColor); }
    void SetInactive() { MoveTo(1, m_inactiveColor); }

private:
    void MoveTo(float scale, Color color);

    Ref<Image> m_image;
    Color m_activeColor = kWhite;
    Color m_inactiveColor = kWhite;
    float m_activeScale = 1;

    Ref<ShopUIDotList> m_shopUIDotList;
    int m_pageNumber = 0;
    Tween m_scaleTweener;
    Tween m_colorTweener;
};

/// One dot for each page.
class ShopUIDotList final : public Component {
public:
    static void Describe(Type<ShopUIDotList>& type);

    void OnDotClicked(int pageNumber);

private:
    void Start() override;

    Ref<ShopUIManager> m_shopUIManager;
    Ref<ShopUIDot> m_dotPrefab;
    // Indexed by page number, as OnPageChanged looks dots up by it.
    std::vector<Ref<ShopUIDot>> m_dots;
};

}  // namespace kavrel::inline NarvLib
