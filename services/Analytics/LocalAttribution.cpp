/*
 * Turns attribution events and ad revenue into journal lines. SendEvent and LogAdRevenue end in
 * Record, which decides whether a line is written: unless Start has been called and the device is
 * online at that moment, the event is dropped, not queued.
 */
#include "services/Analytics/LocalAttribution.h"

#include "engine/Core/Device.h"
#include "engine/Core/Services.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace Services
{
// enum_to_string knows the enumerators listed here; one left out would be logged as an empty text.
BOOST_DESCRIBE_ENUM(MediationNetwork, GoogleAdMob, IronSource, ApplovinMax)

void LocalAttribution::SendEvent(std::string_view name, const TextValues& values)
{
    EventParameters parameters;
    for (const auto& [key, value] : values)
        parameters.emplace_back(key, value);
    Record(name, &parameters);
}

void LocalAttribution::SendEvent(std::string_view name)
{
    // The null pointer picks the Append without parameters, which an empty list would not.
    Record(name, nullptr);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue)
{
    const EventParameters parameters{{"monetization_network", revenue.MonetizationNetwork},
                                     {"mediation_network", boost::describe::enum_to_string(revenue.Mediation, "")},
                                     {"currency", revenue.Currency},
                                     {"revenue", revenue.Revenue}};
    Record("ad_revenue", &parameters);
}

void LocalAttribution::Record(std::string_view name, const EventParameters* parameters)
{
    if (!m_isStarted || !Engine::Use<Engine::Device>().IsInternetReachable)
        return;
    if (parameters)
        m_journal.Append(name, *parameters);
    else
        m_journal.Append(name);
}
} // namespace Services
