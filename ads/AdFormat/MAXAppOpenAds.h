// The mediated app-open unit. It keeps an ad ready, and shows it when asked and when the game returns to the front.
#pragma once

#include "ads/AdFormat/ZKAdFormat.h"

namespace Zendrik::Ads
{
class MAXAppOpenAds final : public ZKAdFormat
{
public:
    using ZKAdFormat::Initialize;
    void Initialize(const std::string& id) override;
    bool IsAvailable() const override;
    void Show() override;

private:
    void OnApplicationPause(bool paused) override;
    Task IEShowAppOpen();
    void Request();

    bool m_isAppOpenLoading = false;
};
} // namespace Zendrik::Ads
