// Takes the address with which the game was opened, and reports the feature that it names.
// It belongs in the start-up scene, where it catches the launch link.
#pragma once

#include "framework/Namespace.h"
#include "framework/Singleton/SingletonMono.h"

namespace Zendrik
{
class ZKDeeplinkManager final : public SingletonMono<ZKDeeplinkManager>
{
public:
    void OnDeepLinkActivated(const std::string& url);

    bool IsProcessed() const { return m_isProcessed; }

    // What stood between the first and the second '?' of the last address that had one.
    const std::string& DeepLinkFeatures() const { return m_deepLinkFeatures; }

private:
    void InitSingleton() override;

    std::string m_deepLinkURL = "[none]";
    std::string m_deepLinkFeatures;
    bool m_isProcessed = false;
};
} // namespace Zendrik
