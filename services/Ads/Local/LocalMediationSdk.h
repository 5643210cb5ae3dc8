// The mediation SDK, served by the local ad network.
#pragma once

#include "services/Ads/Local/LocalAdView.h"
#include "services/Ads/MediationSdk.h"

#include <memory>

namespace Services
{
// The full-screen ads of one format, with at most one ready for each unit. Being Tracked, it can
// own its loads and delayed failures, which are dropped once it is gone.
class LocalFullScreenAds final : public MediatedFullScreenAds, private Engine::Tracked
{
public:
    LocalFullScreenAds(FullScreenKind kind, std::string format) : m_kind(kind), m_format(std::move(format)) {}

    void Load(const std::string& unitID) override;
    bool IsReady(const std::string& unitID) const override { return m_ready.contains(unitID); }
    void Show(const std::string& unitID) override;

private:
    FullScreenKind m_kind;
    std::string m_format;
    // Ads loaded but not yet shown, by unit id.
    std::map<std::string, MediatedAd> m_ready;
    // The serial of the latest ad; it only grows, so no two ads of this object share one.
    int m_loadedCount = 0;
};

// The views of one format, by unit id. Their handlers capture this object, which is sound because
// it owns the views and they go with it.
class LocalAdViews final : public MediatedAdViews
{
public:
    LocalAdViews(Engine::Vec2 size, std::string format) : m_size(size), m_format(std::move(format)) {}

    void Create(const std::string& unitID, const AdViewPlacement& placement) override;
    void SetExtraParameter(const std::string& unitID, std::string_view key, std::string_view value) override;
    void SetBackgroundColor(const std::string& unitID, Engine::Color color) override;
    void StopAutoRefresh(const std::string& unitID) override;
    void Load(const std::string& unitID) override;
    void Show(const std::string& unitID) override;
    void Hide(const std::string& unitID) override;
    // Ends the view, and with it its canvas and its timers. An unknown id does nothing.
    void Destroy(const std::string& unitID) override { m_views.erase(unitID); }

private:
    LocalAdView* Find(const std::string& unitID);

    // In points; the size each new view starts with.
    Engine::Vec2 m_size;
    std::string m_format;
    // A map leaves its elements where they are, so a pointer from Find stays valid until that unit
    // is destroyed.
    std::map<std::string, LocalAdView> m_views;
};

class LocalMediationSdk final : public MediationSdk
{
public:
    // House ads are the same for everybody, and nothing is sold.
    void SetHasUserConsent(bool /*hasConsent*/) override {}
    void SetDoNotSell(bool /*doNotSell*/) override {}

    // Only whether there is a key counts, not what it says.
    void SetSdkKey(std::string_view key) override { m_hasKey = !key.empty(); }
    void Initialize(std::function<void(bool succeeded)> done) override;

    MediatedFullScreenAds& Interstitial() override { return m_interstitial; }
    MediatedFullScreenAds& Rewarded() override { return m_rewarded; }
    MediatedFullScreenAds& AppOpen() override { return m_appOpen; }
    MediatedAdViews& Banner() override { return m_banner; }
    MediatedAdViews& MRec() override { return m_mrec; }

    float AdaptiveBannerHeight() const override { return LocalAdView::BANNER_HEIGHT; }
    bool IsTablet() const override;

private:
    // While false, Initialize reports failure.
    bool m_hasKey = false;
    // The format's name also goes to RevenueOf, so it has to match the names under Revenue in the
    // settings.
    LocalFullScreenAds m_interstitial{FullScreenKind::Interstitial, "INTER"};
    LocalFullScreenAds m_rewarded{FullScreenKind::Rewarded, "REWARDED"};
    LocalFullScreenAds m_appOpen{FullScreenKind::AppOpen, "APP_OPEN"};
    // The heights decide the look: 50 points make a strip, the 250 below a rectangle.
    LocalAdViews m_banner{{320, LocalAdView::BANNER_HEIGHT}, "BANNER"};
    LocalAdViews m_mrec{{300, 250}, "MREC"};
};
} // namespace Services
