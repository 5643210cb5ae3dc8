// Attribution that stays on this machine, in attribution.jsonl. Revenue is a line named "ad_revenue".
// What is reported while the device is offline is not recorded.
#pragma once

#include "services/Analytics/AnalyticsSettings.h"
#include "services/Analytics/Attribution.h"
#include "services/Analytics/Journal.h"

namespace Services
{
class LocalAttribution final : public Attribution
{
public:
    // Nobody asks for the key here, so it is not even kept.
    void Configure(std::string_view /*developerKey*/, std::string_view /*appID*/) override {}
    void SetDebugLogging(bool /*enabled*/) override {}
    void Start() override { m_isStarted = true; }

    void SendEvent(std::string_view name, const TextValues& values) override;
    void SendEvent(std::string_view name) override; // its line has null for its parameters
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    void Record(std::string_view name, const EventParameters* parameters);

    Journal m_journal{"attribution.jsonl", static_cast<std::size_t>(AnalyticsSettings::Read().JournalLimitBytes)};
    bool m_isStarted = false;
};
} // namespace Services
