/*
 * Translates between the interface of the direct SDK and the local ad network. Requests go to the
 * network, and what comes back is posted to the callback thread, so the game's callbacks are not
 * run by the network's own calls. Whoever holds an ad or a banner made here relies on that thread,
 * which belongs to the SDK object and has to outlive them.
 */
#include "services/Ads/Local/LocalDirectAdsSdk.h"

#include "engine/Core/Screen.h"
#include "services/Ads/Local/LocalAdView.h"

namespace Services
{
using namespace Engine;

namespace
{
// The value is in whole millionths of a dollar: a revenue of 0.0125 becomes 12500.
PaidValue ValueOf(const std::string& format)
{
    return {std::llround(Use<LocalAdNetwork>().RevenueOf(format) * 1e6), "USD"};
}

// Good for one showing. The events hold copies of the callbacks and a pointer to the thread, but
// nothing of the ad itself, so the ad may be released while it is on screen.
class LocalAppOpenAd final : public DirectAppOpenAd
{
public:
    explicit LocalAppOpenAd(CallbackThread& thread) : m_thread(thread) {}

    void Show(Callbacks callbacks) override
    {
        // A second call is ignored, and none of its callbacks is made.
        if (std::exchange(m_wasShown, true))
            return;
        // Copied to a local pointer because the lambdas would otherwise capture `this` to reach
        // m_thread.
        CallbackThread* thread = &m_thread;
        const auto display = [=] {
            thread->Post(callbacks.Opened);
            thread->Post(callbacks.Paid, ValueOf("APP_OPEN"));
        };
        Use<LocalAdNetwork>().Present(
            FullScreenKind::AppOpen,
            {.Displayed = display,
             .Failed = [=](std::string error) { thread->Post(callbacks.FailedToShow, std::move(error)); },
             .Clicked = [=] { thread->Post(callbacks.Clicked); },
             .Closed = [=] { thread->Post(callbacks.Closed); }});
    }

private:
    CallbackThread& m_thread;
    bool m_wasShown = false;
};

// Wraps a LocalAdView and turns its events into posted callbacks. They repeat with every ad the
// view loads by itself, not just with the first.
class LocalBannerView final : public DirectBannerView
{
public:
    LocalBannerView(CallbackThread& thread, DirectAdSize size, AdAnchor anchor)
        : m_thread(thread), m_view(anchor, {size.Width, size.Height})
    {
    }

    void LoadAd(const Extras& extras, Callbacks callbacks) override
    {
        // The handlers read m_callbacks when they fire, so a later LoadAd replaces the callbacks
        // for its refreshes too.
        m_callbacks = std::move(callbacks);
        // Only the presence of the key matters, not its value. Set on each call, so a banner the
        // player has folded can open again with the next LoadAd.
        m_view.IsCollapsible = extras.contains("collapsible");
        m_view.OnLoaded = [this] { m_thread.Post(m_callbacks.Loaded); };
        m_view.OnLoadFailed = [this](std::string error) { m_thread.Post(m_callbacks.LoadFailed, std::move(error)); };
        m_view.OnImpression = [this] { m_thread.Post(m_callbacks.Paid, ValueOf("BANNER")); };
        m_view.OnClicked = [this] { // a house ad leads nowhere, so the player is back at once
            m_thread.Post(m_callbacks.ContentOpened);
            m_thread.Post(m_callbacks.ContentClosed);
        };
        m_view.Load();
    }

    void Show() override { m_view.SetHidden(false); }
    void Hide() override { m_view.SetHidden(true); }
    // At 3 pixels per point a banner of 50 points is 150 pixels high. An unfolded one still gives
    // its folded height.
    float HeightInPixels() const override { return m_view.Size.y * Use<Screen>().PixelsPerPoint(); }

private:
    CallbackThread& m_thread;
    Callbacks m_callbacks;
    LocalAdView m_view;
};
} // namespace

void LocalDirectAdsSdk::Initialize(Action done)
{
    // `done` carries no result, and the start ends with it whatever the Outcome says.
    LocalAdNetwork::After(*this, Use<LocalAdNetwork>().Settings.StartSeconds, [this, done] { m_thread.Post(done); });
}

void LocalDirectAdsSdk::AddAppStateListener(std::function<void(AppState)> listener)
{
    m_appStateListeners.push_back(std::move(listener));
}

void LocalDirectAdsSdk::OnApplicationPause(bool paused)
{
    for (const auto& listener : m_appStateListeners)
        m_thread.Post(listener, paused ? AppState::Background : AppState::Foreground);
    // Blocks until the listeners have run, so they have heard of the pause before this returns.
    m_thread.WaitUntilIdle();
}

void LocalDirectAdsSdk::LoadAppOpenAd(const std::string& /*unitID*/, AppOpenResult done)
{
    Use<LocalAdNetwork>().Load(*this, [this, done](const AdTrouble& trouble) {
        // With trouble the ad is null; otherwise the trouble is empty.
        m_thread.Post(done, trouble ? nullptr : std::make_shared<LocalAppOpenAd>(m_thread), trouble);
    });
}

// The banner is as high either way up.
DirectAdSize LocalDirectAdsSdk::AdaptiveBannerSize(Orientation /*orientation*/) const
{
    return {ScreenWidthInPoints(), LocalAdView::BANNER_HEIGHT};
}

std::unique_ptr<DirectBannerView> LocalDirectAdsSdk::CreateBannerView(const std::string& /*unitID*/, DirectAdSize size,
                                                                      AdAnchor anchor)
{
    return std::make_unique<LocalBannerView>(m_thread, size, anchor);
}
} // namespace Services
