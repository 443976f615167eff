#pragma once

#include <array>
#include <map>

#include "framework/shop/ShopSettings.h"
#include "platform/scene/World.h"
#include "platform/ui/UiView.h"

namespace kavrel {
class GridLayout;
class LayoutGroup;
class RawImage;
class RenderTexture;
class Text;
}  // namespace kavrel

namespace kavrel::inline NarvLib {

class UIShopPage : public Component {
public:
    virtual void Init(const ShopPage& shopPage, bool showDesc, const std::string& desc) = 0;
    virtual void SetDescription(const std::string& desc) = 0;
    virtual void OnShow(bool instantShow) = 0;
    virtual void RefreshUsed() = 0;
    virtual const std::vector<Ref<ShopUIItemSlot>>& GetItemSlots() const = 0;
};

/// A page that is a square grid of slots.
class ShopPageGridPanel final : public UIShopPage {
public:
    static void Describe(Type<ShopPageGridPanel>& type);

    void Init(const ShopPage& shopPage, bool showDesc, const std::string& desc) override;
    void SetDescription(const std::string& desc) override;
    void OnShow(bool instantShow) override;
    void RefreshUsed() override;
    const std::vector<Ref<ShopUIItemSlot>>& GetItemSlots() const override { return m_itemSlots; }

private:
    Ref<GridLayout> m_gridLayout;
    Ref<Text> m_categoryTitle;
    int m_maxCellSize = 0;
    std::vector<Ref<ShopUIItemSlot>> m_itemSlots;
};

/// On a shop's view. In the frame after its start it builds the pages, side by side on a strip that is
/// swiped.
class ShopUIManager final : public Component {
public:
    static void Describe(Type<ShopUIManager>& type);

    /// By ShopType.
    static inline WorldLocal<std::array<Ref<ShopUIManager>, kShopTypeCount>> Shops;
    static void Reset() { *Shops = {}; }
    static Ref<ShopUIManager> Of(ShopType type) { return Shops->at(static_cast<size_t>(type)); }

    Ref<ShopSettings> m_shopSettings;
    ShopType m_shopType = ShopType::GUN;

    int CurrentPageIndex = 0;
    /// 0 until the pages are built.
    int PageAmount = 0;
    std::vector<Ref<UIShopPage>> UIShopPages;
    Ref<UI3DCamera> Icon3DRenderer;
    /// The new page and the old. `CurrentPageIndex` is still the old one.
    Event<int, int> OnPageChanged;
    /// Set while a random unlock runs. The page cannot change meanwhile.
    bool LockControls = false;
    /// Free unlocks that were granted while another was running.
    std::vector<Delegate<>> WaitingUnlocks;
    /// Slots whose item an unlock has already given, before its highlight has landed there.
    std::vector<Ref<ShopUIItemSlot>> PendingUnlocks;

    UiView& UIView() const { return *Owner().GetComponent<UiView>(); }
    Visibility GetVisibility() const { return UIView().GetVisibility(); }
    UIShopPage& CurrentPage() const { return *UIShopPages.at(CurrentPageIndex); }
    const ShopPage& PageSettings(int page) const { return m_shopSettings->ShopPage.at(page); }
    bool IsDragging() const { return m_isDragging && !m_horizontalScrollLocked; }

    void GoToPage(int pageNumber);
    void GoToPreviousPage() { GoToPage(CurrentPageIndex - 1); }
    void GoToNextPage() { GoToPage(CurrentPageIndex + 1); }
    float GetPositionForPage(int pageNumber) const { return -m_screenWidth * pageNumber; }
    /// Swaps this view for the one of that name among the "Screens".
    void OpenSubShop(const std::string& viewName);
    void RefreshUsed();

    /// Empty for a page without one.
    Ref<UnlockRandomBottomPanel> GetBottomPanelForPage(int page) const;
    void ShowBottomPanel(int page);
    void HideBottomPanel(int page);

    /// -1 when no page has it.
    int GetPageForItem(Ref<GItem> item) const;
    /// For a golden gun, the plain one that the shop lists.
    Ref<SkinItem> GetRealSkin(Ref<SkinItem> item) const;

private:
    void Wake() override { Shops->at(static_cast<size_t>(m_shopType)) = this; }
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnShow();

    void Build();
    void SetUpPreview();
    void CreatePages();
    void CreateBottomPanels();
    void FitStripToPages();
    void FollowWindowWidth();

    void FollowDrag();
    /// True when the strip was following the finger.
    bool EndDrag();
    void ReplacePreview(Ref<SkinItem> skin);

    Ref<SceneObject> m_shopPanelTransform;
    Ref<LayoutGroup> m_layoutContainer;
    Ref<LayoutGroup> m_verticalLayoutGroup;
    Ref<SceneObject> m_bottomPanelContainer;
    Ref<RenderTexture> m_previewRenderTexturePrefab;
    Ref<RawImage> m_globalPreview;
    bool m_disablePreviewComponents = false;
    float m_rotationSpeed = 90;
    bool m_alignOnX = true;

    float m_screenWidth = 0;
    std::map<Ref<UnlockRandomBottomPanel>, Ref<UnlockRandomBottomPanel>> m_bottomPrefabInstances;
    Ref<RenderTexture> m_globalPreviewRenderTexture;
    Ref<SceneObject> m_globalPreviewObject;
    Ref<SkinItem> m_previouslyEquippedItem;
    Tween m_lastMoveRoutine;
    Vector2 m_mouseDragStarPos{};
    bool m_isDragging = false;
    bool m_horizontalScrollLocked = true;
};

}  // namespace kavrel::inline NarvLib
