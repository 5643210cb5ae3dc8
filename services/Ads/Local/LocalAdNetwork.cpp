/*
 * Imitates an ad network with house ads, where Settings.Outcome picks the failure or odd course to
 * play out. Load only waits and reports a result; Present builds the ad and wires its actions to
 * the caller's events. Results and events go through After, which counts real time because an open
 * ad holds the game's.
 */
#include "services/Ads/Local/LocalAdNetwork.h"

#include "engine/Core/Device.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Resources.h"
#include "engine/Storage/Settings.h"
#include "engine/Tween/Tween.h"
#include "services/Ads/Local/HouseAd.h"

namespace Services
{
using namespace Engine;

LocalAdNetwork::LocalAdNetwork()
    : Settings(Use<Engine::Settings>().Section<LocalAdSettings>("Ads")),
      m_ads(RequireRecord<std::vector<HouseAd>>("Ads/HouseAds"))
{
    // NextAd takes a remainder by the size, which must not be zero.
    ENGINE_ASSERT(!m_ads.empty());
}

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::After(const Tracked& owner, float seconds, Action action)
{
    DelayedCall(owner, seconds, std::move(action)).UseRealTime();
}

void LocalAdNetwork::Load(const Tracked& owner, std::function<void(const AdTrouble&)> done) const
{
    After(owner, Settings.LoadSeconds, [this, done = std::move(done)] {
        // Checked when the delay ends, not when it begins. A missing network takes precedence over
        // NO_FILL, and an empty trouble means success.
        if (!Use<Device>().IsInternetReachable)
            done("NoNetwork");
        else if (Settings.Outcome == AdOutcome::NO_FILL)
            done("NoFill");
        else
            done(std::nullopt);
    });
}

const HouseAd& LocalAdNetwork::NextAd()
{
    // Goes round the list: with 3 ads it serves 0, 1, 2, 0.
    return m_ads[m_servedCount++ % m_ads.size()];
}

double LocalAdNetwork::RevenueOf(const std::string& format) const
{
    const auto revenue = Settings.Revenue.find(format);
    return revenue == Settings.Revenue.end() ? 0 : revenue->second;
}

void LocalAdNetwork::Present(FullScreenKind kind, FullScreenEvents events)
{
    // Both refusals come before NextAd, so they use up no ad.
    if (Covering())
        return After(*this, 0, std::bind_front(events.Failed, "AnotherAdIsShowing"));
    if (Settings.Outcome == AdOutcome::DISPLAY_FAILURE)
        return After(*this, 0, std::bind_front(events.Failed, "DisplayFailed"));

    Use<Scenes>().PersistentRoot().BuildChild("FullScreenAd", [&](GameObject& root) {
        m_fullScreenAd = root.Add<FullScreenAd>(kind, Settings.RewardSeconds);
        m_fullScreenAd->Build(NextAd());
    });
    FullScreenAd& ad = *m_fullScreenAd;
    // The delayed calls belong to the network and not to the ad, which is already being destroyed
    // when it reports its closing.
    ad.OnClicked = Deferred(events.Clicked);
    ad.OnRewardEarned = Deferred(events.Rewarded);
    ad.OnClosed = Deferred(events.Closed);

    if (Settings.Outcome == AdOutcome::LATE_REWARD)
    {
        ad.OnRewardEarned = [] {};
        // The capture copies the old OnClosed before it is replaced. The reward then follows the
        // closing by LateRewardSeconds, and only if it was earned.
        ad.OnClosed = [&ad, close = ad.OnClosed, reward = Deferred(events.Rewarded, Settings.LateRewardSeconds)] {
            close();
            if (ad.HasEarnedReward())
                reward();
        };
    }
    // Closes halfway, after 5 of 10 seconds for example, so the reward is not reached.
    if (Settings.Outcome == AdOutcome::SKIP && kind == FullScreenKind::Rewarded)
        After(ad, Settings.RewardSeconds / 2, [&ad] { ad.CloseAd(); });

    After(*this, 0, std::move(events.Displayed));
}

FullScreenAd* LocalAdNetwork::Covering() const
{
    // A closed ad is inactive at once, so it does not block the next one even if it still exists.
    return m_fullScreenAd && m_fullScreenAd->IsActiveAndEnabled() ? m_fullScreenAd.Get() : nullptr;
}

Action LocalAdNetwork::Deferred(Action action, float seconds) const
{
    return [this, seconds, action = std::move(action)] { After(*this, seconds, action); };
}
} // namespace Services
