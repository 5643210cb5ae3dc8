// What the game may ask of the device that it runs on. A service, provided by the host.
#pragma once

#include "engine/Core/Callback.h"

#include <string>

namespace Engine
{
class Device
{
public:
    virtual ~Device() = default;

    // Hands the address to the system's browser or store.
    virtual void OpenUrl(const std::string& url) = 0;

    std::string ApplicationVersion;
    std::string ApplicationIdentifier;
    std::string SystemLanguage = "en"; // ISO 639-1, but "zh-Hans" or "zh-Hant" where the script is known
    bool IsInternetReachable = true;

    std::string LaunchDeepLink; // empty after an ordinary launch
    Signal<const std::string&> DeepLinkActivated;
};
} // namespace Engine
