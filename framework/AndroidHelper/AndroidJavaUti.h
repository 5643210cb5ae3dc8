// The game's questions to the phone. One that cannot be answered gives an empty text, or 0.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Core/Services.h"
#include "framework/Namespace.h"
#include "services/Phone/PhoneBridge.h"

namespace Zendrik
{
// Passes each question to one shared phone bridge, which both accessors return under different
// names. A failed answer is replaced by an empty value on the way out, so a caller cannot tell a
// failure from an answer that really is empty. Only the package name is kept between calls.
class AndroidJavaUti
{
public:
    static const Services::PhoneBridge& CurrentActivity() { return Use<Services::PhoneBridge>(); }
    static const Services::PhoneBridge& BrowserPlugin() { return Use<Services::PhoneBridge>(); }

    static std::string GetNetworkCountryISO() { return CurrentActivity().NetworkCountry().ValueOr({}); }
    static int GetSDKInt() { return CurrentActivity().SdkLevel().ValueOr(0); }

    // An empty name means "not known yet", so a failed question is put again at the next call,
    // while a good answer is asked for once.
    static const std::string& CurrentPkgName()
    {
        if (m_pkgName.empty())
            m_pkgName = CurrentActivity().PackageName().ValueOr({});
        return m_pkgName;
    }

    static std::int64_t DurationSong(const std::string& path) { return Inspect(path).DurationMilliseconds; }
    static std::string GetAuthor(const std::string& path) { return Inspect(path).Artist; }
    static std::string GetExternalDrives() { return BrowserPlugin().ExternalDrives().ValueOr({}); }
    static std::string SongInformation(const std::string& path)
    {
        return BrowserPlugin().DescribeSong(path).ValueOr({});
    }

private:
    // Nothing is kept here: asking for the length and then the artist of one song inspects it
    // twice.
    static Services::MediaInfo Inspect(const std::string& path)
    {
        return CurrentActivity().InspectMedia(path).ValueOr({});
    }

    static inline auto& m_pkgName = ClassWide<std::string>();
};
} // namespace Zendrik
