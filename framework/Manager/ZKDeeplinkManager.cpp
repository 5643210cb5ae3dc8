#include "framework/Manager/ZKDeeplinkManager.h"

#include "engine/Core/Device.h"
#include "engine/Core/Utf8.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Observer/EventDispatcher.h"

namespace Zendrik
{
namespace
{
constexpr std::size_t LONGEST_REPORTED = 100; // characters

// Anyone can send the game a link, so the journal takes no more of one than a real feature name needs. A byte that is
// not part of a well-formed sequence counts as a character of its own.
std::string_view Reported(std::string_view features)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < features.size(); i += Utf8::ReadAt(features, i).Size)
        if (characters++ == LONGEST_REPORTED)
            return features.substr(0, i);
    return features;
}
} // namespace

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
        TrackingManager::Instance().LogEvent(TrackingEventName::DEEPLINK_OPEN, Reported(m_deepLinkFeatures));
        PostEvent(*this, ZKEventID::DeeplinkOpen);
    }
    m_isProcessed = true;
}
} // namespace Zendrik
