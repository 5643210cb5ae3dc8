// The direct network's SDK, served by the local ad network.
#pragma once

#include "engine/Core/Services.h"
#include "services/Ads/Local/CallbackThread.h"
#include "services/Ads/Local/LocalConsent.h"

namespace Services
{
class LocalDirectAdsSdk final : public DirectAdsSdk, public Engine::System, private Engine::Tracked
{
public:
    void Initialize(Engine::Action done) override;
    ConsentInformation& Consent() override { return m_consent; }
    void AddAppStateListener(std::function<void(AppState)> listener) override;

    void LoadAppOpenAd(const std::string& unitID, AppOpenResult done) override;

    DirectAdSize AdaptiveBannerSize(Orientation orientation) const override;
    std::unique_ptr<DirectBannerView> CreateBannerView(const std::string& unitID, DirectAdSize size,
                                                       AdAnchor anchor) override;

private:
    void OnApplicationPause(bool paused) override;

    // A callback is made within the step that caused it, so that the same input gives the same run.
    void EndStep() override { m_thread.WaitUntilIdle(); }

    CallbackThread m_thread;
    LocalConsent m_consent{m_thread};
    std::vector<std::function<void(AppState)>> m_appStateListeners;
};
} // namespace Services
