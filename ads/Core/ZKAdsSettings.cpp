/*
 * Loads the ad settings and the network ids on first use and keeps them for later calls.
 */
#include "ads/Core/ZKAdsSettings.h"

#include "engine/Core/ClassWide.h"
#include "engine/Core/Services.h"
#include "engine/Storage/Resources.h"

namespace Zendrik
{
namespace
{
auto& instance = ClassWide<std::optional<ZKAdsSettings>>();
}

ZKAdsSettings* ZKAdsSettings::Instance()
{
    // Only a successful load is kept, so after a miss the next call tries again. Callers share the
    // one record, and a change made through the pointer is seen by the others.
    if (!instance)
        if (auto loaded = LoadRecord<ZKAdsSettings>(MobileAdsName))
            instance = *loaded;
    return instance ? &*instance : nullptr;
}

const std::vector<std::string>& ZKAdsSettings::AdsNetworkID()
{
    static const auto ids = RequireRecord<std::vector<std::string>>("Ads/NetworkIDs");
    return ids;
}
} // namespace Zendrik
