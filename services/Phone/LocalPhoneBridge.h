// A desktop has no telephony, media library or drives to offer: it knows what the section "Phone" of the settings says.
#pragma once

#include "services/Phone/PhoneBridge.h"

namespace Services
{
class LocalPhoneBridge final : public PhoneBridge
{
public:
    Engine::Result<std::string> NetworkCountry() const override;
    Engine::Result<std::string> PackageName() const override;
    Engine::Result<int> SdkLevel() const override;
    Engine::Result<MediaInfo> InspectMedia(const std::string& path) const override;
    Engine::Result<std::string> ExternalDrives() const override;
    Engine::Result<std::string> DescribeSong(const std::string& path) const override;
};
} // namespace Services
