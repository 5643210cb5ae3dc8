/*
 * Writes events to a journal once collection is enabled, and answers the dependency check after a
 * delay taken from the settings.
 */
#include "services/Analytics/LocalAnalytics.h"

#include "engine/Tween/Tween.h"

namespace Services
{
void LocalAnalytics::CheckDependencies(std::function<void(Availability)> done)
{
    const Availability answer = m_settings.IsAvailable ? Availability::Available : Availability::Unavailable;
    Engine::DelayedCall(*this, m_settings.AnswerSeconds, std::bind_front(std::move(done), answer)).UseRealTime();
}

void LocalAnalytics::LogEvent(std::string_view name, const EventParameters& parameters)
{
    if (m_isCollecting)
        m_journal.Append(name, parameters);
}

// Goes through LogEvent, so a property set before EnableCollection is dropped too.
void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value)
{
    LogEvent("user_property", {{name, value}});
}
} // namespace Services
