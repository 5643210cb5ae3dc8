#include "engine/Host/Platform.h"

#include "engine/Core/Device.h"
#include "engine/Core/Services.h"

namespace Engine
{
Result<> ProvidePlatform(const HostOptions& options)
{
    auto& device = Use<Device>();
    device.ApplicationVersion = APPLICATION_VERSION;
    device.ApplicationIdentifier = APPLICATION_IDENTIFIER;
    device.IsInternetReachable = !options.IsOffline;
    device.LaunchDeepLink = options.DeepLink;
    return {};
}
} // namespace Engine
