// The direct network's collapsible banner: at the bottom only, and loaded on request.
#pragma once

#include "ads/AdFormat/AdmobBannerUnit.h"

namespace Zendrik::Ads
{
class AdmobBannerCollapsible final : public AdmobBannerUnit<ZKAdsEvent::BannerCollapsible>
{
public:
    using ZKAdFormat::Initialize;
    void Initialize(const std::string& id, int targetPos) override;
    void Load() override;

private:
    static constexpr char COLLAPSIBLE[] = "collapsible";
    static constexpr char AD_POSITION_BOTTOM[] = "bottom";
};
} // namespace Zendrik::Ads
