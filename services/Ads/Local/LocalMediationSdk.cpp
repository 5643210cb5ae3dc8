/*
 * Serves the mediation interface from the local ad network, with everything looked up by unit id.
 * A full-screen ad is put into m_ready by Load and taken out by Show, so each load pays for one
 * showing. A banner or rectangle is a LocalAdView that Create makes and wires to the signals, and
 * the other calls just adjust it. The signals are raised from the network's timers and events,
 * after the call that led to them has returned.
 */
#include "services/Ads/Local/LocalMediationSdk.h"

namespace Services
{
using namespace Engine;

namespace
{
MediatedAd Describe(const std::string& unitID, const std::string& format, int serial = 0)
{
    return {.Serial = serial,
            .UnitID = unitID,
            .Format = format,
            .NetworkName = LocalAdNetwork::NAME,
            .Revenue = Use<LocalAdNetwork>().RevenueOf(format)};
}
} // namespace

void LocalFullScreenAds::Load(const std::string& unitID)
{
    Use<LocalAdNetwork>().Load(*this, [this, unitID](const AdTrouble& trouble) {
        if (trouble)
            return LoadFailed({unitID, *trouble});
        // The count runs over all units of the format: if one unit loads ad 1, the next ad is 2,
        // even for another unit.
        const MediatedAd ad = Describe(unitID, m_format, ++m_loadedCount);
        // Stored before the signal, so that IsReady is already true for those who hear Loaded. A
        // second load replaces an ad that was not shown.
        m_ready[unitID] = ad;
        Loaded(ad);
    });
}

void LocalFullScreenAds::Show(const std::string& unitID)
{
    const auto fail = [this, unitID](std::string error) { DisplayFailed({unitID, std::move(error)}); };
    // Taken out before it is presented, so the ad is used up even if the display fails, and a
    // second Show needs another Load.
    const auto ready = m_ready.extract(unitID);
    // A delay of 0 still lets Show return before the failure is signalled.
    if (!ready)
        return LocalAdNetwork::After(*this, 0, std::bind_front(fail, "AdNotReady"));

    const MediatedAd& ad = ready.mapped();
    // Captures a copy of the ad, since `ready` and the reference into it end with this call.
    const auto display = [this, ad] {
        Displayed(ad);
        RevenuePaid(ad);
    };
    Use<LocalAdNetwork>().Present(m_kind, {.Displayed = display,
                                           .Failed = fail,
                                           .Clicked = [this, ad] { Clicked(ad); },
                                           .Rewarded = [this, ad] { ReceivedReward(ad); },
                                           .Closed = [this, ad] { Hidden(ad); }});
}

void LocalAdViews::Create(const std::string& unitID, const AdViewPlacement& placement)
{
    // Needed because try_emplace would keep an existing view, with its old placement and settings.
    Destroy(unitID);
    LocalAdView& view = m_views.try_emplace(unitID, placement, m_size).first->second;
    // The serial stays 0, as one description serves all the ads this view will load.
    const MediatedAd ad = Describe(unitID, m_format);
    view.OnLoaded = [this, ad] { Loaded(ad); };
    view.OnLoadFailed = [this, unitID](std::string error) { LoadFailed({unitID, std::move(error)}); };
    view.OnImpression = [this, ad] { RevenuePaid(ad); };
    view.OnClicked = [this, ad] { Clicked(ad); };
    // Hidden before the load, so that the first ad waits undrawn, and uncounted, until Show.
    view.SetHidden(true);
    view.Load();
}

void LocalAdViews::SetExtraParameter(const std::string& unitID, std::string_view key, std::string_view value)
{
    // Any value but "true" brings back the width of the format, 320 for a banner. Other keys are
    // ignored.
    if (LocalAdView* view = Find(unitID); view && key == "adaptive_banner")
        view->Size.x = value == "true" ? ScreenWidthInPoints() : m_size.x;
}

void LocalAdViews::SetBackgroundColor(const std::string& unitID, Color color)
{
    if (LocalAdView* view = Find(unitID))
        view->Background = color;
}

void LocalAdViews::StopAutoRefresh(const std::string& unitID)
{
    // The view keeps its present ad, and Load still fetches another.
    if (LocalAdView* view = Find(unitID))
        view->RefreshesItself = false;
}

void LocalAdViews::Load(const std::string& unitID)
{
    if (LocalAdView* view = Find(unitID))
        view->Load();
}

void LocalAdViews::Show(const std::string& unitID)
{
    if (LocalAdView* view = Find(unitID))
        view->SetHidden(false);
}

void LocalAdViews::Hide(const std::string& unitID)
{
    if (LocalAdView* view = Find(unitID))
        view->SetHidden(true);
}

// Null for a unit that was not created or has been destroyed; the callers then do nothing and
// signal nothing.
LocalAdView* LocalAdViews::Find(const std::string& unitID)
{
    const auto found = m_views.find(unitID);
    return found == m_views.end() ? nullptr : &found->second;
}

void LocalMediationSdk::Initialize(std::function<void(bool)> done)
{
    const auto& network = Use<LocalAdNetwork>();
    // Settled now, not when the timer ends, so the key has to be set before this call.
    const bool succeeds = m_hasKey && network.Settings.Outcome != AdOutcome::START_FAILURE;
    // This class is not Tracked, so the network itself is the owner, and the callback holds
    // nothing of `this`.
    LocalAdNetwork::After(network, network.Settings.StartSeconds, std::bind_front(std::move(done), succeeds));
}

bool LocalMediationSdk::IsTablet() const
{
    constexpr float WIDEST_PHONE = 420;
    // Exactly 420 points still count as a phone. The answer follows the present width of the
    // screen.
    return ScreenWidthInPoints() > WIDEST_PHONE;
}
} // namespace Services
