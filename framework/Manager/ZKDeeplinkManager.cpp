#include "framework/Manager/ZKDeeplinkManager.h"

#include "engine/Core/Device.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Observer/EventDispatcher.h"

namespace Zendrik
{
void ZKDeeplinkManager::InitSingleton()
{
    auto& device = Use<Device>();
    device.DeepLinkActivated.Add(*this, [this](const std::string& url) { OnDeepLinkActivated(url); });
    if (!device.LaunchDeepLink.empty())
        OnDeepLinkActivated(device.LaunchDeepLink);
}

void ZKDeeplinkManager::OnDeepLinkActivated(const std::string& url)
{
    m_deepLinkURL = url;
    if (const std::size_t mark = url.find('?'); mark != std::string::npos)
    {
        const std::string_view rest = std::string_view(url).substr(mark + 1);
        m_deepLinkFeatures = rest.substr(0, rest.find('?'));
        TrackingManager::Instance().LogEvent(TrackingEventName::DEEPLINK_OPEN, m_deepLinkFeatures);
        PostEvent(*this, ZKEventID::DeeplinkOpen);
    }
    m_isProcessed = true;
}
} // namespace Zendrik
