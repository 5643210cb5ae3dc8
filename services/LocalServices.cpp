/*
 * Binds the service interfaces to their local implementations, in one call made at start-up before
 * game code asks for a service.
 */
#include "services/LocalServices.h"

#include "engine/Core/Services.h"
#include "services/Ads/Local/LocalDirectAdsSdk.h"
#include "services/Ads/Local/LocalMediationSdk.h"
#include "services/Analytics/LocalAnalytics.h"
#include "services/Analytics/LocalAttribution.h"
#include "services/Localization/TermTable.h"
#include "services/Phone/Haptics.h"
#include "services/Phone/LocalPermissions.h"
#include "services/Phone/LocalPhoneBridge.h"
#include "services/RemoteConfig/LocalRemoteConfig.h"
#include "services/Review/LocalStoreReview.h"
#include "services/Sound/LocalSoundMiddleware.h"

namespace Services
{
void ProvideLocalServices()
{
    // The constructor of LocalSoundMiddleware uses Audio and Resources, so the engine's own
    // services must be in place before it is made. The same holds for the settings that the
    // analytics, attribution and remote configuration classes read while they are constructed.
    Engine::Provide<SoundMiddleware, LocalSoundMiddleware>();
    Engine::Provide<Analytics, LocalAnalytics>();
    Engine::Provide<Attribution, LocalAttribution>();
    Engine::Provide<RemoteConfig, LocalRemoteConfig>();
    Engine::Provide<Localization, TermTable>();
    Engine::Provide<MediationSdk, LocalMediationSdk>();
    Engine::Provide<DirectAdsSdk, LocalDirectAdsSdk>();
    Engine::Provide<Haptics, LocalHaptics>();
    Engine::Provide<PhoneBridge, LocalPhoneBridge>();
    Engine::Provide<Permissions, LocalPermissions>();
    Engine::Provide<StoreReview, LocalStoreReview>();
}
} // namespace Services
