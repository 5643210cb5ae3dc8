// Announces a forced interstitial. It closes with the ad, or by itself five seconds after the ad was due.
#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/UI/Loading/UILoadingScreenBase.h"

namespace Zendrik
{
class UILoadingScreenBreakAds final : public UILoadingScreenBase
{
public:
    static constexpr float TIME_AUTO_CLOSE = 5;
    static constexpr char DES_AD_BREAK[] = "Ad Break...";
    static constexpr char DES_FORMAT[] = "Ads will start in {0}s";

    static void Build(GameObject& root);

    Handle<Text> m_txtAdsBreak;
    Handle<GameObject> m_groupCountdownClose;
    Handle<Image> m_imgLoadingPercent; // may be absent
    Handle<Text> m_txtCountdownClose;  // may be absent

    void Show(Action onClose, float timeCountdownShow, bool isDisplayTimeClose) override;

private:
    void Awake() override;
    void Update() override;
    void ShowCountdowns();
    void OnInterstitialClosed() { Close(); }

    float m_timeCountdown = 0;
    bool m_hasCountdownShow = false;
};
} // namespace Zendrik
