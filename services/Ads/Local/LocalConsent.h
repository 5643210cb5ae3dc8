// Asks for consent once on a device, with a form that covers the game.
#pragma once

#include "services/Ads/DirectAdsSdk.h"

namespace Services
{
class CallbackThread;

class LocalConsent final : public ConsentInformation, public Engine::Tracked
{
public:
    explicit LocalConsent(CallbackThread& thread) : m_thread(thread) {}

    void Update(Audience audience, std::function<void(AdFailure)> done) override;
    bool CanRequestAds() const override;
    void LoadForm(std::function<void(AdFailure)> done) override;
    void ShowForm(Engine::Action dismissed) override;

private:
    CallbackThread& m_thread;
};
} // namespace Services
