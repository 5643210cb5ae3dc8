// What only the phone's operating system knows. Any question may fail.
#pragma once

#include "engine/Core/Result.h"

#include <cstdint>

namespace Services
{
struct MediaInfo
{
    std::int64_t DurationMilliseconds = 0;
    std::string Artist;
};

class PhoneBridge
{
public:
    virtual ~PhoneBridge() = default;

    // Two letters in either case, or none without a SIM card.
    virtual Engine::Result<std::string> NetworkCountry() const = 0;

    virtual Engine::Result<std::string> PackageName() const = 0;
    virtual Engine::Result<int> SdkLevel() const = 0;
    virtual Engine::Result<MediaInfo> InspectMedia(const std::string& path) const = 0;

    // The file browser's own descriptions.
    virtual Engine::Result<std::string> ExternalDrives() const = 0;
    virtual Engine::Result<std::string> DescribeSong(const std::string& path) const = 0;
};
} // namespace Services
