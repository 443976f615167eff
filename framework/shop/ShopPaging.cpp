/*
 * Lets the player turn shop pages with arrows and dots. A click only asks ShopUIManager::GoToPage,
 * which may refuse; the controls then follow OnPageChanged, so a refused click leaves the marked
 * page as it was.
 */
#include "framework/shop/ShopPaging.h"

#include "framework/core/ExecutionOrder.h"
#include "framework/shop/ShopUIManager.h"
#include "platform/phone/Haptics.h"
#include "platform/ui/Image.h"

namespace kavrel::inline NarvLib {

void ShopUIArrow::Describe(Type<ShopUIArrow>& type) {
    type.WakeOrder(ExecuteAfter<ShopUIManager>())
        .Field("m_shopUIManager", &ShopUIArrow::m_shopUIManager)
        .Field("m_isPreviousArrow", &ShopUIArrow::m_isPreviousArrow)
        .Method("ChangePage", &ShopUIArrow::ChangePage);
}

void ShopUIArrow::Start() {
    m_shopUIManager->OnPageChanged.Add(this, [this](int newPage, int) { OnNewPage(newPage); });
    // OnPageChanged comes only with a change, so the first page has to be applied by hand.
    OnNewPage(m_shopUIManager->CurrentPageIndex);
}

void ShopUIArrow::OnNewPage(int newPage) {
    // With 4 pages the previous arrow is at its edge on page 0 and the next arrow on page 3.
    const bool atEdge = newPage == (m_isPreviousArrow ? 0 : m_shopUIManager->PageAmount - 1);
    const bool shown = Owner().LocalScale().x >= 0.01f;
    // Only two cases need a tween: at the edge but still shown, or away from it but hidden.
    if (atEdge != shown) return;
    m_lastTween.Kill();
    m_lastTween = atEdge ? Tween::Scale(Owner(), 0, 0.3f).SetEase(Ease::InCubic)
                         : Tween::Scale(Owner(), 1, 0.3f).From(kZero).SetEase(Ease::OutBack);
}

void ShopUIArrow::ChangePage() {
    Haptics::Play(HapticType::Selection);
    m_lastTween.Kill();
    // The punch must start before GoToPage. A page change can call OnNewPage, which kills the
    // punch and shrinks the arrow at the edge; started afterwards, the punch would kill that
    // shrinking instead.
    m_lastTween = Tween::PunchScale(Owner(), {0.3f, 0.3f, 0}, 0.3f, 1, 1);
    m_shopUIManager->GoToPage(m_shopUIManager->CurrentPageIndex + (m_isPreviousArrow ? -1 : 1));
}

void ShopUIDot::Describe(Type<ShopUIDot>& type) {
    type.Field("m_image", &ShopUIDot::m_image)
        .Field("m_activeColor", &ShopUIDot::m_activeColor)
        .Field("m_inactiveColor", &ShopUIDot::m_inactiveColor)
        .Field("m_activeScale", &ShopUIDot::m_activeScale)
        .Method("OnClick", &ShopUIDot::OnClick);
}

void ShopUIDot::Init(Ref<ShopUIDotList> list, int pageNum) {
    m_shopUIDotList = list;
    m_pageNumber = pageNum;
}

void ShopUIDot::OnClick() { m_shopUIDotList->OnDotClicked(m_pageNumber); }

void ShopUIDot::MoveTo(float scale, Color color) {
    m_scaleTweener.Kill();
    m_colorTweener.Kill();
    m_scaleTweener = Tween::Scale(Owner(), scale, 0.4f);
    m_colorTweener = Tween::Tint(m_image, color, 0.4f);
}

void ShopUIDotList::Describe(Type<ShopUIDotList>& type) {
    type.Field("m_shopUIManager", &ShopUIDotList::m_shopUIManager)
        .Field("m_dotPrefab", &ShopUIDotList::m_dotPrefab);
}

void ShopUIDotList::Start() {
    // The dots are counted from the settings, because the manager builds its pages a frame after
    // its own Start.
    const ShopSettings& settings = *m_shopUIManager->m_shopSettings;
    for (int page = 0; page < std::ssize(settings.ShopPage); ++page) {
        m_dots.emplace_back(Instantiate(m_dotPrefab, {.parent = Owner()}))->Init(this, page);
    }
    m_shopUIManager->OnPageChanged.Add(this, [this](int newPage, int oldPage) {
        m_dots.at(oldPage)->SetInactive();
        m_dots.at(newPage)->SetActive();
    });
    // No event announces the starting page, so its dot is lit here.
    m_dots.at(settings.StartPage)->SetActive();
}

void ShopUIDotList::OnDotClicked(int pageNumber) { m_shopUIManager->GoToPage(pageNumber); }

}  // namespace kavrel::inline NarvLib
