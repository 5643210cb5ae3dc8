// Consent, the start of the two SDKs, and the settings.
#include "ads/MAXAdsController.h"

#include "ads/AdFormat/AdmobAppOpenAds.h"
#include "ads/AdFormat/AdmobBannerAds.h"
#include "ads/AdFormat/AdmobBannerCollapsible.h"
#include "ads/AdFormat/MAXAppOpenAds.h"
#include "ads/Core/OnMainThread.h"
#include "ads/Core/ZKAdsEvent.h"
#include "ads/Core/ZKAdsSettings.h"
#include "engine/Tween/Tween.h"

namespace Zendrik
{
using namespace Ads;
using Services::AdFailure;
using Services::ConsentInformation;
using Services::DirectAdsSdk;

namespace
{
constexpr float CONSENT_DELAY = 0.5f;
constexpr float SHOWING_FLAG_DELAY = 0.2f;

const ZKAdsSettings& AdsSettings()
{
    const ZKAdsSettings* settings = ZKAdsSettings::Instance();
    ENGINE_ASSERT(settings);
    return *settings;
}
} // namespace

// The app-open unit runs on mediation when it has an ID there, and on the direct network
// otherwise. The flag also decides which of CheckRequest and CheckAdmobRequest initializes it.
void MAXAdsController::Awake()
{
    m_isAppOpenMAX = !AdsSettings().MAX_AppOpenID.empty();
    if (m_isAppOpenMAX)
    {
        m_appOpenID = AdsSettings().MAX_AppOpenID;
        m_appOpenAd = Object().Add<MAXAppOpenAds>();
    }
    else
    {
        m_appOpenID = AdsSettings().AndroidAppOpenID;
        m_appOpenAd = Object().Add<AdmobAppOpenAds>();
    }
    m_bannerCollapsible = Object().Add<AdmobBannerCollapsible>();
    m_admobBanner = Object().Add<AdmobBannerAds>();
}

// Both ways end in CompleteConsent, which starts the mediation SDK; without the manual check it
// simply runs after CONSENT_DELAY.
void MAXAdsController::InitializeConsent(Action onConsentCompleted, Action onConsentShowing, bool manualConsentCheck)
{
    m_requestConsentCompleted = std::move(onConsentCompleted);
    m_consentFormShowing = std::move(onConsentShowing);
    if (manualConsentCheck)
        RunManualConsent();
    else
        DelayedCall(*this, CONSENT_DELAY, [this] { CompleteConsent(); });
}

bool MAXAdsController::CanRequestAds() const
{
    return Use<DirectAdsSdk>().Consent().CanRequestAds();
}

// The steps run as Update, LoadForm, ShowForm, but are written last to first because each callback
// needs the next one. An error in the first two, or leave to request ads without a form, goes
// straight to CompleteConsent, so a form that can't be loaded does not hold up the start.
void MAXAdsController::RunManualConsent()
{
    ConsentInformation& consent = Use<DirectAdsSdk>().Consent();
    const auto onFormLoaded = OnMainThread(*this, [this, &consent](const AdFailure& error) {
        if (error)
            return CompleteConsent();
        if (m_consentFormShowing)
            m_consentFormShowing();
        consent.ShowForm(OnMainThread(*this, &MAXAdsController::CompleteConsent));
    });
    const auto onUpdated = OnMainThread(*this, [this, &consent, onFormLoaded](const AdFailure& error) {
        if (error || CanRequestAds())
            return CompleteConsent();
        consent.LoadForm(onFormLoaded);
    });
    consent.Update(ConsentInformation::Audience::OfAge, onUpdated);
}

void MAXAdsController::CompleteConsent()
{
    // The caller hears of the consent before the SDK starts, and may have passed no action.
    if (m_requestConsentCompleted)
        m_requestConsentCompleted();
    InitializeMAX();
}

void MAXAdsController::InitializeMAX()
{
    // m_isInit has three states: empty before a start, false while one is running, true after
    // success. A second call during or after a start therefore does nothing, while a failed start
    // empties it again so that a later consent run can retry.
    if (m_isInit.has_value())
        return;
    m_isInit = false;
    Sdk().SetHasUserConsent(true);
    Sdk().SetDoNotSell(false);
    Sdk().SetSdkKey(AdsSettings().ApplovinSDKKey);
    Sdk().Initialize(OnMainThread(*this, &MAXAdsController::OnMAXInitialized));
}

void MAXAdsController::OnMAXInitialized(bool succeeded)
{
    if (!succeeded)
        return m_isInit.reset();
    // Set before CheckRequest, because that method and the loads it leads to return early without
    // it.
    m_isInit = m_isInitCompleted = true;
    ZKAdsEvent::OnSDKInitializeSuccess();
    // The direct network starts only after mediation has succeeded, and its units wait for its own
    // flag.
    Use<DirectAdsSdk>().Initialize(OnMainThread(*this, [this] {
        m_isAdmobInitSuccess = true;
        CheckAdmobRequest();
    }));
    CheckRequest();
}

void MAXAdsController::SetupSetting(const ZKAdsSettings& adsSettings, int bannerPos, bool appOpenEnable,
                                    bool loadInterstitialBackup, bool useBannerAdmob)
{
    m_interstitialAdsID = adsSettings.MAX_AdInterstitialID;
    m_interstitialBackupID = adsSettings.MAX_AdInterstitialBackupID;
    m_rewardVideoID = adsSettings.MAX_AdRewardedID;
    m_bannerID = adsSettings.MAX_AdBannerID;
    m_MRECsID = adsSettings.MAX_MRECsID;
    m_bannerCollapsibleID = adsSettings.AM_AndroidBannerCollapsibleID;
    m_admobBannerID = adsSettings.AndroidBannerID;

    m_targetBannerPos = bannerPos;
    m_isAppOpenEnable = appOpenEnable;
    m_allowLoadInterstitialBackup = loadInterstitialBackup;
    m_isUseBannerAdmob = useBannerAdmob;
    // The IDs and options above have to be in place before this flag and the two checks, which
    // hand them to the units. If an SDK is not up yet, its check returns and is run again from
    // that SDK's start callback.
    m_isSetupConfig = true;

    CheckRequest();
    CheckAdmobRequest();
}

void MAXAdsController::UpdateSetting(int bannerPos, bool appOpenEnable, bool useAdmobBanner)
{
    UpdateBannerOption(bannerPos);
    // Kept for the direct network's unit, which may be set up later.
    m_isAppOpenEnable = appOpenEnable;
    m_appOpenAd->UpdateEnable(appOpenEnable);

    m_isUseBannerAdmob = useAdmobBanner;
    // The banner not in use is hidden before ShowBanner brings up the other, so the two don't
    // overlap. Choosing the direct banner has no effect here until its unit is enabled; until then
    // the mediated one stays in use.
    if (IsAdmobBannerInUse())
        HideMAXBanner();
    else
        m_admobBanner->Hide();
    if (m_allowBannerShow)
        ShowBanner();
}

// The start and the settings come in either order: these two act when the second has come.
void MAXAdsController::CheckRequest()
{
    if (!m_isInitCompleted || !m_isSetupConfig)
        return;
    if (m_isAppOpenMAX)
    {
        m_appOpenAd->UpdateEnable(m_isAppOpenEnable);
        m_appOpenAd->Initialize(m_appOpenID);
    }
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    // Raised last: it runs the MREC creation that InitializeMRec put off until the start.
    OnInitCompleted();
}

void MAXAdsController::CheckAdmobRequest()
{
    if (!m_isAdmobInitSuccess || !m_isSetupConfig)
        return;
    if (!m_isAppOpenMAX)
    {
        m_appOpenAd->UpdateEnable(m_isAppOpenEnable);
        m_appOpenAd->Initialize(m_appOpenID);
    }
    m_bannerCollapsible->Initialize(m_bannerCollapsibleID, m_targetBannerPos);
    // Without an ID the unit is never initialized here.
    if (!m_admobBannerID.empty())
        m_admobBanner->Initialize(m_admobBannerID, m_targetBannerPos);
}

// The delay keeps the return from one full-screen ad from bringing up an app-open ad.
void MAXAdsController::ClearShowingFlagSoon()
{
    DelayedCall(*this, SHOWING_FLAG_DELAY, [] { ZKAdsEvent::Instance().IsShowingAds = false; });
}
} // namespace Zendrik
