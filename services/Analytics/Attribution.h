// The measurement partner's service: events with text values, and the revenue of ad impressions.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Services
{
// Names and their values, in the order in which they were added.
using TextValues = std::vector<std::pair<std::string, std::string>>;

enum class MediationNetwork
{
    GoogleAdMob = 1,
    IronSource = 2,
    ApplovinMax = 3
};

struct AdRevenue
{
    std::string MonetizationNetwork;
    MediationNetwork Mediation;
    std::string Currency;
    double Revenue;
};

class Attribution
{
public:
    virtual ~Attribution() = default;

    virtual void Configure(std::string_view developerKey, std::string_view appID) = 0;
    virtual void SetDebugLogging(bool enabled) = 0;

    // Nothing is recorded before this call.
    virtual void Start() = 0;

    virtual void SendEvent(std::string_view name, const TextValues& values) = 0;
    virtual void SendEvent(std::string_view name) = 0; // with no values at all, which is not an empty map
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

// For whoever wants to be told where an install came from. Each text is a JSON object or an error's message.
class ConversionReceiver
{
public:
    virtual void onConversionDataSuccess(std::string_view conversionData) = 0;
    virtual void onConversionDataFail(std::string_view error) = 0;
    virtual void onAppOpenAttribution(std::string_view attributionData) = 0;
    virtual void onAppOpenAttributionFailure(std::string_view error) = 0;

protected:
    ~ConversionReceiver() = default;
};
} // namespace Services
