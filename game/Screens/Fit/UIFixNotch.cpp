/*
 * Works out the height above the safe area once, in a manager that stays across scenes, and
 * applies it to each popup as the popup's own component starts. A second manager destroys itself
 * in Awake.
 */
#include "game/Screens/Fit/UIFixNotch.h"

#include "framework/UI/Kit/Screens.h"

namespace Zendrik::Tunefurs::UI
{
void UIFixNotchManager::Awake()
{
    if (Instance)
        return Object().Destroy();
    Instance = *this;
    Object().KeepAcrossScenes();
}

void UIFixNotchManager::Start()
{
    // AnchorMax.y is the safe area's top as a share of the canvas height: 0.95 on a canvas 2000
    // units high gives 100.
    m_safeAreaTop = (1 - m_safeRect->AnchorMax.y) * SizeOf(*m_canvas).y;
}

void UIFixNotchManager::FixPopUp(RectTransform* popupRect, RectTransform* content) const
{
    // The popup's vertical offsets are overwritten, while the content is lowered from where it
    // stands, so a second call would lower it again.
    if (popupRect)
        popupRect->SetOffsets({popupRect->OffsetMin().x, 0}, {popupRect->OffsetMax().x, m_safeAreaTop});
    if (content)
        content->SetOffsets(content->OffsetMin(), content->OffsetMax() - Vec2(0, m_safeAreaTop));
}

UIFixNotchManager& AddUIFixNotchManager(GameObject& scene)
{
    const auto build = [](GameObject& root) {
        auto& manager = root.Add<UIFixNotchManager>();
        manager.m_canvas = ScreenCanvas(root, "Canvas", SortOrder::SCENE);
        manager.m_safeRect = SafeArea(*manager.m_canvas).Get<RectTransform>();
    };
    return scene.BuildChild("UIFixNotchManager", build).Get<UIFixNotchManager>();
}

void UIFixNotch::Start()
{
    if (const UIFixNotchManager* manager = UIFixNotchManager::Instance.Get())
        manager->FixPopUp(m_popupRect.Get(), m_content.Get());
}
} // namespace Zendrik::Tunefurs::UI
