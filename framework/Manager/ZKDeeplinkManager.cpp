#include "framework/Manager/ZKDeeplinkManager.h"

#include "engine/Core/Device.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Observer/EventDispatcher.h"

namespace Zendrik
{
namespace
{
constexpr std::size_t LONGEST_REPORTED = 100; // characters

bool IsContinuation(std::string_view text, std::size_t at, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    if (at >= text.size())
        return false;
    const auto byte = static_cast<unsigned char>(text[at]);
    return byte >= low && byte <= high;
}

// The bytes of the well-formed UTF-8 sequence at `at`, or 1 for a byte that starts none.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return 1;
    // The second byte's range excludes overlong forms, surrogates and code points beyond U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
        return 1;

    if (!IsContinuation(text, at + 1, low, high))
        return 1;
    for (std::size_t i = 2; i < length; ++i)
        if (!IsContinuation(text, at + i))
            return 1;
    return length;
}

// Anyone can send the game a link, so the journal takes no more of one than a real feature name needs. A byte that is
// not part of a well-formed sequence counts as a character of its own.
std::string_view Reported(std::string_view features)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < features.size(); i += SequenceLength(features, i))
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
