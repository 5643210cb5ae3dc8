// Shrinks a board so that the banner, or the medium rectangle ad, covers none of it.
#pragma once

#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "framework/Namespace.h"

namespace Zendrik
{
class UIBannerAutoResize final : public Component
{
public:
    bool m_isAutoResize = true;
    Handle<Canvas> m_mainCanvas;
    Handle<RectTransform> m_boardResizer;
    Handle<RectTransform> m_topAd;
    Handle<RectTransform> m_bottomAd;
    Handle<GameObject> m_topSafeArea; // may be absent
    bool m_isMREC = false;

    void ResizeBoard();

    // Position 0 is no ad, 2 the top, and any other the bottom.
    void DoResizeBoard(int bannerPosition, bool isMrec);
    void SetupTopOptional();

protected:
    void Start() override;
};
} // namespace Zendrik
