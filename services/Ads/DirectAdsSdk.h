// The ad network that is used without mediation. It is called on the main thread, and EVERY callback comes from a
// thread of its own. An ad or a view is destroyed by letting go of it.
#pragma once

#include "engine/Core/Callback.h"
#include "services/Ads/AdViewPlacement.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Services
{
using AdFailure = std::optional<std::string>; // the message, if it failed

struct PaidValue
{
    std::int64_t Micros = 0;
    std::string CurrencyCode;
};

class DirectAppOpenAd
{
public:
    struct Callbacks
    {
        Engine::Action Closed;
        std::function<void(std::string message)> FailedToShow;
        Engine::Action Opened;
        Engine::Action Clicked;
        std::function<void(PaidValue)> Paid;
    };

    virtual ~DirectAppOpenAd() = default;
    virtual void Show(Callbacks callbacks) = 0;
};

struct DirectAdSize
{
    float Width = 0; // points
    float Height = 0;
};

inline constexpr DirectAdSize STANDARD_BANNER{320, 50};

class DirectBannerView
{
public:
    struct Callbacks
    {
        std::function<void(std::string message)> LoadFailed;
        Engine::Action Loaded;
        Engine::Action ContentOpened; // the player has clicked it
        std::function<void(PaidValue)> Paid;
        Engine::Action ContentClosed;
    };
    using Extras = std::map<std::string, std::string>;

    virtual ~DirectBannerView() = default;

    // Unless it has been hidden, the view is seen as soon as it has loaded.
    virtual void LoadAd(const Extras& extras, Callbacks callbacks) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual float HeightInPixels() const = 0;
};

class ConsentInformation
{
public:
    enum class Audience
    {
        OfAge,
        UnderAge
    };

    virtual ~ConsentInformation() = default;

    virtual void Update(Audience audience, std::function<void(AdFailure)> done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void LoadForm(std::function<void(AdFailure)> done) = 0;
    virtual void ShowForm(Engine::Action dismissed) = 0;
};

enum class AppState
{
    Background,
    Foreground
};

enum class Orientation
{
    Portrait,
    Landscape
};

class DirectAdsSdk
{
public:
    using AppOpenResult = std::function<void(std::shared_ptr<DirectAppOpenAd>, AdFailure)>;

    virtual ~DirectAdsSdk() = default;

    virtual void Initialize(Engine::Action done) = 0;
    virtual ConsentInformation& Consent() = 0;
    virtual void AddAppStateListener(std::function<void(AppState)> listener) = 0;

    virtual void LoadAppOpenAd(const std::string& unitID, AppOpenResult done) = 0;

    // Of a banner as wide as the screen.
    virtual DirectAdSize AdaptiveBannerSize(Orientation orientation) const = 0;
    virtual std::unique_ptr<DirectBannerView> CreateBannerView(const std::string& unitID, DirectAdSize size,
                                                               AdAnchor anchor) = 0;
};
} // namespace Services
