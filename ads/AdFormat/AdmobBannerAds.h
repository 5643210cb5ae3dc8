// The direct network's full-width banner, shown instead of the mediated one when the remote configuration says so.
#pragma once

#include "ads/AdFormat/AdmobBannerUnit.h"

namespace Zendrik::Ads
{
class AdmobBannerAds final : public AdmobBannerUnit<ZKAdsEvent::Banner>
{
public:
    using ZKAdFormat::Initialize;
    void Initialize(const std::string& id, int targetPos) override;
    void Load() override;
    void Show() override;
    void Hide() override;

private:
    static constexpr float FIRST_LOAD_DELAY = 1;

    void OnLoaded() override;

    int m_bannerHeight = 0; // pixels; 0 until the first view
    bool m_allowBannerShow = false;
    Services::DirectAdSize m_bannerAdSize;
};
} // namespace Zendrik::Ads
