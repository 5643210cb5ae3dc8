// A full-screen frame around the MREC, whose close button appears after a countdown in game time.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"
#include "framework/Namespace.h"

namespace Zendrik::Ads
{
class MAXMRecFullScreen final : public Component
{
public:
    static constexpr float TIME_COUNTDOWN = 3;

    Handle<GameObject> m_btnClose;
    Handle<Text> m_txtCountdown;
    Handle<GameObject> m_objCountdown;
    Handle<CanvasScaler> m_canvasScaler;
    bool m_isManualScale = false;
    float m_scaleTablet = 1;
    float m_scaleMobile = 0;

    void SetupAds(Action onClose);
    void DoScale();
    void OnButtonClose();

private:
    void Awake() override;
    void Update() override;
    void ShowCountdown();

    Action m_onCloseAds;
    float m_timeCount = 0;
    bool m_isCountDownAdsTime = false;
};
} // namespace Zendrik::Ads
