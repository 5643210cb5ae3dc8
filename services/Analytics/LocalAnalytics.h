// Analytics that stay on this machine, in analytics.jsonl. A user property is a line named "user_property".
#pragma once

#include "engine/Core/Handle.h"
#include "services/Analytics/AnalyticsSettings.h"
#include "services/Analytics/Journal.h"

namespace Services
{
class LocalAnalytics final : public Analytics, private Engine::Tracked
{
public:
    void CheckDependencies(std::function<void(Availability)> done) override;
    void EnableCollection() override { m_isCollecting = true; }
    void LogEvent(std::string_view name, const EventParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    const AnalyticsSettings& SettingsInForce() const { return m_settings; }

private:
    const AnalyticsSettings m_settings = AnalyticsSettings::Read();
    Journal m_journal{"analytics.jsonl", static_cast<std::size_t>(m_settings.JournalLimitBytes)};
    bool m_isCollecting = false;
};
} // namespace Services
