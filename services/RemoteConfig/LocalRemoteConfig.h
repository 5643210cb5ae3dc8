// Remote configuration from a JSON document of texts: the section "RemoteConfig" of the settings, or the document at
// the address in Analytics.RemoteConfigURL.
#pragma once

#include "engine/Core/Handle.h"
#include "services/Analytics/AnalyticsSettings.h"
#include "services/RemoteConfig/RemoteConfig.h"

#include <map>

namespace Services
{
class LocalRemoteConfig final : public RemoteConfig, private Engine::Tracked
{
public:
    void FetchAndActivate(std::function<void(const Engine::Result<>&)> done) override;
    RemoteValue GetValue(std::string_view key) const override;

    const AnalyticsSettings& SettingsInForce() const { return m_settings; }

private:
    using Document = std::map<std::string, std::string, std::less<>>;

    void Download(std::function<void(const Engine::Result<>&)> done);
    Engine::Result<> Activate(Engine::Result<Document> document);

    const AnalyticsSettings m_settings = AnalyticsSettings::Read();
    Document m_active;
};
} // namespace Services
