// Remote configuration from a JSON document: the section "RemoteConfig" of the settings, or the document at the address
// in Analytics.RemoteConfigURL.
#pragma once

#include "engine/Core/Handle.h"
#include "services/Analytics/AnalyticsSettings.h"
#include "services/RemoteConfig/RemoteConfig.h"

#include <map>
#include <set>

namespace Services
{
// A document of the service is a JSON object whose values the game takes as texts, as the service hands them over
// whatever type they were given: a text as it is, a number as it is written (a whole number by its digits, which is
// the same but for the sign of a zero), and true or false as that word. Any other value, an object, a list or null, is
// passed over as though its key were absent.
struct RemoteDocument
{
    std::map<std::string, std::string, std::less<>> Texts;
    std::set<std::string> PassedOver; // their keys
};

// Refused whole when it is no JSON or no object.
Engine::Result<RemoteDocument> ReadRemoteDocument(std::string_view json);

class LocalRemoteConfig final : public RemoteConfig, private Engine::Tracked
{
public:
    void FetchAndActivate(std::function<void(const Engine::Result<>&)> done) override;
    RemoteValue GetValue(std::string_view key) const override;

    const AnalyticsSettings& SettingsInForce() const { return m_settings; }

private:
    void Download(std::function<void(const Engine::Result<>&)> done);
    Engine::Result<> Activate(Engine::Result<RemoteDocument> document);

    const AnalyticsSettings m_settings = AnalyticsSettings::Read();
    std::map<std::string, std::string, std::less<>> m_active;
};
} // namespace Services
