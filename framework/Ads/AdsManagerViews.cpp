// The banners and the MREC, which show where the remote configuration gives them a place.
#include "ads/Core/AdsController.h"
#include "ads/CustomAds/MAXMRecFullScreen.h"
#include "engine/Scene/Template.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Manager/GameManager.h"

namespace Zendrik
{
using namespace Ads;

namespace
{
int BannerPosition()
{
    return GameManager::Instance().RemoteConfigData().BannerPosition;
}
} // namespace

// Looks only at the configured position, not at whether ads are on, which is why the show methods
// test both.
bool AdsManager::IsBannerAvailable() const
{
    return BannerPosition() != BANNER_NONE;
}

// Zero while ads are off, so a layout that reserves this height leaves no gap.
int AdsManager::GetBannerHeight() const
{
    return IsAdsAvailable() ? DetectAdsMediation().GetBannerHeight() : 0;
}

void AdsManager::ShowBanner()
{
    if (IsAdsAvailable() && IsBannerAvailable())
        DetectAdsMediation().ShowBanner();
}

// Hiding has no condition, so a banner shown earlier can still be removed after ads are switched
// off or the position changes.
void AdsManager::HideBanner()
{
    DetectAdsMediation().HideBanner();
}

// The collapsible banner exists only for the bottom position. This also needs a loaded one, but
// does not ask whether ads are on; ShowBannerCollapsible does the reverse.
bool AdsManager::IsBannerCollapsibleAvailable() const
{
    return BannerPosition() == BANNER_BOTTOM && DetectAdsMediation().IsBannerCollapsibleLoaded();
}

bool AdsManager::IsBannerCollapsibleShowing() const
{
    return DetectAdsMediation().IsBannerCollapsibleShowing();
}

void AdsManager::LoadBannerCollapsible()
{
    DetectAdsMediation().LoadBannerCollapsible();
}

void AdsManager::ShowBannerCollapsible()
{
    if (IsAdsAvailable() && BannerPosition() == BANNER_BOTTOM)
        DetectAdsMediation().ShowBannerCollapsible();
}

void AdsManager::HideBannerCollapsible()
{
    DetectAdsMediation().HideBannerCollapsible();
}

void AdsManager::DestroyBannerCollapsible()
{
    DetectAdsMediation().DestroyBannerCollapsible();
}

void AdsManager::InitializeMRec(const ZKAdViewConfiguration& adViewConfiguration, bool manualRefresh)
{
    DetectAdsMediation().InitializeMRec(adViewConfiguration, manualRefresh);
}

bool AdsManager::IsMRecLoaded() const
{
    return DetectAdsMediation().IsMRecLoaded();
}

int AdsManager::GetMRecHeight() const
{
    return IsAdsAvailable() ? DetectAdsMediation().GetMRecHeight() : 0;
}

// The MREC follows the banner's setting: with BANNER_NONE it is not shown either.
void AdsManager::ShowMRec()
{
    if (IsAdsAvailable() && IsBannerAvailable())
        DetectAdsMediation().ShowMRec();
}

void AdsManager::HideMRec()
{
    DetectAdsMediation().HideMRec();
}

// A refresh is simply another load.
void AdsManager::ManualRefreshMRec()
{
    DetectAdsMediation().LoadMRec();
}

// Each call creates a new overlay under the scene root and hands it the close action. The template
// must carry a MAXMRecFullScreen component, and no check of IsAdsAvailable is made here, so that
// is left to the caller.
void AdsManager::ShowMRecFullScreen(Action onAdsClose)
{
    GameObject& overlay = Template::Get(PATH_MREC_FULLSCREEN).Instantiate(Use<Scenes>().Root());
    overlay.Get<MAXMRecFullScreen>().SetupAds(std::move(onAdsClose));
}
} // namespace Zendrik
