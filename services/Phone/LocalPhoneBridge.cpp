/*
 * Answers questions about the phone from a settings section, save for the package name, which
 * comes from Device. An empty country and an unlisted path become failures, while the SDK level
 * and the drives are returned as they stand, even at their defaults of 0 and empty.
 */
#include "services/Phone/LocalPhoneBridge.h"

#include "engine/Core/Device.h"
#include "engine/Core/Services.h"
#include "engine/Storage/Settings.h"

#include <boost/describe/class.hpp>

#include <map>

namespace Services
{
using namespace Engine;

// Reflection sees just the members named here, so a new one has to be added to this list as well.
BOOST_DESCRIBE_STRUCT(MediaInfo, (), (DurationMilliseconds, Artist))

namespace
{
struct PhoneSettings
{
    std::string NetworkCountry;
    int SdkLevel = 0;
    std::string ExternalDrives;
    std::map<std::string, MediaInfo> Media; // by path
};
BOOST_DESCRIBE_STRUCT(PhoneSettings, (), (NetworkCountry, SdkLevel, ExternalDrives, Media))

PhoneSettings Phone()
{
    return Use<Settings>().Section<PhoneSettings>("Phone");
}
} // namespace

Result<std::string> LocalPhoneBridge::NetworkCountry() const
{
    if (std::string country = Phone().NetworkCountry; !country.empty())
        return country;
    return Failure{"this device has no telephony"};
}

Result<std::string> LocalPhoneBridge::PackageName() const
{
    return Use<Device>().ApplicationIdentifier;
}

Result<int> LocalPhoneBridge::SdkLevel() const
{
    return Phone().SdkLevel;
}

Result<MediaInfo> LocalPhoneBridge::InspectMedia(const std::string& path) const
{
    // Held in a local because `found` points into its map, which would be gone if the temporary
    // were searched directly.
    const PhoneSettings phone = Phone();
    if (const auto found = phone.Media.find(path); found != phone.Media.end())
        return found->second;
    return Failure{"the media library does not hold " + path};
}

Result<std::string> LocalPhoneBridge::ExternalDrives() const
{
    return Phone().ExternalDrives;
}

Result<std::string> LocalPhoneBridge::DescribeSong(const std::string& path) const
{
    // An unknown path fails here with the same message as in InspectMedia.
    const Result<MediaInfo> media = InspectMedia(path);
    if (!media)
        return Failure{media.Error()};
    return ToJson(*media);
}
} // namespace Services
