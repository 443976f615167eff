/*
 * Builds a shop's pages side by side on one strip and slides the strip to turn them. Start puts
 * off Build to the next frame; after that Update turns touches into drags, and drags, arrows and
 * dots all end in GoToPage, which moves the strip, raises OnPageChanged and swaps the bottom
 * panel. LockControls, set by the unlock buttons, stops page changes and drags. LateUpdate draws
 * the skin equipped for the current page into the large preview.
 */
#include "framework/shop/ShopUIManager.h"

#include "framework/input/InputHelper.h"
#include "framework/save/SaveManager.h"
#include "framework/shop/ShopButtons.h"
#include "framework/shop/ShopUIItemSlot.h"
#include "framework/shop/UI3DCamera.h"
#include "framework/time/ComponentExt.h"
#include "platform/assets/Assets.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/input/Screen.h"
#include "platform/phone/Haptics.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "tuning/Dosage.h"

namespace kavrel::inline NarvLib {

namespace {

constexpr float kMoveSeconds = 0.3f;
// A drag is measured in these units to the height of the screen.
constexpr float kDragUnitsPerScreen = 2.54f;
// On a screen 1000 pixels high, the strip starts to follow after about 39 pixels (0.1 / 2.54 *
// 1000), and the page turns on release after about 118.
constexpr float kDragToFollow = 0.1f;
constexpr float kDragToTurn = 0.3f;

/// How much faster the guns of a page fire than common ones, by the tuned intervals that the guns read.
std::string FireRateDescription(int page) {
    // The first page has no text, as it is the one compared against. A common interval of 0.5
    // against 0.4 gives (0.5 - 0.4) / 0.5, which is 20 percent. Pages after the third compare
    // common with itself and get 0.
    if (page == 0) return {};
    const float common = Dosage::CommonShootFrequency;
    const float frequency = page == 1   ? Dosage::EpicShootFrequency
                            : page == 2 ? Dosage::LegendaryShootFrequency
                                        : common;
    return Format("射速提升{0}%", RoundToInt((common - frequency) / common * 100));
}

}  // namespace

void ShopPage::Describe(Type<ShopPage>& type) {
    type.Field("PageName", &ShopPage::PageName)
        .Field("RandomItemCost", &ShopPage::RandomItemCost)
        .Field("RandomItemPriceIncrement", &ShopPage::RandomItemPriceIncrement)
        .Field("costEnergy", &ShopPage::costEnergy)
        .Field("costProductId", &ShopPage::costProductId)
        .Field("PagePrefab", &ShopPage::PagePrefab)
        .Field("BottomPrefab", &ShopPage::BottomPrefab)
        .Field("ItemSlotPrefab", &ShopPage::ItemSlotPrefab)
        .Field("SkinCategory", &ShopPage::SkinCategory)
        .Field("Items", &ShopPage::Items);
}

void ShopSettings::Describe(Type<ShopSettings>& type) {
    type.Field("StartPage", &ShopSettings::StartPage)
        .Field("AdReward", &ShopSettings::AdReward)
        .Field("ShopPage", &ShopSettings::ShopPage)
        .Field("Icon3DRendererPrefab", &ShopSettings::Icon3DRendererPrefab);
}

void ShopPageGridPanel::Describe(Type<ShopPageGridPanel>& type) {
    type.Field("m_gridLayout", &ShopPageGridPanel::m_gridLayout)
        .Field("m_categoryTitle", &ShopPageGridPanel::m_categoryTitle)
        .Field("m_maxCellSize", &ShopPageGridPanel::m_maxCellSize);
}

void ShopPageGridPanel::Init(const ShopPage& shopPage, bool showDesc, const std::string& desc) {
    m_categoryTitle->Owner().SetActive(showDesc);
    SetDescription(desc);

    const int count = static_cast<int>(shopPage.Items.size());
    // Makes the grid about as wide as it is high: 7 items get 3 columns and 10 get 4. The lower
    // limit of 1 keeps an empty page from dividing by zero.
    const int columns = std::max(CeilToInt(std::sqrt(count)), 1);
    const float room =
        RectTransform::Of(*Owner().Parent()).Size().x / columns - m_gridLayout->Spacing().x * (columns - 1);
    m_gridLayout->SetCellSize(Vector2(std::min<float>(room, m_maxCellSize)));
    m_gridLayout->SetColumns(columns);
    for (int i = 0; i < count; ++i) {
        m_itemSlots.push_back(Instantiate(shopPage.ItemSlotPrefab, {.parent = m_gridLayout->Owner()}));
        // Row plus column gives the place in the wave, so slots on one diagonal appear together.
        // With 3 columns, item 4 sits in row 1, column 1, and gets 2. The slot needs its parent by
        // now, since Init searches upwards for the manager.
        m_itemSlots.back()->Init(this, shopPage.Items[i], i % columns + i / columns);
    }
}

void ShopPageGridPanel::SetDescription(const std::string& desc) { m_categoryTitle->SetText(desc); }

void ShopPageGridPanel::OnShow(bool instantShow) {
    for (const Ref<ShopUIItemSlot> slot : m_itemSlots) slot->OnShow(instantShow);
}

void ShopPageGridPanel::RefreshUsed() {
    for (const Ref<ShopUIItemSlot> slot : m_itemSlots) slot->RefreshUsed();
}

void ShopUIManager::Describe(Type<ShopUIManager>& type) {
    type.Field("m_shopSettings", &ShopUIManager::m_shopSettings)
        .Field("m_shopType", &ShopUIManager::m_shopType)
        .Field("m_shopPanelTransform", &ShopUIManager::m_shopPanelTransform)
        .Field("m_layoutContainer", &ShopUIManager::m_layoutContainer)
        .Field("m_verticalLayoutGroup", &ShopUIManager::m_verticalLayoutGroup)
        .Field("m_bottomPanelContainer", &ShopUIManager::m_bottomPanelContainer)
        .Field("m_previewRenderTexturePrefab", &ShopUIManager::m_previewRenderTexturePrefab)
        .Field("m_globalPreview", &ShopUIManager::m_globalPreview)
        .Field("m_disablePreviewComponents", &ShopUIManager::m_disablePreviewComponents)
        .Field("m_rotationSpeed", &ShopUIManager::m_rotationSpeed)
        .Field("m_alignOnX", &ShopUIManager::m_alignOnX)
        .Field("CurrentPageIndex", &ShopUIManager::CurrentPageIndex)
        .Field("LockControls", &ShopUIManager::LockControls)
        .Method("GoToPage", &ShopUIManager::GoToPage)
        .Method("GoToPreviousPage", &ShopUIManager::GoToPreviousPage)
        .Method("GoToNextPage", &ShopUIManager::GoToNextPage)
        .Method("OpenSubShop", &ShopUIManager::OpenSubShop)
        .Method("PlayHaptic", [](ShopUIManager&) { Haptics::Play(HapticType::Selection); });
}

void ShopUIManager::Start() {
    UIView().onShowStarted.Add(this, &ShopUIManager::OnShow);
    ComponentExt::InvokeNextFrame(this, {this, &ShopUIManager::Build});
    // Once everything has settled, the layout must leave the strip to the finger.
    if (m_verticalLayoutGroup)
        ComponentExt::InvokeAfter(this, 3, [this] { m_verticalLayoutGroup->SetEnabled(false); });
}

// Both were made by this component outside its own objects, so they are removed by hand.
void ShopUIManager::OnDestroy() {
    Destroy(m_globalPreviewObject);
    Destroy(m_globalPreviewRenderTexture);
}

void ShopUIManager::OnShow() {
    // The intervals may have been tuned since the pages were built.
    if (m_shopType == ShopType::GUN) {
        for (int i = 0; i < std::ssize(UIShopPages); ++i)
            UIShopPages[i]->SetDescription(FireRateDescription(i));
    }
    // A view that is already fully open by then makes the slots skip the extra 0.4 seconds they
    // otherwise wait.
    ComponentExt::InvokeEndOfFrame(this, [this] {
        for (const Ref<UIShopPage> page : UIShopPages) page->OnShow(UIView().Progress() >= 1);
    });
}

// The order matters. Pages are placed by m_screenWidth, and 3D slots look for Icon3DRenderer as
// they are made, so both come before CreatePages. Bottom panels come after the pages, because
// RandomUnlockButton reads the page's slots when it wakes. The forced update comes before
// FitStripToPages, which measures the pages.
void ShopUIManager::Build() {
    m_screenWidth = RectTransform::Of(*m_shopPanelTransform->Parent()).Size().x;
    SetUpPreview();
    CreatePages();
    Ui::ForceUpdate();
    CreateBottomPanels();
    FitStripToPages();
}

void ShopUIManager::SetUpPreview() {
    // A renderer that already exists is shared. With neither one nor a prefab this stays null, and
    // the preview and the 3D slots are not drawn.
    Icon3DRenderer = SingletonHelper::Get<UI3DCamera>();
    if (!Icon3DRenderer && m_shopSettings->Icon3DRendererPrefab) {
        Icon3DRenderer =
            Instantiate(m_shopSettings->Icon3DRendererPrefab, {.position = kZero, .rotation = kNoRotation});
    }
    m_globalPreviewRenderTexture = Assets::Copy(m_previewRenderTexturePrefab);
    m_globalPreview->SetTexture(m_globalPreviewRenderTexture);
}

void ShopUIManager::CreatePages() {
    const bool sellsGuns = m_shopType == ShopType::GUN;
    CurrentPageIndex = m_shopSettings->StartPage;
    for (int i = 0; i < std::ssize(m_shopSettings->ShopPage); ++i) {
        const Ref<UIShopPage> page =
            Instantiate(PageSettings(i).PagePrefab, {.parent = m_shopPanelTransform});
        RectTransform& rect = RectTransform::Of(page->Owner());
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2(m_screenWidth * i, 0));
        page->Init(PageSettings(i), sellsGuns, sellsGuns ? FireRateDescription(i) : "");
        UIShopPages.push_back(page);
    }
    // Has to be set before GoToPage, which refuses any page at or beyond PageAmount. That call is
    // no change of page, so it moves the strip without raising OnPageChanged.
    PageAmount = static_cast<int>(UIShopPages.size());
    GoToPage(CurrentPageIndex);
}

void ShopUIManager::CreateBottomPanels() {
    for (const ShopPage& page : m_shopSettings->ShopPage) {
        // Keyed by prefab, so pages that name the same one find the same panel.
        if (!page.BottomPrefab || m_bottomPrefabInstances.contains(page.BottomPrefab)) continue;
        const Ref<UnlockRandomBottomPanel> panel =
            Instantiate(page.BottomPrefab, {.parent = m_bottomPanelContainer});
        panel->Owner().SetActive(false);
        m_bottomPrefabInstances[page.BottomPrefab] = panel;
    }
    // The GoToPage in CreatePages ran before any panel existed, so the first one is shown here.
    ShowBottomPanel(CurrentPageIndex);
}

// Gives the strip the height of its tallest page: pages of 800 and 950 make it 950. The minimum
// width stays as it was.
void ShopUIManager::FitStripToPages() {
    const Ref<LayoutElement> strip = m_shopPanelTransform->GetComponent<LayoutElement>();
    if (!strip || !m_layoutContainer) return;
    float height = 0;
    for (SceneObject* page : m_shopPanelTransform->Children())
        height = std::max(height, RectTransform::Of(*page).Size().y);
    strip->SetMinSize({strip->MinSize().x, height});
    m_layoutContainer->Arrange();
}

Ref<UnlockRandomBottomPanel> ShopUIManager::GetBottomPanelForPage(int page) const {
    const auto found = m_bottomPrefabInstances.find(PageSettings(page).BottomPrefab);
    return found == m_bottomPrefabInstances.end() ? nullptr : found->second;
}

void ShopUIManager::ShowBottomPanel(int page) {
    const Ref<UnlockRandomBottomPanel> panel = GetBottomPanelForPage(page);
    if (!panel) return;
    panel->Owner().SetActive(true);
    Tween::Scale(panel->Owner(), 1, kMoveSeconds).From(kZero).SetEase(Ease::OutBack);
}

void ShopUIManager::HideBottomPanel(int page) {
    if (const auto panel = GetBottomPanelForPage(page)) panel->Owner().SetActive(false);
}

// Moves the strip to a page, or back to the current one after a drag. Pages out of range are
// refused, as is any call while the strip is being dragged. LockControls blocks only a real
// change, so the strip can still slide back to its page while an unlock runs.
void ShopUIManager::GoToPage(int pageNumber) {
    const bool changes = pageNumber != CurrentPageIndex;
    if (pageNumber < 0 || pageNumber >= PageAmount || IsDragging() || (LockControls && changes)) return;

    m_lastMoveRoutine.Kill();
    m_lastMoveRoutine =
        Tween::LocalPosition(m_shopPanelTransform, Axis::X, GetPositionForPage(pageNumber), kMoveSeconds);
    // Raised while CurrentPageIndex still holds the old page, so listeners must use the arguments.
    // The panel comparison below needs the old index too, which is why it is updated last.
    if (changes) OnPageChanged(pageNumber, CurrentPageIndex);
    // Pages that share a panel keep it on screen without hiding it and playing its entrance again.
    if (GetBottomPanelForPage(pageNumber) != GetBottomPanelForPage(CurrentPageIndex)) {
        HideBottomPanel(CurrentPageIndex);
        ShowBottomPanel(pageNumber);
    }
    CurrentPageIndex = pageNumber;
}

/// A desktop's window can be resized after the pages were placed.
void ShopUIManager::FollowWindowWidth() {
    const float growth = RectTransform::Of(*m_shopPanelTransform->Parent()).Size().x - m_screenWidth;
    // m_screenWidth is left alone here, so slow changes add up until they reach half a unit.
    if (std::abs(growth) < 0.5f) return;
    m_screenWidth += growth;
    for (int i = 0; i < PageAmount; ++i) {
        RectTransform& rect = RectTransform::Of(UIShopPages[i]->Owner());
        // When the width grows from 1000 to 1100, page 2 moves by 200, from 2000 to 2200.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2(growth * i, 0));
    }
    GoToPage(CurrentPageIndex);
}

void ShopUIManager::Update() {
    if (!UIView().IsHidden()) FollowWindowWidth();
    const bool isAway = UIView().IsHidden() || GetVisibility() == Visibility::Hiding;
    if (isAway || LockControls || m_lastMoveRoutine.IsAlive()) {
        // Hiding the shop, locking it or a slide under way ends the drag. The strip goes back to
        // its page only if it had left it.
        if (EndDrag()) GoToPage(CurrentPageIndex);
    } else if (m_isDragging) {
        FollowDrag();
    } else if (InputHelper::IsTouchDown()) {
        m_mouseDragStarPos = InputHelper::GetTouchPosition();
        m_isDragging = true;
    }
}

void ShopUIManager::FollowDrag() {
    const Vector2 pixels = InputHelper::GetTouchPosition() - m_mouseDragStarPos;
    // Both axes are divided by the height, so sideways and upward movement can be compared
    // directly.
    const Vector2 drag = glm::abs(pixels) / Screen::Size().y * kDragUnitsPerScreen;
    if (!InputHelper::IsTouch()) {
        // The sign comes from pixels, because drag is absolute. On a screen 1000 pixels high, 150
        // pixels to the left make 0.38 and go one page on; 100 make 0.25, and the strip slides
        // back.
        const int step = InputHelper::IsTouchUp() && drag.x > kDragToTurn ? (pixels.x < 0 ? 1 : -1) : 0;
        if (EndDrag()) GoToPage(Clamp(CurrentPageIndex + step, 0, PageAmount - 1));
        return;
    }

    // The drag must be at least as wide as it is tall to take hold. Once it has, it stays so until
    // EndDrag, even if the finger then moves up or down.
    if (drag.x >= kDragToFollow && drag.x >= drag.y) m_horizontalScrollLocked = false;
    if (m_horizontalScrollLocked) return;
    const float unitsPerPixel = RectTransform::Of(Owner()).Size().x / Screen::Size().x;
    Vector3 position = m_shopPanelTransform->LocalPosition();
    // Measured from the page's own place rather than from where the strip is now, so frames don't
    // add up. The limits stop the strip at the first and last pages.
    position.x = Clamp(GetPositionForPage(CurrentPageIndex) + unitsPerPixel * pixels.x,
                       GetPositionForPage(PageAmount - 1), 0);
    m_shopPanelTransform->SetLocalPosition(position);
}

// Must come before GoToPage, which refuses to move during a drag. The answer is read first, since
// clearing the flags would lose it.
bool ShopUIManager::EndDrag() {
    const bool wasFollowing = IsDragging();
    m_isDragging = false;
    m_horizontalScrollLocked = true;
    return wasFollowing;
}

void ShopUIManager::LateUpdate() {
    if (UIView().IsHidden() || !Icon3DRenderer || PageAmount == 0) return;
    const Ref<SkinItem> skin =
        MainSaveData().EquippedSkin.GetCurrentSkin(PageSettings(CurrentPageIndex).SkinCategory);
    // With no skin equipped for this category, the preview keeps its last picture.
    if (!skin) return;
    if (skin != m_previouslyEquippedItem) ReplacePreview(skin);

    if (m_rotationSpeed == 0) m_globalPreviewObject->SetLocalRotation(Euler(skin->PreviewStartRotation));
    // Aligning on X drops the skin's sideways offset and keeps the other two.
    const Vector3 offset = skin->PreviewLocalOffset * Vector3(m_alignOnX ? 0 : 1, 1, 1);
    Icon3DRenderer->Render(m_globalPreviewObject, m_globalPreviewRenderTexture, offset,
                           skin->PreviewRotateAxis, m_rotationSpeed, skin->PreviewCameraDistance,
                           skin->LightIntensity);
}

void ShopUIManager::ReplacePreview(Ref<SkinItem> skin) {
    Destroy(m_globalPreviewObject);
    m_globalPreviewObject = Instantiate(skin->PreviewObject, {.rotation = Euler(skin->PreviewStartRotation)});
    Icon3DRenderer->InitObject(m_globalPreviewObject, m_disablePreviewComponents);
    // Remembered so that LateUpdate makes a new model only when the equipped skin changes.
    m_previouslyEquippedItem = skin;
}

void ShopUIManager::RefreshUsed() {
    for (const Ref<UIShopPage> page : UIShopPages) page->RefreshUsed();
}

// The first page that lists the item wins; -1 means that no page does.
int ShopUIManager::GetPageForItem(Ref<GItem> item) const {
    for (int page = 0; page < std::ssize(m_shopSettings->ShopPage); ++page) {
        if (std::ranges::count(PageSettings(page).Items, item)) return page;
    }
    return -1;
}

// Leads from a golden variant back to the skin that names it. A skin with a golden variant of its
// own, or one that isn't a gun, is returned as it is. A gun skin that has no variant and is no
// listed skin's variant gives an empty result. The item must not be null.
Ref<SkinItem> ShopUIManager::GetRealSkin(Ref<SkinItem> item) const {
    if (item->m_goldenVariant || item->Category() != SkinCategory::GUN) return item;
    for (const ShopPage& page : m_shopSettings->ShopPage) {
        for (const Ref<GItem> listed : page.Items) {
            if (const Ref<SkinItem> skin = listed.As<SkinItem>(); skin && skin->m_goldenVariant == item)
                return skin;
        }
    }
    return {};
}

void ShopUIManager::OpenSubShop(const std::string& viewName) {
    if (!UIView().IsShown()) return;
    // Looked up before this shop is hidden, so an unknown name leaves the player where they were.
    const Ref<UiView> other = UiView::Find("Screens", viewName);
    if (!other) return Log::Error("There is no screen \"{}\"", viewName);
    UIView().HideAtOnce();
    other->ShowAtOnce();
    Haptics::Play(HapticType::Selection);
}

}  // namespace kavrel::inline NarvLib
